#pragma once

#include "breeding/legacy/reader/BioLegacyDataImport_RegTransientState.h"

// The animal register's transient state: the plain record, then record 0xA5 and, in
// editions that keep inbreeding figures, two record lists and the inbreeding locks in
// a checksum scope. Everything is read and dropped.
class CBioLegacyDataImport_AnimalRegTransientState : public CBioLegacyDataImport_RegTransientState
{
public:
    using CBioLegacyDataImport_RegTransientState::CBioLegacyDataImport_RegTransientState;
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

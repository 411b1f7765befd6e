#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// An account entry of an older file (kind 7).
class CBioLegacyDataImport_AcctEnt : public TBioLegacyDataImport_KindEnt<7>
{
public:
    CBioLegacyDataImport_AcctEnt();
};

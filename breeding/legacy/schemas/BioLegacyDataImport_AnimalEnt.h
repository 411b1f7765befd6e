#pragma once

#include "BioLegacyDataImport_Ent.h"

// An animal of an older file (kind 1, record type byte 0x81).
class CBioLegacyDataImport_AnimalEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_AnimalEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
    // The animal register keeps a transient state of its own.
    CBioLegacyDataImport_RegTransientState* CreateTransientState(CBioLegacyDataImport_Reg* reg) override;
};

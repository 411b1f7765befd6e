#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// An animal of an older file (kind 1).
class CBioLegacyDataImport_AnimalEnt : public TBioLegacyDataImport_KindEnt<1>
{
public:
    CBioLegacyDataImport_AnimalEnt();
    // The animal register keeps a transient state of its own.
    CBioLegacyDataImport_RegTransientState* CreateTransientState(CBioLegacyDataImport_Reg* reg) override;
};

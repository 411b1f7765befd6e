#pragma once

#include "BioLegacyDataImport_Ent.h"

// A contact of an older file (kind 0, record type byte 0x82).
class CBioLegacyDataImport_ContactEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_ContactEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
    CBioLegacyDataImport_RegTransientState* CreateTransientState(CBioLegacyDataImport_Reg* reg) override;
};

#pragma once

#include "BioLegacyDataImport_Ent.h"

// A showing of an older file (kind 8, record type byte 0x96).
class CBioLegacyDataImport_ShowingEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_ShowingEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

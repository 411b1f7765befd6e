#pragma once

#include "BioLegacyDataImport_Ent.h"

// A mating of an older file (kind 2, record type byte 0x95).
class CBioLegacyDataImport_MatingEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_MatingEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

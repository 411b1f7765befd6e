#pragma once

#include "BioLegacyDataImport_Ent.h"

// A trial mating of an older file (kind 4, record type byte 0x9C).
class CBioLegacyDataImport_TrialMatingEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_TrialMatingEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

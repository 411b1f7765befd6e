#pragma once

#include "BioLegacyDataImport_Ent.h"

// A vet record of an older file (kind 5, record type byte 0x97).
class CBioLegacyDataImport_VetRecEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_VetRecEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

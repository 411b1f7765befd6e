#pragma once

#include "BioLegacyDataImport_Ent.h"

// An appointment of an older file (kind 6, record type byte 0x9F).
class CBioLegacyDataImport_ApptEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_ApptEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

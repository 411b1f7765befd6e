#pragma once

#include "BioLegacyDataImport_Ent.h"

// An account of an older file (kind 7, record type byte 0xA0).
class CBioLegacyDataImport_AcctEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_AcctEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

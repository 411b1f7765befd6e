#pragma once

#include "BioLegacyDataImport_Ent.h"

// A vaccination record of an older file (kind 3, record type byte 0xA1).
class CBioLegacyDataImport_JabRecEnt : public CBioLegacyDataImport_Ent
{
public:
    CBioLegacyDataImport_JabRecEnt();
    // Fills the kind's schema from the edition flags of the file being read.
    static void BuildSchema();
};

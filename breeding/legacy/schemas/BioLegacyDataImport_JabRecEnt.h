#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A vaccination record of an older file (kind 3).
class CBioLegacyDataImport_JabRecEnt : public TBioLegacyDataImport_KindEnt<3>
{
public:
    CBioLegacyDataImport_JabRecEnt();
};

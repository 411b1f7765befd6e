#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A vet record of an older file (kind 5).
class CBioLegacyDataImport_VetRecEnt : public TBioLegacyDataImport_KindEnt<5>
{
public:
    CBioLegacyDataImport_VetRecEnt();
};

#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A mating of an older file (kind 2).
class CBioLegacyDataImport_MatingEnt : public TBioLegacyDataImport_KindEnt<2>
{
public:
    CBioLegacyDataImport_MatingEnt();
};

#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A trial mating of an older file (kind 4).
class CBioLegacyDataImport_TrialMatingEnt : public TBioLegacyDataImport_KindEnt<4>
{
public:
    CBioLegacyDataImport_TrialMatingEnt();
};

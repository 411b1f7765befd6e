#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// An appointment of an older file (kind 6).
class CBioLegacyDataImport_ApptEnt : public TBioLegacyDataImport_KindEnt<6>
{
public:
    CBioLegacyDataImport_ApptEnt();
};

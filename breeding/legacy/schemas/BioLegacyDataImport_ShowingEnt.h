#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A showing of an older file (kind 8).
class CBioLegacyDataImport_ShowingEnt : public TBioLegacyDataImport_KindEnt<8>
{
public:
    CBioLegacyDataImport_ShowingEnt();
};

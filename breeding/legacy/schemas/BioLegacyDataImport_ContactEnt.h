#pragma once

#include "BioLegacyDataImport_KindEnt.h"

// A contact of an older file (kind 0): a person or business named by the animals' Ref fields.
class CBioLegacyDataImport_ContactEnt : public TBioLegacyDataImport_KindEnt<0>
{
public:
    CBioLegacyDataImport_ContactEnt();
};

/*
 * Defines the default constructor, whose base binds the entity to kind 4's schema.
 */
#include "BioLegacyDataImport_TrialMatingEnt.h"

CBioLegacyDataImport_TrialMatingEnt::CBioLegacyDataImport_TrialMatingEnt() = default;

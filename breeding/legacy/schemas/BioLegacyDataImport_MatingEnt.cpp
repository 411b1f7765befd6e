/*
 * Defines the default constructor, whose base binds the entity to kind 2's schema.
 */
#include "BioLegacyDataImport_MatingEnt.h"

CBioLegacyDataImport_MatingEnt::CBioLegacyDataImport_MatingEnt() = default;

/*
 * Defines the default constructor, whose base binds the entity to kind 5's schema.
 */
#include "BioLegacyDataImport_VetRecEnt.h"

CBioLegacyDataImport_VetRecEnt::CBioLegacyDataImport_VetRecEnt() = default;

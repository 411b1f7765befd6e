/*
 * Defines the default constructor, whose base binds the entity to kind 8's schema.
 */
#include "BioLegacyDataImport_ShowingEnt.h"

CBioLegacyDataImport_ShowingEnt::CBioLegacyDataImport_ShowingEnt() = default;

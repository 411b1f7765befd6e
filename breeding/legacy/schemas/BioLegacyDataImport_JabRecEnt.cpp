/*
 * Defines the default constructor, whose base binds the entity to kind 3's schema.
 */
#include "BioLegacyDataImport_JabRecEnt.h"

CBioLegacyDataImport_JabRecEnt::CBioLegacyDataImport_JabRecEnt() = default;

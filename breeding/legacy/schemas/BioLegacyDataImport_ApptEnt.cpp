/*
 * Gives the kind-6 appointment entry its default constructor and nothing more.
 */
#include "BioLegacyDataImport_ApptEnt.h"

CBioLegacyDataImport_ApptEnt::CBioLegacyDataImport_ApptEnt() = default;

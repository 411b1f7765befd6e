/*
 * Gives the kind-7 account entry its default constructor and nothing more.
 */
#include "BioLegacyDataImport_AcctEnt.h"

CBioLegacyDataImport_AcctEnt::CBioLegacyDataImport_AcctEnt() = default;

/*
 * Gives the kind-0 contact entry its default constructor and nothing more.
 */
#include "BioLegacyDataImport_ContactEnt.h"

CBioLegacyDataImport_ContactEnt::CBioLegacyDataImport_ContactEnt() = default;

/*
 * Defines the kind-1 animal entry, which differs from its base only in creating the animal
 * register's own transient state.
 */
#include "BioLegacyDataImport_AnimalEnt.h"

#include "BioLegacyDataImport_AnimalRegTransientState.h"

CBioLegacyDataImport_AnimalEnt::CBioLegacyDataImport_AnimalEnt() = default;

CBioLegacyDataImport_RegTransientState* CBioLegacyDataImport_AnimalEnt::CreateTransientState(CBioLegacyDataImport_Reg* reg)
{
    return new CBioLegacyDataImport_AnimalRegTransientState(reg);
}

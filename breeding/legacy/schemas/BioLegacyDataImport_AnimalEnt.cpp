#include "BioLegacyDataImport_AnimalEnt.h"

#include "BioLegacyDataImport_AnimalRegTransientState.h"
#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_AnimalEnt::CBioLegacyDataImport_AnimalEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(1))
{
}

void CBioLegacyDataImport_AnimalEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(1), 0x81);
}

CBioLegacyDataImport_RegTransientState* CBioLegacyDataImport_AnimalEnt::CreateTransientState(CBioLegacyDataImport_Reg* reg)
{
    return new CBioLegacyDataImport_AnimalRegTransientState(reg);
}

#include "BioLegacyDataImport_MatingEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_MatingEnt::CBioLegacyDataImport_MatingEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(2))
{
}

void CBioLegacyDataImport_MatingEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(2), 0x95);
}

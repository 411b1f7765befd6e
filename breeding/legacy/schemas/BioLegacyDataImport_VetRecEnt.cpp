#include "BioLegacyDataImport_VetRecEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_VetRecEnt::CBioLegacyDataImport_VetRecEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(5))
{
}

void CBioLegacyDataImport_VetRecEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(5), 0x97);
}

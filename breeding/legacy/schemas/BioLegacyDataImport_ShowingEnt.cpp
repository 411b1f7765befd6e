#include "BioLegacyDataImport_ShowingEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_ShowingEnt::CBioLegacyDataImport_ShowingEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(8))
{
}

void CBioLegacyDataImport_ShowingEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(8), 0x96);
}

#include "BioLegacyDataImport_ApptEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_ApptEnt::CBioLegacyDataImport_ApptEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(6))
{
}

void CBioLegacyDataImport_ApptEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(6), 0x9F);
}

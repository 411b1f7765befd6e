#include "BioLegacyDataImport_AcctEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_AcctEnt::CBioLegacyDataImport_AcctEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(7))
{
}

void CBioLegacyDataImport_AcctEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(7), 0xA0);
}

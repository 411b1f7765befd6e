#include "BioLegacyDataImport_JabRecEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_JabRecEnt::CBioLegacyDataImport_JabRecEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(3))
{
}

void CBioLegacyDataImport_JabRecEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(3), 0xA1);
}

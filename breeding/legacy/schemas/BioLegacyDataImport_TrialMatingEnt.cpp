#include "BioLegacyDataImport_TrialMatingEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_TrialMatingEnt::CBioLegacyDataImport_TrialMatingEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(4))
{
}

void CBioLegacyDataImport_TrialMatingEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(4), 0x9C);
}

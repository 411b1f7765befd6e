#include "BioLegacyDataImport_ContactEnt.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySharedFieldSchema.h"

CBioLegacyDataImport_ContactEnt::CBioLegacyDataImport_ContactEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(0))
{
}

void CBioLegacyDataImport_ContactEnt::BuildSchema()
{
    BioLegacyBuildSharedFieldSchema(*BioLegacyEntSchemaOfKind(0), 0x82);
}

CBioLegacyDataImport_RegTransientState* CBioLegacyDataImport_ContactEnt::CreateTransientState(CBioLegacyDataImport_Reg* reg)
{
    return CBioLegacyDataImport_Ent::CreateTransientState(reg);
}

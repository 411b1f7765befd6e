/*
 * Resets the schema if it was already finalised and clears its token-coded fields. When either
 * edition flag is set, it makes the schema version 1, with 0 as the last version lacking a flag
 * byte, and adds the user text fields and then one numbering's user and common fields. The record
 * type byte is stored and the schema finalised in every case.
 */
#include "BioLegacySharedFieldSchema.h"

#include "BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"

void BioLegacyBuildSharedFieldSchema(CBioLegacyDataImport_EntSchema& schema, quint8 recordTypeByte)
{
    if (schema.m_finalised)
        schema.Reset();
    schema.m_tokenStoreFields.Clear();
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    const bool lothmere = BioLegacyEditionFlag(QStringLiteral("APP_LM"));
    if (kestrova || lothmere)
    {
        schema.m_currentVersion = 1;
        schema.m_lastVersionWithoutFlagByte = 0;
        schema.AddUserTextFields();
        // With both flags set, the wide numbering is chosen.
        if (kestrova)
        {
            schema.AddWideUserTextFields();
            schema.AddWideUserDateFields();
            schema.AddWideUserBoolFields();
            schema.AddWideUserCurrencyFields();
            schema.AddWideUserIntFields();
            schema.AddWideCommonFields();
        }
        else
        {
            schema.AddCompactUserTextFields();
            schema.AddCompactUserDateFields();
            schema.AddCompactUserBoolFields();
            schema.AddCompactUserCurrencyFields();
            schema.AddCompactUserIntFields();
            schema.AddCompactCommonFields();
        }
    }
    schema.m_recordTypeByte = recordTypeByte;
    schema.Finalize();
}

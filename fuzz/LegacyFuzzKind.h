#pragma once

// The entity kind of the legacy fuzz target's record mode, shared with the seed maker:
// two fields of most types, Text 5 coded through a token store, a version 0 that lacks
// some fields and names one the kind does not store, and a version 1 with an Int list.

#include "breeding/legacy/reader/BioLegacyDataImport_FieldNumList.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"

class CLegacyFuzzEnt : public CBioLegacyDataImport_Ent
{
public:
    explicit CLegacyFuzzEnt(CBioLegacyDataImport_EntSchema* schema) : CBioLegacyDataImport_Ent(schema)
    {
        ResetFieldVals();
    }
    const CBioLegacyDataImport_FieldNumList& OlderBoolFields(int version) const override
    {
        static const CBioLegacyDataImport_FieldNumList v0(13, 0);
        return version == 0 ? v0 : BioLegacyEmptyFieldNumList;
    }
    const CBioLegacyDataImport_FieldNumList& OlderTextFields(int version) const override
    {
        static const CBioLegacyDataImport_FieldNumList v0(99, 2, 5, 0);
        return version == 0 ? v0 : BioLegacyEmptyFieldNumList;
    }
    const CBioLegacyDataImport_FieldNumList& OlderIntFields(int version) const override
    {
        static const CBioLegacyDataImport_FieldNumList v1(60, 0);
        return version == 1 ? v1 : BioLegacyEmptyFieldNumList;
    }
};

inline void LegacyFuzzBuildSchema(CBioLegacyDataImport_EntSchema& schema)
{
    schema.Reset();
    schema.m_recordTypeByte = 0x95;
    schema.m_currentVersion = 3;
    schema.m_lastVersionWithoutFlagByte = 0;
    schema.m_tokenStoreFields.Set(5, 0);
    schema.AddBoolField(12, 0);
    schema.AddBoolField(13, 0);
    schema.AddTextField(2, 0);
    schema.AddTextField(5, 0);
    schema.AddDateField(40, 0);
    schema.AddDateField(41, 0);
    schema.AddTimeOfDayField(28, 0);
    schema.AddCurrencyField(17, 0);
    schema.AddRefField(20, 0, 1, 0);
    schema.AddRefField(21, 0, 1, 1);
    schema.AddIntField(60, 0);
    schema.AddIntField(61, 0);
    schema.Finalize();
}

// The tokens of Text 5's store.
inline QList<QByteArray> LegacyFuzzTokens()
{
    return {"Bramble", "of", "Elderhay", "", "Lark"};
}

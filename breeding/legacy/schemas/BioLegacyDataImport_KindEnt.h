#pragma once

#include "BioLegacyDataImport_Ent.h"
#include "BioLegacyDataImport_EntSchema.h"
#include "BioLegacySchemaTable.h"

// The part the nine entity kinds share: the binding to the kind's schema and the field
// lists of the kind's older record versions, which come from the kind's table.
template <int KindNo>
class TBioLegacyDataImport_KindEnt : public CBioLegacyDataImport_Ent
{
public:
    enum : int
    {
        EntityKind = KindNo
    };

    const CBioLegacyDataImport_FieldNumList& OlderBoolFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 0, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderTextFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 1, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderDateFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 2, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderTimeOfDayFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 3, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderCurrencyFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 4, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderRefFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 5, version);
    }
    const CBioLegacyDataImport_FieldNumList& OlderIntFields(int version) const override
    {
        return BioLegacyOlderFieldList(KindNo, 6, version);
    }

    // Fills the kind's schema from its table in the numbering the edition flags choose.
    static void BuildSchema() { BioLegacyBuildKindSchema(KindNo); }

protected:
    TBioLegacyDataImport_KindEnt() : CBioLegacyDataImport_Ent(BioLegacyEntSchemaOfKind(KindNo)) {}
};

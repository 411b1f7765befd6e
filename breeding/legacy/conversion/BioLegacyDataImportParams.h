#pragma once

#include <QList>
#include <QString>

#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"

class CBioLegacyDataImport_KvDoc;

// One legacy animal field that the import can turn into a user field of the new data
// file: the user field to create, its place in the options dialog and the record
// layouts, and whether it is chosen.
class CBioLegacyDataImportTargetField
{
public:
    enum Flag
    {
        Selected = 0x1,
        // Handed unchanged to the placement of the new field in the record layouts.
        Placed = 0x2
    };

    bool IsSelected() const { return m_flags & Selected; }
    void SetSelected(bool selected) { m_flags = selected ? m_flags | Selected : m_flags & ~Selected; }

    int m_field = 0;
    CCmnRegFieldSpec m_spec;
    // The default usage contexts of the field to create.
    CCmnRegFieldContexts m_contexts;
    // Another candidate of the same list that this one deselects when it is chosen by the
    // fill; 0 for none.
    int m_excludedField = 0;
    int m_group = 0;
    int m_order = 0;
    int m_flags = 0;
};

typedef QList<CBioLegacyDataImportTargetField> BioLegacyTargetFieldList;

// Everything an import of an older program's file decides: which legacy fields feed the
// inbuilt fields of an animal, which can become user fields (one list per legacy type,
// always in the order text, bool, int, currency, date, ref) and which of them are chosen,
// and the two text options. Filled from the loaded file, overlaid with the choices stored
// for that file, edited in the options dialog and read by the conversion.
class CBioLegacyDataImportParams
{
public:
    enum List
    {
        TextList,
        BoolList,
        IntList,
        CurrencyList,
        DateList,
        RefList,
        ListCount
    };

    // Fills the record from a loaded file: the product's inbuilt-field numbers, the
    // catalogue of candidates that the file's animal schema has, the older program's own
    // titles of its user fields, and the selection by data. The three masks are the usage
    // contexts of a field shown in the chart's title box, details box and ancestor boxes.
    void InitFromDoc(const CBioLegacyDataImport_KvDoc& doc, const CCmnRegFieldContexts& titleContexts,
                     const CCmnRegFieldContexts& detailsContexts, const CCmnRegFieldContexts& ancestorContexts);
    // Loads (save false) or stores the choices remembered for the file at the path.
    void ExchangeSettings(bool save, const QString& filePath);

    BioLegacyTargetFieldList& Candidates(int list);
    const BioLegacyTargetFieldList& Candidates(int list) const;

    int m_photoField = 0;
    int m_nameField = 0;
    int m_nameSuffixField = 0;
    int m_sexField = 0;
    int m_birthDateField = 0;
    int m_deathDateField = 0;
    int m_sireField = 0;
    int m_damField = 0;
    int m_titleField = 0;
    int m_longTitleField = 0;
    BioLegacyTargetFieldList m_textCandidates;
    BioLegacyTargetFieldList m_boolCandidates;
    BioLegacyTargetFieldList m_intCandidates;
    BioLegacyTargetFieldList m_currencyCandidates;
    BioLegacyTargetFieldList m_dateCandidates;
    BioLegacyTargetFieldList m_refCandidates;
    bool m_useLongTitle = false;
    bool m_stripEscapes = true;
};

// The candidates of a product in catalogue order, each with its list (TextList ..
// RefList), before the schema filter. Two Kestrova titles follow the edition flags.
QList<QPair<int, CBioLegacyDataImportTargetField>> BioLegacyImportCatalogue(bool kestrova,
                                                                            const CCmnRegFieldContexts& titleContexts,
                                                                            const CCmnRegFieldContexts& detailsContexts,
                                                                            const CCmnRegFieldContexts& ancestorContexts);
// The legacy field of an older file's user-field key ("g_str_u1" ...), 0 when unknown.
int BioLegacyUserFieldOfKey(bool kestrova, const QString& key);

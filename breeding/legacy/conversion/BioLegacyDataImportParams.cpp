/*
 * Builds the import's choice of legacy fields from a loaded file and keeps that choice per file in
 * the settings. InitFromDoc sets the edition's fixed field numbers and takes the candidate
 * catalogue, then drops the candidates the file's animal schema lacks. It renames and selects
 * candidates the older program had titled, selects every candidate that holds data in any animal,
 * and applies exclusions. ExchangeSettings, called afterwards to load, overlays the stored
 * selection on that fill, and later stores the dialog's result.
 */
#include "BioLegacyDataImportParams.h"

#include <QSet>
#include <QStringList>

#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntPtr.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_RegCursor.h"
#include "common/text/CmnFileFunctions.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnTextEncoding.h"

namespace
{
// One settings key per list, in the order of the List enum.
const char* const g_listKeys[] = {"textfields", "boolfields", "intfields", "currencyfields", "datefields", "reffields"};

// The schema's field list of the legacy type that matches a candidate list.
const CBioLegacyDataImport_FieldNumList& SchemaList(const CBioLegacyDataImport_EntSchema& schema, int list)
{
    // The ref list is the default case, so any list number past DateList reads the ref fields.
    switch (list)
    {
    case CBioLegacyDataImportParams::TextList:
        return schema.m_textFields;
    case CBioLegacyDataImportParams::BoolList:
        return schema.m_boolFields;
    case CBioLegacyDataImportParams::IntList:
        return schema.m_intFields;
    case CBioLegacyDataImportParams::CurrencyList:
        return schema.m_currencyFields;
    case CBioLegacyDataImportParams::DateList:
        return schema.m_dateFields;
    default:
        return schema.m_refFields;
    }
}

// Whether the animal's value of the field counts as data for offering the field.
bool HasData(const CBioLegacyDataImport_Ent& ent, int list, int fieldNo, QTextCodec* codec, bool stripEscapes)
{
    // A null or absent value never counts. A text counts only if it decodes non-empty, a bool only
    // if it is true, and any other non-null value always counts.
    const CBioLegacyDataImport_FieldVal* value = ent.PeekFieldVal(fieldNo);
    if (!value || value->m_null)
        return false;
    if (list == CBioLegacyDataImportParams::TextList)
    {
        const auto* text = dynamic_cast<const CBioLegacyDataImport_TextFieldVal*>(value);
        return text &&
               !BioLegacyDecodeText(text->m_text, codec, stripEscapes ? BioLegacyDecode_StripEscapes : 0).isEmpty();
    }
    if (list == CBioLegacyDataImportParams::BoolList)
    {
        const auto* flag = dynamic_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value);
        return flag && flag->m_value;
    }
    return true;
}
}

BioLegacyTargetFieldList& CBioLegacyDataImportParams::Candidates(int list)
{
    BioLegacyTargetFieldList* lists[] = {&m_textCandidates,     &m_boolCandidates, &m_intCandidates,
                                         &m_currencyCandidates, &m_dateCandidates, &m_refCandidates};
    // An out-of-range list number is clamped: -1 gives the text list and 9 the ref list.
    return *lists[qBound(0, list, ListCount - 1)];
}

const BioLegacyTargetFieldList& CBioLegacyDataImportParams::Candidates(int list) const
{
    // The const overload reuses the non-const one and changes nothing through it.
    return const_cast<CBioLegacyDataImportParams*>(this)->Candidates(list);
}

void CBioLegacyDataImportParams::InitFromDoc(const CBioLegacyDataImport_KvDoc& doc,
                                             const CCmnRegFieldContexts& titleContexts,
                                             const CCmnRegFieldContexts& detailsContexts,
                                             const CCmnRegFieldContexts& ancestorContexts)
{
    // The edition flag chooses one of two sets of inbuilt field numbers. A 0 marks a field that
    // edition lacks, which the conversion then reads as absent.
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    m_photoField = kestrova ? 21 : 42;
    m_nameField = kestrova ? 15 : 34;
    m_nameSuffixField = kestrova ? 87 : 0;
    m_sexField = kestrova ? 17 : 39;
    m_birthDateField = kestrova ? 30 : 47;
    m_deathDateField = kestrova ? 31 : 0;
    m_sireField = kestrova ? 27 : 45;
    m_damField = kestrova ? 28 : 46;
    m_titleField = kestrova ? 83 : 35;
    m_longTitleField = kestrova ? 82 : 0;

    for (const auto& entry : BioLegacyImportCatalogue(kestrova, titleContexts, detailsContexts, ancestorContexts))
        Candidates(entry.first).append(entry.second);

    CBioLegacyDataImport_Reg* animals = doc.GetReg(1);
    const CBioLegacyDataImport_EntSchema* schema = animals ? animals->Schema() : nullptr;
    // Only the fields the file's edition has are offered.
    for (int list = 0; list < ListCount; ++list)
    {
        BioLegacyTargetFieldList& candidates = Candidates(list);
        // Runs backwards so removeAt leaves the indices still to visit in place. Without a schema
        // every candidate is removed, and the fill stops below.
        for (int i = candidates.size() - 1; i >= 0; --i)
            if (!schema || SchemaList(*schema, list).IndexOf(candidates.at(i).m_field) < 0)
                candidates.removeAt(i);
    }
    if (!animals || !schema)
        return;

    // The older program's own titles of its user fields: "key" -> "...\ntitle\n...".
    QTextCodec* codec = CmnTextCodecForName("Windows-1252");
    for (const auto& property : animals->PropertyPairs())
    {
        const int fieldNo = BioLegacyUserFieldOfKey(kestrova, BioLegacyDecodeText(property.first, codec, 0));
        if (!fieldNo)
            continue;
        // The property value's second line is the title: "a\nHeight\nb" renames the candidate to
        // "Height" and selects it. A title that matches the current name changes nothing.
        const QStringList parts = BioLegacyDecodeText(property.second, codec, 0).split(QLatin1Char('\n'));
        if (parts.size() < 2)
            continue;
        const QString title = parts.at(1).trimmed();
        if (title.isEmpty())
            continue;
        for (int list = 0; list < ListCount; ++list)
            for (CBioLegacyDataImportTargetField& candidate : Candidates(list))
                if (candidate.m_field == fieldNo && candidate.m_spec.strName != title)
                {
                    candidate.m_spec.strName = title;
                    candidate.SetSelected(true);
                }
    }

    // Fields that hold data in any animal are chosen: one pass, a field stops being
    // tested at its first data.
    QList<int> pending[ListCount];
    QSet<int> found[ListCount];
    for (int list = 0; list < ListCount; ++list)
        for (const CBioLegacyDataImportTargetField& candidate : Candidates(list))
            if (!candidate.IsSelected())
                pending[list].append(candidate.m_field);
    CBioLegacyDataImport_RegCursor cursor(&animals->Map());
    int sinceTrim = 0;
    for (int recNo = cursor.First(); recNo != CBioLegacyDataImport_RegCursor::NoRecord; recNo = cursor.Next())
    {
        {
            CBioLegacyDataImport_EntPtr ent;
            ent.Load(*animals, recNo);
            if (ent.Get())
            {
                for (int list = 0; list < ListCount; ++list)
                {
                    // Runs backwards so a found field can be removed without skipping the next
                    // one; once removed, later animals no longer test it.
                    for (int i = pending[list].size() - 1; i >= 0; --i)
                    {
                        if (HasData(*ent.Get(), list, pending[list].at(i), codec, m_stripEscapes))
                        {
                            found[list].insert(pending[list].at(i));
                            pending[list].removeAt(i);
                        }
                    }
                }
            }
        }
        // Trims the reader's cache every 1000 records, counting records whose entity could not be
        // loaded.
        if (++sinceTrim == 1000)
        {
            sinceTrim = 0;
            animals->TrimCache();
        }
    }
    for (int list = 0; list < ListCount; ++list)
    {
        BioLegacyTargetFieldList& candidates = Candidates(list);
        for (CBioLegacyDataImportTargetField& candidate : candidates)
            if (found[list].contains(candidate.m_field))
                candidate.SetSelected(true);
        for (const CBioLegacyDataImportTargetField& candidate : candidates)
        {
            // Exclusion runs after all selection, so of two chosen candidates that exclude each
            // other, the one earlier in the list turns the other off. Only the first candidate
            // with the excluded number is deselected.
            if (!candidate.IsSelected() || !candidate.m_excludedField)
                continue;
            for (CBioLegacyDataImportTargetField& other : candidates)
                if (other.m_field == candidate.m_excludedField)
                {
                    other.SetSelected(false);
                    break;
                }
        }
    }
}

void CBioLegacyDataImportParams::ExchangeSettings(bool save, const QString& filePath)
{
    // The key combines "legacyimportsettings" with the file path, so each file keeps its own
    // choice.
    CCmnSettingsExchanger exchanger(save, CmnSettingsListKey(QStringLiteral("legacyimportsettings"), filePath),
                                    QSharedPointer<QSettings>());
    exchanger.ExchangeBool(QStringLiteral("uselongtitle"), m_useLongTitle, false);
    exchanger.ExchangeBool(QStringLiteral("stripescapes"), m_stripEscapes, true);
    for (int list = 0; list < ListCount; ++list)
    {
        BioLegacyTargetFieldList& candidates = Candidates(list);
        QString value;
        if (save)
        {
            QStringList chosen;
            for (const CBioLegacyDataImportTargetField& candidate : candidates)
                if (candidate.IsSelected())
                    chosen << QString::number(candidate.m_field);
            // Saved as comma-joined field numbers, such as "12,40"; when none is selected, an
            // empty text is saved.
            value = chosen.join(QLatin1Char(','));
        }
        exchanger.ExchangeString(QLatin1String(g_listKeys[list]), value, QStringLiteral("!"));
        // "!" is the default when nothing is stored, and it leaves the fill's selection as it is.
        if (save || value == QLatin1String("!"))
            continue;
        // A stored choice replaces the fill's; numbers no longer offered are ignored.
        for (CBioLegacyDataImportTargetField& candidate : candidates)
            candidate.SetSelected(false);
        // Parts that are not numbers are skipped: "12,x,40" selects 12 and 40 when offered. A
        // stored empty text leaves every candidate deselected.
        for (const QString& part : value.split(QLatin1Char(',')))
        {
            bool ok = false;
            const int fieldNo = part.toInt(&ok);
            if (!ok)
                continue;
            for (CBioLegacyDataImportTargetField& candidate : candidates)
                if (candidate.m_field == fieldNo)
                {
                    candidate.SetSelected(true);
                    break;
                }
        }
    }
}

/*
 * Keeps a register's column choice for exports and prints in the hidden preference store, under
 * three keys built from a caller's prefix: the chosen ids, the date format and the fields offered
 * when the choice was saved. OfferedFieldIds and DefaultFieldIds derive the candidate and default
 * lists from the register. LoadChoice filters the stored ids against the current offer and adds
 * default fields that the saved offer never held, matched by id and encoded name. SaveChoice
 * writes all three keys, so a later load can tell a field the user left out from one it never saw.
 */
#include "common/exchange/CmnRegExportCols.h"

#include <QSet>
#include <QStringList>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnByteEncoding.h"
#include "common/text/CmnPreferenceHiddenSettings.h"

namespace
{
QString FieldsKey(const QString& prefix)
{
    return prefix + QStringLiteral("_fields");
}

QString DateFormatKey(const QString& prefix)
{
    return prefix + QStringLiteral("_dateformat");
}

QString OfferedKey(const QString& prefix)
{
    return prefix + QStringLiteral("_offered");
}

// A field as the remembered choice knows it: user field ids are given out per file,
// so the id alone would take one file's field for another's.
QString FieldKey(const CCmnReg& reg, int id)
{
    // The key is the id, a colon and the encoded field name, so a renamed field, or another file's
    // field with the same id, gives a different key.
    return QString::number(id) + QLatin1Char(':') + CmnPercentEncode(reg.FieldName(id, false));
}

template <typename List>
bool UsedInList(const List& list, int id, bool& fUsed)
{
    for (const auto& field : list)
    {
        if (field.nId == id)
        {
            // fUsed is set only on a match; a listed field with both context masks zero counts as
            // found but unused, and the search then stops.
            fUsed = field.contexts.nFirstMask != 0 || field.contexts.nSecondMask != 0;
            return true;
        }
    }
    return false;
}

bool IsUsedSomewhere(const CCmnRegFieldsSettings& settings, int id)
{
    bool fUsed = false;
    if (UsedInList(settings.RelationSystemFields(), id, fUsed) || UsedInList(settings.DetailSystemFields(), id, fUsed))
        return fUsed;
    const int pos = CmnRegUserFieldsIndexOfId(settings.UserFields(), id);
    // An id found in no list at all counts as unused.
    if (pos < 0)
        return false;
    const CCmnRegFieldContexts& contexts = settings.UserFields().ValueAt(pos).contexts;
    return contexts.nFirstMask != 0 || contexts.nSecondMask != 0;
}
}

QList<int> CCmnRegExportCols::OfferedFieldIds(const CCmnReg& reg)
{
    return reg.SystemFieldIds() + reg.FieldsSettings().FieldOrder(0);
}

QList<int> CCmnRegExportCols::DefaultFieldIds(const CCmnReg& reg)
{
    QList<int> ids = reg.SystemFieldIds();
    for (int id : reg.FieldsSettings().FieldOrder(0))
    {
        // System fields are always taken; the ordered fields follow in their order, and only if
        // some context mask is non-zero.
        if (IsUsedSomewhere(reg.FieldsSettings(), id))
            ids.append(id);
    }
    return ids;
}

void CCmnRegExportCols::LoadChoice(CCmnRegExportCols& choice, const QString& prefix, const CCmnReg& reg)
{
    const QList<int> offered = OfferedFieldIds(reg);
    CCmnPreferenceHiddenSettings* store = CCmnPreferenceHiddenSettings::Get();
    if (!prefix.isEmpty() && store)
    {
        store->ExchangeString(true, DateFormatKey(prefix), choice.dateFormat, QString());
        QString stored;
        store->ExchangeString(true, FieldsKey(prefix), stored, QString());
        choice.fieldIds.clear();
        for (const QString& part : stored.split(QLatin1Char(','), Qt::SkipEmptyParts))
        {
            bool fOk = false;
            const int id = part.trimmed().toInt(&fOk);
            // Entries that do not parse as integers, or whose id is no longer offered, are
            // dropped; e.g. with only 3 offered, "3, x,99" keeps just 3.
            if (fOk && offered.contains(id))
                choice.fieldIds.append(id);
        }
        if (!choice.fieldIds.isEmpty())
        {
            // A choice remembered before the offered fields were kept with it knows
            // only the fields it holds.
            QString offeredText;
            store->ExchangeString(true, OfferedKey(prefix), offeredText, QString());
            const QStringList known = offeredText.split(QLatin1Char(','), Qt::SkipEmptyParts);
            const QSet<QString> seen(known.begin(), known.end());
            for (int id : DefaultFieldIds(reg))
            {
                // A default field is appended only if the choice lacks it and the saved offer did
                // not hold it, so a field that was offered and left unticked stays out. With no
                // saved offer, every missing default field is added.
                if (!choice.fieldIds.contains(id) && !seen.contains(FieldKey(reg, id)))
                    choice.fieldIds.append(id);
            }
        }
    }
    else
    {
        // Without a prefix or a store nothing is read and the defaults below apply; the date
        // format keeps whatever the caller set.
        choice.fieldIds.clear();
    }
    // An empty result falls back to the defaults, whether nothing was stored or every stored id
    // was dropped.
    if (choice.fieldIds.isEmpty())
        choice.fieldIds = DefaultFieldIds(reg);
}

void CCmnRegExportCols::SaveChoice(const CCmnRegExportCols& choice, const QString& prefix, const CCmnReg& reg)
{
    CCmnPreferenceHiddenSettings* store = CCmnPreferenceHiddenSettings::Get();
    if (prefix.isEmpty() || !store)
        return;
    QString format = choice.dateFormat;
    store->ExchangeString(false, DateFormatKey(prefix), format, QString());
    QStringList parts;
    for (int id : choice.fieldIds)
        parts.append(QString::number(id));
    QString fields = parts.join(QLatin1Char(','));
    store->ExchangeString(false, FieldsKey(prefix), fields, QString());
    QStringList offered;
    // The whole current offer is stored, not only the chosen ids, for LoadChoice to compare
    // against.
    for (int id : OfferedFieldIds(reg))
        offered.append(FieldKey(reg, id));
    QString offeredText = offered.join(QLatin1Char(','));
    store->ExchangeString(false, OfferedKey(prefix), offeredText, QString());
}

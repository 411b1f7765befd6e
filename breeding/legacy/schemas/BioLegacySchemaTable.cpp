/*
 * Builds CBioLegacyDataImport_EntSchema registrations from a kind's static table, keeping only the
 * rows and runs whose edition condition holds under the current edition flags. Condition strings
 * are split into space-separated terms that TermHolds checks one by one, and field strings are
 * expanded into numbers by BioLegacyFieldRunNumbers. Group rows go through RegisterGroup to the
 * schema's group adders, and BioLegacyGroupFields lists field numbers and types for the same group
 * row types. BioLegacyBuildSchema resets the schema, registers the token-store fields and rows,
 * then finalises it. Older-version field lists are cached per kind in a static and rebuilt when
 * the edition-flags generation changes.
 */
#include "BioLegacySchemaTable.h"

#include <QStringList>

#include "BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"

namespace
{
using RowType = EBioLegacySchemaRowType;

// The '!' test comes first, so "!A|B" negates the single name "A|B" rather than an alternative.
// Example: "A|B" with only B set holds, and "!A" with A unset holds.
bool TermHolds(const QString& term)
{
    if (term.startsWith(QLatin1Char('!')))
        return !BioLegacyEditionFlag(term.mid(1));
    if (term.contains(QLatin1Char('|')))
    {
        // Empty alternatives are skipped, so "A||B" checks only A and B, and a term of only "|"
        // yields no names and fails.
        const QStringList names = term.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString& name : names)
            if (BioLegacyEditionFlag(name))
                return true;
        return false;
    }
    return BioLegacyEditionFlag(term);
}

// Maps a single-field row type to its typed adder. NoList and any other non-group type fall
// through to the untyped AddField. With a null row, a Ref field gets target kind 0 and link slot
// 0.
void RegisterField(CBioLegacyDataImport_EntSchema& schema, RowType type, int fieldNo, quint32 flags,
                   const SBioLegacySchemaRow* row)
{
    switch (type)
    {
    case RowType::Bool:
        schema.AddBoolField(fieldNo, flags);
        break;
    case RowType::Text:
        schema.AddTextField(fieldNo, flags);
        break;
    case RowType::AltText:
        schema.AddAltTextField(fieldNo, flags);
        break;
    case RowType::Date:
        schema.AddDateField(fieldNo, flags);
        break;
    case RowType::TimeOfDay:
        schema.AddTimeOfDayField(fieldNo, flags);
        break;
    case RowType::Currency:
        schema.AddCurrencyField(fieldNo, flags);
        break;
    case RowType::Ref:
        schema.AddRefField(fieldNo, flags, row ? row->targetKind : 0, row ? row->linkSlot : 0);
        break;
    case RowType::Int:
        schema.AddIntField(fieldNo, flags);
        break;
    default:
        schema.AddField(fieldNo, flags);
        break;
    }
}

// Row types that are not groups register nothing.
void RegisterGroup(CBioLegacyDataImport_EntSchema& schema, RowType group)
{
    switch (group)
    {
    case RowType::UserText:
        schema.AddUserTextFields();
        break;
    case RowType::WideUserText:
        schema.AddWideUserTextFields();
        break;
    case RowType::CompactUserText:
        schema.AddCompactUserTextFields();
        break;
    case RowType::WideUserDate:
        schema.AddWideUserDateFields();
        break;
    case RowType::CompactUserDate:
        schema.AddCompactUserDateFields();
        break;
    case RowType::WideUserBool:
        schema.AddWideUserBoolFields();
        break;
    case RowType::CompactUserBool:
        schema.AddCompactUserBoolFields();
        break;
    case RowType::WideUserCurrency:
        schema.AddWideUserCurrencyFields();
        break;
    case RowType::CompactUserCurrency:
        schema.AddCompactUserCurrencyFields();
        break;
    case RowType::WideUserInt:
        schema.AddWideUserIntFields();
        break;
    case RowType::CompactUserInt:
        schema.AddCompactUserIntFields();
        break;
    case RowType::WideCommon:
        schema.AddWideCommonFields();
        break;
    case RowType::CompactCommon:
        schema.AddCompactCommonFields();
        break;
    default:
        break;
    }
}

// Both ends are inclusive, and first > last gives an empty list. Example: Range(2, 4, Text) yields
// (2,Text), (3,Text), (4,Text).
QVector<QPair<int, RowType>> Range(int first, int last, RowType type)
{
    QVector<QPair<int, RowType>> fields;
    for (int n = first; n <= last; ++n)
        fields.append(qMakePair(n, type));
    return fields;
}

// The older-version lists of one kind: one list per type and version, rebuilt in place
// when the edition flags have changed since the last build.
struct SOlderLists
{
    enum : int
    {
        Versions = 13
    };
    // The edition-flag generation these lists were last built for; BioLegacyOlderFieldList
    // compares it to decide on a rebuild.
    int generation = 0;
    // Indexed [type 0..6][version 0..12], matching the seven `older` vectors of
    // SBioLegacyKindTable.
    CBioLegacyDataImport_FieldNumList lists[7][Versions];
};

void BuildOlderLists(SOlderLists& older, const SBioLegacyKindTable* table)
{
    for (int type = 0; type < 7; ++type)
    {
        for (int version = 0; version < SOlderLists::Versions; ++version)
        {
            CBioLegacyDataImport_FieldNumList& list = older.lists[type][version];
            // Every list is cleared first, so with a null table, or for versions at or above
            // currentVersion, the lists stay empty.
            list.Clear();
            if (!table || version >= table->currentVersion)
                continue;
            for (const SBioLegacyFieldRun& run : table->older[type])
            {
                // A run counts for a version within its inclusive fromVersion..toVersion bounds
                // when its condition holds. Example: a run "15 19" with versions 3 to 5 adds 15
                // and 19 to the lists of versions 3, 4 and 5, provided they are below
                // currentVersion.
                if (version < run.fromVersion || version > run.toVersion || !BioLegacyEditionConditionHolds(run.condition))
                    continue;
                for (int fieldNo : BioLegacyFieldRunNumbers(run.fields))
                    list.Append(fieldNo, 0);
            }
            // Only lists that passed the version check are indexed, after all their runs have been
            // appended in table order.
            list.BuildIndex();
        }
    }
}
}

bool BioLegacyEditionConditionHolds(const char* condition)
{
    // A null condition holds. An empty or all-space string splits into no terms and also holds.
    if (!condition)
        return true;
    const QStringList terms = QString::fromLatin1(condition).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& term : terms)
        if (!TermHolds(term))
            return false;
    return true;
}

// Leading '!' marks are dropped and '|' alternatives are split apart; duplicates are kept in
// order. Example: "APP_KV !CONFIG_DOG" gives APP_KV and CONFIG_DOG.
QStringList BioLegacyEditionConditionNames(const char* condition)
{
    QStringList names;
    if (!condition)
        return names;
    const QStringList terms = QString::fromLatin1(condition).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString term : terms)
    {
        if (term.startsWith(QLatin1Char('!')))
            term.remove(0, 1);
        names += term.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
    return names;
}

// A null string gives no numbers. QString::toInt returns 0 for text that is not a number.
QVector<int> BioLegacyFieldRunNumbers(const char* fields)
{
    QVector<int> numbers;
    if (!fields)
        return numbers;
    const QStringList items = QString::fromLatin1(fields).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& item : items)
    {
        // A dash marks an inclusive range, and a range whose start is above its end adds nothing.
        // Example: "15 383-385" gives 15, 383, 384, 385.
        const int dash = item.indexOf(QLatin1Char('-'));
        if (dash < 0)
        {
            numbers.append(item.toInt());
            continue;
        }
        const int last = item.mid(dash + 1).toInt();
        for (int n = item.left(dash).toInt(); n <= last; ++n)
            numbers.append(n);
    }
    return numbers;
}

QVector<QPair<int, EBioLegacySchemaRowType>> BioLegacyGroupFields(EBioLegacySchemaRowType group)
{
    switch (group)
    {
    case RowType::UserText:
        return Range(2, 4, RowType::Text);
    case RowType::WideUserText:
        return Range(376, 377, RowType::Text);
    case RowType::CompactUserText:
        return Range(5, 6, RowType::Text);
    case RowType::WideUserDate:
        return Range(378, 382, RowType::Date);
    case RowType::CompactUserDate:
        return Range(7, 11, RowType::Date);
    case RowType::WideUserBool:
        return Range(383, 387, RowType::Bool);
    case RowType::CompactUserBool:
        return Range(12, 16, RowType::Bool);
    case RowType::WideUserCurrency:
        return Range(388, 392, RowType::Currency);
    case RowType::CompactUserCurrency:
        return Range(17, 21, RowType::Currency);
    case RowType::WideUserInt:
        return Range(393, 397, RowType::Int);
    case RowType::CompactUserInt:
        return Range(22, 26, RowType::Int);
    case RowType::WideCommon:
        // The common groups are not in ascending order (440 comes before 436..439), and callers
        // receive them in this listed order.
        return {{440, RowType::Text},      {436, RowType::Date},      {437, RowType::TimeOfDay},
                {438, RowType::Date},      {439, RowType::TimeOfDay}, {463, RowType::Text}};
    case RowType::CompactCommon:
        return {{31, RowType::Text},      {27, RowType::Date},      {28, RowType::TimeOfDay},
                {29, RowType::Date},      {30, RowType::TimeOfDay}, {33, RowType::Text}};
    default:
        return {};
    }
}

int BioLegacySchemaRowWidth(const SBioLegacySchemaRow& row)
{
    // Relies on every group type being declared from UserText onward in the enum. Example:
    // "383-387" has width 5, and CompactCommon has width 6.
    if (row.type >= RowType::UserText)
        return BioLegacyGroupFields(row.type).size();
    return BioLegacyFieldRunNumbers(row.fields).size();
}

EBioLegacyProduct BioLegacyEditionProduct()
{
    // APP_KV is tested first, so an edition with both flags set counts as Kestrova.
    if (BioLegacyEditionFlag(QStringLiteral("APP_KV")))
        return EBioLegacyProduct::Kestrova;
    if (BioLegacyEditionFlag(QStringLiteral("APP_LM")))
        return EBioLegacyProduct::Lothmere;
    return EBioLegacyProduct::Neither;
}

void BioLegacyBuildSchema(CBioLegacyDataImport_EntSchema& schema, const SBioLegacyKindTable* table,
                          quint8 recordTypeByte)
{
    // An already finalised schema is reset before anything is registered, so rebuilding does not
    // stack registrations on the old ones.
    if (schema.m_finalised)
        schema.Reset();
    if (table)
    {
        // Only a non-null table clears and refills the token-store list.
        schema.m_tokenStoreFields.Clear();
        for (const SBioLegacyFieldRun& run : table->tokenStoreFields)
            if (BioLegacyEditionConditionHolds(run.condition))
                for (int fieldNo : BioLegacyFieldRunNumbers(run.fields))
                    schema.m_tokenStoreFields.Append(fieldNo, 0);
        schema.m_currentVersion = table->currentVersion;
        schema.m_lastVersionWithoutFlagByte = table->lastVersionWithoutFlagByte;
        // Asked once: it only chooses flag words.
        const bool dog = BioLegacyEditionFlag(QStringLiteral("CONFIG_DOG"));
        for (const SBioLegacySchemaRow& row : table->rows)
        {
            // Group rows also obey their condition before RegisterGroup is called.
            if (!BioLegacyEditionConditionHolds(row.condition))
                continue;
            if (row.type >= RowType::UserText)
            {
                RegisterGroup(schema, row.type);
                continue;
            }
            // A dogFlags of 0 means no override. Example: with CONFIG_DOG set, flags 4 and
            // dogFlags 0 still register with 4.
            const quint32 flags = dog && row.dogFlags ? row.dogFlags : row.flags;
            // Every field number in a multi-field row gets the same flag word and row.
            for (int fieldNo : BioLegacyFieldRunNumbers(row.fields))
                RegisterField(schema, row.type, fieldNo, flags, &row);
        }
    }
    // Set even for a null table, so a fieldless schema still finalises with the kind's record type
    // byte.
    schema.m_recordTypeByte = recordTypeByte;
    schema.Finalize();
}

const CBioLegacyDataImport_FieldNumList& BioLegacyOlderFieldList(int kind, int type, int version)
{
    static SOlderLists s_older[9];
    // Out-of-range arguments return the shared empty list rather than indexing the static array.
    if (kind < 0 || kind > 8 || type < 0 || type > 6 || version < 0 || version >= SOlderLists::Versions)
        return BioLegacyEmptyFieldNumList;
    // Animals and contacts are numbered per product; only Kestrova's files have older
    // versions with fields.
    if ((kind == 0 || kind == 1) && !BioLegacyEditionFlag(QStringLiteral("APP_KV")))
        return BioLegacyEmptyFieldNumList;
    SOlderLists& older = s_older[kind];
    // A generation mismatch rebuilds all types and versions of this kind in place, so references
    // handed out earlier see the new contents.
    if (older.generation != BioLegacyEditionFlagsGeneration())
    {
        older.generation = BioLegacyEditionFlagsGeneration();
        // Always built from Kestrova's table, whatever product the flags choose.
        BuildOlderLists(older, BioLegacyKindTable(kind, EBioLegacyProduct::Kestrova));
    }
    const CBioLegacyDataImport_FieldNumList& list = older.lists[type][version];
    // Empty cached lists are replaced by the shared empty list, so callers never receive an
    // unindexed list.
    return list.IsEmpty() ? BioLegacyEmptyFieldNumList : list;
}

void BioLegacyBuildKindSchema(int kind)
{
    // Both products use the same record type byte, also in an edition of neither.
    const SBioLegacyKindTable* kestrova = BioLegacyKindTable(kind, EBioLegacyProduct::Kestrova);
    // The record type byte comes from Kestrova's table; a kind without one is left unbuilt.
    if (!kestrova)
        return;
    // The product's table may be null (animals or contacts in an edition of neither), which yields
    // a schema without fields that still has the record type byte.
    BioLegacyBuildSchema(*BioLegacyEntSchemaOfKind(kind), BioLegacyKindTable(kind, BioLegacyEditionProduct()),
                         kestrova->recordTypeByte);
}

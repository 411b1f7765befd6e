// The nine kinds' field tables: their shape (counts, order, known flag names), the
// schemas they build in every edition (token fields are Text fields, older lists lie
// inside the current ones), chosen lists of the current and older versions, and packed
// records of every kind and version parsed and extracted alike.
#include "support/VorlinTest.h"

#include <memory>

#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Cluster.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegDoc.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/schemas/BioLegacySchemaTable.h"

// Tests of the nine kinds' field tables and the schemas built from them; most slots that depend on
// the edition call UseFlags first, because the edition flags and the built schemas are global and
// would otherwise carry over from the previous slot or data row.
class CBioLegacySchemaTableTest : public QObject
{
    Q_OBJECT
private slots:
    void tableShape_data();
    void tableShape();
    void conditionsNameKnownFlags();
    void conditions_data();
    void conditions();
    void schemasOfEveryEdition_data();
    void schemasOfEveryEdition();
    void neitherProductHasNoFields();
    void currentLists_data();
    void currentLists();
    void olderLists_data();
    void olderLists();
    void olderListsFollowTheEdition();
    void recordsOfEveryKindAndVersion_data();
    void recordsOfEveryKindAndVersion();
};

// QTest data columns need a registered metatype, so without this declaration
// addColumn<EBioLegacyProduct> in tableShape_data would not compile.
Q_DECLARE_METATYPE(EBioLegacyProduct)

namespace
{
using RowType = EBioLegacySchemaRowType;

// The flags of an edition: an edition name the program knows, or "+"-joined flag names.
void UseFlags(const QByteArray& flags)
{
    // Clearing first matters because the steps below only ever set flags; without it, flags from
    // the previous data row would add to this one's.
    BioLegacyClearEditionFlags();
    // A text without '+' is first offered as a whole edition name; when BioLegacyFillEditionFlags
    // does not take it, control falls through and the loop sets it as one lone flag, so "APP_KV"
    // and "lmgeneric" both go through this function.
    if (!flags.contains('+') && BioLegacyFillEditionFlags(flags))
    {
        // The schemas are rebuilt from the freshly filled flags, so every kind's schema matches
        // the edition just chosen.
        BioLegacyBuildEditionSchemas();
        return;
    }
    // The "every flag" rows end with a '+', so the split yields an empty last piece; the isEmpty
    // check drops it instead of setting a flag with no name.
    for (const QByteArray& name : flags.split('+'))
        if (!name.isEmpty())
            BioLegacySetEditionFlag(QString::fromLatin1(name), true);
    // Building comes only after every flag is set, since the build reads the flags and would miss
    // any set later.
    BioLegacyBuildEditionSchemas();
}

// The type list (0 BOOL .. 6 Int, 7 none) a single-field row goes to.
int TypeIndex(RowType type)
{
    // Text and AltText rows share the Text list (index 1); any other row type lands on 7, which
    // tableShape counts as rows with no type list.
    switch (type)
    {
    case RowType::Bool:
        return 0;
    case RowType::Text:
    case RowType::AltText:
        return 1;
    case RowType::Date:
        return 2;
    case RowType::TimeOfDay:
        return 3;
    case RowType::Currency:
        return 4;
    case RowType::Ref:
        return 5;
    case RowType::Int:
        return 6;
    default:
        return 7;
    }
}

// The array order is the one TypeIndex returns and the one of the names list in currentLists; type
// must lie in 0 .. 6, because there is no list for index 7.
const CBioLegacyDataImport_FieldNumList& CurrentList(const CBioLegacyDataImport_EntSchema& schema, int type)
{
    const CBioLegacyDataImport_FieldNumList* lists[] = {
        &schema.m_boolFields,     &schema.m_textFields, &schema.m_dateFields, &schema.m_timeOfDayFields,
        &schema.m_currencyFields, &schema.m_refFields,  &schema.m_intFields};
    return *lists[type];
}

// The data rows write field numbers as runs of single numbers and dash-joined spans such as
// "363-367", and compare them with what this helper returns.
QVector<int> Numbers(const char* fields)
{
    return BioLegacyFieldRunNumbers(fields);
}

// Kinds whose schema the load of the current edition builds.
QVector<int> BuiltKinds()
{
    // Kind 0 is always built; the others are added only when their flags are set, so the checks
    // below touch only schemas that the current edition actually built. For example,
    // "APP_LM+HAS_ANIMALS" gives {0, 1}.
    QVector<int> kinds{0};
    if (BioLegacyEditionFlag(QStringLiteral("HAS_ANIMALS")))
        kinds << 1;
    if (BioLegacyEditionFlag(QStringLiteral("APP_KV")))
        kinds << 2 << 3 << 4 << 5 << 7;
    if (BioLegacyEditionFlag(QStringLiteral("HAS_APPTS")))
        kinds << 6;
    // Showings need both the Kestrova product flag and HAS_SHOWINGS; HAS_SHOWINGS alone adds no
    // kind.
    if (BioLegacyEditionFlag(QStringLiteral("APP_KV")) && BioLegacyEditionFlag(QStringLiteral("HAS_SHOWINGS")))
        kinds << 8;
    return kinds;
}

// Both parsed and extracted values are reduced to strings so they can be compared with
// FillRecord's expectations: "none" when there is no value object, "null" for a null one, and
// otherwise the typed content. Dates are unpadded, so 1936, 1, 17 renders as "1936-1-17".
QString Render(const CBioLegacyDataImport_FieldVal* value)
{
    if (!value)
        return QStringLiteral("none");
    // The null test comes before the type switch, so a null value of any type renders the same
    // way.
    if (value->m_null)
        return QStringLiteral("null");
    switch (value->FieldType())
    {
    case EBioLegacyDataImport_FieldType::BOOL:
        return static_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value)->m_value ? QStringLiteral("true")
                                                                                      : QStringLiteral("false");
    case EBioLegacyDataImport_FieldType::Text:
        return QString::fromLatin1(static_cast<const CBioLegacyDataImport_TextFieldVal*>(value)->m_text);
    case EBioLegacyDataImport_FieldType::Date:
    {
        const BioLegacyDate& d = static_cast<const CBioLegacyDataImport_DateFieldVal*>(value)->m_date;
        return QStringLiteral("%1-%2-%3").arg(d.year).arg(d.month).arg(d.day);
    }
    case EBioLegacyDataImport_FieldType::TimeOfDay:
        return QString::number(static_cast<const CBioLegacyDataImport_TimeOfDayFieldVal*>(value)->m_minutes);
    case EBioLegacyDataImport_FieldType::Currency:
        return QString::number(static_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(value)->m_amount.value);
    case EBioLegacyDataImport_FieldType::Ref:
        return QString::number(static_cast<const CBioLegacyDataImport_RefFieldVal*>(value)->m_recNo);
    case EBioLegacyDataImport_FieldType::Int:
        return QString::number(static_cast<const CBioLegacyDataImport_IntFieldVal*>(value)->m_value);
    }
    // This is reached only for a type outside the seven cases; the empty string then matches no
    // expected rendering.
    return QString();
}

// A value for every field of the lists, and its rendering by field.
void FillRecord(const CBioLegacyDataImport_FieldNumList* const (&lists)[7], BioLegacyTestRecord& record,
                QMap<int, QString>& expected)
{
    // Each value is derived from its field number, so a value that lands in the wrong slot shows
    // up as a mismatch. BOOLs alternate by parity, so field 17 is false and field 18 is true.
    for (int f : lists[0]->Numbers())
        expected[f] = (record.bools[f] = f % 2 == 0) ? QStringLiteral("true") : QStringLiteral("false");
    for (int f : lists[1]->Numbers())
    {
        record.texts[f] = "t" + QByteArray::number(f);
        expected[f] = QString::fromLatin1(record.texts[f]);
    }
    for (int f : lists[2]->Numbers())
    {
        // Worked example for field 156: 156 % 120 = 36, 156 % 12 = 0 and 156 % 28 = 16, which
        // gives the date 1936-1-17.
        record.dates[f] = BioLegacyDate{1900 + f % 120, 1 + f % 12, 1 + f % 28};
        expected[f] = QStringLiteral("%1-%2-%3").arg(1900 + f % 120).arg(1 + f % 12).arg(1 + f % 28);
    }
    // Times stay within 0 .. 1439 minutes; field 437 gives 1311.
    for (int f : lists[3]->Numbers())
        expected[f] = QString::number(record.times[f] = f * 3 % 1440);
    // The field's last two digits go into the top byte and f * 13 into the low bits. The shift
    // binds tighter than '|', and for fields below 500, f * 13 stays under 2^24, so the two parts
    // never overlap. Field 194 gives (94 << 24) | 2522.
    for (int f : lists[4]->Numbers())
        expected[f] = QString::number(record.currencies[f] = (f % 100) << 24 | f * 13);
    // Refs are seven times the field number, so field 154 refers to record 1078.
    for (int f : lists[5]->Numbers())
        expected[f] = QString::number(record.refs[f] = f * 7);
    for (int f : lists[6]->Numbers())
    {
        // Odd fields get large negative values and even fields keep their own number, so both
        // signs and magnitudes far beyond 16 bits pass through the packer and the parser. Field
        // 147 gives -14700000.
        record.ints[f] = f % 2 ? -qint64(f) * 100000 : f;
        expected[f] = QString::number(record.ints[f]);
    }
}
}

// Each row gives a kind and a product, the number of positions its table fills, and its per-list
// counts.
void CBioLegacySchemaTableTest::tableShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<EBioLegacyProduct>("product");
    QTest::addColumn<int>("positions");
    // Rows per type list (BOOL, Text, Date, TimeOfDay, Currency, Ref, Int, none), the
    // groups counted field by field.
    QTest::addColumn<QVector<int>>("rows");
    const auto kv = EBioLegacyProduct::Kestrova;
    const auto lm = EBioLegacyProduct::Lothmere;
    // When each position holds one row, the counts add up to the positions: 15+87+16+2+7+12+5+8 =
    // 152. For the Kestrova contact they sum to 89 against 88 positions.
    QTest::newRow("animal, Kestrova") << 1 << kv << 152 << QVector<int>{15, 87, 16, 2, 7, 12, 5, 8};
    QTest::newRow("animal, Lothmere") << 1 << lm << 62 << QVector<int>{7, 30, 8, 2, 5, 4, 5, 1};
    // Field 107 has two rows at one position.
    QTest::newRow("contact, Kestrova") << 0 << kv << 88 << QVector<int>{28, 32, 9, 2, 5, 0, 5, 8};
    QTest::newRow("contact, Lothmere") << 0 << lm << 49 << QVector<int>{8, 20, 7, 2, 5, 0, 5, 2};
    QTest::newRow("mating") << 2 << kv << 55 << QVector<int>{7, 19, 11, 2, 7, 2, 7, 0};
    QTest::newRow("vaccination record") << 3 << kv << 60 << QVector<int>{6, 32, 8, 2, 5, 2, 5, 0};
    QTest::newRow("trial mating") << 4 << kv << 34 << QVector<int>{5, 8, 7, 2, 5, 2, 5, 0};
    QTest::newRow("vet record") << 5 << kv << 39 << QVector<int>{7, 9, 8, 2, 6, 2, 5, 0};
    QTest::newRow("appointment") << 6 << kv << 47 << QVector<int>{9, 9, 10, 5, 5, 2, 7, 0};
    QTest::newRow("account") << 7 << kv << 52 << QVector<int>{7, 13, 10, 3, 11, 3, 5, 0};
    QTest::newRow("showing") << 8 << kv << 124 << QVector<int>{66, 24, 10, 2, 7, 10, 5, 0};
}

// The loop walks the rows in table order, checks that the positions are contiguous, and counts
// each field into its type list.
void CBioLegacySchemaTableTest::tableShape()
{
    QFETCH(int, kind);
    QFETCH(EBioLegacyProduct, product);
    QFETCH(int, positions);
    QFETCH(QVector<int>, rows);
    const SBioLegacyKindTable* table = BioLegacyKindTable(kind, product);
    QVERIFY(table);
    QVector<int> counted(8, 0);
    // Rows stand in registration order and fill the positions 1 .. n without a gap; two
    // rows share a position only when they are alternatives for one field.
    int next = 1;
    const SBioLegacySchemaRow* previous = nullptr;
    for (const SBioLegacySchemaRow& row : table->rows)
    {
        // A width of zero would leave next unchanged and hide a gap, so each row must be at least
        // one field wide.
        const int width = BioLegacySchemaRowWidth(row);
        QVERIFY2(width > 0, qPrintable(QStringLiteral("row %1").arg(row.order)));
        // A row that repeats the previous order is an alternative, so it must carry the same field
        // run and type; it then recomputes next to the same value.
        if (previous && row.order == previous->order)
            QVERIFY(qstrcmp(row.fields, previous->fields) == 0 && row.type == previous->type);
        else
            QCOMPARE(row.order, next);
        next = row.order + width;
        previous = &row;
        // Row types from UserText upward are groups; their fields are counted one by one under
        // each field's own type, so one group can feed several lists.
        if (row.type >= RowType::UserText)
        {
            for (const auto& field : BioLegacyGroupFields(row.type))
                ++counted[TypeIndex(field.second)];
        }
        else
        {
            // A plain row adds its whole width to the list of its type.
            counted[TypeIndex(row.type)] += width;
            // Ref rows name a target kind and a link slot; others do not.
            QCOMPARE(row.type == RowType::Ref, row.linkSlot > 0);
        }
    }
    // next - 1 is the last position any row filled, so this catches both a short table and
    // trailing extra rows.
    QCOMPARE(next - 1, positions);
    QCOMPARE(counted, rows);
}

// A condition that names an unknown flag evaluates false, as the "a name the table lacks" row of
// conditions shows, so a misspelt name would silently drop fields. This test checks every
// condition of every table of both products against the known names.
void CBioLegacySchemaTableTest::conditionsNameKnownFlags()
{
    const QStringList known = BioLegacyEditionFlagNames();
    auto check = [&](const char* condition) {
        for (const QString& name : BioLegacyEditionConditionNames(condition))
            QVERIFY2(known.contains(name), qPrintable(name));
    };
    // Kinds 0 .. 8 are the nine kinds; for each, the rows, the token-store runs and every older
    // run are checked.
    for (int kind = 0; kind <= 8; ++kind)
    {
        for (EBioLegacyProduct product : {EBioLegacyProduct::Kestrova, EBioLegacyProduct::Lothmere})
        {
            const SBioLegacyKindTable* table = BioLegacyKindTable(kind, product);
            QVERIFY(table);
            for (const SBioLegacySchemaRow& row : table->rows)
                check(row.condition);
            for (const SBioLegacyFieldRun& run : table->tokenStoreFields)
                check(run.condition);
            for (const auto& runs : table->older)
                for (const SBioLegacyFieldRun& run : runs)
                {
                    check(run.condition);
                    // An older run must name at least one field and start below the table's
                    // current version, because older lists only describe earlier record versions.
                    QVERIFY(!BioLegacyFieldRunNumbers(run.fields).isEmpty());
                    QVERIFY(run.fromVersion < table->currentVersion);
                }
        }
        // Under the Neither product, kinds 0 and 1 have no table, while kinds 2 .. 8 still return
        // one.
        QCOMPARE(BioLegacyKindTable(kind, EBioLegacyProduct::Neither) == nullptr, kind <= 1);
    }
    // Kind 9 is past the last kind and has no table.
    QVERIFY(!BioLegacyKindTable(9, EBioLegacyProduct::Kestrova));
}

// The rows cover the condition grammar: null means always, a leading '!' negates, a space joins
// names with "and", and '|' means any of them.
void CBioLegacySchemaTableTest::conditions_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("condition");
    QTest::addColumn<bool>("holds");
    QTest::newRow("always") << QByteArray("APP_KV") << QByteArray() << true;
    QTest::newRow("a flag") << QByteArray("APP_KV+HAS_SHOWINGS") << QByteArray("HAS_SHOWINGS") << true;
    QTest::newRow("a flag not set") << QByteArray("APP_KV") << QByteArray("HAS_SHOWINGS") << false;
    QTest::newRow("not") << QByteArray("APP_KV") << QByteArray("!HAS_SHOWINGS") << true;
    QTest::newRow("and, one missing") << QByteArray("APP_KV+HAS_SHOWINGS")
                                      << QByteArray("HAS_SHOWINGS HAS_SHOWING_HANDLER") << false;
    QTest::newRow("any of") << QByteArray("APP_KV+HAS_RAT_SPECIFICS")
                            << QByteArray("HAS_CAT_SPECIFICS|HAS_RAT_SPECIFICS") << true;
    QTest::newRow("any of, none") << QByteArray("APP_KV") << QByteArray("HAS_CAT_SPECIFICS|HAS_RAT_SPECIFICS")
                                  << false;
    QTest::newRow("a name the table lacks") << QByteArray("APP_KV") << QByteArray("NO_SUCH_FLAG") << false;
}

void CBioLegacySchemaTableTest::conditions()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, condition);
    QFETCH(bool, holds);
    UseFlags(flags);
    // A null QByteArray is passed as nullptr rather than as a pointer to text, which the "always"
    // row expects to hold.
    QCOMPARE(BioLegacyEditionConditionHolds(condition.isNull() ? nullptr : condition.constData()), holds);
}

// There are twelve named editions, three bare flag sets including a mix of both products, and one
// row with every known flag but APP_LM.
void CBioLegacySchemaTableTest::schemasOfEveryEdition_data()
{
    QTest::addColumn<QByteArray>("flags");
    for (const char* edition :
         {"bird", "cat", "cavy", "dog", "generic", "hamster", "horse", "rabbit", "rat", "lmcat", "lmdog", "lmgeneric"})
        QTest::newRow(edition) << QByteArray(edition);
    QTest::newRow("Kestrova without any other flag") << QByteArray("APP_KV");
    QTest::newRow("Lothmere without any other flag") << QByteArray("APP_LM+HAS_ANIMALS");
    QTest::newRow("both products") << QByteArray("APP_KV+APP_LM+HAS_ANIMALS");
    // This builds "A+B+...+" with a trailing '+', which UseFlags skips.
    QByteArray every;
    for (const QString& name : BioLegacyEditionFlagNames())
        if (name != QLatin1String("APP_LM"))
            every += name.toLatin1() + '+';
    QTest::newRow("every Kestrova flag") << every;
}

// For each kind the edition builds, the schema must match its table's header values and keep the
// rules below.
void CBioLegacySchemaTableTest::schemasOfEveryEdition()
{
    QFETCH(QByteArray, flags);
    UseFlags(flags);
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    for (int kind : BuiltKinds())
    {
        // The schema comes from the built edition, and the table from the product that the flags
        // select, so a mismatch between the build and the table shows up here.
        const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(kind);
        const SBioLegacyKindTable* table = BioLegacyKindTable(kind, BioLegacyEditionProduct());
        QVERIFY(schema.m_finalised);
        QCOMPARE(schema.m_currentVersion, table->currentVersion);
        QCOMPARE(schema.m_lastVersionWithoutFlagByte, table->lastVersionWithoutFlagByte);
        QCOMPARE(schema.m_recordTypeByte, table->recordTypeByte);
        const QString where = QStringLiteral("kind %1").arg(kind);
        // Every token-coded field is a Text field of the same edition.
        for (int f : schema.m_tokenStoreFields.Numbers())
            QVERIFY2(schema.m_textFields.IndexOf(f) >= 0, qPrintable(where + QStringLiteral(" token %1").arg(f)));
        // Every value slot belongs to exactly the registrations with a type list; the
        // unstored fields have none.
        int typed = 0;
        for (int type = 0; type < 7; ++type)
            typed += CurrentList(schema, type).Count();
        // Reduced, this asserts that the stored count equals the sum of the seven type-list
        // counts, since the unstored count stands on both sides.
        QCOMPARE(schema.m_storedFields.Count() + schema.m_unstoredFields.Count(),
                 typed + schema.m_unstoredFields.Count());
        // Unstored fields must yield no value object at all, not even a null one.
        for (int f : schema.m_unstoredFields.Numbers())
            QVERIFY(!schema.NewFieldVal(f));
        // A field stands once in its list, but for the contact prefix that two species
        // groups place at either end.
        for (int type = 0; type < 7; ++type)
        {
            const QVector<int>& numbers = CurrentList(schema, type).Numbers();
            for (int f : numbers)
                if (!(kind == 0 && f == 97))
                    QVERIFY2(numbers.count(f) == 1, qPrintable(where + QStringLiteral(" field %1").arg(f)));
        }
        // Every field an older record holds has its slot in the current list of its type.
        if (!kestrova)
            continue;
        // For every type and each version below the current one, each older field must have a slot
        // in the current list; otherwise a field of an old record would have nowhere to go.
        for (int type = 0; type < 7; ++type)
            for (int version = 0; version < schema.m_currentVersion; ++version)
                for (int f : BioLegacyOlderFieldList(kind, type, version).Numbers())
                    QVERIFY2(CurrentList(schema, type).IndexOf(f) >= 0,
                             qPrintable(where + QStringLiteral(" type %1 version %2 field %3").arg(type).arg(version).arg(f)));
    }
}

// Loading APP_KV and then clearing leaves no flags, so kinds 0 and 1 are rebuilt below under
// neither product.
void CBioLegacySchemaTableTest::neitherProductHasNoFields()
{
    UseFlags("APP_KV");
    BioLegacyClearEditionFlags();
    for (int kind : {0, 1})
    {
        // Only this kind is rebuilt, so its schema reflects the empty flag set rather than the
        // APP_KV build before it.
        BioLegacyBuildKindSchema(kind);
        const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(kind);
        QVERIFY(schema.m_finalised);
        QVERIFY(schema.m_storedFields.IsEmpty() && schema.m_unstoredFields.IsEmpty());
        QVERIFY(schema.m_tokenStoreFields.IsEmpty());
        QCOMPARE(schema.m_currentVersion, quint8(0));
        // The two kinds keep distinct record type bytes even when they have no fields.
        QCOMPARE(schema.m_recordTypeByte, quint8(kind == 0 ? 0x82 : 0x81));
        // A record of just the type byte and version 0 parses to an entity without values;
        // a higher version is refused.
        std::unique_ptr<CBioLegacyDataImport_Ent> ent(BioLegacyNewEntOfKind(kind));
        // The entity's values are reset before parsing so nothing left from an earlier parse can
        // show.
        ent->ResetFieldVals();
        const QByteArray bare = QByteArray(1, char(schema.m_recordTypeByte)) + '\0';
        // The record is two bytes with no register: the type byte, then version 0, which equals
        // the current version 0.
        QVERIFY(ent->ParsePackedRecord(nullptr, reinterpret_cast<const uchar*>(bare.constData()), 2, 0, 2));
        const QByteArray later = QByteArray(1, char(schema.m_recordTypeByte)) + '\1';
        // Version 1 is above the current version 0, so the parse fails.
        QVERIFY(!ent->ParsePackedRecord(nullptr, reinterpret_cast<const uchar*>(later.constData()), 2, 0, 2));
        // With no fields there are no older lists either, not even for version 0.
        for (int type = 0; type < 7; ++type)
            QVERIFY(BioLegacyOlderFieldList(kind, type, 0).IsEmpty());
    }
}

// The expected numbers are compared as ordered vectors, so each row pins the order of the list as
// well as its contents.
void CBioLegacySchemaTableTest::currentLists_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("kind");
    // "bool" .. "int" the type lists, "token" the token-coded fields, "stored" the slots.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QVector<int>>("numbers");
    QTest::newRow("contact text, Kestrova alone")
        << QByteArray("APP_KV") << 0 << "text"
        << Numbers("96 95 94 98 2 3 4 101 102 104 5 99 100 103 118 119 370 371 372 373 374 376 377 422 423 440 463");
    QTest::newRow("contact tokens, Kestrova alone")
        << QByteArray("APP_KV") << 0 << "token" << Numbers("103 118 119 370 2 3 4 376 377 371 372 373 374");
    // Compared with the row above, HAS_SHOWINGS adds 117 and 120, each at its own place rather
    // than at the end.
    QTest::newRow("contact tokens with showings")
        << QByteArray("APP_KV+HAS_SHOWINGS") << 0 << "token"
        << Numbers("103 117 118 119 120 370 2 3 4 376 377 371 372 373 374");
    // With prefixes plus both cat and bird specifics, 97 stands both after 94 and after 377; with
    // bird alone it stands only after 377, and without HAS_CONTACT_PREFIXES it is absent.
    QTest::newRow("contact prefix at both ends")
        << QByteArray("APP_KV+HAS_CONTACT_PREFIXES+HAS_CAT_SPECIFICS+HAS_BIRD_SPECIFICS") << 0 << "text"
        << Numbers("96 95 94 97 98 2 3 4 101 102 104 5 99 100 103 118 119 370 371 372 373 374 376 377 97 422 423 "
                   "424 440 463");
    QTest::newRow("contact prefix of a bird edition")
        << QByteArray("APP_KV+HAS_CONTACT_PREFIXES+HAS_BIRD_SPECIFICS") << 0 << "text"
        << Numbers("96 95 94 98 2 3 4 101 102 104 5 99 100 103 118 119 370 371 372 373 374 376 377 97 422 423 "
                   "424 440 463");
    QTest::newRow("contact prefix needs its flag")
        << QByteArray("APP_KV+HAS_CAT_SPECIFICS+HAS_BIRD_SPECIFICS") << 0 << "text"
        << Numbers("96 95 94 98 2 3 4 101 102 104 5 99 100 103 118 119 370 371 372 373 374 376 377 422 423 440 463");
    QTest::newRow("contact handler")
        << QByteArray("APP_KV+HAS_SHOWINGS+HAS_SHOWING_HANDLER") << 0 << "bool"
        << Numbers("105 106 107 108 109 110 111 112 113 115 114 116 121 122 123 124 125 363-367 383-387");
    // Without HAS_SHOWINGS, fields 106, 107, 108 and 121 drop out while the rest keep their order.
    QTest::newRow("contact handler needs showings")
        << QByteArray("APP_KV+HAS_SHOWING_HANDLER") << 0 << "bool"
        << Numbers("105 109 110 111 112 113 115 114 116 122 123 124 125 363-367 383-387");
    // The Lothmere contact uses its own field numbers, such as 63 .. 77; only 2 .. 7 overlap with
    // the Kestrova numbers.
    QTest::newRow("contact slots, Lothmere")
        << QByteArray("APP_LM+HAS_CONTACT_PREFIXES") << 0 << "stored"
        << Numbers("65 64 63 66 67 68 2 3 4 71 72 74 32 69 70 73 75 76 77 5 6 7-11 12-16 17-21 22-26 31 27 28 29 "
                   "30 33");
    QTest::newRow("animal text, Lothmere alone")
        << QByteArray("APP_LM+HAS_ANIMALS") << 1 << "text" << Numbers("34 2 3 4 36 35 37 41 48 42 32 5 6 31 33");
    QTest::newRow("animal text, dog specifics")
        << QByteArray("APP_KV+HAS_ANIMALS+HAS_DOG_SPECIFICS+HAS_ANIMAL_HEIGHT+HAS_ANIMAL_BREED_NO+HAS_ANIMAL_HIPSCORE")
        << 1 << "text"
        << Numbers("15 2 3 4 64 65 82 83 84 55 56 5 16 19 20 47 48 49 50 61 32 85 63 67 68 57 62 21 87 89 90 91 376 "
                   "377 93 418 419 427 435 440 463 462 464 69 34");
    QTest::newRow("animal text, cat stud book")
        << QByteArray("APP_KV+HAS_ANIMALS+HAS_CAT_SPECIFICS+HAS_ANIMAL_STUDBOOKNO") << 1 << "text"
        << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 67 68 62 21 87 89 90 91 376 377 414 "
                   "415 93 418 419 427 435 440 463 462 464 46");
    QTest::newRow("animal refs")
        << QByteArray("APP_KV+HAS_ANIMALS+HAS_ANIMAL_MATE") << 1 << "ref"
        << Numbers("27 28 29 25 24 26 51 53 458 459 460 461");
    QTest::newRow("animal tokens, Kestrova alone")
        << QByteArray("APP_KV+HAS_ANIMALS") << 1 << "token"
        << Numbers("15 19 64 65 93 82 83 84 20 32 47 48 49 61 62 63 85 2 3 4 376 377 462");
    QTest::newRow("mating text without its flags")
        << QByteArray("APP_KV") << 2 << "text" << Numbers("2 3 4 5 132 135 140 376 377 440 463");
    QTest::newRow("mating tokens without birthing assistance")
        << QByteArray("APP_KV") << 2 << "token" << Numbers("135 140 2 3 4 376 377");
    QTest::newRow("mating tokens with birthing assistance")
        << QByteArray("APP_KV+HAS_MATING_BIRTHINGASSISTANCE") << 2 << "token" << Numbers("135 140 141 2 3 4 376 377");
    QTest::newRow("vaccination tokens")
        << QByteArray("APP_KV") << 3 << "token" << Numbers("232-243 446-457 2 3 4 376 377");
    QTest::newRow("showing bool, no species")
        << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << "bool" << Numbers("203-205 383-387");
    QTest::newRow("showing text, no species")
        << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << "text"
        << Numbers("155 157 160 161 2 3 4 158 165 159 163 164 193 199 5 200 352 353 376 377 359 440 463");
    QTest::newRow("showing date") << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << "date"
                                  << Numbers("156 195 198 378-382 436 438");
    QTest::newRow("showing currency") << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << "currency"
                                      << Numbers("194 196 388-392");
    QTest::newRow("showing ref, no species") << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << "ref"
                                             << Numbers("154 162 201 202");
    QTest::newRow("account slots")
        << QByteArray("APP_KV") << 7 << "stored"
        << Numbers("298 301 303 302 313 314 2 3 4 5 304-309 310 312 311 315 316 299 300 317 376 377 378-382 "
                   "383-387 388-392 393-397 440 436 437 438 439 463");
}

// The list column picks either a type list by name, the token-coded fields, or the stored slots.
void CBioLegacySchemaTableTest::currentLists()
{
    QFETCH(QByteArray, flags);
    QFETCH(int, kind);
    QFETCH(QString, list);
    QFETCH(QVector<int>, numbers);
    UseFlags(flags);
    // The requested kind is built explicitly, so a row does not depend on the edition build having
    // included it.
    BioLegacyBuildKindSchema(kind);
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(kind);
    const QStringList names{"bool", "text", "date", "time", "currency", "ref", "int"};
    const CBioLegacyDataImport_FieldNumList& actual = list == QLatin1String("token")    ? schema.m_tokenStoreFields
                                                      : list == QLatin1String("stored") ? schema.m_storedFields
                                                                                        : CurrentList(schema, names.indexOf(list));
    QCOMPARE(actual.Numbers(), numbers);
}

// Here type is the index of the lists (0 BOOL .. 6 Int) and version is a record version below the
// kind's current one.
void CBioLegacySchemaTableTest::olderLists_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<QVector<int>>("numbers");
    const QByteArray kv = "APP_KV+HAS_ANIMALS";
    const QVector<int> text0 = Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 63 67 68 62 21");
    QTest::newRow("animal text 0") << kv << 1 << 1 << 0 << text0;
    // Version 1 differs from version 0 only by field 85, inserted after 32.
    QTest::newRow("animal text 1")
        << kv << 1 << 1 << 1 << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 67 68 62 21");
    QTest::newRow("animal text 12")
        << kv << 1 << 1 << 12
        << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 67 68 62 21 87 89 90 91 376 377 93 "
                   "418 419 427 435 440 463 462 464");
    QTest::newRow("animal text 2 with fur type")
        << kv + "+HAS_ANIMAL_BREED_FURTYPE+HAS_ANIMAL_BREED_SUBSPECIES" << 1 << 1 << 2
        << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 80 86 67 68 62 21");
    QTest::newRow("animal height of a dog edition, 11")
        << kv + "+HAS_DOG_SPECIFICS+HAS_ANIMAL_HEIGHT" << 1 << 1 << 11
        << Numbers("15 2 3 4 64 65 82 83 84 55 56 5 16 19 20 47 48 49 50 61 32 85 63 67 68 57 62 21 87 89 90 91 376 "
                   "377 93 418 419 427 435 440 463 462");
    // From version 11 to 12 a dog edition gains 464 and then 34. Without dog specifics, version 12
    // instead ends in 464 and 56, so field 56 stands at the end there instead of after 55.
    QTest::newRow("animal height of a dog edition, 12")
        << kv + "+HAS_DOG_SPECIFICS+HAS_ANIMAL_HEIGHT" << 1 << 1 << 12
        << Numbers("15 2 3 4 64 65 82 83 84 55 56 5 16 19 20 47 48 49 50 61 32 85 63 67 68 57 62 21 87 89 90 91 376 "
                   "377 93 418 419 427 435 440 463 462 464 34");
    QTest::newRow("animal hip score without dog specifics, 11")
        << kv + "+HAS_ANIMAL_HIPSCORE" << 1 << 1 << 11
        << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 67 68 62 21 87 89 90 91 376 377 93 "
                   "418 419 427 435 440 463 462");
    QTest::newRow("animal hip score without dog specifics, 12")
        << kv + "+HAS_ANIMAL_HIPSCORE" << 1 << 1 << 12
        << Numbers("15 2 3 4 64 65 82 83 84 5 16 19 20 47 48 49 50 61 32 85 63 67 68 62 21 87 89 90 91 376 377 93 "
                   "418 419 427 435 440 463 462 464 56");
    QTest::newRow("animal bool 4") << kv + "+HAS_ANIMAL_INBREEDINGLOCK" << 1 << 0 << 4 << Numbers("17");
    // Version 5 appends 92 to version 4's BOOL list, which holds only 17.
    QTest::newRow("animal bool 5") << kv + "+HAS_ANIMAL_INBREEDINGLOCK" << 1 << 0 << 5 << Numbers("17 92");
    QTest::newRow("animal bool 9") << kv + "+HAS_DOG_SPECIFICS" << 1 << 0 << 9
                                   << Numbers("17 383-387 420 421 425 426 431 433");
    QTest::newRow("animal date 6") << kv << 1 << 2 << 6 << Numbers("30 31 52 54 378-382");
    QTest::newRow("animal time 10") << kv << 1 << 3 << 10 << QVector<int>{};
    // The TimeOfDay list stays empty through version 10 and gains 437 and 439 at 11.
    QTest::newRow("animal time 11") << kv << 1 << 3 << 11 << Numbers("437 439");
    QTest::newRow("animal int 5") << kv << 1 << 6 << 5 << QVector<int>{};
    QTest::newRow("animal int 6") << kv << 1 << 6 << 6 << Numbers("393-397");
    QTest::newRow("animal ref 11") << kv << 1 << 5 << 11 << Numbers("27 28 25 24 26 51 53 458 459 460 461");
    // Version 13 is the animal's current version; older lists cover only earlier versions, so this
    // one is empty.
    QTest::newRow("animal, current version") << kv << 1 << 1 << 13 << QVector<int>{};
    // Lothmere files get no older lists for animals or for contacts.
    QTest::newRow("animal of a Lothmere file") << QByteArray("APP_LM+HAS_ANIMALS") << 1 << 1 << 0 << QVector<int>{};
    QTest::newRow("contact of a Lothmere file") << QByteArray("APP_LM") << 0 << 0 << 0 << QVector<int>{};
    QTest::newRow("contact date 0") << QByteArray("APP_KV") << 0 << 2 << 0 << QVector<int>{};
    QTest::newRow("contact bool 3 with showings")
        << QByteArray("APP_KV+HAS_SHOWINGS") << 0 << 0 << 3
        << Numbers("105 106 108 109 110 111 112 113 115 114 116 121 122 123 124");
    QTest::newRow("contact text 8")
        << QByteArray("APP_KV+HAS_CONTACT_PREFIXES+HAS_RABBIT_SPECIFICS") << 0 << 1 << 8
        << Numbers("96 95 94 98 2 3 4 101 102 104 5 99 100 103 118 119 370 371 372 373 374 376 377 97 422 423 424");
    QTest::newRow("contact, current version") << QByteArray("APP_KV") << 0 << 0 << 9 << QVector<int>{};
    QTest::newRow("vet bool 0") << QByteArray("APP_KV") << 5 << 0 << 0 << QVector<int>{};
    QTest::newRow("vet bool 1") << QByteArray("APP_KV") << 5 << 0 << 1 << Numbers("249 250");
    QTest::newRow("vaccination text 1")
        << QByteArray("APP_KV") << 3 << 1 << 1 << Numbers("233 234 232 2 3 4 5 236 237 235 239 240 238 242 243 241");
    QTest::newRow("mating bool 1") << QByteArray("APP_KV") << 2 << 0 << 1 << Numbers("145");
    QTest::newRow("mating int 3") << QByteArray("APP_KV+HAS_MATING_SURVIVALCOUNTS") << 2 << 6 << 3
                                  << Numbers("393-397 147 148");
    QTest::newRow("mating, beyond its versions") << QByteArray("APP_KV") << 2 << 0 << 4 << QVector<int>{};
    QTest::newRow("appointment time 0") << QByteArray("APP_KV") << 6 << 3 << 0 << Numbers("269 272 274");
    QTest::newRow("account ref 0") << QByteArray("APP_KV") << 7 << 5 << 0 << Numbers("299 300");
    QTest::newRow("account ref 1") << QByteArray("APP_KV") << 7 << 5 << 1 << Numbers("299 300 317");
    QTest::newRow("account int 1") << QByteArray("APP_KV") << 7 << 6 << 1 << QVector<int>{};
    QTest::newRow("account int 2") << QByteArray("APP_KV") << 7 << 6 << 2 << Numbers("393-397");
    const QByteArray bos = "APP_KV+HAS_SHOWINGS+HAS_SHOWING_BOS+HAS_SHOWING_BOV";
    // Field 190 depends on the configuration: with CONFIG_DOG it is present at version 4 before
    // 227, and otherwise it appears only at version 5, at the end.
    QTest::newRow("showing bool 4 of a dog configuration")
        << bos + "+CONFIG_DOG" << 8 << 0 << 4 << Numbers("175 203 204 205 190 227");
    QTest::newRow("showing bool 4 of another configuration") << bos << 8 << 0 << 4 << Numbers("175 203 204 205 227");
    QTest::newRow("showing bool 5 of another configuration")
        << bos << 8 << 0 << 5 << Numbers("175 203 204 205 227 190");
    QTest::newRow("showing text 0 of a dog edition")
        << QByteArray("APP_KV+HAS_SHOWINGS+HAS_DOG_SPECIFICS") << 8 << 1 << 0
        << Numbers("155 157 160 161 2 3 4 158 165 159 163 164 193 5");
    QTest::newRow("showing text 7 of a dog edition")
        << QByteArray("APP_KV+HAS_SHOWINGS+HAS_DOG_SPECIFICS") << 8 << 1 << 7
        << Numbers("155 157 160 161 2 3 4 158 165 159 163 164 193 199 5 200 352 353");
    QTest::newRow("showing text 9 of any edition")
        << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << 1 << 9
        << Numbers("155 157 160 161 2 3 4 158 165 159 163 164 193 199 5 200 352 353 376 377 359");
    QTest::newRow("showing ref 4") << QByteArray("APP_KV+HAS_SHOWINGS+HAS_SHOWING_REFEREE+HAS_SHOWING_HANDLER") << 8
                                   << 5 << 4 << Numbers("154 162 197 201 202 207");
    QTest::newRow("showing time 9") << QByteArray("APP_KV+HAS_SHOWINGS") << 8 << 3 << 9 << QVector<int>{};
}

// Each row's older list is checked for its contents, for its identity when empty, and for being
// the same object that an entity hands out.
void CBioLegacySchemaTableTest::olderLists()
{
    QFETCH(QByteArray, flags);
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(QVector<int>, numbers);
    UseFlags(flags);
    const CBioLegacyDataImport_FieldNumList& list = BioLegacyOlderFieldList(kind, type, version);
    QCOMPARE(list.Numbers(), numbers);
    // An empty result is the shared BioLegacyEmptyFieldNumList object itself, so identity is
    // compared; a non-empty list must be indexed so that IndexOf works on it.
    if (numbers.isEmpty())
        QCOMPARE(&list, &BioLegacyEmptyFieldNumList);
    else
        QVERIFY(list.IsIndexed());
    // The entity's slot hands out the same list for a record of that version.
    std::unique_ptr<CBioLegacyDataImport_Ent> ent(BioLegacyNewEntOfKind(kind));
    // The entity is compared only for versions below the schema's current one, where an older list
    // applies.
    if (version < ent->m_schema->m_currentVersion)
        QCOMPARE(&ent->SectionFields(EBioLegacyDataImport_FieldType(type), version), &list);
}

// An older list is one lasting object per kind, type and version, whose contents are refilled when
// the edition changes, so a reference kept across loads sees the new fields.
void CBioLegacySchemaTableTest::olderListsFollowTheEdition()
{
    UseFlags("APP_KV+HAS_ANIMALS+HAS_ANIMAL_STATUS");
    const CBioLegacyDataImport_FieldNumList& bools = BioLegacyOlderFieldList(1, 0, 3);
    QCOMPARE(bools.Numbers(), Numbers("17 18"));
    // Asked again without a load: the same list, the same contents.
    QCOMPARE(&BioLegacyOlderFieldList(1, 0, 3), &bools);
    QCOMPARE(bools.Numbers(), Numbers("17 18"));
    // The next file's edition shows in the same list.
    UseFlags("APP_KV+HAS_ANIMALS+HAS_ANIMAL_SEXPROVEN");
    QCOMPARE(&BioLegacyOlderFieldList(1, 0, 3), &bools);
    // After the edition changes, 39 replaces 18 at index 1 and 18 is no longer found, so the index
    // is rebuilt along with the numbers.
    QCOMPARE(bools.Numbers(), Numbers("17 39"));
    QVERIFY(bools.IsIndexed());
    QCOMPARE(bools.IndexOf(39), 1);
    QCOMPARE(bools.IndexOf(18), -1);
    // A Lothmere file in between leaves nothing of the Kestrova lists to its animals.
    UseFlags("lmgeneric");
    // A Lothmere edition empties the same list.
    QVERIFY(BioLegacyOlderFieldList(1, 0, 3).IsEmpty());
}

// Four Kestrova editions, two Lothmere editions, and every flag but APP_LM.
void CBioLegacySchemaTableTest::recordsOfEveryKindAndVersion_data()
{
    QTest::addColumn<QByteArray>("flags");
    for (const char* edition : {"generic", "dog", "cat", "bird", "lmgeneric", "lmdog"})
        QTest::newRow(edition) << QByteArray(edition);
    QByteArray every;
    for (const QString& name : BioLegacyEditionFlagNames())
        if (name != QLatin1String("APP_LM"))
            every += name.toLatin1() + '+';
    QTest::newRow("every Kestrova flag") << every;
}

// For each built kind and every version up to the current one: each field of that version's lists
// gets a value, the record is packed and parsed, and each stored field is checked both in the
// parsed entity and when extracted alone from the bytes.
void CBioLegacySchemaTableTest::recordsOfEveryKindAndVersion()
{
    QFETCH(QByteArray, flags);
    UseFlags(flags);
    for (int kind : BuiltKinds())
    {
        const CBioLegacyDataImport_EntSchema* schema = BioLegacyEntSchemaOfKind(kind);
        // A register of the kind for its token-coded fields.
        CBioLegacyDataImport_RegDoc doc;
        // Token-coded fields are read through a register, so one is attached to a document with
        // this kind's schema.
        CBioLegacyDataImport_Reg reg;
        reg.AttachToDoc(&doc, schema);
        std::unique_ptr<CBioLegacyDataImport_Ent> ent(BioLegacyNewEntOfKind(kind));
        // The bound is inclusive, so the current version is packed and parsed as well.
        for (int version = 0; version <= schema->m_currentVersion; ++version)
        {
            const QString where = QStringLiteral("kind %1 version %2").arg(kind).arg(version);
            const CBioLegacyDataImport_FieldNumList* lists[7];
            // The SectionFields lists of this version decide which fields FillRecord fills and
            // which fields the packer writes.
            for (int type = 0; type < 7; ++type)
                lists[type] = &ent->SectionFields(EBioLegacyDataImport_FieldType(type), version);
            BioLegacyTestRecord record;
            QMap<int, QString> expected;
            FillRecord(lists, record, expected);
            const QByteArray bytes = BioLegacyTestPackRecordOfVersion(*ent, version, record);
            const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
            const quint32 size = quint32(bytes.size());
            // Values from the previous version's parse are cleared, so a field missing from this
            // version cannot pass on a leftover value.
            ent->ResetFieldVals();
            QVERIFY2(ent->ParsePackedRecord(&reg, data, size, 0, size), qPrintable(where));
            QVERIFY(!ent->IsRefused());
            for (int fieldNo : schema->m_storedFields.Numbers())
            {
                // A stored field that this version does not hold must read as null.
                const QString want = expected.value(fieldNo, QStringLiteral("null"));
                const QString parsed = Render(ent->PeekFieldVal(fieldNo));
                // Parsing may leave a slot without any value object, which is accepted as null,
                // but the extracted value is compared unchanged. Extraction must therefore return
                // a null value object, not nullptr, for such fields.
                QCOMPARE(parsed == QLatin1String("none") ? QStringLiteral("null") : parsed, want);
                std::unique_ptr<CBioLegacyDataImport_FieldVal> extracted(
                    ent->ExtractFieldVal(&reg, data, size, 0, size, fieldNo));
                QCOMPARE(Render(extracted.get()), want);
            }
            // One byte short: refused, and what was read stays while nothing unread shows
            // a stand-in value.
            if (size <= 3)
                continue;
            ent->ResetFieldVals();
            // The record minus its last byte must fail, and the entity must mark itself as
            // refused.
            QVERIFY2(!ent->ParsePackedRecord(&reg, data, size - 1, 0, size - 1), qPrintable(where));
            QVERIFY(ent->IsRefused());
            for (int fieldNo : schema->m_storedFields.Numbers())
            {
                const QString parsed = Render(ent->PeekFieldVal(fieldNo));
                // Only fields that got a concrete value are checked, and each must equal what was
                // packed, so a truncated parse never yields a wrong value.
                if (parsed != QLatin1String("none") && parsed != QLatin1String("null"))
                    QCOMPARE(parsed, expected.value(fieldNo));
            }
        }
    }
}

VORLIN_TEST_MAIN(CBioLegacySchemaTableTest)
#include "BioLegacySchemaTableTest.moc"

// The import's parameters from a loaded older file: the inbuilt fields, the catalogue
// filtered by the file's schema, the older program's own titles, the choice by data and
// the exclusions, and the choices remembered per file.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QSet>
#include <QSettings>

#include <algorithm>

#include <memory>

#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "common/text/CmnFileFunctions.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"

// Loads small generated older files from memory and checks the import parameters built from them:
// the catalogue of each edition, the fixed fields and the candidates filtered by the file's animal
// schema, titles taken from the register's properties, the choice made from the animals' values,
// and choices stored and reloaded per file path. Each test builds a document with LoadFile and
// fills the parameters with Filled, which always passes the same three field contexts to
// InitFromDoc. Find and Selected only read the candidate lists, so the checks see the parameters
// exactly as the fill or a settings exchange left them.
class CBioLegacyDataImportParamsTest : public QObject
{
    Q_OBJECT
private slots:
    void catalogue_data();
    void catalogue();
    void fixedFieldsAndSchemaFilter_data();
    void fixedFieldsAndSchemaFilter();
    void titlesOfTheOlderFile();
    void choiceByData_data();
    void choiceByData();
    void choicesRememberedPerFile();
};

namespace
{
// Record number to the values that LoadFile packs into register 1; the numbers need not be
// consecutive, as record 70 in choiceByData shows.
typedef QMap<int, BioLegacyTestRecord> Animals;

// A file of the edition with the animals (record number -> values) and animal-register
// properties, loaded.
std::unique_ptr<CBioLegacyDataImport_KvDoc> LoadFile(const QByteArray& edition, const Animals& animals,
                                                     const BioLegacyStringPairList& properties = {})
{
    // The edition is set up first, before the schema of kind 1 is fetched and the records are
    // packed with it.
    BioLegacyTestUseEdition(edition);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(1);
    for (auto it = animals.constBegin(); it != animals.constEnd(); ++it)
        options.registers[1].records[it.key()] = BioLegacyTestPackRecord(schema, it.value());
    options.registers[1].properties = properties;
    QByteArray bytes = BioLegacyTestFile(options);
    // QBuffer reads the bytes in place, so they stay alive until the load has finished.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<CBioLegacyDataImport_KvDoc> doc(new CBioLegacyDataImport_KvDoc);
    const QString error = doc->LoadFile(&buffer);
    // A failed load logs its message and yields null; every caller checks the pointer with QVERIFY
    // before using it.
    if (!error.isEmpty())
        qWarning() << "load" << error;
    return error.isEmpty() ? std::move(doc) : nullptr;
}

// The escape choice is set before InitFromDoc because the fill uses it when choosing by data (see
// choiceByData); the title, details and ancestor contexts are always 0x100, 0x1000 and 0x10000
// with 1.
CBioLegacyDataImportParams Filled(const CBioLegacyDataImport_KvDoc& doc, bool stripEscapes = true)
{
    CBioLegacyDataImportParams params;
    params.m_stripEscapes = stripEscapes;
    params.InitFromDoc(doc, CCmnRegFieldContexts(0x100, 0), CCmnRegFieldContexts(0x1000, 0),
                       CCmnRegFieldContexts(0x10000, 1));
    return params;
}

// Returns a pointer into the candidate list of params, valid only while params lives and is not
// refilled; null when the list does not offer the field.
const CBioLegacyDataImportTargetField* Find(const CBioLegacyDataImportParams& params, int list, int field)
{
    for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
        if (candidate.m_field == field)
            return &candidate;
    return nullptr;
}

// The selected fields of one list in the list's own order, which the ordered comparisons rely on.
QList<int> Selected(const CBioLegacyDataImportParams& params, int list)
{
    QList<int> fields;
    for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
        if (candidate.IsSelected())
            fields << candidate.m_field;
    return fields;
}
}

// Each row gives the expected catalogue size and the titles of the microchip and brand-mark
// fields; rabbit, cavy and bird keep 94 rows but retitle fields.
void CBioLegacyDataImportParamsTest::catalogue_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("microchip");
    QTest::addColumn<QString>("brandMark");
    QTest::newRow("generic") << QByteArray("generic") << 94 << "Microchip"
                             << "Brand Mark";
    QTest::newRow("rabbit") << QByteArray("rabbit") << 94 << "Tattoo/Tag"
                            << "Ear No.";
    QTest::newRow("cavy") << QByteArray("cavy") << 94 << "Microchip"
                          << "Ear No.";
    QTest::newRow("bird") << QByteArray("bird") << 94 << "Microchip"
                          << "Band No.";
    QTest::newRow("lmgeneric") << QByteArray("lmgeneric") << 47 << "Microchip"
                               << "Brand Mark";
}

void CBioLegacyDataImportParamsTest::catalogue()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, rows);
    QFETCH(QString, microchip);
    QFETCH(QString, brandMark);
    // The edition flags are filled first because APP_KV decides which field numbering the
    // catalogue and the user-key lookup use.
    BioLegacyFillEditionFlags(edition);
    const bool kestrova = BioLegacyEditionFlag(QStringLiteral("APP_KV"));
    const CCmnRegFieldContexts title(0x100, 0), details(0x1000, 0), ancestor(0x10000, 1);
    // Entries pair a list number with a candidate, in the catalogue's own order; the breeder check
    // below relies on that order by taking the first entry.
    const auto catalogue = BioLegacyImportCatalogue(kestrova, title, details, ancestor);
    QCOMPARE(catalogue.size(), rows);
    // Pairs of list and field already met, so a second candidate for the same pair fails.
    QSet<QPair<int, int>> seen;
    for (const auto& entry : catalogue)
    {
        const CBioLegacyDataImportTargetField& candidate = entry.second;
        // One candidate per field and list; a shared list is named exactly when asked for.
        QVERIFY(!seen.contains(qMakePair(entry.first, candidate.m_field)));
        seen.insert(qMakePair(entry.first, candidate.m_field));
        QCOMPARE(bool(candidate.m_spec.nFlags & CCmnRegFieldSpec::SharedList),
                 !candidate.m_spec.strSharedLookupList.trimmed().isEmpty());
        QVERIFY(!candidate.m_spec.strName.isEmpty());
        QVERIFY(candidate.m_group >= 1 && candidate.m_order >= 1);
    }
    // Title of the first entry with this field number in any list, or an empty string when there
    // is none.
    const auto titleOf = [&](int field) {
        for (const auto& entry : catalogue)
            if (entry.second.m_field == field)
                return entry.second.m_spec.strName;
        return QString();
    };
    // The same field has different numbers in the two numberings: the colour is 72 with APP_KV and
    // 37 without, and with APP_KV 37 is the brand mark.
    QCOMPARE(titleOf(kestrova ? 50 : 48), microchip);
    QCOMPARE(titleOf(kestrova ? 37 : 52), brandMark);
    QCOMPARE(titleOf(kestrova ? 72 : 37), CmnColorWord());
    if (kestrova)
    {
        QCOMPARE(titleOf(74), QStringLiteral("Eye %1").arg(CmnColorWord()));
        // Breeder: title box with contexts 1 and 2, a shared list, chosen and placed.
        const CBioLegacyDataImportTargetField& breeder = catalogue.first().second;
        QCOMPARE(breeder.m_field, 25);
        // 0x106 is the title context 0x100 with bits 1 and 2 (0x2 and 0x4) added.
        QCOMPARE(breeder.m_contexts.nFirstMask, quint64(0x106));
        QCOMPARE(breeder.m_spec.strSharedLookupList, QStringLiteral("Breeders"));
        QCOMPARE(breeder.m_flags, 3);
    }
    // User keys map to field numbers in each numbering, e.g. g_str_u4 to 376 or 5; the match is
    // case-sensitive, so the upper-case key finds nothing and gives 0.
    QCOMPARE(BioLegacyUserFieldOfKey(kestrova, QStringLiteral("g_str_u4")), kestrova ? 376 : 5);
    QCOMPARE(BioLegacyUserFieldOfKey(kestrova, QStringLiteral("g_date_u5")), kestrova ? 382 : 11);
    QCOMPARE(BioLegacyUserFieldOfKey(kestrova, QStringLiteral("G_STR_U1")), 0);
}

// The ten fixed fields in the order the test reads them; the lmgeneric row expects 0 for the name
// suffix, the death date and the long title.
void CBioLegacyDataImportParamsTest::fixedFieldsAndSchemaFilter_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QVector<int>>("fixed");
    QTest::newRow("Kestrova") << QByteArray("generic") << QVector<int>{21, 15, 87, 17, 30, 31, 27, 28, 83, 82};
    QTest::newRow("Lothmere") << QByteArray("lmgeneric") << QVector<int>{42, 34, 0, 39, 47, 0, 45, 46, 35, 0};
}

void CBioLegacyDataImportParamsTest::fixedFieldsAndSchemaFilter()
{
    QFETCH(QByteArray, edition);
    QFETCH(QVector<int>, fixed);
    // With no animals, the schema the file holds is still what the filter goes by.
    const auto doc = LoadFile(edition, {});
    QVERIFY(doc);
    const CBioLegacyDataImportParams params = Filled(*doc);
    QCOMPARE((QVector<int>{params.m_photoField, params.m_nameField, params.m_nameSuffixField, params.m_sexField,
                           params.m_birthDateField, params.m_deathDateField, params.m_sireField, params.m_damField,
                           params.m_titleField, params.m_longTitleField}),
             fixed);
    // Exactly the catalogue's candidates whose field the file's animals have, in order.
    const CBioLegacyDataImport_EntSchema& schema = *doc->GetReg(1)->Schema();
    // Indexed by the catalogue's list number, so this order, from text to reference, has to match
    // the parameters' list numbering.
    const CBioLegacyDataImport_FieldNumList* lists[] = {&schema.m_textFields,     &schema.m_boolFields,
                                                        &schema.m_intFields,      &schema.m_currencyFields,
                                                        &schema.m_dateFields,     &schema.m_refFields};
    QList<int> expected[CBioLegacyDataImportParams::ListCount];
    // Empty contexts are enough here, since only which fields each list holds is compared.
    for (const auto& entry : BioLegacyImportCatalogue(BioLegacyEditionFlag(QStringLiteral("APP_KV")),
                                                      CCmnRegFieldContexts(), CCmnRegFieldContexts(),
                                                      CCmnRegFieldContexts()))
        if (lists[entry.first]->IndexOf(entry.second.m_field) >= 0)
            expected[entry.first] << entry.second.m_field;
    int offered = 0;
    for (int list = 0; list < CBioLegacyDataImportParams::ListCount; ++list)
    {
        QList<int> fields;
        for (const CBioLegacyDataImportTargetField& candidate : params.Candidates(list))
            fields << candidate.m_field;
        QCOMPARE(fields, expected[list]);
        offered += fields.size();
    }
    // Guards against the comparison above passing trivially on empty lists.
    QVERIFY(offered > 30);
    // No animals: the catalogue's own choice, with the colour deselecting the variety.
    if (edition == "generic")
    {
        // Of the reference list, the catalogue chooses only 25 and 24, in that order.
        QCOMPARE(Selected(params, CBioLegacyDataImportParams::RefList), (QList<int>{25, 24}));
        QVERIFY(Find(params, CBioLegacyDataImportParams::TextList, 72)->IsSelected());
        QVERIFY(!Find(params, CBioLegacyDataImportParams::TextList, 93)->IsSelected());
    }
}

// Each property's text after its first line, trimmed, is the older program's title: a first line
// ending in \r\n and padding still give "My Notes", one line alone or a blank second line gives
// none, and a key outside the user-field keys is ignored.
void CBioLegacyDataImportParamsTest::titlesOfTheOlderFile()
{
    const BioLegacyStringPairList properties = {{"g_str_u1", "x\r\n  My Notes \n"},
                                                {"g_flag_u1", "one line only"},
                                                {"g_int_u2", "a\n   \n"},
                                                {"g_currency_u1", "a\nUser Currency 1"},
                                                {"User Text 2", "a\nIgnored"}};
    const auto doc = LoadFile("generic", {}, properties);
    QVERIFY(doc);
    const CBioLegacyDataImportParams params = Filled(*doc);
    const CBioLegacyDataImportTargetField* notes = Find(params, CBioLegacyDataImportParams::TextList, 2);
    QCOMPARE(notes->m_spec.strName, QStringLiteral("My Notes"));
    // A title that differs from the catalogue's renames the field and selects it too.
    QVERIFY(notes->IsSelected());
    const CBioLegacyDataImportTargetField* flag = Find(params, CBioLegacyDataImportParams::BoolList, 383);
    QCOMPARE(flag->m_spec.strName, QStringLiteral("User Flag 1"));
    // With no second line the catalogue title stays and the field is not selected.
    QVERIFY(!flag->IsSelected());
    // A second line of only spaces counts as no title.
    QVERIFY(!Find(params, CBioLegacyDataImportParams::IntList, 394)->IsSelected());
    // A title equal to the catalogue's leaves the candidate as it was.
    QVERIFY(!Find(params, CBioLegacyDataImportParams::CurrencyList, 388)->IsSelected());
    // "User Text 2" is not a user-field key, so field 3 keeps its catalogue title.
    QCOMPARE(Find(params, CBioLegacyDataImportParams::TextList, 3)->m_spec.strName, QStringLiteral("User Field 2"));
}

void CBioLegacyDataImportParamsTest::choiceByData_data()
{
    // Expected choices per list; the text fields are compared sorted, the bool and int fields in
    // order.
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QList<int>>("text");
    QTest::addColumn<QList<int>>("bools");
    QTest::addColumn<QList<int>>("ints");
    // The colour field deselects the variety that data chose.
    QTest::newRow("generic") << QByteArray("generic") << true << QList<int>{40, 3, 72, 69, 81, 5}
                             << QList<int>{426} << QList<int>{393};
    // Without the escape removal, a text that is only an escape is data.
    QTest::newRow("generic, escapes kept") << QByteArray("generic") << false << QList<int>{40, 5, 2, 3, 72, 69, 81}
                                           << QList<int>{426} << QList<int>{393};
    // No colour field: the variety stays.
    QTest::newRow("bird") << QByteArray("bird") << true << QList<int>{40, 3, 93, 69, 81, 5} << QList<int>{426}
                          << QList<int>{393};
}

void CBioLegacyDataImportParamsTest::choiceByData()
{
    QFETCH(QByteArray, edition);
    QFETCH(bool, strip);
    QFETCH(QList<int>, text);
    QFETCH(QList<int>, bools);
    QFETCH(QList<int>, ints);
    // Record 0 holds a name, a variety, a text that is only an escape, notes, and two bools of
    // which only 426 is true; record 1 holds a name, field 3 and an int 0; record 70 holds only a
    // false bool.
    Animals animals;
    animals[0].texts = {{15, "Rex"}, {93, "Brindle"}, {2, "{\\b}"}, {5, "some notes"}};
    animals[0].bools = {{420, false}, {426, true}};
    animals[1].texts = {{15, "Bella"}, {3, "x"}};
    animals[1].ints = {{393, 0}};
    animals[70].bools = {{420, false}};
    const auto doc = LoadFile(edition, animals);
    QVERIFY(doc);
    const CBioLegacyDataImportParams params = Filled(*doc, strip);
    QList<int> selectedText = Selected(params, CBioLegacyDataImportParams::TextList);
    // Both sides are sorted, so only which text fields are chosen is checked here, not their
    // order.
    std::sort(selectedText.begin(), selectedText.end());
    std::sort(text.begin(), text.end());
    // Fields the edition lacks are not offered at all.
    QList<int> offeredText;
    // Expected fields the edition does not offer are dropped, since Find finds no candidate for
    // them.
    for (int field : text)
        if (Find(params, CBioLegacyDataImportParams::TextList, field))
            offeredText << field;
    QCOMPARE(selectedText, offeredText);
    // 426 is chosen while 420, false in every record that has it, is not; the int 393 is chosen
    // although its only value is 0.
    QCOMPARE(Selected(params, CBioLegacyDataImportParams::BoolList), bools);
    QCOMPARE(Selected(params, CBioLegacyDataImportParams::IntList), ints);
    // No record has a currency value, so none is chosen.
    QVERIFY(Selected(params, CBioLegacyDataImportParams::CurrencyList).isEmpty());
}

void CBioLegacyDataImportParamsTest::choicesRememberedPerFile()
{
    // The choices are remembered on purpose, also those an earlier run of this test
    // stored: it starts from a home that holds none.
    QSettings().clear();
    const auto doc = LoadFile("generic", {});
    QVERIFY(doc);
    const QString fileA = QStringLiteral("/data/kennel/a.kvd");
    const QString fileB = QStringLiteral("/data/kennel/b.kvd");
    // What the fill alone chooses among the references; later loads that find nothing stored must
    // leave exactly this.
    CBioLegacyDataImportParams params = Filled(*doc);
    const QList<int> fillRefs = Selected(params, CBioLegacyDataImportParams::RefList);
    // Nothing stored yet: the fill's choice stays, and the options their defaults.
    params.m_useLongTitle = true;
    // Loading with nothing stored resets the options: m_useLongTitle goes back to false although
    // it was set just before.
    params.ExchangeSettings(false, fileA);
    QVERIFY(!params.m_useLongTitle && params.m_stripEscapes);
    QCOMPARE(Selected(params, CBioLegacyDataImportParams::RefList), fillRefs);
    // Store a choice for A.
    for (CBioLegacyDataImportTargetField& candidate : params.m_refCandidates)
        candidate.SetSelected(candidate.m_field == 26);
    for (CBioLegacyDataImportTargetField& candidate : params.m_textCandidates)
        candidate.SetSelected(false);
    params.m_useLongTitle = true;
    params.m_stripEscapes = false;
    params.ExchangeSettings(true, fileA);

    // A fresh fill of the same document, then a load for A, must give A's stored choice over the
    // fill's.
    CBioLegacyDataImportParams again = Filled(*doc);
    again.ExchangeSettings(false, fileA);
    QVERIFY(again.m_useLongTitle && !again.m_stripEscapes);
    QCOMPARE(Selected(again, CBioLegacyDataImportParams::RefList), (QList<int>{26}));
    QVERIFY(Selected(again, CBioLegacyDataImportParams::TextList).isEmpty());
    // B keeps its own (none).
    CBioLegacyDataImportParams other = Filled(*doc);
    // Nothing was stored under B, so its load leaves the fill's references.
    other.ExchangeSettings(false, fileB);
    QCOMPARE(Selected(other, CBioLegacyDataImportParams::RefList), fillRefs);
    // A stored list with an offered number, a word and a number no longer offered.
    QSharedPointer<QSettings> store = CmnMakeSettingsStore();
    store->setValue(CmnSettingsListKey(QStringLiteral("legacyimportsettings"), fileB) + QStringLiteral("/boolfields"),
                    QStringLiteral("420,word,999,"));
    store->sync();
    store.reset();
    CBioLegacyDataImportParams mixed = Filled(*doc);
    // 426 is chosen beforehand and must be gone after the load, so the stored list replaces the
    // selection; the word, the unoffered 999 and the empty item after the last comma add nothing.
    for (CBioLegacyDataImportTargetField& candidate : mixed.m_boolCandidates)
        candidate.SetSelected(candidate.m_field == 426);
    mixed.ExchangeSettings(false, fileB);
    QCOMPARE(Selected(mixed, CBioLegacyDataImportParams::BoolList), (QList<int>{420}));
}

VORLIN_TEST_MAIN(CBioLegacyDataImportParamsTest)
#include "BioLegacyDataImportParamsTest.moc"

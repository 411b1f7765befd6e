// Entity schemas: registration into the type and side lists, the shared user and common
// field groups, the value factory, the BOOL defaults and rebuilding by edition.
#include "support/VorlinTest.h"

#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AnimalEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"

// Each slot builds its own local schema, except rebuiltByTheNextFile, which works on the shared
// schemas returned by BioLegacyEntSchemaOfKind.
class CBioLegacyDataImport_EntSchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void registration();
    void duplicatesAndUnstored();
    void groups_data();
    void groups();
    void newFieldVal_data();
    void newFieldVal();
    void boolDefaults();
    void rebuiltByTheNextFile();
};

namespace
{
// An entity of a schema of the test's own.
class CTestEnt : public CBioLegacyDataImport_Ent
{
public:
    // Gives the tests a concrete entity bound to a schema they built themselves.
    explicit CTestEnt(CBioLegacyDataImport_EntSchema* schema) : CBioLegacyDataImport_Ent(schema) {}
};
}

void CBioLegacyDataImport_EntSchemaTest::registration()
{
    CBioLegacyDataImport_EntSchema schema;
    QCOMPARE(schema.m_targetKindOfLinkSlot[5], -1);
    // Flags 0x100081 put field 12 into the flag1, flag80 and flag100000 BOOL lists at once, while
    // m_fieldFlags keeps the full value.
    schema.AddBoolField(12, 0x100081);
    schema.AddTextField(2, 0x10);
    // An alt-text field is also a text field: field 30 appears in both lists.
    schema.AddAltTextField(30, 0);
    // The last two arguments are the target kind (1) and the link slot (3). The slot is recorded
    // both ways, from field to slot and from slot to field.
    schema.AddRefField(105, 0x1, 1, 3);
    schema.AddDateField(40, 0);
    // AddField returns the number it was given. Unstored sends the field to the unstored list
    // only.
    QCOMPARE(schema.AddField(99, CBioLegacyDataImport_EntSchema::Unstored), 99);
    schema.Finalize();
    QVERIFY(schema.m_finalised);
    // The stored list keeps the order fields were added, not numeric order.
    QCOMPARE(schema.m_storedFields.Numbers(), (QVector<int>{12, 2, 30, 105, 40}));
    QCOMPARE(schema.m_unstoredFields.Numbers(), QVector<int>{99});
    QCOMPARE(schema.m_textFields.Numbers(), (QVector<int>{2, 30}));
    QCOMPARE(schema.m_altTextFields.Numbers(), QVector<int>{30});
    QCOMPARE(schema.m_flag1Fields.Numbers(), (QVector<int>{12, 105}));
    QCOMPARE(schema.m_flag80Fields.Numbers(), QVector<int>{12});
    QCOMPARE(schema.m_flag10Fields.Numbers(), QVector<int>{2});
    QCOMPARE(schema.m_flag100000BoolFields.Numbers(), QVector<int>{12});
    QCOMPARE(schema.m_fieldFlags[12], 0x100081u);
    QCOMPARE(schema.m_linkSlotOfField[105], 3);
    QCOMPARE(schema.m_fieldOfLinkSlot[3], 105);
    QCOMPARE(schema.m_targetKindOfLinkSlot[3], 1);
    QCOMPARE(schema.m_refLinkSlots, QVector<int>{3});
    // Finalize builds indexes for the stored and text lists but not for the token-store list.
    // IndexOf(40) gives 4, the position in adding order.
    QVERIFY(schema.m_storedFields.IsIndexed() && schema.m_textFields.IsIndexed());
    QVERIFY(!schema.m_tokenStoreFields.IsIndexed());
    QCOMPARE(schema.m_storedFields.IndexOf(40), 4);
    // Reset empties the lists, clears m_finalised and zeroes the per-number tables, so the schema
    // can be built again.
    schema.Reset();
    QVERIFY(schema.m_storedFields.IsEmpty() && !schema.m_finalised);
    QCOMPARE(schema.m_targetKindOfLinkSlot[3], 0);
    QCOMPARE(schema.m_fieldFlags[12], 0u);
    // Numbers outside the tables are kept in the lists and touch no table.
    schema.AddRefField(600, 0, 2, 40);
    schema.AddIntField(-3, 0);
    schema.Finalize();
    QCOMPARE(schema.m_refFields.Count(), 1);
}

void CBioLegacyDataImport_EntSchemaTest::duplicatesAndUnstored()
{
    CBioLegacyDataImport_EntSchema schema;
    schema.AddTextField(5, 0);
    schema.AddIntField(6, 0);
    // Adding text 5 twice keeps both entries, so the text list repeats 5.
    schema.AddTextField(5, 0);
    schema.AddTextField(7, CBioLegacyDataImport_EntSchema::Unstored);
    schema.Finalize();
    QCOMPARE(schema.m_textFields.Numbers(), (QVector<int>{5, 5, 7}));
    // The stored list is 5, 6, 5, and the index maps 5 to position 2, the later of its two
    // entries.
    QCOMPARE(schema.m_storedFields.IndexOf(5), 2);
    // NewFieldVal goes by type list, not by whether the field is stored, so unstored text 7 still
    // gets a value.
    std::unique_ptr<CBioLegacyDataImport_FieldVal> unstored(schema.NewFieldVal(7));
    QVERIFY(unstored); // a Text field all the same; it only has no slot
    CTestEnt ent(&schema);
    ent.ResetFieldVals();
    // ResetFieldVals makes one slot per stored entry, including the duplicate: 3 slots. Field 7
    // has none, so GetFieldVal returns null.
    QCOMPARE(ent.m_fieldVals.Size(), 3);
    QVERIFY(!ent.GetFieldVal(7));
}

void CBioLegacyDataImport_EntSchemaTest::groups_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QVector<int>>("texts");
    QTest::addColumn<QVector<int>>("dates");
    QTest::addColumn<QVector<int>>("times");
    QTest::addColumn<QVector<int>>("bools");
    QTest::addColumn<QVector<int>>("currencies");
    QTest::addColumn<QVector<int>>("ints");
    // Kestrova ("wide") numbers start at 376; Lothmere ("compact") numbers are packed from 5 up.
    // Both share text fields 2, 3 and 4.
    QTest::newRow("Kestrova") << true << QVector<int>{2, 3, 4, 376, 377, 440, 463}
                              << QVector<int>{378, 379, 380, 381, 382, 436, 438} << QVector<int>{437, 439}
                              << QVector<int>{383, 384, 385, 386, 387} << QVector<int>{388, 389, 390, 391, 392}
                              << QVector<int>{393, 394, 395, 396, 397};
    QTest::newRow("Lothmere") << false << QVector<int>{2, 3, 4, 5, 6, 31, 33} << QVector<int>{7, 8, 9, 10, 11, 27, 29}
                              << QVector<int>{28, 30} << QVector<int>{12, 13, 14, 15, 16}
                              << QVector<int>{17, 18, 19, 20, 21} << QVector<int>{22, 23, 24, 25, 26};
}

void CBioLegacyDataImport_EntSchemaTest::groups()
{
    QFETCH(bool, wide);
    QFETCH(QVector<int>, texts);
    QFETCH(QVector<int>, dates);
    QFETCH(QVector<int>, times);
    QFETCH(QVector<int>, bools);
    QFETCH(QVector<int>, currencies);
    QFETCH(QVector<int>, ints);
    CBioLegacyDataImport_EntSchema schema;
    // The shared user text fields 2, 3 and 4 come first in both rows; the layout-specific groups
    // follow.
    schema.AddUserTextFields();
    if (wide)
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
    QCOMPARE(schema.m_textFields.Numbers(), texts);
    QCOMPARE(schema.m_dateFields.Numbers(), dates);
    QCOMPARE(schema.m_timeOfDayFields.Numbers(), times);
    QCOMPARE(schema.m_boolFields.Numbers(), bools);
    QCOMPARE(schema.m_currencyFields.Numbers(), currencies);
    QCOMPARE(schema.m_intFields.Numbers(), ints);
    // The flags are looked up by position in each group: the first BOOL, the sixth date and the
    // last text. They must match in both layouts.
    QCOMPARE(schema.m_fieldFlags[bools[0]], 0x2018Eu);
    QCOMPARE(schema.m_fieldFlags[dates[5]], 0x40010Eu);
    QCOMPARE(schema.m_fieldFlags[texts.last()], 0xC10000u);
    // 7 texts + 7 dates + 2 times + 5 BOOLs + 5 currencies + 5 ints = 31 stored fields.
    QCOMPARE(schema.m_storedFields.Count(), 31);
}

void CBioLegacyDataImport_EntSchemaTest::newFieldVal_data()
{
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<int>("type");
    QTest::newRow("text") << 2 << int(EBioLegacyDataImport_FieldType::Text);
    QTest::newRow("bool") << 12 << int(EBioLegacyDataImport_FieldType::BOOL);
    QTest::newRow("date") << 40 << int(EBioLegacyDataImport_FieldType::Date);
    QTest::newRow("ref") << 105 << int(EBioLegacyDataImport_FieldType::Ref);
    QTest::newRow("currency") << 17 << int(EBioLegacyDataImport_FieldType::Currency);
    QTest::newRow("time") << 28 << int(EBioLegacyDataImport_FieldType::TimeOfDay);
    QTest::newRow("int") << 60 << int(EBioLegacyDataImport_FieldType::Int);
    // Field 77 was added as Int before Text, yet the value is Text, because NewFieldVal checks the
    // text list before the Int list.
    QTest::newRow("in two lists: Text is tried first") << 77 << int(EBioLegacyDataImport_FieldType::Text);
    // A field in no list yields a null pointer, which the slot checks for before reading the type.
    QTest::newRow("in none") << 300 << -1;
}

void CBioLegacyDataImport_EntSchemaTest::newFieldVal()
{
    QFETCH(int, fieldNo);
    QFETCH(int, type);
    CBioLegacyDataImport_EntSchema schema;
    schema.AddTextField(2, 0);
    schema.AddBoolField(12, 0);
    schema.AddDateField(40, 0);
    schema.AddRefField(105, 0, 1, 0);
    schema.AddCurrencyField(17, 0);
    schema.AddTimeOfDayField(28, 0);
    schema.AddIntField(60, 0);
    schema.AddIntField(77, 0);
    schema.AddTextField(77, 0);
    schema.Finalize();
    std::unique_ptr<CBioLegacyDataImport_FieldVal> value(schema.NewFieldVal(fieldNo));
    if (type < 0)
    {
        QVERIFY(!value);
        return;
    }
    // A new value carries its own field number and starts null, whatever its type.
    QCOMPARE(int(value->FieldType()), type);
    QCOMPARE(value->m_fieldNo, fieldNo);
    QVERIFY(value->m_null);
}

void CBioLegacyDataImport_EntSchemaTest::boolDefaults()
{
    CBioLegacyDataImport_EntSchema schema;
    schema.AddBoolField(12, CBioLegacyDataImport_EntSchema::DefaultFalse);
    schema.AddBoolField(13, CBioLegacyDataImport_EntSchema::DefaultTrue);
    schema.AddBoolField(14, CBioLegacyDataImport_EntSchema::DefaultTrue | CBioLegacyDataImport_EntSchema::DefaultFalse);
    schema.AddBoolField(15, 0);
    schema.AddIntField(16, CBioLegacyDataImport_EntSchema::DefaultTrue);
    schema.Finalize();
    CTestEnt ent(&schema);
    ent.ResetFieldVals();
    // Field 13 holds false already: a value is left alone whatever its default.
    auto* held = static_cast<CBioLegacyDataImport_BOOLFieldVal*>(ent.GetFieldVal(13));
    held->m_null = false;
    held->m_value = false;
    // Returns true because field 12, and maybe 14, received a value.
    QVERIFY(ent.ApplyBoolDefaults());
    QCOMPARE(static_cast<CBioLegacyDataImport_BOOLFieldVal*>(ent.GetFieldVal(12))->m_value, false);
    // The default is written as a real value: field 12 is no longer null.
    QVERIFY(!ent.GetFieldVal(12)->m_null);
    QCOMPARE(held->m_value, false);
    QCOMPARE(static_cast<CBioLegacyDataImport_BOOLFieldVal*>(ent.GetFieldVal(14))->m_value, false);
    QVERIFY(!ent.PeekFieldVal(15));
    QVERIFY(!ent.PeekFieldVal(16));
    // Nothing is left to fill, so a second call reports no change.
    QVERIFY(!ent.ApplyBoolDefaults());
}

void CBioLegacyDataImport_EntSchemaTest::rebuiltByTheNextFile()
{
    BioLegacyTestUseEdition("generic");
    // References are taken once and read again after each edition switch, which relies on the
    // schemas being refilled in place rather than replaced.
    const CBioLegacyDataImport_EntSchema& animals = *BioLegacyEntSchemaOfKind(1);
    const CBioLegacyDataImport_EntSchema& showings = *BioLegacyEntSchemaOfKind(8);
    QCOMPARE(animals.m_recordTypeByte, quint8(0x81));
    QVERIFY(animals.m_textFields.IndexOf(376) >= 0);
    // "generic" has HAS_SHOWINGS clear, so the showings schema is left unbuilt.
    QVERIFY(!showings.m_finalised);
    // A Lothmere file renumbers the animals completely and leaves the showings alone.
    BioLegacyTestUseEdition("dog");
    QVERIFY(showings.m_finalised);
    const int showingFields = showings.m_storedFields.Count();
    BioLegacyTestUseEdition("lmgeneric");
    QCOMPARE(animals.m_textFields.IndexOf(376), -1);
    QVERIFY(animals.m_textFields.IndexOf(5) >= 0);
    // Switching to a Lothmere edition leaves the showings schema's stored-field count unchanged.
    QCOMPARE(showings.m_storedFields.Count(), showingFields);
    QCOMPARE(BioLegacyEntSchemaOfKind(6)->m_recordTypeByte, quint8(0x9F));
    // An edition of neither product leaves a schema without fields.
    BioLegacyClearEditionFlags();
    CBioLegacyDataImport_AnimalEnt::BuildSchema();
    QVERIFY(animals.m_storedFields.IsEmpty());
    QCOMPARE(animals.m_currentVersion, quint8(0));
    QCOMPARE(animals.m_recordTypeByte, quint8(0x81));
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_EntSchemaTest)
#include "BioLegacyDataImport_EntSchemaTest.moc"

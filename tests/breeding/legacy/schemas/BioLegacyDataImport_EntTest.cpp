// Packed records: the parser and the single-field extraction over every section, older
// record versions, refused records (whose unread values are never handed out), and the
// two readings agreeing on every byte flip of a record.
#include "support/VorlinTest.h"

#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"

// Each slot parses records with ParsePackedRecord and, where it can, also reads single fields with
// ExtractFieldVal, then compares the two through Describe.
class CBioLegacyDataImport_EntTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void headers_data();
    void headers();
    void values_data();
    void values();
    void refSection();
    void olderVersions();
    void olderFieldWithoutASlotIsSkipped();
    void unreadValuesAreNotHandedOut();
    void valuesAreCreatedOnce();
    void everyFlipReadsAlikeBothWays();
};

namespace
{
// An entity kind of the test's own, whose version 0 lacks some fields.
class CTestEnt : public CBioLegacyDataImport_Ent
{
public:
    // Slots are created at construction so that PeekFieldVal can be used right after a parse.
    explicit CTestEnt(CBioLegacyDataImport_EntSchema* schema) : CBioLegacyDataImport_Ent(schema) { ResetFieldVals(); }
    // Version 0 has the fixed older BOOL list (13); every other version gets the shared empty
    // list.
    const CBioLegacyDataImport_FieldNumList& OlderBoolFields(int version) const override
    {
        static const CBioLegacyDataImport_FieldNumList v0(13, 0);
        return version == 0 ? v0 : BioLegacyEmptyFieldNumList;
    }
    // Version 0's Int list is whatever the test puts in m_olderInts. Every other version, version
    // 1 included, lists Int 60.
    const CBioLegacyDataImport_FieldNumList& OlderIntFields(int version) const override
    {
        static const CBioLegacyDataImport_FieldNumList v0(60, 0);
        return version == 0 ? m_olderInts : v0;
    }
    const CBioLegacyDataImport_FieldNumList& OlderTextFields(int version) const override
    {
        return version == 0 ? m_olderTexts : BioLegacyEmptyFieldNumList;
    }
    // Both lists start empty; a test fills them with Set to change what version 0 contains.
    CBioLegacyDataImport_FieldNumList m_olderTexts;
    CBioLegacyDataImport_FieldNumList m_olderInts;
};

// The kind of the worked example: type byte 0x81, version 2, a flag byte from version 1,
// BOOL (12, 13), Date (40), Int (60).
void WorkedSchema(CBioLegacyDataImport_EntSchema& schema)
{
    // Reset first, so the same schema object can be passed in again.
    schema.Reset();
    schema.m_recordTypeByte = 0x81;
    schema.m_currentVersion = 2;
    // Only version 0 has no flag byte; versions 1 and 2 carry one after the version byte.
    schema.m_lastVersionWithoutFlagByte = 0;
    schema.AddBoolField(12, 0);
    schema.AddBoolField(13, 0);
    schema.AddDateField(40, 0);
    schema.AddIntField(60, 0);
    schema.Finalize();
}

// A kind with one field of every type, two of some.
void RichSchema(CBioLegacyDataImport_EntSchema& schema)
{
    schema.Reset();
    schema.m_recordTypeByte = 0x95;
    schema.m_currentVersion = 3;
    // Versions 0 and 1 of this kind have no flag byte; version 2 and later do.
    schema.m_lastVersionWithoutFlagByte = 1;
    schema.AddBoolField(12, 0);
    schema.AddBoolField(13, 0);
    schema.AddBoolField(14, 0);
    schema.AddTextField(2, 0);
    schema.AddTextField(3, 0);
    schema.AddTextField(4, 0);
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

const uchar* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

// The value's content as text, for comparing two readings.
QString Describe(const CBioLegacyDataImport_FieldVal* value)
{
    if (!value)
        return QStringLiteral("none");
    if (value->m_null)
        return QStringLiteral("null");
    switch (value->FieldType())
    {
    case EBioLegacyDataImport_FieldType::BOOL:
        return static_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value)->m_value ? QStringLiteral("true")
                                                                                     : QStringLiteral("false");
    case EBioLegacyDataImport_FieldType::Text:
        return QString::fromLatin1(static_cast<const CBioLegacyDataImport_TextFieldVal*>(value)->m_text.toHex());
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
    return QString();
}

QString Extracted(const CBioLegacyDataImport_Ent& ent, const QByteArray& record, int fieldNo)
{
    // Extracts one field straight from the bytes, from offset 0 over the whole record. The
    // unique_ptr deletes the value after it is described.
    std::unique_ptr<CBioLegacyDataImport_FieldVal> value(
        ent.ExtractFieldVal(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size()), fieldNo));
    return Describe(value.get());
}
}

void CBioLegacyDataImport_EntTest::workedExample()
{
    CBioLegacyDataImport_EntSchema schema;
    WorkedSchema(schema);
    CTestEnt ent(&schema);
    const QByteArray record("\x81\x02\x01\x90\x80\xD3\x07\x0F\x03\x80\x85", 11);
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size())));
    QVERIFY(!ent.IsRefused());
    // These four values are what the 11-byte record must give, for both ways of reading it.
    QCOMPARE(Describe(ent.PeekFieldVal(12)), QStringLiteral("true"));
    QCOMPARE(Describe(ent.PeekFieldVal(13)), QStringLiteral("false"));
    QCOMPARE(Describe(ent.PeekFieldVal(40)), QStringLiteral("2003-3-15"));
    QCOMPARE(Describe(ent.PeekFieldVal(60)), QStringLiteral("-5"));
    for (int fieldNo : {12, 13, 40, 60})
        QCOMPARE(Extracted(ent, record, fieldNo), Describe(ent.PeekFieldVal(fieldNo)));
    // A field the schema does not have yields no value at all, not a null one.
    QCOMPARE(Extracted(ent, record, 99), QStringLiteral("none"));
    // The record inside a larger block.
    const QByteArray block = "pre" + record + "post";
    CTestEnt again(&schema);
    // Offset 3 skips "pre". A length that runs past the record into "post" and beyond makes the
    // parse fail.
    QVERIFY(again.ParsePackedRecord(nullptr, Data(block), quint32(block.size()), 3, quint32(record.size())));
    QVERIFY(!again.ParsePackedRecord(nullptr, Data(block), quint32(block.size()), 3, quint32(block.size())));
}

void CBioLegacyDataImport_EntTest::headers_data()
{
    QTest::addColumn<int>("lastWithoutFlag");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("ok");
    // A kind without fields at version 1.
    QTest::newRow("two bytes") << 1 << QByteArray("\x81\x01", 2) << true;
    QTest::newRow("two bytes and one more") << 1 << QByteArray("\x81\x01\x00", 3) << false;
    // When version 1 needs a flag byte, the byte must be 0 or 1, must be present, and must be the
    // last byte.
    QTest::newRow("flag byte 0") << 0 << QByteArray("\x81\x01\x00", 3) << true;
    QTest::newRow("flag byte 1") << 0 << QByteArray("\x81\x01\x01", 3) << true;
    QTest::newRow("flag byte missing") << 0 << QByteArray("\x81\x01", 2) << false;
    QTest::newRow("flag byte 2") << 0 << QByteArray("\x81\x01\x02", 3) << false;
    QTest::newRow("flag byte and one more") << 0 << QByteArray("\x81\x01\x01\x00", 4) << false;
    QTest::newRow("type byte alone") << 1 << QByteArray("\x81", 1) << false;
    QTest::newRow("empty") << 1 << QByteArray() << false;
    // A wrong type byte, or a version above m_currentVersion, refuses the record.
    QTest::newRow("another type byte") << 1 << QByteArray("\x82\x01", 2) << false;
    QTest::newRow("a newer version") << 1 << QByteArray("\x81\x02", 2) << false;
}

void CBioLegacyDataImport_EntTest::headers()
{
    QFETCH(int, lastWithoutFlag);
    QFETCH(QByteArray, record);
    QFETCH(bool, ok);
    CBioLegacyDataImport_EntSchema schema;
    schema.m_recordTypeByte = 0x81;
    schema.m_currentVersion = 1;
    schema.m_lastVersionWithoutFlagByte = quint8(lastWithoutFlag);
    schema.Finalize();
    CTestEnt ent(&schema);
    QCOMPARE(ent.ParsePackedRecord(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size())), ok);
    // A failed parse always leaves the entity marked refused, and a successful one never does.
    QCOMPARE(ent.IsRefused(), !ok);
}

void CBioLegacyDataImport_EntTest::values_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<QString>("value");
    // The worked example's kind: BOOL section one byte, then Date, then Int.
    const QByteArray head("\x81\x02\x01", 3);
    // For BOOLs, codes 0 and 3 read as null and code 1 reads as false; the worked example shows
    // true.
    QTest::newRow("BOOL code 3 is no value") << head + QByteArray("\xC0\x00\x00", 3) << true << 12 << "null";
    QTest::newRow("BOOL code 0 is no value") << head + QByteArray("\x00\x00\x00", 3) << true << 12 << "null";
    QTest::newRow("BOOL code 1") << head + QByteArray("\x10\x00\x00", 3) << true << 13 << "false";
    // A date whose year is 0 reads as null yet still takes up two bytes. A real year with day and
    // month 0 keeps the zeros (2000-0-0).
    QTest::newRow("year 0 takes two bytes") << head + QByteArray("\x00\x80\x00\x00\x00", 5) << true << 40 << "null";
    QTest::newRow("day and month 0 stay") << head + QByteArray("\x00\x80\xD0\x07\x00\x00\x00", 7) << true << 40
                                          << "2000-0-0";
    QTest::newRow("date cut short") << head + QByteArray("\x00\x80\xD0\x07\x01", 5) << false << 40 << "none";
    QTest::newRow("Int 0x20 is no value") << head + QByteArray("\x00\x00\x80\x20", 4) << true << 60 << "null";
    QTest::newRow("Int 0x9F") << head + QByteArray("\x00\x00\x80\x9F", 4) << true << 60 << "-31";
    QTest::newRow("Int two bytes") << head + QByteArray("\x00\x00\x80\x41\x02", 5) << true << 60 << "65";
    QTest::newRow("Int 8191") << head + QByteArray("\x00\x00\x80\x5F\xFF", 5) << true << 60 << "8191";
    // A positive billion reads as null, while minus a billion and INT_MIN read normally. A value
    // wider than 32 bits, a cut-short value, or an Int section in a record without the flag byte
    // refuses the record.
    QTest::newRow("Int of a billion is no value") << head + QByteArray("\x00\x00\x80\x60\x00\xCA\x9A\x3B", 8) << true
                                                  << 60 << "null";
    QTest::newRow("Int minus a billion") << head + QByteArray("\x00\x00\x80\xE0\x00\xCA\x9A\x3B", 8) << true << 60
                                         << "-1000000000";
    QTest::newRow("Int the lowest") << head + QByteArray("\x00\x00\x80\xE0\x00\x00\x00\x80", 8) << true << 60
                                    << "-2147483648";
    QTest::newRow("Int beyond 32 bits") << head + QByteArray("\x00\x00\x80\x60\xFF\xFF\xFF\xFF", 8) << false << 60
                                        << "none";
    QTest::newRow("Int cut short") << head + QByteArray("\x00\x00\x80\x60\x01", 5) << false << 60 << "none";
    QTest::newRow("Int without the flag byte") << QByteArray("\x81\x02\x00\x00\x00\x80\x05", 7) << false << 60
                                               << "none";
    // The parse fails on the leftover bytes, but extracting field 12 stops at that field and still
    // returns null.
    QTest::newRow("bytes left over") << head + QByteArray("\x00\x00\x00\x00", 4) << false << 12 << "null";
}

void CBioLegacyDataImport_EntTest::values()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, ok);
    QFETCH(int, fieldNo);
    QFETCH(QString, value);
    CBioLegacyDataImport_EntSchema schema;
    WorkedSchema(schema);
    CTestEnt ent(&schema);
    QCOMPARE(ent.ParsePackedRecord(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size())), ok);
    if (ok)
    {
        const QString parsed = Describe(ent.PeekFieldVal(fieldNo));
        // The parser may keep no value for a null field ("none"), while extraction returns a null
        // value; the two count as the same.
        QCOMPARE(parsed == QLatin1String("none") ? QStringLiteral("null") : parsed, value);
    }
    // Extraction is checked even on refused records. There it gives "none" when the bytes run out
    // before the field.
    QCOMPARE(Extracted(ent, record, fieldNo), value);
}

void CBioLegacyDataImport_EntTest::refSection()
{
    CBioLegacyDataImport_EntSchema schema;
    schema.m_recordTypeByte = 0x81;
    schema.AddRefField(20, 0, 1, 0);
    schema.AddRefField(21, 0, 1, 1);
    schema.Finalize();
    CTestEnt ent(&schema);
    const QByteArray record("\x81\x00\x80\x00\x28", 5);
    // Field 21 is absent from the record. The parse keeps no value for it, while extraction
    // returns a null value.
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(record), 5, 0, 5));
    QCOMPARE(Describe(ent.PeekFieldVal(20)), QStringLiteral("5"));
    QVERIFY(!ent.PeekFieldVal(21));
    QCOMPARE(Extracted(ent, record, 21), QStringLiteral("null"));
    QCOMPARE(Extracted(ent, record, 20), QStringLiteral("5"));
    // Three fields, only the second present: 1 + 21 + 1 bits in three bytes.
    schema.AddRefField(22, 0, 1, 2);
    schema.Finalize();
    BioLegacyTestRecord values;
    values.refs[21] = 0xFFFFF;
    const QByteArray three = BioLegacyTestPackRecord(schema, values);
    // The two header bytes plus the three-byte ref section: the 0xFFFFF value fits in the present
    // field's bits.
    QCOMPARE(three.size(), 2 + 3);
    CTestEnt again(&schema);
    QVERIFY(again.ParsePackedRecord(nullptr, Data(three), 5, 0, 5));
    QCOMPARE(Describe(again.PeekFieldVal(21)), QStringLiteral("1048575"));
    // Four bytes cut the ref section short, so the record is refused.
    QVERIFY(!again.ParsePackedRecord(nullptr, Data(three), 4, 0, 4));
}

void CBioLegacyDataImport_EntTest::olderVersions()
{
    CBioLegacyDataImport_EntSchema schema;
    WorkedSchema(schema);
    CTestEnt ent(&schema);
    // Gives version 0 an Int list, which a record without the flag byte cannot hold.
    ent.m_olderInts.Set(60, 0);
    // Version 0: no flag byte; BOOL list (13) only; no Date list; an Int list, which a
    // record without the flag byte cannot hold: refused.
    const QByteArray refused("\x81\x00\x40", 3);
    QVERIFY(!ent.ParsePackedRecord(nullptr, Data(refused), 3, 0, 3));
    QCOMPARE(Extracted(ent, refused, 60), QStringLiteral("none"));
    QCOMPARE(Extracted(ent, refused, 99), QStringLiteral("none"));
    // The refused record still holds field 13, which was read before the parse gave up.
    QCOMPARE(Describe(ent.PeekFieldVal(13)), QStringLiteral("false"));
    // Without older Int fields the record reads; fields the version lacks come out null.
    ent.m_olderInts.Clear();
    // Slots are reset because the refused parse left values behind.
    ent.ResetFieldVals();
    const QByteArray v0("\x81\x00\x80", 3);
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(v0), 3, 0, 3));
    QCOMPARE(Describe(ent.PeekFieldVal(13)), QStringLiteral("true"));
    QCOMPARE(Extracted(ent, v0, 13), QStringLiteral("true"));
    // Fields that version 0 lacks extract as null, not as "none", since the record itself is
    // valid.
    QCOMPARE(Extracted(ent, v0, 12), QStringLiteral("null"));
    QCOMPARE(Extracted(ent, v0, 40), QStringLiteral("null"));
    QCOMPARE(Extracted(ent, v0, 60), QStringLiteral("null"));
    // Version 1 has the flag byte and the older Int list (60).
    const QByteArray v1("\x81\x01\x01\x80\x03", 5);
    ent.ResetFieldVals();
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(v1), 5, 0, 5));
    QCOMPARE(Describe(ent.PeekFieldVal(60)), QStringLiteral("3"));
    // Version 1 takes its Int list (60) from OlderIntFields, not from the current schema.
    QCOMPARE(Extracted(ent, v1, 60), QStringLiteral("3"));
}

void CBioLegacyDataImport_EntTest::olderFieldWithoutASlotIsSkipped()
{
    // Version 0 lists Text 99, which the current kind does not store, before Text 2 (and
    // BOOL 13, which it does not store either).
    CBioLegacyDataImport_EntSchema schema;
    schema.m_recordTypeByte = 0x82;
    schema.m_currentVersion = 1;
    schema.m_lastVersionWithoutFlagByte = 1;
    schema.AddTextField(2, 0);
    schema.Finalize();
    CTestEnt ent(&schema);
    // Version 0 lists text 99 before text 2. The parser must step over 99's bytes ("gone") so that
    // "Rex" lands in field 2.
    ent.m_olderTexts.Set(99, 2, 0);
    const QByteArray record = QByteArray("\x82\x00\x80\xC0", 4) + BioLegacyTestEncodeText("gone") +
                              BioLegacyTestEncodeText("Rex");
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size())));
    QCOMPARE(static_cast<CBioLegacyDataImport_TextFieldVal*>(ent.PeekFieldVal(2))->m_text, QByteArray("Rex"));
    // Field 99 has no slot in the current kind, so its skipped text is held nowhere.
    QVERIFY(!ent.PeekFieldVal(99));
    QCOMPARE(Extracted(ent, record, 2), QString::fromLatin1(QByteArray("Rex").toHex()));
}

void CBioLegacyDataImport_EntTest::unreadValuesAreNotHandedOut()
{
    CBioLegacyDataImport_EntSchema schema;
    RichSchema(schema);
    BioLegacyTestRecord values;
    values.texts[2] = "Bramble";
    values.texts[3] = "Lark";
    values.texts[4] = "Rowan";
    values.dates[40] = {2001, 5, 6};
    values.ints[60] = 7;
    const QByteArray record = BioLegacyTestPackRecord(schema, values, false);
    // Cut the second text's bytes short: the record ends inside it.
    const int cut = record.indexOf("\x84" "Lark");
    QVERIFY(cut > 0);
    // Keeps only the start of the second text's encoded bytes, so the record ends inside that
    // text.
    const QByteArray shortRecord = record.left(cut + 2);
    CTestEnt ent(&schema);
    QVERIFY(!ent.ParsePackedRecord(nullptr, Data(shortRecord), quint32(shortRecord.size()), 0,
                                   quint32(shortRecord.size())));
    QVERIFY(ent.IsRefused());
    // The first text, read before the cut, is kept.
    QCOMPARE(static_cast<CBioLegacyDataImport_TextFieldVal*>(ent.PeekFieldVal(2))->m_text, QByteArray("Bramble"));
    for (int fieldNo : {3, 4})
    {
        const CBioLegacyDataImport_FieldVal* unread = ent.PeekFieldVal(fieldNo);
        // Fields after the cut are either missing or null with empty text; no partly read value is
        // exposed.
        QVERIFY(!unread || unread->m_null);
        if (unread)
            QVERIFY(static_cast<const CBioLegacyDataImport_TextFieldVal*>(unread)->m_text.isEmpty());
    }
    QVERIFY(!ent.PeekFieldVal(40) || ent.PeekFieldVal(40)->m_null);
    // Int 60 comes after the cut and never gets a value.
    QVERIFY(!ent.PeekFieldVal(60));
    // The whole record parses, and a new parse replaces everything.
    ent.ResetFieldVals();
    // ResetFieldVals also clears the refused mark.
    QVERIFY(!ent.IsRefused());
    QVERIFY(ent.ParsePackedRecord(nullptr, Data(record), quint32(record.size()), 0, quint32(record.size())));
    QCOMPARE(Describe(ent.PeekFieldVal(40)), QStringLiteral("2001-5-6"));
}

void CBioLegacyDataImport_EntTest::valuesAreCreatedOnce()
{
    CBioLegacyDataImport_EntSchema schema;
    RichSchema(schema);
    CTestEnt ent(&schema);
    CBioLegacyDataImport_FieldVal* value = ent.GetFieldVal(28);
    QVERIFY(value);
    QVERIFY(value->m_null);
    // GetFieldVal creates the value on the first call and returns the same pointer after that.
    QCOMPARE(ent.GetFieldVal(28), value);
    QCOMPARE(value->FieldType(), EBioLegacyDataImport_FieldType::TimeOfDay);
    QVERIFY(!ent.GetFieldVal(300));
    // A field the schema does not hold gets no value from either call.
    QVERIFY(!ent.PeekFieldVal(300));
    ent.ResetFieldVals();
    // ResetFieldVals discards the created values, and PeekFieldVal never creates one.
    QVERIFY(!ent.PeekFieldVal(28));
}

void CBioLegacyDataImport_EntTest::everyFlipReadsAlikeBothWays()
{
    CBioLegacyDataImport_EntSchema schema;
    RichSchema(schema);
    BioLegacyTestRecord values;
    values.bools[13] = true;
    values.texts[2] = "Bramble of Elderhay";
    values.texts[4] = QByteArray(140, 'Q');
    values.dates[41] = {1999, 12, 31};
    values.times[28] = 754;
    // Packs 25 into the top byte and 100 into the low bits: 25 × 16777216 + 100 = 419430500.
    values.currencies[17] = (25 << 24) | 100;
    values.refs[21] = 77;
    values.ints[60] = -123456;
    values.ints[61] = 300;
    const QByteArray record = BioLegacyTestPackRecord(schema, values);
    const QVector<int> fields = schema.m_storedFields.Numbers();
    int accepted = 0;
    for (int at = -1; at < record.size(); ++at)
    {
        // Flips the lowest bit, bit 4, the top bit, or the whole byte.
        for (quint8 mask : {quint8(0x01), quint8(0x10), quint8(0x80), quint8(0xFF)})
        {
            QByteArray flipped = record;
            if (at >= 0)
                flipped[at] = char(quint8(flipped[at]) ^ mask);
            // A new entity each round, so no value carries over from an earlier flip.
            CTestEnt ent(&schema);
            const bool ok =
                ent.ParsePackedRecord(nullptr, Data(flipped), quint32(flipped.size()), 0, quint32(flipped.size()));
            for (int fieldNo : fields)
            {
                const QString extracted = Extracted(ent, flipped, fieldNo);
                if (ok)
                {
                    const QString parsed = Describe(ent.PeekFieldVal(fieldNo));
                    // On every accepted record, the full parse and the single-field extraction
                    // must give the same value.
                    QCOMPARE(extracted, parsed == QLatin1String("none") ? QStringLiteral("null") : parsed);
                }
                else
                {
                    // What a refused record keeps was read from its bytes, never a stand-in.
                    const CBioLegacyDataImport_FieldVal* kept = ent.PeekFieldVal(fieldNo);
                    if (kept && !kept->m_null && kept->FieldType() == EBioLegacyDataImport_FieldType::Text)
                        QVERIFY(static_cast<const CBioLegacyDataImport_TextFieldVal*>(kept)->m_text != "x");
                }
            }
            accepted += ok;
            if (at < 0)
                break;
        }
    }
    // More than one accepted record means at least one flipped record was accepted besides the
    // untouched one, so the agreement check actually covered a flipped record.
    QVERIFY(accepted > 1);
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_EntTest)
#include "BioLegacyDataImport_EntTest.moc"

/*
 * Tests the register record's value list, the defaults a new record gets from its register's field
 * settings, and the tagged-variant stream format. Roundtrip writes one value under tag 7 at a
 * given stream version and reads it back. It returns the text "failed" when the stream status is
 * not Ok, so a failed read shows up as a value mismatch. The byte test fixes the exact version-12
 * layout, and the refusal rows feed hand-built malformed streams to check the status each one
 * leaves and whether the type was read.
 */
#include "support/VorlinTest.h"

#include <QStringList>

#include "RegFixture.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegRecord.h"
#include "common/register/CmnTaggedVariant.h"

namespace
{
// A register whose field settings give defaults to some fields.
class CDefaultsReg : public CTestReg
{
public:
    // The user fields are added as Share, Flag, Maybe, Count, but the test expects their defaults
    // in list order Count, Flag, Maybe, Share, after the detail field.
    CDefaultsReg()
    {
        CCmnRegFieldsSettings s;
        CCmnRegFieldConf date(CmnRegFieldType_Date, RegFieldOpt_HasDefault);
        // The first and last day numbers are both 2450000, so this is a single-day date; the test
        // reads it back through FirstDayNumber.
        date.dtDateDefault = CCmnDate::FromDayNumbers(2450000, 2450000, ECmnCalendar::Gregorian);
        s.AddDetailSystemField(CCmnRegDetailSystemField(-103, date, CCmnRegFieldContexts()));
        // A default configuration carries no HasDefault option, so a new record gets no value
        // under -107.
        s.AddDetailSystemField(CCmnRegDetailSystemField(-107, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        CCmnRegUserFieldList users;
        CCmnRegFieldConf pct(CmnRegFieldType_Percentage, RegFieldOpt_HasDefault | RegFieldOpt_PercentageHasDefault);
        pct.rPercentageDefault = 0.25f;
        users.Add("Share", CCmnRegUserField(3, pct, CCmnRegFieldContexts()));
        CCmnRegFieldConf flag(CmnRegFieldType_Boolean, RegFieldOpt_HasDefault | RegFieldOpt_DefaultFalse);
        users.Add("Flag", CCmnRegUserField(1, flag, CCmnRegFieldContexts()));
        // Marked default-not-given without HasDefault: a new record stores no entry at all for id
        // 2.
        CCmnRegFieldConf notGiven(CmnRegFieldType_Boolean, RegFieldOpt_DefaultNotGiven);
        users.Add("Maybe", CCmnRegUserField(2, notGiven, CCmnRegFieldContexts()));
        CCmnRegFieldConf number(CmnRegFieldType_Integer, RegFieldOpt_HasDefault | RegFieldOpt_IntegerHasDefault);
        number.nIntegerDefault = 12;
        users.Add("Count", CCmnRegUserField(4, number, CCmnRegFieldContexts()));
        s.SetUserFields(users);
        SetFieldsSettings(s, false);
    }
};

QVariant Roundtrip(const QVariant& value, int version, int* type = nullptr)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(version);
        CmnWriteTaggedVariant(out, 7, value);
    }
    QDataStream in(bytes);
    in.setVersion(version);
    // Starting at -1 lets the caller tell a type the reader never set from the expected tag 7.
    int t = -1;
    QVariant read;
    CmnReadTaggedVariant(in, t, read);
    if (type)
        *type = t;
    return in.status() == QDataStream::Ok ? read : QVariant(QStringLiteral("failed"));
}
} // namespace

class CmnRegRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CmnRegisterDateMetaType();
    }

    void values()
    {
        CTestReg reg;
        CTestRegRecord r(&reg, "A");
        QVERIFY(r.Values().isEmpty());
        r.SetValue(5, CmnDataType_String, QString("x"));
        r.SetValue(6, CmnDataType_Integer, 3);
        r.SetValue(5, CmnDataType_Integer, 4); // the id selects; the type is overwritten
        QCOMPARE(r.Values().size(), 2);
        QCOMPARE(r.Value(5, CmnDataType_Integer), QVariant(4));
        QVERIFY(!r.Value(5, CmnDataType_String).isValid());
        r.SetValue(9, CmnDataType_String, QVariant()); // nothing to remove
        QCOMPARE(r.Values().size(), 2);
        r.SetValue(5, CmnDataType_String, QVariant());
        QCOMPARE(r.Values().size(), 1);
        // Id 5 was already dropped by the invalid value above, so there is nothing to remove; id 6
        // is still present.
        QVERIFY(!r.RemoveValue(5));
        QVERIFY(r.RemoveValue(6));
        // AppendValue keeps duplicate ids, and Value returns the first entry matching both id and
        // type, so "first" wins over "second".
        r.AppendValue(8, CmnDataType_String, QString("first"));
        r.AppendValue(8, CmnDataType_Integer, 2);
        r.AppendValue(8, CmnDataType_String, QString("second"));
        QCOMPARE(r.Value(8, CmnDataType_String), QVariant(QString("first")));
        QCOMPARE(r.Value(8, CmnDataType_Integer), QVariant(2));
        // With three entries, indexes 7 and -1 are out of range and leave the list alone. Removing
        // index 0 drops "first", so the lookup then finds "second".
        r.RemoveValueAt(7);
        r.RemoveValueAt(-1);
        QCOMPARE(r.Values().size(), 3);
        r.RemoveValueAt(0);
        QCOMPARE(r.Value(8, CmnDataType_String), QVariant(QString("second")));
    }

    // Comparison ignores the order values were set in, but not their types or count.
    void valuesEqual()
    {
        CTestReg reg;
        CTestRegRecord a(&reg);
        CTestRegRecord b(&reg);
        a.SetValue(1, CmnDataType_String, QString("x"));
        a.SetValue(2, CmnDataType_Integer, 5);
        b.SetValue(2, CmnDataType_Integer, 5);
        b.SetValue(1, CmnDataType_String, QString("x"));
        QVERIFY(a.ValuesEqual(b));
        // Same id and same number under Number instead of Integer makes the records unequal.
        b.SetValue(2, CmnDataType_Number, 5.0);
        QVERIFY(!a.ValuesEqual(b));
        CTestRegRecord c(&reg);
        c.SetValue(1, CmnDataType_String, QString("x"));
        QVERIFY(!a.ValuesEqual(c));
    }

    void newRecordsReceiveDefaults()
    {
        CDefaultsReg reg;
        CTestRegRecord r(&reg);
        // Detail fields first, then user fields in list order (Count, Flag, Maybe, Share).
        QCOMPARE(r.Values().size(), 4);
        QCOMPARE(r.Values().at(0).nFieldId, -103);
        QCOMPARE(r.Values().at(0).nType, int(CmnDataType_Date));
        QCOMPARE(r.Value(-103, CmnDataType_Date).value<CCmnDate>().FirstDayNumber(), 2450000);
        QCOMPARE(r.Value(4, CmnDataType_Integer), QVariant(12));
        QCOMPARE(r.Value(1, CmnDataType_Boolean), QVariant(false));
        QVERIFY(r.IndexOfValue(2) < 0); // defaulting to not given stores nothing
        // A percentage default is read back under the Float data type, and its variant must hold a
        // real float, not a double.
        const QVariant share = r.Value(3, CmnDataType_Float);
        QCOMPARE(share.userType(), int(QMetaType::Float));
        QCOMPARE(share.toFloat(), 0.25f);
        QVERIFY(r.IndexOfValue(-107) < 0);
        // A record without a register has no settings to take defaults from.
        CTestRegRecord none(nullptr);
        QVERIFY(none.Values().isEmpty());
    }

    void taggedVariantBytes()
    {
        // Version 12 (the data file): a text, and a float written as an 8-byte double
        // under the old type number 135.
        QByteArray bytes;
        CDataFileStream out(&bytes);
        CmnWriteTaggedVariant(out, CmnDataType_String, QString("Ab"));
        CmnWriteTaggedVariant(out, CmnDataType_Float, QVariant(0.5f));
        // tag 0, type 0, variant type 10 (text), not null, 4 bytes "Ab"; tag 0, type 6,
        // variant type 135 (float in version 12), not null, the double 0.5.
        QCOMPARE(bytes.toHex(), QByteArray("0000" "0000000a" "00" "00000004" "00410062"
                                           "0006" "00000087" "00" "3fe0000000000000"));
        // Reading back must undo the version-12 double encoding, giving a Float variant again, and
        // consume exactly the written bytes.
        CDataFileStream in(bytes);
        int type = -1;
        QVariant value;
        CmnReadTaggedVariant(in, type, value);
        QCOMPARE(type, 0);
        QCOMPARE(value, QVariant(QString("Ab")));
        CmnReadTaggedVariant(in, type, value);
        QCOMPARE(type, 6);
        QCOMPARE(value.userType(), int(QMetaType::Float));
        QCOMPARE(value.toFloat(), 0.5f);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }

    void taggedVariantRoundTrips_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("text") << QVariant(QString("Émile"));
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("int") << QVariant(-7);
        QTest::newRow("double") << QVariant(2.5);
        QTest::newRow("float") << QVariant(0.125f);
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("date") << QVariant::fromValue(CCmnDate::FromDayNumbers(2450000, 2450030, ECmnCalendar::Julian));
    }
    void taggedVariantRoundTrips()
    {
        QFETCH(QVariant, value);
        // Each value must survive both the data-file version 12 and the byte-array version with
        // its user type intact. The float row matters because version 12 stores floats as doubles.
        for (int version : {12, int(CmnByteArrayStreamVersion)}) {
            int type = -1;
            const QVariant read = Roundtrip(value, version, &type);
            QCOMPARE(type, 7);
            QCOMPARE(read.userType(), value.userType());
            QCOMPARE(read, value);
        }
    }

    void taggedVariantRefusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("typeRead");
        // A tag other than 0 is refused before the type is read, so the caller's value stays
        // untouched.
        QTest::newRow("tag 1") << CFixture(12).i8(1).i8(0).Bytes() << int(QDataStream::ReadCorruptData) << false;
        // A string list of 2^31 - 1 strings: refused before anything is allocated.
        QTest::newRow("huge string list") << CFixture(12).i8(0).i8(0).i32(11).i8(0).i32(0x7fffffff).Bytes()
                                          << int(QDataStream::ReadCorruptData) << true;
        QTest::newRow("variant list") << CFixture(12).i8(0).i8(0).i32(9).i8(0).i32(0x7fffffff).Bytes()
                                      << int(QDataStream::ReadCorruptData) << true;
        // A variant type number the reader does not recognise is refused as corrupt rather than
        // skipped.
        QTest::newRow("unknown user type") << CFixture(12).i8(0).i8(0).i32(127).i8(0).i32(4).raw("4e6f6e6f").Bytes()
                                           << int(QDataStream::ReadCorruptData) << true;
        // A text claiming 2 GB: read in slices, fails at the end of the data.
        QTest::newRow("huge text") << CFixture(12).i8(0).i8(0).i32(10).i8(0).i32(0x7ffffffe).raw("0041").Bytes()
                                   << int(QDataStream::ReadPastEnd) << true;
        // Tag and type are read, then the stream ends right after the variant type number.
        QTest::newRow("truncated") << CFixture(12).i8(0).i8(4).i32(2).Bytes() << int(QDataStream::ReadPastEnd) << true;
    }
    void taggedVariantRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(bool, typeRead);
        CDataFileStream in(bytes);
        // The out-parameters start with sentinels, so the test can see whether the reader wrote
        // the type. The value is checked only when the reader stopped before the type.
        int type = 99;
        QVariant value(QString("untouched"));
        CmnReadTaggedVariant(in, type, value);
        QCOMPARE(int(in.status()), status);
        QCOMPARE(type != 99, typeRead);
        if (!typeRead)
            QCOMPARE(value, QVariant(QString("untouched")));
    }
};

VORLIN_TEST_MAIN(CmnRegRecordTest)
#include "CmnRegRecordTest.moc"

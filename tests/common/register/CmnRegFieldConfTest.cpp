/*
 * Tests CCmnRegFieldConf: its defaults, its stored form (tag 39, version 2) against bytes written
 * by hand with CFixture, reading of versions 0 and 1, the width and sign of each stored field,
 * refusal of bad headers, tolerance of damaged or truncated content, equality, the mapping from a
 * field spec, and the edit-row and label rules. Busy builds a configuration with every member off
 * its default, and BusyBytes writes the bytes expected for it field by field. LoadFrom runs Load
 * and hands back the stream status separately, because Load can succeed while the stream reports
 * an error.
 */
#include "support/VorlinTest.h"

#include <cmath>

#include "RegFixture.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegRecord.h"

namespace
{
// A configuration with every member away from its default.
CCmnRegFieldConf Busy()
{
    // 0x7fffffff sets every option bit except the sign bit.
    CCmnRegFieldConf c(CmnRegFieldType_Percentage, 0x7fffffff);
    c.strTextDefault = "td";
    c.nTextCase = CmnTextCase_Title;
    c.nTextWidth = 22;
    c.strSharedLookupList = "Breeders";
    c.strTrueLabel = "T";
    c.strFalseLabel = "F";
    c.strNotGivenLabel = "?";
    c.lstChoiceValues = QStringList{"a", "b"};
    c.strChoiceDefault = "b";
    c.nEnumUserInterfaceStyle = CmnRegEnumUiStyle_Radio2Columns;
    c.nIntegerMinimum = -5;
    c.nIntegerMaximum = 70000;
    c.nIntegerDefault = 7;
    c.strIntegerSuffix = "kg";
    c.dNumberMinimum = -1.5;
    c.dNumberMaximum = 2.25;
    c.dNumberDefault = 0.125;
    c.strNumberSuffix = "cm";
    c.nNumberPrecision = 4;
    c.rPercentageMinimum = 0.25f;
    c.rPercentageMaximum = 0.75f;
    c.rPercentageDefault = 0.5f;
    c.nPercentagePrecision = 1;
    // BusyBytes stores this as a kind byte 2 followed by a 32-bit value with 0x10000000 ORed onto
    // the day number.
    c.dtDateDefault = CCmnDate::FromDayNumbers(2450000, 2450000, ECmnCalendar::Gregorian);
    c.strMultilineDefault = "md";
    c.nMultilineCase = CmnTextCase_Upper;
    c.nMultilineWidth = 40;
    c.nMultilineLines = 5;
    return c;
}

// The stored form of Busy(), written field by field in the documented order.
QByteArray BusyBytes()
{
    CFixture f;
    // Header tag 39 and version 2 come first, then the type as one byte (5, the Percentage entry
    // in texts), the options word, the text default, the case byte (3 for Title), and a 16-bit
    // width.
    f.i8(39).i8(2).i8(5).i32(0x7fffffff).str("td").i8(3).i16(22).str("Breeders").str("T").str("F").str("?");
    // A 32-bit count comes before the choice values, then the default, the style byte (2, "Radio
    // Buttons (2 Columns)"), three 32-bit integers and a suffix.
    f.i32(2).str("a").str("b").str("b").i8(2).i32(-5).i32(70000).i32(7).str("kg");
    f.dbl(-1.5).dbl(2.25).dbl(0.125).str("cm").i8(4);
    // The percentage floats are written as 8-byte doubles.
    f.dbl(0.25).dbl(0.75).dbl(0.5).i8(1);
    f.i8(2).i32(qint32(0x10000000u | 2450000u)); // a single Gregorian day
    // The multiline block closes the record: default, case byte (1 for Upper), and 16-bit width
    // and line count.
    f.str("md").i8(1).i16(40).i16(5);
    return f.Bytes();
}

bool LoadFrom(CCmnRegFieldConf& conf, const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    // The status is read after Load, so it shows where reading stopped even when Load returned
    // true.
    const bool ok = conf.Load(stream);
    if (status)
        *status = stream.status();
    return ok;
}
} // namespace

class CmnRegFieldConfTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const CCmnRegFieldConf c;
        QCOMPARE(c.nType, CmnRegFieldType_Text);
        QCOMPARE(c.nOptions, 0x020C010C);
        QCOMPARE(c.strTrueLabel, QString("Yes"));
        QCOMPARE(c.strFalseLabel, QString("No"));
        QCOMPARE(c.strNotGivenLabel, QString("Not Given"));
        QCOMPARE(c.nTextWidth, 15);
        QCOMPARE(c.nNumberPrecision, 3);
        QCOMPARE(c.rPercentageMinimum, 0.0f);
        QCOMPARE(c.rPercentageMaximum, 1.0f);
        QCOMPARE(c.nPercentagePrecision, 2);
        QCOMPARE(c.nMultilineWidth, 30);
        QCOMPARE(c.nMultilineLines, 3);
        // The given word, plus the two percentage bits.
        QCOMPARE(CCmnRegFieldConf(CmnRegFieldType_Integer, 0).nOptions, 0x000C0000);
        QCOMPARE(CCmnRegFieldConf(CmnRegFieldType_Integer, 0).nType, CmnRegFieldType_Integer);
        // The default stored form is what the fixture writer makes.
        QByteArray bytes;
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        stream << c;
        // The bytes are compared with CFixture's default conf() form, so the writer and the
        // fixture must agree field for field.
        QCOMPARE(bytes, CFixture().conf().Bytes());
    }

    void storedFormMatchesTheFixture()
    {
        QByteArray bytes;
        auto out = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        out << Busy();
        QCOMPARE(bytes.toHex(), BusyBytes().toHex());

        CCmnRegFieldConf loaded;
        QDataStream::Status status;
        QVERIFY(LoadFrom(loaded, BusyBytes(), &status));
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(loaded == Busy());
    }

    // Setting single precision must not shrink the doubles: the bytes match BusyBytes exactly.
    void floatsAreEightBytesEvenInSinglePrecisionStreams()
    {
        QByteArray bytes;
        auto out = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << Busy();
        QCOMPARE(bytes, BusyBytes());
    }

    void olderVersions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<QString>("sharedList");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("multilineDefault");
        QTest::addColumn<int>("multilineCase");
        QTest::addColumn<int>("multilineWidth");
        QTest::addColumn<int>("multilineLines");
        CFixture v0;
        // Version 0 has no text width after the case byte and no style byte after the choice
        // default.
        v0.i8(39).i8(0).i8(2).i32(0x100).str("").i8(0).str("Y").str("N").str("-");
        v0.i32(1).str("x").str("x").i32(0).i32(0).i32(0).str("").dbl(0).dbl(0).dbl(0).str("").i8(3);
        v0.dbl(0).dbl(1).dbl(0).i8(2).emptyDate();
        QTest::newRow("version 0") << v0.Bytes() << 15 << QString() << 0 << QString() << 0 << 30 << 3;
        CFixture v1;
        // Version 1 adds the 16-bit width and the style byte and ends with the multiline block,
        // but still has no shared lookup list.
        v1.i8(39).i8(1).i8(2).i32(0x100).str("").i8(0).i16(9).str("Y").str("N").str("-");
        v1.i32(1).str("x").str("x").i8(3).i32(0).i32(0).i32(0).str("").dbl(0).dbl(0).dbl(0).str("").i8(3);
        v1.dbl(0).dbl(1).dbl(0).i8(2).emptyDate().str("m").i8(2).i16(12).i16(4);
        QTest::newRow("version 1") << v1.Bytes() << 9 << QString() << 3 << "m" << 2 << 12 << 4;
    }
    void olderVersions()
    {
        QFETCH(QByteArray, bytes);
        // Loading over Busy shows that fields missing from older versions are reset to their
        // defaults (15, empty, 0, 30, 3) rather than kept from the earlier value.
        CCmnRegFieldConf c = Busy();
        QDataStream::Status status;
        QVERIFY(LoadFrom(c, bytes, &status));
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(c.nType, CmnRegFieldType_Choice);
        QCOMPARE(c.strTrueLabel, QString("Y"));
        QCOMPARE(c.lstChoiceValues, QStringList{"x"});
        QCOMPARE(c.strChoiceDefault, QString("x"));
        QTEST(c.nTextWidth, "textWidth");
        QTEST(c.strSharedLookupList, "sharedList");
        QTEST(int(c.nEnumUserInterfaceStyle), "style");
        QTEST(c.strMultilineDefault, "multilineDefault");
        QTEST(int(c.nMultilineCase), "multilineCase");
        QTEST(c.nMultilineWidth, "multilineWidth");
        QTEST(c.nMultilineLines, "multilineLines");
    }

    void byteWidthsAndSigns()
    {
        // Type and cases unsigned, decimals signed, 16-bit widths sign-extended.
        QByteArray bytes = BusyBytes();
        bytes[2] = char(0xC8); // type 200
        CCmnRegFieldConf c;
        QVERIFY(LoadFrom(c, bytes));
        QCOMPARE(int(c.nType), 200);
        QCOMPARE(CmnRegFieldTypeText(c.nType), QString("??"));

        CFixture f;
        // The case byte 0xFE must load as 254 (unsigned), while the 16-bit width -2 stays
        // negative.
        f.i8(39).i8(2).i8(0).i32(0).str("").i8(0xFE).i16(-2).str("").str("").str("").str("");
        // The style byte 0xFF gives 255, but the precision byte -1 stays -1, because the precision
        // bytes are signed.
        f.i32(0).str("").i8(0xFF).i32(0).i32(0).i32(0).str("").dbl(0).dbl(0).dbl(0).str("").i8(-1);
        f.dbl(0).dbl(0).dbl(0).i8(-2).emptyDate().str("").i8(0x80).i16(-30000).i16(0x7fff);
        QVERIFY(LoadFrom(c, f.Bytes()));
        QCOMPARE(int(c.nTextCase), 254);
        QCOMPARE(c.nTextWidth, -2);
        QCOMPARE(int(c.nEnumUserInterfaceStyle), 255);
        QCOMPARE(c.nNumberPrecision, -1);
        QCOMPARE(c.nPercentagePrecision, -2);
        QCOMPARE(int(c.nMultilineCase), 128);
        QCOMPARE(c.nMultilineWidth, -30000);
        QCOMPARE(c.nMultilineLines, 32767);
    }

    void refusedHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("version 3") << CFixture().i8(39).i8(3).i8(0).Bytes();
        QTest::newRow("version 255") << CFixture().i8(39).i8(-1).i8(0).Bytes();
        QTest::newRow("tag 40") << CFixture().i8(40).i8(2).Bytes();
        QTest::newRow("nothing") << QByteArray();
    }
    void refusedHeaders()
    {
        QFETCH(QByteArray, bytes);
        CCmnRegFieldConf c = Busy();
        QVERIFY(!LoadFrom(c, bytes));
        // A refused header leaves every member as it was before the load.
        QVERIFY(c == Busy());
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> c;
        QVERIFY(stream.status() != QDataStream::Ok);
    }

    void damagedContent()
    {
        // A choice count of 2^31 - 1 with two values present: two values, no huge list.
        CFixture f;
        f.i8(39).i8(2).i8(2).i32(0).str("").i8(0).i16(15).str("").str("Y").str("N").str("-");
        // The count claims 2^31 - 1 values but only two follow. Load returns true with ReadPastEnd
        // and keeps just the two values it read.
        f.i32(0x7fffffff).str("a").str("b");
        CCmnRegFieldConf c;
        QDataStream::Status status;
        QVERIFY(LoadFrom(c, f.Bytes(), &status));
        QCOMPARE(status, QDataStream::ReadPastEnd);
        QCOMPARE(c.lstChoiceValues, (QStringList{"a", "b"}));

        // A bad date marks the stream corrupt and the rest is still read.
        QByteArray bytes = BusyBytes();
        // The multiline tail after the date is 13 bytes: a 4-byte length plus two 2-byte
        // characters for "md", a case byte, and two 16-bit values. Stepping back 5 more skips the
        // date's 4-byte value and lands on its kind byte.
        const int dateAt = bytes.size() - (4 + 2 * 2 + 1 + 2 + 2) - 5;
        QCOMPARE(int(bytes.at(dateAt)), 2);
        bytes[dateAt] = 7;
        // An unknown date kind still lets Load return true, but the status becomes
        // ReadCorruptData.
        QVERIFY(LoadFrom(c, bytes, &status));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }

    void everyTruncationEndsCleanly()
    {
        const QByteArray bytes = BusyBytes();
        for (int n = 0; n < bytes.size(); ++n) {
            CCmnRegFieldConf c;
            QDataStream::Status status;
            // The result of Load is ignored; each prefix, from empty up to one byte short, must
            // leave a non-Ok status.
            LoadFrom(c, bytes.left(n), &status);
            QVERIFY2(status != QDataStream::Ok, qPrintable(QString::number(n)));
        }
    }

    void equality()
    {
        CCmnRegFieldConf a = Busy();
        CCmnRegFieldConf b = a;
        QVERIFY(a == b);
        b.lstChoiceValues.append("c");
        QVERIFY(a != b);
        b = a;
        b.dtDateDefault = CCmnDate();
        QVERIFY(a != b);
        b = a;
        b.nMultilineLines = 6;
        QVERIFY(a != b);
        // A NaN default makes a copy compare unequal to its original, because NaN never equals
        // itself.
        a.rPercentageDefault = std::nanf("");
        b = a;
        QVERIFY(!(a == b));
    }

    void initFromFieldSpec_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        // Flag 0x01 alone would make this multiline, as the next rows show, but with 0x40 also set
        // the type is Boolean (1).
        QTest::newRow("boolean before multiline") << 0x41 << 1 << 0x020C000C;
        QTest::newRow("multiline key field") << 0x03 << 7 << 0x010C000C;
        QTest::newRow("multiline paragraphs") << 0x101 << 7 << 0x030C000C;
        QTest::newRow("integer key field") << 0x82 << 3 << 0x020C010C;
        QTest::newRow("date") << 0x20 << 6 << 0x020C000C;
        QTest::newRow("plain text") << 0x00 << 0 << 0x020C0000;
        QTest::newRow("text with lists and wrap") << 0x1C << 0 << 0x060C000C;
    }
    void initFromFieldSpec()
    {
        QFETCH(int, flags);
        CCmnRegFieldSpec spec;
        spec.nFlags = flags;
        spec.nMultilineWidth = 44;
        // A line count of 0 comes out as 3 in the multiline rows.
        spec.nMultilineLines = 0;
        spec.nTextWidth = 20;
        // The padded name is trimmed to "Breeders", and it is kept only when flag 0x08 is set.
        spec.strSharedLookupList = "  Breeders ";
        CCmnRegFieldConf c = Busy();
        c.InitFromFieldSpec(spec);
        QTEST(int(c.nType), "type");
        QTEST(c.nOptions, "options");
        if (c.nType == CmnRegFieldType_MultilineText) {
            QCOMPARE(c.nMultilineWidth, 44);
            QCOMPARE(c.nMultilineLines, 3);
        }
        if (c.nType == CmnRegFieldType_Text) {
            QCOMPARE(c.nTextWidth, 20);
            QCOMPARE(c.strSharedLookupList, (flags & 0x08) ? QString("Breeders") : QString());
        }
    }

    void rowsAndLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("labelAbove");
        QTest::newRow("multiline 3 lines") << 7 << 0x1000000 << 0 << 0 << 3 << 2 << true;
        QTest::newRow("multiline 0 lines") << 7 << 0 << 0 << 0 << 0 << 1 << false;
        // Multiline rows show 3 lines giving 2 rows, 10 giving 8, and 0 giving 1.
        QTest::newRow("multiline 10 lines") << 7 << 0 << 0 << 0 << 10 << 8 << false;
        QTest::newRow("choice 5 in 2 columns") << 2 << 0x800000 << 2 << 5 << 3 << 3 << true;
        // Twelve values in one column take 13 rows; with options bit 1 set, as in the next row,
        // they take 12. Five values in 2 columns and 7 in 3 take 3 rows.
        QTest::newRow("choice 12 in 1 column") << 2 << 0 << 1 << 12 << 3 << 13 << false;
        QTest::newRow("choice 12 required") << 2 << 1 << 1 << 12 << 3 << 12 << false;
        QTest::newRow("choice 7 in 3 columns") << 2 << 0 << 3 << 7 << 3 << 3 << false;
        // The pulldown style takes one row whatever the number of values.
        QTest::newRow("choice pulldown") << 2 << 0 << 0 << 7 << 3 << 1 << false;
        QTest::newRow("text label above") << 0 << 0x400000 << 0 << 0 << 3 << 1 << true;
        // All three label bits together do not put the label above for an integer.
        QTest::newRow("integer with every label bit") << 3 << 0x1C00000 << 0 << 0 << 3 << 1 << false;
    }
    void rowsAndLabels()
    {
        QFETCH(int, type);
        QFETCH(int, options);
        QFETCH(int, style);
        QFETCH(int, values);
        QFETCH(int, lines);
        CCmnRegFieldConf c(type, options);
        c.nEnumUserInterfaceStyle = ECmnRegEnumUiStyle(style);
        for (int i = 0; i < values; ++i)
            c.lstChoiceValues << QString::number(i);
        c.nMultilineLines = lines;
        QTEST(c.EditRowSpan(true), "rows");
        // Without the first argument the span is always 1 in these rows.
        QCOMPARE(c.EditRowSpan(false), 1);
        QTEST(c.LabelAbove(), "labelAbove");
    }

    void texts()
    {
        const QStringList types{"Text", "Boolean", "Choice", "Integer", "Number", "Percentage", "Date", "Multiline Text", "??"};
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(CmnRegFieldTypeText(ECmnRegFieldType(i)), types.at(i));
        QCOMPARE(CmnRegFieldTypeText(ECmnRegFieldType(-1)), QString("??"));
        const QStringList styles{"Pulldown Menu", "Radio Buttons (1 Column)", "Radio Buttons (2 Columns)",
                                 "Radio Buttons (3 Columns)", "??"};
        for (int i = 0; i < styles.size(); ++i)
            QCOMPARE(CmnRegEnumUiStyleText(ECmnRegEnumUiStyle(i)), styles.at(i));
        // The i-th entry is the stored data type for field type i.
        const QList<int> stored{0, 1, 0, 4, 7, 6, 8, 0, 0};
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(int(CmnRegStoredDataType(ECmnRegFieldType(i))), stored.at(i));
    }
};

VORLIN_TEST_MAIN(CmnRegFieldConfTest)
#include "CmnRegFieldConfTest.moc"

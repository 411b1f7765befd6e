// Print parameters and print margins: their records, byte arrays, equality and
// damaged input.
#include "support/VorlinTest.h"

#include "common/printing/CmnPrintParams.h"
#include "common/text/CmnStream.h"

namespace
{
// fromHex skips the spaces, so the records below can be grouped by field.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

// A length record: tag 41, unit, double.
const char* const HalfInch = "29 00 3FE0000000000000";

// Default margins as bytes: tag and version, the printer-defaults and full-page flag bytes, then
// four half-inch length records in the stored order left, top, right, bottom.
QByteArray DefaultMarginsBytes()
{
    return Hex("0C01 00 00") + Hex(HalfInch) + Hex(HalfInch) + Hex(HalfInch) + Hex(HalfInch);
}

CCmnPrintMargins Margins(double left, double top, double right, double bottom, ECmnMeasurementUnit unit)
{
    CCmnPrintMargins margins;
    margins.left = CCmnMetricLength(left, unit);
    margins.top = CCmnMetricLength(top, unit);
    margins.right = CCmnMetricLength(right, unit);
    margins.bottom = CCmnMetricLength(bottom, unit);
    return margins;
}
} // namespace

// Registering the types lets QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(CCmnPrintMargins)
Q_DECLARE_METATYPE(CCmnPrintParams)

class CCmnPrintParamsTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults();

    void marginsRecord_data();
    void marginsRecord();
    void marginsFirstVersion();
    void damagedMargins_data();
    void damagedMargins();
    void marginsEquality();

    void paramsRecord_data();
    void paramsRecord();
    void paramsExtensionIsReadAndDropped();
    void damagedParams_data();
    void damagedParams();
    void paramsEquality_data();
    void paramsEquality();
    void streamOperatorsMarkCorruptData();
};

void CCmnPrintParamsTest::defaults()
{
    // Defaults: no printer name, default paper with size id 0, neither margin flag, and every
    // margin half an inch.
    const CCmnPrintParams params;
    QVERIFY(params.printerName.isEmpty());
    QVERIFY(params.useDefaultPaper);
    QCOMPARE(params.paperSizeId, 0);
    QVERIFY(!params.margins.usePrinterDefaults);
    QVERIFY(!params.margins.fullPage);
    for (const CCmnMetricLength& length :
         {params.margins.left, params.margins.top, params.margins.right, params.margins.bottom}) {
        QCOMPARE(length.unit, ECmnMeasurementUnit::Inches);
        QCOMPARE(length.value, 0.5);
    }
}

// ---- Margins --------------------------------------------------------------------

void CCmnPrintParamsTest::marginsRecord_data()
{
    QTest::addColumn<CCmnPrintMargins>("margins");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("default") << CCmnPrintMargins() << DefaultMarginsBytes();

    // The left unit is changed after construction, so one record carries two units; only fullPage
    // is set, so each flag writes its own byte.
    CCmnPrintMargins margins = Margins(1, 2, 0, 0.25, ECmnMeasurementUnit::Centimeters);
    margins.left.unit = ECmnMeasurementUnit::Millimeters;
    margins.fullPage = true;
    QTest::newRow("full page, mixed units")
        << margins
        << Hex("0C01 00 01  29 02 3FF0000000000000  29 01 4000000000000000  29 01 0000000000000000"
               "  29 01 3FD0000000000000");

    margins = CCmnPrintMargins();
    margins.usePrinterDefaults = true;
    // Compared with the full-page row, the flag moves to the first of the two flag bytes.
    QTest::newRow("printer defaults") << margins
                                      << Hex("0C01 01 00") + Hex(HalfInch) + Hex(HalfInch) + Hex(HalfInch)
                                             + Hex(HalfInch);
}

// Each row checks the written bytes, a read into an object pre-filled with other values, and the
// stream operator, which must consume exactly the record.
void CCmnPrintParamsTest::marginsRecord()
{
    QFETCH(CCmnPrintMargins, margins);
    QFETCH(QByteArray, bytes);

    QCOMPARE(margins.ToByteArray().toHex(), bytes.toHex());

    // Pre-filled with 9 mm everywhere, so any field that the read leaves untouched makes the
    // comparison fail.
    CCmnPrintMargins read = Margins(9, 9, 9, 9, ECmnMeasurementUnit::Millimeters);
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read == margins);

    auto stream = CmnMakeByteArrayStream(bytes);
    CCmnPrintMargins viaOperator;
    stream >> viaOperator;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QVERIFY(stream.atEnd());
    QVERIFY(viaOperator == margins);
}

void CCmnPrintParamsTest::marginsFirstVersion()
{
    // One unit for all four lengths, the two flags, then four plain doubles.
    const QByteArray bytes = Hex("0C00 01 01 00 3FF0000000000000 4000000000000000 4008000000000000 4010000000000000");
    // The expected value gives the single unit as centimetres for all four lengths and the first
    // flag as printer defaults.
    CCmnPrintMargins margins;
    QVERIFY(margins.FromByteArray(bytes));
    CCmnPrintMargins expected = Margins(1, 2, 3, 4, ECmnMeasurementUnit::Centimeters);
    expected.usePrinterDefaults = true;
    QVERIFY(margins == expected);

    // Written again in the current form.
    CCmnPrintMargins again;
    // Data read from version 0 round-trips through the current writer without loss.
    QVERIFY(again.FromByteArray(margins.ToByteArray()));
    QVERIFY(again == expected);
    // The byte at index 1 is the version: writing always uses version 1, even for data read from
    // version 0.
    QCOMPARE(quint8(margins.ToByteArray().at(1)), quint8(1));
}

void CCmnPrintParamsTest::damagedMargins_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Rows that fail at the header (other tag, unknown version, no bytes) must reset the object to
    // defaults; rows that fail later in the record only need FromByteArray to return false.
    QTest::addColumn<bool>("defaultsKept");

    QTest::newRow("other tag") << Hex("0B01 00 00") + Hex(HalfInch) << true;
    QTest::newRow("version 2") << Hex("0C02 00 00") + Hex(HalfInch) << true;
    QTest::newRow("version 255") << Hex("0CFF") << true;
    QTest::newRow("empty") << QByteArray() << true;
    // Cut inside the first length's double.
    QTest::newRow("cut in a length") << Hex("0C01 00 00 29 00 3FE0") << false;
    QTest::newRow("first version cut") << Hex("0C00 01 00 00 3FF0000000000000") << false;
    // Lengths that are no finite number: saved again they would not read back.
    QTest::newRow("length no number")
        << Hex("0C01 00 00") + Hex(HalfInch) + Hex("29 00 7FF8000000000000") + Hex(HalfInch) + Hex(HalfInch) << false;
    // An infinite length in a version 0 record is rejected just like the not-a-number length in
    // version 1.
    QTest::newRow("first version, infinite length")
        << Hex("0C00 01 00 00 3FF0000000000000 FFF0000000000000 3FF0000000000000 3FF0000000000000") << false;
    // A length record with a different tag makes the whole margins read fail.
    QTest::newRow("length with another tag")
        << Hex("0C01 00 00") + Hex(HalfInch) + Hex("2A 00 3FE0000000000000") + Hex(HalfInch) + Hex(HalfInch) << false;
}

void CCmnPrintParamsTest::damagedMargins()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, defaultsKept);

    // Starts from 7 mm margins so that a reset to defaults can be seen.
    CCmnPrintMargins margins = Margins(7, 7, 7, 7, ECmnMeasurementUnit::Millimeters);
    QVERIFY(!margins.FromByteArray(bytes));
    if (defaultsKept)
        QVERIFY(margins == CCmnPrintMargins());
}

// Equality compares both flags and each length's value and unit exactly: a difference of
// 0.0000001, or the same number in another unit, makes two margins unequal.
void CCmnPrintParamsTest::marginsEquality()
{
    const CCmnPrintMargins base;
    QVERIFY(base == CCmnPrintMargins());

    CCmnPrintMargins other = base;
    other.fullPage = true;
    QVERIFY(base != other);
    other = base;
    other.usePrinterDefaults = true;
    QVERIFY(base != other);
    other = base;
    other.bottom.value = 0.5000001;
    QVERIFY(base != other);
    other = base;
    other.top.unit = ECmnMeasurementUnit::Centimeters; // same number, other unit
    QVERIFY(base != other);
}

// ---- Print parameters -------------------------------------------------------------

void CCmnPrintParamsTest::paramsRecord_data()
{
    QTest::addColumn<CCmnPrintParams>("params");
    QTest::addColumn<QByteArray>("bytes");

    // The null printer name is written as the toolkit writes a null string.
    QTest::newRow("default") << CCmnPrintParams()
                             << Hex("0B00 FFFFFFFF 01 00000000 00") + DefaultMarginsBytes();

    CCmnPrintParams params;
    params.printerName = QStringLiteral("Lab");
    params.useDefaultPaper = false;
    params.paperSizeId = 2; // Letter
    params.margins.fullPage = true;
    params.margins.left.value = 1;
    // "Lab" is written as its byte length 6 and then three big-endian UTF-16 code units,
    // QDataStream's QString format; the paper size id takes four bytes after the paper flag.
    QTest::newRow("printer, paper, margins")
        << params
        << Hex("0B00 00000006 004C00610062 00 00000002 00 0C01 00 01  29 00 3FF0000000000000") + Hex(HalfInch)
               + Hex(HalfInch) + Hex(HalfInch);

    params = CCmnPrintParams();
    // Qt treats null and empty strings as equal, so only the written length, 0 instead of
    // FFFFFFFF, tells this row from the default one.
    params.printerName = QString(QLatin1String(""));
    QTest::newRow("empty, not null, printer name")
        << params << Hex("0B00 00000000 01 00000000 00") + DefaultMarginsBytes();
}

void CCmnPrintParamsTest::paramsRecord()
{
    QFETCH(CCmnPrintParams, params);
    QFETCH(QByteArray, bytes);

    QCOMPARE(params.ToByteArray().toHex(), bytes.toHex());

    // The pre-filled name and paper id must both be replaced by the record's values.
    CCmnPrintParams read;
    read.printerName = QStringLiteral("old");
    read.paperSizeId = 9;
    QVERIFY(read.FromByteArray(bytes));
    QVERIFY(read == params);

    // Inside a longer stream the record ends where it should.
    QByteArray twice;
    {
        // The inner scope ends the writing stream before the same array is read back.
        auto stream = CmnMakeByteArrayStream(&twice, QIODevice::WriteOnly);
        stream << params << params;
    }
    auto stream = CmnMakeByteArrayStream(twice);
    CCmnPrintParams first;
    CCmnPrintParams second;
    stream >> first >> second;
    QCOMPARE(stream.status(), QDataStream::Ok);
    // Two records read back to back leave nothing over, so each read stops exactly at its record's
    // end.
    QVERIFY(stream.atEnd());
    QVERIFY(first == params);
    QVERIFY(second == params);
}

void CCmnPrintParamsTest::paramsExtensionIsReadAndDropped()
{
    // The byte after the paper size id is 01 here, and the two values that follow are read and not
    // kept.
    const QByteArray bytes = Hex("0B00 FFFFFFFF 00 00000005 01 01 0000007B") + DefaultMarginsBytes();
    CCmnPrintParams params;
    QVERIFY(params.FromByteArray(bytes));
    QVERIFY(!params.useDefaultPaper);
    QCOMPARE(params.paperSizeId, 5);
    QVERIFY(params.margins == CCmnPrintMargins());

    // Written again without the two extra values.
    QCOMPARE(params.ToByteArray().toHex(), (Hex("0B00 FFFFFFFF 00 00000005 00") + DefaultMarginsBytes()).toHex());
}

void CCmnPrintParamsTest::damagedParams_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Every row must make FromByteArray fail.
    const QByteArray head = Hex("0B00 FFFFFFFF 01 00000000 00");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other tag") << Hex("0C00 FFFFFFFF 01 00000000 00") + DefaultMarginsBytes();
    QTest::newRow("version 1") << Hex("0B01 FFFFFFFF 01 00000000 00") + DefaultMarginsBytes();
    QTest::newRow("version -1") << Hex("0BFF FFFFFFFF 01 00000000 00") + DefaultMarginsBytes();
    // The parameters header alone, with no margins record.
    QTest::newRow("no margins") << head;
    QTest::newRow("margins of version 2") << head + Hex("0C02 00 00") + Hex(HalfInch);
    // Keeps 20 of the 44 margins bytes: the 4 header bytes, the first 10-byte length and 6 bytes
    // of the second.
    QTest::newRow("cut in the margins") << head + DefaultMarginsBytes().left(20);
    // A QString byte length must be even for UTF-16 code units, and 3 is not.
    QTest::newRow("odd printer name length") << Hex("0B00 00000003 0041") + DefaultMarginsBytes();
    // The name claims almost 2 GiB, but only two bytes follow.
    QTest::newRow("huge printer name") << Hex("0B00 7FFFFFFE 0041");
    // The extension is announced, but the data ends after its first value.
    QTest::newRow("extension cut") << Hex("0B00 FFFFFFFF 01 00000000 01 01");
}

void CCmnPrintParamsTest::damagedParams()
{
    QFETCH(QByteArray, bytes);
    CCmnPrintParams params;
    params.printerName = QStringLiteral("before");
    QVERIFY(!params.FromByteArray(bytes));
    // Each failing row must also leave the printer name changed from the value set before the
    // read.
    QVERIFY(params.printerName != QStringLiteral("before")); // reset, never a mix with the old value
}

void CCmnPrintParamsTest::paramsEquality_data()
{
    QTest::addColumn<CCmnPrintParams>("other");
    QTest::addColumn<bool>("equal");

    CCmnPrintParams p;
    QTest::newRow("defaults") << p << true;
    p.printerName = QStringLiteral("lab");
    QTest::newRow("printer name") << p << false;
    p = CCmnPrintParams();
    // Params compare paper size ids even while the default paper flag is set.
    p.paperSizeId = 3; // differs while the default paper is still used
    QTest::newRow("paper size id alone") << p << false;
    p = CCmnPrintParams();
    p.useDefaultPaper = false;
    QTest::newRow("default paper flag") << p << false;
    p = CCmnPrintParams();
    // Any single margin length that differs makes the params unequal.
    p.margins.right.value = 0;
    QTest::newRow("margins") << p << false;
}

void CCmnPrintParamsTest::paramsEquality()
{
    QFETCH(CCmnPrintParams, other);
    QFETCH(bool, equal);
    // Both operators are checked so that != always stays the negation of ==.
    QCOMPARE(CCmnPrintParams() == other, equal);
    QCOMPARE(CCmnPrintParams() != other, !equal);
}

// The stream operators set ReadCorruptData for a wrong tag or version, but keep ReadPastEnd when
// the bytes run out.
void CCmnPrintParamsTest::streamOperatorsMarkCorruptData()
{
    {
        // Version 1 is unknown for print parameters, so the operator marks the data corrupt.
        auto stream = CmnMakeByteArrayStream(Hex("0B01 FFFFFFFF 01 00000000 00") + DefaultMarginsBytes());
        CCmnPrintParams params;
        stream >> params;
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    }
    {
        auto stream = CmnMakeByteArrayStream(Hex("0C02"));
        CCmnPrintMargins margins;
        stream >> margins;
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
        // Through the operator too, an unknown margins version resets the margins to defaults.
        QVERIFY(margins == CCmnPrintMargins());
    }
    {
        // A stream that ran short keeps its own status.
        auto stream = CmnMakeByteArrayStream(Hex("0C01 00"));
        CCmnPrintMargins margins;
        stream >> margins;
        QCOMPARE(stream.status(), QDataStream::ReadPastEnd);
    }
    {
        // A length with another tag inside the record is corrupt data.
        auto stream = CmnMakeByteArrayStream(Hex("0C01 00 00 2A"));
        CCmnPrintMargins margins;
        // Read takes the stream directly and reports the failure through its return value.
        QVERIFY(!margins.Read(stream));
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
        // After this failed read the left value is 0.0, not the default 0.5.
        QCOMPARE(margins.left.value, 0.0);
    }
}

VORLIN_TEST_MAIN(CCmnPrintParamsTest)
#include "CmnPrintParamsTest.moc"

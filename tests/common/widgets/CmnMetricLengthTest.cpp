// Lengths with units: conversion, device units and the tag-41 stream form.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"
#include "common/widgets/CmnMetricLength.h"

// Makes the unit enum known to Qt's meta-type system, which QTest::addColumn and QFETCH need in
// order to carry it in data rows.
Q_DECLARE_METATYPE(ECmnMeasurementUnit)

class CCmnMetricLengthTest : public QObject
{
    Q_OBJECT
private slots:
    void setUnit_data();
    void setUnit();
    void toUnits_data();
    void toUnits();
    void fromUnitsInvertsToUnits();
    void scaledKeepsUnit();
    void streamFixture();
    void roundTrip_data();
    void roundTrip();
    void wrongTagReadsNothing();
    void shortStreamFails();
    void unknownUnitKeptAndCountsAsInches();
    void exchange();
};

// Each row converts a value through the factor of 25.4 mm per inch. For example, 2 in becomes 2 ×
// 25.4 = 50.8 mm, which is 5.08 cm, and 2.54 cm divided by 2.54 gives 1 in. The same unit on both
// sides leaves the value as it was.
void CCmnMetricLengthTest::setUnit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<ECmnMeasurementUnit>("from");
    QTest::addColumn<ECmnMeasurementUnit>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("in->mm") << 1.0 << ECmnMeasurementUnit::Inches << ECmnMeasurementUnit::Millimeters << 25.4;
    QTest::newRow("in->cm") << 2.0 << ECmnMeasurementUnit::Inches << ECmnMeasurementUnit::Centimeters << 5.08;
    QTest::newRow("mm->cm") << 10.0 << ECmnMeasurementUnit::Millimeters << ECmnMeasurementUnit::Centimeters << 1.0;
    QTest::newRow("cm->in") << 2.54 << ECmnMeasurementUnit::Centimeters << ECmnMeasurementUnit::Inches << 1.0;
    QTest::newRow("same") << 3.3 << ECmnMeasurementUnit::Millimeters << ECmnMeasurementUnit::Millimeters << 3.3;
}

// SetUnit converts in place: its return value, the stored value and the stored unit must all agree
// with the row afterwards.
void CCmnMetricLengthTest::setUnit()
{
    QFETCH(double, value);
    QFETCH(ECmnMeasurementUnit, from);
    QFETCH(ECmnMeasurementUnit, to);
    QFETCH(double, expected);
    CCmnMetricLength length(value, from);
    // QCOMPARE on doubles is a fuzzy comparison, so a product such as 2 × 2.54 need not match the
    // expected value bit for bit.
    QCOMPARE(length.SetUnit(to), expected);
    QCOMPARE(length.unit, to);
    QCOMPARE(length.value, expected);
}

// Every row is the same one-inch length written in a different unit.
void CCmnMetricLengthTest::toUnits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<ECmnMeasurementUnit>("unit");
    QTest::addRow("1 in") << 1.0 << ECmnMeasurementUnit::Inches;
    QTest::addRow("2.54 cm") << 2.54 << ECmnMeasurementUnit::Centimeters;
    QTest::addRow("25.4 mm") << 25.4 << ECmnMeasurementUnit::Millimeters;
}

void CCmnMetricLengthTest::toUnits()
{
    QFETCH(double, value);
    QFETCH(ECmnMeasurementUnit, unit);
    // At 72 device units per inch, one inch in any unit must come to 72 units.
    QCOMPARE(CCmnMetricLength(value, unit).ToUnits(72.0), 72.0);
}

void CCmnMetricLengthTest::fromUnitsInvertsToUnits()
{
    CCmnMetricLength length(0.0, ECmnMeasurementUnit::Centimeters);
    // 144 units at 72 per inch is 2 in, which is stored as 2 × 2.54 = 5.08 because FromUnits keeps
    // the length's existing unit of centimetres. Converting back must give 144 again.
    QCOMPARE(length.FromUnits(144.0, 72.0), 5.08);
    QCOMPARE(length.unit, ECmnMeasurementUnit::Centimeters);
    QCOMPARE(length.ToUnits(72.0), 144.0);
}

void CCmnMetricLengthTest::scaledKeepsUnit()
{
    // Scaling multiplies only the value, 1.5 × 2 = 3, and the copy keeps millimetres.
    const CCmnMetricLength scaled = CCmnMetricLength(1.5, ECmnMeasurementUnit::Millimeters).Scaled(2.0);
    QCOMPARE(scaled, CCmnMetricLength(3.0, ECmnMeasurementUnit::Millimeters));
}

void CCmnMetricLengthTest::streamFixture()
{
    // Tag, unit, the double 1.5 in big-endian IEEE form; no version byte.
    QCOMPARE(CCmnMetricLength(1.5, ECmnMeasurementUnit::Millimeters).ToByteArray(),
             QByteArray::fromHex("29023ff8000000000000"));
    // A default-constructed length still writes the full ten bytes: the tag, then zero unit and
    // value bytes.
    QCOMPARE(CCmnMetricLength().ToByteArray(), QByteArray::fromHex("29000000000000000000"));
}

void CCmnMetricLengthTest::roundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<ECmnMeasurementUnit>("unit");
    // Zero and a negative value check that sign and zero come back exactly through the byte form.
    QTest::newRow("zero") << 0.0 << ECmnMeasurementUnit::Inches;
    QTest::newRow("cm") << 2.25 << ECmnMeasurementUnit::Centimeters;
    QTest::newRow("negative mm") << -0.125 << ECmnMeasurementUnit::Millimeters;
}

void CCmnMetricLengthTest::roundTrip()
{
    QFETCH(double, value);
    QFETCH(ECmnMeasurementUnit, unit);
    const CCmnMetricLength written(value, unit);
    // The reader starts from another value and unit, so a read that changed nothing would fail the
    // comparison.
    CCmnMetricLength read(9.0, ECmnMeasurementUnit::Millimeters);
    QVERIFY(read.FromByteArray(written.ToByteArray()));
    QCOMPARE(read, written);

    // Through the stream operators, followed by more data.
    QByteArray bytes;
    {
        // The braces end the writing stream before the same array is opened again for reading.
        auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
        // The trailing byte checks that reading a length takes exactly its ten bytes and leaves
        // the next value in place.
        stream << written << qint8(7);
    }
    auto stream = CmnMakeByteArrayStream(bytes);
    qint8 after = 0;
    stream >> read >> after;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(read, written);
    QCOMPARE(after, qint8(7));
}

void CCmnMetricLengthTest::wrongTagReadsNothing()
{
    CCmnMetricLength length(4.0, ECmnMeasurementUnit::Millimeters);
    // Only the tag byte differs from a valid millimetre record.
    const QByteArray bytes = QByteArray::fromHex("2a023ff8000000000000");
    auto stream = CmnMakeByteArrayStream(bytes);
    // Load reads the tag and stops there without setting an error status. It resets the length to
    // its default rather than keeping 4 mm, and the position of 1 shows that nothing past the tag
    // was consumed.
    QVERIFY(!length.Load(stream));
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(stream.device()->pos(), qint64(1));
    QCOMPARE(length, CCmnMetricLength());

    auto marked = CmnMakeByteArrayStream(bytes);
    // The stream operator, unlike Load, marks the stream as corrupt when the tag is wrong.
    marked >> length;
    QCOMPARE(marked.status(), QDataStream::ReadCorruptData);
}

void CCmnMetricLengthTest::shortStreamFails()
{
    // Every cut of a valid record, from zero to nine bytes, must fail and leave a default length,
    // so a partly read record never shows.
    for (int size = 0; size < 10; ++size)
    {
        CCmnMetricLength length;
        QVERIFY2(!length.FromByteArray(QByteArray::fromHex("29023ff8000000000000").left(size)),
                 qPrintable(QString::number(size)));
        QCOMPARE(length, CCmnMetricLength());
    }
}

void CCmnMetricLengthTest::unknownUnitKeptAndCountsAsInches()
{
    CCmnMetricLength length;
    // The unit byte here is 200, outside the known units. It is kept as read and written back
    // unchanged, while conversions treat it as inches: ToUnits(72) gives 72 and SetUnit to
    // millimetres gives 25.4, so the stored value is one inch.
    QVERIFY(length.FromByteArray(QByteArray::fromHex("29c83ff0000000000000")));
    QCOMPARE(static_cast<int>(length.unit), 200);
    QCOMPARE(length.ToUnits(72.0), 72.0);
    QCOMPARE(length.ToByteArray(), QByteArray::fromHex("29c83ff0000000000000"));
    QCOMPARE(length.SetUnit(ECmnMeasurementUnit::Millimeters), 25.4);
}

void CCmnMetricLengthTest::exchange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An INI file in a temporary directory keeps the test away from real settings, and
    // QTemporaryDir removes it when the test ends.
    auto store = QSharedPointer<QSettings>::create(dir.filePath("settings.ini"), QSettings::IniFormat);
    const CCmnMetricLength defaults(1.0, ECmnMeasurementUnit::Centimeters);

    CCmnMetricLength length(0.75, ECmnMeasurementUnit::Millimeters);
    // An exchanger built with true saves, and the saved entry must be exactly the length's byte
    // form.
    CCmnSettingsExchanger saver(true, "printing/gutter", store);
    length.Exchange(saver, defaults);
    QCOMPARE(store->value("printing/gutter").toByteArray(), length.ToByteArray());

    CCmnMetricLength loaded;
    // An exchanger built with false loads, and the loaded length must equal the saved one.
    CCmnSettingsExchanger loader(false, "printing/gutter", store);
    loaded.Exchange(loader, defaults);
    QCOMPARE(loaded, length);

    // Nothing stored, or bytes of another kind: the defaults.
    CCmnSettingsExchanger missing(false, "printing/none", store);
    loaded.Exchange(missing, defaults);
    QCOMPARE(loaded, defaults);
    store->setValue("printing/bad", QByteArray::fromHex("2a00"));
    CCmnSettingsExchanger bad(false, "printing/bad", store);
    // The length is set to the saved value first, so ending at the defaults proves that the bad
    // bytes caused them to replace the earlier state.
    loaded = length;
    loaded.Exchange(bad, defaults);
    QCOMPARE(loaded, defaults);
}

VORLIN_TEST_MAIN(CCmnMetricLengthTest)
#include "CmnMetricLengthTest.moc"

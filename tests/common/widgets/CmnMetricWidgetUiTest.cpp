// The length spin box: set up for the user's unit on its first load, and the
// length brought into that unit.
#include "support/VorlinTestUi.h"

#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnMetricWidget.h"

class CCmnMetricWidgetUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadInUserUnit_data();
    void loadInUserUnit();
    void setUpOnFirstLoadOnly();
    void unknownUnitCountsAsInches();
};

void CCmnMetricWidgetUiTest::init()
{
    // Qt calls init before every test function. The widget takes the user's unit from these system
    // settings, so each test gets a fresh settings object, which cleanup destroys again.
    CCmnSystemSettings::Create();
}

void CCmnMetricWidgetUiTest::cleanup()
{
    CCmnSystemSettings::Destroy();
}

void CCmnMetricWidgetUiTest::loadInUserUnit_data()
{
    // The unit column holds the integer stored in the settings. The values 0, 1 and 2 give inches,
    // centimetres and millimetres, each with its own suffix, decimals and maximum.
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("maximum");
    QTest::newRow("inches") << 0 << 1.0 << "in" << 3 << 50.0;
    QTest::newRow("centimetres") << 1 << 2.54 << "cm" << 2 << 100.0;
    QTest::newRow("millimetres") << 2 << 25.4 << "mm" << 1 << 1000.0;
}

void CCmnMetricWidgetUiTest::loadInUserUnit()
{
    QFETCH(int, unit);
    QFETCH(double, shown);
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(unit);
    CCmnMetricWidget widget;
    CCmnMetricLength length(1.0, ECmnMeasurementUnit::Inches);
    CCmnDataExchange load(false);
    // Loading one inch shows it in the user's unit, as 1 in, 2.54 cm or 25.4 mm, and converts the
    // length itself to that unit as well.
    QVERIFY(widget.DataExchange(load, length));
    QTEST(widget.suffix(), "suffix");
    QTEST(widget.decimals(), "decimals");
    QTEST(widget.maximum(), "maximum");
    QCOMPARE(widget.minimum(), 0.0);
    // A tolerance is used because the shown value passes through a unit conversion.
    QVERIFY(qAbs(widget.value() - shown) < 1e-9);
    QCOMPARE(int(length.unit), unit);

    widget.setValue(shown * 2);
    CCmnDataExchange save(true);
    // Saving writes the doubled value back in the user's unit, so the stored value equals what the
    // box shows.
    QVERIFY(widget.DataExchange(save, length));
    QCOMPARE(int(length.unit), unit);
    QVERIFY(qAbs(length.value - widget.value()) < 1e-9);
}

void CCmnMetricWidgetUiTest::setUpOnFirstLoadOnly()
{
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(2);
    CCmnMetricWidget widget;
    CCmnMetricLength length(1.0, ECmnMeasurementUnit::Centimeters);
    CCmnDataExchange load(false);
    widget.DataExchange(load, length);
    QCOMPARE(widget.suffix(), QStringLiteral("mm"));
    // The first load sets the box up for millimetres and converts 1 cm into 10 mm.
    QCOMPARE(widget.value(), 10.0);
    // The unit changes while the widget lives: the length follows, the box keeps
    // its set-up.
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(1);
    // The second load converts the 10 mm length back to 1 cm, but the suffix set up on the first
    // load stays.
    widget.DataExchange(load, length);
    QCOMPARE(widget.suffix(), QStringLiteral("mm"));
    QCOMPARE(length.unit, ECmnMeasurementUnit::Centimeters);
    QVERIFY(qAbs(length.value - 1.0) < 1e-9);
}

void CCmnMetricWidgetUiTest::unknownUnitCountsAsInches()
{
    // An unknown unit number falls back to inches, as does having no settings object at all. The
    // object is created again afterwards so that cleanup has one to destroy.
    CCmnSystemSettings::GetWritable()->SetMeasurementUnit(7);
    QCOMPARE(CmnPreferredMeasurementUnit(), ECmnMeasurementUnit::Inches);
    CCmnSystemSettings::Destroy();
    QCOMPARE(CmnPreferredMeasurementUnit(), ECmnMeasurementUnit::Inches);
    CCmnSystemSettings::Create();
}

VORLIN_TEST_MAIN(CCmnMetricWidgetUiTest)
#include "CmnMetricWidgetUiTest.moc"

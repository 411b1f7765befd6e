// The combo box of date patterns.

#include "support/VorlinTest.h"

#include "common/dates/CmnDateControls.h"
#include "common/widgets/CmnComboBox.h"

class CCmnDateControlsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void formatComboBox_data();
    void formatComboBox();
    void everyPatternIsOffered();
};

void CCmnDateControlsUiTest::formatComboBox_data()
{
    QTest::addColumn<bool>("showExample");
    QTest::addColumn<bool>("showPartialExamples");
    QTest::addColumn<QString>("text");

    QTest::newRow("pattern alone") << false << false << "mm/dd/yyyy";
    QTest::newRow("partial examples need the example") << false << true << "mm/dd/yyyy";
    QTest::newRow("example") << true << false << "mm/dd/yyyy E.g. '05/17/1987'";
    QTest::newRow("partial examples") << true << true << "mm/dd/yyyy E.g. '05/17/1987' or '05/1987' or '1987'";
}

void CCmnDateControlsUiTest::formatComboBox()
{
    QFETCH(bool, showExample);
    QFETCH(bool, showPartialExamples);
    QWidget parent;
    const CCmnDate sample = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987);
    CCmnComboBox* combo = CmnMakeDateFormatComboBox({"[mm/[dd/]]yyyy", "[[d/]MMM/]yy"}, showExample,
                                                    showPartialExamples, sample, &parent);
    QCOMPARE(combo->parent(), &parent);
    QCOMPARE(combo->count(), 2);
    QTEST(combo->itemText(0), "text");
    QCOMPARE(combo->itemData(0).toString(), QStringLiteral("[mm/[dd/]]yyyy"));
    QVERIFY(combo->itemIcon(0).isNull());
    QVERIFY(combo->itemText(1).startsWith("d/MMM/yy"));
    if (showExample)
        QVERIFY(combo->itemText(1).startsWith("d/MMM/yy E.g. '17/MAY/87'"));
}

void CCmnDateControlsUiTest::everyPatternIsOffered()
{
    CTestClock clock(QDate(1987, 5, 17));
    QWidget parent;
    CCmnComboBox* combo =
        CmnMakeDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), &parent);
    QCOMPARE(combo->count(), 160);
    QCOMPARE(combo->itemText(0), QStringLiteral("mm/dd/yyyy E.g. '05/17/1987'"));
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemData(i).toString(), CCmnDate::OutputFormats().at(i));
}

VORLIN_TEST_MAIN(CCmnDateControlsUiTest)
#include "CmnDateControlsUiTest.moc"

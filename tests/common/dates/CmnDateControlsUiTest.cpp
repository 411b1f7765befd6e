// The combo box of date patterns.

#include "support/VorlinTestUi.h"

#include <QAction>
#include <QActionGroup>
#include <QSignalSpy>

#include "common/dates/CmnDateControls.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLineEdit.h"

// Each private slot is a Qt Test case; a slot ending in _data supplies rows to the slot of the
// same name, which reads them with QFETCH or QTEST.
class CCmnDateControlsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void formatComboBox_data();
    void formatComboBox();
    void everyPatternIsOffered();

    void enumFactories_data();
    void enumFactories();
    void visibleItems();
    void valueIsClamped_data();
    void valueIsClamped();
    void setIndexAndExchange();
    void periodActions();
    void periodActionIndexes();

    void dateLineEditPlaceholder_data();
    void dateLineEditPlaceholder();
    void typedDateIsRead();
    void untouchedDateIsKept_data();
    void untouchedDateIsKept();
    void emptyRequiredDateIsRefused();
};

void CCmnDateControlsUiTest::formatComboBox_data()
{
    QTest::addColumn<bool>("showExample");
    QTest::addColumn<bool>("showPartialExamples");
    QTest::addColumn<QString>("text");

    // The item text drops the brackets of the optional parts, so [mm/[dd/]]yyyy shows as
    // mm/dd/yyyy; partial examples appear only with the example, so the second row reads like the
    // first.
    QTest::newRow("pattern alone") << false << false << "mm/dd/yyyy";
    QTest::newRow("partial examples need the example") << false << true << "mm/dd/yyyy";
    QTest::newRow("example") << true << false << "mm/dd/yyyy E.g. '05/17/1987'";
    // Partial examples drop the optional parts one level at a time: 05/17/1987, then 05/1987, then
    // 1987.
    QTest::newRow("partial examples") << true << true << "mm/dd/yyyy E.g. '05/17/1987' or '05/1987' or '1987'";
}

void CCmnDateControlsUiTest::formatComboBox()
{
    QFETCH(bool, showExample);
    QFETCH(bool, showPartialExamples);
    QWidget parent;
    const CCmnDate sample = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987);
    // The box is made a child of parent, so it is destroyed with it.
    CCmnComboBox* combo = CmnMakeDateFormatComboBox({"[mm/[dd/]]yyyy", "[[d/]MMM/]yy"}, showExample,
                                                    showPartialExamples, sample, &parent);
    QCOMPARE(combo->parent(), &parent);
    QCOMPARE(combo->count(), 2);
    QTEST(combo->itemText(0), "text");
    // The item data keeps the raw pattern with its brackets, so the chosen pattern can be read
    // back as written.
    QCOMPARE(combo->itemData(0).toString(), QStringLiteral("[mm/[dd/]]yyyy"));
    QVERIFY(combo->itemIcon(0).isNull());
    // For the second pattern the example writes the month name in capitals and a two-digit year:
    // '17/MAY/87'.
    QVERIFY(combo->itemText(1).startsWith("d/MMM/yy"));
    if (showExample)
        QVERIFY(combo->itemText(1).startsWith("d/MMM/yy E.g. '17/MAY/87'"));
}

void CCmnDateControlsUiTest::everyPatternIsOffered()
{
    // CTestClock fixes today to 17 May 1987, so the examples built from CCmnDate::Today() are
    // predictable.
    CTestClock clock(QDate(1987, 5, 17));
    QWidget parent;
    CCmnComboBox* combo =
        CmnMakeDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), &parent);
    // There is one item per entry of OutputFormats, in the same order.
    QCOMPARE(combo->count(), 160);
    QCOMPARE(combo->itemText(0), QStringLiteral("mm/dd/yyyy E.g. '05/17/1987'"));
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemData(i).toString(), CCmnDate::OutputFormats().at(i));
}

void CCmnDateControlsUiTest::enumFactories_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("plural");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("data");
    // An empty list stands for every value in enum order; a given list chooses the items and their
    // order, e.g. {2, 0} gives Years then Days; plural picks Days or Month forms, and the prefix
    // precedes every text.
    QTest::newRow("span units, all") << "unit" << QList<int>{} << true << QStringList{"> Days", "> Months", "> Years"}
                                     << QList<int>{0, 1, 2};
    QTest::newRow("span units, two") << "unit" << QList<int>{2, 0} << true << QStringList{"> Years", "> Days"}
                                     << QList<int>{2, 0};
    QTest::newRow("span units, singular") << "unit" << QList<int>{1} << false << QStringList{"> Month"}
                                          << QList<int>{1};
    QTest::newRow("periods, all") << "period" << QList<int>{} << false
                                  << QStringList{"> Century", "> Decade", "> Half Decade", "> Year", "> Quarter",
                                                 "> Month"}
                                  << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("periods, plural") << "period" << QList<int>{4} << true << QStringList{"> Quarters"} << QList<int>{4};
    // The precision box takes no plural flag.
    QTest::newRow("precisions") << "precision" << QList<int>{} << false
                                << QStringList{"> Year, Month, Day", "> Year, Month", "> Year"} << QList<int>{0, 1, 2};
}

void CCmnDateControlsUiTest::enumFactories()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, values);
    QFETCH(bool, plural);
    QWidget parent;
    // An empty list is passed as nullptr, which asks for all values.
    const QList<int>* list = values.isEmpty() ? nullptr : &values;
    const QString prefix = QStringLiteral("> ");
    CCmnComboBox* combo = nullptr;
    if (kind == "unit")
        combo = CmnMakeDateSpanUnitComboBox(list, plural, prefix, &parent);
    else if (kind == "period")
        combo = CmnMakeDatePeriodComboBox(list, plural, prefix, &parent);
    else
        combo = CmnMakeDateSpanPrecisionComboBox(list, prefix, &parent);
    QCOMPARE(combo->parent(), &parent);
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < combo->count(); ++i)
    {
        texts.append(combo->itemText(i));
        data.append(combo->itemData(i).toInt());
    }
    QTEST(texts, "texts");
    QTEST(data, "data");
    // With this few items every one is visible at once.
    QCOMPARE(combo->maxVisibleItems(), combo->count());
}

void CCmnDateControlsUiTest::visibleItems()
{
    QList<int> many;
    // 25 entries cycling through the six periods; repeated values are allowed.
    for (int i = 0; i < 25; ++i)
        many.append(i % 6);
    QWidget parent;
    CCmnComboBox* combo = CmnMakeDatePeriodComboBox(&many, false, QString(), &parent);
    QCOMPARE(combo->count(), 25);
    // The visible count is capped at 20 once there are more items.
    QCOMPARE(combo->maxVisibleItems(), 20);
}

void CCmnDateControlsUiTest::valueIsClamped_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("precision");
    QTest::newRow("in range") << QVariant(1) << 1 << 1 << 1;
    // Stored values outside the enum are clamped: 9 gives each enum's highest value (2, 5, 2), -3
    // its lowest, and an empty box gives 0.
    QTest::newRow("too large") << QVariant(9) << 2 << 5 << 2;
    QTest::newRow("negative") << QVariant(-3) << 0 << 0 << 0;
    QTest::newRow("empty box") << QVariant() << 0 << 0 << 0;
}

void CCmnDateControlsUiTest::valueIsClamped()
{
    QFETCH(QVariant, data);
    CCmnComboBox combo;
    if (data.isValid())
        combo.addItem(QStringLiteral("x"), data);
    QTEST(int(CmnDateSpanUnitComboBoxValue(&combo)), "unit");
    QTEST(int(CmnDatePeriodComboBoxValue(&combo)), "period");
    QTEST(int(CmnDateSpanPrecisionComboBoxValue(&combo)), "precision");
}

void CCmnDateControlsUiTest::setIndexAndExchange()
{
    QWidget parent;
    CCmnComboBox* combo = CmnMakeDatePeriodComboBox(nullptr, true, QString(), &parent);
    CmnSetDatePeriodComboBoxIndex(combo, 3);
    QCOMPARE(combo->currentIndex(), 3);
    // Indexes past the last item or below 0 are ignored, so the index stays at 3.
    CmnSetDatePeriodComboBoxIndex(combo, 6);
    CmnSetDatePeriodComboBoxIndex(combo, -1);
    QCOMPARE(combo->currentIndex(), 3);

    ECmnDatePeriod period = ECmnDatePeriod::Quarter;
    // A CCmnDataExchange made with false loads values into controls and one made with true saves
    // controls back into values; the same two objects serve all three boxes.
    CCmnDataExchange load(false);
    // Quarter sits at index 4 in period order (Century, Decade, Half Decade, Year, Quarter,
    // Month).
    QVERIFY(CmnDxDatePeriodComboBox(load, period, combo));
    QCOMPARE(combo->currentIndex(), 4);
    combo->setCurrentIndex(1);
    CCmnDataExchange save(true);
    QVERIFY(CmnDxDatePeriodComboBox(save, period, combo));
    // Index 1 saves back as Decade.
    QCOMPARE(period, ECmnDatePeriod::Decade);

    CCmnComboBox* units = CmnMakeDateSpanUnitComboBox(nullptr, true, QString(), &parent);
    ECmnDateSpanUnit unit = ECmnDateSpanUnit::Years;
    QVERIFY(CmnDxDateSpanUnitComboBox(load, unit, units));
    // Years sits at index 2 in unit order.
    QCOMPARE(units->currentIndex(), 2);
    CmnSetDateSpanUnitComboBoxIndex(units, 0);
    QVERIFY(CmnDxDateSpanUnitComboBox(save, unit, units));
    QCOMPARE(unit, ECmnDateSpanUnit::Days);

    CCmnComboBox* precisions = CmnMakeDateSpanPrecisionComboBox(nullptr, QString(), &parent);
    ECmnDateSpanPrecision precision = ECmnDateSpanPrecision::YearMonth;
    QVERIFY(CmnDxDateSpanPrecisionComboBox(load, precision, precisions));
    CmnSetDateSpanPrecisionComboBoxIndex(precisions, 2);
    QVERIFY(CmnDxDateSpanPrecisionComboBox(save, precision, precisions));
    QCOMPARE(precision, ECmnDateSpanPrecision::Year);
}

void CCmnDateControlsUiTest::periodActions()
{
    // The receiver lives on the heap because its slot deletes it; the group and actions are its
    // children and go with it.
    auto* receiver = new QObject;
    QActionGroup* group = CmnMakeDatePeriodActionGroup(receiver, SLOT(deleteLater()), QStringLiteral("Group by %1"));
    QCOMPARE(group->parent(), receiver);
    const QList<QAction*> actions = group->actions();
    QStringList texts, tips;
    for (QAction* action : actions)
    {
        texts.append(action->text());
        tips.append(action->statusTip());
        QVERIFY(action->isCheckable());
        QCOMPARE(action->parent(), receiver);
    }
    QCOMPARE(texts, QStringList({"By Century", "By Decade", "By Half Decade", "By Year", "By Quarter", "By Month"}));
    // The status tip fills %1 with the period's name in lower case.
    QCOMPARE(tips.at(2), QStringLiteral("Group by half decade"));
    // Each action reaches the receiver's slot.
    QSignalSpy destroyed(receiver, &QObject::destroyed);
    actions.at(3)->trigger();
    // deleteLater only posts a deferred delete; sending the posted DeferredDelete events runs it
    // now, so destroyed fires exactly once.
    QCoreApplication::sendPostedEvents(receiver, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
}

void CCmnDateControlsUiTest::periodActionIndexes()
{
    QObject receiver;
    // A null slot is accepted, giving actions with no connection.
    QActionGroup* group = CmnMakeDatePeriodActionGroup(&receiver, nullptr, QStringLiteral("%1"));
    CmnCheckDatePeriodAction(group, 4);
    QVERIFY(group->actions().at(4)->isChecked());
    // Out-of-range indexes leave the checked action unchanged.
    CmnCheckDatePeriodAction(group, 6);
    CmnCheckDatePeriodAction(group, -1);
    QCOMPARE(group->checkedAction(), group->actions().at(4));
    int index = -1;
    QVERIFY(CmnDatePeriodActionIndex(group, group->actions().at(5), &index));
    QCOMPARE(index, 5);
    QAction stranger(QStringLiteral("x"));
    // An action outside the group gives false.
    QVERIFY(!CmnDatePeriodActionIndex(group, &stranger, &index));
}

void CCmnDateControlsUiTest::dateLineEditPlaceholder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("placeholder");
    // An empty format takes the user's entry pattern from CCmnSystemSettings, set below to
    // [[dd/]mm/]yyyy and shown without brackets as dd/mm/yyyy.
    QTest::newRow("the user's pattern") << "" << "dd/mm/yyyy";
    QTest::newRow("a given pattern") << "[mm/[dd/]]yyyy" << "mm/dd/yyyy";
}

void CCmnDateControlsUiTest::dateLineEditPlaceholder()
{
    QFETCH(QString, format);
    // The settings are created for this case and destroyed at its end.
    CCmnSystemSettings::Create();
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[[dd/]mm/]yyyy"));
    QWidget parent;
    CCmnLineEdit* edit = CmnMakeDateLineEdit(format, &parent);
    QCOMPARE(edit->parent(), &parent);
    QTEST(edit->placeholderText(), "placeholder");
    // The pattern is shown only as a placeholder; the text starts empty.
    QVERIFY(edit->text().isEmpty());
    CCmnSystemSettings::Destroy();
}

void CCmnDateControlsUiTest::typedDateIsRead()
{
    QWidget parent;
    CCmnLineEdit* edit = CmnMakeDateLineEdit(QStringLiteral("[[dd/]mm/]yyyy"), &parent);
    CCmnDate date = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 1, 1, 2000);
    CCmnDataExchange load(false);
    QVERIFY(CmnDxLineEditDate(load, date, edit, 0, QStringLiteral("[[dd/]mm/]yyyy")));
    // Loading wrote the old date into the box, so it is selected for the typed keys to replace.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("17/05/1987"));
    CCmnDataExchange save(true);
    QVERIFY(CmnDxLineEditDate(save, date, edit, 0, QStringLiteral("[[dd/]mm/]yyyy")));
    QCOMPARE(date, CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987));
    // A year alone is a whole year.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("1990"));
    QVERIFY(CmnDxLineEditDate(save, date, edit, 0, QStringLiteral("[[dd/]mm/]yyyy")));
    // A year alone builds the whole of 1990: SpanDays 364, so 365 days.
    QCOMPARE(date.SpanDays(), qint64(364));
}

void CCmnDateControlsUiTest::untouchedDateIsKept_data()
{
    QTest::addColumn<CCmnDate>("date");
    // Whether the shown text, read as new, would give another date.
    QTest::addColumn<bool>("textDiffers");
    // A Julian or French republican date shown in the Gregorian pattern would read back as another
    // Gregorian date; the Gregorian day and month would not.
    QTest::newRow("Julian calendar") << CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 4, 10, 1582) << true;
    QTest::newRow("French republican") << CCmnDate::FromDayMonthYear(ECmnCalendar::FrenchRepublican, 1, 1, 3) << true;
    QTest::newRow("Gregorian day") << CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987) << false;
    CCmnDate month = CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 17, 5, 1987);
    // ToMonth widens the day to the whole of May 1987.
    month.ToMonth();
    QTest::newRow("month") << month << false;
}

void CCmnDateControlsUiTest::untouchedDateIsKept()
{
    QFETCH(CCmnDate, date);
    QVERIFY(!date.IsEmpty());
    const QString pattern = QStringLiteral("[[dd/]mm/]yyyy");
    QWidget parent;
    CCmnLineEdit* edit = CmnMakeDateLineEdit(pattern, &parent);
    CCmnDate value = date;
    CCmnDataExchange load(false);
    QVERIFY(CmnDxLineEditDate(load, value, edit, 0, pattern));
    QVERIFY(!edit->text().isEmpty());
    // Parsing the shown text as Gregorian is compared with the original date to confirm
    // textDiffers.
    QTEST(CCmnDate::Parse(edit->text(), pattern, ECmnCalendar::Gregorian) != date, "textDiffers");
    // OK without touching the box keeps the date exactly.
    CCmnDataExchange save(true);
    QVERIFY(CmnDxLineEditDate(save, value, edit, 0, pattern));
    // Saving with the text unchanged keeps the exact date, calendar included, even where the text
    // alone would give another date.
    QCOMPARE(value, date);
    // Typing a new date replaces it.
    edit->setText(QStringLiteral("02/03/1950"));
    // Edited text is parsed as a Gregorian date and replaces the stored value.
    QVERIFY(CmnDxLineEditDate(save, value, edit, 0, pattern));
    QCOMPARE(value, CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 2, 3, 1950));
}

void CCmnDateControlsUiTest::emptyRequiredDateIsRefused()
{
    CTestMessageBoxAnswerer answerer;
    // The answerer presses OK on any message box, so the refusal below does not block.
    answerer.Answer(QMessageBox::Ok);
    const QString pattern = QStringLiteral("[[dd/]mm/]yyyy");
    QWidget parent;
    CCmnLineEdit* edit = CmnMakeDateLineEdit(pattern, &parent);
    CCmnDate value;
    CCmnDataExchange load(false);
    QVERIFY(CmnDxLineEditDate(load, value, edit, CmnDx_Required, pattern));
    CCmnDataExchange save(true);
    // With CmnDx_Required and empty text the save fails and shows exactly one message.
    QVERIFY(!CmnDxLineEditDate(save, value, edit, CmnDx_Required, pattern));
    QCOMPARE(answerer.shown.size(), 1);
}

VORLIN_TEST_MAIN(CCmnDateControlsUiTest)
#include "CmnDateControlsUiTest.moc"

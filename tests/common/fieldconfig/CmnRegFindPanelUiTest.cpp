// The find panel: its widget, the count line, keeping the selection on the record
// shown (with the return codes of SelectRecNo) and the Find box's type-ahead.
#include "support/VorlinTestUi.h"

#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/fieldconfig/CmnRegFindPanel.h"
#include "common/register/CmnRegIndexListModel.h"
#include "common/register/RegFixture.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnWidget.h"

class CCmnRegFindPanelUiTest : public QObject
{
    Q_OBJECT
private slots:
    void widgetLayout();
    void countLine_data();
    void countLine();
    void countLineShowsTermsAsTyped();
    void selectRecNo();
    void selectRecNoWithoutSelection();
    void findText_data();
    void findText();
    void withoutView();
};

void CCmnRegFindPanelUiTest::widgetLayout()
{
    for (const QString& title : {QString(), QString("Dogs")})
    {
        CCmnRegFindPanel panel;
        panel.m_title = title;
        QScopedPointer<CCmnWidget> widget(panel.CreateWidget());
        auto* layout = qobject_cast<QVBoxLayout*>(widget->layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins());
        int item = 0;
        if (title.isEmpty())
            QVERIFY(!panel.TitleLabel());
        else
        {
            QCOMPARE(layout->itemAt(item++)->widget(), static_cast<QWidget*>(panel.TitleLabel()));
            QCOMPARE(panel.TitleLabel()->text(), title);
            QCOMPARE(panel.TitleLabel()->styleSheet(), QString("QLabel { font-size: 20pt; }"));
        }
        QLayout* find = layout->itemAt(item++)->layout();
        QVERIFY(find);
        QCOMPARE(qobject_cast<QLabel*>(find->itemAt(0)->widget())->text(), QString("Find: "));
        QCOMPARE(find->itemAt(1)->widget(), static_cast<QWidget*>(panel.FindEdit()));
        QCOMPARE(layout->itemAt(item++)->widget(), static_cast<QWidget*>(panel.ListView()));
        QCOMPARE(layout->itemAt(item++)->widget(), static_cast<QWidget*>(panel.CountLabel()));
        QVERIFY(panel.ListView()->uniformItemSizes());
        QVERIFY(panel.ListView()->alternatingRowColors());
        QCOMPARE(panel.ListView()->selectionMode(), QAbstractItemView::SingleSelection);
    }
    // A panel whose widget was never made cleans up after itself (checked by the
    // leak checker).
    CCmnRegFindPanel unused;
}

void CCmnRegFindPanelUiTest::countLine_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0 animals";
    QTest::newRow("one") << 1 << "1 animal";
    QTest::newRow("two") << 2 << "2 animals";
    QTest::newRow("thousands") << 12345 << "12,345 animals";
}

void CCmnRegFindPanelUiTest::countLine()
{
    QFETCH(int, records);
    CTestReg reg;
    reg.all.BeginRebuild();
    for (int i = 0; i < records; ++i)
        reg.all.Append(reg.all.EntryOf(QString("Animal %1").arg(i), i + 1));
    reg.all.EndRebuild();
    CCmnRegFindPanel panel;
    panel.SetIndex(&reg.all);
    panel.SetTerms("animal", "animals");
    QTEST(panel.CountLabel()->text(), "text");
}

// The user's terms in the count line show as typed, a tag in them not as formatting.
void CCmnRegFindPanelUiTest::countLineShowsTermsAsTyped()
{
    CTestReg reg;
    reg.Add(QString("Rex"));
    reg.Add(QString("Bella"));
    CCmnRegFindPanel panel;
    panel.SetIndex(&reg.all);
    panel.SetTerms("<b>ox</b> & cow", "<b>oxen</b> & cows");
    QCOMPARE(panel.CountLabel()->text(), QString("2 <b>oxen</b> & cows"));
    QCOMPARE(panel.CountLabel()->textFormat(), Qt::PlainText);
}

void CCmnRegFindPanelUiTest::selectRecNo()
{
    CTestReg reg;
    for (int i = 0; i < 200; ++i)
        reg.Add(QString("Animal %1").arg(i, 3, 10, QLatin1Char('0')));
    CCmnRegFindPanel panel;
    QScopedPointer<CCmnWidget> widget(panel.CreateWidget());
    widget->resize(200, 300);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));
    panel.SetIndex(&reg.all);

    // The record asked for is selected and scrolled into view: -1.
    QCOMPARE(panel.SelectRecNo(&reg, 150), -1);
    QCOMPARE(panel.SelectionChangedRecNo(), 150);
    QScrollBar* scroll = panel.ListView()->verticalScrollBar();
    QVERIFY(scroll->value() > 0);
    // The record already selected: -1, and no scrolling.
    scroll->setValue(0);
    QCOMPARE(panel.SelectRecNo(&reg, 150), -1);
    QCOMPARE(scroll->value(), 0);
    // A deleted record while another is selected: that other one.
    reg.DeleteRecord(20, true);
    QCOMPARE(panel.SelectRecNo(&reg, 20), 150);
    QCOMPARE(panel.SelectRecNo(&reg, 0), 150);
    QCOMPARE(panel.DoubleClickedRecNo(), 150);
    // Without a register nothing happens.
    QCOMPARE(panel.SelectRecNo(nullptr, 3), -1);
    QCOMPARE(panel.SelectionChangedRecNo(), 150);
}

void CCmnRegFindPanelUiTest::selectRecNoWithoutSelection()
{
    CTestReg reg;
    CCmnRegFindPanel panel;
    QScopedPointer<CCmnWidget> widget(panel.CreateWidget());
    panel.SetIndex(&reg.all);
    // An empty list: 0.
    QCOMPARE(panel.SelectRecNo(&reg, 0), 0);
    QCOMPARE(panel.SelectionChangedRecNo(), 0);

    const int bob = reg.Add("Bob");
    const int ann = reg.Add("Ann");
    QCOMPARE(bob, 1);
    // No selection and no record asked for: the first row's record.
    QCOMPARE(panel.SelectRecNo(&reg, 0), ann);
    QCOMPARE(panel.SelectionChangedRecNo(), ann);
}

void CCmnRegFindPanelUiTest::findText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected"); // empty: the selection stays where it was
    QTest::newRow("sm: the first name starting with SM") << "sm" << "SM";
    QTest::newRow("blanks around") << "  smi  " << "SMITH";
    QTest::newRow("upper case") << "SMY" << "Smythe";
    QTest::newRow("accent folded") << "sme" << "Sméagol";
    QTest::newRow("white space runs") << "ann   le" << "Ann Lee";
    QTest::newRow("no match") << "zz" << "";
    QTest::newRow("only blanks") << "   " << "";
}

void CCmnRegFindPanelUiTest::findText()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    CTestReg reg;
    QMap<QString, int> recNos;
    for (const QString& name : QStringList{"Smythe", "SMITH", "Ash", "Sméagol", "sm", "SM", "Ann Lee", "Bramble"})
        recNos.insert(name, reg.Add(name));
    CCmnRegFindPanel panel;
    QScopedPointer<CCmnWidget> widget(panel.CreateWidget());
    panel.SetIndex(&reg.all);
    QCOMPARE(panel.SelectRecNo(&reg, recNos.value("Bramble")), -1);

    const int result = panel.FindText(typed);
    const int expected = selected.isEmpty() ? recNos.value("Bramble") : recNos.value(selected);
    QCOMPARE(panel.SelectionChangedRecNo(), expected);
    QCOMPARE(result, typed.trimmed().isEmpty() ? 0 : expected);
}

void CCmnRegFindPanelUiTest::withoutView()
{
    CCmnRegFindPanel panel;
    // No index attached: nothing to find.
    QCOMPARE(panel.FindText("a"), 0);
    CTestReg reg;
    reg.Add("Ann");
    panel.SetIndex(&reg.all);
    QCOMPARE(panel.Model()->rowCount(), 1);
    // The view goes with its widget; the panel then answers as having none.
    panel.CreateWidget();
    delete panel.ListView()->parentWidget();
    QVERIFY(!panel.ListView());
    QCOMPARE(panel.SelectRecNo(&reg, 1), -1);
    QCOMPARE(panel.FindText("a"), 0);
    QCOMPARE(panel.SelectionChangedRecNo(), 0);
}

VORLIN_TEST_MAIN(CCmnRegFindPanelUiTest)
#include "CmnRegFindPanelUiTest.moc"

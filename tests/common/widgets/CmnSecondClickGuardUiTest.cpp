// A window that a click opens under the pointer: the second click of a double-click
// neither acts in it nor takes its focus, whatever the window is told of the pointer
// when it appears, while the clicked window and later clicks act as before. The clicks
// go through the window system's path with its times, as a user's do.
#include "support/VorlinTestUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QVBoxLayout>

#include "common/widgets/CmnSecondClickGuard.h"

namespace
{
// A chart's stand-in: a press on it opens the other window, as a click on a chart
// box opens a question or a record window.
class COpeningWidget : public QWidget
{
public:
    explicit COpeningWidget(QWidget* opens, QWidget* parent) : QWidget(parent), m_opens(opens) {}
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        if (!m_opens->isVisible())
        {
            m_opens->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_opens));
        }
        event->accept();
    }

private:
    QWidget* m_opens;
};
}

class CCmnSecondClickGuardUiTest : public QObject
{
    Q_OBJECT
private slots:
    void secondClick_data();
    void secondClick();
};

void CCmnSecondClickGuardUiTest::secondClick_data()
{
    QTest::addColumn<QString>("target"); // where the second click lands: "button", "edit" or "clicked"
    QTest::addColumn<int>("news");       // what the opened window is told before the second click
    QTest::addColumn<int>("gap");        // milliseconds between the two presses
    QTest::addColumn<int>("offset");     // pixels right of the first click
    QTest::addColumn<bool>("fActs");
    const QList<QPair<int, const char*>> news{
        {TestPointerNews_None, "nothing before"},
        {TestPointerNews_Enter, "the pointer's entering before"},
        {TestPointerNews_MoveAtTime, "a move at its time before"},
        {TestPointerNews_MoveWithoutTime, "a move without a time before"},
        {TestPointerNews_ToolkitMove, "the toolkit's move before"},
        {TestPointerNews_All, "all of them before"},
    };
    // A quick double-click and a slow one, both within the interval.
    for (int gap : {100, 350})
    {
        for (const auto& told : news)
        {
            QTest::addRow("a text of the opened window, %d ms, %s", gap, told.second)
                << "edit" << told.first << gap << 0 << false;
            QTest::addRow("a button of the opened window, %d ms, %s", gap, told.second)
                << "button" << told.first << gap << 0 << false;
        }
        QTest::addRow("the clicked window itself, %d ms", gap)
            << "clicked" << int(TestPointerNews_None) << gap << 0 << true;
    }
    QTest::newRow("a button, the click after the interval")
        << "button" << int(TestPointerNews_All) << 1000 << 0 << true;
    QTest::newRow("a button, the click farther away") << "button" << int(TestPointerNews_All) << 100 << 20 << true;
}

void CCmnSecondClickGuardUiTest::secondClick()
{
    QFETCH(QString, target);
    QFETCH(int, news);
    QFETCH(int, gap);
    QFETCH(int, offset);
    QFETCH(bool, fActs);

    // The rows' times are the toolkit's usual interval's: 350 ms within it, 1000 past it.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QVERIFY2(interval > 350 && interval < 1000, qPrintable(QString::number(interval)));
    // Far apart in time from any other row's clicks.
    static int s_time = 100000;
    s_time += 100000;

    // A record window's stand-in: the name has the focus, a breeder's text and a
    // button stand further down.
    QWidget opened;
    auto* name = new QLineEdit(QStringLiteral("Thornbury Midnight Sonata"), &opened);
    auto* edit = new QLineEdit(QStringLiteral("Edwina Castleford"), &opened);
    auto* button = new QPushButton(QStringLiteral("Add New Dog"), &opened);
    name->setGeometry(10, 10, 200, 30);
    edit->setGeometry(10, 50, 200, 30);
    button->setGeometry(10, 90, 200, 30);
    name->setFocus();

    QWidget chart;
    auto* clicked = new COpeningWidget(&opened, &chart);
    new CCmnSecondClickGuard(clicked);
    auto* layout = new QVBoxLayout(&chart);
    layout->addWidget(clicked);
    chart.setGeometry(100, 100, 500, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // The opened window stands with the control under the pointer.
    const QPoint first = clicked->mapToGlobal(clicked->rect().center());
    QWidget* under = target == QLatin1String("edit") ? static_cast<QWidget*>(edit) : button;
    opened.move(first - under->geometry().center());
    QSignalSpy pressed(button, &QPushButton::clicked);

    TestClickAt(chart.windowHandle(), first, s_time);
    QVERIFY(opened.isVisible());
    QCOMPARE(clicked->presses, 1);
    QCOMPARE(opened.focusWidget(), name);
    const QPoint second = first + QPoint(offset, 0);
    const int secondTime = s_time + gap;
    if (target == QLatin1String("clicked"))
    {
        opened.hide();
        TestClickAt(chart.windowHandle(), second, secondTime);
        QCOMPARE(clicked->presses == 2, fActs);
        return;
    }
    TestTellPointerOver(opened.windowHandle(), first, ETestPointerNews(news), s_time + gap / 2);
    TestClickAt(opened.windowHandle(), second, secondTime);
    // What the user types next goes where the focus is.
    QCOMPARE(opened.focusWidget() != name, fActs);
    if (target == QLatin1String("edit"))
    {
        // A double-click in a text selects the word under it.
        QVERIFY(!edit->hasSelectedText());
    }
    else
    {
        QCOMPARE(pressed.count() == 1, fActs);
    }

    // Whatever came before, a click well after it acts in the opened window.
    pressed.clear();
    TestClickAt(opened.windowHandle(), button->mapToGlobal(button->rect().center()), secondTime + 10 * interval);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(opened.focusWidget(), button);
}

VORLIN_TEST_MAIN(CCmnSecondClickGuardUiTest)
#include "CmnSecondClickGuardUiTest.moc"

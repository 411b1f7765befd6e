// A window that a click opens under the pointer: the second click of a double-click
// neither acts in it nor takes its focus, nor reaches any of its controls at all,
// whatever opened it and whatever the window is told of the pointer when it appears,
// while the clicked window, later clicks and a right or middle click there act as
// before. The clicks go through the
// window system's path with its times, as a user's do, and the guard is the one the
// test's application has from its start, as the program's has.
#include "support/VorlinTestUi.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
void ShowAndWait(QWidget* window)
{
    if (window->isVisible())
        return;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// A chart's stand-in: a press on it opens the other window, as a click on a chart
// box or on a record window's photo opens a window.
class COpeningWidget : public QWidget
{
public:
    explicit COpeningWidget(QWidget* opens, QWidget* parent) : QWidget(parent), m_opens(opens) {}
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        ShowAndWait(m_opens);
        event->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        ++doubleClicks;
        QWidget::mouseDoubleClickEvent(event);
    }

private:
    QWidget* m_opens;
};

// Notes the mouse buttons' events that reach the windows and widgets it watches.
class CButtonEventCount : public QObject
{
public:
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease)
            seen << QStringLiteral("%1 to %2").arg(int(type)).arg(watched->metaObject()->className());
        return false;
    }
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
    QTest::addColumn<bool>("fOnRelease"); // the window opens on the release, as a button's does
    QTest::addColumn<QString>("target");  // where the second click lands: "button", "edit" or "clicked"
    QTest::addColumn<int>("news");        // what the opened window is told before the second click
    QTest::addColumn<int>("gap");         // milliseconds between the two presses
    QTest::addColumn<int>("offset");      // pixels right of the first click
    QTest::addColumn<int>("mouseButton"); // the second click's
    QTest::addColumn<bool>("fActs");
    const QList<QPair<int, const char*>> news{
        {TestPointerNews_None, "nothing before"},
        {TestPointerNews_Enter, "the pointer's entering before"},
        {TestPointerNews_MoveWithoutTime, "a move without a time before"},
        {TestPointerNews_MoveBeforeClick, "a move timed before the first click before"},
        {TestPointerNews_MoveAtTime, "a move at its time before"},
        {TestPointerNews_ToolkitMove, "the toolkit's move before"},
        {TestPointerNews_All, "all of them before"},
    };
    const int left = Qt::LeftButton;
    for (const bool fOnRelease : {false, true})
    {
        const char* opener = fOnRelease ? "a button" : "a box";
        // A quick double-click and a slow one, both within the interval.
        for (int gap : {100, 350})
        {
            for (const auto& told : news)
            {
                QTest::addRow("%s opens, a text of the opened window, %d ms, %s", opener, gap, told.second)
                    << fOnRelease << "edit" << told.first << gap << 0 << left << false;
                QTest::addRow("%s opens, a button of the opened window, %d ms, %s", opener, gap, told.second)
                    << fOnRelease << "button" << told.first << gap << 0 << left << false;
            }
            QTest::addRow("%s opens, the clicked window itself, %d ms", opener, gap)
                << fOnRelease << "clicked" << int(TestPointerNews_None) << gap << 0 << left << true;
        }
        QTest::addRow("%s opens, a button, the click after the interval", opener)
            << fOnRelease << "button" << int(TestPointerNews_All) << 1000 << 0 << left << true;
        QTest::addRow("%s opens, a button, the click farther away", opener)
            << fOnRelease << "button" << int(TestPointerNews_All) << 100 << 20 << left << true;
        // No double-click begins with a left press and ends with another button: a
        // right click for a control's menu, or a middle one, goes where it lands.
        QTest::addRow("%s opens, a right click on a button of the opened window", opener)
            << fOnRelease << "button" << int(TestPointerNews_All) << 100 << 0 << int(Qt::RightButton) << true;
        QTest::addRow("%s opens, a middle click on a button of the opened window", opener)
            << fOnRelease << "button" << int(TestPointerNews_All) << 100 << 0 << int(Qt::MiddleButton) << true;
    }
}

void CCmnSecondClickGuardUiTest::secondClick()
{
    QFETCH(bool, fOnRelease);
    QFETCH(QString, target);
    QFETCH(int, news);
    QFETCH(int, gap);
    QFETCH(int, offset);
    QFETCH(int, mouseButton);
    QFETCH(bool, fActs);
    const auto secondButton = Qt::MouseButton(mouseButton);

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
    CButtonEventCount reached;
    for (QWidget* widget : {&opened, static_cast<QWidget*>(name), static_cast<QWidget*>(edit),
                            static_cast<QWidget*>(button)})
        widget->installEventFilter(&reached);
    // The window itself: the toolkit hands a control no release it had no press for,
    // but the window gets it all the same.
    opened.winId();
    opened.windowHandle()->installEventFilter(&reached);

    // The window of the first click: a box that opens the other window on the press,
    // and a button that opens it once clicked.
    QWidget chart;
    auto* box = new COpeningWidget(&opened, &chart);
    auto* opener = new QPushButton(QStringLiteral("Add New"), &chart);
    int openerClicks = 0;
    connect(opener, &QPushButton::clicked, &opened, [&] {
        ++openerClicks;
        ShowAndWait(&opened);
    });
    auto* layout = new QVBoxLayout(&chart);
    layout->addWidget(box, 1);
    layout->addWidget(opener);
    chart.setGeometry(100, 100, 500, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QWidget* const clicked = fOnRelease ? static_cast<QWidget*>(opener) : box;
    const auto clicks = [&] { return fOnRelease ? openerClicks : box->presses; };

    // The opened window stands with the control under the pointer.
    const QPoint first = clicked->mapToGlobal(clicked->rect().center());
    QWidget* under = target == QLatin1String("edit") ? static_cast<QWidget*>(edit) : button;
    opened.move(first - under->geometry().center());
    QSignalSpy pressed(button, &QPushButton::clicked);

    TestClickAt(chart.windowHandle(), first, s_time);
    QVERIFY(opened.isVisible());
    QCOMPARE(clicks(), 1);
    QCOMPARE(opened.focusWidget(), name);
    const QPoint second = first + QPoint(offset, 0);
    const int secondTime = s_time + gap;
    if (target == QLatin1String("clicked"))
    {
        // A double-click in the window it began in is one, as on a list's row.
        opened.hide();
        TestClickAt(chart.windowHandle(), second, secondTime);
        QCOMPARE(clicks() == 2, fActs);
        if (!fOnRelease)
            QCOMPARE(box->doubleClicks, 1);
        return;
    }
    reached.seen.clear();
    TestTellPointerOver(opened.windowHandle(), first, ETestPointerNews(news), s_time + gap / 2);
    TestClickAt(opened.windowHandle(), second, secondTime, secondButton);
    // What the user types next goes where the focus is.
    QCOMPARE(opened.focusWidget() != name, fActs);
    if (target == QLatin1String("edit"))
    {
        // A double-click in a text selects the word under it.
        QVERIFY(!edit->hasSelectedText());
    }
    else if (secondButton == Qt::LeftButton)
    {
        QCOMPARE(pressed.count() == 1, fActs);
    }
    else
    {
        // Another button presses no push button, but its press comes to it.
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(reached.seen.contains(QStringLiteral("%1 to QPushButton").arg(int(QEvent::MouseButtonPress))), fActs);
    }
    // Neither its press nor its release comes to the window or any of its controls.
    if (!fActs)
        QCOMPARE(reached.seen, QStringList());

    // Whatever came before, a click well after it acts in the opened window.
    pressed.clear();
    TestClickAt(opened.windowHandle(), button->mapToGlobal(button->rect().center()), secondTime + 10 * interval);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(opened.focusWidget(), button);
}

VORLIN_TEST_MAIN(CCmnSecondClickGuardUiTest)
#include "CmnSecondClickGuardUiTest.moc"

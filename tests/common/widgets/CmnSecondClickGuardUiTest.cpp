// A window that a click opens under the pointer: the second click of a double-click
// does not act in it, while the clicked window and later clicks act as before. The
// clicks go through the window system's path with its times, as a user's do.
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
    QTest::addColumn<bool>("fLate");     // after the double-click interval
    QTest::addColumn<int>("offset");     // pixels right of the first click
    QTest::addColumn<bool>("fActs");
    QTest::newRow("a button of the opened window") << "button" << false << 0 << false;
    QTest::newRow("a text of the opened window") << "edit" << false << 0 << false;
    QTest::newRow("a button, the click after the interval") << "button" << true << 0 << true;
    QTest::newRow("a button, the click farther away") << "button" << false << 20 << true;
    QTest::newRow("the clicked window itself") << "clicked" << false << 0 << true;
}

void CCmnSecondClickGuardUiTest::secondClick()
{
    QFETCH(QString, target);
    QFETCH(bool, fLate);
    QFETCH(int, offset);
    QFETCH(bool, fActs);

    // Far apart in time from any other row's clicks.
    static int s_time = 100000;
    s_time += 100000;
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    QWidget opened;
    auto* button = new QPushButton(QStringLiteral("Add New Dog"), &opened);
    auto* edit = new QLineEdit(QStringLiteral("Breeder Name"), &opened);
    button->setGeometry(10, 10, 200, 30);
    edit->setGeometry(10, 50, 200, 30);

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
    const QPoint second = first + QPoint(offset, 0);
    const int secondTime = s_time + (fLate ? interval + 100 : interval / 4);
    if (target == QLatin1String("clicked"))
    {
        opened.hide();
        TestClickAt(chart.windowHandle(), second, secondTime);
        QCOMPARE(clicked->presses == 2, fActs);
    }
    else if (target == QLatin1String("edit"))
    {
        TestClickAt(opened.windowHandle(), second, secondTime);
        // A double-click in a text selects the word under it.
        QCOMPARE(!edit->selectedText().isEmpty(), fActs);
    }
    else
    {
        TestClickAt(opened.windowHandle(), second, secondTime);
        QCOMPARE(pressed.count() == 1, fActs);
    }

    // Whatever came before, a click well after it acts in the opened window.
    if (target != QLatin1String("clicked"))
    {
        pressed.clear();
        button->setFocus();
        TestClickAt(opened.windowHandle(), button->mapToGlobal(button->rect().center()), secondTime + 10 * interval);
        QCOMPARE(pressed.count(), 1);
    }
}

VORLIN_TEST_MAIN(CCmnSecondClickGuardUiTest)
#include "CmnSecondClickGuardUiTest.moc"

// The popup menu that mirrors actions: copies take the source's state once, and
// choosing a copy triggers its source.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QSignalSpy>
#include <QTimer>

#include "common/widgets/CmnMenu.h"

namespace
{
// Chooses the action, or dismisses the menu, once its loop runs.
void WhenShown(CCmnMenu& menu, QAction* choice)
{
    // The zero-delay timer fires only once ExecMirrored's modal loop is processing events, so
    // WhenShown must be called before ExecMirrored; the menu is the timer's context object and is
    // captured by reference, so it must outlive the loop.
    QTimer::singleShot(0, &menu, [&menu, choice] {
        // A null choice dismisses the menu with Escape, so nothing is chosen.
        if (choice)
        {
            // Making the action active before pressing Return picks exactly that action, wherever
            // it sits, even after a separator.
            menu.setActiveAction(choice);
            QTest::keyClick(&menu, Qt::Key_Return);
        }
        else
            QTest::keyClick(&menu, Qt::Key_Escape);
    });
}
}

class CCmnMenuUiTest : public QObject
{
    Q_OBJECT
private slots:
    void copiesTakeState();
    void choosingCopyTriggersSource();
    void dismissTriggersNothing();
    void plainActionTriggersNothingElse();
    void triggerSourceDirectly();
    void currentPopupWhileCommandRuns_data();
    void currentPopupWhileCommandRuns();
};

// A copy takes the text it is given, not the source's, but it takes the checkable, checked and
// enabled states the source has when the copy is added.
void CCmnMenuUiTest::copiesTakeState()
{
    QAction checkable(QStringLiteral("Show grid"));
    checkable.setCheckable(true);
    checkable.setChecked(true);
    QAction disabled(QStringLiteral("Delete record"));
    disabled.setEnabled(false);
    CCmnMenu menu;
    QAction* first = menu.AddMirroredAction(QStringLiteral("Grid"), &checkable);
    QAction* second = menu.AddMirroredAction(QStringLiteral("Delete"), &disabled);
    QCOMPARE(menu.actions(), QList<QAction*>({first, second}));
    QCOMPARE(first->text(), QStringLiteral("Grid"));
    QVERIFY(first->isCheckable());
    QVERIFY(first->isChecked());
    QVERIFY(!second->isEnabled());
    QVERIFY(!second->isCheckable());
    // Later changes of the source do not reach the copy.
    disabled.setEnabled(true);
    QVERIFY(!second->isEnabled());
    // SourceAction maps a copy back to the action it mirrors; IsMirroredAction answers false for a
    // null pointer rather than failing.
    QCOMPARE(menu.SourceAction(first), &checkable);
    QVERIFY(menu.IsMirroredAction(second));
    QVERIFY(!menu.IsMirroredAction(nullptr));
    // A menu that is never given a position keeps (-1, -1), the value that means it opens at the
    // pointer.
    QCOMPARE(menu.m_position, QPoint(-1, -1));
}

void CCmnMenuUiTest::choosingCopyTriggersSource()
{
    QAction source(QStringLiteral("Edit record"));
    QSignalSpy triggered(&source, &QAction::triggered);
    CCmnMenu menu;
    QAction* copy = menu.AddMirroredAction(QStringLiteral("Edit"), &source);
    // Any point other than (-1, -1) counts as a position; here it only has to open the menu so
    // that the timer can choose.
    menu.m_position = QPoint(20, 30);
    WhenShown(menu, copy);
    // The source is triggered inside ExecMirrored, so the spy already counts one when the call
    // returns the chosen copy.
    QCOMPARE(menu.ExecMirrored(), copy);
    QCOMPARE(triggered.count(), 1);
}

void CCmnMenuUiTest::dismissTriggersNothing()
{
    QAction source(QStringLiteral("Edit record"));
    QSignalSpy triggered(&source, &QAction::triggered);
    CCmnMenu menu;
    menu.AddMirroredAction(QStringLiteral("Edit"), &source);
    // No position: the menu opens at the pointer.
    menu.m_position = QPoint(-1, -1);
    WhenShown(menu, nullptr);
    // Escape makes ExecMirrored return null, and no source is triggered.
    QCOMPARE(menu.ExecMirrored(), static_cast<QAction*>(nullptr));
    QCOMPARE(triggered.count(), 0);
}

void CCmnMenuUiTest::plainActionTriggersNothingElse()
{
    QAction source(QStringLiteral("Edit record"));
    QSignalSpy triggered(&source, &QAction::triggered);
    CCmnMenu menu;
    menu.AddMirroredAction(QStringLiteral("Edit"), &source);
    menu.addSeparator();
    // An action added with addAction mirrors nothing: choosing it returns it, no source fires, and
    // TriggerSource on it answers false.
    QAction* plain = menu.addAction(QStringLiteral("Copy"));
    WhenShown(menu, plain);
    QCOMPARE(menu.ExecMirrored(), plain);
    QCOMPARE(triggered.count(), 0);
    QVERIFY(!menu.TriggerSource(plain));
}

void CCmnMenuUiTest::triggerSourceDirectly()
{
    QAction source(QStringLiteral("Select"));
    QSignalSpy triggered(&source, &QAction::triggered);
    CCmnMenu menu;
    QAction* copy = menu.AddMirroredAction(QStringLiteral("Select"), &source);
    // TriggerSource fires a copy's source without showing the menu and answers true.
    QVERIFY(menu.TriggerSource(copy));
    QCOMPARE(triggered.count(), 1);
}

void CCmnMenuUiTest::currentPopupWhileCommandRuns_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::newRow("on the primary screen") << QPoint(40, 50);
    // Monitors left of and above the primary one have negative coordinates.
    QTest::newRow("on a monitor on the left") << QPoint(-600, 50);
    QTest::newRow("on a monitor above") << QPoint(40, -300);
}

void CCmnMenuUiTest::currentPopupWhileCommandRuns()
{
    QFETCH(QPoint, position);
    // A command chosen in a menu with a position sees that position; the menu
    // stays current until it is destroyed, and a menu without one is never current.
    QAction source(QStringLiteral("New animal"));
    // (-2, -2) differs from both a real position and (-1, -1), so a failing compare shows whether
    // the slot ran at all.
    QPoint seen(-2, -2);
    QObject::connect(&source, &QAction::triggered, [&seen] { seen = CCmnMenu::CurrentPopupPosition(); });
    // Outside any menu the current position is (-1, -1).
    QCOMPARE(CCmnMenu::CurrentPopupPosition(), QPoint(-1, -1));
    {
        CCmnMenu menu;
        QAction* copy = menu.AddMirroredAction(QStringLiteral("New"), &source);
        menu.m_position = position;
        WhenShown(menu, copy);
        menu.ExecMirrored();
        QCOMPARE(seen, position);
        // The menu is still current after ExecMirrored returns; only its destruction at the end of
        // the block clears it.
        QCOMPARE(CCmnMenu::CurrentPopup(), &menu);
    }
    QVERIFY(!CCmnMenu::CurrentPopup());
    // Triggered with no menu current, the slot records (-1, -1).
    source.trigger();
    QCOMPARE(seen, QPoint(-1, -1));
    // atCursor keeps the default (-1, -1), so even while it runs it is never current and the slot
    // still sees (-1, -1).
    CCmnMenu atCursor;
    QAction* copy = atCursor.AddMirroredAction(QStringLiteral("New"), &source);
    WhenShown(atCursor, copy);
    atCursor.ExecMirrored();
    QCOMPARE(seen, QPoint(-1, -1));
    QVERIFY(!CCmnMenu::CurrentPopup());
}

VORLIN_TEST_MAIN(CCmnMenuUiTest)
#include "CmnMenuUiTest.moc"

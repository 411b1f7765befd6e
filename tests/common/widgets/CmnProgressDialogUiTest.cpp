// The progress window with its phase labels, and the busy cursor.
#include "support/VorlinTestUi.h"

#include <QLabel>
#include <QPushButton>

#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnProgressDialog.h"

namespace
{
// Returns the text of the first QLabel child, which is the dialog's text label, or an empty string
// when there is none.
QString LabelText(const QProgressDialog& dialog)
{
    const QLabel* label = dialog.findChild<QLabel*>();
    return label ? label->text() : QString();
}
}

class CCmnProgressDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void initSetsUp();
    void initWithoutCancel();
    void plainMode();
    void phases();
    void manyPasses();
    void nestedBusyOperations();
    void suspendWhileBusy();
    void operationEndsWhileSuspended();
    void suspendWhenNotBusy();
};

// QtTest calls init before each test function. The override cursor stack is shared by the whole
// application, so every cursor a previous test left is popped first; otherwise the cursor checks
// below would see it.
void CCmnProgressDialogUiTest::init()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void CCmnProgressDialogUiTest::initSetsUp()
{
    CCmnProgressDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Before"));
    // An empty title leaves the window title unchanged. A non-empty one replaces it, and Init also
    // makes the dialog application-modal, turns off auto-reset and gives it a "&Cancel" button.
    dialog.Init(QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Before"));
    dialog.Init(QStringLiteral("Saving"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Saving"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QVERIFY(!dialog.autoReset());
    const QPushButton* cancel = dialog.findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));

    // Reaching the maximum neither resets nor closes it.
    dialog.setMaximum(10);
    // Because auto-reset is off, a value equal to the maximum stays put instead of going back.
    dialog.setValue(10);
    QCOMPARE(dialog.value(), 10);
    QVERIFY(!dialog.Cancelled());
    dialog.cancel();
    QVERIFY(dialog.Cancelled());
}

void CCmnProgressDialogUiTest::initWithoutCancel()
{
    CCmnProgressDialog dialog(QStringLiteral("Loading"), QStringLiteral("Stop"), 0, 100, nullptr);
    // The constructor was given a cancel button's text, yet InitWithoutCancel leaves the dialog
    // with no push button at all.
    dialog.InitWithoutCancel(QStringLiteral("Loading"));
    QVERIFY(!dialog.findChild<QPushButton*>());
}

void CCmnProgressDialogUiTest::plainMode()
{
    CCmnProgressDialog dialog;
    dialog.Init(QStringLiteral("Import"));
    // Without EnablePhases, NextPhase's text becomes the label, and phase values go straight to
    // the bar, even when a value goes down.
    dialog.NextPhase(QStringLiteral("Reading the file"));
    QCOMPARE(LabelText(dialog), QStringLiteral("Reading the file"));
    dialog.SetPhaseMaximum(5);
    dialog.SetPhaseValue(3);
    dialog.SetPhaseValue(1);
    QCOMPARE(LabelText(dialog), QStringLiteral("Reading the file"));
    QCOMPARE(dialog.value(), 1);
    QCOMPARE(dialog.maximum(), 5);
}

void CCmnProgressDialogUiTest::phases()
{
    CCmnProgressDialog dialog;
    dialog.Init(QStringLiteral("Import"));
    dialog.EnablePhases();
    // With phases on, NextPhase ignores its text, and the label is "Phase" followed by a count
    // that starts at 1.
    dialog.NextPhase(QStringLiteral("ignored"));
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1"));
    dialog.SetPhaseMaximum(3);
    for (int i = 1; i <= 3; ++i)
        dialog.SetPhaseValue(i);
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1"));
    dialog.SetPhaseValue(3); // equal to the last: no new pass
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1"));

    // The next pass starts at 0 and shows its letter at once.
    dialog.SetPhaseMaximum(4);
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1.a"));
    dialog.SetPhaseValue(2);
    dialog.SetPhaseMaximum(2);
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1.b"));

    // The first value after NextPhase never adds a letter, even when it is lower.
    dialog.NextPhase(QString());
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 2"));
    // Just after NextPhase nothing has been set in the phase, so this maximum opens no pass;
    // Phase() is 2 and SubPhase() is 0.
    dialog.SetPhaseMaximum(10);
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 2"));
    QCOMPARE(dialog.Phase(), 2);
    QCOMPARE(dialog.SubPhase(), 0);
}

void CCmnProgressDialogUiTest::manyPasses()
{
    CCmnProgressDialog dialog;
    dialog.EnablePhases();
    dialog.NextPhase(QString());
    dialog.SetPhaseValue(5);
    // Each drop from 5 to 0 starts a pass, so the loop makes 27 passes. The 27th is labelled "a1",
    // not a single letter.
    for (int pass = 1; pass <= 27; ++pass)
    {
        dialog.SetPhaseValue(0);
        dialog.SetPhaseValue(5);
    }
    QCOMPARE(LabelText(dialog), QStringLiteral("Phase 1.a1"));
}

void CCmnProgressDialogUiTest::nestedBusyOperations()
{
    // The first increment of the busy count pushes a wait cursor. Nested increments push nothing
    // more, and the cursor stays until the count is back at 0.
    CmnChangeBusyCount(1);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    CmnChangeBusyCount(1);
    CmnChangeBusyCount(-1);
    QVERIFY(QGuiApplication::overrideCursor());
    CmnChangeBusyCount(-1);
    // Pushed once and popped once.
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        // CCmnBusyScope adds 1 to the busy count while it exists and takes it off again when it
        // goes out of scope.
        CCmnBusyScope busy;
        QCOMPARE(CmnBusyCount(), 1);
    }
    QCOMPARE(CmnBusyCount(), 0);
}

void CCmnProgressDialogUiTest::suspendWhileBusy()
{
    CCmnBusyScope busy;
    // Suspending removes the wait cursor even while busy. Suspensions nest, changes to the busy
    // count while suspended touch no cursor, and only the last resume brings the wait cursor back.
    CmnSuspendBusyCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
    CmnSuspendBusyCursor(); // a box opened from a box
    CmnChangeBusyCount(1);  // work started meanwhile touches no cursor
    CmnChangeBusyCount(-1);
    CmnResumeBusyCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
    CmnResumeBusyCursor();
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

void CCmnProgressDialogUiTest::operationEndsWhileSuspended()
{
    CmnChangeBusyCount(1);
    CmnSuspendBusyCursor();
    CmnChangeBusyCount(-1);
    // The count reached 0 while suspended, so the resume has no busy work to show and pushes no
    // cursor.
    CmnResumeBusyCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void CCmnProgressDialogUiTest::suspendWhenNotBusy()
{
    {
        // A suspension is counted even when nothing is busy, and neither it nor its end pushes a
        // cursor.
        CCmnBusyCursorSuspension suspension;
        QCOMPARE(CmnBusySuspensionCount(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    QCOMPARE(CmnBusySuspensionCount(), 0);
    QVERIFY(!QGuiApplication::overrideCursor());
}

VORLIN_TEST_MAIN(CCmnProgressDialogUiTest)
#include "CmnProgressDialogUiTest.moc"

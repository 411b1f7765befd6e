// The start routine: the command line, the welcome dialog, the automatic reopening of
// the last file and the fall-backs.
#include "CmnShellTestWindow.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "common/shell/CmnAppRun.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnEnumSelectDialog.h"

namespace
{
struct CWelcomeSeen
{
    QString title;
    QString message;
    QStringList choices;
    int preselected = -1;
    QString checkBox;
};

// Records the welcome dialog and picks a choice (-1: closes it), ticking the box
// when asked.
CTestDialogDriver::Handler Welcome(int choice, bool tick = false, CWelcomeSeen* seen = nullptr)
{
    return [=](QDialog& dialog) {
        auto* welcome = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        // Any other dialog class is rejected at once and nothing is recorded, so seen stays as it
        // was.
        if (!welcome)
            return int(QDialog::Rejected);
        if (seen)
        {
            seen->title = welcome->windowTitle();
            // The top text and the item texts are read straight from the dialog, so choices keep
            // the dialog's order, the same order as the button indices that choice picks from.
            seen->message = welcome->m_topText;
            for (const CCmnEnumSelectDialog::CItem& item : welcome->m_items)
                seen->choices.append(item.text);
            // Ends with the last checked radio button's index, or leaves -1 when none was checked
            // as the dialog came up.
            for (int i = 0; i < welcome->Buttons().size(); ++i)
                if (welcome->Buttons().at(i)->isChecked())
                    seen->preselected = i;
            seen->checkBox = welcome->m_checkBoxText;
        }
        // Recording happens before the answer, so a handler that closes the dialog (-1) still
        // fills seen.
        if (choice < 0)
            return CTestDialogDriver::Reject(dialog);
        // choice indexes Buttons(): with a last file the list starts with that file, so 0 opens it
        // and 1 is "Start a new".
        welcome->Buttons().at(choice)->setChecked(true);
        // The box is ticked after the choice is set and before the dialog is accepted.
        if (tick)
            welcome->findChild<QCheckBox*>()->setChecked(true);
        return CTestDialogDriver::Accept(dialog);
    };
}

int RememberedWelcome()
{
    // Gives 0 when no result is stored under the welcome id, which is what init leaves for each
    // test.
    return CCmnSystemSettings::Get()->DontAskAgainResults().value(CmnWelcomeMessageId, 0);
}
}

class CCmnAppRunUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void commandLine_data();
    void commandLine();
    void welcomeChoices();
    void welcomeWithLastFile();
    void welcomeShowsLastFileNameAsItIs();
    void silencedWelcomeReopens();
    void reopenFailureBringsWelcomeBack();
    void lastFileChoiceFails();
    void unfinishedOpeningIsSkipped_data();
    void unfinishedOpeningIsSkipped();
    void unfinishedOpeningWithoutWelcome();
    void unfinishedOpeningOfAnotherFile();
    void welcomeClosed();
    void startAction();
    void fallbacks_data();
    void fallbacks();
    void noChoices();
    void missingWhatsThis();
    void waitsOnlyForAWindowToBeShown_data();
    void waitsOnlyForAWindowToBeShown();
};

void CCmnAppRunUiTest::initTestCase()
{
    // Created once for the whole run; init only empties the don't-ask-again results between tests.
    CCmnSystemSettings::Create();
}

void CCmnAppRunUiTest::init()
{
    // Each test starts from the default descriptor, with no recent-file list, no opening mark and
    // no remembered welcome answer; tests that need another descriptor publish it again
    // themselves.
    PublishShellTestDescriptor();
    QSettings().clear();
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().clear();
}

void CCmnAppRunUiTest::commandLine_data()
{
    // Only a name whose extension is the data file's, in any case, is expected to load:
    // "herd.vor.bak" ends in "bak", and "/d/vor" has no extension although its name equals the
    // extension.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opened");
    QTest::newRow("data file") << QStringLiteral("/d/herd.vor") << true;
    QTest::newRow("upper case") << QStringLiteral("/d/HERD.VOR") << true;
    QTest::newRow("backup name") << QStringLiteral("/d/herd.vor.bak") << false;
    QTest::newRow("no extension") << QStringLiteral("/d/vor") << false;
    // The "&" checks that the refused file name is quoted as it is.
    QTest::newRow("text file") << QStringLiteral("/d/herd & kin.csv") << false;
}

void CCmnAppRunUiTest::commandLine()
{
    QFETCH(QString, argument);
    QFETCH(bool, opened);
    CShellTestWindow window;
    window.failingLoads << argument; // even a file that fails counts as handled
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // A refused argument brings a message box, answered Ok, and then the welcome dialog, which is
    // closed.
    if (!opened)
    {
        answerer.Answer(QMessageBox::Ok);
        driver.Then(Welcome(-1));
    }
    // Only the first argument counts: the second path never shows up in calls.
    CmnAppStart(window, {QStringLiteral("vorlin"), argument, QStringLiteral("/d/second.vor")});
    QVERIFY(window.isVisible());
    // "Load <path> 0" is how the window records a load call.
    QCOMPARE(window.calls, opened ? QStringList{QStringLiteral("Load %1 0").arg(argument)} : QStringList{});
    QCOMPARE(driver.dialogClasses.size(), opened ? 0 : 1);
    QCOMPARE(driver.unexpected, 0);
    // A file the program does not open is named, not passed over.
    QCOMPARE(answerer.unexpected, 0);
    QCOMPARE(answerer.shown.size(), opened ? 0 : 1);
    if (!opened)
    {
        QVERIFY2(answerer.shown.at(0).shownText.contains(QStringLiteral("[%1]").arg(QFileInfo(argument).fileName())),
                 qPrintable(answerer.shown.at(0).shownText));
        QVERIFY(answerer.shown.at(0).shownText.contains(QStringLiteral("import commands of the File menu")));
    }
}

void CCmnAppRunUiTest::welcomeChoices()
{
    CShellTestWindow::COptions options;
    // Four start actions and no last file give New, Open, then "Start in way 1" to "Start in way
    // 4"; index 2, the first start action, is expected to be preselected.
    options.startActions = 4;
    CShellTestWindow window(options);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CWelcomeSeen seen;
    // "Start a new" with "Don't show this window in future".
    driver.Then(Welcome(0, true, &seen));
    CmnAppStart(window, {QStringLiteral("vorlin")});

    QCOMPARE(seen.title, QStringLiteral("Vorlin - Welcome"));
    QCOMPARE(seen.message, QStringLiteral("<p>Welcome to Vorlin.</p><p>How would you like to start?</p>"));
    QCOMPARE(seen.choices, (QStringList{"Start a new pedigree data file", "Open an existing pedigree data file",
                                        "Start in way 1", "Start in way 2", "Start in way 3", "Start in way 4"}));
    QCOMPARE(seen.preselected, 2);
    QCOMPARE(seen.checkBox, QStringLiteral("Don't show this window in future"));
    QCOMPARE(window.calls, QStringList{"New"});
    // Ticking the box while starting a new file stores 1024 under the welcome id, and the one
    // message box that follows is the notice about it.
    QCOMPARE(RememberedWelcome(), 1024);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text,
             QStringLiteral("<p>From now on, whenever you run Vorlin it will always try to open the pedigree data file "
                            "you used most recently.</p><p>Use the <b>File</b> menu to open a different file.</p>"));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Information);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
}

void CCmnAppRunUiTest::welcomeWithLastFile()
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/d/herd.vor")});
    CShellTestWindow::COptions options;
    // One start action plus a recent-file list: the last file's choice comes first and is
    // preselected, and choosing it without the box loads it and remembers nothing.
    options.startActions = 1;
    CShellTestWindow window(options);
    CTestDialogDriver driver;
    CWelcomeSeen seen;
    driver.Then(Welcome(0, false, &seen));
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(seen.choices.value(0), QStringLiteral("Open the file you used last [herd.vor]"));
    QCOMPARE(seen.preselected, 0);
    QCOMPARE(window.calls, QStringList{"Load /d/herd.vor 0"});
    QCOMPARE(RememberedWelcome(), 0);
}

// The last file's choice names the file as it is on disk: an "&" in the name is no
// mark of a shortcut letter.
void CCmnAppRunUiTest::welcomeShowsLastFileNameAsItIs()
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/d/Smith & Jones.vor")});
    CShellTestWindow window;
    CTestDialogDriver driver;
    QString shown;
    // The first button is the last file's choice; the dialog is rejected right after its caption
    // is read, so nothing loads.
    driver.Then([&shown](QDialog& dialog) {
        auto* welcome = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        if (welcome && !welcome->Buttons().isEmpty())
            shown = TestShownCaption(welcome->Buttons().at(0)->text());
        return CTestDialogDriver::Reject(dialog);
    });
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(shown, QStringLiteral("Open the file you used last [Smith & Jones.vor]"));
}

void CCmnAppRunUiTest::silencedWelcomeReopens()
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/d/herd.vor")});
    // With 1024 stored under the welcome id and a last file, the start loads that file straight
    // away and shows no dialog at all.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(CmnWelcomeMessageId, 1024);
    CShellTestWindow window;
    CTestDialogDriver driver;
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(window.calls, QStringList{"Load /d/herd.vor 0"});
    QVERIFY(driver.dialogClasses.isEmpty());
}

void CCmnAppRunUiTest::reopenFailureBringsWelcomeBack()
{
    // The same silenced start, but the load fails: the welcome comes back after the failed load,
    // and choosing New there drops the remembered answer to 0.
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/gone/herd.vor")});
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(CmnWelcomeMessageId, 1024);
    CShellTestWindow window;
    window.failingLoads << QStringLiteral("/gone/herd.vor");
    CTestDialogDriver driver;
    driver.Then(Welcome(1)); // Start a new
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(window.calls, (QStringList{"Load /gone/herd.vor 0", "New"}));
    QCOMPARE(RememberedWelcome(), 0);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnAppRunUiTest::lastFileChoiceFails()
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/gone/herd.vor")});
    CShellTestWindow window;
    window.failingLoads << QStringLiteral("/gone/herd.vor");
    CTestDialogDriver driver;
    driver.Then(Welcome(0, true)); // the last file, which fails: the box does not count
    driver.Then(Welcome(-1));      // offered again, then closed
    CmnAppStart(window, {QStringLiteral("vorlin")});
    // Only one load is attempted; the second welcome is closed, so nothing else runs.
    QCOMPARE(window.calls, QStringList{"Load /gone/herd.vor 0"});
    QCOMPARE(driver.dialogClasses.size(), 2);
    // A box ticked together with a choice that failed leaves no remembered answer.
    QCOMPARE(RememberedWelcome(), 0);
    QCOMPARE(driver.unexpected, 0);
}

namespace
{
// What a program killed while it opened the file leaves behind.
void LeaveUnfinishedOpening(const QString& path)
{
    // The opening mark names the same path as the first recent file, which is what makes the start
    // treat that file as unfinished.
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{path});
    QSettings().setValue(QStringLiteral("mainwindow/opening"), path);
}
}

void CCmnAppRunUiTest::unfinishedOpeningIsSkipped_data()
{
    QTest::addColumn<bool>("silenced");
    QTest::newRow("welcome shown at every start") << false;
    QTest::newRow("welcome silenced, last file reopened") << true;
}

// The last file's opening never finished: the start does not open it by itself, and
// the welcome dialog, also when silenced, says which file it skipped and does not
// choose it for the user. The start after that opens as usual.
void CCmnAppRunUiTest::unfinishedOpeningIsSkipped()
{
    QFETCH(bool, silenced);
    // The "&", "<" and ">" check that the message, which is rich text, escapes the name while the
    // choice's caption keeps it as it is.
    const QString path = QStringLiteral("/d/Smith & <Jones>.vor");
    LeaveUnfinishedOpening(path);
    if (silenced)
        CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(CmnWelcomeMessageId, 1024);
    {
        CShellTestWindow window;
        CTestDialogDriver driver;
        CWelcomeSeen seen;
        driver.Then(Welcome(1, false, &seen)); // Start a new
        CmnAppStart(window, {QStringLiteral("vorlin")});
        QCOMPARE(seen.message, QStringLiteral("<p>Welcome to Vorlin.</p><p>Vorlin stopped while it was opening the "
                                              "file you used last [Smith &amp; &lt;Jones&gt;.vor], so that file has "
                                              "not been opened this time.</p><p>How would you like to start?</p>"));
        QCOMPARE(seen.choices.value(0), QStringLiteral("Open the file you used last [Smith & <Jones>.vor]"));
        // Preselection moves from the last file (index 0) to "Start a new" (index 1).
        QCOMPARE(seen.preselected, 1);
        QCOMPARE(window.calls, QStringList{"New"});
        // Skipping the file leaves a silenced welcome silenced.
        QCOMPARE(RememberedWelcome(), silenced ? 1024 : 0);
        QCOMPARE(driver.unexpected, 0);
    }
    // The first start removes the opening mark, so the next start sees an ordinary last file:
    // silenced, it loads with no dialog; otherwise the welcome preselects it again.
    QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/opening")));

    CShellTestWindow window;
    CTestDialogDriver driver;
    CWelcomeSeen seen;
    if (!silenced)
        driver.Then(Welcome(0, false, &seen));
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(window.calls, QStringList{QStringLiteral("Load %1 0").arg(path)});
    if (!silenced)
        QCOMPARE(seen.preselected, 0);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnAppRunUiTest::unfinishedOpeningWithoutWelcome()
{
    // With this descriptor no welcome dialog is driven: the skipped file is reported in a plain
    // message box, without markup, and the start falls back to New.
    PublishShellTestDescriptor(false, true);
    LeaveUnfinishedOpening(QStringLiteral("/d/herd.vor"));
    CShellTestWindow window;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).shownText, QStringLiteral("Vorlin stopped while it was opening the file you used "
                                                            "last [herd.vor], so that file has not been opened this "
                                                            "time."));
    QCOMPARE(window.calls, QStringList{"New"});
}

// A mark of a file that is not the last one (its opening failed before it became
// the last file) changes nothing; a file named on the command line is always opened.
void CCmnAppRunUiTest::unfinishedOpeningOfAnotherFile()
{
    // The mark names another path than the last file, so the silenced start reopens the last file
    // as usual.
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/d/herd.vor")});
    QSettings().setValue(QStringLiteral("mainwindow/opening"), QStringLiteral("/d/other.vor"));
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(CmnWelcomeMessageId, 1024);
    {
        CShellTestWindow window;
        CTestDialogDriver driver;
        CmnAppStart(window, {QStringLiteral("vorlin")});
        QCOMPARE(window.calls, QStringList{"Load /d/herd.vor 0"});
        QVERIFY(driver.dialogClasses.isEmpty());
    }
    // Now the mark does name the last file, yet the same path given on the command line is loaded
    // with no dialog.
    LeaveUnfinishedOpening(QStringLiteral("/d/herd.vor"));
    CShellTestWindow window;
    CTestDialogDriver driver;
    CmnAppStart(window, {QStringLiteral("vorlin"), QStringLiteral("/d/herd.vor")});
    QCOMPARE(window.calls, QStringList{"Load /d/herd.vor 0"});
    QVERIFY(driver.dialogClasses.isEmpty());
}

void CCmnAppRunUiTest::welcomeClosed()
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), QStringList{QStringLiteral("/d/herd.vor")});
    CShellTestWindow window;
    CTestDialogDriver driver;
    // Closing the welcome opens nothing, even with a last file available.
    driver.Then(Welcome(-1));
    CmnAppStart(window, {QStringLiteral("vorlin")});
    // Nothing opened, no reopening and no fall-back: the window stays empty.
    QVERIFY(window.calls.isEmpty());
    QVERIFY(!window.HasDocument());
}

void CCmnAppRunUiTest::startAction()
{
    CShellTestWindow::COptions options;
    // Two start actions and no last file give New (0), Open (1), way 1 (2) and way 2 (3), so
    // choice 3 runs the second action, recorded as "Start 2".
    options.startActions = 2;
    CShellTestWindow window(options);
    CTestDialogDriver driver;
    driver.Then(Welcome(3)); // the second start action
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(window.calls, QStringList{"Start 2"});
}

void CCmnAppRunUiTest::fallbacks_data()
{
    QTest::addColumn<bool>("withNew");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("new document") << true << QStringList{"New"};
    QTest::newRow("open dialog") << false << QStringList{"OpenDialog"};
}

void CCmnAppRunUiTest::fallbacks()
{
    QFETCH(bool, withNew);
    QFETCH(QStringList, calls);
    // With this descriptor no welcome is driven: the start falls back to New when the window has
    // it, otherwise to the open dialog, which ChooseFile answers with an empty name.
    PublishShellTestDescriptor(false, false);
    CShellTestWindow::COptions options;
    options.fNew = withNew;
    CShellTestWindow window(options);
    CTestDialogDriver driver;
    if (!withNew)
        driver.Then(ChooseFile(QString()));
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(window.calls, calls);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnAppRunUiTest::noChoices()
{
    CShellTestWindow::COptions options;
    // Without New and without start actions, no welcome is expected: only a message box about the
    // file selection window and then the file dialog, which gets an empty name.
    options.fNew = false;
    CShellTestWindow window(options);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    driver.Then(ChooseFile(QString()));
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>Vorlin will now display a file selection window.</p>"
                                                       "<p>Use this to select the pedigree data file you wish to open.</p>"));
    QCOMPARE(window.calls, QStringList{"OpenDialog"});
    QCOMPARE(driver.dialogClasses, QStringList{"QFileDialog"});
}

void CCmnAppRunUiTest::missingWhatsThis()
{
    // This test has no resources: the table stays empty and nothing complains.
    PublishShellTestDescriptor(false, false);
    // Emptied first, so the check after the start sees whether the start filled it.
    CmnWhatsThisTable().clear();
    CShellTestWindow window;
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QVERIFY(CmnWhatsThisTable().isEmpty());
    QCOMPARE(window.calls, QStringList{"New"});
}

void CCmnAppRunUiTest::waitsOnlyForAWindowToBeShown_data()
{
    QTest::addColumn<bool>("fMinimised");
    QTest::addColumn<bool>("fShown");
    QTest::addColumn<bool>("fWaits");
    // A window the window system has on the screen already is not waited for, and
    // neither is a minimised one, which the window system does not put there.
    QTest::newRow("shown") << false << true << false;
    QTest::newRow("minimised, not shown yet") << true << false << false;
}

// Start-up waits for the main window to stand where the user sees it, but never for
// a window the window system will not show.
void CCmnAppRunUiTest::waitsOnlyForAWindowToBeShown()
{
    QFETCH(bool, fMinimised);
    QFETCH(bool, fShown);
    QFETCH(bool, fWaits);
    QWidget window;
    window.resize(400, 300);
    // The state is set before any native window exists.
    if (fMinimised)
        window.setWindowState(Qt::WindowMinimized);
    if (fShown)
    {
        window.show();
        // Makes sure the window is already exposed before CmnWaitUntilOnScreen is called.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    else
    {
        window.winId(); // a window of the window system, not on the screen
    }
    // Both rows expect false, the answer for a call that did not wait.
    QCOMPARE(CmnWaitUntilOnScreen(window), fWaits);
}

VORLIN_TEST_MAIN(CCmnAppRunUiTest)
#include "CmnAppRunUiTest.moc"

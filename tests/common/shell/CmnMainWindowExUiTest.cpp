// The main-window frame: File menu, recent files, titles, the File commands and
// their questions, the messages panel, the window state and the Help menu.
#include "CmnShellTestWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include "common/text/CmnHelp.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnDockWidget.h"
#include "common/widgets/CmnListWidget.h"

namespace
{
// Builds the menu as the user sees it: hidden actions are skipped, separators become "-", and
// texts keep their "&" mnemonics, so expected lists can check order and spacing at once.
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Writes under the key the window reads its recent files from; each test calls it before
// constructing the window whose menu it checks.
void StoreRecentFiles(const QStringList& paths)
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), paths);
}

// Counts how often the items of a view are measured.
class CMeasureCounter : public QProxyStyle
{
public:
    // Only per-item size requests of item views are counted; every request, counted or not, is
    // still answered by the base style, so layout is unchanged.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_ItemViewItem)
            ++measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    // Mutable because sizeFromContents is const; read after layout to see how many items were
    // measured.
    mutable int measured = 0;
};

// Matches the exact menu-bar text, mnemonic included, so callers pass "&File" rather than "File";
// returns nullptr when no top-level action with a menu has that text.
QMenu* MenuTitled(QMainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}
}

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows for the
// test of the same name, and QtTest runs initTestCase once and init before every test.
class CCmnMainWindowExUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fileMenu();
    void fileMenuWithoutOpen();
    void recentFiles();
    void recentFileOpens();
    void recentFileNamesShowAsTyped_data();
    void recentFileNamesShowAsTyped();
    void titles_data();
    void titles();
    void enabling();
    void openAndDrop();
    void saveToFile_data();
    void saveToFile();
    void saveAsWarning();
    void saveAsAddsExtension();
    void maybeSaveChanges_data();
    void maybeSaveChanges();
    void closeAndWindowState();
    void rememberedPlaceOnASmallerScreen_data();
    void rememberedPlaceOnASmallerScreen();
    void messages();
    void manyMessages();
    void busyState();
    void helpMenu();
    void aboutBox();
    void aboutBoxParts_data();
    void aboutBoxParts();
};

void CCmnMainWindowExUiTest::initTestCase()
{
    // Publishes the descriptor whose program name appears in titles, status tips and boxes; the
    // system settings must exist before init asks for their writable copy.
    PublishShellTestDescriptor();
    CCmnSystemSettings::Create();
}

void CCmnMainWindowExUiTest::init()
{
    // Stored recent files, geometry and window state would otherwise carry from one test into the
    // next window built.
    QSettings().clear();
    // Clears remembered "don't ask again" answers, so a choice ticked in one test cannot silence a
    // question in another.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().clear();
}

void CCmnMainWindowExUiTest::fileMenu()
{
    CShellTestWindow::COptions options;
    // Two start actions give the "Start 1..." and "Start 2..." entries that sit between Open and
    // the first separator.
    options.startActions = 2;
    CShellTestWindow window(options);
    // A new window has an empty title until SetCurrentFile sets one; compare the "no document" row
    // of titles, where it becomes the program name.
    QCOMPARE(window.windowTitle(), QString());
    QMenu* file = MenuTitled(window, QStringLiteral("&File"));
    QVERIFY(file);
    // No recent files: their block and its separator are hidden.
    QCOMPARE(MenuTexts(file), (QStringList{"&New...", "&Open...", "Start 1...", "Start 2...", "-", "Save",
                                           "Save As...", "Export Data...", "-", "Close", "-", "Exit"}));
    // Compared as whole lists, so every platform Quit binding must be present, not just the first.
    QVERIFY(window.ExitAction()->shortcuts() == QKeySequence::keyBindings(QKeySequence::Quit));
    QCOMPARE(window.ExitAction()->statusTip(), QStringLiteral("Exit Vorlin"));
    QCOMPARE(window.FileMenu(), file);
    // The named menus: "View" holds the messages toggle, "Record" nothing.
    QVERIFY(MenuTitled(window, QStringLiteral("Record"))->actions().isEmpty());
    QCOMPARE(MenuTitled(window, QStringLiteral("View"))->actions().size(), 1);
    // MenuByName takes the plain name, which here has no mnemonic, so it must return the very menu
    // found by its text.
    QCOMPARE(window.MenuByName(QStringLiteral("View")), MenuTitled(window, QStringLiteral("View")));
}

void CCmnMainWindowExUiTest::fileMenuWithoutOpen()
{
    CShellTestWindow::COptions options;
    // With Open, New and Save all off, their entries and Save As leave the menu, and the stored
    // recent file gets no block either.
    options.fOpen = false;
    options.fNew = false;
    options.fSave = false;
    StoreRecentFiles({QStringLiteral("/data/a.vor")});
    CShellTestWindow window(options);
    QCOMPARE(MenuTexts(window.FileMenu()), (QStringList{"Export Data...", "-", "Close", "-", "Exit"}));
    // Asking for the entry at index MaxRecentFiles gives nullptr rather than an action.
    QVERIFY(window.RecentFileAction(CCmnMainWindowEx::MaxRecentFiles) == nullptr);
}

void CCmnMainWindowExUiTest::recentFiles()
{
    // Seven stored paths, but the menu and the list written back hold only five.
    const QStringList seven{"/d/1.vor", "/d/2.vor", "/d/3.vor", "/d/4.vor", "/d/5.vor", "/d/6.vor", "/d/7.vor"};
    StoreRecentFiles(seven);
    CShellTestWindow window;
    // With default options the first eight entries run New through Close, so index 8 is the
    // separator that opens the recent block; each entry reads "&N name", the number as mnemonic
    // and the directory dropped.
    QCOMPARE(MenuTexts(window.FileMenu()).mid(8, 7),
             (QStringList{"-", "&1 1.vor", "&2 2.vor", "&3 3.vor", "&4 4.vor", "&5 5.vor", "-"}));
    QCOMPARE(window.RecentFileAction(0)->data().toString(), QStringLiteral("/d/1.vor"));
    // MostRecentFile reads the first stored path, without a window.
    QCOMPARE(CCmnMainWindowEx::MostRecentFile(), QStringLiteral("/d/1.vor"));

    // The third moves to the top without a duplicate; the list is written back as five.
    window.AddToRecentFiles(QStringLiteral("/d/3.vor"));
    QCOMPARE(CCmnMainWindowEx::RecentFiles(),
             (QStringList{"/d/3.vor", "/d/1.vor", "/d/2.vor", "/d/4.vor", "/d/5.vor"}));
    // Paths that differ in the case of a letter are two entries.
    window.AddToRecentFiles(QStringLiteral("/d/pedigree.vor"));
    // Paths are compared case-sensitively, so both spellings stay, newest first.
    window.AddToRecentFiles(QStringLiteral("/d/Pedigree.vor"));
    QCOMPARE(CCmnMainWindowEx::RecentFiles().mid(0, 3), (QStringList{"/d/Pedigree.vor", "/d/pedigree.vor", "/d/3.vor"}));
    // After the two additions the lower-case path is second, so its entry is numbered 2 while its
    // data keeps the full path.
    QCOMPARE(window.RecentFileAction(1)->text(), QStringLiteral("&2 pedigree.vor"));
    QCOMPARE(window.RecentFileAction(1)->data().toString(), QStringLiteral("/d/pedigree.vor"));
}

void CCmnMainWindowExUiTest::recentFileNamesShowAsTyped_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // Only the leading "&1 " is a mnemonic; every "&" of the name itself is doubled so it shows as
    // a literal ampersand.
    QTest::newRow("plain") << "/d/Herd.vor" << "&1 Herd.vor";
    QTest::newRow("ampersand") << "/d/Smith & Jones.vor" << "&1 Smith && Jones.vor";
    // Each "&" doubles on its own: "A&B&&C" has three, and becomes "A&&B&&&&C".
    QTest::newRow("ampersand before a letter") << "/d/A&B&&C.vor" << "&1 A&&B&&&&C.vor";
}

// A recent file's entry shows its name as it is on disk: an "&" in the name is no
// mark of a shortcut letter.
void CCmnMainWindowExUiTest::recentFileNamesShowAsTyped()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    StoreRecentFiles({path});
    CShellTestWindow window;
    QCOMPARE(window.RecentFileAction(0)->text(), text);
    QCOMPARE(window.RecentFileAction(0)->data().toString(), path);
    window.AddToRecentFiles(QStringLiteral("/d/other.vor"));
    // Adding another file pushes this entry to index 1; replacing the first two characters swaps
    // "&1" for "&2" and leaves the escaped name untouched.
    QCOMPARE(window.RecentFileAction(1)->text(), QString(text).replace(0, 2, QStringLiteral("&2")));
}

void CCmnMainWindowExUiTest::recentFileOpens()
{
    StoreRecentFiles({QStringLiteral("/gone/lost.vor"), QStringLiteral("/d/b.vor")});
    CShellTestWindow window;
    // failingLoads makes the window's load of this path fail.
    window.failingLoads << QStringLiteral("/gone/lost.vor");
    window.RecentFileAction(0)->trigger();
    // The call record names the path and a trailing 0 passed to Load.
    QCOMPARE(window.calls, QStringList{"Load /gone/lost.vor 0"});
    // A file that failed to open stays in the list.
    QCOMPARE(CCmnMainWindowEx::RecentFiles(), (QStringList{"/gone/lost.vor", "/d/b.vor"}));
    // Called directly there is no sending action to take a path from, so no load is recorded.
    window.Action_OpenMRU(); // not sent by an action: nothing
    QCOMPARE(window.calls.size(), 1);
}

void CCmnMainWindowExUiTest::titles_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("extension");
    // Without a document the title is the program name, no file path is set and the extension is
    // empty.
    QTest::newRow("no document") << false << QString() << QString() << QStringLiteral("Vorlin") << QString() << QString();
    // An untitled document uses "untitled.vor" as its file path; "[*]" is Qt's placeholder for the
    // modified mark.
    QTest::newRow("new document") << true << QString() << QString() << QStringLiteral("untitled.vor[*]")
                                  << QStringLiteral("untitled.vor") << QString();
    // The title shows the file name as typed, but CurrentExtension is lower case: "VOR" gives
    // "vor".
    QTest::newRow("file") << true << QStringLiteral("/d/Herd.VOR") << QString() << QStringLiteral("Herd.VOR[*]")
                          << QStringLiteral("/d/Herd.VOR") << QStringLiteral("vor");
    // A given title wins over the path: the title is "program - title" and no file path is set.
    QTest::newRow("example") << true << QString() << QStringLiteral("Example") << QStringLiteral("Vorlin - Example")
                             << QString() << QString();
}

void CCmnMainWindowExUiTest::titles()
{
    QFETCH(bool, document);
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, windowTitle);
    QFETCH(QString, filePath);
    QFETCH(QString, extension);
    CShellTestWindow window;
    window.fDocument = document;
    // Setting an earlier file first proves each row's call replaces a previous name instead of
    // starting from an empty window.
    window.SetCurrentFile(QStringLiteral("/d/earlier.vor"), QString());
    window.SetCurrentFile(path, title);
    QCOMPARE(window.windowTitle(), windowTitle);
    QCOMPARE(window.windowFilePath(), filePath);
    QCOMPARE(window.CurrentFile(), path);
    QCOMPARE(window.CurrentExtension(), extension);
}

void CCmnMainWindowExUiTest::enabling()
{
    CShellTestWindow window;
    window.UpdateActions();
    // With no document the file actions are all disabled after UpdateActions.
    for (QAction* action : {window.CloseAction(), window.SaveAction(), window.SaveAsAction(), window.exportAction})
        QVERIFY(!action->isEnabled());
    // An imported document: everything but Save.
    window.fDocument = true;
    // A document whose current file is not a data file, here CSV, can be saved elsewhere, closed
    // or exported, but not saved in place.
    window.SetCurrentFile(QStringLiteral("/d/animals.csv"), QString());
    // Enabling follows the current file only once UpdateActions runs after SetCurrentFile.
    window.UpdateActions();
    QVERIFY(!window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled() && window.CloseAction()->isEnabled() && window.exportAction->isEnabled());
    // Save does nothing while it is disabled.
    window.Action_App_SaveFile_Triggered();
    QVERIFY(window.calls.isEmpty());
    window.SetCurrentFile(QStringLiteral("/d/animals.vor"), QString());
    window.UpdateActions();
    QVERIFY(window.SaveAction()->isEnabled());
    window.SaveAction()->trigger();
    // A save records the content first and then the window's state for that file.
    QCOMPARE(window.calls, (QStringList{"Save /d/animals.vor", "State /d/animals.vor"}));
}

void CCmnMainWindowExUiTest::openAndDrop()
{
    CShellTestWindow window;
    CTestDialogDriver driver;
    QStringList seen;
    // ChooseFile with an empty path answers the file dialog as cancelled and records its title and
    // filter into seen.
    driver.Then(ChooseFile(QString(), &seen));
    window.OpenAction()->trigger();
    QVERIFY(window.calls.isEmpty());
    // A cancelled Open loads nothing.
    QCOMPARE(seen, (QStringList{"Open File", "Vorlin files (*.vor)"}));

    QTemporaryDir dir;
    // A real empty file, so the dialog's choice names something on disk.
    const QString path = dir.filePath(QStringLiteral("herd.vor"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    driver.Then(ChooseFile(path));
    window.OpenAction()->trigger();
    QCOMPARE(window.calls, QStringList{QStringLiteral("Load %1 0").arg(path)});

    // An empty dropped name is ignored; only the real name loads, which the call count of 2
    // confirms.
    window.Slot_FileName_Dropped(QString());
    window.Slot_FileName_Dropped(QStringLiteral("/d/dropped.vor"));
    QCOMPARE(window.calls.last(), QStringLiteral("Load /d/dropped.vor 0"));
    QCOMPARE(window.calls.size(), 2);
    // The driver counts dialogs that opened with no answer queued; none may have.
    QCOMPARE(driver.unexpected, 0);
}

void CCmnMainWindowExUiTest::saveToFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("dialogs");
    // The extension check ignores case: ".VOR" saves directly, with no box or dialog.
    QTest::newRow("data file") << QStringLiteral("/d/a.VOR") << false << true << true
                               << QStringList{"Save /d/a.VOR", "State /d/a.VOR"} << 0 << 0;
    // A failed save returns false and records no state afterwards.
    QTest::newRow("failing save") << QStringLiteral("/d/a.vor") << false << false << false
                                  << QStringList{"Save /d/a.vor"} << 0 << 0;
    // Another extension shows an information box, then the Save As dialog, which is cancelled
    // here, so the result is false.
    QTest::newRow("other extension") << QStringLiteral("/d/a.csv") << false << true << false << QStringList{} << 1 << 1;
    // Quiet drops the box but still opens the dialog.
    QTest::newRow("other extension, quiet") << QStringLiteral("/d/a.csv") << true << true << false << QStringList{}
                                            << 0 << 1;
    // An untitled document goes straight to the dialog, with no box.
    QTest::newRow("untitled") << QString() << false << true << false << QStringList{} << 0 << 1;
}

void CCmnMainWindowExUiTest::saveToFile()
{
    QFETCH(QString, path);
    QFETCH(bool, quiet);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    QFETCH(int, boxes);
    QFETCH(int, dialogs);
    CShellTestWindow window;
    window.fDocument = true;
    window.fSaveSucceeds = saveSucceeds;
    CTestMessageBoxAnswerer answerer;
    // Answers the extension box for the rows that show it.
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    QStringList seen;
    // Queued for the rows that reach Save As; its cancel is what makes those rows return false.
    driver.Then(ChooseFile(QString(), &seen)); // the Save As dialog, cancelled
    QCOMPARE(window.SaveToFile(path, quiet), result);
    QCOMPARE(window.calls, calls);
    QCOMPARE(answerer.shown.size(), boxes);
    if (boxes)
    {
        QCOMPARE(answerer.shown.at(0).text, QStringLiteral("<p>You must use the file extension 'vor' when saving.</p>"));
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Information);
        QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
    }
    QCOMPARE(driver.dialogClasses.size(), dialogs);
    if (dialogs)
        QCOMPARE(seen, (QStringList{"Save As File", "Vorlin files (*.vor)"}));
}

void CCmnMainWindowExUiTest::saveAsWarning()
{
    CShellTestWindow window;
    // The given HTML is put ahead of a fixed sentence asking the user to confirm Save As.
    window.SetSaveAsWarning(QStringLiteral("<p>Think twice.</p>"), 7);
    window.fDocument = true;
    window.SetCurrentFile(QStringLiteral("/d/a.vor"), QString());
    window.UpdateActions();
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;

    // Cancel is the default button, and cancelling stops before the file dialog.
    answerer.Answer(QMessageBox::Cancel);
    window.SaveAsAction()->trigger();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text,
             QStringLiteral("<p>Think twice.</p><p>Only click OK if you sure you wish to proceed with 'Save As'.</p>"));
    QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::Cancel);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Question);
    QVERIFY(driver.dialogClasses.isEmpty());

    // OK with "Don't ask next time": the dialog now, and no question later.
    answerer.Answer(QMessageBox::Ok, true);
    driver.Then(ChooseFile(QString()));
    window.SaveAsAction()->trigger();
    QCOMPARE(driver.dialogClasses.size(), 1);
    driver.Then(ChooseFile(QString()));
    window.SaveAsAction()->trigger();
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(driver.dialogClasses.size(), 2);

    // A document without a data file goes to the dialog without the warning.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().clear();
    window.SetCurrentFile(QStringLiteral("/d/imported.csv"), QString());
    window.UpdateActions();
    driver.Then(ChooseFile(QString()));
    window.SaveAsAction()->trigger();
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(driver.dialogClasses.size(), 3);
    QCOMPARE(answerer.unexpected + driver.unexpected, 0);
}

void CCmnMainWindowExUiTest::saveAsAddsExtension()
{
    QTemporaryDir dir;
    CShellTestWindow window;
    window.fDocument = true;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // A name with no extension gets ".vor" added before the save.
    driver.Then(ChooseFile(dir.filePath(QStringLiteral("newherd"))));
    QVERIFY(window.SaveDocumentAs());
    QCOMPARE(window.calls, (QStringList{"Save " + dir.filePath(QStringLiteral("newherd.vor")),
                                        "State " + dir.filePath(QStringLiteral("newherd.vor"))}));
    // A name with another extension is refused by the filter check, with a warning.
    answerer.Answer(QMessageBox::Ok);
    // A ".txt" name is refused: the box shows, nothing is saved and SaveDocumentAs returns false.
    driver.Then(ChooseFile(dir.filePath(QStringLiteral("herd.txt"))));
    QVERIFY(!window.SaveDocumentAs());
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(window.calls.size(), 2);
    // Without a document there is nothing to save.
    window.fDocument = false;
    // With no document it succeeds without opening a dialog, so the dialog count stays 2.
    QVERIFY(window.SaveDocumentAs());
    QCOMPARE(driver.dialogClasses.size(), 2);
}

void CCmnMainWindowExUiTest::maybeSaveChanges_data()
{
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");
    // Without a document nothing is asked and the caller may go on.
    QTest::newRow("no document") << false << QString() << int(QMessageBox::Yes) << true << QStringList{};
    // Cancel stops the caller, with nothing saved.
    QTest::newRow("cancel") << true << QStringLiteral("/d/a.vor") << int(QMessageBox::Cancel) << false
                            << QStringList{"Query"};
    // "No" saves the window's state but not the content.
    QTest::newRow("don't save") << true << QStringLiteral("/d/a.vor") << int(QMessageBox::No) << true
                                << QStringList{"Query", "State /d/a.vor"};
    // "Yes" saves the content, then the state.
    QTest::newRow("save") << true << QStringLiteral("/d/a.vor") << int(QMessageBox::Yes) << true
                          << QStringList{"Query", "Save /d/a.vor", "State /d/a.vor"};
    // Untitled: the Save As dialog opens, and cancelling it cancels the caller.
    QTest::newRow("save untitled, cancelled") << true << QString() << int(QMessageBox::Yes) << false
                                              << QStringList{"Query"};
}

void CCmnMainWindowExUiTest::maybeSaveChanges()
{
    QFETCH(bool, document);
    QFETCH(QString, current);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);
    CShellTestWindow window;
    window.fDocument = document;
    window.SetCurrentFile(current, QString());
    window.queryAnswer = QMessageBox::StandardButton(answer);
    CTestDialogDriver driver;
    // Only an untitled document reaches Save As, so only then is a dialog answer queued; any other
    // dialog would count as unexpected.
    if (current.isEmpty() && document)
        driver.Then(ChooseFile(QString()));
    QCOMPARE(window.MaybeSaveChanges(), result);
    QCOMPARE(window.calls, calls);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnMainWindowExUiTest::closeAndWindowState()
{
    {
        CShellTestWindow window;
        // First run: maximised.
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        window.show();
        window.fDocument = true;
        window.SetCurrentFile(QStringLiteral("/d/a.vor"), QString());
        window.queryAnswer = QMessageBox::Cancel;
        // A cancelled question refuses the close: the window stays visible and neither geometry
        // nor state is written.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/geometry")));
        QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/windowstate")));

        window.queryAnswer = QMessageBox::No;
        // Answering No lets the close go ahead, and only then are geometry and window state
        // stored.
        QVERIFY(window.close());
        // Each close asked once; the State entry comes from the No answer of the second.
        QCOMPARE(window.calls, (QStringList{"Query", "Query", "State /d/a.vor"}));
        QVERIFY(!QSettings().value(QStringLiteral("mainwindow/geometry")).toByteArray().isEmpty());
        QVERIFY(!QSettings().value(QStringLiteral("mainwindow/windowstate")).toByteArray().isEmpty());
    }
}

void CCmnMainWindowExUiTest::rememberedPlaceOnASmallerScreen_data()
{
    // Each rect is compared with a 1280x720 area later in the test.
    QTest::addColumn<QRect>("left"); // where the window was when the program last closed
    QTest::newRow("larger than this screen") << QRect(200, 100, 1500, 900);
    QTest::newRow("partly off this screen") << QRect(600, 300, 900, 600);
    QTest::newRow("on a monitor no longer attached") << QRect(1900, 100, 900, 600);
}

// The window comes back where it was left, as large, but inside the screen that holds
// it now: a smaller one, or the primary screen when its monitor is gone.
void CCmnMainWindowExUiTest::rememberedPlaceOnASmallerScreen()
{
    QFETCH(QRect, left);
    // The frame's extra size, measured on the real window, so the expected size allows for it.
    QSize frameRoom;
    {
        // Shown, so that its frame is saved with it, as the program saves it.
        QMainWindow old;
        old.setGeometry(left);
        old.show();
        QVERIFY(QTest::qWaitForWindowExposed(&old));
        // Frame size minus client size leaves what the decorations take.
        frameRoom = old.frameGeometry().size() - old.size();
        QSettings().setValue(QStringLiteral("mainwindow/geometry"), old.saveGeometry());
        QSettings().setValue(QStringLiteral("mainwindow/windowstate"), old.saveState());
    }
    const QRect screenArea(0, 0, 1280, 720);
    // The new window must fit inside this area.
    const CTestFixedScreen screen(screenArea);
    CShellTestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QString shown =
        QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    QVERIFY2(screenArea.contains(frame), qPrintable(shown));
    // As large as it was, as far as this screen leaves room for the frame it had.
    QCOMPARE(window.size(), left.size().boundedTo(screenArea.size() - frameRoom));
    // Trace for the second row: x 600 plus width 900 passes 1280, so the frame moves left only as
    // far as it must; the third row, at x 1900, misses the area entirely and is centred instead,
    // within 1 pixel.
    if (screenArea.intersects(left))
        // Where it was, moved in only as far as it must.
        QVERIFY2(frame.topLeft() == CmnMoveRectInside(QRect(left.topLeft(), frame.size()), screenArea).topLeft(),
                 qPrintable(shown));
    else
        VORLIN_VERIFY_CENTRED(frame, screenArea.center(), 1);
}

void CCmnMainWindowExUiTest::messages()
{
    CShellTestWindow window;
    window.show();
    CCmnDockWidget* dock = window.MessagesDock();
    QVERIFY(dock);
    // The dock's object name is checked because state is stored by object names.
    QCOMPARE(dock->objectName(), QStringLiteral("dw-messages"));
    QVERIFY(dock->isHidden());
    // The "View" base item is the dock's toggle action, the one action fileMenu counts in that
    // menu.
    QCOMPARE(window.NamedBaseItems().value(QStringLiteral("View")).size(), 1);
    QCOMPARE(window.NamedBaseItems().value(QStringLiteral("View")).at(0).action, dock->toggleViewAction());

    // An empty list does not show the panel, even when asked to, and a message added with false is
    // stored but leaves it hidden.
    window.AddMessages({}, true);
    window.AddMessage(QStringLiteral("quiet"), false);
    QVERIFY(dock->isHidden());
    window.AddMessages({QStringLiteral("one"), QStringLiteral("two")}, true);
    QVERIFY(dock->isVisible());
    // Three: the quiet message plus the two.
    QCOMPARE(window.MessagesList()->count(), 3);
    // Clearing also hides the panel again.
    window.ClearMessages();
    QCOMPARE(window.MessagesList()->count(), 0);
    QVERIFY(dock->isHidden());

    // Shown or not, the panel starts hidden in the next window.
    window.close();
    CShellTestWindow next;
    next.show();
    QVERIFY(next.MessagesDock()->isHidden());
    next.MessagesDock()->toggleViewAction()->trigger();
    QVERIFY(next.MessagesDock()->isVisible());
}

// An import can leave tens of thousands of messages. The panel lays out only the
// ones in sight instead of measuring each, and still shows every message whole: the
// first and the last when scrolled to, the widest to its end, one with line breaks on
// its one line; a message is still selected with a click and copied with Ctrl+C.
void CCmnMainWindowExUiTest::manyMessages()
{
    // Installed on the list alone, so only its item measurements are counted.
    CMeasureCounter counter;
    CShellTestWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CCmnListWidget* list = window.MessagesList();
    list->setStyle(&counter);

    const int count = 30000;
    const int wideRow = 12345;
    const int brokenRow = 20000;
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("Line %1, sire ID (%2) is also a dam ID on line %3").arg(i + 2).arg(i).arg(i + 7));
    // A row of 300 "W" characters, far wider than the viewport.
    lines[wideRow] =
        QStringLiteral("Line 12347, sire ID (%1) is also a dam ID on line 9").arg(QString(300, QChar('W')));
    // A row with a line break, to check it stays on one line.
    lines[brokenRow] = QStringLiteral("Line 20002, sire ID (first\nsecond) is also a dam ID on line 3");
    window.AddMessages(lines, true);
    QCOMPARE(list->count(), count);
    // Polled, since the dock shows after the event loop runs.
    QTRY_VERIFY(list->isVisible());
    QCoreApplication::processEvents();
    VORLIN_VERIFY_SEEN(&window, list, list->viewport());
    // Far fewer measurements than messages: only what the view needs to lay out.
    QVERIFY2(counter.measured < 100, qPrintable(QString::number(counter.measured)));

    const QRect viewport = list->viewport()->rect();
    // A row counts as whole when its top-left is in the viewport, it has height, and its bottom
    // does not pass the viewport's.
    const auto shownWhole = [&](int row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        return viewport.contains(rect.topLeft()) && rect.height() > 0 && rect.bottom() <= viewport.bottom();
    };
    QVERIFY(shownWhole(0));
    // The point (4, 4) falls on the first row.
    QCOMPARE(list->indexAt(QPoint(4, 4)).row(), 0);
    list->scrollToBottom();
    QCoreApplication::processEvents();
    QVERIFY(shownWhole(count - 1));
    // After scrolling to the end the first row must be out of sight, so the view really scrolled.
    QVERIFY(!shownWhole(0));

    // The widest message can be scrolled along to its end.
    const QFontMetrics metrics(list->font());
    const QModelIndex wide = list->model()->index(wideRow, 0);
    list->scrollTo(wide);
    QCoreApplication::processEvents();
    const int wideText = metrics.horizontalAdvance(lines.at(wideRow));
    // The item's rect is at least as wide as the text, so it is not cut short.
    QVERIFY2(list->visualRect(wide).width() >= wideText,
             qPrintable(QStringLiteral("%1 < %2").arg(list->visualRect(wide).width()).arg(wideText)));
    // The scroll range plus the visible width reaches the text's end.
    QVERIFY(list->horizontalScrollBar()->maximum() + viewport.width() >= wideText);
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // At the far right, the text ends inside the viewport.
    QVERIFY(list->visualRect(wide).left() + wideText <= viewport.right());

    // A message with a line break keeps to its line, the break shown as a mark.
    const QModelIndex broken = list->model()->index(brokenRow, 0);
    list->horizontalScrollBar()->setValue(0);
    list->scrollTo(broken);
    QCoreApplication::processEvents();
    // Same height as an ordinary row and under two text lines, so the break did not add a line.
    QCOMPARE(list->visualRect(broken).height(), list->visualRect(list->model()->index(0, 0)).height());
    QVERIFY(list->visualRect(broken).height() < 2 * metrics.height());
    // The delegate's display text is what is drawn; qobject_cast gives nullptr unless the delegate
    // is a QStyledItemDelegate.
    const QString brokenShown = qobject_cast<QStyledItemDelegate*>(list->itemDelegate())
                                    ->displayText(broken.data(), QLocale());
    QVERIFY(brokenShown.contains(QStringLiteral("first")) && brokenShown.contains(QStringLiteral("second")));
    // The break is shown by a mark, not a newline, with the text on both sides kept.
    QVERIFY(!brokenShown.contains(QLatin1Char('\n')));

    // Chosen with a click and copied as it is.
    const QRect brokenRect = list->visualRect(broken);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, brokenRect.center());
    QCOMPARE(list->currentRow(), brokenRow);
    QVERIFY(list->item(brokenRow)->isSelected());
    QApplication::clipboard()->clear();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the stored message, newline included, not the displayed form.
    QCOMPARE(QApplication::clipboard()->text(), lines.at(brokenRow));
    window.ClearMessages();
    QCOMPARE(list->count(), 0);
}

void CCmnMainWindowExUiTest::busyState()
{
    QStatusBar bar;
    // Outside any busy scope the bar reads "Ready".
    CCmnMainWindowEx::ShowBusyState(&bar);
    QCOMPARE(bar.currentMessage(), QStringLiteral("Ready"));
    {
        // While a busy scope lives, the same call shows the busy text; the scope ends at the
        // closing brace.
        CCmnBusyScope busy;
        CCmnMainWindowEx::ShowBusyState(&bar);
        QCOMPARE(bar.currentMessage(), QStringLiteral("Busy... please wait"));
    }
    // A null bar is accepted.
    CCmnMainWindowEx::ShowBusyState(nullptr);
    // The group for a name is the same each time, even with a space in it, and lies under
    // "filesettings/".
    QCOMPARE(CCmnMainWindowEx::FileSettingsGroup(QStringLiteral("a b.vor")),
             CCmnMainWindowEx::FileSettingsGroup(QStringLiteral("a b.vor")));
    QVERIFY(CCmnMainWindowEx::FileSettingsGroup(QStringLiteral("x.vor")).startsWith(QStringLiteral("filesettings/")));
}

void CCmnMainWindowExUiTest::helpMenu()
{
    // The program's resources folder is a private one, so that no other test's pages
    // get in the way.
    QTemporaryDir resources;
    QVERIFY(resources.isValid());
    // Every help path below is taken from this folder, so the temporary one takes the pages.
    CmnSetResourcesFolderPath(resources.path());
    {
        // No help installed: nothing in the menu would lead to a missing page.
        CShellTestWindow window;
        QMenu* help = MenuTitled(window, QStringLiteral("&Help"));
        QVERIFY(help);
        // With no pages, both separators remain but every entry that would lead to a page is
        // hidden, leaving only About.
        QCOMPARE(MenuTexts(help), (QStringList{"-", "-", "About Vorlin..."}));
        QVERIFY(!window.HelpIndexAction()->isVisible());
    }

    // The help folder path is joined straight to page names, while the user guide sits in the
    // resources folder itself.
    QVERIFY(QDir().mkpath(CmnHelpFolderPath()));
    for (const QString& path :
         {CmnHelpFolderPath() + QStringLiteral("index.html"), CmnHelpFolderPath() + QStringLiteral("support.html"),
          CmnHelpFolderPath() + QStringLiteral("releasenotes.html"),
          CmnHelpFolderPath() + QStringLiteral("revisionhistory.html")})
    {
        QFile file(path);
        // Opening for writing creates an empty file; being there is enough for an entry to show.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        // Without the FAQ and the user guide.
        CShellTestWindow window;
        QCOMPARE(MenuTexts(MenuTitled(window, QStringLiteral("&Help"))),
                 (QStringList{"Help Index...", "-", "Product Support...", "-", "About Vorlin...", "Release Notes...",
                              "Revision History..."}));
        // The opener records opened URLs instead of launching a browser.
        CTestUrlOpener opener;
        window.HelpIndexAction()->trigger();
        QCOMPARE(opener.opened.size(), 1);
        // The Help Index opens the local index page.
        QCOMPARE(opener.opened.at(0).toLocalFile(), CmnHelpFolderPath() + QStringLiteral("index.html"));
    }

    for (const QString& path :
         {CmnHelpFolderPath() + QStringLiteral("faq.html"), CmnResourcesFolderPath() + QStringLiteral("/userguide.pdf")})
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        CShellTestWindow window;
        QCOMPARE(MenuTexts(MenuTitled(window, QStringLiteral("&Help"))),
                 (QStringList{"Help Index...", "Frequently Asked Questions...", "Display User Guide (PDF)...", "-",
                              "Product Support...", "-", "About Vorlin...", "Release Notes...",
                              "Revision History..."}));
    }
    // Reset so no later test uses the temporary folder, which is deleted at the end of this one.
    CmnSetResourcesFolderPath(QString());
}

void CCmnMainWindowExUiTest::aboutBox()
{
    // A copy of the published descriptor, with only the fields the box shows changed.
    CCmnApplicationDescriptor descriptor = *CmnAppDescriptor();
    descriptor.buildDate = QStringLiteral("2026/03/09");
    descriptor.firstPublicationYear = 2011;
    descriptor.organizationName = QStringLiteral("Tern & Co");
    descriptor.webSiteAddress = QStringLiteral("www.example.org/vorlin");
    CmnPublishAppDescriptor(descriptor);

    CShellTestWindow window;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    window.AboutAction()->trigger();
    // The test descriptor is put back before any check, since a failing QCOMPARE returns at once
    // and would leave the altered one published.
    CmnPublishAppDescriptor(CCmnApplicationDescriptor());
    PublishShellTestDescriptor();

    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.unexpected, 0);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("About Vorlin"));
    const QString text = answerer.shown.at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("<p>Vorlin, v3.0.04")), qPrintable(text));
    // The "&" of the organisation name is escaped as "&amp;" in the box's rich text, and the years
    // run from first publication to the build year.
    QVERIFY2(text.contains(QStringLiteral("2011-2026 Tern &amp; Co")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<p>On the web: www.example.org/vorlin</p>")), qPrintable(text));
    // The build date is shown as day, month name and year.
    QVERIFY2(text.contains(QStringLiteral("09 March 2026")), qPrintable(text));
    // The toolkit this program was built with, not a fixed number.
    QVERIFY2(text.contains(QStringLiteral(" (" QT_VERSION_STR)), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("</p>")));
    // A program run on another toolkit version names both.
    QCOMPARE(CCmnMainWindowEx::AboutBoxToolkitText(QStringLiteral("5.15.8"), QStringLiteral("5.15.8")),
             QStringLiteral(" (5.15.8)"));
    QCOMPARE(CCmnMainWindowEx::AboutBoxToolkitText(QStringLiteral("5.15.8"), QStringLiteral("5.15.10")),
             QStringLiteral(" (5.15.8/5.15.10)"));
}

void CCmnMainWindowExUiTest::aboutBoxParts_data()
{
    QTest::addColumn<QString>("buildDate");
    QTest::addColumn<QString>("years");
    // A build in the year of first publication gives that single year.
    QTest::newRow("built in the first year") << "2011/06/30" << "2011";
    // A later build gives the range from first publication to the build year.
    QTest::newRow("built later") << "2012/01/02" << "2011-2012";
    // An empty build date falls back to the first publication year alone.
    QTest::newRow("no build date") << "" << "2011";
}

void CCmnMainWindowExUiTest::aboutBoxParts()
{
    QFETCH(QString, buildDate);
    QFETCH(QString, years);
    QCOMPARE(CCmnMainWindowEx::AboutBoxYearText(buildDate, 2011), years);
}

VORLIN_TEST_MAIN(CCmnMainWindowExUiTest)
#include "CmnMainWindowExUiTest.moc"

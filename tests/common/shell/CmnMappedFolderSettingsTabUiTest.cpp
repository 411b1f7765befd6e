// The "Mapped Folders" page: the mapping dialog with its checks and folder chooser,
// the list control, and the page moving mappings between the store and the list.
#include "CmnFolderSettingsTestPage.h"

#include <QDir>
#include <QTemporaryDir>

#include "common/shell/CmnMappedFolderDialog.h"
#include "common/shell/CmnMappedFolderSettingsTab.h"
#include "common/shell/CmnMappedFoldersCtrl.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "support/VorlinTestSandbox.h"
#include "support/VorlinTestUi.h"

namespace
{
// Fills the mapping dialog's two boxes and presses OK; the result says whether it closed.
CTestDialogDriver::Handler FillMapping(const QString& source, const QString& destination, QString* title = nullptr,
                                       QStringList* shown = nullptr)
{
    // The handler captures source, destination and both pointers by value, so whatever title and
    // shown point to must still exist when the dialog opens, which happens during the click that
    // follows Then.
    return [=](QDialog& dialog) {
        auto* mapping = qobject_cast<CCmnMappedFolderDialog*>(&dialog);
        // A dialog of any other class gets Rejected back untouched.
        if (!mapping)
            return int(QDialog::Rejected);
        if (title)
            *title = mapping->windowTitle();
        // Both boxes are read before they are overwritten, so shown holds what the dialog opened
        // with: the source first, then the destination.
        if (shown)
            *shown << mapping->LineEdit()->text() << mapping->DestinationEdit()->text();
        mapping->LineEdit()->setText(source);
        mapping->DestinationEdit()->setText(destination);
        // Accept's result is returned, so a dialog that refuses the values and stays open reports
        // Rejected.
        return CTestDialogDriver::Accept(dialog);
    };
}

using CPage = TFolderSettingsTestPage<CCmnMappedFolderSettingsTab>;
}

// Each slot builds its own settings object and CPage, so no slot sees another's mappings.
class CCmnMappedFolderSettingsTabUiTest : public QObject
{
    Q_OBJECT
private slots:
    void loadAndSave();
    void addAndUpdate();
    void refusals_data();
    void refusals();
    void selectFolder();
    void sandboxedSelect();
};

void CCmnMappedFolderSettingsTabUiTest::loadAndSave()
{
    CCmnMappedFolderSettings settings;
    settings.AddMapping(QStringLiteral("/old/photos"), QStringLiteral("/new/photos"));
    // An empty source and a second mapping for /old/photos are stored here so the page's loading
    // can be seen to drop both.
    settings.AddMapping(QString(), QStringLiteral("/nowhere"));
    settings.AddMapping(QStringLiteral("/old/docs"), QStringLiteral("/new/docs"));
    settings.AddMapping(QStringLiteral("/old/photos"), QStringLiteral("/second"));

    CPage page(&settings);
    // Four stored mappings give two rows: the empty source is left out, the second /old/photos is
    // folded into the first, and the rows are sorted by source.
    QCOMPARE(page.Rows(), (QStringList{"/old/docs", "/old/photos"}));
    QVERIFY(page.tab.Control()->AddButton());
    QCOMPARE(page.tab.Control()->DeleteButton()->text().remove(QLatin1Char('&')), QStringLiteral("Discard"));
    QCOMPARE(page.tab.Control()->EditButton()->text().remove(QLatin1Char('&')), QStringLiteral("Update"));
    // This control has no rename or move buttons, and these accessors return null for them.
    QVERIFY(!page.tab.Control()->RenameButton());
    QVERIFY(!page.tab.Control()->UpButton());

    // Accepting writes the first of each source, sorted by source, and no empty one.
    QVERIFY(page.Save());
    QCOMPARE(settings.SourceFolders(), (QStringList{"/old/docs", "/old/photos"}));
    // /old/photos keeps /new/photos, the destination of its first mapping, not /second.
    QCOMPARE(settings.DestinationFolders(), (QStringList{"/new/docs", "/new/photos"}));
}

void CCmnMappedFolderSettingsTabUiTest::addAndUpdate()
{
    // Real temporary folders serve as destinations, since a missing destination or one that is a
    // file brings up a question, as the refusals rows show.
    QTemporaryDir first;
    QTemporaryDir second;
    CCmnMappedFolderSettings settings;
    CPage page(&settings);
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;

    // Blanks around both folders are dropped; Add asks nothing else.
    QString title;
    // The destination is padded with blanks around first.path(), and it comes back trimmed in the
    // update dialog below.
    driver.Then(FillMapping(QStringLiteral("  /old/b  "), QStringLiteral("  ") + first.path() + QStringLiteral(" "),
                            &title));
    page.tab.Control()->AddButton()->click();
    QCOMPARE(title, QStringLiteral("Add Folder Mapping"));
    driver.Then(FillMapping(QStringLiteral("/old/a"), second.path()));
    page.tab.Control()->AddButton()->click();
    // Although it was added second, /old/a sorts first, so row 1 below is /old/b.
    QCOMPARE(page.Rows(), (QStringList{"/old/a", "/old/b"}));

    // Double-clicking opens the update dialog with both boxes filled.
    QStringList shown;
    driver.Then(FillMapping(QStringLiteral("/old/c"), first.path(), &title, &shown));
    CCmnListWidget* list = page.tab.Control()->ListWidget();
    emit list->itemDoubleClicked(list->item(1));
    QCOMPARE(title, QStringLiteral("Update Folder Mapping"));
    // The destination box shows the stored folder with native separators, its blanks already
    // removed.
    QCOMPARE(shown, (QStringList{"/old/b", QDir::toNativeSeparators(first.path())}));
    // Updating replaces the /old/b row rather than adding a third one.
    QCOMPARE(page.Rows(), (QStringList{"/old/a", "/old/c"}));

    QVERIFY(page.Save());
    QCOMPARE(settings.SourceFolders(), (QStringList{"/old/a", "/old/c"}));
    // Destinations follow the sorted sources: /old/a keeps second and /old/c keeps first, saved
    // with '/' separators even though the box showed native ones.
    QCOMPARE(settings.DestinationFolders(), (QStringList{second.path(), first.path()}));
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnMappedFolderSettingsTabUiTest::refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("answer");
    const int ok = QMessageBox::Ok;
    // A folder that is not there may be kept after a question; the user says No.
    const int no = QMessageBox::No;
    // A source of blanks counts as empty only once it is trimmed; this refusal is a plain message
    // that is answered Ok.
    QTest::newRow("empty source") << "   " << "@dir" << "source" << ok;
    QTest::newRow("empty destination") << "/old/x" << "" << "destination" << ok;
    // A missing destination and a destination that is a file lead to a question, and answering No
    // keeps the dialog open.
    QTest::newRow("missing destination") << "/old/x" << "@dir/missing" << "destination" << no;
    QTest::newRow("destination is a file") << "/old/x" << "@dir/file.txt" << "destination" << no;
    // /old/a is the mapping that refusals stores before opening the page, so adding it again is a
    // duplicate.
    QTest::newRow("source already listed") << "/old/a" << "@dir" << "source" << ok;
}

void CCmnMappedFolderSettingsTabUiTest::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, focused);
    QFETCH(int, answer);
    // The temporary folder holds an empty file.txt so that the "destination is a file" row names
    // something that exists; '@dir' in each destination is then swapped for this folder.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    destination.replace(QStringLiteral("@dir"), dir.path());

    CCmnMappedFolderSettings settings;
    // This stored mapping makes the duplicate row refusable, and it is the only row left at the
    // end.
    settings.AddMapping(QStringLiteral("/old/a"), dir.path());
    CPage page(&settings);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::StandardButton(answer));
    CTestDialogDriver driver;
    bool stayedOpen = false;
    QString focusedBox;
    // The handler captures by reference; it runs during the click below, while these locals are
    // still alive.
    driver.Then([&](QDialog& dialog) {
        auto* mapping = qobject_cast<CCmnMappedFolderDialog*>(&dialog);
        mapping->LineEdit()->setText(source);
        mapping->DestinationEdit()->setText(destination);
        // Rejected from Accept means OK was pressed but the dialog stayed open.
        stayedOpen = CTestDialogDriver::Accept(dialog) == QDialog::Rejected;
        // Focus is read after the refusal, giving the box the dialog sent the user back to.
        QWidget* focus = mapping->focusWidget();
        focusedBox = focus == mapping->LineEdit() ? QStringLiteral("source")
                     : focus == mapping->DestinationEdit() ? QStringLiteral("destination")
                                                             : QString();
        // Cancelling the refused dialog ends the add without a new mapping.
        return CTestDialogDriver::Reject(dialog);
    });
    page.tab.Control()->AddButton()->click();
    QVERIFY(stayedOpen);
    QCOMPARE(focusedBox, focused);
    // Each refusal shows exactly one message box, and only the text of the empty-source refusal is
    // checked.
    QCOMPARE(answerer.shown.size(), 1);
    if (source.trimmed().isEmpty())
        QVERIFY(answerer.shown.at(0).text.contains(QStringLiteral("The source folder must be given")));
    QCOMPARE(page.Rows(), QStringList{"/old/a"});
}

void CCmnMappedFolderSettingsTabUiTest::selectFolder()
{
    QTemporaryDir start;
    QTemporaryDir chosen;
    QString destination = start.path();
    // The dialog is given destination, which already holds start, through a pointer.
    CCmnMappedFolderDialog dialog(&destination);
    QVERIFY(dialog.DestinationEdit()->isEnabled());
    CTestDialogDriver driver;
    QString startedIn;
    // This handler answers the mapping dialog itself: inside exec it queues the chooser's handler
    // and clicks Select, so the chooser opens on top of the mapping dialog.
    driver.Then([&](QDialog& shown) {
        // The chooser starts at the folder in the "To:" box.
        driver.Then(ChooseFolder(chosen.path(), &startedIn));
        dialog.SelectButton()->click();
        return CTestDialogDriver::Reject(shown);
    });
    dialog.exec();
    QCOMPARE(startedIn, QDir(start.path()).absolutePath());
    // The chosen folder is written into the box with native separators.
    QCOMPARE(dialog.DestinationEdit()->text(), QDir::toNativeSeparators(chosen.path()));
    // Outside the sandbox no bookmark is made.
    QVERIFY(!CmnHasSecurityScopedBookmark(chosen.path()));
    QCOMPARE(driver.unexpected, 0);
}

void CCmnMappedFolderSettingsTabUiTest::sandboxedSelect()
{
    CTestSandbox sandbox;
    QTemporaryDir chosen;
    QTemporaryDir refused;
    // The refused folder is one the sandbox will not make a bookmark for.
    sandbox.noBookmark.insert(refused.path());
    QString destination;
    CCmnMappedFolderDialog dialog(&destination);
    // The title is set because the warning below carries the dialog's title.
    dialog.setWindowTitle(QStringLiteral("Add Folder Mapping"));
    QVERIFY(!dialog.DestinationEdit()->isEnabled());

    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    // Cancelling the chooser leaves the box as it was.
    driver.Then(ChooseFolder(QString()));
    // The slot is called directly instead of through a button click.
    dialog.Slot_clicked_DestDir();
    QVERIFY(dialog.DestinationEdit()->text().isEmpty());

    driver.Then(ChooseFolder(chosen.path()));
    dialog.Slot_clicked_DestDir();
    QCOMPARE(dialog.DestinationEdit()->text(), QDir::toNativeSeparators(chosen.path()));
    // Inside the sandbox, choosing a folder makes its bookmark at once, with no message.
    QVERIFY(CmnHasSecurityScopedBookmark(chosen.path()));
    QCOMPARE(answerer.shown.size(), 0);

    // A folder without a bookmark is still entered, after a warning.
    driver.Then(ChooseFolder(refused.path()));
    dialog.Slot_clicked_DestDir();
    QCOMPARE(dialog.DestinationEdit()->text(), QDir::toNativeSeparators(refused.path()));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Add Folder Mapping"));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    QCOMPARE(driver.unexpected, 0);
}

VORLIN_TEST_MAIN(CCmnMappedFolderSettingsTabUiTest)
#include "CmnMappedFolderSettingsTabUiTest.moc"

// The "Accessible Folders" page: folders added through the system chooser with
// their bookmark made at once, repeated and cancelled choices, and the page moving
// the folders between the list and the control.
#include "CmnFolderSettingsTestPage.h"

#include <QDir>
#include <QTemporaryDir>

#include "common/shell/CmnSecurityScopedBookmarkedFolderSettingsTab.h"
#include "common/shell/CmnSecurityScopedBookmarkedFoldersCtrl.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "support/VorlinTestSandbox.h"
#include "support/VorlinTestUi.h"

namespace
{
using CPage = TFolderSettingsTestPage<CCmnSecurityScopedBookmarkedFolderSettingsTab>;
}

class CCmnSecurityScopedBookmarkedFolderSettingsTabUiTest : public QObject
{
    Q_OBJECT
private slots:
    void loadAndSave();
    void addFolders();
    void discard();
};

void CCmnSecurityScopedBookmarkedFolderSettingsTabUiTest::loadAndSave()
{
    CCmnSecurityScopedBookmarkedFolderSettings settings;
    settings.SetFolders({QStringLiteral("/data/z"), QString(), QStringLiteral("/data/a"), QStringLiteral("/data/z")});
    CPage page(&settings);
    QCOMPARE(page.Rows(), (QStringList{QDir::toNativeSeparators("/data/a"), QDir::toNativeSeparators("/data/z")}));
    QVERIFY(!page.tab.Control()->EditButton());
    QVERIFY(!page.tab.Control()->RenameButton());
    QCOMPARE(page.tab.Control()->DeleteButton()->text().remove(QLatin1Char('&')), QStringLiteral("Discard"));

    // The empty and the repeated entry are gone; "/" separators, sorted.
    QVERIFY(page.Save());
    QCOMPARE(settings.Folders(), (QStringList{"/data/a", "/data/z"}));
}

void CCmnSecurityScopedBookmarkedFolderSettingsTabUiTest::addFolders()
{
    CTestSandbox sandbox;
    sandbox.sandboxed = true;
    QTemporaryDir first;
    QTemporaryDir refused;
    sandbox.noBookmark.insert(refused.path());
    CCmnSecurityScopedBookmarkedFolderSettings settings;
    CPage page(&settings);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;

    QString caption;
    driver.Then(ChooseFolder(first.path(), nullptr, &caption));
    page.tab.Control()->AddButton()->click();
    QCOMPARE(caption, QStringLiteral("Add Accessible Folder"));
    QVERIFY(CmnHasSecurityScopedBookmark(first.path()));
    QCOMPARE(page.Rows(), QStringList{QDir::toNativeSeparators(first.path())});

    // The same folder again: its bookmark is made anew, the list keeps one entry and
    // nothing is said.
    CmnRemoveSecurityScopedBookmark(first.path());
    driver.Then(ChooseFolder(first.path()));
    page.tab.Control()->AddButton()->click();
    QVERIFY(CmnHasSecurityScopedBookmark(first.path()));
    QCOMPARE(page.Rows().size(), 1);
    QCOMPARE(answerer.shown.size(), 0);

    // Cancelled: nothing added.
    driver.Then(ChooseFolder(QString()));
    page.tab.Control()->AddButton()->click();
    QCOMPARE(page.Rows().size(), 1);

    // A folder whose bookmark cannot be made is added after a warning.
    answerer.Answer(QMessageBox::Ok);
    driver.Then(ChooseFolder(refused.path()));
    page.tab.Control()->AddButton()->click();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Add Accessible Folder"));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    QCOMPARE(page.Rows().size(), 2);

    QVERIFY(page.Save());
    QStringList expected{first.path(), refused.path()};
    expected.sort();
    QCOMPARE(settings.Folders(), expected);
    QCOMPARE(driver.unexpected, 0);
}

void CCmnSecurityScopedBookmarkedFolderSettingsTabUiTest::discard()
{
    CCmnSecurityScopedBookmarkedFolderSettings settings;
    settings.SetFolders({QStringLiteral("/data/a"), QStringLiteral("/data/b")});
    CPage page(&settings);
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    page.tab.Control()->ListWidget()->setCurrentRow(0);
    answerer.Answer(QMessageBox::Yes);
    page.tab.Control()->DeleteButton()->click();
    QCOMPARE(answerer.shown.size(), 1);
    QVERIFY(answerer.shown.at(0).title.contains(QStringLiteral("Discard")));
    // Double-clicking does nothing on this list.
    CCmnListWidget* list = page.tab.Control()->ListWidget();
    emit list->itemDoubleClicked(list->item(0));
    QCOMPARE(driver.dialogClasses.size(), 0);
    QVERIFY(page.Save());
    QCOMPARE(settings.Folders(), QStringList{"/data/b"});
}

VORLIN_TEST_MAIN(CCmnSecurityScopedBookmarkedFolderSettingsTabUiTest)
#include "CmnSecurityScopedBookmarkedFolderSettingsTabUiTest.moc"

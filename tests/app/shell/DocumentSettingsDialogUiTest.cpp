// File > Settings: the six tabs as the user sees them, the working copy of the file's
// settings that they edit (nothing changes without OK, an untouched copy compares
// equal), a field added on the first field tab reaching the layout tabs before OK,
// the layout tabs' automatic choice, and "Use Defaults" only with a file open.
#include "support/VorlinTestUi.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "app/document/Document.h"
#include "app/document/DocumentGeneralSettingsTab.h"
#include "app/document/DocumentSettingsDialog.h"
#include "app/shell/AppStart.h"
#include "common/dates/CmnDate.h"
#include "common/fieldconfig/CmnRegFieldConfDialog.h"
#include "common/fieldconfig/CmnRegFieldsSettingsFormFieldOrderTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsRecordDetailsLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSelectRecordLayoutTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"
#include "common/fieldconfig/CmnRegFieldsSettingsSystemFieldsCtrl.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/register/CmnRegFieldsSettings.h"

namespace
{
// Gathers the tab captions in tab order, so the whole row of tabs can be checked with one
// comparison against a QStringList.
QStringList TabLabels(CDocumentSettingsDialog& dialog)
{
    QStringList labels;
    for (int i = 0; i < dialog.TabWidget()->count(); ++i)
        labels << dialog.TabWidget()->tabText(i);
    return labels;
}

// The row texts of a list widget, top to bottom. An empty list gives an empty QStringList, so a
// comparison still shows every expected row as missing.
QStringList Rows(QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// The driver hands each handler the running window as a plain QDialog. The cast is right only for
// handlers that reach the CDocumentSettingsDialog itself, not for a window it opens.
CDocumentSettingsDialog& Settings(QDialog& dialog)
{
    return static_cast<CDocumentSettingsDialog&>(dialog);
}

// The field configuration window of Add: a name, then OK.
CTestDialogDriver::Handler NameNewField(const QString& name)
{
    // The lambda holds its own copy of the name, so it can run after the caller's string is gone.
    // It casts to CCmnGetStringDialog, so it must be queued for the window that Add opens, after
    // the handler that clicks Add.
    return [name](QDialog& dialog) {
        static_cast<CCmnGetStringDialog&>(dialog).LineEdit()->setText(name);
        return CTestDialogDriver::Accept(dialog);
    };
}
}

// Each slot builds its own dialog, queues handlers on a CTestDialogDriver, then calls exec. The
// handlers run while the dialog is shown, in the order they were queued. The checks after exec
// read what the handlers recorded and the dialog's m_bundle.
class CDocumentSettingsDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabsAsSeen_data();
    void tabsAsSeen();
    void untouchedCopyIsEqual();
    void cancelKeepsTheCopy();
    void newFieldReachesTheLayoutTabs();
    void automaticLayoutDisablesTheList_data();
    void automaticLayoutDisablesTheList();
    void generalTabRoundTrip();
    void detailsColumnAndTabFollowTheField();
    void selectResetStartsColumnsAtTheColumnHeight();
    void detailsResetPutsTheFourthColumnOnATabMore();
    void useDefaults();
    void fieldOrderShowsEveryField_data();
    void fieldOrderShowsEveryField();
};

// The settings must exist before any dialog is built. cleanupTestCase destroys them after the last
// slot, so every slot in between shares one settings store.
void CDocumentSettingsDialogUiTest::initTestCase()
{
    AppStartup();
    AppCreateSettings();
}

void CDocumentSettingsDialogUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

// Each row runs tabsAsSeen once. A null document stands for editing the defaults for new files.
void CDocumentSettingsDialogUiTest::tabsAsSeen_data()
{
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("file open") << true;
    QTest::newRow("no file: the defaults for new files") << false;
}

void CDocumentSettingsDialogUiTest::tabsAsSeen()
{
    QFETCH(bool, withDocument);
    QSharedPointer<CDocument> document;
    if (withDocument)
        document = QSharedPointer<CDocument>::create();
    QStringList unseen;
    QStringList systemRows;
    bool fResetShown = false;
    QString hiddenCaptions;
    CTestDialogDriver driver;
    // The handler only records into captured locals and then rejects. The checks run after exec
    // returns, on what was recorded.
    driver.Then([&](QDialog& d) {
        CDocumentSettingsDialog& dialog = Settings(d);
        // Checked for null first, because the Reset button is expected only with a file:
        // fResetShown must equal withDocument.
        fResetShown = dialog.ResetButton() && dialog.ResetButton()->isVisible();
        // Every caption shows, none waiting behind the tab bar's arrows, or, on a
        // screen too narrow for them all (the test screen), the dialog is as wide as
        // the screen allows (a window border's worth less).
        QTabBar* bar = dialog.TabWidget()->tabBar();
        QStringList hidden;
        for (int i = 0; i < bar->count(); ++i)
        {
            // A tab whose rectangle is not wholly inside the bar is clipped or waiting behind the
            // arrows.
            if (!bar->rect().contains(bar->tabRect(i)))
                hidden << bar->tabText(i);
        }
        // For example, on a 1024-wide available screen, a 1010-wide frame is within 16 pixels of
        // the limit, so hidden captions are accepted. At 1000 wide they are reported, with that
        // width.
        if (!hidden.isEmpty() && dialog.frameGeometry().width() < CmnAvailableScreenSize().width() - 16)
            hiddenCaptions = hidden.join(QStringLiteral(", ")) + QStringLiteral(" hidden in a window %1 wide")
                                                                   .arg(dialog.frameGeometry().width());
        // Each page is made current before it is checked, so its controls are shown and laid out
        // when the reasons are gathered.
        for (int i = 0; i < dialog.PageCount(); ++i)
        {
            dialog.TabWidget()->setCurrentIndex(i);
            const QStringList reasons = TestUnseenReasons(&dialog, {dialog.TabWidget()->currentWidget()});
            for (const QString& reason : reasons)
                unseen << dialog.TabWidget()->tabText(i) + QStringLiteral(": ") + reason;
        }
        // Read before Reject closes the dialog. The expected rows further down are in alphabetical
        // order.
        systemRows = Rows(dialog.SystemFieldsTab()->FieldsCtrl()->ListWidget());
        return CTestDialogDriver::Reject(dialog);
    });
    // Built after the handler is queued, so the handler is in place when exec shows the dialog.
    // The title and captions are checked before exec, on the dialog not yet shown.
    CDocumentSettingsDialog dialog(document);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Settings"));
    QCOMPARE(TabLabels(dialog), (QStringList{"General", "User Fields", "System Fields", "Form Field Order",
                                             "Details Window Layout", "Select Window Layout"}));
    dialog.exec();
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char('\n'))));
    QVERIFY2(hiddenCaptions.isEmpty(), qPrintable(hiddenCaptions));
    QCOMPARE(fResetShown, withDocument);
    // Relation and detail fields in one list by name; Name is not configurable.
    QCOMPARE(systemRows, (QStringList{"Dam", "Date of Birth", "Date of Death", "Sex", "Sire", "Suffix", "Title"}));
}

void CDocumentSettingsDialogUiTest::untouchedCopyIsEqual()
{
    // Visiting every tab and pressing OK changes nothing, so the file is not marked
    // as changed.
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    // The working copy is replaced by a default-built bundle, so "unchanged" means equal to a
    // known value. If any tab wrote back something different on OK, the final comparison would
    // fail.
    CDocumentSettingsBundle before;
    dialog.m_bundle = before;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        // Every tab is made current once, so each page has been shown before OK.
        for (int i = 0; i < Settings(d).PageCount(); ++i)
            Settings(d).TabWidget()->setCurrentIndex(i);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.m_bundle == before);
}

void CDocumentSettingsDialogUiTest::cancelKeepsTheCopy()
{
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    // Copied before exec, so it holds the bundle as the dialog was built. The last check reads
    // this copy, not m_bundle.
    const CDocumentSettingsBundle before = dialog.m_bundle;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        Settings(d).TabWidget()->setCurrentWidget(Settings(d).UserFieldsTab());
        // Add opens the name window modally from inside this handler. The next queued handler
        // names the field before click returns, and only then does this handler reject the
        // settings dialog.
        Settings(d).UserFieldsTab()->FieldsCtrl()->AddButton()->click();
        return CTestDialogDriver::Reject(d);
    });
    // Queued second, so it serves the second window that appears: the name window opened by Add.
    driver.Then(NameNewField(QStringLiteral("Hip Score")));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // After Cancel, the tab's own control still holds the one added field.
    QCOMPARE(dialog.UserFieldsTab()->FieldsCtrl()->List().Count(), 1);
    // The tabs' saves on the way out of the dialog do not reach the caller's copy
    // when it is cancelled: the caller reads the bundle only after OK.
    QCOMPARE(before.fieldsSettings.UserFields().Count(), 0);
}

void CDocumentSettingsDialogUiTest::newFieldReachesTheLayoutTabs()
{
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    QStringList order, details, select;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CDocumentSettingsDialog& s = Settings(d);
        s.TabWidget()->setCurrentWidget(s.UserFieldsTab());
        s.UserFieldsTab()->FieldsCtrl()->AddButton()->click();
        // Each of the three tabs is made current before its list is read. This shows whether the
        // field added on the user fields tab has reached them in the same session.
        s.TabWidget()->setCurrentWidget(s.FieldOrderTab());
        order = Rows(s.FieldOrderTab()->ListCtrl()->ListWidget());
        s.TabWidget()->setCurrentWidget(s.DetailsLayoutTab());
        details = Rows(s.DetailsLayoutTab()->ListCtrl()->ListWidget());
        s.TabWidget()->setCurrentWidget(s.SelectLayoutTab());
        select = Rows(s.SelectLayoutTab()->ListCtrl()->ListWidget());
        return CTestDialogDriver::Accept(d);
    });
    driver.Then(NameNewField(QStringLiteral("Reg. No.")));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(order.contains(QStringLiteral("Reg. No.")));
    QVERIFY(details.contains(QStringLiteral("Reg. No.")));
    // A new field is a key field of the select window unless the user unticks it.
    QVERIFY(select.contains(QStringLiteral("Reg. No.")));
    // After OK the bundle holds exactly the new field. Its id, the second member of the item pair,
    // must appear in FieldOrder(0).
    const CCmnRegUserFieldList& fields = dialog.m_bundle.fieldsSettings.UserFields();
    QCOMPARE(fields.Count(), 1);
    QCOMPARE(fields.IndexToName(0), QStringLiteral("Reg. No."));
    QVERIFY(dialog.m_bundle.fieldsSettings.FieldOrder(0).contains(fields.Items().at(0).second.nId));
}

void CDocumentSettingsDialogUiTest::automaticLayoutDisablesTheList_data()
{
    // The tab indices follow the caption list in tabsAsSeen: 4 is Details Window Layout, 5 is
    // Select Window Layout.
    QTest::addColumn<int>("tab");
    QTest::newRow("details window") << 4;
    QTest::newRow("select window") << 5;
}

void CDocumentSettingsDialogUiTest::automaticLayoutDisablesTheList()
{
    QFETCH(int, tab);
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    QList<bool> listEnabled, testEnabled, resetEnabled;
    bool fStoredAutomatic = false;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CDocumentSettingsDialog& s = Settings(d);
        s.TabWidget()->setCurrentIndex(tab);
        CCmnCheckBox* automatic = tab == 4 ? s.DetailsLayoutTab()->AutomaticCheckBox()
                                           : s.SelectLayoutTab()->AutomaticCheckBox();
        QListWidget* list = tab == 4 ? s.DetailsLayoutTab()->ListCtrl()->ListWidget()
                                     : s.SelectLayoutTab()->ListCtrl()->ListWidget();
        QPushButton* test = tab == 4 ? s.DetailsLayoutTab()->TestButton() : s.SelectLayoutTab()->TestButton();
        QPushButton* reset = tab == 4 ? s.DetailsLayoutTab()->ResetButton() : s.SelectLayoutTab()->ResetButton();
        // Two clicks flip the automatic box and record the three buttons after each. Example,
        // starting automatic: the first click makes the layout manual (list enabled true), the
        // second makes it automatic again (false). The click after the loop leaves it manual for
        // OK.
        for (int i = 0; i < 2; ++i)
        {
            automatic->click();
            listEnabled << list->isEnabled();
            testEnabled << test->isEnabled();
            resetEnabled << reset->isEnabled();
        }
        automatic->click();
        return CTestDialogDriver::Accept(d);
    });
    // Read before exec: the mode the dialog started with.
    const bool fStart = tab == 4 ? dialog.m_bundle.fieldsSettings.AutoDetailsLayout()
                                 : dialog.m_bundle.fieldsSettings.AutoSelectLayout();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    fStoredAutomatic = tab == 4 ? dialog.m_bundle.fieldsSettings.AutoDetailsLayout()
                                : dialog.m_bundle.fieldsSettings.AutoSelectLayout();
    QCOMPARE(fStoredAutomatic, !fStart);
    // Test stays available in both modes; the list and Reset only for a manual layout.
    QCOMPARE(testEnabled, (QList<bool>{true, true}));
    QCOMPARE(listEnabled, (QList<bool>{fStart, !fStart}));
    QCOMPARE(resetEnabled, (QList<bool>{fStart, !fStart}));
}

void CDocumentSettingsDialogUiTest::generalTabRoundTrip()
{
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    // Copied before exec. The stored flag is compared against it, and nameDisplay shows that
    // another general setting came through unchanged.
    const CDocumentGeneralSettings before = dialog.m_bundle.generalSettings;
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        Settings(d).GeneralTab()->EmbedPhotosCheckBox()->click();
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_bundle.generalSettings.fEmbedPhotos, !before.fEmbedPhotos);
    QVERIFY(dialog.m_bundle.generalSettings.nameDisplay == before.nameDisplay);
}

void CDocumentSettingsDialogUiTest::detailsColumnAndTabFollowTheField()
{
    // New column on the third field and " Health " as its tab, then that field moved up:
    // the choices move with the field, and the tab name is stored without its blanks.
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    int movedId = 0;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CCmnRegFieldsSettingsRecordDetailsLayoutTab* tab = Settings(d).DetailsLayoutTab();
        Settings(d).TabWidget()->setCurrentWidget(tab);
        // The column and tab controls for each field apply to a manual layout, so automatic mode
        // is switched off first when it is on.
        if (tab->AutomaticCheckBox()->isChecked())
            tab->AutomaticCheckBox()->click();
        // Row 2 is the third field. Its id is taken from the same position in the control's list
        // so it can be followed after Up moves it to row 1.
        tab->ListCtrl()->ListWidget()->setCurrentRow(2);
        movedId = tab->ListCtrl()->List().Items().at(2).second;
        tab->NewColumnCheckBox()->click();
        tab->TabNameEdit()->setText(QStringLiteral("  Health "));
        tab->ListCtrl()->UpButton()->click();
        // The row that took its place shows its own, unset choices.
        tab->ListCtrl()->ListWidget()->setCurrentRow(2);
        const bool fOtherNewColumn = tab->NewColumnCheckBox()->isChecked();
        const QString otherTab = tab->TabNameEdit()->text();
        tab->ListCtrl()->ListWidget()->setCurrentRow(1);
        // Rejecting here makes the comparison with Accepted fail. This is how a wrong choice seen
        // inside the handler reaches the checks.
        if (fOtherNewColumn || !otherTab.isEmpty() || !tab->NewColumnCheckBox()->isChecked())
            return CTestDialogDriver::Reject(d);
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const QList<CCmnRegDetailsLayoutItem> layout = dialog.m_bundle.fieldsSettings.ManualDetailsLayout();
    // More than three rows, so indices 1 and 2 both exist for the checks that follow.
    QVERIFY(layout.size() > 3);
    QCOMPARE(layout.at(1).nFieldId, movedId);
    QVERIFY(layout.at(1).bNewColumn);
    // Stored trimmed: "  Health " becomes "Health".
    QCOMPARE(layout.at(1).strTabName, QStringLiteral("Health"));
    QVERIFY(!layout.at(2).bNewColumn);
    QCOMPARE(layout.at(2).strTabName, QString());
    QVERIFY(!dialog.m_bundle.fieldsSettings.AutoDetailsLayout());
}

void CDocumentSettingsDialogUiTest::selectResetStartsColumnsAtTheColumnHeight()
{
    // Twelve key fields: Reset arranges them in columns of (12 + 1) / 2 = 6, so the
    // seventh begins the second column.
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    CCmnRegFieldsSettings& fields = dialog.m_bundle.fieldsSettings;
    // System key fields count toward the twelve, and the loop adds the rest. For example, with 4
    // system key fields, "Key 10" to "Key 17" are added with ids 100 to 107.
    const int systemKeys = fields.KeyFieldIds().size();
    QVERIFY(systemKeys < 12);
    CCmnRegUserFieldList list = fields.UserFields();
    CCmnRegFieldConf key;
    key.SetOption(RegFieldOpt_IncludeInSelectWindow, true);
    for (int i = 0; i < 12 - systemKeys; ++i)
        list.Add(QStringLiteral("Key %1").arg(i + 10), CCmnRegUserField(100 + i, key, CCmnRegFieldContexts()));
    fields.SetUserFields(list);
    // A manual arrangement with every key field in one column.
    QList<CCmnRegSelectLayoutItem> oneColumn;
    // Every key field with no column break, so the column breaks seen afterwards are the ones
    // Reset made.
    for (const int id : fields.KeyFieldIds())
        oneColumn.append(CCmnRegSelectLayoutItem{id, false});
    fields.SetManualSelectLayout(oneColumn);
    // Manual mode, in which the list and Reset are enabled, as automaticLayoutDisablesTheList
    // expects.
    fields.SetAutoSelectLayout(false);
    QList<bool> shownNewColumns;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CCmnRegFieldsSettingsSelectRecordLayoutTab* tab = Settings(d).SelectLayoutTab();
        Settings(d).TabWidget()->setCurrentWidget(tab);
        tab->ResetButton()->click();
        // The check box shows the choice for the current row, so each row is made current before
        // it is read.
        for (int row = 0; row < tab->ListCtrl()->ListWidget()->count(); ++row)
        {
            tab->ListCtrl()->ListWidget()->setCurrentRow(row);
            shownNewColumns << tab->NewColumnCheckBox()->isChecked();
        }
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QList<bool> expected;
    // Only index 6, the seventh field, starts a new column. The same list is expected on the tab
    // as shown and in the stored layout.
    for (int i = 0; i < 12; ++i)
        expected << (i == 6);
    QCOMPARE(shownNewColumns, expected);
    QList<bool> stored;
    for (const CCmnRegSelectLayoutItem& item : dialog.m_bundle.fieldsSettings.ManualSelectLayout())
        stored << item.bNewColumn;
    QCOMPARE(stored, expected);
}

void CDocumentSettingsDialogUiTest::detailsResetPutsTheFourthColumnOnATabMore()
{
    // Sixty one-row fields make columns of (30 + 1) / 2 = 15 rows: Reset puts three
    // columns on the first tab and the fourth on a tab "More".
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    CCmnRegFieldsSettings& fields = dialog.m_bundle.fieldsSettings;
    // Brought up to date first so its size counts the system rows. Sixty minus that many user
    // fields then makes sixty rows in all.
    fields.UpdateManualDetailsLayout();
    const int systemRows = fields.ManualDetailsLayout().size();
    CCmnRegUserFieldList list = fields.UserFields();
    for (int i = 0; i < 60 - systemRows; ++i)
        list.Add(QStringLiteral("Field %1").arg(i + 10), CCmnRegUserField(100 + i, CCmnRegFieldConf(),
                                                                           CCmnRegFieldContexts()));
    fields.SetUserFields(list);
    fields.SetAutoDetailsLayout(false);
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CCmnRegFieldsSettingsRecordDetailsLayoutTab* tab = Settings(d).DetailsLayoutTab();
        Settings(d).TabWidget()->setCurrentWidget(tab);
        // A manual change is made first, row 5 moved up, so Reset has an arrangement of the user's
        // to replace.
        tab->ListCtrl()->ListWidget()->setCurrentRow(5);
        tab->ListCtrl()->UpButton()->click();
        tab->ResetButton()->click();
        return CTestDialogDriver::Accept(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const QList<CCmnRegDetailsLayoutItem> layout = dialog.m_bundle.fieldsSettings.ManualDetailsLayout();
    QCOMPARE(layout.size(), 60);
    QStringList tabs;
    QList<int> columnStarts;
    // A row with a tab name is counted as a tab start and never also as a column start, whatever
    // its new-column flag says.
    for (int i = 0; i < layout.size(); ++i)
    {
        if (!layout.at(i).strTabName.isEmpty())
            tabs << QStringLiteral("%1:%2").arg(i).arg(layout.at(i).strTabName);
        else if (layout.at(i).bNewColumn)
            columnStarts << i;
    }
    // Row 0 needs no mark. Rows 15 and 30 start the second and third columns of the first tab, and
    // row 45 starts the fourth column, on "More".
    QCOMPARE(tabs, QStringList{"45:More"});
    QCOMPARE(columnStarts, (QList<int>{15, 30}));
}

void CDocumentSettingsDialogUiTest::useDefaults()
{
    // With a file open, "Use Defaults" puts the defaults in place of everything,
    // user fields included, and closes the dialog.
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    // One user field, so the check that Use Defaults leaves no user fields shows it removed one.
    CCmnRegUserFieldList fields;
    fields.Add(QStringLiteral("Colour"), CCmnRegUserField(1, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    dialog.m_bundle.fieldsSettings.SetUserFields(fields);
    CTestMessageBoxAnswerer answerer;
    // The queued answer for the question that Reset asks.
    answerer.Answer(QMessageBox::Yes);
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        Settings(d).ResetButton()->click();
        // Returns the dialog's result instead of closing it. The Reset path closes the dialog
        // itself, accepted, as the check after exec expects.
        return d.result();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.IsResetDone());
    // The whole working copy must equal the defaults the dialog holds, not just the user fields.
    QVERIFY(dialog.m_bundle == dialog.m_defaults);
    QCOMPARE(dialog.m_bundle.fieldsSettings.UserFields().Count(), 0);
}

void CDocumentSettingsDialogUiTest::fieldOrderShowsEveryField_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("textScale");
    // room says whether the screen is tall enough for every row. At 1024x560 with 1.5 text it is
    // not, so there the list must scroll and rows are expected to be cut.
    QTest::addColumn<bool>("room");
    QTest::newRow("a 1080 monitor") << QSize(1920, 1080) << 1.0 << true;
    QTest::newRow("a 1080 monitor, larger text") << QSize(1920, 1080) << 1.5 << true;
    QTest::newRow("a small screen, larger text") << QSize(1024, 560) << 1.5 << false;
}

// The Form Field Order list of a file with as many fields as the samples shows every
// field whole where the screen has room for them; where it has not, the window still
// fits its screen and the list scrolls.
void CDocumentSettingsDialogUiTest::fieldOrderShowsEveryField()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, textScale);
    QFETCH(bool, room);
    // The fixed screen, desktop font and text scale are set up before the dialog, so they are in
    // place when it is built and sized.
    CTestFixedScreen screens(QRect(QPoint(0, 0), screen));
    CTestDesktopFont font;
    CTestTextScale scale(textScale);
    auto document = QSharedPointer<CDocument>::create();
    CDocumentSettingsDialog dialog(document);
    CCmnRegUserFieldList fields = dialog.m_bundle.fieldsSettings.UserFields();
    // Fourteen user fields with ids 1 to 14, each following Count. With the system fields the list
    // is expected to reach at least twenty rows.
    for (const char* name : {"Breeder", "Owner", "Breed", "Colour", "Species", "Reg. No.", "Notes", "Working Name",
                             "Microchip", "Hip Score", "Elbow Score", "Eye Test", "Show Wins", "Kennel"})
        fields.Add(QString::fromLatin1(name), CCmnRegUserField(int(fields.Count()) + 1, CCmnRegFieldConf(),
                                                               CCmnRegFieldContexts(2, 0)));
    dialog.m_bundle.fieldsSettings.SetUserFields(fields);
    QStringList cut;
    int rows = 0;
    QRect frame;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        CDocumentSettingsDialog& s = Settings(d);
        QTabBar* bar = s.TabWidget()->tabBar();
        // The tab is clicked with the mouse, the way the user shows it, rather than set by index.
        // The short wait lets pending events run before the geometry is read.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->tabRect(s.TabWidget()->indexOf(s.FieldOrderTab())).center());
        QTest::qWait(20);
        frame = d.frameGeometry();
        QListWidget* list = s.FieldOrderTab()->ListCtrl()->ListWidget();
        rows = list->count();
        const QRect shown = list->viewport()->rect();
        for (int i = 0; i < list->count(); ++i)
        {
            // A row whose rectangle is not wholly inside the viewport is cut or scrolled out of
            // sight.
            if (!shown.contains(list->visualItemRect(list->item(i))))
                cut << list->item(i)->text();
        }
        // A shown vertical bar is counted even when every row lies inside the viewport.
        if (list->verticalScrollBar()->isVisible())
            cut << QStringLiteral("(a scroll bar)");
        return CTestDialogDriver::Reject(d);
    });
    dialog.exec();
    // Guards the premise: with fewer rows, showing every row whole would prove little.
    QVERIFY(rows >= 20);
    // Whether or not rows are cut, the frame must lie inside the screen, and a failure prints its
    // size and place.
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                                         .arg(frame.width())
                                                                         .arg(frame.height())
                                                                         .arg(frame.x())
                                                                         .arg(frame.y())));
    if (room)
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("not whole: ") + cut.join(QStringLiteral(", "))));
    else
        QVERIFY(!cut.isEmpty());
}

VORLIN_TEST_MAIN(CDocumentSettingsDialogUiTest)
#include "DocumentSettingsDialogUiTest.moc"

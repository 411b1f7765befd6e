// The preferences: the tabs offered, the System tab with its reset button and the
// accent option's restart warning, "Reset All", Cancel, and the copies made global
// on acceptance (the accent option reaching the documents created afterwards).
#include "support/VorlinTestUi.h"

#include <QTabWidget>

#include "app/shell/AppStart.h"
#include "app/shell/MainWindow.h"
#include "app/shell/PreferencesDialog.h"
#include "app/shell/SystemSettingsTab.h"
#include "breeding/register/BioTerminologySettingsTab.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/register/CmnRegIndex.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabWidget.h"
#include "support/VorlinTestSandbox.h"

namespace
{
// Collects the tab captions in their order, so comparing the whole list checks which tabs exist
// and how they are ordered.
QStringList TabLabels(CPreferencesDialog& dialog)
{
    QStringList labels;
    for (int i = 0; i < dialog.TabWidget()->count(); ++i)
        labels << dialog.TabWidget()->tabText(i);
    return labels;
}

// Runs a dialog filled from the globals; the handler plays the user's part. The
// copies become global when the dialog is accepted, as the Preferences command does.
int RunPreferences(const CTestDialogDriver::Handler& handler)
{
    // The driver and its handler are set up before exec() blocks, so the handler acts on the open
    // modal dialog and decides how it closes.
    CTestDialogDriver driver;
    driver.Then(handler);
    CPreferencesDialog dialog;
    // The dialog starts from the current globals, so each test sees the values that init or its
    // own body stored.
    dialog.LoadFromGlobals();
    const int result = dialog.exec();
    // Only an accepted dialog copies its values into the globals; a rejected one leaves them as
    // they were, which cancelKeepsEverything depends on.
    if (result == QDialog::Accepted)
        dialog.MakeGlobal();
    return result;
}

// The cast is static, so use it only with dialogs that RunPreferences built. preferencesCommand,
// where other dialogs could appear, checks the type with qobject_cast instead.
CSystemSettingsTab* SystemTab(QDialog& dialog)
{
    return static_cast<CPreferencesDialog&>(dialog).SystemTab();
}
}

class CPreferencesDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void tabs_data();
    void tabs();
    void resetPrompts();
    void accentOption_data();
    void accentOption();
    void resetAll_data();
    void resetAll();
    void cancelKeepsEverything();
    void acceptedCopiesBecomeGlobal_data();
    void acceptedCopiesBecomeGlobal();
    void unknownDatePatternKept();
    void preferencesCommand();
};

// Settings are created once for the whole run and destroyed in cleanupTestCase; init resets their
// contents before each test function and each data row.
void CPreferencesDialogUiTest::initTestCase()
{
    AppStartup();
    AppCreateSettings();
}

void CPreferencesDialogUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

// Each test starts from the same state: default system settings, dog terminology, and empty folder
// lists. The tests show that the defaults have accents folded in indexes, since a cancelled dialog
// and an untouched accent option both leave foldAccentsInIndexes true.
void CPreferencesDialogUiTest::init()
{
    CCmnSystemSettings::SetGlobal(CCmnSystemSettings());
    CSystemSettings defaults;
    CSystemSettings::Defaults(defaults);
    CSystemSettings::SetGlobal(defaults);
    CBioTerminologySettings dogs;
    BioSpeciesTerms(dogs, BioTerminology_Dogs);
    dogs.MakeCurrent();
    CCmnMappedFolderSettings::SetGlobal(CCmnMappedFolderSettings());
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(CCmnSecurityScopedBookmarkedFolderSettings());
}

// Sandboxing adds one tab, Accessible Folders, after the three that a plain run shows.
void CPreferencesDialogUiTest::tabs_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("plain") << false << QStringList{"Terminology", "System", "Mapped Folders"};
    QTest::newRow("sandboxed") << true
                               << QStringList{"Terminology", "System", "Mapped Folders", "Accessible Folders"};
}

void CPreferencesDialogUiTest::tabs()
{
    QFETCH(bool, sandboxed);
    QFETCH(QStringList, labels);
    // The sandbox flag is set before the dialog is built, because the tabs compared are the ones
    // present once it has been constructed.
    CTestSandbox sandbox;
    sandbox.sandboxed = sandboxed;
    CPreferencesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(TabLabels(dialog), labels);
    QCOMPARE(dialog.AccessibleFoldersTab() != nullptr, sandboxed);

    // The units by their long names, though the length boxes show "in", "cm", "mm".
    dialog.SystemTab()->CreateContents();
    // Only the first three items are read, in their order. acceptedCopiesBecomeGlobal depends on
    // that order, since its index 2 is Millimeters.
    CCmnComboBox* units = dialog.SystemTab()->UnitComboBox();
    QCOMPARE((QStringList{units->itemText(0), units->itemText(1), units->itemText(2)}),
             (QStringList{"Inches", "Centimeters", "Millimeters"}));
    // Removing '&' drops the mnemonic marker, so the check holds wherever the accelerator sits.
    QCOMPARE(dialog.SystemTab()->FoldAccentsCheckBox()->text().remove(QLatin1Char('&')),
             QStringLiteral("Ignore accents within index"));
}

void CPreferencesDialogUiTest::resetPrompts()
{
    // A stored "Don't Ask Again" answer under key 7 gives the reset something visible to clear.
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(7, QMessageBox::Ok);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    answerer.Answer(QMessageBox::Ok);
    // The button is clicked twice and two Ok answers are queued. The count of two shows that the
    // information message appears again even when the answers are already empty.
    const int result = RunPreferences([](QDialog& dialog) {
        SystemTab(dialog)->ResetButton()->click();
        SystemTab(dialog)->ResetButton()->click();
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(answerer.shown.size(), 2);
    QCOMPARE(answerer.shown.at(0).text,
             QStringLiteral("The \"Don't Ask Again\" preferences will now be reset to their defaults."));
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Information);
    QVERIFY(CCmnSystemSettings::Get()->DontAskAgainResults().isEmpty());
}

// Whether the warning appears depends on the final value, not on the clicks: 0 clicks keep the
// default, 1 click flips it and warns, and 2 clicks flip it back and do not warn.
void CPreferencesDialogUiTest::accentOption_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("warned");
    QTest::newRow("untouched") << 0 << false;
    QTest::newRow("changed") << 1 << true;
    QTest::newRow("changed and changed back") << 2 << false;
}

void CPreferencesDialogUiTest::accentOption()
{
    QFETCH(int, clicks);
    QFETCH(bool, warned);
    CTestMessageBoxAnswerer answerer;
    // An answer is queued only for the one warning that is expected.
    if (warned)
        answerer.Answer(QMessageBox::Ok);
    RunPreferences([clicks](QDialog& dialog) {
        for (int i = 0; i < clicks; ++i)
            SystemTab(dialog)->FoldAccentsCheckBox()->click();
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(answerer.shown.size(), warned ? 1 : 0);
    if (warned)
    {
        QCOMPARE(answerer.shown.at(0).text,
                 QStringLiteral("Please restart Vorlin for the change to the 'Ignore accents within index' setting "
                                "to properly take effect."));
        QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    }
    // The new value stands, and the documents created from now on fold accordingly.
    QCOMPARE(CSystemSettings::Global()->foldAccentsInIndexes, !warned);
    // The index-folding flag follows the accepted value, and documents created later read it.
    QCOMPARE(CmnRegIndexFoldAccents, !warned);
}

// The two rows use opposite accent values. The false row would fail if Reset All brought back the
// default of true.
void CPreferencesDialogUiTest::resetAll_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<bool>("foldAccents");
    QTest::newRow("accents ignored") << false << true;
    QTest::newRow("accents kept, sandboxed") << true << false;
}

void CPreferencesDialogUiTest::resetAll()
{
    QFETCH(bool, sandboxed);
    QFETCH(bool, foldAccents);
    CTestSandbox sandbox;
    sandbox.sandboxed = sandboxed;
    // Only the accent field is set on this object; the other system settings come from its
    // constructor.
    CSystemSettings accents;
    accents.foldAccentsInIndexes = foldAccents;
    CSystemSettings::SetGlobal(accents);
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(7, QMessageBox::Ok);
    CCmnMappedFolderSettings mappings;
    mappings.AddMapping(QStringLiteral("/old"), QStringLiteral("/new"));
    CCmnMappedFolderSettings::SetGlobal(mappings);
    CCmnSecurityScopedBookmarkedFolderSettings folders;
    folders.SetFolders({QStringLiteral("/granted")});
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(folders);

    CTestMessageBoxAnswerer answerer;
    // A single Yes answers Reset All's confirmation question.
    answerer.Answer(QMessageBox::Yes);
    const int result = RunPreferences([](QDialog& dialog) {
        // Typed values are dropped by the reset, the accent tick among them.
        SystemTab(dialog)->FoldAccentsCheckBox()->click();
        // Reset All belongs to the dialog, not to the System tab. The handler returns the result
        // the dialog holds afterwards instead of accepting it, and the test then requires that
        // result to be Accepted.
        static_cast<CPreferencesDialog&>(dialog).ResetButton()->click();
        return dialog.result();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Only the confirmation: no restart warning, the option being left alone.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Question);
    QVERIFY(CCmnSystemSettings::Get()->DontAskAgainResults().isEmpty());
    QVERIFY(CCmnMappedFolderSettings::Get()->SourceFolders().isEmpty());
    QVERIFY(CCmnSecurityScopedBookmarkedFolderSettings::Get()->Folders().isEmpty());
    // Reset All sets the terminology to Other, not to the Dogs set that init chose.
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Other));
    // The accent option keeps the value it had before the dialog, not its default.
    QCOMPARE(CSystemSettings::Global()->foldAccentsInIndexes, foldAccents);
    QCOMPARE(CmnRegIndexFoldAccents, foldAccents);
}

// Every tab is changed, the System tab's reset is confirmed, and then the dialog is cancelled.
// Entry 7 surviving shows that this reset only touched the dialog's copy.
void CPreferencesDialogUiTest::cancelKeepsEverything()
{
    CCmnSystemSettings::GetWritable()->DontAskAgainResults().insert(7, QMessageBox::Ok);
    const QString pattern = CCmnSystemSettings::Get()->DateEntryPattern();
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    const int result = RunPreferences([](QDialog& dialog) {
        auto& preferences = static_cast<CPreferencesDialog&>(dialog);
        preferences.SystemTab()->ResetButton()->click();
        preferences.SystemTab()->FoldAccentsCheckBox()->click();
        preferences.SystemTab()->UnitComboBox()->setCurrentIndex(2);
        // The last entry is used so that the date format differs from the stored one.
        preferences.SystemTab()->DateFormatComboBox()->setCurrentIndex(
            preferences.SystemTab()->DateFormatComboBox()->count() - 1);
        preferences.TerminologyTab()->Selector()->setCurrentIndex(BioTerminology_Cats);
        return CTestDialogDriver::Reject(dialog);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(CCmnSystemSettings::Get()->DontAskAgainResults().value(7), int(QMessageBox::Ok));
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), pattern);
    QVERIFY(CSystemSettings::Global()->foldAccentsInIndexes);
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Dogs));
}

// With the stored order /b, /a, the sandboxed page writes back /a, /b.
void CPreferencesDialogUiTest::acceptedCopiesBecomeGlobal_data()
{
    QTest::addColumn<bool>("sandboxed");
    QTest::addColumn<QStringList>("folders");
    // Sandboxed, the page writes the folders back sorted; without the page they
    // return as they were stored.
    QTest::newRow("sandboxed") << true << QStringList{"/a", "/b"};
    QTest::newRow("plain") << false << QStringList{"/b", "/a"};
}

void CPreferencesDialogUiTest::acceptedCopiesBecomeGlobal()
{
    QFETCH(bool, sandboxed);
    QFETCH(QStringList, folders);
    CTestSandbox sandbox;
    sandbox.sandboxed = sandboxed;
    CCmnSecurityScopedBookmarkedFolderSettings stored;
    stored.SetFolders({QStringLiteral("/b"), QStringLiteral("/a")});
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(stored);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    const int result = RunPreferences([](QDialog& dialog) {
        auto& preferences = static_cast<CPreferencesDialog&>(dialog);
        preferences.SystemTab()->UnitComboBox()->setCurrentIndex(2);
        preferences.TerminologyTab()->Selector()->setCurrentIndex(BioTerminology_Cats);
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Index 2 is Millimeters in the unit list that the tabs test checks.
    QCOMPARE(CCmnSystemSettings::Get()->MeasurementUnit(), 2);
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Cats));
    // The animal term follows the accepted terminology set.
    QCOMPARE(BioTerminologySettings()->Term(BioTerm_Animal, false), QStringLiteral("Cat"));
    QCOMPARE(CCmnSecurityScopedBookmarkedFolderSettings::Get()->Folders(), folders);
    // The terminology change asks for a restart.
    QCOMPARE(answerer.shown.size(), 1);
}

// A pattern that is not in the list makes the combo show no selection (index -1), and accepting
// writes the stored pattern back unchanged.
void CPreferencesDialogUiTest::unknownDatePatternKept()
{
    CCmnSystemSettings::GetWritable()->SetDateEntryPattern(QStringLiteral("[yy.]mm"));
    int shownIndex = 0;
    RunPreferences([&shownIndex](QDialog& dialog) {
        shownIndex = SystemTab(dialog)->DateFormatComboBox()->currentIndex();
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(shownIndex, -1);
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), QStringLiteral("[yy.]mm"));

    // A pattern from the list is taken as chosen.
    RunPreferences([](QDialog& dialog) {
        // Index 1 is stored as InputFormats().at(1), so the combo's items follow that list's
        // order.
        SystemTab(dialog)->DateFormatComboBox()->setCurrentIndex(1);
        return CTestDialogDriver::Accept(dialog);
    });
    QCOMPARE(CCmnSystemSettings::Get()->DateEntryPattern(), CCmnDate::InputFormats().at(1));
}

void CPreferencesDialogUiTest::preferencesCommand()
{
    CMainWindow window;
    QAction* action = window.PreferencesAction();
    QCOMPARE(action->text().remove(QLatin1Char('&')), QStringLiteral("Preferences..."));
    QCOMPARE(action->statusTip(), QStringLiteral("View/modify preferences"));

    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    // Builds a handler that picks a terminology set and then accepts or cancels. Any dialog that
    // is not a preferences dialog is rejected without being changed.
    const auto choose = [](int set, bool fAccept) {
        return [set, fAccept](QDialog& dialog) {
            auto* preferences = qobject_cast<CPreferencesDialog*>(&dialog);
            if (!preferences)
                return int(QDialog::Rejected);
            preferences->TerminologyTab()->Selector()->setCurrentIndex(set);
            return fAccept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
        };
    };
    // The tool row's button runs the same command.
    QCOMPARE(window.PreferencesButton()->text().remove(QLatin1Char('&')), QStringLiteral("Preferences"));
    // The first run comes from the button and is cancelled, so Horses must not replace Dogs;
    // dialogClasses shows that the button opened the preferences dialog.
    driver.Then(choose(BioTerminology_Horses, false));
    window.PreferencesButton()->click();
    QCOMPARE(driver.dialogClasses, QStringList{"CPreferencesDialog"});
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Dogs));
    // An accepted terminology change asks for a restart, so an Ok is queued before the action
    // runs.
    answerer.Answer(QMessageBox::Ok);
    driver.Then(choose(BioTerminology_Horses, true));
    action->trigger();
    QCOMPARE(BioTerminologySettings()->Set(), int(BioTerminology_Horses));
    // No dialog reached the driver without a handler waiting for it.
    QCOMPARE(driver.unexpected, 0);
}

VORLIN_TEST_MAIN(CPreferencesDialogUiTest)
#include "PreferencesDialogUiTest.moc"

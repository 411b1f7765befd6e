// The terminology page: which terms it lists, the words shown for each set, the
// custom words with their checks, and the restart message when the terminology
// changed.
#include "support/VorlinTestSettingsPage.h"
#include "support/VorlinTestUi.h"

#include "breeding/register/BioEnumComboBoxes.h"
#include "breeding/register/BioTerminologySettingsTab.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLineEdit.h"

namespace
{
// Test harness around the tab, bound to the given settings with no parent widget. Word reads the
// text in one term's box. Editable is true only when the two-form group and the one-form group are
// both enabled, so a single locked group makes it false.
struct CPage : TTestSettingsPage<CBioTerminologySettingsTab>
{
    explicit CPage(CBioTerminologySettings* settings) : TTestSettingsPage(nullptr, settings) {}
    QString Word(int term, bool fPlural) const { return tab.TermEdit(term, fPlural)->text(); }
    bool Editable() const { return tab.TwoFormGroup()->isEnabled() && tab.OneFormGroup()->isEnabled(); }
};

// Returns a settings object filled by BioSpeciesTerms for the set. It is returned by value, so
// each test owns the object that its page reads from and saves into.
CBioTerminologySettings SetOf(int set)
{
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, set);
    return settings;
}
}

class CBioTerminologySettingsTabUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void termsListed();
    void switchingSets();
    void customWords();
    void restartMessage_data();
    void restartMessage();
};

void CBioTerminologySettingsTabUiTest::initTestCase()
{
    // The forms start-up marks as used besides the register's own.
    for (int term : {BioTerm_Name, BioTerm_Title, BioTerm_Suffix})
        BioSetTermFlag(term, true, false);
}

void CBioTerminologySettingsTabUiTest::termsListed()
{
    CBioTerminologySettings settings = SetOf(BioTerminology_Dogs);
    CPage page(&settings);
    // The lists follow display order, not id order. For example, Unknown (17) sits between Female
    // (6) and Sire (9), and Name, Title and Suffix (14–16), which initTestCase marks as used, come
    // first among the one-form terms.
    QCOMPARE(page.tab.TwoFormTerms(), (QList<int>{0, 1, 5, 6, 17, 9, 10, 7}));
    QCOMPARE(page.tab.OneFormTerms(), (QList<int>{14, 15, 16, 2, 3, 4, 8}));
    // These three terms get no one-form box, so TermEdit returns null for them.
    for (int term : {BioTerm_Litter, BioTerm_Family, BioTerm_Inbreeding})
        QVERIFY(!page.tab.TermEdit(term, false));
    // There is one entry per set, 13 in all, and the box starts on the stored set.
    QCOMPARE(page.tab.Selector()->count(), 13);
    QCOMPARE(BioTerminologyComboBoxValue(page.tab.Selector()), BioTerminology_Dogs);
    // Dogs is a built-in set, so both groups start locked.
    QVERIFY(!page.Editable());
}

void CBioTerminologySettingsTabUiTest::switchingSets()
{
    CBioTerminologySettings settings = SetOf(BioTerminology_Dogs);
    CPage page(&settings);
    QCOMPARE(page.Word(BioTerm_Animal, false), QStringLiteral("Dog"));

    // Custom starts from the words shown, now editable.
    page.tab.Selector()->setCurrentIndex(BioTerminology_Custom);
    QVERIFY(page.Editable());
    QCOMPARE((QStringList{page.Word(0, false), page.Word(0, true), page.Word(1, false), page.Word(1, true)}),
             (QStringList{"Dog", "Dogs", "Puppy", "Puppies"}));

    // Another built-in set replaces the words and locks the boxes.
    page.tab.Selector()->setCurrentIndex(BioTerminology_Birds);
    QVERIFY(!page.Editable());
    QCOMPARE(page.Word(BioTerm_DateOfBirth, false), QStringLiteral("Hatch Date"));

    // Saving a built-in set stores the set and marks its words for rebuilding.
    CTestMessageBoxAnswerer answerer;
    // The answerer handles any message box that Save shows, so the test never waits on a dialog.
    QVERIFY(page.Save());
    QCOMPARE(settings.Set(), int(BioTerminology_Birds));
    QVERIFY(settings.NeedsReload());
}

void CBioTerminologySettingsTabUiTest::customWords()
{
    CBioTerminologySettings settings = SetOf(BioTerminology_Dogs);
    CPage page(&settings);
    page.tab.Selector()->setCurrentIndex(BioTerminology_Custom);
    page.tab.TermEdit(BioTerm_Animal, false)->setText(QStringLiteral("  Hound "));
    page.tab.TermEdit(BioTerm_Sire, false)->clear();
    page.tab.TermEdit(BioTerm_Grand, false)->setText(QStringLiteral("Elder"));

    // An emptied box is refused on that box; the boxes after it are not stored.
    CTestMessageBoxAnswerer answerer;
    // Sire is emptied, so Save fails after exactly one message and gives focus to the Sire box.
    // Animal comes before Sire and is stored trimmed, "  Hound " becoming "Hound". Grand is in the
    // one-form group, which is saved after the two-form group, so it keeps the Dogs word "Grand".
    QVERIFY(!page.Save());
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(page.tab.focusWidget(), page.tab.TermEdit(BioTerm_Sire, false));
    QCOMPARE(settings.Term(BioTerm_Animal, false), QStringLiteral("Hound"));
    QCOMPARE(settings.Term(BioTerm_Grand, false), QStringLiteral("Grand"));

    page.tab.TermEdit(BioTerm_Sire, false)->setText(QStringLiteral("Stud"));
    // With Sire filled, the same page saves all its boxes, including the Grand word entered
    // earlier.
    QVERIFY(page.Save());
    QCOMPARE(settings.Set(), int(BioTerminology_Custom));
    QCOMPARE(settings.Term(BioTerm_Sire, false), QStringLiteral("Stud"));
    QCOMPARE(settings.Term(BioTerm_Grand, false), QStringLiteral("Elder"));
}

void CBioTerminologySettingsTabUiTest::restartMessage_data()
{
    QTest::addColumn<int>("startSet");
    QTest::addColumn<int>("chosenSet");
    QTest::addColumn<QString>("customWord");
    QTest::addColumn<int>("messages");
    // Only a change of set, or of a custom word, should bring up the restart warning.
    QTest::newRow("nothing changed") << int(BioTerminology_Cats) << int(BioTerminology_Cats) << QString() << 0;
    QTest::newRow("custom unchanged") << int(BioTerminology_Custom) << int(BioTerminology_Custom) << QString() << 0;
    QTest::newRow("other set") << int(BioTerminology_Cats) << int(BioTerminology_Horses) << QString() << 1;
    QTest::newRow("one custom word") << int(BioTerminology_Custom) << int(BioTerminology_Custom) << "Kit" << 1;
}

void CBioTerminologySettingsTabUiTest::restartMessage()
{
    QFETCH(int, startSet);
    QFETCH(int, chosenSet);
    QFETCH(QString, customWord);
    QFETCH(int, messages);
    CBioTerminologySettings settings = SetOf(BioTerminology_Cats);
    // For the custom rows the stored set becomes Custom before the page opens, so choosing Custom
    // again is not a change.
    if (startSet == BioTerminology_Custom)
        BioSpeciesTerms(settings, BioTerminology_Custom);
    CPage page(&settings);
    page.tab.Selector()->setCurrentIndex(chosenSet);
    // Only the "one custom word" row edits a box, the singular Offspring word.
    if (!customWord.isEmpty())
        page.tab.TermEdit(BioTerm_Offspring, false)->setText(customWord);
    CTestMessageBoxAnswerer answerer;
    QVERIFY(page.Save());
    QCOMPARE(answerer.shown.size(), messages);
    if (messages)
    {
        // Only the end of the text and the icon are checked; the start of the message is not.
        QVERIFY(answerer.shown.at(0).text.endsWith(QStringLiteral(" for terminology changes to properly take effect.")));
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    }
}

VORLIN_TEST_MAIN(CBioTerminologySettingsTabUiTest)
#include "BioTerminologySettingsTabUiTest.moc"

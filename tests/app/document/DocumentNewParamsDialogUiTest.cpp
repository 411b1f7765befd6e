// The field set-up of a new data file: the "Customize New Data File" dialog, the
// remembered ticks, the fields made from them and the questions and notes around it.
#include "support/VorlinTestUi.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include "app/document/DocumentNewParamsDialog.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnLabel.h"

namespace
{
// A check box's caption without the mnemonic the dialog gave it.
QString Caption(const CCmnCheckBox* box)
{
    // QString::remove drops every '&', so a caption that shows a literal ampersand (written "&&")
    // would lose both characters, not just the mnemonic marker.
    return box->text().remove(QLatin1Char('&'));
}

// Captions of the ticked boxes, in the order CheckBoxes() returns them; firstRun compares this
// list in order, so a change to the dialog's box order shows up there.
QStringList Ticked(const CDocumentNewParamsDialog& dialog)
{
    QStringList names;
    for (CCmnCheckBox* box : dialog.CheckBoxes())
        if (box->isChecked())
            names.append(Caption(box));
    return names;
}

// Each user field of the bundle becomes "id name", for example id 5 named Microchip gives "5
// Microchip". Sorting makes the comparison independent of the list's order, but it sorts as text,
// so "10 X" would come before "2 Y"; the tests only produce ids 1 to 8.
QStringList FieldNames(const CDocumentSettingsBundle& bundle)
{
    QStringList names;
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    for (int i = 0; i < fields.Count(); ++i)
        names.append(QStringLiteral("%1 %2").arg(fields.ValueAt(i).nId).arg(fields.IndexToName(i)));
    names.sort();
    return names;
}

// Records the ticks the dialog came up with, sets the given ones (all others off
// when a list is given) and presses OK or Cancel.
CTestDialogDriver::Handler Run(bool accept, QStringList* seen = nullptr,
                               const QStringList& ticks = {QStringLiteral("!")})
{
    // The lambda captures by value, so the pointer and tick list are copied and the handler stays
    // valid after Run returns and the driver calls it later.
    return [=](QDialog& dialog) {
        auto* setUp = qobject_cast<CDocumentNewParamsDialog*>(&dialog);
        // Any other dialog that reaches this handler is rejected without recording or changing
        // ticks.
        if (!setUp)
            return int(QDialog::Rejected);
        if (seen)
            *seen = Ticked(*setUp);
        // The one-entry list "!" is the default and means "leave the ticks as the dialog made
        // them"; an empty list is different and unticks every box, which nothingTicked relies on.
        if (ticks != QStringList{QStringLiteral("!")})
            for (CCmnCheckBox* box : setUp->CheckBoxes())
                box->setChecked(ticks.contains(Caption(box)));
        return accept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
    };
}

// Copies the current global terminology, applies the chosen species set to the copy and makes the
// copy current.
void UseTerminology(int set)
{
    CBioTerminologySettings terms = *BioTerminologySettings();
    BioSpeciesTerms(terms, set);
    terms.MakeCurrent();
}
}

// Each slot below opens the dialog through CTestDialogDriver, whose queued handlers answer each
// dialog in turn, and checks either the layout or what DocumentSetUpNewFields left in the bundle
// and in QSettings.
class CDocumentNewParamsDialogUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void layout();
    void shownWhole_data();
    void shownWhole();
    void notesNameWhatExists_data();
    void notesNameWhatExists();
    void firstRun();
    void rememberedTicks_data();
    void rememberedTicks();
    void nothingTicked();
    void declining_data();
    void declining();
    void article_data();
    void article();
    void termsShowAsTyped();
};

// The descriptor is published once for the whole run, before any dialog builds its texts.
void CDocumentNewParamsDialogUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.documentNoun = QStringLiteral("file");
    CmnPublishAppDescriptor(descriptor);
}

void CDocumentNewParamsDialogUiTest::cleanupTestCase()
{
    // Releases the global terminology that UseTerminology and termsShowAsTyped made current.
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentNewParamsDialogUiTest::init()
{
    // Clearing QSettings removes the remembered newbioregparams ticks, so each test starts as a
    // first run; firstRun and nothingTicked depend on this.
    QSettings().clear();
    // Resets to the generic terms, so the dog and custom terminologies set by article and
    // termsShowAsTyped do not carry into later tests.
    UseTerminology(BioTerminology_Other);
}

void CDocumentNewParamsDialogUiTest::layout()
{
    CDocumentNewParamsDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Customize New Data File"));
    // 62 boxes; nothingTicked expects 61 commas in the stored disabled list, which is one entry
    // per box.
    QCOMPARE(dialog.CheckBoxes().size(), 62);
    QCOMPARE(Caption(dialog.CheckBoxes().first()), QStringLiteral("Pet Name"));
    QCOMPARE(Caption(dialog.CheckBoxes().last()), QStringLiteral("Country Exported To"));
    QVERIFY(!dialog.HasHelp());

    // Seven categories in five columns: General above Identity, Purchase above Sale.
    QHash<QString, QRect> groups;
    // Group geometry is read inside the driver while exec() runs, because the groups only have
    // their final positions once the dialog is shown.
    CTestDialogDriver driver;
    driver.Then([&groups](QDialog& shown) {
        for (CCmnGroupBox* group : shown.findChildren<CCmnGroupBox*>())
            groups.insert(group->title(), group->geometry());
        return CTestDialogDriver::Reject(shown);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Seven titles in a QHash also means the titles are distinct, since a repeated title would
    // overwrite an entry and leave fewer than seven.
    QCOMPARE(groups.size(), 7);
    // QHash::value returns an empty QRect for a missing title, so a group that is absent reads as
    // x 0 and y 0 in the comparisons below.
    const auto x = [&](const char* title) { return groups.value(QLatin1String(title)).x(); };
    const auto y = [&](const char* title) { return groups.value(QLatin1String(title)).y(); };
    QCOMPARE(x("Identity"), x("General"));
    QVERIFY(y("Identity") > y("General"));
    QVERIFY(x("General") < x("Registration"));
    QVERIFY(x("Registration") < x("Breed"));
    QVERIFY(x("Breed") < x("Health"));
    QVERIFY(x("Health") < x("Purchase"));
    QCOMPARE(x("Sale"), x("Purchase"));
    QVERIFY(y("Sale") > y("Purchase"));

}

void CDocumentNewParamsDialogUiTest::shownWhole_data()
{
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<bool>("fScrolls");
    QTest::newRow("usual text") << qreal(1) << QSize(1600, 1000) << false;
    QTest::newRow("1.5 times text") << qreal(1.5) << QSize(1600, 1000) << false;
    QTest::newRow("1.5 times text, small screen") << qreal(1.5) << QSize(1366, 768) << true;
}

// Opened from the program's window: the notes, the groups and every check box show
// whole, the window stays on the screen with its OK button, and carries the program's
// icon as the window it belongs to does. On a screen too small for the groups they
// scroll, and every check box can be scrolled to.
void CDocumentNewParamsDialogUiTest::shownWhole()
{
    QFETCH(qreal, textScale);
    QFETCH(QSize, screenSize);
    QFETCH(bool, fScrolls);
    // The screen, desktop font and text scale guards stay in effect until the test returns, so
    // they cover the whole time the dialog is shown.
    const CTestFixedScreen screen(QRect(QPoint(0, 0), screenSize));
    const CTestDesktopFont desktopFont;
    const CTestTextScale text(textScale);
    // Naming a settings menu adds the second note about changing fields later, so the tallest
    // version of the dialog is measured.
    CmnSetDocumentSettingsMenuName(QStringLiteral("File"));
    QPixmap iconImage(16, 16);
    iconImage.fill(Qt::darkGreen);
    // The owner fills the screen and carries a plain green icon; the dialog is expected to show an
    // icon of its own because it opens on this window.
    QWidget owner;
    owner.setWindowIcon(QIcon(iconImage));
    owner.setGeometry(QRect(QPoint(0, 0), screenSize));
    owner.show();

    QStringList unseen;
    QRect frame;
    QRect okButton;
    bool fIcon = false;
    bool fScrollBar = false;
    QStringList unreached;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& dialog) {
        unseen = TestUnseenReasons(&dialog, TestShownControls(&dialog));
        frame = dialog.frameGeometry();
        fIcon = !dialog.windowIcon().isNull();
        // The OK button's rectangle is mapped to global coordinates so it can be compared with the
        // available screen rectangle afterwards.
        for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        auto& customize = static_cast<CDocumentNewParamsDialog&>(dialog);
        QScrollArea* area = customize.GroupsArea();
        fScrollBar = area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible();
        for (CCmnCheckBox* box : customize.CheckBoxes())
        {
            // Zero margins scroll the area only as far as needed; the box counts as reached only
            // if it then lies wholly inside the viewport and TestCutText reports no clipped text.
            area->ensureWidgetVisible(box, 0, 0);
            const QRect inView(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
            const QString cut = TestCutText(box);
            if (!area->viewport()->rect().contains(inView) || !cut.isEmpty())
                unreached << Caption(box) + QLatin1Char(' ') + cut;
        }
        // Accepting lets DocumentSetUpNewFields return true, which fDone checks.
        return CTestDialogDriver::Accept(dialog);
    });
    CDocumentSettingsBundle bundle;
    const bool fDone = DocumentSetUpNewFields(bundle, &owner);
    // The menu name is reset before the checks, so a failing QVERIFY does not leave it set for
    // later tests.
    CmnSetDocumentSettingsMenuName(QString());
    QVERIFY(fDone);
    QCOMPARE(driver.unexpected, 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    // frameGeometry includes the window frame, so the title bar must also be on the available
    // screen.
    QVERIFY2(CmnAvailableScreenRect().contains(frame),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY2(!okButton.isEmpty() && CmnAvailableScreenRect().contains(okButton),
             qPrintable(QStringLiteral("OK at %1,%2 %3x%4")
                            .arg(okButton.x()).arg(okButton.y()).arg(okButton.width()).arg(okButton.height())));
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral("; "))));
    // Of the three rows, only 1.5 times text on 1366 by 768 expects the groups to scroll.
    QCOMPARE(fScrollBar, fScrolls);
    QVERIFY(fIcon);
}

void CDocumentNewParamsDialogUiTest::notesNameWhatExists_data()
{
    QTest::addColumn<QString>("settingsMenu");
    QTest::newRow("no settings command") << QString();
    QTest::newRow("settings on the File menu") << QStringLiteral("File");
}

// The notes name the inbuilt fields, and where fields are changed later only while
// the program has a command for that.
void CDocumentNewParamsDialogUiTest::notesNameWhatExists()
{
    QFETCH(QString, settingsMenu);
    // The menu name decides how many notes appear: one without a settings command and two with
    // one.
    CmnSetDocumentSettingsMenuName(settingsMenu);
    CDocumentNewParamsDialog dialog(nullptr);
    QStringList texts;
    CTestDialogDriver driver;
    driver.Then([&texts](QDialog& shown) {
        for (CCmnLabel* label : shown.findChildren<CCmnLabel*>())
            if (label->isVisible() && !label->text().isEmpty() && label->width() > 0 && label->height() > 0)
                texts.append(label->text());
        return CTestDialogDriver::Reject(shown);
    });
    dialog.exec();
    CmnSetDocumentSettingsMenuName(QString());
    const QString all = texts.join(QLatin1Char('\n'));
    QVERIFY(all.contains(QStringLiteral("such as %1.</p>").arg(DocumentInbuiltFieldsText())));
    QVERIFY(all.contains(QLatin1String("whenever you add or update an animal.")));
    if (settingsMenu.isEmpty())
    {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(!all.contains(QLatin1String(" menu")), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("Please Remember")), qPrintable(all));
        return;
    }
    QCOMPARE(texts.size(), 2);
    QVERIFY(all.contains(QLatin1String("just choose <b>Settings</b> from the <b>File</b> menu and use the "
                                       "<b>Details Window Layout</b> tab.</p>")));
    QVERIFY(all.contains(QLatin1String("switch to the <b>User Fields</b> tab and then click the <b>Add</b> button.")));
}

void CDocumentNewParamsDialogUiTest::firstRun()
{
    // With QSettings cleared, the dialog comes up with the default ticks and is accepted
    // unchanged.
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    QStringList seen;
    driver.Then(Run(true, &seen));
    CDocumentSettingsBundle bundle;
    QVERIFY(DocumentSetUpNewFields(bundle));
    QCOMPARE(seen, (QStringList{"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.", "Breed",
                                CmnColorWord()}));
    // Field ids are given from 1 in the order of the ticked boxes, and the stored id list below
    // follows the same order.
    QCOMPARE(FieldNames(bundle), (QStringList{"1 Additional Titles", "2 Breeder", "3 Owner", "4 Notes",
                                              "5 Microchip", "6 Reg. No.", "7 Breed", "8 " + CmnColorWord()}));
    QCOMPARE(QSettings().value(QStringLiteral("newbioregparams/enabledfields")).toString(),
             QStringLiteral("56,11,12,55,14,18,30,31"));
    // Accepting the first dialog shows no message box at all.
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(driver.unexpected, 0);
}

void CDocumentNewParamsDialogUiTest::rememberedTicks_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QStringList>("changed"); // ticks that differ from the catalogue's
    // "13" enabled and "55" disabled turn Tattoo on and Notes off compared with the defaults.
    QTest::newRow("swapped") << "13" << "55" << QStringList{"-Notes", "+Tattoo"};
    // Text that is not an id, an empty entry and 999 change nothing, and 11 is already among the
    // defaults.
    QTest::newRow("rubbish ignored") << "11,abc,,999" << "!" << QStringList{};
    QTest::newRow("never stored") << "!" << "!" << QStringList{};
    // An id in both lists ends up ticked: 10 gives "+Pet Name", while 56 only in the disabled list
    // gives "-Additional Titles".
    QTest::newRow("both lists") << "10" << "10,56" << QStringList{"+Pet Name", "-Additional Titles"};
}

void CDocumentNewParamsDialogUiTest::rememberedTicks()
{
    QFETCH(QString, enabled);
    QFETCH(QString, disabled);
    QFETCH(QStringList, changed);
    QSettings().setValue(QStringLiteral("newbioregparams/enabledfields"), enabled);
    QSettings().setValue(QStringLiteral("newbioregparams/disabledfields"), disabled);
    QStringList expected = {"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.", "Breed",
                            CmnColorWord()};
    // Only the "-" changes are removed from the defaults here; the "+" ones are checked
    // separately, and the count below adds them back.
    for (const QString& change : changed)
    {
        if (change.startsWith(QLatin1Char('-')))
            expected.removeAll(change.mid(1));
    }
    CTestDialogDriver driver;
    QStringList seen;
    driver.Then(Run(true, &seen));
    CDocumentSettingsBundle bundle;
    QVERIFY(DocumentSetUpNewFields(bundle));
    for (const QString& change : changed)
        if (change.startsWith(QLatin1Char('+')))
            QVERIFY(seen.contains(change.mid(1)));
    for (const QString& name : expected)
        QVERIFY2(seen.contains(name), qPrintable(name));
    QCOMPARE(seen.size(), expected.size() + changed.filter(QStringLiteral("+")).size());

    // What was accepted comes up the next time.
    QStringList again;
    // The second run cancels the dialog, answers No to the question and Ok to the note that
    // follows, so DocumentSetUpNewFields returns false; the ticks it showed must match the ones
    // accepted the first time.
    driver.Then(Run(false, &again));
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    answerer.Answer(QMessageBox::Ok);
    QVERIFY(!DocumentSetUpNewFields(bundle));
    QCOMPARE(again, seen);
}

void CDocumentNewParamsDialogUiTest::nothingTicked()
{
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // An empty tick list unticks every box. Accepting it gives no fields, an empty enabled list
    // and all 62 ids in the disabled list, and no message box appears.
    driver.Then(Run(true, nullptr, {}));
    CDocumentSettingsBundle bundle;
    QVERIFY(DocumentSetUpNewFields(bundle));
    QCOMPARE(bundle.fieldsSettings.UserFields().Count(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("newbioregparams/enabledfields")).toString(), QString());
    QCOMPARE(QSettings().value(QStringLiteral("newbioregparams/disabledfields")).toString().count(QLatin1Char(',')),
             61);
    QCOMPARE(answerer.shown.size(), 0);
}

void CDocumentNewParamsDialogUiTest::declining_data()
{
    QTest::addColumn<bool>("addAfterAll");
    QTest::addColumn<bool>("secondAccepted");
    QTest::addColumn<QString>("settingsMenu");
    QTest::addColumn<bool>("result");
    for (const QString& menu : {QString(), QStringLiteral("File")})
    {
        const QString where = menu.isEmpty() ? QStringLiteral(", no settings command") : QString();
        QTest::addRow("no%s", qPrintable(where)) << false << false << menu << false;
        QTest::addRow("yes, then OK%s", qPrintable(where)) << true << true << menu << true;
        QTest::addRow("yes, then cancel%s", qPrintable(where)) << true << false << menu << false;
    }
}

void CDocumentNewParamsDialogUiTest::declining()
{
    QFETCH(bool, addAfterAll);
    QFETCH(bool, secondAccepted);
    QFETCH(QString, settingsMenu);
    QFETCH(bool, result);
    CmnSetDocumentSettingsMenuName(settingsMenu);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // The first dialog is cancelled with only Tattoo ticked; Yes to the question opens a second
    // dialog, which keeps the ticks it came up with.
    driver.Then(Run(false, nullptr, {QStringLiteral("Tattoo")}));
    if (addAfterAll)
        driver.Then(Run(secondAccepted));
    answerer.Answer(addAfterAll ? QMessageBox::Yes : QMessageBox::No);
    answerer.Answer(QMessageBox::Ok);

    CDocumentSettingsBundle bundle;
    // The copy shows that a declined set-up leaves the bundle exactly as it was.
    const CDocumentSettingsBundle before = bundle;
    const bool done = DocumentSetUpNewFields(bundle);
    CmnSetDocumentSettingsMenuName(QString());
    QCOMPARE(done, result);
    QCOMPARE(bundle == before, !result);
    // The accepted second dialog shows the defaults, because the cancelled Tattoo tick was not
    // stored, so it gives 8 fields.
    QCOMPARE(bundle.fieldsSettings.UserFields().Count(), result ? 8 : 0);
    // Ticks are remembered only from an accepted dialog: the cancelled Tattoo is not.
    QCOMPARE(QSettings().contains(QStringLiteral("newbioregparams/enabledfields")), result);

    // After a cancelled dialog the question is always the first box shown, with Yes as its
    // default.
    const CTestMessageBoxAnswerer::Shown& question = answerer.shown.at(0);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.defaultButton, QMessageBox::Yes);
    QVERIFY(question.text.contains(QStringLiteral("only have the basic fields available - %1.</p>")
                                       .arg(DocumentInbuiltFieldsText())));
    QVERIFY(question.text.contains(QStringLiteral("such as %1, Reg. No., Breeder, Owner, Notes and many others?")
                                       .arg(CmnColorWord())));
    // Without a command that changes the fields later, a decline has nothing to add.
    if (!result && settingsMenu.isEmpty())
    {
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(driver.unexpected, 0);
        return;
    }
    // Every other case shows a second, informational box: either a summary of what was added or
    // directions for adding fields later.
    QCOMPARE(answerer.shown.size(), 2);
    const CTestMessageBoxAnswerer::Shown& note = answerer.shown.at(1);
    QCOMPARE(note.icon, QMessageBox::Information);
    if (result)
    {
        QVERIFY(note.text.startsWith(QLatin1String("<p>All the fields you just added have been added to the")));
        QCOMPARE(note.text.contains(QLatin1String("from the <b>File</b> menu and use the <b>Details Window "
                                                  "Layout</b> tab.")),
                 !settingsMenu.isEmpty());
    }
    else
    {
        QCOMPARE(note.text, QStringLiteral("<p>If you decide to add fields later on, please choose <b>Settings</b> "
                                           "from the <b>File</b> menu, switch to the <b>User Fields</b> tab and then "
                                           "click the <b>Add</b> button.</p>"));
    }
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(answerer.unexpected, 0);
}

void CDocumentNewParamsDialogUiTest::article_data()
{
    QTest::addColumn<int>("terminology");
    QTest::addColumn<QString>("phrase");
    // The dog terms take the article "a", while the generic "animal" takes "an".
    QTest::newRow("dogs") << int(BioTerminology_Dogs) << "whenever you add or update a dog.";
    QTest::newRow("generic") << int(BioTerminology_Other) << "whenever you add or update an animal.";
}

void CDocumentNewParamsDialogUiTest::article()
{
    QFETCH(int, terminology);
    QFETCH(QString, phrase);
    UseTerminology(terminology);
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // The first dialog is cancelled, Yes reopens it, the second is accepted, and the note after it
    // is answered with Ok; the article appears in that note.
    driver.Then(Run(false));
    driver.Then(Run(true));
    answerer.Answer(QMessageBox::Yes);
    answerer.Answer(QMessageBox::Ok);
    CDocumentSettingsBundle bundle;
    QVERIFY(DocumentSetUpNewFields(bundle));
    QCOMPARE(answerer.shown.size(), 2);
    QVERIFY2(answerer.shown.at(1).text.contains(phrase), qPrintable(answerer.shown.at(1).text));
}

// Words of a custom terminology go into rich text: they show as typed.
void CDocumentNewParamsDialogUiTest::termsShowAsTyped()
{
    // The custom terms contain '&', '<' and '>', so each place that inserts them into rich text
    // has to escape them to show the words as typed.
    CBioTerminologySettings custom = *BioTerminologySettings();
    custom.SetSet(BioTerminology_Custom);
    custom.SetNeedsReload(false);
    custom.SetTerm(BioTerm_Animal, false, QStringLiteral("Dog & <Pup>"));
    custom.SetTerm(BioTerm_Name, false, QStringLiteral("Name & No."));
    custom.MakeCurrent();
    QString firstNote;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    driver.Then(Run(false));
    // The second dialog's handler keeps the first note's text before accepting, because the labels
    // no longer exist once exec() returns.
    driver.Then([&](QDialog& dialog) {
        for (CCmnLabel* label : dialog.findChildren<CCmnLabel*>())
            if (label->text().startsWith(QLatin1String("<p>Please choose")))
                firstNote = label->text();
        return CTestDialogDriver::Accept(dialog);
    });
    answerer.Answer(QMessageBox::Yes);
    answerer.Answer(QMessageBox::Ok);
    CDocumentSettingsBundle bundle;
    QVERIFY(DocumentSetUpNewFields(bundle));
    QCOMPARE(answerer.shown.size(), 2);
    // The inbuilt fields begin with the custom name term, escaped, and follow it with the fixed
    // names.
    const QString inbuilt = QStringLiteral("Name &amp; No., Title, Sex, Date of Birth, Sire and Dam");
    QVERIFY2(answerer.shown.at(0).text.contains(QStringLiteral("available - %1.</p>").arg(inbuilt)),
             qPrintable(answerer.shown.at(0).text));
    QVERIFY2(firstNote.contains(QStringLiteral("such as %1.</p>").arg(inbuilt)), qPrintable(firstNote));
    QVERIFY(firstNote.contains(QLatin1String("in the Dog &amp; &lt;Pup&gt; Details window")));
    const QString note = answerer.shown.at(1).text;
    // In the running sentence the term appears in lower case, escaped, after "a".
    QVERIFY2(note.contains(QLatin1String("added to the Dog &amp; &lt;Pup&gt; Details window, which you will be using "
                                         "whenever you add or update a dog &amp; &lt;pup&gt;.</p>")),
             qPrintable(note));
}

VORLIN_TEST_MAIN(CDocumentNewParamsDialogUiTest)
#include "DocumentNewParamsDialogUiTest.moc"

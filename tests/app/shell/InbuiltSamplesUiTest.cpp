// The sample data files the program carries: every one opens, starts at an animal
// with a full five-generation pedigree, and is offered by the File menu and by the
// welcome dialog's preselected choice.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTextEdit>
#include <cmath>
#include <QStyle>
#include <QMenu>
#include <QSet>
#include <QSettings>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecordSelectDialog.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/register/CmnRegUserField.h"
#include "common/shell/CmnAppRun.h"
#include "common/shell/CmnInbuiltSampleSelectDialog.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
// Opens the shipped sample pedigrees through the main window, the sample select dialog, the
// first-run questions and the sire and dam select dialog, then checks what the loaded register,
// the settings bundle and the dialogs show. Sample files are read from the Qt resource folder
// kFolder, and record number 1 is the animal every sample is expected to open at. Tests that open
// dialogs first queue handlers on a CTestDialogDriver with Then, then run the action that shows
// the dialogs. The handlers copy what they see into captured locals and accept or reject, and the
// assertions run on those locals once the modal calls return.
const QString kFolder = QStringLiteral(":/inbuiltsample");

// Checks that the animal has both parents, of the right sex and born before it,
// down to the depth; counts the ancestors with a title and with a suffix.
void CheckAncestry(const CBioReg& reg, int recNo, int depth, int& titles, int& suffixes)
{
    // A null record fails here. QVERIFY only returns from this call, so the callers' loops go on
    // with the remaining parents after the test is already marked failed.
    const CBioRegRecord* animal = reg.Animal(recNo);
    QVERIFY(animal);
    const CCmnDate born = animal->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>();
    // Every animal visited, including the deepest ones, needs a birth date, because the parent
    // check below compares each parent's date against the child's.
    QVERIFY2(!born.IsEmpty(), qPrintable(animal->Name()));
    // Depth 0 ends after the date check. Starting at depth 5 from the subject visits 2+4+8+16+32 =
    // 62 ancestors, and the fifth generation is not asked for parents of its own.
    if (depth == 0)
        return;
    // Side 1 must be a male parent and side 2 a female one; any other parent number is never
    // looked at.
    for (int side = 1; side <= 2; ++side)
    {
        const CBioRegRecord* parent = reg.Animal(animal->Parent(side));
        QVERIFY2(parent, qPrintable(animal->Name()));
        QCOMPARE(parent->Sex(), side == 1 ? int(BioSex_Male) : int(BioSex_Female));
        QVERIFY(parent->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>().DaysUntil(born) > 0);
        // Only parents are counted, never the animal the walk starts at. An ancestor reached by
        // two paths, as in a line-bred pedigree, is counted once for each path.
        titles += parent->Title().isEmpty() ? 0 : 1;
        suffixes += parent->Suffix().isEmpty() ? 0 : 1;
        CheckAncestry(reg, animal->Parent(side), depth - 1, titles, suffixes);
    }
}

// Finds the user field whose caption matches in the window's current settings bundle and reads the
// record's value for it as text. An unknown caption returns an empty string, so the callers'
// comparisons fail instead of indexing out of range.
QString FieldText(const CMainWindow& window, int recNo, const QString& caption)
{
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    const int index = fields.IndexOfName(caption);
    if (index < 0)
        return QString();
    // The field's nId, not its position in the list, is the key into the record's values.
    return window.Document()->Register()->Animal(recNo)->Value(fields.ValueAt(index).nId, CmnDataType_String).toString();
}

// Picks the named entry of the sample dialog and accepts it.
CTestDialogDriver::Handler ChooseSample(const QString& displayName)
{
    // An empty displayName accepts whatever row the dialog already has current, which is how the
    // first-run tests take the preselected sample. A name that is not listed rejects, so no sample
    // loads and the test's document checks fail.
    return [displayName](QDialog& dialog) {
        auto* select = qobject_cast<CCmnInbuiltSampleSelectDialog*>(&dialog);
        // Any other dialog reaching this handler is rejected, so the test's dialogClasses
        // comparison shows the wrong order.
        if (!select)
            return int(QDialog::Rejected);
        const QList<QListWidgetItem*> items = select->ListWidget()->findItems(displayName, Qt::MatchExactly);
        if (!displayName.isEmpty() && items.isEmpty())
            return CTestDialogDriver::Reject(dialog);
        if (!items.isEmpty())
            select->ListWidget()->setCurrentItem(items.first());
        return CTestDialogDriver::Accept(dialog);
    };
}
}

// Qt Test runs these private slots in declaration order, and each slot ending in _data supplies
// the rows for the slot of the same name without it.
class CInbuiltSamplesUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void samples_data();
    void samples();
    void userFieldKinds();
    void sampleDialog();
    void sampleDialogShownWhole_data();
    void sampleDialogShownWhole();
    void fileMenu();
    void welcomeOpensASample();
    void firstRunOpensTheSampleOfItsAnimals_data();
    void firstRunOpensTheSampleOfItsAnimals();
    void selectWindowShowsTextsWhole_data();
    void selectWindowShowsTextsWhole();
};

void CInbuiltSamplesUiTest::initTestCase()
{
    // The application and its settings must exist before any CMainWindow or dialog is built;
    // cleanupTestCase destroys the settings after the last test.
    AppStartup();
    AppCreateSettings();
}

void CInbuiltSamplesUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

void CInbuiltSamplesUiTest::init()
{
    // Runs before every test function and before every data row, so nothing one row stores in
    // QSettings reaches the next.
    QSettings().clear();
}

void CInbuiltSamplesUiTest::samples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("subject");
    // Columns: the resource file, the value record 1's Species user field must hold, and record
    // 1's name. The userfields row is a dog file.
    QTest::newRow("bird") << "bird.vor" << "Bird" << "Larkhollow Sapphire";
    QTest::newRow("cat") << "cat.vor" << "Cat" << "Silverfen Lord Barnabus";
    QTest::newRow("cattle") << "cattle.vor" << "Cattle" << "Brackenridge Duchess";
    QTest::newRow("dog") << "dog.vor" << "Dog" << "Thornbury Midnight Sonata";
    QTest::newRow("goat") << "goat.vor" << "Goat" << "Kittlecombe Saffron Rose";
    QTest::newRow("horse") << "horse.vor" << "Horse" << "Hollowmere Firebrand";
    QTest::newRow("pig") << "pig.vor" << "Pig" << "Goswick Peggy";
    QTest::newRow("rabbit") << "rabbit.vor" << "Rabbit" << "Clovermead Pipkin";
    QTest::newRow("rat") << "rat.vor" << "Rat" << "Whiskerford Tinker";
    QTest::newRow("sheep") << "sheep.vor" << "Sheep" << "Harthope Bonny Lass";
    QTest::newRow("userfields") << "userfields.vor" << "Dog" << "Corriedale Bess";
}

void CInbuiltSamplesUiTest::samples()
{
    QFETCH(QString, file);
    QFETCH(QString, species);
    QFETCH(QString, subject);
    CMainWindow window;
    CTestMessageBoxAnswerer answerer;
    // The answerer records each message box; none may appear while the example loads.
    QVERIFY(window.LoadDocument(kFolder + QLatin1Char('/') + file, CMainWindow::Load_Example));
    QCOMPARE(answerer.shown.size(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - Example"));
    // An example load leaves CurrentFile empty and shows Example in the title instead of the
    // resource path.
    QVERIFY(window.CurrentFile().isEmpty());
    // The pedigree view must open on record 1, the same record whose ancestry is walked below.
    QCOMPARE(window.DocumentWidget()->StickyState().pedigreeState->nSubjectRecNo, 1);

    const CBioReg& reg = *window.Document()->Register();
    QCOMPARE(reg.Animal(1)->Name(), subject);
    int titles = 0;
    int suffixes = 0;
    // Five generations back from record 1: all 62 ancestors must exist with the right sex and an
    // earlier birth date, and at least one of them must carry a title and one a suffix.
    CheckAncestry(reg, 1, 5, titles, suffixes);
    QVERIFY(titles > 0);
    QVERIFY(suffixes > 0);
    QCOMPARE(FieldText(window, 1, QStringLiteral("Species")), species);
    QVERIFY(!FieldText(window, 1, QStringLiteral("Breeder")).isEmpty());

    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    // Every sample, not only userfields.vor, must stay within the window's user field limit.
    QVERIFY(bundle.fieldsSettings.UserFields().Count() <= CMainWindow::MaxUserFields);
    // Neither the load nor the reads above may mark the document modified.
    QVERIFY(!window.Document()->IsModified());
}

void CInbuiltSamplesUiTest::userFieldKinds()
{
    CMainWindow window;
    QVERIFY(window.LoadDocument(kFolder + QStringLiteral("/userfields.vor"), CMainWindow::Load_Example));
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    // types collects distinct field types and choiceStyles the interface styles of choice fields.
    // The file must show 8 types, at least 3 choice styles and at least 2 fields on shared lookup
    // lists.
    QSet<int> types;
    QSet<int> choiceStyles;
    int sharedLists = 0;
    const CBioRegRecord* subject = window.Document()->Register()->Animal(1);
    for (int i = 0; i < fields.Count(); ++i)
    {
        const CCmnRegUserField& field = fields.ValueAt(i);
        types.insert(field.conf.nType);
        if (field.conf.nType == CmnRegFieldType_Choice)
            choiceStyles.insert(field.conf.nEnumUserInterfaceStyle);
        if (field.conf.HasOption(RegFieldOpt_UsesSharedLookupList))
            ++sharedLists;
        // The animal the file opens at shows every field filled.
        QVERIFY2(subject->IndexOfValue(field.nId) >= 0, qPrintable(fields.IndexToName(i)));
    }
    QCOMPARE(types.size(), 8);
    QVERIFY(choiceStyles.size() >= 3);
    QVERIFY(sharedLists >= 2);
}

void CInbuiltSamplesUiTest::sampleDialog()
{
    // Built directly with a null parent and no main window; its entries are read from kFolder.
    CCmnInbuiltSampleSelectDialog dialog(kFolder, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sample Pedigrees"));
    QCOMPARE(dialog.findChildren<QLabel*>().value(0)->text(), QStringLiteral("Select a sample pedigree:"));
    // The dialog asks for 0.4 of the screen each way. On the 1600x1000 desktop used by
    // sampleDialogShownWhole that is 640x400, the least size that test accepts.
    QCOMPARE(dialog.WidthFraction(), 0.4);
    QCOMPARE(dialog.HeightFraction(), 0.4);
    QStringList names;
    for (const CCmnInbuiltSampleSelectDialog::CEntry& entry : dialog.Entries())
    {
        names.append(entry.displayName);
        // Each entry's data file must exist in the resource folder, so choosing any entry can load
        // something.
        QVERIFY2(QFile::exists(kFolder + QLatin1Char('/') + entry.dataFileName), qPrintable(entry.dataFileName));
        QVERIFY(!entry.description.isEmpty());
    }
    // The order is checked too: Bird Pedigree comes first, and welcomeOpensASample and the people
    // row of the first-run test expect that first row.
    QCOMPARE(names, (QStringList{"Bird Pedigree", "Cat Pedigree", "Cattle Pedigree", "Dog Pedigree", "Goat Pedigree",
                                 "Horse Pedigree", "Pig Pedigree", "Rabbit Pedigree", "Rat Pedigree", "Sheep Pedigree",
                                 "User Data Fields Example"}));
}

void CInbuiltSamplesUiTest::sampleDialogShownWhole_data()
{
    // Each row runs the whole dialog check again with the text scale set to that factor.
    QTest::addColumn<qreal>("textScale");
    QTest::newRow("usual text") << qreal(1);
    QTest::newRow("1.5 times text") << qreal(1.5);
}

// Opened from the File menu on a desktop of 1600x1000: at least the share of the
// screen it asks for, within the screen, its caption, list and buttons whole, every
// name on one line and each sample's description shown without a scroll bar.
void CInbuiltSamplesUiTest::sampleDialogShownWhole()
{
    QFETCH(qreal, textScale);
    // These three objects fix the screen, the desktop font and the text scale for as long as this
    // test runs.
    const CTestFixedScreen screen(QRect(0, 0, 1600, 1000));
    const CTestDesktopFont desktopFont;
    const CTestTextScale text(textScale);
    CMainWindow window;
    QStringList unseen;
    QStringList cut;
    QSize size;
    CTestDialogDriver driver;
    driver.Then([&](QDialog& d) {
        auto* dialog = qobject_cast<CCmnInbuiltSampleSelectDialog*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        // TestUnseenReasons returns one message for each shown control that cannot be seen whole.
        unseen = TestUnseenReasons(&d, TestShownControls(&d));
        size = d.size();
        QListWidget* list = dialog->ListWidget();
        QTextEdit* description = dialog->DescriptionView();
        if (list->verticalScrollBar()->isVisible() || list->horizontalScrollBar()->isVisible())
            cut << QStringLiteral("the list scrolls");
        for (int row = 0; row < list->count(); ++row)
        {
            // processEvents lets the description view take the newly current row's text before its
            // document height is measured.
            list->setCurrentRow(row);
            QApplication::processEvents();
            // The laid-out height is rounded up, so a document 120.3 pixels tall needs a viewport
            // of at least 121.
            const int needed = int(std::ceil(description->document()->size().height()));
            // A description counts as cut if its scroll bar shows or its height is more than the
            // viewport's, which also catches a scroll bar not yet shown.
            if (description->verticalScrollBar()->isVisible() || needed > description->viewport()->height())
                cut << QStringLiteral("%1: %2 pixels of description in %3")
                           .arg(list->item(row)->text())
                           .arg(needed)
                           .arg(description->viewport()->height());
        }
        // Rejecting closes the dialog without loading any sample.
        return CTestDialogDriver::Reject(d);
    });
    // The first start action is the open-sample action, as fileMenu checks. Triggering it runs the
    // dialog modally, and the handler above runs inside this call.
    window.StartActions().value(0).action->trigger();
    QCOMPARE(driver.dialogClasses, QStringList{"CCmnInbuiltSampleSelectDialog"});
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The shipped share of the screen is the least it opens at.
    QVERIFY2(size.width() >= 640 && size.height() >= 400, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
}

void CInbuiltSamplesUiTest::fileMenu()
{
    CMainWindow window;
    QAction* openSample = nullptr;
    const QList<QAction*> actions = window.FileMenu()->actions();
    // Ampersands are removed because menu texts carry mnemonic markers.
    for (int i = 0; i < actions.size(); ++i)
        if (actions.at(i)->text().remove(QLatin1Char('&')) == QLatin1String("Open Sample Pedigree Data File..."))
        {
            openSample = actions.at(i);
            // The sample action must directly follow the Open action. At index 0, value(-1) gives
            // null and the comparison fails.
            QCOMPARE(actions.value(i - 1), window.OpenAction());
        }
    QVERIFY(openSample);
    QCOMPARE(openSample->statusTip(), QStringLiteral("Load sample pedigree data file"));
    // The File menu and the welcome's first choice share this same QAction object.
    QCOMPARE(window.StartActions().value(0).action, openSample);
    QCOMPARE(window.StartActions().value(0).welcomeText, QStringLiteral("Open a sample pedigree data file"));

    CTestDialogDriver driver;
    driver.Then(ChooseSample(QStringLiteral("Horse Pedigree")));
    openSample->trigger();
    QCOMPARE(driver.dialogClasses, QStringList{"CCmnInbuiltSampleSelectDialog"});
    QVERIFY(window.HasDocument());
    QCOMPARE(window.Document()->Register()->Animal(1)->Name(), QStringLiteral("Hollowmere Firebrand"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - Example"));
    // Opening an example adds nothing to the recent files list.
    QVERIFY(CCmnMainWindowEx::RecentFiles().isEmpty());

    // Cancelling keeps the sample that is open.
    driver.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
    openSample->trigger();
    QCOMPARE(window.Document()->Register()->Animal(1)->Name(), QStringLiteral("Hollowmere Firebrand"));
    // Besides the document checks, the driver's unexpected count must stay zero.
    QCOMPARE(driver.unexpected, 0);
}

void CInbuiltSamplesUiTest::welcomeOpensASample()
{
    CMainWindow window;
    CTestDialogDriver driver;
    QString preselected;
    // The welcome dialog is accepted as it comes up; then the first sample is taken.
    driver.Then([&preselected](QDialog& dialog) {
        // The welcome is a radio choice dialog. The checked button's index is mapped to m_items to
        // read the text of the choice it opens on.
        auto* welcome = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        if (!welcome)
            return int(QDialog::Rejected);
        for (int i = 0; i < welcome->Buttons().size(); ++i)
            if (welcome->Buttons().at(i)->isChecked())
                preselected = welcome->m_items.at(i).text;
        return CTestDialogDriver::Accept(dialog);
    });
    // An empty name takes the sample list's current row. With cleared settings that is Bird
    // Pedigree, whose record 1 is Larkhollow Sapphire.
    driver.Then(ChooseSample(QString()));
    // Starting with only the program name shows the welcome and then the sample list, both
    // answered by the handlers queued above.
    CmnAppStart(window, {QStringLiteral("vorlin")});
    QCOMPARE(preselected, QStringLiteral("Open a sample pedigree data file"));
    QCOMPARE(driver.dialogClasses, (QStringList{"CCmnEnumRadioSelectDialog", "CCmnInbuiltSampleSelectDialog"}));
    QVERIFY(window.HasDocument());
    QCOMPARE(window.Document()->Register()->Animal(1)->Name(), QStringLiteral("Larkhollow Sapphire"));
    QCOMPARE(driver.unexpected, 0);
}

void CInbuiltSamplesUiTest::firstRunOpensTheSampleOfItsAnimals_data()
{
    QTest::addColumn<QString>("animals");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("subject");
    // Columns: the answer given at the first question, the sample that must be current, and that
    // sample's record 1.
    QTest::newRow("dogs") << "Dogs" << "Dog Pedigree" << "Thornbury Midnight Sonata";
    QTest::newRow("horses") << "Horses" << "Horse Pedigree" << "Hollowmere Firebrand";
    // No sample is of people: the list opens on its first.
    QTest::newRow("people") << "People" << "Bird Pedigree" << "Larkhollow Sapphire";
}

// The first run as the program starts it: the animals the user says they keep at the
// first question choose the sample that the welcome's sample list opens on, and
// taking it as chosen opens that sample.
void CInbuiltSamplesUiTest::firstRunOpensTheSampleOfItsAnimals()
{
    QFETCH(QString, animals);
    QFETCH(QString, sample);
    QFETCH(QString, subject);
    // AppAskTerminology changes the current terminology, so a copy is kept and made current again
    // once the program has started.
    const CBioTerminologySettings before = *BioTerminologySettings();
    CTestDialogDriver driver;
    driver.Then([&animals](QDialog& dialog) {
        auto* question = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
        if (!question)
            return int(QDialog::Rejected);
        for (int i = 0; i < question->m_items.size(); ++i)
        {
            // The button whose item text matches the row's answer is clicked; if none matches, the
            // question is accepted as it was shown.
            if (question->m_items.at(i).text == animals)
                question->Buttons().at(i)->click();
        }
        return CTestDialogDriver::Accept(dialog);
    });
    QVERIFY(AppAskTerminology());

    CMainWindow window;
    // Queued after AppAskTerminology has used the first handler, which is why dialogClasses lists
    // two radio dialogs.
    driver.Then(CTestDialogDriver::Accept); // the welcome, on "Open a sample pedigree data file"
    QString chosen;
    QString described;
    driver.Then([&chosen, &described](QDialog& dialog) {
        auto* select = qobject_cast<CCmnInbuiltSampleSelectDialog*>(&dialog);
        // No current row rejects, which loads nothing and fails HasDocument below.
        if (!select || !select->ListWidget()->currentItem())
            return int(QDialog::Rejected);
        chosen = select->ListWidget()->currentItem()->text();
        described = select->DescriptionView()->toPlainText();
        return CTestDialogDriver::Accept(dialog);
    });
    CmnAppStart(window, {QStringLiteral("vorlin")});
    before.MakeCurrent();
    QCOMPARE(chosen, sample);
    // The description shown for the current row must begin with that sample's display name.
    QVERIFY2(described.startsWith(sample), qPrintable(described));
    QCOMPARE(driver.dialogClasses,
             (QStringList{"CCmnEnumRadioSelectDialog", "CCmnEnumRadioSelectDialog", "CCmnInbuiltSampleSelectDialog"}));
    QVERIFY(window.HasDocument());
    QCOMPARE(window.Document()->Register()->Animal(1)->Name(), subject);
    QCOMPARE(driver.unexpected, 0);
}

void CInbuiltSamplesUiTest::selectWindowShowsTextsWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("screenWidth");
    // Two rows for each .vor file found in the resource folder, one showing sires and one showing
    // dams, all on a 1600-wide screen.
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.vor")}))
    {
        QTest::newRow(qPrintable(file + QStringLiteral(", sires"))) << file << int(BioSexFilter_Males) << 1600;
        QTest::newRow(qPrintable(file + QStringLiteral(", dams"))) << file << int(BioSexFilter_Females) << 1600;
    }
    // Too narrow for the longest texts: the window stays on the screen, cutting them.
    QTest::newRow("narrow screen") << "dog.vor" << int(BioSexFilter_Females) << 800;
}

// Select Sire and Select Dam at the size they first open with: every name in the list
// and every key field's value of every animal listed shows whole.
void CInbuiltSamplesUiTest::selectWindowShowsTextsWhole()
{
    QFETCH(QString, file);
    QFETCH(int, filter);
    QFETCH(int, screenWidth);
    CMainWindow window;
    CTestMessageBoxAnswerer answerer;
    QVERIFY(window.LoadDocument(kFolder + QLatin1Char('/') + file, CMainWindow::Load_Example));
    // The desktop the program is used on. The test platform's own screen, 800x600,
    // is lower than this window at any width (its photo and a dozen key fields), so
    // the window is checked against the screen the program sized it for.
    const CTestFixedScreen screen(QRect(0, 0, screenWidth, 1000));
    CTestDialogDriver driver;
    QStringList unseen;
    QStringList cut;
    int rows = 0;
    driver.Then([&](QDialog& d) {
        // The static_cast relies on the record select dialog being the only dialog shown during
        // this test.
        auto& dialog = static_cast<CBioRegRecordSelectDialog&>(d);
        QListView* list = dialog.ListView();
        // Off-screen reasons from the helper are dropped and replaced by the check of the whole
        // frame just below.
        for (const QString& reason : TestUnseenReasons(&d, {list, dialog.m_sideWidget1}))
            if (!reason.contains(QStringLiteral("is not inside the screen")))
                unseen << reason;
        // frameGeometry includes the window frame, so a title bar above the screen's top also
        // counts as outside.
        if (!CmnAvailableScreenRect().contains(d.frameGeometry()))
            unseen << QStringLiteral("the window (%1,%2 %3x%4) is not inside the screen (%5 wide)")
                          .arg(d.frameGeometry().x())
                          .arg(d.frameGeometry().y())
                          .arg(d.frameGeometry().width())
                          .arg(d.frameGeometry().height())
                          .arg(CmnAvailableScreenRect().width());
        const QFontMetrics metrics = list->fontMetrics();
        // The item's text keeps a margin each side.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        rows = list->model()->rowCount();
        if (list->horizontalScrollBar()->isVisible())
            cut << QStringLiteral("the list scrolls sideways");
        for (int row = 0; row < rows; ++row)
        {
            const QModelIndex index = list->model()->index(row, 0);
            const QString name = index.data().toString();
            // A name wider than the viewport minus those margins is recorded as cut.
            if (metrics.horizontalAdvance(name) + margins > list->viewport()->width())
                cut << name;
            // Selecting each row in turn fills the side widget with that animal's key fields.
            dialog.SelectRecNo(dialog.RecNoAtRow(row));
            dialog.m_sideWidget1->grab(); // paints, which finds what does not fit
            for (CCmnElidedLabel* label : dialog.m_sideWidget1->findChildren<CCmnElidedLabel*>())
                if (label->IsElided())
                    cut << name + QStringLiteral(": ") + label->Text();
        }
        return CTestDialogDriver::Reject(d);
    });
    // The dialog is built and run directly rather than from a menu.
    CBioRegRecordSelectDialog dialog(QPoint(-1, -1), window.Document()->Register().data(), &window);
    // The filter is set before exec, so the list shows only males or only females.
    dialog.m_sexFilter = EBioSexFilter(filter);
    dialog.exec();
    QCOMPARE(driver.unexpected, 0);
    QVERIFY(rows > 0);
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
    // On the 800-wide row, cut texts are allowed; the window must still fit the screen's width,
    // and the unseen check above still applies.
    if (screenWidth < 1000)
    {
        QVERIFY(dialog.frameGeometry().width() <= screenWidth);
        return;
    }
    // The dialog's size goes into the failure message next to the cut texts.
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1x%2: ").arg(dialog.width()).arg(dialog.height())
                                       + cut.join(QStringLiteral("; "))));
}

VORLIN_TEST_MAIN(CInbuiltSamplesUiTest)
#include "InbuiltSamplesUiTest.moc"

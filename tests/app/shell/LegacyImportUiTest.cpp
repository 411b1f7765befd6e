// A data file of each older program imported in the real main window: through its File
// menu command and the welcome window's choice, and not opened (but named, with the
// commands that import it) from File > Open, the command line or a drop; the import
// options shown and their choices remembered per file; what could not be taken
// over said; the new file saved with Save As and read back animal by animal by a fresh
// document, the older file left as it was. Files that do not load, and a cancelled
// import, keep the open file.
#include "support/VorlinTestUi.h"

#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QSettings>
#include <QTemporaryDir>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/MainWindow.h"
#include "breeding/legacy/BioLegacyTestFiles.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParamsDialog.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/register/CmnRegUserField.h"
#include "common/shell/CmnAppRun.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDockWidget.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnListWidget.h"

namespace
{
// A Kestrova kennel: a sire and a dam with a litter, titles with formatting escapes,
// a photo path as the older program stored it, the breeder a contact, a text with an
// unclosed brace, and a pup whose sire the file no longer holds.
QByteArray KestrovaKennel()
{
    // The edition is set for the test helpers here and again in options.edition, which goes into
    // the file; both name dog.
    BioLegacyTestUseEdition("dog");
    BioLegacyTestFileOptions options;
    options.edition = "dog";
    QMap<int, BioLegacyTestRecord> animals;
    // Record keys are places in register 1, and key 40 leaves a gap after 2. Kestrova() expects
    // the escaped title back as Ch, the suffix as II and the photo path unchanged.
    animals[0].texts = {{15, "Elderhay Storm"}, {83, "{b}Ch{/b}"}, {82, "Champion"}, {87, "II"},
                        {21, "C:\\Pics\\storm.jpg"}};
    animals[0].bools = {{17, true}};
    animals[0].dates = {{30, BioLegacyDate{2015, 4, 12}}};
    animals[0].refs = {{25, 0}};
    animals[1].texts = {{15, "Elderhay Willow"}};
    animals[1].bools = {{17, false}};
    // A date with zero month and day, which Kestrova() expects back as the bare year 2016.
    // Bramble's (2022, 5, 0) is expected back as 2022-05.
    animals[1].dates = {{30, BioLegacyDate{2016, 0, 0}}};
    // The unclosed brace in "kept {x" is expected back as written, in the last column of Bramble's
    // line.
    animals[2].texts = {{15, "Elderhay Bramble"}, {2, "kept {x"}};
    animals[2].bools = {{17, false}};
    // Kestrova() expects these references to give Storm as sire, Willow as dam and "Mrs Ann Lee"
    // as breeder.
    animals[2].refs = {{27, 0}, {28, 1}, {25, 0}};
    animals[2].dates = {{30, BioLegacyDate{2019, 6, 1}}, {31, BioLegacyDate{2022, 5, 0}}};
    animals[40].texts = {{15, "Orphan Pup"}};
    // Reference 999 points at no record in the file, so the expected Orphan Pup line has an empty
    // sire but Willow as dam. With no bools entry, its sex column reads 0.
    animals[40].refs = {{27, 999}, {28, 1}};
    // Each record is packed against the schema of register kind 1 before it joins register 1.
    for (auto it = animals.constBegin(); it != animals.constEnd(); ++it)
        options.registers[1].records[it.key()] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(1), it.value());
    BioLegacyTestRecord contact;
    contact.texts = {{94, "Mrs"}, {95, "Ann"}, {96, "Lee"}};
    // The only contact is record 0 of register 0, and it is expected in the Breeder column as "Mrs
    // Ann Lee".
    options.registers[0].records[0] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(0), contact);
    return BioLegacyTestFile(options);
}

// A Lothmere stud: two parents and a foal bred by a contact.
QByteArray LothmereStud()
{
    // The same steps as KestrovaKennel with the lmgeneric edition; the three version numbers below
    // go to BioLegacyTestFile with the options.
    BioLegacyTestUseEdition("lmgeneric");
    BioLegacyTestFileOptions options;
    options.edition = "lmgeneric";
    options.regVersion = 4;
    options.regDocVersion = 4;
    options.clusterVersion = 0;
    QMap<int, BioLegacyTestRecord> animals;
    // Expected back as the title "Sup. Ch.", without the escapes.
    animals[0].texts = {{34, "Moss"}, {35, "{i}Sup. Ch.{/i}"}};
    animals[0].bools = {{39, true}};
    // Fern's path is expected unchanged in the photo column; with no parents or dates, her other
    // columns stay empty.
    animals[1].texts = {{34, "Fern"}, {42, "/home/pics/fern.png"}};
    animals[1].bools = {{39, false}};
    animals[2].texts = {{34, "Sprout"}};
    animals[2].bools = {{39, true}};
    // Sprout is expected with Moss as sire, Fern as dam and "Tom Bly" as breeder, and the zero day
    // gives 2021-03.
    animals[2].refs = {{45, 0}, {46, 1}, {44, 0}};
    animals[2].dates = {{47, BioLegacyDate{2021, 3, 0}}};
    for (auto it = animals.constBegin(); it != animals.constEnd(); ++it)
        options.registers[1].records[it.key()] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(1), it.value());
    BioLegacyTestRecord contact;
    contact.texts = {{63, "Tom"}, {64, "Bly"}};
    options.registers[0].records[0] = BioLegacyTestPackRecord(*BioLegacyEntSchemaOfKind(0), contact);
    return BioLegacyTestFile(options);
}

// Fails if the file cannot be opened or fewer bytes are written, so each QVERIFY on it catches a
// short write. An empty array writes nothing and still succeeds, which the empty Lothmere row
// needs.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads a whole file for byte-for-byte comparison with what was written; a file that cannot be
// read gives an empty array.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// The import options as they come up: their title and the captions of the ticked
// fields; the fields named in untick are unticked before OK (or Cancel).
CTestDialogDriver::Handler Options(QString* title, QStringList* ticked, const QStringList& untick = {},
                                   bool accept = true)
{
    // The handler answers the next dialog the driver meets, and any other dialog is rejected
    // without touching title or ticked. ticked is cleared on each call, so it holds only the last
    // options dialog's captions.
    return [=](QDialog& dialog) {
        auto* options = qobject_cast<CBioLegacyDataImportParamsDialog*>(&dialog);
        if (!options)
            return int(QDialog::Rejected);
        *title = options->windowTitle();
        ticked->clear();
        for (const auto& entry : options->CandidateBoxes())
        {
            // Captions are compared in the form TestShownCaption gives, so untick and fieldNames
            // hold shown captions.
            const QString caption = TestShownCaption(entry.checkBox->text());
            if (untick.contains(caption))
                entry.checkBox->setChecked(false);
            // Read after any untick, so an unticked field is left out of ticked even though it was
            // offered.
            if (entry.checkBox->isChecked())
                ticked->append(caption);
        }
        // With accept false the dialog is cancelled after the unticks, which lets
        // cancelledImportKeepsTheOpenFile check that they are not kept.
        return accept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
    };
}

// Every animal of a register in one line each, by name: sex, sire, dam, dates (a whole
// day as a moment of that day), title, suffix, photo and the values of the named user
// fields.
QStringList Animals(const CBioReg& reg, const CCmnRegUserFieldList& fields, const QStringList& fieldNames)
{
    // Record number 0, or a number with no animal, gives an empty name, so a missing parent leaves
    // an empty column instead of failing.
    const auto nameOf = [&reg](int recNo) { return recNo && reg.Animal(recNo) ? reg.Animal(recNo)->Name() : QString(); };
    // A value that is not a date gives empty text. A whole day is written as midnight, as in
    // 2019-06-01T00:00:00.000, and the expected lists show partial dates as 2016 or 2022-05.
    const auto date = [](const QVariant& value) {
        return value.canConvert<CCmnDate>() ? value.value<CCmnDate>().ToIsoText(ECmnCalendar::Gregorian) : QString();
    };
    QStringList lines;
    // Columns are name, sex, sire, dam, birth, death, title, suffix and photo, then one per
    // requested field, joined by '|'.
    for (int recNo : reg.UsedRecNos())
    {
        const CBioRegRecord* animal = reg.Animal(recNo);
        QStringList parts{animal->Name(),
                          QString::number(animal->Sex()),
                          nameOf(animal->Sire()),
                          nameOf(animal->Dam()),
                          date(animal->Value(BioRegField_DateOfBirth, CmnDataType_Date)),
                          date(animal->Value(BioRegField_DateOfDeath, CmnDataType_Date)),
                          animal->Value(BioRegField_Title, CmnDataType_String).toString(),
                          animal->Value(BioRegField_Suffix, CmnDataType_String).toString(),
                          animal->Photo().fileName};
        for (const QString& field : fieldNames)
        {
            // A field name the settings do not hold gives "(no field)", so a lost field shows up
            // in the comparison instead of looking like an empty value.
            const int index = fields.IndexOfName(field);
            parts.append(index < 0 ? QStringLiteral("(no field)")
                                   : animal->Value(fields.ValueAt(index).nId, CmnDataType_String).toString());
        }
        lines.append(parts.join(QLatin1Char('|')));
    }
    // Sorting keeps the comparison free of record numbers and register order; the expected lists
    // in Kestrova() and Lothmere() are written in this sorted order.
    lines.sort();
    return lines;
}

// The saved data file as a fresh document reads it.
QStringList SavedAnimals(const QString& path, const QStringList& fieldNames)
{
    // Each failure comes back as a one-line list, so QCOMPARE against the expected animals fails
    // and prints the reason.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open")};
    // The file is read through CCmnIOCompressor, and Load also collects the file's named sections
    // for the settings below.
    CCmnIOCompressor compressor(&file);
    compressor.open(QIODevice::ReadOnly);
    CDocument document;
    QHash<QString, QByteArray> sections;
    const QString error = document.Load(nullptr, nullptr, nullptr, path, &compressor, &sections);
    CDocumentSettingsBundle bundle;
    // User fields come from the saved sections through CDocumentSettingsBundle, not from the
    // register, so the field columns also check that the settings were written.
    if (!error.isEmpty() || !LoadDocumentSections(bundle, sections))
        return {error.isEmpty() ? QStringLiteral("settings unreadable") : error};
    return Animals(*document.Register(), bundle.fieldsSettings.UserFields(), fieldNames);
}

// One older program's test data: the fixture that builds its file, the name it is written under,
// its File menu caption and welcome text, the expected options title, the fields that must be
// ticked, the expected animal lines and how many messages the import logs.
struct SProgram
{
    // Called each time a test needs fresh bytes of this program's file.
    QByteArray (*fixture)();
    QString fileName;
    QString command;
    QString welcomeText;
    QString title;
    QStringList fieldNames;
    QStringList animals;
    // Also the number of Ok answers queued, though at most one message box is expected when it is
    // nonzero.
    int logLines;
};

SProgram Kestrova()
{
    // Kestrova logs one message; the animal lines follow the column order Animals() writes, with
    // Breeder and User Field 1 last.
    return {&KestrovaKennel,
            QStringLiteral("kennel.kvd"),
            QStringLiteral("Import From Kestrova..."),
            QStringLiteral("Import from Kestrova"),
            QStringLiteral("Kestrova Import Options"),
            {QStringLiteral("Breeder"), QStringLiteral("User Field 1")},
            {QStringLiteral("Elderhay Bramble|2|Elderhay Storm|Elderhay Willow|2019-06-01T00:00:00.000|2022-05||||Mrs Ann Lee|kept {x"),
             QStringLiteral("Elderhay Storm|1|||2015-04-12T00:00:00.000||Ch|II|C:\\Pics\\storm.jpg|Mrs Ann Lee|"),
             QStringLiteral("Elderhay Willow|2|||2016||||||"),
             QStringLiteral("Orphan Pup|0||Elderhay Willow|||||||")},
            1};
}

SProgram Lothmere()
{
    // Lothmere logs nothing, so no message box is expected and no answer is queued; Breeder is its
    // only checked field.
    return {&LothmereStud,
            QStringLiteral("stud.lmd"),
            QStringLiteral("Import From Lothmere..."),
            QStringLiteral("Import from Lothmere"),
            QStringLiteral("Lothmere Import Options"),
            {QStringLiteral("Breeder")},
            {QStringLiteral("Fern|2|||||||/home/pics/fern.png|"), QStringLiteral("Moss|1|||||Sup. Ch.|||"),
             QStringLiteral("Sprout|1|Moss|Fern|2021-03|||||Tom Bly")},
            0};
}

// Carried through QTest columns as an int.
enum ERoute
{
    Route_Menu,
    Route_Welcome
};
}

// Lets SProgram be a QTest column and a QFETCH target.
Q_DECLARE_METATYPE(SProgram)

class CLegacyImportUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void commands();
    void notOpenedButNamed_data();
    void notOpenedButNamed();
    void importSaveAndReadBack_data();
    void importSaveAndReadBack();
    void choicesRememberedPerFile();
    void filesThatDoNotLoad_data();
    void filesThatDoNotLoad();
    void cancelledImportKeepsTheOpenFile();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

// Startup and settings are created once before any test function; cleanupTestCase destroys the
// settings.
void CLegacyImportUiTest::initTestCase()
{
    AppStartup();
    AppCreateSettings();
}

void CLegacyImportUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

void CLegacyImportUiTest::init()
{
    // QtTest calls init before each test function and each data row, so import choices remembered
    // in settings and files written earlier do not carry over.
    QSettings().clear();
    // Resetting deletes the previous temporary directory with its files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void CLegacyImportUiTest::commands()
{
    CMainWindow window;
    QStringList texts;
    for (QAction* action : window.FileMenu()->actions())
        texts.append(TestShownCaption(action->text()));
    // The four start commands follow Open, in this order.
    const int open = texts.indexOf(QStringLiteral("Open..."));
    QCOMPARE(texts.mid(open + 1, 4), (QStringList{"Open Sample Pedigree Data File...", "Import Text/CSV Data...",
                                                  "Import From Kestrova...", "Import From Lothmere..."}));
    QStringList welcome;
    for (const CCmnStartAction& start : window.StartActions())
        welcome.append(start.welcomeText);
    QCOMPARE(welcome, (QStringList{"Open a sample pedigree data file", "Import from a text/CSV file",
                                   "Import from Kestrova", "Import from Lothmere"}));
    // Entries 2 and 3 are the two imports, in the welcome order checked above.
    QCOMPARE(window.StartActions().value(2).action->statusTip(), QStringLiteral("Imports data from a Kestrova data file"));
    QCOMPARE(window.StartActions().value(3).action->statusTip(), QStringLiteral("Imports data from a Lothmere data file"));
}

void CLegacyImportUiTest::notOpenedButNamed_data()
{
    QTest::addColumn<SProgram>("program");
    QTest::newRow("Kestrova") << Kestrova();
    QTest::newRow("Lothmere") << Lothmere();
}

// The older files are imported through their own commands only: File > Open offers
// data files, a drop is refused, and a file named on the command line is not opened
// but named, with the commands that bring it in.
void CLegacyImportUiTest::notOpenedButNamed()
{
    QFETCH(SProgram, program);
    const QString path = m_dir->filePath(program.fileName);
    const QByteArray original = program.fixture();
    QVERIFY(WriteFile(path, original));

    CMainWindow window;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    QStringList seen;
    // The file chooser is cancelled with an empty name; seen records what it offered, and entry 1
    // is compared with the filter.
    driver.Then(ChooseFile(QString(), &seen));
    window.OpenAction()->trigger();
    QCOMPARE(seen.value(1), QStringLiteral("Vorlin files (*.vor)"));

    QMimeData drag;
    drag.setUrls({QUrl::fromLocalFile(path)});
    // The older file is refused as a drop against the extensions OpenExtensions lists.
    QVERIFY(!CmnGetDroppedLocalFile(&drag, CmnAppDescriptor()->OpenExtensions(), nullptr));
    // herd.vor is never written, so this passes without the file existing; the two drops differ
    // only in the name.
    drag.setUrls({QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("herd.vor")))});
    QVERIFY(CmnGetDroppedLocalFile(&drag, CmnAppDescriptor()->OpenExtensions(), nullptr));

    // One Ok answer for the message that names the file, and then the welcome window is rejected.
    answerer.Answer(QMessageBox::Ok);
    // The welcome window that follows the message is closed.
    driver.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
    // Given as a command line: the program name, then the older file.
    CmnAppStart(window, {QStringLiteral("vorlin"), path});
    QCOMPARE(answerer.shown.size(), 1);
    const QString text = answerer.shown.first().shownText;
    // The message names the file in brackets and lists all three import commands in this wording.
    QVERIFY2(text.contains(QStringLiteral("[%1]").arg(program.fileName)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\"Import Text/CSV Data...\", \"Import From Kestrova...\" and "
                                          "\"Import From Lothmere...\"")),
             qPrintable(text));
    // Either no document or an unmodified one, so the older file was not opened in place.
    QVERIFY(!window.Document() || !window.Document()->IsModified());
    QCOMPARE(driver.unexpected + answerer.unexpected, 0);
    // The older file is never written to.
    QCOMPARE(FileBytes(path), original);
}

void CLegacyImportUiTest::importSaveAndReadBack_data()
{
    QTest::addColumn<SProgram>("program");
    QTest::addColumn<int>("route");
    QTest::newRow("Kestrova, File menu") << Kestrova() << int(Route_Menu);
    QTest::newRow("Lothmere, File menu") << Lothmere() << int(Route_Menu);
    QTest::newRow("Kestrova, welcome window") << Kestrova() << int(Route_Welcome);
}

void CLegacyImportUiTest::importSaveAndReadBack()
{
    QFETCH(SProgram, program);
    QFETCH(int, route);
    const QString path = m_dir->filePath(program.fileName);
    const QByteArray original = program.fixture();
    QVERIFY(WriteFile(path, original));

    CMainWindow window;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    QString title;
    QStringList ticked;
    QString welcomeChoice;
    // On the welcome route the first dialog is the welcome window; its buttons follow m_items, so
    // the one with program.welcomeText is checked before OK. If no item matches, welcomeChoice
    // stays empty and the check after start fails.
    if (route == Route_Welcome)
        driver.Then([&](QDialog& dialog) {
            auto* welcome = qobject_cast<CCmnEnumRadioSelectDialog*>(&dialog);
            if (!welcome)
                return int(QDialog::Rejected);
            for (int i = 0; i < welcome->m_items.size(); ++i)
                if (welcome->m_items.at(i).text == program.welcomeText)
                {
                    welcome->Buttons().at(i)->setChecked(true);
                    welcomeChoice = welcome->m_items.at(i).text;
                }
            return CTestDialogDriver::Accept(dialog);
        });
    // The file chooser then picks the older file, and the options dialog records its title and
    // ticks, in that order.
    driver.Then(ChooseFile(path));
    driver.Then(Options(&title, &ticked));
    // One Ok per expected message, although only one box is expected.
    for (int i = 0; i < program.logLines; ++i)
        answerer.Answer(QMessageBox::Ok);
    switch (route)
    {
    case Route_Menu:
        // Each File menu action with the program's caption is triggered; if none matches, nothing
        // happens and the title check fails.
        for (QAction* action : window.FileMenu()->actions())
            if (TestShownCaption(action->text()) == program.command)
                action->trigger();
        break;
    case Route_Welcome:
        // Started with no file argument, so the welcome window comes up.
        CmnAppStart(window, {QStringLiteral("vorlin")});
        QCOMPARE(welcomeChoice, program.welcomeText);
        break;
    }
    QCOMPARE(driver.unexpected, 0);
    QCOMPARE(title, program.title);
    // Each expected field must be among the ticked ones, and other ticked fields are allowed.
    for (const QString& field : program.fieldNames)
        QVERIFY2(ticked.contains(field), qPrintable(field));

    // A new, unsaved file with the animals: the older file's name is shown, but Save
    // would not write over it.
    QVERIFY(window.HasDocument());
    QVERIFY(window.Document()->IsModified());
    // Save stays disabled while the older file's name is shown, so only Save As can write, and it
    // writes to a new name.
    QVERIFY(!window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());
    const CBioReg& reg = *window.Document()->Register();
    // Checked before saving, against the register's own field settings.
    QCOMPARE(Animals(reg, reg.FieldsSettings().UserFields(), program.fieldNames), program.animals);
    // What could not be taken over is in the messages, and the user is told once.
    QVERIFY(window.MessagesList());
    QCOMPARE(window.MessagesList()->count(), program.logLines);
    if (program.logLines)
        QVERIFY(window.MessagesDock()->isVisibleTo(&window));
    // One box however many messages; for Kestrova, "4 animals" matches its four records and "(1 in
    // all)" its one logged line.
    QCOMPARE(answerer.shown.size(), program.logLines ? 1 : 0);
    if (program.logLines)
        QCOMPARE(answerer.shown.first().shownText,
                 QStringLiteral("4 animals were imported, but not everything in the file could be taken over as it "
                                "stands.\nThe Messages window lists each case (1 in all)."));

    const QString saved = m_dir->filePath(QStringLiteral("imported.vor"));
    // Save As asks for a file name; imported.vor is put in the same temporary directory.
    driver.Then(ChooseFile(saved));
    window.SaveAsAction()->trigger();
    QCOMPARE(driver.unexpected + answerer.unexpected, 0);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY(!window.Document()->IsModified());
    // Read back by a separate CDocument, not the window's, so every column must come from the
    // saved bytes alone.
    QCOMPARE(SavedAnimals(saved, program.fieldNames), program.animals);
    QCOMPARE(FileBytes(path), original);

    // The next file's load has nothing to say: the messages of the import are gone,
    // and so is their panel.
    QVERIFY(window.LoadDocument(saved, 0));
    QCOMPARE(window.MessagesList()->count(), 0);
    QVERIFY(window.MessagesDock()->isHidden());
}

void CLegacyImportUiTest::choicesRememberedPerFile()
{
    const SProgram program = Kestrova();
    const QString pathA = m_dir->filePath(QStringLiteral("a.kvd"));
    const QString pathB = m_dir->filePath(QStringLiteral("b.kvd"));
    QVERIFY(WriteFile(pathA, program.fixture()));
    QVERIFY(WriteFile(pathB, program.fixture()));
    // Each import uses its own window, driver and answerer, so only settings, cleared in init, can
    // carry choices between calls. One Ok is queued for Kestrova's single message. The result says
    // whether a Breeder user field came in.
    const auto import = [&](const QString& path, const QStringList& untick, QStringList* ticked) {
        CMainWindow window;
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        QString title;
        driver.Then(Options(&title, ticked, untick));
        // The older file goes straight through LoadDocument, and the options dialog comes up
        // without a file chooser.
        window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion);
        return window.HasDocument() ? window.Document()->Register()->FieldsSettings().UserFields().IndexOfName(
                                          QStringLiteral("Breeder")) >= 0
                                    : false;
    };
    QStringList ticked;
    // With Breeder unticked on a.kvd, the import brings in no Breeder field.
    QVERIFY(!import(pathA, {QStringLiteral("Breeder")}, &ticked));
    QVERIFY(!ticked.contains(QStringLiteral("Breeder")));
    // The same file again starts as the user left it; another file as the file suggests.
    QVERIFY(!import(pathA, {}, &ticked));
    QVERIFY(!ticked.contains(QStringLiteral("Breeder")));
    QVERIFY(import(pathB, {}, &ticked));
    QVERIFY(ticked.contains(QStringLiteral("Breeder")));
}

void CLegacyImportUiTest::filesThatDoNotLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("program");
    // Built once; the cut rows below take parts of these bytes.
    const QByteArray kennel = KestrovaKennel();
    const QByteArray stud = LothmereStud();
    // CSV text under a Kestrova name.
    QTest::newRow("not a Kestrova file") << QStringLiteral("junk.kvd") << QByteArray("Name,Sex\nRex,M\n")
                                         << QStringLiteral("Kestrova");
    // Half of the kennel under a .kvb name; the message still names Kestrova.
    QTest::newRow("Kestrova file cut short") << QStringLiteral("short.kvb") << kennel.left(kennel.size() / 2)
                                             << QStringLiteral("Kestrova");
    // Only the final byte is missing.
    QTest::newRow("Kestrova file, last byte missing") << QStringLiteral("last.kvd") << kennel.left(kennel.size() - 1)
                                                      << QStringLiteral("Kestrova");
    // Zero bytes; WriteFile still succeeds, so the row reaches the load.
    QTest::newRow("empty Lothmere file") << QStringLiteral("empty.lmd") << QByteArray() << QStringLiteral("Lothmere");
    // The first 40 bytes of the stud under a .lmt name.
    QTest::newRow("Lothmere file cut short") << QStringLiteral("short.lmt") << stud.left(40)
                                             << QStringLiteral("Lothmere");
}

void CLegacyImportUiTest::filesThatDoNotLoad()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, program);
    const QString path = m_dir->filePath(name);
    QVERIFY(WriteFile(path, content));
    CMainWindow window;
    // The pointer is compared after the load, so the same document object must remain.
    const QSharedPointer<CDocument> before = window.Document();
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    // One Ok for the error box.
    answerer.Answer(QMessageBox::Ok);
    QVERIFY(!window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion));
    // No dialog at all, so the options are never shown for a file that does not read.
    QCOMPARE(driver.dialogClasses, QStringList());
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText,
             QStringLiteral("Unable to load file - invalid/unrecognized file format. Please check that the file is a "
                            "valid pedigree database created using %1 (any version).")
                 .arg(program));
    QCOMPARE(window.Document(), before);
    // The file is left as written, the empty one included.
    QCOMPARE(FileBytes(path), content);
}

void CLegacyImportUiTest::cancelledImportKeepsTheOpenFile()
{
    // Lothmere logs nothing on import, so the loads that succeed need no answer.
    const QString path = m_dir->filePath(QStringLiteral("stud.lmd"));
    QVERIFY(WriteFile(path, LothmereStud()));
    CMainWindow window;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    QString title;
    QStringList ticked;
    // First a file to keep.
    driver.Then(Options(&title, &ticked));
    QVERIFY(window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion));
    const QSharedPointer<CDocument> before = window.Document();
    // This Ok is only for the cancellation message.
    answerer.Answer(QMessageBox::Ok);
    // Breeder is unticked, then the dialog is cancelled.
    driver.Then(Options(&title, &ticked, {QStringLiteral("Breeder")}, false));
    QVERIFY(!window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion));
    // shown counts every box since the answerer was made; the first load showed none, so this one
    // is the cancellation message.
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.first().shownText, QStringLiteral("Import cancelled"));
    // Still the document object from the first load.
    QCOMPARE(window.Document(), before);
    // Nothing of the cancelled run is remembered.
    driver.Then(Options(&title, &ticked));
    QVERIFY(window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion));
    // Breeder is ticked again, so the untick made before Cancel was not stored for this path.
    QVERIFY(ticked.contains(QStringLiteral("Breeder")));
    // Across all three loads, the driver and answerer met nothing they were not told to expect.
    QCOMPARE(driver.unexpected + answerer.unexpected, 0);
}

VORLIN_TEST_MAIN(CLegacyImportUiTest)
#include "LegacyImportUiTest.moc"

// The main window with real data files: new, open, save (safely), save as, close,
// the save-changes question, titles, recent files, remembered views and dropped files,
// and its menus' access letters.
#include "support/VorlinTestUi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "app/document/DocumentGeneralSettingsTab.h"
#include "app/document/DocumentSettingsDialog.h"
#include "common/forms/boxprops/CmnHighlightCtrl.h"
#include "common/widgets/CmnCheckBox.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsCtrl.h"
#include "common/fieldconfig/CmnRegFieldsSettingsUserFieldsTab.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnTabWidget.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnSafeSave.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (action->isVisible())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')));
    return texts;
}

// A new file whose field set-up the user declines: the dialog is cancelled and the
// question that follows answered No. An answerer already in place takes the answers.
bool NewFile(CMainWindow& window, CTestMessageBoxAnswerer* outer = nullptr)
{
    CTestDialogDriver driver;
    driver.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
    QScopedPointer<CTestMessageBoxAnswerer> own;
    CTestMessageBoxAnswerer* answerer = outer;
    if (!answerer)
    {
        own.reset(new CTestMessageBoxAnswerer);
        answerer = own.data();
    }
    answerer->Answer(QMessageBox::No);
    // The note on adding fields later comes only where a command does that.
    if (!CmnDocumentSettingsMenuName().isEmpty())
        answerer->Answer(QMessageBox::Ok);
    return window.NewDocument();
}

// Opens the menu of the letter with Alt, as the user does; null when none opens.
QMenu* OpenMenu(QWidget& window, QChar letter)
{
    // Through the window, as the window system delivers keys: the menu bar takes
    // Alt and a letter as a shortcut. Letters and digits are their own key codes.
    QTest::keyClick(window.windowHandle(), Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QStringList AnimalNames(CMainWindow& window)
{
    QStringList names;
    QAbstractItemModel* model = window.DocumentWidget()->PedigreeInterface()->RecordList().ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

// Records with every box the file the settings mark as being opened.
class COpeningMarkAnswerer : public CTestMessageBoxAnswerer
{
public:
    int Exec(QMessageBox& box) override
    {
        markedOpening.append(QSettings().value(QStringLiteral("mainwindow/opening")).toString());
        return CTestMessageBoxAnswerer::Exec(box);
    }
    QStringList markedOpening;
};

void AddAnimals(CMainWindow& window, const QStringList& names)
{
    const QSharedPointer<CBioReg> reg = window.Document()->Register();
    for (const QString& name : names)
        reg->AddNewRecord(name, true);
    emit reg->RegModified(reg.data());
}

// What makes a save fail.
enum EBlocker
{
    RenameRefused,  // the folder refuses the final rename
    ReadOnlyFile,   // the file is marked read-only
    FolderInTheWay, // a folder is named like the temporary file
};

// Makes the final rename of a save fail as a folder that cannot be written to does.
class CFailingRename : public CCmnSafeSaveFileSystem
{
public:
    CFailingRename() { Install(this); }
    ~CFailingRename() override { Install(nullptr); }
    QString Replace(const QString&, const QString&) override
    {
        errno = EACCES;
        return QStringLiteral("refused");
    }
};

struct SFileAnimal
{
    QString name;
    int sire;
};

// Writes a data file as a damaged or older file may hold it: the links as given,
// whether or not their animals exist, and optionally a settings section that
// cannot be read.
void WriteDataFile(const QString& path, const QList<SFileAnimal>& animals, bool damagedSection)
{
    CDocument document;
    const QSharedPointer<CBioReg> reg = document.Register();
    for (const SFileAnimal& animal : animals)
    {
        QSharedPointer<CBioRegRecord> record(new CBioRegRecord(animal.name, reg.data()));
        record->SetSex(1);
        record->SetSire(animal.sire);
        reg->AddRecord(record, true);
    }
    QHash<QString, QByteArray> sections = SaveDocumentSections(CDocumentSettingsBundle());
    if (damagedSection)
        sections[QStringLiteral("GENERAL")] = QByteArray("\x55\x01 damaged");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    CCmnIOCompressor compressor(&file, 6, 65500);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    QCOMPARE(document.Save(nullptr, path, &compressor, sections), QString());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Leftovers(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    names = names.filter(QRegularExpression(QStringLiteral("_[12]$")));
    return names.join(QLatin1Char(','));
}
}

Q_DECLARE_METATYPE(SFileAnimal)

class CMainWindowUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void construction();
    void newDocument();
    void newDocumentFields();
    void saveAsThenOpen();
    void saveOverExistingFile();
    void extensionAddedBeforeReplaceQuestion_data();
    void extensionAddedBeforeReplaceQuestion();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void fullDisk();
    void loadFailures_data();
    void loadFailures();
    void repairsAreToldOnOpening_data();
    void repairsAreToldOnOpening();
    void userFieldLimit();
    void example();
    void questions_data();
    void questions();
    void closeDocument();
    void closingWindowWithUntitledChanges();
    void rememberedViews();
    void droppedFile();
    void findBoxEmptiedOnOpening();
    void documentWidget();
    void settingsAddFieldSavedAndReopened();
    void settingsWithoutFileChangeTheDefaults();
    void settingsHighlightMarksTheFileChanged();
    void menuLettersAfterTheMenusChange_data();
    void menuLettersAfterTheMenusChange();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void CMainWindowUiTest::initTestCase()
{
    AppStartup();
    AppCreateSettings();
}

void CMainWindowUiTest::cleanupTestCase()
{
    AppDestroySettings();
}

void CMainWindowUiTest::init()
{
    QSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void CMainWindowUiTest::construction()
{
    CMainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin"));
    QVERIFY(!window.HasDocument());
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("documentwidget"));
    QCOMPARE(MenuTexts(window.FileMenu()),
             (QStringList{"New...", "Open...", "Open Sample Pedigree Data File...", "Import Text/CSV Data...",
                          "Import From Kestrova...", "Import From Lothmere...", "-", "Save", "Save As...",
                          "Export Data...", "-", "Close", "-", "Preferences...", "Settings...", "-", "Exit"}));
    QCOMPARE(window.DocumentSettingsAction()->statusTip(), QStringLiteral("View/modify file settings"));
    QCOMPARE(TestShownCaption(window.DocumentSettingsButton()->text()), QStringLiteral("File Settings"));
    QCOMPARE(window.NewAction()->statusTip(), QStringLiteral("Create a new Vorlin file"));
    QCOMPARE(window.OpenAction()->statusTip(), QStringLiteral("Open a Vorlin file"));
    QCOMPARE(window.SaveAction()->statusTip(), QStringLiteral("Save file"));
    QCOMPARE(window.SaveAsAction()->statusTip(), QStringLiteral("Save as a new file"));
    QCOMPARE(window.CloseAction()->statusTip(), QStringLiteral("Close file"));
    for (QAction* action : {window.SaveAction(), window.SaveAsAction(), window.CloseAction()})
        QVERIFY(!action->isEnabled());
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        if (action->menu())
            menus.append(action->text().remove(QLatin1Char('&')));
    QCOMPARE(menus, (QStringList{"File", "Record", "View", "Help"}));
    QVERIFY(!window.DocumentWidget()->AreInterfacesEnabled());
    // Notes that send the user to the preferences name the menu that holds them.
    QCOMPARE(CmnPreferencesMenuPathHtml(), QStringLiteral("<b>Preferences</b> (on the <b>File</b> menu)"));
    // The notes that send the user to the file's settings name the menu holding them.
    QCOMPARE(CmnDocumentSettingsMenuName(), QStringLiteral("File"));
}

void CMainWindowUiTest::newDocument()
{
    CMainWindow window;
    QVERIFY(NewFile(window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - New File"));
    QVERIFY(window.HasDocument());
    QVERIFY(!window.SaveAction()->isEnabled());
    QVERIFY(window.SaveAsAction()->isEnabled());
    QVERIFY(window.CloseAction()->isEnabled());
    QVERIFY(window.DocumentWidget()->AreInterfacesEnabled());
    QCOMPARE(window.DocumentWidget()->StickyState().strFormName, QStringLiteral("PEDIGREE"));
    QVERIFY(AnimalNames(window).isEmpty());
    AddAnimals(window, {QStringLiteral("Rex"), QStringLiteral("Bella")});
    QCOMPARE(AnimalNames(window), (QStringList{"Bella", "Rex"}));
    QCOMPARE(window.DocumentWidget()->PedigreeInterface()->RecordList().CountLabel()->text(), QStringLiteral("2 animals"));
    QVERIFY(window.Document()->IsModified());
}

void CMainWindowUiTest::newDocumentFields()
{
    CMainWindow window;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    bool fIcon = false;
    driver.Then([&fIcon](QDialog& dialog) {
        fIcon = !dialog.windowIcon().isNull();
        return CTestDialogDriver::Accept(dialog);
    });
    QVERIFY(window.NewDocument());
    QCOMPARE(driver.dialogClasses, QStringList{"CDocumentNewParamsDialog"});
    // It belongs to the program's window and carries its icon.
    QVERIFY(fIcon);
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    QCOMPARE(bundle.fieldsSettings.UserFields().Count(), 8);
    QCOMPARE(window.Document()->Register()->FieldsSettings().UserFields().Count(), 8);
    // The fields are where the new file starts: untouched, it is not modified and
    // closes without a question; they are saved with it when it is saved.
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - New File"));
    QCOMPARE(answerer.shown.size(), 0);
    const QString path = m_dir->filePath(QStringLiteral("fields.vor"));
    QVERIFY(window.SaveToFile(path, false));
    CMainWindow other;
    QVERIFY(other.LoadDocument(path, 0));
    QCOMPARE(other.Document()->Register()->FieldsSettings().UserFields().Count(), 8);

    // Declined: the next new file has the default fields and nothing to save.
    NewFile(window, &answerer);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Question); // the set-up question, no save question
    window.DocumentWidget()->GetSettingsBundle(bundle);
    QCOMPARE(bundle.fieldsSettings.UserFields().Count(), 0);
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    QCOMPARE(answerer.unexpected, 0);
}

void CMainWindowUiTest::saveAsThenOpen()
{
    const QString path = m_dir->filePath(QStringLiteral("herd.vor"));
    {
        CMainWindow window;
        NewFile(window);
        AddAnimals(window, {QStringLiteral("Rex"), QStringLiteral("Bella")});
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer answerer;
        driver.Then(ChooseFile(m_dir->filePath(QStringLiteral("herd")))); // the extension is added
        window.SaveAsAction()->trigger();
        QCOMPARE(answerer.shown.size(), 0); // no Save-As warning for a new file
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(Leftovers(m_dir->path()), QString());
        QCOMPARE(window.windowFilePath(), path);
        QCOMPARE(window.CurrentFile(), path);
        QVERIFY(!window.Document()->IsModified());
        QVERIFY(window.SaveAction()->isEnabled());
        QCOMPARE(CCmnMainWindowEx::MostRecentFile(), path);
        QCOMPARE(driver.unexpected + answerer.unexpected, 0);
    }
    // The saved file is one zlib stream.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(2), QByteArray("\x78\x9c"));
    file.close();

    CMainWindow window;
    CTestDialogDriver driver;
    driver.Then(ChooseFile(path));
    window.OpenAction()->trigger();
    QVERIFY(window.HasDocument());
    QCOMPARE(AnimalNames(window), (QStringList{"Bella", "Rex"}));
    QCOMPARE(window.windowFilePath(), path);
    QVERIFY(!window.Document()->IsModified());
}

void CMainWindowUiTest::saveOverExistingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("herd.vor"));
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    QVERIFY(window.SaveToFile(path, false));
    AddAnimals(window, {QStringLiteral("Bella")});
    window.SaveAction()->trigger();
    QVERIFY(!window.Document()->IsModified());
    QCOMPARE(Leftovers(m_dir->path()), QString());

    CMainWindow other;
    QVERIFY(other.LoadDocument(path, 0));
    QCOMPARE(AnimalNames(other), (QStringList{"Bella", "Rex"}));
}

void CMainWindowUiTest::extensionAddedBeforeReplaceQuestion_data()
{
    QTest::addColumn<bool>("fExport"); // File > Export Data..., else File > Save As...
    QTest::addColumn<QString>("folder"); // under the test's folder
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosenFilter"); // empty: the one the dialog offers
    QTest::addColumn<bool>("fTypedFirst"); // the name typed before the type is chosen
    QTest::addColumn<QStringList>("files"); // the breeder's files already there
    QTest::addColumn<QString>("asked"); // the one the question is about, empty for none
    QTest::addColumn<bool>("fReplace"); // the answer to that question
    QTest::addColumn<QString>("warning"); // shown after the dialog, nothing written

    const QStringList vor{"herd.vor"};
    const QStringList both{"herd.csv", "herd.txt"};
    QTest::newRow("save as, not replaced") << false << "" << "herd" << "" << false << vor << "herd.vor" << false << "";
    QTest::newRow("save as in a folder with a dot, not replaced")
        << false << "Dogs.2024" << "herd" << "" << false << vor << "herd.vor" << false << "";
    QTest::newRow("save as, replaced") << false << "" << "herd" << "" << false << vor << "herd.vor" << true << "";
    QTest::newRow("export, not replaced")
        << true << "" << "herd" << "" << false << QStringList{"herd.txt"} << "herd.txt" << false << "";
    QTest::newRow("export as CSV, not replaced")
        << true << "" << "herd" << "CSV files (*.csv)" << false << both << "herd.csv" << false << "";
    // Typing the name picks the text file of that name in the list; the type chosen
    // afterwards still decides the file.
    QTest::newRow("export, CSV chosen after typing, not replaced")
        << true << "" << "herd" << "CSV files (*.csv)" << true << both << "herd.csv" << false << "";
    // A name ending in a dot has no extension either; it is refused, not changed
    // into the name of another file after the dialog.
    QTest::newRow("save as, name ending in a dot")
        << false << "" << "herd." << "" << false << QStringList{"herd..vor"} << "" << false
        << "The filename has no extension.";
    QTest::newRow("export, name ending in a dot")
        << true << "" << "herd." << "" << false << QStringList{"herd..txt"} << "" << false
        << "The filename has no extension.";
}

// A name typed without an extension gets it in the file dialog, so that the dialog
// asks about replacing the file really written: "herd" never replaces "herd.vor"
// unasked, and No keeps it byte for byte.
void CMainWindowUiTest::extensionAddedBeforeReplaceQuestion()
{
    QFETCH(bool, fExport);
    QFETCH(QString, folder);
    QFETCH(QString, typed);
    QFETCH(QString, chosenFilter);
    QFETCH(bool, fTypedFirst);
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(bool, fReplace);
    QFETCH(QString, warning);
    const QString dir = m_dir->filePath(folder);
    QVERIFY(QDir().mkpath(dir));
    const QByteArray old("years of a breeder's work");
    for (const QString& name : files)
    {
        QFile out(dir + QLatin1Char('/') + name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(old);
    }

    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex"), QStringLiteral("Bella")});
    QAction* command = fExport ? nullptr : window.SaveAsAction();
    if (fExport)
    {
        for (QAction* action : window.FileMenu()->actions())
            if (action->text().remove(QLatin1Char('&')) == QLatin1String("Export Data..."))
                command = action;
    }
    QVERIFY(command);

    // The toolkit's own question about replacing a file.
    QString question;
    QTimer asking;
    asking.setInterval(20);
    connect(&asking, &QTimer::timeout, this, [&question, fReplace]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->button(QMessageBox::No))
        {
            question = box->text();
            box->button(fReplace ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    asking.start();

    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    if (!warning.isEmpty())
        answerer.Answer(QMessageBox::Ok);
    driver.Then([&](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!dialog || !types || !name)
            return int(QDialog::Rejected);
        // Typed into the focused name box and chosen with the keyboard, as the user does.
        dialog->setDirectory(dir);
        QApplication::setActiveWindow(dialog);
        const auto choose = [&]() {
            types->setFocus();
            for (int i = 0; !chosenFilter.isEmpty() && types->currentText() != chosenFilter && i < types->count(); ++i)
                QTest::keyClick(types, Qt::Key_Down);
        };
        if (!fTypedFirst)
            choose();
        name->setFocus();
        QTest::keyClicks(name, typed);
        if (fTypedFirst)
            choose();
        return CTestDialogDriver::Accept(d);
    });
    command->trigger();
    asking.stop();
    QCOMPARE(driver.unexpected + answerer.unexpected, 0);
    QCOMPARE(driver.dialogClasses, QStringList{QStringLiteral("QFileDialog")});

    if (asked.isEmpty())
    {
        QVERIFY2(question.isEmpty(), qPrintable(question));
        QCOMPARE(answerer.shown.size(), 1);
        QVERIFY2(answerer.shown.first().text.contains(warning), qPrintable(answerer.shown.first().text));
    }
    else
    {
        QCOMPARE(question, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(asked));
        QCOMPARE(answerer.shown.size(), 0);
    }
    // Nothing else was written beside them, and what was not replaced is as it was.
    QCOMPARE(QDir(dir).entryList(QDir::Files), files);
    for (const QString& name : files)
    {
        if (fReplace && name == asked)
            continue;
        QFile kept(dir + QLatin1Char('/') + name);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
    if (fReplace)
    {
        QCOMPARE(window.CurrentFile(), dir + QLatin1Char('/') + asked);
        CMainWindow other;
        QVERIFY(other.LoadDocument(window.CurrentFile(), 0));
        QCOMPARE(AnimalNames(other), (QStringList{"Bella", "Rex"}));
        return;
    }
    QVERIFY(window.CurrentFile().isEmpty());
    QVERIFY(window.Document()->IsModified());
}

void CMainWindowUiTest::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("blocker");
    QTest::addColumn<QString>("cause"); // <path> stands for the file's path
    const QString folder = QStringLiteral("the folder it is in cannot be written to");
    QTest::newRow("plain") << QStringLiteral("herd.vor") << int(RenameRefused) << folder;
    // The message names the file as it is, not as formatting.
    QTest::newRow("markup in the name") << QStringLiteral("herd <br> 2020.vor") << int(RenameRefused) << folder;
    QTest::newRow("read-only file") << QStringLiteral("herd.vor") << int(ReadOnlyFile)
                                    << QStringLiteral("the file is read-only");
    // A folder named like the file the save writes first is named, with what to do.
    QTest::newRow("folder in the way") << QStringLiteral("dogs.vor") << int(FolderInTheWay)
                                       << QStringLiteral("the folder '<path>_1' is in the way: saving writes the new "
                                                         "file under that name first. Move or rename that folder, "
                                                         "then save again");
}

void CMainWindowUiTest::failedSaveKeepsEverything()
{
    QFETCH(QString, name);
    QFETCH(int, blocker);
    QFETCH(QString, cause);
    const QString path = m_dir->filePath(name);
    cause.replace(QStringLiteral("<path>"), QDir::toNativeSeparators(path));
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    QVERIFY(window.SaveToFile(path, false));
    AddAnimals(window, {QStringLiteral("Bella")});
    {
        QScopedPointer<CFailingRename> failing(blocker == RenameRefused ? new CFailingRename : nullptr);
        if (blocker == ReadOnlyFile)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (blocker == FolderInTheWay)
            QVERIFY(QDir().mkdir(path + QStringLiteral("_1")));
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        window.SaveAction()->trigger();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
        QCOMPARE(answerer.shown.at(0).title, QStringLiteral("Vorlin"));
        // Two paragraphs (a name that looks like markup makes them rich text).
        QCOMPARE(QString(answerer.shown.at(0).shownText).replace(QStringLiteral("\n\n"), QStringLiteral("\n")),
                 QStringLiteral("The file '%1' could not be saved because %2.\nThe file on the disk has not been "
                                "changed.")
                     .arg(QDir::toNativeSeparators(path), cause));
    }
    // The new content stays in memory, the document modified; the file keeps the old.
    QVERIFY(window.Document()->IsModified());
    QCOMPARE(AnimalNames(window), (QStringList{"Bella", "Rex"}));
    QCOMPARE(Leftovers(m_dir->path()), QString());
    CMainWindow other;
    QVERIFY(other.LoadDocument(path, 0));
    QCOMPARE(AnimalNames(other), QStringList{"Rex"});
}

// The disk fills up while the file is written (the process's file size limit makes the
// writes fail as a full disk does): the user is told, and nothing is lost.
void CMainWindowUiTest::fullDisk()
{
    const QString path = m_dir->filePath(QStringLiteral("herd.vor"));
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    QVERIFY(window.SaveToFile(path, false));
    const qint64 oldSize = QFileInfo(path).size();
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many.append(QStringLiteral("Animal %1 of a large herd").arg(i));
    AddAnimals(window, many);

    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = rlim_t(oldSize + 64);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    const bool saved1 = window.SaveToFile(path, false);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved1);
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    // The user's file is named, with why it failed; not the temporary beside it.
    const QString told = answerer.shown.at(0).shownText;
    QVERIFY2(told.startsWith(QStringLiteral("The file '%1' could not be saved because ").arg(QDir::toNativeSeparators(path))),
             qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("_1")), qPrintable(told));
    QVERIFY2(told.endsWith(QLatin1String("The file on the disk has not been changed.")), qPrintable(told));
    QVERIFY(window.Document()->IsModified());
    QCOMPARE(QFileInfo(path).size(), oldSize);
    QCOMPARE(Leftovers(m_dir->path()), QString());
    CMainWindow other;
    QVERIFY(other.LoadDocument(path, 0));
    QCOMPARE(AnimalNames(other), QStringList{"Rex"});
    // With room again the save goes through.
    QVERIFY(window.SaveToFile(path, false));
    QVERIFY(!window.Document()->IsModified());
}

void CMainWindowUiTest::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral("missing.vor") << QByteArray() << QStringLiteral("Unable to open file (%1)");
    // A name that looks like markup is shown as it is, not as formatting.
    QTest::newRow("missing, markup in the name") << QStringLiteral("Herd <br> 2020.vor") << QByteArray()
                                                 << QStringLiteral("Unable to open file (%1)");
    QTest::newRow("not a data file") << QStringLiteral("junk.vor") << QByteArray("not compressed at all")
                                     << QStringLiteral("Invalid file format - file does not appear to be a Vorlin file");
    // A small file damaged in its checksum is corrupted, as a large one is.
    QFile sample(QStringLiteral(":/inbuiltsample/dog.vor"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray damaged = sample.readAll();
    QVERIFY(!damaged.isEmpty());
    damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x01);
    QTest::newRow("sample damaged in its checksum") << QStringLiteral("dogs.vor") << damaged
                                                    << QStringLiteral("File is corrupted");
}

void CMainWindowUiTest::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = m_dir->filePath(name);
    if (!content.isEmpty())
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> before = window.Document();
    COpeningMarkAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QVERIFY(!window.LoadDocument(path, CMainWindow::Load_NoSaveQuestion));
    QCOMPARE(answerer.shown.size(), 1);
    // The settings said which file was being opened while the failure showed; once the
    // opening ended they say nothing, so that the next start opens as usual.
    QCOMPARE(answerer.markedOpening, QStringList{path});
    QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/opening")));
    QCOMPARE(answerer.shown.at(0).shownText, message.contains(QLatin1String("%1")) ? message.arg(QDir::toNativeSeparators(path)) : message);
    QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    // The window keeps its document; the failed file is not remembered.
    QCOMPARE(window.Document(), before);
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - New File"));
    QVERIFY(CCmnMainWindowEx::RecentFiles().isEmpty());
}

void CMainWindowUiTest::repairsAreToldOnOpening_data()
{
    QTest::addColumn<QList<SFileAnimal>>("animals");
    QTest::addColumn<bool>("damagedSection");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("modified");
    const QList<SFileAnimal> family{{QStringLiteral("Max"), 0}, {QStringLiteral("Rex"), 1}};
    QTest::newRow("clean") << family << false << QStringList() << false;
    QTest::newRow("a sire that is not in the file")
        << QList<SFileAnimal>{{QStringLiteral("Max"), 0}, {QStringLiteral("Rex"), 77}} << false
        << QStringList{QStringLiteral("1 link to a sire or dam that is not in this file was removed. The animal "
                                      "concerned: Rex."),
                       QStringLiteral("Save the file to keep these corrections, or close it without saving to "
                                      "leave the file as it is.")}
        << true;
    QTest::newRow("a looped pedigree")
        << QList<SFileAnimal>{{QStringLiteral("Max"), 2}, {QStringLiteral("Rex"), 1}, {QStringLiteral("Ace"), 2}}
        << false
        << QStringList{QStringLiteral("In this file these animals are their own ancestors: Max and Rex. Their sire "
                                      "and dam were kept as they are; please correct them.")}
        << false;
    QTest::newRow("a damaged section")
        << family << true << QStringList{QStringLiteral("Part of the settings stored in this file could not be read")}
        << false;
}

// A file that had to be repaired as it was read opens with a message naming what was
// repaired or kept; a repair of the data marks the document modified, so that the
// user decides whether to keep it, and the file stays as it is until then.
void CMainWindowUiTest::repairsAreToldOnOpening()
{
    QFETCH(QList<SFileAnimal>, animals);
    QFETCH(bool, damagedSection);
    QFETCH(QStringList, told);
    QFETCH(bool, modified);
    const QString path = m_dir->filePath(QStringLiteral("kennel.vor"));
    WriteDataFile(path, animals, damagedSection);
    const QByteArray before = FileBytes(path);

    CMainWindow window;
    CTestDialogDriver driver;
    CTestMessageBoxAnswerer answerer;
    driver.Then(ChooseFile(path));
    answerer.Answer(QMessageBox::Ok);
    window.OpenAction()->trigger();
    QVERIFY(window.HasDocument());
    QCOMPARE(answerer.shown.size(), told.isEmpty() ? 0 : 1);
    for (const QString& text : told)
        QVERIFY2(answerer.shown.at(0).shownText.contains(text), qPrintable(answerer.shown.at(0).shownText));
    if (!told.isEmpty())
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Warning);
    QCOMPARE(window.Document()->IsModified(), modified);
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());

    // Closed without saving: the file is as it was.
    answerer.Answer(QMessageBox::No);
    window.CloseAction()->trigger();
    QVERIFY(!window.HasDocument());
    QCOMPARE(answerer.shown.size(), told.size() > 0 ? (modified ? 2 : 1) : 0);
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(answerer.unexpected + driver.unexpected, 0);
}

void CMainWindowUiTest::userFieldLimit()
{
    CDocumentSettingsBundle bundle;
    CCmnRegUserFieldList fields;
    for (int i = 1; i <= 100; ++i)
        fields.Add(QStringLiteral("Field %1").arg(i), CCmnRegUserField());
    bundle.fieldsSettings.SetUserFields(fields);
    QCOMPARE(CMainWindow::CheckUserFieldCount(bundle), QString());

    // A file with 101 user fields is refused as it opens.
    fields.Add(QStringLiteral("Field 101"), CCmnRegUserField());
    bundle.fieldsSettings.SetUserFields(fields);
    const QString refusal = CMainWindow::CheckUserFieldCount(bundle);
    QVERIFY(refusal.contains(QLatin1String("101")));
    QVERIFY(refusal.contains(QLatin1String("100")));

    const QString path = m_dir->filePath(QStringLiteral("wide.vor"));
    {
        CMainWindow window;
        window.SetDefaultDocumentSettings(bundle);
        NewFile(window);
        QVERIFY(window.SaveToFile(path, false));
    }
    CMainWindow window;
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    QVERIFY(!window.LoadDocument(path, 0));
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).text, refusal);
    QVERIFY(!window.HasDocument());
}

void CMainWindowUiTest::example()
{
    const QString path = m_dir->filePath(QStringLiteral("sample.vor"));
    {
        CMainWindow window;
        NewFile(window);
        AddAnimals(window, {QStringLiteral("Rex")});
        QVERIFY(window.SaveToFile(path, false));
    }
    QSettings().remove(QStringLiteral("mainwindow/mru"));
    CMainWindow window;
    QVERIFY(window.LoadDocument(path, CMainWindow::Load_Example));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin - Example"));
    QVERIFY(window.CurrentFile().isEmpty());
    QVERIFY(CCmnMainWindowEx::RecentFiles().isEmpty());
    QVERIFY(window.Document()->Flags() & CCmnDocument::Flag_InbuiltSample);
    QVERIFY(!window.SaveAction()->isEnabled());
}

void CMainWindowUiTest::questions_data()
{
    QTest::addColumn<bool>("dataChanged");
    QTest::addColumn<bool>("settingsChanged");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing changed") << false << false << QString();
    QTest::newRow("data") << true << false
                          << QStringLiteral("<p>The pedigree data file has changed.</p><p>Do you want to save the file?</p>");
    QTest::newRow("settings only") << false << true
                                   << QStringLiteral("<p>The file settings have changed.</p><p>Do you want to save the file?</p>");
    QTest::newRow("both") << true << true
                          << QStringLiteral("<p>The pedigree data file has changed.</p><p>Do you want to save the file?</p>");
}

void CMainWindowUiTest::questions()
{
    QFETCH(bool, dataChanged);
    QFETCH(bool, settingsChanged);
    QFETCH(QString, text);
    CMainWindow window;
    NewFile(window);
    window.Document()->SetModified(dataChanged);
    window.DocumentWidget()->SetSettingsModified(settingsChanged);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::No);
    bool save = true;
    QVERIFY(window.QuerySaveChanges(save));
    QVERIFY(!save);
    QCOMPARE(answerer.shown.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty())
    {
        QCOMPARE(answerer.shown.at(0).text, text);
        QCOMPARE(answerer.shown.at(0).icon, QMessageBox::Question);
        QCOMPARE(answerer.shown.at(0).defaultButton, QMessageBox::Yes);
        QCOMPARE(answerer.shown.at(0).buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

void CMainWindowUiTest::closeDocument()
{
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Cancel);
    window.CloseAction()->trigger();
    QVERIFY(window.HasDocument());
    answerer.Answer(QMessageBox::No);
    window.CloseAction()->trigger();
    QVERIFY(!window.HasDocument());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vorlin"));
    QVERIFY(!window.CloseAction()->isEnabled());
    QVERIFY(!window.DocumentWidget()->AreInterfacesEnabled());
    QVERIFY(AnimalNames(window).isEmpty());
    // A new document after a cancelled question is not created either.
    NewFile(window, &answerer);
    AddAnimals(window, {QStringLiteral("Rex")});
    const QSharedPointer<CDocument> kept = window.Document();
    answerer.Answer(QMessageBox::Cancel);
    QVERIFY(!window.NewDocument());
    QCOMPARE(window.Document(), kept);
    QCOMPARE(answerer.unexpected, 0);
}

void CMainWindowUiTest::closingWindowWithUntitledChanges()
{
    CMainWindow window;
    window.show();
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    CTestMessageBoxAnswerer answerer;
    CTestDialogDriver driver;
    answerer.Answer(QMessageBox::Yes);
    driver.Then(ChooseFile(QString())); // the Save As dialog, cancelled
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    // Saved through the dialog, the window closes.
    answerer.Answer(QMessageBox::Yes);
    driver.Then(ChooseFile(m_dir->filePath(QStringLiteral("closing.vor"))));
    QVERIFY(window.close());
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("closing.vor"))));
    QCOMPARE(answerer.unexpected + driver.unexpected, 0);
}

void CMainWindowUiTest::rememberedViews()
{
    CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
    const QString first = m_dir->filePath(QStringLiteral("herd.vor"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("other"))));
    const QString second = m_dir->filePath(QStringLiteral("other/herd.vor"));
    CMainWindow window;
    NewFile(window);
    QVERIFY(window.SaveToFile(first, false));
    QCOMPARE(CCmnPreferenceHiddenSettings::Get()->All().value(QStringLiteral("herd_formselect")).toString(),
             QStringLiteral("PEDIGREE"));
    // Files of the same base name share their view; a sample never writes one.
    window.DocumentWidget()->StickyState().strFormName = QStringLiteral("SOMETHING");
    window.SaveFileState(second);
    QCOMPARE(CCmnPreferenceHiddenSettings::Get()->All().value(QStringLiteral("herd_formselect")).toString(),
             QStringLiteral("SOMETHING"));
    const int count = CCmnPreferenceHiddenSettings::Get()->All().size();
    window.SaveFileState(QStringLiteral(":/inbuiltsample/dog.vor"));
    window.SaveFileState(QString());
    QCOMPARE(CCmnPreferenceHiddenSettings::Get()->All().size(), count);
    QVERIFY(window.IsInbuiltSampleFile(QStringLiteral(":/inbuiltsample/dog.vor")));
    QVERIFY(!window.IsInbuiltSampleFile(QStringLiteral(":/InbuiltSample/dog.vor")));
}

void CMainWindowUiTest::droppedFile()
{
    const QString path = m_dir->filePath(QStringLiteral("dropped.vor"));
    {
        CMainWindow window;
        NewFile(window);
        AddAnimals(window, {QStringLiteral("Rex")});
        QVERIFY(window.SaveToFile(path, false));
    }
    CMainWindow window;
    window.show();
    CDocumentWidget* widget = window.DocumentWidget();
    const auto drop = [widget](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the widget's handlers, as the window system's drop would go.
        static_cast<QObject*>(widget)->event(&event);
    };
    drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    drop({QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("animals.csv")))});
    QVERIFY(!window.HasDocument());
    drop({QUrl::fromLocalFile(path)});
    QVERIFY(window.HasDocument());
    QCOMPARE(AnimalNames(window), QStringList{"Rex"});
    QCOMPARE(window.CurrentFile(), path);
}

// The text typed into Find belongs to the file it was typed for: another file
// opens with the box empty and its whole list shown.
void CMainWindowUiTest::findBoxEmptiedOnOpening()
{
    const QString first = m_dir->filePath(QStringLiteral("first.vor"));
    const QString second = m_dir->filePath(QStringLiteral("second.vor"));
    WriteDataFile(first, {{QStringLiteral("Ash"), 0}, {QStringLiteral("Smythe"), 0}}, false);
    WriteDataFile(second, {{QStringLiteral("Rex"), 0}, {QStringLiteral("Sable"), 0}, {QStringLiteral("Tansy"), 0}},
                  false);
    CMainWindow window;
    window.show();
    QVERIFY(window.LoadDocument(first, 0));
    CCmnLineEdit* find = window.DocumentWidget()->PedigreeInterface()->RecordList().FindEdit();
    QVERIFY(find);
    QTest::keyClicks(find, QStringLiteral("Sm"));
    const auto shown = [&window]() {
        const CCmnRegRecord* record =
            window.Document()->Register()->GetRecord(window.DocumentWidget()->PedigreeInterface()->Subject());
        return record ? record->Name() : QString();
    };
    QCOMPARE(shown(), QStringLiteral("Smythe"));

    QVERIFY(window.LoadDocument(second, 0));
    QCOMPARE(find->text(), QString());
    QCOMPARE(AnimalNames(window), (QStringList{"Rex", "Sable", "Tansy"}));
    // Typing again finds in the file now open.
    QTest::keyClicks(find, QStringLiteral("Ta"));
    QCOMPARE(shown(), QStringLiteral("Tansy"));
}

void CMainWindowUiTest::documentWidget()
{
    const QString path = m_dir->filePath(QStringLiteral("view.vor"));
    {
        CMainWindow window;
        NewFile(window);
        QVERIFY(window.SaveToFile(path, false));
    }
    // A remembered form that is not registered shows the pedigree component.
    QString unknown = QStringLiteral("NOPE");
    CCmnPreferenceHiddenSettings::Get()->ExchangeString(false, QStringLiteral("view_formselect"), unknown, QString());
    CMainWindow window;
    QVERIFY(window.LoadDocument(path, 0));
    CDocumentWidget* widget = window.DocumentWidget();
    QCOMPARE(widget->StickyState().strFormName, QStringLiteral("PEDIGREE"));
    QVERIFY(widget->AreInterfacesEnabled());
    QCOMPARE(widget->PedigreeInterface()->Component(), QStringLiteral("PEDIGREE"));
    QCOMPARE(widget->PedigreeInterface()->Register(), window.Document()->Register());

    // An equal bundle changes nothing; a changed one marks the settings modified.
    CDocumentSettingsBundle bundle;
    widget->GetSettingsBundle(bundle);
    widget->ApplyDocumentSettings(&window, bundle);
    QVERIFY(!widget->IsSettingsModified());
    bundle.generalSettings.fEmbedPhotos = !bundle.generalSettings.fEmbedPhotos;
    widget->ApplyDocumentSettings(&window, bundle);
    QVERIFY(widget->IsSettingsModified());
    QVERIFY(!window.Document()->IsModified());

    // Only the document's own register marks the document modified.
    window.Document()->SetModified(false);
    CBioReg stranger(window.Document()->Register()->FieldsSettings());
    widget->Slot_RegModified(&stranger);
    QVERIFY(!window.Document()->IsModified());
    widget->Slot_RegModified(window.Document()->Register().data());
    QVERIFY(window.Document()->IsModified());

    // Without a document: disabled, the placeholder shown, only the menus' own entries.
    window.Document()->SetModified(false);
    widget->SetSettingsModified(false);
    window.CloseDocument();
    QVERIFY(!widget->AreInterfacesEnabled());
    QCOMPARE(widget->Stack()->currentWidget(), static_cast<QWidget*>(widget->Placeholder()));
    QCOMPARE(MenuTexts(window.MenuByName(QStringLiteral("View"))), QStringList{"Messages"});
    QVERIFY(widget->PedigreeInterface()->Register().isNull());
}

// File > Settings as the user meets it: a field added on the User Fields tab, a value
// given to it, Save and reopen; the bytes of the file hold both. Embedding photos is
// in force for the open file once the settings are accepted.
void CMainWindowUiTest::settingsAddFieldSavedAndReopened()
{
    const QString path = m_dir->filePath(QStringLiteral("herd.vor"));
    CMainWindow window;
    NewFile(window);
    AddAnimals(window, {QStringLiteral("Rex")});
    QVERIFY(window.SaveToFile(path, false));
    QVERIFY(!window.Document()->IsModified());

    {
        // Opening the settings and pressing OK changes nothing.
        CTestDialogDriver driver;
        driver.Then([](QDialog& dialog) { return CTestDialogDriver::Accept(dialog); });
        window.DocumentSettingsAction()->trigger();
        QCOMPARE(driver.dialogClasses, QStringList{"CDocumentSettingsDialog"});
        QVERIFY(!window.Document()->IsModified());
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    }
    {
        CTestDialogDriver driver;
        driver.Then([](QDialog& d) {
            auto& dialog = static_cast<CDocumentSettingsDialog&>(d);
            dialog.TabWidget()->setCurrentWidget(dialog.UserFieldsTab());
            dialog.UserFieldsTab()->FieldsCtrl()->AddButton()->click();
            dialog.TabWidget()->setCurrentIndex(0);
            dialog.GeneralTab()->EmbedPhotosCheckBox()->setChecked(true);
            return CTestDialogDriver::Accept(dialog);
        });
        driver.Then([](QDialog& dialog) {
            static_cast<CCmnGetStringDialog&>(dialog).LineEdit()->setText(QStringLiteral("Kennel Club No."));
            return CTestDialogDriver::Accept(dialog);
        });
        window.DocumentSettingsAction()->trigger();
        QCOMPARE(driver.unexpected, 0);
    }
    QVERIFY(window.DocumentWidget()->IsSettingsModified());
    QVERIFY(CCmnPicCtrl::EmbedPictures);
    const QSharedPointer<CBioReg> reg = window.Document()->Register();
    const int fieldId = reg->UserFieldIdByName(QStringLiteral("Kennel Club No."));
    QVERIFY(fieldId > 0);
    const int recNo = reg->UsedRecNos().value(0, -1);
    auto* rex = static_cast<CBioRegRecord*>(reg->GetRecord(recNo));
    QVERIFY(rex);
    auto changed = QSharedPointer<CBioRegRecord>::create(*rex);
    changed->SetValue(fieldId, CmnDataType_String, QStringLiteral("KC-40417"));
    reg->ReplaceRecord(recNo, changed, true);
    window.SaveAction()->trigger();
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());

    // The file itself, unpacked by zlib alone: the field's name and the value, as
    // UTF-16 texts.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray plain = qUncompress(QByteArray::fromHex("00100000") + file.readAll());
    QVERIFY(!plain.isEmpty());
    auto utf16 = [](const QString& text) {
        QByteArray out;
        for (const QChar c : text)
            out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return out;
    };
    QVERIFY(plain.contains(utf16(QStringLiteral("Kennel Club No."))));
    QVERIFY(plain.contains(utf16(QStringLiteral("KC-40417"))));

    CMainWindow other;
    QVERIFY(other.LoadDocument(path, 0));
    const QSharedPointer<CBioReg> reopened = other.Document()->Register();
    const int reopenedId = reopened->UserFieldIdByName(QStringLiteral("Kennel Club No."));
    QCOMPARE(reopenedId, fieldId);
    const CCmnRegRecord* record = reopened->GetRecord(reopened->UsedRecNos().value(0, -1));
    QVERIFY(record);
    QCOMPARE(record->Value(fieldId, CmnDataType_String).toString(), QStringLiteral("KC-40417"));
    QVERIFY(CCmnPicCtrl::EmbedPictures);
    CCmnPicCtrl::EmbedPictures = false;
}

void CMainWindowUiTest::settingsWithoutFileChangeTheDefaults()
{
    CMainWindow window;
    QVERIFY(!window.HasDocument());
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Ok);
    CTestDialogDriver driver;
    bool fResetOffered = true;
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<CDocumentSettingsDialog&>(d);
        fResetOffered = dialog.ResetButton() && dialog.ResetButton()->isVisible();
        dialog.GeneralTab()->EmbedPhotosCheckBox()->setChecked(true);
        return CTestDialogDriver::Accept(dialog);
    });
    window.DocumentSettingsAction()->trigger();
    QCOMPARE(answerer.shown.size(), 1);
    QCOMPARE(answerer.shown.at(0).shownText,
             QStringLiteral("There is no file open. Changing the file settings will alter the default settings "
                            "when you create a new file."));
    QVERIFY(!fResetOffered);
    QVERIFY(window.DefaultDocumentSettings().generalSettings.fEmbedPhotos);
    // A new file starts with them.
    NewFile(window);
    QVERIFY(CCmnPicCtrl::EmbedPictures);
    CCmnPicCtrl::EmbedPictures = false;
}

void CMainWindowUiTest::settingsHighlightMarksTheFileChanged()
{
    const QString path = m_dir->filePath(QStringLiteral("herd.vor"));
    CMainWindow window;
    NewFile(window);
    QVERIFY(window.SaveToFile(path, false));
    QVERIFY(!window.DocumentWidget()->IsSettingsModified());
    CTestDialogDriver driver;
    driver.Then([](QDialog& d) {
        auto& dialog = static_cast<CDocumentSettingsDialog&>(d);
        CCmnHighlight bold;
        bold.fBold = true;
        dialog.GeneralTab()->HighlightCtrl()->SetHighlight(bold);
        return CTestDialogDriver::Accept(dialog);
    });
    window.DocumentSettingsAction()->trigger();
    QVERIFY(window.DocumentWidget()->IsSettingsModified());
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    QVERIFY(bundle.generalSettings.nameDisplay.titleHighlight.fBold);
}

void CMainWindowUiTest::menuLettersAfterTheMenusChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a file opened") << "";
    QTest::newRow("the file closed and another opened") << "reopened";
    QTest::newRow("other terms") << "terms";
    QTest::newRow("the side panel hidden") << "panel";
}

// Each menu opened with Alt and its letter shows every entry with a letter of its
// own; Alt+R then N adds an animal.
void CMainWindowUiTest::menuLettersAfterTheMenusChange()
{
    QFETCH(QString, change);
    const CBioTerminologySettings usual = *BioTerminologySettings();
    const auto restore = qScopeGuard([&usual] { usual.MakeCurrent(); });
    CMainWindow window;
    window.show();
    QVERIFY(NewFile(window));
    CBioRegThemedFormInterface* chart = window.DocumentWidget()->PedigreeInterface();
    if (change == QLatin1String("reopened"))
    {
        window.CloseDocument();
        QVERIFY(NewFile(window));
    }
    else if (change == QLatin1String("terms"))
    {
        CBioTerminologySettings cats = usual;
        BioSpeciesTerms(cats, BioTerminology_Cats);
        cats.MakeCurrent();
        window.DocumentWidget()->RefreshAfterPreferences(false);
    }
    else if (change == QLatin1String("panel"))
    {
        chart->SidePanelToggleAction()->trigger();
    }
    const QString animal = BioTermText(BioTerm_Animal, 0);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList titles;
    for (QAction* title : window.menuBar()->actions())
        if (title->menu())
            titles.append(title->text());
    QVERIFY(CmnMnemonicsAreValid(titles));
    for (const QString& title : titles)
    {
        const QChar letter = CmnMnemonicLetter(title);
        QVERIFY2(!letter.isNull(), qPrintable(title));
        QMenu* menu = OpenMenu(window, letter);
        QVERIFY(menu);
        QStringList texts;
        for (QAction* action : menu->actions())
        {
            if (!action->isVisible() || action->isSeparator())
                continue;
            texts.append(action->text());
            QVERIFY2(!CmnMnemonicLetter(action->text()).isNull(),
                     qPrintable(CmnRemoveMnemonic(title) + QStringLiteral(": ") + action->text()));
        }
        QVERIFY2(CmnMnemonicsAreValid(texts), qPrintable(texts.join(QStringLiteral(" | "))));
        CloseMenus();
    }
    // The buttons of the same commands leave the menus' letters, and their Alt keys,
    // to the menus.
    int buttons = 0;
    for (CCmnPushButton* button : window.findChildren<CCmnPushButton*>())
    {
        if (!button->Action())
            continue;
        ++buttons;
        QVERIFY2(CmnMnemonicLetter(button->text()).isNull(), qPrintable(button->text()));
    }
    QVERIFY(buttons >= 4);

    CTestDialogDriver dialogs;
    QString title;
    dialogs.Then([&title](QDialog& dialog) {
        title = dialog.windowTitle();
        return CTestDialogDriver::Reject(dialog);
    });
    QMenu* record = OpenMenu(window, QLatin1Char('R'));
    QVERIFY(record);
    QTest::keyClick(record, Qt::Key_N);
    CloseMenus();
    QCOMPARE(dialogs.dialogClasses, QStringList{"CBioRegRecordTabDialog"});
    QCOMPARE(title, QStringLiteral("New %1").arg(animal));
}

VORLIN_TEST_MAIN(CMainWindowUiTest)
#include "MainWindowUiTest.moc"

// File > Import Text/CSV Data... used as a breeder would: a breed society's list of a
// few hundred animals, with sire and dam columns and names that hold commas, goes
// through the import wizard into a new untitled data file; the chart shows five
// generations; Save As writes a file that a reader of its own (read_datafile.py,
// beside this test) finds every animal and link in. A Latin-1 file whose lines end
// both ways comes in whole, and the Messages window says what the import had to
// decide. Cancel during the import leaves the window as it was.
#include "support/VorlinTestUi.h"

#include <algorithm>

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWizard>

#include "app/document/Document.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/import/BioAutomaticOrCustomImportColsPage.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnProgressDialog.h"

namespace
{
// One animal of the society's list.
struct SAnimal
{
    int id = 0;
    QString name;
    int sire = 0; // 0: none given
    int dam = 0;
    bool fMale = true;
    int generation = 0;
};

// A CSV cell as spreadsheets and Python's csv write it: enclosed only when needed.
QString Cell(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Seven generations of forty animals, each after the first with a sire and a dam
// of the generation before; lines in shuffled order, so that many parents come
// after their offspring. Names that hold a comma (and some a quote) are enclosed,
// and none of them comes in the first lines, which the wizard looks at.
QList<SAnimal> Society(int generations, int perGeneration)
{
    QRandomGenerator random(1931);
    static const char* const kennels[] = {"Ashgrove", "Bramblewood", "Kellmoor", "Thornfield", "Wyndham"};
    static const char* const given[] = {"Rowan", "Briar", "Fern", "Hazel", "Quill", "Tansy", "Cobble", "Juniper"};
    QList<SAnimal> animals;
    for (int g = 0; g < generations; ++g)
    {
        for (int i = 0; i < perGeneration; ++i)
        {
            SAnimal animal;
            animal.id = 1000 + g * perGeneration + i;
            animal.fMale = i % 2 == 0;
            animal.generation = g;
            animal.name = QStringLiteral("%1 %2 %3").arg(QLatin1String(kennels[animal.id % 5]),
                                                          QLatin1String(given[animal.id % 8]))
                              .arg(animal.id);
            if (g > 0)
            {
                const int first = 1000 + (g - 1) * perGeneration;
                animal.sire = first + 2 * int(random.bounded(perGeneration / 2));
                animal.dam = first + 1 + 2 * int(random.bounded(perGeneration / 2));
            }
            animals.append(animal);
        }
    }
    for (int i = animals.size() - 1; i > 0; --i)
        animals.swapItemsAt(i, int(random.bounded(i + 1)));
    for (int i = 200; i < animals.size(); i += 7)
        animals[i].name += i % 2 ? QStringLiteral(", the Swift") : QStringLiteral(", called \"Bo\"");
    return animals;
}

QByteArray SocietyFile(const QList<SAnimal>& animals)
{
    QString text = QStringLiteral("ID,Name,Sire,Dam,Sex,DOB,Colour,Breeder\n");
    for (const SAnimal& a : animals)
    {
        text += QStringLiteral("%1,%2,%3,%4,%5,%6/%7/%8,%9,%10 Kennels\n")
                    .arg(a.id)
                    .arg(Cell(a.name), a.sire ? QString::number(a.sire) : QString(),
                         a.dam ? QString::number(a.dam) : QString(),
                         a.fMale ? QStringLiteral("Dog") : QStringLiteral("Bitch"))
                    .arg(1 + a.id % 28, 2, 10, QLatin1Char('0'))
                    .arg(1 + a.id % 12, 2, 10, QLatin1Char('0'))
                    .arg(2000 + 2 * a.generation)
                    .arg(a.id % 3 ? QStringLiteral("Red") : QStringLiteral("Black and Tan"), QLatin1String("Wyndham"));
    }
    return text.toUtf8();
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}


// The wizard as the user goes through it: each page seen, Next, Next, Finish.
CTestDialogDriver::Handler FinishWizard(QStringList* pages)
{
    return [pages](QDialog& dialog) {
        auto* wizard = qobject_cast<CCmnImportCSVWizard*>(&dialog);
        if (!wizard)
            return int(QDialog::Rejected);
        for (int step = 0; step < 3; ++step)
        {
            pages->append(wizard->currentPage()->title());
            const QStringList unseen = TestUnseenReasons(wizard, {wizard->currentPage()});
            if (!unseen.isEmpty())
                pages->append(QStringLiteral("unseen: ") + unseen.join(QStringLiteral("; ")));
            if (step < 2)
                wizard->next();
        }
        wizard->button(QWizard::FinishButton)->click();
        return wizard->result();
    };
}

// The file's animals by record number, as read by the outside reader; false with
// its message when it could not read the file.
bool ReadIndependently(const QString& path, QHash<int, QStringList>* animals, QString* error)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(VORLIN_SOURCE_DIR "/tests/app/shell/read_datafile.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
    {
        *error = QString::fromUtf8(python.readAllStandardError());
        return false;
    }
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
    {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 5)
        {
            *error = QStringLiteral("line: ") + line;
            return false;
        }
        animals->insert(parts[0].toInt(), parts.mid(1));
    }
    return true;
}

CBioRegThemedFormInterface* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}
} // namespace

class CMainWindowImportUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
        // A kennel club's list: the sexes are written Dog and Bitch.
        CBioTerminologySettings dogs = *BioTerminologySettings();
        BioSpeciesTerms(dogs, BioTerminology_Dogs);
        dogs.MakeCurrent();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init()
    {
        QSettings().clear();
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }

    void societyFileThroughTheWizard()
    {
        const QList<SAnimal> society = Society(7, 40);
        const QString csv = WriteFile(m_dir->filePath(QStringLiteral("society.csv")), SocietyFile(society));
        QVERIFY(!csv.isEmpty());

        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList pages;
        {
            CTestDialogDriver driver;
            CTestMessageBoxAnswerer answerer;
            driver.Then(ChooseFile(csv));
            driver.Then(FinishWizard(&pages));
            QAction* import = nullptr;
            for (QAction* action : window.FileMenu()->actions())
                if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Import Text/CSV Data..."))
                    import = action;
            QVERIFY(import);
            import->trigger();
            QCOMPARE(driver.unexpected, 0);
            QCOMPARE(answerer.shown.size(), 0);
        }
        QCOMPARE(pages, (QStringList{"Character Encoding", "Column Formatting", "Columns"}));

        // A new data file that is not saved yet, holding every animal of the list.
        QVERIFY(window.HasDocument());
        QVERIFY(window.Document()->IsModified());
        QVERIFY(!window.SaveAction()->isEnabled());
        const QSharedPointer<CBioReg> reg = window.Document()->Register();
        QCOMPARE(reg->RecordCount(), society.size());
        QHash<int, int> recNoOfId;
        QHash<QString, int> recNoOfName;
        for (const int recNo : reg->UsedRecNos())
            recNoOfName.insert(reg->Animal(recNo)->Name(), recNo);
        for (const SAnimal& animal : society)
        {
            QVERIFY2(recNoOfName.contains(animal.name), qPrintable(animal.name));
            recNoOfId.insert(animal.id, recNoOfName.value(animal.name));
        }
        for (const SAnimal& animal : society)
        {
            const CBioRegRecord* record = reg->Animal(recNoOfId.value(animal.id));
            QCOMPARE(record->Sex(), animal.fMale ? 1 : 2);
            QCOMPARE(record->Parent(1), animal.sire ? recNoOfId.value(animal.sire) : 0);
            QCOMPARE(record->Parent(2), animal.dam ? recNoOfId.value(animal.dam) : 0);
        }

        // The chart of an animal of the last generation, five generations deep: every
        // box holds the ancestor the list gives.
        const SAnimal youngest = *std::find_if(society.begin(), society.end(),
                                               [](const SAnimal& a) { return a.generation == 6; });
        CBioRegThemedFormInterface* chart = Chart(window);
        chart->ShowRecord(recNoOfId.value(youngest.id));
        chart->GenerationsComboBox()->setCurrentIndex(chart->GenerationsComboBox()->findText(QStringLiteral("5")));
        QCOMPARE(chart->Settings()->generationsShown, 5);
        const auto& nodes = chart->PedigreeForm()->Panel()->Nodes();
        QCOMPARE(nodes.size() - 1, 62);
        for (int i = 1; i < nodes.size(); ++i)
        {
            const auto& node = nodes.at(i);
            const int child = i == 1 || i == 2 ? chart->Subject() : nodes.at(node->childIndex)->recNo;
            QVERIFY(node->recNo > 0);
            QCOMPARE(node->recNo, reg->Animal(child)->Parent(node->relation));
        }
        // The chart is drawn in the window (which is larger than the test's screen).
        QCoreApplication::processEvents();
        CCmnPrintPreviewGraphicsView* view = chart->SceneWidget()->View();
        QVERIFY(view->isVisibleTo(&window));
        QVERIFY(view->viewport()->width() > 0 && view->viewport()->height() > 0);
        QVERIFY(!TestIsBlank(view->viewport()->grab().toImage()));

        // Save As, then the file read without the program's code.
        const QString saved = m_dir->filePath(QStringLiteral("society.vor"));
        {
            CTestDialogDriver driver;
            CTestMessageBoxAnswerer answerer;
            driver.Then(ChooseFile(saved));
            window.SaveAsAction()->trigger();
            QCOMPARE(driver.unexpected + answerer.unexpected, 0);
        }
        QCOMPARE(window.CurrentFile(), saved);
        QVERIFY(!window.Document()->IsModified());
        QHash<int, QStringList> read;
        QString error;
        QVERIFY2(ReadIndependently(saved, &read, &error), qPrintable(error));
        QCOMPARE(read.size(), society.size());
        QHash<QString, int> readRecNo;
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            readRecNo.insert(it.value().at(3), it.key());
        for (const SAnimal& animal : society)
        {
            QVERIFY2(readRecNo.contains(animal.name), qPrintable(animal.name));
            const QStringList fields = read.value(readRecNo.value(animal.name));
            QCOMPARE(fields.at(0), QString::number(animal.fMale ? 1 : 2));
            const auto nameOf = [&](const QString& recNo) {
                return recNo == QLatin1String("0") ? QString() : read.value(recNo.toInt()).value(3);
            };
            const auto expectedName = [&](int id) {
                for (const SAnimal& other : society)
                    if (other.id == id)
                        return other.name;
                return QString();
            };
            QCOMPARE(nameOf(fields.at(1)), expectedName(animal.sire));
            QCOMPARE(nameOf(fields.at(2)), expectedName(animal.dam));
        }
    }

    // A register kept in a spreadsheet on an older system: Latin-1 text, lines that
    // end in CR LF but one in LF alone, and a note in a column of its own on one
    // line. Every animal comes in with its accents, and the Messages window says
    // which character set was used and which line lost a field.
    void editedFileSaysWhatItChanged()
    {
        const QByteArray bytes = "ID,Name,Sire,Dam,Sex\r\n"
                                 "1,Ren\xe9" "e,,,Bitch\r\n"
                                 "2,K\xf6nig \xc6r\xf8,,,Dog\n"
                                 "3,Se\xf1or,2,1,Dog,sold abroad\r\n";
        const QString csv = WriteFile(m_dir->filePath(QStringLiteral("kennel.csv")), bytes);
        QVERIFY(!csv.isEmpty());
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList pages;
        {
            CTestDialogDriver driver;
            CTestMessageBoxAnswerer answerer;
            driver.Then(FinishWizard(&pages));
            QVERIFY(window.LoadDocument(csv, CMainWindow::Load_NoSaveQuestion));
            QCOMPARE(driver.unexpected, 0);
            QCOMPARE(answerer.shown.size(), 0);
        }
        QCOMPARE(pages, (QStringList{"Character Encoding", "Column Formatting", "Columns"}));
        const QSharedPointer<CBioReg> reg = window.Document()->Register();
        QStringList names;
        for (const int recNo : reg->UsedRecNos())
            names.append(reg->Animal(recNo)->Name());
        QCOMPARE(names, (QStringList{"Renée", "König Ærø", "Señor"}));

        auto* dock = window.findChild<QDockWidget*>(QStringLiteral("dw-messages"));
        QVERIFY(dock);
        auto* list = qobject_cast<QListWidget*>(dock->widget());
        QVERIFY(list);
        // Shown in the window (which is larger than the test's screen), with its lines.
        QCoreApplication::processEvents();
        QVERIFY(dock->isVisibleTo(&window));
        QVERIFY(list->isVisibleTo(&window));
        QVERIFY(list->viewport()->width() > 0 && list->viewport()->height() > 0);
        QVERIFY(!TestIsBlank(list->viewport()->grab().toImage()));
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        QCOMPARE(shown, (QStringList{"The file is not UTF-8 text, so it was read in the character set windows-1252. If "
                                     "letters look wrong, import it again and choose its character set under "
                                     "Customize on the Character Encoding page.",
                                     "Line 4 has 6 fields but there are 5 columns: the fields after column 5 were not "
                                     "imported"}));
    }

    // Cancel in the progress window while the lines are read: the import ends with
    // its message and the window keeps the file it had open, unchanged.
    void cancelKeepsTheOpenFile()
    {
        const QList<SAnimal> society = Society(50, 100);
        const QString csv = WriteFile(m_dir->filePath(QStringLiteral("large.csv")), SocietyFile(society));
        QVERIFY(!csv.isEmpty());
        CMainWindow window;
        window.show();
        {
            CTestDialogDriver driver;
            driver.Then([](QDialog& dialog) { return CTestDialogDriver::Reject(dialog); });
            CTestMessageBoxAnswerer answerer;
            answerer.Answer(QMessageBox::No);
            if (!CmnDocumentSettingsMenuName().isEmpty())
                answerer.Answer(QMessageBox::Ok);
            QVERIFY(window.NewDocument());
        }
        const QSharedPointer<CDocument> before = window.Document();
        before->Register()->AddNewRecord(QStringLiteral("Rex"), true);
        const QString title = window.windowTitle();

        bool fFinished = false;
        int cancels = 0;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, [&] {
            if (!fFinished)
                return;
            for (CCmnProgressDialog* progress : window.findChildren<CCmnProgressDialog*>())
            {
                if (!progress->wasCanceled())
                {
                    progress->cancel();
                    ++cancels;
                }
            }
        });
        canceller.start(0);
        CTestDialogDriver driver;
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        QStringList pages;
        const CTestDialogDriver::Handler finish = FinishWizard(&pages);
        driver.Then([&](QDialog& dialog) {
            const int result = finish(dialog);
            fFinished = true;
            return result;
        });
        QVERIFY(!window.LoadDocument(csv, CMainWindow::Load_NoSaveQuestion));
        canceller.stop();
        QCOMPARE(pages, (QStringList{"Character Encoding", "Column Formatting", "Columns"}));
        QCOMPARE(driver.dialogClasses, QStringList{"CCmnImportCSVWizard"});
        QVERIFY(cancels > 0);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.at(0).shownText, QStringLiteral("Cancelled"));
        QCOMPARE(window.Document(), before);
        QCOMPARE(before->Register()->RecordCount(), 1);
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(CCmnMainWindowEx::RecentFiles().isEmpty());
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

VORLIN_TEST_MAIN(CMainWindowImportUiTest)
#include "MainWindowImportUiTest.moc"

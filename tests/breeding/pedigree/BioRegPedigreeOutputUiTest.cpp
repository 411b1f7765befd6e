// The real pedigree chart saved through its scene widget: one landscape page whose
// text (the subject and its parents) can be read back from the PDF.
#include "support/VorlinTestUi.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnPrintParams.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/widgets/CmnComboBox.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnSystemSettings.h"

namespace
{
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

// The interface of a main window, showing the pedigree of a subject of a register.
struct SChart
{
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    QSharedPointer<CBioRegPedigreeSettings> settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    QSharedPointer<CBioRegPedigreeStickyState> state = QSharedPointer<CBioRegPedigreeStickyState>::create();
    QSharedPointer<CCmnThemes> themes = QSharedPointer<CCmnThemes>::create();
    QWidget window;
    std::unique_ptr<CBioRegThemedFormInterface> iface;

    bool Open(int subject)
    {
        state->nSubjectRecNo = subject;
        themes->SetCurrent(BioPedigreeDefaultTheme());
        iface = std::make_unique<CBioRegThemedFormInterface>(QStringLiteral("biothemedforminterface"), &window);
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        iface->UpdateTexts();
        iface->SetPrintParams(QSharedPointer<CCmnPrintParams>::create());
        iface->SetThemes(themes);
        iface->CreateSettings();
        iface->SetSettings(settings);
        iface->CreateStickyState();
        iface->SetStickyState(state);
        iface->SetRegister(reg);
        iface->SetActive(true);
        if (!iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")))
            return false;
        iface->SetEnabled(true);
        return iface->SceneWidget() && iface->SceneWidget()->Scene(CmnSceneContext_Screen);
    }

    // Saves the chart as a PDF file through the Save As PDF command.
    QString SavePdf(const QString& file)
    {
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return int(QDialog::Rejected);
            edit->setText(file);
            return int(QDialog::Accepted);
        });
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No);
        iface->SceneWidget()->Slot_clicked_SavePDF();
        return file + QStringLiteral(".pdf");
    }
};

class BioRegPedigreeOutputUiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CCmnSystemSettings::Create();
        CCmnApplicationDescriptor descriptor;
        descriptor.SetApplicationName(QStringLiteral("Vorlin"));
        CmnPublishAppDescriptor(descriptor);
    }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    void chartSavedAsPdf()
    {
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        auto reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
        const int sire = reg->AddNewRecord(QStringLiteral("Cedar Ridge Warden"), true);
        const int dam = reg->AddNewRecord(QStringLiteral("Birchwood Maple"), true);
        const int subject = reg->AddNewRecord(QStringLiteral("Amberlea Sorrel"), true);
        reg->SetParent(subject, 1, sire);
        reg->SetParent(subject, 2, dam);
        auto settings = QSharedPointer<CBioRegPedigreeSettings>::create();
        auto state = QSharedPointer<CBioRegPedigreeStickyState>::create();
        state->nSubjectRecNo = subject;
        auto themes = QSharedPointer<CCmnThemes>::create();
        themes->SetCurrent(BioPedigreeDefaultTheme());

        QWidget window;
        CBioRegThemedFormInterface iface(QStringLiteral("biothemedforminterface"), &window);
        iface.CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface.MainWidget());
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        iface.UpdateTexts();
        iface.SetPrintParams(QSharedPointer<CCmnPrintParams>::create());
        iface.SetThemes(themes);
        iface.CreateSettings();
        iface.SetSettings(settings);
        iface.CreateStickyState();
        iface.SetStickyState(state);
        iface.SetRegister(reg);
        iface.SetActive(true);
        QVERIFY(iface.Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree")));
        iface.SetEnabled(true);
        CCmnSceneWidget* sceneWidget = iface.SceneWidget();
        QVERIFY(sceneWidget);
        QVERIFY(sceneWidget->Scene(CmnSceneContext_Screen));

        QTemporaryDir dir;
        // The main window shows the data file's path; the chart's title names it.
        window.setWindowFilePath(dir.filePath(QStringLiteral("herd.vor")));
        const QString file = dir.filePath(QStringLiteral("pedigree"));
        CTestDialogDriver driver;
        driver.Then([&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return int(QDialog::Rejected);
            edit->setText(file);
            return int(QDialog::Accepted);
        });
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::No);
        sceneWidget->Slot_clicked_SavePDF();

        const QString pdf = file + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Vorlin - herd.vor")), qPrintable(info));
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const char* name : {"Amberlea Sorrel", "Cedar Ridge Warden", "Birchwood Maple"})
            QVERIFY2(text.contains(QLatin1String(name)), qPrintable(text));
        QCOMPARE(answerer.shown.size(), 1);
    }

    void longNamesStayWhole_data()
    {
        QTest::addColumn<int>("generations");
        QTest::addColumn<bool>("fLandscape");
        for (int generations : {4, 5, 6})
            for (bool fLandscape : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 generations %2")
                                             .arg(generations)
                                             .arg(fLandscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))))
                    << generations << fLandscape;
    }

    // Long names of every generation shown are printed whole, or smaller, or cut with
    // an ellipsis at the end; a word is never split across two lines.
    void longNamesStayWhole()
    {
        QFETCH(int, generations);
        QFETCH(bool, fLandscape);
        SChart chart;
        // Six full generations of ancestors: the animal of place p (1 the subject)
        // has its sire at 2p and its dam at 2p + 1.
        QVector<int> recNos(128, 0);
        QVector<QString> names(128);
        for (int place = 1; place < 128; ++place)
        {
            names[place] = QStringLiteral("INT. CH. Brightwater Amber Dawn of Thornbury %1").arg(place);
            recNos[place] = chart.reg->AddNewRecord(names[place], true);
        }
        for (int place = 1; place < 64; ++place)
        {
            chart.reg->SetParent(recNos[place], 1, recNos[2 * place]);
            chart.reg->SetParent(recNos[place], 2, recNos[2 * place + 1]);
        }
        QVERIFY(chart.Open(recNos[1]));
        CCmnComboBox* combo = chart.iface->GenerationsComboBox();
        combo->setCurrentIndex(combo->findText(QString::number(generations)));
        QCOMPARE(combo->currentText(), QString::number(generations));
        if (fLandscape)
            chart.iface->SceneWidget()->Slot_clicked_Landscape(true);
        else
            chart.iface->SceneWidget()->Slot_clicked_Portrait(true);

        QTemporaryDir dir;
        const QString pdf = chart.SavePdf(dir.filePath(QStringLiteral("pedigree")));
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(fLandscape ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842")), qPrintable(info));
        // In the order drawn, so that the lines of one box follow each other.
        const QString text =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).simplified();

        // Every ancestor shown: the whole name, or its start and the ellipsis.
        const int shown = 1 << (generations + 1);
        int whole = 0;
        for (int place = 2; place < shown; ++place)
        {
            const QString& name = names[place];
            if (text.contains(name + QLatin1Char(' ')) || text.endsWith(name))
            {
                ++whole;
                continue;
            }
            bool fElided = false;
            for (int length = name.size() - 1; length >= 4 && !fElided; --length)
                fElided = text.contains(name.left(length).trimmed() + QChar(0x2026));
            QVERIFY2(fElided, qPrintable(QStringLiteral("%1 is missing from: %2").arg(name, text)));
        }
        // Four generations fit whole, shrunk where needed; five on a landscape page.
        if (generations < 5 || (generations == 5 && fLandscape))
            QCOMPARE(whole, shown - 2);
        // No word is broken: every piece of the long word is the word or its elided start.
        const QRegularExpression pieces(QStringLiteral("\\bBrig\\S*"));
        for (auto match = pieces.globalMatch(text); match.hasNext();)
        {
            const QString piece = match.next().captured();
            QVERIFY2(piece == QLatin1String("Brightwater") || piece.endsWith(QChar(0x2026)), qPrintable(piece));
        }
    }
};

VORLIN_TEST_MAIN(BioRegPedigreeOutputUiTest)
#include "BioRegPedigreeOutputUiTest.moc"

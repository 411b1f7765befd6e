// The real pedigree chart saved through its scene widget: one landscape page whose
// text (the subject and its parents) can be read back from the PDF.
#include "support/VorlinTestUi.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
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
};

VORLIN_TEST_MAIN(BioRegPedigreeOutputUiTest)
#include "BioRegPedigreeOutputUiTest.moc"

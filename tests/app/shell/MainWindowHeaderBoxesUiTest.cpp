// The chart's title, details and photo box settings in the main window, used as a
// breeder uses them on a real chart: the design-mode buttons, each dialog cancelled
// and accepted, what OK changed read back from the saved file's themes section and
// seen again in the dialog after reopening; and a five-generation chart of the dog
// sample on landscape A4 with a smaller title, read back from the saved PDF.
#include "support/VorlinTestUi.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/register/BioReg.h"
#include "common/dates/CmnDate.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/register/CmnRegUserField.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
using I = CBioRegThemedFormInterface;

void WriteDataFile(const QString& path)
{
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    const int sire = reg->AddNewRecord(QStringLiteral("Duke"), true);
    const int dam = reg->AddNewRecord(QStringLiteral("Clover"), true);
    const int pup = reg->AddNewRecord(QStringLiteral("Oakley"), true);
    reg->SetParent(pup, 1, sire);
    reg->SetParent(pup, 2, dam);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    CCmnIOCompressor compressor(&file);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    QCOMPARE(document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle())), QString());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The themes section of a saved file, read by the document's reader alone.
CCmnThemes SavedThemes(const QString& path)
{
    QByteArray bytes = FileBytes(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    CDocument document;
    QHash<QString, QByteArray> sections;
    CCmnThemes themes;
    if (document.Load(nullptr, nullptr, nullptr, path, &compressor, &sections).isEmpty())
        themes.FromByteArray(sections.value(CDocumentSettingsBundle::ThemesSection));
    return themes;
}

// A dialog larger than the small test screen is checked for the rest: shown, exposed,
// its controls visible and drawn.
#define VORLIN_VERIFY_SEEN_OR_LARGER(window, ...)                                                                 \
    do                                                                                                            \
    {                                                                                                             \
        QStringList reasons_ = TestUnseenReasons(window, QList<QWidget*>{__VA_ARGS__});                           \
        reasons_ = reasons_.filter(QRegularExpression(QStringLiteral("^(?!.*is not inside the screen)")));        \
        QVERIFY2(reasons_.isEmpty(), qPrintable(reasons_.join(QStringLiteral("; "))));                          \
    } while (false)

// A user field's text of an animal, by the field's name.
QString FieldText(const CMainWindow& window, int recNo, const QString& caption)
{
    CDocumentSettingsBundle bundle;
    window.DocumentWidget()->GetSettingsBundle(bundle);
    const CCmnRegUserFieldList& fields = bundle.fieldsSettings.UserFields();
    const int index = fields.IndexOfName(caption);
    if (index < 0)
        return QString();
    return window.Document()->Register()->Animal(recNo)->Value(fields.ValueAt(index).nId, CmnDataType_String).toString();
}

I* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The box on the chart that a command's dialog edits.
int BoxOf(I* chart, int command)
{
    const CBioRegPedigree& form = *chart->PedigreeForm();
    switch (command)
    {
    case I::ChartSettings_Title:
        return form.TitleBoxId();
    case I::ChartSettings_Details:
        return form.DetailsBoxId();
    default:
        return form.PhotoBoxId();
    }
}
} // namespace

class CMainWindowHeaderBoxesUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AppStartup();
        AppCreateSettings();
    }

    void cleanupTestCase() { AppDestroySettings(); }

    void init()
    {
        CCmnPreferenceHiddenSettings::Get()->SetAll(QVariantHash());
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("herd.vor"));
        WriteDataFile(m_path);
    }

    // In design mode the three buttons follow the Logo's, each while its box is shown.
    void designButtons()
    {
        CMainWindow window;
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        I* chart = Chart(window);
        chart->DetailsCheckBox()->setChecked(true);
        const int commands[] = {I::ChartSettings_Title, I::ChartSettings_Details, I::ChartSettings_Photo};
        for (int command : commands)
            QVERIFY(!chart->ChartSettingsButton(command)->isVisibleTo(&window));
        chart->DesignModeCheckBox()->setChecked(true);
        QStringList texts;
        int y = chart->BoxCommandButton(CCmnThemedFormInterface::BoxCommand_LeftHeaderOrnament)->y();
        for (int command : commands)
        {
            CCmnPushButton* button = chart->ChartSettingsButton(command);
            texts << button->text();
            QVERIFY(button->y() > y);
            y = button->y();
        }
        QCOMPARE(texts, (QStringList{"Title Settings", "Details Settings", "Photo Settings"}));
        // The side panel scrolls where the window is lower than its controls; the user
        // scrolls once the event loop has laid the panel out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollArea* panel = qobject_cast<QScrollArea*>(chart->SidePanel()->parentWidget()->parentWidget());
        QVERIFY(panel);
        for (int command : commands)
        {
            panel->ensureWidgetVisible(chart->ChartSettingsButton(command), 0, 0);
            VORLIN_VERIFY_SEEN_OR_LARGER(&window, chart->ChartSettingsButton(command));
        }

        chart->DetailsCheckBox()->setChecked(false);
        QVERIFY(!chart->ChartSettingsButton(I::ChartSettings_Details)->isVisibleTo(&window));
        QVERIFY(chart->ChartSettingsButton(I::ChartSettings_Title)->isVisibleTo(&window));
    }

    // Each dialog on the real chart: Cancel leaves the file's bytes as they were; OK
    // shows on the chart at once, is in the saved themes section, and the dialog
    // shows it again after the file is reopened.
    void dialogOnRealChart_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("title") << int(I::ChartSettings_Title) << "CBioRegPedigreeTitleBoxPropertiesDialog"
                               << "Title Settings" << "PEDIGREE-TITLE";
        QTest::newRow("details") << int(I::ChartSettings_Details) << "CBioRegPedigreeDetailsBoxPropertiesDialog"
                                 << "Details Settings" << "PEDIGREE-DETAILS";
        QTest::newRow("photo") << int(I::ChartSettings_Photo) << "CBioRegThemedFormIndividualPicBoxPropertiesDialog"
                               << "Photo Settings" << "PEDIGREE-PIC";
    }
    void dialogOnRealChart()
    {
        QFETCH(int, command);
        QFETCH(QString, cls);
        QFETCH(QString, title);
        QFETCH(QString, prefix);
        const QString caption = QStringLiteral("Bred by [#Breeder]");
        // Size 14, a caption, then OK (or Cancel).
        const auto edit = [&](QDialog& dialog, bool fAccept)
        {
            auto& tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog&>(dialog);
            [&] { VORLIN_VERIFY_SEEN_OR_LARGER(&dialog, tabs.TabWidget()); }();
            [&] { QCOMPARE(dialog.windowTitle(), title); }();
            tabs.SetCurrentTab(tabs.m_textTab);
            CCmnFormBoxPropTextsizeCtrl* size = tabs.m_textTab->Panel()->TextsizeCtrl();
            if (size->IsAutomatic())
                size->AutomaticButton()->click();
            size->FontCtrl()->SetFontText(QStringLiteral(";14;"));
            CCmnTextEdit* text = tabs.m_textTab->Panel()->TextEdit();
            text->selectAll();
            QTest::keyClicks(text, caption);
            return fAccept ? CTestDialogDriver::Accept(dialog) : CTestDialogDriver::Reject(dialog);
        };
        {
            CMainWindow window;
            window.resize(1280, 900);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.LoadDocument(m_path, 0));
            I* chart = Chart(window);
            chart->DetailsCheckBox()->setChecked(true);
            QVERIFY(window.SaveToFile(m_path, true));
            const QByteArray saved = FileBytes(m_path);
            chart->DesignModeCheckBox()->setChecked(true);

            CTestDialogDriver driver;
            driver.Then([&](QDialog& dialog) { return edit(dialog, false); });
            chart->ChartSettingsButton(command)->click();
            QCOMPARE(driver.dialogClasses, QStringList{cls});
            QVERIFY(!window.DocumentWidget()->IsSettingsModified());
            QVERIFY(window.SaveToFile(m_path, true));
            QCOMPARE(FileBytes(m_path), saved);

            driver.Then([&](QDialog& dialog) { return edit(dialog, true); });
            chart->ChartSettingsButton(command)->click();
            QVERIFY(window.DocumentWidget()->IsSettingsModified());
            const QSharedPointer<CCmnFormBox> box = chart->PedigreeForm()->Box(BoxOf(chart, command));
            QVERIFY(box);
            QCOMPARE(box->EffectiveTextsize().fontText, QStringLiteral(";14;"));
            QVERIFY(window.SaveToFile(m_path, true));
        }

        const CCmnThemes themes = SavedThemes(m_path);
        const CCmnTheme builtIn = BioPedigreeDefaultTheme();
        const auto* layout =
            themes.Current().EltAs<CCmnThemedFormBoxGenericLayoutElt>(prefix + QStringLiteral("-LAYOUT"), &builtIn);
        QVERIFY(layout);
        QVERIFY(themes.Current().LiveNames().contains(prefix + QStringLiteral("-LAYOUT")));
        QVERIFY(!layout->content.fUnsetTextsize);
        QCOMPARE(layout->content.textsize.fontText, QStringLiteral(";14;"));
        QVERIFY(layout->content.fUnsetBorderstyle);
        const auto* data =
            themes.Current().EltAs<CCmnThemedFormBoxGenericDataElt>(prefix + QStringLiteral("-DATA"), &builtIn);
        QVERIFY(data);
        QCOMPARE(data->content.text.text, caption);

        CMainWindow window;
        QVERIFY(window.LoadDocument(m_path, 0));
        I* chart = Chart(window);
        CTestDialogDriver driver;
        driver.Then(
            [&](QDialog& dialog)
            {
                auto& tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog&>(dialog);
                CCmnFormBoxPropTextsizeCtrl* size = tabs.m_textTab->Panel()->TextsizeCtrl();
                [&]
                {
                    QVERIFY(!size->IsAutomatic());
                    QCOMPARE(*size->Value(), QStringLiteral(";14;"));
                    QCOMPARE(tabs.m_textTab->Panel()->TextEdit()->toPlainText(), caption);
                }();
                return CTestDialogDriver::Reject(dialog);
            });
        chart->ChartSettingsAction(command)->trigger();
        QCOMPARE(driver.dialogClasses, QStringList{cls});
    }

    // The dog sample's chart of five generations on landscape A4 with the title made
    // smaller in its dialog: every ancestor's name and registration number is in the
    // saved PDF, whole and at a legible size.
    void fiveGenerationsLegible()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext is not installed");
        CMainWindow window;
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CTestMessageBoxAnswerer answerer;
        QVERIFY(window.LoadDocument(QStringLiteral(":/inbuiltsample/dog.vor"), CMainWindow::Load_Example));
        I* chart = Chart(window);
        QCOMPARE(chart->Subject(), 1);
        CCmnComboBox* generations = chart->GenerationsComboBox();
        generations->setCurrentIndex(generations->findText(QStringLiteral("5")));
        chart->SceneWidget()->Slot_clicked_Landscape(true);

        // The cells show the name and the registration number (the cell dialogs edit
        // the same element).
        const QString cellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");
        CCmnTheme theme = chart->CurrentTheme();
        auto* cells = theme.EltForEditAs<CBioThemedFormWithAncestryPanelsCellDataElt>(cellData, &chart->DefaultsTheme());
        QVERIFY(cells);
        for (int g = 0; g < 5; ++g)
            cells->content.Entry(5, g).text.text = QStringLiteral("[#Name] [Reg. No.]");
        chart->SetThemeAndApply(theme, {cellData}, -2);

        CTestDialogDriver driver;
        driver.Then(
            [](QDialog& dialog)
            {
                auto& tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog&>(dialog);
                CCmnFormBoxPropTextsizeCtrl* size = tabs.m_textTab->Panel()->TextsizeCtrl();
                size->AutomaticButton()->click();
                size->FontCtrl()->SetFontText(QStringLiteral(";12;"));
                return CTestDialogDriver::Accept(dialog);
            });
        QVERIFY(chart->EditTitleBoxProperties(QPoint(-1, -1)));
        const CBioRegPedigree& form = *chart->PedigreeForm();
        QCOMPARE(form.Box(form.TitleBoxId())->EffectiveTextsize().fontText, QStringLiteral(";12;"));

        const QString file = m_dir->filePath(QStringLiteral("dog-pedigree"));
        driver.Then(
            [&](QDialog& d)
            {
                auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!edit)
                    return int(QDialog::Rejected);
                edit->setText(file);
                return int(QDialog::Accepted);
            });
        answerer.Answer(QMessageBox::No);
        chart->SceneWidget()->Slot_clicked_SavePDF();
        const QString pdf = file + QStringLiteral(".pdf");
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(Run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("842 x 595")));

        // Every word with the height of its box, in the order drawn.
        const QString bbox = Run(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression wordRe(QStringLiteral(
            "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QStringList words;
        QVector<double> heights;
        for (auto match = wordRe.globalMatch(bbox); match.hasNext();)
        {
            const auto m = match.next();
            // Ligatures ("ff" drawn as one glyph) read back as their letters.
            words << m.captured(3).replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&amp;"), QStringLiteral("&")).normalized(QString::NormalizationForm_KC);
            heights << m.captured(2).toDouble() - m.captured(1).toDouble();
        }
        QVERIFY(!words.join(QLatin1Char(' ')).contains(QChar(0x2026)));
        // The height of the words of a cell: its name, then its number within a few
        // words (titles and suffixes stand around the name).
        const auto cellHeight = [&](const QStringList& name, const QString& number) {
            for (int i = 0; i + name.size() <= words.size(); ++i)
            {
                if (words.mid(i, name.size()) != name)
                    continue;
                const int end = std::min(int(words.size()), i + name.size() + 4);
                for (int j = i + name.size(); j < end; ++j)
                    if (words.at(j) == number)
                        return std::min(*std::min_element(heights.cbegin() + i, heights.cbegin() + i + name.size()),
                                        heights.at(j));
            }
            return -1.0;
        };

        // The ancestors of five generations by their places: p has its sire at 2p, its dam at 2p + 1.
        const CBioReg& reg = *window.Document()->Register();
        QVector<int> place(64, 0);
        place[1] = 1;
        int ancestors = 0;
        double smallest = 1000.0;
        for (int p = 2; p < 64; ++p)
        {
            const int child = place[p / 2];
            place[p] = child > 0 ? reg.Animal(child)->Parent(p % 2 == 0 ? 1 : 2) : 0;
            if (place[p] <= 0)
                continue;
            ++ancestors;
            const QString name = reg.Animal(place[p])->Name();
            const QString regNo = FieldText(window, place[p], QStringLiteral("Reg. No."));
            QVERIFY2(!regNo.isEmpty(), qPrintable(name));
            const double height = cellHeight(name.split(QLatin1Char(' '), Qt::SkipEmptyParts), regNo);
            const int at = words.indexOf(name.section(QLatin1Char(' '), -1));
            QVERIFY2(height > 0.0, qPrintable(name + QStringLiteral(" ") + regNo + QStringLiteral(" is not in the PDF: ")
                                              + QStringList(words.mid(std::max(0, at - 6), 14)).join(QLatin1Char(' '))));
            smallest = std::min(smallest, height);
        }
        QCOMPARE(ancestors, 62);
        // A word's box in the PDF is about 1.16 times the size of its DejaVu Sans text
        // (the 12-point title reads back about 14 high): no cell may be drawn below the
        // chart's smallest size of 5 points. The oldest generation's cells are lower than
        // a line at that size; their line takes the cells' padding.
        QVERIFY2(smallest >= 5.0 * 1.16 - 0.05,
                 qPrintable(QStringLiteral("the smallest cell text is %1 points").arg(smallest / 1.16, 0, 'f', 1)));
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

VORLIN_TEST_MAIN(CMainWindowHeaderBoxesUiTest)
#include "MainWindowHeaderBoxesUiTest.moc"

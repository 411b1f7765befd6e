// The ancestor cell settings in the main window, on the dog sample as a breeder uses
// them: a certificate of five generations whose cells show each ancestor's
// registration number and date of birth, read back from the saved PDF; the settings
// read back from the saved file's own themes section and shown again after reopening;
// Cancel in every dialog leaving the file's bytes as they were; and a padding that
// leaves its box no room on the page refused.
#include "support/VorlinTestUi.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "app/shell/AppStart.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/MainWindow.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioReg.h"
#include "common/dates/CmnDate.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"
#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropBorderstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropPicposCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnPreferenceHiddenSettings.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTextEdit.h"

using EProp = CCmnFormBoxPropertiesPanel::EProp;
using I = CBioRegThemedFormInterface;

namespace
{
const QString DogSample = QStringLiteral(":/inbuiltsample/dog.vor");
const QString CellLayout = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
const QString CellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");
const QString CertificateText = QStringLiteral("[#Name] [Reg. No.] [#Date of Birth]");

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sections of a saved file, read by the document's reader alone.
QHash<QString, QByteArray> Sections(const QString& path)
{
    QByteArray bytes = FileBytes(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    compressor.open(QIODevice::ReadOnly);
    CDocument document;
    QHash<QString, QByteArray> sections;
    const QString error = document.Load(nullptr, nullptr, nullptr, path, &compressor, &sections);
    return error.isEmpty() ? sections : QHash<QString, QByteArray>();
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

CBioRegThemedFormInterface* Chart(CMainWindow& window)
{
    return window.DocumentWidget()->PedigreeInterface();
}

// The dog sample in a main window of a usual size, shown, its chart in Design Mode.
bool ShowDogSampleInDesignMode(CMainWindow& main)
{
    main.resize(1280, 800);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main) || !main.LoadDocument(DogSample, CMainWindow::Load_Example))
        return false;
    Chart(main)->DesignModeCheckBox()->setChecked(true);
    return true;
}

CCmnFormBoxPropertiesPanel* PanelWith(QDialog& dialog, EProp prop)
{
    if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
        return page->Panel()->Ctrl(prop) ? page->Panel() : nullptr;
    if (auto* tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog))
        for (CCmnFormBoxPropertiesTab* tab : {tabs->m_photoTab, tabs->m_textTab, tabs->m_layoutTab})
            if (tab && tab->Panel()->Ctrl(prop))
            {
                tabs->SetCurrentTab(tab);
                return tab->Panel();
            }
    return nullptr;
}

void Custom(CCmnAutoOrManualCtrl* row)
{
    if (row->IsAutomatic())
        row->AutomaticButton()->click();
}

// Stand for a turn of the mouse wheel among the keys of a table.
enum EWheel
{
    WheelUp = 1,
    WheelDown = 2
};

// A number box of a chart setting's row: the padding's side, a photo's gap (1) or
// scaling (0), else the row's one box; with custom, the row is switched to a custom
// value first, a fill made solid so that its opacity applies.
QAbstractSpinBox* SettingBox(QDialog& dialog, EProp prop, int box, bool custom)
{
    CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, prop);
    if (!panel)
        return nullptr;
    if (custom)
        Custom(panel->Ctrl(prop));
    switch (prop)
    {
    case EProp::Prop_Fillstyle:
        if (custom && panel->FillstyleCtrl()->StyleCombo()->currentIndex() == 0)
            panel->FillstyleCtrl()->StyleCombo()->setCurrentIndex(1);
        return panel->FillstyleCtrl()->OpacitySpinBox();
    case EProp::Prop_Picpos:
        return box == 1 ? static_cast<QAbstractSpinBox*>(panel->PicposCtrl()->GapWidget())
                        : panel->PicposCtrl()->ScalingSpinBox();
    case EProp::Prop_Borderstyle:
        return panel->BorderstyleCtrl()->ThicknessWidget();
    case EProp::Prop_Padding:
        return panel->PaddingCtrl()->MetricWidget(box);
    default:
        return nullptr;
    }
}

// A user field's text of an animal of the open file.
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

// Every ancestor of the subject down to the depth (1: its parents).
void Ancestors(const CBioReg& reg, int recNo, int depth, QList<int>& found)
{
    if (depth == 0)
        return;
    for (int side = 1; side <= 2; ++side)
        if (const int parent = reg.Animal(recNo)->Parent(side))
        {
            found << parent;
            Ancestors(reg, parent, depth - 1, found);
        }
}

// The saved file's cell records, looked up with the built-in theme, which tells
// their kind.
template <class TElt>
const TElt* SavedElt(const CCmnThemes& themes, const QString& name)
{
    static const CCmnTheme builtIn = BioPedigreeDefaultTheme();
    return themes.Current().EltAs<TElt>(name, &builtIn);
}
} // namespace

class CMainWindowCellSettingsUiTest : public QObject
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
        m_path = m_dir->filePath(QStringLiteral("kennel.vor"));
    }

    // The ancestry panel's buttons of the side panel each open their dialog; a
    // change and Cancel leave the file as it was, byte for byte.
    void cancelLeavesTheFileAlone()
    {
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(DogSample, CMainWindow::Load_Example));
        QVERIFY(window.SaveToFile(m_path, true));
        const QByteArray saved = FileBytes(m_path);
        CBioRegThemedFormInterface* chart = Chart(window);
        chart->DesignModeCheckBox()->setChecked(true);

        CTestDialogDriver driver;
        const int commands[] = {I::ChartSettings_Panel, I::ChartSettings_CellDefaults, I::ChartSettings_GensShown,
                                I::ChartSettings_Gen0, I::ChartSettings_Gen0 + 3};
        for (const int command : commands)
        {
            QVERIFY(chart->ChartSettingsButton(command)->isVisibleTo(&window));
            driver.Then([](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor);
                Custom(panel->Ctrl(EProp::Prop_Fillcolor));
                panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::red);
                if (CCmnFormBoxPropertiesPanel* text = PanelWith(dialog, EProp::Prop_Textscale))
                    text->TextEdit()->setPlainText(QStringLiteral("[#Name] changed"));
                return CTestDialogDriver::Reject(dialog);
            });
            chart->ChartSettingsButton(command)->click();
        }
        QCOMPARE(driver.dialogClasses.size(), 5);
        QCOMPARE(driver.unexpected, 0);
        QVERIFY(!window.DocumentWidget()->IsSettingsModified());
        QVERIFY(!window.Document()->IsModified());
        QVERIFY(window.SaveToFile(m_path, true));
        QCOMPARE(FileBytes(m_path), saved);
    }

    void paddingLeavingNoRoomRefused_data()
    {
        QTest::addColumn<int>("window"); // 0 the form's defaults, 1 the title box, 2 one generation's cells
        // "left": 99 in Left alone; "top and bottom": in each of them a padding that
        // leaves room alone, but not together.
        QTest::addColumn<QString>("sides");
        QTest::newRow("the form's defaults") << 0 << "left";
        QTest::newRow("the title box") << 1 << "left";
        QTest::newRow("the cells of one generation") << 2 << "left";
        QTest::newRow("the form's defaults, top and bottom") << 0 << "top and bottom";
        QTest::newRow("the title box, top and bottom") << 1 << "top and bottom";
        QTest::newRow("the cells of one generation, top and bottom") << 2 << "top and bottom";
    }

    // A padding typed into a box's settings window that leaves the box nothing of
    // the page: OK refuses it, saying how wide the page is inside its margins; the
    // window stays open and the chart keeps its settings.
    void paddingLeavingNoRoomRefused()
    {
        QFETCH(int, window);
        QFETCH(QString, sides);
        const bool fLeft = sides == QLatin1String("left");
        const int unit = CCmnSystemSettings::Get()->MeasurementUnit();
        CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
        CMainWindow main;
        QVERIFY(ShowDogSampleInDesignMode(main));
        CBioRegThemedFormInterface* chart = Chart(main);
        const double width = chart->SceneWidget()->PageInches().width() * 2.54;
        QVERIFY(width > 1.0 && width < 99.0);
        const double height = chart->SceneWidget()->PageInches().height() * 2.54;
        QVERIFY(height > 1.0 && height < 99.0);
        // Each of top and bottom three fifths of the page's height.
        const QString part = QString::number(qCeil(height * 0.6));

        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        int result = -1;
        bool fFocused = false;
        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Padding);
            if (!panel)
                return CTestDialogDriver::Reject(dialog);
            Custom(panel->Ctrl(EProp::Prop_Padding));
            const QList<QPair<int, QString>> typed =
                fLeft ? QList<QPair<int, QString>>{{0, QStringLiteral("99")}}
                      : QList<QPair<int, QString>>{{1, part}, {3, part}};
            for (const auto& side : typed)
            {
                CCmnMetricWidget* box = panel->PaddingCtrl()->MetricWidget(side.first);
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, side.second);
            }
            result = CTestDialogDriver::Accept(dialog);
            fFocused = panel->PaddingCtrl()->MetricWidget(fLeft ? 0 : 1)->hasFocus();
            return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(dialog);
        });
        if (window == 0)
            chart->EditFormDefaults(QPoint(-1, -1));
        else if (window == 1)
            chart->EditTitleBoxProperties(QPoint(-1, -1));
        else
            chart->EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 1);
        CCmnSystemSettings::GetWritable()->SetMeasurementUnit(unit);
        QCOMPARE(driver.dialogClasses.size(), 1);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().shownText,
                 fLeft ? QStringLiteral("The left and right padding leave the box no room on the page, which is %1cm "
                                        "wide inside its margins")
                             .arg(QString::number(width, 'f', 2))
                       : QStringLiteral("The top and bottom padding leave the box no room on the page, which is %1cm "
                                        "high inside its margins")
                             .arg(QString::number(height, 'f', 2)));
        QVERIFY(fFocused);
        QVERIFY(!main.DocumentWidget()->IsSettingsModified());
    }

    void fontScalingRefusalNamesItsBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("a comma that groups nothing") << "2,5" << "Please enter a number in the 'Font Scaling' box";
        QTest::newRow("hexadecimal") << "0x10" << "Please enter a number in the 'Font Scaling' box";
        QTest::newRow("a point among the thousands") << "1.000,5" << "Please enter a number in the 'Font Scaling' box";
    }

    // The cells' Font Scaling box has no label beside it, only its group's title: a
    // refusal of what is typed there names the box by that title, and the text stays.
    // The box shows its scale in the form the program writes numbers in.
    void fontScalingRefusalNamesItsBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CMainWindow main;
        QVERIFY(ShowDogSampleInDesignMode(main));
        CBioRegThemedFormInterface* chart = Chart(main);

        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        int result = -1;
        QString shown;
        QString loaded;
        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Textscale);
            if (!panel)
                return CTestDialogDriver::Reject(dialog);
            Custom(panel->Ctrl(EProp::Prop_Textscale));
            CCmnDoubleSpinBox* spin = panel->TextscaleCtrl()->SpinBox();
            loaded = spin->text();
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, typed);
            result = CTestDialogDriver::Accept(dialog);
            shown = spin->text();
            return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(dialog);
        });
        chart->EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 1);
        QCOMPARE(driver.dialogClasses.size(), 1);
        QCOMPARE(loaded, QStringLiteral("121.0%"));
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(answerer.shown.first().shownText, message);
        QVERIFY(shown.startsWith(typed));
        QVERIFY(!main.DocumentWidget()->IsSettingsModified());
    }

    void opacityLeftBehind_data()
    {
        QTest::addColumn<bool>("automatic"); // left for the automatic fill, else for Fill None
        QTest::newRow("fill style none") << false;
        QTest::newRow("automatic fill style") << true;
    }

    // Pedigree Defaults: a solid fill, "101" typed into its Opacity, then the fill
    // set to None (the box greys out) or to its automatic style and back: no message,
    // the box shows the opacity the defaults had, never part of "101", and OK stores
    // that opacity, as the window shows it when opened again.
    void opacityLeftBehind()
    {
        QFETCH(bool, automatic);
        CMainWindow main;
        QVERIFY(ShowDogSampleInDesignMode(main));
        CBioRegThemedFormInterface* chart = Chart(main);

        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        QString before;
        QString left;
        int result = -1;
        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillstyle);
            if (!panel)
                return CTestDialogDriver::Reject(dialog);
            CCmnFormBoxPropFillstyleCtrl* fill = panel->FillstyleCtrl();
            Custom(fill);
            fill->StyleCombo()->setCurrentIndex(1);
            CCmnSpinBox* opacity = fill->OpacitySpinBox();
            before = opacity->text();
            opacity->setFocus();
            opacity->selectAll();
            QTest::keyClicks(opacity, QStringLiteral("101"));
            if (automatic)
            {
                fill->AutomaticButton()->click();
                fill->AutomaticButton()->click();
            }
            else
                fill->StyleCombo()->setCurrentIndex(0);
            left = opacity->text();
            result = CTestDialogDriver::Accept(dialog);
            return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(dialog);
        });
        chart->EditFormDefaults(QPoint(-1, -1));
        QString reopened;
        driver.Then([&](QDialog& dialog) {
            if (CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillstyle))
                reopened = panel->FillstyleCtrl()->OpacitySpinBox()->text();
            return CTestDialogDriver::Reject(dialog);
        });
        chart->EditFormDefaults(QPoint(-1, -1));
        QCOMPARE(driver.dialogClasses.size(), 2);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(before, QStringLiteral("100%"));
        QCOMPARE(left, before);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(reopened, before);
    }

    void arrowFromNoNumberOrBadText_data()
    {
        QTest::addColumn<int>("window");    // 0 the form's defaults, 1 the title box, 2 one generation's cells,
                                            // 3 the photo box
        QTest::addColumn<int>("prop");      // the setting
        QTest::addColumn<int>("box");       // which of its boxes: a padding's side; a photo's gap 1, its scaling 0
        QTest::addColumn<QString>("first"); // a number typed and left with Tab first, when there is one
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("step");      // a key, or WheelUp or WheelDown
        QTest::addColumn<QString>("shown");

        const int fill = int(EProp::Prop_Fillstyle);
        const int picture = int(EProp::Prop_Picpos);
        const int border = int(EProp::Prop_Borderstyle);
        const int padding = int(EProp::Prop_Padding);
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        // Nothing, or no number, in a box at the end of its range: the arrow or the
        // wheel towards that end lands on it.
        QTest::newRow("defaults, opacity at 100%, empty, up") << 0 << fill << 0 << "" << "" << up << "100%";
        QTest::newRow("title box, opacity at 100%, abc, wheel up") << 1 << fill << 0 << "" << "abc" << int(WheelUp) << "100%";
        QTest::newRow("photo box, scaling at 100%, empty, up") << 3 << picture << 0 << "" << "" << up << "100%";
        QTest::newRow("photo box, scaling at 100%, abc, page up")
            << 3 << picture << 0 << "" << "abc" << int(Qt::Key_PageUp) << "100%";
        QTest::newRow("photo box, gap at 0.00cm, empty, down") << 3 << picture << 1 << "0" << "" << down << "0.00cm";
        QTest::newRow("cells of one generation, border at 0.00cm, abc, down")
            << 2 << border << 0 << "0" << "abc" << down << "0.00cm";
        QTest::newRow("title box, left padding at 0.00cm, empty, down")
            << 1 << padding << 0 << "0" << "" << down << "0.00cm";
        QTest::newRow("cells of one generation, bottom padding at 0.00cm, abc, wheel down")
            << 2 << padding << 3 << "0" << "abc" << int(WheelDown) << "0.00cm";
        // A text that is no number of the box's range: a step from the number the box
        // held, never from the part of the text the box read on the way.
        QTest::newRow("defaults, opacity 101, up") << 0 << fill << 0 << "" << "101" << up << "100%";
        QTest::newRow("defaults, opacity 101, down") << 0 << fill << 0 << "" << "101" << down << "95%";
        QTest::newRow("photo box, gap 2,5, up") << 3 << picture << 1 << "1" << "2,5" << up << "1.25cm";
        QTest::newRow("photo box, gap 1e3, up") << 3 << picture << 1 << "1" << "1e3" << up << "1.25cm";
        QTest::newRow("title box, top padding 1e3, wheel down")
            << 1 << padding << 1 << "1" << "1e3" << int(WheelDown) << "0.75cm";
    }

    // Up, Down, Page Up or the wheel in a chart setting's box that holds nothing, no
    // number or a number past its range: the box shows a number of its range at once,
    // stepped from the number it held, and OK stores that number without a word, as
    // the window shows it when opened again.
    void arrowFromNoNumberOrBadText()
    {
        QFETCH(int, window);
        QFETCH(int, prop);
        QFETCH(int, box);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(int, step);
        QFETCH(QString, shown);
        const int unit = CCmnSystemSettings::Get()->MeasurementUnit();
        CCmnSystemSettings::GetWritable()->SetMeasurementUnit(int(ECmnMeasurementUnit::Centimeters));
        const auto restoreUnit =
            qScopeGuard([unit]() { CCmnSystemSettings::GetWritable()->SetMeasurementUnit(unit); });
        CMainWindow main;
        QVERIFY(ShowDogSampleInDesignMode(main));
        CBioRegThemedFormInterface* chart = Chart(main);
        const auto open = [&]() {
            if (window == 0)
                chart->EditFormDefaults(QPoint(-1, -1));
            else if (window == 1)
                chart->EditTitleBoxProperties(QPoint(-1, -1));
            else if (window == 2)
                chart->EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 1);
            else
                chart->EditPicBoxProperties(QPoint(-1, -1));
        };

        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        QString afterTyping;
        QString afterStep;
        bool fOver = true;
        int result = -1;
        driver.Then([&](QDialog& dialog) {
            QAbstractSpinBox* spin = SettingBox(dialog, EProp(prop), box, true);
            if (!spin)
                return CTestDialogDriver::Reject(dialog);
            const auto typeOver = [spin](const QString& text) {
                spin->setFocus();
                spin->selectAll();
                if (text.isEmpty())
                    QTest::keyClick(spin, Qt::Key_Delete);
                else
                    TestTypeText(spin, text);
            };
            if (!first.isEmpty())
            {
                typeOver(first);
                QTest::keyClick(spin, Qt::Key_Tab);
            }
            typeOver(typed);
            afterTyping = spin->text();
            if (step == WheelUp || step == WheelDown)
            {
                // The pointer over the box, scrolled into sight as the user scrolls to
                // it, once the tab brought forward is laid out.
                QApplication::processEvents();
                for (QWidget* w = spin->parentWidget(); w && w != &dialog; w = w->parentWidget())
                    if (auto* area = qobject_cast<QScrollArea*>(w))
                        area->ensureWidgetVisible(spin);
                const QPoint centre = spin->mapTo(&dialog, spin->rect().center());
                fOver = QTest::qWaitFor([&]() { return spin->isAncestorOf(dialog.childAt(centre)); }, 2000);
                TestTurnWheel(&dialog, centre, step == WheelDown);
            }
            else
                QTest::keyClick(spin, Qt::Key(step));
            afterStep = spin->text();
            result = CTestDialogDriver::Accept(dialog);
            return result == QDialog::Accepted ? result : CTestDialogDriver::Reject(dialog);
        });
        open();
        QString reopened;
        driver.Then([&](QDialog& dialog) {
            if (QAbstractSpinBox* spin = SettingBox(dialog, EProp(prop), box, false))
                reopened = spin->text();
            return CTestDialogDriver::Reject(dialog);
        });
        open();
        QCOMPARE(driver.dialogClasses.size(), 2);
        QCOMPARE(driver.unexpected, 0);
        QVERIFY2(afterTyping.startsWith(typed), qPrintable(afterTyping));
        QVERIFY(fOver);
        QCOMPARE(afterStep, shown);
        QCOMPARE(answerer.shown.size(), 0);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(reopened, shown);
    }

    // A five-generation certificate on A4 landscape: each generation's cells show
    // the registration number and the date of birth; the PDF holds them for every
    // ancestor, and every setting made is in the saved themes section and back on
    // the chart after reopening.
    void certificateOfFiveGenerations()
    {
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        QList<int> ancestors;
        double gap = 0.0;
        QStringList regNos;
        QStringList births;
        {
            CMainWindow window;
            window.resize(1280, 800);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.LoadDocument(DogSample, CMainWindow::Load_Example));
            CBioRegThemedFormInterface* chart = Chart(window);
            CCmnComboBox* generations = chart->GenerationsComboBox();
            generations->setCurrentIndex(generations->findText(QStringLiteral("5")));
            QCOMPARE(chart->Settings()->GenerationsShown(), 5);
            chart->SceneWidget()->Slot_clicked_Landscape(true);

            CTestDialogDriver driver;
            for (int g = 0; g < 5; ++g)
            {
                driver.Then([](QDialog& dialog) {
                    CCmnFormBoxPropertiesPanel* text = PanelWith(dialog, EProp::Prop_Textscale);
                    text->TextEdit()->setPlainText(CertificateText);
                    return CTestDialogDriver::Accept(dialog);
                });
                QVERIFY(chart->EditCellSpecificGenOfGensProperties(QPoint(-1, -1), g));
            }
            // A colour for every cell, the gap of five generations, the text
            // colour of the parents.
            driver.Then([](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Bordercolor);
                Custom(panel->Ctrl(EProp::Prop_Bordercolor));
                panel->BordercolorCtrl()->ColorButton()->SetColor(QColor(0x80, 0x60, 0x20));
                return CTestDialogDriver::Accept(dialog);
            });
            QVERIFY(chart->EditCellDefaultProperties(QPoint(-1, -1)));
            driver.Then([&](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Singlemetric);
                Custom(panel->Ctrl(EProp::Prop_Singlemetric));
                // In the user's unit, whichever it is: the gap stored is what was shown.
                panel->SinglemetricCtrl()->MetricWidget()->setValue(0.01);
                const int result = CTestDialogDriver::Accept(dialog);
                gap = panel->m_singlemetric.ToUnits(1.0);
                return result;
            });
            QVERIFY(chart->EditCellSpecificGensProperties(QPoint(-1, -1)));
            driver.Then([](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Textcolor);
                Custom(panel->Ctrl(EProp::Prop_Textcolor));
                panel->TextcolorCtrl()->ColorButton()->SetColor(QColor(0x33, 0x22, 0x88));
                return CTestDialogDriver::Accept(dialog);
            });
            QVERIFY(chart->EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 0));
            // The box round the ancestors gets a frame.
            driver.Then([](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Bordercolor);
                Custom(panel->Ctrl(EProp::Prop_Bordercolor));
                panel->BordercolorCtrl()->ColorButton()->SetColor(QColor(0x10, 0x50, 0x30));
                return CTestDialogDriver::Accept(dialog);
            });
            QVERIFY(chart->EditPanelProperties(QPoint(-1, -1)));
            QCOMPARE(driver.unexpected, 0);
            QVERIFY(window.DocumentWidget()->IsSettingsModified());

            const CBioReg& reg = *window.Document()->Register();
            const int subject = chart->Subject();
            Ancestors(reg, subject, 5, ancestors);
            QCOMPARE(ancestors.size(), 62);
            for (int recNo : ancestors)
            {
                regNos << FieldText(window, recNo, QStringLiteral("Reg. No."));
                QVERIFY(!regNos.last().isEmpty());
                const CCmnDate born =
                    reg.Animal(recNo)->Value(BioRegField_DateOfBirth, CmnDataType_Date).value<CCmnDate>();
                births << born.ToString(CCmnSystemSettings::Get()->DateEntryPattern(), ECmnCalendar::Gregorian);
            }

            const QString pdf = m_dir->filePath(QStringLiteral("certificate"));
            driver.Then([&](QDialog& d) {
                auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!edit)
                    return int(QDialog::Rejected);
                edit->setText(pdf);
                return int(QDialog::Accepted);
            });
            CTestMessageBoxAnswerer answerer;
            answerer.Answer(QMessageBox::No);
            chart->SceneWidget()->Slot_clicked_SavePDF();
            const QString info = Run(QStringLiteral("pdfinfo"), {pdf + QStringLiteral(".pdf")});
            QVERIFY2(info.contains(QStringLiteral("842 x 595")), qPrintable(info));
            const QString text =
                Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf + QStringLiteral(".pdf"),
                                                  QStringLiteral("-")})
                    .simplified();
            QStringList missing;
            for (int i = 0; i < ancestors.size(); ++i)
            {
                const QString shown = QStringLiteral("%1 %2").arg(regNos[i], births[i]);
                if (!text.contains(shown))
                    missing << shown;
            }
            if (!missing.isEmpty())
                qWarning("%s", qPrintable(text.right(2500)));
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
            QVERIFY(window.SaveToFile(m_path, true));
        }

        // The saved file's own bytes hold every setting.
        CCmnThemes themes;
        QVERIFY(themes.FromByteArray(Sections(m_path).value(CDocumentSettingsBundle::ThemesSection)));
        const auto* data = SavedElt<CBioThemedFormWithAncestryPanelsCellDataElt>(themes, CellData);
        QVERIFY(data);
        for (int g = 0; g < 5; ++g)
        {
            QVERIFY(data->content.entries[4][g]);
            QCOMPARE(data->content.entries[4][g]->text.text, CertificateText);
        }
        QCOMPARE(data->content.entries[3][0]->text.text, CBioThemedFormWithAncestryPanelsCellData::DefaultText(0));
        const auto* layout = SavedElt<CBioThemedFormWithAncestryPanelsCellLayoutElt>(themes, CellLayout);
        QVERIFY(layout);
        QVERIFY(!layout->content.defaultLayout.fUnsetBordercolor);
        QVERIFY(layout->content.gensLayouts[4]);
        QVERIFY(!layout->content.gensLayouts[4]->fUnsetBoxgap);
        QVERIFY(gap > 0.0);
        QCOMPARE(layout->content.gensLayouts[4]->boxgap.ToUnits(1.0), gap);
        QCOMPARE(layout->content.defaultLayout.bordercolor.color, QColor(0x80, 0x60, 0x20));
        QVERIFY(layout->content.genLayouts[4][0]);
        QVERIFY(!layout->content.genLayouts[4][0]->fUnsetTextcolor);
        QCOMPARE(layout->content.genLayouts[4][0]->textcolor.color, QColor(0x33, 0x22, 0x88));
        // The generations whose text alone was set hold a layout that sets nothing.
        QVERIFY(layout->content.genLayouts[4][1]);
        QVERIFY(*layout->content.genLayouts[4][1] == CCmnThemedFormBoxGenericLayout());
        QVERIFY(!layout->content.genLayouts[3][1]);
        static const CCmnTheme builtIn = BioPedigreeDefaultTheme();
        const auto* panelLayout = themes.Current().EltAs<CCmnThemedFormBoxGenericLayoutElt>(
            QStringLiteral("PEDIGREE-ANCESTORSPANEL0-LAYOUT"), &builtIn);
        QVERIFY(panelLayout);
        QVERIFY(!panelLayout->content.fUnsetBordercolor);
        QCOMPARE(panelLayout->content.bordercolor.color, QColor(0x10, 0x50, 0x30));

        // Reopened, the chart shows them again.
        CMainWindow window;
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.LoadDocument(m_path, 0));
        CBioRegThemedFormInterface* chart = Chart(window);
        QCOMPARE(chart->Settings()->GenerationsShown(), 5);
        const auto panel = chart->PedigreeForm()->Panel();
        const auto parentCell = chart->PedigreeForm()->Box(panel->Nodes().value(panel->NodeIndexAt(0, 0))->cellBoxId);
        QCOMPARE(parentCell->EffectiveTextcolor().color, QColor(0x33, 0x22, 0x88));
        QCOMPARE(parentCell->EffectiveBordercolor().color, QColor(0x80, 0x60, 0x20));
        QVERIFY(parentCell->Text().contains(regNos.first()));
        QCOMPARE(chart->PedigreeForm()->Box(chart->PedigreeForm()->ContentBoxId())->EffectiveBordercolor().color,
                 QColor(0x10, 0x50, 0x30));
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
};

VORLIN_TEST_MAIN(CMainWindowCellSettingsUiTest)
#include "MainWindowCellSettingsUiTest.moc"

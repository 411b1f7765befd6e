// The settings of the ancestry panel and its cells, used on a real chart as a breeder
// uses them: the four dialogs opened from the side panel, the chart's menus and
// clicks; what each shows (rows, places, automatic values along the cells' chains);
// what OK changes on the chart and in the theme, and that Cancel changes nothing.
#include "support/VorlinTestUi.h"
#include "support/VorlinTestBoxDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <functional>

#include "breeding/pedigree/BioCellResolvers.h"
#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegThemedFormInterface.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellData.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellDataElt.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayout.h"
#include "breeding/pedigree/BioThemedFormWithAncestryPanelsCellLayoutElt.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnGraphicsTextItem.h"
#include "common/forms/CmnThemedFormBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormBoxPropertiesTabDialog.h"
#include "common/forms/boxprops/CmnFormBoxPropBordercolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropFillcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextcolorCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropTextsizeCtrl.h"
#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"
#include "common/forms/themes/CmnThemedFormBoxGenericDataElt.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/printing/CmnPicCtrl.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnDialogButtonBox.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabWidget.h"
#include "common/widgets/CmnTextEdit.h"

using EProp = CCmnFormBoxPropertiesPanel::EProp;
using I = CBioRegThemedFormInterface;

namespace
{
// Theme keys of the cell layout and cell data elements of the first ancestors panel.
const QString CellLayout = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
const QString CellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");

// Four generations of one line of sires and dams: every cell of a four-generation
// chart holds an animal.
struct SHerd
{
    // Register built on the default field settings, held by a shared pointer so the chart can be
    // given the same register.
    QSharedPointer<CBioReg> reg = QSharedPointer<CBioReg>::create(BioDefaultRegFieldsSettings());
    // Record number of the subject animal, filled in by the constructor.
    int subject = 0;

    // Adds a sire (relation 1) and a dam (relation 2) to child, then recurses into each down to
    // depth; each is named from the record count before it is added, and child is returned
    // unchanged, e.g. depth 4 adds 2 + 4 + 8 + 16 = 30 ancestors.
    int Fill(int child, int depth)
    {
        if (depth == 0)
            return child;
        for (int relation : {1, 2})
        {
            const int parent = reg->AddNewRecord(QStringLiteral("Animal %1").arg(reg->RecordCount() + 1), true);
            reg->SetParent(child, relation, parent);
            Fill(parent, depth - 1);
        }
        return child;
    }
    // The subject is the first record; its four generations of ancestors follow it.
    SHerd() { subject = Fill(reg->AddNewRecord(QStringLiteral("Subject"), true), 4); }
};

// The chart in a window, driven as the document widget drives it.
struct SChart
{
    SHerd herd;
    QWidget window;
    QScopedPointer<CBioRegThemedFormInterface> iface;

    // Builds the widgets and shows the window first, then gives the interface themes whose own
    // theme is the built-in pedigree theme, its settings and sticky state, the subject, the
    // register, and finally opens the pedigree chart; processEvents lets the shown window settle
    // before a test starts.
    SChart()
    {
        iface.reset(new CBioRegThemedFormInterface(QString(), &window));
        iface->CreateWidgets();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(iface->MainWidget());
        window.resize(1100, 760);
        window.show();
        auto themes = QSharedPointer<CCmnThemes>::create();
        themes->ownTheme = BioPedigreeDefaultTheme();
        iface->UpdateTexts();
        iface->SetThemes(themes);
        iface->CreateSettings();
        iface->CreateStickyState();
        // The subject goes into the sticky state before the register is set and the chart opened,
        // so the chart is built around that animal.
        iface->StickyState()->nSubjectRecNo = herd.subject;
        iface->SetRegister(herd.reg);
        iface->SetActive(true);
        iface->Open(QStringLiteral("PEDIGREE"), QStringLiteral("Pedigree"));
        iface->SetEnabled(true);
        QApplication::processEvents();
    }

    CBioRegPedigree& Form() const { return *iface->PedigreeForm(); }
    CCmnTheme& Theme() const { return iface->Themes()->ownTheme; }
    // Dereferences the element without a check: the built-in theme the chart starts from holds the
    // cell layout element.
    CBioThemedFormWithAncestryPanelsCellLayout& Cells() const
    {
        return Theme().EltAs<CBioThemedFormWithAncestryPanelsCellLayoutElt>(CellLayout, nullptr)->content;
    }
    // The cell boxes of generation g, each of them.
    QList<QSharedPointer<CCmnFormBox>> CellBoxes(int g) const
    {
        // The boxes of generation g, numbering 2 << g: two parents for g = 0, sixteen cells for g
        // = 3, each found through its panel node's cell box id.
        QList<QSharedPointer<CCmnFormBox>> boxes;
        const auto panel = Form().Panel();
        for (int k = 0; k < (2 << g); ++k)
            boxes << Form().Box(panel->Nodes().value(panel->NodeIndexAt(g, k))->cellBoxId);
        return boxes;
    }
    // Distinct effective fill colours of generation g; a one-element set means every cell of that
    // generation shows that colour.
    QSet<QRgb> FillColours(int g) const
    {
        QSet<QRgb> colours;
        for (const auto& box : CellBoxes(g))
            colours << box->EffectiveFillcolor().color.rgba();
        return colours;
    }
    // Distinct effective border colours of generation g, read the same way as the fill colours.
    QSet<QRgb> BorderColours(int g) const
    {
        QSet<QRgb> colours;
        for (const auto& box : CellBoxes(g))
            colours << box->EffectiveBordercolor().color.rgba();
        return colours;
    }
    // A press or a context-menu request on a box of the installed chart.
    void BoxEvent(int boxId, bool fLeftClick, const QPoint& at = QPoint(300, 200)) const
    {
        // Both Qt events live on this stack frame and outlive the emit below; only the one for the
        // chosen kind is attached to the box event.
        CCmnFormBoxEvent event;
        event.boxId = boxId;
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        QGraphicsSceneContextMenuEvent request(QEvent::GraphicsSceneContextMenu);
        if (fLeftClick)
        {
            press.setButton(Qt::LeftButton);
            press.setScreenPos(at);
            event.kind = CCmnFormBoxEvent::Kind_MousePress;
            event.pMouseEvent = &press;
        }
        else
        {
            request.setScreenPos(at);
            event.kind = CCmnFormBoxEvent::Kind_ContextMenu;
            event.pContextMenuEvent = &request;
        }
        // Emitting the form's box-event signal directly stands in for a click on the scene, so the
        // handler, and any dialog it opens, runs before this returns.
        emit Form().SignalBoxEvent(&event);
    }
};

// The panels of a dialog of either kind, page after page.
QList<CCmnFormBoxPropertiesPanel*> Panels(QDialog& dialog)
{
    // A one-page dialog yields its single panel; a tab dialog yields its photo, text and layout
    // panels in that order, skipping absent tabs; any other dialog yields an empty list.
    if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
        return {page->Panel()};
    QList<CCmnFormBoxPropertiesPanel*> panels;
    if (auto* tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog))
        for (CCmnFormBoxPropertiesTab* tab : {tabs->m_photoTab, tabs->m_textTab, tabs->m_layoutTab})
            if (tab)
                panels << tab->Panel();
    return panels;
}

// First panel that has a row for prop; in a tab dialog its tab is made current so the row's
// widgets can be reached; null when no panel has the row.
CCmnFormBoxPropertiesPanel* PanelWith(QDialog& dialog, EProp prop)
{
    for (CCmnFormBoxPropertiesPanel* panel : Panels(dialog))
        if (panel->Ctrl(prop))
        {
            if (auto* tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog))
                tabs->SetCurrentTab(panel->Host());
            return panel;
        }
    return nullptr;
}

// Title of the group box that holds the row's automatic button; empty when the row is null or that
// parent is not a group box.
QString BoxTitle(CCmnAutoOrManualCtrl* row)
{
    auto* box = row ? qobject_cast<QGroupBox*>(row->AutomaticButton()->parentWidget()) : nullptr;
    return box ? box->title() : QString();
}

// "Label@row,column" of every row of a panel, in the grid's order (rows, then columns).
QStringList Rows(CCmnFormBoxPropertiesPanel* panel)
{
    // Keyed by (row, column) so the values come out in grid order; a row whose box is not in the
    // grid is keyed (−1, −1) and sorts first.
    QMap<QPair<int, int>, QString> cells;
    CCmnGridLayoutEx* grid = panel->GridLayout();
    for (int prop = 0; prop < EProp::Prop_Count; ++prop)
    {
        CCmnAutoOrManualCtrl* row = panel->Ctrl(EProp(prop));
        if (!row)
            continue;
        QWidget* box = row->AutomaticButton()->parentWidget();
        const int index = grid->indexOf(box);
        int r = -1, c = -1, rs = 0, cs = 0;
        if (index >= 0)
            grid->getItemPosition(index, &r, &c, &rs, &cs);
        cells.insert(qMakePair(r, c), QStringLiteral("%1@%2,%3").arg(BoxTitle(row)).arg(r).arg(c));
    }
    return cells.values();
}

// Why a dialog is not seen whole on the small test screen (see the themed form's
// dialog tests): one larger than the screen must lie at its top left corner.
QStringList SeenReasons(QWidget* dialog, const QList<QWidget*>& children)
{
    // Starts from the common reasons; for a dialog larger than the available screen it drops the
    // "is not inside the screen" reasons, keeping only those the negative lookahead lets through,
    // and adds one only when the frame passes 1200 × 740.
    QStringList reasons = TestUnseenReasons(dialog, children);
    const QRect screen = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    if (frame.width() > screen.width() || frame.height() > screen.height())
    {
        reasons = reasons.filter(QRegularExpression(QStringLiteral("^(?!.*is not inside the screen)")));
        if (frame.width() > 1200 || frame.height() > 740)
            reasons << QStringLiteral("the dialog (%1x%2) is larger than a small desktop screen")
                           .arg(frame.width())
                           .arg(frame.height());
    }
    return reasons;
}

// Switches a row to a custom value by clicking its automatic button; a row already custom is left
// as it is, so a second call does not switch it back.
void Custom(CCmnAutoOrManualCtrl* row)
{
    if (row->IsAutomatic())
        row->AutomaticButton()->click();
}
} // namespace

class CBioRegAncestryPanelDialogsUiTest : public QObject
{
    Q_OBJECT
private slots:
    // System settings exist for the whole run and are destroyed after the last test.
    void initTestCase() { CCmnSystemSettings::Create(); }
    void cleanupTestCase() { CCmnSystemSettings::Destroy(); }

    // Each command opens its dialog with its title, pages, help and rows in their
    // places; the dialog is seen whole; Cancel leaves theme, chart and document alone.
    void dialogs_data()
    {
        // Per row: the command, the dialog's class, its title, the help page of each page and the
        // rows as Rows() reads them, with "|" between pages.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("help");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("ancestors box")
            << int(I::ChartSettings_Panel) << "CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog"
            << "Ancestors Box Settings"
            << QStringList{"CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Pic.html",
                           "CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Text.html",
                           "CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog_Layout.html"}
            << QStringList{"Photo Position@0,1",
                           "|",
                           "Font Size@1,0",
                           "Text Colour@1,1",
                           "Font Face@2,0",
                           "Text Alignment@2,1",
                           "|",
                           "Border Style@0,0",
                           "Fill Style@0,1",
                           "Padding@0,2",
                           "Border Colour@1,0",
                           "Fill Colour@1,1"};
        QTest::newRow("cell defaults")
            << int(I::ChartSettings_CellDefaults) << "CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog"
            << "Ancestor Cell Settings - Default"
            << QStringList{"CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog.html"}
            << QStringList{"Border Style@0,0",
                           "Fill Style@0,1",
                           "Text Alignment@0,2",
                           "Border Colour@1,0",
                           "Fill Colour@1,1",
                           "Text Colour@1,2",
                           "Font Face@2,0",
                           "Base Font Size (Pre-Scaled)@2,1"};
        QTest::newRow("generations shown")
            << int(I::ChartSettings_GensShown)
            << "CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog"
            << "Ancestor Cell Settings - 4G Specific"
            << QStringList{"CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog.html"}
            << QStringList{"Border Style@0,0",
                           "Fill Colour@0,1",
                           "Text Colour@0,2",
                           "Border Colour@1,0",
                           "Base Font Size (Pre-Scaled)@1,1",
                           "Text Alignment@1,2",
                           "Font Face@2,0",
                           "Photo Position@2,1",
                           "Fill Style@3,0",
                           "Box Gap@3,1"};
        // Rows of a single generation's dialog, shared by its first and last generation: the text
        // page, then the layout page.
        const QStringList genRows{"Font Scaling@1,0",
                                  "Text Colour@1,1",
                                  "Text Alignment@1,2",
                                  "|",
                                  "Border Style@0,0",
                                  "Fill Style@0,1",
                                  "Padding@0,2",
                                  "Border Colour@1,0",
                                  "Fill Colour@1,1",
                                  "Photo Position@1,2"};
        const QStringList genHelp{
            "CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog_Text.html",
            "CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog_Layout.html"};
        QTest::newRow("parents") << int(I::ChartSettings_Gen0)
                                 << "CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog"
                                 << "Ancestor Cell Settings - G1/4 Specific" << genHelp << genRows;
        // Gen0 + 3 is the fourth generation, the oldest a four-generation chart shows.
        QTest::newRow("oldest shown") << int(I::ChartSettings_Gen0 + 3)
                                      << "CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog"
                                      << "Ancestor Cell Settings - G4/4 Specific" << genHelp << genRows;
    }
    void dialogs()
    {
        QFETCH(int, command);
        QFETCH(QStringList, rows);
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        QVERIFY(iface.ChartSettingsAction(command)->isEnabled());
        // Themes and form as they were, to compare with after Cancel; the spy counts any
        // modification signal.
        const CCmnThemes before = *iface.Themes();
        const QSharedPointer<CBioRegPedigree> form = iface.PedigreeForm();
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        CTestDialogDriver driver;
        QString title;
        QStringList help;
        QStringList shownRows;
        QStringList tabs;
        // Runs while the dialog is open: records title, help pages and tab texts, reads the rows
        // of each panel, checks every row can be seen, then makes a change and cancels.
        driver.Then([&](QDialog& dialog) {
            title = dialog.windowTitle();
            const QList<CCmnFormBoxPropertiesPanel*> panels = Panels(dialog);
            if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
                help << page->HelpPageName();
            auto* tabbed = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog*>(&dialog);
            for (CCmnFormBoxPropertiesPanel* panel : panels)
            {
                if (tabbed)
                {
                    // In a tab dialog a panel's host is its tab, which gives the help page and the
                    // tab's text.
                    auto* tab = static_cast<CCmnFormBoxPropertiesTab*>(panel->Host());
                    help << tab->HelpPageName();
                    tabs << tabbed->TabWidget()->tabText(tabbed->TabWidget()->indexOf(tab));
                    tabbed->SetCurrentTab(tab);
                }
                // "|" separates the rows of one page from those of the next, as the data column
                // expects.
                if (!shownRows.isEmpty())
                    shownRows << QStringLiteral("|");
                shownRows << Rows(panel);
                // Widgets that must be seen: each row's automatic button, plus the text edit and
                // HTML check box on a panel that has them.
                QList<QWidget*> seen;
                for (int prop = 0; prop < EProp::Prop_Count; ++prop)
                    if (CCmnAutoOrManualCtrl* row = panel->Ctrl(EProp(prop)))
                        seen << row->AutomaticButton();
                if (panel->TextEdit())
                    seen << panel->TextEdit() << panel->HtmlCheckBox();
                if (auto* page = dynamic_cast<CCmnThemedFormBoxPropertiesDialog*>(&dialog))
                {
                    // A one-page dialog opens at its rows' size within the screen, with
                    // its buttons; a row out of view on the small test screen is
                    // scrolled to, as the user scrolls to it.
                    QStringList reasons = TestOnePageDialogSizeReasons(*page);
                    reasons << TestUnseenReasons(&dialog, {page->ButtonBox()});
                    for (QWidget* row : seen)
                    {
                        page->ScrollArea()->ensureWidgetVisible(row);
                        reasons << TestUnseenReasons(&dialog, {row});
                    }
                    // QVERIFY returns from the function it is in, so it is wrapped in a void
                    // lambda inside this callback, which returns an int.
                    [&] { QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; ")))); }();
                    continue;
                }
                // Tab dialogs are checked whole with SeenReasons; the reasons are printed first so
                // they show even when the check fails.
                const QStringList reasons = SeenReasons(&dialog, seen);
                if (!reasons.isEmpty())
                    qWarning("%s", qPrintable(reasons.join(QStringLiteral("; "))));
                [&] { QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QStringLiteral("; ")))); }();
            }
            // A change, then Cancel.
            if (CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor))
            {
                Custom(panel->Ctrl(EProp::Prop_Fillcolor));
                panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::red);
            }
            return CTestDialogDriver::Reject(dialog);
        });
        // The command opens its dialog; the callback above runs while it is open.
        iface.ChartSettingsAction(command)->trigger();
        QCOMPARE(driver.unexpected, 0);
        QTEST(driver.dialogClasses.value(0), "dialogClass");
        QTEST(title, "title");
        QTEST(help, "help");
        QCOMPARE(shownRows, rows);
        // Tab texts exist only for tab dialogs: a generation's dialog has Text and Layout, the
        // ancestors box Photo, Text and Layout; the others are not checked.
        if (command >= I::ChartSettings_Gen0)
            QCOMPARE(tabs, QStringList({"Text", "Layout"}));
        else if (command == I::ChartSettings_Panel)
            QCOMPARE(tabs, QStringList({"Photo", "Text", "Layout"}));
        // After Cancel the themes are equal to before, no modification was signalled and the chart
        // was not rebuilt.
        QVERIFY(*iface.Themes() == before);
        QCOMPARE(modified.count(), 0);
        QVERIFY(iface.PedigreeForm() == form);
    }

    // The automatic value of each row is what the next level down gives, along the
    // cells' chains: (n, g), then n, then the cell defaults, then the form defaults
    // or a built-in value.
    void automaticValuesFollowTheChains()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        CCmnTheme& theme = chart.Theme();
        // Form default fill yellow and gap 0.3, cell default fill green, four-generation text blue
        // and (4, 0) border red: one setting per level, so each row's automatic value shows which
        // level it reached.
        auto* formDefault = theme.EltForEditAs<CCmnThemedFormBoxGenericLayoutElt>(QStringLiteral("CMN-DEFAULT"),
                                                                                 nullptr);
        QVERIFY(formDefault);
        formDefault->content.fUnsetFillcolor = false;
        formDefault->content.fillcolor.color = Qt::yellow;
        formDefault->content.fUnsetBoxgap = false;
        formDefault->content.boxgap = CCmnMetricLength(0.3);
        CBioThemedFormWithAncestryPanelsCellLayout& cells = chart.Cells();
        cells.defaultLayout.fUnsetFillcolor = false;
        cells.defaultLayout.fillcolor.color = Qt::green;
        cells.GensLayout(4).fUnsetTextcolor = false;
        cells.GensLayout(4).textcolor.color = Qt::blue;
        cells.GenOfGensLayout(4, 0).fUnsetBordercolor = false;
        cells.GenOfGensLayout(4, 0).bordercolor.color = Qt::red;

        CTestDialogDriver driver;
        // True when the row shows value and would fall back to automatic; a row of another kind
        // leaves both colours invalid and gives false.
        auto colours = [](CCmnAutoOrManualCtrl* row, const QColor& value, const QColor& automatic) {
            QColor shown, fallBack;
            if (auto* fill = dynamic_cast<CCmnFormBoxPropFillcolorCtrl*>(row))
                shown = *fill->Value(), fallBack = fill->AutomaticValue();
            else if (auto* text = dynamic_cast<CCmnFormBoxPropTextcolorCtrl*>(row))
                shown = *text->Value(), fallBack = text->AutomaticValue();
            else if (auto* border = dynamic_cast<CCmnFormBoxPropBordercolorCtrl*>(row))
                shown = *border->Value(), fallBack = border->AutomaticValue();
            return shown == value && fallBack == automatic;
        };

        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = Panels(dialog).value(0);
            [&] {
                // Cell default dialog: fill is custom green over the form's yellow, text colour is
                // automatic and black both ways, and the base font size falls back to ";11;".
                QVERIFY(!panel->Ctrl(EProp::Prop_Fillcolor)->IsAutomatic());
                QVERIFY(colours(panel->Ctrl(EProp::Prop_Fillcolor), Qt::green, Qt::yellow));
                QVERIFY(panel->Ctrl(EProp::Prop_Textcolor)->IsAutomatic());
                QVERIFY(colours(panel->Ctrl(EProp::Prop_Textcolor), Qt::black, Qt::black));
                QCOMPARE(panel->TextsizeCtrl()->AutomaticValue(), QStringLiteral(";11;"));
            }();
            return CTestDialogDriver::Reject(dialog);
        });
        QVERIFY(iface.EditCellDefaultProperties(QPoint(-1, -1)));

        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = Panels(dialog).value(0);
            [&] {
                // Four-generation dialog: fill is automatic and shows the cell default green; text
                // colour is the blue set here, falling back to black.
                QVERIFY(panel->Ctrl(EProp::Prop_Fillcolor)->IsAutomatic());
                QVERIFY(colours(panel->Ctrl(EProp::Prop_Fillcolor), Qt::green, Qt::green));
                QVERIFY(colours(panel->Ctrl(EProp::Prop_Textcolor), Qt::blue, Qt::black));
                // The gap in force follows the form's gap; the automatic one is the
                // built-in gap scaled to four generations.
                QCOMPARE(panel->SinglemetricCtrl()->Value()->ToUnits(1.0), 0.3 * 3 * 0.4 / 6);
                QCOMPARE(panel->SinglemetricCtrl()->AutomaticValue().ToUnits(1.0), 0.15 * 3 * 0.4 / 6);
            }();
            return CTestDialogDriver::Reject(dialog);
        });
        QVERIFY(iface.EditCellSpecificGensProperties(QPoint(-1, -1)));

        driver.Then([&](QDialog& dialog) {
            [&] {
                // Dialog for (4, 0): border red over black, fill green from the cell default, a
                // padding row, text blue from the four-generation level, a scale of 1.44 − 1 =
                // 0.44, and the generation's default cell text.
                CCmnFormBoxPropertiesPanel* layout = PanelWith(dialog, EProp::Prop_Bordercolor);
                QVERIFY(colours(layout->Ctrl(EProp::Prop_Bordercolor), Qt::red, Qt::black));
                QVERIFY(colours(layout->Ctrl(EProp::Prop_Fillcolor), Qt::green, Qt::green));
                QCOMPARE(layout->PaddingCtrl() != nullptr, true);
                CCmnFormBoxPropertiesPanel* text = PanelWith(dialog, EProp::Prop_Textscale);
                QVERIFY(colours(text->Ctrl(EProp::Prop_Textcolor), Qt::blue, Qt::blue));
                QVERIFY(qAbs(text->TextscaleCtrl()->AutomaticValue() - 0.44) < 1e-9);
                QCOMPARE(text->TextEdit()->toPlainText(), CBioThemedFormWithAncestryPanelsCellData::DefaultText(0));
            }();
            return CTestDialogDriver::Reject(dialog);
        });
        QVERIFY(iface.EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 0));
        // One dialog per call, each taken by its callback in turn.
        QCOMPARE(driver.dialogClasses.size(), 3);
        QCOMPARE(driver.unexpected, 0);
    }

    // OK at each level: the cell defaults reach every generation without a rebuild,
    // the generations-shown level rebuilds the chart, one generation's level
    // refreshes that generation's cells alone; each marks the document modified once.
    void okAppliesAtItsLevel()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        QSignalSpy modified(&iface, &CCmnThemedFormInterface::SettingsModified);
        CTestDialogDriver driver;
        // Builds a callback that makes the fill custom in the given colour and presses OK.
        auto setFill = [](const QColor& colour) {
            return [colour](QDialog& dialog) {
                CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor);
                Custom(panel->Ctrl(EProp::Prop_Fillcolor));
                panel->FillcolorCtrl()->ColorButton()->SetColor(colour);
                return CTestDialogDriver::Accept(dialog);
            };
        };

        QSharedPointer<CBioRegPedigree> form = iface.PedigreeForm();
        driver.Then(setFill(Qt::green));
        // Cell default OK: same chart object, every generation green, one modification, and still
        // no four-generation layout.
        iface.ChartSettingsAction(I::ChartSettings_CellDefaults)->trigger();
        QVERIFY(iface.PedigreeForm() == form);
        for (int g = 0; g < 4; ++g)
            QCOMPARE(chart.FillColours(g), QSet<QRgb>{QColor(Qt::green).rgba()});
        QCOMPARE(modified.count(), 1);
        QVERIFY(!chart.Cells().defaultLayout.fUnsetFillcolor);
        // gensLayouts is indexed by n − 1: index 3 holds the four-generation level.
        QVERIFY(!chart.Cells().gensLayouts[3]);

        driver.Then(setFill(Qt::cyan));
        // Four-generation OK rebuilds the chart; only index 3 is created, index 4 stays null.
        iface.ChartSettingsAction(I::ChartSettings_GensShown)->trigger();
        QVERIFY(iface.PedigreeForm() != form);
        for (int g = 0; g < 4; ++g)
            QCOMPARE(chart.FillColours(g), QSet<QRgb>{QColor(Qt::cyan).rgba()});
        QCOMPARE(modified.count(), 2);
        QVERIFY(chart.Cells().gensLayouts[3]);
        QVERIFY(!chart.Cells().gensLayouts[3]->fUnsetFillcolor);
        QVERIFY(!chart.Cells().gensLayouts[4]);

        // A border colour put into the theme behind the chart's back shows only
        // where the chart takes the theme again: in the generation that was edited.
        form = iface.PedigreeForm();
        // Set straight in the theme, with no dialog and no signal.
        chart.Cells().defaultLayout.fUnsetBordercolor = false;
        chart.Cells().defaultLayout.bordercolor.color = Qt::magenta;
        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor);
            Custom(panel->Ctrl(EProp::Prop_Fillcolor));
            panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::darkRed);
            PanelWith(dialog, EProp::Prop_Textscale)->TextEdit()->setPlainText(QStringLiteral("[#Name] (two)"));
            return CTestDialogDriver::Accept(dialog);
        });
        // Gen0 + 1 is the second generation (g = 1): its cells take both the new fill and the
        // magenta border, while the other generations keep cyan and black.
        iface.ChartSettingsAction(I::ChartSettings_Gen0 + 1)->trigger();
        QVERIFY(iface.PedigreeForm() == form);
        QCOMPARE(chart.FillColours(1), QSet<QRgb>{QColor(Qt::darkRed).rgba()});
        QCOMPARE(chart.BorderColours(1), QSet<QRgb>{QColor(Qt::magenta).rgba()});
        for (int g : {0, 2, 3})
        {
            QCOMPARE(chart.FillColours(g), QSet<QRgb>{QColor(Qt::cyan).rgba()});
            QCOMPARE(chart.BorderColours(g), QSet<QRgb>{QColor(Qt::black).rgba()});
        }
        QVERIFY(chart.CellBoxes(1).first()->Text().contains(QStringLiteral("(two)")));
        QVERIFY(!chart.CellBoxes(0).first()->Text().contains(QStringLiteral("(two)")));
        const auto* data = chart.Theme().EltAs<CBioThemedFormWithAncestryPanelsCellDataElt>(CellData, nullptr);
        // Cell data text is indexed [n − 1][g]: (4, 1) holds the new text, (4, 0) keeps the
        // default for generation 0.
        QCOMPARE(data->content.entries[3][1]->text.text, QStringLiteral("[#Name] (two)"));
        QCOMPARE(data->content.entries[3][0]->text.text, CBioThemedFormWithAncestryPanelsCellData::DefaultText(0));
        QCOMPARE(modified.count(), 3);

        // Back to automatic at the generations-shown level: that level alone is unset.
        driver.Then([&](QDialog& dialog) {
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor);
            panel->Ctrl(EProp::Prop_Fillcolor)->AutomaticButton()->click();
            return CTestDialogDriver::Accept(dialog);
        });
        iface.EditCellSpecificGensProperties(QPoint(-1, -1));
        // Only the four-generation fill is unset: generation 0 falls back to the cell default
        // green, while generation 1 keeps the dark red set at its own level.
        QVERIFY(chart.Cells().gensLayouts[3]->fUnsetFillcolor);
        QVERIFY(!chart.Cells().defaultLayout.fUnsetFillcolor);
        QCOMPARE(chart.FillColours(0), QSet<QRgb>{QColor(Qt::green).rgba()});
        QCOMPARE(chart.FillColours(1), QSet<QRgb>{QColor(Qt::darkRed).rgba()});
        QCOMPARE(driver.unexpected, 0);
    }

    // A generation the chart does not show opens its dialog all the same, but what
    // is set there goes nowhere: not into the oldest generation shown.
    void generationNotShownChangesNothing()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        // Index 5 is the sixth generation of a four-generation chart; after OK the own theme
        // equals the one saved here and generation 3 keeps its transparent fill.
        const CCmnThemes before = *iface.Themes();
        CTestDialogDriver driver;
        QString title;
        driver.Then([&](QDialog& dialog) {
            title = dialog.windowTitle();
            CCmnFormBoxPropertiesPanel* panel = PanelWith(dialog, EProp::Prop_Fillcolor);
            Custom(panel->Ctrl(EProp::Prop_Fillcolor));
            panel->FillcolorCtrl()->ColorButton()->SetColor(Qt::red);
            PanelWith(dialog, EProp::Prop_Textscale)->TextEdit()->setPlainText(QStringLiteral("nowhere"));
            return CTestDialogDriver::Accept(dialog);
        });
        QVERIFY(iface.EditCellSpecificGenOfGensProperties(QPoint(-1, -1), 5));
        QCOMPARE(title, QStringLiteral("Ancestor Cell Settings - G6/4 Specific"));
        QVERIFY(iface.Themes()->ownTheme == before.ownTheme);
        QCOMPARE(chart.FillColours(3), QSet<QRgb>{QColor(Qt::transparent).rgba()});
    }

    // The chart's clicks and menus open the dialogs where they were made: a plain
    // click on a generation's column its generation's, on the panel the cell
    // defaults; a cell's menu offers all four.
    void clicksAndMenusOpenTheDialogs()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        const auto panel = chart.Form().Panel();
        CTestDialogDriver driver;
        QStringList titles;
        QList<QPoint> centres;
        // Records the title and, for a placed dialog, where it was asked to open; checks the
        // dialog overlaps the screen, then cancels.
        auto look = [&](QDialog& dialog) {
            titles << dialog.windowTitle();
            // Where the dialog was asked to open (centred there, kept on the screen).
            if (auto* placed = dynamic_cast<CCmnDialog*>(&dialog))
                centres << placed->WindowPlacement().Position();
            [&] { QVERIFY(dialog.frameGeometry().intersects(dialog.screen()->availableGeometry())); }();
            return CTestDialogDriver::Reject(dialog);
        };
        const QPoint at(400, 300);
        driver.Then(look);
        // A plain click on the column of generation 2 opens the G3/4 dialog, since g counts from 0
        // and titles from 1.
        chart.BoxEvent(panel->GenerationBoxId(2), true, at);
        driver.Then(look);
        // A plain click on the form's content box opens the cell default dialog.
        chart.BoxEvent(chart.Form().ContentBoxId(), true, at);
        for (const QString& entry :
             {QStringLiteral("Ancestor Cell Settings - G1/4 Specific..."), QStringLiteral("Ancestor Cell Settings - 4G Specific..."),
              QStringLiteral("Ancestor Cell Settings - Defaults..."), QStringLiteral("Ancestors Box Settings...")})
        {
            driver.Then(look);
            // Picks the entry from the context menu the right-click on the first parent cell
            // brings up; "Defaults..." opens the dialog titled "Default".
            CTestMenuPick pick;
            pick.Choose(entry);
            chart.BoxEvent(chart.CellBoxes(0).first()->Id(), false, at);
        }
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(titles, QStringList({"Ancestor Cell Settings - G3/4 Specific", "Ancestor Cell Settings - Default",
                                      "Ancestor Cell Settings - G1/4 Specific", "Ancestor Cell Settings - 4G Specific",
                                      "Ancestor Cell Settings - Default", "Ancestors Box Settings"}));
        // All six dialogs were asked to centre at the point the event came with.
        QCOMPARE(centres, QList<QPoint>() << at << at << at << at << at << at);
        Q_UNUSED(iface);
    }

    // A picture newly chosen for the ancestors box brings the advice on cropping;
    // one that was there already, and the cell dialogs, bring nothing.
    void panelPictureGivesCroppingAdvice()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("emblem.png"));
        // A 40 × 20 image saved in the temporary folder serves as the picture to choose.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(path));
        // Each message box is answered with OK, and its text is recorded.
        CTestMessageBoxAnswerer answerer;
        answerer.Answer(QMessageBox::Ok);
        CTestDialogDriver driver;
        // Makes the photo tab current, queues a file-dialog callback that selects the image and
        // accepts, clicks the picture's select button, then accepts the properties dialog.
        auto choose = [&](QDialog& dialog) {
            auto& tabs = dynamic_cast<CCmnThemedFormBoxPropertiesTabDialog&>(dialog);
            tabs.SetCurrentTab(tabs.m_photoTab);
            driver.Then([path](QDialog& files) {
                auto& fileDialog = static_cast<QFileDialog&>(files);
                if (QWidget* focus = fileDialog.focusWidget())
                    focus->clearFocus();
                fileDialog.selectFile(path);
                return int(QDialog::Accepted);
            });
            tabs.m_photoTab->Panel()->PicCtrl()->SelectButton()->click();
            return CTestDialogDriver::Accept(dialog);
        };
        driver.Then(choose);
        QVERIFY(iface.EditPanelProperties(QPoint(-1, -1)));
        // The first choice brings exactly one message, the advice about the ancestor's photo, and
        // puts a picture into the panel's data.
        QCOMPARE(answerer.shown.size(), 1);
        QVERIFY2(answerer.shown.first().shownText.contains(QStringLiteral("You have set a photo for the ancestor.")),
                 qPrintable(answerer.shown.first().shownText));
        const auto* data = chart.Theme().EltAs<CCmnThemedFormBoxGenericDataElt>(
            QStringLiteral("PEDIGREE-ANCESTORSPANEL0-DATA"), nullptr);
        QVERIFY(data && data->content.picture.picture != CCmnPicture());

        // Choosing the same picture again, and OK on the cell defaults, add no message: the count
        // stays 1.
        driver.Then(choose);
        QVERIFY(iface.EditPanelProperties(QPoint(-1, -1)));
        driver.Then([](QDialog& dialog) { return CTestDialogDriver::Accept(dialog); });
        QVERIFY(iface.EditCellDefaultProperties(QPoint(-1, -1)));
        QCOMPARE(answerer.shown.size(), 1);
        QCOMPARE(driver.unexpected, 0);
        QCOMPARE(answerer.unexpected, 0);
    }

    // In design mode the side panel offers the panel's and the cells' settings, a
    // button per generation shown; out of it none.
    void sidePanelButtons()
    {
        SChart chart;
        CBioRegThemedFormInterface& iface = *chart.iface;
        // Texts of the visible buttons from the panel's button up to the one before the title's,
        // in command order.
        auto shown = [&] {
            QStringList texts;
            for (int which = I::ChartSettings_Panel; which < I::ChartSettings_Title; ++which)
                if (iface.ChartSettingsButton(which)->isVisible())
                    texts << iface.ChartSettingsButton(which)->text();
            return texts;
        };
        // Outside design mode no panel or cell button is shown.
        QCOMPARE(shown(), QStringList());
        iface.DesignModeCheckBox()->setChecked(true);
        QApplication::processEvents();
        QCOMPARE(shown(), QStringList({"Ancestors Box Settings", "Ancestor Cell Settings - Defaults",
                                       "Ancestor Cell Settings - 4G Specific",
                                       "Ancestor Cell Settings - G1/4 Specific",
                                       "Ancestor Cell Settings - G2/4 Specific",
                                       "Ancestor Cell Settings - G3/4 Specific",
                                       "Ancestor Cell Settings - G4/4 Specific"}));
        // Index 1 of the generations box gives a two-generation chart: one button per generation
        // shown, G1/2 and G2/2.
        iface.GenerationsComboBox()->setCurrentIndex(1);
        QApplication::processEvents();
        QCOMPARE(shown(), QStringList({"Ancestors Box Settings", "Ancestor Cell Settings - Defaults",
                                       "Ancestor Cell Settings - 2G Specific",
                                       "Ancestor Cell Settings - G1/2 Specific",
                                       "Ancestor Cell Settings - G2/2 Specific"}));
        // A button opens its dialog where the window system puts it.
        CTestDialogDriver driver;
        QString title;
        driver.Then([&](QDialog& dialog) {
            title = dialog.windowTitle();
            return CTestDialogDriver::Reject(dialog);
        });
        // With two generations shown, Gen0 + 1 opens the G2/2 dialog.
        iface.ChartSettingsButton(I::ChartSettings_Gen0 + 1)->click();
        QCOMPARE(title, QStringLiteral("Ancestor Cell Settings - G2/2 Specific"));
        QCOMPARE(driver.unexpected, 0);
    }
};

QTEST_MAIN(CBioRegAncestryPanelDialogsUiTest)
#include "BioRegAncestryPanelDialogsUiTest.moc"

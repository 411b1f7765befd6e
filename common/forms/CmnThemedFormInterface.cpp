/*
 * Drives a themed form shown on a printable scene: a splitter with a page stack on the left and,
 * on the right, the scene widget beside a scrolling side panel. The constructor makes the controls
 * and lists each as a side-panel entry with a kind, an order and a design flag. CreateWidgets then
 * builds the widgets once and lays those entries out through LayOutSidePanel. Open creates the
 * form, and SetForm connects it and shows its page. The scene widget's allocate and populate
 * signals give each context a new graphics scene filled with the form's items.
 * UpdateDesignControls, run after most changes, syncs the controls' check state, visibility and
 * enabled state with the form, its settings and design mode.
 */
#include "common/forms/CmnThemedFormInterface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnThemedForm.h"
#include "common/forms/CmnThemedFormSettings.h"
#include "common/forms/CmnThemeEltGetters.h"
#include "common/forms/CmnThemedFormStickyState.h"
#include "common/forms/themes/CmnThemedFormBoxGenericLayoutElt.h"
#include "common/forms/themes/CmnThemes.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/printing/CmnGraphicsView.h"
#include "common/printing/CmnPrintParams.h"
#include "common/text/CmnWidgetFunctions.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDxTypedNumber.h"
#include "common/widgets/CmnFontComboBox.h"
#include "common/widgets/CmnFontCtrl.h"
#include "common/widgets/CmnFontDescription.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnSplitter.h"
#include "common/widgets/CmnStackedWidget.h"
#include "common/widgets/CmnToolButton.h"
#include "common/widgets/CmnWidget.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
// QSettings key for the splitter state, under the interface's name; a name "Chart" gives
// "Chart/splitterstate".
QString SplitterKey(const QString& name)
{
    return name + QStringLiteral("/splitterstate");
}

// QSettings key for whether the side panel shows. It is read in the constructor and written in the
// destructor.
QString SidePanelKey(const QString& name)
{
    return name + QStringLiteral("/rightsidepanelvisible");
}

// Maps ornament index 0..3 to its settings flag by reference, so callers can set it. Any other
// index falls to the right footer flag.
bool& OrnamentFlag(CCmnThemedFormSettings& settings, int index)
{
    switch (index)
    {
    case 0:
        return settings.fShowLeftHeaderOrnament;
    case 1:
        return settings.fShowRightHeaderOrnament;
    case 2:
        return settings.fShowLeftFooterOrnament;
    default:
        return settings.fShowRightFooterOrnament;
    }
}

// Read-only counterpart of OrnamentFlag. It returns false for an index outside 0..3 rather than
// falling to the last flag.
bool OrnamentShown(const CCmnThemedFormSettings& settings, int index)
{
    const bool flags[4] = {settings.fShowLeftHeaderOrnament, settings.fShowRightHeaderOrnament,
                           settings.fShowLeftFooterOrnament, settings.fShowRightFooterOrnament};
    return index >= 0 && index < 4 && flags[index];
}

// Builds a one-widget state for CmnApplyControlGroupState. Callers pass 0 or 1 as checked, or
// leave the default -1 when they give no check state.
CCmnControlGroupState GroupState(QWidget* widget, bool fVisible, bool fEnabled, int checked = -1)
{
    CCmnControlGroupState state;
    state.widgets.append(widget);
    state.visible = fVisible;
    state.enabled = fEnabled;
    state.checked = checked;
    return state;
}

// The side panel's area: as wide as the panel with room for the vertical scroll bar,
// so that it never scrolls across, and as high as the panel where there is room; a
// lower window shows the panel's top and scrolls it down.
class CSidePanelScrollArea : public CCmnContentsScrollArea
{
public:
    // Set at construction, so the area never scrolls across.
    explicit CSidePanelScrollArea(QWidget* parent) : CCmnContentsScrollArea(parent) { SetScrollsVerticallyOnly(); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The base filter runs first and its result is returned unchanged; the relayout below only
        // adds to it.
        const bool fResult = CCmnContentsScrollArea::eventFilter(object, event);
        // Controls shown or hidden (design mode) change what the panel needs: the
        // view beside it is laid out again, or the panel would keep the width it
        // first had. At once, as the toolkit lays out the parents of a control it
        // shows, so that the panel and the chart beside it change together.
        if (object == widget() && event->type() == QEvent::LayoutRequest)
        {
            // Walks up the parents that have a layout, activating each. It stops after the first
            // window, or at a parent without a layout.
            for (QWidget* parent = parentWidget(); parent && parent->layout(); parent = parent->parentWidget())
            {
                parent->layout()->activate();
                if (parent->isWindow())
                    break;
            }
        }
        return fResult;
    }
};
} // namespace

// Makes every control on the given parent and lists it in m_sidePanelControls. Nothing is laid out
// here: CreateWidgets does that later, once.
CCmnThemedFormInterface::CCmnThemedFormInterface(const QString& name, QWidget* parent)
    : CCmnInterface(name),
      m_printParams(QSharedPointer<CCmnPrintParams>::create()),
      m_controlParent(parent),
      m_themes(QSharedPointer<CCmnThemes>::create())
{
    // Mouse modes.
    const int iconExtent = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    const QSize iconSize(iconExtent, iconExtent);
    // Both buttons join the exclusive group below, so checking one unchecks the other.
    // UpdateDesignControls sets which one is checked from the form's pan state.
    m_pointButton = CmnMakeToolButton(QStringLiteral(":/cmn/toolbuttons/cursor-arrow"), iconSize, tr("Point"), true,
                                      false, parent);
    m_panButton = CmnMakeToolButton(QStringLiteral(":/cmn/toolbuttons/cursor-openhand"), iconSize, tr("Pan"), true,
                                    false, parent);
    connect(m_pointButton, &QAbstractButton::clicked, this, &CCmnThemedFormInterface::Slot_clicked_MouseMode_Point);
    connect(m_panButton, &QAbstractButton::clicked, this, &CCmnThemedFormInterface::Slot_clicked_MouseMode_Pan);
    m_mouseModeGroup = new QButtonGroup(this);
    m_mouseModeGroup->setExclusive(true);
    m_mouseModeGroup->addButton(m_pointButton);
    m_mouseModeGroup->addButton(m_panButton);

    // Design mode.
    m_designModeCheckBox = new CCmnCheckBox(tr("Design Mode"), parent);
    m_designModeCheckBox->setToolTip(tr("Show design options"));
    connect(m_designModeCheckBox, &QCheckBox::stateChanged, this,
            &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_DesignMode);
    CCmnSidePanelControl designControl;
    designControl.kind = CCmnSidePanelControl::Kind_CheckBox;
    // Not a design entry, so it shares the checkbox group with the ornament switches (orders 99 to
    // 301). Order 400 sorts it after all four.
    designControl.order = 400;
    designControl.widget = m_designModeCheckBox;
    m_sidePanelControls.append(designControl);

    // Side-panel toggle.
    m_sidePanelToggleAction = new QAction(this);
    connect(m_sidePanelToggleAction, &QAction::triggered, this,
            &CCmnThemedFormInterface::Slot_triggered_RightSidePanelToggle);
    m_sidePanelToggleButton = new CCmnPushButton(parent);
    m_sidePanelToggleButton->SetAction(m_sidePanelToggleAction);
    // An unnamed interface neither reads nor saves this, so m_fSidePanelVisible keeps its initial
    // value.
    if (!Name().isEmpty())
        m_fSidePanelVisible = QSettings().value(SidePanelKey(Name()), true).toBool();
    // The action's text must match the loaded visibility before the toolbar and the menu show it.
    UpdateSidePanelToggleText();

    // The base font of the form: the font of "CMN-DEFAULT". Shown in design mode, it
    // keeps to the width the panel's other controls give it, so that ticking design
    // mode does not take the chart's room: the face on a line of its own, and the face
    // and style boxes as wide as the panel rather than as the longest face or style
    // installed (their lists show those whole).
    m_baseFontCtrl = new CCmnFontCtrl(this,
                                      CCmnFontCtrl::Flag_Face | CCmnFontCtrl::Flag_Style | CCmnFontCtrl::Flag_Size |
                                          CCmnFontCtrl::Flag_NoStretch | CCmnFontCtrl::Flag_NoMargins |
                                          CCmnFontCtrl::Flag_TwoRows,
                                      tr("base form font"));
    // Only the face and style boxes are narrowed; the size box keeps its own policy.
    for (QComboBox* combo : {static_cast<QComboBox*>(m_baseFontCtrl->FaceCombo()),
                             static_cast<QComboBox*>(m_baseFontCtrl->StyleCombo())})
    {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // With this policy each box asks for about 8 characters plus its icon, whatever the
        // longest face or style installed.
        combo->setMinimumContentsLength(8);
    }
    connect(m_baseFontCtrl, &CCmnFontCtrl::SignalFontChanged, this,
            &CCmnThemedFormInterface::Slot_SignalFontChanged_Props_Default_TextFont);
    connect(m_baseFontCtrl, &CCmnFontCtrl::SignalSizeEntered, this,
            &CCmnThemedFormInterface::Slot_SignalSizeEntered_Props_Default_TextFont);
    CCmnSidePanelControl fontControl;
    fontControl.kind = CCmnSidePanelControl::Kind_Font;
    // A design entry. LayOutSidePanel places every non-design group before any design group, and
    // UpdateDesignControls hides these widgets outside design mode.
    fontControl.fDesign = true;
    fontControl.order = 100;
    fontControl.layout = m_baseFontCtrl->Layout();
    m_sidePanelControls.append(fontControl);

    // Ornament switches, in the order left header, right header, left footer, right
    // footer.
    static const int orders[4] = {99, 101, 299, 301};
    using TSlot = void (CCmnThemedFormInterface::*)(int);
    static const TSlot ornamentSlots[4] = {
        &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftHeaderOrnament,
        &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament,
        &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftFooterOrnament,
        &CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament,
    };
    // Index i is the same in m_ornamentCheckBoxes, ornamentSlots, OrnamentFlag and ToggleOrnament,
    // so all of them must keep one order.
    for (int i = 0; i < 4; ++i)
    {
        // Made without text. UpdateDesignTexts names each switch from the form's box names once a
        // form is set.
        m_ornamentCheckBoxes[i] = new CCmnCheckBox(parent);
        connect(m_ornamentCheckBoxes[i], &QCheckBox::stateChanged, this, ornamentSlots[i]);
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_CheckBox;
        control.order = orders[i];
        control.widget = m_ornamentCheckBoxes[i];
        m_sidePanelControls.append(control);
    }

    // The box-properties commands, offered in the box menus and, in design mode, as
    // buttons of the side panel.
    using TCommandSlot = void (CCmnThemedFormInterface::*)();
    // Indexed like BoxCommandAction and m_boxCommandButtons, so the slots must stay in command
    // order.
    static const TCommandSlot commandSlots[BoxCommandCount] = {
        &CCmnThemedFormInterface::Slot_triggered_Props_Default,
        &CCmnThemedFormInterface::Slot_triggered_Props_Root,
        &CCmnThemedFormInterface::Slot_triggered_Props_Header,
        &CCmnThemedFormInterface::Slot_triggered_Props_Footer,
        &CCmnThemedFormInterface::Slot_triggered_Props_LeftHeaderOrnament,
        &CCmnThemedFormInterface::Slot_triggered_Props_RightHeaderOrnament,
        &CCmnThemedFormInterface::Slot_triggered_Props_LeftFooterOrnament,
        &CCmnThemedFormInterface::Slot_triggered_Props_RightFooterOrnament,
    };
    // Each section's settings just before its ornaments.
    static const int buttonOrders[BoxCommandCount] = {100, 200, 298, 498, 299, 301, 499, 501};
    // Sorted by buttonOrders, the buttons read in slot order: default 100, root 200, header 298,
    // its ornaments 299 and 301, footer 498, its ornaments 499 and 501.
    for (int i = 0; i < BoxCommandCount; ++i)
    {
        // The menu and the button share this action, and it is connected here, so both reach the
        // same slot.
        QAction* action = BoxCommandAction(i);
        connect(action, &QAction::triggered, this, commandSlots[i]);
        m_boxCommandButtons[i] = new CCmnPushButton(parent);
        m_boxCommandButtons[i]->SetAction(action);
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_Button;
        control.fDesign = true;
        control.order = buttonOrders[i];
        control.widget = m_boxCommandButtons[i];
        m_sidePanelControls.append(control);
    }

    // The stack starts with the empty label page and falls back to it whenever no form page shows.
    // Other pages must come through AddStackPage.
    m_pageStack = new CCmnStackedWidget(parent);
    m_emptyPage = new QLabel(QString(), m_pageStack);
    m_pageStack->addWidget(m_emptyPage);
    m_pageStack->setCurrentWidget(m_emptyPage);
}

CCmnThemedFormInterface::~CCmnThemedFormInterface()
{
    // The forms go before the scenes their boxes live on.
    m_form.reset();
    m_retiredForm.reset();
    // Never laid out: the font control's widgets have no parent to take them.
    if (!m_sidePanel && m_baseFontCtrl && m_baseFontCtrl->Layout())
    {
        // The widgets are collected before the layout is deleted, because deleting a layout leaves
        // its widgets alive.
        QLayout* layout = m_baseFontCtrl->Layout();
        const QList<QWidget*> widgets = CmnLayoutWidgets(layout);
        delete layout;
        qDeleteAll(widgets);
    }
    // The splitter state is saved only if the user dragged the splitter or a saved state already
    // existed, so an untouched default writes nothing. The panel's visibility is saved every time.
    if (!Name().isEmpty())
    {
        if (m_splitter && m_fSplitterSetByUser)
            CmnSaveSplitterState(m_splitter, SplitterKey(Name()));
        QSettings().setValue(SidePanelKey(Name()), m_fSidePanelVisible);
    }
}

void CCmnThemedFormInterface::CreateWidgets()
{
    // Runs once: once m_sceneWidget exists, a later call returns here.
    if (m_sceneWidget)
        return;
    QWidget* parent = m_controlParent.data();

    CCmnSceneWidgetOptions options;
    options.flags = 0x6F7;
    // Orientation 1 is the value that RefreshSceneWidget and Slot_scene_OrientationChanged treat
    // as landscape.
    options.initialOrientation = 1;
    options.strings[CCmnSceneWidgetOptions::SavePdfText] = tr("PDF");
    options.strings[CCmnSceneWidgetOptions::SaveImageText] = tr("JPEG");
    options.strings[CCmnSceneWidgetOptions::PrintText] = tr("Print");
    options.strings[CCmnSceneWidgetOptions::PreviewText] = tr("Print Preview");
    // m_sceneControls goes to the scene widget here, and the side-panel entries below are built
    // from it.
    m_sceneWidget = new CCmnSceneWidget(options, *m_printParams, &m_sceneControls, parent);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalAllocateScene, this, &CCmnThemedFormInterface::Slot_scene_Allocate);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalPopulateScene, this, &CCmnThemedFormInterface::Slot_scene_Populate);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalOrientationChanged, this,
            &CCmnThemedFormInterface::Slot_scene_OrientationChanged);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalPrintParamsChanged, this,
            &CCmnThemedFormInterface::Slot_scene_PrintParamsChanged);
    // The row of tool buttons: mouse modes, then the scene widget's view, margins and
    // orientation buttons.
    QList<QWidget*> rowWidgets{m_pointButton, m_panButton};
    rowWidgets += m_sceneControls.viewButtons;
    rowWidgets += m_sceneControls.marginsButtons;
    rowWidgets += m_sceneControls.orientationButtons;
    CCmnSidePanelControl row;
    row.kind = CCmnSidePanelControl::Kind_ToolButtonRow;
    row.order = 100;
    // Order 100, but it is the only tool-button row listed here, so its order only matters against
    // other rows of that kind.
    row.layout = CmnMakeBoxLayoutFromWidgets(CmnBox_Horizontal | CmnBox_NoMargins | CmnBox_Filler, rowWidgets);
    m_sidePanelControls.append(row);
    // Each selector gives a label text and its widget. All share order 200, and the stable sort
    // keeps them in m_sceneControls order.
    for (const auto& selector : m_sceneControls.selectors)
    {
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_Labelled;
        control.order = 200;
        control.labelText = selector.first;
        control.widget = selector.second;
        m_sidePanelControls.append(control);
    }

    m_sidePanel = new CCmnWidget(parent);
    // Lays out every entry listed so far. This is the only call, so an entry appended after it
    // never reaches the panel.
    LayOutSidePanel();
    // Its controls, in design mode above all and with larger text, can be more than
    // the screen is high: the window keeps to the screen and the panel scrolls.
    m_sidePanelArea = new CSidePanelScrollArea(parent);
    m_sidePanelArea->setWidget(m_sidePanel);

    m_viewArea = new CCmnWidget(parent);
    auto* grid = new QGridLayout(m_viewArea);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(m_sceneWidget, 1);
    // Stretch 1 against 0: the scene widget takes all spare width, and the side panel gets only
    // what it asks for.
    box->addWidget(m_sidePanelArea, 0);
    grid->addLayout(box, 0, 0);

    m_splitter = new CCmnSplitter(Qt::Horizontal, parent);
    CCmnWidget* leftPane = CmnMakeSplitterPaneForWidget(m_pageStack, Qt::AlignLeft);
    // Ignored sizes let the splitter shrink the pane freely down to the minimum set next. With an
    // average character width of 7 pixels, that minimum is 84 pixels wide.
    leftPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // However small the window, the list keeps room for the start of a name and its
    // Find box and count their height; the user can still drag it shut.
    leftPane->setMinimumSize(12 * leftPane->fontMetrics().averageCharWidth(),
                             m_pageStack->minimumSizeHint().height());
    m_splitter->addWidget(leftPane);
    m_splitter->addWidget(CmnMakeSplitterPaneForWidget(m_viewArea, Qt::AlignRight));
    // Only the view pane grows with the window; the list keeps its width.
    m_splitter->setStretchFactor(1, 1);
    if (!Name().isEmpty())
    {
        // Checked before restoring, so that a saved state is saved again on exit even if the
        // splitter is not moved this time.
        m_fSplitterSetByUser = QSettings().contains(SplitterKey(Name()));
        CmnRestoreSplitterState(m_splitter, SplitterKey(Name()));
    }
    // Any drag marks the layout as the user's, so the destructor saves it.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_fSplitterSetByUser = true; });

    // Sets the starting state. With no form yet, the ornament switches, the design entries and the
    // design-mode box are hidden, and the mouse-mode buttons are disabled.
    UpdateDesignControls();
}

// Groups entries by design flag first (non-design above), then by kind in the order of kinds, then
// by order within a group. A blank label separates consecutive groups. An entry whose kind is
// missing from kinds is never laid out.
void CCmnThemedFormInterface::LayOutSidePanel()
{
    auto* vbox = new QVBoxLayout(m_sidePanel);
    vbox->setSpacing(0);
    // Side margins only; the blank labels give the vertical room.
    vbox->setContentsMargins(5, 0, 5, 0);

    static const int kinds[6] = {CCmnSidePanelControl::Kind_ToolButtonRow, CCmnSidePanelControl::Kind_Font,
                                 CCmnSidePanelControl::Kind_Labelled,      CCmnSidePanelControl::Kind_Other,
                                 CCmnSidePanelControl::Kind_Button,        CCmnSidePanelControl::Kind_CheckBox};
    bool fFirst = true;
    for (const bool fDesign : {false, true})
    {
        for (const int kind : kinds)
        {
            QList<CCmnSidePanelControl> group;
            for (const CCmnSidePanelControl& control : m_sidePanelControls)
                if (control.kind == kind && control.fDesign == fDesign)
                    group.append(control);
            if (group.isEmpty())
                continue;
            std::stable_sort(group.begin(), group.end(),
                             [](const CCmnSidePanelControl& a, const CCmnSidePanelControl& b) {
                                 return a.order < b.order;
                             });
            // fFirst keeps a spacer from coming before the first non-empty group, whatever its
            // kind or design flag.
            if (!fFirst)
                vbox->addWidget(new QLabel(QStringLiteral(" ")));
            fFirst = false;

            // One labelled entry turns its whole group into a two-column grid; unlabelled entries
            // in that group leave column 0 empty.
            const bool fLabelled = std::any_of(group.begin(), group.end(), [](const CCmnSidePanelControl& control) {
                return control.label || !control.labelText.isEmpty();
            });
            if (fLabelled)
            {
                auto* grid = new QGridLayout;
                grid->setContentsMargins(0, 0, 0, 0);
                for (int row = 0; row < group.size(); ++row)
                {
                    const CCmnSidePanelControl& control = group[row];
                    QLabel* label = control.label;
                    // An entry's own label wins over labelText. A label made here from labelText
                    // gets its parent only when the grid's widget takes it.
                    if (!label && !control.labelText.isEmpty())
                        label = new QLabel(control.labelText);
                    if (label)
                        grid->addWidget(label, row, 0, Qt::AlignLeft);
                    // An entry with both a widget and a layout adds only the widget; one with
                    // neither adds just its label.
                    if (control.widget)
                        grid->addWidget(control.widget, row, 1);
                    else if (control.layout)
                        grid->addLayout(control.layout, row, 1, Qt::AlignLeft);
                }
                vbox->addLayout(grid);
            }
            else
            {
                for (const CCmnSidePanelControl& control : group)
                {
                    if (control.widget)
                        vbox->addWidget(control.widget, 0);
                    else if (control.layout)
                        vbox->addLayout(control.layout, 0);
                }
            }
        }
    }
    // The last blank label has stretch 1, so spare height gathers below the controls rather than
    // between groups.
    vbox->addWidget(new QLabel(QStringLiteral(" ")), 1);
    // The controls come from this interface, its subclasses and the scene widget, made
    // in another order than the panel shows them: Tab goes down the panel as it reads.
    CmnSetTabOrderByLayout(vbox);
}

// Null until CreateWidgets has run.
QWidget* CCmnThemedFormInterface::MainWidget()
{
    return m_splitter.data();
}

// Makes new parentless wrapper widgets on each call. The left item holds the scene widget's output
// buttons; the right-aligned item holds the side-panel toggle.
QList<CCmnToolBarItem> CCmnThemedFormInterface::ToolBarItems()
{
    const QSet<QString> all{QStringLiteral("*")};
    auto* outputs = new CCmnWidget;
    outputs->setLayout(CmnMakeBoxLayoutFromWidgets(CmnBox_Horizontal | CmnBox_NoMargins, m_sceneControls.outputButtons));
    auto* toggle = new CCmnWidget;
    toggle->setLayout(CmnMakeBoxLayoutFromWidgets(CmnBox_Horizontal | CmnBox_NoMargins, {m_sidePanelToggleButton}));
    CCmnToolBarItem left;
    left.components = all;
    left.widget = outputs;
    CCmnToolBarItem right;
    right.components = all;
    right.widget = toggle;
    right.fRightAligned = true;
    return {left, right};
}

// The View menu gets the same toggle action as the toolbar button, so its text changes in both
// places.
QList<CCmnInterfaceMenuItems> CCmnThemedFormInterface::MenuItems()
{
    CCmnMenuItem item;
    item.action = m_sidePanelToggleAction;
    return {CCmnInterfaceMenuItems({QStringLiteral("*")}, QStringLiteral("View"), {item})};
}

// ---- Open, close, flags -----------------------------------------------------------

bool CCmnThemedFormInterface::Open(const QString& component, const QString& caption)
{
    // The old form, settings and state are dropped before the base Open, so a failed Open leaves
    // none of them behind.
    ReleaseForm();
    m_currentSettings.reset();
    m_currentStickyState.reset();
    if (!CCmnInterface::Open(component, caption))
        return false;
    // The form is made only after the base accepts the component. The scene is then shown or
    // released, and the controls follow.
    CreateForm(component);
    RefreshSceneWidget(ShowsView());
    UpdateDesignControls();
    return true;
}

void CCmnThemedFormInterface::Close()
{
    ReleaseForm();
    m_currentSettings.reset();
    m_currentStickyState.reset();
    m_pageStack->setCurrentWidget(m_emptyPage);
    CCmnInterface::Close();
}

void CCmnThemedFormInterface::SetPrintParams(const QSharedPointer<CCmnPrintParams>& printParams)
{
    // A null pointer is replaced by a new default, so m_printParams is never null and
    // RefreshSceneWidget dereferences it unchecked.
    m_printParams = printParams ? printParams : QSharedPointer<CCmnPrintParams>::create();
}

void CCmnThemedFormInterface::SetThemes(const QSharedPointer<CCmnThemes>& themes)
{
    // A null set is kept; CurrentTheme then returns an empty theme.
    m_themes = themes;
}

void CCmnThemedFormInterface::SetActive(bool fActive)
{
    CCmnInterface::SetActive(fActive);
    // An inactive interface also shows the empty page, though its form stays installed.
    RefreshSceneWidget(ShowsView());
    if (!fActive)
        m_pageStack->setCurrentWidget(m_emptyPage);
    UpdateDesignControls();
}

void CCmnThemedFormInterface::SetEnabled(bool fEnabled)
{
    CCmnInterface::SetEnabled(fEnabled);
    RefreshSceneWidget(ShowsView());
    UpdateDesignControls();
}

// Only stores the pointers and refreshes nothing. RefreshSceneWidget later reads the settings'
// landscape flag.
void CCmnThemedFormInterface::SetCurrentSettingsAndState(const QSharedPointer<CCmnThemedFormSettings>& settings,
                                                         const QSharedPointer<CCmnThemedFormStickyState>& state)
{
    m_currentSettings = settings;
    m_currentStickyState = state;
}

const CCmnTheme& CCmnThemedFormInterface::CurrentTheme() const
{
    // A function-static empty theme gives a valid reference when there is no theme set.
    static const CCmnTheme empty;
    return m_themes ? m_themes->Current() : empty;
}

void CCmnThemedFormInterface::AddStackPage(QWidget* page)
{
    // A null page is ignored. A form's page must be added here before SetForm can show it.
    if (page)
        m_pageStack->addWidget(page);
}

// ---- The installed form -------------------------------------------------------------

void CCmnThemedFormInterface::SetForm(const QSharedPointer<CCmnThemedForm>& form)
{
    m_form = form;
    // Passing null shows the empty page and stops there.
    if (!m_form)
    {
        m_pageStack->setCurrentWidget(m_emptyPage);
        return;
    }
    connect(m_form.data(), &CCmnForm::SignalDividerMoved, this, &CCmnThemedFormInterface::Slot_FormDividerMoved);
    connect(m_form.data(), &CCmnForm::SignalBoxEvent, this, &CCmnThemedFormInterface::Slot_FormBoxEvent);
    // Placeholders are switched on for every form installed here.
    m_form->SetShowPlaceholders(true);
    QWidget* page = m_form->PageWidget();
    // The form's page shows only if it is already in the stack; otherwise the empty page shows.
    if (page && m_pageStack->indexOf(page) >= 0)
        m_pageStack->setCurrentWidget(page);
    else
        m_pageStack->setCurrentWidget(m_emptyPage);
    // Names the ornament switches and the command actions after this form.
    UpdateDesignTexts();
}

void CCmnThemedFormInterface::ReleaseForm()
{
    // Drops every connection from the form to this object, the divider and box-event slots alike,
    // before the pointer goes.
    if (m_form)
        disconnect(m_form.data(), nullptr, this, nullptr);
    m_form.reset();
    m_pageStack->setCurrentWidget(m_emptyPage);
}

void CCmnThemedFormInterface::RefreshFormRecord(const QSharedPointer<CCmnThemedFormStickyState>& state,
                                                int changeHint)
{
    // Acts only on the installed form's own state object: the pointers must match, not just the
    // contents.
    if (!m_form || !state || m_form->StickyState() != state)
        return;
    // Box data first, then layout, so that the layout is worked out from the new data.
    m_form->RefreshBoxData(changeHint);
    m_form->UpdateLayout();
    UpdateDesignControls();
}

// ---- Scenes ---------------------------------------------------------------------------

void CCmnThemedFormInterface::RefreshSceneWidget(bool fShow)
{
    if (!m_sceneWidget)
        return;
    // Blocks this object's slots, so the orientation and print-parameter signals raised while
    // syncing do not write back into the settings.
    CCmnSlotBlocker blocker(this);
    if (!fShow)
    {
        // When the view is not shown, the scene is released and nothing is synced.
        m_sceneWidget->ReleaseViewScene();
        return;
    }
    // Without settings, the widget keeps its current orientation.
    if (m_currentSettings)
        m_sceneWidget->m_nOrientation = m_currentSettings->landscape ? 1 : 0;
    m_sceneWidget->SyncOrientationButtons();
    m_sceneWidget->m_printParams = *m_printParams;
    m_sceneWidget->SyncPrinterCombo();
    // The pan state is read before Relayout and set again after it, so a form present after the
    // relayout keeps its mouse mode.
    const bool fPan = m_form ? m_form->ClicksDisabled() : false;
    m_sceneWidget->Relayout();
    if (m_form)
        m_form->SetClicksDisabled(fPan);
}

void CCmnThemedFormInterface::Slot_scene_Allocate(CCmnSceneWidget* pSceneWidget,
                                                  ECmnSceneContextFlags eSceneContextFlags)
{
    if (!pSceneWidget)
        return;
    // No parent object: the shared pointers are the scene's only owners.
    const QSharedPointer<CCmnGraphicsScene> scene(new CCmnGraphicsScene);
    // The scene goes to the widget first. Only a screen scene is also kept here, in m_screenScene,
    // after the form on the old scene is released.
    pSceneWidget->SetScene(eSceneContextFlags, scene);
    if (eSceneContextFlags & CmnSceneContext_Screen)
    {
        // The old form's items lived on the old scene.
        ReleaseForm();
        m_screenScene = scene;
    }
}

void CCmnThemedFormInterface::Slot_scene_Populate(CCmnGraphicsScene* pScene, ECmnSceneContextFlags eSceneContextFlags)
{
    if (!pScene || !m_sceneWidget)
        return;
    // The form is laid out on the printable page, not on the whole paper: what lies
    // in the printer's margins would be cut off on paper and in saved files. The
    // invisible item gives every scene at least the page's extent.
    auto* page = new QGraphicsRectItem(m_sceneWidget->PageRect());
    page->setPen(Qt::NoPen);
    page->setBrush(Qt::NoBrush);
    pScene->addItem(page);
    PopulateScene(m_sceneWidget, pScene, eSceneContextFlags, page);
}

void CCmnThemedFormInterface::Slot_scene_OrientationChanged()
{
    // Skipped while RefreshSceneWidget pushes the orientation into the widget, so only a user
    // change reaches the settings.
    if (SlotsBlocked() || !m_form || !m_sceneWidget)
        return;
    CCmnSlotBlocker blocker(this);
    // Orientation 1 is stored as landscape 1 and anything else as 0; RefreshSceneWidget maps it
    // back.
    if (m_form->Settings())
        m_form->Settings()->landscape = m_sceneWidget->m_nOrientation == 1 ? 1 : 0;
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_scene_PrintParamsChanged()
{
    if (SlotsBlocked() || !m_sceneWidget)
        return;
    // The widget's values are copied into the shared object, so every holder of m_printParams sees
    // the change.
    CCmnSlotBlocker blocker(this);
    *m_printParams = m_sceneWidget->m_printParams;
    emit SettingsModified();
}

// ---- Design controls and commands ---------------------------------------------------

void CCmnThemedFormInterface::UpdateDesignControls()
{
    // Blocks slots, so setting check states below does not run the checkbox and mouse-mode
    // handlers.
    CCmnSlotBlocker blocker(this);
    const bool fForm = !m_form.isNull();
    // Pan mode is the form's disabled clicks; without a form, Point shows checked.
    const bool fPan = fForm && m_form->ClicksDisabled();
    m_pointButton->setChecked(!fPan);
    m_panButton->setChecked(fPan);

    CmnApplyControlGroupState(GroupState(m_pointButton, true, fForm));
    CmnApplyControlGroupState(GroupState(m_panButton, true, fForm));
    for (int i = 0; i < 4; ++i)
    {
        // A switch shows only if the form has that ornament. Its check comes from the settings
        // flag, or 0 when there are no settings.
        const bool fExists = fForm && m_form->BoxNames().Ornament(i).IsActive();
        int checked = 0;
        if (fForm && m_form->Settings())
            checked = OrnamentFlag(*m_form->Settings(), i) ? 1 : 0;
        CmnApplyControlGroupState(GroupState(m_ornamentCheckBoxes[i], fExists, fForm, checked));
    }
    const bool fDesign = fForm && m_fDesignMode;
    // Only shown in design mode; filling the face box is not free, and this runs at
    // every change of the subject.
    if (fDesign && m_baseFontCtrl)
    {
        // The theme's CMN-DEFAULT face and size fill the control. An empty size text is replaced
        // by the fixed ";11;" text before the two are merged.
        const CCmnTheme& theme = CurrentTheme();
        const QString defaultElt = QStringLiteral("CMN-DEFAULT");
        const QString face =
            CmnThemeEltTextface(theme, m_defaultsTheme, defaultElt, m_form->BoxNames(), &m_autoParams, false).fontText;
        const QString size =
            CmnThemeEltTextsize(theme, m_defaultsTheme, defaultElt, m_form->BoxNames(), &m_autoParams, false).fontText;
        m_baseFontCtrl->SetFontText(CmnFontTextWithDefaults(face, size.isEmpty() ? QStringLiteral(";11;") : size));
    }
    if (m_baseFontCtrl && m_baseFontCtrl->Layout())
    {
        CCmnControlGroupState font;
        // Outside design mode the font widgets are hidden and disabled together.
        font.widgets = CmnLayoutWidgets(m_baseFontCtrl->Layout());
        font.visible = fDesign;
        font.enabled = fDesign;
        CmnApplyControlGroupState(font);
    }
    // The box-properties buttons.
    const CCmnThemedFormBoxNames* names = fForm ? &m_form->BoxNames() : nullptr;
    const CCmnThemedFormSettings* settings = fForm ? m_form->Settings().data() : nullptr;
    // names is null only without a form, and fDesign is false then, so the short-circuit never
    // reads it.
    const bool fRoot = fDesign && names->root.IsActive();
    // Header needs the header section in use and at least one header ornament box name from the
    // settings; Footer needs the same for the footer.
    const bool fHeader = fDesign && names->fHeaderSectionUsed && settings
                         && !settings->HeaderOrnamentBoxNames(*names).isEmpty();
    const bool fFooter = fDesign && names->fFooterSectionUsed && settings
                         && !settings->FooterOrnamentBoxNames(*names).isEmpty();
    // The four ornament entries start false and are worked out in the loop.
    const bool shown[BoxCommandCount] = {fDesign, fRoot, fHeader, fFooter, false, false, false, false};
    for (int i = 0; i < BoxCommandCount; ++i)
    {
        bool fShown = shown[i];
        // Commands from the left header ornament on map to ornament indexes 0..3 in OrnamentFlag's
        // order, so the last of the eight commands gives 3.
        if (i >= BoxCommand_LeftHeaderOrnament)
        {
            const int ornament = i - BoxCommand_LeftHeaderOrnament;
            fShown = fDesign && names->Ornament(ornament).IsActive() && settings
                     && OrnamentShown(*settings, ornament);
        }
        // A button is shown and enabled together, or hidden and disabled together.
        CmnApplyControlGroupState(GroupState(m_boxCommandButtons[i], fShown, fShown));
    }
    // The design-mode box shows only with a form, but is always enabled.
    CmnApplyControlGroupState(GroupState(m_designModeCheckBox, fForm, true));
    // Panel visibility is set again from m_fSidePanelVisible on each update.
    if (m_sidePanelArea)
        m_sidePanelArea->setVisible(m_fSidePanelVisible);
}

void CCmnThemedFormInterface::UpdateDesignTexts()
{
    if (!m_form)
        return;
    const CCmnThemedFormBoxNames& names = m_form->BoxNames();
    for (int i = 0; i < 4; ++i)
    {
        const CCmnThemedFormBoxName& name = names.Ornament(i);
        // A switch for an absent ornament keeps its earlier text; UpdateDesignControls hides it.
        if (!name.IsActive())
            continue;
        m_ornamentCheckBoxes[i]->setText(name.display);
        m_ornamentCheckBoxes[i]->setToolTip(tr("Hide or show the %1 Box").arg(name.display));
    }
    // The commands take the form's names (BoxCommandAction names them).
    for (int i = 0; i < BoxCommandCount; ++i)
        BoxCommandAction(i);
    // Only the Root action gets a tooltip here, with the root's display name lowercased: "Chart"
    // gives "Customize the chart".
    if (names.root.IsActive())
        m_boxCommandActions[BoxCommand_Root]->setToolTip(tr("Customize the %1").arg(names.root.display.toLower()));
}

// Tries the names in order and stops at the first one the form rebuilds on, refreshing the scene
// once. If none rebuilds, the box data and layout are refreshed in place. SettingsModified is
// emitted and the controls are updated with or without a form.
bool CCmnThemedFormInterface::ApplyThemeElements(const QStringList& eltNames, const QVariant& hint)
{
    bool fRebuilt = false;
    if (m_form)
    {
        for (const QString& name : eltNames)
        {
            if (m_form->ApplyTheme(name, CurrentTheme(), m_defaultsTheme, &m_autoParams, hint))
            {
                RefreshSceneWidget(ShowsView());
                fRebuilt = true;
                break;
            }
        }
        if (!fRebuilt && m_form)
        {
            m_form->ApplyBoxData();
            m_form->UpdateLayout();
        }
    }
    emit SettingsModified();
    UpdateDesignControls();
    return fRebuilt;
}

bool CCmnThemedFormInterface::ApplyThemeElement(const QString& eltName, const QVariant& hint)
{
    return ApplyThemeElements(QStringList{eltName}, hint);
}

bool CCmnThemedFormInterface::SetThemeAndApply(const CCmnTheme& theme, const QStringList& eltNames,
                                               const QVariant& hint)
{
    // Without a theme set the theme argument goes unused, yet the elements are still applied to
    // the empty current theme.
    if (m_themes)
        m_themes->SetCurrent(theme);
    return ApplyThemeElements(eltNames, hint);
}

bool CCmnThemedFormInterface::SetThemeAndApplyElement(const CCmnTheme& theme, const QString& eltName,
                                                      const QVariant& hint)
{
    return SetThemeAndApply(theme, QStringList{eltName}, hint);
}

void CCmnThemedFormInterface::FormSettingsChanged()
{
    RefreshSceneWidget(ShowsView());
    emit SettingsModified();
    UpdateDesignControls();
}

void CCmnThemedFormInterface::Slot_FormDividerMoved(int boxId, int)
{
    if (!m_form)
        return;
    // StoreBoxSplit takes the position from the box itself; the signal's second argument is not
    // used.
    m_form->StoreBoxSplit(boxId);
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_FormBoxEvent(CCmnFormBoxEvent* pBoxEvent)
{
    if (SlotsBlocked() || !pBoxEvent)
        return;
    // This event comes from the scene on screen now: what an earlier event's command
    // replaced is no longer delivering anything.
    m_retiredForm.reset();
    m_retiredScene.reset();
    // Local copies keep the form and scene alive. If the menu command replaces them, the old ones
    // move to m_retired* and last until the next event, rather than being destroyed while their
    // own event is still handled.
    const QSharedPointer<CCmnThemedForm> form = m_form;
    const QSharedPointer<CCmnGraphicsScene> scene = m_screenScene;
    // The controls are synced only when BoxContextMenu returns true.
    if (BoxContextMenu(pBoxEvent))
        UpdateDesignControls();
    if (m_form != form || m_screenScene != scene)
    {
        m_retiredForm = form;
        m_retiredScene = scene;
    }
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_DesignMode(int nState)
{
    if (SlotsBlocked())
        return;
    // Any nonzero state turns design mode on; an unchanged mode does nothing.
    const bool fOn = nState != 0;
    if (fOn == m_fDesignMode)
        return;
    m_fDesignMode = fOn;
    // With no screen scene the argument is false, and RefreshSceneWidget releases the view scene
    // instead of relaying it out.
    RefreshSceneWidget(m_sceneWidget && m_sceneWidget->Scene(CmnSceneContext_Screen));
    UpdateDesignControls();
}

void CCmnThemedFormInterface::Slot_clicked_MouseMode_Point(bool fChecked)
{
    // Reacts only to the button becoming checked, not to the exclusive group unchecking it.
    if (SlotsBlocked() || !fChecked || !m_form)
        return;
    m_form->SetClicksDisabled(false);
    UpdateDesignControls();
}

void CCmnThemedFormInterface::Slot_clicked_MouseMode_Pan(bool fChecked)
{
    if (SlotsBlocked() || !fChecked || !m_form)
        return;
    m_form->SetClicksDisabled(true);
    UpdateDesignControls();
}

void CCmnThemedFormInterface::Slot_SignalFontChanged_Props_Default_TextFont()
{
    if (SlotsBlocked() || !m_themes || !m_baseFontCtrl)
        return;
    QString fontText;
    // An empty font text leaves the theme alone.
    m_baseFontCtrl->GetFontText(&fontText);
    if (fontText.isEmpty())
        return;
    CCmnSlotBlocker blocker(this);
    // A copy of the current theme is edited, then installed and applied by
    // SetThemeAndApplyElement. The single font text is split into face and size, and both are
    // marked as set.
    CCmnTheme theme = CurrentTheme();
    const QString defaultElt = QStringLiteral("CMN-DEFAULT");
    // Given the defaults theme. A null result means CMN-DEFAULT is made new and added to the copy.
    auto* elt = theme.EltForEditAs<CCmnThemedFormBoxGenericLayoutElt>(defaultElt, &m_defaultsTheme);
    if (!elt)
    {
        elt = new CCmnThemedFormBoxGenericLayoutElt(defaultElt);
        theme.AddElt(elt);
    }
    elt->content.textface.fontText = CmnFontTextWithoutSize(fontText);
    elt->content.fUnsetTextface = false;
    elt->content.textsize.fontText = CmnFontTextSizeOnly(fontText);
    elt->content.fUnsetTextsize = false;
    SetThemeAndApplyElement(theme, defaultElt, QVariant());
}

void CCmnThemedFormInterface::Slot_SignalSizeEntered_Props_Default_TextFont()
{
    if (SlotsBlocked() || !m_baseFontCtrl || !m_baseFontCtrl->SizeCombo())
        return;
    // Return applies the typed size as the box windows read it; a text that is no
    // size is refused and stays.
    QComboBox* sizeCombo = m_baseFontCtrl->SizeCombo();
    // Without a line edit, the size is applied without a check.
    if (QLineEdit* edit = sizeCombo->lineEdit())
    {
        CCmnDataExchange context(true);
        context.failureWidget = sizeCombo;
        // Checks the typed text against SmallestSize and LargestSize. On failure it returns false
        // and the font is not applied.
        if (!CmnDxTypedNumber(context, edit, tr("Font size"), true, CCmnFontCtrl::SmallestSize,
                              CCmnFontCtrl::LargestSize, 0, nullptr))
            return;
    }
    Slot_SignalFontChanged_Props_Default_TextFont();
}

void CCmnThemedFormInterface::ToggleOrnament(int index, int nState)
{
    // Nothing changes for an absent ornament or an unchanged flag. Otherwise the settings flag is
    // written directly, the scene refreshed and the change announced.
    if (SlotsBlocked() || !m_form || !m_form->Settings() || !m_form->BoxNames().Ornament(index).IsActive())
        return;
    bool& flag = OrnamentFlag(*m_form->Settings(), index);
    if (flag == (nState != 0))
        return;
    flag = nState != 0;
    RefreshSceneWidget(ShowsView());
    emit SettingsModified();
    UpdateDesignControls();
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftHeaderOrnament(int nState)
{
    ToggleOrnament(0, nState);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament(int nState)
{
    ToggleOrnament(1, nState);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasLeftFooterOrnament(int nState)
{
    ToggleOrnament(2, nState);
}

void CCmnThemedFormInterface::Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament(int nState)
{
    ToggleOrnament(3, nState);
}

void CCmnThemedFormInterface::Slot_triggered_RightSidePanelToggle()
{
    // Only flips the panel's visibility and the action's text; the destructor saves the state.
    m_fSidePanelVisible = !m_fSidePanelVisible;
    if (m_sidePanelArea)
        m_sidePanelArea->setVisible(m_fSidePanelVisible);
    UpdateSidePanelToggleText();
}

void CCmnThemedFormInterface::UpdateSidePanelToggleText()
{
    // The one text serves both the toolbar button and the View menu entry.
    m_sidePanelToggleAction->setText(m_fSidePanelVisible ? tr("Hide Side Panel") : tr("Show Side Panel"));
}

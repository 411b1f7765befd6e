#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/forms/CmnInterface.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/forms/themes/CmnThemedFormAutoParams.h"
#include "common/printing/CmnSceneContextFlags.h"
#include "common/printing/CmnSceneWidget.h"
#include "common/widgets/CmnSplitter.h"

class CCmnCheckBox;
class CCmnFontCtrl;
class CCmnFormBoxEvent;
class CCmnMenu;
class QMenu;
class CCmnGraphicsScene;
class CCmnPrintParams;
class CCmnPushButton;
class CCmnStackedWidget;
class CCmnThemedForm;
struct CCmnThemedFormBoxName;
class CCmnThemedFormSettings;
class CCmnThemedFormStickyState;
class CCmnThemes;
class CCmnToolButton;
class CCmnWidget;
class QAction;
class QButtonGroup;
class QGraphicsRectItem;
class QLabel;
class QLayout;
class QScrollArea;

// One entry of the side panel beside the chart. The panel is laid out in groups of
// one kind and one half (the design half is shown only in design mode), each group
// sorted by order; a group in which any entry has a label becomes a two-column grid.
struct CCmnSidePanelControl
{
    enum EKind
    {
        Kind_CheckBox = 1,
        Kind_Other = 2,
        Kind_Labelled = 3,
        Kind_Button = 4,
        Kind_ToolButtonRow = 5,
        Kind_Font = 6,
    };

    int kind = Kind_CheckBox;
    bool fDesign = false;
    int order = 0;
    QString labelText;
    QLabel* label = nullptr;
    QWidget* widget = nullptr; // one of widget and layout is set
    QLayout* layout = nullptr;
};

// The interface of a view that shows a themed form in a scene widget: a splitter with
// a page stack on the left (the subclass's pages, e.g. a record list) and, on the
// right, the scene widget beside a side panel of controls. It keeps the document's
// print parameters and themes and the current form settings and remembered state,
// shows the on-screen scene exactly while it is active, enabled and has data, and
// builds a fresh form for every scene the scene widget asks for: PopulateScene of
// the subclass builds it, and installs it only for the on-screen scene.
//
// The block counter guards the slots: code that updates the interface's own
// controls or the scene widget raises it, and the slots return at once meanwhile.
class CCmnThemedFormInterface : public CCmnInterface
{
    Q_OBJECT
public:
    // The name prefixes the application settings keys of the splitter and side panel
    // (none are kept with an empty name); the parent owns the controls made here.
    CCmnThemedFormInterface(const QString& name, QWidget* parent);
    ~CCmnThemedFormInterface() override;

    void CreateWidgets() override;
    QWidget* MainWidget() override;
    QList<CCmnToolBarItem> ToolBarItems() override;
    QList<CCmnInterfaceMenuItems> MenuItems() override;
    void UpdateDesignControls() override;
    bool Open(const QString& component, const QString& caption) override;
    void Close() override;
    void SetPrintParams(const QSharedPointer<CCmnPrintParams>& printParams) override;
    void SetThemes(const QSharedPointer<CCmnThemes>& themes) override;
    void SetActive(bool fActive) override;
    void SetEnabled(bool fEnabled) override;

    // Makes the component's settings and remembered state current.
    virtual void CreateForm(const QString& component) = 0;
    // Builds a form on the scene for the purpose; installs it (SetForm) only for the
    // on-screen scene. The paper item is the graphics parent of the form's boxes.
    virtual void PopulateScene(CCmnSceneWidget* sceneWidget, CCmnGraphicsScene* scene,
                               ECmnSceneContextFlags flags, QGraphicsRectItem* paperItem) = 0;
    virtual void ReleaseForm();
    virtual void UpdateDesignTexts();
    // A click or context-menu request on a box of the installed form; true when it
    // was handled. The base opens the menus of the root, header, footer and ornament
    // boxes; a subclass handles its own boxes first.
    virtual bool BoxContextMenu(CCmnFormBoxEvent* pBoxEvent);

    // ---- Box menus ----
    // Appends a separator when the menu is not empty, the root box command when the
    // form names its root elements, and the Form Defaults command.
    void AddFormActions(QMenu* menu);
    void AddHeaderSettingsAction(QWidget* widget);
    void AddFooterSettingsAction(QWidget* widget);
    // Runs a box menu with the block counter at 0, so that the chosen command runs.
    QAction* ExecContextMenu(CCmnMenu* menu);
    // The box-properties commands offered in the box menus, named after the installed
    // form: BoxCommand_FormDefaults ... BoxCommand_RightFooterOrnament.
    enum EBoxCommand
    {
        BoxCommand_FormDefaults = 0,
        BoxCommand_Root = 1,
        BoxCommand_Header = 2,
        BoxCommand_Footer = 3,
        BoxCommand_LeftHeaderOrnament = 4, // the four ornaments in the order of OrnamentCheckBox
        BoxCommand_RightHeaderOrnament = 5,
        BoxCommand_LeftFooterOrnament = 6,
        BoxCommand_RightFooterOrnament = 7,
        BoxCommandCount = 8,
    };
    QAction* BoxCommandAction(int which);
    // The side panel's button of a box command (shown in design mode).
    CCmnPushButton* BoxCommandButton(int which) const;

    // ---- Box-properties dialogs ----
    // Each opens its dialog on a working copy of the current theme, at the position
    // (none when a coordinate is negative). On OK the copy becomes the current theme
    // and the edited elements are applied to the form; Cancel changes nothing. True
    // when the dialog was shown, false when the form has no such box (or there is
    // no form or no theme collection).
    bool EditFormDefaults(const QPoint& position);
    bool EditRootBox(const QPoint& position);
    bool EditHeader(const QPoint& position);
    bool EditFooter(const QPoint& position);
    bool EditHeaderOrnament(const QPoint& position, const CCmnThemedFormBoxName& ornament);
    bool EditFooterOrnament(const QPoint& position, const CCmnThemedFormBoxName& ornament);
    bool EditLeftHeaderOrnament(const QPoint& position);
    bool EditRightHeaderOrnament(const QPoint& position);
    bool EditLeftFooterOrnament(const QPoint& position);
    bool EditRightFooterOrnament(const QPoint& position);

    void SetDefaultsTheme(const CCmnTheme& theme) { m_defaultsTheme = theme; }
    const CCmnTheme& DefaultsTheme() const { return m_defaultsTheme; }
    // The theme collection's current theme.
    const CCmnTheme& CurrentTheme() const;
    void AddStackPage(QWidget* page);
    void SetForm(const QSharedPointer<CCmnThemedForm>& form);
    // The remembered state changed: the installed form built on that very state
    // refreshes its boxes with the hint and is laid out again.
    void RefreshFormRecord(const QSharedPointer<CCmnThemedFormStickyState>& state, int changeHint);
    // Pushes orientation and print parameters into the scene widget and rebuilds the
    // on-screen scene (show), or drops it.
    void RefreshSceneWidget(bool fShow);
    // Tells a box's settings window the room the chart's page has inside its
    // margins, within which a padding must leave its box room (CmnSetPageRoom).
    void SetPageRoomOf(QWidget* dialog) const;

    // The current theme's elements applied to the installed form; true when the form
    // had to be rebuilt instead. Always reports SettingsModified.
    bool ApplyThemeElements(const QStringList& eltNames, const QVariant& hint);
    bool ApplyThemeElement(const QString& eltName, const QVariant& hint);
    bool SetThemeAndApply(const CCmnTheme& theme, const QStringList& eltNames, const QVariant& hint);
    bool SetThemeAndApplyElement(const CCmnTheme& theme, const QString& eltName, const QVariant& hint);
    // After a subclass changed the form settings: rebuild, report, refresh controls.
    void FormSettingsChanged();

    // Enabled, active and with data: the on-screen view is shown.
    bool ShowsView() const { return IsEnabled() && IsActive() && m_fHasData; }
    bool HasData() const { return m_fHasData; }
    bool IsDesignMode() const { return m_fDesignMode; }
    const QSharedPointer<CCmnThemedForm>& Form() const { return m_form; }
    const QSharedPointer<CCmnThemedFormSettings>& CurrentSettings() const { return m_currentSettings; }
    const QSharedPointer<CCmnThemedFormStickyState>& CurrentStickyState() const { return m_currentStickyState; }
    const QSharedPointer<CCmnPrintParams>& PrintParams() const { return m_printParams; }
    const QSharedPointer<CCmnThemes>& Themes() const { return m_themes; }
    const QSharedPointer<CCmnGraphicsScene>& ScreenScene() const { return m_screenScene; }
    const CCmnThemedFormAutoParams& AutoParams() const { return m_autoParams; }
    CCmnSceneWidget* SceneWidget() const { return m_sceneWidget; }
    CCmnSplitter* Splitter() const { return m_splitter.data(); }
    CCmnStackedWidget* PageStack() const { return m_pageStack; }
    QLabel* EmptyPage() const { return m_emptyPage; }
    CCmnWidget* SidePanel() const { return m_sidePanel; }
    bool IsSidePanelVisible() const { return m_fSidePanelVisible; }
    QAction* SidePanelToggleAction() const { return m_sidePanelToggleAction; }
    CCmnToolButton* PointButton() const { return m_pointButton; }
    CCmnToolButton* PanButton() const { return m_panButton; }
    CCmnCheckBox* DesignModeCheckBox() const { return m_designModeCheckBox; }
    CCmnFontCtrl* BaseFontCtrl() const { return m_baseFontCtrl; }
    // Left header, right header, left footer, right footer.
    CCmnCheckBox* OrnamentCheckBox(int index) const { return m_ornamentCheckBoxes[index]; }
    const QList<CCmnSidePanelControl>& SidePanelControls() const { return m_sidePanelControls; }

    QString m_photoHelpPage;

signals:
    void SettingsModified();

public slots:
    void Slot_FormDividerMoved(int boxId, int dividerIndex);
    void Slot_FormBoxEvent(CCmnFormBoxEvent* pBoxEvent);
    void Slot_scene_Allocate(CCmnSceneWidget* pSceneWidget, ECmnSceneContextFlags eSceneContextFlags);
    void Slot_scene_Populate(CCmnGraphicsScene* pScene, ECmnSceneContextFlags eSceneContextFlags);
    void Slot_scene_OrientationChanged();
    void Slot_scene_PrintParamsChanged();
    void Slot_stateChanged_CheckBox_DesignMode(int nState);
    void Slot_clicked_MouseMode_Point(bool fChecked);
    void Slot_clicked_MouseMode_Pan(bool fChecked);
    void Slot_SignalFontChanged_Props_Default_TextFont();
    void Slot_SignalSizeEntered_Props_Default_TextFont();
    void Slot_stateChanged_CheckBox_Settings_HasLeftHeaderOrnament(int nState);
    void Slot_stateChanged_CheckBox_Settings_HasLeftFooterOrnament(int nState);
    void Slot_stateChanged_CheckBox_Settings_HasRightHeaderOrnament(int nState);
    void Slot_stateChanged_CheckBox_Settings_HasRightFooterOrnament(int nState);
    void Slot_triggered_RightSidePanelToggle();
    void Slot_triggered_Props_Default();
    void Slot_triggered_Props_Root();
    void Slot_triggered_Props_Header();
    void Slot_triggered_Props_Footer();
    void Slot_triggered_Props_LeftHeaderOrnament();
    void Slot_triggered_Props_RightHeaderOrnament();
    void Slot_triggered_Props_LeftFooterOrnament();
    void Slot_triggered_Props_RightFooterOrnament();

protected:
    void AddSidePanelControl(const CCmnSidePanelControl& control) { m_sidePanelControls.append(control); }
    void SetHasData(bool fHasData) { m_fHasData = fHasData; }
    void SetCurrentSettingsAndState(const QSharedPointer<CCmnThemedFormSettings>& settings,
                                    const QSharedPointer<CCmnThemedFormStickyState>& state);
    QWidget* ControlParent() const { return m_controlParent; }

private:
    void LayOutSidePanel();
    void ToggleOrnament(int index, int nState);
    void UpdateSidePanelToggleText();
    bool OrnamentBoxEvent(CCmnFormBoxEvent* pBoxEvent, int index);
    // Runs a box command from a slot: nothing while blocked, else the edit
    // operation at the position of the box menu that chose it (none otherwise).
    void RunBoxCommand(bool (CCmnThemedFormInterface::*edit)(const QPoint&));
    // The working-copy protocol shared by the edit operations: runs the dialog and,
    // when accepted, stores the copy and applies the dialog's edited elements.
    void ShowOrnamentCroppingAdvice(const QPoint& position, const QString& display);
    template <typename TDialog>
    bool RunBoxDialog(TDialog& dialog, CCmnTheme& workingTheme, const QString& title, const QPoint& position);

    QSharedPointer<CCmnThemedFormSettings> m_currentSettings;
    QSharedPointer<CCmnThemedFormStickyState> m_currentStickyState;
    QSharedPointer<CCmnPrintParams> m_printParams;
    QPointer<QWidget> m_controlParent;
    QPointer<CCmnSplitter> m_splitter;
    // The list's width is the user's: dragged this time, or remembered from before.
    // Only then is it remembered, so that the first width keeps following the text
    // size until the user sets one.
    bool m_fSplitterSetByUser = false;
    CCmnStackedWidget* m_pageStack = nullptr;
    QLabel* m_emptyPage = nullptr;
    QAction* m_sidePanelToggleAction = nullptr;
    CCmnPushButton* m_sidePanelToggleButton = nullptr;
    CCmnWidget* m_sidePanel = nullptr;
    QScrollArea* m_sidePanelArea = nullptr;
    bool m_fSidePanelVisible = true;
    CCmnWidget* m_viewArea = nullptr;
    bool m_fHasData = false;
    CCmnSceneWidget* m_sceneWidget = nullptr;
    // Kept here as well as in the scene widget: the installed form's boxes point at
    // its items, so it must outlive the form even after the widget let it go.
    QSharedPointer<CCmnGraphicsScene> m_screenScene;
    CCmnSceneWidgetControls m_sceneControls;
    CCmnThemedFormAutoParams m_autoParams;
    QSharedPointer<CCmnThemedForm> m_form;
    QList<CCmnSidePanelControl> m_sidePanelControls;
    QButtonGroup* m_mouseModeGroup = nullptr;
    CCmnToolButton* m_pointButton = nullptr;
    CCmnToolButton* m_panButton = nullptr;
    CCmnCheckBox* m_designModeCheckBox = nullptr;
    bool m_fDesignMode = false;
    QSharedPointer<CCmnThemes> m_themes;
    CCmnTheme m_defaultsTheme;
    CCmnFontCtrl* m_baseFontCtrl = nullptr;
    CCmnCheckBox* m_ornamentCheckBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    QAction* m_boxCommandActions[BoxCommandCount] = {};
    CCmnPushButton* m_boxCommandButtons[BoxCommandCount] = {};
    // The form and scene that were on screen when a box event began: a command
    // chosen there may rebuild the chart while the old scene is still delivering
    // the event, so they are let go only at the next box event.
    QSharedPointer<CCmnThemedForm> m_retiredForm;
    QSharedPointer<CCmnGraphicsScene> m_retiredScene;
};

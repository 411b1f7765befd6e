#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

#include "common/fieldconfig/CmnRegFindPanel.h"
#include "common/forms/CmnRegThemedFormInterface.h"

class CBioReg;
class CBioRegPedigree;
class CBioRegPedigreeSettings;
class CBioRegPedigreeStickyState;
class CBioRegThemedFormWithAncestryPanels;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnMenu;
class CCmnPushButton;
class QAction;
class QLabel;

// The pedigree chart view of the main window: the chart of one animal (the subject,
// kept in the remembered state) in the scene widget, the list of all animals beside
// it, the chart's switches in the side panel, and the New and Delete commands in the
// tool bar and the "Record" menu. A new pedigree form is built for every scene the
// scene widget asks for (screen, print, preview, save); only the screen's is
// installed. The list and the subject follow each other both ways.
//
// The block counter is the update depth: the interface's own slots return at once
// while it is 1 or more, and every operation that moves the subject runs inside an
// update bracket (CUpdateBracket), whose outermost exit selects the subject in the
// list once (or lets the list choose the subject when it is no animal).
//
// Hooks for the chart's clicks: BoxContextMenu receives every click and context-menu
// request on the installed form's boxes.
class CBioRegThemedFormInterface : public CCmnRegThemedFormInterface
{
    Q_OBJECT
public:
    static const QString PedigreeComponent; // "PEDIGREE"

    // Raises the update depth for its lifetime; the outermost one re-synchronises the
    // record list on leaving.
    class CUpdateBracket
    {
    public:
        explicit CUpdateBracket(CBioRegThemedFormInterface* pInterface);
        ~CUpdateBracket();
        CUpdateBracket(const CUpdateBracket&) = delete;
        CUpdateBracket& operator=(const CUpdateBracket&) = delete;

    private:
        CBioRegThemedFormInterface* m_pInterface;
    };

    CBioRegThemedFormInterface(const QString& name, QWidget* parent);
    ~CBioRegThemedFormInterface() override;

    QList<CCmnToolBarItem> ToolBarItems() override;
    QList<CCmnInterfaceMenuItems> MenuItems() override;
    void UpdateDesignControls() override;
    void UpdateTexts() override;
    bool CanOpen(const QString& component) override;
    bool Open(const QString& component, const QString& caption) override;
    void CreateStickyState() override;
    void SetStickyState(const QSharedPointer<CCmnComponentStickyState>& state) override;
    void CreateSettings() override;
    void SetSettings(const QSharedPointer<CCmnComponentSettings>& settings) override;
    void RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification) override;
    void CreateForm(const QString& component) override;
    void PopulateScene(CCmnSceneWidget* sceneWidget, CCmnGraphicsScene* scene, ECmnSceneContextFlags flags,
                       QGraphicsRectItem* paperItem) override;
    void ReleaseForm() override;
    void UpdateDesignTexts() override;
    bool BoxContextMenu(CCmnFormBoxEvent* pBoxEvent) override;

    // The document's register, or none; the chart follows at the next Open.
    void SetRegister(const QSharedPointer<CBioReg>& reg);
    // Makes the record (0: none) the subject and refreshes the installed chart.
    void ShowRecord(int recNo);
    // Selects the subject in the list, or makes the list's record the subject when
    // the subject is no animal.
    void SyncRecordList();
    // The title box's text while there is no subject.
    QString SubjectPlaceholderText() const;
    // A new animal through the record dialog; its number, 0 when cancelled.
    int AddNewRecord(const QPoint& position);

    // ---- Clicks on the chart and the record operations they lead to ----
    // Each box handler: true when it handled the click or context-menu request.
    bool TitleBoxMenu(CCmnFormBoxEvent* pBoxEvent);
    bool DetailsBoxMenu(CCmnFormBoxEvent* pBoxEvent);
    bool PhotoBoxMenu(CCmnFormBoxEvent* pBoxEvent);
    bool AncestorCellMenu(CCmnFormBoxEvent* pBoxEvent, int panelKey, int child, int relation, int generation);
    bool GenerationBoxMenu(CCmnFormBoxEvent* pBoxEvent, int generation);
    bool PanelBoxMenu(CCmnFormBoxEvent* pBoxEvent);
    // A new animal (or one matched by name) becomes the child's sire (relation 1) or
    // dam; an animal that would become its own ancestor is refused with a message.
    bool AddNewParent(int panelKey, const QPoint& position, int child, int relation);
    // An existing animal, picked in the select dialog, becomes the child's parent.
    bool SelectParent(int panelKey, const QPoint& position, int child, int relation);
    // Clears the child's link to the parent after asking, then offers to delete it.
    bool RemoveParent(int panelKey, const QPoint& position, int parent, int child, int relation);
    // The record dialog on an animal, opened on the named page (empty: the first).
    bool EditRecord(const QPoint& position, const QString& title, int recNo, const QString& page = QString());
    // The chart settings commands offered in the chart's menus; ChartSettings_Gen0 + g
    // for the cells of generation g.
    enum EChartSettingsCommand
    {
        ChartSettings_Panel = 0,
        ChartSettings_CellDefaults = 1,
        ChartSettings_GensShown = 2,
        ChartSettings_Gen0 = 3,
        ChartSettings_Title = 9,
        ChartSettings_Details = 10,
        ChartSettings_Photo = 11,
        ChartSettingsCount = 12,
    };
    QAction* ChartSettingsAction(int which);
    // The side panel's button of a chart settings command (shown in design mode);
    // null for the commands without one.
    CCmnPushButton* ChartSettingsButton(int which) const;

    // The ancestry panel's settings dialogs on a working copy of the current theme,
    // opened at the position (none when a coordinate is negative). On OK the copy
    // becomes the current theme: the panel box takes its new look, the cell
    // defaults reach the cells of every generation, the generations-shown level
    // rebuilds the chart and one generation's level refreshes that generation's
    // cells alone. Cancel changes nothing. False without an ancestry panel.
    bool EditPanelProperties(const QPoint& position);
    bool EditCellDefaultProperties(const QPoint& position);
    bool EditCellSpecificGensProperties(const QPoint& position);
    bool EditCellSpecificGenOfGensProperties(const QPoint& position, int nGen);
    // The title, details and photo box dialogs on a working copy of the current
    // theme, at the position (none when a coordinate is negative); on OK the copy
    // becomes the current theme and the box is refreshed. False without the box.
    bool EditTitleBoxProperties(const QPoint& position);
    bool EditDetailsBoxProperties(const QPoint& position);
    bool EditPicBoxProperties(const QPoint& position);

    // The subject; 0 for none (a subject never remembered counts as none).
    int Subject() const;
    const QSharedPointer<CBioReg>& Register() const { return m_reg; }
    const QSharedPointer<CBioRegPedigreeSettings>& Settings() const { return m_settings; }
    const QSharedPointer<CBioRegPedigreeStickyState>& StickyState() const { return m_stickyState; }
    const QSharedPointer<CBioRegPedigree>& PedigreeForm() const { return m_pedigreeForm; }
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels>& AncestryForm() const { return m_ancestryForm; }
    CCmnRegFindPanel& RecordList() { return m_recordList; }
    QWidget* RecordListWidget() const { return m_recordListWidget; }
    QLabel* GenerationsLabel() const { return m_generationsLabel; }
    CCmnComboBox* GenerationsComboBox() const { return m_generationsCombo; }
    CCmnCheckBox* TitleCheckBox() const { return m_titleCheckBox; }
    CCmnCheckBox* DetailsCheckBox() const { return m_detailsCheckBox; }
    CCmnCheckBox* PhotoCheckBox() const { return m_photoCheckBox; }
    QAction* NewRecordAction() const { return m_newRecordAction; }
    QAction* DeleteRecordAction() const { return m_deleteRecordAction; }

public slots:
    void Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4();
    void Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5();
    void Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens(int nIndex);
    void Slot_triggered_Pedigree_TitleBoxProperties();
    void Slot_triggered_Pedigree_DetailsBoxProperties();
    void Slot_triggered_Pedigree_PicBoxProperties();
    void Slot_stateChanged_CheckBox_Pedigree_HasTitle(int nState);
    void Slot_stateChanged_CheckBox_Pedigree_HasDetails(int nState);
    void Slot_stateChanged_CheckBox_Pedigree_HasPic(int nState);
    void Slot_triggered_Pedigree_NewRecord();
    void Slot_triggered_Pedigree_DeleteRecord();
    void Slot_selectionChanged_Pedigree_AllRecords(const QItemSelection& selected, const QItemSelection& deselected);
    void Slot_doubleClicked_Pedigree_AllRecords(const QModelIndex& mi);
    void Slot_textChanged_Pedigree_AllRecords(const QString& str);
    void Slot_modelReset_Pedigree_AllRecords();
    void Slot_rowsInserted_Pedigree_AllRecords(const QModelIndex& parent, int first, int last);
    void Slot_rowsRemoved_Pedigree_AllRecords(const QModelIndex& parent, int first, int last);

private:
    void SyncRecordListBody();
    void InstallForm(const QSharedPointer<CBioRegPedigree>& form);
    // What the print preview says of a chart whose text had to be drawn smaller than
    // legible, or whose ancestors' names were cut short, on a page turned the given
    // way; empty when every text is legible and whole.
    QString IllegibleTextWarning(const CBioRegPedigree& form, bool fLandscape) const;
    // What the print preview says of the texts drawn smaller than legible, each named
    // once: a box of the subject or an ornament by the box, an ancestor's cell by the
    // text; but for the text of the panel's generation that the note has named
    // already (none where notedGeneration is -1). Empty when there is none.
    QString SmallTextWarning(const CBioRegPedigree& form, bool fLandscape, int notedPanel,
                             int notedGeneration) const;
    // What the print preview says of the ancestors whose names are cut short; empty
    // when none is.
    QString CutNamesWarning(const CBioRegThemedFormWithAncestryPanels& form, bool fLandscape) const;
    void ToggleBox(bool CBioRegPedigreeSettings::*flag, int nState);
    static QPoint PopupPosition();
    // The end of the title, details and photo boxes' menus: a separator, the box's
    // settings, the header's when the chart has one and the form's own; the menu runs.
    QAction* ExecSubjectBoxMenu(CCmnMenu* menu, int boxSettings);
    // The details and photo boxes: a left click opens the subject's record dialog on
    // the page; the menu starts with that command under editText (none when empty),
    // then New and Delete, and ends as every subject box menu.
    bool SubjectEditBoxMenu(CCmnFormBoxEvent* pBoxEvent, int boxSettings, const QString& editText,
                            const QString& page);
    // The end of the ancestry panel's menus: the generation's cell settings (for a
    // generation 0-5), the generations shown, the cell defaults, the panel and the
    // form's own; the menu runs.
    QAction* ExecAncestryMenu(CCmnMenu* menu, int generation);
    // A chart settings slot: nothing while an update runs or without an ancestry
    // panel, else the command at the running menu's position (none from the panel).
    void RunAncestryCommand(int which);
    // Runs an ancestry panel dialog that the caller has set up and applies what it
    // changed with the hint.
    template <typename TDialog>
    bool RunAncestryDialog(TDialog& dialog, CCmnTheme& workingTheme, const QPoint& position, const QVariant& hint);
    // A header box's dialog: runs it on a working copy and applies what it changed.
    template <typename TDialog>
    bool EditHeaderBox(const QPoint& position, const QString& layoutElt, const QString& dataElt,
                       const QString& title);

    QSharedPointer<CBioReg> m_reg;
    QSharedPointer<CCmnThemedForm> m_currentForm;
    QSharedPointer<CBioRegThemedFormWithAncestryPanels> m_ancestryForm;
    QLabel* m_generationsLabel = nullptr;
    CCmnComboBox* m_generationsCombo = nullptr;
    QSharedPointer<CBioRegPedigree> m_pedigreeForm;
    QSharedPointer<CBioRegPedigreeSettings> m_settings;
    QSharedPointer<CBioRegPedigreeStickyState> m_stickyState;
    QWidget* m_recordListWidget = nullptr;
    CCmnCheckBox* m_titleCheckBox = nullptr;
    CCmnCheckBox* m_detailsCheckBox = nullptr;
    CCmnCheckBox* m_photoCheckBox = nullptr;
    QAction* m_newRecordAction = nullptr;
    CCmnPushButton* m_newRecordButton = nullptr;
    QAction* m_deleteRecordAction = nullptr;
    CCmnPushButton* m_deleteRecordButton = nullptr;
    CCmnRegFindPanel m_recordList;
    QAction* m_chartSettingsActions[ChartSettingsCount] = {};
    CCmnPushButton* m_chartSettingsButtons[ChartSettingsCount] = {};
};

/*
 * Drives the pedigree component. It owns the generations combo, the box check boxes, the New and
 * Delete commands, the design-mode settings buttons and a searchable list of the register's
 * animals. The list and the commands route through ShowRecord, which stores the subject in the
 * shared sticky state and refreshes the form. CUpdateBracket and slot blocking keep the list and
 * the chart from re-triggering each other. PopulateScene builds a fresh pedigree for each scene,
 * installs only the on-screen one, and composes small-text and cut-name warnings for previews.
 */
#include "breeding/pedigree/BioRegThemedFormInterface.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "breeding/pedigree/BioPedigreeDefaultTheme.h"
#include "breeding/pedigree/BioRegAncestryPanel.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/CmnFormBox.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/printing/CmnGraphicsScene.h"
#include "common/register/CmnRegIndexListModel.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnMenu.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnWidget.h"

const QString CBioRegThemedFormInterface::PedigreeComponent = QStringLiteral("PEDIGREE");

namespace
{
// Shorthand for the animal term. Callers add the lower-case and plural flags as needed.
QString AnimalTerm(int flags = 0)
{
    return BioTermText(BioTerm_Animal, flags);
}
} // namespace

// ---- Update bracket -------------------------------------------------------------------

CBioRegThemedFormInterface::CUpdateBracket::CUpdateBracket(CBioRegThemedFormInterface* pInterface)
    : m_pInterface(pInterface)
{
    // Each bracket adds one block, so nested brackets count up, and every slot returns while
    // blocks are held.
    m_pInterface->BlockSlots();
}

CBioRegThemedFormInterface::CUpdateBracket::~CUpdateBracket()
{
    // Only the outermost bracket sees a count of 1, its own block, and resyncs the list. It blocks
    // once more so the selection signals raised by the sync are ignored. For example, with two
    // nested brackets the inner one sees 2 and only unblocks; the outer one then sees 1 and syncs.
    if (m_pInterface->SlotBlockCount() == 1)
    {
        m_pInterface->BlockSlots();
        m_pInterface->SyncRecordListBody();
        m_pInterface->UnblockSlots();
    }
    m_pInterface->UnblockSlots();
}

// ---- Construction -----------------------------------------------------------------------

CBioRegThemedFormInterface::CBioRegThemedFormInterface(const QString& name, QWidget* parent)
    : CCmnRegThemedFormInterface(name, parent)
{
    m_generationsLabel = new QLabel(tr("Ancestor Generations: "), parent);
    m_generationsCombo = new CCmnComboBox(parent);
    m_settings = QSharedPointer<CBioRegPedigreeSettings>::create();
    m_stickyState = QSharedPointer<CBioRegPedigreeStickyState>::create();
    m_titleCheckBox = new CCmnCheckBox(tr("Title"), parent);
    m_detailsCheckBox = new CCmnCheckBox(tr("Details"), parent);
    // This check box gets its text and tool tip in UpdateTexts, since the tool tip names the
    // animal term.
    m_photoCheckBox = new CCmnCheckBox(parent);
    m_newRecordAction = new QAction(this);
    m_newRecordButton = new CCmnPushButton(parent);
    m_newRecordButton->SetAction(m_newRecordAction);
    m_deleteRecordAction = new QAction(this);
    m_deleteRecordButton = new CCmnPushButton(parent);
    m_deleteRecordButton->SetAction(m_deleteRecordAction);

    // Slots stay blocked until the constructor ends, so filling the combo and setting the theme
    // start no handler.
    CCmnSlotBlocker blocker(this);
    SetDefaultsTheme(BioPedigreeDefaultTheme());

    m_generationsCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_generationsCombo->setToolTip(tr("Change the number of generations shown"));
    connect(m_generationsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBioRegThemedFormInterface::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens);
    // Items 1 to 6 carry their count as user data. The combo slot reads that data and bounds it to
    // the same range.
    for (int n = 1; n <= 6; ++n)
        m_generationsCombo->addItem(QString::number(n), n);

    CCmnSidePanelControl generations;
    generations.kind = CCmnSidePanelControl::Kind_Labelled;
    // The side-panel orders used here are 100 for the check boxes, 300 for this combo and the box
    // buttons, and 400 for the ancestry buttons.
    generations.order = 300;
    generations.label = m_generationsLabel;
    generations.widget = m_generationsCombo;
    AddSidePanelControl(generations);
    for (CCmnCheckBox* box : {m_titleCheckBox, m_detailsCheckBox, m_photoCheckBox})
    {
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_CheckBox;
        control.order = 100;
        control.widget = box;
        AddSidePanelControl(control);
    }

    connect(m_newRecordAction, &QAction::triggered, this, &CBioRegThemedFormInterface::Slot_triggered_Pedigree_NewRecord);
    connect(m_deleteRecordAction, &QAction::triggered, this,
            &CBioRegThemedFormInterface::Slot_triggered_Pedigree_DeleteRecord);
    connect(m_titleCheckBox, &QCheckBox::stateChanged, this,
            &CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasTitle);
    connect(m_detailsCheckBox, &QCheckBox::stateChanged, this,
            &CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasDetails);
    connect(m_photoCheckBox, &QCheckBox::stateChanged, this,
            &CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasPic);
    m_titleCheckBox->setToolTip(tr("Hide or show the pedigree Title Box"));
    m_detailsCheckBox->setToolTip(tr("Hide or show the pedigree Details Box"));

    // The settings of the ancestry panel and its cells, as buttons in design mode.
    using TSlot = void (CBioRegThemedFormInterface::*)();
    // Each entry ties a chart-settings command to its slot. The loop below makes one design-only
    // button per command and stores it by command id, which UpdateDesignControls indexes later.
    const struct
    {
        int command;
        TSlot slot;
    } ancestryCommands[] = {
        {ChartSettings_Panel, &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties},
        {ChartSettings_CellDefaults,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties},
        {ChartSettings_GensShown,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties},
        {ChartSettings_Gen0,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0},
        {ChartSettings_Gen0 + 1,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1},
        {ChartSettings_Gen0 + 2,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2},
        {ChartSettings_Gen0 + 3,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3},
        {ChartSettings_Gen0 + 4,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4},
        {ChartSettings_Gen0 + 5,
         &CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5},
    };
    for (const auto& command : ancestryCommands)
    {
        // The action comes from the base by its command id, and its triggered signal goes to the
        // matching slot from the table.
        QAction* action = ChartSettingsAction(command.command);
        connect(action, &QAction::triggered, this, command.slot);
        auto* button = new CCmnPushButton(parent);
        button->SetAction(action);
        m_chartSettingsButtons[command.command] = button;
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_Button;
        // These buttons are flagged as design controls, and UpdateDesignControls also hides them
        // whenever the chart or design mode is absent.
        control.fDesign = true;
        control.order = 400;
        control.widget = button;
        AddSidePanelControl(control);
    }

    // The settings of the title, details and photo boxes, between the logos' buttons.
    const struct
    {
        int command;
        TSlot slot;
    } boxCommands[] = {
        {ChartSettings_Title, &CBioRegThemedFormInterface::Slot_triggered_Pedigree_TitleBoxProperties},
        {ChartSettings_Details, &CBioRegThemedFormInterface::Slot_triggered_Pedigree_DetailsBoxProperties},
        {ChartSettings_Photo, &CBioRegThemedFormInterface::Slot_triggered_Pedigree_PicBoxProperties},
    };
    for (const auto& command : boxCommands)
    {
        QAction* action = ChartSettingsAction(command.command);
        connect(action, &QAction::triggered, this, command.slot);
        auto* button = new CCmnPushButton(parent);
        button->SetAction(action);
        m_chartSettingsButtons[command.command] = button;
        CCmnSidePanelControl control;
        control.kind = CCmnSidePanelControl::Kind_Button;
        control.fDesign = true;
        control.order = 300;
        control.widget = button;
        AddSidePanelControl(control);
    }

    // The record list names its rows with the lower-case animal term, singular and plural.
    // UpdateTexts sets these terms again.
    m_recordList.SetTerms(AnimalTerm(BioTermFlag_Lower), AnimalTerm(BioTermFlag_Lower | BioTermFlag_Plural));
    m_recordListWidget = m_recordList.CreateWidget();
    // The list widget is one stack page and also the page widget handed to each pedigree built in
    // PopulateScene.
    AddStackPage(m_recordListWidget);
    QListView* view = m_recordList.ListView();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CBioRegThemedFormInterface::Slot_selectionChanged_Pedigree_AllRecords);
    connect(view, &QAbstractItemView::doubleClicked, this,
            &CBioRegThemedFormInterface::Slot_doubleClicked_Pedigree_AllRecords);
    connect(m_recordList.FindEdit(), &QLineEdit::textChanged, this,
            &CBioRegThemedFormInterface::Slot_textChanged_Pedigree_AllRecords);
    QAbstractItemModel* model = m_recordList.Model();
    connect(model, &QAbstractItemModel::modelReset, this,
            &CBioRegThemedFormInterface::Slot_modelReset_Pedigree_AllRecords);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &CBioRegThemedFormInterface::Slot_rowsInserted_Pedigree_AllRecords);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &CBioRegThemedFormInterface::Slot_rowsRemoved_Pedigree_AllRecords);
}

CBioRegThemedFormInterface::~CBioRegThemedFormInterface()
{
    // Forms before the register they show.
    CCmnRegThemedFormInterface::ReleaseForm();
    // The base releases its hold first. These three handles, all pointing to the same pedigree
    // when one is installed, are then dropped before the list loses the register's index.
    m_currentForm.reset();
    m_ancestryForm.reset();
    m_pedigreeForm.reset();
    m_recordList.SetIndex(nullptr);
}

// ---- Host operations --------------------------------------------------------------------

QList<CCmnToolBarItem> CBioRegThemedFormInterface::ToolBarItems()
{
    // A new widget groups the New and Delete buttons side by side, and its tool bar item belongs
    // to the pedigree component only.
    QList<CCmnToolBarItem> items = CCmnRegThemedFormInterface::ToolBarItems();
    auto* widget = new CCmnWidget;
    widget->setLayout(CmnMakeBoxLayoutFromWidgets(CmnBox_Horizontal | CmnBox_NoMargins,
                                                  {m_newRecordButton, m_deleteRecordButton}));
    CCmnToolBarItem record;
    record.components = {PedigreeComponent};
    record.widget = widget;
    items.append(record);
    return items;
}

QList<CCmnInterfaceMenuItems> CBioRegThemedFormInterface::MenuItems()
{
    CCmnMenuItem newItem;
    newItem.action = m_newRecordAction;
    CCmnMenuItem deleteItem;
    deleteItem.action = m_deleteRecordAction;
    // The Record menu, with New and Delete, comes before all of the base's menus.
    QList<CCmnInterfaceMenuItems> items{
        CCmnInterfaceMenuItems({PedigreeComponent}, QStringLiteral("Record"), {newItem, deleteItem})};
    items += CCmnRegThemedFormInterface::MenuItems();
    return items;
}

void CBioRegThemedFormInterface::UpdateDesignControls()
{
    CCmnRegThemedFormInterface::UpdateDesignControls();
    CCmnSlotBlocker blocker(this);
    // These flags reflect which forms and register are set at the time of this call, so the
    // controls must be updated again after InstallForm, ReleaseForm or SetRegister.
    const bool fAncestry = !m_ancestryForm.isNull();
    const bool fPedigree = !m_pedigreeForm.isNull();
    const bool fReg = !m_reg.isNull();
    const bool fSubject = Subject() >= 1;

    m_generationsLabel->setVisible(fAncestry);
    m_generationsLabel->setEnabled(true);
    m_generationsCombo->setVisible(fAncestry);
    m_generationsCombo->setEnabled(true);
    if (fAncestry)
    {
        // Selects the item whose user data equals the generations shown. A count with no item
        // falls back to the first item, which is 1. The blocker keeps this from reaching the combo
        // slot.
        const int index = m_generationsCombo->findData(m_settings->GenerationsShown(), Qt::UserRole, Qt::MatchExactly);
        m_generationsCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    // New needs a chart and a register. Delete also needs a subject, that is, a record number of 1
    // or more.
    m_newRecordAction->setEnabled(fPedigree && fReg);
    m_deleteRecordAction->setEnabled(fPedigree && fReg && fSubject);
    // The ancestry panel's buttons; a generation's only while the chart shows it.
    const bool fAncestryDesign = fAncestry && IsDesignMode();
    const int shown = m_settings->GenerationsShown();
    // The commands from ChartSettings_Panel up to, but not including, ChartSettings_Title are the
    // ancestry buttons. The generation buttons count from ChartSettings_Gen0. For example, with 3
    // generations shown, Gen0 to Gen0+2 are shown and Gen0+3 to Gen0+5 are hidden.
    for (int which = ChartSettings_Panel; which < ChartSettings_Title; ++which)
    {
        const bool fButton = fAncestryDesign && (which < ChartSettings_Gen0 || which - ChartSettings_Gen0 < shown);
        m_chartSettingsButtons[which]->setVisible(fButton);
        m_chartSettingsButtons[which]->setEnabled(fButton);
    }
    const bool flags[3] = {m_settings->fHasTitle, m_settings->fHasDetails, m_settings->fHasPhoto};
    CCmnCheckBox* boxes[3] = {m_titleCheckBox, m_detailsCheckBox, m_photoCheckBox};
    const int commands[3] = {ChartSettings_Title, ChartSettings_Details, ChartSettings_Photo};
    for (int i = 0; i < 3; ++i)
    {
        boxes[i]->setVisible(fPedigree);
        boxes[i]->setEnabled(true);
        boxes[i]->setChecked(flags[i]);
        // A box's settings button is shown only on a pedigree in design mode with that box
        // switched on in the settings.
        const bool fButton = fPedigree && IsDesignMode() && flags[i];
        m_chartSettingsButtons[commands[i]]->setVisible(fButton);
        m_chartSettingsButtons[commands[i]]->setEnabled(fButton);
    }
}

void CBioRegThemedFormInterface::UpdateTexts()
{
    const QString animal = AnimalTerm();
    const QString lower = AnimalTerm(BioTermFlag_Lower);
    // The texts show in the "Record" menu, the chart's menus and on buttons, where a
    // lone "&" of a custom term would become a shortcut letter.
    const QString menuAnimal = CmnMenuTextEscape(animal);
    m_newRecordAction->setText(tr("New %1...").arg(menuAnimal));
    // Tool tips pick rich or plain text by their look, as message boxes do: a term
    // with markup in it is kept from showing as formatting.
    m_newRecordAction->setToolTip(CmnPlainMessageText(
        tr("Add a new %1 (one that you have not previously added to your data file)").arg(lower)));
    m_newRecordButton->setToolTip(m_newRecordAction->toolTip());
    m_deleteRecordAction->setText(tr("Delete %1...").arg(menuAnimal));
    m_deleteRecordAction->setToolTip(
        CmnPlainMessageText(tr("Permanently delete the displayed %1 from your data file").arg(lower)));
    m_deleteRecordButton->setToolTip(m_deleteRecordAction->toolTip());
    m_photoCheckBox->setText(tr("Photo"));
    m_photoCheckBox->setToolTip(
        CmnPlainMessageText(tr("Display the %1's %2 within the pedigree").arg(lower, tr("Photo").toLower())));
    // The list's terms are refreshed here too, so a changed term reaches the count label and the
    // row names.
    m_recordList.SetTerms(lower, AnimalTerm(BioTermFlag_Lower | BioTermFlag_Plural));
}

bool CBioRegThemedFormInterface::CanOpen(const QString& component)
{
    return component == PedigreeComponent;
}

bool CBioRegThemedFormInterface::Open(const QString& component, const QString& caption)
{
    if (!CCmnRegThemedFormInterface::Open(component, caption))
        return false;
    CCmnSlotBlocker blocker(this);
    // Selects the current subject in the list while blocked, so the selection slot does not show
    // it a second time.
    SyncRecordListBody();
    return true;
}

void CBioRegThemedFormInterface::CreateStickyState()
{
    m_stickyState = QSharedPointer<CBioRegPedigreeStickyState>::create();
}

void CBioRegThemedFormInterface::SetStickyState(const QSharedPointer<CCmnComponentStickyState>& state)
{
    // A state of another type is ignored and the current sticky state is kept.
    const QSharedPointer<CBioRegPedigreeStickyState> own = state.objectCast<CBioRegPedigreeStickyState>();
    if (own)
        m_stickyState = own;
}

void CBioRegThemedFormInterface::CreateSettings()
{
    m_settings = QSharedPointer<CBioRegPedigreeSettings>::create();
}

void CBioRegThemedFormInterface::SetSettings(const QSharedPointer<CCmnComponentSettings>& settings)
{
    // Settings of another type are ignored and the current pedigree settings are kept.
    const QSharedPointer<CBioRegPedigreeSettings> own = settings.objectCast<CBioRegPedigreeSettings>();
    if (own)
        m_settings = own;
}

void CBioRegThemedFormInterface::CreateForm(const QString& component)
{
    // Only the pedigree component is given this interface's settings and sticky state. Other names
    // do nothing.
    if (component == PedigreeComponent)
        SetCurrentSettingsAndState(m_settings, m_stickyState);
}

// ---- Building the chart -------------------------------------------------------------

void CBioRegThemedFormInterface::PopulateScene(CCmnSceneWidget* sceneWidget, CCmnGraphicsScene* scene,
                                               ECmnSceneContextFlags flags, QGraphicsRectItem* paperItem)
{
    // A scene for another component, without a register or without a widget or scene, is left
    // empty.
    if (Component() != PedigreeComponent || !m_reg || !sceneWidget || !scene)
        return;
    // The subject is validated against the current register before any box reads it.
    m_stickyState->ValidateSubject(*m_reg);
    // The chart fills the printable page, but for the clearance a printer's
    // rasterizer needs along its edges: the part of the paper in the printer's
    // margins is never printed.
    const QRectF page = sceneWidget->InkRect();
    const QSizeF unitsPerInch(sceneWidget->PrinterResolutionX(), sceneWidget->PrinterResolutionY());
    const QSharedPointer<CBioRegPedigree> form(new CBioRegPedigree(
        page.topLeft(), page.size(), unitsPerInch, m_reg, m_settings, m_stickyState, m_recordListWidget));
    // The boxes are built first, then their theme is applied, then their data. The layout runs
    // last, after any installation, so it sees the final texts and looks.
    form->BuildBoxes(CurrentTheme(), DefaultsTheme(), &AutoParams(), paperItem);
    form->SetTitlePlaceholder(SubjectPlaceholderText());
    sceneWidget->SetDocumentNoun(tr("Pedigree"));
    // Design mode shows only on screen. Printing and previews always draw the plain chart.
    form->SetDesignMode((flags & CmnSceneContext_Screen) && IsDesignMode());
    form->ApplyTheme(QString(), CurrentTheme(), DefaultsTheme(), &AutoParams(), QVariant());
    form->ApplyBoxData();
    form->RefreshBoxData(0);
    // Only the on-screen chart becomes the installed form. Print and preview charts are not
    // installed.
    if (flags & CmnSceneContext_Screen)
        InstallForm(form);
    form->UpdateLayout();
    if (flags & CmnSceneContext_Preview)
        sceneWidget->SetPreviewWarning(IllegibleTextWarning(*form, page.width() > page.height()));
}

QString CBioRegThemedFormInterface::CutNamesWarning(const CBioRegThemedFormWithAncestryPanels& form,
                                                   bool fLandscape) const
{
    // Each animal once, oldest generations last, as the cells stand.
    QStringList names;
    // Every panel's nodes are walked in turn. Nodes without an animal (record 0 or less), a
    // missing cell, a cell whose text was drawn whole, or the lack of a register all skip the
    // node.
    for (const QSharedPointer<CBioRegThemedFormWithAncestryPanels::SPanelEntry>& entry : form.Panels())
        for (const QSharedPointer<CBioRegAncestryPanel::CNode>& node : entry->panel->Nodes())
        {
            if (!node || node->recNo <= 0)
                continue;
            const QSharedPointer<CCmnFormBox> box = form.Box(node->cellBoxId);
            if (!box || !box->DrawnTextCut() || !m_reg)
                continue;
            const QString name = m_reg->RecordDisplayName(node->recNo);
            // Each name is kept once, in the order first seen, and empty names are dropped.
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    if (names.isEmpty())
        return QString();
    // A few of them by name: the note stands above the page.
    constexpr int named = 3;
    QStringList quoted;
    for (int i = 0; i < names.size() && i < named; ++i)
        quoted.append(QStringLiteral("\"%1\"").arg(names.at(i)));
    QString list = quoted.join(QStringLiteral(", "));
    // For example, five names give the three quoted names followed by "and 2 more", since 5 - 3 =
    // 2.
    if (names.size() > named)
        list = tr("%1 and %n more", nullptr, int(names.size()) - named).arg(list);
    // The landscape advice is left out when the page is already landscape.
    return tr("Some names are cut short: %1.").arg(list) + QLatin1Char(' ')
           + (fLandscape ? tr("Show fewer generations to print them whole.")
                         : tr("Turn the page to landscape or show fewer generations to print them whole."));
}

QString CBioRegThemedFormInterface::IllegibleTextWarning(const CBioRegPedigree& form, bool fLandscape) const
{
    // A little below the smallest legible size, for the rounding of the fitting.
    const double legible = CmnMinimumLegiblePoints - 0.01;
    // The generation whose names are drawn smallest, with what made them small.
    QString generationNote;
    int notedPanel = -1;
    int notedGeneration = -1;
    // The loop stops at the first panel that has a generation below the legible size, so at most
    // one generation is noted across all panels.
    for (int p = 0; p < form.Panels().size() && generationNote.isEmpty(); ++p)
    {
        const CBioRegAncestryPanel& panel = *form.Panels().at(p)->panel;
        const int n = panel.GenerationsShown();
        double smallest = 0.0;
        int smallestGeneration = -1;
        int smallestBoxId = 0;
        for (int g = 0; g < n; ++g)
        {
            int boxId = 0;
            const double points = panel.SmallestTextPoints(g, &boxId);
            // Negative points mean the generation measured no text and is skipped. Among the
            // generations below the legible size the smallest wins, and a tie keeps the earlier
            // generation.
            if (points >= 0.0 && points < legible && (smallestGeneration < 0 || points < smallest))
            {
                smallest = points;
                smallestGeneration = g;
                smallestBoxId = boxId;
            }
        }
        if (smallestGeneration < 0)
            continue;
        // A size of exactly 0 means some cell had no room at all, so no point size is quoted.
        const QString size = smallest > 0.0 ? tr("%1 points").arg(QString::number(smallest, 'f', 1))
                                            : tr("some of its cells have no room to show it at all");
        // What kept that text from 5 points: a word too wide for its cell, or a cell
        // too low for a line.
        QString word;
        // The box is asked for its shrink cause only for a positive size. The width is blamed only
        // when the box also reports the word that did not fit.
        const QSharedPointer<CCmnFormBox> box = smallest > 0.0 ? form.Box(smallestBoxId) : nullptr;
        const bool fWidth = box && box->DrawnTextShrinkCause(&word) == CmnBoxTextShrink_Width && !word.isEmpty();
        const QString cause = fWidth ? tr("Its cells are too narrow for the word \"%1\" at that size.").arg(word)
                                     : tr("Its cells are too low for a line at that size.");
        const QString advice = cause + QLatin1Char(' ')
                               + tr("Show fewer generations, choose a larger paper, or make the cells' padding, gap "
                                    "or border smaller in the ancestor cell settings.");
        // The last generation shown is called the oldest. The others are numbered from 1, so g = 1
        // of n = 4 reads "generation 2 of 4".
        if (smallestGeneration == n - 1)
            generationNote = tr("The oldest generation's text is smaller than 5 points: %1.").arg(size)
                             + QLatin1Char(' ') + advice;
        else
            generationNote = tr("The text of generation %1 of %2 is smaller than 5 points: %3.")
                                 .arg(smallestGeneration + 1)
                                 .arg(n)
                                 .arg(size)
                             + QLatin1Char(' ') + advice;
        // These values tell SmallTextWarning which generation is already covered, so that
        // generation's cells are not listed again.
        notedPanel = p;
        notedGeneration = smallestGeneration;
    }
    // Then the other text drawn that small, and last the names cut short.
    QStringList notes;
    // The warnings appear in order: the noted generation, then other small text, then cut names.
    // Empty warnings are dropped, and all are joined with spaces.
    for (const QString& note : {generationNote, SmallTextWarning(form, fLandscape, notedPanel, notedGeneration),
                                CutNamesWarning(form, fLandscape)})
        if (!note.isEmpty())
            notes.append(note);
    return notes.join(QLatin1Char(' '));
}

QString CBioRegThemedFormInterface::SmallTextWarning(const CBioRegPedigree& form, bool fLandscape, int notedPanel,
                                                     int notedGeneration) const
{
    const double legible = CmnMinimumLegiblePoints - 0.01;
    // A text drawn too small, at the smallest size it is drawn at; in a box named by
    // the box, with the first of its small lines and how many more there are.
    struct SSmall
    {
        QString text;
        QString box;
        int lines = 1;
        double points = 0.0;
    };
    QVector<SSmall> found;
    bool fAncestors = false;
    // An ancestor's text is named once, however many cells show it.
    const auto addText = [&found](const QString& text, double points) {
        // Only entries without a box name, which are the ancestor and other texts, merge by text,
        // and the merged entry keeps the smaller size.
        for (SSmall& small : found)
            if (small.box.isEmpty() && small.text == text)
            {
                small.points = std::min(small.points, points);
                return;
            }
        found.append({text, QString(), 1, points});
    };

    // The subject's boxes and the ornaments by their names: what is small in them is
    // the box's to mend.
    const CCmnThemedFormBoxNames& names = form.BoxNames();
    // The Title, Details and Photo boxes are always candidates. The ornaments join only when their
    // name has display text, and the root box likewise.
    QVector<QPair<int, QString>> boxes = {{form.TitleBoxId(), tr("the Title Box")},
                                          {form.DetailsBoxId(), tr("the Details Box")},
                                          {form.PhotoBoxId(), tr("the Photo Box")}};
    for (const auto& ornament : {qMakePair(form.LeftHeaderOrnamentBoxId(), names.leftHeaderOrnament),
                                 qMakePair(form.RightHeaderOrnamentBoxId(), names.rightHeaderOrnament),
                                 qMakePair(form.LeftFooterOrnamentBoxId(), names.leftFooterOrnament),
                                 qMakePair(form.RightFooterOrnamentBoxId(), names.rightFooterOrnament)})
        if (!ornament.second.display.isEmpty())
            boxes.append({ornament.first, tr("the %1 Box").arg(ornament.second.display)});
    if (!names.root.display.isEmpty())
        boxes.append({form.RootBoxId(), tr("the %1").arg(names.root.display.toLower())});
    // seen stops a box id from being looked at twice. It also lets the catch-all loop below skip
    // every box already handled.
    QSet<int> seen;
    for (const QPair<int, QString>& box : qAsConst(boxes))
    {
        const QSharedPointer<CCmnFormBox> shown = box.first > 0 ? form.Box(box.first) : nullptr;
        if (!shown || seen.contains(box.first))
            continue;
        seen.insert(box.first);
        const QVector<CCmnSmallText> small = shown->DrawnTextsSmallerThan(legible);
        if (small.isEmpty())
            continue;
        // Each named box adds one entry: its first small line, the number of small lines, and the
        // smallest size among them.
        double points = small.first().size;
        for (const CCmnSmallText& text : small)
            points = std::min(points, text.size);
        found.append({small.first().text, box.second, int(small.size()), points});
    }
    // The ancestors' cells by their text, but for the generation the note has named
    // already: all its text is said to be small.
    for (int p = 0; p < form.Panels().size(); ++p)
        for (const QSharedPointer<CBioRegAncestryPanel::CNode>& node : form.Panels().at(p)->panel->Nodes())
        {
            if (!node)
                continue;
            // Cells are marked as seen even when they are skipped, so the noted generation's cells
            // also stay out of the catch-all loop below.
            seen.insert(node->cellBoxId);
            const QSharedPointer<CCmnFormBox> cell = form.Box(node->cellBoxId);
            if (!cell || node->recNo <= 0 || (p == notedPanel && node->generation == notedGeneration))
                continue;
            for (const CCmnSmallText& small : cell->DrawnTextsSmallerThan(legible))
            {
                addText(small.text, small.size);
                fAncestors = true;
            }
        }
    // Any other box that shows a text (the ancestry panel's own), by its text.
    QList<int> others = form.Boxes().keys();
    // Sorting the ids gives a fixed order to these entries, which matters when sizes tie later.
    std::sort(others.begin(), others.end());
    for (int id : qAsConst(others))
        if (!seen.contains(id))
            for (const CCmnSmallText& small : form.Box(id)->DrawnTextsSmallerThan(legible))
            {
                addText(small.text, small.size);
                fAncestors = true;
            }
    if (found.isEmpty())
        return QString();

    // The smallest first, a few of them by name: the note stands above the page.
    std::stable_sort(found.begin(), found.end(),
                     [](const SSmall& a, const SSmall& b) { return a.points < b.points; });
    // The sort is stable, so ties keep the order in which entries were found: named boxes, then
    // ancestor cells, then other boxes. Only the first three entries are quoted.
    constexpr int named = 3;
    QStringList listed;
    for (int i = 0; i < found.size() && i < named; ++i)
    {
        const SSmall& small = found.at(i);
        const QString text = QStringLiteral("\"%1\"").arg(small.text);
        QString what = text;
        if (!small.box.isEmpty())
            what = small.lines > 1 ? tr("%1 and %n more lines in %2", nullptr, small.lines - 1).arg(text, small.box)
                                   : tr("%1 in %2").arg(text, small.box);
        // One decimal, never rounded up to the 5 points it falls short of.
        const double points = std::min(std::round(small.points * 10.0) / 10.0, 4.9);
        // For example, 4.96 rounds to 5.0 and is capped to 4.9, while 3.44 is shown as 3.4 points.
        listed.append(tr("%1 (%2 points)").arg(what, QString::number(points, 'f', 1)));
    }
    QString list = listed.join(QStringLiteral(", "));
    if (found.size() > named)
        list = tr("%1 and %n more", nullptr, int(found.size()) - named).arg(list);
    // When a generation was already noted, the finding reads as an addition to that note.
    const QString finding = notedGeneration < 0 ? tr("Some text is smaller than 5 points: %1.").arg(list)
                                                : tr("Other text is smaller than 5 points too: %1.").arg(list);
    // Fewer generations give the ancestors' cells room; a page turned gives the
    // header a wider row.
    QString advice;
    // fAncestors is set by any ancestor cell or unnamed box with small text. Only then is showing
    // fewer generations suggested.
    if (fAncestors)
        advice = fLandscape ? tr("Show fewer generations or choose a larger paper to print it at 5 points or more.")
                            : tr("Turn the page to landscape, show fewer generations or choose a larger paper to "
                                 "print it at 5 points or more.");
    else
        advice = fLandscape ? tr("Choose a larger paper to print it at 5 points or more.")
                            : tr("Turn the page to landscape or choose a larger paper to print it at 5 points or "
                                 "more.");
    return finding + QLatin1Char(' ') + advice;
}

void CBioRegThemedFormInterface::InstallForm(const QSharedPointer<CBioRegPedigree>& form)
{
    // All three handles point to the one pedigree, which is also handed to the base as its
    // register form and its form. ReleaseForm drops them together.
    m_currentForm = form;
    m_pedigreeForm = form;
    m_ancestryForm = form;
    SetRegForm(form);
    SetForm(form);
}

void CBioRegThemedFormInterface::ReleaseForm()
{
    CCmnRegThemedFormInterface::ReleaseForm();
    m_currentForm.reset();
    m_pedigreeForm.reset();
    m_ancestryForm.reset();
}

void CBioRegThemedFormInterface::UpdateDesignTexts()
{
    // The base updates its texts first. Then, with an ancestry chart, ChartSettingsAction is
    // called for each command from GensShown up to Title, and its results are not kept.
    CCmnRegThemedFormInterface::UpdateDesignTexts();
    // The texts name the generations shown ("... - G1/4 Specific...").
    if (m_ancestryForm)
        for (int which = ChartSettings_GensShown; which < ChartSettings_Title; ++which)
            ChartSettingsAction(which);
}

// ---- Register, subject and record list ------------------------------------------------

int CBioRegThemedFormInterface::Subject() const
{
    // A negative record number in the sticky state reads as 0, meaning no subject. Without a
    // sticky state the subject is also 0.
    return m_stickyState ? qMax(0, m_stickyState->nSubjectRecNo) : 0;
}

void CBioRegThemedFormInterface::SetRegister(const QSharedPointer<CBioReg>& reg)
{
    // Both the base and this class hold the register. The list indexes the register's index 0, or
    // nothing when reg is null, and SetHasData follows whether there is a register.
    SetReg(reg);
    m_reg = reg;
    m_recordList.SetIndex(reg ? reg->Index(0) : nullptr);
    SetHasData(!reg.isNull());
}

void CBioRegThemedFormInterface::ShowRecord(int recNo)
{
    // When this is the outermost update, the bracket resyncs the list to the new subject as it
    // closes.
    CUpdateBracket bracket(this);
    m_stickyState->nSubjectRecNo = recNo;
    RefreshFormRecord(m_stickyState, CBioRegPedigree::StickyStateChangeHint_RecNoChange);
    // The installed chart's refresh updated the controls already; without one the
    // Delete command still follows the subject.
    if (!PedigreeForm())
        UpdateDesignControls();
}

void CBioRegThemedFormInterface::SyncRecordList()
{
    CCmnSlotBlocker blocker(this);
    SyncRecordListBody();
}

void CBioRegThemedFormInterface::SyncRecordListBody()
{
    if (!m_reg || !m_stickyState)
        return;
    // A result of 0 or more becomes the subject, so the chart follows the list; a negative result
    // leaves the subject as it is. Because this always runs under a block, the bracket in
    // ShowRecord sees a count above 1 and does not resync again, which keeps this from recursing.
    const int result = m_recordList.SelectRecNo(m_reg.data(), Subject());
    if (result >= 0)
        ShowRecord(result);
}

void CBioRegThemedFormInterface::RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification)
{
    if (reg && reg == m_reg.data())
    {
        if (nNotification == CmnRegNotification_Deleted)
        {
            // Deleting the current subject clears it to 0, which also turns off the Delete
            // command.
            if (nRecNo == Subject())
                ShowRecord(0);
        }
        else if (nNotification == CmnRegNotification_Changed && SlotBlockCount() == 0)
        {
            // This bracket is empty on purpose. When it closes, a change made outside this
            // interface's own slots resyncs the list to the subject.
            CUpdateBracket bracket(this);
        }
    }
    // The base is notified of every notification, whatever this class did with it.
    CCmnRegThemedFormInterface::RegRecordNotification(reg, nRecNo, nNotification);
}

QString CBioRegThemedFormInterface::SubjectPlaceholderText() const
{
    const QString lower = AnimalTerm(BioTermFlag_Lower);
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    // A remembered Yes or No answer picks the placeholder wording. Any other value, or missing
    // system settings, gives the neutral text.
    const int answer = settings ? settings->DontAskAgainResults().value(201, 0) : 0;
    if (answer == QMessageBox::Yes)
        return tr("Click to select a %1").arg(lower);
    if (answer == QMessageBox::No)
        return tr("Click to add a new %1").arg(lower);
    return tr("Click to start a new pedigree");
}

QPoint CBioRegThemedFormInterface::PopupPosition()
{
    // Returns the open popup's position, or (-1, -1) when none is open, which is the value the
    // double-click edit also passes.
    return CCmnMenu::CurrentPopup() ? CCmnMenu::CurrentPopupPosition() : QPoint(-1, -1);
}

int CBioRegThemedFormInterface::AddNewRecord(const QPoint& position)
{
    if (!m_reg)
        return 0;
    // Returns the new record number, or 0 without a register. Callers show the record only when
    // the number is positive.
    return m_reg->NewRecordInteractive(MainWidget(), position, 0);
}

void CBioRegThemedFormInterface::Slot_selectionChanged_Pedigree_AllRecords(const QItemSelection&,
                                                                            const QItemSelection&)
{
    if (SlotsBlocked() || !m_reg)
        return;
    CUpdateBracket bracket(this);
    // A selection that yields no positive record number leaves the subject unchanged.
    const int recNo = m_recordList.SelectionChangedRecNo();
    if (recNo > 0)
        ShowRecord(recNo);
}

void CBioRegThemedFormInterface::Slot_textChanged_Pedigree_AllRecords(const QString& str)
{
    if (SlotsBlocked() || !m_reg)
        return;
    CUpdateBracket bracket(this);
    // The search text moves to a matching animal; no match (0 or less) keeps the current subject.
    const int recNo = m_recordList.FindText(str);
    if (recNo > 0)
        ShowRecord(recNo);
}

void CBioRegThemedFormInterface::Slot_doubleClicked_Pedigree_AllRecords(const QModelIndex&)
{
    if (SlotsBlocked() || !m_reg)
        return;
    CUpdateBracket bracket(this);
    const int recNo = m_recordList.DoubleClickedRecNo();
    if (recNo <= 0)
        return;
    // The animal becomes the subject before its details dialog opens, so the chart shows the
    // record being edited.
    ShowRecord(recNo);
    m_reg->EditRecordInteractive(MainWidget(), QPoint(-1, -1), tr("%1 Details").arg(AnimalTerm()), recNo);
}

void CBioRegThemedFormInterface::Slot_modelReset_Pedigree_AllRecords()
{
    // The three model slots only refresh the count label, and they run even while the other slots
    // are blocked.
    m_recordList.UpdateCountLabel();
}

void CBioRegThemedFormInterface::Slot_rowsInserted_Pedigree_AllRecords(const QModelIndex&, int, int)
{
    m_recordList.UpdateCountLabel();
}

void CBioRegThemedFormInterface::Slot_rowsRemoved_Pedigree_AllRecords(const QModelIndex&, int, int)
{
    m_recordList.UpdateCountLabel();
}

// ---- Chart settings ---------------------------------------------------------------------

void CBioRegThemedFormInterface::Slot_currentIndexChanged_ComboBox_ThemedFormWithAncestryPanels_Gens(int nIndex)
{
    if (SlotsBlocked() || !m_ancestryForm)
        return;
    CUpdateBracket bracket(this);
    bool fOk = false;
    // Data that is not a number falls back to 1, and the count is bounded to 1 to 6, so for
    // example data 9 becomes 6.
    int n = m_generationsCombo->itemData(nIndex, Qt::UserRole).toInt(&fOk);
    if (!fOk)
        n = 1;
    n = qBound(1, n, 6);
    // An unchanged count returns early, so FormSettingsChanged is called only for a real change.
    if (m_settings->generationsShown == n)
        return;
    m_settings->generationsShown = n;
    FormSettingsChanged();
}

// ToggleBox is shared by the three check boxes: flag selects the settings member to set. Any
// nonzero state, including partly checked, counts as on, and an unchanged value returns without
// calling FormSettingsChanged.
void CBioRegThemedFormInterface::ToggleBox(bool CBioRegPedigreeSettings::*flag, int nState)
{
    if (SlotsBlocked() || !m_pedigreeForm)
        return;
    CUpdateBracket bracket(this);
    const bool fOn = nState != 0;
    if ((*m_settings).*flag == fOn)
        return;
    (*m_settings).*flag = fOn;
    FormSettingsChanged();
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasTitle(int nState)
{
    ToggleBox(&CBioRegPedigreeSettings::fHasTitle, nState);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasDetails(int nState)
{
    ToggleBox(&CBioRegPedigreeSettings::fHasDetails, nState);
}

void CBioRegThemedFormInterface::Slot_stateChanged_CheckBox_Pedigree_HasPic(int nState)
{
    ToggleBox(&CBioRegPedigreeSettings::fHasPhoto, nState);
}

// ---- Record commands ------------------------------------------------------------------

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_NewRecord()
{
    if (SlotsBlocked() || !m_pedigreeForm)
        return;
    CUpdateBracket bracket(this);
    // The record dialog opens at the popup's position when the command came from a popup menu.
    const int recNo = AddNewRecord(PopupPosition());
    if (recNo > 0)
        ShowRecord(recNo);
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_DeleteRecord()
{
    if (SlotsBlocked() || !m_pedigreeForm || !m_reg)
        return;
    CUpdateBracket bracket(this);
    const int subject = Subject();
    // With no subject there is nothing to delete. Otherwise the register asks for confirmation and
    // deletes, and a Deleted notification for the subject then clears it in RegRecordNotification.
    if (subject < 1)
        return;
    m_reg->DeleteRecordInteractive(
        MainWidget(), PopupPosition(), subject, tr("Delete %1").arg(AnimalTerm()), 0,
        tr("Are you sure you want to permanently delete the %1 named '%2' from your data file?"));
}

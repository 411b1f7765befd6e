// Clicks on the pedigree chart: what a left click does at once and what a right
// click offers, for the title, details and photo boxes, the ancestor cells, the
// generation boxes and the ancestry panel; and the record operations they run.
#include "breeding/pedigree/BioRegThemedFormInterface.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>

#include "breeding/pedigree/BioRegChartRecordOps.h"
#include "breeding/pedigree/BioRegPedigree.h"
#include "breeding/pedigree/BioRegPedigreeDetailsBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegPedigreeSettings.h"
#include "breeding/pedigree/BioRegPedigreeStickyState.h"
#include "breeding/pedigree/BioRegPedigreeTitleBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormIndividualPicBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanels.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog.h"
#include "breeding/pedigree/BioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecordSelectDialog.h"
#include "breeding/register/BioTerminology.h"
#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/forms/themes/CmnTheme.h"
#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/text/CmnTextFunctions.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnSystemSettings.h"
#include "common/text/CmnTextBound.h"
#include "common/widgets/CmnMenu.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// An animal's name as a menu entry or a question names it: a very long one is cut.
QString ShownName(const CBioReg& reg, int recNo)
{
    // Cuts the register's display name of the record to CmnShownNameChars, so a very long name
    // cannot stretch a question or a menu.
    return CmnShownText(reg.RecordDisplayName(recNo), CmnShownNameChars);
}

// An animal's name in a menu entry that ends in the entry's own dots.
QString MenuName(const CBioReg& reg, int recNo)
{
    // Unlike ShownName, this also prepares the name for a menu entry through CmnMenuName. The
    // callers pass it into texts that end in "...", such as "Edit %1...".
    return CmnMenuName(reg.RecordDisplayName(recNo), true, CmnShownNameChars);
}

// These ids tie each question to its remembered "don't ask again" answer in the system settings,
// so each question needs its own distinct value.
const int NewPedigreeMessageId = 201;
const int DeleteRemovedParentMessageId = 202;
const int RemoveParentMessageId = 205;

QString AnimalWord(int flags = 0)
{
    // The word the terminology settings use for an animal. The flags choose a form, such as
    // BioTermFlag_Lower for use inside a sentence.
    return BioTermText(BioTerm_Animal, flags);
}

// The answer stored for the message id, or 0 when there are no system settings or nothing is
// stored for that id.
int RememberedAnswer(int messageId)
{
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    return settings ? settings->DontAskAgainResults().value(messageId, 0) : 0;
}

} // namespace

// Returns null for an index outside 0 to ChartSettingsCount-1. Otherwise the action is created on
// first use, owned by this object as its Qt parent, and reused after that.
QAction* CBioRegThemedFormInterface::ChartSettingsAction(int which)
{
    if (which < 0 || which >= ChartSettingsCount)
        return nullptr;
    if (!m_chartSettingsActions[which])
    {
        auto* action = new QAction(this);
        m_chartSettingsActions[which] = action;
    }
    // The text is rebuilt on every call because the number of generations shown can change between
    // menus. Without settings the count is taken as 1.
    const int shown = m_settings ? m_settings->GenerationsShown() : 1;
    QString text;
    switch (which)
    {
    case ChartSettings_Panel:
        text = tr("Ancestors Box Settings...");
        break;
    case ChartSettings_CellDefaults:
        text = tr("Ancestor Cell Settings - Defaults...");
        break;
    case ChartSettings_GensShown:
        // For example, with 4 generations shown this reads "Ancestor Cell Settings - 4G
        // Specific...".
        text = tr("Ancestor Cell Settings - %1G Specific...").arg(shown);
        break;
    case ChartSettings_Title:
        text = tr("Title Settings...");
        break;
    case ChartSettings_Details:
        text = tr("Details Settings...");
        break;
    case ChartSettings_Photo:
        text = tr("%1 Settings...").arg(tr("Photo"));
        break;
    default:
        // This branch covers the generation commands ChartSettings_Gen0 to Gen0+5 (3 to 8). For
        // example, which = 5 with 4 generations shown gives "G3/4 Specific...".
        text = tr("Ancestor Cell Settings - G%1/%2 Specific...").arg(which - ChartSettings_Gen0 + 1).arg(shown);
        break;
    }
    m_chartSettingsActions[which]->setText(text);
    return m_chartSettingsActions[which];
}

// Adds the header entry only when the installed pedigree form uses a header section. Returns the
// action that ExecContextMenu reports as chosen, which callers compare with their own entries.
QAction* CBioRegThemedFormInterface::ExecSubjectBoxMenu(CCmnMenu* menu, int boxSettings)
{
    menu->addSeparator();
    menu->addAction(ChartSettingsAction(boxSettings));
    if (m_pedigreeForm && m_pedigreeForm->BoxNames().fHeaderSectionUsed)
        AddHeaderSettingsAction(menu);
    AddFormActions(menu);
    return ExecContextMenu(menu);
}

QAction* CBioRegThemedFormInterface::ExecAncestryMenu(CCmnMenu* menu, int generation)
{
    // Only generations 0 to 5 have their own command. The panel box passes -1 and so gets no
    // generation entry.
    if (generation >= 0 && generation < 6)
        menu->addAction(ChartSettingsAction(ChartSettings_Gen0 + generation));
    menu->addAction(ChartSettingsAction(ChartSettings_GensShown));
    menu->addAction(ChartSettingsAction(ChartSettings_CellDefaults));
    menu->addAction(ChartSettingsAction(ChartSettings_Panel));
    AddFormActions(menu);
    return ExecContextMenu(menu);
}

// Handles a box event in this order: non-left presses are swallowed first, then the title, details
// and photo boxes are tried, then ancestor cells, generation boxes and the panel. The base class
// gets whatever stays unhandled, and it also gets every event while an update runs.
bool CBioRegThemedFormInterface::BoxContextMenu(CCmnFormBoxEvent* pBoxEvent)
{
    if (!pBoxEvent)
        return false;
    // While the update depth is 1 or more, the interface's own handling is skipped completely.
    if (!Form() || SlotBlockCount() >= 1)
        return CCmnRegThemedFormInterface::BoxContextMenu(pBoxEvent);
    bool fHandled = false;
    {
        // The bracket's scope ends before the base class is called. So when this is the outermost
        // bracket, the record list is resynchronised after any record change made here, and before
        // the base class handles the event.
        CUpdateBracket bracket(this);
        if (pBoxEvent->kind == CCmnFormBoxEvent::Kind_MousePress && pBoxEvent->pMouseEvent
            && pBoxEvent->pMouseEvent->button() != Qt::LeftButton)
        {
            // Only left clicks act; a right click's menu comes with its own request.
            pBoxEvent->pMouseEvent->ignore();
            // Marking the press as handled stops the box handlers below from treating it as a
            // click, and the function returns true.
            fHandled = true;
        }
        if (!fHandled && m_pedigreeForm)
        {
            const int boxId = pBoxEvent->boxId;
            // The check boxId > 0 stops an event without a box from matching a box id of 0 on a
            // form that lacks that box.
            if (boxId > 0 && boxId == m_pedigreeForm->TitleBoxId())
                fHandled = TitleBoxMenu(pBoxEvent);
            else if (boxId > 0 && boxId == m_pedigreeForm->DetailsBoxId())
                fHandled = DetailsBoxMenu(pBoxEvent);
            else if (boxId > 0 && boxId == m_pedigreeForm->PhotoBoxId())
                fHandled = PhotoBoxMenu(pBoxEvent);
        }
        if (!fHandled && m_ancestryForm)
        {
            // The handlers may replace the installed form; keep this one alive.
            const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_ancestryForm;
            int child = 0;
            int relation = 0;
            int generation = -1;
            int pathCode = 0;
            int panelKey = 0;
            // When a cell is found but its handler declines (for example, an empty cell with no
            // child outside the root), the event is still tried as a generation box and then as
            // the panel box.
            if (form->FindAncestorCell(*pBoxEvent, &child, &relation, &generation, &pathCode, &panelKey))
                fHandled = AncestorCellMenu(pBoxEvent, panelKey, child, relation, generation);
            if (!fHandled && form->FindGenerationBox(*pBoxEvent, &generation, &panelKey))
                fHandled = GenerationBoxMenu(pBoxEvent, generation);
            if (!fHandled && form->IsPanelBox(pBoxEvent->boxId))
                fHandled = PanelBoxMenu(pBoxEvent);
        }
    }
    if (fHandled)
        return true;
    return CCmnRegThemedFormInterface::BoxContextMenu(pBoxEvent);
}

// ---- Title, details and photo boxes ---------------------------------------------------

bool CBioRegThemedFormInterface::TitleBoxMenu(CCmnFormBoxEvent* pBoxEvent)
{
    // Without a register nothing is handled, and the event falls through to the other boxes and
    // the base class.
    if (!m_reg)
        return false;
    const int subject = Subject();
    const QPoint position = CmnFormBoxEventScreenPos(pBoxEvent);
    if (CmnFormBoxEventIsLeftClick(pBoxEvent))
    {
        if (subject >= 1)
        {
            EditRecord(position, tr("%1 Details").arg(AnimalWord()), subject);
            return true;
        }
        // With an empty register there is nothing to select, so the new-animal dialog opens
        // straight away without asking.
        if (m_reg->RecordCount() == 0)
        {
            const int recNo = AddNewRecord(position);
            if (recNo > 0)
                ShowRecord(recNo);
            return true;
        }
        CCmnMessageBoxParams params;
        params.messageId = NewPedigreeMessageId;
        params.position = position;
        // The remembered answer is read before and after the question. A change means the user has
        // just ticked "don't ask again".
        const int before = RememberedAnswer(NewPedigreeMessageId);
        const QMessageBox::StandardButton answer = CmnMessageBoxTwoChoicesCancel(
            QMessageBox::Question, 0, MainWidget(), tr("New Pedigree"),
            CmnPlainMessageText(tr("Do you want to select the pedigree for an existing %1 in your file, or do you want "
                                "to add a new %1?")
                                 .arg(AnimalWord(BioTermFlag_Lower))),
            &params, tr("Select Existing %1").arg(CmnMenuTextEscape(AnimalWord())),
            tr("Add New %1").arg(CmnMenuTextEscape(AnimalWord())));
        // The placeholder text is derived again and the layout redone when the remembered answer
        // changed, so the empty title box reflects the new setting at once.
        if (RememberedAnswer(NewPedigreeMessageId) != before && m_pedigreeForm)
        {
            m_pedigreeForm->SetTitlePlaceholder(SubjectPlaceholderText());
            m_pedigreeForm->UpdateLayout();
        }
        // Yes is the first choice ("Select Existing") and No is the second ("Add New"). Cancel
        // does nothing, yet the click still counts as handled.
        if (answer == QMessageBox::Yes)
        {
            const int recNo = m_reg->SelectRecordInteractive(MainWidget(), position, 0, 0);
            if (recNo > 0)
                ShowRecord(recNo);
        }
        else if (answer == QMessageBox::No)
        {
            const int recNo = AddNewRecord(position);
            if (recNo > 0)
                ShowRecord(recNo);
        }
        return true;
    }
    if (!CmnFormBoxEventIsContextMenu(pBoxEvent))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = position;
    QAction* edit = nullptr;
    if (subject >= 1)
        edit = menu.addAction(tr("Edit %1...").arg(MenuName(*m_reg, subject)));
    // New and Delete are mirrored entries tied to the tool bar's actions. Only the Edit entry is
    // checked against the chosen action here.
    menu.AddMirroredAction(tr("New %1...").arg(CmnMenuTextEscape(AnimalWord())), NewRecordAction());
    menu.addSeparator();
    menu.AddMirroredAction(tr("Delete This %1...").arg(CmnMenuTextEscape(AnimalWord())), DeleteRecordAction());
    QAction* chosen = ExecSubjectBoxMenu(&menu, ChartSettings_Title);
    if (chosen && chosen == edit)
        EditRecord(position, tr("%1 Details").arg(AnimalWord()), subject);
    return true;
}

// Shared by the details and photo boxes. A left click without a subject returns false, so the
// event falls through to the base class.
bool CBioRegThemedFormInterface::SubjectEditBoxMenu(CCmnFormBoxEvent* pBoxEvent, int boxSettings,
                                                    const QString& editText, const QString& page)
{
    const int subject = Subject();
    const QPoint position = CmnFormBoxEventScreenPos(pBoxEvent);
    if (CmnFormBoxEventIsLeftClick(pBoxEvent))
    {
        if (subject < 1)
            return false;
        EditRecord(position, tr("%1 Details").arg(AnimalWord()), subject, page);
        return true;
    }
    if (!CmnFormBoxEventIsContextMenu(pBoxEvent))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = position;
    // The edit entry is left out when editText is empty. Then chosen can never equal edit, because
    // null results are excluded by the check below.
    QAction* edit = editText.isEmpty() ? nullptr : menu.addAction(editText);
    // Unlike in the title box's menu, the tool bar's own New and Delete actions are added
    // directly, with their own texts.
    menu.addAction(NewRecordAction());
    menu.addAction(DeleteRecordAction());
    QAction* chosen = ExecSubjectBoxMenu(&menu, boxSettings);
    if (chosen && chosen == edit)
        EditRecord(position, tr("%1 Details").arg(AnimalWord()), subject, page);
    return true;
}

bool CBioRegThemedFormInterface::DetailsBoxMenu(CCmnFormBoxEvent* pBoxEvent)
{
    if (!m_reg)
        return false;
    const int subject = Subject();
    const QString edit =
        subject >= 1 ? tr("Edit %1...").arg(MenuName(*m_reg, subject)) : QString();
    return SubjectEditBoxMenu(pBoxEvent, ChartSettings_Details, edit, QString());
}

bool CBioRegThemedFormInterface::PhotoBoxMenu(CCmnFormBoxEvent* pBoxEvent)
{
    if (!m_reg)
        return false;
    const int subject = Subject();
    QString photo;
    // The photo is loaded only for the menu, whose first entry says whether it is set.
    CBioRegRecord* animal = subject >= 1 ? m_reg->Animal(subject) : nullptr;
    if (animal && CmnFormBoxEventIsContextMenu(pBoxEvent))
    {
        animal->Photo().Load();
        const QString format = animal->Photo().pixmap.isNull() ? tr("Set %1 For %2...") : tr("Update %1 For %2...");
        photo = format.arg(tr("Photo"), MenuName(*m_reg, subject));
    }
    // The page name "Photo" opens the record dialog on its photo page for both left clicks and the
    // menu entry.
    return SubjectEditBoxMenu(pBoxEvent, ChartSettings_Photo, photo, QStringLiteral("Photo"));
}

// ---- Ancestor cells, generation boxes and the panel ----------------------------------

bool CBioRegThemedFormInterface::AncestorCellMenu(CCmnFormBoxEvent* pBoxEvent, int panelKey, int child,
                                                  int relation, int generation)
{
    if (!m_reg || !m_ancestryForm)
        return false;
    const QPoint position = CmnFormBoxEventScreenPos(pBoxEvent);
    // fRoot marks a cell whose parents belong to the panel itself rather than to a child record.
    // Such parents are set and cleared through SetRootParent.
    const bool fRoot = BioRegChartIsRootCell(*m_ancestryForm, panelKey, generation);
    const int parent = BioRegChartAncestorCellAnimal(*m_reg, *m_ancestryForm, panelKey, child, relation, generation);
    const QString term = BioRegChartParentTerm(relation);
    if (CmnFormBoxEventIsLeftClick(pBoxEvent))
    {
        if (parent >= 1)
        {
            // For a filled cell the answers map as follows: Open edits the parent, Yes selects
            // another animal, Save adds a new one, and No removes it. Remove is never acted on for
            // a root cell.
            const QMessageBox::StandardButton answer = BioRegChartAsk(
                BioRegChartFilledCellQuestion(relation, ShownName(*m_reg, parent), fRoot), MainWidget(),
                position);
            if (answer == QMessageBox::Open)
                EditRecord(position, tr("%1 Details").arg(term), parent);
            else if (answer == QMessageBox::Yes)
                SelectParent(panelKey, position, child, relation);
            else if (answer == QMessageBox::Save)
                AddNewParent(panelKey, position, child, relation);
            else if (answer == QMessageBox::No && !fRoot)
                RemoveParent(panelKey, position, parent, child, relation);
            return true;
        }
        // With no child and no root there is nothing to attach a parent to. Returning false lets
        // BoxContextMenu try the generation box and the panel instead.
        if (child < 1 && !fRoot)
            return false;
        // Something to select: animals that may be of the parent's sex, and some that
        // are neither the child nor descended from it.
        bool fAsk = BioRegChartCellHasCandidates(*m_reg, child, relation);
        // For a real child, the candidates must also include animals outside its own line of
        // descendants. Otherwise the select dialog would offer nothing.
        if (fAsk && child >= 1)
            fAsk = BioRegChartSelectableCount(*m_reg, child) > 0;
        // When selecting is pointless, the question is skipped and a new parent is added directly.
        if (!fAsk)
        {
            AddNewParent(panelKey, position, child, relation);
            return true;
        }
        const QMessageBox::StandardButton answer =
            BioRegChartAsk(BioRegChartEmptyCellQuestion(relation), MainWidget(), position);
        if (answer == QMessageBox::Yes)
            SelectParent(panelKey, position, child, relation);
        else if (answer == QMessageBox::No)
            AddNewParent(panelKey, position, child, relation);
        return true;
    }
    if (!CmnFormBoxEventIsContextMenu(pBoxEvent))
        return false;

    SBioRegChartCellMenuSpec spec;
    spec.relation = relation;
    spec.parent = parent;
    spec.child = child;
    spec.fRoot = fRoot;
    // Display is offered only when the installed form shares this interface's sticky state, which
    // is the state that ShowRecord changes.
    spec.fOfferDisplay = Form() && m_stickyState && Form()->StickyState().data() == m_stickyState.data();
    spec.selectableCount = child >= 1 ? BioRegChartSelectableCount(*m_reg, child) : 0;
    if (parent >= 1)
        spec.parentDisplayName = m_reg->RecordDisplayName(parent);
    CCmnMenu menu(MainWidget());
    menu.m_position = position;
    const SBioRegChartCellMenuEntries entries = BioRegChartAddCellEntries(menu, spec);
    if (!menu.isEmpty())
        menu.addSeparator();
    QAction* chosen = ExecAncestryMenu(&menu, generation);
    // Null means the menu closed without a choice, or that it ran one of the settings or form
    // actions, which act through their own slots.
    if (!chosen)
        return true;
    if (chosen == entries.display)
        ShowRecord(parent);
    else if (chosen == entries.remove)
        RemoveParent(panelKey, position, parent, child, relation);
    else if (chosen == entries.select)
        SelectParent(panelKey, position, child, relation);
    else if (chosen == entries.addNew)
        AddNewParent(panelKey, position, child, relation);
    else if (chosen == entries.edit)
        EditRecord(position, tr("%1 Details").arg(term), parent);
    return true;
}

bool CBioRegThemedFormInterface::GenerationBoxMenu(CCmnFormBoxEvent* pBoxEvent, int generation)
{
    if (CmnFormBoxEventIsLeftClick(pBoxEvent))
    {
        // A left click on a generation box opens the settings for that generation's cells.
        EditCellSpecificGenOfGensProperties(CmnFormBoxEventScreenPos(pBoxEvent), generation);
        return true;
    }
    if (!CmnFormBoxEventIsContextMenu(pBoxEvent))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
    ExecAncestryMenu(&menu, generation);
    return true;
}

bool CBioRegThemedFormInterface::PanelBoxMenu(CCmnFormBoxEvent* pBoxEvent)
{
    if (CmnFormBoxEventIsLeftClick(pBoxEvent))
    {
        // A left click on the panel opens the cell defaults, not the panel's own settings. The
        // panel settings are reached from the menu.
        EditCellDefaultProperties(CmnFormBoxEventScreenPos(pBoxEvent));
        return true;
    }
    if (!CmnFormBoxEventIsContextMenu(pBoxEvent))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
    ExecAncestryMenu(&menu, -1);
    return true;
}

// ---- Settings of the ancestry panel and its cells -----------------------------------------

CCmnPushButton* CBioRegThemedFormInterface::ChartSettingsButton(int which) const
{
    return which >= 0 && which < ChartSettingsCount ? m_chartSettingsButtons[which] : nullptr;
}

template <typename TDialog>
bool CBioRegThemedFormInterface::RunAncestryDialog(TDialog& dialog, CCmnTheme& workingTheme, const QPoint& position,
                                                   const QVariant& hint)
{
    // The dialog is centred on the click position, as the other dialogs here are.
    dialog.SetWindowPlacement(CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, position));
    SetPageRoomOf(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The working theme replaces the current one only on OK. The edited element names and the hint
    // tell SetThemeAndApply what to refresh: -2 for the panel and cell defaults, -1 for the
    // generations shown, or the generation number.
    SetThemeAndApply(workingTheme, dialog.EditedEltNames(), hint);
    return true;
}

bool CBioRegThemedFormInterface::EditPanelProperties(const QPoint& position)
{
    if (!m_ancestryForm || !Themes())
        return false;
    // The names may live in the form that the dialog's outcome replaces.
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_ancestryForm;
    CCmnTheme workingTheme = CurrentTheme();
    CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog dialog(workingTheme, DefaultsTheme(),
                                                                  form->PanelLayoutEltName(), form->PanelDataEltName(),
                                                                  form->BoxNames(), &AutoParams(), MainWidget());
    // The dialog takes its title from the menu action, without the trailing dots.
    dialog.setWindowTitle(CmnStripTrailingEllipsis(ChartSettingsAction(ChartSettings_Panel)->text()));
    // The cropping advice appears only after OK, and only when a picture was set during this
    // dialog.
    if (RunAncestryDialog(dialog, workingTheme, position, QVariant(-2)) && dialog.PictureJustSet())
        CmnShowPicCroppingAdvice(MainWidget(), position, QStringLiteral("design_croppingpics.html"),
                                 tr("a %1 for the ancestor").arg(tr("photo")),
                                 tr("the box in which it is displayed"));
    // Returns true whether the dialog was accepted or cancelled. The value only says that the
    // command ran, so a click that opened it counts as handled.
    return true;
}

bool CBioRegThemedFormInterface::EditCellDefaultProperties(const QPoint& position)
{
    if (!m_ancestryForm || !Themes())
        return false;
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_ancestryForm;
    CCmnTheme workingTheme = CurrentTheme();
    CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog dialog(
        workingTheme, DefaultsTheme(), form->CellLayoutEltName(), form->CellDataEltName(), form->BoxNames(),
        &AutoParams(), MainWidget());
    RunAncestryDialog(dialog, workingTheme, position, QVariant(-2));
    return true;
}

bool CBioRegThemedFormInterface::EditCellSpecificGensProperties(const QPoint& position)
{
    if (!m_ancestryForm || !Themes())
        return false;
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_ancestryForm;
    CCmnTheme workingTheme = CurrentTheme();
    CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog dialog(
        workingTheme, DefaultsTheme(), form->CellLayoutEltName(), form->CellDataEltName(), form->BoxNames(),
        &AutoParams(), MainWidget());
    // The dialog is told how many generations are shown, so it edits the level that matches the
    // chart.
    dialog.SetGenerationsShown(m_settings->GenerationsShown());
    RunAncestryDialog(dialog, workingTheme, position, QVariant(-1));
    return true;
}

bool CBioRegThemedFormInterface::EditCellSpecificGenOfGensProperties(const QPoint& position, int nGen)
{
    if (!m_ancestryForm || !Themes())
        return false;
    const QSharedPointer<CBioRegThemedFormWithAncestryPanels> form = m_ancestryForm;
    CCmnTheme workingTheme = CurrentTheme();
    CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog dialog(
        workingTheme, DefaultsTheme(), form->CellLayoutEltName(), form->CellDataEltName(), form->BoxNames(),
        &AutoParams(), MainWidget());
    dialog.SetGenerationsShown(m_settings->GenerationsShown());
    dialog.SetGeneration(nGen);
    RunAncestryDialog(dialog, workingTheme, position, QVariant(nGen));
    return true;
}

// Called here only by the ancestry panel slots, with commands 0 to 8. The default branch turns
// ChartSettings_Gen0 + g back into generation g; for example, 5 gives generation 2.
void CBioRegThemedFormInterface::RunAncestryCommand(int which)
{
    if (SlotsBlocked() || !m_ancestryForm)
        return;
    // The bracket raises the update depth, so the dialog's side effects do not re-enter the
    // interface's own slots.
    CUpdateBracket bracket(this);
    const QPoint position = PopupPosition();
    switch (which)
    {
    case ChartSettings_Panel:
        EditPanelProperties(position);
        break;
    case ChartSettings_CellDefaults:
        EditCellDefaultProperties(position);
        break;
    case ChartSettings_GensShown:
        EditCellSpecificGensProperties(position);
        break;
    default:
        EditCellSpecificGenOfGensProperties(position, which - ChartSettings_Gen0);
        break;
    }
}

// ---- Settings of the title, details and photo boxes ---------------------------------------

template <typename TDialog>
bool CBioRegThemedFormInterface::EditHeaderBox(const QPoint& position, const QString& layoutElt,
                                               const QString& dataElt, const QString& title)
{
    if (!m_pedigreeForm || !Themes())
        return false;
    // The names may live in the form that the dialog's outcome replaces.
    const CCmnThemedFormBoxNames names = m_pedigreeForm->BoxNames();
    CCmnTheme workingTheme = CurrentTheme();
    TDialog dialog(workingTheme, DefaultsTheme(), layoutElt, dataElt, names, &AutoParams(), MainWidget());
    dialog.setWindowTitle(title);
    dialog.SetWindowPlacement(CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, position));
    SetPageRoomOf(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        SetThemeAndApply(workingTheme, dialog.EditedEltNames(), QVariant());
    return true;
}

bool CBioRegThemedFormInterface::EditTitleBoxProperties(const QPoint& position)
{
    return EditHeaderBox<CBioRegPedigreeTitleBoxPropertiesDialog>(
        position, QStringLiteral("PEDIGREE-TITLE-LAYOUT"), QStringLiteral("PEDIGREE-TITLE-DATA"),
        tr("Title Settings"));
}

bool CBioRegThemedFormInterface::EditDetailsBoxProperties(const QPoint& position)
{
    return EditHeaderBox<CBioRegPedigreeDetailsBoxPropertiesDialog>(
        position, QStringLiteral("PEDIGREE-DETAILS-LAYOUT"), QStringLiteral("PEDIGREE-DETAILS-DATA"),
        tr("Details Settings"));
}

bool CBioRegThemedFormInterface::EditPicBoxProperties(const QPoint& position)
{
    return EditHeaderBox<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(
        position, QStringLiteral("PEDIGREE-PIC-LAYOUT"), QStringLiteral("PEDIGREE-PIC-DATA"),
        tr("%1 Settings").arg(tr("Photo")));
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_TitleBoxProperties()
{
    // Each box-settings slot returns early when an update runs or no pedigree form is installed.
    // The bracket resynchronises the record list after the dialog closes.
    if (SlotsBlocked() || !m_pedigreeForm)
        return;
    CUpdateBracket bracket(this);
    EditTitleBoxProperties(PopupPosition());
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_DetailsBoxProperties()
{
    if (SlotsBlocked() || !m_pedigreeForm)
        return;
    CUpdateBracket bracket(this);
    EditDetailsBoxProperties(PopupPosition());
}

void CBioRegThemedFormInterface::Slot_triggered_Pedigree_PicBoxProperties()
{
    if (SlotsBlocked() || !m_pedigreeForm)
        return;
    CUpdateBracket bracket(this);
    EditPicBoxProperties(PopupPosition());
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_PanelProperties()
{
    RunAncestryCommand(ChartSettings_Panel);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_CellDefaultProperties()
{
    RunAncestryCommand(ChartSettings_CellDefaults);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGensProperties()
{
    RunAncestryCommand(ChartSettings_GensShown);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties0()
{
    RunAncestryCommand(ChartSettings_Gen0);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties1()
{
    RunAncestryCommand(ChartSettings_Gen0 + 1);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties2()
{
    RunAncestryCommand(ChartSettings_Gen0 + 2);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties3()
{
    RunAncestryCommand(ChartSettings_Gen0 + 3);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties4()
{
    RunAncestryCommand(ChartSettings_Gen0 + 4);
}

void CBioRegThemedFormInterface::Slot_triggered_ThemedFormWithAncestryPanels_SpecificGenOfGensProperties5()
{
    RunAncestryCommand(ChartSettings_Gen0 + 5);
}

// ---- Record operations ------------------------------------------------------------------

bool CBioRegThemedFormInterface::EditRecord(const QPoint& position, const QString& title, int recNo,
                                            const QString& page)
{
    // A record number below 1 means there is no animal, so nothing opens.
    if (!m_reg || recNo < 1)
        return false;
    return m_reg->EditRecordInteractive(MainWidget(), position, title, recNo, page);
}

bool CBioRegThemedFormInterface::AddNewParent(int panelKey, const QPoint& position, int child, int relation)
{
    if (!m_reg)
        return false;
    const int parent = m_reg->NewParentInteractive(MainWidget(), position, relation, child);
    // A value of 0 or less means the dialog was cancelled.
    if (parent <= 0)
        return false;
    // For a root cell the new animal becomes the panel's own parent, and no record link is set.
    if (child < 1)
    {
        if (m_ancestryForm)
            m_ancestryForm->SetRootParent(panelKey, relation, parent);
        return true;
    }
    // The record dialog may hand back an existing animal matched by name; the
    // register refuses one that would become its own ancestor.
    QString error;
    // Only a refusal that comes with an error text is shown and returns false. A false result with
    // no text goes unreported, and the function returns true.
    if (!m_reg->SetParent(child, relation, parent, &error) && !error.isEmpty())
    {
        CCmnMessageBoxParams params;
        params.position = position;
        CmnMessageBoxOk(QMessageBox::Warning, MainWidget(), tr("Set %1").arg(BioRegChartParentTerm(relation)),
                        CmnPlainMessageText(error), &params);
        return false;
    }
    return true;
}

bool CBioRegThemedFormInterface::SelectParent(int panelKey, const QPoint& position, int child, int relation)
{
    if (!m_reg)
        return false;
    CBioRegRecordSelectDialog dialog(position, m_reg.data(), MainWidget());
    dialog.setWindowTitle(tr("Select %1").arg(BioRegChartParentTerm(relation)));
    if (child >= 1)
    {
        // Descendants of the child are excluded and the reason is shown for them, because choosing
        // one would make the child its own ancestor.
        dialog.m_excludedRecNos = m_reg->Descendants(child, true);
        dialog.m_exclusionReason = BioRegChartLoopReason();
        const CBioRegRecord* animal = m_reg->Animal(child);
        // The dialog opens with the child's current parent of this relation preselected, or with
        // none.
        dialog.m_nRecNo = animal ? animal->Parent(relation) : 0;
    }
    // Relation 1 is the sire, so only males are offered for it. Every other relation offers
    // females.
    dialog.m_sexFilter = relation == 1 ? BioSexFilter_Males : BioSexFilter_Females;
    if (dialog.exec() != QDialog::Accepted || dialog.m_nRecNo < 1)
        return false;
    const int parent = dialog.m_nRecNo;
    if (child < 1)
        return m_ancestryForm && m_ancestryForm->SetRootParent(panelKey, relation, parent);
    QString error;
    const bool fChanged = m_reg->SetParent(child, relation, parent, &error);
    if (!fChanged && !error.isEmpty())
    {
        CCmnMessageBoxParams params;
        params.position = position;
        CmnMessageBoxOk(QMessageBox::Warning, MainWidget(), tr("Set %1").arg(BioRegChartParentTerm(relation)),
                        CmnPlainMessageText(error), &params);
    }
    return fChanged;
}

bool CBioRegThemedFormInterface::RemoveParent(int panelKey, const QPoint& position, int parent, int child,
                                              int relation)
{
    if (!m_reg || parent < 1)
        return false;
    const QString term = BioRegChartParentTerm(relation);
    const QString lower = BioRegChartParentTerm(relation, BioTermFlag_Lower);
    const CBioRegRecord* parentRecord = m_reg->Animal(parent);
    const CBioRegRecord* childRecord = child >= 1 ? m_reg->Animal(child) : nullptr;
    // The parent's and child's names are shortened like other shown names. A missing record leaves
    // its name empty in the question.
    const QString parentName = parentRecord ? CmnShownText(parentRecord->Name(), CmnShownNameChars) : QString();
    const QString text =
        child < 1 ? tr("Do you want to remove the %1 '%2'?").arg(lower, parentName)
                  : tr("Do you want to remove the %1 '%2' of '%3'?")
                        .arg(lower, parentName,
                             childRecord ? CmnShownText(childRecord->Name(), CmnShownNameChars) : QString());
    CCmnMessageBoxParams params;
    params.informativeText =
        CmnPlainMessageText(tr("Note that when you remove a %1, this does not delete the record from your data file. It "
                            "will remain in the file unless you also choose to delete it when asked.")
                             .arg(lower));
    // With this message id the user can choose not to be asked again. The Ok comparison then
    // applies to whatever answer is remembered.
    params.messageId = RemoveParentMessageId;
    params.position = position;
    if (CmnMessageBoxOkCancel(QMessageBox::Question, true, MainWidget(), tr("Remove %1").arg(term),
                              CmnPlainMessageText(text), &params)
        != QMessageBox::Ok)
        return false;
    // The result records only whether the link was cleared. Whether the user then deletes the
    // record does not change it.
    bool fResult = false;
    if (child >= 1)
        fResult = m_reg->SetParent(child, relation, 0);
    else if (m_ancestryForm)
        fResult = m_ancestryForm->SetRootParent(panelKey, relation, 0);
    // Deleting the removed parent is offered as a separate question with its own message id. This
    // happens after the link is cleared, so declining keeps the record in the file without its
    // link.
    m_reg->DeleteRecordInteractive(
        MainWidget(), position, parent, tr("Remove %1").arg(term), DeleteRemovedParentMessageId,
        // The question is rich text, one paragraph already open.
        CmnHtmlEscape(term)
            + tr(" removed.</p><p>Do you also want to permanently delete the %1 named '%2' from your data file?"));
    return fResult;
}

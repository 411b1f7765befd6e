// The box menus of the themed form interface: a click on an ornament, and the
// context menus of the root, header, footer and ornament boxes.
#include "common/forms/CmnThemedFormInterface.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/forms/CmnThemedForm.h"
#include "common/forms/CmnThemedFormDefaultBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormFooterBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormFooterOrnamentBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormHeaderBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormHeaderOrnamentBoxPropertiesDialog.h"
#include "common/forms/CmnThemedFormRootBoxPropertiesDialog.h"
#include "common/printing/CmnPicCroppingAdvice.h"
#include "common/text/CmnTextFunctions.h"
#include "common/widgets/CmnMenu.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnWindowPlacement.h"

// Makes each command's action once and keeps it, then renames it from the installed form on every
// call, so menus built later show the current names. Indices outside 0 to BoxCommandCount - 1 give
// null.
QAction* CCmnThemedFormInterface::BoxCommandAction(int which)
{
    if (which < 0 || which >= BoxCommandCount)
        return nullptr;
    // The action is parented to the control parent while that widget still exists, and to the
    // interface otherwise, because the QPointer reads null once the widget is gone.
    if (!m_boxCommandActions[which])
    {
        static const char* const texts[BoxCommandCount] = {"Form Defaults...", "!", "Header Settings...",
                                                           "Footer Settings...", "", "", "", ""};
        auto* action = new QAction(tr(texts[which]), m_controlParent ? static_cast<QObject*>(m_controlParent.data())
                                                                     : static_cast<QObject*>(this));
        m_boxCommandActions[which] = action;
    }
    QAction* action = m_boxCommandActions[which];
    // Without a form the action keeps whatever text it last had. The header and footer commands
    // never take names from the form.
    if (m_form)
    {
        // Named after the installed form, as the side panel names its buttons.
        const CCmnThemedFormBoxNames& names = m_form->BoxNames();
        // The defaults command takes the interface caption, or "Form" when there is none. A
        // caption "Chart" gives "Chart Defaults". The root is renamed only when the form names it,
        // matching AddFormActions, which offers it only then.
        if (which == BoxCommand_FormDefaults)
            action->setText(tr("%1 Defaults").arg(Caption().isEmpty() ? tr("Form") : Caption()));
        else if (which == BoxCommand_Root && names.root.IsActive())
            action->setText(tr("%1 Settings...").arg(CmnMenuTextEscape(names.root.display)));
        else if (which >= BoxCommand_LeftHeaderOrnament)
        {
            // Commands 4 to 7 map to ornament indices 0 to 3, in the order of OrnamentCheckBox.
            // BoxCommand_LeftFooterOrnament (6) gives index 2.
            const CCmnThemedFormBoxName& name = names.Ornament(which - BoxCommand_LeftHeaderOrnament);
            if (name.IsActive())
                action->setText(tr("%1 Settings...").arg(CmnMenuTextEscape(name.display)));
        }
    }
    return action;
}

// A null menu is ignored. The separator keeps a box's own commands apart from the form-wide ones,
// and an empty menu gets no leading separator.
void CCmnThemedFormInterface::AddFormActions(QMenu* menu)
{
    if (!menu)
        return;
    if (!menu->isEmpty())
        menu->addSeparator();
    if (m_form && m_form->BoxNames().root.IsActive())
        menu->addAction(BoxCommandAction(BoxCommand_Root));
    menu->addAction(BoxCommandAction(BoxCommand_FormDefaults));
}

void CCmnThemedFormInterface::AddHeaderSettingsAction(QWidget* widget)
{
    if (widget)
        widget->addAction(BoxCommandAction(BoxCommand_Header));
}

void CCmnThemedFormInterface::AddFooterSettingsAction(QWidget* widget)
{
    if (widget)
        widget->addAction(BoxCommandAction(BoxCommand_Footer));
}

// A null menu yields null. Otherwise the chosen action comes back from CmnExecMenuUnblocked, which
// runs the menu with this interface passed in.
QAction* CCmnThemedFormInterface::ExecContextMenu(CCmnMenu* menu)
{
    return menu ? CmnExecMenuUnblocked(*menu, this) : nullptr;
}

bool CCmnThemedFormInterface::BoxContextMenu(CCmnFormBoxEvent* pBoxEvent)
{
    // Events that arrive while the block counter is raised are refused, so an event delivered
    // during a running command or a control update does nothing.
    if (!pBoxEvent || !m_form || SlotsBlocked())
        return false;
    // The counter stays raised until return, so slots fired while the menus are built return at
    // once. Only ExecContextMenu lowers it, for the chosen command.
    CCmnSlotBlocker blocker(this);
    const int ornamentIds[4] = {m_form->LeftHeaderOrnamentBoxId(), m_form->RightHeaderOrnamentBoxId(),
                                m_form->LeftFooterOrnamentBoxId(), m_form->RightFooterOrnamentBoxId()};
    for (int i = 0; i < 4; ++i)
    {
        // A non-positive id means the form has no such ornament, so it can never match an event.
        // Ornaments are tried first, for clicks as well as context menus. When the ornament does
        // not handle the event, matching falls through to the checks below.
        if (ornamentIds[i] > 0 && pBoxEvent->boxId == ornamentIds[i] && OrnamentBoxEvent(pBoxEvent, i))
            return true;
    }
    // Every box other than an ornament reacts only to context-menu requests. Anything else returns
    // false, which leaves it to a subclass or the scene.
    if (pBoxEvent->kind != CCmnFormBoxEvent::Kind_ContextMenu)
        return false;
    const int boxId = pBoxEvent->boxId;
    // Only the root, header and footer boxes get a menu here. Any other box returns false, so a
    // subclass can offer its own.
    if (boxId <= 0 || (boxId != m_form->RootBoxId() && boxId != m_form->HeaderBoxId()
                       && boxId != m_form->FooterBoxId()))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
    // The header box lists Header Settings and the footer box lists Footer Settings ahead of the
    // form-wide commands. The root box lists only the form-wide commands.
    if (boxId == m_form->HeaderBoxId())
        AddHeaderSettingsAction(&menu);
    else if (boxId == m_form->FooterBoxId())
        AddFooterSettingsAction(&menu);
    AddFormActions(&menu);
    ExecContextMenu(&menu);
    return true;
}

// Indices 0 and 1 are the header ornaments and 2 and 3 the footer ones. The caller has already
// checked that m_form is set.
bool CCmnThemedFormInterface::OrnamentBoxEvent(CCmnFormBoxEvent* pBoxEvent, int index)
{
    const CCmnThemedFormBoxNames& names = m_form->BoxNames();
    const CCmnThemedFormBoxName& name = names.Ornament(index);
    const bool fHeader = index < 2;
    if (pBoxEvent->kind == CCmnFormBoxEvent::Kind_ContextMenu)
    {
        CCmnMenu menu(MainWidget());
        menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
        // The first entry is the ornament's own command, labelled with its display name. It is
        // tied to action BoxCommand_LeftHeaderOrnament + index, so index 3 uses action 7.
        menu.AddMirroredAction(tr("%1 Settings...").arg(CmnMenuTextEscape(name.display)),
                               BoxCommandAction(BoxCommand_LeftHeaderOrnament + index));
        // The section's settings are offered only when the form uses that section.
        if (fHeader && names.fHeaderSectionUsed)
            AddHeaderSettingsAction(&menu);
        else if (!fHeader && names.fFooterSectionUsed)
            AddFooterSettingsAction(&menu);
        AddFormActions(&menu);
        ExecContextMenu(&menu);
        return true;
    }
    // Only a press counts as a click here. A press that carries no mouse event is treated as a
    // left-button press.
    if (pBoxEvent->kind != CCmnFormBoxEvent::Kind_MousePress
        || (pBoxEvent->pMouseEvent && pBoxEvent->pMouseEvent->button() != Qt::LeftButton))
        return false;
    // A plain click opens the ornament's dialog at once, where it was clicked.
    const QPoint position = CmnFormBoxEventScreenPos(pBoxEvent);
    // Returns the edit's outcome. False when the ornament is inactive, and BoxContextMenu then
    // returns false for the press.
    return fHeader ? EditHeaderOrnament(position, name) : EditFooterOrnament(position, name);
}

// Null out of range, and null for any command whose button has not been made.
CCmnPushButton* CCmnThemedFormInterface::BoxCommandButton(int which) const
{
    return which >= 0 && which < BoxCommandCount ? m_boxCommandButtons[which] : nullptr;
}

// ---- Box-properties dialogs ---------------------------------------------------------

template <typename TDialog>
bool CCmnThemedFormInterface::RunBoxDialog(TDialog& dialog, CCmnTheme& workingTheme, const QString& title,
                                           const QPoint& position)
{
    // An empty title keeps the title the dialog set for itself.
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.SetWindowPlacement(CCmnWindowPlacement().SetPosition(ECmnWindowAnchorCentre, position));
    SetPageRoomOf(&dialog);
    // On Cancel the working copy is simply dropped, so the theme collection and the form stay
    // untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only the elements the dialog reports as edited are applied, with an empty hint. Whether that
    // rebuilt the form does not change the result here.
    SetThemeAndApply(workingTheme, dialog.EditedEltNames(), QVariant());
    return true;
}

void CCmnThemedFormInterface::SetPageRoomOf(QWidget* dialog) const
{
    // Without a scene widget the dialog is not told the page room at all.
    if (m_sceneWidget)
        CmnSetPageRoom(dialog, m_sceneWidget->PageInches());
}

// Returns true once the dialog has been shown, whether the user accepted it or not.
bool CCmnThemedFormInterface::EditFormDefaults(const QPoint& position)
{
    if (!m_form || !m_themes)
        return false;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormDefaultBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, m_form->BoxNames(), &m_autoParams,
                                                    MainWidget());
    // BoxCommandAction renames the action before its text is read. The title is that menu text
    // without its trailing ellipsis.
    RunBoxDialog(dialog, workingTheme, CmnStripTrailingEllipsis(BoxCommandAction(BoxCommand_FormDefaults)->text()),
                 position);
    return true;
}

bool CCmnThemedFormInterface::EditRootBox(const QPoint& position)
{
    if (!m_themes || !m_form || !m_form->BoxNames().root.IsActive())
        return false;
    // A copy, kept for the same reason as in EditHeaderOrnament: accepting the dialog may replace
    // the form that holds the names.
    const CCmnThemedFormBoxName root = m_form->BoxNames().root;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormRootBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, root.layoutElt, root.dataElt,
                                                 m_form->BoxNames(), &m_autoParams, MainWidget());
    // The cropping advice appears only when the dialog was accepted and a picture was set in it.
    // It relates the background photo to the paper.
    if (RunBoxDialog(dialog, workingTheme, tr("%1 Settings").arg(root.display), position) && dialog.PictureJustSet())
        CmnShowPicCroppingAdvice(MainWidget(), position, m_photoHelpPage, tr("a background %1").arg(tr("photo")),
                                 tr("the paper"));
    return true;
}

bool CCmnThemedFormInterface::EditHeader(const QPoint& position)
{
    // Without a header section there is no box to edit, so the menus and buttons get false back.
    if (!m_themes || !m_form || !m_form->BoxNames().fHeaderSectionUsed)
        return false;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormHeaderBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, m_form->BoxNames(), &m_autoParams,
                                                   MainWidget());
    RunBoxDialog(dialog, workingTheme, QString(), position);
    return true;
}

bool CCmnThemedFormInterface::EditFooter(const QPoint& position)
{
    if (!m_themes || !m_form || !m_form->BoxNames().fFooterSectionUsed)
        return false;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormFooterBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, m_form->BoxNames(), &m_autoParams,
                                                   MainWidget());
    RunBoxDialog(dialog, workingTheme, QString(), position);
    return true;
}

// The photo is described by the ornament's lower-cased name. "Left Header Ornament" gives "a left
// header ornament photo", cropped to its own box.
void CCmnThemedFormInterface::ShowOrnamentCroppingAdvice(const QPoint& position, const QString& display)
{
    CmnShowPicCroppingAdvice(MainWidget(), position, m_photoHelpPage,
                             tr("a %1 %2").arg(display.toLower(), tr("photo")),
                             tr("the box in which it is displayed"));
}

bool CCmnThemedFormInterface::EditHeaderOrnament(const QPoint& position, const CCmnThemedFormBoxName& givenOrnament)
{
    if (!m_themes || !m_form || !givenOrnament.IsActive())
        return false;
    // The names may live in the form that the dialog's outcome replaces.
    const CCmnThemedFormBoxName ornament = givenOrnament;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormHeaderOrnamentBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, ornament.layoutElt,
                                                           ornament.dataElt, m_form->BoxNames(), &m_autoParams,
                                                           MainWidget());
    if (RunBoxDialog(dialog, workingTheme, tr("%1 Settings").arg(ornament.display), position)
        && dialog.PictureJustSet())
        ShowOrnamentCroppingAdvice(position, ornament.display);
    return true;
}

bool CCmnThemedFormInterface::EditFooterOrnament(const QPoint& position, const CCmnThemedFormBoxName& givenOrnament)
{
    if (!m_themes || !m_form || !givenOrnament.IsActive())
        return false;
    const CCmnThemedFormBoxName ornament = givenOrnament;
    CCmnTheme workingTheme = CurrentTheme();
    CCmnThemedFormFooterOrnamentBoxPropertiesDialog dialog(workingTheme, m_defaultsTheme, ornament.layoutElt,
                                                           ornament.dataElt, m_form->BoxNames(), &m_autoParams,
                                                           MainWidget());
    if (RunBoxDialog(dialog, workingTheme, tr("%1 Settings").arg(ornament.display), position)
        && dialog.PictureJustSet())
        ShowOrnamentCroppingAdvice(position, ornament.display);
    return true;
}

// These wrappers give each ornament the single-position signature that RunBoxCommand takes. Each
// returns false when no form is installed.
bool CCmnThemedFormInterface::EditLeftHeaderOrnament(const QPoint& position)
{
    return m_form && EditHeaderOrnament(position, m_form->BoxNames().leftHeaderOrnament);
}

bool CCmnThemedFormInterface::EditRightHeaderOrnament(const QPoint& position)
{
    return m_form && EditHeaderOrnament(position, m_form->BoxNames().rightHeaderOrnament);
}

bool CCmnThemedFormInterface::EditLeftFooterOrnament(const QPoint& position)
{
    return m_form && EditFooterOrnament(position, m_form->BoxNames().leftFooterOrnament);
}

bool CCmnThemedFormInterface::EditRightFooterOrnament(const QPoint& position)
{
    return m_form && EditFooterOrnament(position, m_form->BoxNames().rightFooterOrnament);
}

void CCmnThemedFormInterface::RunBoxCommand(bool (CCmnThemedFormInterface::*edit)(const QPoint&))
{
    // Triggers that arrive while the interface updates its own controls are dropped. A command
    // chosen from a box menu still runs, because ExecContextMenu runs the menu with the counter at
    // 0.
    if (SlotsBlocked())
        return;
    // Raised for the whole edit, so signals from controls refreshed by the applied theme do not
    // re-enter the slots.
    CCmnSlotBlocker blocker(this);
    (this->*edit)(CCmnMenu::CurrentPopupPosition());
}

// Each box-command slot hands its edit operation to RunBoxCommand. The dialog opens at the
// position of the menu that chose it, if any.
void CCmnThemedFormInterface::Slot_triggered_Props_Default()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditFormDefaults);
}

void CCmnThemedFormInterface::Slot_triggered_Props_Root()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditRootBox);
}

void CCmnThemedFormInterface::Slot_triggered_Props_Header()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditHeader);
}

void CCmnThemedFormInterface::Slot_triggered_Props_Footer()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditFooter);
}

void CCmnThemedFormInterface::Slot_triggered_Props_LeftHeaderOrnament()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditLeftHeaderOrnament);
}

void CCmnThemedFormInterface::Slot_triggered_Props_RightHeaderOrnament()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditRightHeaderOrnament);
}

void CCmnThemedFormInterface::Slot_triggered_Props_LeftFooterOrnament()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditLeftFooterOrnament);
}

void CCmnThemedFormInterface::Slot_triggered_Props_RightFooterOrnament()
{
    RunBoxCommand(&CCmnThemedFormInterface::EditRightFooterOrnament);
}

// The box menus of the themed form interface: a click on an ornament, and the
// context menus of the root, header, footer and ornament boxes.
#include "common/forms/CmnThemedFormInterface.h"

#include <QAction>
#include <QMenu>

#include "common/forms/CmnForm.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/forms/CmnThemedForm.h"
#include "common/widgets/CmnMenu.h"

QAction* CCmnThemedFormInterface::BoxCommandAction(int which)
{
    if (which < 0 || which >= BoxCommandCount)
        return nullptr;
    if (!m_boxCommandActions[which])
    {
        static const char* const texts[BoxCommandCount] = {"Form Defaults...", "!", "Header Settings...",
                                                           "Footer Settings...", "", "", "", ""};
        auto* action = new QAction(tr(texts[which]), m_controlParent ? static_cast<QObject*>(m_controlParent.data())
                                                                     : static_cast<QObject*>(this));
        // The box-properties dialogs are not in this program yet: the menus show
        // the commands where they belong, but they cannot be chosen.
        action->setEnabled(false);
        m_boxCommandActions[which] = action;
    }
    QAction* action = m_boxCommandActions[which];
    if (m_form)
    {
        // Named after the installed form, as the side panel names its buttons.
        const CCmnThemedFormBoxNames& names = m_form->BoxNames();
        if (which == BoxCommand_FormDefaults)
            action->setText(tr("%1 Defaults").arg(Caption().isEmpty() ? tr("Form") : Caption()));
        else if (which == BoxCommand_Root && names.root.IsActive())
            action->setText(tr("%1 Settings...").arg(CmnMenuTextEscape(names.root.display)));
        else if (which >= BoxCommand_LeftHeaderOrnament)
        {
            const CCmnThemedFormBoxName& name = names.Ornament(which - BoxCommand_LeftHeaderOrnament);
            if (name.IsActive())
                action->setText(tr("%1 Settings...").arg(CmnMenuTextEscape(name.display)));
        }
    }
    return action;
}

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

QAction* CCmnThemedFormInterface::ExecContextMenu(CCmnMenu* menu)
{
    return menu ? CmnExecMenuUnblocked(*menu, this) : nullptr;
}

bool CCmnThemedFormInterface::BoxContextMenu(CCmnFormBoxEvent* pBoxEvent)
{
    if (!pBoxEvent || !m_form || SlotsBlocked())
        return false;
    CCmnSlotBlocker blocker(this);
    const int ornamentIds[4] = {m_form->LeftHeaderOrnamentBoxId(), m_form->RightHeaderOrnamentBoxId(),
                                m_form->LeftFooterOrnamentBoxId(), m_form->RightFooterOrnamentBoxId()};
    for (int i = 0; i < 4; ++i)
    {
        if (ornamentIds[i] > 0 && pBoxEvent->boxId == ornamentIds[i] && OrnamentBoxEvent(pBoxEvent, i))
            return true;
    }
    if (pBoxEvent->kind != CCmnFormBoxEvent::Kind_ContextMenu)
        return false;
    const int boxId = pBoxEvent->boxId;
    if (boxId <= 0 || (boxId != m_form->RootBoxId() && boxId != m_form->HeaderBoxId()
                       && boxId != m_form->FooterBoxId()))
        return false;
    CCmnMenu menu(MainWidget());
    menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
    if (boxId == m_form->HeaderBoxId())
        AddHeaderSettingsAction(&menu);
    else if (boxId == m_form->FooterBoxId())
        AddFooterSettingsAction(&menu);
    AddFormActions(&menu);
    ExecContextMenu(&menu);
    return true;
}

bool CCmnThemedFormInterface::OrnamentBoxEvent(CCmnFormBoxEvent* pBoxEvent, int index)
{
    const CCmnThemedFormBoxNames& names = m_form->BoxNames();
    const CCmnThemedFormBoxName& name = names.Ornament(index);
    const bool fHeader = index < 2;
    if (pBoxEvent->kind == CCmnFormBoxEvent::Kind_ContextMenu)
    {
        CCmnMenu menu(MainWidget());
        menu.m_position = CmnFormBoxEventScreenPos(pBoxEvent);
        menu.AddMirroredAction(tr("%1 Settings...").arg(CmnMenuTextEscape(name.display)),
                               BoxCommandAction(BoxCommand_LeftHeaderOrnament + index));
        if (fHeader && names.fHeaderSectionUsed)
            AddHeaderSettingsAction(&menu);
        else if (!fHeader && names.fFooterSectionUsed)
            AddFooterSettingsAction(&menu);
        AddFormActions(&menu);
        ExecContextMenu(&menu);
        return true;
    }
    // A plain click opens the ornament's properties dialog, which this program does
    // not have yet: nothing is shown, so the click is not handled.
    return false;
}

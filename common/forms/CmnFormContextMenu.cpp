/*
 * Helpers that let a form box's context menu read where and how its event was raised, run a menu
 * while its owner's slot blocking is lifted, and turn names into menu text. CmnExecMenuUnblocked
 * brings the owner's block counter down to zero, runs the menu, then steps the counter back to the
 * saved value. CmnMenuName shortens a name and then escapes it through CmnMenuTextEscape.
 */
#include "common/forms/CmnFormContextMenu.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>

#include "common/forms/CmnForm.h"
#include "common/widgets/CmnMenu.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

QPoint CmnFormBoxEventScreenPos(const CCmnFormBoxEvent* pEvent)
{
    if (!pEvent)
        return QPoint(-1, -1);
    if (pEvent->pMouseEvent)
        return pEvent->pMouseEvent->screenPos();
    if (pEvent->pContextMenuEvent)
        return pEvent->pContextMenuEvent->screenPos();
    return QPoint(-1, -1);
}

bool CmnFormBoxEventIsContextMenu(const CCmnFormBoxEvent* pEvent)
{
    return pEvent && pEvent->kind == CCmnFormBoxEvent::Kind_ContextMenu;
}

bool CmnFormBoxEventIsLeftClick(const CCmnFormBoxEvent* pEvent)
{
    // A mouse-press event that carries no mouse event counts as a left click.
    return pEvent && pEvent->kind == CCmnFormBoxEvent::Kind_MousePress
        && (!pEvent->pMouseEvent || pEvent->pMouseEvent->button() == Qt::LeftButton);
}

QAction* CmnExecMenuUnblocked(CCmnMenu& menu, CCmnSlotBlockingMixin* pOwner)
{
    bool fEmpty = true;
    for (QAction* action : menu.actions())
    {
        if (!action->isSeparator() && action->isVisible())
        {
            fEmpty = false;
            break;
        }
    }
    // A menu whose actions are all separators or hidden is never shown; null comes back and the
    // owner's counter is left untouched.
    if (fEmpty)
        return nullptr;
    const int saved = pOwner ? pOwner->SlotBlockCount() : 0;
    for (int i = 0; i < saved; ++i)
        pOwner->UnblockSlots();
    QAction* chosen = menu.ExecMirrored();
    if (pOwner)
    {
        // Whatever the chosen command did to the counter, the handler gets back
        // the value it had.
        while (pOwner->SlotBlockCount() < saved)
            pOwner->BlockSlots();
        while (pOwner->SlotBlockCount() > saved)
            pOwner->UnblockSlots();
    }
    return chosen;
}

QString CmnMenuTextEscape(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

QString CmnMenuName(const QString& name, bool fDotsFollow, int maxChars)
{
    QString shown = name;
    // A name of at most maxChars, or any name when maxChars is below 3, is kept whole.
    if (name.size() > maxChars && maxChars >= 3)
    {
        // The start takes two thirds of what is kept, the end the rest; neither cuts a
        // character made of a surrogate pair in two.
        const int kept = maxChars - 1;
        // For maxChars 10: kept is 9, tail 3 and head 6, so "abcdefghijkl" becomes "abcdef…jkl",
        // ten characters with the ellipsis.
        int tail = kept / 3;
        int head = kept - tail;
        if (name.at(head - 1).isHighSurrogate())
            --head;
        if (tail > 0 && name.at(name.size() - tail).isLowSurrogate())
            --tail;
        shown = name.left(head) + QChar(0x2026) + name.right(tail);
    }
    if (fDotsFollow && (shown.endsWith(QLatin1Char('.')) || shown.endsWith(QChar(0x2026))))
        shown += QLatin1Char(' ');
    return CmnMenuTextEscape(shown);
}

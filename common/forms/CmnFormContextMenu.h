#pragma once

#include <QPoint>
#include <QString>

class QAction;
class CCmnFormBoxEvent;
class CCmnMenu;
class CCmnSlotBlockingMixin;

// Helpers of the context menus that the interfaces open on the boxes of a form.

// Where the dialogs and menus of a box event open: the screen point of its mouse
// press, else of its context-menu request, else (-1, -1).
QPoint CmnFormBoxEventScreenPos(const CCmnFormBoxEvent* pEvent);

// True for a context-menu request (a right click), false for anything else.
bool CmnFormBoxEventIsContextMenu(const CCmnFormBoxEvent* pEvent);
// True for a press of the left mouse button.
bool CmnFormBoxEventIsLeftClick(const CCmnFormBoxEvent* pEvent);

// Runs the menu with the owner's block counter at 0 and puts the counter back
// afterwards: the owner raises its counter while it handles a box event, and the
// command chosen in the menu must still run its slot. An empty menu is not shown.
// Returns the chosen action, null when none.
QAction* CmnExecMenuUnblocked(CCmnMenu& menu, CCmnSlotBlockingMixin* pOwner);

// A text for a menu entry shown as written: every "&" doubled, so that names
// with an ampersand neither lose it nor gain a mnemonic.
QString CmnMenuTextEscape(const QString& text);

// A name as a menu entry shows it, escaped as CmnMenuTextEscape does. A name longer
// than maxChars keeps its start and its end about one ellipsis, so that the entry's
// own words after it still follow the name's end. Where the entry ends in its own dots
// ("Edit %1..."), a name that ends in dots or an ellipsis is kept apart from them by
// a space, so that the two never run together.
QString CmnMenuName(const QString& name, bool fDotsFollow, int maxChars);

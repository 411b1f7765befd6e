#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QFontMetrics;
class QMenu;
class QWidget;

// Small widget and menu functions of the common library.

// One entry of a menu description: an action, else a separator, else a sub-menu.
struct CCmnMenuItem
{
    QAction* action = nullptr;
    QMenu* subMenu = nullptr;
    bool fSeparator = false;
};

// One state for the controls of one function: shown or hidden (widgets only),
// enabled or disabled, and checked (0 unchecks, a positive value checks, a negative
// one leaves the checked state alone) for check boxes and checkable actions.
struct CCmnControlGroupState
{
    QList<QWidget*> widgets;
    QList<QAction*> actions;
    bool visible = true;
    bool enabled = true;
    int checked = -1;
};

// The width of n characters: the width of "x" times n + 2.
int CmnWidthOfChars(const QFontMetrics& metrics, int n);
// Sizes in lines and characters of the widget's own font. A line is the font's
// line spacing and lines + 1 of them are given, so that frames and margins fit;
// a character is as wide as the letter x, with two more for the frame.
// Fixes the height and makes the vertical size policy Fixed (the horizontal one is
// left alone).
void CmnSetFixedHeightInLines(QWidget* widget, int lines);
void CmnSetMinimumHeightInLines(QWidget* widget, int lines);
void CmnSetMinimumWidthInChars(QWidget* widget, int chars);
// The number of the widget's actions; 0 for none.
int CmnWidgetActionCount(QWidget* widget);
void CmnAddActionGroupToWidget(QActionGroup* group, QWidget* widget);
// Adds the items in order; with separatorFirst, a separator goes first when the menu
// already has entries and there are items to add.
void CmnAddMenuItems(QMenu* menu, const QList<CCmnMenuItem>& items, bool separatorFirst);
void CmnApplyControlGroupState(const CCmnControlGroupState& state);

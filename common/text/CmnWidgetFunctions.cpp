/*
 * Sizes widgets in lines and characters of their own font, adds actions and menu entries, and
 * applies one enabled, visible and checked state to a group of controls. The helpers taking a
 * widget, menu or group do nothing, or return 0, when it is null.
 */
#include "common/text/CmnWidgetFunctions.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QMenu>
#include <QWidget>

int CmnWidthOfChars(const QFontMetrics& metrics, int n)
{
    // With an x 7 pixels wide, n = 10 gives 7 × 12 = 84 pixels.
    return metrics.horizontalAdvance(QLatin1Char('x')) * (n + 2);
}

namespace
{
int HeightOfLines(const QWidget* widget, int lines)
{
    // With a line spacing of 16, three lines give 16 × 4 = 64 pixels.
    return widget->fontMetrics().lineSpacing() * (lines + 1);
}
}

void CmnSetFixedHeightInLines(QWidget* widget, int lines)
{
    if (!widget)
        return;
    widget->setFixedHeight(HeightOfLines(widget, lines));
    // The policy is copied and changed, so the horizontal policy keeps its value.
    QSizePolicy policy = widget->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    widget->setSizePolicy(policy);
}

void CmnSetMinimumHeightInLines(QWidget* widget, int lines)
{
    if (widget)
        widget->setMinimumHeight(HeightOfLines(widget, lines));
}

void CmnSetMinimumWidthInChars(QWidget* widget, int chars)
{
    if (widget)
        widget->setMinimumWidth(CmnWidthOfChars(widget->fontMetrics(), chars));
}

int CmnWidgetActionCount(QWidget* widget)
{
    return widget ? widget->actions().size() : 0;
}

void CmnAddActionGroupToWidget(QActionGroup* group, QWidget* widget)
{
    if (!group || !widget)
        return;
    for (QAction* action : group->actions())
        widget->addAction(action);
}

void CmnAddMenuItems(QMenu* menu, const QList<CCmnMenuItem>& items, bool separatorFirst)
{
    if (!menu)
        return;
    // No separator goes into an empty menu or ahead of nothing.
    if (separatorFirst && !menu->actions().isEmpty() && !items.isEmpty())
        menu->addSeparator();
    for (const CCmnMenuItem& item : items)
    {
        // An action wins over a separator or sub-menu set on the same item; an item with none of
        // the three is skipped.
        if (item.action)
            menu->addAction(item.action);
        else if (item.fSeparator)
            menu->addSeparator();
        else if (item.subMenu)
            menu->addMenu(item.subMenu);
    }
}

void CmnApplyControlGroupState(const CCmnControlGroupState& state)
{
    for (QWidget* widget : state.widgets)
    {
        if (!widget)
            continue;
        widget->setEnabled(state.enabled);
        widget->setVisible(state.visible);
        // Among widgets, only check boxes take the checked state.
        if (state.checked >= 0)
            if (QCheckBox* checkBox = qobject_cast<QCheckBox*>(widget))
                checkBox->setChecked(state.checked != 0);
    }
    for (QAction* action : state.actions)
    {
        if (!action)
            continue;
        action->setEnabled(state.enabled);
        // Actions take no visible state here; QAction ignores setChecked when it is not checkable.
        if (state.checked >= 0)
            action->setChecked(state.checked != 0);
    }
}

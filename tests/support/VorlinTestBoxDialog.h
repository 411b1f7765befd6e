#pragma once

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"

// Why a shown one-page box-properties dialog does not open as it should, or an empty
// list: at the size its rows need, and only where the screen is smaller than that,
// as large as the screen allows, with scroll bars in that direction.
inline QStringList TestOnePageDialogSizeReasons(CCmnFormBoxPropertiesDialog& dialog)
{
    QScrollArea* scroll = dialog.ScrollArea();
    if (!scroll || !scroll->widget() || !dialog.screen())
        return {QStringLiteral("the dialog has no scroll area with rows, or no screen")};
    const QSize need = scroll->widget()->sizeHint();
    const QSize shown = scroll->viewport()->size();
    const QSize frame = dialog.frameGeometry().size();
    const QSize screen = dialog.screen()->availableGeometry().size();
    // The room left for a title bar and border before the window system tells them.
    const bool fFullWidth = frame.width() >= screen.width() - 16;
    const bool fFullHeight = frame.height() >= screen.height() - 48;
    const QString sizes = QStringLiteral(" (rows %1x%2, shown %3x%4, dialog %5x%6, screen %7x%8)")
                              .arg(need.width())
                              .arg(need.height())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(screen.width())
                              .arg(screen.height());
    QStringList reasons;
    if (shown.width() < need.width() && !fFullWidth)
        reasons << QStringLiteral("the rows are narrower than they need on a screen wide enough") + sizes;
    if (shown.height() < need.height() && !fFullHeight)
        reasons << QStringLiteral("the rows are lower than they need on a screen high enough") + sizes;
    if (scroll->horizontalScrollBar()->isVisible() && !fFullWidth)
        reasons << QStringLiteral("a horizontal scroll bar on a screen wide enough") + sizes;
    if (scroll->verticalScrollBar()->isVisible() && !fFullHeight)
        reasons << QStringLiteral("a vertical scroll bar on a screen high enough") + sizes;
    return reasons;
}

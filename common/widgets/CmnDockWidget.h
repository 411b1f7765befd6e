/*
 * Adds the kit's slot-blocking counter to QDockWidget; the constructor only passes the title,
 * parent and flags on.
 */
#pragma once

#include <QDockWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QDockWidget with the kit's slot-blocking counter.
class CCmnDockWidget : public QDockWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDockWidget(const QString& title, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags())
        : QDockWidget(title, parent, flags)
    {
    }
};

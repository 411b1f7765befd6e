/*
 * Gives tool bars the slot-blocking base; the second constructor sets the bar's title.
 */
#pragma once

#include <QToolBar>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QToolBar with the kit's slot-blocking counter.
class CCmnToolBar : public QToolBar, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnToolBar(QWidget* parent = nullptr)
        : QToolBar(parent)
    {
    }
    explicit CCmnToolBar(const QString& title, QWidget* parent = nullptr)
        : QToolBar(title, parent)
    {
    }
};

/*
 * Plain widget with the slot-blocking base; window flags pass through to QWidget.
 */
#pragma once

#include <QWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QWidget with the kit's slot-blocking counter.
class CCmnWidget : public QWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QWidget(parent, flags)
    {
    }
};

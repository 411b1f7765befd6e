#pragma once

#include <QToolButton>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QToolButton with the kit's slot-blocking counter.
class CCmnToolButton : public QToolButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnToolButton(QWidget* parent = nullptr)
        : QToolButton(parent)
    {
    }
};

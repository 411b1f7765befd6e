#pragma once

#include <QSpinBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QSpinBox with the kit's slot-blocking counter.
class CCmnSpinBox : public QSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSpinBox(QWidget* parent = nullptr)
        : QSpinBox(parent)
    {
    }
};

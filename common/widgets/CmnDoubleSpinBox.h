#pragma once

#include <QDoubleSpinBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QDoubleSpinBox with the kit's slot-blocking counter.
class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDoubleSpinBox(QWidget* parent = nullptr)
        : QDoubleSpinBox(parent)
    {
    }
};

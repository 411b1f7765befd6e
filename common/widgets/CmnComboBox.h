#pragma once

#include <QComboBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QComboBox with the kit's slot-blocking counter.
class CCmnComboBox : public QComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnComboBox(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }
};

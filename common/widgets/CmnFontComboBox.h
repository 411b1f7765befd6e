#pragma once

#include <QFontComboBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QFontComboBox with the kit's slot-blocking counter.
class CCmnFontComboBox : public QFontComboBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnFontComboBox(QWidget* parent = nullptr)
        : QFontComboBox(parent)
    {
    }
};

#pragma once

#include <QDialogButtonBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QDialogButtonBox with the kit's slot-blocking counter.
class CCmnDialogButtonBox : public QDialogButtonBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogButtonBox(QWidget* parent = nullptr)
        : QDialogButtonBox(parent)
    {
    }
    CCmnDialogButtonBox(QDialogButtonBox::StandardButtons buttons, Qt::Orientation orientation,
                        QWidget* parent = nullptr)
        : QDialogButtonBox(buttons, orientation, parent)
    {
    }
};

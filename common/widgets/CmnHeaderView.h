#pragma once

#include <QHeaderView>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QHeaderView with the kit's slot-blocking counter and two flags that the
// application style reads when it sizes and labels the sections.
class CCmnHeaderView : public QHeaderView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QHeaderView(orientation, parent)
    {
    }

    // Section labels written downwards (the section's width and height swapped).
    bool m_fVerticalText = false;
    // Section labels aligned to the right (the bottom, for vertical text).
    bool m_fRightAlignedText = false;
};

/*
 * A QSlider that adds only the block counter; code changing the slider wraps the change in a
 * CCmnSlotBlocker.
 */
#pragma once

#include <QSlider>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QSlider with the kit's slot-blocking counter.
class CCmnSlider : public QSlider, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSlider(QWidget* parent = nullptr)
        : QSlider(parent)
    {
    }
    // Passes the orientation straight to QSlider.
    explicit CCmnSlider(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QSlider(orientation, parent)
    {
    }
};

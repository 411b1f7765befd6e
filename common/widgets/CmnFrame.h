/*
 * A QFrame that also carries the kit's slot-blocking counter, built with the frame's usual parent
 * and window flags.
 */
#pragma once

#include <QFrame>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QFrame with the kit's slot-blocking counter.
class CCmnFrame : public QFrame, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : QFrame(parent, flags)
    {
    }
};

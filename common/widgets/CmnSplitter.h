/*
 * Wraps QSplitter so that it also carries the kit's slot-blocking counter; both constructors pass
 * their arguments straight to the toolkit's own.
 */
#pragma once

#include <QSplitter>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QSplitter with the kit's slot-blocking counter.
class CCmnSplitter : public QSplitter, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSplitter(QWidget* parent = nullptr)
        : QSplitter(parent)
    {
    }
    explicit CCmnSplitter(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QSplitter(orientation, parent)
    {
    }
};

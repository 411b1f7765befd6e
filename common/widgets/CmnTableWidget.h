/*
 * Gives table widgets the same slot-blocking base as the kit's other widgets, with nothing else
 * added.
 */
#pragma once

#include <QTableWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QTableWidget with the kit's slot-blocking counter.
class CCmnTableWidget : public QTableWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTableWidget(QWidget* parent = nullptr)
        : QTableWidget(parent)
    {
    }
};

/*
 * QStackedWidget that also carries the kit's slot-blocking counter; the constructor only passes
 * the parent on.
 */
#pragma once

#include <QStackedWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QStackedWidget with the kit's slot-blocking counter.
class CCmnStackedWidget : public QStackedWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnStackedWidget(QWidget* parent = nullptr)
        : QStackedWidget(parent)
    {
    }
};

#pragma once

#include <QTabWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QTabWidget with the kit's slot-blocking counter.
class CCmnTabWidget : public QTabWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnTabWidget(QWidget* parent = nullptr)
        : QTabWidget(parent)
    {
    }
};

#pragma once

#include <QListWidget>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QListWidget with the kit's slot-blocking counter.
class CCmnListWidget : public QListWidget, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnListWidget(QWidget* parent = nullptr)
        : QListWidget(parent)
    {
    }
};

/*
 * A QGroupBox that also carries the kit's slot-blocking counter. Its constructors pass an optional
 * title and the parent to QGroupBox.
 */
#pragma once

#include <QGroupBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QGroupBox with the kit's slot-blocking counter.
class CCmnGroupBox : public QGroupBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnGroupBox(QWidget* parent = nullptr)
        : QGroupBox(parent)
    {
    }
    explicit CCmnGroupBox(const QString& title, QWidget* parent = nullptr)
        : QGroupBox(title, parent)
    {
    }
};

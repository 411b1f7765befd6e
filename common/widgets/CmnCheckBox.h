/*
 * Joins QCheckBox with CCmnSlotBlockingMixin by multiple inheritance. Both constructors only pass
 * the optional label and the parent on to QCheckBox.
 */
#pragma once

#include <QCheckBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QCheckBox with the kit's slot-blocking counter.
class CCmnCheckBox : public QCheckBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnCheckBox(QWidget* parent = nullptr)
        : QCheckBox(parent)
    {
    }
    explicit CCmnCheckBox(const QString& text, QWidget* parent = nullptr)
        : QCheckBox(text, parent)
    {
    }
};

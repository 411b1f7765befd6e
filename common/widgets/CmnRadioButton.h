#pragma once

#include <QMouseEvent>
#include <QRadioButton>

#include "common/widgets/CmnSlotBlockingMixin.h"


// QRadioButton with the kit's slot-blocking counter that reports double clicks,
// so that a choice dialog can take a double click as "choose and close".
class CCmnRadioButton : public QRadioButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnRadioButton(QWidget* parent = nullptr)
        : QRadioButton(parent)
    {
    }
    explicit CCmnRadioButton(const QString& text, QWidget* parent = nullptr)
        : QRadioButton(text, parent)
    {
    }

signals:
    void SignalDoubleClicked(QMouseEvent* event);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        emit SignalDoubleClicked(event);
        QRadioButton::mouseDoubleClickEvent(event);
    }
};

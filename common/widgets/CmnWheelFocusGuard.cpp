#include "common/widgets/CmnWheelFocusGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QSlider>

CCmnWheelFocusGuard::CCmnWheelFocusGuard(QObject* parent)
    : QObject(parent)
{
}

void CCmnWheelFocusGuard::Install(QApplication* application)
{
    if (!application || application->findChild<CCmnWheelFocusGuard*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new CCmnWheelFocusGuard(application));
    // Controls polished before now keep no wheel focus either.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->testAttribute(Qt::WA_WState_Polished))
            TakeWheelFocus(widget);
}

bool CCmnWheelFocusGuard::IsValueControl(const QWidget* widget)
{
    // Not QAbstractSlider: a scroll bar is one, and takes the wheel without the focus.
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QSlider*>(widget);
}

void CCmnWheelFocusGuard::TakeWheelFocus(QWidget* widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus && IsValueControl(widget))
        widget->setFocusPolicy(Qt::StrongFocus);
}

bool CCmnWheelFocusGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Polish:
        if (watched->isWidgetType())
            TakeWheelFocus(static_cast<QWidget*>(watched));
        break;
    case QEvent::Wheel:
    {
        // Inside the control (its edit line) the event is ignored and comes here
        // next, on its way up.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && IsValueControl(widget) && !widget->hasFocus())
        {
            event->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

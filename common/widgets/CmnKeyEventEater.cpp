/*
 * Lets Return presses pass to the watched object only while m_fActive is off; when it is on, each
 * Return press is consumed.
 */
#include "common/widgets/CmnKeyEventEater.h"

#include <QKeyEvent>

CCmnKeyEventEater::CCmnKeyEventEater(QObject* parent)
    : QObject(parent)
    , m_nKey(Qt::Key_Return)
{
}

bool CCmnKeyEventEater::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fActive && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
        return true;
    return QObject::eventFilter(watched, event);
}

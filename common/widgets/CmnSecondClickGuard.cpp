#include "common/widgets/CmnSecondClickGuard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

CCmnSecondClickGuard::CCmnSecondClickGuard(QObject* parent)
    : QObject(parent)
{
}

void CCmnSecondClickGuard::Install(QCoreApplication* application)
{
    if (!application || application->findChild<CCmnSecondClickGuard*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new CCmnSecondClickGuard(application));
}

void CCmnSecondClickGuard::Watch(QWindow* window, const QMouseEvent& press)
{
    m_pressWindow = window;
    m_pressTime = press.timestamp();
    m_pressPos = press.globalPos();
    m_fDropping = false;
    m_fWatching = true;
}

void CCmnSecondClickGuard::EndWatch()
{
    m_fWatching = false;
    m_fDropping = false;
    m_pressWindow = nullptr;
}

bool CCmnSecondClickGuard::IsWithinInterval(const QMouseEvent& event) const
{
    // The window system's times of the two presses, not the time the program comes
    // to the second one: a window that takes long to open has the second press wait
    // until it is shown.
    const ulong time = event.timestamp();
    return time >= m_pressTime
           && time - m_pressTime < ulong(qMax(0, QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

bool CCmnSecondClickGuard::IsPastInterval(const QMouseEvent& event) const
{
    // A window that appears under a still pointer is told where the pointer is with
    // no time at all, or with a time from before the press: neither says that the
    // double-click is over.
    const ulong time = event.timestamp();
    return time != 0 && time > m_pressTime && !IsWithinInterval(event);
}

bool CCmnSecondClickGuard::IsSecondClick(const QWindow* window, const QMouseEvent& event) const
{
    if (!m_fWatching || (m_pressWindow && window == m_pressWindow))
        return false;
    if (event.button() != Qt::LeftButton || !IsWithinInterval(event))
        return false;
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const QPoint moved = event.globalPos() - m_pressPos;
    return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

bool CCmnSecondClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // A click is watched, and kept out, where the window system hands it to a window,
    // before the window passes it to the widget under the pointer: on that way the
    // toolkit gives the widget the focus before any filter of the widget's own events
    // runs, and what the user types next would go there.
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || !event->spontaneous())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    {
        if (IsSecondClick(window, mouse))
        {
            m_fDropping = true;
            event->accept();
            return true;
        }
        if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton)
        {
            // Each press let through may begin a double-click, the second press of
            // one in its own window too (a third click then counts from it).
            Watch(window, mouse);
            return false;
        }
    }
    else if (type == QEvent::MouseButtonRelease && m_fDropping && mouse.button() == Qt::LeftButton)
    {
        m_fDropping = false;
        event->accept();
        return true;
    }
    if (m_fWatching && !m_fDropping && IsPastInterval(mouse))
        EndWatch();
    return false;
}

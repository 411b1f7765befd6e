#include "common/widgets/CmnSecondClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

CCmnSecondClickGuard::CCmnSecondClickGuard(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    if (m_widget)
        m_widget->installEventFilter(this);
}

CCmnSecondClickGuard::~CCmnSecondClickGuard()
{
    Disarm();
}

void CCmnSecondClickGuard::Arm(const QMouseEvent& press)
{
    m_pressTime = press.timestamp();
    m_pressPos = press.globalPos();
    m_fDropping = false;
    if (!m_fArmed)
    {
        // Only for the moments after a press on the widget: the rest of the time the
        // program's events go by untouched.
        qApp->installEventFilter(this);
        m_fArmed = true;
    }
}

void CCmnSecondClickGuard::Disarm()
{
    if (!m_fArmed)
        return;
    qApp->removeEventFilter(this);
    m_fArmed = false;
    m_fDropping = false;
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
    const QWidget* own = m_widget ? m_widget->window() : nullptr;
    if (!own || window == own->windowHandle())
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
    const bool fMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                        || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if (!fMouse || !event->spontaneous())
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (watched == m_widget)
    {
        if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton)
            Arm(mouse);
        return false;
    }
    // A click is kept out where the window system hands it to a window, before the
    // window passes it to the widget under the pointer: on that way the toolkit gives
    // the widget the focus before any filter of the widget's own events runs, and
    // what the user types next would go there.
    const auto* window = qobject_cast<const QWindow*>(watched);
    if (!m_fArmed || !window)
        return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    {
        if (IsSecondClick(window, mouse))
        {
            m_fDropping = true;
            event->accept();
            return true;
        }
    }
    else if (type == QEvent::MouseButtonRelease && m_fDropping && mouse.button() == Qt::LeftButton)
    {
        m_fDropping = false;
        event->accept();
        return true;
    }
    if (!m_fDropping && IsPastInterval(mouse))
        Disarm();
    return false;
}

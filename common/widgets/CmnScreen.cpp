#include "common/widgets/CmnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{
const CCmnScreen* g_installed = nullptr;
}

CCmnScreen::~CCmnScreen() = default;

QRect CCmnScreen::AvailableRect() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

const CCmnScreen& CCmnScreen::Instance()
{
    static const CCmnScreen realScreen;
    return g_installed ? *g_installed : realScreen;
}

void CCmnScreen::Install(const CCmnScreen* screen)
{
    g_installed = screen;
}

QRect CmnAvailableScreenRect()
{
    return CCmnScreen::Instance().AvailableRect();
}

QSize CmnAvailableScreenSize()
{
    const QRect r = CmnAvailableScreenRect();
    return QSize(r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

QRect CmnMoveRectInside(const QRect& rect, const QRect& bounds)
{
    QRect r = rect;
    if (r.right() > bounds.right())
        r.moveRight(bounds.right());
    else if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    if (r.bottom() > bounds.bottom())
        r.moveBottom(bounds.bottom());
    else if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    return r;
}

QSize CmnWindowSizeInsideScreen(const QWidget* window, QSize wanted, int scrollBar)
{
    const QSize frame = window ? window->frameGeometry().size() - window->geometry().size() : QSize();
    const QSize room = CmnAvailableScreenSize() - (frame.isEmpty() ? QSize(16, 48) : frame);
    if (!room.isValid() || room.isEmpty())
        return QSize();
    const bool fTooHigh = wanted.height() > room.height();
    const bool fTooWide = wanted.width() > room.width();
    if (fTooHigh)
        wanted.rwidth() += scrollBar;
    if (fTooWide)
        wanted.rheight() += scrollBar;
    return wanted.boundedTo(room);
}

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The one source of the available screen area. Window placement, message-box
// positions and default window sizes all ask it, so that another source (a fixed
// rectangle) can stand in for the real screen.
class CCmnScreen
{
public:
    virtual ~CCmnScreen();
    // The available area of the default screen (without task bars and docks).
    virtual QRect AvailableRect() const;

    static const CCmnScreen& Instance();
    // Installs a source (not owned); nullptr restores the real screen.
    static void Install(const CCmnScreen* screen);
};

// The available area of the default screen.
QRect CmnAvailableScreenRect();
// Its size: width right - left + 1, height bottom - top + 1.
QSize CmnAvailableScreenSize();
// rect moved, size unchanged, so that it lies inside bounds as far as possible; a
// rectangle larger than bounds ends with its right (bottom) edge on them.
QRect CmnMoveRectInside(const QRect& rect, const QRect& bounds);
// The size a top-level window that asks for wanted opens at: wanted, within the
// available screen less the window's frame (known once the window was shown; before,
// room is left for a usual title bar and border). Where one side does not fit, the
// scroll bar that then comes along it takes scrollBar pixels from the other side,
// which asks for that much more. An invalid size when the screen leaves no room.
QSize CmnWindowSizeInsideScreen(const QWidget* window, QSize wanted, int scrollBar);

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

// One screen (monitor): its whole area and the part of it windows may use (without
// task bars and docks), in the global coordinates windows are placed in.
struct CCmnScreenArea
{
    QRect geometry;
    QRect available;
};

// The one source of the screens' areas. Window placement, message-box positions and
// default window sizes all ask it, so that another source (fixed rectangles) can
// stand in for the real screens.
class CCmnScreen
{
public:
    virtual ~CCmnScreen();
    // Every screen, the primary first; never empty (a single empty area when the
    // window system reports none).
    virtual QVector<CCmnScreenArea> Areas() const;

    // The available area of the primary screen.
    QRect AvailableRect() const;
    // Of the areas, the screen that holds the point, or null when none does (a point
    // on a monitor that is no longer attached).
    static const CCmnScreenArea* AreaAt(const QPoint& point, const QVector<CCmnScreenArea>& areas);
    // Of the areas, the screen that holds the largest part of the rectangle, or null
    // when none holds any of it.
    static const CCmnScreenArea* AreaFor(const QRect& rect, const QVector<CCmnScreenArea>& areas);

    // The frame the toolkit keeps of a top-level window, as it read it at the window's
    // last move or resize: of a window the window manager had not finished framing
    // then (a frame of 1x1 at the client area's corner), not the frame it stands in.
    // Read only through CmnWindowFrame and the frame margins below, which check it.
    virtual QRect KeptFrame(const QWidget* window) const;

    static const CCmnScreen& Instance();
    // Installs a source (not owned); nullptr restores the real screens.
    static void Install(const CCmnScreen* screen);
};

// The available area of the primary screen.
QRect CmnAvailableScreenRect();
// Its size: width right - left + 1, height bottom - top + 1.
QSize CmnAvailableScreenSize();
// Whether a screen holds the point.
bool CmnIsOnScreen(const QPoint& point);
// The available area of the screen that holds the point; of the primary screen when
// no screen holds it.
QRect CmnAvailableScreenRectAt(const QPoint& point);
// Whether a screen holds any part of the rectangle (a window's frame).
bool CmnIsOnScreen(const QRect& rect);
// The available area of the screen that holds the largest part of the rectangle; of
// the primary screen when no screen holds any of it.
QRect CmnAvailableScreenRectFor(const QRect& rect);
// The available area of the screen a top-level window stands on (the one that holds
// the largest part of its frame) once it was shown or placed; before, of the screen of
// the window it belongs to (the one that holds its centre).
QRect CmnWindowScreenRect(const QWidget* window);
// The frame a window stands in: the one the toolkit keeps, where it holds the client
// area with a frame's room round it (CmnIsFrameAround); else, for a frame the window
// manager had not finished when the toolkit read it, the client area with the margins
// CmnWindowFrameMargins gives round it. Every reading of a window's frame for placing
// windows goes through here, so that an unfinished frame never places one. Of a widget
// that is not a window, its geometry.
QRect CmnWindowFrame(const QWidget* window);
// The point a window's frame is placed about: its left plus half its width, its top
// plus half its height, as a frame anchored by its centre takes it, so that a window
// placed again about its own middle at the same size stays where it is. (The toolkit's
// centre of a rectangle lies half a pixel up and left of it for even sizes.)
QPoint CmnMiddleOf(const QRect& frame);
// rect moved, size unchanged, so that it lies inside bounds as far as possible; a
// rectangle larger than bounds keeps its left (top) edge on them, so that a window's
// title bar stays where the user can reach it.
QRect CmnMoveRectInside(const QRect& rect, const QRect& bounds);
// Whether a frame holds a client area with room to spare: margins of none or more
// pixels on each side, together narrower than the client area. A frame of 0x0 or 1x1,
// or one off the client area, is not a frame a window manager gives.
bool CmnIsFrameAround(const QRect& frame, const QRect& client);
// The margins of a frame around a client area, or none (null margins) when the frame
// does not hold the client area with room to spare (CmnIsFrameAround).
QMargins CmnFrameMargins(const QRect& frame, const QRect& client);
// The kinds of window a window manager frames differently: one the user can resize
// may have grips to resize it by (a handle along its lower edge), one whose size is
// fixed has none.
enum ECmnFrameKind
{
    ECmnFrameKindResizable = 0,
    ECmnFrameKindFixedSize = 1,
};
// The kind of a window: of a fixed size when its least and largest sizes are one.
ECmnFrameKind CmnFrameKindOf(const QWidget* window);
// The frames the window system last gave a window of each kind (null: none seen yet).
struct CCmnSeenFrames
{
    QMargins resizable;
    QMargins fixedSize;

    const QMargins& Of(ECmnFrameKind kind) const { return kind == ECmnFrameKindFixedSize ? fixedSize : resizable; }
    QMargins& Of(ECmnFrameKind kind) { return kind == ECmnFrameKindFixedSize ? fixedSize : resizable; }
};
// A frame seen on a window of one kind as a window of another kind would have it: a
// window of a fixed size has no grip along its lower edge, which is then no wider than
// its sides; the grip a resizable window may have is not known from a window without.
QMargins CmnFrameOfKind(const QMargins& frame, ECmnFrameKind from, ECmnFrameKind to);
// The guess at the margins of a window's frame before the window system has framed it:
// the frame it last gave a window of its kind; else that of the window it belongs to
// (of its kind, with its frame and client area; an invalid frame for none), unless that
// one is maximised or full screen; else the frame it last gave a window of the other
// kind, else the owner's of the other kind; else none known (null margins). A frame of
// another kind is taken as a window of this kind would have it.
QMargins CmnGuessFrameMargins(ECmnFrameKind kind, const CCmnSeenFrames& seen, ECmnFrameKind ownerKind,
                              const QRect& ownerFrame, const QRect& ownerClient, Qt::WindowStates ownerState);
// The room of a window's frame around its client area: its own once the window system
// has framed it; else the guess CmnGuessFrameMargins makes from the frames it gave the
// windows shown before (CmnNoteFrameMargins) and the window it belongs to; else none
// known (empty).
QMargins CmnWindowFrameMargins(const QWidget* window);
// The margins of the frame the window system gave a window it shows, as it reports them
// now; none (null margins) where it has not framed it (yet).
QMargins CmnShownFrameMargins(const QWidget* window);
// Notes the frame the window system gave a shown window that is neither maximised nor
// full screen, as the guess at the frame of the windows of its kind placed before they
// are shown.
void CmnNoteFrameMargins(const QWidget* window);
// Keeps the frames noted of each kind in the application settings ("windowframes/
// resizable" and "windowframes/fixedsize"), with the scale of the program's pixels they
// were seen at, for the next run.
void CmnSaveWindowFrames();
// Takes the frames a run kept as the ones seen, each where it reads whole and was seen
// at the scale the program's pixels have now: the first window of each kind then opens
// where it belongs before the window system has framed any. A frame kept as none seen
// is taken as none.
void CmnRestoreWindowFrames();
// The largest client area a window of these frame margins has inside an area: where
// the margins are not known yet, room is left for a usual title bar and border.
QSize CmnRoomInside(const QRect& area, const QMargins& frame);
// The size a window whose contents ask for wanted asks for within a room (its
// screen's area less its frame): where one side does not fit, the scroll bar that then
// comes along it takes scrollBar pixels from the other side, which asks for that much
// more. Not bounded here: the window's placement gives it no more than the room. An
// invalid size when the screen leaves no room.
QSize CmnSizeInsideRoom(QSize wanted, const QSize& room, int scrollBar);

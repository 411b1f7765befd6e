#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

class QWidget;

// Which point of a window's frame goes on a given position.
enum ECmnWindowAnchor
{
    ECmnWindowAnchorCentre = 0,
    ECmnWindowAnchorTopCentre = 1,
    ECmnWindowAnchorBottomCentre = 2,
    ECmnWindowAnchorRightCentre = 3,
    ECmnWindowAnchorLeftCentre = 4,
    ECmnWindowAnchorTopRight = 5,
    ECmnWindowAnchorTopLeft = 6,
    ECmnWindowAnchorBottomRight = 7,
    ECmnWindowAnchorBottomLeft = 8,
};

// Whether a point was given: (-1, -1) says that none was. Any other point is a real
// one, negative numbers too: they are on a monitor left of or above the primary one.
inline bool CmnIsPointGiven(const QPoint& point)
{
    return point != QPoint(-1, -1);
}

// How large a window opens, where, and whether the size or position the user last
// gave it is remembered in the application settings (under the settings key plus
// "/geometry", "/size" or "/position"). A size is unset when either of its numbers is
// negative, a point when it is (-1, -1). Restore takes explicit values first, then
// remembered ones, then the defaults, then the window's current size and centre.
// Every window goes inside the available area of the screen that holds the point it
// is placed on (the click, or the centre of the window it belongs to), no larger than
// that area less its frame, its top-left corner kept inside. A window that belongs to
// another one comes to that one's monitor: a place remembered on another monitor gives
// way to the centre of the owner, keeping the remembered size as far as it fits.
class CCmnWindowPlacement
{
public:
    CCmnWindowPlacement() = default;

    CCmnWindowPlacement& SetSize(const QSize& size);
    // Fractions of the available size of the screen the window opens on; outside
    // 0.1..1.0 the size is unset. Size() holds them of the primary screen.
    CCmnWindowPlacement& SetSizeFractions(double fx, double fy);
    CCmnWindowPlacement& SetSizeFraction(double f) { return SetSizeFractions(f, f); }
    // Of the primary screen's available size, or of an area; (-1, -1) outside the range.
    static QSize SizeFromFractions(double fx, double fy);
    static QSize SizeFromFractions(double fx, double fy, const QRect& area);
    CCmnWindowPlacement& SetPosition(ECmnWindowAnchor anchor, const QPoint& position);
    CCmnWindowPlacement& SetPositionScreenCentre();
    // Half the available size (not offset by the area's origin).
    static QPoint ScreenCentre();

    CCmnWindowPlacement& RememberSize(const QString& key);
    CCmnWindowPlacement& RememberPosition(const QString& key);
    CCmnWindowPlacement& RememberGeometry(const QString& key);

    CCmnWindowPlacement& SetDefaultSize(const QSize& size);
    CCmnWindowPlacement& SetDefaultSizeFractions(double fx, double fy);
    CCmnWindowPlacement& SetDefaultSizeFraction(double f) { return SetDefaultSizeFractions(f, f); }
    CCmnWindowPlacement& SetDefaultPosition(ECmnWindowAnchor anchor, const QPoint& position);
    CCmnWindowPlacement& SetDefaultPositionScreenCentre();

    // Applies the placement to a top-level widget. True when it gave the window a
    // place of its own (not a whole remembered geometry, and not left untouched):
    // a window not shown yet then wants PlaceShown once its size is known. A whole
    // remembered geometry comes back as it was left, brought inside the screen that
    // holds it, or on the owner's screen when no screen does any more.
    bool Restore(QWidget* window) const;
    // The available area of the screen a window about to be shown opens on: the one
    // that holds the point PlaceShown places it on.
    QRect ShownArea(QWidget* window) const;
    // Places a window that is about to be shown again, with the given size (unset:
    // the size it has now), by the same point (explicit, remembered or default);
    // without one, on the centre of the window it belongs to, or of the primary screen
    // where it has none. A window's size is known only then: before, its layout may not
    // be complete.
    void PlaceShown(QWidget* window, const QSize& size = QSize(-1, -1)) const;
    // Gives a window a client size (unset: the size it has now) with its frame anchored
    // at the point, no larger than the area less its frame and moved inside it: the
    // one place where windows are given their size and place.
    static void PlaceInside(QWidget* window, const QSize& size, ECmnWindowAnchor anchor, const QPoint& point,
                            const QRect& area);
    // Keeps a window's frame where its top-left corner stands, with the given size
    // (unset: the size it has now), inside an area (invalid: the available area of the
    // screen that holds the window) and no larger than it.
    static void KeepInside(QWidget* window, const QSize& size = QSize(-1, -1), const QRect& area = QRect());
    // The centre of the frame of the window that the window belongs to, when that one
    // is shown; else of the primary screen's available area.
    static QPoint OwnerCentre(const QWidget* window);
    // The available area of the screen a window of that owner opens on when it is
    // centred on the point, or without one on its owner: for sizes decided before the
    // window exists.
    static QRect OpeningArea(const QPoint& point, const QWidget* owner);
    // Stores the remembered values of the widget (only with a key and a flag).
    void Save(QWidget* window) const;

    const QSize& Size() const { return m_size; }
    ECmnWindowAnchor Anchor() const { return m_anchor; }
    const QPoint& Position() const { return m_position; }
    const QString& SettingsKey() const { return m_settingsKey; }
    bool RemembersSize() const { return m_fRememberSize; }
    bool RemembersPosition() const { return m_fRememberPosition; }
    const QSize& DefaultSize() const { return m_defaultSize; }
    ECmnWindowAnchor DefaultAnchor() const { return m_defaultAnchor; }
    const QPoint& DefaultPosition() const { return m_defaultPosition; }

    // The frame's top-left corner for a frame of the given size anchored at p.
    static QPoint FrameTopLeft(ECmnWindowAnchor anchor, const QPoint& p, const QSize& frameSize);

private:
    struct CResolved
    {
        QSize size;
        // The fractions of the screen the size stands for (invalid when it is a size).
        QSizeF fractions;
        ECmnWindowAnchor anchor;
        QPoint position;
        // The position is one the user left the window at.
        bool fRemembered;
        bool fGeometryRestored;
        // Of a restored geometry, as it was saved (invalid for a maximised window).
        QRect savedFrame;
        QRect savedClient;
        // Maximised or full screen, as saved, where the toolkit's restore refused it.
        Qt::WindowStates savedState;
    };
    // Where a window's frame of a client size goes: the anchor and point, the
    // available area of the screen that holds the point, and the frame's margins.
    struct CTarget
    {
        ECmnWindowAnchor anchor;
        QPoint point;
        QRect area;
        QMargins frame;
    };
    // The size (only with fReadSize) and point from the explicit, remembered and
    // default values, in that order; a whole remembered geometry is restored at once.
    CResolved Resolve(QWidget* window, bool fReadSize) const;
    // Gives the window's client area size s with its frame anchored at p, inside the
    // screen; an unset size takes the window's own, an unset point the centre of its
    // frame when it has one (fFramed), else of the window it belongs to.
    static void Apply(QWidget* window, QSize s, const QSizeF& fractions, ECmnWindowAnchor a, QPoint p,
                      bool fFramed, bool fRemembered);
    // A place the user left the window at stands only on the monitor of the window it
    // belongs to (fRemembered).
    static CTarget Target(const QWidget* window, const QSize& clientSize, ECmnWindowAnchor a, QPoint p,
                          bool fFramed, bool fRemembered);
    static void ApplySavedGeometry(QWidget* window, const QRect& frame, const QRect& client);
    // The same with the frame's margins given.
    static void PlaceInside(QWidget* window, QSize size, ECmnWindowAnchor anchor, const QPoint& point,
                            const QRect& area, const QMargins& frame);

    QSize m_size{-1, -1};
    QSizeF m_sizeFractions;
    ECmnWindowAnchor m_anchor = ECmnWindowAnchorCentre;
    QPoint m_position{-1, -1};
    QString m_settingsKey;
    bool m_fRememberSize = false;
    bool m_fRememberPosition = false;
    QSize m_defaultSize{-1, -1};
    QSizeF m_defaultSizeFractions;
    ECmnWindowAnchor m_defaultAnchor = ECmnWindowAnchorCentre;
    QPoint m_defaultPosition{-1, -1};
};

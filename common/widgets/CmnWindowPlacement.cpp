#include "common/widgets/CmnWindowPlacement.h"

#include <QSettings>
#include <QWidget>

#include "common/text/CmnStream.h"
#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnWindowSizeSteps.h"

namespace
{
bool IsSet(const QSize& size)
{
    return size.width() >= 0 && size.height() >= 0;
}

bool IsSet(const QPoint& point)
{
    return CmnIsPointGiven(point);
}

// The window a window belongs to, when that one is shown.
const QWidget* ShownOwner(const QWidget* window)
{
    const QWidget* owner = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return owner && owner->isVisible() ? owner : nullptr;
}

// The centre of a window's frame when it is shown; else of the primary screen's
// available area.
QPoint CentreOfShown(const QWidget* window)
{
    return CmnMiddleOf(window && window->isVisible() ? CmnWindowFrame(window) : CmnAvailableScreenRect());
}

// The available area of the monitor a frame the user left a window at stands on, when
// that is the monitor of the window it belongs to (the one that holds that window's
// centre, where a window without a place of its own opens) or it belongs to none that
// is shown; invalid for a frame on a monitor no longer attached, or on another one.
QRect RememberedArea(const QWidget* window, const QRect& frame)
{
    if (!CmnIsOnScreen(frame))
        return QRect();
    const QRect area = CmnAvailableScreenRectFor(frame);
    const QWidget* owner = ShownOwner(window);
    return !owner || area == CmnAvailableScreenRectAt(CentreOfShown(owner)) ? area : QRect();
}

// A window's geometry as the toolkit's geometry save wrote it: its frame and client
// area, the client area it has when neither maximised nor full screen, and its state.
struct CSavedGeometry
{
    QRect frame;
    QRect normal;
    QRect client;
    Qt::WindowStates state;
};

// False for bytes of another form, or of a form older than the one that holds the
// client area.
bool DecodeSavedGeometry(const QByteArray& bytes, CSavedGeometry& saved)
{
    constexpr quint32 Magic = 0x1D9D0CB;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != Magic || major < 3)
        return false;
    qint32 screen = 0;
    quint8 fMaximized = 0;
    quint8 fFullScreen = 0;
    qint32 screenWidth = 0;
    stream >> saved.frame >> saved.normal >> screen >> fMaximized >> fFullScreen >> screenWidth >> saved.client;
    saved.state = fFullScreen ? Qt::WindowFullScreen : fMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
    return stream.status() == QDataStream::Ok && saved.frame.isValid() && saved.client.isValid();
}

bool InFractionRange(double f)
{
    return f >= 0.1 && f <= 1.0; // false for NaN as well
}

QByteArray PairToBytes(qint32 a, qint32 b)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << a << b;
    return bytes;
}

bool PairFromBytes(const QByteArray& bytes, qint32& a, qint32& b)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    stream >> a >> b;
    return stream.status() == QDataStream::Ok;
}
}

CCmnWindowPlacement& CCmnWindowPlacement::SetSize(const QSize& size)
{
    m_size = size;
    m_sizeFractions = QSizeF();
    return *this;
}

QSize CCmnWindowPlacement::SizeFromFractions(double fx, double fy)
{
    return SizeFromFractions(fx, fy, CmnAvailableScreenRect());
}

QSize CCmnWindowPlacement::SizeFromFractions(double fx, double fy, const QRect& area)
{
    if (!InFractionRange(fx) || !InFractionRange(fy))
        return QSize(-1, -1);
    return QSize(int(area.width() * fx), int(area.height() * fy));
}

CCmnWindowPlacement& CCmnWindowPlacement::SetSizeFractions(double fx, double fy)
{
    m_size = SizeFromFractions(fx, fy);
    m_sizeFractions = IsSet(m_size) ? QSizeF(fx, fy) : QSizeF();
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetPosition(ECmnWindowAnchor anchor, const QPoint& position)
{
    m_anchor = anchor;
    m_position = position;
    return *this;
}

QPoint CCmnWindowPlacement::ScreenCentre()
{
    const QSize available = CmnAvailableScreenSize();
    return QPoint(available.width() / 2, available.height() / 2);
}

CCmnWindowPlacement& CCmnWindowPlacement::SetPositionScreenCentre()
{
    return SetPosition(ECmnWindowAnchorCentre, ScreenCentre());
}

CCmnWindowPlacement& CCmnWindowPlacement::RememberSize(const QString& key)
{
    m_settingsKey = key;
    m_fRememberSize = true;
    m_fRememberPosition = false;
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::RememberPosition(const QString& key)
{
    m_settingsKey = key;
    m_fRememberSize = false;
    m_fRememberPosition = true;
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::RememberGeometry(const QString& key)
{
    m_settingsKey = key;
    m_fRememberSize = true;
    m_fRememberPosition = true;
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetDefaultSize(const QSize& size)
{
    m_defaultSize = size;
    m_defaultSizeFractions = QSizeF();
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetDefaultSizeFractions(double fx, double fy)
{
    m_defaultSize = SizeFromFractions(fx, fy);
    m_defaultSizeFractions = IsSet(m_defaultSize) ? QSizeF(fx, fy) : QSizeF();
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetDefaultPosition(ECmnWindowAnchor anchor, const QPoint& position)
{
    m_defaultAnchor = anchor;
    m_defaultPosition = position;
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetDefaultPositionScreenCentre()
{
    return SetDefaultPosition(ECmnWindowAnchorCentre, ScreenCentre());
}

QPoint CCmnWindowPlacement::FrameTopLeft(ECmnWindowAnchor anchor, const QPoint& p, const QSize& frameSize)
{
    const int x = p.x();
    const int y = p.y();
    const int w = frameSize.width();
    const int h = frameSize.height();
    switch (anchor)
    {
    case ECmnWindowAnchorTopCentre:
        return QPoint(x - w / 2, y);
    case ECmnWindowAnchorBottomCentre:
        return QPoint(x - w / 2, y - h);
    case ECmnWindowAnchorRightCentre:
        return QPoint(x - w, y - h / 2);
    case ECmnWindowAnchorLeftCentre:
        return QPoint(x, y - h / 2);
    case ECmnWindowAnchorTopRight:
        return QPoint(x - w, y);
    case ECmnWindowAnchorTopLeft:
        return QPoint(x, y);
    case ECmnWindowAnchorBottomRight:
        return QPoint(x - w, y - h);
    case ECmnWindowAnchorBottomLeft:
        return QPoint(x, y - h);
    case ECmnWindowAnchorCentre:
    default:
        return QPoint(x - w / 2, y - h / 2);
    }
}

QPoint CCmnWindowPlacement::OwnerCentre(const QWidget* window)
{
    return CentreOfShown(ShownOwner(window));
}

QRect CCmnWindowPlacement::OpeningArea(const QPoint& point, const QWidget* owner)
{
    if (IsSet(point) && CmnIsOnScreen(point))
        return CmnAvailableScreenRectAt(point);
    return CmnAvailableScreenRectAt(CentreOfShown(owner ? owner->window() : nullptr));
}

CCmnWindowPlacement::CResolved CCmnWindowPlacement::Resolve(QWidget* window, bool fReadSize) const
{
    CResolved r{m_size, m_sizeFractions, m_anchor, m_position, false, false, QRect(), QRect(), Qt::WindowNoState};
    if (!fReadSize)
    {
        r.size = QSize(-1, -1);
        r.fractions = QSizeF();
    }

    if (!m_settingsKey.isEmpty() && (m_fRememberSize || m_fRememberPosition))
    {
        QSettings settings;
        if (m_fRememberSize && m_fRememberPosition)
        {
            if (fReadSize && !IsSet(r.size) && !IsSet(r.position))
            {
                const QByteArray geometry = settings.value(m_settingsKey + QStringLiteral("/geometry")).toByteArray();
                CSavedGeometry saved;
                const bool fDecoded = !geometry.isEmpty() && DecodeSavedGeometry(geometry, saved);
                const bool fPlain = fDecoded && saved.state == Qt::WindowNoState;
                // The toolkit refuses a geometry saved on a screen much wider or
                // narrower than the one it would go on now; one that reads is still the
                // user's, and comes back within this screen, maximised where it was.
                const bool fAccepted = !geometry.isEmpty() && window->restoreGeometry(geometry);
                if (fAccepted || fDecoded)
                {
                    r.fGeometryRestored = true;
                    if (fPlain)
                    {
                        r.savedFrame = saved.frame;
                        r.savedClient = saved.client;
                    }
                    else if (!fAccepted && saved.normal.isValid())
                    {
                        r.savedFrame = saved.normal;
                        r.savedClient = saved.normal;
                        r.savedState = saved.state;
                    }
                    return r;
                }
            }
        }
        else if (m_fRememberSize)
        {
            if (fReadSize && !IsSet(r.size))
            {
                const QByteArray bytes = settings.value(m_settingsKey + QStringLiteral("/size")).toByteArray();
                qint32 width = 0;
                qint32 height = 0;
                // A size left on a larger screen stands as far as this one allows: it
                // is bounded where the window is placed.
                if (!bytes.isEmpty() && PairFromBytes(bytes, width, height) && width > 0 && height > 0)
                {
                    r.size = QSize(width, height);
                    r.fractions = QSizeF();
                }
            }
        }
        else if (!IsSet(r.position))
        {
            // Any place: one left of or above the primary screen is on a monitor there.
            const QByteArray bytes = settings.value(m_settingsKey + QStringLiteral("/position")).toByteArray();
            qint32 x = 0;
            qint32 y = 0;
            if (!bytes.isEmpty() && PairFromBytes(bytes, x, y) && IsSet(QPoint(x, y)))
            {
                r.position = QPoint(x, y);
                r.anchor = ECmnWindowAnchorTopLeft;
                r.fRemembered = true;
            }
        }
    }

    if (fReadSize && !IsSet(r.size))
    {
        r.size = m_defaultSize;
        r.fractions = m_defaultSizeFractions;
    }
    if (!IsSet(r.position))
    {
        r.position = m_defaultPosition;
        r.anchor = m_defaultAnchor;
    }
    return r;
}

CCmnWindowPlacement::CTarget CCmnWindowPlacement::Target(const QWidget* window, const QSize& clientSize,
                                                         ECmnWindowAnchor a, QPoint p, bool fFramed, bool fRemembered)
{
    const QMargins m = CmnWindowFrameMargins(window);
    const QSize frameSize = clientSize.grownBy(m);
    const auto onOwner = [window, &m] {
        const QPoint centre = OwnerCentre(window);
        return CTarget{ECmnWindowAnchorCentre, centre, CmnAvailableScreenRectAt(centre), m};
    };
    if (!IsSet(p))
    {
        // A window with no frame where the user sees it yet goes on the window it
        // belongs to.
        p = fFramed ? CmnMiddleOf(CmnWindowFrame(window)) : OwnerCentre(window);
        a = ECmnWindowAnchorCentre;
    }
    else if (fRemembered)
    {
        // Where the user left it, when that is on the monitor of the window it belongs
        // to; else, as on a monitor no longer attached, centred on that window.
        const QRect area = RememberedArea(window, QRect(FrameTopLeft(a, p, frameSize), frameSize));
        return area.isValid() ? CTarget{a, p, area, m} : onOwner();
    }
    // The screen that holds the point; for a frame anchored by a corner or an edge at
    // a point off the screens, the one that holds most of the frame. A place on a
    // monitor that is no longer attached comes back on the window it belongs to.
    if (CmnIsOnScreen(p))
        return CTarget{a, p, CmnAvailableScreenRectAt(p), m};
    const QRect frame(FrameTopLeft(a, p, frameSize), frameSize);
    if (CmnIsOnScreen(frame))
        return CTarget{a, p, CmnAvailableScreenRectFor(frame), m};
    return onOwner();
}

void CCmnWindowPlacement::PlaceInside(QWidget* window, QSize size, ECmnWindowAnchor anchor, const QPoint& point,
                                      const QRect& area, const QMargins& frame)
{
    if (!IsSet(size))
        size = window->size();
    // No larger than the screen less the frame, so that the title bar and the buttons
    // at the bottom are both on it; asked for in a size the window system's resize
    // steps leave whole, where the program's pixels are scaled by a fraction.
    const QSize room = CmnRoomInside(area, frame);
    const QSize s = CmnSizeKeptByWindowSystem(window, size.boundedTo(room)).boundedTo(room).expandedTo(QSize(1, 1));
    const QSize frameSize = s.grownBy(frame);
    const QRect placed = CmnMoveRectInside(QRect(FrameTopLeft(anchor, point, frameSize), frameSize), area);
    window->setGeometry(QRect(placed.topLeft() + QPoint(frame.left(), frame.top()), s));
}

void CCmnWindowPlacement::PlaceInside(QWidget* window, const QSize& size, ECmnWindowAnchor anchor,
                                      const QPoint& point, const QRect& area)
{
    if (window)
        PlaceInside(window, size, anchor, point, area, CmnWindowFrameMargins(window));
}

void CCmnWindowPlacement::Apply(QWidget* window, QSize s, const QSizeF& fractions, ECmnWindowAnchor a, QPoint p,
                                bool fFramed, bool fRemembered)
{
    // Only a size given makes the window's size one that stands: placed at a point
    // alone, it still takes the size its layout asks for when it is first shown.
    const bool fSized = IsSet(s) || fractions.isValid();
    const bool fWasResized = window->testAttribute(Qt::WA_Resized);
    if (!IsSet(s))
        s = window->size();
    const CTarget target = Target(window, s, a, p, fFramed, fRemembered);
    // A share of the screen is a share of the one the window opens on.
    if (fractions.isValid())
        s = SizeFromFractions(fractions.width(), fractions.height(), target.area);
    PlaceInside(window, s, target.anchor, target.point, target.area, target.frame);
    if (!fSized)
        window->setAttribute(Qt::WA_Resized, fWasResized);
}

void CCmnWindowPlacement::ApplySavedGeometry(QWidget* window, const QRect& savedFrame, const QRect& client)
{
    // The frame the window had, as it had it: the toolkit's own restore moves it by
    // its guess at the frame, which put it lower each time with scaled screens, and
    // keeps it on screens the program does not place on. A frame saved as the window
    // manager had not finished it is the client area in the frame a window has now.
    const bool fFramed = CmnIsFrameAround(savedFrame, client);
    const QMargins m = fFramed ? CmnFrameMargins(savedFrame, client) : CmnWindowFrameMargins(window);
    const QRect frame = fFramed ? savedFrame : client.marginsAdded(m);
    const QRect area = RememberedArea(window, frame);
    if (area.isValid())
    {
        PlaceInside(window, client.size(), ECmnWindowAnchorTopLeft, frame.topLeft(), area, m);
        return;
    }
    // Left on a monitor that is no longer attached, or on another one than the window
    // it belongs to stands on now: whole, centred on that window.
    const QPoint centre = OwnerCentre(window);
    PlaceInside(window, client.size(), ECmnWindowAnchorCentre, centre, CmnAvailableScreenRectAt(centre), m);
}

bool CCmnWindowPlacement::Restore(QWidget* window) const
{
    if (!window)
        return false;
    const CResolved r = Resolve(window, true);
    if (r.fGeometryRestored)
    {
        if (r.savedFrame.isValid())
            ApplySavedGeometry(window, r.savedFrame, r.savedClient);
        if (r.savedState != Qt::WindowNoState)
            window->setWindowState(window->windowState() | r.savedState);
        return false;
    }
    if (!IsSet(r.size) && !IsSet(r.position))
        return false;
    // A window that is neither shown nor moved yet stands at the screen's corner only
    // because no one placed it.
    Apply(window, r.size, r.fractions, r.anchor, r.position, window->isVisible() || window->testAttribute(Qt::WA_Moved),
          r.fRemembered);
    return true;
}

QRect CCmnWindowPlacement::ShownArea(QWidget* window) const
{
    if (!window)
        return CmnAvailableScreenRect();
    const CResolved r = Resolve(window, false);
    return Target(window, window->size(), r.anchor, r.position, false, r.fRemembered).area;
}

void CCmnWindowPlacement::PlaceShown(QWidget* window, const QSize& size) const
{
    if (!window)
        return;
    const CResolved r = Resolve(window, false);
    Apply(window, size, QSizeF(), r.anchor, r.position, false, r.fRemembered);
}

void CCmnWindowPlacement::KeepInside(QWidget* window, const QSize& size, const QRect& area)
{
    if (!window)
        return;
    const QMargins m = CmnWindowFrameMargins(window);
    PlaceInside(window, size, ECmnWindowAnchorTopLeft, window->geometry().topLeft() - QPoint(m.left(), m.top()),
                area.isValid() ? area : CmnWindowScreenRect(window), m);
}

void CCmnWindowPlacement::Save(QWidget* window) const
{
    if (!window || m_settingsKey.isEmpty())
        return;
    if (!m_fRememberSize && !m_fRememberPosition)
        return;
    QSettings settings;
    if (m_fRememberSize && m_fRememberPosition)
    {
        settings.setValue(m_settingsKey + QStringLiteral("/geometry"), window->saveGeometry());
    }
    else if (m_fRememberSize)
    {
        const QSize size = window->size();
        settings.setValue(m_settingsKey + QStringLiteral("/size"), PairToBytes(size.width(), size.height()));
    }
    else
    {
        const QPoint pos = CmnWindowFrame(window).topLeft();
        settings.setValue(m_settingsKey + QStringLiteral("/position"), PairToBytes(pos.x(), pos.y()));
    }
}

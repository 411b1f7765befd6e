#include "common/widgets/CmnWindowPlacement.h"

#include <QSettings>
#include <QWidget>

#include "common/text/CmnStream.h"
#include "common/widgets/CmnScreen.h"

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

QPoint CentreOf(const QRect& rect)
{
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

// The frame and the client area of a window as the toolkit's geometry save wrote
// them, and whether the window was maximised or full screen then. False for bytes
// of another form, or of a form older than the one that holds the client area.
bool DecodeSavedGeometry(const QByteArray& bytes, QRect& frame, QRect& client, bool& fStateful)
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
    QRect normal;
    qint32 screen = 0;
    quint8 fMaximized = 0;
    quint8 fFullScreen = 0;
    qint32 screenWidth = 0;
    stream >> frame >> normal >> screen >> fMaximized >> fFullScreen >> screenWidth >> client;
    fStateful = fMaximized || fFullScreen;
    return stream.status() == QDataStream::Ok && frame.isValid() && client.isValid();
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
    return *this;
}

QSize CCmnWindowPlacement::SizeFromFractions(double fx, double fy)
{
    if (!InFractionRange(fx) || !InFractionRange(fy))
        return QSize(-1, -1);
    const QSize available = CmnAvailableScreenSize();
    return QSize(int(available.width() * fx), int(available.height() * fy));
}

CCmnWindowPlacement& CCmnWindowPlacement::SetSizeFractions(double fx, double fy)
{
    m_size = SizeFromFractions(fx, fy);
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
    return *this;
}

CCmnWindowPlacement& CCmnWindowPlacement::SetDefaultSizeFractions(double fx, double fy)
{
    m_defaultSize = SizeFromFractions(fx, fy);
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
    const QWidget* owner = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return CentreOf(owner && owner->isVisible() ? owner->frameGeometry() : CmnAvailableScreenRect());
}

CCmnWindowPlacement::CResolved CCmnWindowPlacement::Resolve(QWidget* window, bool fReadSize) const
{
    CResolved r{m_size, m_anchor, m_position, false, QRect(), QRect()};
    if (!fReadSize)
        r.size = QSize(-1, -1);

    if (!m_settingsKey.isEmpty() && (m_fRememberSize || m_fRememberPosition))
    {
        QSettings settings;
        if (m_fRememberSize && m_fRememberPosition)
        {
            if (fReadSize && !IsSet(r.size) && !IsSet(r.position))
            {
                const QByteArray geometry = settings.value(m_settingsKey + QStringLiteral("/geometry")).toByteArray();
                QRect frame;
                QRect client;
                bool fStateful = false;
                const bool fPlain = !geometry.isEmpty() && DecodeSavedGeometry(geometry, frame, client, fStateful)
                                    && !fStateful;
                // The toolkit refuses a geometry saved on a screen much wider or
                // narrower than the one it would go on now; one that reads is still the
                // user's, and comes back within this screen.
                if (!geometry.isEmpty() && (window->restoreGeometry(geometry) || fPlain))
                {
                    r.fGeometryRestored = true;
                    if (fPlain)
                    {
                        r.savedFrame = frame;
                        r.savedClient = client;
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
                if (!bytes.isEmpty() && PairFromBytes(bytes, width, height))
                {
                    // Only a size strictly inside the screen: a window remembered on a
                    // larger screen must not open beyond this one.
                    const QRect area = CmnWindowScreenRect(window);
                    if (width > 0 && width < area.width() && height > 0 && height < area.height())
                        r.size = QSize(width, height);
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
            }
        }
    }

    if (fReadSize && !IsSet(r.size))
        r.size = m_defaultSize;
    if (!IsSet(r.position))
    {
        r.position = m_defaultPosition;
        r.anchor = m_defaultAnchor;
    }
    return r;
}

CCmnWindowPlacement::CTarget CCmnWindowPlacement::Target(const QWidget* window, const QSize& clientSize,
                                                         ECmnWindowAnchor a, QPoint p, bool fFramed)
{
    const QMargins m = CmnWindowFrameMargins(window);
    const QSize frameSize = clientSize.grownBy(m);
    if (!IsSet(p))
    {
        // A window with no frame where the user sees it yet goes on the window it
        // belongs to.
        p = fFramed ? CentreOf(window->frameGeometry()) : OwnerCentre(window);
        a = ECmnWindowAnchorCentre;
    }
    // The screen that holds the point; for a frame anchored by a corner or an edge at
    // a point off the screens, the one that holds most of the frame. A place on a
    // monitor that is no longer attached comes back on the window it belongs to.
    if (CmnIsOnScreen(p))
        return CTarget{a, p, CmnAvailableScreenRectAt(p), m};
    const QRect frame(FrameTopLeft(a, p, frameSize), frameSize);
    if (CmnIsOnScreen(frame))
        return CTarget{a, p, CmnAvailableScreenRectFor(frame), m};
    p = OwnerCentre(window);
    return CTarget{ECmnWindowAnchorCentre, p, CmnAvailableScreenRectAt(p), m};
}

void CCmnWindowPlacement::Apply(QWidget* window, QSize s, ECmnWindowAnchor a, QPoint p, bool fFramed)
{
    if (!IsSet(s))
        s = window->size();
    const CTarget target = Target(window, s, a, p, fFramed);
    // No larger than the screen less the frame, so that the title bar and the buttons
    // at the bottom are both on it.
    s = s.boundedTo(CmnRoomInside(target.area, target.frame)).expandedTo(QSize(1, 1));
    const QSize frameSize = s.grownBy(target.frame);
    QRect placed(FrameTopLeft(target.anchor, target.point, frameSize), frameSize);
    placed = CmnMoveRectInside(placed, target.area);
    window->setGeometry(QRect(placed.topLeft() + QPoint(target.frame.left(), target.frame.top()), s));
}

void CCmnWindowPlacement::ApplySavedGeometry(QWidget* window, const QRect& frame, const QRect& client)
{
    // The frame the window had, as it had it: the toolkit's own restore moves it by
    // its guess at the frame, which put it lower each time with scaled screens, and
    // keeps it on screens the program does not place on.
    const QMargins m(qMax(0, client.left() - frame.left()), qMax(0, client.top() - frame.top()),
                     qMax(0, frame.right() - client.right()), qMax(0, frame.bottom() - client.bottom()));
    QPoint topLeft = frame.topLeft();
    QRect area;
    if (CmnIsOnScreen(frame))
    {
        area = CmnAvailableScreenRectFor(frame);
    }
    else
    {
        // Left on a monitor that is no longer attached: whole on the owner's screen.
        const QPoint centre = OwnerCentre(window);
        topLeft = centre - QPoint(frame.width() / 2, frame.height() / 2);
        area = CmnAvailableScreenRectAt(centre);
    }
    const QSize s = client.size().boundedTo(CmnRoomInside(area, m)).expandedTo(QSize(1, 1));
    const QRect placed = CmnMoveRectInside(QRect(topLeft, s.grownBy(m)), area);
    window->setGeometry(QRect(placed.topLeft() + QPoint(m.left(), m.top()), s));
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
        return false;
    }
    if (!IsSet(r.size) && !IsSet(r.position))
        return false;
    // A window that is neither shown nor moved yet stands at the screen's corner only
    // because no one placed it.
    Apply(window, r.size, r.anchor, r.position, window->isVisible() || window->testAttribute(Qt::WA_Moved));
    return true;
}

QRect CCmnWindowPlacement::ShownArea(QWidget* window) const
{
    if (!window)
        return CmnAvailableScreenRect();
    const CResolved r = Resolve(window, false);
    return Target(window, window->size(), r.anchor, r.position, false).area;
}

void CCmnWindowPlacement::PlaceShown(QWidget* window) const
{
    if (!window)
        return;
    const CResolved r = Resolve(window, false);
    Apply(window, QSize(-1, -1), r.anchor, r.position, false);
}

void CCmnWindowPlacement::KeepInside(QWidget* window)
{
    if (!window)
        return;
    const QRect area = CmnWindowScreenRect(window);
    const QMargins m = CmnWindowFrameMargins(window);
    const QSize s = window->size().boundedTo(CmnRoomInside(area, m)).expandedTo(QSize(1, 1));
    const QRect frame(window->geometry().topLeft() - QPoint(m.left(), m.top()), s.grownBy(m));
    const QRect placed = CmnMoveRectInside(frame, area);
    window->setGeometry(QRect(placed.topLeft() + QPoint(m.left(), m.top()), s));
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
        const QPoint pos = window->pos();
        settings.setValue(m_settingsKey + QStringLiteral("/position"), PairToBytes(pos.x(), pos.y()));
    }
}

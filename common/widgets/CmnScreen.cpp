#include "common/widgets/CmnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include "common/text/CmnStream.h"

namespace
{
const CCmnScreen* g_installed = nullptr;
// The frames the window system last gave a window of the program of each kind that
// was neither maximised nor full screen: the best guess at the frame of one of that
// kind not shown yet. A message box after a dialog, or a dialog after a message box,
// placed by the frame of the other kind, would move by the difference once framed.
CCmnSeenFrames g_seenFrames;

// Room left for a window's frame that the window system has not reported yet: a usual
// title bar and border.
const QSize kGuessedFrame(16, 48);

const QWidget* OwnerOf(const QWidget* window)
{
    return window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// A window shown with the frame the window system gives a usual window: a maximised
// one has lost its borders and keeps only a title bar, or nothing.
bool IsFramedAsUsual(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible()
           && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QMargins FrameMarginsOf(const QWidget* window)
{
    // A shown window's frame as the window system reports it now. The widget keeps its
    // own copy, taken only as the window moves or is resized: a window the window
    // manager framed where it was asked to stand keeps the copy taken before it was
    // framed, which shows no frame.
    const QWindow* handle = window->windowHandle();
    if (handle && handle->isExposed() && !window->testAttribute(Qt::WA_DontShowOnScreen))
    {
        const QRect client = window->geometry();
        return CmnFrameMargins(client.marginsAdded(handle->frameMargins()), client);
    }
    return CmnFrameMargins(CCmnScreen::Instance().KeptFrame(window), window->geometry());
}

// The scale of the program's pixels that a frame is seen at.
qreal FrameScale()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

const QString kWindowFramesGroup = QStringLiteral("windowframes");

QString FrameKey(ECmnFrameKind kind)
{
    return kWindowFramesGroup
           + (kind == ECmnFrameKindFixedSize ? QStringLiteral("/fixedsize") : QStringLiteral("/resizable"));
}

// No title bar or border a window manager draws is this wide.
constexpr int kMostFrameSide = 256;

// A frame as kept: its sides (left, top, right, bottom) and the scale it was seen at.
QByteArray KeptFrame(const QMargins& frame)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << qint32(frame.left()) << qint32(frame.top()) << qint32(frame.right()) << qint32(frame.bottom())
           << double(FrameScale());
    return bytes;
}

// False for bytes that do not hold a frame whole, or one seen at another scale.
bool FrameFromKept(const QByteArray& bytes, QMargins& frame)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    qint32 sides[4] = {0, 0, 0, 0};
    for (qint32& side : sides)
        stream >> side;
    double scale = 0;
    if (!CmnReadFiniteNumber(stream, scale) || stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    for (const qint32 side : sides)
    {
        if (side < 0 || side > kMostFrameSide)
            return false;
    }
    if (!qFuzzyCompare(scale, double(FrameScale())))
        return false;
    frame = QMargins(sides[0], sides[1], sides[2], sides[3]);
    return true;
}
}

bool CmnIsFrameAround(const QRect& frame, const QRect& client)
{
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    // While the window manager puts its frame round a new window, the toolkit can read
    // the frame from a window being replaced: a frame of 0x0 or 1x1, or one off the
    // client area. Such margins would put the next window's corner where its centre
    // belongs.
    return margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0
           && margins.left() + margins.right() < client.width() && margins.top() + margins.bottom() < client.height();
}

QMargins CmnFrameMargins(const QRect& frame, const QRect& client)
{
    if (!CmnIsFrameAround(frame, client))
        return QMargins();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

CCmnScreen::~CCmnScreen() = default;

QVector<CCmnScreenArea> CCmnScreen::Areas() const
{
    QVector<CCmnScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens())
    {
        if (screen != primary)
            areas.append({screen->geometry(), screen->availableGeometry()});
    }
    if (areas.isEmpty())
        areas.append({QRect(), QRect()});
    return areas;
}

QRect CCmnScreen::AvailableRect() const
{
    return Areas().constFirst().available;
}

const CCmnScreenArea* CCmnScreen::AreaAt(const QPoint& point, const QVector<CCmnScreenArea>& areas)
{
    for (const CCmnScreenArea& area : areas)
    {
        if (area.geometry.contains(point))
            return &area;
    }
    return nullptr;
}

const CCmnScreenArea* CCmnScreen::AreaFor(const QRect& rect, const QVector<CCmnScreenArea>& areas)
{
    const CCmnScreenArea* best = nullptr;
    qint64 bestShared = 0;
    for (const CCmnScreenArea& area : areas)
    {
        const QRect shared = area.geometry.intersected(rect);
        const qint64 size = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        if (size > bestShared)
        {
            best = &area;
            bestShared = size;
        }
    }
    return best;
}

QRect CCmnScreen::KeptFrame(const QWidget* window) const
{
    return window->frameGeometry();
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

bool CmnIsOnScreen(const QPoint& point)
{
    return CCmnScreen::AreaAt(point, CCmnScreen::Instance().Areas()) != nullptr;
}

QRect CmnAvailableScreenRectAt(const QPoint& point)
{
    const QVector<CCmnScreenArea> areas = CCmnScreen::Instance().Areas();
    const CCmnScreenArea* area = CCmnScreen::AreaAt(point, areas);
    return area ? area->available : areas.constFirst().available;
}

bool CmnIsOnScreen(const QRect& rect)
{
    return CCmnScreen::AreaFor(rect, CCmnScreen::Instance().Areas()) != nullptr;
}

QRect CmnAvailableScreenRectFor(const QRect& rect)
{
    const QVector<CCmnScreenArea> areas = CCmnScreen::Instance().Areas();
    const CCmnScreenArea* area = CCmnScreen::AreaFor(rect, areas);
    return area ? area->available : areas.constFirst().available;
}

QRect CmnWindowScreenRect(const QWidget* window)
{
    if (!window)
        return CmnAvailableScreenRect();
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
    {
        const QRect frame = CmnWindowFrame(window);
        if (CmnIsOnScreen(frame))
            return CmnAvailableScreenRectFor(frame);
    }
    const QWidget* owner = OwnerOf(window);
    if (owner && owner->isVisible())
        return CmnAvailableScreenRectAt(CmnMiddleOf(CmnWindowFrame(owner)));
    return CmnAvailableScreenRect();
}

QRect CmnWindowFrame(const QWidget* window)
{
    if (!window)
        return QRect();
    const QRect client = window->geometry();
    if (!window->isWindow())
        return client;
    const QRect kept = CCmnScreen::Instance().KeptFrame(window);
    if (CmnIsFrameAround(kept, client))
        return kept;
    // The toolkit keeps the frame it read until the window next moves or is resized:
    // one read while the window manager was still framing the window would put every
    // window placed by it on this one's corner.
    return client.marginsAdded(CmnWindowFrameMargins(window));
}

QPoint CmnMiddleOf(const QRect& frame)
{
    return frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2);
}

QRect CmnMoveRectInside(const QRect& rect, const QRect& bounds)
{
    QRect r = rect;
    // The far edge first, then the near one, so that of a rectangle larger than the
    // bounds the left and top edges are the ones kept inside.
    if (r.right() > bounds.right())
        r.moveRight(bounds.right());
    if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    if (r.bottom() > bounds.bottom())
        r.moveBottom(bounds.bottom());
    if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    return r;
}

ECmnFrameKind CmnFrameKindOf(const QWidget* window)
{
    return window && window->minimumSize() == window->maximumSize() ? ECmnFrameKindFixedSize
                                                                      : ECmnFrameKindResizable;
}

QMargins CmnFrameOfKind(const QMargins& frame, ECmnFrameKind from, ECmnFrameKind to)
{
    if (frame.isNull() || from == to || to != ECmnFrameKindFixedSize)
        return frame;
    const int side = qMax(frame.left(), frame.right());
    return QMargins(frame.left(), frame.top(), frame.right(), qMin(frame.bottom(), side));
}

QMargins CmnGuessFrameMargins(ECmnFrameKind kind, const CCmnSeenFrames& seen, ECmnFrameKind ownerKind,
                              const QRect& ownerFrame, const QRect& ownerClient, Qt::WindowStates ownerState)
{
    if (!seen.Of(kind).isNull())
        return seen.Of(kind);
    // A maximised window has lost its borders and keeps only a title bar, or nothing.
    const bool fOwnerFramed = ownerFrame.isValid() && !(ownerState & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QMargins owners = fOwnerFramed ? CmnFrameMargins(ownerFrame, ownerClient) : QMargins();
    if (!owners.isNull() && ownerKind == kind)
        return owners;
    const ECmnFrameKind other = kind == ECmnFrameKindFixedSize ? ECmnFrameKindResizable : ECmnFrameKindFixedSize;
    if (!seen.Of(other).isNull())
        return CmnFrameOfKind(seen.Of(other), other, kind);
    return CmnFrameOfKind(owners, ownerKind, kind);
}

QMargins CmnShownFrameMargins(const QWidget* window)
{
    return window ? FrameMarginsOf(window) : QMargins();
}

QMargins CmnWindowFrameMargins(const QWidget* window)
{
    if (!window)
        return QMargins();
    QMargins margins = FrameMarginsOf(window);
    if (margins.isNull())
    {
        const QWidget* owner = OwnerOf(window);
        const ECmnFrameKind kind = CmnFrameKindOf(window);
        margins = owner && owner->isWindow() && owner->isVisible()
                      ? CmnGuessFrameMargins(kind, g_seenFrames, CmnFrameKindOf(owner),
                                             CCmnScreen::Instance().KeptFrame(owner),
                                             owner->geometry(), owner->windowState())
                      : CmnGuessFrameMargins(kind, g_seenFrames, kind, QRect(), QRect(), Qt::WindowNoState);
    }
    // Where the program's pixels are scaled by a fraction, the toolkit gives the frame
    // in whole pixels of the program, rounded: each side a pixel more keeps a frame the
    // screen's pixels make larger on the screen.
    const qreal ratio = window->devicePixelRatioF();
    if (!margins.isNull() && !qFuzzyCompare(ratio, qreal(qRound(ratio))))
    {
        const auto grown = [](int side) { return side > 0 ? side + 1 : side; };
        margins = QMargins(grown(margins.left()), grown(margins.top()), grown(margins.right()),
                           grown(margins.bottom()));
    }
    return margins;
}

void CmnNoteFrameMargins(const QWidget* window)
{
    if (!IsFramedAsUsual(window))
        return;
    const QMargins margins = FrameMarginsOf(window);
    if (!margins.isNull())
        g_seenFrames.Of(CmnFrameKindOf(window)) = margins;
}

void CmnSaveWindowFrames()
{
    QSettings settings;
    for (const ECmnFrameKind kind : {ECmnFrameKindResizable, ECmnFrameKindFixedSize})
        settings.setValue(FrameKey(kind), KeptFrame(g_seenFrames.Of(kind)));
}

void CmnRestoreWindowFrames()
{
    QSettings settings;
    for (const ECmnFrameKind kind : {ECmnFrameKindResizable, ECmnFrameKindFixedSize})
    {
        QMargins frame;
        if (FrameFromKept(settings.value(FrameKey(kind)).toByteArray(), frame))
            g_seenFrames.Of(kind) = frame;
    }
}

QSize CmnRoomInside(const QRect& area, const QMargins& frame)
{
    const QSize extra = frame.isNull() ? kGuessedFrame
                                       : QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return area.size() - extra;
}

QSize CmnSizeInsideRoom(QSize wanted, const QSize& room, int scrollBar)
{
    if (!room.isValid() || room.isEmpty())
        return QSize();
    const bool fTooHigh = wanted.height() > room.height();
    const bool fTooWide = wanted.width() > room.width();
    if (fTooHigh)
        wanted.rwidth() += scrollBar;
    if (fTooWide)
        wanted.rheight() += scrollBar;
    return wanted;
}

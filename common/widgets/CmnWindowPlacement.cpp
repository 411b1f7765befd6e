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
    return point.x() >= 0 && point.y() >= 0;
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
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : CmnAvailableScreenRect();
    return QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
}

CCmnWindowPlacement::CResolved CCmnWindowPlacement::Resolve(QWidget* window, bool fReadSize) const
{
    CResolved r{m_size, m_anchor, m_position, false};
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
                if (!geometry.isEmpty() && window->restoreGeometry(geometry))
                {
                    r.fGeometryRestored = true;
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
                    const QSize available = CmnAvailableScreenSize();
                    if (width > 0 && width < available.width() && height > 0 && height < available.height())
                        r.size = QSize(width, height);
                }
            }
        }
        else if (!IsSet(r.position))
        {
            const QByteArray bytes = settings.value(m_settingsKey + QStringLiteral("/position")).toByteArray();
            qint32 x = 0;
            qint32 y = 0;
            if (!bytes.isEmpty() && PairFromBytes(bytes, x, y) && x > 0 && y > 0)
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

void CCmnWindowPlacement::Apply(QWidget* window, QSize s, ECmnWindowAnchor a, QPoint p, bool fFramed)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const int fw = frame.width() - client.width();
    const int fh = frame.height() - client.height();
    const int ml = client.left() - frame.left();
    const int mt = client.top() - frame.top();

    if (!IsSet(s))
        s = client.size();
    if (!IsSet(p))
    {
        // A window with no frame where the user sees it yet goes on the window it
        // belongs to.
        p = fFramed ? QPoint((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2)
                    : OwnerCentre(window);
        a = ECmnWindowAnchorCentre;
    }

    const QSize frameSize(s.width() + fw, s.height() + fh);
    QRect placed(FrameTopLeft(a, p, frameSize), frameSize);
    placed = CmnMoveRectInside(placed, CmnAvailableScreenRect());
    window->setGeometry(placed.left() + ml, placed.top() + mt, s.width(), s.height());
}

bool CCmnWindowPlacement::Restore(QWidget* window) const
{
    if (!window)
        return false;
    const CResolved r = Resolve(window, true);
    if (r.fGeometryRestored)
        return false;
    if (!IsSet(r.size) && !IsSet(r.position))
        return false;
    // A window that is neither shown nor moved yet stands at the screen's corner only
    // because no one placed it.
    Apply(window, r.size, r.anchor, r.position, window->isVisible() || window->testAttribute(Qt::WA_Moved));
    return true;
}

void CCmnWindowPlacement::PlaceShown(QWidget* window) const
{
    if (!window)
        return;
    const CResolved r = Resolve(window, false);
    Apply(window, QSize(-1, -1), r.anchor, r.position, false);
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

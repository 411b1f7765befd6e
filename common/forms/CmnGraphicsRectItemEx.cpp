#include "common/forms/CmnGraphicsRectItemEx.h"

#include <algorithm>

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPathStroker>

namespace
{
double Clamp(double value, double minimum, double maximum)
{
    return std::min(std::max(value, minimum), maximum);
}
} // namespace

CCmnGraphicsRectItemEx::CCmnGraphicsRectItemEx(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
}

CCmnGraphicsRectItemEx::~CCmnGraphicsRectItemEx() = default;

void CCmnGraphicsRectItemEx::SetMode(int mode)
{
    const bool fModeChanged = mode != m_mode;
    m_mode = mode;
    if (mode == Mode_Fixed)
    {
        setFlag(ItemIsMovable, false);
        unsetCursor();
        return;
    }
    setFlag(ItemIsMovable, true);
    setFlag(ItemSendsGeometryChanges, true);
    if (!fModeChanged)
        return;
    switch (mode)
    {
    case Mode_Horizontally:
        setCursor(Qt::SplitHCursor);
        break;
    case Mode_Vertically:
        setCursor(Qt::SplitVCursor);
        break;
    default:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

void CCmnGraphicsRectItemEx::SetMovable(bool fMovable)
{
    SetMode(fMovable ? Mode_Free : Mode_Fixed);
}

void CCmnGraphicsRectItemEx::SetMovableInScene()
{
    SetMode(Mode_InScene);
}

void CCmnGraphicsRectItemEx::SetMovableInRect(const QRectF& rect)
{
    m_minX = rect.left();
    m_maxX = rect.left() + rect.width();
    m_minY = rect.top();
    m_maxY = rect.top() + rect.height();
    SetMode(Mode_InRect);
}

void CCmnGraphicsRectItemEx::SetMoveHorizontally(double minX, double maxX, double y)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = y;
    m_maxY = y;
    SetMode(Mode_Horizontally);
}

void CCmnGraphicsRectItemEx::SetMoveVertically(double minY, double maxY, double x)
{
    m_minY = minY;
    m_maxY = maxY;
    m_minX = x;
    m_maxX = x;
    SetMode(Mode_Vertically);
}

void CCmnGraphicsRectItemEx::SetMovedNotify(QObject* receiver, const char* slot)
{
    m_moved.receiver = receiver;
    m_moved.slot = QByteArray(slot);
}

void CCmnGraphicsRectItemEx::SetClickNotify(QObject* receiver, const char* slot)
{
    m_click.receiver = receiver;
    m_click.slot = QByteArray(slot);
}

void CCmnGraphicsRectItemEx::SetContextMenuNotify(QObject* receiver, const char* slot)
{
    m_contextMenu.receiver = receiver;
    m_contextMenu.slot = QByteArray(slot);
}

void CCmnGraphicsRectItemEx::SetCornerRadius(int radius)
{
    radius = std::max(radius, 0);
    if (radius == m_cornerRadius)
        return;
    prepareGeometryChange();
    m_cornerRadius = radius;
    update();
}

QPainterPath CCmnGraphicsRectItemEx::shape() const
{
    if (m_cornerRadius <= 0)
        return QGraphicsRectItem::shape();
    QPainterPath path;
    path.addRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    const QPen itemPen = pen();
    if (itemPen.style() == Qt::NoPen || itemPen.widthF() <= 0.0)
        return path;
    QPainterPathStroker stroker;
    stroker.setWidth(itemPen.widthF());
    stroker.setCapStyle(itemPen.capStyle());
    stroker.setJoinStyle(itemPen.joinStyle());
    stroker.setMiterLimit(itemPen.miterLimit());
    QPainterPath outline = stroker.createStroke(path);
    outline.addPath(path);
    return outline;
}

void CCmnGraphicsRectItemEx::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_cornerRadius <= 0)
    {
        QGraphicsRectItem::paint(painter, option, widget);
        return;
    }
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
}

void CCmnGraphicsRectItemEx::NotifyMoved()
{
    if (!m_moved.receiver || m_moved.slot.isEmpty())
        return;
    QMetaObject::invokeMethod(m_moved.receiver, m_moved.slot.constData(), Qt::DirectConnection,
                              Q_ARG(QGraphicsItem*, this), Q_ARG(QPointF, pos()));
}

bool CCmnGraphicsRectItemEx::HoverApplies() const
{
    return m_fHighlightOnHover && (m_fClickForwarding || m_fContextMenuForwarding);
}

void CCmnGraphicsRectItemEx::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!m_fContextMenuForwarding)
    {
        QGraphicsRectItem::contextMenuEvent(event);
        return;
    }
    if (m_contextMenu.receiver && !m_contextMenu.slot.isEmpty())
    {
        QMetaObject::invokeMethod(m_contextMenu.receiver, m_contextMenu.slot.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem*, this), Q_ARG(QGraphicsSceneContextMenuEvent*, event));
    }
    event->accept();
}

void CCmnGraphicsRectItemEx::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (HoverApplies())
    {
        if (m_hoverPen.style() != Qt::NoPen)
        {
            m_savedPen = pen();
            setPen(m_hoverPen);
        }
        if (m_hoverBrush.style() != Qt::NoBrush)
        {
            m_savedBrush = brush();
            setBrush(m_hoverBrush);
        }
        update();
    }
    QGraphicsRectItem::hoverEnterEvent(event);
}

void CCmnGraphicsRectItemEx::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (HoverApplies())
    {
        if (m_hoverPen.style() != Qt::NoPen)
            setPen(m_savedPen);
        if (m_hoverBrush.style() != Qt::NoBrush)
            setBrush(m_savedBrush);
        update();
    }
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void CCmnGraphicsRectItemEx::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_fClickForwarding)
    {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    if (m_click.receiver && !m_click.slot.isEmpty())
    {
        QMetaObject::invokeMethod(m_click.receiver, m_click.slot.constData(), Qt::DirectConnection,
                                  Q_ARG(QGraphicsItem*, this), Q_ARG(QGraphicsSceneMouseEvent*, event));
    }
    event->accept();
}

void CCmnGraphicsRectItemEx::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_fLiveDrag)
        NotifyMoved();
    QGraphicsRectItem::mouseReleaseEvent(event);
}

QVariant CCmnGraphicsRectItemEx::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && scene())
    {
        QPointF p = value.toPointF();
        switch (m_mode)
        {
        case Mode_InRect:
            p.setX(Clamp(p.x(), m_minX, m_maxX));
            p.setY(Clamp(p.y(), m_minY, m_maxY));
            break;
        case Mode_Horizontally:
            p.setX(Clamp(p.x(), m_minX, m_maxX));
            p.setY(m_minY);
            break;
        case Mode_Vertically:
            p.setX(m_minX);
            p.setY(Clamp(p.y(), m_minY, m_maxY));
            break;
        default:
        {
            const QRectF area = scene()->sceneRect();
            p.setX(Clamp(p.x(), area.left(), area.right()));
            p.setY(Clamp(p.y(), area.top(), area.bottom()));
            break;
        }
        }
        return p;
    }
    if (change == ItemPositionHasChanged && m_fLiveDrag)
        NotifyMoved();
    return QGraphicsRectItem::itemChange(change, value);
}

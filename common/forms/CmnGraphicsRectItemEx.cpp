/*
 * A QGraphicsRectItem that can be dragged only along a set track, draws rounded corners and an
 * optional hatch, and reports moves, clicks and context-menu requests by invoking a named slot on
 * a receiver. The Set* move methods store limits in m_minX to m_maxY and choose a mode through
 * SetMode. itemChange then clamps each proposed position by that mode. Moves are reported from
 * itemChange when live drag is on, otherwise once at mouse release.
 */
#include "common/forms/CmnGraphicsRectItemEx.h"

#include <algorithm>
#include <cmath>

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPathStroker>
#include <QVector>

namespace
{
// When minimum exceeds maximum, maximum wins.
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
    // The cursor is set only when the mode changes, so repeating a movable mode keeps whatever
    // cursor is current, while Mode_Fixed always unsets it.
    const bool fModeChanged = mode != m_mode;
    m_mode = mode;
    if (mode == Mode_Fixed)
    {
        setFlag(ItemIsMovable, false);
        unsetCursor();
        return;
    }
    setFlag(ItemIsMovable, true);
    // Without this flag itemChange receives no ItemPositionChange, and the clamping below never
    // runs.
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
    // The limits bound pos(), not the rectangle: a rect of (10, 20, 100, 50) lets x range over 10
    // to 110 and y over 20 to 70.
    m_maxX = rect.left() + rect.width();
    m_minY = rect.top();
    m_maxY = rect.top() + rect.height();
    SetMode(Mode_InRect);
}

void CCmnGraphicsRectItemEx::SetMoveHorizontally(double minX, double maxX, double y)
{
    m_minX = minX;
    m_maxX = maxX;
    // Equal y limits hold y; itemChange sets y to m_minY on every move.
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
    // The receiver is held by QPointer, so it reads null once that object is destroyed, and
    // notification stops.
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
    // A negative radius becomes 0; an unchanged radius returns without touching the geometry.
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
    // With no visible pen the shape is the rounded fill alone; otherwise the pen's stroke is
    // added, so that the outer half of the border also counts for hits.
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

bool CCmnGraphicsRectItemEx::IsLinePattern(int style)
{
    return style >= Qt::HorPattern && style <= Qt::DiagCrossPattern;
}

void CCmnGraphicsRectItemEx::SetHatch(int style, const QColor& color, const QSizeF& spacing, double lineWidth)
{
    // The negated comparisons also catch NaN spacing or width, which turns the hatch off.
    if (!IsLinePattern(style) || !(spacing.width() > 0.0) || !(spacing.height() > 0.0) || !(lineWidth > 0.0))
        style = Qt::NoBrush;
    if (style == m_hatchStyle && color == m_hatchColor && spacing == m_hatchSpacing && lineWidth == m_hatchLineWidth)
        return;
    m_hatchStyle = style;
    m_hatchColor = color;
    m_hatchSpacing = spacing;
    m_hatchLineWidth = lineWidth;
    update();
}

void CCmnGraphicsRectItemEx::PaintHatch(QPainter* painter) const
{
    const QRectF area = rect();
    const double sx = m_hatchSpacing.width();
    const double sy = m_hatchSpacing.height();
    // More lines than this cannot be told apart on any page; a spacing from a
    // damaged setting must not make the paint run for ever.
    constexpr double maxLines = 20000.0;
    // For a 100 by 50 item with spacing 0.01 the count is 10000 + 5000 = 15000, so it is drawn;
    // with 0.001 it is 150000, so nothing is drawn. A NaN count also fails the comparison.
    if (area.isEmpty() || !(area.width() / sx + area.height() / sy <= maxLines))
        return;
    // The item's origin in the scene: the lines lie at whole multiples of the
    // spacing from the scene's origin.
    const QPointF origin = scenePos();
    const double left = area.left() + origin.x();
    const double right = area.right() + origin.x();
    const double top = area.top() + origin.y();
    const double bottom = area.bottom() + origin.y();
    // An infinite or NaN quotient makes the sum non-finite and skips the painting, since the loops
    // below step through these quotients.
    if (!std::isfinite(left / sx + right / sx + top / sy + bottom / sy))
        return;
    QVector<QLineF> lines;
    // Lines are worked out in scene coordinates and shifted back into item coordinates by
    // subtracting scenePos.
    const auto fromScene = [&](double x1, double y1, double x2, double y2) {
        lines.append(QLineF(x1 - origin.x(), y1 - origin.y(), x2 - origin.x(), y2 - origin.y()));
    };
    const bool fHorizontal = m_hatchStyle == Qt::HorPattern || m_hatchStyle == Qt::CrossPattern;
    const bool fVertical = m_hatchStyle == Qt::VerPattern || m_hatchStyle == Qt::CrossPattern;
    const bool fBackward = m_hatchStyle == Qt::BDiagPattern || m_hatchStyle == Qt::DiagCrossPattern;
    const bool fForward = m_hatchStyle == Qt::FDiagPattern || m_hatchStyle == Qt::DiagCrossPattern;
    // The whole multiples k of the spacing from first up to last, counted.
    const auto each = [](double first, double last, const auto& draw) {
        // For first 2.3 and last 5.0 this draws k = 3, 4 and 5.
        const double k0 = std::ceil(first);
        for (int i = 0; k0 + i <= last; ++i)
            draw(k0 + i);
    };
    if (fHorizontal)
        each(top / sy, bottom / sy, [&](double k) { fromScene(left, k * sy, right, k * sy); });
    if (fVertical)
        each(left / sx, right / sx, [&](double k) { fromScene(k * sx, top, k * sx, bottom); });
    // Backward diagonals ("/") are the lines x / sx + y / sy = k, forward ones ("\\")
    // x / sx - y / sy = k; each is drawn across the item's height and clipped.
    if (fBackward)
        each(left / sx + top / sy, right / sx + bottom / sy,
             [&](double k) { fromScene((k - top / sy) * sx, top, (k - bottom / sy) * sx, bottom); });
    if (fForward)
        each(left / sx - bottom / sy, right / sx - top / sy,
             [&](double k) { fromScene((k + top / sy) * sx, top, (k + bottom / sy) * sx, bottom); });

    painter->save();
    if (m_cornerRadius > 0)
    {
        QPainterPath outline;
        outline.addRoundedRect(area, m_cornerRadius, m_cornerRadius);
        painter->setClipPath(outline, Qt::IntersectClip);
    }
    else
    {
        painter->setClipRect(area, Qt::IntersectClip);
    }
    // Flat caps keep line ends from reaching past their end points.
    painter->setPen(QPen(QBrush(m_hatchColor), m_hatchLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawLines(lines);
    painter->restore();
}

void CCmnGraphicsRectItemEx::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_cornerRadius <= 0)
    {
        QGraphicsRectItem::paint(painter, option, widget);
    }
    else
    {
        painter->setPen(pen());
        painter->setBrush(brush());
        painter->drawRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    }
    // The hatch lies over both the fill and the border.
    if (m_hatchStyle != Qt::NoBrush)
        PaintHatch(painter);
}

void CCmnGraphicsRectItemEx::NotifyMoved()
{
    if (!m_moved.receiver || m_moved.slot.isEmpty())
        return;
    // With a direct connection the slot runs before this call returns, receiving the item and its
    // current pos().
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
    // With forwarding on but no receiver, the event is still accepted and goes no further.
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
    // Accepting without calling the base means the press starts no drag while forwarding is on.
    event->accept();
}

void CCmnGraphicsRectItemEx::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // This reports once at release, even when nothing moved; under live drag, itemChange has
    // already reported each step.
    if (!m_fLiveDrag)
        NotifyMoved();
    QGraphicsRectItem::mouseReleaseEvent(event);
}

QVariant CCmnGraphicsRectItemEx::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // An item not in a scene is moved unclamped.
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
        // Mode_Fixed, Mode_Free and Mode_InScene keep pos() inside the scene rectangle.
        default:
        {
            const QRectF area = scene()->sceneRect();
            p.setX(Clamp(p.x(), area.left(), area.right()));
            p.setY(Clamp(p.y(), area.top(), area.bottom()));
            break;
        }
        }
        // The returned point becomes the item's position.
        return p;
    }
    if (change == ItemPositionHasChanged && m_fLiveDrag)
        NotifyMoved();
    return QGraphicsRectItem::itemChange(change, value);
}

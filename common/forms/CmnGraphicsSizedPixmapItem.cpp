/*
 * A pixmap item whose size is set apart from its pixmap. SetSize fixes the bounding rectangle, and
 * paint stretches the whole pixmap into it at whole-pixel bounds, smoothing when the item's
 * transformation mode is smooth.
 */
#include "common/forms/CmnGraphicsSizedPixmapItem.h"

#include <cmath>

#include <QPainter>

namespace
{
// Halves go upwards.
int Nearest(double value)
{
    // 2.5 gives 3, and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}
} // namespace

CCmnGraphicsSizedPixmapItem::CCmnGraphicsSizedPixmapItem(QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent)
{
}

CCmnGraphicsSizedPixmapItem::~CCmnGraphicsSizedPixmapItem() = default;

void CCmnGraphicsSizedPixmapItem::SetSize(const QSizeF& size)
{
    // Called before the size changes, since boundingRect follows it.
    prepareGeometryChange();
    m_width = size.width();
    m_height = size.height();
    update();
}

QRectF CCmnGraphicsSizedPixmapItem::boundingRect() const
{
    return QRectF(0.0, 0.0, m_width, m_height);
}

void CCmnGraphicsSizedPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!(m_width > 0.0) || !(m_height > 0.0))
        return;
    const QRectF bounds = boundingRect();
    // A width of 99.6 draws 100 pixels wide.
    const QRect target(Nearest(bounds.x()), Nearest(bounds.y()), Nearest(bounds.width()), Nearest(bounds.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, transformationMode() == Qt::SmoothTransformation);
    painter->drawPixmap(target, pixmap());
}

#include "common/forms/CmnGraphicsTextItem.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

CCmnGraphicsTextItem::CCmnGraphicsTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

CCmnGraphicsTextItem::~CCmnGraphicsTextItem() = default;

QRectF CCmnGraphicsTextItem::TextRect() const
{
    return QGraphicsTextItem::boundingRect();
}

QRectF CCmnGraphicsTextItem::boundingRect() const
{
    const QRectF lines = TextRect();
    return m_ink.isEmpty() ? lines : lines.united(m_ink);
}

void CCmnGraphicsTextItem::SetInk(const QRectF& ink)
{
    if (ink == m_ink)
        return;
    prepareGeometryChange();
    m_ink = ink;
}

void CCmnGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    // The toolkit's item clips its text to the area it is asked to draw, which is
    // no larger than its lines' rectangle: the whole text is drawn here instead, in
    // the item's text colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = QGuiApplication::palette();
    context.palette.setColor(QPalette::Text, defaultTextColor());
    painter->save();
    document()->documentLayout()->draw(painter, context);
    painter->restore();
}

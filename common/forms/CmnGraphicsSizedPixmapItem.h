#pragma once

#include <QGraphicsPixmapItem>

// A pixmap item that paints its whole pixmap scaled into a given size (a box's
// photo), whatever the pixmap's own size.
class CCmnGraphicsSizedPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit CCmnGraphicsSizedPixmapItem(QGraphicsItem* parent = nullptr);
    ~CCmnGraphicsSizedPixmapItem() override;

    void SetSize(const QSizeF& size);
    QSizeF Size() const { return QSizeF(m_width, m_height); }

    // (0, 0, width, height)
    QRectF boundingRect() const override;
    // Nothing for an empty size; otherwise the pixmap drawn into the bounding
    // rectangle with each of its numbers taken to the nearest integer.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double m_width = 0.0;
    double m_height = 0.0;
};

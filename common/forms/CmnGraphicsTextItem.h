#pragma once

#include <QGraphicsTextItem>

// The text item of a form box (rich text from the box-text markup).
//
// It draws the whole of its text: the marks above and below a letter (a Vietnamese
// capital's two marks, Arabic vowel marks, a cedilla) may reach beyond the lines the
// text is laid out in, and the item does not cut them off at its lines' rectangle.
// The box it lies in bounds what it shows.
class CCmnGraphicsTextItem : public QGraphicsTextItem
{
public:
    explicit CCmnGraphicsTextItem(QGraphicsItem* parent = nullptr);
    ~CCmnGraphicsTextItem() override;

    // The rectangle of the lines as laid out, united with the glyphs' ink.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The rectangle of the lines as laid out, without what the glyphs draw beyond it.
    QRectF TextRect() const;
    // The rectangle the glyphs of the text as laid out now cover, in the item's
    // coordinates (CmnTextInk); given by whoever lays the text out, after each layout,
    // so that the scene redraws the item wherever its ink goes.
    void SetInk(const QRectF& ink);
    QRectF Ink() const { return m_ink; }

private:
    QRectF m_ink;
};

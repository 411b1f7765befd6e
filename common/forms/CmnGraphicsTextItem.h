#pragma once

#include <QGraphicsTextItem>

// The text item of a form box (rich text from the box-text markup).
class CCmnGraphicsTextItem : public QGraphicsTextItem
{
public:
    explicit CCmnGraphicsTextItem(QGraphicsItem* parent = nullptr);
    ~CCmnGraphicsTextItem() override;
};

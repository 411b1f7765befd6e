#include "common/forms/CmnGraphicsTextItem.h"

CCmnGraphicsTextItem::CCmnGraphicsTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

CCmnGraphicsTextItem::~CCmnGraphicsTextItem() = default;

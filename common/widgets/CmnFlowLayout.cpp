/*
 * Lays out items left to right and wraps them onto further lines. Arrange does both jobs:
 * heightForWidth calls it only to measure and setGeometry calls it to place, so the measured
 * height and the placed lines always agree. sizeHint and minimumSize measure without it.
 */
#include "common/widgets/CmnFlowLayout.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

CCmnFlowLayout::~CCmnFlowLayout()
{
    // The layout owns its items: each one is taken out and deleted.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CCmnFlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int CCmnFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* CCmnFlowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range, as QLayout expects of itemAt.
    return m_items.value(index);
}

QLayoutItem* CCmnFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations CCmnFlowLayout::expandingDirections() const
{
    // No direction: the layout asks for no space beyond what its lines need.
    return {};
}

bool CCmnFlowLayout::hasHeightForWidth() const
{
    return true;
}

int CCmnFlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize CCmnFlowLayout::minimumSize() const
{
    QSize least;
    // The least size is only the widest and tallest single item, since a narrow layout can put
    // each item on a line of its own.
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize CCmnFlowLayout::sizeHint() const
{
    // All on one line.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : m_items)
    {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    // For example, three shown items 50, 60 and 70 wide with a gap of 6 give a width of 192 plus
    // the margins.
    if (shown > 1)
        width += (shown - 1) * Gap(QStyle::PM_LayoutHorizontalSpacing);
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void CCmnFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int CCmnFlowLayout::Gap(QStyle::PixelMetric metric) const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget* widget = parentWidget();
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // A style may answer a negative metric, which counts as no gap.
    return qMax(0, style->pixelMetric(metric, nullptr, widget));
}

int CCmnFlowLayout::Arrange(const QRect& rect, bool fPlace) const
{
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int gapX = Gap(QStyle::PM_LayoutHorizontalSpacing);
    const int gapY = Gap(QStyle::PM_LayoutVerticalSpacing);
    int x = inner.x();
    int y = inner.y();
    int lineHeight = 0;
    bool fLineEmpty = true;
    for (QLayoutItem* item : m_items)
    {
        if (item->isEmpty())
            continue;
        // An item wider than the line takes the whole line, no less than its least width.
        QSize size = item->sizeHint();
        size.setWidth(qMax(item->minimumSize().width(), qMin(size.width(), inner.width())));
        if (!fLineEmpty && x + gapX + size.width() > inner.right() + 1)
        {
            x = inner.x();
            y += lineHeight + gapY;
            lineHeight = 0;
            fLineEmpty = true;
        }
        if (!fLineEmpty)
            x += gapX;
        if (fPlace)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width();
        lineHeight = qMax(lineHeight, size.height());
        fLineEmpty = false;
    }
    const QMargins margins = contentsMargins();
    // With no shown items this is the margins alone.
    return y + lineHeight - inner.y() + margins.top() + margins.bottom();
}

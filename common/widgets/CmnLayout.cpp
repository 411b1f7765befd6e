/*
 * Builds and fills Qt box and grid layouts from CCmnLayoutItem values, and walks finished layouts
 * for their widgets and Tab order. The box builders share one path: NewBox picks the direction,
 * AddItems adds the items while carrying a modifier's stretch and alignment onto the next widget
 * or layout, and Finish applies the trailing flags. The eight-argument forms first drop empty
 * items through NonEmpty, so defaulted arguments add nothing and cannot cancel a pending modifier.
 * CmnSetTabOrderByLayout relies on CmnLayoutWidgets for the layout order.
 */
#include "common/widgets/CmnLayout.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "common/widgets/CmnGroupBox.h"
#include "common/widgets/CmnWidget.h"

void CCmnLayoutItem::AddTo(QBoxLayout* box, int stretch, Qt::Alignment alignment) const
{
    if (!box)
        return;
    if (widget)
        box->addWidget(widget, stretch, alignment);
    else if (layout)
        box->addLayout(layout, stretch);
}

void CCmnLayoutItem::AddTo(QBoxLayout* box, const QPair<int, int>& stretchAndAlignment) const
{
    // The pair's second int is read as alignment flags, so a pair of 1 and int(Qt::AlignTop) gives
    // stretch 1 and top alignment.
    AddTo(box, stretchAndAlignment.first, Qt::Alignment(stretchAndAlignment.second));
}

void CCmnLayoutItem::AddTo(QGridLayout* grid, int row, int column, Qt::Alignment alignment) const
{
    if (!grid)
        return;
    if (widget)
        grid->addWidget(widget, row, column, alignment);
    else if (layout)
        grid->addLayout(layout, row, column, alignment);
}

void CCmnLayoutItem::AddTo(QGridLayout* grid, int row, int column, int rowSpan, int columnSpan,
                           Qt::Alignment alignment) const
{
    if (!grid)
        return;
    if (widget)
        grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
    else if (layout)
        grid->addLayout(layout, row, column, rowSpan, columnSpan, alignment);
}

namespace
{
// A modifier is never added itself; it only arms the next widget or layout, and every item without
// one before it gets stretch 0 and no alignment. Example: Modifier(2, Qt::AlignLeft), a label, an
// edit gives the label stretch 2 aligned left and the edit stretch 0.
void AddItems(QBoxLayout* box, const QList<CCmnLayoutItem>& items)
{
    bool fPending = false;
    int stretch = 0;
    int alignment = 0;
    for (const CCmnLayoutItem& item : items)
    {
        if (item.modifier)
        {
            // A second modifier in a row overwrites the first, so only the later one takes effect.
            fPending = true;
            stretch = item.stretch;
            alignment = item.alignment;
            continue;
        }
        if (item.widget)
            box->addWidget(item.widget, fPending ? stretch : 0, Qt::Alignment(fPending ? alignment : 0));
        else if (item.layout)
            box->addLayout(item.layout, fPending ? stretch : 0);
        // Cleared after every non-modifier item, even one with neither widget nor layout, so a
        // modifier reaches only the item right after it.
        fPending = false;
    }
}

// Keeps the order of the items that have a widget, a layout or a modifier; every pointer is
// dereferenced, and the callers pass addresses of their reference arguments.
QList<CCmnLayoutItem> NonEmpty(std::initializer_list<const CCmnLayoutItem*> items)
{
    QList<CCmnLayoutItem> list;
    for (const CCmnLayoutItem* item : items)
        if (!item->IsEmpty())
            list.append(*item);
    return list;
}

QBoxLayout* NewBox(int flags)
{
    // Bit 2 wins even when combined with CmnBox_Horizontal; flags 0 give a horizontal box.
    if (flags & CmnBox_Vertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

// The flags run in the order stretch, margins, filler, so with both stretch and filler the filler
// widget sits after the stretch.
QBoxLayout* Finish(QBoxLayout* box, int flags)
{
    if (flags & CmnBox_Stretch)
        box->addStretch(1);
    if (flags & CmnBox_NoMargins)
        box->setContentsMargins(0, 0, 0, 0);
    if (flags & CmnBox_Filler)
    {
        auto* filler = new CCmnWidget;
        filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        box->addWidget(filler, 0);
    }
    return box;
}
}

QBoxLayout* CmnMakeBoxLayout(int flags, const CCmnLayoutItem& i1, const CCmnLayoutItem& i2, const CCmnLayoutItem& i3,
                             const CCmnLayoutItem& i4, const CCmnLayoutItem& i5, const CCmnLayoutItem& i6,
                             const CCmnLayoutItem& i7, const CCmnLayoutItem& i8)
{
    QBoxLayout* box = NewBox(flags);
    AddItems(box, NonEmpty({&i1, &i2, &i3, &i4, &i5, &i6, &i7, &i8}));
    return Finish(box, flags);
}

void CmnBoxLayoutAddItems(QBoxLayout* box, const CCmnLayoutItem& i1, const CCmnLayoutItem& i2,
                          const CCmnLayoutItem& i3, const CCmnLayoutItem& i4, const CCmnLayoutItem& i5,
                          const CCmnLayoutItem& i6, const CCmnLayoutItem& i7, const CCmnLayoutItem& i8)
{
    // A null box adds nothing; the builders never pass one, since NewBox always allocates.
    if (box)
        AddItems(box, NonEmpty({&i1, &i2, &i3, &i4, &i5, &i6, &i7, &i8}));
}

QBoxLayout* CmnMakeBoxLayoutFromItems(int flags, const QList<CCmnLayoutItem>& items)
{
    QBoxLayout* box = NewBox(flags);
    // The list reaches AddItems unfiltered, so an empty item here consumes a pending modifier.
    AddItems(box, items);
    return Finish(box, flags);
}

QBoxLayout* CmnMakeBoxLayoutFromWidgets(int flags, const QList<QWidget*>& widgets)
{
    QBoxLayout* box = NewBox(flags);
    CmnBoxLayoutAddWidgets(box, widgets);
    return Finish(box, flags);
}

QBoxLayout* CmnMakeBoxLayoutFromList(int flags, const QList<CCmnWidgetOrLayout>& list)
{
    QBoxLayout* box = NewBox(flags);
    CmnBoxLayoutAddList(box, list);
    return Finish(box, flags);
}

// Every entry gets stretch 0 and default alignment; an entry with both set adds only its widget,
// one with neither is skipped.
void CmnBoxLayoutAddList(QBoxLayout* box, const QList<CCmnWidgetOrLayout>& list)
{
    if (!box)
        return;
    for (const CCmnWidgetOrLayout& pair : list)
    {
        if (pair.widget)
            box->addWidget(pair.widget, 0);
        else if (pair.layout)
            box->addLayout(pair.layout, 0);
    }
}

void CmnBoxLayoutAddWidgets(QBoxLayout* box, const QList<QWidget*>& widgets)
{
    if (!box)
        return;
    for (QWidget* widget : widgets)
        if (widget)
            box->addWidget(widget, 0);
}

CCmnGroupBox* CmnWrapInGroupBox(const CCmnLayoutItem& item, const QString& title, QWidget* parent)
{
    if (!item.widget && !item.layout)
        return nullptr;
    auto* group = new CCmnGroupBox(title, parent);
    if (item.widget)
    {
        // A widget cannot be set on a group box directly, so it goes into a box whose zero margins
        // leave only the group box's own frame and spacing.
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(item.widget);
        group->setLayout(box);
    }
    else
    {
        // The layout is installed as it is, keeping its own margins.
        group->setLayout(item.layout);
    }
    return group;
}

// Depth-first and appending to what the list already holds: a nested layout's widgets follow at
// that item's place. Only layout items are descended, not a widget's own layout.
void CmnCollectLayoutWidgets(QLayout* layout, QList<QWidget*>& widgets)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i)
    {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        if (QWidget* widget = item->widget())
            widgets.append(widget);
        if (QLayout* nested = item->layout())
            CmnCollectLayoutWidgets(nested, widgets);
    }
}

QList<QWidget*> CmnLayoutWidgets(QLayout* layout)
{
    QList<QWidget*> widgets;
    CmnCollectLayoutWidgets(layout, widgets);
    return widgets;
}

namespace
{
// The controls Tab stops at, in layout order; a control that takes the focus stands
// for what it holds (the toolkit keeps its parts after it).
void CollectTabStops(QLayout* layout, QList<QWidget*>& stops)
{
    for (QWidget* widget : CmnLayoutWidgets(layout))
    {
        // A widget that takes Tab focus ends the descent, so its inner parts keep the order the
        // toolkit gives them; a container without Tab focus is searched through its own layout,
        // and one with no layout adds nothing.
        if (widget->focusPolicy() & Qt::TabFocus)
            stops.append(widget);
        else if (widget->layout())
            CollectTabStops(widget->layout(), stops);
    }
}
}

void CmnSetTabOrderByLayout(QLayout* layout)
{
    if (!layout)
        return;
    QList<QWidget*> stops;
    CollectTabStops(layout, stops);
    // Chains neighbours: for stops A, B, C it calls setTabOrder(A, B) then (B, C); fewer than two
    // stops change nothing.
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <qnamespace.h>

#include <cstddef>

class CCmnGroupBox;
class QBoxLayout;
class QGridLayout;
class QLayout;
class QWidget;

// One item of a box layout built in one expression: a widget, a nested layout, or
// a modifier that carries the stretch and alignment for the next widget or layout
// (a layout takes the stretch only). When both widget and layout are set, the
// widget is used.
class CCmnLayoutItem
{
public:
    CCmnLayoutItem() = default;
    CCmnLayoutItem(std::nullptr_t) {}
    CCmnLayoutItem(QWidget* widget)
        : widget(widget)
    {
    }
    CCmnLayoutItem(QLayout* layout)
        : layout(layout)
    {
    }
    CCmnLayoutItem(QWidget* widget, QLayout* layout)
        : widget(widget)
        , layout(layout)
    {
    }
    // A modifier for the next widget or layout.
    static CCmnLayoutItem Modifier(int stretch, Qt::Alignment alignment = Qt::Alignment())
    {
        CCmnLayoutItem item;
        item.modifier = true;
        item.stretch = stretch;
        item.alignment = int(alignment);
        return item;
    }

    bool IsEmpty() const { return !widget && !layout && !modifier; }

    // Adds the widget, or else the layout (which gets the stretch but no
    // alignment in a box layout); an item with neither adds nothing.
    void AddTo(QBoxLayout* box, int stretch = 0, Qt::Alignment alignment = Qt::Alignment()) const;
    void AddTo(QBoxLayout* box, const QPair<int, int>& stretchAndAlignment) const;
    void AddTo(QGridLayout* grid, int row, int column, Qt::Alignment alignment = Qt::Alignment()) const;
    void AddTo(QGridLayout* grid, int row, int column, int rowSpan, int columnSpan,
               Qt::Alignment alignment = Qt::Alignment()) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    bool modifier = false;
    int stretch = 0;
    int alignment = 0;
};

// A plain widget-or-layout pair (widget first).
struct CCmnWidgetOrLayout
{
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
};

// Flags of the box builders.
enum ECmnBoxLayoutFlags
{
    CmnBox_Horizontal = 1,
    CmnBox_Vertical = 2,
    CmnBox_Stretch = 4,     // addStretch(1) after the items
    CmnBox_NoMargins = 8,   // contents margins 0
    CmnBox_Filler = 16,     // an empty minimum-size widget at the end
};

// A new box layout: vertical with flag 2, else horizontal; the non-empty items in
// order (a modifier applying to the next widget or layout), then the finishing
// flags in the order stretch, margins, filler.
QBoxLayout* CmnMakeBoxLayout(int flags, const CCmnLayoutItem& i1 = {}, const CCmnLayoutItem& i2 = {},
                             const CCmnLayoutItem& i3 = {}, const CCmnLayoutItem& i4 = {},
                             const CCmnLayoutItem& i5 = {}, const CCmnLayoutItem& i6 = {},
                             const CCmnLayoutItem& i7 = {}, const CCmnLayoutItem& i8 = {});
// The same items added to an existing layout, no flags.
void CmnBoxLayoutAddItems(QBoxLayout* box, const CCmnLayoutItem& i1 = {}, const CCmnLayoutItem& i2 = {},
                          const CCmnLayoutItem& i3 = {}, const CCmnLayoutItem& i4 = {},
                          const CCmnLayoutItem& i5 = {}, const CCmnLayoutItem& i6 = {},
                          const CCmnLayoutItem& i7 = {}, const CCmnLayoutItem& i8 = {});
// A list of any length; an empty item here clears a pending modifier.
QBoxLayout* CmnMakeBoxLayoutFromItems(int flags, const QList<CCmnLayoutItem>& items);
QBoxLayout* CmnMakeBoxLayoutFromWidgets(int flags, const QList<QWidget*>& widgets);
QBoxLayout* CmnMakeBoxLayoutFromList(int flags, const QList<CCmnWidgetOrLayout>& list);
void CmnBoxLayoutAddList(QBoxLayout* box, const QList<CCmnWidgetOrLayout>& list);
void CmnBoxLayoutAddWidgets(QBoxLayout* box, const QList<QWidget*>& widgets);

// A new titled group box holding the item (a widget is put into a zero-margin
// vertical box first); null for an item with neither widget nor layout.
CCmnGroupBox* CmnWrapInGroupBox(const CCmnLayoutItem& item, const QString& title, QWidget* parent = nullptr);

// Every widget of the layout in item order, nested layouts included.
void CmnCollectLayoutWidgets(QLayout* layout, QList<QWidget*>& widgets);
QList<QWidget*> CmnLayoutWidgets(QLayout* layout);
// Tab goes through the controls of the layout in item order (a grid's in the order
// they were put in it), and through the controls a widget of it holds in its own
// layout's order, whatever order they were made or moved in.
void CmnSetTabOrderByLayout(QLayout* layout);

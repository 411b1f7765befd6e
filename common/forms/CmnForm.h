#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QVector>

#include "common/forms/CmnFormBox.h"

class QGraphicsItem;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneMouseEvent;
class CCmnGraphicsRectItemEx;

// A click or context-menu request on a box; lives only while SignalBoxEvent is
// emitted.
class CCmnFormBoxEvent
{
public:
    enum EKind
    {
        Kind_MousePress = 0,
        Kind_ContextMenu = 1,
    };

    int kind = Kind_MousePress;
    int boxId = 0;
    QGraphicsSceneMouseEvent* pMouseEvent = nullptr;
    QGraphicsSceneContextMenuEvent* pContextMenuEvent = nullptr;
};

// A form: a tree of boxes laid out in a rectangle of a graphics scene. The form owns
// its boxes, places each root box in its rectangle, divides every box with children
// among them by the box's split, lets every box render itself, and in design mode puts
// a draggable divider between neighbouring children. Clicks and context-menu requests
// on boxes come out as SignalBoxEvent, finished divider drags as SignalDividerMoved.
//
// A form is built afresh for every scene that shows it (screen, print, preview, save)
// and never rebuilt in place: create the boxes and set their properties, call
// SetDesignMode once, then UpdateLayout; afterwards every change is followed by
// UpdateLayout, which lays out only what changed.
class CCmnForm : public QObject
{
    Q_OBJECT

public:
    // Flags of NewChildBox.
    enum EChildFlags
    {
        Child_Clickable = 1,    // clicks and context-menu requests are reported
        Child_HoverShowing = 2, // highlight only while the box shows something
        Child_HoverNever = 4,   // never highlight (unless Child_HoverShowing)
    };

    struct SDivider
    {
        int boxId = 0;
        int index = 0;
        CCmnGraphicsRectItemEx* pItem = nullptr;
    };

    // The rectangle the root boxes are placed in, and the scene units per inch.
    CCmnForm(const QPointF& origin, const QSizeF& size, const QSizeF& unitsPerInch);
    ~CCmnForm() override;

    // A root box with the shares fw and fh of the form's width and height, centred in
    // the form rectangle; a negative z becomes 0. Replaces any box of that id.
    QSharedPointer<CCmnFormBox> NewRootBox(int id, QGraphicsItem* graphicsParent, double fw, double fh, double z);
    // A child box appended to the parent's children; z below -0.5 means the parent's z
    // + 1. The name only describes the box. Null when the parent is not a box of this
    // form.
    QSharedPointer<CCmnFormBox> NewChildBox(int id, int order, const QString& name, int flags, double z,
                                            const QSharedPointer<CCmnFormBox>& parent);

    // Sorts every box's children by their order (stably) and, when on, creates the
    // dividers of every split with draggable dividers; they are made only once.
    void SetDesignMode(bool fOn);
    bool DesignMode() const { return m_fDesignMode; }
    // Lays out and renders every changed box and the boxes below it; returns how many
    // boxes were laid out (0 when nothing had changed).
    int UpdateLayout();
    void SetShowPlaceholders(bool fOn);
    bool ShowPlaceholders() const { return m_fShowPlaceholders; }
    void SetClicksDisabled(bool fOn);
    bool ClicksDisabled() const { return m_fClicksDisabled; }
    void UpdateHoverState(CCmnFormBox& box);

    QSharedPointer<CCmnFormBox> Box(int id) const { return m_boxes.value(id); }
    const QHash<int, QSharedPointer<CCmnFormBox>>& Boxes() const { return m_boxes; }
    const QVector<SDivider>& Dividers() const { return m_dividers; }
    QRectF Rect() const { return QRectF(m_x0, m_y0, m_width, m_height); }
    double UnitsPerInchX() const { return m_ux; }
    double UnitsPerInchY() const { return m_uy; }

    // The shares the layout gives the n children of a split: 1/n each for equal parts,
    // else the split's fractions, where missing or unusable fractions take equal
    // shares of what the others leave.
    static QVector<double> LayoutFractions(const CCmnFormBoxPropSplit& split, int n);

signals:
    void SignalDividerMoved(int boxId, int dividerIndex);
    void SignalBoxEvent(CCmnFormBoxEvent* pEvent);

public slots:
    void Slot_divider_moved(QGraphicsItem* pItem, QPointF ptItemF);
    void Slot_box_mousePressEvent(QGraphicsItem* pItem, QGraphicsSceneMouseEvent* pEvent);
    void Slot_box_contextMenuEvent(QGraphicsItem* pItem, QGraphicsSceneContextMenuEvent* pEvent);

private:
    void InitBox(const QSharedPointer<CCmnFormBox>& box);
    void LayOutBox(CCmnFormBox& box);
    // The gap between the children of a box stacked one above the other whose gap
    // gives way to their text: the split's gap, narrowed as far as every child needs
    // to hold one line of its text at the legible size, or the two lines of a text
    // too wide for one where the gap makes the room for them. The split's gap for
    // any other box.
    double SplitGap(CCmnFormBox& box, const QVector<double>& fractions) const;
    void PlaceDividers(const QList<CCmnFormBox*>& laidOut);
    bool HasChangedAncestor(const CCmnFormBox& box) const;
    CCmnFormBox* BoxOfHoverItem(QGraphicsItem* pItem) const;

    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_ux = 0.0;
    double m_uy = 0.0;
    bool m_fDesignMode = false;
    bool m_fClicksDisabled = false;
    bool m_fShowPlaceholders = false;
    QHash<int, QSharedPointer<CCmnFormBox>> m_boxes;
    QVector<SDivider> m_dividers;
    // Set while the layout places the dividers: a live divider reports the position
    // the layout gives it, which must not count as a drag.
    bool m_fPlacingDividers = false;
};

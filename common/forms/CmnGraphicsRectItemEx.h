#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QGraphicsRectItem>
#include <QPen>
#include <QPointer>
#include <QSizeF>

class QObject;

// A rectangle item of a form: a box's fill, clip, border or hover rectangle, or a
// divider the user drags in design mode. It can be dragged along a track, draws
// rounded corners, and tells a receiver object about clicks, context-menu requests
// and moves by invoking the receiver's slot by name, directly:
//   move:          slot(QGraphicsItem* item, QPointF position)
//   click:         slot(QGraphicsItem* item, QGraphicsSceneMouseEvent* event)
//   context menu:  slot(QGraphicsItem* item, QGraphicsSceneContextMenuEvent* event)
// A slot is named by its bare method name ("Slot_divider_moved").
class CCmnGraphicsRectItemEx : public QGraphicsRectItem
{
public:
    // How the item may be dragged.
    enum EMode
    {
        Mode_Fixed = 0,        // not movable
        Mode_Free = 1,         // anywhere in the scene rectangle
        Mode_InScene = 2,      // as Mode_Free
        Mode_InRect = 3,       // x and y each kept within limits
        Mode_Horizontally = 4, // x within limits, y held
        Mode_Vertically = 5,   // y within limits, x held
    };

    explicit CCmnGraphicsRectItemEx(QGraphicsItem* parent = nullptr);
    ~CCmnGraphicsRectItemEx() override;

    void SetMovable(bool fMovable);
    void SetMovableInScene();
    void SetMovableInRect(const QRectF& rect);
    void SetMoveHorizontally(double minX, double maxX, double y);
    void SetMoveVertically(double minY, double maxY, double x);
    int Mode() const { return m_mode; }

    void SetMovedNotify(QObject* receiver, const char* slot);
    void SetClickNotify(QObject* receiver, const char* slot);
    void SetContextMenuNotify(QObject* receiver, const char* slot);

    // Every position change is reported, not only the position at mouse release.
    void SetLiveDrag(bool fLive) { m_fLiveDrag = fLive; }
    bool LiveDrag() const { return m_fLiveDrag; }
    // A press is reported (and accepted) instead of starting a drag.
    void SetClickForwarding(bool fOn) { m_fClickForwarding = fOn; }
    bool ClickForwarding() const { return m_fClickForwarding; }
    // A context-menu request is reported (and accepted) instead of passing on.
    void SetContextMenuForwarding(bool fOn) { m_fContextMenuForwarding = fOn; }
    bool ContextMenuForwarding() const { return m_fContextMenuForwarding; }
    // While the pointer is over an item that forwards something, the hover pen and
    // brush (each only when it has a style) replace the item's own.
    void SetHighlightOnHover(bool fOn) { m_fHighlightOnHover = fOn; }
    bool HighlightOnHover() const { return m_fHighlightOnHover; }
    void SetHoverPen(const QPen& pen) { m_hoverPen = pen; }
    const QPen& HoverPen() const { return m_hoverPen; }
    void SetHoverBrush(const QBrush& brush) { m_hoverBrush = brush; }
    const QBrush& HoverBrush() const { return m_hoverBrush; }

    // The corner radius in scene units; 0 draws square corners. The shape, and so
    // the clipping of children, follows the corners.
    void SetCornerRadius(int radius);
    int CornerRadius() const { return m_cornerRadius; }

    // Fills the item with the lines of a line pattern (Qt::HorPattern to
    // Qt::DiagCrossPattern) in the colour, drawn as lines whose spacing is the
    // given length along each axis, in scene units, so that they keep their
    // spacing on paper, in a preview and on the screen alike; the toolkit's own
    // patterns are drawn in device pixels, whatever the device's resolution. The
    // lines are anchored at the scene's origin, so that neighbouring items' lines
    // meet. Any other style draws no lines (the item's brush then applies).
    void SetHatch(int style, const QColor& color, const QSizeF& spacing, double lineWidth);
    int HatchStyle() const { return m_hatchStyle; }
    // Whether the style is one of the line patterns that SetHatch draws.
    static bool IsLinePattern(int style);

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct SNotify
    {
        QPointer<QObject> receiver;
        QByteArray slot;
    };

    void SetMode(int mode);
    void NotifyMoved();
    bool HoverApplies() const;
    void PaintHatch(QPainter* painter) const;

    int m_mode = Mode_Fixed;
    double m_minX = 0.0;
    double m_maxX = 0.0;
    double m_minY = 0.0;
    double m_maxY = 0.0;
    bool m_fLiveDrag = false;
    SNotify m_moved;
    bool m_fClickForwarding = false;
    SNotify m_click;
    bool m_fContextMenuForwarding = false;
    SNotify m_contextMenu;
    QPen m_hoverPen;
    QBrush m_hoverBrush;
    QPen m_savedPen;
    QBrush m_savedBrush;
    bool m_fHighlightOnHover = true;
    int m_cornerRadius = 0;
    int m_hatchStyle = Qt::NoBrush;
    QColor m_hatchColor;
    QSizeF m_hatchSpacing;
    double m_hatchLineWidth = 0.0;
};

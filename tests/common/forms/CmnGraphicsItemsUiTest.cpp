/*
 * Drives CCmnGraphicsRectItemEx, CCmnGraphicsSizedPixmapItem and CCmnGraphicsTextItem through a
 * CSceneView fixture that presses, drags, releases, hovers and opens context menus at scene
 * points, then checks positions, cursors, flags, notifications and rendered pixels. CItemReceiver
 * is registered on an item with SetMovedNotify, SetClickNotify or SetContextMenuNotify, passing
 * the slot's name as text, and its slots append whatever the item reports. Each test then compares
 * those lists. Rendering checks turn RenderScene images into pixel rectangles with InkedRect or
 * ColourRect and compare those rectangles.
 */
#include "support/VorlinTest.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

#include "SceneFixture.h"
#include "common/forms/CmnBoxTextFit.h"
#include "common/forms/CmnGraphicsRectItemEx.h"
#include "common/forms/CmnGraphicsSizedPixmapItem.h"
#include "common/forms/CmnGraphicsTextItem.h"

// Records what the items report.
class CItemReceiver : public QObject
{
    Q_OBJECT

public:
    // Scene positions from Moved in arrival order; movedItems holds the reporting item at the same
    // index.
    QList<QPointF> moves;
    QList<QGraphicsItem*> movedItems;
    // Clicking items and their press points, paired by index.
    QList<QGraphicsItem*> clicks;
    QList<QPointF> clickPoints;
    QList<QGraphicsItem*> menus;

public slots:
    // The tests name this slot and the two below only by the text "Moved", "Clicked" and "Menu",
    // so renaming any of them means changing those strings too.
    void Moved(QGraphicsItem* item, QPointF position)
    {
        movedItems.append(item);
        moves.append(position);
    }
    void Clicked(QGraphicsItem* item, QGraphicsSceneMouseEvent* event)
    {
        clicks.append(item);
        // Keeps the scene position rather than the event pointer, so clickForwarding can check
        // where the press landed after the event is gone.
        clickPoints.append(event->scenePos());
    }
    void Menu(QGraphicsItem* item, QGraphicsSceneContextMenuEvent* event)
    {
        Q_UNUSED(event)
        menus.append(item);
    }
};

class CmnGraphicsItemsUiTest : public QObject
{
    Q_OBJECT

private slots:
    void dividerTrack_data();
    void dividerTrack();
    void liveDragReportsEveryPosition();
    void freeModesStayInScene();
    void modeCursorsAndFlags();
    void plainClickStillDrags();
    void clickForwarding();
    void contextMenuForwarding();
    void hoverHighlight();
    void roundedCornersShapeAndPaint();
    void sizedPixmapPaintsRoundedRect();
    void sizedPixmapEmptyPaintsNothing();
    void textItemDrawsItsWholeText_data();
    void textItemDrawsItsWholeText();
    void slotNamesAreCopied();
};

// Each row drags a 10 x 10 item that may move along one axis only. A horizontal item keeps x
// within 100..300 and y fixed at 50, and a vertical item keeps y within 100..200 and x fixed at
// 50. For example, dragging to (350, 80) clamps x to 300 and resets y to 50, giving (300, 50).
void CmnGraphicsItemsUiTest::dividerTrack_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QPointF>("dragTo");
    QTest::addColumn<QPointF>("expected");
    // The item sits at (200, 50) (horizontal) or (50, 150) (vertical), 10 x 10 units.
    QTest::newRow("beyond the right limit") << true << QPointF(350, 80) << QPointF(300, 50);
    QTest::newRow("beyond the left limit") << true << QPointF(20, 10) << QPointF(100, 50);
    QTest::newRow("within") << true << QPointF(250, 10) << QPointF(250, 50);
    // Vertical rows: y 290 clamps to the upper bound 200, and x returns to the fixed 50 whatever
    // the drag says.
    QTest::newRow("below the lower limit") << false << QPointF(80, 290) << QPointF(50, 200);
    QTest::newRow("vertical within") << false << QPointF(80, 120) << QPointF(50, 120);
}

void CmnGraphicsItemsUiTest::dividerTrack()
{
    QFETCH(bool, horizontal);
    QFETCH(QPointF, dragTo);
    QFETCH(QPointF, expected);

    CSceneView sv;
    CItemReceiver receiver;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 10, 10);
    if (horizontal)
        item->SetMoveHorizontally(100, 300, 50);
    else
        item->SetMoveVertically(100, 200, 50);
    item->setPos(horizontal ? QPointF(200, 50) : QPointF(50, 150));
    item->SetMovedNotify(&receiver, "Moved");

    // The grab point is offset (5, 5) into the item and the target gets the same offset, so an
    // unclamped drag would leave the item exactly at dragTo.
    const QPointF grab = item->pos() + QPointF(5, 5);
    sv.Press(grab);
    // A one-unit step first, then the real target; only the last point decides the result.
    sv.Drag(grab + QPointF(1, 1));
    sv.Drag(dragTo + QPointF(5, 5));
    QCOMPARE(item->pos(), expected);
    // Without live drag nothing is reported while the button is held. The single report comes on
    // release and carries the clamped position.
    QVERIFY(receiver.moves.isEmpty());
    sv.Release(dragTo + QPointF(5, 5));
    QCOMPARE(receiver.moves, QList<QPointF>({expected}));
    QCOMPARE(receiver.movedItems.first(), static_cast<QGraphicsItem*>(item));
}

// With SetLiveDrag every drag step reports at once. The grab is 5 units right of the item's x of
// 100, so cursor x values 120, 140 and 160 put the item at 115, 135 and 155, while y stays at the
// fixed 20.
void CmnGraphicsItemsUiTest::liveDragReportsEveryPosition()
{
    CSceneView sv;
    CItemReceiver receiver;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 10, 10);
    item->SetMoveHorizontally(0, 390, 20);
    item->setPos(100, 20);
    item->SetLiveDrag(true);
    item->SetMovedNotify(&receiver, "Moved");

    sv.Press(QPointF(105, 25));
    sv.Drag(QPointF(120, 25));
    sv.Drag(QPointF(140, 25));
    sv.Drag(QPointF(160, 25));
    QCOMPARE(receiver.moves, QList<QPointF>({QPointF(115, 20), QPointF(135, 20), QPointF(155, 20)}));
    sv.Release(QPointF(160, 25));
    // Release after live steps adds no fourth report.
    QCOMPARE(receiver.moves.size(), 3);
}

// In free modes setPos itself is clamped, with no drag involved. Plain movable mode keeps the item
// in the scene: (500, -20) becomes (400, 0).
void CmnGraphicsItemsUiTest::freeModesStayInScene()
{
    CSceneView sv;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 10, 10);
    item->SetMovable(true);
    item->setPos(500, -20);
    QCOMPARE(item->pos(), QPointF(400, 0));
    // The rectangle bounds the position, not the item's extent. A y of 100 clamps to 60, the
    // rectangle's bottom (20 + 40), even though the 10-high item then reaches 70. An x of 0 clamps
    // to the left edge, 10.
    item->SetMovableInRect(QRectF(10, 20, 30, 40));
    item->setPos(0, 100);
    QCOMPARE(item->pos(), QPointF(10, 60));
    item->setPos(25, 30);
    QCOMPARE(item->pos(), QPointF(25, 30));
}

// Built without a scene, so only flags, cursor and mode are checked here, not movement.
void CmnGraphicsItemsUiTest::modeCursorsAndFlags()
{
    CCmnGraphicsRectItemEx item;
    QCOMPARE(item.Mode(), int(CCmnGraphicsRectItemEx::Mode_Fixed));
    QVERIFY(!item.hasCursor());
    QVERIFY(!(item.flags() & QGraphicsItem::ItemIsMovable));

    // Either axis mode makes the item movable and sends geometry changes, which setPos clamping
    // needs. Each mode sets its own cursor shape.
    item.SetMoveHorizontally(0, 10, 0);
    QCOMPARE(item.cursor().shape(), Qt::SplitHCursor);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(item.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    item.SetMoveVertically(0, 10, 0);
    QCOMPARE(item.cursor().shape(), Qt::SplitVCursor);
    item.SetMovableInScene();
    QCOMPARE(item.Mode(), int(CCmnGraphicsRectItemEx::Mode_InScene));
    QCOMPARE(item.cursor().shape(), Qt::SizeAllCursor);
    // The cursor is set only when the mode changes.
    item.setCursor(Qt::CrossCursor);
    item.SetMovableInScene();
    QCOMPARE(item.cursor().shape(), Qt::CrossCursor);

    // Leaving movement fully removes the cursor and the movable flag, returning the item to its
    // starting state.
    item.SetMovable(false);
    QCOMPARE(item.Mode(), int(CCmnGraphicsRectItemEx::Mode_Fixed));
    QVERIFY(!item.hasCursor());
    QVERIFY(!(item.flags() & QGraphicsItem::ItemIsMovable));
}

// A click receiver is set, but a press that moves counts as a drag, so no click is reported. The
// 30, 10 cursor travel moves the item from (50, 50) to (80, 60).
void CmnGraphicsItemsUiTest::plainClickStillDrags()
{
    CSceneView sv;
    CItemReceiver receiver;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 20, 20);
    item->setPos(50, 50);
    item->SetMovable(true);
    item->SetClickNotify(&receiver, "Clicked");

    sv.Press(QPointF(60, 60));
    sv.Drag(QPointF(61, 61));
    sv.Drag(QPointF(90, 70));
    sv.Release(QPointF(90, 70));
    QVERIFY(receiver.clicks.isEmpty());
    QCOMPARE(item->pos(), QPointF(80, 60));
}

// Two overlapping items, the upper one raised to z 1. Only clicks inside its 50 x 50 rectangle
// fall on both.
void CmnGraphicsItemsUiTest::clickForwarding()
{
    CSceneView sv;
    CItemReceiver receiver;
    auto* below = new CCmnGraphicsRectItemEx(sv.paper);
    below->setRect(0, 0, 100, 100);
    below->SetClickForwarding(true);
    below->SetClickNotify(&receiver, "Clicked");
    auto* above = new CCmnGraphicsRectItemEx(sv.paper);
    above->setRect(0, 0, 50, 50);
    above->setZValue(1);
    above->SetClickNotify(&receiver, "Clicked");

    // The upper item does not forward clicks: the press goes on to the item below.
    sv.Press(QPointF(10, 10));
    sv.Release(QPointF(10, 10));
    QCOMPARE(receiver.clicks, QList<QGraphicsItem*>({below}));
    // The reported point is the press point in scene coordinates.
    QCOMPARE(receiver.clickPoints, QList<QPointF>({QPointF(10, 10)}));

    // Forwarding, it is told and keeps the press.
    above->SetClickForwarding(true);
    sv.Press(QPointF(10, 10));
    sv.Release(QPointF(10, 10));
    // Once forwarding is on, the upper item reports the click itself and the lower item gets no
    // second report.
    QCOMPARE(receiver.clicks, QList<QGraphicsItem*>({below, above}));

    // Without a receiver nobody is told, and the press is still kept.
    above->SetClickNotify(nullptr, "Clicked");
    sv.Press(QPointF(10, 10));
    sv.Release(QPointF(10, 10));
    QCOMPARE(receiver.clicks.size(), 2);
}

// Same layout and outcomes as clickForwarding, but for context menus, using
// SetContextMenuForwarding.
void CmnGraphicsItemsUiTest::contextMenuForwarding()
{
    CSceneView sv;
    CItemReceiver receiver;
    auto* below = new CCmnGraphicsRectItemEx(sv.paper);
    below->setRect(0, 0, 100, 100);
    below->SetContextMenuForwarding(true);
    below->SetContextMenuNotify(&receiver, "Menu");
    auto* above = new CCmnGraphicsRectItemEx(sv.paper);
    above->setRect(0, 0, 50, 50);
    above->setZValue(1);
    above->SetContextMenuNotify(&receiver, "Menu");

    // The upper item does not forward yet, so the menu event reaches the lower item.
    sv.ContextMenu(QPointF(10, 10));
    QCOMPARE(receiver.menus, QList<QGraphicsItem*>({below}));
    above->SetContextMenuForwarding(true);
    sv.ContextMenu(QPointF(10, 10));
    QCOMPARE(receiver.menus, QList<QGraphicsItem*>({below, above}));
}

// The item spans (100, 100) to (200, 200). Hovering at (150, 150) enters it and hovering at (10,
// 10) leaves it, and each leave restores the item's own pen and brush.
void CmnGraphicsItemsUiTest::hoverHighlight()
{
    CSceneView sv;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 100, 100);
    item->setPos(100, 100);
    item->setPen(Qt::NoPen);
    item->setBrush(Qt::NoBrush);
    item->setAcceptHoverEvents(true);
    const QPen hoverPen(Qt::red, 3);
    item->SetHoverPen(hoverPen);
    item->SetHoverBrush(QBrush(Qt::yellow));

    // Without forwarding there is no highlight.
    sv.Hover(QPointF(150, 150));
    QCOMPARE(item->pen().style(), Qt::NoPen);
    sv.Hover(QPointF(10, 10));

    // Highlighting appears once click forwarding is on.
    item->SetClickForwarding(true);
    sv.Hover(QPointF(150, 150));
    QCOMPARE(item->pen(), hoverPen);
    QCOMPARE(item->brush().color(), QColor(Qt::yellow));
    sv.Hover(QPointF(10, 10));
    QCOMPARE(item->pen().style(), Qt::NoPen);
    QCOMPARE(item->brush().style(), Qt::NoBrush);

    // A hover pen without style leaves the item's pen alone.
    item->SetHoverPen(QPen(Qt::NoPen));
    item->setPen(QPen(Qt::blue));
    sv.Hover(QPointF(150, 150));
    QCOMPARE(item->pen().color(), QColor(Qt::blue));
    sv.Hover(QPointF(10, 10));

    // Highlight switched off by the form.
    item->SetHoverPen(hoverPen);
    // Even with a styled hover pen and forwarding on, SetHighlightOnHover(false) keeps the item's
    // own blue pen.
    item->SetHighlightOnHover(false);
    sv.Hover(QPointF(150, 150));
    QCOMPARE(item->pen().color(), QColor(Qt::blue));
}

// The 60 x 40 rectangle at (10, 10) with radius 15 loses its corners from shape and paint. (11,
// 11) falls outside the arc, while (25, 11) stays inside because 25 is past 10 + 15.
void CmnGraphicsItemsUiTest::roundedCornersShapeAndPaint()
{
    CSceneView sv(QRectF(0, 0, 100, 100));
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(10, 10, 60, 40);
    item->setPen(Qt::NoPen);
    item->setBrush(Qt::black);
    QVERIFY(item->shape().contains(QPointF(11, 11)));
    item->SetCornerRadius(15);
    QCOMPARE(item->CornerRadius(), 15);
    QVERIFY(!item->shape().contains(QPointF(11, 11)));
    QVERIFY(item->shape().contains(QPointF(40, 30)));
    QVERIFY(item->shape().contains(QPointF(25, 11)));

    const QImage image = RenderScene(sv.scene);
    QCOMPARE(image.pixel(11, 11), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(40, 30), qRgb(0, 0, 0));
    // Near the bottom-right corner the arc also leaves white. InkedRect still equals the plain
    // rectangle, so nothing is drawn outside it.
    QCOMPARE(image.pixel(68, 48), qRgb(255, 255, 255));
    QCOMPARE(InkedRect(image), QRect(10, 10, 60, 40));

    // A child clipped to the rounded shape stays inside the corners.
    item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    // The child covers far more than the parent, so any red outside the arc would show a missing
    // clip.
    auto* child = new QGraphicsRectItem(QRectF(0, 0, 100, 100), item);
    child->setPen(Qt::NoPen);
    child->setBrush(Qt::red);
    const QImage clipped = RenderScene(sv.scene);
    QCOMPARE(clipped.pixel(11, 11), qRgb(255, 255, 255));
    QCOMPARE(clipped.pixel(40, 30), qRgb(255, 0, 0));
}

// A 400 x 300 pixmap is drawn at the size given by SetSize. The bounding rectangle keeps the exact
// fractional size, while the red area covers it rounded to whole pixels: 50.4 x 20.6 gives 50 x
// 21, and 10.5 x 7.49 gives 11 x 7.
void CmnGraphicsItemsUiTest::sizedPixmapPaintsRoundedRect()
{
    CSceneView sv(QRectF(0, 0, 100, 100));
    QPixmap pixmap(400, 300);
    pixmap.fill(Qt::red);
    auto* item = new CCmnGraphicsSizedPixmapItem(sv.paper);
    item->setPixmap(pixmap);
    item->SetSize(QSizeF(50.4, 20.6));
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 50.4, 20.6));
    QCOMPARE(ColourRect(RenderScene(sv.scene), qRgb(255, 0, 0)), QRect(0, 0, 50, 21));

    item->SetSize(QSizeF(10.5, 7.49));
    QCOMPARE(ColourRect(RenderScene(sv.scene), qRgb(255, 0, 0)), QRect(0, 0, 11, 7));
}

void CmnGraphicsItemsUiTest::sizedPixmapEmptyPaintsNothing()
{
    CSceneView sv(QRectF(0, 0, 100, 100));
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::red);
    auto* item = new CCmnGraphicsSizedPixmapItem(sv.paper);
    item->setPixmap(pixmap);
    // With no size set nothing is drawn, and the same holds for a zero width or a negative height.
    QVERIFY(InkedRect(RenderScene(sv.scene)).isEmpty());
    item->SetSize(QSizeF(0, 30));
    QVERIFY(InkedRect(RenderScene(sv.scene)).isEmpty());
    item->SetSize(QSizeF(30, -1));
    QVERIFY(InkedRect(RenderScene(sv.scene)).isEmpty());

    // The text item is the toolkit's.
    CCmnGraphicsTextItem text;
    text.setHtml("<b>x</b>");
    QCOMPARE(text.toPlainText(), QString("x"));
}

// The text item draws every mark of its letters, those that reach beyond its lines
// too, as its text drawn alone shows them, and its bounding rectangle holds them, so
// that the scene draws it again wherever they lie.
void CmnGraphicsItemsUiTest::textItemDrawsItsWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("two marks above a capital") << QStringLiteral("ẪỄỖẨẲẴỎ");
    QTest::newRow("none") << QStringLiteral("Amber Dawn");
}

// Compares the scene's rendering of the item with the document drawn alone at the same offset and
// colour. They must ink the same pixels, and the item's bounding rectangle must hold them.
void CmnGraphicsItemsUiTest::textItemDrawsItsWholeText()
{
    QFETCH(QString, text);
    CSceneView sv(QRectF(0, 0, 400, 300));
    auto* item = new CCmnGraphicsTextItem(sv.paper);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    item->setFont(font);
    // Without margins the lines' rectangle is as high as the font's ascent and
    // descent: the marks reach beyond it.
    item->document()->setDocumentMargin(0);
    item->setPlainText(text);
    item->setDefaultTextColor(Qt::red);
    item->setPos(100, 100);
    item->SetInk(CmnTextInk(*item->document()));

    // Reference image: the document layout drawn directly, translated to the item's position (100,
    // 100), with red text on white like the scene.
    QImage alone(400, 300, QImage::Format_ARGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.translate(100, 100);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::red);
        item->document()->documentLayout()->draw(&painter, context);
    }
    const QRect whole = InkedRect(alone);
    QVERIFY(!whole.isEmpty());
    QCOMPARE(InkedRect(RenderScene(sv.scene)), whole);
    // The inked pixels must fit inside the scene bounding rectangle widened by one unit on each
    // side.
    QVERIFY(item->sceneBoundingRect().adjusted(-1, -1, 1, 1).contains(QRectF(whole)));
    // TextRect still reports the layout's own size from the origin, not the wider ink extent.
    QCOMPARE(item->TextRect(), QRectF(QPointF(0, 0), item->document()->size()));
}

// A press and release with no drag still reports one Moved for a movable item, which this test
// uses as its trigger.
void CmnGraphicsItemsUiTest::slotNamesAreCopied()
{
    CSceneView sv;
    CItemReceiver receiver;
    auto* item = new CCmnGraphicsRectItemEx(sv.paper);
    item->setRect(0, 0, 10, 10);
    item->SetMovable(true);
    {
        QByteArray name("Moved");
        item->SetMovedNotify(&receiver, name.constData());
        // Overwriting the buffer after registration leaves the report intact, so the item keeps
        // its own copy of the name.
        name.fill('x');
    }
    sv.Press(QPointF(5, 5));
    sv.Release(QPointF(5, 5));
    QCOMPARE(receiver.moves.size(), 1);

    // A receiver that is gone is not called.
    {
        // The receiver is destroyed at the end of this block while still registered. The next
        // release must neither reach it nor call the first receiver.
        CItemReceiver gone;
        item->SetMovedNotify(&gone, "Moved");
    }
    sv.Press(QPointF(5, 5));
    sv.Release(QPointF(5, 5));
    QCOMPARE(receiver.moves.size(), 1);
}

VORLIN_TEST_MAIN(CmnGraphicsItemsUiTest)
#include "CmnGraphicsItemsUiTest.moc"

#pragma once

// Helpers of the form tests: a scene shown 1:1 in a view so that mouse events can be
// sent at scene points, and rendering of a scene into an image.

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

class CSceneView
{
public:
    explicit CSceneView(const QRectF& rect = QRectF(0, 0, 400, 300))
        : scene(rect)
        , view(&scene)
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setSceneRect(rect);
        view.resize(int(rect.width()), int(rect.height()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The items of a form hang under a paper item at the scene's origin.
        paper = new QGraphicsRectItem(rect);
        paper->setPen(Qt::NoPen);
        scene.addItem(paper);
    }

    QPoint At(const QPointF& scenePoint) const { return view.mapFromScene(scenePoint); }

    void Mouse(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint local = At(scenePoint);
        QMouseEvent event(type, local, view.viewport()->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Press(const QPointF& p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Drag(const QPointF& p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Hover(const QPointF& p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Release(const QPointF& p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void ContextMenu(const QPointF& p)
    {
        const QPoint local = At(p);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, view.viewport()->mapToGlobal(local));
        QApplication::sendEvent(view.viewport(), &event);
    }

    QGraphicsScene scene;
    QGraphicsView view;
    QGraphicsRectItem* paper = nullptr;
};

// The scene rendered 1:1 onto white.
inline QImage RenderScene(QGraphicsScene& scene)
{
    const QRectF rect = scene.sceneRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    painter.end();
    return image;
}

// The bounding rectangle of the pixels that are not white; empty for none.
inline QRect InkedRect(const QImage& image)
{
    QRect result;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                result |= QRect(x, y, 1, 1);
        }
    }
    return result;
}

// The bounding rectangle of the pixels of one colour.
inline QRect ColourRect(const QImage& image, QRgb colour)
{
    QRect result;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if ((image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u))
                result |= QRect(x, y, 1, 1);
        }
    }
    return result;
}

#pragma once

#include <QGraphicsView>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QGraphicsView with the kit's slot-blocking counter.
class CCmnGraphicsView : public QGraphicsView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnGraphicsView(QWidget* parent = nullptr)
        : QGraphicsView(parent)
    {
    }
};

// The view of a printable page: tells its owner whenever its size may have
// changed, so that a page fitted to the view can follow it.
class CCmnPrintPreviewGraphicsView : public CCmnGraphicsView
{
    Q_OBJECT
public:
    explicit CCmnPrintPreviewGraphicsView(QWidget* parent = nullptr)
        : CCmnGraphicsView(parent)
    {
    }

signals:
    // After every resize and every show.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

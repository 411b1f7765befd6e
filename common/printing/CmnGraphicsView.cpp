/*
 * Emits resized after the base class handles resize and show events.
 */
#include "common/printing/CmnGraphicsView.h"

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent* event)
{
    CCmnGraphicsView::resizeEvent(event);
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent* event)
{
    CCmnGraphicsView::showEvent(event);
    emit resized();
}

/*
 * Places item popups inside a screen area and draws a popup's custom selector: a styled frame with
 * three small marks. It looks raised when focused, plain when not, and sunken while pressed by the
 * mouse or by Space, Return or Enter. Releasing the mouse or the choice key emits clicked; arrow
 * keys go to the parent widget.
 */
#include "common/widgets/CmnItemButton.h"

#include <QPainter>

#include "common/widgets/CmnScreen.h"

QPoint CmnItemPopupPosition(const QPoint& bottomLeft, const QSize& popupSize, const QRect& area)
{
    // The popup's rectangle starts at the given bottom-left point, CmnMoveRectInside shifts it
    // into the area, and its new top-left is the result.
    return CmnMoveRectInside(QRect(bottomLeft, popupSize), area).topLeft();
}

CCmnItemPopupCustomSelector::CCmnItemPopupCustomSelector(QWidget* parent)
    : CCmnFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel);
}

void CCmnItemPopupCustomSelector::mousePressEvent(QMouseEvent*)
{
    setFrameShadow(QFrame::Sunken);
    update();
}

void CCmnItemPopupCustomSelector::mouseMoveEvent(QMouseEvent*)
{
    // A mouse move over the selector takes the focus, which brings the raised look and the focus
    // rectangle.
    setFocus(Qt::OtherFocusReason);
    update();
}

void CCmnItemPopupCustomSelector::mouseReleaseEvent(QMouseEvent*)
{
    setFrameShadow(QFrame::Raised);
    // repaint draws the raised frame at once, before the receivers of clicked run.
    repaint();
    emit clicked();
}

namespace
{
bool IsChoiceKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}
}

void CCmnItemPopupCustomSelector::keyPressEvent(QKeyEvent* event)
{
    if (IsChoiceKey(event->key()))
    {
        setFrameShadow(QFrame::Sunken);
        update();
    }
    else if (IsArrowKey(event->key()) && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
    else
        CCmnFrame::keyPressEvent(event);
}

void CCmnItemPopupCustomSelector::keyReleaseEvent(QKeyEvent* event)
{
    if (IsChoiceKey(event->key()))
    {
        setFrameShadow(QFrame::Raised);
        repaint();
        emit clicked();
    }
    else if (IsArrowKey(event->key()) && parentWidget())
        QCoreApplication::sendEvent(parentWidget(), event);
    else
        CCmnFrame::keyReleaseEvent(event);
}

void CCmnItemPopupCustomSelector::focusInEvent(QFocusEvent* event)
{
    setFrameShadow(QFrame::Raised);
    update();
    CCmnFrame::focusInEvent(event);
}

void CCmnItemPopupCustomSelector::focusOutEvent(QFocusEvent* event)
{
    setFrameShadow(QFrame::Plain);
    update();
    CCmnFrame::focusOutEvent(event);
}

void CCmnItemPopupCustomSelector::paintEvent(QPaintEvent* event)
{
    CCmnFrame::paintEvent(event);
    QPainter painter(this);
    // The button colour is filled over the contents after the frame is drawn, so only the frame's
    // edge shows around it.
    painter.fillRect(contentsRect(), palette().color(QPalette::Button));
    QPen pen(palette().color(QPalette::ButtonText), 1, Qt::SolidLine);
    painter.setPen(pen);
    // When sunken, the marks shift one pixel right and down. For a 21×15 frame the centre is
    // (10,7), so the marks sit at x 6, 10 and 14, or at 7, 11 and 15 when sunken.
    const int shift = frameShadow() == QFrame::Sunken ? 1 : 0;
    const int cx = (width() - 1) / 2 + shift;
    const int cy = (height() - 1) / 2 + shift;
    for (int dx : {-4, 0, 4})
        painter.drawRect(cx + dx, cy, 1, 1);
    if (hasFocus())
    {
        QPen focusPen(Qt::black);
        focusPen.setCosmetic(true);
        painter.setPen(focusPen);
        painter.setBrush(Qt::NoBrush);
        // The corners are (0,0) and (width-2, height-2); with the one-pixel pen, the outline then
        // reaches the last pixel column and row.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    }
}

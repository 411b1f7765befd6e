#include "common/shell/CmnPlaceWindow.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include "common/widgets/CmnScreen.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
bool IsPlaceable(const QWidget* window)
{
    return window && window->parentWidget() && window->parentWidget()->window();
}

bool IsValidSize(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1;
}

// Gives the window a client size with its client area's top-left corner wished at a
// point, through the placement every window takes: about the middle of the frame
// that corner gives, no larger than the screen that holds that middle allows, and
// inside it.
void PlaceClient(QWidget* window, const QPoint& wishedTopLeft, const QSize& size)
{
    const QMargins frame = CmnWindowFrameMargins(window);
    const QRect wished(wishedTopLeft - QPoint(frame.left(), frame.top()), size.grownBy(frame));
    const QPoint middle = CmnMiddleOf(wished);
    CCmnWindowPlacement::PlaceInside(window, size, ECmnWindowAnchorCentre, middle, CmnAvailableScreenRectAt(middle));
}
}

void CmnCentreWindowOn(QWidget* window, const QPoint& centre)
{
    if (!IsPlaceable(window) || !CmnIsPointGiven(centre))
        return;
    const QSize size = window->size();
    PlaceClient(window, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
}

void CmnResizeWindowAroundCentre(QWidget* window, const QSize& size)
{
    if (!IsPlaceable(window) || !IsValidSize(size))
        return;
    const QRect client = window->geometry();
    PlaceClient(window,
                QPoint(client.left() - (size.width() - client.width()) / 2,
                       client.top() - (size.height() - client.height()) / 2),
                size);
}

void CmnPlaceWindow(QWidget* window, const QPoint& centre, const QSize& size)
{
    if (!IsPlaceable(window))
        return;
    if (!IsValidSize(size)) {
        CmnCentreWindowOn(window, centre);
        return;
    }
    if (!CmnIsPointGiven(centre)) {
        CmnResizeWindowAroundCentre(window, size);
        return;
    }
    PlaceClient(window, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2), size);
}

QString CmnFormatMegabytes(qint64 bytes)
{
    constexpr qint64 megabyte = 1048576;
    if (bytes < 0)
        bytes = 0;
    // Whole tenths, rounded up, in integers so that no size is overstated.
    const qint64 tenths = bytes / megabyte * 10 + ((bytes % megabyte) * 10 + megabyte - 1) / megabyte;
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + QStringLiteral("Mb");
}

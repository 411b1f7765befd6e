#include "common/shell/CmnPlaceWindow.h"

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

// Moves the window so that its frame, of the given size, stands at the wished
// top-left corner as far as the area of the screen that holds its centre allows.
void MoveFrame(QWidget* window, const QPoint& wishedTopLeft, const QSize& frameSize)
{
    const QRect wished(wishedTopLeft, frameSize);
    const QRect frame = CmnMoveRectInside(wished, CmnAvailableScreenRectAt(CmnMiddleOf(wished)));
    window->move(frame.topLeft());
}

bool IsValidSize(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1;
}
}

void CmnCentreWindowOn(QWidget* window, const QPoint& centre)
{
    if (!IsPlaceable(window) || !CmnIsPointGiven(centre))
        return;
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QPoint clientTopLeft(centre.x() - client.width() / 2, centre.y() - client.height() / 2);
    MoveFrame(window, frame.topLeft() + (clientTopLeft - client.topLeft()), frame.size());
}

void CmnResizeWindowAroundCentre(QWidget* window, const QSize& size)
{
    if (!IsPlaceable(window) || !IsValidSize(size))
        return;
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QSize frameSize = size + (frame.size() - client.size());
    const QPoint topLeft(frame.left() - (size.width() - client.width()) / 2,
                         frame.top() - (size.height() - client.height()) / 2);
    MoveFrame(window, topLeft, frameSize);
    window->resize(size);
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
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QPoint clientTopLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    MoveFrame(window, clientTopLeft - (client.topLeft() - frame.topLeft()), size + (frame.size() - client.size()));
    window->resize(size);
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

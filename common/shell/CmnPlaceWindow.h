#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// Placing a dialog: centring it on a point, resizing it around its centre, or both,
// through the placement every window takes: no larger than the available area of the
// screen that holds it less its frame, and inside that area. Only a window with a
// parent is placed; any other is left alone.

// Centres the window's client area on the point; nothing for the point (-1, -1),
// which says that none was given.
void CmnCentreWindowOn(QWidget* window, const QPoint& centre);
// Gives the client area the size, keeping the window's centre; nothing for a size
// below 1 pixel.
void CmnResizeWindowAroundCentre(QWidget* window, const QSize& size);
// Both at once; an invalid size only centres, no centre given only resizes.
void CmnPlaceWindow(QWidget* window, const QPoint& centre, const QSize& size);

// A byte count in megabytes with one decimal, rounded up to the next tenth: "0.1Mb"
// for 1 byte, "1.0Mb" for 1048576 bytes.
QString CmnFormatMegabytes(qint64 bytes);

#pragma once

#include <QSize>

class QWidget;

// Where the toolkit scales the program's pixels by a fraction (1.5), it asks the window
// system to resize a window only in whole steps of a scaled pixel: two of the screen's
// pixels. A window system that honours the step takes a size between two steps down to
// the lower one, and the window is a pixel smaller than it asked for; contents in a
// scroll area that asked for their whole size then bring both scroll bars. This gives
// the least size not smaller than size that the window comes out at least as large as
// size whatever step the window system takes off: size itself wherever the screen's
// pixels are whole multiples of the program's, one pixel more in a direction otherwise.
QSize CmnSizeKeptByWindowSystem(const QWidget* window, const QSize& size);
// The same for a given ratio of the screen's pixels to the program's.
QSize CmnSizeKeptByWindowSystem(qreal pixelRatio, const QSize& size);

#pragma once

#include <QSize>

class QWidget;

// Where the toolkit scales the program's pixels by a fraction (1.5), it asks the window
// system to resize a window only in whole steps of a scaled pixel, rounded to the
// screen's pixels (two at 1.5). A window system that honours the steps takes a size
// between two of them down to the lower one: the window is a pixel smaller than it
// asked for, and contents in a scroll area that asked for their whole size bring both
// scroll bars. This is the least size, not smaller than size, that a window asking for
// it still has after that: size itself where the screen's pixels are a whole multiple
// of the program's or no step takes anything off, a pixel more in a direction where
// one could.
QSize CmnSizeKeptByWindowSystem(const QWidget* window, const QSize& size);

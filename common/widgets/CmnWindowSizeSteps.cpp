#include "common/widgets/CmnWindowSizeSteps.h"

#include <QWidget>
#include <QtMath>

namespace
{
// The screen's pixels of a step: the toolkit scales one of the program's pixels and
// rounds it.
int StepOf(qreal pixelRatio)
{
    return qMax(1, qRound(pixelRatio));
}

bool IsWhole(qreal pixelRatio)
{
    return qFuzzyCompare(pixelRatio, qreal(StepOf(pixelRatio)));
}

int KeptLength(int length, qreal pixelRatio)
{
    if (length <= 0 || IsWhole(pixelRatio))
        return length;
    // The least the window system can leave of it: one screen pixel short of a step.
    const int step = StepOf(pixelRatio);
    int asked = length;
    while (qRound((qRound(asked * pixelRatio) - (step - 1)) / pixelRatio) < length)
        ++asked;
    return asked;
}
}

QSize CmnSizeKeptByWindowSystem(qreal pixelRatio, const QSize& size)
{
    if (!size.isValid() || pixelRatio <= 0)
        return size;
    return QSize(KeptLength(size.width(), pixelRatio), KeptLength(size.height(), pixelRatio));
}

QSize CmnSizeKeptByWindowSystem(const QWidget* window, const QSize& size)
{
    return window ? CmnSizeKeptByWindowSystem(window->devicePixelRatioF(), size) : size;
}

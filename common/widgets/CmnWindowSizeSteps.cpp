#include "common/widgets/CmnWindowSizeSteps.h"

#include <QWidget>
#include <QtMath>

namespace
{
// The screen's pixels of a step: one of the program's pixels, scaled and rounded as the
// toolkit asks for it.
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

QSize CmnSizeKeptByWindowSystem(const QWidget* window, const QSize& size)
{
    const qreal ratio = window ? window->devicePixelRatioF() : 1;
    if (!size.isValid() || ratio <= 0)
        return size;
    return QSize(KeptLength(size.width(), ratio), KeptLength(size.height(), ratio));
}

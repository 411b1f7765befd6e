#include "common/widgets/CmnContentsScrollArea.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

CCmnContentsScrollArea::CCmnContentsScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

void CCmnContentsScrollArea::SetScrollsVerticallyOnly()
{
    m_fVerticalOnly = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

QSize CCmnContentsScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // Wrapped texts among the contents take more lines at that width than their own
    // hint counts: the contents' height for the width they ask for.
    QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    if (widget()->hasHeightForWidth())
        hint.setHeight(qMax(hint.height(), widget()->heightForWidth(hint.width())));
    return hint + QSize(frame, frame);
}

QSize CCmnContentsScrollArea::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    if (m_fVerticalOnly && widget())
    {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
        least.setWidth(widget()->minimumSizeHint().width() + 2 * frameWidth() + bar);
    }
    return least;
}

bool CCmnContentsScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The toolkit's scroll area only fits its bars to a change of its contents; the
    // window around it hears of the new size it asks for from here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

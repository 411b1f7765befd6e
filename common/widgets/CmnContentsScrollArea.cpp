#include "common/widgets/CmnContentsScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace
{
// The least height of contents at a width: the lines their wrapped texts take there,
// with everything else at its least.
int LeastHeightAt(const QWidget* contents, int width)
{
    int least = contents->minimumSizeHint().expandedTo(contents->minimumSize()).height();
    if (const QLayout* layout = contents->layout())
    {
        if (layout->hasHeightForWidth())
            least = qMax(least, layout->minimumHeightForWidth(width));
    }
    return least;
}
}

CCmnContentsScrollArea::CCmnContentsScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void CCmnContentsScrollArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Contents changed while hidden (a tab page not shown yet) ask nothing of the area:
    // their layout wakes only as they are shown. The window hears of their size now.
    updateGeometry();
    FitContents();
}

void CCmnContentsScrollArea::resizeEvent(QResizeEvent* event)
{
    FitContents();
    QScrollArea::resizeEvent(event);
}

void CCmnContentsScrollArea::FitContents()
{
    QWidget* contents = widget();
    if (!contents)
        return;
    const QSize room = maximumViewportSize();
    const int leastWidth = contents->minimumSizeHint().expandedTo(contents->minimumSize()).width();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    // As wide as the viewport, or as the contents' least width where that scrolls.
    const auto widthBeside = [&](int viewportWidth) {
        return m_fVerticalOnly ? viewportWidth : qMax(viewportWidth, leastWidth);
    };
    int width = widthBeside(room.width());
    int height = LeastHeightAt(contents, width);
    bool fAcross = width > room.width();
    const bool fDown = height > room.height() - (fAcross ? barHeight : 0);
    if (fDown)
    {
        // The vertical scroll bar takes its width from the contents.
        width = widthBeside(room.width() - bar);
        height = LeastHeightAt(contents, width);
        fAcross = width > room.width() - bar;
    }
    const QSize viewport(room.width() - (fDown ? bar : 0), room.height() - (fAcross ? barHeight : 0));
    const QSize size(qMax(1, width), qMax(height, viewport.height()));
    if (contents->size() != size)
        contents->resize(size);
    // The scroll bars follow the viewport the contents will have, not the one they had:
    // measured against a viewport that bars still narrow, contents that now fit would
    // keep them.
    horizontalScrollBar()->setRange(0, qMax(0, size.width() - viewport.width()));
    verticalScrollBar()->setRange(0, qMax(0, size.height() - viewport.height()));
}

CCmnContentsScrollArea* CCmnContentsScrollArea::ForLayout(QLayout* contents, QWidget* parent)
{
    auto* widget = new QWidget;
    contents->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(contents);
    auto* area = new CCmnContentsScrollArea(parent);
    area->setWidget(widget);
    // The scroll area fills its contents with the window's colour when it takes them.
    widget->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    return area;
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
    // Wrapped texts among the contents take more lines at that width than their own
    // hint counts: the contents' height for the width they ask for.
    QSize hint = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    if (widget()->hasHeightForWidth())
        hint.setHeight(qMax(hint.height(), widget()->heightForWidth(hint.width())));
    return Around(hint);
}

QSize CCmnContentsScrollArea::minimumSizeHint() const
{
    const QSize least = QScrollArea::minimumSizeHint();
    if (!m_fVerticalOnly || !widget())
        return least;
    return QSize(Around(widget()->minimumSizeHint()).width(), least.height());
}

QSize CCmnContentsScrollArea::Around(const QSize& contents) const
{
    const int frame = 2 * frameWidth();
    // Where only the height scrolls, the width leaves room for the scroll bar whether
    // it shows or not, so that the area never changes its width when it appears.
    const int bar = m_fVerticalOnly ? verticalScrollBar()->sizeHint().width() : 0;
    return QSize(contents.width() + frame + bar, contents.height() + frame);
}

bool CCmnContentsScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The toolkit's scroll area only fits its bars to a change of its contents; the
    // window around it hears of the new size it asks for from here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
    {
        updateGeometry();
        FitContents();
    }
    return QScrollArea::eventFilter(watched, event);
}

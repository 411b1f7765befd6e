#include "common/widgets/CmnOpeningFit.h"

#include <QEvent>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "common/widgets/CmnScreen.h"

namespace
{
void InvalidateLayouts(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i)
    {
        if (QLayout* inner = layout->itemAt(i)->layout())
            InvalidateLayouts(inner);
    }
    layout->invalidate();
}

// Layouts keep the sizes their widgets asked for, and a widget's change of size reaches
// them only through layouts that have run. On a tab page not shown yet, nothing has
// run: a page filled after it was built (a length given its unit, a list its rows)
// still asks for the size it had when empty, and the window would open too small for
// it, to grow once the page is shown. Every widget, from the innermost out, asks again.
void RenewCachedSizes(QWidget* window)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
    {
        QWidget* widget = *it;
        if (widget->isWindow())
            continue;
        if (widget->layout())
            InvalidateLayouts(widget->layout());
        widget->updateGeometry();
    }
}
}

CCmnOpeningFit::CCmnOpeningFit(QWidget* window, CSizeQuery openingSize)
    : m_window(window)
    , m_openingSize(std::move(openingSize))
{
}

CCmnOpeningFit::CCmnOpeningFit(QWidget* window)
    : CCmnOpeningFit(window, [window](const QSize& room) { return LayoutSize(window, room); })
{
}

void CCmnOpeningFit::SetPlacement(const CCmnWindowPlacement& placement)
{
    m_placement = placement;
    const bool fShown = m_window->isVisible();
    m_fPlaceOnShow = m_placement.Restore(m_window) && !fShown;
}

void CCmnOpeningFit::OnShow(const QShowEvent* event)
{
    if (event->spontaneous() || m_fShownOnce)
        return;
    m_fShownOnce = true;
    Fit();
}

void CCmnOpeningFit::OnEvent(const QEvent* event)
{
    switch (event->type())
    {
    case QEvent::ScreenChangeInternal:
        if (m_fShownOnce && !m_fActivated && !m_fRefitPending)
        {
            m_fRefitPending = true;
            QTimer::singleShot(0, m_window, [this] {
                m_fRefitPending = false;
                if (m_window->isVisible())
                    Refit();
            });
        }
        break;
    case QEvent::WindowActivate:
        m_fActivated = true;
        [[fallthrough]];
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
        // Asked after the event: the window is not moved while it paints or is moved.
        if (m_fShownOnce && !m_fFrameTaken && !m_fFrameAsked)
        {
            m_fFrameAsked = true;
            QTimer::singleShot(0, m_window, [this] {
                m_fFrameAsked = false;
                TakeFrame();
            });
        }
        break;
    default:
        break;
    }
}

void CCmnOpeningFit::TakeFrame()
{
    // Framed by the window system now: its frame is the guess at the frame of the next
    // window of its kind, placed before it is shown. Placed by a guess that the frame
    // it got belies (the first window of its kind, before any frame was seen), it is
    // sized and placed again by that frame, before the user has had it: the room that
    // frame leaves can change what it asks for. Until the frame is known, every paint,
    // move, resize and activation asks again: the window system may frame it after it
    // shows it, and need not make it the active window at all.
    if (m_fFrameTaken || !m_fFitted || !m_window->isVisible()
        || CmnShownFrameMargins(m_window).isNull())
        return;
    m_fFrameTaken = true;
    CmnNoteFrameMargins(m_window);
    // A maximised window has no place of its own to be put back to.
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (CmnWindowFrameMargins(m_window) != m_placedFrame)
        Resize();
}

void CCmnOpeningFit::Fit()
{
    // Placed before its layout gave it its size, it is placed again by the same point;
    // placed by no one, it goes on the window it belongs to. The toolkit's own
    // centring knows neither the program's screens nor the size given here.
    m_fFitted = true;
    m_fPlaced = m_fPlaceOnShow || !m_window->testAttribute(Qt::WA_Moved);
    m_fLayoutSized = !m_window->testAttribute(Qt::WA_Resized);
    m_area = m_fPlaced ? m_placement.ShownArea(m_window) : CmnWindowScreenRect(m_window);
    Resize();
}

void CCmnOpeningFit::Resize()
{
    m_room = CmnRoomInside(m_area, CmnWindowFrameMargins(m_window));
    m_wanted = m_openingSize(m_room);
    Place();
}

void CCmnOpeningFit::Refit()
{
    // Asked in the room of its first fitting: the frame the window system is still
    // putting round it, and a place it passes through meanwhile, are no reason to move.
    const QSize wanted = m_openingSize(m_room);
    if (wanted.boundedTo(m_room) == m_wanted.boundedTo(m_room))
        return;
    m_wanted = wanted;
    Place();
}

void CCmnOpeningFit::Place()
{
    m_placedFrame = CmnWindowFrameMargins(m_window);
    if (m_fPlaced)
        m_placement.PlaceShown(m_window, m_wanted);
    else
        CCmnWindowPlacement::KeepInside(m_window, m_wanted, m_area);
}

QSize CCmnOpeningFit::LayoutSize(QWidget* window, const QSize& room)
{
    QLayout* outer = window->layout();
    if (!outer)
        return window->size();
    RenewCachedSizes(window);
    outer->activate();
    QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
    // Its wrapped texts take the lines they take at the width its placement gives it.
    const int width = room.isValid() && !room.isEmpty() ? qMin(wanted.width(), room.width()) : wanted.width();
    if (outer->hasHeightForWidth())
        wanted.setHeight(qMax(wanted.height(), outer->totalHeightForWidth(width)));
    return wanted;
}

void CCmnOpeningFit::GrowToLayout(QWidget* window, const QRect& before, const CSizeQuery& wantedIn)
{
    if (!window || !window->isVisible() || (!wantedIn && !window->layout())
        || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // About the middle it had, so that a window centred on its owner stays centred
    // there: the toolkit itself grows a window to a larger least size rightwards and
    // down.
    const QRect frame = before.isValid() ? before : CmnWindowFrame(window);
    const QPoint middle = CmnMiddleOf(frame);
    const QRect area = CmnAvailableScreenRectAt(middle);
    const QSize room = CmnRoomInside(area, CmnWindowFrameMargins(window));
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize wanted = wantedIn ? wantedIn(room) : CmnSizeInsideRoom(LayoutSize(window, room), room, bar);
    if (!wanted.isValid())
        return;
    const QSize grown = window->size().expandedTo(wanted);
    // A window the toolkit grew rightwards and down past its screen's edge is brought
    // back inside it, even where its size is already the one it wants.
    if (grown == window->size() && CmnWindowFrame(window) == frame && area.contains(frame))
        return;
    CCmnWindowPlacement::PlaceInside(window, grown, ECmnWindowAnchorCentre, middle, area);
}

QSize CCmnOpeningFit::WidenUntilItFits(int firstWidth, const QSize& room, const std::function<int(int)>& heightAt)
{
    const int first = qMin(firstWidth, room.width());
    QSize size(first, heightAt(first));
    for (int eighths = 1; eighths <= 8 && size.height() > room.height() && first < room.width(); ++eighths)
    {
        const int width = first + (room.width() - first) * eighths / 8;
        size = QSize(width, heightAt(width));
    }
    return size;
}

#include "common/widgets/CmnDialog.h"

#include <QLayout>
#include <QShowEvent>
#include <QTimer>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnScreen.h"

Qt::WindowFlags CmnDefaultDialogFlags;

CCmnDialog::CCmnDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

CCmnDialog::~CCmnDialog()
{
    m_placement.Save(this);
}

void CCmnDialog::SetWindowPlacement(const CCmnWindowPlacement& placement)
{
    m_placement = placement;
    const bool fShown = isVisible();
    m_fPlaceOnShow = m_placement.Restore(this) && !fShown;
}

void CCmnDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !m_fShownOnce)
    {
        m_fShownOnce = true;
        FitAndPlace();
    }
    QDialog::showEvent(event);
}

QSize CCmnDialog::OpeningSize(const QSize& room)
{
    // A size the dialog, its placement or the user gave it stands. The toolkit's own
    // first size keeps a window within two thirds of the screen, which squeezes a
    // dialog whose least size does not count the lines its wrapped texts take: it
    // gets the size its layout asks for, with those lines, as far as the room allows.
    if (!m_fLayoutSized || !layout())
        return size();
    QLayout* outer = layout();
    outer->activate();
    QSize wanted = sizeHint().expandedTo(minimumSizeHint());
    if (room.isValid() && !room.isEmpty())
        wanted.setWidth(qMin(wanted.width(), room.width()));
    if (outer->hasHeightForWidth())
        wanted.setHeight(qMax(wanted.height(), outer->totalHeightForWidth(wanted.width())));
    return wanted;
}

void CCmnDialog::FitAndPlace()
{
    // Placed before its layout gave it its size, it is placed again by the same point;
    // placed by no one, it goes on the window it belongs to. The toolkit's own
    // centring knows neither the program's screens nor the size given here.
    if (!m_fFitted)
    {
        m_fFitted = true;
        m_fPlaced = m_fPlaceOnShow || !testAttribute(Qt::WA_Moved);
        m_fLayoutSized = !testAttribute(Qt::WA_Resized);
    }
    const bool fPlace = m_fPlaced;
    const QRect area = fPlace ? m_placement.ShownArea(this) : CmnWindowScreenRect(this);
    const QSize room = CmnRoomInside(area, CmnWindowFrameMargins(this));
    const QSize wanted = OpeningSize(room);
    if (wanted.isValid() && room.isValid() && !room.isEmpty())
    {
        const QSize size = wanted.boundedTo(room);
        if (size != this->size())
            resize(size);
    }
    if (fPlace)
        m_placement.PlaceShown(this);
    else
        CCmnWindowPlacement::KeepInside(this);
}

int CCmnDialog::exec()
{
    if (m_fModalRunning)
        return QDialog::exec();
    m_fModalRunning = true;
    const int result = CmnExecDialog(this);
    m_fModalRunning = false;
    return result;
}

bool CCmnDialog::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::ScreenChangeInternal:
        // Arrived on another screen as it opened, where the screen's fonts can take
        // more or less room: sized and placed again once they are in, before the user
        // has had the window.
        if (m_fShownOnce && !m_fActivated && !m_fRefitPending)
        {
            m_fRefitPending = true;
            QTimer::singleShot(0, this, [this] {
                m_fRefitPending = false;
                if (isVisible())
                    FitAndPlace();
            });
        }
        break;
    case QEvent::WindowActivate:
        m_fActivated = true;
        // Framed by the window system now: its frame is the guess at the frame of the
        // next dialog, placed before it is shown.
        CmnNoteFrameMargins(this);
        break;
    default:
        break;
    }
    if (event->type() == QEvent::WhatsThisClicked)
    {
        const QString link = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (!link.isEmpty())
            CmnShowHelpPageInteractive(this, link);
        return true;
    }
    return QDialog::event(event);
}

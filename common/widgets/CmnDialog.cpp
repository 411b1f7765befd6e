#include "common/widgets/CmnDialog.h"

#include <QShowEvent>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnDialogRunner.h"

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
        // Placed before its layout gave it its size, it is placed again by the same
        // point; placed by no one, it goes on the window it belongs to, on the screen
        // the program places every window on.
        if (m_fPlaceOnShow || !testAttribute(Qt::WA_Moved))
            m_placement.PlaceShown(this);
    }
    QDialog::showEvent(event);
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
    if (event->type() == QEvent::WhatsThisClicked)
    {
        const QString link = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (!link.isEmpty())
            CmnShowHelpPageInteractive(this, link);
        return true;
    }
    return QDialog::event(event);
}

#include "common/widgets/CmnDialog.h"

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
    m_placement.Restore(this);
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

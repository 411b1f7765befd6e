#include "common/widgets/CmnDialog.h"

#include <QShowEvent>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnDialogRunner.h"

Qt::WindowFlags CmnDefaultDialogFlags;

CCmnDialog::CCmnDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_fit(this, [this](const QSize& room) { return OpeningSize(room); })
{
}

CCmnDialog::~CCmnDialog()
{
    m_fit.Placement().Save(this);
}

void CCmnDialog::SetWindowPlacement(const CCmnWindowPlacement& placement)
{
    m_fit.SetPlacement(placement);
}

void CCmnDialog::showEvent(QShowEvent* event)
{
    m_fit.OnShow(event);
    QDialog::showEvent(event);
}

QSize CCmnDialog::OpeningSize(const QSize& room)
{
    // A size the dialog, its placement or the user gave it stands. The toolkit's own
    // first size keeps a window within two thirds of the screen, which squeezes a
    // dialog whose least size does not count the lines its wrapped texts take: it
    // gets the size its layout asks for, with those lines, as far as the room allows.
    if (!IsLayoutSized() || !layout())
        return size();
    return CCmnOpeningFit::LayoutSize(this, room);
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
    m_fit.OnEvent(event);
    if (event->type() == QEvent::WhatsThisClicked)
    {
        const QString link = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (!link.isEmpty())
            CmnShowHelpPageInteractive(this, link);
        return true;
    }
    return QDialog::event(event);
}

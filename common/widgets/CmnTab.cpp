#include "common/widgets/CmnTab.h"

#include <QBoxLayout>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnMnemonics.h"

CCmnTab::CCmnTab(QWidget* parent, Qt::Orientation orientation)
    : CCmnWidget(parent)
    , m_mainLayout(orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                               : static_cast<QBoxLayout*>(new QHBoxLayout))
{
}

CCmnTab::~CCmnTab()
{
    if (!m_mainLayout->parent())
        delete m_mainLayout;
}

bool CCmnTab::DataExchange(CCmnDataExchange& context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnTab::HasHelp()
{
    return !HelpPageName().isEmpty();
}

void CCmnTab::ShowHelp(QWidget* parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnTab::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

void CCmnTab::OnActivated()
{
}

void CCmnTab::FinishContents()
{
    if (layout() != m_mainLayout)
        setLayout(m_mainLayout);
    if (m_fAutoMnemonics)
        CmnAssignWidgetMnemonics(this);
}

bool CCmnTab::event(QEvent* event)
{
    if (event->type() == QEvent::WhatsThisClicked)
    {
        const QString link = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (!link.isEmpty())
            CmnShowHelpPageInteractive(this, link);
        return true;
    }
    return CCmnWidget::event(event);
}

#include "common/widgets/CmnTab.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QWhatsThisClickedEvent>

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnContentsScrollArea.h"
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
    if (!m_mainLayout->parent())
    {
        // A page that asks for more than its window has on a small screen scrolls, so
        // that the window's buttons stay on the screen; a page that scrolls its own
        // contents already keeps its layout as it is.
        if (findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
            setLayout(m_mainLayout);
        else
            (new QVBoxLayout(this))->addWidget(CCmnContentsScrollArea::ForLayout(m_mainLayout, this));
    }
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

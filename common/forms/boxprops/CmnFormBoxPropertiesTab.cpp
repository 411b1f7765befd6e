#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

#include <QBoxLayout>

#include "common/widgets/CmnContentsScrollArea.h"
#include "common/widgets/CmnGridLayoutEx.h"

CCmnFormBoxPropertiesTab::CCmnFormBoxPropertiesTab(QWidget* parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_panel(new CCmnFormBoxPropertiesPanel(this, this))
{
}

void CCmnFormBoxPropertiesTab::AddPictureCtrl(const QString& title, const CCmnGridCell& cell)
{
    m_panel->AddPictureCtrl(title, cell);
}

void CCmnFormBoxPropertiesTab::AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                                           const CCmnGridCell& cell)
{
    m_panel->AddTextCtrl(title, minimumLines, fHtmlCheckBox, cell);
}

void CCmnFormBoxPropertiesTab::CreateContents()
{
    m_panel->SetReady();
    if (!m_panel->GridLayout()->parent())
    {
        // A page shorter than its dialog's tallest keeps its editors at their
        // size at the top, unless a text or picture can use the height.
        QLayout* contents = m_panel->GridLayout();
        if (!m_panel->HasGrowingRow())
        {
            auto* column = new QVBoxLayout;
            column->addLayout(m_panel->GridLayout());
            column->addStretch(1);
            contents = column;
        }
        // A page taller or wider than the screen leaves scrolls, so that the dialog's
        // buttons stay on the screen.
        MainLayout()->addWidget(CCmnContentsScrollArea::ForLayout(contents, this), 1);
    }
    FinishContents();
}

bool CCmnFormBoxPropertiesTab::DataExchange(CCmnDataExchange& context)
{
    if (!m_panel->DataExchange(context))
        return false;
    return CCmnTab::DataExchange(context);
}

#include "common/forms/boxprops/CmnFormBoxPropertiesTab.h"

#include <QBoxLayout>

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
        MainLayout()->addLayout(m_panel->GridLayout(), 0);
        // A page shorter than its dialog's tallest keeps its editors at their
        // size at the top, unless a text or picture can use the height.
        if (!m_panel->HasGrowingRow())
            MainLayout()->addStretch(1);
    }
    FinishContents();
}

bool CCmnFormBoxPropertiesTab::DataExchange(CCmnDataExchange& context)
{
    if (!m_panel->DataExchange(context))
        return false;
    return CCmnTab::DataExchange(context);
}

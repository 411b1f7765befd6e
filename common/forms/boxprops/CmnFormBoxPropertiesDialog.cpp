#include "common/forms/boxprops/CmnFormBoxPropertiesDialog.h"

#include <QVBoxLayout>

#include "common/widgets/CmnGridLayoutEx.h"

CCmnFormBoxPropertiesDialog::CCmnFormBoxPropertiesDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
    , m_panel(new CCmnFormBoxPropertiesPanel(this, this))
{
    MainLayout()->addLayout(m_panel->GridLayout(), 0);
}

void CCmnFormBoxPropertiesDialog::AddPictureCtrl(const QString& title, const CCmnGridCell& cell)
{
    m_panel->AddPictureCtrl(title, cell);
}

void CCmnFormBoxPropertiesDialog::AddTextCtrl(const QString& title, int minimumLines, bool fHtmlCheckBox,
                                              const CCmnGridCell& cell)
{
    m_panel->AddTextCtrl(title, minimumLines, fHtmlCheckBox, cell);
}

int CCmnFormBoxPropertiesDialog::exec()
{
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    m_panel->SetReady();
    // Spare height goes below the editors, unless a text or picture can use it.
    if (!m_fStretchAdded && !m_panel->HasGrowingRow())
        MainLayout()->addStretch(1);
    m_fStretchAdded = true;
    return CCmnDialogEx::exec();
}

bool CCmnFormBoxPropertiesDialog::DataExchange(CCmnDataExchange& context)
{
    if (!m_panel->DataExchange(context))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

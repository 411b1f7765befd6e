/*
 * Adds the accent option to the common system page and warns when it changes. CreateContents
 * places the checkbox on the grid row after the common rows. DataExchange runs the base exchange,
 * records the option on load, moves it between the checkbox and the settings, and on save compares
 * it with the recorded value.
 */
#include "app/shell/SystemSettingsTab.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "app/shell/SystemSettings.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnMessageBox.h"

CSystemSettingsTab::CSystemSettingsTab(CSystemSettings* appSettings, CCmnSystemSettings* settings, QWidget* parent)
    : CCmnSystemSettingsTab(settings, parent)
    , m_appSettings(appSettings)
{
    SetHelpPageName(QStringLiteral("CSystemSettingsTab.html"));
}

void CSystemSettingsTab::CreateContents()
{
    auto* grid = new QGridLayout;
    int row = 0;
    AddRows(grid, row);
    m_foldAccentsCheck = new CCmnCheckBox(tr("Ignore accents within index"));
    SetWhatsThis(m_foldAccentsCheck, QStringLiteral("IgnoreAccentsInIndex"));
    grid->addWidget(m_foldAccentsCheck, row, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    MainLayout()->addLayout(grid);
    MainLayout()->addStretch(1);
    FinishContents();
}

bool CSystemSettingsTab::DataExchange(CCmnDataExchange& context)
{
    // When the base exchange fails, the method returns here, so neither the option nor the warning
    // is handled.
    if (!CCmnSystemSettingsTab::DataExchange(context))
        return false;
    if (context.IsLoad())
        m_fLoadedFoldAccents = m_appSettings->foldAccentsInIndexes;
    CmnDxButton(context, m_appSettings->foldAccentsInIndexes, m_foldAccentsCheck);
    // If the option was loaded as true and the user unticks it and saves, false differs from true
    // and the warning appears. If the user ticks it back before saving, no warning is shown.
    if (context.IsSave() && m_appSettings->foldAccentsInIndexes != m_fLoadedFoldAccents)
    {
        const QString name = CmnAppDescriptor()->ApplicationName();
        CmnMessageBoxOk(QMessageBox::Warning, this, name,
                        tr("Please restart %1 for the change to the 'Ignore accents within index' setting to "
                           "properly take effect.")
                            .arg(name));
    }
    return true;
}

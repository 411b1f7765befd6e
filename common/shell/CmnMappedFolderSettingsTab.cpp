/*
 * Shows the folder mappings in a sorted-list control and copies them between that control and the
 * settings object. CreateContents must run before DataExchange, because it creates the control
 * that DataExchange reads and fills. On load, sources and destinations are paired by index; on
 * save, the settings are emptied and every row is added back in list order.
 */
#include "common/shell/CmnMappedFolderSettingsTab.h"

#include <QBoxLayout>

#include "common/shell/CmnMappedFoldersCtrl.h"
#include "common/text/CmnFolderMappings.h"
#include "common/widgets/CmnDataExchange.h"

CCmnMappedFolderSettingsTab::CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* settings, QWidget* parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_settings(settings)
{
    SetHelpPageName(QStringLiteral("CCmnMappedFolderSettingsTab.html"));
}

void CCmnMappedFolderSettingsTab::CreateContents()
{
    m_control = new CCmnMappedFoldersCtrl(this);
    m_control->SetWhatsThis(this, QStringLiteral("MappedFolders"));
    MainLayout()->addLayout(m_control->Layout());
    FinishContents();
}

bool CCmnMappedFolderSettingsTab::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        // The sorted list keeps the first of two equal sources and refuses an empty one.
        TCmnNamedItemsSortedList<QString> list;
        const QStringList& sources = m_settings->SourceFolders();
        const QStringList& destinations = m_settings->DestinationFolders();
        // Entries are paired by position, so any surplus entries of the longer list are left out.
        for (int i = 0; i < sources.size() && i < destinations.size(); ++i)
            list.Add(sources.at(i), destinations.at(i));
        m_control->SetItems(list);
    }
    else
    {
        const TCmnNamedItemsSortedList<QString>& list = m_control->List();
        // Emptying the settings first drops the mappings the user removed from the list.
        m_settings->Clear();
        for (int i = 0; i < list.Count(); ++i)
            m_settings->AddMapping(list.IndexToName(i), list.ValueAt(i));
    }
    return CCmnTab::DataExchange(context);
}

/*
 * Lists the accessible folders in a sorted control, with native separators, and writes them back
 * to the settings object. CreateContents must run first, because it creates the control. On load,
 * every folder is added with the item value 0, since only the names matter. On save, the names are
 * converted back to '/' separators and replace the whole folder list, in list order.
 */
#include "common/shell/CmnSecurityScopedBookmarkedFolderSettingsTab.h"

#include <QBoxLayout>
#include <QDir>

#include "common/shell/CmnSecurityScopedBookmarkedFoldersCtrl.h"
#include "common/text/CmnFolderMappings.h"
#include "common/widgets/CmnDataExchange.h"

CCmnSecurityScopedBookmarkedFolderSettingsTab::CCmnSecurityScopedBookmarkedFolderSettingsTab(
    CCmnSecurityScopedBookmarkedFolderSettings* settings, QWidget* parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_settings(settings)
{
    SetHelpPageName(QStringLiteral("CCmnSecurityScopedBookmarkedFolderSettingsTab.html"));
}

void CCmnSecurityScopedBookmarkedFolderSettingsTab::CreateContents()
{
    m_control = new CCmnSecurityScopedBookmarkedFoldersCtrl(this);
    m_control->SetWhatsThis(this, QStringLiteral("BookmarkedFolders"));
    MainLayout()->addLayout(m_control->Layout());
    FinishContents();
}

bool CCmnSecurityScopedBookmarkedFolderSettingsTab::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        // The sorted list drops empty and repeated folders.
        TCmnNamedItemsSortedList<int> list;
        for (const QString& folder : m_settings->Folders())
            list.Add(QDir::toNativeSeparators(folder), 0);
        m_control->SetItems(list);
    }
    else
    {
        const TCmnNamedItemsSortedList<int>& list = m_control->List();
        QStringList folders;
        for (int i = 0; i < list.Count(); ++i)
            folders.append(QDir::fromNativeSeparators(list.IndexToName(i)));
        // The new list replaces the whole previous one, so removed folders are dropped.
        m_settings->SetFolders(folders);
    }
    return CCmnTab::DataExchange(context);
}

#pragma once

#include "common/widgets/CmnTab.h"

class CCmnSecurityScopedBookmarkedFolderSettings;
class CCmnSecurityScopedBookmarkedFoldersCtrl;

// The "Accessible Folders" page of the preferences, offered only when the program
// runs sandboxed: the folders of a copy of the accessible-folder list, by name.
class CCmnSecurityScopedBookmarkedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the caller (the preferences dialog).
    CCmnSecurityScopedBookmarkedFolderSettingsTab(CCmnSecurityScopedBookmarkedFolderSettings* settings,
                                                  QWidget* parent = nullptr);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnSecurityScopedBookmarkedFoldersCtrl* Control() const { return m_control; }

private:
    CCmnSecurityScopedBookmarkedFolderSettings* m_settings;
    CCmnSecurityScopedBookmarkedFoldersCtrl* m_control = nullptr;
};

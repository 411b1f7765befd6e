#pragma once

#include "common/widgets/CmnTab.h"

class CCmnMappedFolderSettings;
class CCmnMappedFoldersCtrl;

// The "Mapped Folders" page of the preferences: the folder mappings of a copy of
// the mapping store, listed by source folder.
class CCmnMappedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    // The settings belong to the caller (the preferences dialog).
    CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* settings, QWidget* parent = nullptr);

    void CreateContents() override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnMappedFoldersCtrl* Control() const { return m_control; }

private:
    CCmnMappedFolderSettings* m_settings;
    CCmnMappedFoldersCtrl* m_control = nullptr;
};

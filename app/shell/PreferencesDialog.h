#pragma once

#include "app/shell/PreferenceSettings.h"
#include "app/shell/SystemSettings.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/text/CmnFolderMappings.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnOptionsDialog.h"

class CBioTerminologySettingsTab;
class CCmnMappedFolderSettingsTab;
class CCmnSecurityScopedBookmarkedFolderSettingsTab;
class CSystemSettingsTab;

// The preferences: terminology, the system settings, the folder mappings and, when
// the program runs sandboxed, the accessible folders. The dialog edits copies of
// the global settings; its owner copies the globals in (LoadFromGlobals), runs it
// and, when it is accepted, makes the copies global (MakeGlobal). "Reset All"
// puts the defaults into the copies, except the accent option of the indexes.
class CPreferencesDialog : public CCmnOptionsDialog
{
    Q_OBJECT
public:
    explicit CPreferencesDialog(QWidget* parent = nullptr);
    ~CPreferencesDialog() override;

    void ResetAll() override;

    // The working copies from the global settings objects (a global that does not
    // exist leaves its copy at the defaults).
    void LoadFromGlobals();
    // The working copies become the global settings.
    void MakeGlobal() const;

    // The edited copies, and the defaults that "Reset All" restores.
    CPreferenceSettings m_preferenceSettings;
    CPreferenceSettings m_defaultPreferenceSettings;
    CBioTerminologySettings m_terminology;
    CBioTerminologySettings m_defaultTerminology;
    CCmnSystemSettings m_cmnSystemSettings;
    CCmnSystemSettings m_defaultCmnSystemSettings;
    CSystemSettings m_systemSettings;
    CSystemSettings m_defaultSystemSettings;
    CCmnMappedFolderSettings m_mappedFolders;
    CCmnMappedFolderSettings m_defaultMappedFolders;
    CCmnSecurityScopedBookmarkedFolderSettings m_bookmarkedFolders;
    CCmnSecurityScopedBookmarkedFolderSettings m_defaultBookmarkedFolders;

    CBioTerminologySettingsTab* TerminologyTab() const { return m_terminologyTab; }
    CSystemSettingsTab* SystemTab() const { return m_systemTab; }
    CCmnMappedFolderSettingsTab* MappedFoldersTab() const { return m_mappedFoldersTab; }
    // Null when the program does not run sandboxed.
    CCmnSecurityScopedBookmarkedFolderSettingsTab* AccessibleFoldersTab() const { return m_accessibleFoldersTab; }

private:
    CBioTerminologySettingsTab* m_terminologyTab = nullptr;
    CSystemSettingsTab* m_systemTab = nullptr;
    CCmnMappedFolderSettingsTab* m_mappedFoldersTab = nullptr;
    CCmnSecurityScopedBookmarkedFolderSettingsTab* m_accessibleFoldersTab = nullptr;
};

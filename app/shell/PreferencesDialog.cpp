/*
 * Builds the preferences dialog over working copies of the global settings. The constructor gives
 * each tab a pointer to one member copy, so the tabs edit those copies in place. LoadFromGlobals
 * fills the copies, ResetAll restores the stored defaults, and MakeGlobal hands each copy to its
 * global setter.
 */
#include "app/shell/PreferencesDialog.h"

#include "app/shell/SystemSettingsTab.h"
#include "breeding/register/BioTerminologySettingsTab.h"
#include "common/shell/CmnMappedFolderSettingsTab.h"
#include "common/shell/CmnSecurityScopedBookmarkedFolderSettingsTab.h"
#include "common/text/CmnSandbox.h"

CPreferencesDialog::CPreferencesDialog(QWidget* parent)
    : CCmnOptionsDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    // Each working copy and its default start from the same values, so Reset All returns a field
    // to what it held before LoadFromGlobals ran.
    m_terminology.Init();
    m_defaultTerminology.Init();
    CSystemSettings::Defaults(m_systemSettings);
    CSystemSettings::Defaults(m_defaultSystemSettings);

    m_terminologyTab = new CBioTerminologySettingsTab(nullptr, &m_terminology);
    AddTab(m_terminologyTab, tr("Terminology"));
    m_systemTab = new CSystemSettingsTab(&m_systemSettings, &m_cmnSystemSettings);
    AddTab(m_systemTab, tr("System"));
    m_mappedFoldersTab = new CCmnMappedFolderSettingsTab(&m_mappedFolders);
    AddTab(m_mappedFoldersTab, tr("Mapped Folders"));
    // In a run that is not sandboxed, no tab is made and m_accessibleFoldersTab stays null, yet
    // m_bookmarkedFolders is still loaded and made global like the other copies.
    if (CmnIsSandboxed())
    {
        m_accessibleFoldersTab = new CCmnSecurityScopedBookmarkedFolderSettingsTab(&m_bookmarkedFolders);
        AddTab(m_accessibleFoldersTab, tr("Accessible Folders"));
    }
}

CPreferencesDialog::~CPreferencesDialog() = default;

void CPreferencesDialog::ResetAll()
{
    // The accent option is left as it was when the dialog opened: changing it needs
    // a restart, which a reset should not bring about unasked.
    m_preferenceSettings = m_defaultPreferenceSettings;
    m_cmnSystemSettings = m_defaultCmnSystemSettings;
    m_terminology = m_defaultTerminology;
    m_mappedFolders = m_defaultMappedFolders;
    m_bookmarkedFolders = m_defaultBookmarkedFolders;
}

void CPreferencesDialog::LoadFromGlobals()
{
    if (const CCmnSystemSettings* settings = CCmnSystemSettings::Get())
        m_cmnSystemSettings = *settings;
    if (const CSystemSettings* settings = CSystemSettings::Global())
        m_systemSettings = *settings;
    if (const CPreferenceSettings* settings = CPreferenceSettings::Global())
        m_preferenceSettings = *settings;
    m_terminology = *BioTerminologySettings();
    if (const CCmnMappedFolderSettings* settings = CCmnMappedFolderSettings::Get())
        m_mappedFolders = *settings;
    if (const CCmnSecurityScopedBookmarkedFolderSettings* settings = CCmnSecurityScopedBookmarkedFolderSettings::Get())
        m_bookmarkedFolders = *settings;
}

void CPreferencesDialog::MakeGlobal() const
{
    // Each copy goes to its global setter in turn; CSystemSettings::SetGlobal also copies the
    // accent option into CmnRegIndexFoldAccents.
    CCmnSystemSettings::SetGlobal(m_cmnSystemSettings);
    CSystemSettings::SetGlobal(m_systemSettings);
    CPreferenceSettings::SetGlobal(m_preferenceSettings);
    m_terminology.MakeCurrent();
    CCmnMappedFolderSettings::SetGlobal(m_mappedFolders);
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(m_bookmarkedFolders);
}

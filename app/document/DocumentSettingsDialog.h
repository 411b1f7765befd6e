#pragma once

#include <QSharedPointer>

#include "app/document/DocumentSettingsBundle.h"
#include "common/widgets/CmnOptionsDialog.h"

class CBioReg;
class CCmnRegFieldsSettingsFormFieldOrderTab;
class CCmnRegFieldsSettingsRecordDetailsLayoutTab;
class CCmnRegFieldsSettingsSelectRecordLayoutTab;
class CCmnRegFieldsSettingsSystemFieldsTab;
class CCmnRegFieldsSettingsUserFieldsTab;
class CDocument;
class CDocumentGeneralSettingsTab;

// The settings of the open data file (File > Settings): the general settings and
// the five field tabs. It edits a copy of the file's settings and never the document
// itself; its caller applies the copy when the dialog is accepted and the copy
// differs. Without an open file it edits the settings new files start with, and the
// field tabs consult a register of its own.
//
// "Use Defaults" (offered only with a file open) replaces the whole copy with the
// default settings and closes the dialog.
class CDocumentSettingsDialog : public CCmnOptionsDialog
{
    Q_OBJECT
public:
    // The largest number of user fields the User Fields tab accepts.
    static constexpr int MaxUserFields = 100;

    CDocumentSettingsDialog(const QSharedPointer<CDocument>& document, QWidget* parent = nullptr);
    ~CDocumentSettingsDialog() override;

    void ResetAll() override;
    // The layout tabs show what the user and system fields tabs hold: each is
    // refreshed when it is shown and keeps its edits when another tab is shown.
    void OnTabActivated(CCmnTab* page) override;

    // The copy being edited, filled by the caller before exec and read after.
    CDocumentSettingsBundle m_bundle;
    // What "Use Defaults" puts in place.
    CDocumentSettingsBundle m_defaults;

    CDocumentGeneralSettingsTab* GeneralTab() const { return m_generalTab; }
    CCmnRegFieldsSettingsUserFieldsTab* UserFieldsTab() const { return m_userFieldsTab; }
    CCmnRegFieldsSettingsSystemFieldsTab* SystemFieldsTab() const { return m_systemFieldsTab; }
    CCmnRegFieldsSettingsFormFieldOrderTab* FieldOrderTab() const { return m_fieldOrderTab; }
    CCmnRegFieldsSettingsRecordDetailsLayoutTab* DetailsLayoutTab() const { return m_detailsLayoutTab; }
    CCmnRegFieldsSettingsSelectRecordLayoutTab* SelectLayoutTab() const { return m_selectLayoutTab; }

private:
    QSharedPointer<CDocument> m_document;
    QSharedPointer<CBioReg> m_ownRegister;
    CDocumentGeneralSettingsTab* m_generalTab = nullptr;
    CCmnRegFieldsSettingsUserFieldsTab* m_userFieldsTab = nullptr;
    CCmnRegFieldsSettingsSystemFieldsTab* m_systemFieldsTab = nullptr;
    CCmnRegFieldsSettingsFormFieldOrderTab* m_fieldOrderTab = nullptr;
    CCmnRegFieldsSettingsRecordDetailsLayoutTab* m_detailsLayoutTab = nullptr;
    CCmnRegFieldsSettingsSelectRecordLayoutTab* m_selectLayoutTab = nullptr;
};

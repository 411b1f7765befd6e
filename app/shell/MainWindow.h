#pragma once

#include <QSharedPointer>
#include <QStringList>

#include "app/document/DocumentSettingsBundle.h"
#include "app/document/DocumentStickyState.h"
#include "common/shell/CmnMainWindowEx.h"

class CCmnProgressDialog;
class CDocument;
class CCmnPushButton;
class CDocumentWidget;

// The program's one main window. It owns the open document, the settings every new
// document starts from and the document widget that shows the document; it creates
// empty documents, opens data files, saves them safely (the previous content stays
// under the path until the new one is complete), asks before changes are dropped and
// remembers the view of each file by its base name.
class CMainWindow : public CCmnMainWindowEx
{
    Q_OBJECT
public:
    // Flags of LoadDocument.
    enum ELoadFlags
    {
        Load_Example = 0x1,     // an untitled example: not the current file, not in the recent list
        Load_NoSaveQuestion = 0x2, // the caller has asked to save the current document already
    };
    // A data file with more user fields than this is refused.
    static constexpr int MaxUserFields = 100;

    CMainWindow();
    ~CMainWindow() override;

    bool IsInbuiltSampleFile(const QString& path) override;
    void LoadDefaultDocumentSettings() override;
    void SaveDefaultDocumentSettings() override;
    bool NewDocument() override;
    bool LoadDocument(const QString& path, int flags) override;
    void CloseDocument() override;
    bool HasDocument() override;
    bool SaveDocument(const QString& path) override;
    void SaveFileState(const QString& path) override;
    bool QuerySaveChanges(bool& save) override;
    void UpdateActions() override;
    QStringList ImportCommands() override;

    // 0 reads, 1 writes the default document settings ("defaultdocumentsettings")
    // and the document widget's state ("documentwidget").
    void ExchangeDefaultDocumentSettings(int direction);
    // The last step of a successful load.
    void AttachDocument(CCmnProgressDialog* progress, const QSharedPointer<CDocument>& document,
                        const CDocumentSettingsBundle& bundle, const CDocumentStickyState& state,
                        const QStringList& messages, const QString& warning, int flags);
    // No document: the widget shows its empty state.
    void ResetDocumentWidget();
    void SetCurrentFileName(const QString& path);
    void SetCurrentTitle(const QString& title);
    // The refusal of a file with too many user fields; empty when it may be opened.
    static QString CheckUserFieldCount(const CDocumentSettingsBundle& bundle);

    QAction* PreferencesAction() const { return m_preferencesAction; }
    // File > Settings...; null when the program cannot save documents.
    QAction* DocumentSettingsAction() const { return m_documentSettingsAction; }
    // The tool-row button bound to the document settings action; null likewise.
    CCmnPushButton* DocumentSettingsButton() const { return m_documentSettingsButton; }
    // The button at the start of the document widget's tool row, bound to the
    // preferences action.
    CCmnPushButton* PreferencesButton() const { return m_preferencesButton; }
    const QSharedPointer<CDocument>& Document() const { return m_document; }
    CDocumentWidget* DocumentWidget() const { return m_documentWidget; }
    const CDocumentSettingsBundle& DefaultDocumentSettings() const { return m_defaultDocumentSettings; }
    void SetDefaultDocumentSettings(const CDocumentSettingsBundle& bundle) { m_defaultDocumentSettings = bundle; }

public slots:
    // File > Open Sample Pedigree Data File...: the chosen sample opens as an
    // untitled example.
    void Action_App_FileOpenSample_Triggered();
    // File > Import Text/CSV Data...: a delimited text file becomes a new, unsaved
    // data file through the import wizard.
    void Action_App_FileOpenImport_Triggered();
    // File > Import From Kestrova... and Import From Lothmere...: a data file of the
    // older programs becomes a new, unsaved data file through the import options.
    void Action_App_FileOpenLegacy_Triggered_KV();
    void Action_App_FileOpenLegacy_Triggered_LM();

public slots:
    // File > Export Data...: the document widget's data export.
    void Action_App_FileSaveExport_Triggered();

public slots:
    // Runs the preferences on copies of the global settings and makes the copies
    // global when the user accepts.
    void Action_App_Preferences_Triggered();
    // Runs the document settings on a copy of the open file's settings and applies a
    // changed copy; with no file open, edits the settings new files start with.
    void Action_App_DocumentSettings_Triggered();

private:
    void CreateActions();
    void BuildMenus();
    // Asks to save the open file, then for a file of the filter, and imports it.
    void ImportChosenFile(const QString& title, const QString& filter);

    QAction* m_preferencesAction = nullptr;
    // The commands that bring in text files and the older programs' files.
    QList<QAction*> m_importActions;
    CCmnPushButton* m_preferencesButton = nullptr;
    QAction* m_documentSettingsAction = nullptr;
    CCmnPushButton* m_documentSettingsButton = nullptr;
    CDocumentWidget* m_documentWidget = nullptr;
    QSharedPointer<CDocument> m_document;
    CDocumentSettingsBundle m_defaultDocumentSettings;
};

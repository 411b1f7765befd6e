#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/text/CmnWidgetFunctions.h"
#include "common/widgets/CmnMainWindow.h"

class CCmnDockWidget;
class CCmnListWidget;
class QAction;
class QCloseEvent;
class QMenu;
class QStatusBar;

// A further way to start work besides New and Open (opening a sample, an import):
// listed in the File menu after Open and offered by the welcome dialog when it has a
// welcome text.
struct CCmnStartAction
{
    QAction* action = nullptr;
    QString welcomeText;
};

// The main window of a document program: the standard File commands, the File and
// Help menus, the menus the application adds by name, the recently used files, an
// optional messages panel and the remembered window geometry. The frame knows
// nothing about documents: every File command ends in one of the virtual document
// operations, which the application overrides.
//
// Persistent values, at the top level of the application settings: "mainwindow/mru"
// (at most five paths, most recent first), "mainwindow/geometry",
// "mainwindow/windowstate" and, while a file is being opened, "mainwindow/opening".
class CCmnMainWindowEx : public CCmnMainWindow
{
    Q_OBJECT
public:
    enum
    {
        MaxRecentFiles = 5
    };

    CCmnMainWindowEx();
    ~CCmnMainWindowEx() override;

    // ---- Document operations; the frame's own bodies do (almost) nothing ----
    virtual bool IsInbuiltSampleFile(const QString& path);
    virtual void LoadDefaultDocumentSettings();
    virtual void SaveDefaultDocumentSettings();
    virtual bool NewDocument();
    virtual bool LoadDocument(const QString& path, int flags);
    virtual void CloseDocument();
    virtual bool HasDocument();
    // Saves under a name with the save extension, else asks for a name (after
    // telling the user why, unless quiet).
    virtual bool SaveToFile(const QString& path, bool quiet);
    virtual bool SaveDocument(const QString& path);
    // Remembers the view of the file.
    virtual void SaveFileState(const QString& path);
    // Asks whether to save the changes; false when the user cancelled.
    virtual bool QuerySaveChanges(bool& save);
    virtual void OnCurrentFileChanged();
    virtual void OpenFileDialog();
    virtual bool SaveDocumentAs();
    // Lets the user save or drop the changes of the open document; false means the
    // caller must stop.
    virtual bool MaybeSaveChanges();
    virtual QString AboutBoxExtraText();
    // Enables the document commands when a document is open.
    virtual void UpdateActions();
    virtual QString AboutBoxAppText();
    // The captions of the File menu's commands that bring in the files the program
    // does not open itself (text files, other programs' files), as the menu shows
    // them, for a message that sends the user to them; none here.
    virtual QStringList ImportCommands();

    // ---- Building the window (the subclass's constructor) ----
    void CreateNewAction(const QString& text, const QString& statusTip);
    void CreateOpenAction(const QString& text, const QString& statusTip, const QString& caption,
                          const QString& filter);
    void CreateSaveActions(const QString& saveText, const QString& saveTip, const QString& saveAsText,
                           const QString& saveAsTip, const QString& caption, const QString& filter);
    void CreateCloseAction(const QString& text, const QString& statusTip);
    // Shown before Save As while the open file is a proper data file; the user may
    // silence it under the message id.
    void SetSaveAsWarning(const QString& html, int messageId);
    void AddStartAction(QAction* action, const QString& welcomeText);
    void AddDocumentAction(QAction* action);
    void AddFurtherDocumentAction(QAction* action);

    // Created and filled on the first call.
    QMenu* FileMenu();
    // The recently used files (when there is an Open command) and Exit.
    void FinishFileMenu();
    // The menu-bar menu of that title, created when absent.
    QMenu* MenuByName(const QString& title);
    // An entry that always belongs to the named menu.
    void AddMenuItem(const QString& title, const CCmnMenuItem& item);
    void RebuildNamedMenus();
    QMenu* HelpMenu();
    // Help Index, the optional help pages that exist, the user guide, About.
    void FillHelpMenu();
    // The About box's HTML: name and version, what the program is, the rights notice,
    // the web address, further notes, the application's paragraphs and the build.
    QString AboutBoxText();
    // The years of the rights notice: the first year alone when the program was built
    // in it, else "first-built" (the build date is written "yyyy/mm/dd").
    static QString AboutBoxYearText(const QString& buildDate, int firstYear);
    // " (built)", or " (built/running)" when the toolkit running the program is
    // another version than the one it was built with.
    static QString AboutBoxToolkitText(const QString& builtWith, const QString& runningOn);
    // The remembered geometry and state, or maximised on the first run.
    void RestoreWindowState();
    void CreateMessagesDock();
    // Empties the messages list and hides its panel.
    void ClearMessages();
    void AddMessages(const QStringList& lines, bool show);
    void AddMessage(const QString& line, bool show);

    // ---- Recently used files and the current file ----
    void AddToRecentFiles(const QString& path);
    void UpdateRecentFileActions();
    static QStringList RecentFiles();
    // The first recently used path, or an empty text.
    static QString MostRecentFile();
    // The file whose opening a program before this one began and never finished (it
    // was killed or failed during the opening), or an empty text; the mark is removed,
    // so that only the next start learns of it.
    static QString TakeUnfinishedOpening();
    // Stores the current file and sets the window title: the application name, " - "
    // and the title when one is given, else the file's name.
    void SetCurrentFile(const QString& path, const QString& title);
    const QString& CurrentFile() const { return m_currentFile; }
    const QString& CurrentExtension() const { return m_currentExtension; }

    static void ShowBusyState(QStatusBar* bar);
    // A settings group of its own for each name, under "filesettings".
    static QString FileSettingsGroup(const QString& name);

    // ---- Parts, for the application and the start routine ----
    QAction* NewAction() const { return m_newAction; }
    QAction* OpenAction() const { return m_openAction; }
    QAction* SaveAction() const { return m_saveAction; }
    QAction* SaveAsAction() const { return m_saveAsAction; }
    QAction* CloseAction() const { return m_closeAction; }
    QAction* ExitAction() const { return m_exitAction; }
    QAction* AboutAction() const { return m_aboutAction; }
    QAction* HelpIndexAction() const { return m_helpIndexAction; }
    const QList<CCmnStartAction>& StartActions() const { return m_startActions; }
    const QList<QAction*>& DocumentActions() const { return m_documentActions; }
    QAction* RecentFileAction(int i) const { return i >= 0 && i <= MaxRecentFiles ? m_recentFileActions[i] : nullptr; }
    const QHash<QString, QMenu*>& NamedMenus() const { return m_namedMenus; }
    const QHash<QString, QList<CCmnMenuItem>>& NamedBaseItems() const { return m_namedBaseItems; }
    CCmnDockWidget* MessagesDock() const { return m_messagesDock; }
    CCmnListWidget* MessagesList() const { return m_messagesList; }

public slots:
    void Action_App_FileNew_Triggered();
    void Slot_FileName_Dropped(const QString& fileName);
    void Action_App_FileOpen_Triggered();
    void Action_App_CloseFile_Triggered();
    void Action_App_SaveFile_Triggered();
    void Action_App_SaveAsFile_Triggered();
    void Action_OpenMRU();
    void Action_App_About_Triggered();
    void Action_App_HelpIndex_Triggered();
    void Action_App_HelpFAQ_Triggered();
    void Action_App_HelpUserGuidePDF_Triggered();
    void Action_App_HelpSupport_Triggered();
    void Action_App_HelpReleaseNotes_Triggered();
    void Action_App_HelpRevisionHistory_Triggered();

protected:
    void closeEvent(QCloseEvent* event) override;

    // Set by the subclass before it asks for the messages panel.
    bool m_fMessagesDockWanted = false;

private:
    QAction* MakeAction(const QString& text, const QString& statusTip);

    QMenu* m_fileMenu = nullptr;
    QHash<QString, QMenu*> m_namedMenus;
    QHash<QString, QList<CCmnMenuItem>> m_namedBaseItems;
    QMenu* m_helpMenu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QList<CCmnStartAction> m_startActions;
    QAction* m_closeAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QList<QAction*> m_documentActions;
    QList<QAction*> m_furtherDocumentActions;
    QAction* m_exitAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_helpIndexAction = nullptr;
    QAction* m_helpSupportAction = nullptr;
    QAction* m_helpFaqAction = nullptr;
    QAction* m_helpUserGuideAction = nullptr;
    QAction* m_helpRevisionHistoryAction = nullptr;
    QAction* m_helpReleaseNotesAction = nullptr;
    // The five recent-file entries and, in the last slot, the separator before them.
    QAction* m_recentFileActions[MaxRecentFiles + 1] = {};
    QString m_openCaption;
    QString m_openFilter;
    QString m_saveAsCaption;
    QString m_saveAsFilter;
    QString m_currentFile;
    QString m_currentExtension;
    CCmnDockWidget* m_messagesDock = nullptr;
    CCmnListWidget* m_messagesList = nullptr;
    QString m_saveAsWarning;
    int m_saveAsWarningMessageId = 0;
};

// Marks in the application settings, for as long as it lives, that the file is being
// opened; the mark is written to disk at once, so that it outlives a program killed or
// failed during the opening, and the next start does not open that file by itself.
class CCmnOpeningMark
{
public:
    explicit CCmnOpeningMark(const QString& path);
    ~CCmnOpeningMark();
    CCmnOpeningMark(const CCmnOpeningMark&) = delete;
    CCmnOpeningMark& operator=(const CCmnOpeningMark&) = delete;
};

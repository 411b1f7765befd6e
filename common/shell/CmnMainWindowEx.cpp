/*
 * Adds the document life cycle to the shared main window: optional New, Open, Save, Save As and
 * Close actions, a File menu built from whichever exist plus start, document and recent-file
 * entries, named menus refilled from their base entries, a Help menu sized to the installed pages,
 * and a messages dock. Document work goes through virtual hooks whose bodies here report no
 * document and do nothing, so menus and slots act only through a subclass's overrides. The
 * Create...Action calls must come before FileMenu, which builds once and caches. Recent files,
 * window state, placement and an in-progress opening mark live in QSettings.
 */
#include "common/shell/CmnMainWindowEx.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include "common/dates/CmnDate.h"
#include "common/forms/CmnFormContextMenu.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/shell/CmnFileDialog.h"
#include "common/shell/CmnFileTypes.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileFunctions.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/text/CmnSandbox.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnDockWidget.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnMessageBoxPresenter.h"
#include "common/widgets/CmnOneLineItemDelegate.h"
#include "common/widgets/CmnWindowPlacement.h"

namespace
{
// The recent-files list is one string list, newest first, never longer than MaxRecentFiles once
// AddToRecentFiles has written it.
const char* const RecentFilesKey = "mainwindow/mru";
// The main window's place is remembered as a dialog's is, under "mainwindow/geometry".
const char* const PlacementKey = "mainwindow";
// Bytes from saveState at close; an empty value at start is taken as a first run, and the window
// opens maximised.
const char* const WindowStateKey = "mainwindow/windowstate";
// Holds a path while a CCmnOpeningMark lives; a value still present at the next start is read and
// removed by TakeUnfinishedOpening.
const char* const OpeningKey = "mainwindow/opening";

QString ApplicationName()
{
    return CmnAppDescriptor()->ApplicationName();
}

// Compared with the lower-cased extension of a path in SaveToFile, UpdateActions and the Save slot
// to decide whether a file may be saved in place.
QString SaveExtension()
{
    return CmnAppDescriptor()->SaveExtension();
}
}

// Only the actions every window has are made here; the document actions stay null until their
// Create... call, and every use below checks them for null.
CCmnMainWindowEx::CCmnMainWindowEx() : CCmnMainWindow(nullptr, Qt::WindowFlags())
{
    m_exitAction = MakeAction(tr("Exit"), tr("Exit %1").arg(ApplicationName()));
    m_exitAction->setShortcuts(QKeySequence::Quit);
    // Quitting goes through closeEvent, which asks to save the changes.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_aboutAction = MakeAction(tr("About %1...").arg(ApplicationName()), tr("Show information about %1").arg(ApplicationName()));
    connect(m_aboutAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_About_Triggered);
    m_helpIndexAction = MakeAction(tr("Help Index..."), tr("Show application help"));
    m_helpIndexAction->setShortcuts(QKeySequence::HelpContents);
    connect(m_helpIndexAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpIndex_Triggered);
    // A build without its help pages would send the user to a page that is not there:
    // the entry (and its key) stays hidden until the index page is installed.
    m_helpIndexAction->setVisible(CmnHelpPageExists(QStringLiteral("index.html")));
    // The optional pages get an entry only when they are installed.
    if (CmnHelpPageExists(QStringLiteral("support.html")))
    {
        // Each optional help action stays null when its page is absent; FillHelpMenu skips null
        // entries, so no empty item appears.
        m_helpSupportAction = MakeAction(tr("Product Support..."), tr("%1 support").arg(ApplicationName()));
        connect(m_helpSupportAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpSupport_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("faq.html")))
    {
        m_helpFaqAction = MakeAction(tr("Frequently Asked Questions..."), tr("Frequently asked questions"));
        connect(m_helpFaqAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_HelpFAQ_Triggered);
    }
    if (CmnUserGuideExists())
    {
        m_helpUserGuideAction = MakeAction(tr("Display User Guide (PDF)..."), tr("Display User Guide"));
        connect(m_helpUserGuideAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("revisionhistory.html")))
    {
        m_helpRevisionHistoryAction =
            MakeAction(tr("Revision History..."), tr("Displays product revision history (changes)"));
        connect(m_helpRevisionHistoryAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered);
    }
    if (CmnHelpPageExists(QStringLiteral("releasenotes.html")))
    {
        m_helpReleaseNotesAction = MakeAction(tr("Release Notes..."), tr("Displays product release notes"));
        connect(m_helpReleaseNotesAction, &QAction::triggered, this,
                &CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered);
    }

    // All recent-file actions exist from the start, hidden; UpdateRecentFileActions only retitles
    // and shows as many as the list holds, and all share one slot that reads the path from the
    // sender's data.
    for (int i = 0; i < MaxRecentFiles; ++i)
    {
        m_recentFileActions[i] = new QAction(this);
        m_recentFileActions[i]->setVisible(false);
        connect(m_recentFileActions[i], &QAction::triggered, this, &CCmnMainWindowEx::Action_OpenMRU);
    }

    CmnRegisterHighlightMetaType();
    CmnRegisterDateMetaType();
}

CCmnMainWindowEx::~CCmnMainWindowEx() = default;

QAction* CCmnMainWindowEx::MakeAction(const QString& text, const QString& statusTip)
{
    // Parented to the window, so the action is deleted with it; the status tip shows in the status
    // bar while the entry is hovered.
    auto* action = new QAction(text, this);
    action->setStatusTip(statusTip);
    return action;
}

// ---- Document operations ---------------------------------------------------

bool CCmnMainWindowEx::IsInbuiltSampleFile(const QString&)
{
    // These hooks are for a subclass: the bodies here keep the window inert, with no document,
    // nothing loaded, and New and Save reporting success.
    return false;
}

void CCmnMainWindowEx::LoadDefaultDocumentSettings()
{
}

void CCmnMainWindowEx::SaveDefaultDocumentSettings()
{
}

bool CCmnMainWindowEx::NewDocument()
{
    return true;
}

bool CCmnMainWindowEx::LoadDocument(const QString&, int)
{
    return false;
}

void CCmnMainWindowEx::CloseDocument()
{
}

bool CCmnMainWindowEx::HasDocument()
{
    // False makes UpdateActions disable Close, Save and Save As, and makes SaveDocumentAs and
    // MaybeSaveChanges return true at once.
    return false;
}

bool CCmnMainWindowEx::SaveToFile(const QString& path, bool quiet)
{
    // Example with save extension "abc": "x.ABC" lowers to "abc", is saved, its view state stored
    // and the actions refreshed; "x.txt" shows the notice unless quiet, then goes to Save As; a
    // name with no extension goes to Save As silently.
    const QString extension = CmnFileExtension(path).toLower();
    if (!extension.isEmpty() && extension == SaveExtension())
    {
        // A failed write returns before SaveFileState, so the stored state is only written after a
        // successful save.
        if (!SaveDocument(path))
            return false;
        SaveFileState(path);
        UpdateActions();
        return true;
    }
    if (!quiet && !extension.isEmpty())
        CmnMessageBoxOk(QMessageBox::Information, this, ApplicationName(),
                        tr("<p>You must use the file extension '%1' when saving.</p>").arg(SaveExtension()));
    // Returns what Save As returns, so a cancelled dialog reports the save as not done.
    return SaveDocumentAs();
}

bool CCmnMainWindowEx::SaveDocument(const QString&)
{
    return true;
}

void CCmnMainWindowEx::SaveFileState(const QString&)
{
}

bool CCmnMainWindowEx::QuerySaveChanges(bool& save)
{
    // The default answers "go on without saving"; an override returning false cancels
    // MaybeSaveChanges and with it the close.
    save = false;
    return true;
}

void CCmnMainWindowEx::OnCurrentFileChanged()
{
}

void CCmnMainWindowEx::OpenFileDialog()
{
    // Without an Open action the dialog is never shown this way.
    if (m_openAction)
        Action_App_FileOpen_Triggered();
}

bool CCmnMainWindowEx::SaveDocumentAs()
{
    // With no document there is nothing to save, and the caller goes on as if saved.
    if (!HasDocument())
        return true;
    // The dialog adds the extension to a name typed without one before it asks
    // about replacing a file, so that "herd" cannot replace "herd.vor" unasked; a
    // name that still has none is refused by the check below.
    const QString name = CmnGetSaveFileName(this, m_saveAsCaption, QString(), m_saveAsFilter, SaveExtension());
    // Cancel returns false; reached through MaybeSaveChanges, this keeps the window open.
    if (name.isEmpty())
        return false;
    if (!CmnCheckFileNameExtension(QFileInfo(name).suffix(), m_saveAsFilter, this))
        return false;
    const bool saved = SaveToFile(name, false);
    // The bookmark is made whether or not the save succeeded.
    if (CmnIsSandboxed())
        CmnCreateSecurityScopedBookmark(name);
    return saved;
}

bool CCmnMainWindowEx::MaybeSaveChanges()
{
    if (!HasDocument())
        return true;
    bool save = false;
    if (!QuerySaveChanges(save))
        return false;
    if (save)
        return SaveToFile(m_currentFile, true);
    // The view of the file is remembered even when its data is not saved.
    SaveFileState(m_currentFile);
    return true;
}

QString CCmnMainWindowEx::AboutBoxExtraText()
{
    return QString();
}

QStringList CCmnMainWindowEx::ImportCommands()
{
    return QStringList();
}

void CCmnMainWindowEx::UpdateActions()
{
    const bool fDocument = HasDocument();
    if (m_closeAction)
        m_closeAction->setEnabled(fDocument);
    if (m_saveAction)
        m_saveAction->setEnabled(fDocument && !m_currentExtension.isEmpty() && m_currentExtension == SaveExtension());
    if (m_saveAsAction)
        m_saveAsAction->setEnabled(fDocument);
    // Null entries in either list are skipped.
    for (QAction* action : qAsConst(m_documentActions))
        if (action)
            action->setEnabled(fDocument);
    for (QAction* action : qAsConst(m_furtherDocumentActions))
        if (action)
            action->setEnabled(fDocument);
}

QString CCmnMainWindowEx::AboutBoxAppText()
{
    return QString();
}

// ---- Building the window ---------------------------------------------------

void CCmnMainWindowEx::CreateNewAction(const QString& text, const QString& statusTip)
{
    m_newAction = MakeAction(text, statusTip);
    m_newAction->setShortcuts(QKeySequence::New);
    connect(m_newAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_FileNew_Triggered);
}

void CCmnMainWindowEx::CreateOpenAction(const QString& text, const QString& statusTip, const QString& caption,
                                        const QString& filter)
{
    m_openAction = MakeAction(text, statusTip);
    m_openAction->setShortcuts(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_FileOpen_Triggered);
    m_openCaption = caption;
    // An empty filter takes the descriptor's default open filter; the same rule holds for the save
    // filter.
    m_openFilter = filter.isEmpty() ? CmnAppDescriptor()->OpenFilter() : filter;
}

void CCmnMainWindowEx::CreateSaveActions(const QString& saveText, const QString& saveTip, const QString& saveAsText,
                                         const QString& saveAsTip, const QString& caption, const QString& filter)
{
    m_saveAction = MakeAction(saveText, saveTip);
    m_saveAction->setShortcuts(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_SaveFile_Triggered);
    m_saveAsAction = MakeAction(saveAsText, saveAsTip);
    m_saveAsAction->setShortcuts(QKeySequence::SaveAs);
    connect(m_saveAsAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_SaveAsFile_Triggered);
    m_saveAsCaption = caption;
    m_saveAsFilter = filter.isEmpty() ? CmnAppDescriptor()->SaveFilter() : filter;
}

void CCmnMainWindowEx::CreateCloseAction(const QString& text, const QString& statusTip)
{
    m_closeAction = MakeAction(text, statusTip);
    m_closeAction->setShortcuts(QKeySequence::Close);
    connect(m_closeAction, &QAction::triggered, this, &CCmnMainWindowEx::Action_App_CloseFile_Triggered);
}

void CCmnMainWindowEx::SetSaveAsWarning(const QString& html, int messageId)
{
    // Shown by the Save As slot only while Save is enabled; the id travels in the message box
    // parameters.
    m_saveAsWarning = html;
    m_saveAsWarningMessageId = messageId;
}

void CCmnMainWindowEx::AddStartAction(QAction* action, const QString& welcomeText)
{
    // FileMenu adds only the action, skipping null ones.
    m_startActions.append({action, welcomeText});
}

void CCmnMainWindowEx::AddDocumentAction(QAction* action)
{
    // Enabled and disabled with the document by UpdateActions, and placed in the File menu's save
    // group.
    m_documentActions.append(action);
}

void CCmnMainWindowEx::AddFurtherDocumentAction(QAction* action)
{
    // Placed in a group of their own after the save group, and toggled with the document as well.
    m_furtherDocumentActions.append(action);
}

QMenu* CCmnMainWindowEx::FileMenu()
{
    // Built on the first call and then reused, so actions created or added later never reach the
    // menu. Groups run new/open/start, save/save as/document, further actions, close; a separator
    // precedes a group only when the menu already has entries, so none leads the menu.
    if (m_fileMenu)
        return m_fileMenu;
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    if (m_newAction)
        m_fileMenu->addAction(m_newAction);
    if (m_openAction)
        m_fileMenu->addAction(m_openAction);
    for (const CCmnStartAction& start : qAsConst(m_startActions))
        if (start.action)
            m_fileMenu->addAction(start.action);
    if (m_saveAction || m_saveAsAction || !m_documentActions.isEmpty())
    {
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        if (m_saveAction)
            m_fileMenu->addAction(m_saveAction);
        if (m_saveAsAction)
            m_fileMenu->addAction(m_saveAsAction);
        for (QAction* action : qAsConst(m_documentActions))
            m_fileMenu->addAction(action);
    }
    if (!m_furtherDocumentActions.isEmpty())
    {
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        for (QAction* action : qAsConst(m_furtherDocumentActions))
            m_fileMenu->addAction(action);
    }
    if (m_closeAction)
    {
        if (!m_fileMenu->isEmpty())
            m_fileMenu->addSeparator();
        m_fileMenu->addAction(m_closeAction);
    }
    return m_fileMenu;
}

void CCmnMainWindowEx::FinishFileMenu()
{
    QMenu* menu = FileMenu();
    // Recent files appear only with an Open action. The separator before them is kept in the slot
    // after the last file entry, so UpdateRecentFileActions can hide it while the list is empty.
    if (m_openAction)
    {
        if (!menu->isEmpty())
            m_recentFileActions[MaxRecentFiles] = menu->addSeparator();
        for (int i = 0; i < MaxRecentFiles; ++i)
            menu->addAction(m_recentFileActions[i]);
        UpdateRecentFileActions();
    }
    // Exit always ends the menu, after its own separator.
    menu->addSeparator();
    menu->addAction(m_exitAction);
}

QMenu* CCmnMainWindowEx::MenuByName(const QString& title)
{
    // Menus are created at the end of the menu bar on first request and looked up by title after
    // that, so they stand in order of first request.
    if (QMenu* menu = m_namedMenus.value(title))
        return menu;
    QMenu* menu = menuBar()->addMenu(title);
    m_namedMenus.insert(title, menu);
    return menu;
}

void CCmnMainWindowEx::AddMenuItem(const QString& title, const CCmnMenuItem& item)
{
    // Stored only; they appear when RebuildNamedMenus runs, and a title with no menu from
    // MenuByName is skipped by that rebuild.
    m_namedBaseItems[title].append(item);
}

void CCmnMainWindowEx::RebuildNamedMenus()
{
    // Each menu is cleared and refilled from its base entries alone; entries added to a menu by
    // other code are dropped here.
    for (auto it = m_namedMenus.constBegin(); it != m_namedMenus.constEnd(); ++it)
    {
        if (!it.value())
            continue;
        it.value()->clear();
        CmnAddMenuItems(it.value(), m_namedBaseItems.value(it.key()), false);
    }
}

QMenu* CCmnMainWindowEx::HelpMenu()
{
    // Created on the first call, behind a menu-bar separator, and reused after that.
    if (!m_helpMenu)
    {
        menuBar()->addSeparator();
        m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    }
    return m_helpMenu;
}

void CCmnMainWindowEx::FillHelpMenu()
{
    QMenu* menu = HelpMenu();
    // Divides these entries from any a subclass put in the menu first.
    if (!menu->isEmpty())
        menu->addSeparator();
    // Null entries are left out; the toolkit shows one separator where two meet.
    const QList<QAction*> entries{m_helpIndexAction,          m_helpFaqAction,          m_helpUserGuideAction,
                                  nullptr,                    m_helpSupportAction,      nullptr,
                                  m_aboutAction,              m_helpReleaseNotesAction, m_helpRevisionHistoryAction};
    // Runs in step with the list: true at indices 3 and 5, so the menu reads index, FAQ, guide,
    // then support, then about, release notes, revision history. Both must keep the same length,
    // since the loop indexes this array by the list's size.
    static const bool separators[] = {false, false, false, true, false, true, false, false, false};
    for (int i = 0; i < entries.size(); ++i)
    {
        if (separators[i])
            menu->addSeparator();
        else if (entries.at(i))
            menu->addAction(entries.at(i));
    }
}

void CCmnMainWindowEx::RestoreWindowState()
{
    QSettings settings;
    const QByteArray state = settings.value(QLatin1String(WindowStateKey)).toByteArray();
    // No saved state: the placement is skipped as well and the window only maximises.
    if (state.isEmpty())
    {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // As the dialogs' remembered geometries: brought inside the screen that holds it,
    // no larger than that screen, or onto the primary screen when the monitor it was
    // left on is no longer attached.
    CCmnWindowPlacement().RememberGeometry(QLatin1String(PlacementKey)).Restore(this);
    // Docks and tool bars are restored after the geometry; version 0 must match the one closeEvent
    // saves with, or restoreState refuses the data.
    restoreState(state, 0);
}

void CCmnMainWindowEx::CreateMessagesDock()
{
    m_messagesDock = new CCmnDockWidget(tr("Messages"), this);
    // saveState and restoreDockWidget find the dock by this name, so changing it loses its
    // remembered place.
    m_messagesDock->setObjectName(QStringLiteral("dw-messages"));
    m_messagesDock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_messagesList = new CCmnListWidget(m_messagesDock);
    // An import can leave tens of thousands of messages: the list lays out only those
    // in sight.
    CCmnOneLineItemDelegate::Install(m_messagesList);
    m_messagesDock->setWidget(m_messagesList);
    // restoreDockWidget succeeds when an earlier restoreState held this dock, so the dock can be
    // made after RestoreWindowState; otherwise it docks at the bottom.
    if (!restoreDockWidget(m_messagesDock))
        addDockWidget(Qt::BottomDockWidgetArea, m_messagesDock);
    // Shown when a load has something to say, whatever the saved state says.
    m_messagesDock->hide();
    CCmnMenuItem item;
    item.action = m_messagesDock->toggleViewAction();
    // The toggle joins the View menu's base entries and shows on the next RebuildNamedMenus.
    AddMenuItem(QStringLiteral("View"), item);
}

void CCmnMainWindowEx::ClearMessages()
{
    if (m_messagesList)
        m_messagesList->clear();
    // An empty panel has nothing to say: it goes away until messages come again, so
    // that a file opened after one with messages does not show a blank panel.
    if (m_messagesDock)
        m_messagesDock->hide();
}

void CCmnMainWindowEx::AddMessages(const QStringList& lines, bool show)
{
    // Does nothing before CreateMessagesDock. Lines are appended even when not shown, so the next
    // show reveals them as well; only a non-empty batch with show set opens the dock.
    if (!m_messagesList)
        return;
    m_messagesList->addItems(lines);
    if (!lines.isEmpty() && show && m_messagesDock)
        m_messagesDock->show();
}

void CCmnMainWindowEx::AddMessage(const QString& line, bool show)
{
    AddMessages(QStringList{line}, show);
}

// ---- Recently used files and the current file ------------------------------

QStringList CCmnMainWindowEx::RecentFiles()
{
    // Read from the settings on every call with no copy kept; a missing key gives an empty list.
    return QSettings().value(QLatin1String(RecentFilesKey)).toStringList();
}

void CCmnMainWindowEx::AddToRecentFiles(const QString& path)
{
    QStringList files = RecentFiles();
    // Matching is by exact string. If MaxRecentFiles were 4, [a,b,c,d] plus c gives [c,a,b,d];
    // plus e gives [e,a,b,c,d], trimmed to [e,a,b,c].
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    QSettings().setValue(QLatin1String(RecentFilesKey), files);
    UpdateRecentFileActions();
}

void CCmnMainWindowEx::UpdateRecentFileActions()
{
    const QStringList files = RecentFiles();
    // Capped by the action count, in case the stored list is longer than MaxRecentFiles.
    const int shown = qMin(files.size(), int(MaxRecentFiles));
    for (int i = 0; i < MaxRecentFiles; ++i)
    {
        QAction* action = m_recentFileActions[i];
        if (i < shown)
        {
            // The number is the shortcut letter; an "&" in the file's name is shown as it is.
            action->setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(CmnMenuTextEscape(QFileInfo(files.at(i)).fileName())));
            // The full path rides in the action's data, which Action_OpenMRU reads back.
            action->setData(files.at(i));
            action->setVisible(true);
        }
        else
        {
            action->setVisible(false);
        }
    }
    // Present only when FinishFileMenu added a separator; hidden when no file is listed.
    if (QAction* separator = m_recentFileActions[MaxRecentFiles])
        separator->setVisible(shown > 0);
}

QString CCmnMainWindowEx::MostRecentFile()
{
    const QStringList files = RecentFiles();
    // The first entry is the newest.
    return files.isEmpty() ? QString() : files.first();
}

QString CCmnMainWindowEx::TakeUnfinishedOpening()
{
    QSettings settings;
    const QString path = settings.value(QLatin1String(OpeningKey)).toString();
    // Removed and synced at once, so the same path is reported only once even if the process ends
    // soon after.
    if (settings.contains(QLatin1String(OpeningKey)))
    {
        settings.remove(QLatin1String(OpeningKey));
        settings.sync();
    }
    // Empty when no opening was left unfinished.
    return path;
}

CCmnOpeningMark::CCmnOpeningMark(const QString& path)
{
    // Written and synced before the load starts, so it survives if the load ends the process; the
    // destructor removes it on any scope exit, including an exception.
    QSettings settings;
    settings.setValue(QLatin1String(OpeningKey), path);
    settings.sync();
}

CCmnOpeningMark::~CCmnOpeningMark()
{
    QSettings settings;
    settings.remove(QLatin1String(OpeningKey));
    settings.sync();
}

void CCmnMainWindowEx::SetCurrentFile(const QString& path, const QString& title)
{
    m_currentFile = path;
    // Kept lower-case for the Save checks.
    m_currentExtension = CmnFileExtension(path).toLower();
    if (!title.isEmpty())
    {
        setWindowFilePath(QString());
        setWindowTitle(ApplicationName() + QStringLiteral(" - ") + title);
    }
    else
    {
        QString display = path;
        // A new, unsaved document shows as "untitled." plus the save extension, for example
        // "untitled.abc".
        if (display.isEmpty() && HasDocument() && !SaveExtension().isEmpty())
            display = QStringLiteral("untitled.") + SaveExtension();
        if (!display.isEmpty())
        {
            // Cleared first, so that the title refreshes even for the same name.
            setWindowTitle(QString());
            setWindowFilePath(QString());
            setWindowFilePath(display);
        }
        else
        {
            setWindowFilePath(QString());
            setWindowTitle(ApplicationName());
        }
    }
    // Called after the title is set, with m_currentFile already updated.
    OnCurrentFileChanged();
}

void CCmnMainWindowEx::ShowBusyState(QStatusBar* bar)
{
    if (!bar)
        return;
    // Any busy count of one or more shows the busy text.
    bar->showMessage(CmnBusyCount() >= 1 ? tr("Busy... please wait") : tr("Ready"));
}

QString CCmnMainWindowEx::FileSettingsGroup(const QString& name)
{
    // Per-file settings sit in a group built from "filesettings" and the given name.
    return CmnSettingsListKey(QStringLiteral("filesettings"), name);
}

// ---- Slots -------------------------------------------------------------------

void CCmnMainWindowEx::Action_App_FileNew_Triggered()
{
    NewDocument();
}

void CCmnMainWindowEx::Slot_FileName_Dropped(const QString& fileName)
{
    // An empty name is ignored; for a real one the bookmark is made whatever LoadDocument
    // returned.
    if (fileName.isEmpty())
        return;
    LoadDocument(fileName, 0);
    if (CmnIsSandboxed())
        CmnCreateSecurityScopedBookmark(fileName);
}

void CCmnMainWindowEx::Action_App_FileOpen_Triggered()
{
    const QString path = CmnGetOpenFileName(this, m_openCaption, QString(), m_openFilter);
    // Cancel gives an empty path and nothing happens.
    if (path.isEmpty())
        return;
    LoadDocument(path, 0);
    if (CmnIsSandboxed())
        CmnCreateSecurityScopedBookmark(path);
}

void CCmnMainWindowEx::Action_App_CloseFile_Triggered()
{
    CloseDocument();
}

void CCmnMainWindowEx::Action_App_SaveFile_Triggered()
{
    // Repeats the test that enables Save, so a direct call cannot save a file of another kind in
    // place.
    if (HasDocument() && !m_currentExtension.isEmpty() && m_currentExtension == SaveExtension())
        SaveToFile(m_currentFile, false);
}

void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered()
{
    // The warning is shown only while Save in place is possible; anything but OK leaves without
    // opening the save dialog.
    if (m_saveAction && m_saveAction->isEnabled() && !m_saveAsWarning.isEmpty())
    {
        CCmnMessageBoxParams params;
        params.messageId = m_saveAsWarningMessageId;
        const QString text =
            m_saveAsWarning + tr("<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>");
        if (CmnMessageBoxOkCancel(QMessageBox::Question, true, this, ApplicationName(), text, &params) !=
            QMessageBox::Ok)
            return;
    }
    SaveDocumentAs();
}

void CCmnMainWindowEx::Action_OpenMRU()
{
    // sender is the recent-file action that fired; a direct call has none and does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    LoadDocument(action->data().toString(), 0);
}

QString CCmnMainWindowEx::AboutBoxYearText(const QString& buildDate, int firstYear)
{
    const CCmnDate built = CCmnDate::Parse(buildDate, QStringLiteral("yyyy/mm/dd"), ECmnCalendar::Gregorian);
    // An unparsed build date counts as the first year. With first year F and a later build year B
    // the text is "F-B"; an equal year gives just "F".
    const int buildYear = built.IsEmpty() ? firstYear : built.FirstYear(ECmnCalendar::Gregorian);
    if (buildYear == firstYear)
        return QString::number(firstYear);
    return QStringLiteral("%1-%2").arg(firstYear).arg(buildYear);
}

QString CCmnMainWindowEx::AboutBoxToolkitText(const QString& builtWith, const QString& runningOn)
{
    QString text = QStringLiteral(" (") + builtWith;
    // Both toolkit versions are shown only when they differ: built "X" running "Y" gives " (X/Y)",
    // equal ones give " (X)".
    if (runningOn != builtWith)
        text += QStringLiteral("/") + runningOn;
    return text + QStringLiteral(")");
}

QString CCmnMainWindowEx::AboutBoxText()
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    const QString name = descriptor->ApplicationName();
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text); };

    QString first = name + QStringLiteral(", v") + descriptor->fullVersion;
    const QString edition = tr("desktop edition");
    // A translation that blanks the edition drops it together with its comma.
    if (!edition.isEmpty())
        first += QStringLiteral(", ") + edition;
    first += QStringLiteral(" ") + tr("-") + QStringLiteral(" ") + tr("pedigrees for breeders");
    QString text = paragraph(first);

    text += paragraph(tr("Keeps the register of your animals with their sires and dams, and draws and prints "
                         "their pedigree charts."));

    const QString rights =
        tr("%1 Copyright &copy; %2 %3. All rights reserved.")
            .arg(name, AboutBoxYearText(descriptor->buildDate, descriptor->firstPublicationYear),
                 descriptor->organizationName.toHtmlEscaped());
    if (!rights.isEmpty())
        text += paragraph(rights);
    if (!descriptor->webSiteAddress.isEmpty())
        text += paragraph(tr("On the web: %1").arg(descriptor->webSiteAddress.toHtmlEscaped()));

    text += tr("<p>Your pedigree data is years of work: keep copies of your data files in a safe place.</p>");
    text += tr("<p>%1 is built with the Qt toolkit and the zlib compression library.</p>").arg(name);
    text += tr("<p>The names of breeds, societies and products mentioned belong to their owners.</p>");

    text += AboutBoxAppText();
    text += AboutBoxExtraText();

    const CCmnDate built = CCmnDate::Parse(descriptor->buildDate, QStringLiteral("yyyy/mm/dd"), ECmnCalendar::Gregorian);
    // The build date comes from the descriptor, and the compile-time toolkit version is set beside
    // the running one.
    text += tr("<p><small>Built on %1, build series %2, with the Qt toolkit")
                .arg(built.ToString(QStringLiteral("dd mmmm yyyy"), ECmnCalendar::Gregorian), QStringLiteral("2.3"));
    text += AboutBoxToolkitText(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
    text += tr(".</small></p>");
    return text;
}

void CCmnMainWindowEx::Action_App_About_Triggered()
{
    // As the toolkit's about box: the window's icon, the text and one OK button, shown
    // and placed like every other box.
    CCmnMessageBoxEx box(this);
    box.setWindowTitle(tr("About %1").arg(CmnAppDescriptor()->ApplicationName()));
    box.setTextFormat(Qt::RichText);
    box.setText(AboutBoxText());
    const QIcon icon = windowIcon();
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and closing the box both answer OK.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void CCmnMainWindowEx::Action_App_HelpIndex_Triggered()
{
    // Each help slot passes the window as the parent of any message the help call shows.
    CmnShowHelpPageInteractive(this, QStringLiteral("index.html"));
}

void CCmnMainWindowEx::Action_App_HelpFAQ_Triggered()
{
    CmnShowHelpPageInteractive(this, QStringLiteral("faq.html"));
}

void CCmnMainWindowEx::Action_App_HelpUserGuidePDF_Triggered()
{
    CmnOpenUserGuideInteractive(this);
}

void CCmnMainWindowEx::Action_App_HelpSupport_Triggered()
{
    CmnShowHelpPageInteractive(this, QStringLiteral("support.html"));
}

void CCmnMainWindowEx::Action_App_HelpReleaseNotes_Triggered()
{
    CmnShowHelpPageInteractive(this, QStringLiteral("releasenotes.html"));
}

void CCmnMainWindowEx::Action_App_HelpRevisionHistory_Triggered()
{
    CmnShowHelpPageInteractive(this, QStringLiteral("revisionhistory.html"));
}

void CCmnMainWindowEx::closeEvent(QCloseEvent* event)
{
    // A cancelled or failed save ignores the event: the window stays open and nothing is stored.
    if (!MaybeSaveChanges())
    {
        event->ignore();
        return;
    }
    // Placement and dock state are saved only on a close that goes ahead; version 0 pairs with
    // RestoreWindowState.
    CCmnWindowPlacement().RememberGeometry(QLatin1String(PlacementKey)).Save(this);
    QSettings().setValue(QLatin1String(WindowStateKey), saveState(0));
    CCmnMainWindow::closeEvent(event);
}

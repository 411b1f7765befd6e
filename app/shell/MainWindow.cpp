/*
 * Runs the document commands of the main window: creating, opening, importing, exporting and
 * saving the pedigree data file, closing it, and the preferences and document settings dialogs.
 * LoadDocument decides by extension between a compressed native load, which also reads the
 * settings sections into a bundle, and an import into a new document. It then picks the remembered
 * view state by the file's base name and passes the document, bundle and state through
 * AttachDocument to the central document widget. m_document and the widget's document are set
 * together, and ResetDocumentWidget clears both. Every new, loaded or imported document starts
 * from m_defaultDocumentSettings, which are read from the settings store at construction.
 * SaveDocument writes through a safe save and clears both modified flags only when the write
 * succeeded.
 */
#include "app/shell/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentNewParamsDialog.h"
#include "app/document/DocumentSettingsDialog.h"
#include "app/shell/DocumentWidget.h"
#include "app/shell/PreferencesDialog.h"
#include "breeding/legacy/reader/BioLegacyFileSuffixes.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/shell/CmnInbuiltSampleSelectDialog.h"
#include "common/text/CmnAccessiblePath.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnFileName.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnSafeSave.h"
#include "common/text/CmnSandbox.h"
#include "common/text/CmnSecurityScopedBookmarks.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"
#include "common/widgets/CmnBusyCursor.h"
#include "common/widgets/CmnFileDialog.h"
#include "common/widgets/CmnFileTypes.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnProgressDialog.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
// Paths under this resource prefix are the built-in samples; IsInbuiltSampleFile checks the prefix
// with its slash, and such files neither restore nor store a remembered view state.
const QString InbuiltSampleFolder = QStringLiteral(":/inbuiltsample");
const QString InbuiltSamplePrefix = InbuiltSampleFolder + QLatin1Char('/');

// The sample of the kind of animal the terminology in use names, as the first run's
// question set it; none for people, "Other" and words of the user's own.
QString SampleOfTerminology(int set)
{
    // Any set not listed here, including the ones named in the comment above, falls to the default
    // and yields an empty file name.
    switch (set)
    {
    case BioTerminology_Birds:
        return QStringLiteral("bird.vor");
    case BioTerminology_Cats:
        return QStringLiteral("cat.vor");
    case BioTerminology_Cattle:
        return QStringLiteral("cattle.vor");
    case BioTerminology_Dogs:
        return QStringLiteral("dog.vor");
    case BioTerminology_Goats:
        return QStringLiteral("goat.vor");
    case BioTerminology_Horses:
        return QStringLiteral("horse.vor");
    case BioTerminology_Pigs:
        return QStringLiteral("pig.vor");
    case BioTerminology_Rabbits:
        return QStringLiteral("rabbit.vor");
    case BioTerminology_Rats:
        return QStringLiteral("rat.vor");
    case BioTerminology_Sheep:
        return QStringLiteral("sheep.vor");
    default:
        return QString();
    }
}

// Used as the title of every message box in this file.
QString ApplicationName()
{
    return CmnAppDescriptor()->ApplicationName();
}

void ShowWarning(QWidget* parent, const QString& text)
{
    CmnMessageBoxOk(QMessageBox::Warning, parent, ApplicationName(), text);
}

// The section reader reports what it could not read; the rest of the file's settings
// are in the bundle all the same.
void AppendWarning(QString& warning, const QString& more)
{
    // Joins non-empty parts with a blank line between them: "A" followed by "B" gives "A\n\nB". An
    // empty part leaves the text untouched, so no stray separator appears.
    if (more.isEmpty())
        return;
    if (!warning.isEmpty())
        warning += QStringLiteral("\n\n");
    warning += more;
}
}

// The order matters: the widget must exist before the default settings are exchanged (that
// exchange also covers the widget), and the actions must exist before the menus that add them.
CMainWindow::CMainWindow()
{
    // Set before RestoreWindowState and read after it to decide whether the messages dock is
    // created.
    m_fMessagesDockWanted = true;

    m_preferencesButton = new CCmnPushButton;
    QList<CCmnWidgetOrLayout> extraButtons{CCmnWidgetOrLayout{m_preferencesButton, nullptr}};
    // The document settings button and action exist only when the application can save files; the
    // later null checks on them depend on this.
    if (!CmnAppDescriptor()->SaveExtension().isEmpty())
    {
        m_documentSettingsButton = new CCmnPushButton;
        extraButtons.append(CCmnWidgetOrLayout{m_documentSettingsButton, nullptr});
    }
    // The buttons go to the widget as items at the start of its tool row before they have actions;
    // CreateActions attaches the actions to them through SetAction.
    m_documentWidget = new CDocumentWidget(this, extraButtons);
    m_documentWidget->setObjectName(QStringLiteral("documentwidget"));
    connect(m_documentWidget, &CDocumentWidget::SignalFileNameDropped, this, &CMainWindow::Slot_FileName_Dropped);
    setCentralWidget(m_documentWidget);
    setWindowIcon(QIcon(CmnAppDescriptor()->IconResource()));

    LoadDefaultDocumentSettings();
    m_documentWidget->RefreshAfterPreferences(false);
    m_documentWidget->update();

    CreateActions();
    BuildMenus();

    RestoreWindowState();
    if (m_fMessagesDockWanted)
        CreateMessagesDock();

    UpdateActions();
    // Gives the widget a null document with the default settings, so the window starts with no
    // file open.
    ResetDocumentWidget();
    SetCurrentFileName(QString());

    setUnifiedTitleAndToolBarOnMac(true);
    CmnAssignMenuMnemonics(menuBar());
    // The Record and View menus are filled again as files open and close and the
    // chart's texts follow the terms.
    CmnKeepMenuMnemonics(menuBar());
    // The widget keeps these menus and hands them to its host at every SetDocument, so they are
    // passed only after they are rebuilt.
    RebuildNamedMenus();
    m_documentWidget->SetSavedMenus(NamedMenus(), NamedBaseItems());
}

CMainWindow::~CMainWindow()
{
    // Detaches the document from the widget while both still exist.
    ResetDocumentWidget();
}

void CMainWindow::CreateActions()
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    const QString typeName = CCmnDocument::DocumentTypeName(*descriptor);
    // Chooses the article from the first letter only: a type name starting with "A" gets "an" and
    // every other name gets "a".
    const QString article =
        typeName.left(1).toUpper() == QLatin1String("A") ? QStringLiteral("an") : QStringLiteral("a");
    const QString noun = descriptor->documentNoun;
    // New, Save, Save As and the document settings action exist only when there is a save
    // extension; Open and Close always exist.
    const bool fCanSave = !descriptor->SaveExtension().isEmpty();

    if (fCanSave)
        CreateNewAction(tr("&New..."), tr("Create a new %1").arg(typeName));
    CreateOpenAction(tr("&Open..."), tr("Open %1 %2").arg(article, typeName),
                     tr("Open %1").arg(CmnToTitleCase(noun)), QString());
    if (fCanSave)
        CreateSaveActions(tr("Save"), tr("Save %1").arg(noun), tr("Save As..."), tr("Save as a new %1").arg(noun),
                          tr("Save As %1").arg(CmnToTitleCase(noun)), QString());
    CreateCloseAction(tr("Close"), tr("Close %1").arg(noun));

    const QString preferencesTip =
        QStringLiteral("View/modify %1").arg(descriptor->PreferencesName(false).toLower());
    m_preferencesAction = new QAction(descriptor->PreferencesName(true) + QStringLiteral("..."), this);
    m_preferencesAction->setStatusTip(preferencesTip);
    m_preferencesAction->setToolTip(preferencesTip);
    m_preferencesAction->setShortcuts(QKeySequence::Preferences);
    connect(m_preferencesAction, &QAction::triggered, this, &CMainWindow::Action_App_Preferences_Triggered);
    m_preferencesButton->SetAction(m_preferencesAction);

    if (fCanSave)
    {
        const QString settingsTip =
            QStringLiteral("View/modify %1").arg(descriptor->DocumentSettingsName(false).toLower());
        m_documentSettingsAction = new QAction(descriptor->DocumentSettingsName(true) + QStringLiteral("..."), this);
        m_documentSettingsAction->setStatusTip(settingsTip);
        m_documentSettingsAction->setToolTip(settingsTip);
        connect(m_documentSettingsAction, &QAction::triggered, this,
                &CMainWindow::Action_App_DocumentSettings_Triggered);
        if (m_documentSettingsButton)
            m_documentSettingsButton->SetAction(m_documentSettingsAction, descriptor->DocumentSettingsName(false));
    }

    SetSaveAsWarning(
        tr("<p><b>Important Note!</b></p><p>In normal usage you should <b>not</b> normally use the 'Save As' "
           "option.</p><p>If you just want to save any new pedigree data you have just added, use <b>Save</b> "
           "rather than <b>Save As</b>. That will save everything to the same pedigree data file you already have "
           "open. It is only by keeping all the pedigree data together in one file that you can then refer to the "
           "ancestors of one pedigree from another.</p><p>In normal usage the only reason to use 'Save As' is when "
           "you want to make a copy of your entire pedigree data file.</p>"),
        7);

    auto* openSample = new QAction(tr("Open Sample Pedigree Data File..."), this);
    openSample->setStatusTip(tr("Load sample pedigree data file"));
    connect(openSample, &QAction::triggered, this, &CMainWindow::Action_App_FileOpenSample_Triggered);
    AddStartAction(openSample, QStringLiteral("Open a sample pedigree data file"));

    auto* importText = new QAction(tr("Import Text/CSV Data..."), this);
    importText->setStatusTip(tr("Imports data from an external text/CSV file"));
    connect(importText, &QAction::triggered, this, &CMainWindow::Action_App_FileOpenImport_Triggered);
    AddStartAction(importText, QStringLiteral("Import from a text/CSV file"));

    auto* importKestrova = new QAction(tr("Import From Kestrova..."), this);
    importKestrova->setStatusTip(tr("Imports data from a Kestrova data file"));
    connect(importKestrova, &QAction::triggered, this, &CMainWindow::Action_App_FileOpenLegacy_Triggered_KV);
    AddStartAction(importKestrova, QStringLiteral("Import from Kestrova"));

    auto* importLothmere = new QAction(tr("Import From Lothmere..."), this);
    importLothmere->setStatusTip(tr("Imports data from a Lothmere data file"));
    connect(importLothmere, &QAction::triggered, this, &CMainWindow::Action_App_FileOpenLegacy_Triggered_LM);
    AddStartAction(importLothmere, QStringLiteral("Import from Lothmere"));
    // ImportCommands returns the captions of these three actions in this order; the sample action
    // is not among them.
    m_importActions = {importText, importKestrova, importLothmere};

    auto* exportData = new QAction(tr("Export Data..."), this);
    exportData->setStatusTip(tr("Exports data as a text/CSV file"));
    connect(exportData, &QAction::triggered, this, &CMainWindow::Action_App_FileSaveExport_Triggered);
    AddDocumentAction(exportData);
}

void CMainWindow::BuildMenus()
{
    QMenu* fileMenu = FileMenu();
    // Adds a separator only when the menu already holds entries, so an empty File menu does not
    // begin with one.
    if (!fileMenu->isEmpty())
        fileMenu->addSeparator();
    fileMenu->addAction(m_preferencesAction);
    if (m_documentSettingsAction)
        fileMenu->addAction(m_documentSettingsAction);
    // Notes and hints that send the user to these commands name the menu they are on
    // (on macOS the toolkit moves Preferences to the application menu, which the
    // notes name already).
    const QString fileMenuName = CmnRemoveMnemonic(fileMenu->title());
#if !defined(Q_OS_MACOS)
    CmnSetPreferencesMenuName(fileMenuName);
#endif
    // An empty name stands for the case where no document settings command exists.
    CmnSetDocumentSettingsMenuName(m_documentSettingsAction ? fileMenuName : QString());
    FinishFileMenu();
    // Called for the Record and View menus before the Help menu is filled; the returned menus are
    // not used here.
    MenuByName(QStringLiteral("Record"));
    MenuByName(QStringLiteral("View"));
    FillHelpMenu();
}

void CMainWindow::Action_App_FileOpenSample_Triggered()
{
    // The save question for the open file comes later, inside LoadDocument, because Load_Example
    // does not carry Load_NoSaveQuestion.
    CCmnInbuiltSampleSelectDialog dialog(InbuiltSampleFolder, this);
    // The user who said which animals they keep finds the sample of that kind chosen.
    dialog.SelectDataFile(SampleOfTerminology(BioTerminologySettings()->Set()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty choice fails in the load with its open error.
    LoadDocument(dialog.SelectedPath(), Load_Example);
}

void CMainWindow::Action_App_FileOpenImport_Triggered()
{
    // The question comes before the file dialog, so a cancel leaves everything as it was.
    // Load_NoSaveQuestion then keeps LoadDocument from asking a second time.
    if (!MaybeSaveChanges())
        return;
    const QString path = CmnGetOpenFileName(this, tr("Import Text/CSV Data"), QString(), CmnTextFileDialogFilter());
    if (path.isEmpty())
        return;
    LoadDocument(path, Load_NoSaveQuestion);
}

void CMainWindow::Action_App_FileSaveExport_Triggered()
{
    m_documentWidget->ExportData();
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_KV()
{
    ImportChosenFile(tr("Import From Kestrova"), BioLegacyKvFileFilter());
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_LM()
{
    ImportChosenFile(tr("Import From Lothmere"), BioLegacyLmFileFilter());
}

void CMainWindow::ImportChosenFile(const QString& title, const QString& filter)
{
    // Same order as the text import: first the save question, then the file dialog, then a load
    // that does not ask again.
    if (!MaybeSaveChanges())
        return;
    const QString path = CmnGetOpenFileName(this, title, QString(), filter);
    if (path.isEmpty())
        return;
    LoadDocument(path, Load_NoSaveQuestion);
    // In a sandbox the chosen path gets a security-scoped bookmark after the load call, whatever
    // that call returned.
    if (CmnIsSandboxed())
        CmnCreateSecurityScopedBookmark(path);
}

void CMainWindow::Action_App_Preferences_Triggered()
{
    CPreferencesDialog dialog(this);
    // The dialog edits a copy of the global preferences; they change only through MakeGlobal after
    // the user accepts.
    dialog.LoadFromGlobals();
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.MakeGlobal();
    // The user fields may now bear names the new terminology uses.
    m_documentWidget->RefreshAfterPreferences(true);
    m_documentWidget->update();
}

void CMainWindow::Action_App_DocumentSettings_Triggered()
{
    // With a document open, the dialog edits the widget's bundle in force. With no document, it
    // edits the defaults that new documents and loads start from.
    if (m_document)
    {
        CDocumentSettingsDialog dialog(m_document, this);
        m_documentWidget->GetSettingsBundle(dialog.m_bundle);
        dialog.m_defaults = m_defaultDocumentSettings;
        if (dialog.exec() != QDialog::Accepted)
            return;
        CDocumentSettingsBundle current;
        // Compares the result with the bundle in force. An unchanged result returns without a
        // progress dialog and without marking the settings modified.
        m_documentWidget->GetSettingsBundle(current);
        if (dialog.m_bundle == current)
            return;
        CCmnBusyScope busy;
        CCmnProgressDialog progress(this);
        progress.Init(tr("Adjusting"));
        progress.EnablePhases();
        // The progress dialog serves as the parent for the document's update bracket, and
        // ApplyDocumentSettings marks the settings modified.
        m_documentWidget->ApplyDocumentSettings(&progress, dialog.m_bundle);
        m_documentWidget->update();
        return;
    }
    const QString noun = CmnAppDescriptor()->documentNoun;
    CmnMessageBoxOk(QMessageBox::Information, this, ApplicationName(),
                    tr("There is no %1 open. Changing the %1 settings will alter the <b>default</b> settings when "
                       "you create a new %1.")
                        .arg(noun));
    CDocumentSettingsDialog dialog(QSharedPointer<CDocument>(), this);
    dialog.m_bundle = m_defaultDocumentSettings;
    dialog.m_defaults = m_defaultDocumentSettings;
    if (dialog.exec() == QDialog::Accepted)
        m_defaultDocumentSettings = dialog.m_bundle;
}

// ---- Document life cycle ---------------------------------------------------

bool CMainWindow::IsInbuiltSampleFile(const QString& path)
{
    // ":/inbuiltsample/dog.vor" matches. ":/inbuiltsamples/x" does not, because the prefix ends
    // with a slash.
    return path.startsWith(InbuiltSamplePrefix);
}

void CMainWindow::LoadDefaultDocumentSettings()
{
    // Direction 0 reads the defaults and 1 writes them; ExchangeDefaultDocumentSettings passes
    // direction != 0 to the exchanger.
    ExchangeDefaultDocumentSettings(0);
}

void CMainWindow::SaveDefaultDocumentSettings()
{
    ExchangeDefaultDocumentSettings(1);
}

void CMainWindow::ExchangeDefaultDocumentSettings(int direction)
{
    CCmnSettingsExchanger root(direction != 0, QSharedPointer<QSettings>());
    CCmnSettingsExchanger group(root, QStringLiteral("defaultdocumentsettings"));
    m_defaultDocumentSettings.ExchangeDefaults(group, CDocumentSettingsBundle());
    // The system fields are refreshed only after a read, so the loaded defaults are brought up to
    // date before they are used.
    if (direction == 0)
        BioRefreshSystemFieldsSettings(m_defaultDocumentSettings.fieldsSettings);
    // The widget's group is exchanged only once the widget exists; the constructor sets it before
    // the first load.
    if (m_documentWidget)
    {
        CCmnSettingsExchanger widgetGroup(root, QStringLiteral("documentwidget"));
        m_documentWidget->ExchangeSettings(widgetGroup);
    }
}

bool CMainWindow::NewDocument()
{
    if (!MaybeSaveChanges())
        return false;
    // Passes 0 where LoadDocument passes its Load_Example bit.
    QSharedPointer<CDocument> document(new CDocument(0));
    {
        // The progress dialog lives in this inner block, so it is gone before the new-fields
        // dialog appears.
        CCmnProgressDialog progress(this);
        progress.Init(tr("Initializing"));
        progress.EnablePhases();
        document->ResetRegister(&progress);
        SetCurrentTitle(tr("New %1").arg(CmnToTitleCase(CmnAppDescriptor()->documentNoun)));
        m_document = document;
        // A new document always starts from the defaults and a fresh view state. If the user
        // declines the fields dialog, it keeps exactly these settings and NewDocument still
        // returns true.
        m_documentWidget->SetDocument(&progress, m_document, m_defaultDocumentSettings, CDocumentStickyState());
        ClearMessages();
        UpdateActions();
    }
    // The user picks the optional fields the new file starts with.
    CDocumentSettingsBundle bundle;
    m_documentWidget->GetSettingsBundle(bundle);
    if (DocumentSetUpNewFields(bundle, this))
    {
        // The new document itself is the parent here, and the apply marks the settings modified;
        // the two calls that follow undo that mark.
        m_documentWidget->ApplyDocumentSettings(this, bundle);
        // The fields are where the new file starts from, not a change to it: a file
        // the user has not touched yet closes without a question.
        m_documentWidget->SetSettingsModified(false);
        m_document->SetModified(false);
        UpdateActions();
        m_documentWidget->update();
    }
    return true;
}

bool CMainWindow::LoadDocument(const QString& path, int flags)
{
    CCmnBusyScope busy;
    // Imports pass Load_NoSaveQuestion because their callers asked before showing the file dialog.
    if (!(flags & Load_NoSaveQuestion) && !MaybeSaveChanges())
        return false;
    // Until the chart and the list are shown: a file that never gets there is not
    // opened by itself at the next start.
    const CCmnOpeningMark opening(path);

    // The native load overwrites only the sections it can read, so an unreadable section keeps the
    // default values; an import fills this same bundle.
    CDocumentSettingsBundle bundle = m_defaultDocumentSettings;
    CDocumentStickyState state;
    QSharedPointer<CDocument> document(new CDocument(flags & Load_Example));
    QScopedPointer<CCmnProgressDialog> progress(new CCmnProgressDialog(this));
    progress->Init(tr("Loading"));
    progress->EnablePhases();

    QString error;
    QString warning;
    QStringList messages;
    bool fImported = false;
    // The file is opened at the mapped path, while the extension test, the file name and the
    // recent list use the path as given.
    const CCmnAccessiblePath accessible(path);
    QFile file(accessible.MappedPath());
    const QString saveExtension = CmnAppDescriptor()->SaveExtension();
    if (!file.open(QIODevice::ReadOnly))
    {
        error = CmnPlainMessageText(accessible.ErrorDetails(tr("Unable to open file"), QString()));
    }
    else if (!saveExtension.isEmpty() && CmnFileExtension(path).toLower() == saveExtension)
    {
        QHash<QString, QByteArray> sections;
        {
            // The compressor is scoped to close before the file does; the sections it read stay in
            // the hash for LoadDocumentSections.
            CCmnIOCompressor compressor(&file, 6, 65500);
            compressor.open(QIODevice::ReadOnly);
            error = document->Load(progress.data(), &warning, &messages, path, &compressor, &sections);
        }
        if (error.isEmpty())
        {
            // What the load repaired is in the warning already; it is the user's to
            // keep by saving or to drop by closing without saving.
            if (document->IsModified())
                AppendWarning(warning, tr("<p>Save the file to keep these corrections, or close it without "
                                          "saving to leave the file as it is.</p>"));
            // A section that cannot be read costs the file only that part: the rest is
            // read, and the user is told which part kept its defaults.
            QStringList unreadParts;
            if (!LoadDocumentSections(bundle, sections, &unreadParts))
                AppendWarning(warning, DocumentUnreadSettingsMessage(unreadParts));
            // A file with more user fields than this build handles is rejected even though it was
            // read; the error path below then shows the text.
            error = CheckUserFieldCount(bundle);
            if (error.isEmpty())
                BioRefreshSystemFieldsSettings(bundle.fieldsSettings);
        }
    }
    else
    {
        // Any other file is imported into the new document.
        fImported = true;
        error = document->ImportFile(progress.data(), &warning, &messages, path, &file, &bundle, this);
    }
    file.close();

    // Any error leaves m_document and the widget untouched. The progress dialog closes first so
    // the message is not hidden under it, and an error text of "!" returns false with no message
    // box.
    if (!error.isEmpty())
    {
        progress->close();
        if (error != QLatin1String("!"))
            ShowWarning(this, error);
        return false;
    }

    if (m_documentWidget)
    {
        // A sample always opens at its first view. Any other file looks up its remembered state by
        // base name: "/data/herd.2020.vor" gives the key "herd", because the base name stops at
        // the first dot.
        state.Reset();
        if (IsInbuiltSampleFile(path))
        {
            state.ResetToFirst();
        }
        else
        {
            const QString baseName = QFileInfo(accessible.MappedPath()).baseName();
            if (!baseName.isEmpty())
                state.Exchange(true, baseName);
        }
    }
    if (!(flags & Load_Example))
    {
        // Only non-example files get a current file name and a place in the recent list; an
        // example is titled without a file name.
        SetCurrentFileName(path);
        AddToRecentFiles(path);
    }
    else
    {
        SetCurrentTitle(tr("Example"));
    }
    AttachDocument(progress.data(), document, bundle, state, messages, warning, flags);
    // An imported file is a new data file: closing or quitting asks to save it.
    if (fImported)
    {
        // Marked after AttachDocument, and UpdateActions runs again so the actions reflect the
        // change.
        document->SetModified(true);
        UpdateActions();
    }
    return true;
}

void CMainWindow::AttachDocument(CCmnProgressDialog* progress, const QSharedPointer<CDocument>& document,
                                 const CDocumentSettingsBundle& bundle, const CDocumentStickyState& state,
                                 const QStringList& messages, const QString& warning, int flags)
{
    m_document = document;
    // The widget receives the same document as m_document before the messages are replaced and the
    // actions updated.
    m_documentWidget->SetDocument(progress, m_document, bundle, state);
    ClearMessages();
    AddMessages(messages, true);
    UpdateActions();
    if (!warning.isEmpty())
    {
        // The progress dialog is closed before the warning so the warning box is not shown beneath
        // it.
        if (progress)
            progress->close();
        ShowWarning(this, warning);
    }
    // For an example with no warning the dialog stays open here; LoadDocument's scoped pointer
    // deletes it when that method returns.
    if (!(flags & Load_Example) && progress)
        progress->close();
}

QStringList CMainWindow::ImportCommands()
{
    QStringList captions;
    for (QAction* action : qAsConst(m_importActions))
        captions.append(action->text());
    return captions;
}

QString CMainWindow::CheckUserFieldCount(const CDocumentSettingsBundle& bundle)
{
    const int count = bundle.fieldsSettings.UserFields().Count();
    // A count equal to MaxUserFields passes, and one more is refused. The chained arg calls fill
    // %1 through %4 in order: product name, the limit, the file's count, and 200.
    if (count <= MaxUserFields)
        return QString();
    return tr("<p>This file has %3 user data fields, but %1 can work with at most %2.</p>"
              "<p>It cannot be opened here; files with up to %4 user data fields need a later version of %1.</p>")
        .arg(CmnAppDescriptor()->ProductName())
        .arg(MaxUserFields)
        .arg(count)
        .arg(200);
}

void CMainWindow::CloseDocument()
{
    // A cancel at the save question keeps the document open and unchanged.
    if (!MaybeSaveChanges())
        return;
    ResetDocumentWidget();
    SetCurrentFileName(QString());
    UpdateActions();
}

void CMainWindow::ResetDocumentWidget()
{
    // The window's pointer and the widget's document are cleared together; the widget gets the
    // defaults and a fresh view state.
    m_document.reset();
    if (m_documentWidget)
        m_documentWidget->SetDocument(this, QSharedPointer<CDocument>(), m_defaultDocumentSettings,
                                      CDocumentStickyState());
}

bool CMainWindow::HasDocument()
{
    return !m_document.isNull();
}

bool CMainWindow::QuerySaveChanges(bool& save)
{
    // Either a changed document or changed settings brings up the question; when both have
    // changed, the text names the document change.
    const bool fDocumentChanged = m_document && m_document->IsModified();
    if (!fDocumentChanged && !m_documentWidget->IsSettingsModified())
    {
        save = false;
        return true;
    }
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    QString text = fDocumentChanged ? tr("<p>The %1 has changed.</p>").arg(descriptor->documentDescription)
                                    : tr("<p>The %1 settings have changed.</p>").arg(descriptor->documentNoun);
    text += tr("<p>Do you want to save the %1?</p>").arg(descriptor->documentNoun);
    const QMessageBox::StandardButton answer =
        CmnMessageBoxYesNoCancel(QMessageBox::Question, 0, this, ApplicationName(), text);
    // Returns false only for Cancel. Otherwise true, with save telling the caller whether to write
    // the file.
    if (answer == QMessageBox::Cancel)
        return false;
    save = answer == QMessageBox::Yes;
    return true;
}

bool CMainWindow::SaveDocument(const QString& path)
{
    // With nothing open there is nothing to write, and the call counts as a success.
    if (!m_document)
        return true;
    CDocumentSettingsBundle bundle;
    // The bundle in force is taken before the write and stored as sections beside the register
    // data.
    m_documentWidget->GetSettingsBundle(bundle);
    CCmnSafeSaveResult result;
    {
        CCmnBusyScope busy;
        CCmnProgressDialog progress(this);
        progress.Init(tr("Saving"));
        progress.EnablePhases();
        // The lambda captures this local copy of the document pointer and writes through it.
        const QSharedPointer<CDocument> document = m_document;
        // The writer returns an error text; a failed compressor open yields the document's write
        // error text.
        result = CmnSafeSave(path, [&](QIODevice& device) {
            const QHash<QString, QByteArray> sections = SaveDocumentSections(bundle);
            CCmnIOCompressor compressor(&device, 6, 65500);
            if (!compressor.open(QIODevice::WriteOnly))
                return CCmnDocument::WriteErrorText();
            return document->Save(&progress, path, &compressor, sections);
        });
    }
    if (!result.error.isEmpty())
    {
        // The previous content is still under the path; the new one stays in memory.
        ShowWarning(this, CmnPlainMessageText(result.error));
        return false;
    }
    // A warning does not fail the save: the file name, the recent list and both modified flags are
    // still updated below.
    if (!result.warning.isEmpty())
        ShowWarning(this, CmnPlainMessageText(result.warning));
    SetCurrentFileName(path);
    AddToRecentFiles(path);
    // Both flags are cleared only on success, so a failed save still brings up the save question
    // at the next close.
    m_document->SetModified(false);
    m_documentWidget->SetSettingsModified(false);
    return true;
}

void CMainWindow::SaveFileState(const QString& path)
{
    // Writes the remembered view state under the same base-name key that LoadDocument reads.
    // Unnamed files and samples are skipped, as on loading.
    if (!m_document || !m_documentWidget)
        return;
    if (path.isEmpty() || IsInbuiltSampleFile(path))
        return;
    const QString key = QFileInfo(path).baseName();
    if (!key.isEmpty())
        m_documentWidget->StickyState().Exchange(false, key);
}

void CMainWindow::UpdateActions()
{
    // Only defers to the base class; it is kept as its own method because this file calls it after
    // every change to the document.
    CCmnMainWindowEx::UpdateActions();
}

void CMainWindow::SetCurrentFileName(const QString& path)
{
    // A file name goes with an empty title and SetCurrentTitle does the opposite, so one of the
    // two is always empty.
    SetCurrentFile(path, QString());
}

void CMainWindow::SetCurrentTitle(const QString& title)
{
    SetCurrentFile(QString(), title);
}

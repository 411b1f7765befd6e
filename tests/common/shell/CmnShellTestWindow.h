/*
 * A main window for the shell tests that builds its File menu from COptions and overrides the
 * document operations so that each of them but HasDocument appends a label to calls. The
 * constructor creates every action before FileMenu and FinishFileMenu build the menu. It then adds
 * the named menus and the help menu, restores the window state, creates the messages dock and
 * refreshes the actions. Tests steer outcomes through failingLoads, fSaveSucceeds and queryAnswer,
 * and then read calls in order. PublishShellTestDescriptor fills an application descriptor and
 * hands it to CmnAppStartup.
 */
#pragma once

// A frame with a pretend document, for the tests of the frame and the start routine:
// it records which document operations ran and answers them as told.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "common/shell/CmnMainWindowEx.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "support/VorlinTestUi.h"

class CShellTestWindow : public CCmnMainWindowEx
{
public:
    // fNew, fOpen and fSave choose whether the New, Open and Save actions are created, and
    // startActions is how many extra Start actions are added.
    struct COptions
    {
        bool fNew = true;
        bool fOpen = true;
        bool fSave = true;
        int startActions = 0;
    };

    CShellTestWindow() : CShellTestWindow(COptions()) {}
    explicit CShellTestWindow(const COptions& options)
    {
        m_fMessagesDockWanted = true;
        if (options.fNew)
            CreateNewAction(QStringLiteral("&New..."), QStringLiteral("Create a new Vorlin file"));
        if (options.fOpen)
            CreateOpenAction(QStringLiteral("&Open..."), QStringLiteral("Open a Vorlin file"), QStringLiteral("Open File"),
                             QString());
        for (int i = 0; i < options.startActions; ++i)
        {
            auto* action = new QAction(QStringLiteral("Start %1...").arg(i + 1), this);
            // i is captured by value, so each action records its own number; the second one, for
            // example, records "Start 2".
            connect(action, &QAction::triggered, this, [this, i] { calls.append(QStringLiteral("Start %1").arg(i + 1)); });
            AddStartAction(action, QStringLiteral("Start in way %1").arg(i + 1));
        }
        if (options.fSave)
            CreateSaveActions(QStringLiteral("Save"), QStringLiteral("Save file"), QStringLiteral("Save As..."),
                              QStringLiteral("Save as a new file"), QStringLiteral("Save As File"), QString());
        exportAction = new QAction(QStringLiteral("Export Data..."), this);
        AddDocumentAction(exportAction);
        CreateCloseAction(QStringLiteral("Close"), QStringLiteral("Close file"));
        FileMenu();
        FinishFileMenu();
        MenuByName(QStringLiteral("Record"));
        MenuByName(QStringLiteral("View"));
        FillHelpMenu();
        RestoreWindowState();
        CreateMessagesDock();
        UpdateActions();
        RebuildNamedMenus();
    }

    bool NewDocument() override
    {
        calls.append(QStringLiteral("New"));
        fDocument = true;
        SetCurrentFile(QString(), QString());
        UpdateActions();
        return true;
    }
    bool LoadDocument(const QString& path, int flags) override
    {
        // The label holds the path and the flags, e.g. "Load /a.vor 0"; a path in failingLoads
        // returns false without touching fDocument, the current file or the recent list.
        calls.append(QStringLiteral("Load %1 %2").arg(path).arg(flags));
        if (!failingLoads.contains(path))
        {
            fDocument = true;
            SetCurrentFile(path, QString());
            AddToRecentFiles(path);
            UpdateActions();
            return true;
        }
        return false;
    }
    void CloseDocument() override
    {
        calls.append(QStringLiteral("Close"));
        fDocument = false;
    }
    bool HasDocument() override { return fDocument; }
    bool SaveDocument(const QString& path) override
    {
        calls.append(QStringLiteral("Save %1").arg(path));
        // The current file changes only when the save is set to succeed.
        if (fSaveSucceeds)
            SetCurrentFile(path, QString());
        return fSaveSucceeds;
    }
    void SaveFileState(const QString& path) override { calls.append(QStringLiteral("State %1").arg(path)); }
    bool QuerySaveChanges(bool& save) override
    {
        calls.append(QStringLiteral("Query"));
        // Cancel returns false and Yes sets save; any other answer, such as the default No, clears
        // save and returns true.
        if (queryAnswer == QMessageBox::Cancel)
            return false;
        save = queryAnswer == QMessageBox::Yes;
        return true;
    }
    void OpenFileDialog() override
    {
        calls.append(QStringLiteral("OpenDialog"));
        // The label is recorded before the base dialog runs, so it comes first in calls.
        CCmnMainWindowEx::OpenFileDialog();
    }

    QStringList calls;
    bool fDocument = false;
    bool fSaveSucceeds = true;
    QStringList failingLoads;
    QMessageBox::StandardButton queryAnswer = QMessageBox::No;
    QAction* exportAction = nullptr;
};

// The descriptor of the tests: Vorlin with its "vor" files.
inline void PublishShellTestDescriptor(bool fWelcome = true, bool fReopen = true)
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetProductName(QStringLiteral("Vorlin"));
    descriptor.fullVersion = QStringLiteral("3.0.04");
    descriptor.AddAppOpenFileType(QStringLiteral("vor"));
    descriptor.SetAppSaveFileType(QStringLiteral("vor"));
    descriptor.documentNoun = QStringLiteral("file");
    descriptor.documentDescription = QStringLiteral("pedigree data file");
    descriptor.showWelcome = fWelcome;
    descriptor.reopenLastFile = fReopen;
    CmnAppStartup(descriptor);
}


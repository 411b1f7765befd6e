#include "common/shell/CmnAppRun.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

#include "common/shell/CmnMainWindowEx.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnSystemSettings.h"
#include "common/widgets/CmnEnumSelectDialog.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnMnemonics.h"

namespace
{
bool WelcomeSilenced()
{
    const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
    return settings && settings->DontAskAgainResults().value(CmnWelcomeMessageId, 0) != 0;
}

void SetWelcomeSilenced(bool fSilenced)
{
    CCmnSystemSettings* settings = CCmnSystemSettings::GetWritable();
    if (!settings)
        return;
    if (fSilenced)
        settings->DontAskAgainResults().insert(CmnWelcomeMessageId, int(QMessageBox::Ok));
    else
        settings->DontAskAgainResults().remove(CmnWelcomeMessageId);
}

// The first argument when it names a file of an open type, else an empty text.
QString CommandLineFile(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return QString();
    const QString argument = arguments.at(1);
    const QString lower = argument.toLower();
    for (const QString& extension : CmnAppDescriptor()->OpenExtensions())
        if (lower.endsWith(QLatin1Char('.') + extension.toLower()))
            return argument;
    return QString();
}

enum class EWelcomeOutcome
{
    NotShown, // no choice to offer
    Rejected, // closed without a choice
    Done,     // a choice was acted on
    Again,    // the last file did not open: offer the dialog again
};

// What the start says of a last file it did not open because its opening never
// finished the time before.
QString SkippedFileText(const QString& path)
{
    return QObject::tr("<p>%1 stopped while it was opening the file you used last [%2], so that file has not "
                       "been opened this time.</p>")
        .arg(CmnAppDescriptor()->ApplicationName(), CmnHtmlEscape(QFileInfo(path).fileName()));
}

// What the start says of a file named on the command line that is of no kind the
// program opens (a text file or an older program's file dropped on its icon, say):
// passing over it without a word would leave the user waiting for a file that never
// comes. The import commands are named as the File menu shows them.
QString NotOpenedText(const QString& path, const QStringList& importCommands)
{
    QString commands;
    for (int i = 0; i < importCommands.size(); ++i)
    {
        if (i > 0)
            commands += i + 1 == importCommands.size() ? QObject::tr(" and ") : QStringLiteral(", ");
        commands += QStringLiteral("\"%1\"").arg(CmnHtmlEscape(CmnRemoveMnemonic(importCommands.at(i))));
    }
    const QString text = commands.isEmpty()
                             ? QObject::tr("<p>%1 has not opened the file it was started with [%2]: it is not a kind "
                                           "of file %1 opens. Text and CSV files and the files of other programs are "
                                           "brought in with the import commands of the File menu.</p>")
                             : QObject::tr("<p>%1 has not opened the file it was started with [%2]: it is not a kind "
                                           "of file %1 opens. Text and CSV files and the files of other programs are "
                                           "brought in with the import commands of the File menu: %3.</p>");
    // One pass over the text, so that a "%" in the file's name is never taken for a
    // place to fill.
    const QString name = CmnAppDescriptor()->ApplicationName();
    const QString file = CmnHtmlEscape(QFileInfo(path).fileName());
    return commands.isEmpty() ? text.arg(name, file) : text.arg(name, file, commands);
}

// Ends a wait once the window it watches is exposed: the window system has put it on
// the screen.
class CExposeWaiter : public QObject
{
public:
    CExposeWaiter(QWindow* window, QEventLoop* loop) : m_window(window), m_loop(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
            m_loop->quit();
        return false;
    }

private:
    QWindow* m_window;
    QEventLoop* m_loop;
};


// skipped: the last file when it was not opened because its opening never finished.
EWelcomeOutcome RunWelcome(CCmnMainWindowEx& window, bool fFirstPass, const QString& skipped)
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    const QString name = descriptor->ApplicationName();
    enum EKind
    {
        LastFile,
        NewDocument,
        OpenExisting,
        StartAction
    };
    struct SChoice
    {
        EKind kind;
        QAction* action;
    };
    QList<SChoice> choices;
    QStringList texts;

    const QString lastFile = CCmnMainWindowEx::MostRecentFile();
    const QString lastFileName = QFileInfo(lastFile).fileName();
    if (!lastFile.isEmpty() && !lastFileName.isEmpty())
    {
        choices.append({LastFile, nullptr});
        texts.append(QObject::tr("Open the file you used last [%1]").arg(lastFileName));
    }
    if (window.NewAction())
    {
        choices.append({NewDocument, nullptr});
        texts.append(QObject::tr("Start a new %1").arg(descriptor->documentDescription));
    }
    if (!choices.isEmpty() || !window.StartActions().isEmpty())
    {
        choices.append({OpenExisting, nullptr});
        texts.append(QObject::tr("Open an existing %1").arg(descriptor->documentDescription));
        for (const CCmnStartAction& start : window.StartActions())
            if (!start.welcomeText.isEmpty())
            {
                choices.append({StartAction, start.action});
                texts.append(start.welcomeText);
            }
    }

    if (choices.isEmpty())
    {
        if (fFirstPass && lastFile.isEmpty() && descriptor->reopenLastFile)
            CmnMessageBoxOk(QMessageBox::Information, &window, name,
                            QObject::tr("<p>%1 will now display a file selection window.</p>"
                                        "<p>Use this to select the %2 you wish to open.</p>")
                                .arg(name, descriptor->documentDescription));
        return EWelcomeOutcome::NotShown;
    }

    int preselected = -1;
    for (const EKind kind : {LastFile, StartAction, NewDocument, OpenExisting})
    {
        // The file that held the program up is still offered, but not chosen for the user.
        if (kind == LastFile && !skipped.isEmpty() && skipped == lastFile)
            continue;
        for (int i = 0; i < choices.size() && preselected < 0; ++i)
            if (choices.at(i).kind == kind)
                preselected = i;
        if (preselected >= 0)
            break;
    }

    CCmnEnumRadioSelectDialog dialog(&window);
    dialog.setWindowTitle(QObject::tr("%1 - Welcome").arg(name));
    dialog.m_topText = QObject::tr("<p>Welcome to %1.</p><p>How would you like to start?</p>").arg(name);
    if (!skipped.isEmpty())
        dialog.m_topText = QObject::tr("<p>Welcome to %1.</p>").arg(name) + SkippedFileText(skipped)
                           + QObject::tr("<p>How would you like to start?</p>");
    dialog.m_checkBoxText = QObject::tr("Don't show this window in future");
    dialog.m_nColumns = 1;
    for (int i = 0; i < texts.size(); ++i)
        dialog.m_items.append({texts.at(i), i});
    dialog.m_nValue = preselected;
    if (dialog.exec() != QDialog::Accepted)
        return EWelcomeOutcome::Rejected;

    const int chosen = dialog.m_nValue;
    if (chosen >= 0 && chosen < choices.size())
    {
        switch (choices.at(chosen).kind)
        {
        case LastFile:
            // The dialog comes back, and its check box counts only for a choice that worked.
            if (!window.LoadDocument(lastFile, 0))
                return EWelcomeOutcome::Again;
            break;
        case StartAction:
            if (QAction* action = choices.at(chosen).action)
                action->activate(QAction::Trigger);
            break;
        case NewDocument:
            window.NewDocument();
            break;
        case OpenExisting:
            window.OpenFileDialog();
            break;
        }
    }
    if (dialog.m_fCheckBoxValue)
    {
        SetWelcomeSilenced(true);
        if (descriptor->reopenLastFile)
            CmnMessageBoxOk(QMessageBox::Information, &window, name,
                            QObject::tr("<p>From now on, whenever you run %1 it will always try to open the %2 "
                                        "you used most recently.</p><p>Use the <b>File</b> menu to open a "
                                        "different %3.</p>")
                                .arg(name, descriptor->documentDescription, descriptor->documentNoun));
    }
    return EWelcomeOutcome::Done;
}
}

bool CmnWaitUntilOnScreen(QWidget& window)
{
    constexpr int MostMilliseconds = 2000;
    QWindow* handle = window.windowHandle();
    bool fWaited = false;
    if (handle && !handle->isExposed() && !(window.windowState() & Qt::WindowMinimized))
    {
        QEventLoop loop;
        CExposeWaiter waiter(handle, &loop);
        handle->installEventFilter(&waiter);
        QTimer::singleShot(MostMilliseconds, &loop, &QEventLoop::quit);
        if (!handle->isExposed())
        {
            fWaited = true;
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        handle->removeEventFilter(&waiter);
    }
    // The size the window system gives a maximised window can follow its first showing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return fWaited;
}

void CmnAppStart(CCmnMainWindowEx& window, const QStringList& arguments)
{
    const CCmnApplicationDescriptor* descriptor = CmnAppDescriptor();
    window.show();
    CmnWaitUntilOnScreen(window);
    CmnLoadWhatsThisTable();

    bool fCommandLine = false;
    const QString commandLineFile = CommandLineFile(arguments);
    if (!commandLineFile.isEmpty())
    {
        // Handled whatever the load gives: a file that failed has told its error.
        window.LoadDocument(commandLineFile, 0);
        fCommandLine = true;
    }
    else if (arguments.size() >= 2 && !arguments.at(1).isEmpty())
    {
        CmnMessageBoxOk(QMessageBox::Information, &window, descriptor->ApplicationName(),
                        NotOpenedText(arguments.at(1), window.ImportCommands()));
    }

    // A last file whose opening never finished (the program was killed or failed while
    // opening it) is not opened by itself again: it could hold every start up. The
    // welcome dialog says so, even when the user had silenced it.
    const QString unfinished = CCmnMainWindowEx::TakeUnfinishedOpening();
    const QString skipped =
        !fCommandLine && !unfinished.isEmpty() && unfinished == CCmnMainWindowEx::MostRecentFile() ? unfinished
                                                                                                   : QString();

    bool fHandled = fCommandLine;
    bool fFirstPass = true;
    bool fReopenTried = false;
    for (;;)
    {
        bool fWelcomeActed = false;
        if (!fCommandLine && descriptor->showWelcome && (!WelcomeSilenced() || !skipped.isEmpty()))
        {
            const EWelcomeOutcome outcome = RunWelcome(window, fFirstPass, skipped);
            if (outcome == EWelcomeOutcome::Again)
                continue;
            if (outcome == EWelcomeOutcome::Rejected)
                fFirstPass = false;
            if (outcome == EWelcomeOutcome::Done)
                fWelcomeActed = fHandled = true;
        }
        if (!fCommandLine && !fWelcomeActed && fFirstPass && descriptor->reopenLastFile && !fReopenTried)
        {
            fReopenTried = true;
            const QString lastFile = CCmnMainWindowEx::MostRecentFile();
            if (!lastFile.isEmpty() && lastFile == skipped)
            {
                // Without a welcome dialog to say it, a message does.
                if (!descriptor->showWelcome)
                    CmnMessageBoxOk(QMessageBox::Information, &window, descriptor->ApplicationName(),
                                    SkippedFileText(skipped));
            }
            else if (!lastFile.isEmpty())
            {
                if (window.LoadDocument(lastFile, 0))
                {
                    fHandled = true;
                }
                else if (descriptor->showWelcome)
                {
                    // The file has gone: offer the ways to start again.
                    SetWelcomeSilenced(false);
                    continue;
                }
            }
        }
        break;
    }

    if (!fHandled && fFirstPass)
    {
        if (window.NewAction())
            window.NewDocument();
        else if (descriptor->openDialogAtStart)
            window.OpenFileDialog();
    }
}

int CmnAppRun(QApplication& application, CCmnMainWindowEx& window)
{
    CmnAppStart(window, application.arguments());
    const int result = application.exec();
    if (result == 0)
        window.SaveDefaultDocumentSettings();
    return result;
}

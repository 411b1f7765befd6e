#pragma once

#include <QStringList>

class CCmnMainWindowEx;
class QApplication;
class QWidget;

// The common start routine: the main window is shown, the what's-this texts are
// loaded, and then a data file named on the command line is opened, or the welcome
// dialog offers the ways to start, or (once the user has asked for it) the most
// recent file is reopened by itself, with a new document or the open dialog as the
// fall-back. Then the event loop runs.

// The remembered answer under this id ("Don't show this window in future") stops
// the welcome dialog.
enum
{
    CmnWelcomeMessageId = 106
};

// The windows opened at start (the welcome window, a message) are centred on the main
// window: only once the window system has shown it, maximised or where it was left,
// does it stand where the user sees it. Waits for that, asleep until an event comes,
// at most 2 seconds; a minimised window, which the window system does not show, is
// not waited for. True when it waited.
bool CmnWaitUntilOnScreen(QWidget& window);

// Everything before the event loop. arguments are the program's, its own path first.
void CmnAppStart(CCmnMainWindowEx& window, const QStringList& arguments);
// CmnAppStart, the event loop, and on a normal end the default document settings
// saved; the result of the event loop.
int CmnAppRun(QApplication& application, CCmnMainWindowEx& window);

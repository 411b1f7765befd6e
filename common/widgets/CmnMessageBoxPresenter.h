#pragma once

class QMessageBox;

// Shows message boxes. Every message box of the program is built by the caller and
// shown through CmnExecMessageBox, so that another presenter can answer it instead
// of the user (it may also tick the box's check box before answering).
class CCmnMessageBoxPresenter
{
public:
    virtual ~CCmnMessageBoxPresenter();
    // Returns the standard button chosen (QMessageBox::StandardButton), as exec() does.
    virtual int Exec(QMessageBox& box);

    static CCmnMessageBoxPresenter& Instance();
    // Installs a presenter (not owned); nullptr restores the plain modal exec().
    static void Install(CCmnMessageBoxPresenter* presenter);
};

// Runs the box through the presenter; links in its texts open through the program's
// URL opener (CmnOpenLinkInteractive), which says so when one cannot be opened.
int CmnExecMessageBox(QMessageBox& box);

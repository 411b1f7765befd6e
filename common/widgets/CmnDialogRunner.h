#pragma once

class QDialog;

// Runs modal dialogs. Every modal exec() of the program goes through CmnExecDialog,
// so that another runner can fill in and close a dialog instead of the user.
class CCmnDialogRunner
{
public:
    virtual ~CCmnDialogRunner();
    // Returns the dialog's result code, as QDialog::exec() does.
    virtual int Exec(QDialog& dialog);

    static CCmnDialogRunner& Instance();
    // Installs a runner (not owned); nullptr restores the plain modal exec().
    static void Install(CCmnDialogRunner* runner);
};

int CmnExecDialog(QDialog* dialog);

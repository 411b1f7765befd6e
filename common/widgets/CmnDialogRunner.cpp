/*
 * Holds one optional installed runner, and falls back to a static runner that calls the plain
 * modal exec.
 */
#include "common/widgets/CmnDialogRunner.h"

#include <QDialog>

namespace
{
CCmnDialogRunner* g_installed = nullptr;
}

CCmnDialogRunner::~CCmnDialogRunner() = default;

int CCmnDialogRunner::Exec(QDialog& dialog)
{
    return dialog.exec();
}

CCmnDialogRunner& CCmnDialogRunner::Instance()
{
    static CCmnDialogRunner modalRunner;
    return g_installed ? *g_installed : modalRunner;
}

void CCmnDialogRunner::Install(CCmnDialogRunner* runner)
{
    g_installed = runner;
}

int CmnExecDialog(QDialog* dialog)
{
    // A null dialog yields 0, the rejected result, without running anything.
    if (!dialog)
        return 0;
    return CCmnDialogRunner::Instance().Exec(*dialog);
}

/*
 * Extends the toolkit's print dialog: constructed on a printer it sets the job's creator, and
 * exec() runs through the dialog runner.
 */
#include "common/printing/CmnPrintDialog.h"

#include "common/widgets/CmnDialogRunner.h"
#include "common/widgets/CmnPrinterCreator.h"

CCmnPrintDialog::CCmnPrintDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent)
{
    CmnSetPrinterCreator(printer);
}

CCmnPrintDialog::CCmnPrintDialog(QWidget* parent)
    : QPrintDialog(parent)
{
}

int CCmnPrintDialog::exec()
{
    // The runner's own call of exec() is the toolkit's loop.
    if (m_fModalRunning)
        return QPrintDialog::exec();
    // The flag tells the runner's inner call of exec() apart from the caller's outer one.
    m_fModalRunning = true;
    const int result = CmnExecDialog(this);
    m_fModalRunning = false;
    return result;
}

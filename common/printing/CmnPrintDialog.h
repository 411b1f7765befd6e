#pragma once

#include <QPrintDialog>

#include "common/widgets/CmnSlotBlockingMixin.h"

// The platform's print dialog. Constructed on a printer it names the program as
// the creator of the print job, whether or not the user goes on to print. Its
// modal loop goes through the dialog runner like every other dialog's.
class CCmnPrintDialog : public QPrintDialog, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnPrintDialog(QPrinter* printer, QWidget* parent = nullptr);
    // On the toolkit's own printer; no creator is set.
    explicit CCmnPrintDialog(QWidget* parent = nullptr);

    // QDialog::Accepted when the user chose to print.
    int exec() override;

private:
    bool m_fModalRunning = false;
};

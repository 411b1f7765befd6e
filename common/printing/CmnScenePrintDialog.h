#pragma once

#include "common/widgets/CmnDialogEx.h"

class CCmnLabel;
class CCmnSpinBox;
class QPrinter;

// The small print dialog for a page whose printer, paper and margins were chosen
// beside the page: it shows the printer and the paper and asks only for the
// number of copies, which it sets on the printer when the user prints.
class CCmnScenePrintDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    // The printer is not owned and must outlive the dialog.
    explicit CCmnScenePrintDialog(QPrinter* printer, QWidget* parent = nullptr);

    bool DataExchange(CCmnDataExchange& context) override;
    // 1 when the user chose to print; the printer's copy count is set then.
    int exec() override;

    int m_nCopies = 1;

private:
    QPrinter* m_printer;
    CCmnLabel* m_printerName;
    CCmnLabel* m_paperSize;
    CCmnSpinBox* m_copies;
};

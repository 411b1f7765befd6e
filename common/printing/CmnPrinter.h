#pragma once

#include <QPrinter>

class CCmnPrintParams;

// The printer that every print, PDF and preview path creates.
class CCmnPrinter : public QPrinter
{
public:
    explicit CCmnPrinter(PrinterMode mode = ScreenResolution)
        : QPrinter(mode)
    {
    }
    explicit CCmnPrinter(const QPrinterInfo& printer, PrinterMode mode = ScreenResolution)
        : QPrinter(printer, mode)
    {
    }
    ~CCmnPrinter() override;
};

// Sets the printer up from a document's print parameters: the paper (unless the
// printer's default paper is wanted), the orientation (0 portrait, 1 landscape)
// and the margins: the whole sheet, the printer's own margins, or the four
// lengths. Selecting the printer itself is the creator's business. A paper size
// id the toolkit does not know, or Custom, leaves the printer's paper; margins the
// printer cannot honour leave its own margins.
void CmnApplyPrintParams(QPrinter& printer, const CCmnPrintParams& params, int orientation);

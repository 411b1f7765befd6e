#pragma once

#include <QPageSize>

#include "common/printing/CmnPrinter.h"
#include "common/printing/CmnPrinterCatalogue.h"

// The system as the toolkit sees it where no printer is installed, while it lives: its
// printer writes PDF into no file yet, and printing asks for a file.
class CNoPrinterCatalogue : public CCmnPrinterCatalogue
{
public:
    CNoPrinterCatalogue() { Install(this); }
    ~CNoPrinterCatalogue() override { Install(nullptr); }

    QStringList PrinterNames() override { return {}; }
    QString DefaultPrinterName() override { return QString(); }
    CCmnPrinter* CreatePrinter(const QString&) override
    {
        auto* printer = new CCmnPrinter(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }
};

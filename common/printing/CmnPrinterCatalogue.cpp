/*
 * Lists the system's printers and describes their papers and page geometry through the toolkit's
 * print support, with a replaceable catalogue for tests. Papers and PageGeometry each build a
 * temporary printer through the virtual CreatePrinter, so an installed catalogue's printers are
 * used, and own it only for the call. PageGeometry applies the print parameters before
 * CmnMeasurePage reads the page. Instance hands out the installed catalogue, or else the built-in
 * system one.
 */
#include "common/printing/CmnPrinterCatalogue.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <memory>

#include "common/printing/CmnPrintParams.h"
#include "common/printing/CmnPrinter.h"

namespace
{
// The catalogue set by Install, not owned; null selects the built-in system catalogue.
CCmnPrinterCatalogue* g_installed = nullptr;
}

CCmnPrinterCatalogue::~CCmnPrinterCatalogue() = default;

QStringList CCmnPrinterCatalogue::PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString CCmnPrinterCatalogue::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

CCmnPrinterPapers CCmnPrinterCatalogue::Papers(const QString& printerName)
{
    CCmnPrinterPapers papers;
    const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(printerName));
    if (!printer)
        return papers;
    // A native format means a real printer whose own sizes can be asked; otherwise output goes to
    // PDF.
    if (printer->outputFormat() == QPrinter::NativeFormat)
    {
        const QPrinterInfo info(*printer);
        for (const QPageSize& size : info.supportedPageSizes())
            papers.sizes.append(int(size.id()));
    }
    else
    {
        // Without a printer the page goes into a PDF file, which takes any paper:
        // the sizes a home or office printer is likely to hold.
        for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B4, QPageSize::B5,
                                         QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                         QPageSize::Tabloid})
            papers.sizes.append(int(id));
    }
    // Read before any print parameters are applied, so this is the paper a fresh printer starts
    // with.
    papers.defaultSize = int(printer->pageLayout().pageSize().id());
    return papers;
}

CCmnPrinter* CCmnPrinterCatalogue::CreatePrinter(const QString& printerName)
{
    auto* printer = new CCmnPrinter(QPrinter::HighResolution);
    if (!printerName.isEmpty())
        printer->setPrinterName(printerName);
    return printer;
}

CCmnPageGeometry CCmnPrinterCatalogue::PageGeometry(const QString& printerName, const CCmnPrintParams& params,
                                                    int orientation)
{
    const std::unique_ptr<CCmnPrinter> printer(CreatePrinter(printerName));
    if (!printer)
        return CCmnPageGeometry();
    CmnApplyPrintParams(*printer, params, orientation);
    return CmnMeasurePage(*printer);
}

CCmnPrinterCatalogue& CCmnPrinterCatalogue::Instance()
{
    static CCmnPrinterCatalogue system;
    // Decided on each call, so a reference kept from an earlier call still points to the catalogue
    // of that time.
    return g_installed ? *g_installed : system;
}

void CCmnPrinterCatalogue::Install(CCmnPrinterCatalogue* catalogue)
{
    g_installed = catalogue;
}

CCmnPageGeometry CmnMeasurePage(const QPrinter& printer)
{
    CCmnPageGeometry geometry;
    geometry.resolutionX = printer.logicalDpiX();
    geometry.resolutionY = printer.logicalDpiY();
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    geometry.pageRect = QRectF(0.0, 0.0, page.width(), page.height());
    // Each margin is the gap between page and paper edges, e.g. paper right 2480 and page right
    // 2380 give a right margin of 100.
    geometry.margins = QMarginsF(page.left() - paper.left(), page.top() - paper.top(), paper.right() - page.right(),
                                 paper.bottom() - page.bottom());
    return geometry;
}

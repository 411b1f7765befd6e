#include "common/printing/CmnPrinterCatalogue.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <memory>

#include "common/printing/CmnPrintParams.h"
#include "common/printing/CmnPrinter.h"

namespace
{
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
    const QPrinterInfo info(*printer);
    for (const QPageSize& size : info.supportedPageSizes())
        papers.sizes.append(int(size.id()));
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
    geometry.margins = QMarginsF(page.left() - paper.left(), page.top() - paper.top(), paper.right() - page.right(),
                                 paper.bottom() - page.bottom());
    return geometry;
}

#include "common/printing/CmnPrinter.h"

#include <QMarginsF>
#include <QPageSize>

#include <cmath>

#include "common/printing/CmnPrintParams.h"

CCmnPrinter::~CCmnPrinter() = default;

void CmnApplyPrintParams(QPrinter& printer, const CCmnPrintParams& params, int orientation)
{
    if (!params.useDefaultPaper && params.paperSizeId >= 0 && params.paperSizeId <= int(QPageSize::LastPageSize)
        && params.paperSizeId != int(QPageSize::Custom))
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(params.paperSizeId)));

    printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);

    const CCmnPrintMargins& margins = params.margins;
    if (margins.fullPage)
    {
        printer.setFullPage(true);
    }
    else if (!margins.usePrinterDefaults)
    {
        // In points: the same page as device pixels at the printer's resolution,
        // without rounding to whole pixels.
        const double left = margins.left.ToUnits(72.0);
        const double top = margins.top.ToUnits(72.0);
        const double right = margins.right.ToUnits(72.0);
        const double bottom = margins.bottom.ToUnits(72.0);
        // A damaged file may hold any number; the printer keeps its own margins then.
        for (double value : {left, top, right, bottom})
            if (!std::isfinite(value) || value < 0.0)
                return;
        printer.setPageMargins(QMarginsF(left, top, right, bottom), QPageLayout::Point);
    }
}

#pragma once

#include <QPrinter>

#include "common/text/CmnApplicationDescriptor.h"

// Sets the printer's creator (the program named in printed and PDF output) to the
// application name. Inline, so that only code that prints links the printing
// module.
inline void CmnSetPrinterCreator(QPrinter* printer)
{
    if (printer)
        printer->setCreator(CmnAppDescriptor()->ApplicationName());
}

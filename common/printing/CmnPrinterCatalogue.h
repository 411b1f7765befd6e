#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

class CCmnPrinter;
class CCmnPrintParams;
class QPrinter;

// The paper sizes a printer offers, as the toolkit's page size ids in the
// printer's order, and the paper a new printer object starts with.
struct CCmnPrinterPapers
{
    QList<int> sizes;
    int defaultSize = 0;
};

// The page of a printer set up from print parameters, in the printer's device
// pixels: its resolution, the printable area (origin 0, 0) and the margins around
// it up to the edges of the paper.
struct CCmnPageGeometry
{
    double resolutionX = -1.0;
    double resolutionY = -1.0;
    QRectF pageRect;
    QMarginsF margins;
};

// The system's printers as the program sees them: the installed printers, the
// default one, their papers and the geometry of a page set up on them. The base
// class asks the system through the toolkit's print support; tests install a
// catalogue of fixed printers instead. Where no printer is installed, the
// toolkit's default printer writes PDF files and everything keeps working.
// Asking a network printer can be slow: callers keep what they were told.
class CCmnPrinterCatalogue
{
public:
    virtual ~CCmnPrinterCatalogue();

    // The names of the installed printers in the system's order.
    virtual QStringList PrinterNames();
    // The default printer's name; empty when there is none.
    virtual QString DefaultPrinterName();
    // The papers of the named printer; an empty name means the default printer.
    // Where that printer writes PDF (no printer is installed), the common paper sizes.
    virtual CCmnPrinterPapers Papers(const QString& printerName);
    // A new printer in high-resolution mode, for the named printer or, for an
    // empty name, the default printer. The caller deletes it.
    virtual CCmnPrinter* CreatePrinter(const QString& printerName);
    // The page of a printer made by CreatePrinter and set up from the parameters
    // and the orientation (0 portrait, 1 landscape).
    virtual CCmnPageGeometry PageGeometry(const QString& printerName, const CCmnPrintParams& params,
                                          int orientation);

    static CCmnPrinterCatalogue& Instance();
    // Installs a catalogue (not owned); nullptr restores the system's.
    static void Install(CCmnPrinterCatalogue* catalogue);
};

// The page geometry of a printer as it is set up now.
CCmnPageGeometry CmnMeasurePage(const QPrinter& printer);

#pragma once

#include <QString>

class CCmnExportTableController;
class CCmnReg;
class CCmnRegExportCols;
class QWidget;

// Optional formats of the export command, beside text and CSV, which are always
// offered.
enum ECmnRegExportFormat
{
    CmnRegExportFormat_HTML = 1,
    CmnRegExportFormat_PDF = 2,
    CmnRegExportFormat_ODF = 4,
    CmnRegExportFormat_XLSXML = 8,
};

// Writes the chosen columns of every record, in ascending record number, into an
// opened controller, with a progress dialog whose Cancel stops it. The outcome is the
// controller's error text (empty: success); the controller shows it itself.
void CmnRegExportTable(const CCmnReg& reg, CCmnExportTableController& controller, const CCmnRegExportCols& choice);

// File > Export Data: asks for a file, lets the user choose the columns and writes
// them in the format the file name's extension names. The document name titles an
// HTML page. True when a file was written.
bool CmnRegExportData(const CCmnReg& reg, const QString& documentName, int formats, QWidget* parent);

// Prints the chosen columns as a table, or shows them in the print preview.
void CmnRegPrintData(const CCmnReg& reg, const QString& documentName, QWidget* parent, bool fPreview);

// Above this many records a print, a preview, a PDF or an ODF text asks first.
constexpr int CmnRegExportLargeRecordCount = 1000;

/*
 * Writes a register's records as a table to a file, a printer or a print preview. CmnRegExportData
 * asks for a file name, checks its extension against the formats offered, loads the remembered
 * column choice, lets the user change it in a wizard (text and CSV) or a dialog (the other
 * formats), saves it and hands a format-specific controller to CmnRegExportTable. That function
 * drives the controller through header, rows and progress. PDF and ODF are built as an in-memory
 * text document and then written out; printing builds the same document and sends it to a printer
 * or a preview. Export and print remember their choices under separate prefixes.
 */
#include "common/exchange/CmnRegExportData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocumentWriter>

#include "common/exchange/CmnExportTableController.h"
#include "common/exchange/CmnExportTableController_CSV.h"
#include "common/exchange/CmnExportTableController_HTML.h"
#include "common/exchange/CmnExportTableController_TextDocument.h"
#include "common/exchange/CmnExportTableController_XLSXML.h"
#include "common/exchange/CmnImportExportCSVWizardBase.h"
#include "common/exchange/CmnRegExportCols.h"
#include "common/exchange/CmnRegExportColsPanel.h"
#include "common/printing/CmnPrintDialog.h"
#include "common/printing/CmnPrintPreviewDialog.h"
#include "common/printing/CmnPrinter.h"
#include "common/register/CmnReg.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnFileDialog.h"
#include "common/widgets/CmnFileFunctionsUi.h"
#include "common/widgets/CmnFileTypes.h"
#include "common/widgets/CmnMessageBox.h"
#include "common/widgets/CmnProgressDialog.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegExportData", text);
}

// The progress dialog is redrawn and the events are processed this often; more
// often would cost more than writing the rows.
constexpr qint64 ProgressIntervalMs = 50;

QString AppName()
{
    return CmnAppDescriptor()->ApplicationName();
}

bool AskLargeDataSet(QWidget* parent, const QString& text)
{
    return CmnMessageBoxYesNo(QMessageBox::Question, true, parent, AppName(), text) == QMessageBox::Yes;
}

// A text document written as a PDF file, put in place only once complete.
QString WritePdf(QTextDocument* document, const QString& fileName)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly))
        return CmnExportOpenErrorText(fileName, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(AppName());
        writer.setResolution(1200);
        document->print(&writer);
    }
    if (!file.commit())
        return CmnExportWriteErrorText(fileName, file.errorString());
    return QString();
}

// The ODF text beside the chosen name, put in place only once complete; empty on
// success, else the message.
QString WriteOdf(QTextDocument* document, const QString& fileName)
{
    // The ODF writer closes its device when done, which a file that is put in place
    // only on commit does not allow: the package is made in memory first.
    QBuffer package;
    QTextDocumentWriter writer(&package, "odf");
    QString cause;
    if (writer.write(document))
    {
        QSaveFile file(fileName);
        // A short write counts as failure, as does a failed open or commit; the save file's error
        // text becomes the cause.
        if (file.open(QIODevice::WriteOnly) && file.write(package.data()) == package.data().size() && file.commit())
            return QString();
        cause = file.errorString();
    }
    // When the ODF writer itself fails, no file is touched and the message carries no cause.
    QString message = Tr("Failed to write ODF file '%1'").arg(fileName);
    // Qt's "Unknown error" text adds nothing, so only a real cause is appended.
    if (!cause.isEmpty() && cause != QLatin1String("Unknown error"))
        message += QStringLiteral(": ") + cause;
    return message;
}

QString ExportFilter(int formats)
{
    // Text and CSV always come first, so the dialog starts on text; each flag in formats appends
    // one more type in a fixed order. E.g. formats 6 (PDF and ODF) gives text, CSV, PDF, ODF.
    QString filter = Tr("Text files (*.txt);;CSV files (*.csv)");
    if (formats & CmnRegExportFormat_XLSXML)
        filter += Tr(";;XML files [for Excel] (*.xml)");
    if (formats & CmnRegExportFormat_HTML)
        filter += Tr(";;HTML files (*.html *.htm)");
    if (formats & CmnRegExportFormat_PDF)
        filter += Tr(";;PDF files (*.pdf)");
    if (formats & CmnRegExportFormat_ODF)
        filter += Tr(";;Open Document Format files (*.odt)");
    return filter;
}

bool ExportCSV(const CCmnReg& reg, const QString& fileName, CCmnRegExportCols& choice, QWidget* parent)
{
    CCmnExportCSVWizard wizard(fileName, 0, 20, parent);
    wizard.setWindowTitle(Tr("Export - Text/CSV"));
    // A name matching "*.csv" gets commas, any other, ".txt" included, gets tabs; QDir::match
    // ignores case, so "DATA.CSV" gets commas too.
    const bool fComma = QDir::match(QStringLiteral("*.csv"), QFileInfo(fileName).fileName());
    if (fComma)
        wizard.FormatChoice().automatic.SetCommaSeparated(true);
    else
        wizard.FormatChoice().automatic.SetTabSeparated(true);
    wizard.AddPage(new CCmnRegExportColsPage(reg, &choice));
    // When ShowWizard is false the wizard is not run and the export goes on with the loaded
    // choice; a cancelled wizard returns before the choice is saved.
    if (wizard.ShowWizard() && wizard.exec() != QDialog::Accepted)
        return false;
    CCmnRegExportCols::SaveChoice(choice, QStringLiteral("exportdatacolumns"), reg);
    CCmnExportTableController_CSV controller(Tr("Export"), parent);
    // A failed open ends the export with no file written.
    if (!controller.Open(fileName, wizard.EncodingChoice(), wizard.FormatChoice()))
        return false;
    CmnRegExportTable(reg, controller, choice);
    controller.Close();
    if (controller.HasError())
        return false;
    // A non-empty UnreadableValuesText is shown as a warning, and the export still returns true.
    const QString unreadable = controller.UnreadableValuesText();
    if (!unreadable.isEmpty())
        CmnMessageBoxOk(QMessageBox::Warning, parent, Tr("Export"), unreadable);
    return true;
}
}

void CmnRegExportTable(const CCmnReg& reg, CCmnExportTableController& controller, const CCmnRegExportCols& choice)
{
    // Date columns take the chosen format, or the date-entry pattern when none was chosen; other
    // columns keep the format the register gave.
    QList<CCmnExportTableColumn> columns = reg.ExportColumnInfos(choice.fieldIds);
    const QString dateFormat = choice.dateFormat.isEmpty() ? CmnDefaultDateEntryPattern() : choice.dateFormat;
    for (CCmnExportTableColumn& column : columns)
    {
        if (column.nKind == CmnDataType_Date)
            column.strFormat = dateFormat;
    }
    const QVector<int> records = reg.UsedRecNos();
    int nExported = 0;
    // Left-out columns are skipped everywhere below, so nExported is the count the controller is
    // told to expect; e.g. five columns with one left out give 4.
    for (const CCmnExportTableColumn& column : qAsConst(columns))
        nExported += column.IsLeftOut() ? 0 : 1;

    if (controller.WantsColumnStyles())
    {
        for (const CCmnExportTableColumn& column : qAsConst(columns))
        {
            if (!column.IsLeftOut())
                controller.AddColumnStyle(column);
        }
    }
    // The calls run begin document, header row, end header, data rows, end data, end document, and
    // each begin has its matching end.
    controller.BeginDocument(false, records.size(), nExported);
    controller.BeginHeaderRow();
    for (int i = 0; i < columns.size(); ++i)
    {
        if (!columns.at(i).IsLeftOut())
            controller.AddHeaderCell(columns.at(i), reg.FieldName(choice.fieldIds.at(i), false));
    }
    controller.EndHeaderRow();
    controller.EndHeader();

    CCmnProgressDialog progress(controller.ParentWidget());
    progress.Init(Tr("Preparing Data"));
    progress.setMaximum(records.size());
    // The dialog shows only once the work has lasted 500 ms, so a small table gives no flicker.
    progress.setMinimumDuration(500);
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    // An error set on the controller, such as a failed write, ends the loop before the next
    // record.
    for (int k = 0; k < records.size() && !controller.HasError(); ++k)
    {
        controller.BeginDataRow();
        // Redrawing the dialog and running the event loop for every record would cost
        // more than the record; Cancel is still looked at for every one.
        if (k == 0 || sinceUpdate.elapsed() >= ProgressIntervalMs)
        {
            progress.setValue(k);
            QCoreApplication::processEvents();
            sinceUpdate.restart();
        }
        if (progress.wasCanceled())
        {
            // A cancel is recorded as a controller error, so every caller treats it like a failed
            // write and reports no file.
            controller.SetError(Tr("Cancelled"));
            break;
        }
        // values.value(i) gives a default value where the list is shorter than the columns.
        const QList<CCmnExportTableValue> values = reg.ExportValues(records.at(k), choice.fieldIds, columns);
        for (int i = 0; i < columns.size(); ++i)
        {
            if (!columns.at(i).IsLeftOut())
                controller.AddDataCell(columns.at(i), values.value(i));
        }
        controller.EndDataRow();
    }
    controller.EndData();
    controller.EndDocument();
    progress.close();
}

bool CmnRegExportData(const CCmnReg& reg, const QString& documentName, int formats, QWidget* parent)
{
    const QString filter = ExportFilter(formats);
    // A name typed without an extension gets that of the chosen type (text at first)
    // in the dialog, before it asks about replacing a file; one that still has none
    // is refused by the check below.
    const QString fileName = CmnGetSaveFileName(parent, Tr("Export"), QString(), filter, QStringLiteral("txt"));
    // An empty name means no file was chosen.
    if (fileName.isEmpty())
        return false;
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (!CmnCheckFileNameExtension(ext, filter, parent))
        return false;

    CCmnRegExportCols choice;
    // The choice is loaded before the format is known, so text, CSV and the other formats share
    // one remembered choice.
    CCmnRegExportCols::LoadChoice(choice, QStringLiteral("exportdatacolumns"), reg);
    bool fWritten = false;
    QString written = fileName;
    if (ext == QLatin1String("txt") || ext == QLatin1String("csv"))
    {
        fWritten = ExportCSV(reg, fileName, choice, parent);
    }
    else
    {
        // An extension counts only when its format's flag was passed; e.g. "pdf" without
        // CmnRegExportFormat_PDF falls through to the unknown-extension warning.
        const bool fHtml = (formats & CmnRegExportFormat_HTML)
            && (ext == QLatin1String("htm") || ext == QLatin1String("html"));
        const bool fPdf = (formats & CmnRegExportFormat_PDF) && ext == QLatin1String("pdf");
        const bool fOdf = (formats & CmnRegExportFormat_ODF) && ext == QLatin1String("odt");
        const bool fXml = (formats & CmnRegExportFormat_XLSXML) && ext == QLatin1String("xml");
        if (!fHtml && !fPdf && !fOdf && !fXml)
        {
            CmnMessageBoxOk(QMessageBox::Warning, parent, Tr("Export"),
                            Tr("Unknown export file extension '%1'").arg(ext));
            return false;
        }
        CCmnRegExportColsDialog dialog(reg, QStringLiteral("CCmnRegExportColsDialog.html"), &choice, parent);
        dialog.setWindowTitle(Tr("Export"));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The choice is remembered as soon as the dialog is accepted, even if writing the file
        // then fails.
        CCmnRegExportCols::SaveChoice(choice, QStringLiteral("exportdatacolumns"), reg);

        if (fHtml)
        {
            TCmnAutomaticOrCustom<CCmnTextEncoding> encoding;
            // HTML is always written as UTF-8, never in an automatic encoding.
            encoding.fAutomatic = false;
            encoding.custom.charset = QStringLiteral("UTF-8");
            CCmnExportTableController_HTML controller(Tr("Export"), parent);
            controller.SetTitle(documentName);
            if (controller.Open(fileName, encoding))
                CmnRegExportTable(reg, controller, choice);
            // Close runs even after a failed Open, and HasError then decides the result.
            controller.Close();
            fWritten = !controller.HasError();
        }
        else if (fXml)
        {
            CCmnExportTableController_XLSXML controller(Tr("Export"), parent);
            if (controller.Open(fileName))
                CmnRegExportTable(reg, controller, choice);
            controller.Close();
            fWritten = !controller.HasError();
        }
        else
        {
            // A document of every record is built in memory before a page is written.
            if (reg.UsedRecNos().size() > CmnRegExportLargeRecordCount
                && !AskLargeDataSet(parent, Tr("<p>Your data set is large, and to produce this file may take a "
                                               "(very) long time.</p><p>Do you wish to continue</p>")))
                return false;
            CCmnExportTableController_TextDocument controller(Tr("Export"), parent);
            CmnRegExportTable(reg, controller, choice);
            // A cancelled or failed build returns before any file is written; the controller has
            // reported it.
            if (controller.HasError())
                return false;
            QString error;
            if (fPdf)
            {
                error = WritePdf(controller.Document(), fileName);
            }
            else
            {
                const QFileInfo info(fileName);
                // The ODF file gets a lowercase ".odt" extension in the same folder, e.g.
                // "Report.ODT" is written as "Report.odt", and that name is the one offered for
                // opening.
                written = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".odt");
                error = WriteOdf(controller.Document(), written);
            }
            if (!error.isEmpty())
            {
                CmnMessageBoxOk(QMessageBox::Warning, parent, AppName(), error);
                return false;
            }
            fWritten = true;
        }
    }
    if (fWritten)
        CmnOfferToOpenCreatedFile(parent, written, 100, QPoint(-1, -1));
    return fWritten;
}

void CmnRegPrintData(const CCmnReg& reg, const QString& documentName, QWidget* parent, bool fPreview)
{
    // The large-set question comes before the column dialog, so a refusal asks nothing more.
    if (reg.UsedRecNos().size() > CmnRegExportLargeRecordCount)
    {
        const QString text = fPreview
            ? Tr("<p>Your data set is large, and to produce a print preview may take a (very) long time.</p>"
                 "<p>Do you wish to continue</p>")
            : Tr("<p>Your data set is large, and to produce a printout may take a (very) long time and consume "
                 "a lot of paper.</p><p>Do you wish to continue</p>");
        if (!AskLargeDataSet(parent, text))
            return;
    }
    const QString title = fPreview ? Tr("Print Preview Data") : Tr("Print Data");
    CCmnRegExportCols choice;
    // Printing remembers its own choice under a prefix apart from that of export.
    CCmnRegExportCols::LoadChoice(choice, QStringLiteral("printdatacolumns"), reg);
    CCmnRegExportColsDialog dialog(reg, QStringLiteral("CCmnRegPrintColsDialog.html"), &choice, parent);
    dialog.setWindowTitle(title + Tr(" - Select Columns"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    CCmnRegExportCols::SaveChoice(choice, QStringLiteral("printdatacolumns"), reg);
    // An empty document name is given to the printer as "Data".
    const QString docName = documentName.isEmpty() ? Tr("Data") : documentName;

    CCmnExportTableController_TextDocument controller(title, parent);
    CmnRegExportTable(reg, controller, choice);
    if (controller.HasError())
        return;
    CCmnPrinter printer(QPrinter::HighResolution);
    printer.setCreator(AppName());
    // The preview uses the printer and the built document, and returns without the print dialog.
    if (fPreview)
    {
        CCmnPrintPreviewDialogEx preview(15, &printer, parent);
        preview.setWindowTitle(title);
        preview.SetDocName(docName);
        preview.SetTextDocument(controller.Document());
        preview.exec();
        return;
    }
    CCmnPrintDialog printDialog(&printer, parent);
    printDialog.setWindowTitle(title);
    printDialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                           | QAbstractPrintDialog::PrintCollateCopies);
    if (printDialog.exec() != QDialog::Accepted)
        return;
    // The document name is set only once the print dialog has been accepted.
    printer.setDocName(docName);
    controller.Document()->print(&printer);
}

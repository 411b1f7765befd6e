/*
 * Implements the base export controller and its text-file subclass. The base records the first
 * error and shows it once in a warning box, and leaves every export step empty so a subclass
 * overrides only the steps it needs. The text subclass writes through a QSaveFile and
 * CCmnTextWriter, gathering lines into a buffer that it writes out in large pieces. Close then
 * commits the file, or discards it when an error was recorded. The subclass is used as Open,
 * WriteLine and Flush through the steps, then Close or the destructor.
 */
#include "common/exchange/CmnExportTableController.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnMessageBox.h"

namespace
{
// All texts of this file share one translation context, whichever class asks for them.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnExportTableController", text);
}
}

QString CmnExportOpenErrorText(const QString& fileName, const QString& cause)
{
    return Tr("Cannot open file '%1' for writing: %2").arg(fileName, cause);
}

QString CmnExportWriteErrorText(const QString& fileName, const QString& cause)
{
    return Tr("Cannot write file '%1': %2").arg(fileName, cause);
}

CCmnExportTableController::CCmnExportTableController(const QString& caption, QWidget* parent)
    : m_parent(parent)
    , m_caption(caption)
{
}

CCmnExportTableController::~CCmnExportTableController()
{
    // When a subclass destructor has already reported, m_fReported is set and this call shows
    // nothing, so the error is never shown twice.
    ReportError();
}

void CCmnExportTableController::ReportError()
{
    if (m_fReported || m_errorText.isEmpty())
        return;
    m_fReported = true;
    CmnMessageBoxOk(QMessageBox::Warning, m_parent, CmnAppDescriptor()->ApplicationName(), m_errorText);
}

void CCmnExportTableController::SetError(const QString& text)
{
    // Only the first error is kept; an open error followed by a write error reports the open
    // error.
    if (m_errorText.isEmpty())
        m_errorText = text;
}

bool CCmnExportTableController::WantsColumnStyles()
{
    // Answering false makes the driver skip AddColumnStyle; ColumnStyleIndex then gives 0 for
    // every column.
    return false;
}

void CCmnExportTableController::AddColumnStyle(const CCmnExportTableColumn&) {}

int CCmnExportTableController::ColumnStyleIndex(const CCmnExportTableColumn&)
{
    return 0;
}

void CCmnExportTableController::BeginDocument(bool, int, int) {}
void CCmnExportTableController::AddRowLabel(const QString&) {}
void CCmnExportTableController::BeginHeaderRow() {}
void CCmnExportTableController::AddHeaderCell(const CCmnExportTableColumn&, const QString&) {}
void CCmnExportTableController::EndHeaderRow() {}
void CCmnExportTableController::EndHeader() {}
void CCmnExportTableController::BeginDataRow() {}
void CCmnExportTableController::AddDataCell(const CCmnExportTableColumn&, const CCmnExportTableValue&) {}
void CCmnExportTableController::EndDataRow() {}
void CCmnExportTableController::EndData() {}
void CCmnExportTableController::EndDocument() {}

CCmnExportTableController_TextFile::CCmnExportTableController_TextFile(const QString& caption, QWidget* parent)
    : CCmnExportTableController(caption, parent)
{
}

CCmnExportTableController_TextFile::~CCmnExportTableController_TextFile()
{
    // Close needs m_file, so it runs before the file object is deleted. Deleting a null pointer,
    // when Open was never called, does nothing.
    Close();
    delete m_file;
    // The file is settled before the user is told what went wrong with it.
    ReportError();
}

bool CCmnExportTableController_TextFile::Open(const QString& fileName,
                                              const TCmnAutomaticOrCustom<CCmnTextEncoding>& encoding)
{
    m_fileName = fileName;
    m_encoding = encoding;
    m_file = new QSaveFile(fileName);
    if (!m_file->open(QIODevice::WriteOnly))
    {
        SetError(CmnExportOpenErrorText(fileName, m_file->errorString()));
        return false;
    }
    // Set before the writer opens, so Close still discards the file when the writer reports an
    // error.
    m_fOpened = true;
    const QString error = m_writer.Open(m_encoding.Current(), m_file);
    if (!error.isEmpty())
        SetError(WriteErrorText(error));
    // Returns false also when an error was recorded before Open.
    return !HasError();
}

void CCmnExportTableController_TextFile::WriteLine(const QString& text)
{
    if (!m_fOpened || m_fClosed || HasError())
        return;
    m_pending += text;
    m_pending += QLatin1Char('\n');
    // 64 * 1024 characters are gathered before the writer is called. Each line ends in LF.
    if (m_pending.size() >= 64 * 1024)
        Flush();
}

void CCmnExportTableController_TextFile::Flush()
{
    if (m_pending.isEmpty() || !m_fOpened || HasError())
        return;
    const QString error = m_writer.WriteText(m_pending);
    // The buffer is emptied even when the write fails; after an error, later text is dropped
    // anyway.
    m_pending.clear();
    if (!error.isEmpty())
        SetError(WriteErrorText(error));
}

QString CCmnExportTableController_TextFile::WriteErrorText(const QString& cause) const
{
    return CmnExportWriteErrorText(m_fileName, cause);
}

void CCmnExportTableController_TextFile::Close()
{
    if (m_fClosed)
        return;
    if (!m_fOpened)
    {
        m_fClosed = true;
        return;
    }
    // Flushes before checking for errors, so a failure in the last write still discards the file.
    Flush();
    m_fClosed = true;
    if (HasError())
    {
        // Nothing of a failed or cancelled export reaches the named file.
        m_file->cancelWriting();
        // After cancelWriting, QSaveFile's commit removes the temporary file and returns false,
        // leaving any file of that name as it was.
        m_file->commit();
        return;
    }
    if (!m_file->commit())
        SetError(WriteErrorText(m_file->errorString()));
}

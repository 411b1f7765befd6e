#pragma once

#include <QString>

#include "common/exchange/CmnAutomaticOrCustom.h"
#include "common/exchange/CmnExportTableColumn.h"
#include "common/exchange/CmnExportTableValue.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextWriter.h"

class QSaveFile;
class QWidget;

// The two texts of an export file that cannot be written, the same for every kind of
// export: the file could not be opened for writing, or writing to it failed. The
// cause is the system's or the writer's own text.
QString CmnExportOpenErrorText(const QString& fileName, const QString& cause);
QString CmnExportWriteErrorText(const QString& fileName, const QString& cause);

// Turns a table (one header row, then data rows, each cell with the description of
// its column) into one output format. The driver calls, in this order:
// WantsColumnStyles; AddColumnStyle per column when it answered true;
// BeginDocument; BeginHeaderRow, AddHeaderCell per column, EndHeaderRow, EndHeader;
// per record BeginDataRow, AddDataCell per column, EndDataRow, while no error is
// recorded; EndData and EndDocument, also after an error or a cancellation.
//
// Errors: the first one recorded is the one reported; later steps keep it. The
// controller shows it once, in a warning box, when it is destroyed, so the driver
// never shows a controller's error itself.
class CCmnExportTableController
{
public:
    CCmnExportTableController(const QString& caption, QWidget* parent);
    virtual ~CCmnExportTableController();
    CCmnExportTableController(const CCmnExportTableController&) = delete;
    CCmnExportTableController& operator=(const CCmnExportTableController&) = delete;

    virtual bool WantsColumnStyles();
    virtual void AddColumnStyle(const CCmnExportTableColumn& column);
    virtual int ColumnStyleIndex(const CCmnExportTableColumn& column);
    virtual void BeginDocument(bool fRowLabels, int nRows, int nColumns);
    virtual void AddRowLabel(const QString& label);
    virtual void BeginHeaderRow();
    virtual void AddHeaderCell(const CCmnExportTableColumn& column, const QString& caption);
    virtual void EndHeaderRow();
    virtual void EndHeader();
    virtual void BeginDataRow();
    virtual void AddDataCell(const CCmnExportTableColumn& column, const CCmnExportTableValue& value);
    virtual void EndDataRow();
    virtual void EndData();
    virtual void EndDocument();

    const QString& ErrorText() const { return m_errorText; }
    // Records the error unless one is recorded already.
    void SetError(const QString& text);
    bool HasError() const { return !m_errorText.isEmpty(); }
    QWidget* ParentWidget() const { return m_parent; }
    const QString& Caption() const { return m_caption; }

    int m_nNumberDecimals = 6;
    int m_nPercentDecimals = 2;

protected:
    // Shows the recorded error, if any, once; the destructor calls it. A subclass
    // whose destructor must finish its file first calls it itself at the end.
    void ReportError();

private:
    QWidget* m_parent;
    QString m_errorText;
    QString m_caption;
    bool m_fReported = false;
};

// A controller that writes a text file. The file is written beside its final name
// and put in its place only once it is complete, so a failed or cancelled export
// neither leaves a partial file nor spoils a file of that name written before.
class CCmnExportTableController_TextFile : public CCmnExportTableController
{
public:
    CCmnExportTableController_TextFile(const QString& caption, QWidget* parent);
    ~CCmnExportTableController_TextFile() override;

    bool Open(const QString& fileName, const TCmnAutomaticOrCustom<CCmnTextEncoding>& encoding);
    // Puts the file in place (or discards it when an error is recorded); runs once.
    // The destructor calls it when the caller did not.
    void Close();

    const QString& FileName() const { return m_fileName; }
    bool IsOpened() const { return m_fOpened; }

protected:
    // Writes one text, each part between line breaks as a line of its own; records
    // the writer's error. Lines are gathered and written in large pieces.
    void WriteLine(const QString& text);
    // Writes what was gathered.
    void Flush();
    QSaveFile* File() const { return m_file; }
    // "Cannot write file '<name>': <cause>".
    QString WriteErrorText(const QString& cause) const;

private:
    QSaveFile* m_file = nullptr;
    bool m_fOpened = false;
    QString m_fileName;
    TCmnAutomaticOrCustom<CCmnTextEncoding> m_encoding;
    CCmnTextWriter m_writer;
    QString m_pending;
    bool m_fClosed = false;
};

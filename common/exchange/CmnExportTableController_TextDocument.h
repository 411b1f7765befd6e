#pragma once

#include <QSharedPointer>
#include <QTextCursor>
#include <QTextDocument>

#include "common/exchange/CmnExportTableController.h"

class QTextTable;

// Builds the table as a text document, which is then printed, previewed, written
// as a PDF file or as an ODF text document. It has no file of its own.
class CCmnExportTableController_TextDocument : public CCmnExportTableController
{
public:
    CCmnExportTableController_TextDocument(const QString& caption, QWidget* parent);
    ~CCmnExportTableController_TextDocument() override;

    // The finished document; valid until the controller is destroyed.
    QTextDocument* Document() { return &m_document; }

    void BeginDocument(bool fRowLabels, int nRows, int nColumns) override;
    void AddRowLabel(const QString& label) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportTableColumn& column, const QString& caption) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportTableColumn& column, const CCmnExportTableValue& value) override;
    void EndDataRow() override;
    void EndDocument() override;

private:
    void WriteCell(const QString& text, bool fBold);

    QTextDocument m_document;
    QSharedPointer<QTextCursor> m_documentCursor;
    QTextDocument m_tableDocument;
    QSharedPointer<QTextCursor> m_tableCursor;
    QTextTable* m_table = nullptr;
    int m_nRow = 0;
    int m_nColumn = 0;
};

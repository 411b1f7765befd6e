/*
 * Builds the exported table in a private text document and copies it into the document that
 * Document() returns. BeginDocument sizes a table with one row per record plus the header row, and
 * a column per field plus one when there are row labels. Each cell is written at the current row
 * and column position: the Begin row calls rewind the column, and the End row calls step the row.
 * EndDocument inserts the finished table as a fragment at the main document's cursor.
 */
#include "common/exchange/CmnExportTableController_TextDocument.h"

#include <QFont>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QTextTableFormat>

CCmnExportTableController_TextDocument::CCmnExportTableController_TextDocument(const QString& caption,
                                                                             QWidget* parent)
    : CCmnExportTableController(caption, parent)
{
}

CCmnExportTableController_TextDocument::~CCmnExportTableController_TextDocument()
{
    // Releases both cursors explicitly, while both documents still exist.
    m_tableCursor.reset();
    m_documentCursor.reset();
}

void CCmnExportTableController_TextDocument::BeginDocument(bool fRowLabels, int nRows, int nColumns)
{
    m_documentCursor = QSharedPointer<QTextCursor>::create(&m_document);
    m_tableCursor = QSharedPointer<QTextCursor>::create(&m_tableDocument);
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // A row-label column is added, and at least one column is asked for. For example, 3 fields
    // with labels give 4 columns; 10 records give 11 rows, counting the header.
    const int columns = qMax(1, nColumns + (fRowLabels ? 1 : 0));
    m_table = m_tableCursor->insertTable(qMax(0, nRows) + 1, columns, format);
    m_nRow = 0;
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::WriteCell(const QString& text, bool fBold)
{
    // A cell beyond the sized table is dropped, but the column still advances, so the later cells
    // of the row keep their places.
    if (!m_table || m_nRow >= m_table->rows() || m_nColumn >= m_table->columns())
    {
        ++m_nColumn;
        return;
    }
    QTextCursor cursor = m_table->cellAt(m_nRow, m_nColumn).firstCursorPosition();
    if (fBold)
    {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        cursor.insertText(text, format);
    }
    else
    {
        cursor.insertText(text);
    }
    ++m_nColumn;
}

void CCmnExportTableController_TextDocument::AddRowLabel(const QString& label)
{
    WriteCell(label, true);
}

void CCmnExportTableController_TextDocument::BeginHeaderRow()
{
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::AddHeaderCell(const CCmnExportTableColumn&, const QString& caption)
{
    WriteCell(caption, true);
}

void CCmnExportTableController_TextDocument::EndHeaderRow()
{
    ++m_nRow;
}

void CCmnExportTableController_TextDocument::BeginDataRow()
{
    m_nColumn = 0;
}

void CCmnExportTableController_TextDocument::AddDataCell(const CCmnExportTableColumn&,
                                                         const CCmnExportTableValue& value)
{
    WriteCell(value.strDisplayText, false);
}

void CCmnExportTableController_TextDocument::EndDataRow()
{
    ++m_nRow;
}

void CCmnExportTableController_TextDocument::EndDocument()
{
    // The table is copied only when BeginDocument has run; the copy lands at the main cursor's
    // position.
    if (m_documentCursor && m_table)
        m_documentCursor->insertFragment(QTextDocumentFragment(&m_tableDocument));
    // m_table points into m_tableDocument; clearing it makes any later cell a no-op.
    m_table = nullptr;
    m_tableCursor.reset();
}

#pragma once

#include "common/text/CmnHtml.h"

#include <QString>
#include <QStringList>

// Builds a table whose first row carries cells that span all the rows: rows are
// added first (each the cells of one row, without its "tr"), then cells are put in
// front of the first row.
class CCmnHtmlSpanTable
{
public:
    // The rows, first row first; add rows here directly.
    QStringList& Rows() { return m_rows; }
    const QStringList& Rows() const { return m_rows; }
    // The number of cells put in front so far.
    int Count() const { return m_count; }

    // Puts a "td" cell in front of the first row: spanning all rows when there are
    // two or more, a plain cell when there is one, and with no rows a new row whose
    // cell spans as many columns as cells have been put in front.
    CCmnHtmlSpanTable& PrependCell(const CmnHtmlAttributes& attributes, const QString& content);
    // The rows as a "table" element with the attributes.
    QString Html(const CmnHtmlAttributes& tableAttributes) const;

private:
    QStringList m_rows;
    int m_count = 0;
};

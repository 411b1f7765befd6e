/*
 * Keeps the table's rows as cell strings and puts spanning cells in front of the first row; Html
 * then wraps each row in "tr" and all of them in "table".
 */
#include "common/text/CmnHtmlSpanTable.h"

CCmnHtmlSpanTable& CCmnHtmlSpanTable::PrependCell(const CmnHtmlAttributes& attributes, const QString& content)
{
    // The count grows before the cell is written, so a row created here gets a colspan that
    // includes this cell.
    ++m_count;
    if (m_rows.isEmpty()) {
        CmnHtmlAttributes spanning = attributes;
        CmnHtmlAddAttribute(spanning, QStringLiteral("colspan"), QString::number(m_count));
        m_rows.append(CmnHtmlTd(spanning, content));
    } else if (m_rows.size() == 1) {
        m_rows[0] = CmnHtmlTd(attributes, content) + m_rows[0];
    } else {
        CmnHtmlAttributes spanning = attributes;
        CmnHtmlAddAttribute(spanning, QStringLiteral("rowspan"), QString::number(m_rows.size()));
        m_rows[0] = CmnHtmlTd(spanning, content) + m_rows[0];
    }
    return *this;
}

QString CCmnHtmlSpanTable::Html(const CmnHtmlAttributes& tableAttributes) const
{
    QString content;
    for (const QString& row : m_rows)
        content.append(CmnHtmlTr(row));
    return CmnHtmlTable(tableAttributes, content);
}

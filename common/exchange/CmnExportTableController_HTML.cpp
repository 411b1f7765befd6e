/*
 * Writes the exported table as one HTML page. BeginDocument writes the doctype, a head whose title
 * is the escaped document name (or the caption), and the opening table tag. Each header or data
 * row gathers its cells in m_cells between its Begin and End calls, and End writes the whole row
 * as one line of th or td cells. A row label must come after the row's Begin call, because that
 * call empties the list. EndDocument closes the table and the page.
 */
#include "common/exchange/CmnExportTableController_HTML.h"

#include "common/text/CmnHtmlEscape.h"

CCmnExportTableController_HTML::CCmnExportTableController_HTML(const QString& caption, QWidget* parent)
    : CCmnExportTableController_TextFile(caption, parent)
{
}

void CCmnExportTableController_HTML::BeginDocument(bool, int, int)
{
    // An empty title falls back to the caption, so the page always gets a title element.
    const QString title = m_title.isEmpty() ? Caption() : m_title;
    // The text is escaped first, so markup characters read as text; line breaks then become spaces
    // to keep the title on one line.
    WriteLine(QStringLiteral("<!DOCTYPE HTML PUBLIC\n"
                             "  \"-//W3C//DTD HTML 4.01//EN\"\n"
                             "  \"http://www.w3.org/TR/html4/strict.dtd\">\n"
                             "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" />"
                             "<title>%1</title></head><body><table border='1'>")
                  .arg(CmnHtmlEscape(title).replace(QLatin1Char('\n'), QLatin1Char(' '))));
}

void CCmnExportTableController_HTML::AddRowLabel(const QString& label)
{
    m_cells.append(label);
}

void CCmnExportTableController_HTML::BeginHeaderRow()
{
    m_cells.clear();
}

void CCmnExportTableController_HTML::AddHeaderCell(const CCmnExportTableColumn&, const QString& caption)
{
    m_cells.append(caption);
}

void CCmnExportTableController_HTML::EndHeaderRow()
{
    QString line = QStringLiteral("<tr>");
    // Header cells are escaped as they are and get no filler when empty.
    for (const QString& cell : qAsConst(m_cells))
        line += QStringLiteral("<th>") + CmnHtmlEscape(cell) + QStringLiteral("</th>");
    line += QStringLiteral("</tr>");
    WriteLine(line);
}

void CCmnExportTableController_HTML::BeginDataRow()
{
    m_cells.clear();
}

void CCmnExportTableController_HTML::AddDataCell(const CCmnExportTableColumn&, const CCmnExportTableValue& value)
{
    m_cells.append(value.strDisplayText);
}

void CCmnExportTableController_HTML::EndDataRow()
{
    QString line = QStringLiteral("<tr>");
    for (const QString& cell : qAsConst(m_cells))
    {
        line += QStringLiteral("<td>");
        // An empty value is written as a non-breaking space, so the td is never empty.
        line += cell.isEmpty() ? QStringLiteral("&nbsp;") : CmnHtmlEscape(cell);
        line += QStringLiteral("</td>");
    }
    line += QStringLiteral("</tr>");
    WriteLine(line);
}

void CCmnExportTableController_HTML::EndDocument()
{
    WriteLine(QStringLiteral("</table></body></html>"));
}

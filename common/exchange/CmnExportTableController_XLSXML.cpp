/*
 * Writes one worksheet as spreadsheet XML through a QXmlStreamWriter on the file that Open opens,
 * so Open must succeed before anything else. Column styles are gathered first: AddColumnStyle and
 * ColumnStyleIndex put each distinct typed column into m_styles, where entry 0 stands for plain
 * text, and remember each column's entry in m_columnStyles. BeginDocument then writes the style
 * list, the worksheet and table elements, and a Column element per styled column. Each row is
 * buffered between its Begin and End calls and written at End, typed by the column kind.
 * EndDocument closes what BeginDocument opened.
 */
#include "common/exchange/CmnExportTableController_XLSXML.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

#include "common/dates/CmnDate.h"
#include "common/widgets/CmnDataType.h"

namespace
{
// The cell type name shared by header, label and text cells.
const QString String = QStringLiteral("String");

// "yyyy-mm-ddT00:00:00.000" for a text that is one whole day in the given format;
// empty for a partial date (a month, a year) or a year spreadsheets cannot hold.
QString IsoDateTime(const QString& text, const QString& format)
{
    // The text is read with the column's own date format, so the ISO form comes from the parsed
    // date rather than from the text.
    const CCmnDate date = CCmnDate::Parse(text, format, ECmnCalendar::Gregorian);
    if (date.IsEmpty() || !date.IsSingleDay())
        return QString();
    const int year = date.FirstYear(ECmnCalendar::Gregorian);
    // ISO output needs a four-digit year, so years outside 1 to 9999 stay text.
    if (year < 1 || year > 9999)
        return QString();
    // The year is zero-padded to four digits, and the month and day to two.
    return QStringLiteral("%1-%2-%3T00:00:00.000")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(date.FirstMonth(ECmnCalendar::Gregorian), 2, 10, QLatin1Char('0'))
        .arg(date.FirstDay(ECmnCalendar::Gregorian), 2, 10, QLatin1Char('0'));
}
}

CCmnExportTableController_XLSXML::CCmnExportTableController_XLSXML(const QString& caption, QWidget* parent)
    : CCmnExportTableController_TextFile(caption, parent)
{
}

CCmnExportTableController_XLSXML::~CCmnExportTableController_XLSXML()
{
    // The writer is owned here and is only created by a successful Open.
    delete m_writer;
}

bool CCmnExportTableController_XLSXML::Open(const QString& fileName)
{
    // The encoding is fixed to UTF-8 with LF line endings and no byte order mark, rather than left
    // to the user.
    TCmnAutomaticOrCustom<CCmnTextEncoding> encoding;
    encoding.fAutomatic = true;
    encoding.automatic.charset = QStringLiteral("UTF-8");
    encoding.automatic.lineEndings = QStringLiteral("LF");
    encoding.automatic.fBom = false;
    if (!CCmnExportTableController_TextFile::Open(fileName, encoding))
        return false;
    // The writer writes to the device opened by the base Open, so it can only be created after
    // that call succeeds.
    m_writer = new QXmlStreamWriter(File());
    m_writer->setAutoFormatting(true);
    // Entry 0 is a plain text column, so real styles start at index 1 and 0 can mean "no style of
    // its own".
    m_styles.append(CCmnExportTableColumn(CmnDataType_String, 0, -1, QString()));
    return true;
}

QString CCmnExportTableController_XLSXML::StyleId(int index)
{
    // The index is offset so that StyleId(1), the first real style, gives "s62".
    return QStringLiteral("s%1").arg(index + 61);
}

bool CCmnExportTableController_XLSXML::HasStyle(int kind)
{
    // Text, boolean, age and left-out kinds take no number format, so they all map to entry 0.
    return kind != CmnDataType_String && kind != CmnDataType_Boolean && kind != CmnDataType_Age
        && kind != CmnDataType_LeftOut;
}

QString CCmnExportTableController_XLSXML::NumberFormat(const CCmnExportTableColumn& style) const
{
    // For example, a Number column with m_nNumberDecimals 2 gives "0.00", and a percentage column
    // with m_nPercentDecimals 1 gives "0.0%".
    switch (style.nKind)
    {
    case CmnDataType_Int8:
    case CmnDataType_Int16:
    case CmnDataType_Integer:
    case CmnDataType_Int64:
        return QStringLiteral("0");
    case CmnDataType_Float:
    case CmnDataType_Number:
        if (style.nNumberStyle == CCmnExportTableColumn::NumberStyle_Percentage)
            return QStringLiteral("0.") + QString(m_nPercentDecimals, QLatin1Char('0')) + QLatin1Char('%');
        return QStringLiteral("0.") + QString(m_nNumberDecimals, QLatin1Char('0'));
    case CmnDataType_Date:
        return QStringLiteral("Short Date");
    default:
        return QString();
    }
}

int CCmnExportTableController_XLSXML::FindStyle(const CCmnExportTableColumn& column) const
{
    // A linear search; the first entry with the same style wins, and -1 means none matches.
    for (int i = 0; i < m_styles.size(); ++i)
    {
        if (m_styles.at(i).IsSameStyle(column))
            return i;
    }
    return -1;
}

bool CCmnExportTableController_XLSXML::WantsColumnStyles()
{
    // Asks the caller to pass each column's style before BeginDocument, which writes the style
    // list.
    return true;
}

int CCmnExportTableController_XLSXML::ColumnStyleIndex(const CCmnExportTableColumn& column)
{
    // Unstyled kinds share entry 0. Otherwise an equal style is reused, so two Number columns with
    // the same style both get index 1, and only a new one is appended.
    if (!HasStyle(column.nKind))
        return 0;
    const int found = FindStyle(column);
    if (found >= 0)
        return found;
    m_styles.append(column);
    return m_styles.size() - 1;
}

void CCmnExportTableController_XLSXML::AddColumnStyle(const CCmnExportTableColumn& column)
{
    // One entry per data column, in the order the columns are added; EndDataRow and BeginDocument
    // look them up by that position.
    m_columnStyles.append(ColumnStyleIndex(column));
}

void CCmnExportTableController_XLSXML::BeginDocument(bool fRowLabels, int nRows, int nColumns)
{
    // Without a successful Open there is no writer, and the whole document is skipped.
    if (!m_writer)
        return;
    QXmlStreamWriter& w = *m_writer;
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("Workbook"));
    // The default namespace and the ss prefix share one URN, so the ss: attributes belong to the
    // elements' own namespace.
    w.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"));
    w.writeAttribute(QStringLiteral("xmlns:o"), QStringLiteral("urn:schemas-microsoft-com:office:office"));
    w.writeAttribute(QStringLiteral("xmlns:x"), QStringLiteral("urn:schemas-microsoft-com:office:excel"));
    w.writeAttribute(QStringLiteral("xmlns:ss"), QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"));
    w.writeAttribute(QStringLiteral("xmlns:html"), QStringLiteral("http://www.w3.org/TR/REC-html40"));

    w.writeStartElement(QStringLiteral("Styles"));
    w.writeStartElement(QStringLiteral("Style"));
    // The Default style covers entry 0 and every unstyled cell.
    w.writeAttribute(QStringLiteral("ss:ID"), QStringLiteral("Default"));
    w.writeAttribute(QStringLiteral("ss:Name"), QStringLiteral("Normal"));
    w.writeEmptyElement(QStringLiteral("Alignment"));
    w.writeAttribute(QStringLiteral("ss:Vertical"), QStringLiteral("Bottom"));
    w.writeEmptyElement(QStringLiteral("Borders"));
    w.writeEmptyElement(QStringLiteral("Interior"));
    w.writeEmptyElement(QStringLiteral("NumberFormat"));
    w.writeEmptyElement(QStringLiteral("Protection"));
    w.writeEndElement();
    // Starts at 1 because entry 0 is written as the Default style above.
    for (int i = 1; i < m_styles.size(); ++i)
    {
        w.writeStartElement(QStringLiteral("Style"));
        w.writeAttribute(QStringLiteral("ss:ID"), StyleId(i));
        w.writeEmptyElement(QStringLiteral("NumberFormat"));
        const QString format = NumberFormat(m_styles.at(i));
        // A style whose kind has no format gets a bare NumberFormat element.
        if (!format.isEmpty())
            w.writeAttribute(QStringLiteral("ss:Format"), format);
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("Worksheet"));
    w.writeAttribute(QStringLiteral("ss:Name"), QStringLiteral("Sheet1"));
    w.writeStartElement(QStringLiteral("Table"));
    // The label column is counted in. The row count adds one for the header line and is widened to
    // 64 bits, so a record count at the int limit does not overflow.
    w.writeAttribute(QStringLiteral("ss:ExpandedColumnCount"), QString::number(nColumns + (fRowLabels ? 1 : 0)));
    w.writeAttribute(QStringLiteral("ss:ExpandedRowCount"), QString::number(qint64(nRows) + 1));
    w.writeAttribute(QStringLiteral("x:FullColumns"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("x:FullRows"), QStringLiteral("1"));
    for (int i = 0; i < m_columnStyles.size(); ++i)
    {
        // Columns on the default style get no Column element.
        if (m_columnStyles.at(i) == 0)
            continue;
        w.writeEmptyElement(QStringLiteral("Column"));
        // ss:Index is 1-based and shifted past the label column; with labels, data column 0 gets
        // Index 2.
        w.writeAttribute(QStringLiteral("ss:Index"), QString::number(i + 1 + (fRowLabels ? 1 : 0)));
        w.writeAttribute(QStringLiteral("ss:StyleID"), StyleId(m_columnStyles.at(i)));
    }
}

void CCmnExportTableController_XLSXML::AddRowLabel(const QString& label)
{
    // Held until the row is written, as its first cell.
    m_rowLabel = label;
    m_fHasRowLabel = true;
}

void CCmnExportTableController_XLSXML::WriteStringCell(const QString& text)
{
    m_writer->writeStartElement(QStringLiteral("Cell"));
    m_writer->writeStartElement(QStringLiteral("Data"));
    m_writer->writeAttribute(QStringLiteral("ss:Type"), String);
    m_writer->writeCharacters(text);
    m_writer->writeEndElement();
    m_writer->writeEndElement();
}

void CCmnExportTableController_XLSXML::WriteLabelCell()
{
    if (m_fHasRowLabel)
        WriteStringCell(m_rowLabel);
}

void CCmnExportTableController_XLSXML::BeginHeaderRow()
{
    // Clears the previous row's label, so a row without a label does not repeat it.
    m_headerTexts.clear();
    m_fHasRowLabel = false;
}

void CCmnExportTableController_XLSXML::AddHeaderCell(const CCmnExportTableColumn&, const QString& caption)
{
    m_headerTexts.append(caption);
}

void CCmnExportTableController_XLSXML::EndHeaderRow()
{
    if (!m_writer)
        return;
    // Header cells are always plain text, whatever the column kind.
    m_writer->writeStartElement(QStringLiteral("Row"));
    WriteLabelCell();
    for (const QString& text : qAsConst(m_headerTexts))
        WriteStringCell(text);
    m_writer->writeEndElement();
}

void CCmnExportTableController_XLSXML::BeginDataRow()
{
    m_cellTexts.clear();
    m_cellColumns.clear();
    m_fHasRowLabel = false;
}

void CCmnExportTableController_XLSXML::AddDataCell(const CCmnExportTableColumn& column,
                                                   const CCmnExportTableValue& value)
{
    // The column is kept beside its machine-form text, because the cell's type and style are
    // chosen per cell at EndDataRow.
    m_cellColumns.append(column);
    m_cellTexts.append(value.strExportText);
}

void CCmnExportTableController_XLSXML::EndDataRow()
{
    if (!m_writer)
        return;
    QXmlStreamWriter& w = *m_writer;
    w.writeStartElement(QStringLiteral("Row"));
    WriteLabelCell();
    for (int i = 0; i < m_cellTexts.size(); ++i)
    {
        const CCmnExportTableColumn& column = m_cellColumns.at(i);
        const QString& text = m_cellTexts.at(i);
        w.writeStartElement(QStringLiteral("Cell"));
        if (HasStyle(column.nKind))
        {
            // A style is written on the cell only when it exists (above 0) and differs from its
            // column's style, which value(i, 0) reads as 0 past the list's end. A style not found
            // (-1) writes none.
            const int style = FindStyle(column);
            if (style > 0 && style != m_columnStyles.value(i, 0))
                w.writeAttribute(QStringLiteral("ss:StyleID"), StyleId(style));
        }
        // An empty value is an empty cell: a typed Data element with no text is
        // refused by spreadsheet programs.
        if (!text.isEmpty())
        {
            QString type = String;
            QString data = text;
            // Every kind whose value lies from Int8 through Number in CmnDataType order is written
            // as a Number cell.
            if (column.nKind >= CmnDataType_Int8 && column.nKind <= CmnDataType_Number)
                type = QStringLiteral("Number");
            else if (column.nKind == CmnDataType_Date)
            {
                // A DateTime cell holds an ISO date; a text the date format gives
                // that is no whole date stays a text.
                const QString iso = IsoDateTime(text, column.strFormat);
                // A date text that does not parse as one whole day stays a String cell with the
                // text as given.
                if (!iso.isEmpty())
                {
                    type = QStringLiteral("DateTime");
                    data = iso;
                }
            }
            w.writeStartElement(QStringLiteral("Data"));
            w.writeAttribute(QStringLiteral("ss:Type"), type);
            w.writeCharacters(data);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

void CCmnExportTableController_XLSXML::EndDocument()
{
    if (!m_writer)
        return;
    // These close, in reverse order, the elements BeginDocument opened.
    m_writer->writeEndElement(); // Table
    m_writer->writeEndElement(); // Worksheet
    m_writer->writeEndElement(); // Workbook
    m_writer->writeEndDocument();
}

/*
 * Writes a table as CSV. Cells of the header and of each data row are gathered in m_cells and
 * written as one line through the format's FormatLine. The header line is written only when the
 * format asks for it, but its captions are always kept to name columns. Every cell of every
 * written record is checked with WriteProblem. For each kind of problem, a count and the first
 * record and column are kept. UnreadableValuesText turns these into one warning paragraph per kind
 * that occurred.
 */
#include "common/exchange/CmnExportTableController_CSV.h"

#include <QFileInfo>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnDataType.h"

CCmnExportTableController_CSV::CCmnExportTableController_CSV(const QString& caption, QWidget* parent)
    : CCmnExportTableController_TextFile(caption, parent)
{
    // Until Open sets the chosen format, the controller uses the automatic one.
    m_format.fAutomatic = true;
}

bool CCmnExportTableController_CSV::Open(const QString& fileName,
                                         const TCmnAutomaticOrCustom<CCmnTextEncoding>& encoding,
                                         const TCmnAutomaticOrCustom<CCmnCSVFormat>& format)
{
    // The format is stored first, so it is in place even when opening the file fails.
    m_format = format;
    return CCmnExportTableController_TextFile::Open(fileName, encoding);
}

void CCmnExportTableController_CSV::AddRowLabel(const QString& label)
{
    if (Format().fHeaderLine)
        m_cells.append(label);
}

void CCmnExportTableController_CSV::BeginHeaderRow()
{
    m_cells.clear();
}

void CCmnExportTableController_CSV::AddHeaderCell(const CCmnExportTableColumn&, const QString& caption)
{
    m_cells.append(caption);
}

void CCmnExportTableController_CSV::EndHeaderRow()
{
    // The captions are kept even when no header line is written, so that problem texts can still
    // name the column.
    m_captions = m_cells;
    if (Format().fHeaderLine)
        WriteRecord();
}

void CCmnExportTableController_CSV::BeginDataRow()
{
    m_cells.clear();
}

void CCmnExportTableController_CSV::AddDataCell(const CCmnExportTableColumn& column,
                                                const CCmnExportTableValue& value)
{
    // Kinds that lie from CmnDataType_Int8 to CmnDataType_Number in ECmnDataType are written with
    // their export text, and all others with their display text.
    const bool fNumber = column.nKind >= CmnDataType_Int8 && column.nKind <= CmnDataType_Number;
    m_cells.append(fNumber ? value.strExportText : value.strDisplayText);
}

void CCmnExportTableController_CSV::EndDataRow()
{
    WriteRecord();
}

void CCmnExportTableController_CSV::WriteRecord()
{
    // Counts only records actually written, the header line included when there is one, so the
    // numbers match a reader's. Without a header line the first data row is record 1.
    ++m_records;
    for (int i = 0; i < m_cells.size(); ++i)
    {
        // The second argument tells WriteProblem whether the cell begins the line, where a comment
        // character matters.
        const CCmnCSVFormat::EWriteProblem problem = Format().WriteProblem(m_cells.at(i), i == 0);
        if (problem == CCmnCSVFormat::Write_Readable)
            continue;
        CUnreadable& unreadable = m_unreadable[problem];
        // Only the first occurrence of each kind sets the place that the message names.
        if (++unreadable.count == 1)
        {
            unreadable.firstRecord = m_records;
            // QList::value gives an empty text for a column past the captions. The message then
            // names the record only.
            unreadable.firstColumn = m_captions.value(i);
        }
    }
    WriteLine(Format().FormatLine(m_cells));
}

QString CCmnExportTableController_CSV::UnreadableValuesText() const
{
    // The message names only the file, without its folder.
    const QString file = QFileInfo(FileName()).fileName();
    const QString separator(Format().chSeparator);
    const QString comment(Format().chComment);
    QStringList paragraphs;
    for (int problem = CCmnCSVFormat::Write_Readable + 1; problem < CCmnCSVFormat::Write_ProblemCount; ++problem)
    {
        const CUnreadable& unreadable = m_unreadable[problem];
        if (unreadable.count == 0)
            continue;
        const bool fOne = unreadable.count == 1;
        const QString n = QString::number(unreadable.count);
        // Records are counted as a reader counts them, the header line first.
        QString where = QObject::tr("record %1 of the file").arg(unreadable.firstRecord);
        if (!unreadable.firstColumn.isEmpty())
            where = QObject::tr("the %1 column of record %2 of the file")
                        .arg(unreadable.firstColumn, QString::number(unreadable.firstRecord));
        // Each text is filled in one pass, so that a % in a column's caption
        // stays as it is.
        switch (problem)
        {
        case CCmnCSVFormat::Write_EndsInBackslash:
            paragraphs += QObject::tr("%1. With embedded quotes escaped with \\, such a value cannot be written so "
                                      "that it reads back: its closing quote reads as an escaped quote, so that the "
                                      "value runs on into the cells and lines after it when the file is read again. "
                                      "The first is in %2 [%3]. To keep them, export again with embedded quotes "
                                      "doubled.")
                              .arg(fOne ? QObject::tr("One value ends in a backslash (\\)")
                                        : QObject::tr("%1 values end in a backslash (\\)").arg(n),
                                   where, file);
            break;
        case CCmnCSVFormat::Write_Backslash:
            paragraphs += QObject::tr("%1. With embedded quotes escaped with \\, programs that take every backslash "
                                      "for an escape character, as Python's csv module does, drop it and keep the "
                                      "character after it as it stands, so that such a value loses its backslash or "
                                      "runs on into the next cell when they read the file; %4 reads it back as "
                                      "written. The first is in %2 [%3]. To keep them, export again with embedded "
                                      "quotes doubled.")
                              .arg(fOne ? QObject::tr("One value is written with a backslash (\\)")
                                        : QObject::tr("%1 values are written with a backslash (\\)").arg(n),
                                   where, file, CmnAppDescriptor()->ApplicationName());
            break;
        case CCmnCSVFormat::Write_QuoteIsSeparator:
            paragraphs += QObject::tr("%1. A reader cannot tell the two apart, so that such a value is split into "
                                      "other cells or runs on into them when the file is read again. The first is in "
                                      "%2 [%3]. To keep them, export again with a separator and a quote character "
                                      "that differ.")
                              .arg(fOne ? QObject::tr("One value is written with %1 as separator and as quote")
                                              .arg(separator)
                                        : QObject::tr("%1 values are written with %2 as separator and as quote")
                                              .arg(n, separator),
                                   where, file);
            break;
        case CCmnCSVFormat::Write_CommentLine:
            paragraphs += QObject::tr("%1. A line that begins with it is read as a comment and left out when the file "
                                      "is read again. The first is in %2 [%3]. To keep them, export again with a "
                                      "quote character and a separator other than %4.")
                              .arg(fOne ? QObject::tr("One line begins with the comment character %1").arg(comment)
                                        : QObject::tr("%1 lines begin with the comment character %2").arg(n, comment),
                                   where, file, comment);
            break;
        // A kind without a text of its own adds no paragraph.
        default:
            break;
        }
    }
    // Paragraphs are separated by a blank line. With no problems, the result is an empty text.
    return paragraphs.join(QStringLiteral("\n\n"));
}

#include "common/exchange/CmnExportTableController_CSV.h"

#include <QFileInfo>

#include "common/widgets/CmnDataType.h"

CCmnExportTableController_CSV::CCmnExportTableController_CSV(const QString& caption, QWidget* parent)
    : CCmnExportTableController_TextFile(caption, parent)
{
    m_format.fAutomatic = true;
}

bool CCmnExportTableController_CSV::Open(const QString& fileName,
                                         const TCmnAutomaticOrCustom<CCmnTextEncoding>& encoding,
                                         const TCmnAutomaticOrCustom<CCmnCSVFormat>& format)
{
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
    const bool fNumber = column.nKind >= CmnDataType_Int8 && column.nKind <= CmnDataType_Number;
    m_cells.append(fNumber ? value.strExportText : value.strDisplayText);
}

void CCmnExportTableController_CSV::EndDataRow()
{
    WriteRecord();
}

void CCmnExportTableController_CSV::WriteRecord()
{
    ++m_records;
    for (int i = 0; i < m_cells.size(); ++i)
    {
        if (!Format().WritesReadably(m_cells.at(i)) && ++m_unreadable == 1)
        {
            m_firstUnreadableRecord = m_records;
            m_firstUnreadableColumn = m_captions.value(i);
        }
    }
    WriteLine(Format().FormatLine(m_cells));
}

QString CCmnExportTableController_CSV::UnreadableValuesText() const
{
    if (m_unreadable == 0)
        return QString();
    const QString count = m_unreadable == 1 ? QObject::tr("One value ends in a backslash (\\)")
                                            : QObject::tr("%1 values end in a backslash (\\)").arg(m_unreadable);
    // Records are counted as a reader counts them, the header line first.
    QString where = QObject::tr("record %1 of the file").arg(m_firstUnreadableRecord);
    if (!m_firstUnreadableColumn.isEmpty())
        where = QObject::tr("the %1 column of record %2 of the file")
                    .arg(m_firstUnreadableColumn, QString::number(m_firstUnreadableRecord));
    return QObject::tr("%1. With embedded quotes escaped with \\, such a value cannot be written so that it reads "
                       "back: its closing quote reads as an escaped quote, so that the value runs on into the cells "
                       "and lines after it when the file is read again. The first is in %2 [%3]. To keep them, export "
                       "again with embedded quotes doubled.")
        .arg(count, where, QFileInfo(FileName()).fileName());
}


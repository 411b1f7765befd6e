#include "common/exchange/CmnExportTableController_CSV.h"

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
    if (Format().fHeaderLine)
        WriteLine(Format().FormatLine(m_cells));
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
    WriteLine(Format().FormatLine(m_cells));
}

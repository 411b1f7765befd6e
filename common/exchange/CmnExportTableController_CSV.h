#pragma once

#include <QStringList>

#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnExportTableController.h"

// Delimited text: an optional header line and one line per record, in the chosen
// CSV format and encoding. Integer and number columns are written in their plain
// machine form, every other column as the record windows show it.
class CCmnExportTableController_CSV : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_CSV(const QString& caption, QWidget* parent);

    bool Open(const QString& fileName, const TCmnAutomaticOrCustom<CCmnTextEncoding>& encoding,
              const TCmnAutomaticOrCustom<CCmnCSVFormat>& format);

    void AddRowLabel(const QString& label) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportTableColumn& column, const QString& caption) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportTableColumn& column, const CCmnExportTableValue& value) override;
    void EndDataRow() override;

    // What the user must be told after the export, or an empty text: the values the
    // format cannot write so that they read back (CCmnCSVFormat::WriteProblem) are
    // written as asked, and the text says, for each cause, how many there are, where
    // the first stands and what to choose instead.
    QString UnreadableValuesText() const;

private:
    const CCmnCSVFormat& Format() const { return m_format.Current(); }

    TCmnAutomaticOrCustom<CCmnCSVFormat> m_format;
    QStringList m_cells;
    // Writes the record gathered in m_cells, counting the values that cannot be
    // written so that they read back.
    void WriteRecord();

    QStringList m_captions;
    int m_records = 0; // written so far, the header line included
    struct CUnreadable
    {
        int count = 0;
        int firstRecord = 0;
        QString firstColumn;
    };
    // By cause (CCmnCSVFormat::EWriteProblem).
    CUnreadable m_unreadable[CCmnCSVFormat::Write_ProblemCount];
};

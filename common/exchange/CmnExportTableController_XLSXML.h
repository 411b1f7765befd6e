#pragma once

#include <QList>
#include <QStringList>

#include "common/exchange/CmnExportTableController.h"

class QXmlStreamWriter;

// One worksheet of the 2003 XML spreadsheet format, which spreadsheet programs open
// directly. Integer, number and date columns get typed cells and one number format
// per distinct column style; everything else is text.
class CCmnExportTableController_XLSXML : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_XLSXML(const QString& caption, QWidget* parent);
    ~CCmnExportTableController_XLSXML() override;

    bool Open(const QString& fileName);

    bool WantsColumnStyles() override;
    void AddColumnStyle(const CCmnExportTableColumn& column) override;
    int ColumnStyleIndex(const CCmnExportTableColumn& column) override;
    void BeginDocument(bool fRowLabels, int nRows, int nColumns) override;
    void AddRowLabel(const QString& label) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportTableColumn& column, const QString& caption) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportTableColumn& column, const CCmnExportTableValue& value) override;
    void EndDataRow() override;
    void EndDocument() override;

    // "s62" for the first style added, "s63" for the second, ...
    static QString StyleId(int index);
    // The number format of a style; empty for a kind that has none.
    QString NumberFormat(const CCmnExportTableColumn& style) const;

private:
    static bool HasStyle(int kind);
    int FindStyle(const CCmnExportTableColumn& column) const;
    void WriteStringCell(const QString& text);
    void WriteLabelCell();

    QStringList m_headerTexts;
    QXmlStreamWriter* m_writer = nullptr;
    QList<CCmnExportTableColumn> m_styles;
    QList<int> m_columnStyles;
    bool m_fHasRowLabel = false;
    QString m_rowLabel;
    QStringList m_cellTexts;
    QList<CCmnExportTableColumn> m_cellColumns;
};

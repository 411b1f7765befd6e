#pragma once

#include <QStringList>

#include "common/exchange/CmnExportTableController.h"

// One HTML 4.01 table, a row per line, the cells as the record windows show them.
class CCmnExportTableController_HTML : public CCmnExportTableController_TextFile
{
public:
    CCmnExportTableController_HTML(const QString& caption, QWidget* parent);

    // The document's name goes into the page's title (an HTML 4.01 page without one
    // does not validate); empty: the caption.
    void SetTitle(const QString& title) { m_title = title; }

    void BeginDocument(bool fRowLabels, int nRows, int nColumns) override;
    void AddRowLabel(const QString& label) override;
    void BeginHeaderRow() override;
    void AddHeaderCell(const CCmnExportTableColumn& column, const QString& caption) override;
    void EndHeaderRow() override;
    void BeginDataRow() override;
    void AddDataCell(const CCmnExportTableColumn& column, const CCmnExportTableValue& value) override;
    void EndDataRow() override;
    void EndDocument() override;

private:
    QString m_title;
    QStringList m_cells;
};

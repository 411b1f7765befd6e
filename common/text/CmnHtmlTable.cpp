/*
 * Writes grid tables of pairs or single texts. Each table clamps its column-group count with
 * ColumnGroups, and then GridRows walks the entries row by row, calling a lambda that writes one
 * entry's cells, or filler cells for the places past the last entry. Pairs tables may add a
 * heading row repeated once per group. Cell texts are inserted unescaped; only the generated
 * numbers pass through the escaper.
 */
#include "common/text/CmnHtmlTable.h"

#include "common/text/CmnHtmlEscape.h"

namespace
{
const QString s_table = QStringLiteral("table");
const QString s_tr = QStringLiteral("tr");
const QString s_th = QStringLiteral("th");
const QString s_td = QStringLiteral("td");

// The number of column groups for n entries: the request clamped to 2..16, and
// no more groups than entries.
int ColumnGroups(int requested, int n)
{
    // For example, a request of 20 with 5 entries gives 16 and then 5, and a request of 0 with 1
    // entry gives 2 and then 1.
    return qMin(qBound(2, requested, 16), n);
}

QString NumberCell(const CmnHtmlAttributes& cellAttributes, int position)
{
    const QString number = QString::number(position);
    return CmnHtmlElement(cellAttributes, s_td, CmnHtmlEscapeChars(number.constData(), number.size(), false));
}

// Lays n entries out row by row over the groups; cells(index) writes the cells of
// one entry, or of an empty place when index is -1.
template <typename Cells>
QString GridRows(const CmnHtmlAttributes& rowAttributes, int n, int groups, Cells cells)
{
    QString body;
    // Rounds up, so a partial last row is kept: 7 entries over 3 groups give 3 rows, and the last
    // holds index 6 followed by two empty places.
    const int rows = (n + groups - 1) / groups;
    for (int row = 0; row < rows; ++row) {
        QString rowText;
        for (int place = 0; place < groups; ++place) {
            const int index = row * groups + place;
            // Places past the last entry pass -1, so the lambda pads the row with as many empty
            // cells as an entry would take.
            rowText.append(cells(index < n ? index : -1));
        }
        body.append(CmnHtmlElement(rowAttributes, s_tr, rowText));
    }
    return body;
}
} // namespace

QString CmnHtmlPairsTable(const CmnHtmlAttributes& tableAttributes, const CmnHtmlAttributes& rowAttributes,
                          const CmnHtmlAttributes& headingCellAttributes, const CmnHtmlAttributes& cellAttributes,
                          const CmnHtmlTextPair& heading, const CmnHtmlTextPairs& pairs, int columns, bool numbered)
{
    const int n = pairs.size();
    // With no entries there are no groups to lay out, so only the bare table element is returned.
    if (n == 0)
        return CmnHtmlElement(tableAttributes, s_table, QString());
    const int groups = ColumnGroups(columns, n);

    QString content;
    // The heading row is repeated once per group, so each group has its own column titles.
    if (!heading.first.isEmpty() || !heading.second.isEmpty()) {
        QString headingRow;
        for (int group = 0; group < groups; ++group) {
            if (numbered)
                headingRow.append(CmnHtmlElement(headingCellAttributes, s_th, QStringLiteral("#")));
            headingRow.append(CmnHtmlElement(headingCellAttributes, s_th, heading.first));
            headingRow.append(CmnHtmlElement(headingCellAttributes, s_th, heading.second));
        }
        content.append(CmnHtmlElement(rowAttributes, s_tr, headingRow));
    }

    const QString emptyCell = CmnHtmlElement(cellAttributes, s_td, QString());
    content.append(GridRows(rowAttributes, n, groups, [&](int index) {
        // The filler has three cells when numbered and two otherwise, matching an entry, so every
        // row has the same column count.
        if (index < 0)
            return numbered ? emptyCell + emptyCell + emptyCell : emptyCell + emptyCell;
        QString cells;
        if (numbered)
            cells.append(NumberCell(cellAttributes, index + 1));
        cells.append(CmnHtmlElement(cellAttributes, s_td, pairs.at(index).first));
        cells.append(CmnHtmlElement(cellAttributes, s_td, pairs.at(index).second));
        return cells;
    }));
    return CmnHtmlElement(tableAttributes, s_table, content);
}

QString CmnHtmlPairsTable(const CmnHtmlTextPair& heading, const CmnHtmlTextPairs& pairs, int columns, bool numbered)
{
    return CmnHtmlPairsTable(CmnHtmlAttributes(), CmnHtmlAttributes(), CmnHtmlAttributes(), CmnHtmlAttributes(),
                             heading, pairs, columns, numbered);
}

QString CmnHtmlListTable(const CmnHtmlAttributes& tableAttributes, const CmnHtmlAttributes& rowAttributes,
                         const CmnHtmlAttributes& cellAttributes, const QStringList& texts, int columns,
                         bool numbered)
{
    const int n = texts.size();
    if (n == 0)
        return CmnHtmlElement(tableAttributes, s_table, QString());
    const int groups = ColumnGroups(columns, n);

    const QString emptyCell = CmnHtmlElement(cellAttributes, s_td, QString());
    const QString content = GridRows(rowAttributes, n, groups, [&](int index) {
        if (index < 0)
            return numbered ? emptyCell + emptyCell : emptyCell;
        QString cells;
        if (numbered)
            cells.append(NumberCell(cellAttributes, index + 1));
        cells.append(CmnHtmlElement(cellAttributes, s_td, texts.at(index)));
        return cells;
    });
    return CmnHtmlElement(tableAttributes, s_table, content);
}

QString CmnHtmlListTable(const QStringList& texts, int columns, bool numbered)
{
    return CmnHtmlListTable(CmnHtmlAttributes(), CmnHtmlAttributes(), CmnHtmlAttributes(), texts, columns, numbered);
}

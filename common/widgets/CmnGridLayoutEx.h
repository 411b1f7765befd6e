#pragma once

#include <QGridLayout>
#include <QHash>


class CCmnWidget;

// QGridLayout that remembers which cells its items cover, so that an item added
// at a negative row or column lands in the next free cell: along a row and then
// on to the next row (fill by rows), or down a column and then on to the next
// column, wrapping after the wrap count.
class CCmnGridLayoutEx : public QGridLayout
{
    Q_OBJECT
public:
    explicit CCmnGridLayoutEx(QWidget* parent = nullptr);

    void AddWidget(QWidget* widget, int row, int column, int rowSpan = 1, int columnSpan = 1,
                   Qt::Alignment alignment = Qt::Alignment());
    void AddLayout(QLayout* layout, int row, int column, int rowSpan = 1, int columnSpan = 1,
                   Qt::Alignment alignment = Qt::Alignment());
    void MarkOccupied(int row, int column, int rowSpan, int columnSpan);
    bool IsOccupied(int row, int column) const;
    // The cursor cell, moved on past occupied cells.
    void NextFreeCell(int& row, int& column);
    // The largest row (column) of any occupied cell, -1 when none.
    int LastRow() const;
    int LastColumn() const;
    int LastOccupiedRow() const { return LastRow(); }
    void SetRowStretches(int firstRow, int count, int stretch);
    void SetColumnStretches(int firstColumn, int count, int stretch);

    // Columns per row when filling by rows, rows per column otherwise.
    int m_nWrapCount = 2;
    bool m_fFillByRows = true;

private:
    static int CellKey(int row, int column) { return (row << 16) | column; }

    int m_nNextRow = -1;
    int m_nNextColumn = -1;
    QHash<int, bool> m_occupied;
};

// A splitter pane holding the layout, with a 5-pixel gap on the side towards the
// splitter handle: the pane on the left (Qt::AlignLeft) gets it on its right, and
// so on; any other side keeps the layout's margins.
CCmnWidget* CmnMakeSplitterPane(QLayout* layout, Qt::Alignment side);
// The same for a widget, put into a vertical box layout first.
CCmnWidget* CmnMakeSplitterPaneForWidget(QWidget* widget, Qt::Alignment side);

/*
 * Keeps the grid's own record of covered cells, so that widgets and layouts placed at a negative
 * row or column go into the next free cell. Each add marks its cells in a hash whose key packs row
 * and column into one int, then places the item. NextFreeCell walks a persistent cursor past the
 * marked cells, along rows or down columns, and wraps after m_nWrapCount. Two helpers wrap a
 * layout or a widget in a splitter pane with a gap towards the handle.
 */
#include "common/widgets/CmnGridLayoutEx.h"

#include <QVBoxLayout>

#include "common/widgets/CmnWidget.h"

CCmnGridLayoutEx::CCmnGridLayoutEx(QWidget* parent)
    : QGridLayout(parent)
{
}

void CCmnGridLayoutEx::AddWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan,
                                 Qt::Alignment alignment)
{
    // A null item is ignored and marks nothing.
    if (!widget)
        return;
    // If either coordinate is negative, both come from the cursor. A given non-negative pair is
    // used as it is, even if its cells are already marked.
    if (row < 0 || column < 0)
        NextFreeCell(row, column);
    MarkOccupied(row, column, rowSpan, columnSpan);
    addWidget(widget, row, column, rowSpan, columnSpan, alignment);
}

void CCmnGridLayoutEx::AddLayout(QLayout* layout, int row, int column, int rowSpan, int columnSpan,
                                 Qt::Alignment alignment)
{
    if (!layout)
        return;
    if (row < 0 || column < 0)
        NextFreeCell(row, column);
    MarkOccupied(row, column, rowSpan, columnSpan);
    addLayout(layout, row, column, rowSpan, columnSpan, alignment);
}

void CCmnGridLayoutEx::MarkOccupied(int row, int column, int rowSpan, int columnSpan)
{
    // A span of zero or less marks nothing, so such an item leaves its cells free for the cursor.
    if (rowSpan <= 0 || columnSpan <= 0 || row < 0 || column < 0)
        return;
    for (int r = row; r < row + rowSpan; ++r)
        for (int c = column; c < column + columnSpan; ++c)
            m_occupied.insert(CellKey(r, c), true);
}

bool CCmnGridLayoutEx::IsOccupied(int row, int column) const
{
    // The key puts the row above bit 16 and the column in the low 16 bits. For example, row 2,
    // column 3 gives 0x20003. Columns must stay below 65536 for the keys to stay distinct.
    return m_occupied.contains(CellKey(row, column));
}

void CCmnGridLayoutEx::NextFreeCell(int& row, int& column)
{
    // The cursor starts at -1,-1 and is clamped to 0,0 on first use.
    if (m_nNextRow < 0 || m_nNextColumn < 0)
    {
        m_nNextRow = qMax(m_nNextRow, 0);
        m_nNextColumn = qMax(m_nNextColumn, 0);
    }
    // With nothing marked yet, the cursor cell is returned as it is. Example, filling by rows with
    // wrap count 2 and (0,0) and (0,1) marked: the cursor steps (0,0) to (0,1) to (1,0), and (1,0)
    // is returned.
    while (!m_occupied.isEmpty() && IsOccupied(m_nNextRow, m_nNextColumn))
    {
        if (m_fFillByRows)
        {
            if (m_nNextColumn < m_nWrapCount - 1)
                ++m_nNextColumn;
            else
            {
                m_nNextColumn = 0;
                ++m_nNextRow;
            }
        }
        else
        {
            if (m_nNextRow < m_nWrapCount - 1)
                ++m_nNextRow;
            else
            {
                m_nNextRow = 0;
                ++m_nNextColumn;
            }
        }
    }
    // The cursor stays on the returned cell. It moves on only in a later call, after the add has
    // marked that cell.
    row = m_nNextRow;
    column = m_nNextColumn;
}

int CCmnGridLayoutEx::LastRow() const
{
    // Scans every marked cell; the row is the key shifted down 16 bits.
    int last = -1;
    for (auto it = m_occupied.constBegin(); it != m_occupied.constEnd(); ++it)
        last = qMax(last, it.key() >> 16);
    return last;
}

int CCmnGridLayoutEx::LastColumn() const
{
    int last = -1;
    for (auto it = m_occupied.constBegin(); it != m_occupied.constEnd(); ++it)
        last = qMax(last, it.key() & 0xffff);
    return last;
}

void CCmnGridLayoutEx::SetRowStretches(int firstRow, int count, int stretch)
{
    // A count of zero or less sets nothing.
    for (int r = firstRow; r < firstRow + count; ++r)
        setRowStretch(r, stretch);
}

void CCmnGridLayoutEx::SetColumnStretches(int firstColumn, int count, int stretch)
{
    for (int c = firstColumn; c < firstColumn + count; ++c)
        setColumnStretch(c, stretch);
}

CCmnWidget* CmnMakeSplitterPane(QLayout* layout, Qt::Alignment side)
{
    auto* pane = new CCmnWidget;
    // A null layout still gives an empty pane.
    if (!layout)
        return pane;
    // Only the four plain sides get the gap. A combined value such as AlignLeft|AlignTop matches
    // none of them and keeps the layout's margins.
    if (side == Qt::AlignLeft)
        layout->setContentsMargins(0, 0, 5, 0);
    else if (side == Qt::AlignRight)
        layout->setContentsMargins(5, 0, 0, 0);
    else if (side == Qt::AlignTop)
        layout->setContentsMargins(0, 0, 0, 5);
    else if (side == Qt::AlignBottom)
        layout->setContentsMargins(0, 5, 0, 0);
    pane->setLayout(layout);
    return pane;
}

CCmnWidget* CmnMakeSplitterPaneForWidget(QWidget* widget, Qt::Alignment side)
{
    auto* layout = new QVBoxLayout;
    // A null widget gives a pane holding an empty box layout.
    if (widget)
        layout->addWidget(widget);
    return CmnMakeSplitterPane(layout, side);
}

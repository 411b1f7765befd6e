/*
 * Makes the view's column-width and row-height hints, when its owner switches measuring on, the
 * largest delegate size hint over every row or column under the root index; with measuring off the
 * base view's hints stand. It also offers two single-selection set-ups that differ only in whether
 * a click selects a whole row or one cell.
 */
#include "common/widgets/CmnTableView.h"

#include <QHeaderView>

CCmnTableView::CCmnTableView(QWidget* parent)
    : QTableView(parent)
{
}

int CCmnTableView::sizeHintForColumn(int column) const
{
    if (!m_fMeasureAllRows)
        return QTableView::sizeHintForColumn(column);
    if (!model())
        return -1;
    // One option serves every cell, so measuring costs one delegate sizeHint call per row or
    // column.
    const QStyleOptionViewItem option = viewOptions();
    int widest = 0;
    const int rows = model()->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex index = model()->index(row, column, rootIndex());
        // Asks each cell's own delegate, since a row or column may have a delegate of its own.
        widest = qMax(widest, itemDelegate(index)->sizeHint(option, index).width());
    }
    // One pixel more when the grid is drawn, for the grid line: a widest cell of 80 gives 81.
    return showGrid() ? widest + 1 : widest;
}

int CCmnTableView::sizeHintForRow(int row) const
{
    if (!m_fMeasureAllColumns)
        return QTableView::sizeHintForRow(row);
    if (!model())
        return -1;
    const QStyleOptionViewItem option = viewOptions();
    int highest = 0;
    const int columns = model()->columnCount(rootIndex());
    for (int column = 0; column < columns; ++column)
    {
        const QModelIndex index = model()->index(row, column, rootIndex());
        highest = qMax(highest, itemDelegate(index)->sizeHint(option, index).height());
    }
    return showGrid() ? highest + 1 : highest;
}

void CCmnTableView::SetRowSelection()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CCmnTableView::SetItemSelection()
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

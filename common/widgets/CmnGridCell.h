#pragma once

// Where an editor goes in a panel's grid. A negative row or column takes the
// grid's next free cell (CCmnGridLayoutEx::NextFreeCell). The two stretches are
// set on the rows and columns the cell spans when above 0; only the picture and
// text editors of the box properties panel use them.
struct CCmnGridCell
{
    CCmnGridCell() = default;
    CCmnGridCell(int row, int column, int rowSpan = 1, int columnSpan = 1, int alignment = 0)
        : row(row)
        , column(column)
        , rowSpan(rowSpan)
        , columnSpan(columnSpan)
        , alignment(alignment)
    {
    }

    int row = -1;
    int column = -1;
    int rowSpan = 1;
    int columnSpan = 1;
    int alignment = 0; // a Qt::Alignment
    int rowStretch = 0;
    int columnStretch = 0;
};

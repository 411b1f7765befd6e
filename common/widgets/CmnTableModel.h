#pragma once

#include <QAbstractTableModel>
#include <QByteArray>

// The kit's table-model base: it carries a bit per cell that tells whether the
// cell's text fitted when it was last painted (CCmnStyledItemDelegate records
// it). The bit matrix grows on demand: rows by at least 1001 (doubling up to a
// million rows at a time), columns by at least 16, in multiples of 8.
class CCmnTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CCmnTableModel(QObject* parent = nullptr);

    // Nothing for a negative row or column.
    void SetTextFits(int row, int column, bool fFits);
    // True for a negative row or column, and for a cell the matrix cannot hold.
    bool TextFits(int row, int column);
    // Grows the matrix to hold the cell; false when it would be unreasonably large.
    bool EnsureBitCapacity(int row, int column);

    int BitRowCount() const { return m_nBitRows; }
    int BitColumnCount() const { return m_nBitColumns; }

private:
    QByteArray m_bits;
    int m_nBitRows = 0;
    int m_nBitColumns = 0;
};

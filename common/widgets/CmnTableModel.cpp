/*
 * Keeps one bit per cell telling whether its text fitted when last painted, in a matrix grown on
 * demand. Rows are stored whole, with columns rounded up to whole bytes. SetTextFits and TextFits
 * both grow the matrix first.
 */
#include "common/widgets/CmnTableModel.h"

#include <cstring>

namespace
{
// A matrix beyond this many bytes is not allocated: no view paints that many
// cells, and a stray huge index must not take the memory.
constexpr qint64 MaxBitBytes = qint64(256) * 1024 * 1024;
}

CCmnTableModel::CCmnTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

bool CCmnTableModel::EnsureBitCapacity(int row, int column)
{
    if (row < 0 || column < 0)
        return false;
    if (row < m_nBitRows && column < m_nBitColumns)
        return true;
    qint64 rows = m_nBitRows;
    // Example: with 0 rows, row 5 gives 0 + max(0, 1006) = 1006 rows. Growth is by at least the
    // shortfall plus 1000 spare, and at least doubles until a million rows.
    if (row >= m_nBitRows)
        rows = m_nBitRows + qMax<qint64>(qMin(m_nBitRows, 1000000), qint64(row) - m_nBitRows + 1001);
    qint64 columns = m_nBitColumns;
    if (column >= m_nBitColumns)
    {
        // Example: with 0 columns, column 3 gives max(4, 16) = 16, already a multiple of 8, so 2
        // bytes a row.
        columns = m_nBitColumns + qMax<qint64>(qint64(column) - m_nBitColumns + 1, 16);
        columns = (columns + 7) / 8 * 8;
    }
    const qint64 bytes = columns / 8 * rows;
    if (bytes > MaxBitBytes)
        return false;

    // New bytes are zero, so a cell never recorded reads as not fitting.
    QByteArray grown(int(bytes), '\0');
    const int oldRowBytes = m_nBitColumns / 8;
    const int newRowBytes = int(columns / 8);
    // Copied row by row because the row stride changes when columns grow.
    for (int r = 0; r < m_nBitRows && oldRowBytes > 0; ++r)
        std::memcpy(grown.data() + qint64(r) * newRowBytes, m_bits.constData() + qint64(r) * oldRowBytes,
                    size_t(oldRowBytes));
    m_bits = grown;
    m_nBitRows = int(rows);
    m_nBitColumns = int(columns);
    return true;
}

void CCmnTableModel::SetTextFits(int row, int column, bool fFits)
{
    if (row < 0 || column < 0 || !EnsureBitCapacity(row, column))
        return;
    const qint64 byte = qint64(row) * (m_nBitColumns / 8) + column / 8;
    const char bit = char(1 << (column % 8));
    if (fFits)
        m_bits[int(byte)] = char(m_bits.at(int(byte)) | bit);
    else
        m_bits[int(byte)] = char(m_bits.at(int(byte)) & ~bit);
}

bool CCmnTableModel::TextFits(int row, int column)
{
    // A negative index or a matrix too large to grow reads as fitting.
    if (row < 0 || column < 0 || !EnsureBitCapacity(row, column))
        return true;
    const qint64 byte = qint64(row) * (m_nBitColumns / 8) + column / 8;
    return (m_bits.at(int(byte)) >> (column % 8)) & 1;
}

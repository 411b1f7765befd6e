#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "common/text/CmnByteEncoding.h"

// The value types of the relationship matrices: double, float, or 32-bit fixed point
// whose unit (the value 1.0) is 1073741823, so that twice 1.0 plus 1 is the largest
// signed 32-bit value. A value that counts as zero is never kept.
template <typename T>
struct TBioMatrixValue;

template <>
struct TBioMatrixValue<double>
{
    static bool IsZero(double value) { return std::fabs(value) <= 1e-12; }
};

template <>
struct TBioMatrixValue<float>
{
    static bool IsZero(float value) { return std::fabs(value) <= 1e-5f; }
};

template <>
struct TBioMatrixValue<qint32>
{
    static constexpr qint32 Unit = 1073741823;
    static bool IsZero(qint32 value) { return value == 0; }
};

// Where matrices may take memory from the heap: the most bytes one storage may ask
// for, so that a large register gives a clear refusal instead of exhausting memory.
constexpr std::size_t BioMatrixDefaultHeapLimit = std::size_t(2) << 30;

// A symmetric matrix of dimension n, kept as its lower triangle in one block: a
// table of row pointers, the cells (row r has r + 1 of them), and a bit per cell that
// tells whether it is present. Entries are addressed from 1 in either order; an
// absent entry reads as zero. The block is the caller's (so that a computation
// allocates nothing) or comes from the heap. Laying the storage out clears only the
// presence bits, never the cells.
template <typename T>
class TBioTriangularMatrix
{
public:
    TBioTriangularMatrix() = default;
    ~TBioTriangularMatrix() { Release(); }
    TBioTriangularMatrix(const TBioTriangularMatrix&) = delete;
    TBioTriangularMatrix& operator=(const TBioTriangularMatrix&) = delete;

    // The bytes the storage takes for dimension n, the slack of its two alignment
    // steps included; false when that does not fit in 64 bits.
    static bool ByteCount(int n, quint64* bytes)
    {
        if (n < 0)
            return false;
        const quint64 un = quint64(n);
        const quint64 cells = un * (un + 1) / 2; // n < 2^31, so no overflow
        const quint64 words = (un + 31) / 32;
        quint64 total = 0;
        quint64 part = 0;
        if (sizeof(T) == 8)
        {
            // 8 x (cells + n + 1) + 4 x n x W + 12
            if (__builtin_add_overflow(cells, un + 1, &part) || __builtin_mul_overflow(part, quint64(8), &total))
                return false;
        }
        else
        {
            // 8 x (n + 1) + 4 x cells + 4 x n x W + 8
            if (__builtin_mul_overflow(cells, quint64(4), &part) || __builtin_add_overflow(part, 8 * (un + 1), &total))
                return false;
        }
        const quint64 bits = 4 * un * words; // at most 2^31 x 2^26 x 4
        if (__builtin_add_overflow(total, bits + (sizeof(T) == 8 ? 12 : 8), &total))
            return false;
        *bytes = total;
        return true;
    }

    // Lays the storage out for dimension n in the block, or on the heap (at most
    // heapLimit bytes) when block is null. A heap block it already owns is freed
    // first. False, with failed set, when the block is too small, the heap refuses
    // or the size is beyond the limit.
    bool Allocate(int n, void* block, std::size_t blockSize, std::size_t heapLimit = BioMatrixDefaultHeapLimit)
    {
        Release();
        m_nDimension = std::max(0, n);
        m_nWords = qint32((qint64(m_nDimension) + 31) / 32);
        quint64 bytes = 0;
        if (n < 0 || !ByteCount(n, &bytes) || bytes > quint64(std::numeric_limits<std::size_t>::max()))
        {
            m_fFailed = true;
            return false;
        }
        m_nByteCount = bytes;
        if (block)
        {
            if (bytes > blockSize)
            {
                m_fFailed = true;
                return false;
            }
            m_pBlock = static_cast<char*>(block);
        }
        else
        {
            if (bytes > heapLimit)
            {
                m_fFailed = true;
                return false;
            }
            m_pBlock = static_cast<char*>(std::malloc(std::size_t(bytes)));
            if (!m_pBlock)
            {
                m_fFailed = true;
                return false;
            }
            m_fOwnsBlock = true;
        }
        m_fFailed = false;
        // Row table at the first multiple of 8, the cells right after it, the presence
        // bits at the next multiple of 4 after the last cell.
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(m_pBlock);
        char* table = m_pBlock + ((8 - base % 8) % 8);
        m_pRows = reinterpret_cast<T**>(table);
        T* cells = reinterpret_cast<T*>(table + 8 * std::size_t(m_nDimension));
        for (int r = 0; r < m_nDimension; ++r)
            m_pRows[r] = cells + std::size_t(r) * (std::size_t(r) + 1) / 2;
        char* afterCells = reinterpret_cast<char*>(cells + std::size_t(m_nDimension) * (std::size_t(m_nDimension) + 1) / 2);
        const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(afterCells);
        m_pBits = reinterpret_cast<quint32*>(afterCells + ((4 - end % 4) % 4));
        // Every presence bit, and one word more.
        CmnZeroMemory(m_pBits, 4 * std::size_t(m_nDimension) * std::size_t(m_nWords) + 4);
        return true;
    }

    T Get(int a, int b) const
    {
        std::size_t r, c;
        if (!Cell(a, b, &r, &c))
            return T(0);
        return (m_pBits[r * std::size_t(m_nWords) + c / 32] >> (c % 32)) & 1u ? m_pRows[r][c] : T(0);
    }
    // A value that counts as zero makes the entry absent (the cell is left as it is).
    void Set(int a, int b, T value)
    {
        std::size_t r, c;
        if (!Cell(a, b, &r, &c))
            return;
        quint32& word = m_pBits[r * std::size_t(m_nWords) + c / 32];
        if (TBioMatrixValue<T>::IsZero(value))
        {
            word &= ~(1u << (c % 32));
            return;
        }
        word |= 1u << (c % 32);
        m_pRows[r][c] = value;
    }
    // Present with the value, whatever it is.
    void SetPresent(int a, int b, T value)
    {
        std::size_t r, c;
        if (!Cell(a, b, &r, &c))
            return;
        m_pBits[r * std::size_t(m_nWords) + c / 32] |= 1u << (c % 32);
        m_pRows[r][c] = value;
    }
    // Makes the entries of row a in columns 1 to count what those of row b are (both
    // rows above count): the rows of full sibs agree up to the first of them.
    void CopyRowPrefix(int a, int b, int count)
    {
        if (m_fFailed || a < 1 || b < 1 || a > m_nDimension || b > m_nDimension || count < 1 || count >= std::min(a, b))
            return;
        std::memcpy(m_pRows[a - 1], m_pRows[b - 1], std::size_t(count) * sizeof(T));
        quint32* to = m_pBits + std::size_t(a - 1) * std::size_t(m_nWords);
        const quint32* from = m_pBits + std::size_t(b - 1) * std::size_t(m_nWords);
        const int whole = count / 32;
        std::memcpy(to, from, std::size_t(whole) * sizeof(quint32));
        if (count % 32)
        {
            const quint32 mask = (1u << (count % 32)) - 1;
            to[whole] = (to[whole] & ~mask) | (from[whole] & mask);
        }
    }
    bool IsPresent(int a, int b) const
    {
        std::size_t r, c;
        return Cell(a, b, &r, &c) && ((m_pBits[r * std::size_t(m_nWords) + c / 32] >> (c % 32)) & 1u);
    }

    std::size_t BytesUsed() const { return std::size_t(m_nByteCount); }
    bool Failed() const { return m_fFailed; }
    int Dimension() const { return m_nDimension; }
    bool OwnsBlock() const { return m_fOwnsBlock; }

private:
    // Row max(a, b) and column min(a, b), counted from 0; false outside the matrix.
    bool Cell(int a, int b, std::size_t* r, std::size_t* c) const
    {
        if (m_fFailed || a < 1 || b < 1 || a > m_nDimension || b > m_nDimension)
            return false;
        *r = std::size_t(std::max(a, b) - 1);
        *c = std::size_t(std::min(a, b) - 1);
        return true;
    }
    void Release()
    {
        if (m_fOwnsBlock)
            std::free(m_pBlock);
        m_pBlock = nullptr;
        m_fOwnsBlock = false;
        m_pRows = nullptr;
        m_pBits = nullptr;
        m_nByteCount = 0;
        m_fFailed = true;
    }

    char* m_pBlock = nullptr;
    bool m_fOwnsBlock = false;
    qint32 m_nDimension = 0;
    qint32 m_nWords = 0;
    bool m_fFailed = true; // until laid out
    T** m_pRows = nullptr;
    quint32* m_pBits = nullptr;
    quint64 m_nByteCount = 0;
};

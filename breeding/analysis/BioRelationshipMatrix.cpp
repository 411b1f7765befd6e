/*
 * Builds the additive, gametic or dominance relationship matrix of a parent table by the tabular
 * method, filling one row per animal (two rows per animal for gametes) from the rows of its
 * parents. Each public Compute call clears the error text and validates the table with
 * CheckParents. It then picks one of six member storages from the value type and storage form and
 * runs a template worker over it. A worker lays the storage out through Lay, in the caller's block
 * or on the heap, then fills rows in animal order with the arithmetic of TArith, polling the
 * cancel flags and the storage's Failed state. Dominance first runs the gametic worker into a
 * local storage, then lays its own result behind it, in the block or within the heap limit left
 * over.
 */
#include "breeding/analysis/BioRelationshipMatrix.h"

#include <limits>

#include "common/text/CmnString.h"

namespace
{
// The arithmetic of each value type. Fixed point works at 64 bits and holds the
// result within the 32-bit range, so that the relationships of a long line of
// full-sib matings (which approach 2.0) never wrap around.
template <typename T>
struct TArith;

// Floating-point arithmetic needs no range guard; Dominance is the plain sum of the products a·b
// and c·d.
template <>
struct TArith<double>
{
    static double One() { return 1.0; }
    static double HalfSum(double x, double y) { return (x + y) * 0.5; }
    static double Half(double x) { return x * 0.5; }
    static double OnePlusHalf(double x) { return Half(x) + 1.0; }
    static double Add(double x, double y) { return x + y; }
    static double Dominance(double a, double b, double c, double d) { return a * b + c * d; }
};

// The same operations as the double form, in float.
template <>
struct TArith<float>
{
    static float One() { return 1.0f; }
    static float HalfSum(float x, float y) { return (x + y) * 0.5f; }
    static float Half(float x) { return x * 0.5f; }
    static float OnePlusHalf(float x) { return Half(x) + 1.0f; }
    static float Add(float x, float y) { return x + y; }
    static float Dominance(float a, float b, float c, float d) { return a * b + c * d; }
};

// A fixed value v stands for v / Unit, so One is Unit itself. Every result passes through Clamp,
// which saturates instead of wrapping.
template <>
struct TArith<qint32>
{
    static constexpr qint64 Unit = TBioMatrixValue<qint32>::Unit;
    // Saturates a 64-bit intermediate to the qint32 range, so a sum of two values near the maximum
    // stays at the maximum.
    static qint32 Clamp(qint64 value)
    {
        if (value > std::numeric_limits<qint32>::max())
            return std::numeric_limits<qint32>::max();
        if (value < std::numeric_limits<qint32>::min())
            return std::numeric_limits<qint32>::min();
        return qint32(value);
    }
    static qint32 One() { return qint32(Unit); }
    // Adding 1 before dividing rounds a half up for non-negative sums: x = 3, y = 4 gives 8 / 2 =
    // 4 for 3.5. Division truncates toward zero, so a sum of -3 gives -2 / 2 = -1.
    static qint32 HalfSum(qint32 x, qint32 y) { return Clamp((qint64(x) + qint64(y) + 1) / 2); }
    // The same rounding for one value: 5 gives 3 and -5 gives -2.
    static qint32 Half(qint32 x) { return Clamp((qint64(x) + 1) / 2); }
    // Halves first and then adds the exact unit, so the diagonal 1 + x/2 is rounded in one place
    // only.
    static qint32 OnePlusHalf(qint32 x) { return Clamp(qint64(Half(x)) + Unit); }
    static qint32 Add(qint32 x, qint32 y) { return Clamp(qint64(x) + qint64(y)); }
    // Each product (at most 2^60) back on the scale of the unit, rounded to nearest.
    static qint64 Scaled(qint64 product) { return product >= 0 ? (product + Unit / 2) / Unit : -((-product + Unit / 2) / Unit); }
    // Two fixed values multiply to a number on the scale of Unit squared, so each product is
    // scaled back before the two are added. Rounding on the magnitude makes -x scale to the
    // negation of x's result.
    static qint32 Dominance(qint32 a, qint32 b, qint32 c, qint32 d)
    {
        return Clamp(Scaled(qint64(a) * qint64(b)) + Scaled(qint64(c) * qint64(d)));
    }
};

// Animal k has the parents of animal k - 1.
bool FullSibOfPrevious(const CBioPedigreeAnalysisRow* parents, int k)
{
    // Requires k > 2 so that the copied prefix, columns 1 to k - 2, is not empty. Two animals
    // whose parents are both unknown (0) also match here; the additive and gametic workers test (p
    // || q) beside this call.
    return k > 2 && parents[k].m_nSire == parents[k - 1].m_nSire && parents[k].m_nDam == parents[k - 1].m_nDam;
}

// A null pointer is a flag that is never set; either set flag cancels.
bool Cancelled(const bool* cancel1, const bool* cancel2)
{
    return (cancel1 && *cancel1) || (cancel2 && *cancel2);
}

// The dense byte count for dimension n. When ByteCount returns false it is the largest size_t,
// which Lay's message then shows as the need.
std::size_t Needed(const TBioTriangularMatrix<double>&, int n)
{
    quint64 bytes = 0;
    return TBioTriangularMatrix<double>::ByteCount(n, &bytes) ? std::size_t(bytes) : std::numeric_limits<std::size_t>::max();
}
std::size_t Needed(const TBioTriangularMatrix<float>&, int n)
{
    quint64 bytes = 0;
    return TBioTriangularMatrix<float>::ByteCount(n, &bytes) ? std::size_t(bytes) : std::numeric_limits<std::size_t>::max();
}
std::size_t Needed(const TBioTriangularMatrix<qint32>&, int n)
{
    quint64 bytes = 0;
    return TBioTriangularMatrix<qint32>::ByteCount(n, &bytes) ? std::size_t(bytes) : std::numeric_limits<std::size_t>::max();
}
// For the sparse form only the n + 1 list headers (row 0 being the free list) have a size known in
// advance, so that is the figure reported.
template <typename T>
std::size_t Needed(const TBioSparseTriangularMatrix<T>&, int n)
{
    return (std::size_t(n) + 1) * TBioSparseTriangularMatrix<T>::HeaderSize();
}

QString CancelledText()
{
    return QStringLiteral("Cancelled");
}
QString FullText()
{
    return QStringLiteral("The matrix ran out of memory for its entries.");
}
} // namespace

// Accepts the table only if every parent index in rows 1 to count lies in [0, i), so each parent
// is unknown or strictly earlier. This single test rules out self-parenthood and loops; for
// example animal 3 with dam 5 is refused. Row 0 is never read, and count 0 passes even with a null
// table.
bool CBioRelationshipMatrix::CheckParents(const CBioPedigreeAnalysisRow* parents, int count)
{
    if (count < 0 || (count > 0 && !parents))
    {
        m_strError = QStringLiteral("The pedigree has no animals to relate.");
        return false;
    }
    for (int i = 1; i <= count; ++i)
    {
        const CBioPedigreeAnalysisRow& row = parents[i];
        if (row.m_nSire < 0 || row.m_nSire >= i || row.m_nDam < 0 || row.m_nDam >= i)
        {
            m_strError = QStringLiteral("The pedigree is not in order: a parent of animal %1 does not come before "
                                        "it, or the pedigree has a loop.")
                             .arg(i);
            return false;
        }
    }
    return true;
}

// Allocates the storage and, on failure, words the error by cause: a given block was too small;
// otherwise the need exceeds the heap limit; otherwise the allocator refused. For the sparse form
// the need is only its headers, so a later shortage of nodes shows up through Failed instead.
template <typename Storage>
bool CBioRelationshipMatrix::Lay(Storage& matrix, int dimension, void* block, std::size_t blockSize,
                                 std::size_t heapLimit)
{
    if (matrix.Allocate(dimension, block, blockSize, heapLimit))
        return true;
    const std::size_t needed = Needed(matrix, dimension);
    if (block)
        m_strError = QStringLiteral("A matrix of dimension %1 needs %2 of memory; the block given holds %3.")
                         .arg(dimension)
                         .arg(CmnByteSizeToString(needed), CmnByteSizeToString(blockSize));
    else if (needed > heapLimit)
        m_strError = QStringLiteral("A matrix of dimension %1 needs %2 of memory, more than the %3 it may use.")
                         .arg(dimension)
                         .arg(CmnByteSizeToString(needed), CmnByteSizeToString(heapLimit));
    else
        m_strError = QStringLiteral("There is not enough memory for a matrix of dimension %1.").arg(dimension);
    return false;
}

// ---- Additive ------------------------------------------------------------------------

// Entries are worked out row by row, each row from left to right and the diagonal
// last: every entry is the same function of the same earlier entries as in the
// column-by-column order of the tabular method, but a row is written in one sweep
// and read back from the rows of the parents, which the memory caches favour.

template <typename Storage, typename T>
bool CBioRelationshipMatrix::Additive(Storage& a, const CBioPedigreeAnalysisRow* parents, int count, int focus,
                                      const bool* cancel1, const bool* cancel2, void* block, std::size_t blockSize,
                                      std::size_t* bytesUsed)
{
    using Math = TArith<T>;
    // One row per animal, indices 1 to count.
    if (!Lay(a, count, block, blockSize, m_nHeapLimit))
        return false;
    for (int k = 1; k <= count; ++k)
    {
        // Flags are polled at k = 100, 200, and so on, so a pedigree of fewer than 100 animals is
        // never cancelled.
        if (k % 100 == 0 && Cancelled(cancel1, cancel2))
        {
            m_strError = CancelledText();
            return false;
        }
        const int p = parents[k].m_nSire;
        const int q = parents[k].m_nDam;
        // Off the diagonal: half the sum of the parents' relationships. A full sib of
        // the animal before has the same relationships up to that sib.
        int from = 1;
        // When animal 5 is a full sib of 4, columns 1 to 3 are copied from row 4. Only column 4,
        // the relationship between the two sibs, is worked out below.
        if ((p || q) && FullSibOfPrevious(parents, k))
        {
            a.CopyRowPrefix(k, k - 1, k - 2);
            from = k - 1;
        }
        // a(k, i) = (a(p, i) + a(q, i)) / 2. Since p, q < k and i < k, every entry read belongs to
        // an earlier row and is already final.
        if (p && q)
        {
            for (int i = from; i < k; ++i)
                a.Set(k, i, Math::HalfSum(a.Get(p, i), a.Get(q, i)));
        }
        else if (p || q)
        {
            // One known parent gives half its relationship. With neither parent known, no
            // off-diagonal entry of row k is set.
            const int known = p ? p : q;
            for (int i = from; i < k; ++i)
                a.Set(k, i, Math::Half(a.Get(known, i)));
        }
        // The diagonal.
        if (focus == 0)
        {
            // The whole matrix: the diagonal is 1 plus half the parents' relationship, so a(p, q)
            // = 0.5 gives 1.25. One or no known parent gives 1.
            if (p && q)
                a.SetPresent(k, k, Math::OnePlusHalf(a.Get(p, q)));
            else
                a.SetPresent(k, k, Math::One());
        }
        else if (!p && !q)
        {
            // Only the focus founder is seeded with 1. Other founders get no diagonal, so nothing
            // traces back to them.
            if (k == focus)
                a.SetPresent(k, k, Math::One());
        }
        else if (k < focus)
        {
            // Before the focus, the diagonal is only half the parents' entry, with no 1 added.
            if (p && q)
                a.Set(k, k, Math::Half(a.Get(p, q)));
        }
        else
        {
            // The focus animal's own diagonal is still absent here, so it starts at 0.
            T value = a.Get(k, focus);
            // Half the parents' entry is added to the animal's entry with the focus, which the
            // off-diagonal pass above has just set.
            if (p && q)
                value = Math::Add(value, Math::Half(a.Get(p, q)));
            a.Set(k, k, value);
        }
        // Checked after each animal: a full sparse block drops entries, and later rows would read
        // them as 0.
        if (a.Failed())
        {
            m_strError = FullText();
            return false;
        }
    }
    if (bytesUsed)
        *bytesUsed = a.BytesUsed();
    return true;
}

// Clears the error first so that ErrorText is empty after a success. focus must lie in 0..count.
bool CBioRelationshipMatrix::ComputeAdditive(const CBioPedigreeAnalysisRow* parents, int count, int focus,
                                             const bool* cancel1, const bool* cancel2, void* block,
                                             std::size_t blockSize, std::size_t* bytesUsed)
{
    m_strError.clear();
    if (!CheckParents(parents, count))
        return false;
    if (focus < 0 || focus > count)
    {
        m_strError = QStringLiteral("The focus animal %1 is not in the pedigree.").arg(focus);
        return false;
    }
    // Any form other than StorageDense selects sparse, and any value type other than double or
    // float selects fixed point. The result stays in the matching member.
    const bool dense = m_nStorageForm == StorageDense;
    if (m_nValueType == ValueDouble)
        return dense ? Additive<TBioTriangularMatrix<double>, double>(m_denseDouble, parents, count, focus, cancel1,
                                                                      cancel2, block, blockSize, bytesUsed)
                     : Additive<TBioSparseTriangularMatrix<double>, double>(m_sparseDouble, parents, count, focus,
                                                                            cancel1, cancel2, block, blockSize,
                                                                            bytesUsed);
    if (m_nValueType == ValueFloat)
        return dense ? Additive<TBioTriangularMatrix<float>, float>(m_denseFloat, parents, count, focus, cancel1,
                                                                    cancel2, block, blockSize, bytesUsed)
                     : Additive<TBioSparseTriangularMatrix<float>, float>(m_sparseFloat, parents, count, focus,
                                                                          cancel1, cancel2, block, blockSize,
                                                                          bytesUsed);
    return dense ? Additive<TBioTriangularMatrix<qint32>, qint32>(m_denseFixed, parents, count, focus, cancel1,
                                                                  cancel2, block, blockSize, bytesUsed)
                 : Additive<TBioSparseTriangularMatrix<qint32>, qint32>(m_sparseFixed, parents, count, focus,
                                                                        cancel1, cancel2, block, blockSize,
                                                                        bytesUsed);
}

// ---- Gametic -------------------------------------------------------------------------

template <typename Storage, typename T>
bool CBioRelationshipMatrix::Gametic(Storage& g, const CBioPedigreeAnalysisRow* parents, int count,
                                     const bool* cancel1, const bool* cancel2, void* block, std::size_t blockSize,
                                     std::size_t* bytesUsed)
{
    using Math = TArith<T>;
    // The gamete dimension, 2 * count, must fit in an int.
    if (count > std::numeric_limits<int>::max() / 2)
    {
        m_strError = QStringLiteral("A pedigree of %1 animals has too many gametes for a matrix.").arg(count);
        return false;
    }
    const int gametes = 2 * count;
    if (!Lay(g, gametes, block, blockSize, m_nHeapLimit))
        return false;
    // Every gamete is identical to itself. A gamete from an unknown parent keeps only this
    // diagonal, which leaves it unrelated to all others.
    for (int x = 1; x <= gametes; ++x)
        g.SetPresent(x, x, Math::One());
    for (int k = 1; k <= count; ++k)
    {
        if (k % 100 == 0 && Cancelled(cancel1, cancel2))
        {
            m_strError = CancelledText();
            return false;
        }
        // Gamete 2k - 1 comes from the first parent, 2k from the second: either of
        // that parent's two gametes, with even chances.
        // A full sib of the animal before has the same relationships up to that sib's
        // gametes.
        const int p = parents[k].m_nSire;
        const int q = parents[k].m_nDam;
        int from = 1;
        // When animal 4 is a full sib of 3, rows 7 and 8 take columns 1 to 4 from rows 5 and 6.
        // The loops below then start at column 5, the sib's first gamete.
        if ((p || q) && FullSibOfPrevious(parents, k))
        {
            if (p)
                g.CopyRowPrefix(2 * k - 1, 2 * k - 3, 2 * k - 4);
            if (q)
                g.CopyRowPrefix(2 * k, 2 * k - 2, 2 * k - 4);
            from = 2 * k - 3;
        }
        // Row 2k - 1 is filled before row 2k because the second loop's last column, 2k - 1, reads
        // row 2k - 1 at q's gametes. The two gametes of k thus get the average relationship over
        // the four pairs of gametes of p and q.
        if (p)
        {
            for (int y = from; y <= 2 * k - 2; ++y)
                g.Set(2 * k - 1, y, Math::HalfSum(g.Get(2 * p - 1, y), g.Get(2 * p, y)));
        }
        if (q)
        {
            for (int y = from; y <= 2 * k - 1; ++y)
                g.Set(2 * k, y, Math::HalfSum(g.Get(2 * q - 1, y), g.Get(2 * q, y)));
        }
        if (g.Failed())
        {
            m_strError = FullText();
            return false;
        }
    }
    if (bytesUsed)
        *bytesUsed = g.BytesUsed();
    return true;
}

bool CBioRelationshipMatrix::ComputeGametic(const CBioPedigreeAnalysisRow* parents, int count, const bool* cancel1,
                                            const bool* cancel2, void* block, std::size_t blockSize,
                                            std::size_t* bytesUsed)
{
    m_strError.clear();
    if (!CheckParents(parents, count))
        return false;
    const bool dense = m_nStorageForm == StorageDense;
    if (m_nValueType == ValueDouble)
        return dense ? Gametic<TBioTriangularMatrix<double>, double>(m_denseDouble, parents, count, cancel1, cancel2,
                                                                     block, blockSize, bytesUsed)
                     : Gametic<TBioSparseTriangularMatrix<double>, double>(m_sparseDouble, parents, count, cancel1,
                                                                           cancel2, block, blockSize, bytesUsed);
    if (m_nValueType == ValueFloat)
        return dense ? Gametic<TBioTriangularMatrix<float>, float>(m_denseFloat, parents, count, cancel1, cancel2,
                                                                   block, blockSize, bytesUsed)
                     : Gametic<TBioSparseTriangularMatrix<float>, float>(m_sparseFloat, parents, count, cancel1,
                                                                         cancel2, block, blockSize, bytesUsed);
    return dense ? Gametic<TBioTriangularMatrix<qint32>, qint32>(m_denseFixed, parents, count, cancel1, cancel2,
                                                                 block, blockSize, bytesUsed)
                 : Gametic<TBioSparseTriangularMatrix<qint32>, qint32>(m_sparseFixed, parents, count, cancel1,
                                                                       cancel2, block, blockSize, bytesUsed);
}

// ---- Dominance -----------------------------------------------------------------------

template <typename Storage, typename T>
bool CBioRelationshipMatrix::Dominance(Storage& d, const CBioPedigreeAnalysisRow* parents, int count,
                                       const bool* cancel1, const bool* cancel2, void* block, std::size_t blockSize,
                                       std::size_t* bytesUsed)
{
    using Math = TArith<T>;
    // The gametic matrix first, in the front of the block; freed on every way out.
    Storage g;
    std::size_t gameticBytes = 0;
    // The cancel flags are read only during this gametic pass, not in the dominance loop below.
    if (!Gametic<Storage, T>(g, parents, count, cancel1, cancel2, block, blockSize, &gameticBytes))
        return false;
    // gameticBytes is what the gametic storage reports as used, so the result starts right behind
    // it.
    void* rest = block ? static_cast<char*>(block) + gameticBytes : nullptr;
    const std::size_t restSize = block ? blockSize - gameticBytes : 0;
    // On the heap both are held at once: the limit covers them together.
    std::size_t heapLeft = m_nHeapLimit;
    // A limit of 100 MB with 30 MB of gametes leaves 70 MB for the result. A gametic matrix at or
    // above the limit leaves 0.
    if (!block)
        heapLeft = m_nHeapLimit > gameticBytes ? m_nHeapLimit - gameticBytes : 0;
    if (!Lay(d, count, rest, restSize, heapLeft))
        return false;
    for (int k = 1; k <= count; ++k)
    {
        int from = 1;
        // There is no (p || q) test here, so animals with both parents unknown can also share a
        // prefix.
        if (FullSibOfPrevious(parents, k))
        {
            d.CopyRowPrefix(k, k - 1, k - 2);
            from = k - 1;
        }
        // d(k, i) = g(2i-1, 2k-1)·g(2i, 2k) + g(2i-1, 2k)·g(2i, 2k-1), pairing the two animals'
        // gametes straight and crossed. The loop reaches i = k, so the diagonal is 1 + g(2k-1,
        // 2k)². Full sibs of unrelated founders get 0.5·0.5 + 0·0 = 0.25.
        for (int i = from; i <= k; ++i)
            d.Set(k, i, Math::Dominance(g.Get(2 * i - 1, 2 * k - 1), g.Get(2 * i, 2 * k), g.Get(2 * i - 1, 2 * k),
                                        g.Get(2 * i, 2 * k - 1)));
    }
    // Checked once after all rows rather than after each animal.
    if (d.Failed())
    {
        m_strError = FullText();
        return false;
    }
    if (bytesUsed)
        *bytesUsed = gameticBytes + d.BytesUsed();
    return true;
}

// There is no focus here; the dispatch is the same as in ComputeAdditive.
bool CBioRelationshipMatrix::ComputeDominance(const CBioPedigreeAnalysisRow* parents, int count,
                                              const bool* cancel1, const bool* cancel2, void* block,
                                              std::size_t blockSize, std::size_t* bytesUsed)
{
    m_strError.clear();
    if (!CheckParents(parents, count))
        return false;
    const bool dense = m_nStorageForm == StorageDense;
    if (m_nValueType == ValueDouble)
        return dense ? Dominance<TBioTriangularMatrix<double>, double>(m_denseDouble, parents, count, cancel1,
                                                                       cancel2, block, blockSize, bytesUsed)
                     : Dominance<TBioSparseTriangularMatrix<double>, double>(m_sparseDouble, parents, count, cancel1,
                                                                             cancel2, block, blockSize, bytesUsed);
    if (m_nValueType == ValueFloat)
        return dense ? Dominance<TBioTriangularMatrix<float>, float>(m_denseFloat, parents, count, cancel1, cancel2,
                                                                     block, blockSize, bytesUsed)
                     : Dominance<TBioSparseTriangularMatrix<float>, float>(m_sparseFloat, parents, count, cancel1,
                                                                           cancel2, block, blockSize, bytesUsed);
    return dense ? Dominance<TBioTriangularMatrix<qint32>, qint32>(m_denseFixed, parents, count, cancel1, cancel2,
                                                                   block, blockSize, bytesUsed)
                 : Dominance<TBioSparseTriangularMatrix<qint32>, qint32>(m_sparseFixed, parents, count, cancel1,
                                                                         cancel2, block, blockSize, bytesUsed);
}

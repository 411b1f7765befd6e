#include "breeding/analysis/BioPedigreeAnalysis.h"

#include <QSharedPointer>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"
#include "breeding/analysis/CmnSimpleMemoryAllocator.h"

namespace
{
bool Cancelled(const bool* cancel1, const bool* cancel2)
{
    return (cancel1 && *cancel1) || (cancel2 && *cancel2);
}

// Memory for the computations: from the arena when there is one (given back by the
// caller's save point), else from the heap, freed with the holder.
class CWorkMemory
{
public:
    explicit CWorkMemory(CCmnSimpleMemoryAllocator* arena)
        : m_pArena(arena)
    {
    }
    ~CWorkMemory()
    {
        for (void* block : m_heapBlocks)
            std::free(block);
    }
    CWorkMemory(const CWorkMemory&) = delete;
    CWorkMemory& operator=(const CWorkMemory&) = delete;

    template <typename T>
    T* Take(std::size_t count)
    {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            return nullptr;
        const std::size_t bytes = std::max<std::size_t>(1, count * sizeof(T));
        if (m_pArena)
            return static_cast<T*>(m_pArena->Allocate(bytes, alignof(T) >= 8 ? 8 : 4));
        void* block = std::malloc(bytes);
        if (block)
            m_heapBlocks.push_back(block);
        return static_cast<T*>(block);
    }

private:
    CCmnSimpleMemoryAllocator* m_pArena;
    std::vector<void*> m_heapBlocks;
};

struct SPair
{
    qint32 first;
    qint32 second;
};
} // namespace

// ---- The parent table --------------------------------------------------------------

bool CBioPedigreeAnalysis::SetPedigree(const QVector<CBioPedigreeAnalysisParents>& table, QVector<int>* newIds,
                                       QVector<int>* oldIds, QString* error)
{
    const int size = table.size();
    // newId: 0 not reached yet, -1 on the walk's current path, else the new id.
    QVector<int> newId(std::max(1, size), 0);
    QVector<int> oldId(std::max(1, size), 0);
    struct SStep
    {
        int id;
        int state; // 0 sire next, 1 dam next, 2 both done
    };
    std::vector<SStep> stack;
    int next = 1;
    for (int root = 1; root < size; ++root)
    {
        if (newId.at(root) != 0)
            continue;
        stack.push_back({root, 0});
        newId[root] = -1;
        while (!stack.empty())
        {
            SStep& top = stack.back();
            if (top.state == 2)
            {
                newId[top.id] = next;
                oldId[next] = top.id;
                ++next;
                stack.pop_back();
                continue;
            }
            const CBioPedigreeAnalysisParents& parents = table.at(top.id);
            const int parent = top.state == 0 ? parents.m_nSire : parents.m_nDam;
            ++top.state;
            if (parent == 0)
                continue;
            if (parent < 0 || parent >= size)
            {
                if (error)
                    *error = QStringLiteral("Animal %1 names a parent (%2) that is not in the pedigree.")
                                 .arg(top.id)
                                 .arg(parent);
                return false;
            }
            if (newId.at(parent) == -1)
            {
                if (error)
                    *error = QStringLiteral("The pedigree has a loop: animal %1 is its own ancestor.").arg(parent);
                return false;
            }
            if (newId.at(parent) == 0)
            {
                newId[parent] = -1;
                stack.push_back({parent, 0}); // top is not used after this
            }
        }
    }

    QVector<CBioPedigreeAnalysisParents> parents(std::max(1, size));
    for (int id = 1; id < size; ++id)
    {
        const CBioPedigreeAnalysisParents& old = table.at(id);
        CBioPedigreeAnalysisParents& renumbered = parents[newId.at(id)];
        renumbered.m_nSire = old.m_nSire ? newId.at(old.m_nSire) : 0;
        renumbered.m_nDam = old.m_nDam ? newId.at(old.m_nDam) : 0;
    }
    m_parents = parents;
    m_nMaxId = std::max(0, size - 1);
    if (newIds)
        *newIds = newId;
    if (oldIds)
        *oldIds = oldId;
    if (error)
        error->clear();
    return true;
}

bool CBioPedigreeAnalysis::IsParentsFirst() const
{
    if (m_nMaxId < 0 || m_parents.size() <= m_nMaxId)
        return false;
    for (int id = 1; id <= m_nMaxId; ++id)
    {
        const CBioPedigreeAnalysisParents& parents = m_parents.at(id);
        if (parents.m_nSire < 0 || parents.m_nSire >= id || parents.m_nDam < 0 || parents.m_nDam >= id)
            return false;
    }
    return true;
}

// ---- Rows --------------------------------------------------------------------------

int CBioPedigreeAnalysis::RowCount(int animals, int sires, int dams)
{
    const qint64 total = qint64(animals) + qint64(sires) * qint64(dams);
    if (total > std::numeric_limits<qint32>::max())
        return -1;
    return int(total);
}

CBioPedigreeAnalysisRow* CBioPedigreeAnalysis::AllocRows(int animals, int* rowCount, CCmnSimpleMemoryAllocator& arena)
{
    if (rowCount)
        *rowCount = animals;
    if (animals <= 0)
        return nullptr;
    auto* rows = static_cast<CBioPedigreeAnalysisRow*>(
        arena.Allocate((std::size_t(animals) + 1) * sizeof(CBioPedigreeAnalysisRow), 4));
    if (rows)
        rows[0] = CBioPedigreeAnalysisRow();
    return rows;
}

CBioPedigreeAnalysisRow* CBioPedigreeAnalysis::AllocRowsWithMatings(int animals, int sires, int dams, int* rowCount,
                                                                    CCmnSimpleMemoryAllocator& arena, int cap)
{
    int total = RowCount(animals, sires, dams);
    if (total > 0 && qint64(total) > 2 * qint64(cap))
        total = -1;
    if (total <= 0)
        return nullptr;
    return AllocRows(total, rowCount, arena);
}

bool CBioPedigreeAnalysis::MakeRows(CBioPedigreeAnalysisRow* rows, const bool* cancel1, const bool* cancel2,
                                    const int* ids, int n, bool dropBoth, CBioPedigreeAnalysisIdIndex& index,
                                    const int* sires, int sireCount, const int* dams, int damCount) const
{
    if (n < 1 || !rows || !ids)
        return false;
    const int total = RowCount(n, std::max(0, sireCount), std::max(0, damCount));
    if (total < 0)
        return false;
    for (int i = 0; i < n; ++i)
    {
        if (i % 1000 == 0 && Cancelled(cancel1, cancel2))
            return false;
        if (!IsKnownAnimal(ids[i]))
            return false;
        const CBioPedigreeAnalysisParents parents = m_parents.at(ids[i]);
        int sire = parents.m_nSire;
        int dam = parents.m_nDam;
        const bool sireOutside = sire != 0 && !index.Contains(sire);
        const bool damOutside = dam != 0 && !index.Contains(dam);
        if (dropBoth && (sireOutside || damOutside))
        {
            sire = dam = 0;
        }
        else
        {
            if (sireOutside)
                sire = 0;
            if (damOutside)
                dam = 0;
        }
        rows[i + 1] = {sire, dam};
    }
    int row = n + 1;
    for (int j = 0; j < damCount; ++j)
    {
        for (int k = 0; k < sireCount; ++k)
            rows[row++] = {sires[k], dams[j]};
    }

    index.Reset();
    index.Insert(0);
    for (int i = 0; i < n; ++i)
    {
        if (i % 1000 == 0 && Cancelled(cancel1, cancel2))
            return false;
        if (!index.Contains(ids[i]))
            index.Insert(ids[i]);
    }
    return TranslateRows(rows, total, cancel1, cancel2, index);
}

bool CBioPedigreeAnalysis::TranslateRows(CBioPedigreeAnalysisRow* rows, int n, const bool* cancel1,
                                         const bool* cancel2, const CBioPedigreeAnalysisIdIndex& index)
{
    for (int k = 1; k <= n; ++k)
    {
        if (k % 1000 == 0 && Cancelled(cancel1, cancel2))
            return false;
        CBioPedigreeAnalysisRow& row = rows[k];
        if (row.m_nSire)
            row.m_nSire = index.IndexOf(row.m_nSire);
        if (row.m_nDam)
            row.m_nDam = index.IndexOf(row.m_nDam);
    }
    return true;
}

bool CBioPedigreeAnalysis::PrepareRows(CBioPedigreeAnalysisRow* rows, CBioPedigreeAnalysisIdPair* pairs,
                                       const bool* cancel1, const bool* cancel2, const int* ids, int n,
                                       bool dropBoth, CBioPedigreeAnalysisIdIndex& index, const int* sires,
                                       int sireCount, const int* dams, int damCount,
                                       CCmnSimpleMemoryAllocator* arena) const
{
    QSharedPointer<CCmnSimpleMemoryAllocatorSavePoint> savePoint;
    if (arena)
        savePoint = arena->SavePoint();
    if (n < 1 || !pairs || !ids)
        return false;
    pairs[0] = {0, 0};
    for (int k = 0; k < n; ++k)
        pairs[k + 1] = {ids[k], k};
    std::sort(pairs + 1, pairs + n + 1, [](const CBioPedigreeAnalysisIdPair& a, const CBioPedigreeAnalysisIdPair& b) {
        return a.m_nId < b.m_nId;
    });
    CWorkMemory memory(arena);
    int* sorted = memory.Take<qint32>(std::size_t(n));
    if (!sorted)
        return false;
    index.Reset();
    for (int k = 1; k <= n; ++k)
    {
        const int id = pairs[k].m_nId;
        if (!index.Contains(id))
        {
            if (index.Insert(id) < 0)
                return false;
        }
        sorted[k - 1] = id;
    }
    return MakeRows(rows, cancel1, cancel2, sorted, n, dropBoth, index, sires, sireCount, dams, damCount);
}

// ---- Inbreeding ----------------------------------------------------------------------
//
// The sire-grouped form of Colleau's indirect method (Sargolzaei, Iwaisaki and
// Colleau 2005). Every animal that is a parent gets a parent number in the order of
// first use, so that a parent's own parents have smaller numbers. Rows are grouped by
// sire; for each sire one backward pass over its ancestors and one forward pass over
// the parent numbers give its additive relationship with every parent, scaled by the
// within-family variances of Meuwissen and Luo (1992); the F of each offspring is half
// the sire's relationship with the dam.

bool CBioPedigreeAnalysis::ComputeInbreeding(const CBioPedigreeAnalysisRow* rows, int n, double* F,
                                             const bool* cancel1, const bool* cancel2,
                                             CBioPedigreeAnalysisProgress* progress,
                                             CCmnSimpleMemoryAllocator* arena)
{
    QSharedPointer<CCmnSimpleMemoryAllocatorSavePoint> savePoint;
    if (arena)
        savePoint = arena->SavePoint();
    if (n < 0 || !F || (n > 0 && !rows))
        return false;
    F[0] = -1.0;
    if (n == 0)
        return true;

    // Parents must come before their offspring: anything else (a loop among them)
    // would read coefficients not yet computed, or memory outside the rows.
    for (int k = 1; k <= n; ++k)
    {
        const CBioPedigreeAnalysisRow& row = rows[k];
        if (row.m_nSire < 0 || row.m_nSire >= k || row.m_nDam < 0 || row.m_nDam >= k)
            return false;
    }

    const std::size_t size = std::size_t(n) + 1;
    CWorkMemory memory(arena);
    SPair* A = memory.Take<SPair>(size);      // a parent number's own sire's and dam's numbers
    SPair* P = memory.Take<SPair>(size);      // {row, sire position}, grouped by sire
    qint32* S = memory.Take<qint32>(size);    // the parent number of a row, 0 for none
    qint32* M = memory.Take<qint32>(size);    // per sire number, the highest number of its dams
    double* D = memory.Take<double>(size);    // within-family variance per parent number
    double* L = memory.Take<double>(size);    // the work vector
    if (!A || !P || !S || !M || !D || !L)
        return false;
    std::memset(A, 0, size * sizeof(SPair));
    std::memset(S, 0, size * sizeof(qint32));
    std::memset(M, 0, size * sizeof(qint32));

    // Number the parents in order of first use.
    int c = 1;
    for (int k = 1; k <= n; ++k)
    {
        if (k % 100 == 0)
        {
            if (Cancelled(cancel1, cancel2) || (progress && progress->Cancelled()))
                return false;
        }
        const int s = rows[k].m_nSire;
        const int d = rows[k].m_nDam;
        if (s && !S[s])
        {
            S[s] = c;
            M[c] = c;
            A[c] = {S[rows[s].m_nSire], S[rows[s].m_nDam]};
            ++c;
        }
        if (d && !S[d])
        {
            S[d] = c;
            A[c] = {S[rows[d].m_nSire], S[rows[d].m_nDam]};
            ++c;
        }
        if (s && M[S[s]] < S[d])
            M[S[s]] = S[d];
    }

    // Group the rows by sire position with a counting sort; D and L serve as its
    // scratch space (as counts and as the sorted copy) before their own use.
    {
        auto* count = reinterpret_cast<qint32*>(D); // n + 1 counts fit in n + 1 doubles
        std::memset(count, 0, size * sizeof(qint32));
        for (int k = 1; k <= n; ++k)
            ++count[rows[k].m_nSire];
        qint32 start = 1;
        for (std::size_t s = 0; s < size; ++s)
        {
            const qint32 c0 = count[s];
            count[s] = start;
            start += c0;
        }
        auto* sorted = reinterpret_cast<SPair*>(L);
        for (int k = 1; k <= n; ++k)
            sorted[count[rows[k].m_nSire]++] = {k, rows[k].m_nSire};
        std::memcpy(P + 1, sorted + 1, std::size_t(n) * sizeof(SPair));
        P[0] = {0, -1};
        std::memset(L, 0, size * sizeof(double));
    }

    int t = 1;
    int u = 1;
    while (u <= n)
    {
        if (progress && u % 100 == 0 && !progress->Step(u - 1))
            return false;
        const int r = P[u].first;
        const int s = rows[r].m_nSire;
        if (s == 0)
        {
            F[r] = 0.0;
            ++u;
            continue;
        }
        const int i = S[s];
        L[i] = 1.0;
        // Within-family variances of every parent up to the sire: 1 for a parent with
        // no known parent, 0.75 - F/4 of the known one with one (F[0] is -1).
        for (; t <= s; ++t)
        {
            if (S[t])
                D[S[t]] = 0.5 - 0.25 * (F[rows[t].m_nSire] + F[rows[t].m_nDam]);
        }
        // Backward pass over the sire's ancestors; lo follows the smallest number
        // reached, below which every entry stays zero.
        int lo = i;
        for (int j = i; j >= lo; --j)
        {
            const double value = L[j];
            if (value == 0.0)
                continue;
            const SPair a = A[j];
            const double half = 0.5 * value;
            if (a.first)
            {
                L[a.first] += half;
                lo = std::min(lo, a.first);
            }
            if (a.second)
            {
                L[a.second] += half;
                lo = std::min(lo, a.second);
            }
            L[j] = D[j] * value;
        }
        // Forward pass up to the highest dam: L[j] becomes the sire's additive
        // relationship with parent number j. Below lo every entry stays zero.
        const int m = M[i];
        for (int j = lo; j <= m; ++j)
        {
            const SPair a = A[j];
            L[j] += 0.5 * (L[a.first] + L[a.second]);
        }
        for (; u <= n; ++u)
        {
            const int row = P[u].first;
            if (rows[row].m_nSire != s)
                break;
            if (u % 100 == 0 && Cancelled(cancel1, cancel2))
                return false;
            F[row] = 0.5 * L[S[rows[row].m_nDam]];
        }
        // Clear everything either pass touched. A parent used as a dam before it was
        // first used as a sire can have a number above its highest dam's, so the
        // backward pass may have reached beyond M[i].
        const int high = std::max(m, i);
        if (lo <= high)
            std::memset(L + lo, 0, std::size_t(high - lo + 1) * sizeof(double));
    }
    return true;
}

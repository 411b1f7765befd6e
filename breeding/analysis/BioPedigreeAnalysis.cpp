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
// sire; for each sire a backward pass over its ancestors and a forward pass give its
// additive relationship with its dams, scaled by the within-family variances of
// Meuwissen and Luo (1992); the F of each offspring is half the sire's relationship
// with the dam.
//
// The passes visit only the parent numbers that matter: the backward pass the sire's
// ancestors, highest first, found through a bit set with a summary bit per machine
// word so that empty stretches are skipped 4096 numbers at a time; the forward pass
// the dams and their ancestors, each after its parents, by a depth-first walk up
// from each dam. Running over every parent number below the sire's and its dams'
// instead gives the same values, but its cost grows with the number of sires times
// the number of parents: for a register of a million animals with tens of thousands
// of sires, hundreds of times more work. Apart from two numbers per row, the working
// memory is per parent, not per animal.

namespace
{
using Word = quint64;

inline int HighestBit(Word word)
{
    return 63 - __builtin_clzll(word);
}
inline int LowestBit(Word word)
{
    return __builtin_ctzll(word);
}

// A set of parent numbers: one bit per number, and one summary bit per word of
// bits that tells whether the word holds any.
struct SMarks
{
    Word* bits = nullptr;
    Word* summary = nullptr;
    int low = std::numeric_limits<int>::max(); // lowest summary word in use

    void Set(int j)
    {
        bits[j >> 6] |= Word(1) << (j & 63);
        summary[j >> 12] |= Word(1) << ((j >> 6) & 63);
        low = std::min(low, j >> 12);
    }
    bool Has(int j) const { return (bits[j >> 6] >> (j & 63)) & 1u; }

    // The highest marked number below x, -1 for none.
    int Below(int x) const
    {
        if (x <= 0)
            return -1;
        const int j = x - 1;
        int w = j >> 6;
        const int bit = j & 63;
        const Word word = bits[w] & (bit == 63 ? ~Word(0) : (Word(1) << (bit + 1)) - 1);
        if (word)
            return (w << 6) | HighestBit(word);
        int w2 = w >> 6;
        Word words = summary[w2] & ((Word(1) << (w & 63)) - 1);
        while (!words)
        {
            if (--w2 < low)
                return -1;
            words = summary[w2];
        }
        w = (w2 << 6) | HighestBit(words);
        return (w << 6) | HighestBit(bits[w]);
    }

    // Every marked number from high down; visit(j) may mark numbers below j, which
    // are visited in turn.
    template <typename Visit>
    void Descending(int high, Visit visit) const
    {
        for (int j = Below(high + 1); j >= 0; j = Below(j))
            visit(j);
    }
    // Every marked number up to high, lowest first.
    template <typename Visit>
    void Ascending(int high, Visit visit) const
    {
        for (int w2 = low; w2 <= (high >> 12); ++w2)
        {
            for (Word words = summary[w2]; words; words &= words - 1)
            {
                const int w = (w2 << 6) | LowestBit(words);
                for (Word pending = bits[w]; pending; pending &= pending - 1)
                    visit((w << 6) | LowestBit(pending));
            }
        }
    }
    // Unmarks every number up to high, handing each to clear first.
    template <typename Clear>
    void Reset(int high, Clear clear)
    {
        for (int w2 = low; w2 <= (high >> 12); ++w2)
        {
            for (Word words = summary[w2]; words; words &= words - 1)
            {
                const int w = (w2 << 6) | LowestBit(words);
                for (Word pending = bits[w]; pending; pending &= pending - 1)
                    clear((w << 6) | LowestBit(pending));
                bits[w] = 0;
            }
            summary[w2] = 0;
        }
        low = std::numeric_limits<int>::max();
    }
};
} // namespace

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

    // Per row: its parent number (0 for an animal that is no parent), and the next
    // row with the same sire.
    const std::size_t size = std::size_t(n) + 1;
    CWorkMemory memory(arena);
    qint32* S = memory.Take<qint32>(size);
    qint32* next = memory.Take<qint32>(size);
    if (!S || !next)
        return false;
    std::memset(S, 0, size * sizeof(qint32));

    // Number the parents in order of first use, so that a parent's own parents have
    // smaller numbers.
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
            S[s] = c++;
        if (d && !S[d])
            S[d] = c++;
    }

    // The rest is per parent number.
    const std::size_t numbers = std::size_t(c);
    const std::size_t words = numbers / 64 + 1;
    const std::size_t summaryWords = words / 64 + 1;
    SPair* A = memory.Take<SPair>(numbers);     // a parent's own sire's and dam's numbers
    qint32* first = memory.Take<qint32>(numbers); // per sire, its first offspring row
    qint32* M = memory.Take<qint32>(numbers);   // per sire, the highest number of its dams
    double* D = memory.Take<double>(numbers);   // within-family variance
    double* L = memory.Take<double>(numbers);   // the work vector
    qint32* stack = memory.Take<qint32>(numbers); // a walk up a line of ancestors
    SMarks B, C; // the numbers the backward pass reached; the group's dams and their ancestors
    B.bits = memory.Take<Word>(words);
    C.bits = memory.Take<Word>(words);
    B.summary = memory.Take<Word>(summaryWords);
    C.summary = memory.Take<Word>(summaryWords);
    if (!A || !first || !M || !D || !L || !stack || !B.bits || !C.bits || !B.summary || !C.summary)
        return false;
    A[0] = {0, 0};
    std::memset(first, 0, numbers * sizeof(qint32));
    std::memset(M, 0, numbers * sizeof(qint32));
    std::memset(L, 0, numbers * sizeof(double));
    for (SMarks* marks : {&B, &C})
    {
        std::memset(marks->bits, 0, words * sizeof(Word));
        std::memset(marks->summary, 0, summaryWords * sizeof(Word));
    }
    for (int x = 1; x <= n; ++x)
    {
        if (S[x])
            A[S[x]] = {S[rows[x].m_nSire], S[rows[x].m_nDam]};
    }
    // Each sire's offspring in a list, in row order; without a sire F is 0.
    for (int k = n; k >= 1; --k)
    {
        const int s = rows[k].m_nSire;
        if (!s)
        {
            F[k] = 0.0;
            continue;
        }
        const int i = S[s];
        next[k] = first[i];
        first[i] = k;
        M[i] = std::max(M[i], S[rows[k].m_nDam]);
    }

    // The sires in row order: the F of every animal a variance needs is known by then.
    int t = 1;
    int done = 0;
    for (int s = 1; s <= n; ++s)
    {
        const int i = S[s];
        if (!i || !first[i])
            continue;
        // Within-family variances of every parent up to the sire: 1 for a parent with
        // no known parent, 0.75 - F/4 of the known one with one (F[0] is -1).
        for (; t <= s; ++t)
        {
            if (S[t])
                D[S[t]] = 0.5 - 0.25 * (F[rows[t].m_nSire] + F[rows[t].m_nDam]);
        }

        // Backward pass, from the sire down through its ancestors, highest number
        // first: each hands half its value to its parents and is scaled by its
        // variance.
        L[i] = 1.0;
        B.Set(i);
        B.Descending(i, [&](int j) {
            const double value = L[j];
            const SPair a = A[j];
            if (a.first)
            {
                L[a.first] += 0.5 * value;
                B.Set(a.first);
            }
            if (a.second)
            {
                L[a.second] += 0.5 * value;
                B.Set(a.second);
            }
            L[j] = D[j] * value;
        });

        // Forward pass over the sire's dams and their ancestors, the only numbers
        // whose forward value is read, each after its parents: L[j] becomes the
        // sire's additive relationship with parent number j. A depth-first walk up
        // from each dam; C marks the numbers it has entered. The stack is a line of
        // ancestors, so a marked parent of the top is never still on it (that would
        // be a loop): it is done.
        for (int row = first[i]; row; row = next[row])
        {
            const int dam = S[rows[row].m_nDam];
            if (!dam || C.Has(dam))
                continue;
            int depth = 0;
            stack[depth++] = dam;
            C.Set(dam);
            while (depth)
            {
                const int j = stack[depth - 1];
                const SPair a = A[j];
                if (a.first && !C.Has(a.first))
                {
                    C.Set(a.first);
                    stack[depth++] = a.first;
                }
                else if (a.second && !C.Has(a.second))
                {
                    C.Set(a.second);
                    stack[depth++] = a.second;
                }
                else
                {
                    L[j] += 0.5 * (L[a.first] + L[a.second]);
                    --depth;
                }
            }
        }

        for (int row = first[i]; row; row = next[row])
        {
            F[row] = 0.5 * L[S[rows[row].m_nDam]];
            if (++done % 100 == 0)
            {
                if (Cancelled(cancel1, cancel2) || (progress && !progress->Step(done)))
                    return false;
            }
        }

        // Clear what the passes touched, and their marks.
        B.Reset(i, [L](int j) { L[j] = 0.0; });
        C.Reset(M[i], [L](int j) { L[j] = 0.0; });
    }
    return true;
}

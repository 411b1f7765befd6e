// The trial mating of a sire and a dam.
//
// A walk of every path above the virtual offspring costs 2^g steps for g
// generations. Here a breadth-first walk finds every ancestor within the limit once,
// at its nearest generation; what a path-by-path walk would record at that visit
// (how deep the pedigree goes above it, its nearest unknown parent, how many
// occurrences lie above it, whether the limit cut it) depends only on the animal and
// the generations left above it, and is worked out parents first. The order in which
// a path-by-path walk would hand the animals out, needed only when no coefficients
// are asked for, comes from a depth-first walk that enters an animal again only when
// it is reached nearer than before. Everything takes time in proportion to the
// ancestors times the generations.
#include "breeding/analysis/BioPedigreeAnalysis.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"

namespace
{
constexpr int kNone = std::numeric_limits<int>::max();

bool Cancelled(const bool* cancel1, const bool* cancel2)
{
    return (cancel1 && *cancel1) || (cancel2 && *cancel2);
}

qint64 SaturatingAdd(qint64 a, qint64 b)
{
    qint64 sum;
    if (__builtin_add_overflow(a, b, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}

template <typename T>
T* Malloc(std::size_t count)
{
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
        return nullptr;
    return static_cast<T*>(std::malloc(std::max<std::size_t>(1, count * sizeof(T))));
}

// What the walk records for an animal at its nearest visit.
struct SAncestor
{
    int id = 0;
    int generation = 0;
    int height = 0;   // generations of known ancestors above it, held at left + 1
    int gap = kNone;  // generations up to its nearest unknown parent (0: one of its own)
    qint64 paths = 0; // ancestor occurrences above it
};
} // namespace

int CBioPedigreeAnalysis::TrialMating(const bool* cancel1, const bool* cancel2, QVector<int>* indexStorage,
                                      int generations, int sireId, int damId, bool restartOnReentry,
                                      CBioPedigreeAnalysisAncInfo** records, int** ids, double** F,
                                      double** ancestralF) const
{
    Q_UNUSED(restartOnReentry);
    if (sireId == 0 || damId == 0 || sireId == damId)
        return 0;
    if (!records && !ids)
        return -1;
    if (!IsKnownAnimal(sireId) || !IsKnownAnimal(damId) || m_nMaxId >= std::numeric_limits<int>::max() - 1)
        return -1;
    const bool unlimited = generations < 0;
    const int limit = unlimited ? kNone : std::max(1, generations);
    const int offspringId = m_nMaxId + 1;

    // Every animal within the limit at its nearest generation (the sire and dam are
    // generation 1). An animal reached before the limit has all its parents walked.
    CBioPedigreeAnalysisIdIndex index(m_nMaxId, indexStorage);
    std::vector<SAncestor> found;
    for (const int id : {sireId, damId})
    {
        index.Insert(id);
        SAncestor a;
        a.id = id;
        a.generation = 1;
        found.push_back(a);
    }
    for (std::size_t next = 0; next < found.size(); ++next)
    {
        if (Cancelled(cancel1, cancel2))
            return 0;
        const int id = found[next].id;
        const int generation = found[next].generation;
        if (!unlimited && generation >= limit)
            continue;
        const CBioPedigreeAnalysisParents parents = m_parents.at(id);
        for (const int parent : {parents.m_nSire, parents.m_nDam})
        {
            if (parent == 0)
                continue;
            // Parents come before their offspring; a table with a loop breaks this
            // somewhere along it, so no walk goes round for ever.
            if (parent < 0 || parent >= id)
                return -1;
            if (index.Contains(parent))
                continue;
            index.Insert(parent);
            SAncestor a;
            a.id = parent;
            a.generation = generation + 1;
            found.push_back(a);
        }
    }
    const int count = int(found.size());
    const int N = count + 1;

    // Parents first (ascending ids), what the walk records above each animal: the
    // height and the nearest gap within the generations left, the occurrences above
    // it. The sire and dam of the virtual offspring close the list.
    std::vector<int> byId(std::size_t(count), 0);
    for (int k = 0; k < count; ++k)
        byId[std::size_t(k)] = k;
    std::sort(byId.begin(), byId.end(), [&found](int a, int b) { return found[std::size_t(a)].id < found[std::size_t(b)].id; });
    auto left = [limit, unlimited](int generation) { return unlimited ? kNone : limit - generation; };
    auto settle = [&](SAncestor& a, const CBioPedigreeAnalysisParents& parents) {
        const int remaining = left(a.generation);
        const bool gapHere = parents.m_nSire == 0 || parents.m_nDam == 0;
        a.gap = gapHere ? 0 : kNone;
        a.height = 0;
        a.paths = 0;
        if (parents.m_nSire == 0 && parents.m_nDam == 0)
            return;
        if (remaining == 0)
        {
            a.height = 1; // cut: the limit stops the walk at its known parents
            return;
        }
        for (const int parent : {parents.m_nSire, parents.m_nDam})
        {
            if (parent == 0)
                continue;
            const SAncestor& p = found[std::size_t(index.IndexOf(parent))];
            a.height = std::max(a.height, 1 + std::min(p.height, remaining));
            if (p.gap != kNone)
                a.gap = std::min(a.gap, p.gap + 1);
            a.paths = SaturatingAdd(a.paths, SaturatingAdd(p.paths, 1));
        }
        if (!unlimited)
            a.height = std::min(a.height, remaining + 1);
        if (a.gap != kNone && !unlimited && a.gap > remaining)
            a.gap = kNone;
    };
    for (int k = 0; k < count; ++k)
    {
        if (k % 1000 == 0 && Cancelled(cancel1, cancel2))
            return 0;
        SAncestor& a = found[std::size_t(byId[std::size_t(k)])];
        settle(a, m_parents.at(a.id));
    }
    SAncestor offspring;
    offspring.id = offspringId;
    offspring.generation = 0;
    CBioPedigreeAnalysisParents offspringParents;
    offspringParents.m_nSire = sireId;
    offspringParents.m_nDam = damId;
    settle(offspring, offspringParents);
    auto isCut = [&left, unlimited](const SAncestor& a) { return !unlimited && a.height > left(a.generation); };
    const bool reachedLimit = isCut(offspring);

    // The virtual offspring's occurrences when the limit cut its pedigree: the paths
    // within the limit, summed generation by generation.
    if (reachedLimit)
    {
        std::vector<qint64> paths(std::size_t(count), 0), nextPaths(std::size_t(count), 0);
        std::vector<int> frontier{0, 1}, next;
        paths[0] = paths[1] = 1;
        qint64 total = 0;
        for (int generation = 1; !frontier.empty(); ++generation)
        {
            if (Cancelled(cancel1, cancel2))
                return 0;
            next.clear();
            for (const int position : frontier)
            {
                const qint64 n = paths[std::size_t(position)];
                paths[std::size_t(position)] = 0;
                total = SaturatingAdd(total, n);
                if (generation >= limit)
                    continue;
                const CBioPedigreeAnalysisParents parents = m_parents.at(found[std::size_t(position)].id);
                for (const int parent : {parents.m_nSire, parents.m_nDam})
                {
                    if (parent == 0)
                        continue;
                    const std::size_t p = std::size_t(index.IndexOf(parent));
                    if (nextPaths[p] == 0)
                        next.push_back(int(p));
                    nextPaths[p] = SaturatingAdd(nextPaths[p], n);
                }
            }
            frontier.swap(next);
            paths.swap(nextPaths);
        }
        offspring.paths = total;
    }

    auto info = [&](const SAncestor& a) {
        CBioPedigreeAnalysisAncInfo record;
        record.m_nId = a.id;
        record.m_nGeneration = a.generation;
        const int remaining = left(a.generation);
        const int walked = std::min(a.height, remaining);
        record.m_nDeepestGeneration = walked > 0 ? a.generation + walked : -1;
        record.m_nFirstGapGeneration = a.gap != kNone ? a.generation + a.gap + 1 : -1;
        record.m_nPathCount = a.id != offspringId && isCut(a) ? -1 : a.paths;
        return record;
    };

    if (!F)
    {
        // The order of a path-by-path walk: each animal when it is first left, after
        // the ancestors walked above it; sire lines first; the virtual offspring last.
        std::vector<int> order;
        order.reserve(std::size_t(N));
        std::vector<int> nearestDepth(std::size_t(count), kNone);
        std::vector<char> emitted(std::size_t(count), 0);
        struct SEntry
        {
            int id;
            int depth;
            int state;
        };
        std::vector<SEntry> stack{{offspringId, 1, 0}};
        long steps = 0;
        while (!stack.empty())
        {
            if (steps++ % 1000 == 0 && Cancelled(cancel1, cancel2))
                return 0;
            SEntry& top = stack.back();
            if (top.state == 2)
            {
                if (top.id != offspringId)
                {
                    const std::size_t position = std::size_t(index.IndexOf(top.id));
                    if (!emitted[position])
                    {
                        emitted[position] = 1;
                        order.push_back(int(position));
                    }
                }
                stack.pop_back();
                continue;
            }
            CBioPedigreeAnalysisParents parents;
            if (top.id == offspringId)
                parents = offspringParents;
            else
                parents = m_parents.at(top.id);
            const int parent = top.state == 0 ? parents.m_nSire : parents.m_nDam;
            ++top.state;
            if (parent == 0 || (!unlimited && top.depth > limit))
                continue;
            // Enter the parent unless it was entered before at least as near: a walk
            // from farther away finds nothing new above it.
            const std::size_t position = std::size_t(index.IndexOf(parent));
            const int depth = top.depth + 1;
            if (nearestDepth[position] != kNone && (unlimited || nearestDepth[position] <= depth))
            {
                // Already entered and fully walked at least as near; emitted already.
                continue;
            }
            nearestDepth[position] = depth;
            stack.push_back({parent, depth, 0}); // top is not used after this
        }
        if (records)
        {
            CBioPedigreeAnalysisAncInfo* out = Malloc<CBioPedigreeAnalysisAncInfo>(std::size_t(N) + 1);
            *records = out;
            if (!out)
                return -1;
            out[0] = CBioPedigreeAnalysisAncInfo();
            for (int k = 0; k < count; ++k)
                out[k + 1] = info(found[std::size_t(order[std::size_t(k)])]);
            out[N] = info(offspring);
        }
        else
        {
            int* out = Malloc<int>(std::size_t(N) + 1);
            *ids = out;
            if (!out)
                return -1;
            out[0] = 0;
            for (int k = 0; k < count; ++k)
                out[k + 1] = found[std::size_t(order[std::size_t(k)])].id;
            out[N] = offspringId;
        }
        return N;
    }

    // Coefficients: the animals in ascending id order, the virtual offspring last.
    CBioPedigreeAnalysisAncInfo* outRecords = nullptr;
    int* outIds = nullptr;
    if (records)
    {
        outRecords = Malloc<CBioPedigreeAnalysisAncInfo>(std::size_t(N) + 1);
        *records = outRecords;
        if (!outRecords)
            return -1;
        outRecords[0] = CBioPedigreeAnalysisAncInfo();
        for (int k = 0; k < count; ++k)
            outRecords[k + 1] = info(found[std::size_t(byId[std::size_t(k)])]);
        outRecords[N] = info(offspring);
    }
    else
    {
        outIds = Malloc<int>(std::size_t(N) + 1);
        *ids = outIds;
        if (!outIds)
            return -1;
        outIds[0] = 0;
        for (int k = 0; k < count; ++k)
            outIds[k + 1] = found[std::size_t(byId[std::size_t(k)])].id;
        outIds[N] = offspringId;
    }
    double* outF = Malloc<double>(std::size_t(N) + 1);
    *F = outF;
    if (!outF)
        return -1;
    double* outAncestralF = nullptr;
    if (ancestralF)
    {
        outAncestralF = Malloc<double>(std::size_t(N) + 1);
        *ancestralF = outAncestralF;
        if (!outAncestralF)
            return -1;
    }
    std::vector<CBioPedigreeAnalysisRow> rows(std::size_t(N) + 1);

    if (records)
    {
        // Each parent that was not walked becomes unknown on its own.
        for (int j = 1; j <= N; ++j)
        {
            if (Cancelled(cancel1, cancel2))
                return 0;
            const CBioPedigreeAnalysisParents parents =
                j == N ? offspringParents : m_parents.at(outRecords[j].m_nId);
            CBioPedigreeAnalysisRow& row = rows[std::size_t(j)];
            row.m_nSire = index.Contains(parents.m_nSire) ? parents.m_nSire : 0;
            row.m_nDam = index.Contains(parents.m_nDam) ? parents.m_nDam : 0;
        }
        index.Reset();
        index.Insert(0);
        for (int j = 1; j < N; ++j)
        {
            if (Cancelled(cancel1, cancel2))
                return 0;
            index.Insert(outRecords[j].m_nId);
        }
        if (!TranslateRows(rows.data(), N, cancel1, cancel2, index))
            return -1;
    }
    else
    {
        // An animal with a parent that was not walked loses both.
        if (!MakeRows(rows.data(), cancel1, cancel2, outIds + 1, N - 1, true, index, &sireId, 1, &damId, 1))
            return -1;
    }
    if (!ComputeInbreeding(rows.data(), N, outF, cancel1, cancel2, nullptr, nullptr))
        return -1;
    if (Cancelled(cancel1, cancel2))
        return 0;

    // Ballou's ancestral inbreeding: the probability that an allele has been
    // homozygous in an ancestor before.
    if (outAncestralF)
    {
        auto term = [outF, outAncestralF](int p) {
            return p >= 1 ? outAncestralF[p] + (1.0 - outAncestralF[p]) * outF[p] : 0.0;
        };
        for (int j = 1; j <= N; ++j)
            outAncestralF[j] = 0.5 * (term(rows[std::size_t(j)].m_nSire) + term(rows[std::size_t(j)].m_nDam));
    }
    return N;
}

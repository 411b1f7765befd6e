// The repeat and common ancestors of two animals.
//
// Counting every path by which an ancestor is reached, by walking each path, costs
// 2^g steps for g generations. Here the order in which a full walk first meets the
// ancestors comes from a depth-first walk that enters an animal again only when it
// is reached nearer than before (a walk from farther away can find nothing new), and
// the paths per generation are summed generation by generation, each animal once per
// generation in which it occurs. Both take time in proportion to the ancestors times
// the generations.
#include "breeding/analysis/BioPedigreeAnalysis.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"

namespace
{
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
} // namespace

bool CBioPedigreeAnalysis::CollectAncestors(const bool* cancel1, const bool* cancel2, int generations, int firstId,
                                            int secondId, QList<CBioPedigreeAnalysisOccurrences>* occurrences,
                                            QVector<int>* ids, QVector<int>* indexStorage) const
{
    if (occurrences)
        occurrences->clear();
    if (ids)
        ids->clear();
    const bool unlimited = generations < 0;
    const int limit = unlimited ? 0 : std::max(1, generations);
    if ((firstId && !IsKnownAnimal(firstId)) || (secondId && !IsKnownAnimal(secondId)))
        return false;

    CBioPedigreeAnalysisIdIndex index(m_nMaxId, indexStorage);
    std::vector<int> idAt;          // the id of each position
    std::vector<int> nearest;       // per position: the smallest generation entered on this side
    std::vector<int> enteredOnSide; // per position: the side that set nearest (1 or 2), 0 for none

    struct SEntry
    {
        int id;
        int generation;
        int state; // 0 sire next, 1 dam next, 2 done
    };
    std::vector<SEntry> stack;
    std::vector<qint64> paths, nextPaths; // per position: the paths reaching it in a generation
    std::vector<int> frontier, next;

    for (int side = 1; side <= 2; ++side)
    {
        const int root = side == 1 ? firstId : secondId;
        if (root == 0)
            continue;
        // The order in which a full walk first meets each animal.
        long steps = 0;
        stack.clear();
        stack.push_back({root, 1, 0});
        bool enter = true;
        while (!stack.empty())
        {
            if (steps++ % 1000 == 0 && Cancelled(cancel1, cancel2))
                return false;
            SEntry& top = stack.back();
            if (enter)
            {
                enter = false;
                int position = index.IndexOf(top.id);
                if (position < 0)
                {
                    position = index.Insert(top.id);
                    idAt.push_back(top.id);
                    nearest.push_back(0);
                    enteredOnSide.push_back(0);
                    if (ids)
                        ids->append(top.id);
                    if (occurrences)
                        occurrences->append(CBioPedigreeAnalysisOccurrences());
                }
                const bool walkedBefore = enteredOnSide[position] == side
                                          && (unlimited || nearest[position] <= top.generation);
                if (walkedBefore || (!unlimited && top.generation >= limit))
                {
                    top.state = 2;
                }
                else
                {
                    enteredOnSide[position] = side;
                    nearest[position] = top.generation;
                }
            }
            if (top.state == 2)
            {
                stack.pop_back();
                continue;
            }
            const CBioPedigreeAnalysisParents parents = m_parents.at(top.id);
            const int parent = top.state == 0 ? parents.m_nSire : parents.m_nDam;
            ++top.state;
            if (parent == 0)
                continue;
            // A parent after its offspring breaks the order the engine relies on; in a
            // table with a loop some parent always does, so this also ends every loop.
            if (parent < 0 || parent >= top.id)
                return false;
            stack.push_back({parent, top.generation + 1, 0}); // top is not used after this
            enter = true;
        }

        if (!occurrences)
            continue;
        // The paths per generation, one generation after the other: paths holds the
        // counts of the generation in hand, nextPaths those of the one above.
        paths.assign(idAt.size(), 0);
        nextPaths.assign(idAt.size(), 0);
        frontier.assign(1, index.IndexOf(root));
        paths[frontier.front()] = 1;
        for (int generation = 1; !frontier.empty(); ++generation)
        {
            next.clear();
            const bool expand = unlimited || generation < limit;
            for (const int position : frontier)
            {
                if (steps++ % 1000 == 0 && Cancelled(cancel1, cancel2))
                    return false;
                const qint64 count = paths[position];
                paths[position] = 0;
                (*occurrences)[position].AddPaths(generation, side == 2, count);
                if (!expand)
                    continue;
                const CBioPedigreeAnalysisParents parents = m_parents.at(idAt[position]);
                for (const int parent : {parents.m_nSire, parents.m_nDam})
                {
                    if (parent == 0)
                        continue;
                    const int parentPosition = index.IndexOf(parent);
                    if (parentPosition < 0)
                        return false; // cannot happen: the walk above met every parent within reach
                    if (nextPaths[parentPosition] == 0)
                        next.push_back(parentPosition);
                    nextPaths[parentPosition] = SaturatingAdd(nextPaths[parentPosition], count);
                }
            }
            frontier.swap(next);
            paths.swap(nextPaths);
        }
    }
    return !Cancelled(cancel1, cancel2);
}

QHash<int, QString> CBioPedigreeAnalysis::AncestorColours(EBioAncestorHighlight mode,
                                                           const QList<CBioPedigreeAnalysisOccurrences>& occurrences,
                                                           const QVector<int>& ids) const
{
    QHash<int, QString> colours;
    int counter = 0;
    const int count = std::min(ids.size(), occurrences.size());
    for (int i = 0; i < count; ++i)
    {
        const CBioPedigreeAnalysisOccurrenceSummary summary(occurrences.at(i));
        bool highlighted = false;
        if (mode == BioAncestorHighlight_Common)
            highlighted = summary.m_nLowestGeneration[CBioPedigreeAnalysisOccurrenceSummary::SecondSide] > 0
                          && summary.m_nHighestGeneration[CBioPedigreeAnalysisOccurrenceSummary::FirstSide] > 0;
        else if (mode == BioAncestorHighlight_Repeat)
            highlighted = summary.m_nOccurrences[CBioPedigreeAnalysisOccurrenceSummary::BothSides] > 1;
        if (highlighted)
            colours.insert(ids.at(i), BioNextAncestorHighlightColour(counter));
    }
    return colours;
}

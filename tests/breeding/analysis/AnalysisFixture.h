#pragma once

// Pedigrees for the analysis tests and independent ways of computing what the engine
// computes: Wright's coefficients by the plain recursive kinship, and the walks over
// every path of a pedigree, one path at a time, exactly as a breeder would trace them
// by hand.

#include <QHash>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QVector>

#include <functional>
#include <queue>

#include "breeding/analysis/BioPedigreeAnalysis.h"

namespace AnalysisTest
{
// parents[id] for ids 1 to size - 1; parents come before their offspring.
using Table = QVector<CBioPedigreeAnalysisParents>;

inline Table MakeTable(const QVector<QPair<int, int>>& rows)
{
    Table table(rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i)
        table[i + 1] = {rows.at(i).first, rows.at(i).second};
    return table;
}

inline CBioPedigreeAnalysis Engine(const Table& table)
{
    CBioPedigreeAnalysis engine;
    engine.m_parents = table;
    engine.m_nMaxId = table.size() - 1;
    return engine;
}

inline QVector<CBioPedigreeAnalysisRow> Rows(const Table& table)
{
    QVector<CBioPedigreeAnalysisRow> rows(table.size());
    for (int i = 1; i < table.size(); ++i)
        rows[i] = {table.at(i).m_nSire, table.at(i).m_nDam};
    return rows;
}

// The coefficient of kinship of a and b (0 for an unknown animal) by the recursion
// on the younger of the two: f(a, a) = (1 + f(sire, dam)) / 2, f(a, b) = (f(sire of
// a, b) + f(dam of a, b)) / 2 for a younger than b. Needs parents before offspring.
class CKinship
{
public:
    explicit CKinship(const Table& table)
        : m_table(table)
    {
    }
    double operator()(int a, int b)
    {
        if (a == 0 || b == 0)
            return 0.0;
        if (a < b)
            qSwap(a, b);
        const quint64 key = (quint64(quint32(a)) << 32) | quint32(b);
        const auto found = m_memo.constFind(key);
        if (found != m_memo.constEnd())
            return found.value();
        const CBioPedigreeAnalysisParents& p = m_table.at(a);
        const double value =
            a == b ? 0.5 * (1.0 + (*this)(p.m_nSire, p.m_nDam)) : 0.5 * ((*this)(p.m_nSire, b) + (*this)(p.m_nDam, b));
        m_memo.insert(key, value);
        return value;
    }
    double F(int id)
    {
        const CBioPedigreeAnalysisParents& p = m_table.at(id);
        return (*this)(p.m_nSire, p.m_nDam);
    }

private:
    const Table m_table;
    QHash<quint64, double> m_memo;
};

// Meuwissen and Luo's method (1992), a second independent way for pedigrees too
// large for the recursion: for each animal its ancestors, highest id first, each
// adding its share of the genes squared times its within-family variance.
inline QVector<double> InbreedingByAncestors(const Table& table)
{
    const int n = table.size() - 1;
    QVector<double> F(n + 1, 0.0), D(n + 1, 0.0), L(n + 1, 0.0);
    F[0] = -1.0;
    QVector<char> listed(n + 1, 0);
    for (int i = 1; i <= n; ++i)
    {
        const int s = table.at(i).m_nSire, d = table.at(i).m_nDam;
        D[i] = 0.5 - 0.25 * (F.at(s) + F.at(d));
        if (!s || !d)
            continue;
        std::priority_queue<int> ancestors; // the highest id on top
        ancestors.push(i);
        listed[i] = 1;
        L[i] = 1.0;
        double fi = -1.0;
        while (!ancestors.empty())
        {
            const int j = ancestors.top();
            ancestors.pop();
            listed[j] = 0;
            for (const int parent : {table.at(j).m_nSire, table.at(j).m_nDam})
            {
                if (!parent)
                    continue;
                L[parent] += 0.5 * L.at(j);
                if (!listed.at(parent))
                {
                    listed[parent] = 1;
                    ancestors.push(parent);
                }
            }
            fi += L.at(j) * L.at(j) * D.at(j);
            L[j] = 0.0;
        }
        F[i] = fi;
    }
    return F;
}

struct SRandomOptions
{
    int animals = 200;
    int founders = 8;
    int window = 40;          // parents come from the last `window` animals: deep pedigrees
    int unknownPercent = 6;   // each parent unknown now and then
    int fullSibPercent = 20;  // the parents of an earlier animal again
    int halfSibPercent = 15;  // the sire of an earlier animal again
    int siblingPercent = 10;  // a sire mated to his own sister
    bool mixedRoles = true;   // any animal may be a sire in one row and a dam in another
};

// A random pedigree with deep lines, many full-sib and half-sib matings, matings of
// relatives and missing parents. Without mixed roles, odd ids are males and even
// ids females.
inline Table RandomPedigree(quint32 seed, const SRandomOptions& options)
{
    QRandomGenerator random(seed);
    Table table(options.animals + 1);
    auto pick = [&](int id, int wantOdd) {
        const int low = qMax(1, id - options.window);
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            const int candidate = low + int(random.bounded(id - low));
            if (wantOdd < 0 || (candidate % 2) == wantOdd)
                return candidate;
        }
        return 0;
    };
    for (int id = options.founders + 1; id <= options.animals; ++id)
    {
        const int roll = int(random.bounded(100));
        const int earlier = options.founders + 1 + int(random.bounded(qMax(1, id - options.founders)));
        CBioPedigreeAnalysisParents& p = table[id];
        const int sireParity = options.mixedRoles ? -1 : 1;
        const int damParity = options.mixedRoles ? -1 : 0;
        if (earlier < id && roll < options.fullSibPercent)
        {
            p = table.at(earlier);
        }
        else if (earlier < id && roll < options.fullSibPercent + options.halfSibPercent)
        {
            p.m_nSire = table.at(earlier).m_nSire;
            p.m_nDam = pick(id, damParity);
        }
        else if (earlier < id && roll < options.fullSibPercent + options.halfSibPercent + options.siblingPercent
                 && table.at(earlier).m_nSire)
        {
            // A sire mated to a sister (another offspring of his own sire).
            p.m_nSire = earlier;
            int sister = 0;
            for (int k = id - 1; k > 0 && !sister; --k)
            {
                if (k != earlier && table.at(k).m_nSire == table.at(earlier).m_nSire)
                    sister = k;
            }
            p.m_nDam = sister ? sister : pick(id, damParity);
        }
        else
        {
            p.m_nSire = pick(id, sireParity);
            p.m_nDam = pick(id, damParity);
        }
        if (p.m_nSire == p.m_nDam)
            p.m_nDam = 0;
        if (int(random.bounded(100)) < options.unknownPercent)
            p.m_nSire = 0;
        if (int(random.bounded(100)) < options.unknownPercent)
            p.m_nDam = 0;
    }
    return table;
}

// ---- Walks over every path --------------------------------------------------------

struct SOccurrence
{
    int id = 0;
    QMap<int, QPair<qint64, qint64>> counts; // generation -> {first side, second side}
};

// Every ancestor of the two animals, one path at a time, in the order the paths
// first meet them.
inline QVector<SOccurrence> CollectByPaths(const Table& table, int generations, int firstId, int secondId)
{
    if (generations == 0)
        generations = 1;
    QVector<SOccurrence> found;
    QHash<int, int> where;
    for (int side = 0; side < 2; ++side)
    {
        const int root = side == 0 ? firstId : secondId;
        if (!root)
            continue;
        QVector<QPair<int, int>> stack{{root, 1}};
        while (!stack.isEmpty())
        {
            const QPair<int, int> top = stack.takeLast();
            if (!where.contains(top.first))
            {
                where.insert(top.first, found.size());
                found.append(SOccurrence{top.first, {}});
            }
            auto& count = found[where.value(top.first)].counts[top.second];
            (side == 0 ? count.first : count.second) += 1;
            if (generations < 0 || top.second < generations)
            {
                const CBioPedigreeAnalysisParents& p = table.at(top.first);
                if (p.m_nDam)
                    stack.append({p.m_nDam, top.second + 1});
                if (p.m_nSire)
                    stack.append({p.m_nSire, top.second + 1});
            }
        }
    }
    return found;
}

// The trial mating walked one path at a time: the records in the order the walk
// leaves the animals (the virtual offspring, id table.size(), last), each holding
// what was seen at its nearest visit.
inline QVector<CBioPedigreeAnalysisAncInfo> TrialMatingByPaths(const Table& table, int generations, int sire, int dam,
                                                                bool* reachedLimit)
{
    const int offspring = table.size();
    auto parentsOf = [&](int id) {
        return id == offspring ? CBioPedigreeAnalysisParents{sire, dam} : table.at(id);
    };
    struct SVisit
    {
        int deepest = -1;
        int gap = -1;
        qint64 paths = 0;
        bool cut = false;
    };
    *reachedLimit = false;
    QVector<CBioPedigreeAnalysisAncInfo> out;
    QHash<int, int> where;
    // Returns what the visit of id at depth saw above it.
    std::function<SVisit(int, int)> visit = [&](int id, int depth) {
        SVisit v;
        const CBioPedigreeAnalysisParents p = parentsOf(id);
        for (const int parent : {p.m_nSire, p.m_nDam})
        {
            if (parent == 0)
            {
                v.gap = v.gap < 0 ? depth : qMin(v.gap, depth);
                continue;
            }
            if (generations >= 0 && depth > generations)
            {
                v.cut = true;
                *reachedLimit = true;
                continue;
            }
            const SVisit above = visit(parent, depth + 1);
            v.cut = v.cut || above.cut;
            v.deepest = qMax(v.deepest, qMax(above.deepest, depth));
            if (above.gap > 0)
                v.gap = v.gap < 0 ? above.gap : qMin(v.gap, above.gap);
            v.paths += above.paths + 1;
        }
        CBioPedigreeAnalysisAncInfo record;
        record.m_nId = id;
        record.m_nGeneration = depth - 1;
        record.m_nDeepestGeneration = v.deepest;
        record.m_nFirstGapGeneration = v.gap;
        record.m_nPathCount = v.cut && id != offspring ? -1 : v.paths;
        const auto found = where.constFind(id);
        if (found == where.constEnd())
        {
            where.insert(id, out.size());
            out.append(record);
        }
        else if (out.at(found.value()).m_nGeneration >= depth)
        {
            out[found.value()] = record;
        }
        return v;
    };
    visit(offspring, 1);
    return out;
}
} // namespace AnalysisTest

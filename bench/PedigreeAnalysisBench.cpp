// The pedigree analysis at breed-club scale.
//
// - Coefficients of inbreeding of 1,000,000 animals of a register with overlapping
//   generations and popular sires, against Meuwissen and Luo's method (1992), the
//   classic direct algorithm that follows each animal's ancestors, run on the same
//   rows in the same run.
// - Trial matings of young animals at 8 generations, and without a limit, against
//   walking every path (what the analysis did before), also at 20 generations where
//   the paths explode.
// - The additive relationship matrix of 5,000 animals in the three value types,
//   against the plain tabular method into one flat array of doubles.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "bench/BenchBreedingPopulation.h"
#include "bench/BenchSupport.h"
#include "breeding/analysis/BioPedigreeAnalysis.h"
#include "breeding/analysis/BioRelationshipMatrix.h"
#include "breeding/analysis/CmnSimpleMemoryAllocator.h"

namespace
{
// Processor time of this thread in milliseconds: the machine may be shared, and wall
// time then says more about the neighbours than about the code.
double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Meuwissen and Luo (1992): for each animal, its ancestors in descending order,
// each adding its share of the genes squared times its within-family variance; the
// full sib of the animal before takes its F unchanged.
void MeuwissenLuo(const QVector<CBioPedigreeAnalysisRow>& rows, int n, std::vector<double>& F)
{
    // F gets one slot per animal plus slot 0, which stands for an unknown parent; F[0] = -1 makes
    // the D of a founder 0.5 - 0.25 * (-1 - 1) = 1.0, of an animal with one known non-inbred
    // parent 0.5 - 0.25 * (0 - 1) = 0.75, and of one with two known non-inbred parents 0.5.
    F.assign(std::size_t(n) + 1, 0.0);
    F[0] = -1.0;
    // D holds each animal's within-family variance, read by every later walk; L collects the share
    // of the current animal's genes that reaches each ancestor; listed keeps an ancestor from
    // being queued twice while it waits.
    std::vector<double> D(std::size_t(n) + 1, 0.0), L(std::size_t(n) + 1, 0.0);
    std::vector<char> listed(std::size_t(n) + 1, 0);
    // A max-heap of indices, so the walk always takes the largest index next and an ancestor is
    // handled only after every queued animal with a larger index has passed its share to it.
    std::priority_queue<int> ancestors;
    for (int i = 1; i <= n; ++i)
    {
        const int s = rows[i].m_nSire;
        const int d = rows[i].m_nDam;
        // D is set before either shortcut below, because later animals read it even for animals
        // whose F is taken without a walk.
        D[std::size_t(i)] = 0.5 - 0.25 * (F[std::size_t(s)] + F[std::size_t(d)]);
        if (s == 0 || d == 0)
        {
            F[std::size_t(i)] = 0.0;
            continue;
        }
        // Only the row just before is checked, so full sibs count here only when they sit next to
        // each other in the rows.
        if (i > 1 && rows[i - 1].m_nSire == s && rows[i - 1].m_nDam == d)
        {
            F[std::size_t(i)] = F[std::size_t(i - 1)];
            continue;
        }
        // The sum includes the animal itself, which holds the 1 of its diagonal, hence the start
        // at -1; for the offspring of two founders: 1 * 1 * 0.5 + 2 * 0.25 * 1.0 = 1.0, so F = 0.
        double fi = -1.0;
        L[std::size_t(i)] = 1.0;
        ancestors.push(i);
        listed[std::size_t(i)] = 1;
        while (!ancestors.empty())
        {
            const int j = ancestors.top();
            ancestors.pop();
            listed[std::size_t(j)] = 0;
            const double lj = L[std::size_t(j)];
            for (const int parent : {rows[j].m_nSire, rows[j].m_nDam})
            {
                if (!parent)
                    continue;
                // A parent reached through two lines collects both halves before it is taken from
                // the heap, since its index is smaller than both.
                L[std::size_t(parent)] += 0.5 * lj;
                if (!listed[std::size_t(parent)])
                {
                    listed[std::size_t(parent)] = 1;
                    ancestors.push(parent);
                }
            }
            fi += lj * lj * D[std::size_t(j)];
            // Zeroing L and clearing listed as each ancestor is taken leaves both vectors clean
            // for the next animal, without a sweep over all n.
            L[std::size_t(j)] = 0.0;
        }
        F[std::size_t(i)] = fi;
    }
}

// The trial mating as it was done before: the pedigree of the virtual offspring
// walked one path at a time, each animal's record kept from its nearest visit, then
// the animals sorted by id and their coefficients computed. The same records and
// coefficients as TrialMating. Returns false when the walk passes `budget` visits.
bool TrialMatingByPaths(const CBioPedigreeAnalysis& engine, int generations, int sire, int dam, qint64 budget,
                        std::vector<CBioPedigreeAnalysisAncInfo>& records, std::vector<double>& F)
{
    // The virtual offspring gets the id one past the largest in the register; its parents come
    // from the arguments, not from m_parents.
    const int offspring = engine.m_nMaxId + 1;
    // state is 0 while the sire is pending, 1 while the dam is, 2 when both are done; deepest, gap
    // and paths gather what the entry's ancestors report back as they finish.
    struct SEntry
    {
        int id, depth, state;
        bool cut;
        int deepest, gap;
        qint64 paths;
    };
    // The offspring starts at depth 1, which the record stores as generation 0; -1 in deepest and
    // gap means nothing found yet.
    std::vector<SEntry> stack{{offspring, 1, 0, false, -1, -1, 0}};
    std::unordered_map<int, int> where;
    // Slot 0 stays empty so that record positions start at 1, as the rows given to
    // ComputeInbreeding do.
    records.assign(1, CBioPedigreeAnalysisAncInfo());
    qint64 visits = 0;
    while (!stack.empty())
    {
        // Every turn of the loop counts as a visit; past the budget the walk gives up and leaves
        // records unfinished.
        if (++visits > budget)
            return false;
        SEntry& top = stack.back();
        if (top.state < 2)
        {
            const CBioPedigreeAnalysisParents p = top.id == offspring ? CBioPedigreeAnalysisParents{sire, dam}
                                                                      : engine.m_parents.at(top.id);
            const int parent = top.state == 0 ? p.m_nSire : p.m_nDam;
            ++top.state;
            // A parent is pushed only while depth <= generations: with a limit of 8 the deepest
            // entry has depth 9, generation 8, and a parent left out marks the entry cut.
            if (!parent)
                top.gap = top.depth;
            else if (generations < 0 || top.depth <= generations)
                stack.push_back({parent, top.depth + 1, 0, false, -1, -1, 0});
            else
                top.cut = true;
            continue;
        }
        CBioPedigreeAnalysisAncInfo record;
        record.m_nId = top.id;
        record.m_nGeneration = top.depth - 1;
        record.m_nDeepestGeneration = top.deepest;
        record.m_nFirstGapGeneration = top.gap;
        // An animal whose pedigree was cut by the limit gets a path count of -1; the offspring
        // keeps its count even when cut.
        record.m_nPathCount = top.cut && top.id != offspring ? -1 : top.paths;
        // A later visit replaces the record only when it is strictly nearer: the stored generation
        // must be at least top.depth, i.e. greater than the new one, depth - 1.
        const auto found = where.find(top.id);
        if (found == where.end())
        {
            where.emplace(top.id, int(records.size()));
            records.push_back(record);
        }
        else if (records[std::size_t(found->second)].m_nGeneration >= top.depth)
        {
            records[std::size_t(found->second)] = record;
        }
        // A copy, because pop_back invalidates the reference top.
        const SEntry done = top;
        stack.pop_back();
        if (stack.empty())
            break;
        SEntry& child = stack.back();
        // The entry now on top is the descendant the finished ancestor was reached from; cut,
        // deepest, the nearest gap and the path count flow down to it.
        child.cut = child.cut || done.cut;
        child.deepest = std::max({child.deepest, done.deepest, child.depth});
        if (done.gap > 0)
            child.gap = child.gap > 0 ? std::min(child.gap, done.gap) : done.gap;
        // Each ancestor counts one path to itself plus the paths above it: an offspring of two
        // founders gets 0 + 1 + 0 + 1 = 2.
        child.paths += done.paths + 1;
    }
    // Sorting by id puts the offspring, which has the largest id, last at position n, where the
    // caller reads its F and path count.
    std::sort(records.begin() + 1, records.end(), CBioPedigreeAnalysisAncInfo::ltID);
    const int n = int(records.size()) - 1;
    // Id 0 maps to position 0; a parent that is not among the records, because it lies beyond the
    // limit, also becomes 0 through the failed find below.
    std::unordered_map<int, int> position{{0, 0}};
    for (int j = 1; j <= n; ++j)
        position[records[std::size_t(j)].m_nId] = j;
    std::vector<CBioPedigreeAnalysisRow> rows(std::size_t(n) + 1);
    for (int j = 1; j <= n; ++j)
    {
        const int id = records[std::size_t(j)].m_nId;
        const CBioPedigreeAnalysisParents p = id == offspring ? CBioPedigreeAnalysisParents{sire, dam}
                                                              : engine.m_parents.at(id);
        const auto sirePosition = position.find(p.m_nSire);
        const auto damPosition = position.find(p.m_nDam);
        rows[std::size_t(j)] = {sirePosition == position.end() ? 0 : sirePosition->second,
                                damPosition == position.end() ? 0 : damPosition->second};
    }
    F.assign(std::size_t(n) + 1, 0.0);
    return CBioPedigreeAnalysis::ComputeInbreeding(rows.data(), n, F.data(), nullptr, nullptr, nullptr, nullptr);
}

// Trial matings of the given pairs with TrialMating and by walking every path (up to
// `budget` visits a mating), in processor time.
int CompareTrialMatings(QTextStream& out, const CBioPedigreeAnalysis& engine, const QVector<QPair<int, int>>& pairs,
                        int generations, qint64 budget)
{
    int failures = 0;
    // One slot per id up to m_nMaxId, reused by every mating.
    QVector<int> indexStorage(engine.m_nMaxId + 1);
    double totalMs = 0.0, worstMs = 0.0, pathsMs = 0.0;
    qint64 totalN = 0;
    double sumF = 0.0;
    int capped = 0;
    for (const auto& pair : pairs)
    {
        CBioPedigreeAnalysisAncInfo* records = nullptr;
        double* f = nullptr;
        double* ancestral = nullptr;
        double cpu = CpuMs();
        const int n = engine.TrialMating(nullptr, nullptr, &indexStorage, generations, pair.first, pair.second, false,
                                         &records, nullptr, &f, &ancestral);
        const double ms = CpuMs() - cpu;
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        std::vector<CBioPedigreeAnalysisAncInfo> expected;
        std::vector<double> expectedF;
        cpu = CpuMs();
        const bool walked = TrialMatingByPaths(engine, generations, pair.first, pair.second, budget, expected, expectedF);
        pathsMs += CpuMs() - cpu;
        capped += !walked;
        // A result of n <= 0 counts as a failure; otherwise the walk is compared only when it
        // finished within its budget: the number of records, the offspring's F exactly and its
        // path count.
        if (n <= 0)
        {
            ++failures;
        }
        else
        {
            totalN += n;
            sumF += f[n];
            if (walked && (int(expected.size()) != n + 1 || expectedF[std::size_t(n)] != f[n]
                           || expected[std::size_t(n)].m_nPathCount != records[n].m_nPathCount))
                ++failures;
        }
        // The buffers TrialMating handed back through its pointer arguments are released with free
        // after each mating.
        std::free(records);
        std::free(f);
        std::free(ancestral);
    }
    const QString limit = generations < 0 ? QStringLiteral("every generation") : QStringLiteral("%1 generations").arg(generations);
    out << "  TrialMating at " << limit << ": " << totalMs / pairs.size() << " ms of processor time on average, "
        << worstMs << " ms at worst, " << totalN / pairs.size() << " animals a mating, mean F " << sumF / pairs.size()
        << "\n  walking every path (baseline, the same records and F): " << pathsMs / pairs.size()
        << " ms on average";
    if (capped)
        out << ", " << capped << " of " << pairs.size() << " stopped after " << budget << " visits";
    out << "\n";
    return failures;
}

// The tabular additive matrix into one flat lower triangle of doubles, row by row
// (the faster order for this layout: each row written in one sweep).
void PlainAdditive(const QVector<CBioPedigreeAnalysisRow>& rows, int n, std::vector<double>& a)
{
    // n(n + 1) / 2 cells: row x starts at (x - 1) x / 2, so (1,1) is cell 0, (2,1) cell 1, (2,2)
    // cell 2 and (3,1) cell 3.
    a.assign(std::size_t(n) * std::size_t(n + 1) / 2, 0.0);
    auto at = [&a](int x, int y) -> double& {
        if (x < y)
            std::swap(x, y);
        return a[std::size_t(x - 1) * std::size_t(x) / 2 + std::size_t(y - 1)];
    };
    // Row k reads at(p, i) and at(q, i) for i < k, which are filled already only when both parents
    // have indices smaller than k.
    for (int k = 1; k <= n; ++k)
    {
        const int p = rows[k].m_nSire, q = rows[k].m_nDam;
        for (int i = 1; i < k; ++i)
            at(k, i) = 0.5 * ((p ? at(p, i) : 0.0) + (q ? at(q, i) : 0.0));
        // The diagonal is 1 plus half the relationship of the two parents, and 1 when either
        // parent is unknown.
        at(k, k) = p && q ? 1.0 + 0.5 * at(p, q) : 1.0;
    }
}

// Slot 0 of the rows is left at its default, as it stands for an unknown parent.
QVector<CBioPedigreeAnalysisRow> RowsOf(const SBenchPopulation& population)
{
    QVector<CBioPedigreeAnalysisRow> rows(population.parents.size());
    for (int i = 1; i < rows.size(); ++i)
        rows[i] = {population.parents.at(i).m_nSire, population.parents.at(i).m_nDam};
    return rows;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Only the first argument is checked for --smoke.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    QTextStream out(stdout);
    QElapsedTimer timer;
    int failures = 0;

    // ---- Coefficients of inbreeding ----
    const int animals = smoke ? 20000 : 1000000;
    const int years = smoke ? 12 : 40;
    timer.start();
    const SBenchPopulation population = BenchBreedingPopulation(animals, years, 2024);
    const QVector<CBioPedigreeAnalysisRow> rows = RowsOf(population);
    int sires = 0, dams = 0;
    {
        // Index 0 is marked whenever a parent is unknown, but the counting loop starts at 1, so it
        // is never counted as a sire or a dam.
        std::vector<char> isSire(std::size_t(animals) + 1, 0), isDam(std::size_t(animals) + 1, 0);
        for (int i = 1; i <= animals; ++i)
        {
            isSire[std::size_t(rows[i].m_nSire)] = 1;
            isDam[std::size_t(rows[i].m_nDam)] = 1;
        }
        for (int i = 1; i <= animals; ++i)
        {
            sires += isSire[std::size_t(i)];
            dams += isDam[std::size_t(i)];
        }
    }
    out << animals << " animals born over " << years << " years (" << sires << " sires, " << dams
        << " dams), made in " << BenchMs(timer) << " ms\n";

    QVector<double> F(animals + 1);
    // The working memory from an arena, so that its high-water mark shows what the
    // computation takes.
    CCmnSimpleMemoryAllocator arena(std::size_t(animals + 1) * 64 + 4096);
    timer.restart();
    double cpu = CpuMs();
    const bool ok = CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), animals, F.data(), nullptr, nullptr,
                                                            nullptr, &arena);
    const double engineCpuMs = CpuMs() - cpu;
    const double engineMs = BenchMs(timer);
    // Adds 16 bytes per slot for each animal's row and its coefficient to the arena's high-water
    // mark, then divides by the number of animals.
    const double bytesPerAnimal = double(arena.HighWater() + 16 * std::size_t(animals + 1)) / animals;
    double meanF = 0.0;
    int inbred = 0;
    for (int i = 1; i <= animals; ++i)
    {
        meanF += F[i];
        inbred += F[i] > 0.0;
    }
    out << "ComputeInbreeding: " << engineMs << " ms (" << engineCpuMs << " ms of processor time), "
        << qRound64(animals / engineCpuMs * 1000.0) << " animals a second of processor time, " << bytesPerAnimal << " bytes an animal with its rows and results ("
        << (ok ? "ok" : "FAILED") << "; mean F " << meanF / animals << ", " << inbred << " inbred)\n";
    if (!ok)
        ++failures;

    std::vector<double> baselineF;
    timer.restart();
    cpu = CpuMs();
    MeuwissenLuo(rows, animals, baselineF);
    const double baselineCpuMs = CpuMs() - cpu;
    const double baselineMs = BenchMs(timer);
    double largest = 0.0;
    for (int i = 1; i <= animals; ++i)
        largest = std::max(largest, std::abs(baselineF[std::size_t(i)] - F[i]));
    out << "Meuwissen and Luo (baseline): " << baselineMs << " ms (" << baselineCpuMs
        << " ms of processor time), " << qRound64(animals / baselineCpuMs * 1000.0)
        << " animals a second of processor time; largest difference " << largest << " ("
        << baselineCpuMs / engineCpuMs << " times the engine's processor time)\n";
    // Any coefficient that differs from the baseline by more than 1e-9 counts as a failure.
    if (largest > 1e-9)
        ++failures;

    // ---- Trial matings ----
    // Young animals of the register; then the last generation of a closed line kept
    // for 30 generations, whose every pedigree has 2^30 paths at its top.
    {
        CBioPedigreeAnalysis engine;
        engine.m_parents = population.parents;
        engine.m_nMaxId = animals;
        QRandomGenerator random(99);
        const int matings = smoke ? 20 : 200;
        QVector<QPair<int, int>> pairs;
        while (pairs.size() < matings)
        {
            // Both ids come from the youngest animals / years ids: with 1,000,000 animals over 40
            // years, bounded(25000) gives 0 to 24,999, so ids 975,001 to 1,000,000; the pair is
            // kept only when a is male, b is not and they differ.
            const int a = animals - int(random.bounded(animals / years));
            const int b = animals - int(random.bounded(animals / years));
            if (a != b && population.male[a] && !population.male[b])
                pairs.append({a, b});
        }
        out << "Trial matings of young animals of the register:\n";
        // The same pairs at a limit of 8 generations and with no limit (-1), each walk stopped
        // after 50,000,000 visits.
        for (const int generations : {8, -1})
            failures += CompareTrialMatings(out, engine, pairs, generations, 50000000);
    }
    {
        // Generation 0, ids 1 to 40, keeps default parents; each animal of a later generation
        // takes a sire from the odd positions and a dam from the even positions of the generation
        // before, chosen at random among 20 each.
        const int lineGenerations = 30, perGeneration = 40;
        CBioPedigreeAnalysis line;
        line.m_parents.resize(lineGenerations * perGeneration + 1);
        QRandomGenerator random(5);
        for (int g = 1; g < lineGenerations; ++g)
        {
            for (int k = 0; k < perGeneration; ++k)
            {
                const int previous = (g - 1) * perGeneration;
                line.m_parents[g * perGeneration + k + 1] = {previous + 1 + 2 * int(random.bounded(perGeneration / 2)),
                                                             previous + 2 + 2 * int(random.bounded(perGeneration / 2))};
            }
        }
        line.m_nMaxId = lineGenerations * perGeneration;
        QVector<QPair<int, int>> pairs;
        // The ten pairs of the last generation, ids 1161 and 1162, 1163 and 1164 and so on: odd
        // positions as sires, even ones as dams, as in the line.
        for (int k = 0; k < 10; ++k)
            pairs.append({line.m_nMaxId - perGeneration + 1 + 2 * k, line.m_nMaxId - perGeneration + 2 + 2 * k});
        out << "Trial matings in a closed line of " << lineGenerations << " generations of " << perGeneration
            << " animals:\n";
        // The smoke run caps each walk at 1,000,000 visits instead of 20,000,000.
        failures += CompareTrialMatings(out, line, pairs, -1, smoke ? 1000000 : 20000000);
    }

    // ---- Additive relationship matrix ----
    // Each side twice: into fresh memory, whose first touch of every page the system
    // charges for (on a shared machine most of the time), and into memory used before.
    const int matrixAnimals = smoke ? 600 : 5000;
    const SBenchPopulation herd = BenchBreedingPopulation(matrixAnimals, 10, 7);
    const QVector<CBioPedigreeAnalysisRow> herdRows = RowsOf(herd);
    std::vector<double> plain;
    double plainCpuMs[2] = {0.0, 0.0};
    for (int run = 0; run < 2; ++run)
    {
        // Swapping with an empty vector frees the memory, so the first run allocates anew; the
        // second run writes into the capacity the first left.
        if (run == 0)
            std::vector<double>().swap(plain);
        cpu = CpuMs();
        PlainAdditive(herdRows, matrixAnimals, plain);
        plainCpuMs[run] = CpuMs() - cpu;
    }
    out << "Additive matrix of " << matrixAnimals
        << " animals, plain tabular method into a flat array of doubles (baseline): " << plainCpuMs[0]
        << " ms of processor time into fresh memory, " << plainCpuMs[1] << " ms into memory used before\n";
    quint64 blockBytes = 0;
    // ByteCount reports the bytes a dense double matrix of this size takes; filling the block with
    // 1 touches every page before the timed run.
    TBioTriangularMatrix<double>::ByteCount(matrixAnimals, &blockBytes);
    std::vector<char> block(std::size_t(blockBytes), 1);
    for (const int type : {CBioRelationshipMatrix::ValueDouble, CBioRelationshipMatrix::ValueFloat,
                           CBioRelationshipMatrix::ValueFixed})
    {
        CBioRelationshipMatrix matrix(type, CBioRelationshipMatrix::StorageDense);
        const bool clear = false;
        std::size_t bytes = 0;
        double matrixCpuMs[2] = {0.0, 0.0};
        bool done = true;
        double largest = 0.0;
        for (int run = 0; run < 2; ++run)
        {
            cpu = CpuMs();
            // Run 0 lets the matrix take its own memory, run 1 hands it the caller's block; done
            // stays false once either run fails.
            done = matrix.ComputeAdditive(herdRows.constData(), matrixAnimals, 0, &clear, &clear,
                                          run ? block.data() : nullptr, run ? block.size() : 0, &bytes)
                   && done;
            matrixCpuMs[run] = CpuMs() - cpu;
            // A sample of cells, every 7th column and every 13th row from the diagonal down,
            // compared at the same cell of the plain lower triangle.
            for (int i = 1; i <= matrixAnimals; i += 7)
            {
                for (int k = i; k <= matrixAnimals; k += 13)
                {
                    const double value = type == CBioRelationshipMatrix::ValueDouble ? matrix.m_denseDouble.Get(k, i)
                                         : type == CBioRelationshipMatrix::ValueFloat
                                             ? double(matrix.m_denseFloat.Get(k, i))
                                             : double(matrix.m_denseFixed.Get(k, i)) / 1073741823.0;
                    const double expected = plain[std::size_t(k - 1) * std::size_t(k) / 2 + std::size_t(i - 1)];
                    largest = std::max(largest, std::abs(value - expected));
                }
            }
        }
        out << "  " << (type == 0 ? "double" : type == 1 ? "float" : "fixed point") << ": " << matrixCpuMs[0]
            << " ms of processor time on the heap, " << matrixCpuMs[1] << " ms in the caller's block, "
            << bytes / 1048576 << " MiB, largest difference " << largest << (done ? "" : " FAILED") << "\n";
        // The double matrix must match within 1e-12, the float and fixed-point ones within 1e-5.
        if (!done || largest > (type == 0 ? 1e-12 : 1e-5))
            ++failures;
    }
    // Exits with 1 when any check above failed.
    return failures ? 1 : 0;
}

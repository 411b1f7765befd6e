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
    F.assign(std::size_t(n) + 1, 0.0);
    F[0] = -1.0;
    std::vector<double> D(std::size_t(n) + 1, 0.0), L(std::size_t(n) + 1, 0.0);
    std::vector<char> listed(std::size_t(n) + 1, 0);
    std::priority_queue<int> ancestors;
    for (int i = 1; i <= n; ++i)
    {
        const int s = rows[i].m_nSire;
        const int d = rows[i].m_nDam;
        D[std::size_t(i)] = 0.5 - 0.25 * (F[std::size_t(s)] + F[std::size_t(d)]);
        if (s == 0 || d == 0)
        {
            F[std::size_t(i)] = 0.0;
            continue;
        }
        if (i > 1 && rows[i - 1].m_nSire == s && rows[i - 1].m_nDam == d)
        {
            F[std::size_t(i)] = F[std::size_t(i - 1)];
            continue;
        }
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
                L[std::size_t(parent)] += 0.5 * lj;
                if (!listed[std::size_t(parent)])
                {
                    listed[std::size_t(parent)] = 1;
                    ancestors.push(parent);
                }
            }
            fi += lj * lj * D[std::size_t(j)];
            L[std::size_t(j)] = 0.0;
        }
        F[std::size_t(i)] = fi;
    }
}

// The trial mating walked one path at a time: the number of ancestor occurrences
// and the distinct animals within the limit.
qint64 WalkEveryPath(const CBioPedigreeAnalysis& engine, int sire, int dam, int generations, qint64 budget)
{
    qint64 visits = 0;
    std::vector<std::pair<int, int>> stack{{sire, 1}, {dam, 1}};
    while (!stack.empty() && visits < budget)
    {
        const auto top = stack.back();
        stack.pop_back();
        ++visits;
        if (top.second >= generations)
            continue;
        const CBioPedigreeAnalysisParents& p = engine.m_parents.at(top.first);
        if (p.m_nDam)
            stack.push_back({p.m_nDam, top.second + 1});
        if (p.m_nSire)
            stack.push_back({p.m_nSire, top.second + 1});
    }
    return visits;
}

// The tabular additive matrix into one flat lower triangle of doubles, row by row
// (the faster order for this layout: each row written in one sweep).
void PlainAdditive(const QVector<CBioPedigreeAnalysisRow>& rows, int n, std::vector<double>& a)
{
    a.assign(std::size_t(n) * std::size_t(n + 1) / 2, 0.0);
    auto at = [&a](int x, int y) -> double& {
        if (x < y)
            std::swap(x, y);
        return a[std::size_t(x - 1) * std::size_t(x) / 2 + std::size_t(y - 1)];
    };
    for (int k = 1; k <= n; ++k)
    {
        const int p = rows[k].m_nSire, q = rows[k].m_nDam;
        for (int i = 1; i < k; ++i)
            at(k, i) = 0.5 * ((p ? at(p, i) : 0.0) + (q ? at(q, i) : 0.0));
        at(k, k) = p && q ? 1.0 + 0.5 * at(p, q) : 1.0;
    }
}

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
    if (largest > 1e-9)
        ++failures;

    // ---- Trial matings ----
    CBioPedigreeAnalysis engine;
    engine.m_parents = population.parents;
    engine.m_nMaxId = animals;
    QVector<int> indexStorage(animals + 1);
    QRandomGenerator random(99);
    const int matings = smoke ? 20 : 200;
    QVector<QPair<int, int>> pairs;
    while (pairs.size() < matings)
    {
        const int a = animals - int(random.bounded(animals / years));
        const int b = animals - int(random.bounded(animals / years));
        if (a != b && population.male[a] && !population.male[b])
            pairs.append({a, b});
    }
    for (const int generations : {8, 20, -1})
    {
        double totalMs = 0.0, worstMs = 0.0;
        qint64 totalN = 0;
        double sumF = 0.0;
        for (const auto& pair : pairs)
        {
            CBioPedigreeAnalysisAncInfo* records = nullptr;
            double* f = nullptr;
            double* ancestral = nullptr;
            timer.restart();
            const int n = engine.TrialMating(nullptr, nullptr, &indexStorage, generations, pair.first, pair.second,
                                             false, &records, nullptr, &f, &ancestral);
            const double ms = BenchMs(timer);
            totalMs += ms;
            worstMs = std::max(worstMs, ms);
            if (n <= 0)
                ++failures;
            else
            {
                totalN += n;
                sumF += f[n];
            }
            std::free(records);
            std::free(f);
            std::free(ancestral);
        }
        out << "TrialMating at " << (generations < 0 ? QStringLiteral("every") : QString::number(generations))
            << " generations: " << totalMs / pairs.size() << " ms on average, " << worstMs << " ms at worst, "
            << totalN / pairs.size() << " animals a mating, mean F of the matings " << sumF / pairs.size() << "\n";
        if (generations < 0)
            continue;
        // Walking every path instead: capped at 50 million visits a mating.
        const qint64 budget = 50000000;
        double walkMs = 0.0;
        qint64 visits = 0;
        int capped = 0;
        timer.restart();
        for (const auto& pair : pairs.mid(0, 10))
        {
            const qint64 v = WalkEveryPath(engine, pair.first, pair.second, generations, budget);
            visits += v;
            capped += v >= budget;
        }
        walkMs = BenchMs(timer) / 10;
        out << "  walking every path (baseline): " << walkMs << " ms a mating, " << visits / 10
            << " visits a mating" << (capped ? QStringLiteral(", stopped at the cap") : QString()) << "\n";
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
            done = matrix.ComputeAdditive(herdRows.constData(), matrixAnimals, 0, &clear, &clear,
                                          run ? block.data() : nullptr, run ? block.size() : 0, &bytes)
                   && done;
            matrixCpuMs[run] = CpuMs() - cpu;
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
        if (!done || largest > (type == 0 ? 1e-12 : 1e-5))
            ++failures;
    }
    return failures ? 1 : 0;
}

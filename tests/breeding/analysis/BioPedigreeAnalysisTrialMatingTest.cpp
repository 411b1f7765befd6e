// Trial matings: the textbook matings, random pedigrees against a walk of every path
// and the recursive kinship, limits, refusals of bad tables, long lines.
#include "support/VorlinTest.h"

#include <cstdlib>
#include <limits>

#include "AnalysisFixture.h"
#include "breeding/analysis/BioPedigreeAnalysis.h"

using namespace AnalysisTest;

// Lets a Table sit in a data column of refusesBadTables.
Q_DECLARE_METATYPE(AnalysisTest::Table)

class CBioPedigreeAnalysisTrialMatingTest : public QObject
{
    Q_OBJECT
private slots:
    void nothingToMate_data();
    void nothingToMate();
    void fullSibs();
    void fullSibsOneGeneration();
    void sireOnDaughter();
    void halfSibs();
    void linesOfFullSibMatings();
    void walkOnly();
    void randomPedigrees_data();
    void randomPedigrees();
    void refusesBadTables_data();
    void refusesBadTables();
    void cancelled();
    void longLines_data();
    void longLines();
};

namespace
{
// Holds what TrialMating hands back; the buffers are released with std::free when the result goes
// out of scope, and std::free does nothing for those left null.
struct SResult
{
    // The count TrialMating returns: 0 when there is nothing to mate or the call was cancelled, -1
    // for a refused table.
    int n = 0;
    CBioPedigreeAnalysisAncInfo* records = nullptr;
    int* ids = nullptr;
    double* F = nullptr;
    double* ancestralF = nullptr;
    ~SResult()
    {
        std::free(records);
        std::free(ids);
        std::free(F);
        std::free(ancestralF);
    }
};

// Table of ids 1 to 10 (the virtual offspring is 11) with the given parents.
Table TenAnimals(const QVector<QPair<int, QPair<int, int>>>& parents)
{
    Table table(11);
    for (const auto& entry : parents)
        table[entry.first] = {entry.second.first, entry.second.second};
    return table;
}

// Runs one trial mating, a generations value of -1 setting no limit; records and ids are
// alternatives, so exactly one of the two is asked for, while F and ancestral F are asked for
// together.
void Mate(const Table& table, int generations, int sire, int dam, SResult& result, bool wantRecords = true,
          bool wantF = true, const bool* cancel = nullptr)
{
    const CBioPedigreeAnalysis engine = Engine(table);
    result.n = engine.TrialMating(cancel, nullptr, nullptr, generations, sire, dam, false,
                                  wantRecords ? &result.records : nullptr, wantRecords ? nullptr : &result.ids,
                                  wantF ? &result.F : nullptr, wantF ? &result.ancestralF : nullptr);
}

QString Text(const CBioPedigreeAnalysisAncInfo& r)
{
    // Fields in order: id, generation above the offspring (0), deepest generation among its
    // ancestors, generation where its ancestry first meets an unknown parent, and its count of
    // paths to ancestors; -1 marks what the walk never reached.
    return QStringLiteral("{%1, %2, %3, %4, %5}")
        .arg(r.m_nId)
        .arg(r.m_nGeneration)
        .arg(r.m_nDeepestGeneration)
        .arg(r.m_nFirstGapGeneration)
        .arg(r.m_nPathCount);
}

QStringList Texts(const CBioPedigreeAnalysisAncInfo* records, int n)
{
    // Records count from 1; slot 0 is not part of the result.
    QStringList texts;
    for (int j = 1; j <= n; ++j)
        texts << Text(records[j]);
    return texts;
}

QStringList Texts(QVector<CBioPedigreeAnalysisAncInfo> records)
{
    QStringList texts;
    for (const CBioPedigreeAnalysisAncInfo& r : records)
        texts << Text(r);
    return texts;
}

// The F of every animal of a set (ascending ids, the virtual offspring last) and of
// the mating, from the recursive kinship over the pedigree the set spans: a parent
// outside the set is unknown (dropBoth: an animal with one parent outside loses
// both).
QVector<double> SetInbreeding(const Table& table, const QVector<int>& ids, int sire, int dam, bool dropBoth)
{
    QHash<int, int> position;
    // Positions run from 1, like row numbers; QHash::value gives 0 for an id outside the set, the
    // same value as an unknown parent.
    for (int j = 0; j < ids.size(); ++j)
        position.insert(ids.at(j), j + 1);
    Table sub(ids.size() + 1);
    for (int j = 0; j < ids.size(); ++j)
    {
        // The last id is the virtual offspring, whose parents come from the mating, not from the
        // table.
        const CBioPedigreeAnalysisParents p =
            j == ids.size() - 1 ? CBioPedigreeAnalysisParents{sire, dam} : table.at(ids.at(j));
        int s = position.value(p.m_nSire), d = position.value(p.m_nDam);
        if (dropBoth && ((p.m_nSire && !s) || (p.m_nDam && !d)))
            s = d = 0;
        sub[j + 1] = {s, d};
    }
    CKinship kinship(sub);
    // Slot 0 stays -1, as F[0] does in TrialMating's result.
    QVector<double> F(ids.size() + 1, -1.0);
    for (int j = 1; j <= ids.size(); ++j)
        F[j] = kinship.F(j);
    return F;
}
} // namespace

void CBioPedigreeAnalysisTrialMatingTest::nothingToMate_data()
{
    QTest::addColumn<int>("sire");
    QTest::addColumn<int>("dam");
    QTest::newRow("same animal") << 3 << 3;
    QTest::newRow("no sire") << 0 << 4;
    QTest::newRow("no dam") << 3 << 0;
}

void CBioPedigreeAnalysisTrialMatingTest::nothingToMate()
{
    QFETCH(int, sire);
    QFETCH(int, dam);
    SResult result;
    // Whatever the reason, nothing to mate gives a count of 0 and no buffers.
    Mate(TenAnimals({{3, {1, 2}}, {4, {1, 2}}}), -1, sire, dam, result);
    QCOMPARE(result.n, 0);
    QVERIFY(!result.records && !result.F && !result.ancestralF);
}

void CBioPedigreeAnalysisTrialMatingTest::fullSibs()
{
    SResult result;
    Mate(TenAnimals({{3, {1, 2}}, {4, {1, 2}}}), -1, 3, 4, result);
    QCOMPARE(result.n, 5);
    // Founders 1 and 2 sit two generations up, 3 and 4 one up; the offspring has 6 paths, one each
    // to 3 and 4 and two each to 1 and 2.
    QCOMPARE(Texts(result.records, 5), QStringList({"{1, 2, -1, 3, 0}", "{2, 2, -1, 3, 0}", "{3, 1, 2, 3, 2}",
                                                    "{4, 1, 2, 3, 2}", "{11, 0, 2, 3, 6}"}));
    QCOMPARE(result.F[0], -1.0);
    // Full sibs give their offspring F = 0.25, and slot 0 of F holds -1.
    QCOMPARE(result.F[5], 0.25);
    for (int j = 1; j <= 5; ++j)
        QCOMPARE(result.ancestralF[j], 0.0);
}

void CBioPedigreeAnalysisTrialMatingTest::fullSibsOneGeneration()
{
    SResult result;
    Mate(TenAnimals({{3, {1, 2}}, {4, {1, 2}}}), 1, 3, 4, result);
    QCOMPARE(result.n, 3);
    // At a limit of 1 the parents' ancestors are not walked, so their fields read -1 and the
    // offspring counts only its 2 paths, to 3 and 4.
    QCOMPARE(Texts(result.records, 3),
             QStringList({"{3, 1, -1, -1, -1}", "{4, 1, -1, -1, -1}", "{11, 0, 1, -1, 2}"}));
    // With the shared grandparents cut off, the offspring shows no inbreeding.
    QCOMPARE(result.F[3], 0.0);
}

void CBioPedigreeAnalysisTrialMatingTest::sireOnDaughter()
{
    SResult result;
    Mate(TenAnimals({{3, {1, 2}}}), -1, 1, 3, result);
    QCOMPARE(result.n, 4);
    // Sire on daughter gives F 0.25, and the offspring has 4 paths: to 1 and 3 directly, then to 1
    // and 2 through 3.
    QCOMPARE(result.F[4], 0.25);
    // The sire's record is from its visit as the sire, not as the daughter's sire.
    QCOMPARE(Text(result.records[1]), QStringLiteral("{1, 1, -1, 2, 0}"));
    QCOMPARE(Text(result.records[4]), QStringLiteral("{11, 0, 2, 2, 4}"));
}

void CBioPedigreeAnalysisTrialMatingTest::halfSibs()
{
    SResult result;
    Mate(TenAnimals({{4, {1, 2}}, {5, {1, 3}}}), -1, 4, 5, result);
    QCOMPARE(result.n, 6);
    // Half sibs share only 1, so the offspring's F is 0.125.
    QCOMPARE(result.F[6], 0.125);
}

void CBioPedigreeAnalysisTrialMatingTest::linesOfFullSibMatings()
{
    const Table table =
        TenAnimals({{3, {1, 2}}, {4, {1, 2}}, {5, {3, 4}}, {6, {3, 4}}, {7, {5, 6}}, {8, {5, 6}}});
    SResult result;
    Mate(table, -1, 7, 8, result);
    // Nine animals, ids 1 to 8 and the offspring 11, in id order, so F[5] to F[9] belong to 5, 6,
    // 7, 8 and 11.
    QCOMPARE(result.n, 9);
    const QVector<double> F(result.F + 5, result.F + 10);
    // Each generation of full-sib matings raises F: 0.25, then 0.375, then 0.5 for the offspring.
    QCOMPARE(F, (QVector<double>{0.25, 0.25, 0.375, 0.375, 0.5}));
    QCOMPARE(result.ancestralF[7], 0.25);
    QCOMPARE(result.ancestralF[8], 0.25);
    QCOMPARE(result.ancestralF[9], 0.53125);
    // 30 paths = 2 + 4 + 8 + 16, doubling over the four generations above the offspring.
    QCOMPARE(result.records[9].m_nPathCount, qint64(30));

    SResult limited;
    Mate(table, 2, 7, 8, limited);
    // Limited to 2 generations only 5 to 8 and the offspring remain; with 5 and 6 taken as
    // founders, the offspring of full sibs 7 and 8 has F 0.25.
    QCOMPARE(limited.n, 5);
    QCOMPARE(QVector<int>({limited.records[1].m_nId, limited.records[2].m_nId, limited.records[3].m_nId,
                           limited.records[4].m_nId, limited.records[5].m_nId}),
             QVector<int>({5, 6, 7, 8, 11}));
    QCOMPARE(limited.F[5], 0.25);
}

void CBioPedigreeAnalysisTrialMatingTest::walkOnly()
{
    // Without F only the walk runs: its count, in the order the walk leaves the
    // animals (each after its ancestors, the sire's line first).
    const Table table = TenAnimals({{3, {1, 2}}, {4, {1, 2}}});
    SResult ids;
    Mate(table, -1, 3, 4, ids, false, false);
    QCOMPARE(ids.n, 5);
    QVERIFY(!ids.F);
    QCOMPARE(QVector<int>(ids.ids + 1, ids.ids + 6), (QVector<int>{1, 2, 3, 4, 11}));
    SResult records;
    // Here the sire 6 comes with ancestors 4 and 5, walked first, then the dam 3's line.
    Mate(TenAnimals({{3, {1, 2}}, {6, {4, 5}}}), -1, 6, 3, records, true, false);
    QCOMPARE(records.n, 7);
    QVERIFY(!records.F);
    QVector<int> order;
    for (int j = 1; j <= records.n; ++j)
        order << records.records[j].m_nId;
    QCOMPARE(order, (QVector<int>{4, 5, 6, 1, 2, 3, 11}));
}

void CBioPedigreeAnalysisTrialMatingTest::randomPedigrees_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("generations");
    // 8 seeds times 5 limits, -1 meaning none, give 40 rows.
    for (quint32 seed = 1; seed <= 8; ++seed)
    {
        for (const int generations : {1, 2, 3, 5, -1})
            QTest::addRow("seed %u, %d generations", seed, generations) << seed << generations;
    }
}

void CBioPedigreeAnalysisTrialMatingTest::randomPedigrees()
{
    QFETCH(quint32, seed);
    QFETCH(int, generations);
    SRandomOptions options;
    options.animals = 70;
    options.founders = 4;
    options.window = 12;
    const Table table = RandomPedigree(seed, options);
    QRandomGenerator random(seed * 7);
    for (int mating = 0; mating < 6; ++mating)
    {
        // Parents are drawn from the 15 highest ids; a draw of one animal twice is skipped, since
        // TrialMating gives 0 for it.
        const int sire = options.animals - int(random.bounded(15));
        const int dam = options.animals - int(random.bounded(15));
        if (sire == dam)
            continue;
        bool reachedLimit = false;
        // TrialMatingByPaths walks every path as the reference and reports whether the limit cut
        // the pedigree.
        QVector<CBioPedigreeAnalysisAncInfo> expected = TrialMatingByPaths(table, generations, sire, dam, &reachedLimit);

        // The walk alone: the records and ids in the walk's order.
        SResult walk;
        Mate(table, generations, sire, dam, walk, true, false);
        QCOMPARE(walk.n, expected.size());
        QCOMPARE(Texts(walk.records, walk.n), Texts(expected));
        SResult walkIds;
        Mate(table, generations, sire, dam, walkIds, false, false);
        for (int j = 1; j <= walkIds.n; ++j)
            QCOMPARE(walkIds.ids[j], expected.at(j - 1).m_nId);

        // With coefficients: in ascending id order, each animal's F in the pedigree
        // the walk spans.
        std::sort(expected.begin(), expected.end(), CBioPedigreeAnalysisAncInfo::ltID);
        SResult result;
        Mate(table, generations, sire, dam, result);
        QCOMPARE(Texts(result.records, result.n), Texts(expected));
        QVector<int> ids;
        for (const CBioPedigreeAnalysisAncInfo& r : expected)
            ids << r.m_nId;
        // With records, F follows a pedigree that keeps a parent inside the set even when the
        // other is outside (dropBoth false); asking for ids instead drops both, hence the second
        // SetInbreeding with true.
        const QVector<double> F = SetInbreeding(table, ids, sire, dam, false);
        for (int j = 1; j <= result.n; ++j)
            QCOMPARE(result.F[j], F.at(j));
        // Without a cut pedigree the mating's F is the kinship of sire and dam.
        if (!reachedLimit)
            QCOMPARE(result.F[result.n], CKinship(table)(sire, dam));

        SResult byIds;
        Mate(table, generations, sire, dam, byIds, false, true);
        QCOMPARE(byIds.n, result.n);
        const QVector<double> idF = SetInbreeding(table, ids, sire, dam, true);
        for (int j = 1; j <= byIds.n; ++j)
        {
            // Asked for together with F, the ids come back in ascending order.
            QCOMPARE(byIds.ids[j], ids.at(j - 1));
            QCOMPARE(byIds.F[j], idF.at(j));
        }
    }
}

void CBioPedigreeAnalysisTrialMatingTest::refusesBadTables_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("sire");
    QTest::addColumn<int>("dam");
    // 5 descends from 6, and 6 from 5: a loop an old file may hold.
    const Table loop = TenAnimals({{3, {1, 2}}, {5, {6, 3}}, {6, {5, 4}}, {7, {5, 4}}});
    // Both rows must fail: the loop lies within 3 generations of the mating, as 7 has sire 5,
    // whose sire 6 has sire 5.
    QTest::newRow("loop, no limit") << loop << -1 << 7 << 3;
    QTest::newRow("loop within the limit") << loop << 3 << 7 << 3;
    QTest::newRow("its own sire") << TenAnimals({{4, {4, 1}}}) << -1 << 4 << 2;
    // Sire 9 has a higher id than its offspring 3, and the table is refused for it.
    QTest::newRow("parent after offspring") << TenAnimals({{3, {9, 2}}}) << -1 << 3 << 4;
    // 12 is past both the table's ids 0 to 10 and the offspring's 11.
    QTest::newRow("sire beyond the table") << TenAnimals({}) << -1 << 12 << 4;
    QTest::newRow("negative parent") << TenAnimals({{3, {-2, 1}}}) << -1 << 3 << 4;
}

void CBioPedigreeAnalysisTrialMatingTest::refusesBadTables()
{
    QFETCH(Table, table);
    QFETCH(int, generations);
    QFETCH(int, sire);
    QFETCH(int, dam);
    SResult result;
    Mate(table, generations, sire, dam, result);
    // Every bad table yields -1, told apart from the 0 of nothing to mate.
    QCOMPARE(result.n, -1);
}

void CBioPedigreeAnalysisTrialMatingTest::cancelled()
{
    const bool set = true;
    SResult result;
    Mate(TenAnimals({{3, {1, 2}}, {4, {1, 2}}}), -1, 3, 4, result, true, true, &set);
    // A cancel flag already set before the call gives 0, not -1.
    QCOMPARE(result.n, 0);
}

void CBioPedigreeAnalysisTrialMatingTest::longLines_data()
{
    QTest::addColumn<int>("generations");
    QTest::newRow("30 generations") << 30;
    QTest::newRow("70 generations") << 70;
}

void CBioPedigreeAnalysisTrialMatingTest::longLines()
{
    // Generations of full-sib matings: 2^g paths above the last pair, which walking
    // every path would never finish.
    QFETCH(int, generations);
    // Ids 1 and 2 are the founders; each generation g adds two full sibs whose parents are 2g − 1
    // and 2g.
    QVector<QPair<int, int>> rows{{0, 0}, {0, 0}};
    for (int g = 1; g < generations; ++g)
    {
        const int a = 2 * g - 1, b = 2 * g;
        rows << QPair<int, int>{a, b} << QPair<int, int>{a, b};
    }
    const Table table = MakeTable(rows);
    // The last two ids are the final pair of sibs, mated here.
    const int sire = table.size() - 2, dam = table.size() - 1;
    SResult result;
    Mate(table, -1, sire, dam, result);
    // Two animals per generation plus the offspring.
    QCOMPARE(result.n, 2 * generations + 1);
    // The coefficient must still match the recursive kinship, however deep the line.
    QCOMPARE(result.F[result.n], CKinship(table)(sire, dam));
    // The offspring has 2^j paths at each generation j from 1 to g, summing to 2^(g+1) − 2, which
    // is 2147483646 for 30 generations; from 62 on that exceeds qint64, and the count is expected
    // to stop at its maximum.
    const qint64 paths = generations <= 61 ? (qint64(1) << (generations + 1)) - 2 : std::numeric_limits<qint64>::max();
    QCOMPARE(result.records[result.n].m_nPathCount, paths);
    // The founders sit exactly g generations above the offspring.
    QCOMPARE(result.records[result.n].m_nDeepestGeneration, generations);
}

VORLIN_TEST_MAIN(CBioPedigreeAnalysisTrialMatingTest)
#include "BioPedigreeAnalysisTrialMatingTest.moc"

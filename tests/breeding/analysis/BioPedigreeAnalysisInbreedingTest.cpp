// Coefficients of inbreeding: textbook pedigrees, random pedigrees against the plain
// recursive kinship, refusals, cancels, working memory; and the renumbering of a
// parent table into pedigree order.
#include "support/VorlinTest.h"

#include "AnalysisFixture.h"
#include "breeding/analysis/BioPedigreeAnalysis.h"
#include "breeding/analysis/CmnSimpleMemoryAllocator.h"

using namespace AnalysisTest;

// Checks ComputeInbreeding against hand-worked values and recursive kinship, and checks its
// refusals, cancels, progress reports and allocator use, and how SetPedigree renumbers a table.
class CBioPedigreeAnalysisInbreedingTest : public QObject
{
    Q_OBJECT
private slots:
    void textbook_data();
    void textbook();
    void randomPedigrees_data();
    void randomPedigrees();
    void largePedigree();
    void emptyPedigree();
    void refusesRowsOutOfOrder_data();
    void refusesRowsOutOfOrder();
    void cancelFlags();
    void progressCancel();
    void arenaMemory();
    void renumbersParentsFirst();
    void renumberRefusesLoops_data();
    void renumberRefusesLoops();
};

Q_DECLARE_METATYPE(QVector<double>)

namespace
{
using RowList = QVector<QPair<int, int>>;

// Row k of the table takes list[k-1], so ids run from 1 to n; F is pre-filled with 99 so that any
// slot the run does not write stands out.
QVector<double> Compute(const RowList& list, bool* ok = nullptr)
{
    const Table table = MakeTable(list);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size(), 99.0);
    // The arguments are: rows, count of animals (row 0 not counted), output, two cancel flags,
    // progress, allocator; null leaves each of the last four unused.
    const bool done = CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), list.size(), F.data(), nullptr,
                                                              nullptr, nullptr, nullptr);
    if (ok)
        *ok = done;
    return F;
}

// Records every reported row count; Step returns false, which stops the run, once a report reaches
// stopAt, and -1 never stops it.
class CCountingProgress : public CBioPedigreeAnalysisProgress
{
public:
    bool Step(int done) override
    {
        values.append(done);
        return stopAt < 0 || done < stopAt;
    }
    // Never cancelled, so stopping can only come through Step.
    bool Cancelled() override { return false; }
    QVector<int> values;
    int stopAt = -1;
};
} // namespace

void CBioPedigreeAnalysisInbreedingTest::textbook_data()
{
    QTest::addColumn<RowList>("rows");
    QTest::addColumn<QVector<double>>("expected"); // F of rows 1 to n

    // Each pair gives the sire and dam of animals 1 to n in order, with 0 for an unknown parent.
    QTest::newRow("offspring of full sibs") << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}}
                                            << QVector<double>{0, 0, 0, 0, 0.25};
    QTest::newRow("sire mated to his daughter") << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 3}}
                                                << QVector<double>{0, 0, 0, 0.25};
    QTest::newRow("dam mated to her son") << RowList{{0, 0}, {0, 0}, {1, 2}, {3, 2}}
                                          << QVector<double>{0, 0, 0, 0.25};
    // Half sibs 4 and 5 share sire 1; the path 4-1-5 holds three animals, so F of 6 is 1/2 cubed,
    // 1/8.
    QTest::newRow("offspring of half sibs") << RowList{{0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 3}, {4, 5}}
                                            << QVector<double>{0, 0, 0, 0, 0, 0.125};
    QTest::newRow("a line of full-sib matings")
        << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 6}, {5, 6}, {7, 8}}
        << QVector<double>{0, 0, 0, 0, 0.25, 0.25, 0.375, 0.375, 0.5};
    // Two sibships whose parents are full sibs of each other: 1x2 give 5 and 6, 3x4
    // give 7 and 8; 9 = 5x7 and 10 = 6x8 are double first cousins.
    QTest::newRow("offspring of double first cousins")
        << RowList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}, {3, 4}, {5, 7}, {6, 8}, {9, 10}}
        << QVector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.125};
    // Single first cousins: 5 and 6 full sibs, 7 = 5 x outsider, 8 = 6 x outsider.
    QTest::newRow("offspring of first cousins")
        << RowList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 2}, {5, 3}, {4, 6}, {7, 8}}
        << QVector<double>{0, 0, 0, 0, 0, 0, 0, 0, 0.0625};
    // A sire used on three generations of his own daughters: F = 1/4, 3/8, 7/16.
    QTest::newRow("repeated backcrosses to one sire")
        << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}
        << QVector<double>{0, 0, 0, 0.25, 0.375, 0.4375};
    // With one parent unknown the parents have no kinship and F is 0.
    QTest::newRow("unknown sire") << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 2}, {0, 4}}
                                  << QVector<double>{0, 0, 0, 0, 0};
    QTest::newRow("unknown dam") << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 0}}
                                 << QVector<double>{0, 0, 0, 0, 0};
    // Animal 3 is the dam of 4 before it is the sire of 6: a parent used as a dam
    // first and as a sire later.
    QTest::newRow("one animal as dam and as sire")
        << RowList{{0, 0}, {0, 0}, {1, 2}, {1, 3}, {4, 2}, {3, 4}, {5, 6}}
        << QVector<double>{0, 0, 0, 0.25, 0.125, 0.375, 0.34375};
}

void CBioPedigreeAnalysisInbreedingTest::textbook()
{
    QFETCH(RowList, rows);
    QFETCH(QVector<double>, expected);
    bool ok = false;
    const QVector<double> F = Compute(rows, &ok);
    QVERIFY(ok);
    // Slot 0 holds no animal and is written as -1.
    QCOMPARE(F.at(0), -1.0);
    CKinship kinship(MakeTable(rows));
    for (int k = 1; k <= rows.size(); ++k)
    {
        QCOMPARE(F.at(k), expected.at(k - 1));
        // CKinship recursion gives an independent check of each hand-worked value.
        QCOMPARE(F.at(k), kinship.F(k)); // the table above is right too
    }
}

void CBioPedigreeAnalysisInbreedingTest::randomPedigrees_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("mixedRoles");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("window");
    // 12 seeds where an animal may be used as sire and as dam, and 5 that keep the two roles
    // apart, all with window 30.
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("mixed roles %u", seed) << seed << true << 300 << 30;
    for (quint32 seed = 20; seed <= 24; ++seed)
        QTest::addRow("sires and dams %u", seed) << seed << false << 300 << 30;
    // Two extremes of the window, 6 and 300, on larger pedigrees.
    QTest::newRow("long narrow lines") << 77u << true << 400 << 6;
    QTest::newRow("wide shallow herd") << 78u << true << 400 << 300;
}

void CBioPedigreeAnalysisInbreedingTest::randomPedigrees()
{
    QFETCH(quint32, seed);
    QFETCH(bool, mixedRoles);
    QFETCH(int, animals);
    QFETCH(int, window);
    SRandomOptions options;
    options.animals = animals;
    options.window = window;
    options.mixedRoles = mixedRoles;
    const Table table = RandomPedigree(seed, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size());
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), animals, F.data(), nullptr, nullptr, nullptr,
                                                    nullptr));
    CKinship kinship(table);
    int inbred = 0;
    for (int k = 1; k <= animals; ++k)
    {
        const double expected = kinship.F(k);
        // Within 1e-12; the failure message names the first animal that differs.
        if (qAbs(F.at(k) - expected) > 1e-12)
            QFAIL(qPrintable(QStringLiteral("animal %1: F %2, expected %3").arg(k).arg(F.at(k)).arg(expected)));
        // Counts animals with some inbreeding, so that agreement on all-zero values cannot pass
        // alone.
        inbred += expected > 0;
    }
    QVERIFY2(inbred > animals / 4, "the pedigree should hold plenty of inbreeding to check");
}

void CBioPedigreeAnalysisInbreedingTest::largePedigree()
{
    // More than 4096 parents, spread over the whole register: the marks the passes
    // keep run over many words and summary words.
    SRandomOptions options;
    options.animals = 12000;
    options.founders = 200;
    options.window = 3000;
    const Table table = RandomPedigree(31, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size());
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), options.animals, F.data(), nullptr, nullptr,
                                                    nullptr, nullptr));
    // A pedigree this size is checked against InbreedingByAncestors, not the recursive CKinship.
    const QVector<double> expected = InbreedingByAncestors(table);
    int inbred = 0;
    for (int k = 1; k <= options.animals; ++k)
    {
        if (qAbs(F.at(k) - expected.at(k)) > 1e-12)
            QFAIL(qPrintable(QStringLiteral("animal %1: F %2, expected %3").arg(k).arg(F.at(k)).arg(expected.at(k))));
        inbred += expected.at(k) > 0;
    }
    QVERIFY(inbred > 1000);
}

void CBioPedigreeAnalysisInbreedingTest::emptyPedigree()
{
    double F[1] = {5.0};
    // Null rows with count 0 succeed, yet slot 0 is still set to -1, so the output needs at least
    // one slot.
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(nullptr, 0, F, nullptr, nullptr, nullptr, nullptr));
    QCOMPARE(F[0], -1.0);
}

void CBioPedigreeAnalysisInbreedingTest::refusesRowsOutOfOrder_data()
{
    QTest::addColumn<RowList>("rows");
    // Every parent must be a row between 1 and the offspring's own row minus 1: here row 2 names
    // row 3, itself, row 2 from row 1, row 9, and -1.
    QTest::newRow("parent after its offspring") << RowList{{0, 0}, {3, 1}, {0, 0}};
    QTest::newRow("its own parent") << RowList{{0, 0}, {2, 1}};
    QTest::newRow("a loop of two") << RowList{{2, 0}, {1, 0}};
    QTest::newRow("a parent beyond the rows") << RowList{{0, 0}, {1, 9}};
    QTest::newRow("a parent outside the set") << RowList{{0, 0}, {1, -1}};
}

void CBioPedigreeAnalysisInbreedingTest::refusesRowsOutOfOrder()
{
    QFETCH(RowList, rows);
    bool ok = true;
    const QVector<double> F = Compute(rows, &ok);
    QVERIFY(!ok);
}

void CBioPedigreeAnalysisInbreedingTest::cancelFlags()
{
    SRandomOptions options;
    options.animals = 250;
    const Table table = RandomPedigree(5, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size());
    const bool set = true;
    // Fewer than 100 rows never read the flags.
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 50, F.data(), &set, nullptr, nullptr, nullptr));
    CKinship kinship(table);
    for (int k = 1; k <= 50; ++k)
        QCOMPARE(F.at(k), kinship.F(k));
    // Either flag stops a longer run alone; with both pointing at false the run completes.
    QVERIFY(!CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 250, F.data(), &set, nullptr, nullptr, nullptr));
    QVERIFY(!CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 250, F.data(), nullptr, &set, nullptr, nullptr));
    const bool clear = false;
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 250, F.data(), &clear, &clear, nullptr, nullptr));
}

void CBioPedigreeAnalysisInbreedingTest::progressCancel()
{
    SRandomOptions options;
    options.animals = 1000;
    const Table table = RandomPedigree(6, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size());
    CCountingProgress progress;
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 1000, F.data(), nullptr, nullptr, &progress,
                                                    nullptr));
    // A report whenever another hundred rows are done.
    QVERIFY(progress.values.size() >= 5);
    // Every report lies below 1000, and each falls in a later hundred than the one before, so
    // there is at most one report per hundred rows.
    for (int k = 0; k < progress.values.size(); ++k)
    {
        QVERIFY(progress.values.at(k) < 1000);
        if (k > 0)
            QVERIFY(progress.values.at(k) / 100 > progress.values.at(k - 1) / 100);
    }
    CCountingProgress stopping;
    // Step turns false at the first report of 499 or more.
    stopping.stopAt = 499;
    QVERIFY(!CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 1000, F.data(), nullptr, nullptr, &stopping,
                                                     nullptr));
    // It stops at the first report from row 499 on, and reports nothing after.
    QVERIFY(stopping.values.last() >= 499);
    QVERIFY(stopping.values.size() < progress.values.size());
    // Up to the stopping report, the stopped run reported exactly what the full run did.
    QCOMPARE(stopping.values.mid(0, stopping.values.size() - 1), progress.values.mid(0, stopping.values.size() - 1));
}

void CBioPedigreeAnalysisInbreedingTest::arenaMemory()
{
    SRandomOptions options;
    options.animals = 500;
    const Table table = RandomPedigree(8, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    QVector<double> F(rows.size()), heapF(rows.size());
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 500, heapF.data(), nullptr, nullptr, nullptr,
                                                    nullptr));

    // Two numbers per row and the arrays per parent number.
    CCmnSimpleMemoryAllocator arena(24000);
    // One allocator is reused three times; each run must match the heap run and give back all it
    // took.
    for (int run = 0; run < 3; ++run)
    {
        QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 500, F.data(), nullptr, nullptr, nullptr,
                                                        &arena));
        QCOMPARE(F, heapF);
        QCOMPARE(arena.Used(), std::size_t(0)); // everything given back
        // At its peak the arena held at least 501 doubles of 8 bytes.
        QVERIFY(arena.HighWater() >= 501 * 8);
    }
    // One byte less than that peak makes the run fail, with the allocator flagged and every block
    // returned.
    CCmnSimpleMemoryAllocator small(arena.HighWater() - 1);
    QVERIFY(!CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 500, F.data(), nullptr, nullptr, nullptr,
                                                     &small));
    QVERIFY(small.Failed());
    QCOMPARE(small.Used(), std::size_t(0));
}

void CBioPedigreeAnalysisInbreedingTest::renumbersParentsFirst()
{
    // Record numbers as a register hands them out: a freed number reused, parents
    // recorded after their offspring. 5 and 2 are full sibs out of 4 by 6; 1 is
    // their offspring; 3 stands alone.
    Table table(7);
    // 1 is the offspring of 5 and 2, yet 1 comes before both, and 2 and 5 come before their
    // parents 6 and 4, so every animal must move.
    table[1] = {5, 2};
    table[2] = {6, 4};
    table[5] = {6, 4};
    CBioPedigreeAnalysis engine;
    QVector<int> newIds, oldIds;
    QString error;
    QVERIFY(engine.SetPedigree(table, &newIds, &oldIds, &error));
    QVERIFY(error.isEmpty());
    // Ids 1 to 6 from a table of 7 slots.
    QCOMPARE(engine.m_nMaxId, 6);
    QVERIFY(engine.IsParentsFirst());
    for (int id = 1; id <= 6; ++id)
    {
        // newIds maps an old id to its new one and oldIds maps back, so the round trip returns
        // each id.
        QCOMPARE(oldIds.at(newIds.at(id)), id);
        const CBioPedigreeAnalysisParents& renumbered = engine.m_parents.at(newIds.at(id));
        // Parents are renumbered with the animals, and 0 stays 0.
        QCOMPARE(renumbered.m_nSire, table.at(id).m_nSire ? newIds.at(table.at(id).m_nSire) : 0);
        QCOMPARE(renumbered.m_nDam, table.at(id).m_nDam ? newIds.at(table.at(id).m_nDam) : 0);
    }
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(engine.m_parents);
    QVector<double> F(rows.size());
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.constData(), 6, F.data(), nullptr, nullptr, nullptr, nullptr));
    // Animal 1 is the offspring of full sibs, so F is 1/4 under its new number.
    QCOMPARE(F.at(newIds.at(1)), 0.25);

    // A table already in pedigree order keeps its ids.
    const Table ordered = MakeTable({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}});
    // oldIds and the error text may be null.
    QVERIFY(engine.SetPedigree(ordered, &newIds, nullptr, nullptr));
    QCOMPARE(newIds, (QVector<int>{0, 1, 2, 3, 4, 5}));
}

void CBioPedigreeAnalysisInbreedingTest::renumberRefusesLoops_data()
{
    QTest::addColumn<RowList>("rows");
    QTest::addColumn<QString>("error");
    // The messages give ids as they stand in the table passed in.
    QTest::newRow("its own sire") << RowList{{1, 0}} << "The pedigree has a loop: animal 1 is its own ancestor.";
    QTest::newRow("loop over three generations")
        << RowList{{0, 0}, {1, 4}, {2, 0}, {3, 0}} << "The pedigree has a loop: animal 2 is its own ancestor.";
    QTest::newRow("parent missing from the table")
        << RowList{{0, 0}, {1, 7}} << "Animal 2 names a parent (7) that is not in the pedigree.";
    QTest::newRow("negative parent") << RowList{{-3, 0}} << "Animal 1 names a parent (-3) that is not in the pedigree.";
}

void CBioPedigreeAnalysisInbreedingTest::renumberRefusesLoops()
{
    QFETCH(RowList, rows);
    QFETCH(QString, error);
    // A valid three-animal table is set first, so a refusal can be seen to leave it in place.
    CBioPedigreeAnalysis engine = Engine(MakeTable({{0, 0}, {0, 0}, {1, 2}}));
    const QVector<CBioPedigreeAnalysisParents> before = engine.m_parents;
    QString message;
    QVERIFY(!engine.SetPedigree(MakeTable(rows), nullptr, nullptr, &message));
    QCOMPARE(message, error);
    // After the refusal, the maximum id and the number of parent entries are still those of the
    // earlier three-animal table.
    QCOMPARE(engine.m_nMaxId, 3); // the engine keeps its table
    QCOMPARE(engine.m_parents.size(), before.size());
}

VORLIN_TEST_MAIN(CBioPedigreeAnalysisInbreedingTest)
#include "BioPedigreeAnalysisInbreedingTest.moc"

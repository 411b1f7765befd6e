// The groundwork of the analysis: the id index, the arena, and the rows built from a
// set of animals and trial matings.
#include "support/VorlinTest.h"

#include <algorithm>
#include <vector>

#include "AnalysisFixture.h"
#include "breeding/analysis/BioPedigreeAnalysis.h"
#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"
#include "breeding/analysis/CmnSimpleMemoryAllocator.h"

using namespace AnalysisTest;

class CBioPedigreeAnalysisRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void idIndexWindows();
    void idIndexStorage();
    void arena();
    void rowCount_data();
    void rowCount();
    void allocRows();
    void makeRowsDropsOutsideParents();
    void makeRowsRepeatedIdsAndMatings();
    void prepareRows();
    void makeRowsRefusals();
    void rowsForTheComputation();
};

namespace
{
// Renders rows from and to, both inclusive, as "{sire, dam}"; rows count from 1, every row array
// being sized one above its row count, so callers pass 1-based bounds.
QString RowText(const CBioPedigreeAnalysisRow* rows, int from, int to)
{
    QStringList texts;
    for (int k = from; k <= to; ++k)
        texts << QStringLiteral("{%1, %2}").arg(rows[k].m_nSire).arg(rows[k].m_nDam);
    return texts.join(QLatin1Char(' '));
}
} // namespace

void CBioPedigreeAnalysisRowsTest::idIndexWindows()
{
    // An index for ids 0 to 10000: Insert returns the next position in insertion order, and
    // IndexOf answers -1 for any id never inserted.
    CBioPedigreeAnalysisIdIndex index(10000);
    QCOMPARE(index.IndexOf(5000), -1);
    QCOMPARE(index.Insert(5000), 0);
    // Stretches of 64 start at multiples of 64: 5000 lies in 4992 to 5055, so 4900 (in 4864 to
    // 4927) sits in an unwritten stretch and 5001 in a written one, and both must still read as
    // absent.
    QCOMPARE(index.IndexOf(4900), -1);
    QCOMPARE(index.IndexOf(5001), -1); // the same stretch of 64
    QCOMPARE(index.Insert(4700), 1);
    QCOMPARE(index.Insert(9900), 2);
    // LowestId and HighestId follow the extremes of the ids inserted so far, 4700 and 9900 here.
    QCOMPARE(index.LowestId(), 4700);
    QCOMPARE(index.HighestId(), 9900);
    QCOMPARE(index.IndexOf(9900), 2);
    QCOMPARE(index.IndexOf(7000), -1); // inside the range, in a stretch never written
    QCOMPARE(index.Insert(4750), 3);
    QCOMPARE(index.IndexOf(4750), 3);
    QCOMPARE(index.IndexOf(4700), 1);
    // 10000 lies in the stretch starting at 9984, which the end of the table cuts down to 17 ids.
    QCOMPARE(index.Insert(10000), 4); // the last, short stretch
    QCOMPARE(index.Insert(0), 5);
    QCOMPARE(index.Count(), 6);
    // Ids outside the table are never held and never written.
    QCOMPARE(index.Insert(10001), -1);
    QCOMPARE(index.Insert(-1), -1);
    QCOMPARE(index.IndexOf(-1), -1);
    QCOMPARE(index.IndexOf(20000), -1);
    // Reset empties the index: positions restart at 0 and LowestId goes back to -1, yet an id
    // inserted before, such as 5000, must not be found again.
    index.Reset();
    QCOMPARE(index.Count(), 0);
    QCOMPARE(index.IndexOf(5000), -1);
    QCOMPARE(index.LowestId(), -1);
    QCOMPARE(index.Insert(3), 0);
    QCOMPARE(index.IndexOf(5000), -1);
}

void CBioPedigreeAnalysisRowsTest::idIndexStorage()
{
    // Only the stretches of 64 ids around inserted ones are written. Lent storage
    // keeps its contents across a reset; they are written again before being read.
    QVector<int> storage(301, 77);
    // Lent storage needs one entry for each id from 0 to 300, hence 301; its prefilled 77s show
    // which entries the index writes.
    CBioPedigreeAnalysisIdIndex index(300, &storage);
    index.Insert(250);
    // 250 gets its position, 0, and every other entry of its stretch gets -1.
    QCOMPARE(storage.at(250), 0);
    QCOMPARE(storage.at(192), -1); // the stretch 192 to 255
    QCOMPARE(storage.at(191), 77);
    index.Reset();
    QCOMPARE(storage.at(250), 0);
    // After Reset, position 0 belongs to 20 while the storage still holds 0 at 250, so handing
    // back the stored value would wrongly report 250; IndexOf must treat that stretch as stale.
    index.Insert(20);
    QCOMPARE(index.IndexOf(250), -1);
    // 260 writes the neighbouring stretch from 256, yet 250's stretch stays unwritten since the
    // reset and must still read as absent.
    index.Insert(260);
    QCOMPARE(index.IndexOf(250), -1);
    // A lent buffer comes before the lent storage; too small a storage is not used.
    std::vector<int> buffer(301, 5);
    QVector<int> small(10, 9);
    // With both lent, the index writes only into buffer, as the next two checks show.
    CBioPedigreeAnalysisIdIndex buffered(300, &small, buffer.data());
    buffered.Insert(7);
    QCOMPARE(buffer.at(7), 0);
    QCOMPARE(small.at(7), 9);
    // Ten entries cannot cover ids up to 300, so the index works without them and leaves small as
    // it was.
    CBioPedigreeAnalysisIdIndex tooSmall(300, &small);
    QCOMPARE(tooSmall.Insert(250), 0);
    QCOMPARE(tooSmall.IndexOf(250), 0);
    QCOMPARE(small, QVector<int>(10, 9));
}

void CBioPedigreeAnalysisRowsTest::arena()
{
    // Eight 64-bit words make a 64-byte block lent to the arena.
    std::vector<quint64> block(8);
    CCmnSimpleMemoryAllocator arena(block.data(), 64);
    QVERIFY(arena.Allocate(4, 4));
    QCOMPARE(arena.Used(), std::size_t(4));
    {
        // The save point hands back everything allocated after it when this block ends.
        const auto savePoint = arena.SavePoint();
        QVERIFY(arena.Allocate(8, 8)); // at 8, after the alignment
        // Used counts the padding too: 4 rounded up to 8, plus 8 bytes, gives 16.
        QCOMPARE(arena.Used(), std::size_t(16));
        QVERIFY(arena.Allocate(48, 4)); // ends exactly at the end
        QCOMPARE(arena.Used(), std::size_t(64));
        // With the block full even one byte is refused, and Failed records the refusal.
        QVERIFY(!arena.Allocate(1, 1));
        QVERIFY(arena.Failed());
    }
    QCOMPARE(arena.Used(), std::size_t(4)); // the save point gave it all back
    QCOMPARE(arena.HighWater(), std::size_t(64));
    QVERIFY(arena.Failed()); // the flag stays for the caller to see
    // From 4 bytes used, 61 more would end at 65, past the 64-byte block, while 60 ends exactly at
    // 64; the refused call moved nothing, or the second would not fit.
    QVERIFY(!arena.Allocate(61, 4));
    QVERIFY(arena.Allocate(60, 4));

    // A zero size gives no block at all, so every Allocate fails.
    CCmnSimpleMemoryAllocator none(std::size_t(0));
    QVERIFY(!none.HasBlock());
    QVERIFY(!none.Allocate(1, 4));
    QVERIFY(none.Failed());
    CCmnSimpleMemoryAllocator heap(1000);
    QVERIFY(heap.HasBlock());
    QVERIFY(!heap.Allocate(std::size_t(-1), 8)); // a size that wraps around is refused
    // All 1000 bytes still fit, so the refused wrapping request took nothing.
    QVERIFY(heap.Allocate(1000, 8));
}

void CBioPedigreeAnalysisRowsTest::rowCount_data()
{
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("sires");
    QTest::addColumn<int>("dams");
    QTest::addColumn<int>("count");
    // Each sire is paired with each dam: 10 animals plus 3 × 4 matings gives 22 rows.
    QTest::newRow("animals and matings") << 10 << 3 << 4 << 22;
    // 65536 × 65536 is 2^32, beyond int, so RowCount answers -1 instead of a wrapped count.
    QTest::newRow("beyond 32 bits") << 1 << 65536 << 65536 << -1;
    QTest::newRow("no matings") << 7 << 0 << 5 << 7;
}

void CBioPedigreeAnalysisRowsTest::rowCount()
{
    QFETCH(int, animals);
    QFETCH(int, sires);
    QFETCH(int, dams);
    QFETCH(int, count);
    QCOMPARE(CBioPedigreeAnalysis::RowCount(animals, sires, dams), count);
    // The one-argument form counts one row per animal and no matings.
    QCOMPARE(CBioPedigreeAnalysis::RowCount(animals), animals);
}

void CBioPedigreeAnalysisRowsTest::allocRows()
{
    CCmnSimpleMemoryAllocator arena(1024);
    int rowCount = -5;
    // A zero count returns no rows but still sets the count to 0.
    QVERIFY(!CBioPedigreeAnalysis::AllocRows(0, &rowCount, arena));
    QCOMPARE(rowCount, 0);
    CBioPedigreeAnalysisRow* rows = CBioPedigreeAnalysis::AllocRows(4, &rowCount, arena);
    QVERIFY(rows);
    QCOMPARE(rowCount, 4);
    // Slot 0 exists too and is cleared.
    QCOMPARE(rows[0].m_nSire, 0);
    QCOMPARE(rows[0].m_nDam, 0);
    QCOMPARE(arena.Used(), std::size_t(40));
    // With matings: at most twice the cap.
    rowCount = -5;
    // The last argument caps the count: 5 animals plus 2 × 3 matings is 11, over twice the cap of
    // 5, so the call refuses and leaves the count untouched; with 4 animals the 10 rows just fit.
    QVERIFY(!CBioPedigreeAnalysis::AllocRowsWithMatings(5, 2, 3, &rowCount, arena, 5));
    QCOMPARE(rowCount, -5);
    QVERIFY(CBioPedigreeAnalysis::AllocRowsWithMatings(4, 2, 3, &rowCount, arena, 5));
    QCOMPARE(rowCount, 10);
    // The overflowing product is refused even under a cap of 2^30.
    QVERIFY(!CBioPedigreeAnalysis::AllocRowsWithMatings(1, 65536, 65536, &rowCount, arena, 1 << 30));
    // No room left.
    QVERIFY(!CBioPedigreeAnalysis::AllocRows(200, &rowCount, arena));
    QVERIFY(arena.Failed());
}

void CBioPedigreeAnalysisRowsTest::makeRowsDropsOutsideParents()
{
    // 5 has sire 3 (in the set) and dam 4 (not in it).
    Table table(6);
    table[3] = {1, 2};
    table[5] = {3, 4};
    const CBioPedigreeAnalysis engine = Engine(table);
    const int ids[] = {3, 5};
    // Both flags passed to MakeRows stay false; makeRowsRefusals shows that either one set makes
    // it refuse.
    const bool clear = false;
    for (const bool dropBoth : {true, false})
    {
        CBioPedigreeAnalysisIdIndex index(engine.m_nMaxId);
        index.Insert(3);
        index.Insert(5);
        CBioPedigreeAnalysisRow rows[3];
        // Rows 1 and 2 hold 3 and 5 in the order of ids; a parent inside the set becomes its row
        // number, one outside becomes 0.
        QVERIFY(engine.MakeRows(rows, &clear, &clear, ids, 2, dropBoth, index, nullptr, 0, nullptr, 0));
        // 3's parents are both outside, so its row is {0, 0}; 5's sire 3 is row 1 and its dam 4 is
        // outside, giving {1, 0}, or {0, 0} when dropBoth clears both parents.
        QCOMPARE(RowText(rows, 1, 2), dropBoth ? QStringLiteral("{0, 0} {0, 0}") : QStringLiteral("{0, 0} {1, 0}"));
    }
}

void CBioPedigreeAnalysisRowsTest::makeRowsRepeatedIdsAndMatings()
{
    const CBioPedigreeAnalysis engine = Engine(Table(11));
    const bool clear = false;
    CBioPedigreeAnalysisIdIndex index(engine.m_nMaxId);
    {
        const int ids[] = {7, 3, 7};
        index.Insert(7);
        index.Insert(3);
        CBioPedigreeAnalysisRow rows[4];
        QVERIFY(engine.MakeRows(rows, &clear, &clear, ids, 3, true, index, nullptr, 0, nullptr, 0));
        // After MakeRows the index maps each id to its row number from 1, not to its insertion
        // position, which was 0 for 7.
        QCOMPARE(index.IndexOf(7), 1);
        QCOMPARE(index.IndexOf(3), 2);
        // The repeated 7 gets a row of its own, equal to its first row.
        QCOMPARE(RowText(rows, 1, 1), RowText(rows, 3, 3));
    }
    {
        const int ids[] = {7, 3, 5};
        const int sires[] = {7, 3};
        const int dams[] = {5};
        index.Reset();
        for (const int id : ids)
            index.Insert(id);
        CBioPedigreeAnalysisRow rows[6];
        QVERIFY(engine.MakeRows(rows, &clear, &clear, ids, 3, true, index, sires, 2, dams, 1));
        // Mating rows follow the animal rows: sire 7 (row 1) and sire 3 (row 2), each with dam 5
        // (row 3).
        QCOMPARE(RowText(rows, 4, 5), QStringLiteral("{1, 3} {2, 3}"));
    }
    {
        // Matings grouped by dam, a sire outside the set as -1.
        const int ids[] = {2, 4};
        const int sires[] = {2, 9};
        const int dams[] = {4, 2};
        index.Reset();
        for (const int id : ids)
            index.Insert(id);
        CBioPedigreeAnalysisRow rows[7];
        QVERIFY(engine.MakeRows(rows, &clear, &clear, ids, 2, true, index, sires, 2, dams, 2));
        // With two dams the mating rows run dam by dam, each over every sire: dam 4 (row 2) first,
        // then dam 2 (row 1); sire 9 is not in the set and shows as -1 rather than 0, and sire 2
        // with dam 2 still gets its row.
        QCOMPARE(RowText(rows, 3, 6), QStringLiteral("{1, 2} {-1, 2} {1, 1} {-1, 1}"));
    }
}

void CBioPedigreeAnalysisRowsTest::prepareRows()
{
    Table table(10);
    table[6] = {4, 0};
    table[9] = {4, 6};
    const CBioPedigreeAnalysis engine = Engine(table);
    const int ids[] = {9, 4, 6};
    const bool clear = false;
    CBioPedigreeAnalysisIdIndex index(engine.m_nMaxId);
    CBioPedigreeAnalysisRow rows[4];
    CBioPedigreeAnalysisIdPair pairs[4];
    CCmnSimpleMemoryAllocator arena(256);
    // PrepareRows sorts the ids, so rows follow ascending id whatever the caller's order: 4, 6 and
    // 9 become rows 1 to 3, and 9's parents 4 and 6 become {1, 2}.
    QVERIFY(engine.PrepareRows(rows, pairs, &clear, &clear, ids, 3, false, index, nullptr, 0, nullptr, 0, &arena));
    // The arena space taken for sorting is handed back once the rows are built.
    QCOMPARE(arena.Used(), std::size_t(0));
    QCOMPARE(RowText(rows, 1, 3), QStringLiteral("{0, 0} {1, 0} {1, 2}"));
    const QString pairText = QStringLiteral("{%1, %2} {%3, %4} {%5, %6}")
                                 .arg(pairs[1].m_nId)
                                 .arg(pairs[1].m_nPosition)
                                 .arg(pairs[2].m_nId)
                                 .arg(pairs[2].m_nPosition)
                                 .arg(pairs[3].m_nId)
                                 .arg(pairs[3].m_nPosition);
    // Each pair ties a row back to the caller's array: row 3 holds id 9, which sat at position 0
    // of ids.
    QCOMPARE(pairText, QStringLiteral("{4, 1} {6, 2} {9, 0}"));
    // Without an arena the same rows, from the heap.
    CBioPedigreeAnalysisRow heapRows[4];
    QVERIFY(engine.PrepareRows(heapRows, pairs, &clear, &clear, ids, 3, false, index, nullptr, 0, nullptr, 0,
                               nullptr));
    QCOMPARE(RowText(heapRows, 1, 3), RowText(rows, 1, 3));
    // An arena without room for the sorted ids refuses.
    CCmnSimpleMemoryAllocator full(8);
    QVERIFY(!engine.PrepareRows(rows, pairs, &clear, &clear, ids, 3, false, index, nullptr, 0, nullptr, 0, &full));
}

void CBioPedigreeAnalysisRowsTest::makeRowsRefusals()
{
    const CBioPedigreeAnalysis engine = Engine(Table(6));
    const bool clear = false, set = true;
    CBioPedigreeAnalysisIdIndex index(engine.m_nMaxId);
    CBioPedigreeAnalysisRow rows[3];
    const int ids[] = {2, 3};
    // Refused: no ids at all, either flag set, or an id (40) above the table's highest id, 5 here;
    // PrepareRows refuses on a set flag as well.
    QVERIFY(!engine.MakeRows(rows, &clear, &clear, ids, 0, true, index, nullptr, 0, nullptr, 0));
    QVERIFY(!engine.MakeRows(rows, &set, &clear, ids, 2, true, index, nullptr, 0, nullptr, 0));
    QVERIFY(!engine.MakeRows(rows, &clear, &set, ids, 2, true, index, nullptr, 0, nullptr, 0));
    const int outside[] = {2, 40};
    QVERIFY(!engine.MakeRows(rows, &clear, &clear, outside, 2, true, index, nullptr, 0, nullptr, 0));
    CBioPedigreeAnalysisIdPair pairs[3];
    QVERIFY(!engine.PrepareRows(rows, pairs, &set, &clear, ids, 2, true, index, nullptr, 0, nullptr, 0, nullptr));
}

void CBioPedigreeAnalysisRowsTest::rowsForTheComputation()
{
    // A set picked out of a register in any order, with two trial matings: rows in
    // id order, then the coefficients, handed back in the caller's order.
    SRandomOptions options;
    options.animals = 120;
    const Table table = RandomPedigree(3, options);
    const CBioPedigreeAnalysis engine = Engine(table);
    QVector<int> ids;
    // Ids run 120 down to 1, then the positions 10 to 89 are reversed, so the set arrives in no
    // sorted order.
    for (int id = options.animals; id >= 1; id -= 1)
        ids << id;
    std::reverse(ids.begin() + 10, ids.end() - 30);
    const int sires[] = {options.animals - 1, options.animals - 2};
    const int dams[] = {options.animals};
    const bool clear = false;
    CBioPedigreeAnalysisIdIndex index(engine.m_nMaxId);
    // 120 animals plus 2 × 1 matings gives 122 rows; both vectors get one more for slot 0.
    const int total = CBioPedigreeAnalysis::RowCount(ids.size(), 2, 1);
    std::vector<CBioPedigreeAnalysisRow> rows(std::size_t(total) + 1);
    std::vector<CBioPedigreeAnalysisIdPair> pairs(std::size_t(ids.size()) + 1);
    QVERIFY(engine.PrepareRows(rows.data(), pairs.data(), &clear, &clear, ids.constData(), ids.size(), true, index,
                               sires, 2, dams, 1, nullptr));
    std::vector<double> F(std::size_t(total) + 1);
    QVERIFY(CBioPedigreeAnalysis::ComputeInbreeding(rows.data(), total, F.data(), nullptr, nullptr, nullptr, nullptr));
    CKinship kinship(table);
    for (int k = 1; k <= ids.size(); ++k)
        QCOMPARE(F[std::size_t(k)], kinship.F(ids.at(pairs[std::size_t(k)].m_nPosition)));
    // Rows 121 and 122 are the trial matings, whose F is the kinship of their sire and dam.
    QCOMPARE(F[std::size_t(ids.size()) + 1], kinship(sires[0], dams[0]));
    QCOMPARE(F[std::size_t(ids.size()) + 2], kinship(sires[1], dams[0]));
}

VORLIN_TEST_MAIN(CBioPedigreeAnalysisRowsTest)
#include "BioPedigreeAnalysisRowsTest.moc"

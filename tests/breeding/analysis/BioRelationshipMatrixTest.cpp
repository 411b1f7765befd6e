// Relationship matrices: the two storages (layout, zero rule, room, the heap) and the
// additive, gametic and dominance matrices in every value type and storage form,
// against the recursive kinship and a recursive gametic relationship.
#include "support/VorlinTest.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "AnalysisFixture.h"
#include "breeding/analysis/BioRelationshipMatrix.h"

using namespace AnalysisTest;

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row and reads its columns with QFETCH.
class CBioRelationshipMatrixTest : public QObject
{
    Q_OBJECT
private slots:
    void denseByteCount_data();
    void denseByteCount();
    void denseSymmetricCell();
    void zeroRule();
    void sparseBlockRoom();
    void sparseReusesFreedNodes();
    void sparseOnTheHeap();
    void layoutAgain();
    void unalignedBlock();
    void heapLimit();

    void additive_data();
    void additive();
    void additiveFixedPoint();
    void additiveFocus_data();
    void additiveFocus();
    void gametic_data();
    void gametic();
    void onlyFirstParent();
    void dominance_data();
    void dominance();
    void emptyPedigree();
    void cancel_data();
    void cancel();
    void dominanceInBlock();
    void sparseBlockTooSmall();
    void randomPedigrees_data();
    void randomPedigrees();
    void fixedPointFullSibLine();
    void refusals();
};

namespace
{
// The fixed-point value that stands for 1.0: additiveFixedPoint reads 1073741823 on a founder's
// diagonal, so a raw qint32 entry divided by this gives the relationship.
constexpr double kUnit = 1073741823.0;

// Pedigree P: 1 and 2 founders, 3 and 4 their offspring, 5 offspring of 3 and 4.
QVector<CBioPedigreeAnalysisRow> PedigreeP()
{
    // Each pair gives an animal's first and second parent by number, 0 for unknown; the expected
    // values in additive follow from it, e.g. a(5,5) = 1 + a(4,3) / 2 = 1.25.
    return Rows(MakeTable({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {3, 4}}));
}

// The entry as a double, from whichever storage the engine filled; nan when absent
// (a dense entry without its bit, a sparse one without a node).
double Entry(const CBioRelationshipMatrix& m, int a, int b)
{
    // The value type and storage form pick which of the six storage members to read, matching the
    // constructor arguments each test passes.
    const bool dense = m.m_nStorageForm == CBioRelationshipMatrix::StorageDense;
    double value = 0.0;
    bool present = true;
    switch (m.m_nValueType)
    {
    case CBioRelationshipMatrix::ValueDouble:
        value = dense ? m.m_denseDouble.Get(a, b) : m.m_sparseDouble.Get(a, b);
        // A sparse storage keeps no node for a zero value (zeroRule), so a zero read back there
        // counts as absent; a dense storage answers from its presence bit instead.
        present = dense ? m.m_denseDouble.IsPresent(a, b) : value != 0.0;
        break;
    case CBioRelationshipMatrix::ValueFloat:
        value = dense ? m.m_denseFloat.Get(a, b) : m.m_sparseFloat.Get(a, b);
        present = dense ? m.m_denseFloat.IsPresent(a, b) : value != 0.0;
        break;
    default:
        // Fixed-point entries are scaled to doubles here, e.g. a raw 536870912 becomes 0.5 within
        // the fixed-point tolerance.
        value = (dense ? m.m_denseFixed.Get(a, b) : m.m_sparseFixed.Get(a, b)) / kUnit;
        present = dense ? m.m_denseFixed.IsPresent(a, b) : value != 0.0;
        break;
    }
    return present ? value : qQNaN();
}

// Dense storage knows presence cell by cell.
template <typename T>
bool Present(const TBioTriangularMatrix<T>& storage, int a, int b)
{
    return storage.IsPresent(a, b);
}
// Sparse storage is asked only whether the row has any node; zeroRule sets a single cell in a
// freshly laid out 2x2 matrix, so the row's count answers for that cell.
template <typename T>
bool Present(const TBioSparseTriangularMatrix<T>& storage, int a, int)
{
    return storage.RowEntries(a) > 0;
}

// Value types 0, 1 and 2 are double, float and fixed point, in the order AddKinds uses; the bound
// is how far each may stray from the exact value on pedigree P.
double Tolerance(int valueType)
{
    return valueType == CBioRelationshipMatrix::ValueDouble ? 1e-15
           : valueType == CBioRelationshipMatrix::ValueFloat ? 1e-6
                                                               : 1e-8;
}

// Adds six rows, each value type crossed with storage forms 0 (dense) and 1 (sparse), the two
// numbers a CBioRelationshipMatrix is constructed with.
void AddKinds()
{
    QTest::addColumn<int>("valueType");
    QTest::addColumn<int>("storageForm");
    for (const int form : {0, 1})
    {
        const char* formName = form ? "sparse" : "dense";
        QTest::addRow("double, %s", formName) << 0 << form;
        QTest::addRow("float, %s", formName) << 1 << form;
        QTest::addRow("fixed point, %s", formName) << 2 << form;
    }
}

// The gametic relationship by recursion on the younger gamete: gamete 2i - 1 comes
// from i's first parent, 2i from the second, each either of that parent's gametes.
class CGameticRelationship
{
public:
    // The rows are indexed by animal number from 1, as the (x + 1) / 2 lookup below needs; index 0
    // is never read.
    explicit CGameticRelationship(const QVector<CBioPedigreeAnalysisRow>& rows)
        : m_rows(rows)
    {
    }
    // After the swap x is the higher-numbered gamete; in the ordered pedigrees given here its
    // animal's parents come before it, so the recursion reaches only lower gametes and ends at the
    // diagonal or an unknown parent. From onlyFirstParent: g(5,1) belongs to animal 3, whose first
    // parent 1 gives (g(1,1) + g(2,1)) / 2 = (1 + 0) / 2 = 0.5.
    double operator()(int x, int y)
    {
        if (x == y)
            return 1.0;
        if (x < y)
            qSwap(x, y);
        // The ordered pair packed into one key with the larger gamete in the high 32 bits, so (x,
        // y) and (y, x) share one memo entry.
        const quint64 key = (quint64(x) << 32) | quint64(y);
        if (m_memo.contains(key))
            return m_memo.value(key);
        const int animal = (x + 1) / 2;
        // Odd gametes come from the first parent (m_nSire), even ones from the second (m_nDam).
        const int parent = x % 2 ? m_rows.at(animal).m_nSire : m_rows.at(animal).m_nDam;
        // A missing parent leaves the gamete unrelated to every other gamete, hence 0.
        const double value = parent ? 0.5 * ((*this)(2 * parent - 1, y) + (*this)(2 * parent, y)) : 0.0;
        m_memo.insert(key, value);
        return value;
    }

private:
    const QVector<CBioPedigreeAnalysisRow> m_rows;
    // Results by pair key; without it the two-way recursion would work out the same pairs again
    // and again on the 60-animal random pedigrees.
    QHash<quint64, double> m_memo;
};
} // namespace

// ---- Storages --------------------------------------------------------------------------

void CBioRelationshipMatrixTest::denseByteCount_data()
{
    // Expected dense byte counts; a dimension-0 matrix still needs 20 bytes for double and 16 for
    // four-byte values, and the float rows also serve the qint32 storage.
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<int>("bytes");
    QTest::newRow("double, 0") << 0 << true << 20;
    QTest::newRow("double, 1") << 1 << true << 40;
    QTest::newRow("double, 3") << 3 << true << 104;
    QTest::newRow("float, 0") << 0 << false << 16;
    QTest::newRow("float, 1") << 1 << false << 32;
    QTest::newRow("float, 3") << 3 << false << 76;
    QTest::newRow("double, 40") << 40 << true << 8 * (820 + 41) + 4 * 40 * 2 + 12;
}

void CBioRelationshipMatrixTest::denseByteCount()
{
    QFETCH(int, n);
    QFETCH(bool, isDouble);
    QFETCH(int, bytes);
    // Filled with all ones so the zero check below shows Allocate clears the cells; quint64
    // elements give an 8-aligned start, and bytes / 8 + 2 leaves room past the count.
    std::vector<quint64> block(std::size_t(bytes) / 8 + 2, ~quint64(0)); // aligned, and not zero
    auto check = [&](auto& matrix) {
        quint64 counted = 0;
        QVERIFY(matrix.ByteCount(n, &counted));
        QCOMPARE(int(counted), bytes);
        // One byte short must fail and set Failed; the following Allocate at the full size clears
        // Failed again.
        QVERIFY(!matrix.Allocate(n, block.data(), std::size_t(bytes) - 1));
        QVERIFY(matrix.Failed());
        QVERIFY(matrix.Allocate(n, block.data(), std::size_t(bytes)));
        QVERIFY(!matrix.Failed());
        QCOMPARE(matrix.BytesUsed(), std::size_t(bytes));
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                QCOMPARE(double(matrix.Get(a, b)), 0.0);
    };
    if (isDouble)
    {
        TBioTriangularMatrix<double> matrix;
        check(matrix);
    }
    else
    {
        TBioTriangularMatrix<float> matrix;
        check(matrix);
        // The qint32 storage is the fixed-point one; its cells are the size of float's, so it
        // shares the float rows.
        TBioTriangularMatrix<qint32> fixed;
        check(fixed);
    }
}

void CBioRelationshipMatrixTest::denseSymmetricCell()
{
    TBioTriangularMatrix<double> matrix;
    // A null block with size 0 lays the matrix out on the heap, as layoutAgain's OwnsBlock check
    // shows.
    QVERIFY(matrix.Allocate(3, nullptr, 0));
    // One cell per unordered pair: writing (2, 3) is read back through (3, 2).
    matrix.Set(2, 3, 0.75);
    QCOMPARE(matrix.Get(3, 2), 0.75);
    QVERIFY(matrix.IsPresent(3, 2));
    // Presence is separate from value: (3, 1) was never set, so it reads 0 yet is not present.
    QVERIFY(!matrix.IsPresent(3, 1));
    // Outside the matrix nothing is read or written.
    matrix.Set(4, 1, 1.0);
    matrix.Set(0, 1, 1.0);
    // Reads outside 1..3 give 0, and the two writes above left nothing behind.
    QCOMPARE(matrix.Get(4, 1), 0.0);
    QCOMPARE(matrix.Get(1, -1), 0.0);
}

void CBioRelationshipMatrixTest::zeroRule()
{
    for (int form = 0; form < 2; ++form)
    {
        // Only the storage members are exercised here, all three value types of one form per pass.
        CBioRelationshipMatrix m(0, form);
        // True when the value is kept (laid out afresh each time).
        auto set = [&](auto& storage, auto value) -> bool {
            // Each call lays the 2x2 storage out again, so a value kept by an earlier call cannot
            // make a later one look kept.
            storage.Allocate(2, nullptr, 0);
            storage.Set(2, 1, value);
            return !storage.Failed() && Present(storage, 2, 1) && storage.Get(2, 1) == value;
        };
        if (form == 0)
        {
            // The line between zero and kept lies between 1e-12 and 1.5e-12 for double, between
            // 0.00001 and 0.00002 for float, and between raw 0 and 1 for fixed point.
            QVERIFY(!set(m.m_denseDouble, 1e-12));
            QVERIFY(set(m.m_denseDouble, 1.5e-12));
            QVERIFY(!set(m.m_denseFloat, 0.00001f));
            QVERIFY(set(m.m_denseFloat, 0.00002f));
            QVERIFY(!set(m.m_denseFixed, 0));
            QVERIFY(set(m.m_denseFixed, 1));
            // SetPresent keeps even a value that counts as zero.
            m.m_denseDouble.SetPresent(2, 2, 0.0);
            QVERIFY(m.m_denseDouble.IsPresent(2, 2));
        }
        else
        {
            QVERIFY(!set(m.m_sparseDouble, 1e-12));
            QVERIFY(set(m.m_sparseDouble, 1.5e-12));
            QVERIFY(!set(m.m_sparseFloat, 0.00001f));
            QVERIFY(set(m.m_sparseFloat, 0.00002f));
            QVERIFY(!set(m.m_sparseFixed, 0));
            QVERIFY(set(m.m_sparseFixed, 1));
            // Row 2 holds the node for cell (2, 1); writing 0 through (1, 2) reaches the same cell
            // and removes the node.
            QCOMPARE(m.m_sparseFixed.RowEntries(2), 1);
            m.m_sparseFixed.Set(1, 2, 0); // absent again
            QCOMPARE(m.m_sparseFixed.RowEntries(2), 0);
        }
    }
}

void CBioRelationshipMatrixTest::sparseBlockRoom()
{
    using Sparse = TBioSparseTriangularMatrix<double>;
    // A header and a double node take 24 bytes each, a float node 16; the block sizes below are
    // counted in these units.
    QCOMPARE(Sparse::HeaderSize(), std::size_t(24));
    QCOMPARE(Sparse::NodeSize(), std::size_t(24));
    QCOMPARE(TBioSparseTriangularMatrix<float>::NodeSize(), std::size_t(16));
    std::vector<quint64> block(12);
    Sparse matrix;
    // A dimension-2 sparse matrix has three headers (dimension + 1, as 301 for 300 in
    // sparseOnTheHeap), so 72 bytes leave no room for any node and Allocate refuses.
    QVERIFY(!matrix.Allocate(2, block.data(), 72)); // exactly the headers
    QVERIFY(matrix.Failed());
    QVERIFY(matrix.Allocate(2, block.data(), 96)); // room for one node
    // BytesUsed counts headers plus nodes handed out so far, not the block size: 72 until the
    // first Set.
    QCOMPARE(matrix.BytesUsed(), std::size_t(72));
    matrix.Set(2, 1, 0.5);
    QVERIFY(!matrix.Failed());
    QCOMPARE(matrix.BytesUsed(), std::size_t(96));
    // (2, 2) would need a second node past the 96 bytes: the write is lost and Failed is set.
    matrix.Set(2, 2, 1.0); // no room: dropped
    QVERIFY(matrix.Failed());
    QCOMPARE(matrix.Get(2, 2), 0.0);
    // An existing cell is changed in its own node and needs no new room.
    matrix.Set(1, 2, 0.25); // the entry it has still changes
    QCOMPARE(matrix.Get(2, 1), 0.25);
}

void CBioRelationshipMatrixTest::sparseReusesFreedNodes()
{
    // 64 quint64s, 512 bytes, ample for four headers and a few nodes.
    std::vector<quint64> block(64);
    TBioSparseTriangularMatrix<double> matrix;
    QVERIFY(matrix.Allocate(3, block.data(), block.size() * 8));
    matrix.Set(3, 1, 0.5);
    matrix.Set(3, 2, 0.25);
    matrix.Set(2, 1, 0.125);
    const std::size_t used = matrix.BytesUsed();
    // Zeroing (3, 1) through its mirror cell puts its node on the free list rather than giving the
    // bytes back.
    matrix.Set(1, 3, 0.0);
    QCOMPARE(matrix.FreeNodes(), 1);
    QCOMPARE(matrix.RowEntries(3), 1);
    QCOMPARE(matrix.Get(3, 2), 0.25);
    matrix.Set(3, 3, 2.0);
    QCOMPARE(matrix.BytesUsed(), used); // the freed node, not a new one
    QCOMPARE(matrix.FreeNodes(), 0);
    QCOMPARE(matrix.Get(3, 3), 2.0);
    QCOMPARE(matrix.Get(3, 1), 0.0);
}

void CBioRelationshipMatrixTest::sparseOnTheHeap()
{
    // On the heap the nodes come as they are needed.
    TBioSparseTriangularMatrix<double> matrix;
    // On the heap the 301 headers (dimension 300 plus one) come at once, the nodes later.
    QVERIFY(matrix.Allocate(300, nullptr, 0));
    QCOMPARE(matrix.BytesUsed(), std::size_t(301 * 24));
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= a; ++b)
            matrix.Set(a, b, a + b / 1000.0);
    QVERIFY(!matrix.Failed());
    // 45150 = 300 * 301 / 2, one 24-byte node for each cell of the lower triangle.
    QCOMPARE(matrix.BytesUsed(), std::size_t(301 * 24 + 45150 * 24));
    // That cell was written as a = 250, b = 17, so 250 + 17 / 1000.
    QCOMPARE(matrix.Get(17, 250), 250.017);
    // Within a limit: beyond it, failed and dropped.
    QVERIFY(matrix.Allocate(300, nullptr, 0, 301 * 24 + 100 * 24));
    for (int b = 1; b <= 200; ++b)
        matrix.Set(300, b, 1.0);
    QVERIFY(matrix.Failed());
    // The first 100 writes got nodes, the other 100 were dropped.
    QCOMPARE(matrix.RowEntries(300), 100);
}

void CBioRelationshipMatrixTest::layoutAgain()
{
    // Laid out again, on the heap or in a block: the old heap memory is given back
    // (the leak checker watches this test).
    TBioTriangularMatrix<float> dense;
    TBioSparseTriangularMatrix<float> sparse;
    std::vector<quint64> block(4096);
    for (int round = 0; round < 3; ++round)
    {
        // On the heap the storage owns its memory; in the caller's block below it does not.
        QVERIFY(dense.Allocate(50, nullptr, 0));
        QVERIFY(dense.OwnsBlock());
        dense.Set(50, 1, 1.0f);
        QVERIFY(dense.Allocate(20, block.data(), block.size() * 8));
        QVERIFY(!dense.OwnsBlock());
        // Cell (50, 1) lies outside the new dimension 20, so it reads 0 and the old value is gone.
        QCOMPARE(dense.Get(50, 1), 0.0f);
        QVERIFY(sparse.Allocate(50, nullptr, 0));
        for (int b = 1; b <= 50; ++b)
            sparse.Set(50, b, 1.0f);
        QVERIFY(sparse.Allocate(20, block.data(), block.size() * 8));
        // The re-laid sparse storage starts empty.
        QCOMPARE(sparse.Get(20, 1), 0.0f);
    }
}

void CBioRelationshipMatrixTest::unalignedBlock()
{
    // A block that starts at an odd address: the storages align themselves (the
    // undefined-behaviour checker watches every access).
    std::vector<char> bytes(4096);
    // Three bytes past the vector's start; Allocate must still succeed in the remaining size.
    char* odd = bytes.data() + 3;
    TBioTriangularMatrix<double> dense;
    QVERIFY(dense.Allocate(10, odd, bytes.size() - 3));
    dense.Set(10, 3, 0.5);
    QCOMPARE(dense.Get(3, 10), 0.5);
    TBioSparseTriangularMatrix<double> sparse;
    QVERIFY(sparse.Allocate(10, odd, bytes.size() - 3));
    sparse.Set(10, 3, 0.5);
    QCOMPARE(sparse.Get(3, 10), 0.5);
}

void CBioRelationshipMatrixTest::heapLimit()
{
    // The additive matrix of 100,000 animals would take 40 GB: refused before any
    // memory is asked for.
    TBioTriangularMatrix<double> dense;
    // Refused by its size before any allocation, with Failed set; INT_MAX, and for the sparse
    // storage a negative dimension, are refused as well.
    QVERIFY(!dense.Allocate(100000, nullptr, 0));
    QVERIFY(dense.Failed());
    QVERIFY(!dense.Allocate(std::numeric_limits<int>::max(), nullptr, 0));
    TBioSparseTriangularMatrix<double> sparse;
    QVERIFY(!sparse.Allocate(std::numeric_limits<int>::max(), nullptr, 0));
    QVERIFY(!sparse.Allocate(-1, nullptr, 0));

    // 100001 default rows, index 0 unused, for 100000 animals.
    QVector<CBioPedigreeAnalysisRow> rows(100001);
    CBioRelationshipMatrix matrix;
    const bool clear = false;
    std::size_t bytes = 7;
    // Arguments: rows, animal count, focus animal (0 for none), the two flags that cancel, the
    // block and its size, and the bytes-used result.
    QVERIFY(!matrix.ComputeAdditive(rows.constData(), 100000, 0, &clear, &clear, nullptr, 0, &bytes));
    // On failure the bytes argument keeps the value it had.
    QCOMPARE(bytes, std::size_t(7));
    // The default heap limit shows as 2048.00 Mb; the needed size is matched only on its leading
    // digits.
    QVERIFY(matrix.ErrorText().startsWith(QStringLiteral("A matrix of dimension 100000 needs 39340.")));
    QVERIFY(matrix.ErrorText().endsWith(QStringLiteral("Mb of memory, more than the 2048.00Mb it may use.")));
    // The gametic matrix of P takes 580 bytes.
    matrix.SetHeapLimit(579);
    QVERIFY(!matrix.ComputeGametic(PedigreeP().constData(), 5, &clear, &clear, nullptr, 0, nullptr));
    QCOMPARE(matrix.ErrorText(), QStringLiteral("A matrix of dimension 10 needs 580 bytes of memory, more than the "
                                                "579 bytes it may use."));
    matrix.SetHeapLimit(580);
    QVERIFY(matrix.ComputeGametic(PedigreeP().constData(), 5, &clear, &clear, nullptr, 0, nullptr));
}

// ---- Computations ---------------------------------------------------------------------

void CBioRelationshipMatrixTest::additive_data()
{
    AddKinds();
}

void CBioRelationshipMatrixTest::additive()
{
    QFETCH(int, valueType);
    QFETCH(int, storageForm);
    CBioRelationshipMatrix m(valueType, storageForm);
    const bool clear = false;
    std::size_t bytes = 0;
    // With no block given, bytes receives what the heap layout used.
    QVERIFY(m.ComputeAdditive(PedigreeP().constData(), 5, 0, &clear, &clear, nullptr, 0, &bytes));
    QVERIFY(bytes > 0);
    const double tolerance = Tolerance(valueType);
    // For P, 3 and 4 are full sibs with a(4,3) = 0.5; a(5,3) = (a(3,3) + a(4,3)) / 2 = 0.75;
    // a(5,5) = 1 + a(4,3) / 2 = 1.25.
    const struct
    {
        int a, b;
        double value;
    } expected[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}, {3, 1, 0.5}, {3, 2, 0.5}, {4, 1, 0.5},
                    {4, 2, 0.5}, {4, 3, 0.5}, {5, 1, 0.5}, {5, 2, 0.5}, {5, 3, 0.75}, {5, 4, 0.75}, {5, 5, 1.25}};
    for (const auto& e : expected)
    {
        QVERIFY2(qAbs(Entry(m, e.a, e.b) - e.value) <= tolerance, qPrintable(QStringLiteral("a(%1,%2) = %3")
                                                                                .arg(e.a)
                                                                                .arg(e.b)
                                                                                .arg(Entry(m, e.a, e.b))));
        // Each entry is also read through its mirror cell.
        QVERIFY(qAbs(Entry(m, e.b, e.a) - e.value) <= tolerance);
    }
    // Founders 1 and 2 are unrelated, and that zero is absent, not stored.
    QVERIFY(qIsNaN(Entry(m, 2, 1)));
}

void CBioRelationshipMatrixTest::additiveFixedPoint()
{
    CBioRelationshipMatrix m(CBioRelationshipMatrix::ValueFixed, CBioRelationshipMatrix::StorageDense);
    const bool clear = false;
    QVERIFY(m.ComputeAdditive(PedigreeP().constData(), 5, 0, &clear, &clear, nullptr, 0, nullptr));
    // 536870912 is half of 1073741823 rounded up; 805306368 is what halving the raw sum 1073741823
    // + 536870912 = 1610612735 with the half taken up gives.
    QCOMPARE(m.m_denseFixed.Get(1, 1), 1073741823);
    QCOMPARE(m.m_denseFixed.Get(3, 1), 536870912); // half the unit, rounded up
    QCOMPARE(m.m_denseFixed.Get(5, 3), 805306368);
    // a(5,5) = unit + a(4,3) / 2, in raw terms 1073741823 + 536870912 / 2.
    QCOMPARE(m.m_denseFixed.Get(5, 5), 1073741823 + 268435456);
}

void CBioRelationshipMatrixTest::additiveFocus_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("other"); // the other founder, all of whose entries are absent
    QTest::newRow("focus 1") << 1 << 2;
    QTest::newRow("focus 2") << 2 << 1;
}

void CBioRelationshipMatrixTest::additiveFocus()
{
    QFETCH(int, focus);
    QFETCH(int, other);
    for (const int type : {0, 1, 2})
    {
        for (const int form : {0, 1})
        {
            CBioRelationshipMatrix m(type, form);
            const bool clear = false;
            QVERIFY(m.ComputeAdditive(PedigreeP().constData(), 5, focus, &clear, &clear, nullptr, 0, nullptr));
            const double tolerance = Tolerance(type);
            // Only the part traced to the focus founder: a(3,3) = 0.5 since half of 3's genes come
            // from it, a(4,3) = 0.25, a(5,3) = (0.5 + 0.25) / 2 = 0.375, and a(5,5) = a(5,focus) +
            // a(4,3) / 2 = 0.625.
            const struct
            {
                int a, b;
                double value;
            } expected[] = {{focus, focus, 1},   {3, focus, 0.5}, {4, focus, 0.5}, {5, focus, 0.5}, {3, 3, 0.5},
                            {4, 4, 0.5},         {4, 3, 0.25},    {5, 3, 0.375},   {5, 4, 0.375},   {5, 5, 0.625}};
            for (const auto& e : expected)
                QVERIFY2(qAbs(Entry(m, e.a, e.b) - e.value) <= tolerance,
                         qPrintable(QStringLiteral("a(%1,%2) = %3").arg(e.a).arg(e.b).arg(Entry(m, e.a, e.b))));
            for (int k = 1; k <= 5; ++k)
                QVERIFY(qIsNaN(Entry(m, other, k)));
            // The share of F(5) that traces back to the focus: half of 0.25.
            QVERIFY(qAbs(Entry(m, 5, 5) - Entry(m, 5, focus) - 0.125) <= 2 * tolerance);
        }
    }
    // A focus animal with parents: every entry absent.
    CBioRelationshipMatrix m;
    const bool clear = false;
    // Animal 3 has parents, so as focus it leaves nothing present.
    QVERIFY(m.ComputeAdditive(PedigreeP().constData(), 5, 3, &clear, &clear, nullptr, 0, nullptr));
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= a; ++b)
            QVERIFY(!m.m_denseDouble.IsPresent(a, b));
}

void CBioRelationshipMatrixTest::gametic_data()
{
    AddKinds();
}

void CBioRelationshipMatrixTest::gametic()
{
    QFETCH(int, valueType);
    QFETCH(int, storageForm);
    CBioRelationshipMatrix m(valueType, storageForm);
    const bool clear = false;
    // Gametes are numbered 2i - 1 and 2i for animal i, ten for P.
    QVERIFY(m.ComputeGametic(PedigreeP().constData(), 5, &clear, &clear, nullptr, 0, nullptr));
    const double tolerance = Tolerance(valueType);
    QVERIFY(qAbs(Entry(m, 10, 9) - 0.25) <= tolerance); // F(5)
    QVERIFY(qIsNaN(Entry(m, 6, 5)));                    // F(3) = 0
    auto value = [&m](int x, int y) { return qIsNaN(Entry(m, x, y)) ? 0.0 : Entry(m, x, y); };
    // Gametes 5 and 6 are animal 3's, 7 and 8 animal 4's; the mean over the four pairs is the
    // kinship of 3 and 4, half of a(4,3) = 0.5.
    const double kinship = (value(5, 7) + value(5, 8) + value(6, 7) + value(6, 8)) / 4;
    QVERIFY(qAbs(kinship - 0.25) <= tolerance);
    for (int x = 1; x <= 10; ++x)
        QVERIFY(qAbs(Entry(m, x, x) - 1.0) <= tolerance);
}

void CBioRelationshipMatrixTest::onlyFirstParent()
{
    // 3 has only a first parent, 1.
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(MakeTable({{0, 0}, {0, 0}, {1, 0}}));
    CBioRelationshipMatrix m;
    const bool clear = false;
    QVERIFY(m.ComputeGametic(rows.constData(), 3, &clear, &clear, nullptr, 0, nullptr));
    // Gamete 5 comes from 3's first parent, 1: g(5,1) = (g(1,1) + g(2,1)) / 2 = 0.5, and g(5,2)
    // likewise.
    QCOMPARE(Entry(m, 5, 1), 0.5);
    QCOMPARE(Entry(m, 5, 2), 0.5);
    // Gamete 6 has no parent to come from, so it relates to nothing but itself.
    for (int y = 1; y <= 5; ++y)
        QVERIFY(qIsNaN(Entry(m, 6, y)));
    QCOMPARE(Entry(m, 6, 6), 1.0);
}

void CBioRelationshipMatrixTest::dominance_data()
{
    AddKinds();
}

void CBioRelationshipMatrixTest::dominance()
{
    QFETCH(int, valueType);
    QFETCH(int, storageForm);
    CBioRelationshipMatrix m(valueType, storageForm);
    const bool clear = false;
    QVERIFY(m.ComputeDominance(PedigreeP().constData(), 5, &clear, &clear, nullptr, 0, nullptr));
    // Doubled, since each entry is a sum of products of two gametic values.
    const double tolerance = 2 * Tolerance(valueType);
    // d(4,3) = g(5,7) g(6,8) + g(5,8) g(6,7) = 0.5 * 0.5 + 0 * 0 = 0.25, by the gametic recursion
    // above.
    QVERIFY(qAbs(Entry(m, 4, 3) - 0.25) <= tolerance);
    // d(5,5) = g(9,9) g(10,10) + g(9,10) squared = 1 + 0.25 * 0.25 = 1.0625.
    QVERIFY(qAbs(Entry(m, 5, 5) - 1.0625) <= tolerance);
    QVERIFY(qAbs(Entry(m, 5, 1) - 0.125) <= tolerance);
    QVERIFY(qAbs(Entry(m, 5, 2) - 0.125) <= tolerance);
    QVERIFY(qIsNaN(Entry(m, 2, 1)));
}

void CBioRelationshipMatrixTest::emptyPedigree()
{
    CBioRelationshipMatrix m;
    const bool clear = false;
    std::size_t bytes = 0;
    // Zero animals, yet the rows pointer still points at one default row.
    const CBioPedigreeAnalysisRow row0;
    QVERIFY(m.ComputeAdditive(&row0, 0, 0, &clear, &clear, nullptr, 0, &bytes));
    // The same 20 bytes as the dimension-0 double row in denseByteCount_data.
    QCOMPARE(bytes, std::size_t(20));
    QCOMPARE(m.m_denseDouble.Dimension(), 0);
}

void CBioRelationshipMatrixTest::cancel_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("done");
    // The first column is the animal count, the second picks which of the two flag pointers is
    // set.
    QTest::newRow("99 animals, first flag") << 99 << true << true;
    QTest::newRow("100 animals, first flag") << 100 << true << false;
    QTest::newRow("100 animals, second flag") << 100 << false << false;
}

void CBioRelationshipMatrixTest::cancel()
{
    QFETCH(int, count);
    QFETCH(bool, first);
    QFETCH(bool, done);
    QVector<CBioPedigreeAnalysisRow> rows(count + 1);
    // Animals 1 and 2 are founders; every later one has the two animals before it as parents.
    for (int k = 3; k <= count; ++k)
        rows[k] = {k - 2, k - 1};
    const bool set = true, clear = false;
    CBioRelationshipMatrix m;
    std::size_t bytes = 0;
    // A set flag is first noticed at the hundredth animal: with 99 animals the run ends normally.
    QCOMPARE(m.ComputeAdditive(rows.constData(), count, 0, first ? &set : &clear, first ? &clear : &set, nullptr, 0,
                               &bytes),
             done);
    // A cancelled run leaves bytes at 0.
    QCOMPARE(bytes != 0, done);
    if (!done)
    {
        QCOMPARE(m.ErrorText(), QStringLiteral("Cancelled"));
        // The animals before the hundredth are done, the hundredth is not.
        QVERIFY(m.m_denseDouble.IsPresent(99, 99));
        QVERIFY(m.m_denseDouble.IsPresent(99, 1));
        QVERIFY(!m.m_denseDouble.IsPresent(100, 100));
    }
    // Gametic and dominance runs follow the same rule.
    QCOMPARE(m.ComputeGametic(rows.constData(), count, first ? &set : &clear, first ? &clear : &set, nullptr, 0,
                              nullptr),
             done);
    QCOMPARE(m.ComputeDominance(rows.constData(), count, first ? &set : &clear, first ? &clear : &set, nullptr, 0,
                                nullptr),
             done);
}

void CBioRelationshipMatrixTest::dominanceInBlock()
{
    const QVector<CBioPedigreeAnalysisRow> rows = PedigreeP();
    const bool clear = false;
    quint64 gametic = 0, result = 0;
    // Dominance lays out the float gametic matrix of dimension 10 first and its result of
    // dimension 5 after it, in the same block.
    TBioTriangularMatrix<float>::ByteCount(10, &gametic);
    TBioTriangularMatrix<float>::ByteCount(5, &result);
    std::vector<quint64> block(std::size_t(gametic + result) / 8 + 1);
    CBioRelationshipMatrix m(CBioRelationshipMatrix::ValueFloat, CBioRelationshipMatrix::StorageDense);
    std::size_t bytes = 0;
    QVERIFY(m.ComputeDominance(rows.constData(), 5, &clear, &clear, block.data(), gametic + result, &bytes));
    // bytes reports both parts together.
    QCOMPARE(bytes, std::size_t(gametic + result));
    QCOMPARE(m.m_denseFloat.Get(5, 5), 1.0625f);
    // Room for the gametic matrix but not for the result after it.
    QVERIFY(!m.ComputeDominance(rows.constData(), 5, &clear, &clear, block.data(), gametic + result - 1, &bytes));
    QVERIFY(m.ErrorText().contains(QStringLiteral("the block given holds")));
    // Less than the gametic part alone is refused as well.
    QVERIFY(!m.ComputeDominance(rows.constData(), 5, &clear, &clear, block.data(), gametic - 1, &bytes));
}

void CBioRelationshipMatrixTest::sparseBlockTooSmall()
{
    // P's additive matrix has 14 present entries; a block for 13 nodes fails.
    const QVector<CBioPedigreeAnalysisRow> rows = PedigreeP();
    const bool clear = false;
    std::vector<quint64> block(64);
    CBioRelationshipMatrix m(CBioRelationshipMatrix::ValueDouble, CBioRelationshipMatrix::StorageSparse);
    std::size_t bytes = 0;
    // Dimension 5 gives 6 headers of 24 bytes, and each of the 14 present entries, the ones listed
    // in additive, takes one 24-byte node.
    QVERIFY(m.ComputeAdditive(rows.constData(), 5, 0, &clear, &clear, block.data(), 6 * 24 + 14 * 24, &bytes));
    QCOMPARE(bytes, std::size_t(6 * 24 + 14 * 24));
    QVERIFY(!m.ComputeAdditive(rows.constData(), 5, 0, &clear, &clear, block.data(), 6 * 24 + 13 * 24, &bytes));
    QCOMPARE(m.ErrorText(), QStringLiteral("The matrix ran out of memory for its entries."));
}

void CBioRelationshipMatrixTest::randomPedigrees_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<int>("storageForm");
    // Four seeds by three value types by two forms, 24 rows.
    for (quint32 seed = 1; seed <= 4; ++seed)
    {
        for (const int type : {0, 1, 2})
            for (const int form : {0, 1})
                QTest::addRow("seed %u, type %d, form %d", seed, type, form) << seed << type << form;
    }
}

void CBioRelationshipMatrixTest::randomPedigrees()
{
    QFETCH(quint32, seed);
    QFETCH(int, valueType);
    QFETCH(int, storageForm);
    SRandomOptions options;
    options.animals = 60;
    options.founders = 5;
    options.window = 15;
    const Table table = RandomPedigree(seed, options);
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(table);
    const int n = options.animals;
    const bool clear = false;
    // Looser than Tolerance for float and fixed point, as rounding builds up over 60 animals.
    const double tolerance = valueType == 0 ? 1e-12 : valueType == 1 ? 2e-5 : 1e-7;
    // Absent entries count as 0.
    auto value = [](double entry) { return qIsNaN(entry) ? 0.0 : entry; };

    CBioRelationshipMatrix m(valueType, storageForm);
    QVERIFY(m.ComputeAdditive(rows.constData(), n, 0, &clear, &clear, nullptr, 0, nullptr));
    CKinship kinship(table);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= a; ++b)
            QVERIFY2(qAbs(value(Entry(m, a, b)) - 2 * kinship(a, b)) <= tolerance,
                     qPrintable(QStringLiteral("a(%1,%2)").arg(a).arg(b)));

    QVERIFY(m.ComputeGametic(rows.constData(), n, &clear, &clear, nullptr, 0, nullptr));
    CGameticRelationship gametes(rows);
    for (int x = 1; x <= 2 * n; ++x)
        for (int y = 1; y <= x; ++y)
            QVERIFY2(qAbs(value(Entry(m, x, y)) - gametes(x, y)) <= tolerance,
                     qPrintable(QStringLiteral("g(%1,%2)").arg(x).arg(y)));
    for (int i = 1; i <= n; ++i)
        QVERIFY(qAbs(value(Entry(m, 2 * i, 2 * i - 1)) - kinship.F(i)) <= tolerance);

    QVERIFY(m.ComputeDominance(rows.constData(), n, &clear, &clear, nullptr, 0, nullptr));
    for (int k = 1; k <= n; ++k)
    {
        for (int i = 1; i <= k; ++i)
        {
            // The dominance relationship from gametic values: first gamete with first and second
            // with second, plus the two crossed pairs.
            const double expected = gametes(2 * i - 1, 2 * k - 1) * gametes(2 * i, 2 * k)
                                    + gametes(2 * i - 1, 2 * k) * gametes(2 * i, 2 * k - 1);
            QVERIFY2(qAbs(value(Entry(m, k, i)) - expected) <= 2 * tolerance,
                     qPrintable(QStringLiteral("d(%1,%2)").arg(k).arg(i)));
        }
    }
}

void CBioRelationshipMatrixTest::fixedPointFullSibLine()
{
    // Forty generations of full-sib matings: relationships approach 2.0, where a sum
    // of two of them leaves the 32-bit range.
    QVector<QPair<int, int>> list{{0, 0}, {0, 0}};
    // Each generation g adds two full sibs whose parents are the two animals of the generation
    // before; n ends at 80.
    for (int g = 1; g < 40; ++g)
        list << QPair<int, int>{2 * g - 1, 2 * g} << QPair<int, int>{2 * g - 1, 2 * g};
    const QVector<CBioPedigreeAnalysisRow> rows = Rows(MakeTable(list));
    const int n = list.size();
    const bool clear = false;
    CBioRelationshipMatrix fixed(CBioRelationshipMatrix::ValueFixed, CBioRelationshipMatrix::StorageDense);
    CBioRelationshipMatrix exact(CBioRelationshipMatrix::ValueDouble, CBioRelationshipMatrix::StorageDense);
    QVERIFY(fixed.ComputeAdditive(rows.constData(), n, 0, &clear, &clear, nullptr, 0, nullptr));
    QVERIFY(exact.ComputeAdditive(rows.constData(), n, 0, &clear, &clear, nullptr, 0, nullptr));
    // Near 2.0 a raw fixed-point value lies near twice kUnit, 2147483646, just inside the qint32
    // range.
    QVERIFY(exact.m_denseDouble.Get(n, n) > 1.99);
    for (int a = 1; a <= n; ++a)
    {
        for (int b = 1; b <= a; ++b)
        {
            const qint32 raw = fixed.m_denseFixed.Get(a, b);
            // A negative raw value would show a sum that wrapped past the qint32 range.
            QVERIFY(raw >= 0);
            QVERIFY2(qAbs(raw / kUnit - exact.m_denseDouble.Get(a, b)) < 1e-7,
                     qPrintable(QStringLiteral("a(%1,%2)").arg(a).arg(b)));
        }
    }
    QVERIFY(fixed.ComputeDominance(rows.constData(), n, &clear, &clear, nullptr, 0, nullptr));
    QVERIFY(exact.ComputeDominance(rows.constData(), n, &clear, &clear, nullptr, 0, nullptr));
    // The dominance diagonal at the end of the line is checked the same way.
    QVERIFY(qAbs(fixed.m_denseFixed.Get(n, n) / kUnit - exact.m_denseDouble.Get(n, n)) < 1e-7);
}

void CBioRelationshipMatrixTest::refusals()
{
    const bool clear = false;
    CBioRelationshipMatrix m;
    // A parent after its offspring, as a table with a loop has somewhere.
    const QVector<CBioPedigreeAnalysisRow> loop = Rows(MakeTable({{0, 0}, {3, 1}, {2, 0}}));
    QVERIFY(!m.ComputeAdditive(loop.constData(), 3, 0, &clear, &clear, nullptr, 0, nullptr));
    // The message names animal 2, whose first parent 3 comes after it.
    QCOMPARE(m.ErrorText(), QStringLiteral("The pedigree is not in order: a parent of animal 2 does not come before "
                                           "it, or the pedigree has a loop."));
    QVERIFY(!m.ComputeGametic(loop.constData(), 3, &clear, &clear, nullptr, 0, nullptr));
    QVERIFY(!m.ComputeDominance(loop.constData(), 3, &clear, &clear, nullptr, 0, nullptr));
    // Focus 6 lies beyond the five animals of P.
    QVERIFY(!m.ComputeAdditive(PedigreeP().constData(), 5, 6, &clear, &clear, nullptr, 0, nullptr));
    QCOMPARE(m.ErrorText(), QStringLiteral("The focus animal 6 is not in the pedigree."));
    // A negative animal count is refused.
    QVERIFY(!m.ComputeAdditive(PedigreeP().constData(), -1, 0, &clear, &clear, nullptr, 0, nullptr));
    QVERIFY(m.ComputeAdditive(PedigreeP().constData(), 5, 0, &clear, &clear, nullptr, 0, nullptr));
    // A successful run clears the error text left by the run before.
    QVERIFY(m.ErrorText().isEmpty());
}

VORLIN_TEST_MAIN(CBioRelationshipMatrixTest)
#include "BioRelationshipMatrixTest.moc"

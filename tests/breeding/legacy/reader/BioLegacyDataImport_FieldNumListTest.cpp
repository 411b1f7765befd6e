// Field-number lists (order, duplicates, the reverse index and the file form with its
// remap by edition) and field-number sets.
#include "support/VorlinTest.h"

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_FieldNumList.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"

// Each slot is a Qt Test case; the _data slots feed rows to the slot of the same name.
class CBioLegacyDataImport_FieldNumListTest : public QObject
{
    Q_OBJECT
private slots:
    void buildAndIndex();
    void copiesAreNotIndexed();
    void changes();
    void load_data();
    void load();
    void loadRemapsByEdition_data();
    void loadRemapsByEdition();
    void sets();
};

// The constructors take numbers up to a terminating 0, so (5, 7, 5, 0, 9) holds 5, 7, 5 and never
// sees 9.
void CBioLegacyDataImport_FieldNumListTest::buildAndIndex()
{
    const CBioLegacyDataImport_FieldNumList none(0);
    QVERIFY(none.IsEmpty());
    QCOMPARE(none.IndexOf(5), -1);

    CBioLegacyDataImport_FieldNumList list(5, 7, 5, 0, 9);
    QCOMPARE(list.Numbers(), (QVector<int>{5, 7, 5}));
    // Unindexed the first occurrence is found, indexed the last.
    QCOMPARE(list.IndexOf(5), 0);
    // After BuildIndex, IndexOf answers from a table that keeps the last position of each number,
    // so the duplicate 5 now reports 2 rather than 0.
    list.BuildIndex();
    QVERIFY(list.IsIndexed());
    QCOMPARE(list.IndexOf(5), 2);
    QCOMPARE(list.IndexOf(7), 1);
    QCOMPARE(list.IndexOf(9), -1);
    // Index lookups cover 0 to 480: the load test finds 480, while -1, 481 and 100000 all give -1.
    for (int outside : {-1, 481, 100000})
        QCOMPARE(list.IndexOf(outside), -1);
    // The index shows the numbers as they were when it was built.
    list.Append(9, 0);
    QCOMPARE(list.IndexOf(9), -1);
    // Numbers outside the index's range are not entered and not found.
    CBioLegacyDataImport_FieldNumList wide(3, 600, -4, 0);
    wide.BuildIndex();
    QCOMPARE(wide.IndexOf(3), 0);
    QCOMPARE(wide.IndexOf(600), -1);
    // An empty list indexed finds nothing, also when an earlier build left a table, and
    // keeps finding nothing after numbers are added.
    CBioLegacyDataImport_FieldNumList emptied(4, 0);
    // Building, clearing and building again must not reuse the earlier table, which held 4.
    emptied.BuildIndex();
    emptied.Clear();
    emptied.BuildIndex();
    QVERIFY(emptied.IsIndexed());
    QCOMPARE(emptied.IndexOf(4), -1);
    emptied.Append(4, 0);
    QCOMPARE(emptied.IndexOf(4), -1);
    // A default-constructed list behaves the same way: an index built while the list is empty
    // stays empty.
    CBioLegacyDataImport_FieldNumList neverFilled;
    neverFilled.BuildIndex();
    neverFilled.Append(6, 0);
    QCOMPARE(neverFilled.IndexOf(6), -1);
}

// Both copying and assignment take the numbers but not the index, even when the target had one.
// IsIndexed stays false until BuildIndex is called on the copy.
void CBioLegacyDataImport_FieldNumListTest::copiesAreNotIndexed()
{
    CBioLegacyDataImport_FieldNumList indexed(1, 2, 0);
    indexed.BuildIndex();
    CBioLegacyDataImport_FieldNumList assigned(8, 0);
    assigned.BuildIndex();
    assigned = indexed;
    QVERIFY(!assigned.IsIndexed());
    QCOMPARE(assigned.Numbers(), (QVector<int>{1, 2}));
    const CBioLegacyDataImport_FieldNumList copied(indexed);
    QVERIFY(!copied.IsIndexed());
    const CBioLegacyDataImport_FieldNumList& self = assigned;
    assigned = self; // assignment to itself keeps the value
    QCOMPARE(assigned.Count(), 2);
}

// Set replaces the contents. AppendMissing appends only numbers not already present, in their
// order, so 5 and 4 are skipped and 6 and 7 are added. Remove reports whether it found the number,
// RemoveAll returns how many it removed, and Clear also drops the index.
void CBioLegacyDataImport_FieldNumListTest::changes()
{
    CBioLegacyDataImport_FieldNumList list(1, 2, 3, 0);
    list.Set(4, 5, 0);
    QCOMPARE(list.Numbers(), (QVector<int>{4, 5}));
    list.AppendMissing(CBioLegacyDataImport_FieldNumList(5, 6, 4, 7, 0));
    QCOMPARE(list.Numbers(), (QVector<int>{4, 5, 6, 7}));
    QVERIFY(list.Remove(5));
    QVERIFY(!list.Remove(5));
    QCOMPARE(list.RemoveAll(CBioLegacyDataImport_FieldNumList(8, 9, 0)), 0);
    QCOMPARE(list.RemoveAll(CBioLegacyDataImport_FieldNumList(7, 4, 0)), 2);
    QCOMPARE(list.Numbers(), (QVector<int>{6}));
    list.Clear();
    QVERIFY(list.IsEmpty());
    QVERIFY(!list.IsIndexed());
}

// The rows fit this layout: one version byte, of which only 1 is accepted, a U16 count, that many
// U16 numbers, then a U16 flag that asks for an index. In "two numbers" the count is 2, the
// numbers are 3 and 0x99 (153), and the flag is 1.
void CBioLegacyDataImport_FieldNumListTest::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("empty") << QByteArray("\x01\x00\x00\x00\x00", 5) << true << QVector<int>{} << false;
    QTest::newRow("empty, indexed") << QByteArray("\x01\x00\x00\x01\x00", 5) << true << QVector<int>{} << true;
    QTest::newRow("two numbers") << QByteArray("\x01\x02\x00\x03\x00\x99\x00\x01\x00", 9) << true
                                 << QVector<int>{3, 153} << true;
    QTest::newRow("version 0") << QByteArray("\x00\x00\x00\x00\x00", 5) << false << QVector<int>{} << false;
    QTest::newRow("version 2") << QByteArray("\x02\x00\x00\x00\x00", 5) << false << QVector<int>{} << false;
    QTest::newRow("ends among the numbers") << QByteArray("\x01\x03\x00\x03\x00\x04", 6) << false << QVector<int>{}
                                            << false;
    QTest::newRow("ends before the flag") << QByteArray("\x01\x01\x00\x03\x00", 5) << false << QVector<int>{}
                                          << false;
    // A stored number past the last field number must make Load fail.
    QTest::newRow("number beyond the fields") << QByteArray("\x01\x01\x00\xE2\x01\x01\x00", 7) << false
                                              << QVector<int>{} << false;
    // A count of 0xFFFF with almost no bytes behind it must fail instead of reading that many
    // numbers.
    QTest::newRow("count beyond the file") << QByteArray("\x01\xFF\xFF\x01\x00", 5) << false << QVector<int>{}
                                           << false;
}

// The list starts as 1, 2 with an index, and every failing row expects it empty and unindexed
// afterwards, so Load drops the old contents and index whether or not it succeeds. The edition is
// set here because Load remaps stored numbers by edition.
void CBioLegacyDataImport_FieldNumListTest::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, numbers);
    QFETCH(bool, indexed);
    BioLegacyFillEditionFlags("dog");
    CBioLegacyTestReader reader(bytes);
    CBioLegacyDataImport_FieldNumList list(1, 2, 0);
    list.BuildIndex();
    QCOMPARE(list.Load(*reader), ok);
    QCOMPARE(list.Numbers(), numbers);
    QCOMPARE(list.IsIndexed(), indexed);
    // For every number in the index's range, the table must agree with a plain search of the
    // loaded numbers.
    if (indexed)
        for (int n = 0; n <= 480; ++n)
            QCOMPARE(list.IndexOf(n), numbers.indexOf(n));
}

// The same stored number loads differently per edition. generic moves 154 up by 3 to 157, dog
// keeps it, and lmgeneric moves 477 to 480. 478 would land on 481, past the last field, so Load
// fails and leaves the list empty.
void CBioLegacyDataImport_FieldNumListTest::loadRemapsByEdition_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("ok");
    QTest::newRow("153 stays") << QByteArray("generic") << 153 << 153 << true;
    QTest::newRow("154 moves up without showings") << QByteArray("generic") << 154 << 157 << true;
    QTest::newRow("154 stays with showings") << QByteArray("dog") << 154 << 154 << true;
    QTest::newRow("477 becomes 480") << QByteArray("lmgeneric") << 477 << 480 << true;
    QTest::newRow("478 would be 481") << QByteArray("lmgeneric") << 478 << 0 << false;
}

void CBioLegacyDataImport_FieldNumListTest::loadRemapsByEdition()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, stored);
    QFETCH(int, number);
    QFETCH(bool, ok);
    // Load reads the edition flags set here rather than anything held by the list, so they are
    // filled before each row.
    QVERIFY(BioLegacyFillEditionFlags(edition));
    CBioLegacyTestWriter w;
    w.FieldNumList({stored}, true);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_FieldNumList list;
    QCOMPARE(list.Load(*reader), ok);
    if (ok)
    {
        QCOMPARE(list.At(0), number);
        QCOMPARE(list.IndexOf(number), 0);
    }
    else
    {
        QVERIFY(list.IsEmpty());
    }
}

// The set keeps numbers 1 to 480 as bits in 32-bit words, with number n at bit (n - 1) % 32 of
// word (n - 1) / 32. So 1 and 32 fill bits 0 and 31 of word 0, 33 fills bit 0 of word 1, and 480
// fills bit 31 of word 14.
void CBioLegacyDataImport_FieldNumListTest::sets()
{
    CBioLegacyDataImport_FieldNumSet set(1, 32, 33, 480, 0);
    QCOMPARE(set.Count(), 4u);
    QCOMPARE(set.Word(0), 0x80000001u);
    QCOMPARE(set.Word(1), 0x1u);
    QCOMPARE(set.Word(14), 0x80000000u);
    // Insert returns how many numbers were newly added: 32 is already in, so only 34 counts, while
    // 481 and -3 are out of range and ignored.
    QCOMPARE(set.Insert(32, 34, 0), 1);
    QCOMPARE(set.Insert(0), 0);
    QCOMPARE(set.Insert(481, -3, 0), 0);
    QList<int> walked;
    int n = -1;
    // First and Next walk the numbers upward. When none is left they return false and leave n
    // unchanged, both at the end (n stays 480) and on an empty set (n stays 7).
    for (bool more = set.First(n); more; more = set.Next(n))
        walked.append(n);
    QCOMPARE(walked, (QList<int>{1, 32, 33, 34, 480}));
    QVERIFY(!set.Next(n));
    QCOMPARE(n, 480);
    const CBioLegacyDataImport_FieldNumSet empty;
    n = 7;
    QVERIFY(!empty.First(n));
    QCOMPARE(n, 7);
    const CBioLegacyDataImport_FieldNumSet copy = set;
    QVERIFY(copy.Contains(34));
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_FieldNumListTest)
#include "BioLegacyDataImport_FieldNumListTest.moc"

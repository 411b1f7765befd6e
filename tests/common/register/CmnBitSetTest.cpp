/*
 * Tests CCmnBitSet and CCmnRegRecordIdAllocator with Qt Test slots: how the word storage grows,
 * bit counts and the high-water mark, searches, equality, the stored byte form and its refusal of
 * bad bytes, and how the allocator reuses numbers. Each slot builds its own fresh objects, so no
 * state passes between slots. Data-driven checks pair a `_data` slot, which fills the rows, with a
 * slot of the same name that fetches each row. Byte fixtures come either from spaced hex text or
 * from StoredSet, which writes the header fields through a byte-array stream.
 */
#include "support/VorlinTest.h"

#include "common/register/CmnBitSet.h"
#include "common/register/CmnRegRecordIdAllocator.h"
#include "common/text/CmnStream.h"

namespace
{
// Spaces are removed before decoding so that fixtures can be grouped by field: "04 00" gives the
// two bytes 0x04 and 0x00.
QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// A stored bit set: tag, version, the count (64 bit), W, then the words.
QByteArray StoredSet(qint64 count, qint32 wordCount, const QVector<quint32>& words, qint8 tag = 4, qint8 version = 0)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    // Widths are qint8 tag, qint8 version, qint64 count and qint32 word count. The words go out as
    // given, whatever wordCount says, so a row can make the header disagree with the data that
    // follows.
    stream << tag << version << count << wordCount;
    for (quint32 w : words)
        stream << w;
    return bytes;
}
} // namespace

class CmnBitSetTest : public QObject
{
    Q_OBJECT

private slots:
    void growthSteps()
    {
        CCmnBitSet set;
        set.SetBit(0, true);
        QCOMPARE(set.WordCount(), 512);
        // Bit 16384 lies one past the 512 words that the first SetBit made.
        set.SetBit(512 * 32, true); // just past the end: 2 + min(512, 512) words more, at least 512
        QCOMPARE(set.WordCount(), 1536);
        // Bit 40000 lies inside 1536 * 32 = 49152 bits, so the storage does not change.
        set.SetBit(40000, false);
        QCOMPARE(set.WordCount(), 1536);
        // Only an even word count and enough room are checked here, not the exact size.
        set.SetBit(1536 * 32 + 40000, false); // clearing beyond the end still grows
        QVERIFY(set.WordCount() % 2 == 0);
        QVERIFY(set.WordCount() * 32 > 1536 * 32 + 40000);
        // The clears add nothing to the count, so only bits 0 and 16384 are counted.
        QCOMPARE(set.Count(), 2);
        QCOMPARE(set.Highest(), 512 * 32);
    }

    void countAndHighWaterMark()
    {
        CCmnBitSet set;
        set.SetBit(5, true);
        // Setting a bit that is already set does not raise the count, and clearing a clear bit
        // does not lower it.
        set.SetBit(5, true);
        set.SetBit(9, true);
        QCOMPARE(set.Count(), 2);
        set.SetBit(9, false);
        set.SetBit(9, false);
        QCOMPARE(set.Count(), 1);
        QCOMPARE(set.Highest(), 9); // clearing does not lower the mark
        QVERIFY(set.TestBit(5));
        QVERIFY(!set.TestBit(9));
        // Indexes outside the storage, negative or far past it, read as clear.
        QVERIFY(!set.TestBit(-1));
        QVERIFY(!set.TestBit(1 << 30));
        QCOMPARE(set.ToIndexes(), QVector<int>{5});
    }

    void searches_data()
    {
        QTest::addColumn<QVector<int>>("bits");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("nextSet");
        QTest::addColumn<int>("nextClear");
        QTest::newRow("empty set") << QVector<int>{} << 0 << -1 << -1;
        // A negative start gives -1 from both searches, even when a set bit exists.
        QTest::newRow("negative start") << QVector<int>{3} << -1 << -1 << -1;
        QTest::newRow("at a set bit") << QVector<int>{3, 4} << 3 << 3 << 5;
        // Bits 32 and 33 are set in the second word, so the first clear bit from 34 is 34 itself,
        // while the next set bit jumps into the third word at 70.
        QTest::newRow("across words") << QVector<int>{0, 31, 32, 33, 70} << 34 << 70 << 34;
        QTest::newRow("word boundary") << QVector<int>{31} << 31 << 31 << 32;
        // Starting past the 512 words, NextClearBit gives -1 rather than treating the bits beyond
        // the storage as clear.
        QTest::newRow("beyond the words") << QVector<int>{1} << 512 * 32 << -1 << -1;
        QTest::newRow("last bit") << QVector<int>{0, 512 * 32 - 1} << 512 * 32 - 1 << 512 * 32 - 1 << -1;
    }
    void searches()
    {
        QFETCH(QVector<int>, bits);
        QFETCH(int, from);
        QFETCH(int, nextSet);
        QFETCH(int, nextClear);
        CCmnBitSet set;
        for (int b : bits)
            set.SetBit(b, true);
        QCOMPARE(set.NextSetBit(from), nextSet);
        QCOMPARE(set.NextClearBit(from), nextClear);
    }

    void nextClearOfAFullSet()
    {
        CCmnBitSet set;
        for (int i = 0; i < 512 * 32; ++i)
            set.SetBit(i, true);
        // With all 16384 bits of the 512 words set, NextClearBit gives -1 and does not report
        // 16384.
        QCOMPARE(set.NextClearBit(0), -1);
        QCOMPARE(set.Count(), 512 * 32);
    }

    void equalityLooksAtWordCount()
    {
        CCmnBitSet small;
        // A word value of 2 is bit 1, so this set holds the same single bit as big but in 2 words
        // instead of 512. That makes the two unequal.
        QVERIFY(small.FromByteArray(StoredSet(1, 2, {2, 0})));
        CCmnBitSet big;
        big.SetBit(1, true);
        QCOMPARE(big.WordCount(), 512);
        QVERIFY(!(small == big));
        CCmnBitSet same;
        QVERIFY(same.FromByteArray(small.ToByteArray()));
        QVERIFY(same == small);
    }

    void byteForm()
    {
        CCmnBitSet set;
        // The hex reads big-endian: the count is 3, the word count is 2, word 0x80000001 holds
        // bits 0 and 31, and word 0x00000001 holds bit 32.
        QVERIFY(set.FromByteArray(Hex("04 00 0000000000000003 00000002 80000001 00000001")));
        QCOMPARE(set.ToIndexes(), (QVector<int>{0, 31, 32}));
        QCOMPARE(set.Highest(), 32);
        QCOMPARE(set.Count(), 3);
        QCOMPARE(set.ToByteArray(), Hex("04 00 0000000000000003 00000002 80000001 00000001"));

        CCmnBitSet empty;
        QCOMPARE(empty.ToByteArray(), Hex("04 00 0000000000000000 00000000"));
        QVERIFY(empty.FromByteArray(Hex("04 00 0000000000000000 00000000")));
        // A set with no bits reports -1 as its highest bit.
        QCOMPARE(empty.Highest(), -1);

        CCmnBitSet first;
        first.SetBit(0, true);
        const QByteArray bytes = first.ToByteArray();
        // 2 header bytes + 8 for the count + 4 for the word count + 2048 for the words makes 2062
        // bytes; 0x200 in the header is the 512 words.
        QCOMPARE(bytes.size(), 2 + 8 + 4 + 512 * 4);
        QCOMPARE(bytes.left(14), Hex("04 00 0000000000000001 00000200"));
    }

    void refusedSets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("wrong tag") << StoredSet(0, 0, {}, 5);
        QTest::newRow("wrong version") << StoredSet(0, 0, {}, 4, 1);
        QTest::newRow("count differs from bits") << StoredSet(5, 2, {0xF, 0});
        // Odd word counts are refused even when the words are present.
        QTest::newRow("odd word count") << StoredSet(0, 3, {0, 0, 0});
        QTest::newRow("negative word count") << StoredSet(0, -2, {});
        // The count is one above the 100,000,000 limit that countAtTheLimitIsAccepted loads.
        QTest::newRow("count above the limit") << StoredSet(100000001, 3125002, {});
        QTest::newRow("negative count") << StoredSet(-1, 2, {0, 0});
        // 40 set bits cannot fit in zero words.
        QTest::newRow("too few words for the count") << StoredSet(40, 0, {});
        QTest::newRow("truncated words") << StoredSet(1, 4, {1, 0});
        // The header claims far more words than the bytes hold, and the load must still fail.
        QTest::newRow("huge word count, no words") << StoredSet(0, 0x7ffffffe, {});
        QTest::newRow("huge word count, some words") << StoredSet(1, 60000000, {1, 0, 0, 0});
        QTest::newRow("truncated header") << Hex("04 00 00000000");
        QTest::newRow("nothing") << QByteArray();
    }
    void refusedSets()
    {
        QFETCH(QByteArray, bytes);
        CCmnBitSet set;
        set.SetBit(3, true);
        QVERIFY(!set.FromByteArray(bytes));

        // The same bytes must also fail through operator>>, which reports the failure only in the
        // stream status.
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> set;
        QVERIFY(stream.status() != QDataStream::Ok);
    }

    void countAtTheLimitIsAccepted()
    {
        // 100,000,000 bits: 3,125,000 full words.
        QVector<quint32> words(3125000, 0xffffffffu);
        CCmnBitSet set;
        // 3,125,000 words of 32 bits each give exactly 100,000,000 bits, and that is accepted.
        QVERIFY(set.FromByteArray(StoredSet(100000000, 3125000, words)));
        QCOMPARE(set.Count(), 100000000);
        QCOMPARE(set.Highest(), 99999999);
    }

    // The allocator's rules of number reuse.
    void allocation()
    {
        // Numbers start at 1: as allocatorByteForm shows, bits 0 to 9 in use make the next Alloc
        // return 11, so number n sits in bit n - 1.
        CCmnRegRecordIdAllocator a;
        QCOMPARE(a.Alloc(), 1);
        QCOMPARE(a.Alloc(), 2);
        QCOMPARE(a.Alloc(), 3);
        QCOMPARE(a.UsedIds(), (QVector<int>{1, 2, 3}));
        a.Free(2);
        QCOMPARE(a.Alloc(), 2);
        QCOMPARE(a.Alloc(), 4);
        a.Free(4);
        QCOMPARE(a.Alloc(), 4);
        // A number freed below the hint stays free until a later free points at it.
        a.Free(1);
        a.Free(3);
        // The latest free moved the hint to 3, so 3 comes back first while 1 stays free.
        QCOMPARE(a.Alloc(), 3);
        QCOMPARE(a.Alloc(), 5);
        QVERIFY(!a.IsUsed(1));
        QCOMPARE(a.NextUsed(1), 2);
        QCOMPARE(a.NextUsed(6), 0);
        // The numbers in use are 2, 3, 4 and 5.
        QCOMPARE(a.UsedCount(), 4);
    }

    void allocationPastAFullSet()
    {
        CCmnRegRecordIdAllocator a;
        // 16384 allocations fill every bit of the first 512 words.
        for (int i = 0; i < 512 * 32; ++i)
            a.Alloc();
        a.Free(512 * 32);
        QCOMPARE(a.Alloc(), 512 * 32);
        // No clear bit at or after the hint: one past the high-water mark, the set grows.
        QCOMPARE(a.Alloc(), 512 * 32 + 1);
        QCOMPARE(a.Hint(), -1);
        QCOMPARE(a.Used().WordCount(), 1536);
    }

    void allocatorByteForm()
    {
        // Bits 0 to 9 in use, no hint.
        const QByteArray stored = Hex("07 00 ffffffff 04 00 000000000000000a 00000002 000003ff 00000000");
        CCmnRegRecordIdAllocator a;
        auto in = CmnMakeByteArrayStream(stored);
        QVERIFY(a.Load(in));
        QCOMPARE(a.Hint(), -1);
        QByteArray written;
        auto out = CmnMakeByteArrayStream(&written, QIODevice::WriteOnly);
        out << a;
        QCOMPARE(written, stored);
        QCOMPARE(a.Alloc(), 11);
    }

    void refusedAllocators_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // A wrong tag or version makes Load return false but leaves the stream status Ok.
        QTest::newRow("wrong tag") << Hex("08 00 ffffffff") << int(QDataStream::Ok);
        QTest::newRow("wrong version") << Hex("07 01 ffffffff") << int(QDataStream::Ok);
        // The embedded set claims 5 bits in zero words, and that marks the stream corrupt.
        QTest::newRow("bad bit set") << Hex("07 00 00000000 04 00 0000000000000005 00000000") << int(QDataStream::ReadCorruptData);
        QTest::newRow("truncated") << Hex("07 00 0000") << int(QDataStream::ReadPastEnd);
    }
    void refusedAllocators()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        CCmnRegRecordIdAllocator a;
        a.Alloc();
        {
            auto stream = CmnMakeByteArrayStream(bytes);
            QVERIFY(!a.Load(stream));
            QCOMPARE(int(stream.status()), status);
        }
        auto stream = CmnMakeByteArrayStream(bytes);
        // Through operator>> the status is never Ok, even for rows where Load left it Ok.
        stream >> a;
        QVERIFY(stream.status() != QDataStream::Ok);
    }

    void allocatorEquality()
    {
        CCmnRegRecordIdAllocator a;
        CCmnRegRecordIdAllocator b;
        a.Alloc();
        b.Alloc();
        QVERIFY(a == b);
        a.Free(1);
        b.Free(1);
        QVERIFY(a == b);
        b.Alloc();
        QVERIFY(a != b);
        // Clear resets the hint to -1 and drops every word.
        b.Clear();
        QCOMPARE(b.Hint(), -1);
        QCOMPARE(b.Used().WordCount(), 0);
    }
};

VORLIN_TEST_MAIN(CmnBitSetTest)
#include "CmnBitSetTest.moc"

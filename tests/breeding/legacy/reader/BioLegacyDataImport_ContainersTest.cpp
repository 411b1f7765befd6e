// The containers of the older files: segmented item vectors and their header rules,
// token stores and token-coded texts, blobs, record lists, byte buffers, bit vectors
// and BOOL arrays.
#include "support/VorlinTest.h"

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_BitVector.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Blob.h"
#include "breeding/legacy/reader/BioLegacyDataImport_ItemVector.h"
#include "breeding/legacy/reader/BioLegacyDataImport_TokenStore.h"

// Qt Test runs each private slot as one test case, and a slot ending in _data supplies the rows
// that QFETCH reads in the slot of the same name.
class CBioLegacyDataImport_ContainersTest : public QObject
{
    Q_OBJECT
private slots:
    void itemVectorHeader_data();
    void itemVectorHeader();
    void itemVectorSegments();
    void itemVectorChecksum();
    void typedVectorsCheckTheirItemSize();
    void appendKeepsBlocksInOneSegment();
    void reshapeKeepsItems();
    void gapsSwapsAndPermutations();
    void tokenItems_data();
    void tokenItems();
    void tokenItemSizes_data();
    void tokenItemSizes();
    void tokenStoreLoad();
    void tokenTextStaysInsideItsSegment();
    void blob();
    void byteBuffer();
    void recordList();
    void bitVector();
    void boolArray();
};

namespace
{
// Fields in the order VectorChunk writes them: the compact flag as a 16-bit value, then seven
// 32-bit numbers. In the 5000-word row, 4096-byte segments of 2-byte items give 2048 per segment.
// That is 2 full segments, a remainder of 5000 - 2 * 2048 = 904, and 3 segments in all.
struct Header
{
    int compact, perSegment, itemSize, count, segmentBytes, full, remainder, segments;
};

// Builds an item-vector chunk: tag 0xFD01 and version 0, then a scope holding the header and the
// raw item bytes. Closing the scope appends the two-byte stored checksum, which itemVectorChecksum
// flips as the chunk's last byte.
QByteArray VectorChunk(const Header& h, const QByteArray& data)
{
    CBioLegacyTestWriter w;
    w.U16(0xFD01);
    w.U16(0);
    w.BeginScope();
    w.U16(h.compact);
    for (int value : {h.perSegment, h.itemSize, h.count, h.segmentBytes, h.full, h.remainder, h.segments})
        w.U32(quint32(value));
    w.Raw(data);
    w.EndScope();
    return w.bytes;
}

// Two-byte items holding their own index.
QByteArray Words(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
    {
        // Low byte first, so item i reads back as byte 0 | byte 1 << 8, as itemVectorHeader
        // checks.
        bytes.append(char(i & 0xFF));
        bytes.append(char(i >> 8));
    }
    return bytes;
}

// Goes through the writer and the real Load so the fixture has the file layout. qFatal stops the
// run rather than letting later checks run against an empty store.
CBioLegacyDataImport_TokenStore StoreOf(const QList<QByteArray>& tokens)
{
    CBioLegacyTestWriter w;
    w.TokenStore(tokens);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_TokenStore store;
    if (!store.Load(*reader))
        qFatal("token store fixture does not load");
    return store;
}
}

// Needed so addColumn<Header> and QFETCH can carry the custom struct.
Q_DECLARE_METATYPE(Header)

void CBioLegacyDataImport_ContainersTest::itemVectorHeader_data()
{
    QTest::addColumn<Header>("header");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<bool>("ok");

    QTest::newRow("empty") << Header{0, 2048, 2, 0, 4096, 0, 0, 0} << 0 << true;
    // An all-zero header, with no item size, is accepted as long as the count is zero too.
    QTest::newRow("empty without an item size") << Header{0, 0, 0, 0, 0, 0, 0, 0} << 0 << true;
    // Zero items but one segment claimed is rejected.
    QTest::newRow("empty with segments") << Header{0, 2048, 2, 0, 4096, 0, 0, 1} << 0 << false;
    QTest::newRow("5000 words") << Header{1, 2048, 2, 5000, 4096, 2, 904, 3} << 10000 << true;
    // The same numbers with the compact flag 0 also load from 10000 data bytes.
    QTest::newRow("5000 words, last segment padded") << Header{0, 2048, 2, 5000, 4096, 2, 904, 3} << 10000 << true;
    // 4096 items fill exactly 2 segments, so the remainder is 0 and there is no third segment.
    QTest::newRow("whole segments") << Header{1, 2048, 2, 4096, 4096, 2, 0, 2} << 8192 << true;
    // A remainder of 904 needs a third segment, but the header claims only 2.
    QTest::newRow("remainder without its segment") << Header{1, 2048, 2, 5000, 4096, 2, 904, 2} << 8192 << false;
    // 4096-byte segments of 2-byte items hold 2048 items, not 1000.
    QTest::newRow("items per segment wrong") << Header{1, 1000, 2, 5000, 4096, 5, 0, 5} << 10000 << false;
    // 5000 / 2048 gives 2 full segments, not 1.
    QTest::newRow("full segments wrong") << Header{1, 2048, 2, 5000, 4096, 1, 904, 2} << 10000 << false;
    // 2952 is 5000 - 2048, more than one segment can hold.
    QTest::newRow("remainder too large") << Header{1, 2048, 2, 5000, 4096, 2, 2952, 3} << 10000 << false;
    QTest::newRow("no item size") << Header{1, 2048, 0, 5000, 4096, 2, 904, 3} << 10000 << false;
    // 100 million 4-byte items against 16 data bytes must be refused from the header alone.
    QTest::newRow("more items than the file holds") << Header{1, 1, 4, 100000000, 4, 100000000, 0, 100000000} << 16
                                                    << false;
    // Words(4500) gives 9000 bytes, 1000 short of the 10000 the header implies.
    QTest::newRow("data cut short") << Header{1, 2048, 2, 5000, 4096, 2, 904, 3} << 9000 << false;
}

void CBioLegacyDataImport_ContainersTest::itemVectorHeader()
{
    QFETCH(Header, header);
    QFETCH(int, dataBytes);
    QFETCH(bool, ok);
    // Words takes a count of items, so the byte count is halved.
    CBioLegacyTestReader reader(VectorChunk(header, Words(dataBytes / 2)));
    CBioLegacyDataImport_ItemVector vector;
    QCOMPARE(vector.Load(*reader), ok);
    if (!ok)
    {
        // A failed load leaves the vector empty rather than half filled.
        QCOMPARE(vector.Count(), 0u);
        return;
    }
    QCOMPARE(int(vector.Count()), header.count);
    QCOMPARE(int(vector.ItemSize()), header.itemSize);
    // Each item i must come back holding i, across segment borders too.
    for (int i = 0; i < header.count; ++i)
        QCOMPARE(int(vector.Item(quint32(i))[0] | (vector.Item(quint32(i))[1] << 8)), i);
}

void CBioLegacyDataImport_ContainersTest::itemVectorSegments()
{
    CBioLegacyTestReader reader(VectorChunk({1, 2048, 2, 5000, 4096, 2, 904, 3}, Words(5000)));
    CBioLegacyDataImport_WordVector vector;
    QVERIFY(vector.Load(*reader));
    QCOMPARE(vector.SegmentCount(), 3u);
    // Full segments hold 2048 two-byte items, 4096 bytes each.
    QCOMPARE(vector.Segment(0).size(), 4096);
    // With the compact flag set, the last segment holds only its 904 items, 1808 bytes.
    QCOMPARE(vector.Segment(2).size(), 904 * 2);
    // 2047 is the last item of segment 0 and 2048 the first of segment 1.
    QCOMPARE(vector.At(2047), quint16(2047));
    QCOMPARE(vector.At(2048), quint16(2048));
    QCOMPARE(vector.At(4999), quint16(4999));
    // The items hold each index 0 to 4999 once.
    QVERIFY(vector.IsPermutation());
    // A copy holds the same items.
    const CBioLegacyDataImport_WordVector copy = vector;
    QCOMPARE(copy.At(4999), quint16(4999));
}

void CBioLegacyDataImport_ContainersTest::itemVectorChecksum()
{
    const QByteArray chunk = VectorChunk({1, 2048, 2, 10, 4096, 0, 10, 1}, Words(10));
    // A data byte changes the chunk's own checksum; the tag, version and stored checksum
    // change only what an enclosing scope would see.
    QByteArray flipped = chunk;
    // Offset 34 lies past the 4 bytes of tag and version and the 30 header bytes, so it lands in
    // the first data byte.
    flipped[34] = char(flipped[34] ^ 1);
    CBioLegacyTestReader reader(flipped);
    CBioLegacyDataImport_ItemVector vector;
    QVERIFY(!vector.Load(*reader));

    // Tag, version and stored checksum count in the enclosing scope (numbers high byte
    // first), the chunk's content does not.
    CBioLegacyTestReader enclosed(chunk);
    QVERIFY(enclosed->BeginCrcScope());
    QVERIFY(vector.Load(*enclosed));
    // Tag and version are fed high byte first, then the stored checksum. It sits low byte first as
    // the chunk's last two bytes, so those two bytes are swapped.
    const QByteArray fed = QByteArray("\xFD\x01\x00\x00", 4) + chunk.right(2).at(1) + chunk.right(2).at(0);
    QCOMPARE(enclosed->EndCrcScope(), BioLegacyCrc16(fed.constData(), fed.size()));

    QByteArray storedFlipped = chunk;
    storedFlipped[storedFlipped.size() - 1] = char(storedFlipped[storedFlipped.size() - 1] ^ 1);
    CBioLegacyTestReader storedReader(storedFlipped);
    // Flipping the stored checksum byte alone also makes the load fail.
    QVERIFY(!vector.Load(*storedReader));
}

void CBioLegacyDataImport_ContainersTest::typedVectorsCheckTheirItemSize()
{
    // Three 4-byte items, every byte 0x02.
    const QByteArray fourBytes = VectorChunk({1, 1024, 4, 3, 4096, 0, 3, 1}, QByteArray(12, '\x02'));
    {
        CBioLegacyTestReader reader(fourBytes);
        CBioLegacyDataImport_WordVector words;
        QVERIFY(!words.Load(*reader));
        // The word vector refuses the 4-byte items but still reports their count of 3.
        QCOMPARE(words.Count(), 3u);
    }
    {
        CBioLegacyTestReader reader(fourBytes);
        CBioLegacyDataImport_SignedDWordVector dwords;
        QVERIFY(dwords.Load(*reader));
        // Four 0x02 bytes read as 0x02020202.
        QCOMPARE(dwords.At(2), 0x02020202);
    }
    {
        CBioLegacyTestReader reader(fourBytes);
        // The signed item vector accepts any item size.
        CBioLegacyDataImport_SignedItemVector any;
        QVERIFY(any.Load(*reader));
    }
    CBioLegacyTestReader reader(VectorChunk({1, 2048, 2, 1, 4096, 0, 1, 1}, QByteArray("\xFE\xFF", 2)));
    CBioLegacyDataImport_SignedWordVector signedWords;
    QVERIFY(signedWords.Load(*reader));
    // The bytes FE FF, low byte first, give 0xFFFE, which is -2 as a signed 16-bit value.
    QCOMPARE(signedWords.At(0), qint16(-2));
}

void CBioLegacyDataImport_ContainersTest::appendKeepsBlocksInOneSegment()
{
    CBioLegacyDataImport_ItemVector vector;
    // 4096-byte segments of 2-byte items give 2048 per segment, so items 2045 to 2047 are the only
    // free room left in segment 0.
    vector.Reshape(2, 2045, 4096, true);
    QCOMPARE(vector.ItemsPerSegment(), 2048u);
    const QByteArray items = Words(10);
    // Ten items do not fit those 3 slots. The block starts at item 2048 in a new segment, the
    // skipped slots stay as filler, and Count becomes 2048 + 10 = 2058.
    uchar* at = static_cast<uchar*>(vector.Append(10, items.constData()));
    QVERIFY(at);
    QCOMPARE(vector.Count(), 2058u);
    QCOMPARE(at, vector.Item(2048));
    QCOMPARE(int(vector.Item(2057)[0]), 9);
    QCOMPARE(int(vector.Item(2046)[0]), 0); // a filler item
    // Two more fit the last segment at once.
    void* next = vector.Append(2, nullptr);
    QCOMPARE(next, static_cast<void*>(vector.Item(2058)));
    // A zero count and a block larger than one segment (2049 > 2048) both return null.
    QVERIFY(!vector.Append(0, nullptr));
    QVERIFY(!vector.Append(2049, nullptr));
    vector.Reshape(2, 64990, 4096, true);
    // 64990 + 10 = 65000 items is refused and leaves Count unchanged, while 64990 + 9 = 64999 is
    // accepted.
    QVERIFY(!vector.Append(10, nullptr));
    QCOMPARE(vector.Count(), 64990u);
    QVERIFY(vector.Append(9, nullptr));
}

void CBioLegacyDataImport_ContainersTest::reshapeKeepsItems()
{
    CBioLegacyDataImport_ItemVector vector;
    vector.Reshape(2, 3000, 4096, true);
    for (quint32 i = 0; i < 3000; ++i)
        vector.Item(i)[0] = uchar(i);
    // Growing items from 2 to 4 bytes keeps each item's first bytes and zeroes the new ones.
    // 1024-byte segments now hold 256 items.
    vector.Reshape(4, 3000, 1024, true);
    QCOMPARE(vector.ItemsPerSegment(), 256u);
    QCOMPARE(int(vector.Item(2999)[0]), 2999 & 0xFF);
    QCOMPARE(int(vector.Item(2999)[2]), 0);
    vector.Reshape(4, 10, 1024, true);
    QCOMPARE(vector.SegmentCount(), 1u);
    // Shrinking to 10 items dropped the rest, so item 299 comes back zeroed while item 9 keeps its
    // value.
    vector.Reshape(4, 300, 1024, true);
    QCOMPARE(int(vector.Item(9)[0]), 9);
    QCOMPARE(int(vector.Item(299)[0]), 0);
    // With item size 0 the count is kept but no segments are allocated.
    vector.Reshape(0, 5, 64, false);
    QCOMPARE(vector.Count(), 5u);
    QCOMPARE(vector.SegmentCount(), 0u);
}

void CBioLegacyDataImport_ContainersTest::gapsSwapsAndPermutations()
{
    CBioLegacyDataImport_ItemVector vector;
    // Each item's first byte is set to its index, so the checks can follow the moves: the swap
    // gives 4,1,2,3,0.
    vector.Reshape(2, 5, 4, true); // two items per segment: moves cross segments
    for (quint32 i = 0; i < 5; ++i)
        vector.Item(i)[0] = uchar(i);
    QVERIFY(vector.IsPermutation());
    vector.SwapItems(0, 4);
    QVERIFY(vector.IsPermutation());
    QCOMPARE(int(vector.Item(0)[0]), 4);
    // CloseGap removes item 1 and shifts the later items down, giving 4,2,3,0 in the first four
    // places.
    vector.CloseGap(1);
    QCOMPARE(int(vector.Item(1)[0]), 2);
    QCOMPARE(int(vector.Item(3)[0]), 0);
    // OpenGap shifts items from index 1 up by one, so 2 moves to index 2 and 0 to index 4.
    vector.OpenGap(1);
    QCOMPARE(int(vector.Item(2)[0]), 2);
    QCOMPARE(int(vector.Item(4)[0]), 0);
    // The value 1 was removed by CloseGap, so the items no longer hold each of 0 to 4.
    QVERIFY(!vector.IsPermutation());
}

void CBioLegacyDataImport_ContainersTest::tokenItems_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    // Tokens 0 to 9 are "t0" to "t9"; token 0x341 and 0x256 exist too.
    QTest::newRow("kind 0") << QByteArray("\x02\x01\x02", 3) << QByteArray("t1 t2") << true;
    // Kind 1 puts a space-count byte between token bytes: t5, 0 spaces, t7, 2 spaces, t9.
    QTest::newRow("kind 1 with separators") << QByteArray("\x23\x05\x00\x07\x02\x09", 6) << QByteArray("t5t7  t9")
                                            << true;
    // Kind 2 uses 16-bit indices, low byte first: 0x0003 and 0x0341.
    QTest::newRow("kind 2, 16-bit") << QByteArray("\x42\x03\x00\x41\x03", 5) << QByteArray("t3 big") << true;
    QTest::newRow("kind 3, 16-bit with separators") << QByteArray("\x62\x03\x00\x03\x04\x00", 6)
                                                    << QByteArray("t3   t4") << true;
    // Three bytes carry two 12-bit indices, 0x341 and 0x256. An odd count ends with a two-byte
    // group for the last token.
    QTest::newRow("kind 4, 12-bit pair") << QByteArray("\x82\x12\x34\x56", 4) << QByteArray("big other") << true;
    QTest::newRow("kind 4, odd last") << QByteArray("\x83\x12\x34\x56\x10\x00", 6) << QByteArray("big other t1")
                                      << true;
    // A literal head is followed by a 16-bit length and the raw text.
    QTest::newRow("literal") << QByteArray("\xA0\x03\x00" "abc", 6) << QByteArray("abc") << true;
    QTest::newRow("literal up to its NUL") << QByteArray("\xA0\x03\x00" "a\0c", 6) << QByteArray("a") << true;
    QTest::newRow("kind 6 as kind 1") << QByteArray("\xC2\x01\x03\x02", 4) << QByteArray("t1   t2") << true;
    QTest::newRow("no tokens") << QByteArray("\x20", 1) << QByteArray() << true;
    // Index 0x1000 lies beyond the 0x400 tokens, so decoding fails and leaves the output empty.
    QTest::newRow("token beyond the store") << QByteArray("\x42\x01\x00\x00\x10", 5) << QByteArray() << false;
}

void CBioLegacyDataImport_ContainersTest::tokenItems()
{
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QList<QByteArray> tokens;
    for (int i = 0; i < 0x400; ++i)
        tokens.append(i == 0x341 ? QByteArray("big") : i == 0x256 ? QByteArray("other") : "t" + QByteArray::number(i));
    // The store is static, so it is built once and shared by every data row.
    static const CBioLegacyDataImport_TokenStore store = StoreOf(tokens);
    // Padding on both sides checks that Parse reads only inside its window, starting at offset 2.
    const QByteArray padded = "??" + item + "??";
    BioLegacyTokenItem token;
    QCOMPARE(token.Parse(reinterpret_cast<const uchar*>(padded.constData()), 2, item.size()), item.size());
    // Starting with text shows that Decode replaces the output rather than appending to it.
    QByteArray out("previous");
    QCOMPARE(token.Decode(out, store), ok);
    QCOMPARE(out, text);
}

void CBioLegacyDataImport_ContainersTest::tokenItemSizes_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("size");
    QTest::newRow("empty window") << QByteArray("\x01\x05", 2) << 0 << 0;
    QTest::newRow("fits") << QByteArray("\x01\x05", 2) << 2 << 2;
    // A count of 2 needs two payload bytes, but the window holds one.
    QTest::newRow("payload past the window") << QByteArray("\x02\x05", 2) << 2 << 0;
    // The literal claims 0x7FFF bytes.
    QTest::newRow("literal too long") << QByteArray("\xA0\xFF\x7F", 3) << 3 << 0;
    QTest::newRow("literal past the window") << QByteArray("\xA0\x03\x00" "ab", 5) << 5 << 0;
    // The 16-bit literal length is cut off by the window.
    QTest::newRow("literal head only") << QByteArray("\xA0\x03", 2) << 2 << 0;
    QTest::newRow("kind 3 of one token") << QByteArray("\x61\x02\x00", 3) << 3 << 3;
    // One head byte, three bytes for the first pair and two for the odd third token give 6.
    QTest::newRow("kind 4 of three") << QByteArray("\x83\x00\x00\x00\x00\x00", 6) << 6 << 6;
}

void CBioLegacyDataImport_ContainersTest::tokenItemSizes()
{
    QFETCH(QByteArray, item);
    QFETCH(int, window);
    QFETCH(int, size);
    const uchar* bytes = reinterpret_cast<const uchar*>(item.constData());
    // Measure and Parse must agree, and 0 means the item is rejected.
    QCOMPARE(BioLegacyTokenItem::Measure(bytes, 0, window), size);
    BioLegacyTokenItem token;
    QCOMPARE(token.Parse(bytes, 0, window), size);
    if (size == 0)
        QCOMPARE(int(token.Head()), 0);
}

void CBioLegacyDataImport_ContainersTest::tokenStoreLoad()
{
    const CBioLegacyDataImport_TokenStore store = StoreOf({"Bramble", "of", "", "Elderhay"});
    QCOMPARE(store.TokenCount(), 4u);
    int length = -1;
    QCOMPARE(QByteArray(store.TokenText(3, &length), 8), QByteArray("Elderhay"));
    QCOMPARE(length, 8);
    // An empty token still yields a pointer, with length 0.
    QVERIFY(store.TokenText(2, &length));
    QCOMPARE(length, 0);
    QVERIFY(!store.TokenText(4, &length));
    // Indexes 4 and -1 are both outside the 4 tokens.
    QVERIFY(!store.TokenText(-1, &length));

    // The second per-token list must be as long as the first.
    CBioLegacyTestWriter w;
    w.U16(0xFD02);
    w.U16(0);
    // The count is followed by two per-token word lists and the cell vector of 4-byte items.
    w.U16(1);
    w.WordVector({0});
    w.WordVector({0, 1});
    w.ItemVector(4, QByteArray("\x01" "a\0\0", 4));
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_TokenStore unequal;
    QVERIFY(!unequal.Load(*reader));
    QCOMPARE(unequal.TokenCount(), 0u);

    for (int version : {2, 0})
    {
        CBioLegacyTestWriter v;
        v.U16(0xFD02);
        v.U16(version);
        v.U16(0);
        v.WordVector({});
        v.WordVector({});
        v.ItemVector(4, QByteArray());
        CBioLegacyTestReader versionReader(v.bytes);
        CBioLegacyDataImport_TokenStore empty;
        // Version 0 loads and version 2 is refused. Version 1 loads in
        // tokenTextStaysInsideItsSegment.
        QCOMPARE(empty.Load(*versionReader), version == 0);
    }
}

void CBioLegacyDataImport_ContainersTest::tokenTextStaysInsideItsSegment()
{
    // Token 0 starts in the last cell of the only segment and claims 200 characters;
    // token 1 points past the text cells.
    CBioLegacyTestWriter w;
    w.U16(0xFD02);
    w.U16(1);
    w.U16(2);
    w.WordVector({1, 9});
    w.WordVector({0, 1});
    // Two 4-byte cells, each a length byte followed by its text. Cell 1 claims 0xC8, that is 200
    // characters, but only 3 bytes remain.
    w.ItemVector(4, QByteArray("\x01" "a\0\0" "\xC8" "bcd", 8));
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_TokenStore store;
    QVERIFY(store.Load(*reader));
    int length = 0;
    QVERIFY(!store.TokenText(0, &length));
    QVERIFY(!store.TokenText(1, &length));
    BioLegacyTokenItem item;
    const QByteArray bytes("\x01\x00", 2);
    QCOMPARE(item.Parse(reinterpret_cast<const uchar*>(bytes.constData()), 0, 2), 2);
    QByteArray out;
    // A kind-0 item naming token 0 fails to decode because that token's text is refused.
    QVERIFY(!item.Decode(out, store));
}

void CBioLegacyDataImport_ContainersTest::blob()
{
    CBioLegacyTestWriter w;
    // Three 32-bit values, low byte first: 1, 2, 1.
    w.Blob(QByteArray("\x01\x00\x00\x00\x02\x00\x00\x00\x01\x00\x00\x00", 12));
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_Blob blob;
    QVERIFY(blob.Load(*reader));
    QCOMPARE(blob.Size(), 12u);
    QCOMPARE(blob.CountInt(1), 2);
    QVERIFY(blob.ContainsInt(2));
    // Only one of the two 1s is replaced, as CountInt(7) shows.
    QVERIFY(blob.ReplaceInt(1, 7));
    QCOMPARE(blob.CountInt(7), 1);
    QVERIFY(!blob.ReplaceInt(99, 1));

    CBioLegacyDataImport_Blob part;
    // Offset 4 and length 8 take the last two values.
    QVERIFY(part.AssignRange(blob, 4, 8));
    QCOMPARE(part.Size(), 8u);
    QCOMPARE(part.Capacity(), 128u);
    // 8 + 5 = 13 runs past the 12 bytes.
    QVERIFY(!part.AssignRange(blob, 8, 5));
    CBioLegacyDataImport_Blob taken;
    taken.TakeFrom(part);
    QCOMPARE(taken.Size(), 8u);
    QCOMPARE(part.Size(), 0u);
    // TakeFrom leaves the source empty with no data pointer.
    QVERIFY(!part.Data());

    // A size the file cannot hold, and a flipped content byte.
    CBioLegacyTestWriter huge;
    huge.U16(0xFD04);
    huge.U16(0);
    huge.BeginScope();
    huge.U32(0xFFFFFFF0u);
    huge.Raw("abc");
    huge.EndScope();
    CBioLegacyTestReader hugeReader(huge.bytes);
    QVERIFY(!blob.Load(*hugeReader));
    // The failed load also clears the 12 bytes the blob held before.
    QCOMPARE(blob.Size(), 0u);
    QByteArray flipped = w.bytes;
    flipped[10] = char(flipped[10] ^ 4);
    CBioLegacyTestReader flippedReader(flipped);
    QVERIFY(!blob.Load(*flippedReader));
    QCOMPARE(blob.Size(), 0u);
}

void CBioLegacyDataImport_ContainersTest::byteBuffer()
{
    CBioLegacyTestWriter w;
    w.U8(1);
    w.U32(3);
    // A format byte, a 32-bit length, then that many raw bytes.
    w.Raw("xyz");
    w.U8(2);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_ByteBuffer buffer;
    QVERIFY(buffer.Load(*reader));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.Data()), 3), QByteArray("xyz"));
    const CBioLegacyDataImport_ByteBuffer copy(buffer);
    QCOMPARE(copy.Size(), 3u);
    // The reader is left at the trailing byte 2 with nothing after it, and this second load fails.
    QVERIFY(!buffer.Load(*reader));
}

void CBioLegacyDataImport_ContainersTest::recordList()
{
    CBioLegacyTestWriter w;
    w.RecordList({4, 8, 15});
    w.U16(0xFD09);
    w.U16(0);
    w.ItemVector(2, QByteArray(4, '\0'));
    CBioLegacyTestReader reader(w.bytes);
    // The first skip passes over the record list. The second meets the chunk tagged 0xFD09 and
    // fails.
    QVERIFY(reader->SkipRecordList());
    QVERIFY(!reader->SkipRecordList());
}

void CBioLegacyDataImport_ContainersTest::bitVector()
{
    CBioLegacyTestWriter w;
    w.BitVector({}, 0);
    // 33 bits need two 32-bit words. Bit 30 is set in word 0, and bits 32 and 33 are set in word
    // 1.
    w.BitVector({0x40000000u, 0x3u}, 33);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_BitVector bits;
    QVERIFY(bits.Load(*reader));
    QCOMPARE(bits.WordCount(), 0u);
    QVERIFY(bits.Load(*reader));
    QCOMPARE(bits.WordCount(), 2u);
    // 33 - 32 = 1 bit of the last word is in use, so the mask is 1.
    QCOMPARE(bits.LastWordMask(), 1u);
    // A load keeps the spare bits as stored; counting ignores them.
    QCOMPARE(bits.Word(1), 3u);
    // Only bits 30 and 32 count; stored bit 33 lies past the bit length.
    QCOMPARE(bits.PopCount(), 2u);
    QVERIFY(bits.TestBit(30) && bits.TestBit(32));
    bits.Resize(50);
    // Growing clears bit 33 as well as the newly added bits.
    QVERIFY(!bits.TestBit(33));
    for (quint32 i = 33; i < 50; ++i)
        QVERIFY(!bits.TestBit(i));
    QVERIFY(bits.Capacity() >= bits.WordCount());

    // Wrong format, flipped word, and more words than the file holds.
    QByteArray wrongFormat = w.bytes;
    // Byte 0 is the format byte of the first vector.
    wrongFormat[0] = 2;
    CBioLegacyTestReader formatReader(wrongFormat);
    QVERIFY(!bits.Load(*formatReader));
    QByteArray flipped = w.bytes;
    flipped[flipped.size() - 4] = char(flipped[flipped.size() - 4] ^ 1);
    // mid(11) drops the empty vector written first, so the reader starts at the 33-bit one. The
    // flipped byte lies in its last word, before the two checksum bytes.
    CBioLegacyTestReader flippedReader(flipped.mid(11));
    QVERIFY(!bits.Load(*flippedReader));
    CBioLegacyTestWriter huge;
    huge.U8(1);
    huge.BeginScope();
    huge.U32(0xFFFFFFFFu);
    huge.U32(128);
    huge.EndScope();
    CBioLegacyTestReader hugeReader(huge.bytes);
    QVERIFY(!bits.Load(*hugeReader));
}

void CBioLegacyDataImport_ContainersTest::boolArray()
{
    CBioLegacyTestWriter w;
    // The array stores a set count of 99 that differs from the 12 entries actually set.
    w.BOOLArray(QByteArray("\xFF\xFF", 2), 12, 99);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_BOOLArray array;
    QVERIFY(array.Load(*reader));
    // SetCount reports the stored number, while CountSet counts the entries.
    QCOMPARE(array.SetCount(), 99u);
    QCOMPARE(array.CountSet(), 12u);
    array.Resize(16);
    // Resize recounts, so the stored 99 gives way to 12.
    QCOMPARE(array.SetCount(), 12u);
    array.Resize(0);
    array.Resize(16);
    // The second argument is a count: entries 3 to 12 are set, 10 in all.
    array.SetRange(3, 10, true);
    QCOMPARE(array.SetCount(), 10u);
    QCOMPARE(array.CountSet(), 10u);
    array.SetRange(0, 16, false);
    QCOMPARE(array.SetCount(), 0u);
    QByteArray cut = w.bytes;
    // Dropping the last 3 bytes makes the load fail.
    cut.chop(3);
    CBioLegacyTestReader cutReader(cut);
    QVERIFY(!array.Load(*cutReader));
}

// The generated moc file is included after this because the Q_OBJECT class is declared in this
// .cpp file.
VORLIN_TEST_MAIN(CBioLegacyDataImport_ContainersTest)
#include "BioLegacyDataImport_ContainersTest.moc"

// Registers: the register map and its walk, clusters and their offsets, the register
// chunk in its versions and editions, record access and the entity cache.
#include "support/VorlinTest.h"

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Cluster.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegIndex.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegMap.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegTransientState.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"

// All slots share one m_doc and one m_reg. LoadRegister attaches the register once and reloads it
// on each call, so a slot sees whatever its own last LoadRegister put there.
class CBioLegacyDataImport_RegTest : public QObject
{
    Q_OBJECT
private slots:
    void mapLoad_data();
    void mapLoad();
    void mapWalk();
    void mapWalkStopsAtItsWords();
    void mapAllocateAndGrow();
    void mapUniteAndIntersect();
    void clusterLoad_data();
    void clusterLoad();
    void clusterSkippedBytesCountInItsChecksum();
    void slotsParseOnDemand();
    void recencyList();
    void registerVersions_data();
    void registerVersions();
    void taggingWithoutMultiTagging();
    void clusterIndexMustMatch();
    void tokenStoreList_data();
    void tokenStoreList();
    void savedViews_data();
    void savedViews();
    void recordAccess();
    void trimCache();

private:
    // A contact register loaded from a register chunk; the document keeps it attached.
    bool LoadRegister(const QByteArray& chunk);

    CBioLegacyDataImport_RegDoc m_doc;
    CBioLegacyDataImport_Reg m_reg;
};

namespace
{
// Writes a map record: the tag byte 0x8E (the "another tag" row changes only this byte), a zero
// byte, then a scope holding count, cursor, last word index and highest record as 32-bit values.
// The words follow as one raw block, and -1 is stored as 0xFFFFFFFF.
QByteArray MapRecord(qint64 count, qint64 cursor, qint64 lastWord, qint64 highest, const QVector<quint32>& words)
{
    CBioLegacyTestWriter w;
    w.U8(0x8E);
    w.U8(0);
    w.BeginScope();
    for (qint64 value : {count, cursor, lastWord, highest})
        w.U32(quint32(value));
    // The words are one raw block.
    QByteArray raw;
    for (quint32 word : words)
        for (int i = 0; i < 4; ++i)
            raw.append(char(word >> (8 * i)));
    w.Raw(raw);
    w.EndScope();
    return w.bytes;
}

// Packs the kind 0 values the fixture derives for index n.
QByteArray Record(int n)
{
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(0);
    return BioLegacyTestPackRecord(schema, BioLegacyTestRecordValues(schema, n));
}

QByteArray RegisterChunk(const BioLegacyTestRegister& reg, int version = 5)
{
    CBioLegacyTestWriter w;
    // Writes the register at index 0 in the given version. The default of 5 is a version every
    // edition in these tests accepts.
    BioLegacyTestWriteRegister(w, 0, reg, version, 1, 1);
    return w.bytes;
}
}

bool CBioLegacyDataImport_RegTest::LoadRegister(const QByteArray& chunk)
{
    // Kind() below 0 means the register is not yet attached. Attaching once with the kind 0 schema
    // lets later calls reload the same register.
    if (m_reg.Kind() < 0)
        m_reg.AttachToDoc(&m_doc, BioLegacyEntSchemaOfKind(0));
    CBioLegacyTestReader reader(chunk);
    // FormatLevel 1 is set before every register load, as tokenStoreList also does.
    reader->FormatLevel = 1;
    return m_reg.Load(*reader);
}

void CBioLegacyDataImport_RegTest::mapLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    // The rows trace the limits: count at most 1048576, cursor and highest at most 1048575, and
    // last word from -1 to 32767 with one stored word for each index up to it. The value 1048576
    // is 32768 words of 32 bits.
    QTest::newRow("no words") << MapRecord(0, 0, -1, -1, {}) << true;
    QTest::newRow("no words, one counted") << MapRecord(1, 0, -1, -1, {}) << false;
    // Word 0x9 sets records 0 and 3, and word 0x100 sets bit 8 of word 1, which is record 40. That
    // gives three records, highest 40 and last word 1.
    QTest::newRow("two words") << MapRecord(3, 5, 1, 40, {0x9, 0x100}) << true;
    QTest::newRow("count too large") << MapRecord(1048577, 0, -1, -1, {}) << false;
    QTest::newRow("cursor too large") << MapRecord(0, 1048576, -1, -1, {}) << false;
    QTest::newRow("last word too large") << MapRecord(0, 0, 32768, -1, {}) << false;
    QTest::newRow("last word below -1") << MapRecord(0, 0, -2, -1, {}) << false;
    QTest::newRow("highest too large") << MapRecord(0, 0, -1, 1048576, {}) << false;
    // 0x1F has five bits set, so a count of 4 disagrees with the words.
    QTest::newRow("five bits counted as four") << MapRecord(4, 0, 0, 4, {0x1F}) << false;
    // A last word of 1 calls for two words, but only one is stored.
    QTest::newRow("words cut short") << MapRecord(1, 0, 1, 3, {0x8}) << false;
    // 32767 is an accepted last word, but none of the 32768 words it implies follow.
    QTest::newRow("more words than the file holds") << MapRecord(0, 0, 32767, -1, {}) << false;
    QByteArray flipped = MapRecord(3, 5, 1, 40, {0x9, 0x100});
    flipped[20] = char(flipped[20] ^ 2);
    QTest::newRow("word flipped") << flipped << false;
    QByteArray tag = MapRecord(0, 0, -1, -1, {});
    tag[0] = char(0x8D);
    QTest::newRow("another tag") << tag << false;
}

void CBioLegacyDataImport_RegTest::mapLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    CBioLegacyTestReader reader(bytes);
    CBioLegacyDataImport_RegMap map;
    QCOMPARE(map.Load(*reader), ok);
    if (ok)
        QVERIFY(map.IsConsistent());
}

void CBioLegacyDataImport_RegTest::mapWalk()
{
    CBioLegacyTestWriter w;
    // RegMap writes a map holding records 3 and 40.
    w.RegMap({3, 40});
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_RegMap map;
    QVERIFY(map.Load(*reader));
    QCOMPARE(map.NextPresent(0), 3);
    QCOMPARE(map.NextPresent(4), 40);
    // Past the last present record the walk returns 0x100000, one past the highest number 1048575;
    // an empty map returns it at once.
    QCOMPARE(map.NextPresent(41), 0x100000);
    // Negative and unstored numbers read as absent, not as errors.
    QVERIFY(map.IsPresent(40) && !map.IsPresent(39) && !map.IsPresent(-1) && !map.IsPresent(5000));
    const CBioLegacyDataImport_RegMap empty;
    QCOMPARE(empty.NextPresent(0), 0x100000);
}

void CBioLegacyDataImport_RegTest::mapWalkStopsAtItsWords()
{
    // A file may claim a highest record far beyond the one word it stores.
    CBioLegacyTestReader reader(MapRecord(1, 0, 0, 1000000, {0x1}));
    CBioLegacyDataImport_RegMap map;
    QVERIFY(map.Load(*reader));
    // Only record 0 is stored. The walk ends at the end of its one word instead of scanning on
    // toward 1000000.
    QCOMPARE(map.NextPresent(0), 0);
    QCOMPARE(map.NextPresent(1), 0x100000);
    QCOMPARE(map.NextPresent(999999), 0x100000);
}

void CBioLegacyDataImport_RegTest::mapAllocateAndGrow()
{
    CBioLegacyDataImport_RegMap map;
    // Capacity is 2047 even after Grow(0), stays there for small growth, and reaches 32767 when
    // asked.
    map.Grow(0);
    QCOMPARE(map.Capacity(), 2047);
    map.Grow(40);
    QCOMPARE(map.Capacity(), 2047);
    map.Grow(31000);
    map.Grow(32767);
    QCOMPARE(map.Capacity(), 32767);
    // A fresh map hands out numbers from 0 upward and counts each one as present.
    QCOMPARE(map.AllocateRecNo(), 0);
    QCOMPARE(map.AllocateRecNo(), 1);
    QCOMPARE(map.PresentCount(), 2);

    // The cursor wraps from the last number to 0.
    CBioLegacyTestReader reader(MapRecord(0, 1048575, -1, -1, {}));
    CBioLegacyDataImport_RegMap wrapping;
    QVERIFY(wrapping.Load(*reader));
    // With the cursor on 1048575, the first number given is 1048575. The cursor then wraps to 0,
    // the next number is 0, and the highest record stays 1048575.
    QCOMPARE(wrapping.AllocateRecNo(), 1048575);
    QCOMPARE(wrapping.Cursor(), 0);
    QCOMPARE(wrapping.AllocateRecNo(), 0);
    QCOMPARE(wrapping.HighestRecord(), 1048575);

    // Every number taken.
    QVector<quint32> all(32768, 0xFFFFFFFFu);
    // All 32768 words are full: 1048576 records, the highest being 1048575.
    CBioLegacyTestReader fullReader(MapRecord(1048576, 0, 32767, 1048575, all));
    CBioLegacyDataImport_RegMap full;
    QVERIFY(full.Load(*fullReader));
    // When no number is free the result is -1.
    QCOMPARE(full.AllocateRecNo(), -1);
    QCOMPARE(full.NextPresent(1048575), 1048575);
}

void CBioLegacyDataImport_RegTest::mapUniteAndIntersect()
{
    CBioLegacyTestWriter w;
    // small holds 1 and 70, with last word 2 (70 / 32); large holds 1, 2 and 170, with last word 5
    // (170 / 32).
    w.RegMap({1, 70});
    w.RegMap({1, 2, 170});
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_RegMap small, large;
    QVERIFY(small.Load(*reader));
    QVERIFY(large.Load(*reader));
    CBioLegacyDataImport_RegMap united(small);
    united.UniteWith(large);
    QCOMPARE(united.LastWord(), 5);
    // After UniteWith the count reads -1 until ResetCount counts the bits again: 1, 2, 70 and 170
    // make 4.
    QCOMPARE(united.PresentCount(), -1);
    united.ResetCount();
    QCOMPARE(united.PresentCount(), 4);
    QCOMPARE(united.NextPresent(71), 170);
    CBioLegacyDataImport_RegMap both = small;
    // Only record 1 is in both maps.
    both.IntersectWith(large);
    both.ResetCount();
    QCOMPARE(both.PresentCount(), 1);
    QCOMPARE(both.NextPresent(0), 1);
    QCOMPARE(both.NextPresent(2), 0x100000);
    const CBioLegacyDataImport_RegMap& self = united;
    united = self; // assignment to itself keeps the value
    QCOMPARE(united.PresentCount(), 4);
}

void CBioLegacyDataImport_RegTest::clusterLoad_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<bool>("ok");

    // The width byte selects 1 << width bytes per offset: 0 gives one byte, 1 gives two and 2
    // gives four. Width 3 is written with four-byte offsets and must be refused.
    auto cluster = [](int width, const QVector<quint32>& offsets, int blobSize) {
        CBioLegacyTestWriter w;
        w.U16(0xFD07);
        w.U16(0);
        w.BeginScope();
        w.U8(width);
        QByteArray raw;
        for (quint32 offset : offsets)
            for (int i = 0; i < (1 << qMin(width, 2)); ++i)
                raw.append(char(offset >> (8 * i)));
        w.Raw(raw);
        w.EndScope();
        w.Blob(QByteArray(blobSize, '\0'));
        return w.bytes;
    };
    // 65 offsets: two per slot for 32 slots, plus the end, laid out as in slotsParseOnDemand. All
    // are 0 except the last, 200, which equals the blob size and fits in one byte.
    QVector<quint32> rising(65, 0);
    rising[64] = 200;
    QTest::newRow("one-byte offsets") << cluster(0, rising, 200) << true;
    QTest::newRow("two-byte offsets") << cluster(1, rising, 200) << true;
    QTest::newRow("four-byte offsets") << cluster(2, rising, 200) << true;
    QTest::newRow("width 3") << cluster(3, rising, 200) << false;
    // The rows show the rules: the first offset is 0, offsets never fall, and the last offset
    // equals the blob size.
    QTest::newRow("last offset below the size") << cluster(2, rising, 201) << false;
    QVector<quint32> startsLate = rising;
    startsLate[0] = 4;
    QTest::newRow("first offset 4") << cluster(2, startsLate, 200) << false;
    QVector<quint32> falling = rising;
    falling[5] = 10;
    falling[6] = 8;
    QTest::newRow("falling offsets") << cluster(2, falling, 200) << false;
}

void CBioLegacyDataImport_RegTest::clusterLoad()
{
    QFETCH(QByteArray, chunk);
    QFETCH(bool, ok);
    CBioLegacyTestReader reader(chunk);
    // With no register and index 0, Load checks only the cluster's layout.
    CBioLegacyDataImport_Cluster cluster(nullptr, 0);
    QCOMPARE(cluster.Load(*reader), ok);
    if (ok)
        QVERIFY(cluster.OffsetsValid());
}

void CBioLegacyDataImport_RegTest::clusterSkippedBytesCountInItsChecksum()
{
    for (const char* edition : {"generic", "lmgeneric"})
    {
        BioLegacyTestUseEdition(edition);
        // Whether the edition has HAS_KORVANE_DATA decides which cluster layout the writer
        // produces.
        const bool korvane = BioLegacyTestFlag("HAS_KORVANE_DATA");
        for (int version : {0, 1})
        {
            CBioLegacyTestWriter w;
            w.Cluster({Record(1)}, version, korvane);
            CBioLegacyTestReader reader(w.bytes);
            CBioLegacyDataImport_Cluster cluster(nullptr, 0);
            QVERIFY(cluster.Load(*reader));
            // In each version, Load must consume the whole chunk.
            QCOMPARE(reader.Left(), 0);
            if (version == 1 && korvane)
            {
                // A flipped skipped byte fails the checksum.
                QByteArray flipped = w.bytes;
                flipped[5 + 260 + 10] = char(flipped[5 + 260 + 10] ^ 1);
                CBioLegacyTestReader flippedReader(flipped);
                QVERIFY(!cluster.Load(*flippedReader));
            }
        }
    }
}

void CBioLegacyDataImport_RegTest::slotsParseOnDemand()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestRegister reg;
    for (int n : {0, 1, 2, 3})
        reg.records[n] = Record(n);
    // Loads a register holding records 0 to 3, so m_reg can serve as the parent of the hand-built
    // cluster below.
    QVERIFY(LoadRegister(RegisterChunk(reg)));
    // Slot 1: prefix of 6 bytes; slot 2: prefix of 4 and an empty record; slot 3: no
    // prefix. The cluster's bytes are rewritten by hand for that.
    CBioLegacyTestWriter w;
    w.U16(0xFD07);
    w.U16(0);
    w.BeginScope();
    w.U8(2);
    QByteArray content;
    QVector<quint32> offsets;
    const QVector<QByteArray> records{Record(0), Record(1), QByteArray(), Record(3)};
    // Only slot 0, with a 4-byte prefix and a record, is laid out the way LoadEnt accepts.
    const QVector<int> prefixes{4, 6, 4, 0};
    // Each slot gets two offsets, where its prefix starts and where its record starts. Slots 4 to
    // 31 are empty, with both offsets equal.
    for (int s = 0; s < 32; ++s)
    {
        offsets.append(quint32(content.size()));
        if (s < 4)
            content.append(QByteArray(prefixes[s], '\0'));
        offsets.append(quint32(content.size()));
        if (s < 4)
            content.append(records[s]);
    }
    // The closing offset is the content size, which makes 65 offsets.
    offsets.append(quint32(content.size()));
    QByteArray raw;
    for (quint32 offset : offsets)
        for (int i = 0; i < 4; ++i)
            raw.append(char(offset >> (8 * i)));
    w.Raw(raw);
    w.EndScope();
    w.Blob(content);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_Cluster cluster(&m_reg, 0);
    QVERIFY(cluster.Load(*reader));

    const int textField = BioLegacyEntSchemaOfKind(0)->m_textFields.At(0);
    const QByteArray first = BioLegacyTestRecordValues(*BioLegacyEntSchemaOfKind(0), 0).texts[textField];
    cluster.LoadEnt(0);
    auto* text = static_cast<CBioLegacyDataImport_TextFieldVal*>(cluster.Ent(0)->GetFieldVal(textField));
    QCOMPARE(text->m_text, first);
    QVERIFY(!cluster.Ent(0)->IsRefused());
    for (int slot : {1, 2, 3})
    {
        cluster.LoadEnt(slot);
        // A refused slot still gets an entity, marked refused and holding no field values.
        QVERIFY(cluster.Ent(slot)->IsRefused());
        QVERIFY(!cluster.Ent(slot)->PeekFieldVal(textField));
    }
    // Slot 3 of cluster 0 is record 3.
    QCOMPARE(cluster.Ent(3)->m_recNo, 3);
    // The single-field read does not look at the prefix.
    std::unique_ptr<CBioLegacyDataImport_FieldVal> fromSix(cluster.GetFieldValue(1, textField));
    QVERIFY(fromSix);
    QVERIFY(!fromSix->m_null);
    // Slot 2 holds an empty record, so no value comes back.
    QVERIFY(!cluster.GetFieldValue(2, textField));
    // All four slots passed to LoadEnt are counted, whether refused or not.
    QCOMPARE(cluster.LoadedCount(), 4);
    cluster.UnloadAll();
    QCOMPARE(cluster.LoadedCount(), 0);
}

void CBioLegacyDataImport_RegTest::recencyList()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestRegister reg;
    // Records 3 and 5 fall in cluster 0, 40 in cluster 1 (40 / 32) and 70 in cluster 2.
    for (int n : {3, 5, 40, 70})
        reg.records[n] = Record(n);
    QVERIFY(LoadRegister(RegisterChunk(reg)));
    CBioLegacyDataImport_Cluster* c0 = m_reg.Cluster(0);
    CBioLegacyDataImport_Cluster* c1 = m_reg.Cluster(1);
    CBioLegacyDataImport_Cluster* c2 = m_reg.Cluster(2);
    QVERIFY(c0 && c1 && c2);
    QVERIFY(m_reg.GetEnt(3));
    // m_head is the most recently used cluster and m_tail the least.
    QCOMPARE(m_reg.m_head, c0);
    QVERIFY(m_reg.GetEnt(40));
    QVERIFY(m_reg.GetEnt(70));
    // The order is now c2, c1, c0.
    QCOMPARE(m_reg.m_head, c2);
    QCOMPARE(m_reg.m_tail, c0);
    // Parsing a second slot of a cluster that is not the head moves it there.
    QVERIFY(m_reg.GetEnt(5));
    QCOMPARE(m_reg.m_head, c0);
    QCOMPARE(m_reg.m_tail, c1);
    // The order is now c0, c2, c1.
    QCOMPARE(c0->Older(), c2);
    // Asking again parses nothing and moves nothing.
    QVERIFY(m_reg.GetEnt(40));
    QCOMPARE(m_reg.m_head, c0);
    QCOMPARE(m_reg.m_loadedCount, 4);
    c0->UnloadAll();
    // Unloading c0 drops its two entities and unlinks it, so c2 is the head again.
    QCOMPARE(m_reg.m_loadedCount, 2);
    QCOMPARE(m_reg.m_head, c2);
    QVERIFY(!c0->Newer() && !c0->Older());
}

void CBioLegacyDataImport_RegTest::registerVersions_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ok");
    for (int version = 0; version <= 7; ++version)
    {
        // Kestrova registers load up to version 6, Lothmere registers only up to version 5.
        QTest::addRow("Kestrova, version %d", version) << QByteArray("generic") << version << (version <= 6);
        QTest::addRow("Lothmere, version %d", version) << QByteArray("lmgeneric") << version << (version <= 5);
    }
}

void CBioLegacyDataImport_RegTest::registerVersions()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, version);
    QFETCH(bool, ok);
    BioLegacyTestUseEdition(edition);
    BioLegacyTestRegister reg;
    reg.records[2] = Record(2);
    reg.properties = {{"User Text 1", "Kennel"}};
    QCOMPARE(LoadRegister(RegisterChunk(reg, version)), ok);
    if (ok)
    {
        QCOMPARE(m_reg.PropertyPairs(), reg.properties);
        QVERIFY(m_reg.GetEnt(2));
    }
}

void CBioLegacyDataImport_RegTest::taggingWithoutMultiTagging()
{
    BioLegacyTestUseEdition("lmgeneric");
    BioLegacySetEditionFlag(QStringLiteral("HAS_TAGGING"), true);
    BioLegacyTestRegister reg;
    reg.records[1] = Record(1);
    reg.savedViews = true;
    const QByteArray chunk = RegisterChunk(reg, 5);
    QVERIFY(LoadRegister(chunk));
    QVERIFY(m_reg.GetEnt(1));
    // The same bytes read without tagging take the second map for the clusters.
    BioLegacySetEditionFlag(QStringLiteral("HAS_TAGGING"), false);
    QVERIFY(!LoadRegister(chunk));
}

void CBioLegacyDataImport_RegTest::clusterIndexMustMatch()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestRegister reg;
    reg.records[0] = Record(0);
    // Records 0 and 64 make clusters 0 and 2 (64 / 32). Cluster 1 is never stored, so record 32
    // has nothing to load.
    reg.records[64] = Record(64);
    const QByteArray chunk = RegisterChunk(reg);
    QVERIFY(LoadRegister(chunk));
    QCOMPARE(m_reg.LastCluster(), 2);
    QVERIFY(m_reg.Cluster(0) && !m_reg.Cluster(1) && m_reg.Cluster(2));
    QVERIFY(!m_reg.GetEnt(32));
    QVERIFY(m_reg.GetEnt(64));

    // The stored index of the second cluster says 1 instead of 2.
    QByteArray wrong = chunk;
    // Finds the index 2, written as four little-endian bytes just before the leading 0xFD07 of the
    // cluster chunk, and changes it to 1.
    const int at = wrong.indexOf(QByteArray("\x02\x00\x00\x00\x07\xFD", 6));
    QVERIFY(at > 0);
    wrong[at] = 1;
    QVERIFY(!LoadRegister(wrong));

    // No words at all: no cluster array, the saved-index count follows the map.
    QVERIFY(LoadRegister(RegisterChunk(BioLegacyTestRegister())));
    QCOMPARE(m_reg.LastCluster(), -1);
    QVERIFY(!m_reg.GetEnt(0));
}

void CBioLegacyDataImport_RegTest::tokenStoreList_data()
{
    QTest::addColumn<QVector<int>>("listed");
    QTest::addColumn<bool>("ok");
    QTest::newRow("none") << QVector<int>{} << true;
    QTest::newRow("both, in the register's order") << QVector<int>{440, 2} << true;
    QTest::newRow("both, in the other order") << QVector<int>{2, 440} << true;
    QTest::newRow("a field that is not token-coded") << QVector<int>{440, 3} << false;
}

void CBioLegacyDataImport_RegTest::tokenStoreList()
{
    QFETCH(QVector<int>, listed);
    QFETCH(bool, ok);
    BioLegacyTestUseEdition("generic");
    // A register of its own whose schema codes fields 440 and 2 through token stores.
    CBioLegacyDataImport_EntSchema schema;
    // Fields 440 and 2 are token-coded. Store 0 belongs to 440 and store 1 to 2, following the
    // order given here.
    schema.m_tokenStoreFields.Set(440, 2, 0);
    CBioLegacyDataImport_RegDoc doc;
    CBioLegacyDataImport_Reg reg;
    QCOMPARE(reg.AttachToDoc(&doc, &schema), 0);
    QCOMPARE(reg.TokenStoreCount(), 2);
    BioLegacyTestRegister content;
    // Each listed field gets one token.
    for (int field : listed)
        content.tokenStores[field] = {field == 2 ? QByteArray("two") : QByteArray("four forty")};
    QByteArray chunk = RegisterChunk(content);
    // The writer lists the stores in field order; put them in the order asked.
    if (listed == QVector<int>{440, 2})
    {
        // BioLegacyTestFileFieldNos turns field numbers into the numbers the file stores.
        const QVector<int> inFile = BioLegacyTestFileFieldNos({2, 440});
        CBioLegacyTestWriter list;
        list.FieldNumList(inFile);
        const int at = chunk.indexOf(list.bytes);
        QVERIFY(at > 0);
        CBioLegacyTestWriter reordered;
        reordered.FieldNumList({inFile[1], inFile[0]});
        reordered.TokenStore({"four forty"});
        reordered.TokenStore({"two"});
        CBioLegacyTestWriter stores;
        stores.FieldNumList(inFile);
        stores.TokenStore({"two"});
        stores.TokenStore({"four forty"});
        // The original list and stores are replaced by the same list and stores in reverse order.
        // The two are the same length, so the rest of the chunk stays in place.
        chunk.replace(at, stores.bytes.size(), reordered.bytes);
    }
    CBioLegacyTestReader reader(chunk);
    reader->FormatLevel = 1;
    // The order of the list does not matter, but a listed field that is not token-coded is
    // refused.
    QCOMPARE(reg.Load(*reader), ok);
    if (!ok)
    {
        // Refused before any store was read.
        QCOMPARE(reg.TokenStore(0)->TokenCount(), 0u);
        return;
    }
    int length = 0;
    if (listed.contains(440))
        QCOMPARE(QByteArray(reg.TokenStore(0)->TokenText(0, &length), 10), QByteArray("four forty"));
    if (listed.contains(2))
        QCOMPARE(QByteArray(reg.TokenStore(1)->TokenText(0, &length), 3), QByteArray("two"));
    if (listed.isEmpty())
        QCOMPARE(reg.TokenStore(0)->TokenCount(), 0u);
}

void CBioLegacyDataImport_RegTest::savedViews_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("indexVersion");
    QTest::addColumn<bool>("ok");
    // With multi-tagging (generic), saved index versions 3 and 4 load and 5 does not. Without it
    // (lmgeneric), versions 0 and 2 load and 4 does not.
    QTest::newRow("version 4 with multi-tagging") << QByteArray("generic") << 4 << true;
    QTest::newRow("version 3 with multi-tagging") << QByteArray("generic") << 3 << true;
    QTest::newRow("version 5 with multi-tagging") << QByteArray("generic") << 5 << false;
    QTest::newRow("version 4 without") << QByteArray("lmgeneric") << 4 << false;
    QTest::newRow("version 2 without") << QByteArray("lmgeneric") << 2 << true;
    QTest::newRow("version 0 without") << QByteArray("lmgeneric") << 0 << true;
}

void CBioLegacyDataImport_RegTest::savedViews()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, indexVersion);
    QFETCH(bool, ok);
    BioLegacyTestUseEdition(edition);
    CBioLegacyTestWriter w;
    BioLegacyTestWriteSavedIndex(w, indexVersion);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_RegIndex index;
    QCOMPARE(index.Load(*reader), ok);
    if (ok)
        QCOMPARE(reader.Left(), 0);

    for (int version : {0, 1, 2})
    {
        CBioLegacyTestWriter s;
        BioLegacyTestWriteSavedSearch(s, version);
        CBioLegacyTestReader searchReader(s.bytes);
        CBioLegacyDataImport_SavedSearch search;
        // Saved search versions 0 and 1 load; version 2 is refused.
        QCOMPARE(search.Load(*searchReader), version <= 1);
    }

    // Field entries: 478 would name field 481 in an edition without showings.
    for (int field : {0, 477, 478})
    {
        CBioLegacyTestWriter f;
        f.FieldEntry(field);
        CBioLegacyTestReader entryReader(f.bytes);
        // Fields 0 and 477 are skipped in both editions; 478 is skipped only where HAS_SHOWINGS is
        // set.
        QCOMPARE(BioLegacySkipFieldEntry(*entryReader), BioLegacyTestFlag("HAS_SHOWINGS") || field != 478);
    }
    CBioLegacyTestWriter tags;
    tags.U8(0xA7);
    tags.U8(0);
    tags.U32(0);
    tags.U8(1);
    tags.U32(9);
    tags.U8(0);
    tags.U8(0xA4);
    tags.U8(0);
    tags.U16(1);
    CBioLegacyTestReader tagReader(tags.bytes);
    // One buffer holds a tag list followed by a number-flag record, and each skip must succeed.
    QVERIFY(BioLegacySkipTagList(*tagReader));
    QVERIFY(BioLegacySkipNumberFlagRecord(*tagReader));
    CBioLegacyDataImport_RegTransientState state(nullptr);
    // What the two skips leave must not load as a register transient state.
    QVERIFY(!state.Load(*tagReader));
}

void CBioLegacyDataImport_RegTest::recordAccess()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestRegister reg;
    for (int n = 0; n < 6; ++n)
        reg.records[n] = Record(n);
    QVERIFY(LoadRegister(RegisterChunk(reg)));
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(0);
    const int textField = schema.m_textFields.At(0);
    // PeekEnt never parses, so nothing is cached yet.
    QVERIFY(!m_reg.PeekEnt(4));
    std::unique_ptr<CBioLegacyDataImport_FieldVal> value(m_reg.GetFieldValue(4, textField));
    QCOMPARE(static_cast<CBioLegacyDataImport_TextFieldVal&>(*value).m_text, QByteArray("Animal 4"));
    // The single-field read leaves no entity behind and does not touch the recency list.
    QCOMPARE(m_reg.m_loadedCount, 0);
    QVERIFY(!m_reg.m_head);
    CBioLegacyDataImport_Ent* ent = m_reg.GetEnt(4);
    // GetEnt caches its result: a second call and PeekEnt return the same entity.
    QCOMPARE(m_reg.GetEnt(4), ent);
    QCOMPARE(m_reg.PeekEnt(4), ent);
    QCOMPARE(ent->m_recNo, 4);
    QCOMPARE(ent->m_reg, &m_reg);
    QCOMPARE(m_reg.m_loadedCount, 1);
    // -1 and 1048576 are out of range. 6 and 31 lie in cluster 0 but are not present, 32 is in
    // cluster 1, which is never stored, and 1048575 is in range but absent.
    for (int absent : {-1, 6, 31, 32, 1048575, 1048576})
    {
        QVERIFY(!m_reg.GetEnt(absent));
        QVERIFY(!m_reg.PeekEnt(absent));
        QVERIFY(!m_reg.GetFieldValue(absent, textField));
    }
    // An unknown field number gives null.
    QVERIFY(!m_reg.GetFieldValue(4, 999));
}

void CBioLegacyDataImport_RegTest::trimCache()
{
    BioLegacyTestUseEdition("generic");
    BioLegacyTestRegister reg;
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(0);
    // Records with no values keep 20001 of them cheap to write and to parse.
    const QByteArray bare = BioLegacyTestPackRecord(schema, BioLegacyTestRecord());
    for (int n = 0; n < 20001; ++n)
        reg.records[n] = bare;
    QVERIFY(LoadRegister(RegisterChunk(reg)));
    for (int n = 0; n < 20000; ++n)
        QVERIFY(m_reg.GetEnt(n));
    m_reg.TrimCache();
    // A cache of exactly 20000 entities is left as it is.
    QCOMPARE(m_reg.m_loadedCount, 20000);
    CBioLegacyDataImport_Ent* first = m_reg.GetEnt(20000);
    QVERIFY(first);
    m_reg.TrimCache();
    // One more entity brings a trim to at most 10000. The test allows the result to fall short of
    // 10000 by less than 32, the number of slots in one cluster.
    QVERIFY(m_reg.m_loadedCount <= 10000);
    QVERIFY(m_reg.m_loadedCount > 10000 - 32);
    // The least recently used went first; the newest stay.
    QVERIFY(!m_reg.PeekEnt(0));
    QVERIFY(m_reg.PeekEnt(20000));
    // An evicted record is parsed again on demand.
    QVERIFY(m_reg.GetEnt(0));
    QVERIFY(m_reg.PeekEnt(0));
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_RegTest)
#include "BioLegacyDataImport_RegTest.moc"

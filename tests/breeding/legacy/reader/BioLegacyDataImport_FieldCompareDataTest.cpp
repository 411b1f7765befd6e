// Saved sort orders and filters: read byte for byte, checked and dropped; their nesting
// is bounded.
#include "support/VorlinTest.h"

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_FieldCompareData.h"

// Each slot is a Qt Test case; a slot ending in _data supplies the rows, and the slot of the same
// name without it runs once per row.
class CBioLegacyDataImport_FieldCompareDataTest : public QObject
{
    Q_OBJECT
private slots:
    void blocks_data();
    void blocks();
    void everyKindLoads();
    void registersConditionMayBeNone();
    void deepNestingIsRefused();
    void userHighlights_data();
    void userHighlights();
};

// Each row gives raw bytes, whether they are loaded as a filter (EntMatchData) or as a sort order
// (EntCompareData), whether Load must succeed, and for filters the m_match flag expected
// afterwards.
void CBioLegacyDataImport_FieldCompareDataTest::blocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("match");

    // Builds a filter with one condition. commonVersion goes into the part opened by 0x88,
    // tags[kind] and kindVersion open the kind's own part, and rest is its payload. The closing
    // U32 takes the place of the last four bytes of the empty-filter rows, which set m_match, so
    // every row built here expects match false.
    auto condition = [](int commonVersion, int kind, int kindVersion, const QByteArray& rest) {
        CBioLegacyTestWriter w;
        w.U16(0xFD12);
        w.U16(0);
        w.U8(0x8C);
        w.U8(0);
        // Entry count of the filter; the empty-filter rows carry 0 in these two bytes.
        w.U16(1);
        w.U8(0x8F);
        w.U8(0);
        w.U8(kind);
        w.U8(0x88);
        w.U8(commonVersion);
        w.U16(1);
        w.U8(0);
        // Indexed by kind, so kind must stay within 0..8; the rows use 1, 2, 4, 5 and 6.
        static const int tags[] = {0, 0x89, 0x8B, 0x8A, 0x94, 0x92, 0x9E, 0x9B, 0xA3};
        w.U8(tags[kind]);
        w.U8(kindVersion);
        w.Raw(rest);
        w.U32(0);
        return w.bytes;
    };
    // In the sort-order rows the two bytes after 0x87 0 are the key count, as the kind rows below
    // show with a count of 1 followed by 0x90 0 and the kind byte.
    QTest::newRow("empty sort order") << QByteArray("\x11\xFD\x00\x00\x87\x00\x00\x00", 8) << false << true << false;
    // Only header version 0 loads.
    QTest::newRow("sort order version 1") << QByteArray("\x11\xFD\x01\x00\x87\x00\x00\x00", 8) << false << false
                                          << false;
    QTest::newRow("empty filter, match") << QByteArray("\x12\xFD\x00\x00\x8C\x00\x00\x00\x01\x00\x00\x00", 12) << true
                                         << true << true;
    QTest::newRow("empty filter, no match") << QByteArray("\x12\xFD\x00\x00\x8C\x00\x00\x00\x00\x00\x00\x00", 12)
                                            << true << true << false;
    // A single key whose kind byte is 0 or 9 must make Load fail.
    QTest::newRow("sort key of kind 0") << QByteArray("\x11\xFD\x00\x00\x87\x00\x01\x00\x90\x00\x00", 11) << false
                                        << false << false;
    QTest::newRow("sort key of kind 9") << QByteArray("\x11\xFD\x00\x00\x87\x00\x01\x00\x90\x00\x09", 11) << false
                                        << false << false;
    // The common part accepts version 1 but not 2, and the text part likewise accepts version 1
    // but not 2.
    QTest::newRow("common part version 1") << condition(1, 2, 0, QByteArray(1, '\x01')) << true << true << false;
    QTest::newRow("common part version 2") << condition(2, 2, 0, QByteArray(1, '\x01')) << true << false << false;
    QTest::newRow("text version 1") << condition(0, 1, 1, QByteArray("\x00\x00\x00\x00\x02hi", 7)) << true << true
                                    << false;
    QTest::newRow("text version 2") << condition(0, 1, 2, QByteArray("\x00\x00\x00\x00\x02hi", 7)) << true << false
                                    << false;
    // Currency version 1 carries two more bytes before the same amount, so its payload grows from
    // 5 to 7 bytes.
    QTest::newRow("currency version 0") << condition(0, 4, 0, QByteArray("\x01\x10\x00\x00\x00", 5)) << true << true
                                        << false;
    QTest::newRow("currency version 1") << condition(0, 4, 1, QByteArray("\x01\x00\x01\x10\x00\x00\x00", 7)) << true
                                        << true << false;
    QTest::newRow("date version 0") << condition(0, 5, 0, QByteArray("\x01\xD0\x07\x01\x02", 5)) << true << true
                                    << false;
    QTest::newRow("date version 1, presence 2") << condition(0, 5, 1, QByteArray("\x01\x00\x02", 3)) << true << false
                                                << false;
    // The two bytes after the leading 0 are the minute count, low byte first: 0x05A0 is 1440,
    // which loads, and 0x05A1 is 1441, which is refused.
    QTest::newRow("time 1440") << condition(0, 6, 0, QByteArray("\x00\xA0\x05", 3)) << true << true << false;
    QTest::newRow("time 1441") << condition(0, 6, 0, QByteArray("\x00\xA1\x05", 3)) << true << false << false;
    QTest::newRow("BOOL version 1") << condition(0, 2, 1, QByteArray(1, '\x01')) << true << false << false;
    // Byte 11 is the 0x88 written right after the kind: bytes 0 to 10 hold the two U16s, 0x8C, 0,
    // the count, 0x8F, 0 and the kind. Putting 0x89, the text tag, in its place must make Load
    // fail.
    QByteArray wrongCommonTag = condition(0, 4, 0, QByteArray("\x01\x10\x00\x00\x00", 5));
    wrongCommonTag[11] = char(0x89);
    QTest::newRow("currency with a wrong common tag") << wrongCommonTag << true << false << false;
}

// Left() of 0 after a successful Load shows the block was read exactly to its end, with nothing
// left over.
void CBioLegacyDataImport_FieldCompareDataTest::blocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, filter);
    QFETCH(bool, ok);
    QFETCH(bool, match);
    CBioLegacyTestReader reader(bytes);
    if (filter)
    {
        CBioLegacyDataImport_EntMatchData data;
        QCOMPARE(data.Load(*reader), ok);
        if (ok)
        {
            QCOMPARE(data.m_match, match);
            QCOMPARE(reader.Left(), 0);
        }
    }
    else
    {
        CBioLegacyDataImport_EntCompareData data;
        QCOMPARE(data.Load(*reader), ok);
        if (ok)
            QCOMPARE(reader.Left(), 0);
    }
}

// The filter is loaded from the same reader right after the sort order, so it only succeeds if the
// sort order's Load stopped exactly at its own end.
void CBioLegacyDataImport_FieldCompareDataTest::everyKindLoads()
{
    CBioLegacyTestWriter w;
    w.FullSortOrder();
    w.FullFilter();
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_EntCompareData sortOrder;
    QVERIFY(sortOrder.Load(*reader));
    QCOMPARE(sortOrder.m_keys.m_entries.size(), 8);
    QVERIFY(dynamic_cast<CBioLegacyDataImport_RefFieldCompareData*>(sortOrder.m_keys.m_entries[2]));
    CBioLegacyDataImport_EntMatchData filter;
    QVERIFY(filter.Load(*reader));
    QCOMPARE(filter.m_conditions.m_entries.size(), 8);
    QVERIFY(dynamic_cast<CBioLegacyDataImport_IntFieldMatchData*>(filter.m_conditions.m_entries[7]));
    QVERIFY(filter.m_match);
    QCOMPARE(reader.Left(), 0);

    // Entries read before a failure stay with the list.
    QByteArray cut = w.bytes;
    // A third of the bytes ends inside the sort order's keys, after at least one key is complete.
    cut.truncate(cut.size() / 3);
    CBioLegacyTestReader cutReader(cut);
    CBioLegacyDataImport_EntCompareData partial;
    QVERIFY(!partial.Load(*cutReader));
    QVERIFY(!partial.m_keys.m_entries.isEmpty());
}

// The last argument of LoadEntry allows a condition of kind 0: with true it succeeds and leaves
// entry null, with false the same bytes fail. Kind 3 gives a RefFieldMatchData, which the test
// deletes.
void CBioLegacyDataImport_FieldCompareDataTest::registersConditionMayBeNone()
{
    CBioLegacyTestWriter w;
    w.Condition(0);
    w.Condition(0);
    w.Condition(3);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_FieldMatchData* entry = nullptr;
    QVERIFY(CBioLegacyDataImport_FieldMatchData::LoadEntry(*reader, entry, true));
    QVERIFY(!entry);
    QVERIFY(!CBioLegacyDataImport_FieldMatchData::LoadEntry(*reader, entry, false));
    QVERIFY(CBioLegacyDataImport_FieldMatchData::LoadEntry(*reader, entry, false));
    QVERIFY(dynamic_cast<CBioLegacyDataImport_RefFieldMatchData*>(entry));
    delete entry;
}

// Only depth 10 may load; for depth 100000 LoadEntry must come back false.
void CBioLegacyDataImport_FieldCompareDataTest::deepNestingIsRefused()
{
    // Ref keys inside Ref keys: a moderate depth loads, a hostile one is cut off
    // without running out of stack.
    for (int depth : {10, 100000})
    {
        CBioLegacyTestWriter w;
        for (int i = 0; i < depth; ++i)
        {
            // 0x90, 0 and kind 3 open a sort key as in the kind rows of blocks_data. The bytes
            // after it lead into the key written by the next iteration, and SortKey(2) ends the
            // chain.
            w.U8(0x90);
            w.U8(0);
            w.U8(3);
            w.U8(0x83);
            w.U8(0);
            w.U16(0);
            w.U8(0);
            w.U8(0x85);
            w.U8(0);
        }
        w.SortKey(2);
        CBioLegacyTestReader reader(w.bytes);
        CBioLegacyDataImport_FieldCompareData* entry = nullptr;
        QCOMPARE(CBioLegacyDataImport_FieldCompareData::LoadEntry(*reader, entry, false), depth == 10);
        // entry may stay null on failure; deleting a null pointer does nothing.
        delete entry;
    }
    // The same for filter conditions: 0x8F, 0 and kind 3 open a Ref condition, as
    // registersConditionMayBeNone shows, and 0x88 opens its common part as in the condition
    // builder of blocks_data.
    for (int depth : {10, 100000})
    {
        CBioLegacyTestWriter w;
        for (int i = 0; i < depth; ++i)
        {
            w.U8(0x8F);
            w.U8(0);
            w.U8(3);
            w.U8(0x88);
            w.U8(0);
            w.U16(0);
            w.U8(0);
            w.U8(0x8A);
            w.U8(0);
        }
        w.Condition(2);
        CBioLegacyTestReader reader(w.bytes);
        CBioLegacyDataImport_FieldMatchData* entry = nullptr;
        QCOMPARE(CBioLegacyDataImport_FieldMatchData::LoadEntry(*reader, entry, false), depth == 10);
        delete entry;
    }
}

// Versions 0 to 2 are read and version 3 is refused.
void CBioLegacyDataImport_FieldCompareDataTest::userHighlights_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ok");
    QTest::newRow("version 0") << 0 << true;
    QTest::newRow("version 1") << 1 << true;
    QTest::newRow("version 2") << 2 << true;
    QTest::newRow("version 3") << 3 << false;
}

// Each version adds to the one before. Version 1 adds two U32s and a string, and version 2 adds a
// count of 2 and that many records, each holding a full filter. On success SkipUserHighlight must
// end exactly at the last byte.
void CBioLegacyDataImport_FieldCompareDataTest::userHighlights()
{
    QFETCH(int, version);
    QFETCH(bool, ok);
    CBioLegacyTestWriter w;
    w.U16(version);
    w.String("Champions");
    if (version >= 1)
    {
        w.U32(1);
        w.U32(2);
        w.String("gold");
    }
    if (version >= 2)
    {
        w.U32(2);
        for (int i = 0; i < 2; ++i)
        {
            w.U16(0);
            w.FullFilter();
            w.U16(0);
            w.U32(1);
            w.U32(2);
            w.U32(3);
        }
    }
    CBioLegacyTestReader reader(w.bytes);
    QCOMPARE(SkipUserHighlight(*reader), ok);
    if (ok)
        QCOMPARE(reader.Left(), 0);
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_FieldCompareDataTest)
#include "BioLegacyDataImport_FieldCompareDataTest.moc"

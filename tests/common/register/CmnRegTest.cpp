/*
 * Tests of the CCmnReg register base through its CTestReg subclass. They cover loading and saving
 * the binary register body, how record numbers are handed out and repaired, link clearing on
 * deletion, purging of field values on new settings, field-id allocation, signals, index upkeep
 * and equality. CBody writes a body byte by byte through CFixture. Load and Saved run a register
 * through a CDataFileStream, and Names reads an index's key texts in row order. Each slot builds
 * its own registers, so no state passes between tests.
 */
#include "support/VorlinTest.h"

#include <QSignalSpy>

#include "RegFixture.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndexListModel.h"

namespace
{
// The bytes of a register body in the data file's version: the allocator with the
// given bits (two words), then the records, then the end marker.
class CBody
{
public:
    // Counts the set bits of word0 and stores that count as a 64-bit value ahead of the words, so
    // a built body's count always matches its words; for 0x7 the count is 3. Bit n marks record
    // number n+1 as in use, so 0x3 means records 1 and 2. The leading 9 and 0 are the tag and
    // version bytes that the refused-body rows vary.
    CBody(qint32 hint, quint32 word0)
        : m_f(12)
    {
        int bits = 0;
        for (quint32 w = word0; w; w >>= 1)
            bits += w & 1;
        m_f.i8(9).i8(0).i8(7).i8(0).i32(hint).i8(4).i8(0).i64(bits).i32(2).i32(qint32(word0)).i32(0);
    }
    // A record: number, the tag-8 block with one text value of field 5, the test
    // register's own block.
    CBody& record(qint32 recNo, const QString& name, const QString& value = QString(), int parent = 0)
    {
        // An empty value writes a value count of 0. Any other value writes a count of 1 followed
        // by a single text value for field 5.
        m_f.i32(recNo).i8(8).i8(0);
        if (value.isEmpty()) {
            m_f.i32(0);
        } else {
            m_f.i32(1).i32(5).i8(0).i8(0).i32(10).i8(0).str(value);
        }
        // The register's own block is tag 97, version 0, holding the name and the parent record
        // number, where 0 means no parent.
        m_f.i8(97).i8(0).str(name).i32(parent);
        return *this;
    }
    CBody& raw(const QByteArray& bytes)
    {
        m_f.bytes(bytes);
        return *this;
    }
    QByteArray end()
    {
        // A record number of 0 ends the body. open() leaves this out to model data that stops
        // exactly where the marker is due.
        m_f.i32(0);
        return m_f.Bytes();
    }
    QByteArray open() const { return m_f.Bytes(); }

private:
    CFixture m_f;
};

// Returns what CCmnReg::Load returns and, when asked, the stream status after the read, which the
// refused-body rows compare.
bool Load(CCmnReg& reg, const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    CDataFileStream in(bytes);
    const bool ok = reg.Load(in);
    if (status)
        *status = in.status();
    return ok;
}

// Writes the register into a new byte array so that tests can compare it with the bytes they
// loaded.
QByteArray Saved(const CCmnReg& reg)
{
    QByteArray bytes;
    CDataFileStream out(&bytes);
    reg.Save(out);
    return bytes;
}

// For the all index, row order is name order, as the tests below expect.
QStringList Names(const CCmnRegIndex& index)
{
    QStringList names;
    for (int row = 0; row < index.Count(); ++row)
        names << index.EntryAt(row).key.text;
    return names;
}
} // namespace

class CmnRegTest : public QObject
{
    Q_OBJECT

private slots:
    // A body with no records must empty a register that held one, both its store and its all
    // index. The primary field list set up by the subclass survives the load.
    void emptyBody()
    {
        CTestReg reg;
        reg.Add("x");
        QVERIFY(Load(reg, CBody(-1, 0).end()));
        QCOMPARE(reg.RecordCount(), 0);
        QCOMPARE(reg.all.Count(), 0);
        QCOMPARE(reg.PrimaryFieldIds(), QList<int>{-1}); // the primary fields stay
        // Written back as read.
        CTestReg fresh;
        // A fresh register writes its allocator with a bit count of 0 and no words (a word count
        // of 0), then the end marker.
        QCOMPARE(Saved(fresh), CFixture(12).i8(9).i8(0).i8(7).i8(0).i32(-1).i8(4).i8(0).i64(0).i32(0).i32(0).Bytes());
    }

    void bodyRoundTrip()
    {
        // 0x7 marks records 1 to 3, matching the three records, and record 3's parent is 1. Saving
        // must reproduce the input byte for byte, and the next free number after 1 to 3 is 4.
        const QByteArray bytes = CBody(-1, 0x7).record(1, "Fred", "black").record(2, "Ann").record(3, "Zed", "", 1).end();
        CTestReg reg;
        QDataStream::Status status;
        QVERIFY(Load(reg, bytes, &status));
        QCOMPARE(status, QDataStream::Ok);
        QCOMPARE(reg.RecordCount(), 3);
        QCOMPARE(reg.Get(1)->Value(5, CmnDataType_String), QVariant(QString("black")));
        QCOMPARE(reg.Get(3)->parent, 1);
        QCOMPARE(Names(reg.all), (QStringList{"Ann", "Fred", "Zed"}));
        QCOMPARE(Saved(reg).toHex(), bytes.toHex());
        QCOMPARE(reg.Add("New"), 4);
    }

    // Each row is a body that Load must refuse, with the stream status expected afterwards and how
    // many of its records survive. Records read before the bad part are kept: in the tagged-9 row,
    // record 1 is read before the second record's block fails.
    void refusedBodies_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("records");
        QTest::newRow("tag 8") << CFixture(12).i8(8).i8(0).Bytes() << int(QDataStream::Ok) << 0;
        QTest::newRow("version 1") << CFixture(12).i8(9).i8(1).Bytes() << int(QDataStream::Ok) << 0;
        QTest::newRow("record block tagged 9")
            << CBody(-1, 0x3).record(1, "A").raw(CFixture(12).i32(2).i8(9).i8(0).i32(0).Bytes()).end()
            << int(QDataStream::Ok) << 1;
        QTest::newRow("own block version 1")
            << CBody(-1, 0x1).raw(CFixture(12).i32(1).i8(8).i8(0).i32(0).i8(97).i8(1).Bytes()).end()
            << int(QDataStream::Ok) << 0;
        QTest::newRow("bad typed value") << CBody(-1, 0x1).raw(CFixture(12).i32(1).i8(8).i8(0).i32(1).i32(5).i8(1).Bytes()).end()
                                         << int(QDataStream::ReadCorruptData) << 0;
        // The stored bit count says 3 but the single word holds one set bit, so the allocator is
        // taken as corrupt.
        QTest::newRow("damaged allocator")
            << CFixture(12).i8(9).i8(0).i8(7).i8(0).i32(-1).i8(4).i8(0).i64(3).i32(2).i32(1).i32(0).i32(0).Bytes()
            << int(QDataStream::ReadCorruptData) << 0;
        QTest::newRow("negative record number") << CBody(-1, 0x1).record(1, "A").record(-4, "B").end()
                                                << int(QDataStream::ReadCorruptData) << 1;
        QTest::newRow("record number far beyond any register")
            << CBody(-1, 0x1).record(2000000000, "B").end() << int(QDataStream::ReadCorruptData) << 0;
        QTest::newRow("no end marker") << CBody(-1, 0x1).record(1, "A").open() << int(QDataStream::ReadPastEnd) << 1;
        // A value count of 0x7fffffff with no values after it ends the read as ReadPastEnd.
        QTest::newRow("value count 2^31") << CBody(-1, 0x1).raw(CFixture(12).i32(1).i8(8).i8(0).i32(0x7fffffff).Bytes()).end()
                                          << int(QDataStream::ReadPastEnd) << 0;
    }
    void refusedBodies()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, records);
        // The register starts with one record, so each row also shows that a refused load discards
        // what was there before; records counts only what came from the bad body.
        CTestReg reg;
        reg.Add("old");
        QDataStream::Status after;
        QVERIFY(!Load(reg, bytes, &after));
        QCOMPARE(int(after), status);
        QCOMPARE(reg.RecordCount(), records);
        // The indexes stay empty, unless the data merely ended where the end marker
        // was due (then the end was taken as read and the indexes rebuilt).
        if (QByteArray(QTest::currentDataTag()) != "no end marker")
            QCOMPARE(reg.all.Count(), 0);
        // Whatever was read, a new record never takes a stored record's number.
        const int recNo = reg.Add("new");
        QCOMPARE(reg.Get(recNo)->name, QString("new"));
        QCOMPARE(reg.RecordCount(), records + 1);
    }

    // Every proper prefix of a valid body, from the empty array up to one byte short of the end
    // marker, must make Load fail. The failing length is printed with the message.
    void everyTruncationFails()
    {
        const QByteArray bytes = CBody(-1, 0x7).record(1, "Fred", "black").record(2, "Ann").record(3, "Zed").end();
        for (int n = 0; n < bytes.size(); ++n) {
            CTestReg reg;
            QVERIFY2(!Load(reg, bytes.left(n)), qPrintable(QString::number(n)));
        }
    }

    // A damaged file stores two records under one number: neither is lost, the later
    // one gets a free number, and the register says so.
    void recordsSharingANumberAreBothKept()
    {
        CTestReg reg;
        // 1 << 6 marks only record 7. The first copy keeps 7 and the others take the next free
        // numbers, 8 and 9; renumbering is not counted as reconciling, and the allocator then
        // gives out 10.
        QVERIFY(Load(reg, CBody(-1, 1 << 6).record(7, "first").record(7, "second").record(7, "third").end()));
        QCOMPARE(reg.RecordCount(), 3);
        QCOMPARE(reg.Get(7)->name, QString("first"));
        QCOMPARE(reg.LoadRepairs().renumbered, (QVector<int>{8, 9}));
        QCOMPARE(reg.Get(8)->name, QString("second"));
        QCOMPARE(reg.Get(9)->name, QString("third"));
        QCOMPARE(Names(reg.all), (QStringList{"first", "second", "third"}));
        QCOMPARE(reg.LoadRepairs().reconciledNumbers, 0);
        QCOMPARE(reg.Add("fourth"), 10);

        // The next clean load forgets the repairs.
        QVERIFY(Load(reg, CBody(-1, 1 << 6).record(7, "only").end()));
        QVERIFY(reg.LoadRepairs().renumbered.isEmpty());
        QCOMPARE(reg.RecordCount(), 1);
    }

    // The stored allocator and the stored records disagree: the register makes them
    // agree so that no later addition overwrites a record.
    void allocatorIsReconciledWithTheRecords()
    {
        // Records 1 and 3 stored, the allocator says 1 and 2.
        CTestReg reg;
        QVERIFY(Load(reg, CBody(-1, 0x3).record(1, "one").record(3, "three").end()));
        QCOMPARE(reg.UsedRecNos(), (QVector<int>{1, 3}));
        QCOMPARE(Names(reg.all), (QStringList{"one", "three"}));
        QCOMPARE(reg.LoadRepairs().reconciledNumbers, 2); // 3 marked in use, 2 freed
        // The freed number 2 is handed out first, then 4, since 3 now counts as used.
        QCOMPARE(reg.Add("two"), 2);
        QCOMPARE(reg.Add("four"), 4);
        QCOMPARE(reg.Get(3)->name, QString("three"));

        // The allocator's hint points at a stored record.
        CTestReg hinted;
        // Hint 0, no allocator words and one stored record count as one repair; the next addition
        // takes 2 and leaves record 1 untouched.
        QVERIFY(Load(hinted, CBody(0, 0x0).record(1, "one").end()));
        QCOMPARE(hinted.LoadRepairs().reconciledNumbers, 1);
        QCOMPARE(hinted.Add("two"), 2);
        QCOMPARE(hinted.Get(1)->name, QString("one"));
        QVERIFY(!hinted.GetRecord(3));
    }

    void numbering()
    {
        CTestReg reg;
        // Add gives the lowest free number, so number 1 is reused once record 1 is deleted.
        QCOMPARE(reg.Add("a"), 1);
        QCOMPARE(reg.Add("b"), 2);
        QVERIFY(reg.DeleteRecord(1, true));
        QCOMPARE(reg.Add("c"), 1);
        QVERIFY(!reg.DeleteRecord(5, true));
        QVERIFY(!reg.GetRecord(5));
        QVERIFY(!reg.GetRecord(0));
        // A null record is refused with 0, and number 0 never names a record.
        QCOMPARE(reg.AddRecord(QSharedPointer<CCmnRegRecord>(), true), 0);
        // Quiet additions still take a number from the allocator (3 here), and quiet removal frees
        // it, since d gets 3 again. A second removal of the same number fails.
        const int quiet = reg.AddRecordQuietly(reg.Make("quiet"));
        QCOMPARE(quiet, 3);
        QCOMPARE(reg.all.Count(), 2); // quiet additions skip the indexes
        QVERIFY(reg.RemoveRecordQuietly(quiet));
        QVERIFY(!reg.RemoveRecordQuietly(quiet));
        QCOMPARE(reg.Add("d"), 3);
    }

    void deletionClearsLinks()
    {
        CTestReg reg;
        for (int i = 1; i <= 9; ++i)
            reg.Add(QString("r%1").arg(i), i == 7 ? 5 : 0);
        reg.referenceCalls.clear();
        // Deleting record 5 asks the subclass about each remaining record in ascending order,
        // logged as (record, deleted) pairs. Record 7's parent link to 5 is cleared to 0.
        QVERIFY(reg.DeleteRecord(5, true));
        QVector<QPair<int, int>> expected;
        for (int i : {1, 2, 3, 4, 6, 7, 8, 9})
            expected.append(qMakePair(i, 5));
        QCOMPARE(reg.referenceCalls, expected);
        QCOMPARE(reg.Get(7)->parent, 0);

        // A subclass that knows its links is only asked about those records.
        CTestReg linked;
        linked.keepChildren = true;
        for (int i = 1; i <= 9; ++i)
            linked.Add(QString("r%1").arg(i), i >= 7 ? 5 : 0);
        linked.referenceCalls.clear();
        QVERIFY(linked.DeleteRecord(5, true));
        QCOMPARE(linked.referenceCalls, (QVector<QPair<int, int>>{{7, 5}, {8, 5}, {9, 5}}));
    }

    // A purge drops only the values of field ids that the new settings add, so a new field starts
    // empty; values of removed or unknown fields stay in the records.
    void purgeOnNewSettings()
    {
        CTestReg reg;
        CCmnRegFieldsSettings settings;
        CCmnRegUserFieldList users;
        users.Add("Old", CCmnRegUserField(11, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        reg.SetFieldsSettings(settings, true);

        const int recNo = reg.Add("a");
        reg.Get(recNo)->SetValue(11, CmnDataType_String, QString("kept"));
        reg.Get(recNo)->SetValue(12, CmnDataType_String, QString("stale"));
        reg.Get(recNo)->SetValue(13, CmnDataType_String, QString("other"));

        // Field 11 goes, field 12 comes: the stale value of 12 goes, 11's stays.
        users.RemoveAt(0);
        users.Add("New", CCmnRegUserField(12, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        reg.SetFieldsSettings(settings, true);
        QCOMPARE(reg.Get(recNo)->Value(11, CmnDataType_String), QVariant(QString("kept")));
        QVERIFY(!reg.Get(recNo)->Value(12, CmnDataType_String).isValid());
        QCOMPARE(reg.Get(recNo)->Value(13, CmnDataType_String), QVariant(QString("other")));
        QVERIFY(reg.FieldsSettings() == settings);

        // Without purge nothing is removed.
        reg.Get(recNo)->SetValue(14, CmnDataType_String, QString("x"));
        users.Add("Newer", CCmnRegUserField(14, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        reg.SetFieldsSettings(settings, false);
        QCOMPARE(reg.Get(recNo)->Value(14, CmnDataType_String), QVariant(QString("x")));
    }

    void nextUnusedUserFieldId_data()
    {
        // What refers to field ids: the user fields, a value left in a record, the
        // stored field order, a manual layout. The highest of them is taken, so that
        // a new field inherits nothing; system field ids are negative and never count.
        QTest::addColumn<QList<int>>("userFields");
        QTest::addColumn<int>("valueId");
        QTest::addColumn<int>("orderId");
        QTest::addColumn<int>("layoutId");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty register") << QList<int>{} << 0 << 0 << 0 << 1;
        QTest::newRow("after the highest field") << QList<int>{3, 1} << 0 << 0 << 0 << 4;
        QTest::newRow("a deleted field's value") << QList<int>{3} << 9 << 0 << 0 << 10;
        QTest::newRow("system values") << QList<int>{} << -103 << 0 << 0 << 1;
        QTest::newRow("the stored field order") << QList<int>{2} << 0 << 6 << 0 << 7;
        QTest::newRow("a manual layout") << QList<int>{2} << 0 << 0 << 8 << 9;
        // At the largest int, the expected id is that same value, with no overflow past it.
        QTest::newRow("the largest id") << QList<int>{} << 2147483647 << 0 << 0 << 2147483647;
    }

    void nextUnusedUserFieldId()
    {
        QFETCH(QList<int>, userFields);
        QFETCH(int, valueId);
        QFETCH(int, orderId);
        QFETCH(int, layoutId);
        QFETCH(int, expected);
        // Two records are added so that the leftover value sits in the second one; a zero column
        // means that source is not set up.
        CTestReg reg;
        CCmnRegFieldsSettings settings;
        CCmnRegUserFieldList users;
        for (int id : userFields)
            users.Add(QString("F%1").arg(id), CCmnRegUserField(id, CCmnRegFieldConf(), CCmnRegFieldContexts()));
        settings.SetUserFields(users);
        if (orderId)
            settings.SetFieldOrder(QList<int>{orderId});
        if (layoutId)
        {
            // The manual layout is set only after automatic layout selection is turned off.
            settings.SetAutoSelectLayout(false);
            settings.SetManualSelectLayout({{layoutId, false}});
        }
        reg.SetFieldsSettings(settings, false);
        reg.Add("a");
        const int recNo = reg.Add("b");
        if (valueId)
            reg.Get(recNo)->SetValue(valueId, CmnDataType_String, QString("left"));
        QCOMPARE(reg.NextUnusedUserFieldId(), expected);
    }

    // Adding, replacing, deleting and loading through the base class must emit neither RegModified
    // nor RegRecordNotification.
    void baseOperationsEmitNothing()
    {
        CTestReg reg;
        QSignalSpy modified(&reg, &CCmnReg::RegModified);
        QSignalSpy notified(&reg, &CCmnReg::RegRecordNotification);
        const int recNo = reg.Add("a");
        reg.ReplaceRecord(recNo, reg.Make("b"), true);
        reg.DeleteRecord(recNo, true);
        Load(reg, CBody(-1, 1).record(1, "x").end());
        QCOMPARE(modified.count(), 0);
        QCOMPARE(notified.count(), 0);
    }

    void replaceKeepsTheIndexCurrent()
    {
        CTestReg reg;
        reg.Add("b");
        reg.Add("c");
        // Record 2 becomes a, and with the update flag the all index is re-sorted to a, b.
        reg.ReplaceRecord(2, reg.Make("a"), true);
        QCOMPARE(Names(reg.all), (QStringList{"a", "b"}));
        reg.ReplaceRecord(1, reg.Make("z"), false); // without update: the store only
        QCOMPARE(Names(reg.all), (QStringList{"a", "b"}));
        QCOMPARE(reg.Get(1)->name, QString("z"));
        reg.ReplaceRecord(9, reg.Make("q"), true); // no such record: nothing
        QVERIFY(!reg.GetRecord(9));
        QCOMPARE(reg.RecordCount(), 2);
    }

    void bulkProtocol()
    {
        // Bulk order: clear the records, indexes and metadata, add with index updates off, then
        // rebuild. The all index stays empty until RebuildIndexes, then holds the names in order,
        // and numbering continues at 5 after the four additions.
        CTestReg reg;
        reg.Add("old");
        reg.ClearRecords();
        reg.ResetIndexes();
        reg.ClearMetadata();
        for (const char* name : {"d", "b", "a", "c"})
            reg.Add(name, 0, false);
        QCOMPARE(reg.all.Count(), 0);
        reg.RebuildIndexes();
        reg.RebuildMetadata();
        QCOMPARE(Names(reg.all), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(reg.Add("e"), 5);
    }

    void resetAndPrimaryFields()
    {
        CTestReg reg;
        // Primary field -1 is an integer whose name and key are both ID.
        QCOMPARE(reg.PrimaryFieldIds(), QList<int>{-1});
        QCOMPARE(reg.PrimaryFieldConfs().at(0).second.nType, CmnRegFieldType_Integer);
        QCOMPARE(reg.PrimaryFieldConfs().at(0).second.nOptions, 0x000C0000);
        QCOMPARE(reg.PrimaryFieldName(-1, true), QString("ID"));
        QCOMPARE(reg.PrimaryFieldKey(-1), QString("ID"));
        QCOMPARE(reg.PrimaryFieldName(-2, false), QString());
        // With false as the second argument, lookup ignores case. With true, ID gives 0, the same
        // result as a name with no match such as IDs.
        QCOMPARE(reg.PrimaryFieldIdByName("id", false), -1);
        QCOMPARE(reg.PrimaryFieldIdByName("ID", true), 0);
        QCOMPARE(reg.PrimaryFieldIdByName("IDs", false), 0);
        // Added primary fields follow the existing ones in order and double as the system fields.
        // Reset empties both lists and the records, and numbering restarts at 1.
        reg.AddPrimaryFieldConf(-101, CCmnRegFieldConf());
        QCOMPARE(reg.PrimaryFieldIds(), (QList<int>{-1, -101}));
        QCOMPARE(reg.SystemFieldIds(), reg.PrimaryFieldIds());
        reg.Add("a");
        reg.Reset();
        QVERIFY(reg.PrimaryFieldIds().isEmpty());
        QVERIFY(reg.SystemFieldIds().isEmpty());
        QCOMPARE(reg.RecordCount(), 0);
        QCOMPARE(reg.all.Count(), 1); // the subclass resets its indexes itself
        QCOMPARE(reg.Add("b"), 1);
    }

    void equality()
    {
        // Registers compare records by object, not by contents. Sharing one record object makes
        // two registers equal; an equal copy in another object does not; and two loads of the same
        // bytes create distinct objects.
        CTestReg a;
        CTestReg b;
        QVERIFY(a == b);
        const QSharedPointer<CCmnRegRecord> shared = a.Make("x");
        a.AddRecord(shared, true);
        b.AddRecord(shared, true);
        QVERIFY(a == b);
        b.ReplaceRecord(1, b.Make("x"), true); // equal contents, another object
        QVERIFY(a != b);

        const QByteArray bytes = CBody(-1, 1).record(1, "x").end();
        CTestReg c;
        CTestReg d;
        QVERIFY(Load(c, bytes));
        QVERIFY(Load(d, bytes));
        QVERIFY(c != d);
    }
};

// Runs the slots of CmnRegTest. The moc include supplies the meta-object code that Q_OBJECT needs
// for a class declared in a .cpp file.
VORLIN_TEST_MAIN(CmnRegTest)
#include "CmnRegTest.moc"

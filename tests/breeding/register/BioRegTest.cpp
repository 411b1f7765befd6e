// The animal register: construction and clearing, its stored record, damaged input,
// links to missing parents, the four sex indexes and their accent folding, the
// inbuilt fields by id and by name, renditions and export values, deletion and parent
// links with their notifications.
#include "support/VorlinTest.h"

#include <QSignalSpy>

#include "BioRegFixture.h"
#include "common/dates/CmnDate.h"
#include "common/register/CmnRegIndexListModel.h"
#include "common/widgets/CmnDataType.h"

using namespace BioRegTest;

// Tests the animal register by building registers with the fixture helpers (AddAnimals,
// WriteRegister, ReadStream, UseSet), running them through adds, replacements, deletions, writes
// and reads, and checking fixed expectations. Those expectations cover the record numbers in the
// four filtered indexes, field names and keys, renditions, export values and the signals sent.
// Filter 0 lists all animals, 1 males, 2 females and 3 animals of unset sex, as the sexIndexes
// rows show. Before each slot, init selects the dog wording, which the expected names and messages
// rely on. The metatype declaration lets lists of SAnimal serve as QFETCH columns.
Q_DECLARE_METATYPE(BioRegTest::SAnimal)

namespace
{
// Builds bytes from a hex literal written with spaces between groups for readability; the spaces
// are removed before decoding, so "63 00" gives the two bytes 0x63 and 0x00.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Lists an index's record numbers in row order. Two indexes therefore compare equal only when they
// hold the same animals in the same sorted order, and an empty index gives an empty vector.
QVector<int> IndexRecNos(const CCmnRegIndex* index)
{
    QVector<int> recNos;
    for (int row = 0; row < index->Count(); ++row)
        recNos << index->EntryAt(row).nRecNo;
    return recNos;
}

// The notifications a register sent, as "recNo:kind", and how many RegModified.
class CNotices
{
public:
    // The spies start listening at construction, so only signals sent after this point are
    // counted; that is why the tests build CNotices after AddFamily.
    explicit CNotices(CBioReg& reg)
        : m_records(&reg, &CCmnReg::RegRecordNotification)
        , m_modified(&reg, &CCmnReg::RegModified)
    {
    }
    // Argument 1 of each notification is read as the record number and argument 2 as the kind. In
    // the tests below, kind 101 accompanies a sire change and 102 a dam change.
    QStringList Records() const
    {
        QStringList list;
        for (const QList<QVariant>& args : m_records)
            list << QStringLiteral("%1:%2").arg(args.at(1).toInt()).arg(args.at(2).toInt());
        return list;
    }
    // Counts every RegModified emission, one per change in the deletion and parent tests below.
    int Modified() const { return m_modified.count(); }

private:
    // Records each RegRecordNotification with its full argument list, in emission order.
    QSignalSpy m_records;
    QSignalSpy m_modified;
};

// A small family: 1 Max (male), 2 Bella (female), 3 Rex and 4 Luna (their children),
// 5 Zoé (sex not set), 6 Ace (child of Rex and Luna).
void AddFamily(CBioReg& reg)
{
    // Each entry is name, sex, sire, dam, with sex 1 male, 2 female and 0 unset. Rex lists 1 and 2
    // as parents, which relies on the animals being numbered in list order.
    AddAnimals(reg, {{"Max", 1, 0, 0},
                     {"Bella", 2, 0, 0},
                     {"Rex", 1, 1, 2},
                     {"Luna", 2, 1, 2},
                     {QStringLiteral("Zo\u00e9"), 0, 0, 0},
                     {"Ace", 1, 3, 4}});
}
} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that its
// namesake then reads with QFETCH and QTEST.
class CBioRegTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all slots so that date values passed through QVariant, as Rex's date of
    // birth in the round trip, are registered with the meta-type system.
    void initTestCase() { CmnRegisterDateMetaType(); }
    // Every slot starts from the dog wording, because expected texts such as "Dam", "dogs" and
    // "Male" depend on it; slots that need birds or people switch with UseSet themselves.
    void init() { UseSet(BioTerminology_Dogs); }

    // Clear must return a register to exactly the state its constructor gave, including the field
    // settings passed in, the display settings, the empty indexes and record numbering restarting
    // at 1.
    void constructionAndClearGiveTheSameState()
    {
        const CCmnRegFieldsSettings& defaults = BioDefaultRegFieldsSettings();
        CBioReg reg(defaults);

        // The fresh state: the system field ids are the name (-101) and the ID (-1), the first
        // primary field is word-wrapped text without a private lookup list, and the second is an
        // integer. All four filtered indexes are empty and no children index is built.
        const auto checkFresh = [&reg, &defaults] {
            QCOMPARE(reg.RecordCount(), 0);
            QVERIFY(reg.FieldsSettings() == defaults);
            QCOMPARE(reg.SystemFieldIds(), (QList<int>{-101, -1}));
            QCOMPARE(reg.PrimaryFieldConfs().at(0).second.nType, CmnRegFieldType_Text);
            QVERIFY(!reg.PrimaryFieldConfs().at(0).second.HasOption(RegFieldOpt_PrivateLookupList));
            QVERIFY(reg.PrimaryFieldConfs().at(0).second.HasOption(RegFieldOpt_WordWrap));
            QCOMPARE(reg.PrimaryFieldConfs().at(1).second, CCmnRegFieldConf(CmnRegFieldType_Integer, 0));
            for (int filter = 0; filter <= 3; ++filter)
                QCOMPARE(reg.Index(filter)->Count(), 0);
            QVERIFY(reg.NameDisplaySettings() == CBioRegNameDisplaySettings());
            QVERIFY(!reg.ChildrenIndexValid());
        };
        checkFresh();

        AddFamily(reg);
        // Max (1) has three descendants: Rex and Luna as children and Ace through them.
        QCOMPARE(reg.Descendants(1, false).size(), 3);
        CBioRegNameDisplaySettings display;
        display.fIncludeSuffix = false;
        reg.SetNameDisplaySettings(display);
        // Both settings are moved away from their fresh values, so the second checkFresh proves
        // that Clear restores them.
        reg.SetFieldsSettings(CCmnRegFieldsSettings(), false);

        reg.Clear();
        checkFresh();
        // Six numbers were handed out before Clear, yet the next new record gets number 1 again.
        QCOMPARE(reg.AddNewRecord(QStringLiteral("Again"), true), 1);
    }

    void registerRecordRoundTrip()
    {
        CBioReg reg(BioDefaultRegFieldsSettings());
        AddFamily(reg);
        CBioRegRecord* rex = reg.Animal(3);
        rex->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH"));
        rex->SetValue(BioRegField_DateOfBirth, CmnDataType_Date,
                      QVariant::fromValue(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 3, 5, 2020)));
        rex->Photo().fileName = QStringLiteral("rex.jpg");
        reg.DeleteRecord(2, true); // a free number inside the allocator

        // Writing twice must give identical bytes, so a write neither depends on nor changes the
        // register's state.
        const QByteArray bytes = WriteRegister(reg);
        // The stream must open with these fixed header bytes, so a change to the start of the
        // format fails here first.
        QVERIFY(bytes.startsWith(Hex("63 00 09 00 07 00")));
        QCOMPARE(WriteRegister(reg), bytes);

        CBioReg loaded(BioDefaultRegFieldsSettings());
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        *in >> loaded;
        // An Ok status together with atEnd means the reader consumed exactly what the writer
        // produced, no more and no less.
        QCOMPARE(in->status(), QDataStream::Ok);
        QVERIFY(in->atEnd());
        // Deleting Bella with the update flag cleared Rex's and Luna's dam links before writing,
        // so nothing points to a missing animal on reading.
        QCOMPARE(loaded.MissingParentLinksCleared(), 0);
        QCOMPARE(loaded.MissingParentLinksMessage(), QString());
        // The allocator must come back equal, including the free number 2 left by the deletion, or
        // later new records would be numbered differently.
        QVERIFY(loaded.Allocator() == reg.Allocator());
        QCOMPARE(loaded.UsedRecNos(), reg.UsedRecNos());
        // Each record is compared by value; on failure the record number is printed to show which
        // animal differs.
        for (int recNo : reg.UsedRecNos())
            QVERIFY2(*loaded.Animal(recNo) == *reg.Animal(recNo), qPrintable(QString::number(recNo)));
        for (int filter = 0; filter <= 3; ++filter)
            QCOMPARE(IndexRecNos(loaded.Index(filter)), IndexRecNos(reg.Index(filter)));
        // Bella's deletion leaves Max's line intact: Rex, Luna and Ace are still his descendants.
        QCOMPARE(loaded.Descendants(1, false).size(), 3);
        // Writing the loaded register gives the original bytes again, which closes the round trip.
        QCOMPARE(WriteRegister(loaded), bytes);
    }

    // A register large enough that its list of names is sorted in parts while it is
    // read, with names that differ only in case and accents and a number left free:
    // its lists are those of the register it was written from.
    void largeRegisterReadListsAsTheWrittenOne()
    {
        // The stems pair names that differ only in case, accents, a sharp s or surrounding spaces,
        // so the sort order must handle each of these the same way after reading.
        const QStringList stems = {"Rex", "rex", "Émile", "Emile", "STRASSE", "Straße", "  Ann  Lee", "Zoé"};
        CBioReg reg(BioDefaultRegFieldsSettings());
        QList<SAnimal> animals;
        // Names combine stem i % 8 with i % 997 and sexes cycle through 0, 1 and 2. The pair of
        // remainders repeats every 7,976 animals, so identical names recur about five times and
        // must keep the same relative order after reading.
        for (int i = 0; i < 40000; ++i)
            animals.append({stems.at(i % stems.size()) + QString::number(i % 997), i % 3, 0, 0});
        // Added with the flag off and then indexed by a single RebuildIndexes call, as the bulk
        // fill below also does.
        AddAnimals(reg, animals, false);
        reg.RebuildIndexes();
        // Deleting one animal leaves a free number in the middle, so reading must cope with a gap;
        // 40,000 minus one gives the 39,999 checked next.
        QVERIFY(reg.DeleteRecord(20000, true));
        CBioReg loaded(BioDefaultRegFieldsSettings());
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(reg)));
        QVERIFY(loaded.Read(*in));
        QCOMPARE(loaded.Index(0)->Count(), 39999);
        for (int filter = 0; filter <= 3; ++filter)
            QCOMPARE(IndexRecNos(loaded.Index(filter)), IndexRecNos(reg.Index(filter)));
    }

    // A register read from a file makes its lists by sex when they are first asked
    // for: what was added, changed or deleted before then is in them as in the lists
    // of a register that had them all along.
    void indexesBySexOfAReadRegister()
    {
        CBioReg source(BioDefaultRegFieldsSettings());
        AddFamily(source);
        const QByteArray bytes = WriteRegister(source);
        CBioReg eager(BioDefaultRegFieldsSettings());
        CBioReg lazy(BioDefaultRegFieldsSettings());
        // Both registers read the same bytes. The only difference is that eager asks for its sex
        // lists straight away, while lazy does not until after the edits.
        for (CBioReg* reg : {&eager, &lazy}) {
            QScopedPointer<QDataStream> in(ReadStream(bytes));
            *in >> *reg;
            QCOMPARE(in->status(), QDataStream::Ok);
        }
        // Asking for filters 1 to 3 builds those lists now, so every later edit reaches them one
        // by one.
        for (int filter = 1; filter <= 3; ++filter)
            QVERIFY(eager.Index(filter));
        // The same three edits go to both registers: Abby is added as a female and gets number 7,
        // Rex's sex is unset, and Luna (4) is deleted.
        for (CBioReg* reg : {&eager, &lazy}) {
            QSharedPointer<CBioRegRecord> added = QSharedPointer<CBioRegRecord>::create(QStringLiteral("Abby"), reg);
            added->SetSex(2);
            reg->AddRecord(added, true);
            QSharedPointer<CBioRegRecord> changed = QSharedPointer<CBioRegRecord>::create(*reg->Animal(3));
            changed->SetSex(0);
            reg->ReplaceRecord(3, changed, true);
            QVERIFY(reg->DeleteRecord(4, true));
        }
        QCOMPARE(lazy.FirstRecordNo(2), 7); // Abby, made from the all-animals list now
        for (int filter = 0; filter <= 3; ++filter)
            QCOMPARE(IndexRecNos(lazy.Index(filter)), IndexRecNos(eager.Index(filter)));
        QCOMPARE(IndexRecNos(lazy.Index(3)), (QVector<int>{3, 5})); // Rex, Zoé

        // A list showing one of them keeps it through the next read.
        CCmnRegIndexListModel males;
        males.SetIndex(lazy.Index(1));
        // Reading the original bytes again discards the edits, so Rex is male again and the model,
        // still attached, sees three males.
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        *in >> lazy;
        QCOMPARE(males.rowCount(), 3);
        QCOMPARE(IndexRecNos(lazy.Index(1)), (QVector<int>{6, 1, 3})); // Ace, Max, Rex
        males.SetIndex(nullptr);
    }

    // A register filled in bulk (as an import fills it) fills only its list of all
    // animals; the lists by sex and the drop-down lists are made when first asked for
    // and then hold what those of a register filled one animal at a time hold. A list
    // by sex that a view shows is filled with the list of all animals.
    void listsDeferredAfterABulkFill()
    {
        CBioReg eager(BioDefaultRegFieldsSettings());
        AddFamily(eager);
        // Rex gets a title through a replacement, so that eager's field-value lists hold something
        // the bulk register must reproduce.
        QSharedPointer<CBioRegRecord> titled = QSharedPointer<CBioRegRecord>::create(*eager.Animal(3));
        titled->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH"));
        eager.ReplaceRecord(3, titled, true);

        CBioReg bulk(BioDefaultRegFieldsSettings());
        // Mirrors an import: records and indexes are emptied, each animal is copied in with the
        // update flag off, and the deferral is requested last, after all records are in.
        const auto fill = [&bulk, &eager] {
            bulk.ClearRecords();
            bulk.ResetIndexes();
            for (int recNo : eager.UsedRecNos())
                bulk.AddRecord(QSharedPointer<CBioRegRecord>::create(*eager.Animal(recNo)), false);
            bulk.DeferListsUntilAsked();
        };
        fill();
        // Straight after the fill only the all-animals index exists; the sex lists are not built
        // yet.
        QCOMPARE(bulk.AllIndexes(), (QList<CCmnRegIndex*>{bulk.Index(0)}));
        // Once rebuilt, the bulk register's metadata and every filtered list match those of the
        // register filled one record at a time.
        bulk.RebuildIndexes();
        QVERIFY(bulk.Metadata() == eager.Metadata());
        for (int filter = 0; filter <= 3; ++filter)
            QCOMPARE(IndexRecNos(bulk.Index(filter)), IndexRecNos(eager.Index(filter)));

        CCmnRegIndexListModel males;
        // With a model showing the males list, the next fill keeps all four indexes instead of
        // dropping the sex lists, so the pointer the model holds stays valid.
        males.SetIndex(bulk.Index(1));
        fill();
        QCOMPARE(bulk.AllIndexes().size(), 4);
        bulk.RebuildIndexes();
        // After rebuilding, the model shows Max, Rex and Ace, the same males as in eager.
        QCOMPARE(males.rowCount(), 3);
        QCOMPARE(IndexRecNos(bulk.Index(1)), IndexRecNos(eager.Index(1)));
        males.SetIndex(nullptr);
    }

    void savingWritesRecordsInAscendingOrder()
    {
        // The same records, stored through different histories, give the same bytes.
        CBioReg forward(CCmnRegFieldsSettings{});
        CBioReg backward(CCmnRegFieldsSettings{});
        // The forward register names each record as it is created. The backward one creates 300
        // blank records and then replaces them from 300 down to 1, so the two reach the same
        // content by opposite orders.
        for (int i = 1; i <= 300; ++i)
            forward.AddNewRecord(QStringLiteral("A%1").arg(i), true);
        for (int i = 1; i <= 300; ++i)
            backward.AddNewRecord(QString(), true);
        for (int i = 300; i >= 1; --i)
            backward.ReplaceRecord(i, QSharedPointer<CBioRegRecord>(new CBioRegRecord(QStringLiteral("A%1").arg(i), &backward)), true);
        const QByteArray bytes = WriteRegister(forward);
        // Equal bytes show that the write order comes from the record numbers, not from the order
        // of insertion or replacement.
        QCOMPARE(WriteRegister(backward), bytes);

        // Record numbers follow each other upwards in the body.
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        // The stream opens with two pairs of one-byte tag and version, then the allocator, then
        // the records; these reads only step past the header.
        qint8 tag, version, bodyTag, bodyVersion;
        *in >> tag >> version >> bodyTag >> bodyVersion;
        CCmnRegRecordIdAllocator allocator;
        *in >> allocator;
        int previous = 0;
        // Walks exactly 300 records. Each is read as its number, a tag, a version and a count for
        // its value block, then the animal's own part, which a throwaway record reads to advance
        // the stream.
        for (int i = 0; i < 300; ++i) {
            qint32 recNo = 0;
            *in >> recNo;
            // Strictly increasing numbers also rule out any record being written twice.
            QVERIFY(recNo > previous);
            previous = recNo;
            CBioRegRecord skip(nullptr);
            qint8 t, v;
            qint32 count;
            *in >> t >> v >> count;
            // If ReadOwnPart fails, the stream position is lost and the next number would be
            // misread, so the walk stops on the first failure.
            QVERIFY(skip.ReadOwnPart(*in));
        }
    }

    void damagedRegisterRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        CBioReg reg(CCmnRegFieldsSettings{});
        AddFamily(reg);
        // Every damaged row below is derived from this one good stream of the family.
        const QByteArray good = WriteRegister(reg);
        QTest::newRow("empty") << QByteArray();
        // Each of these three rows changes a single byte of the header and keeps the rest of the
        // stream.
        QTest::newRow("wrong tag") << (Hex("62") + good.mid(1));
        QTest::newRow("wrong version") << (Hex("63 01") + good.mid(2));
        QTest::newRow("wrong body tag") << (Hex("63 00 08") + good.mid(3));
        // Cuts range from inside the header to one byte short of the end, so a read must notice a
        // stream that ends in any part of it.
        for (int cut : {1, 2, 5, 20, good.size() / 2, good.size() - 5, good.size() - 1})
            QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << good.left(cut);
        // The first record's animal part with another tag.
        QByteArray badPart = good;
        // Offset 10 skips the 4-byte record number, the two bytes of the value block's tag and
        // version, and its 4-byte count, landing on the animal part's tag byte. If the pattern is
        // not found, indexOf gives -1 and part becomes 9, which the next check rejects.
        const int part = badPart.indexOf(Hex("00000001 0800 00000000 6200")) + 10;
        QVERIFY(part >= 10);
        badPart[part] = 0x61;
        QTest::newRow("animal part of another tag") << badPart;
        // Keeps everything before the first record and then writes -1 as its number, read as a
        // signed 32-bit value.
        QTest::newRow("negative record number") << (good.left(good.indexOf(Hex("00000001 0800"))) + Hex("FFFFFFFF"));
    }

    void damagedRegisterRecords()
    {
        QFETCH(QByteArray, bytes);
        CBioReg reg(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        *in >> reg;
        // Every row must leave the stream in a failed status.
        QVERIFY(in->status() != QDataStream::Ok);
        // Whatever was read, the register stays usable.
        reg.Descendants(1, true);
        reg.AddNewRecord(QStringLiteral("New"), true);
    }

    void linksToMissingParentsAreClearedOnLoading()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        // Rex's dam 77 is missing, Luna's sire 99 and dam 98 are both missing, and Ace's sire -4
        // is no valid number. That is 1 + 2 + 1 = 4 links cleared, while Rex's sire 1 and Ace's
        // dam 3 stay.
        AddAnimals(reg, {{"Max", 1, 0, 0}, {"Rex", 1, 1, 77}, {"Luna", 2, 99, 98}, {"Ace", 1, -4, 3}});
        CBioReg loaded(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(reg)));
        QVERIFY(loaded.Read(*in));
        QCOMPARE(loaded.MissingParentLinksCleared(), 4);
        QCOMPARE(loaded.MissingParentLinksMessage(),
                 QStringLiteral("<p>4 links to a sire or dam that is not in this file were removed. The dogs concerned: "
                                "Rex, Luna and Ace.</p> "));
        QVERIFY(loaded.LoadChangedData());
        // When the missing links are the only repair, the general repairs message is exactly the
        // missing-parent message.
        QCOMPARE(loaded.LoadRepairsMessage(), loaded.MissingParentLinksMessage());
        QCOMPARE(loaded.Animal(2)->Sire(), 1);
        QCOMPARE(loaded.Animal(2)->Dam(), 0);
        QCOMPARE(loaded.Animal(3)->Sire(), 0);
        QCOMPARE(loaded.Animal(3)->Dam(), 0);
        QCOMPARE(loaded.Animal(4)->Sire(), 0);
        QCOMPARE(loaded.Animal(4)->Dam(), 3);
        // Only Rex remains Max's child; the links that pointed elsewhere are gone.
        QCOMPARE(loaded.Children(1), QList<int>{2});

        CBioReg one(CCmnRegFieldsSettings{});
        AddAnimals(one, {{"Max", 1, 5, 0}});
        QScopedPointer<QDataStream> again(ReadStream(WriteRegister(one)));
        // A second read into the same register replaces the earlier result, so the message now
        // uses the singular form for one link.
        QVERIFY(loaded.Read(*again));
        QCOMPARE(loaded.MissingParentLinksMessage(),
                 QStringLiteral("<p>1 link to a sire or dam that is not in this file was removed. The dog concerned: Max.</p> "));
        // A custom sire word appears lowercased and HTML-escaped inside the message, and the
        // animal is then called "animal" rather than "dog".
        UseCustomWords({{BioTerm_Sire, QStringLiteral("Sire & <Stud>")}});
        QCOMPARE(loaded.MissingParentLinksMessage(),
                 QStringLiteral("<p>1 link to a sire &amp; &lt;stud&gt; or dam that is not in this file was removed. The "
                                "animal concerned: Max.</p> "));
    }

    // Loops in the links of a damaged file are found as it is read and kept; the
    // animals on them are named.
    void ancestorLoopsAreFoundOnLoading_data()
    {
        QTest::addColumn<QList<SAnimal>>("animals");
        QTest::addColumn<QVector<int>>("inLoop");
        // An empty expectation means a loop-free file gives no loop animals and, as the test
        // checks, no repairs message.
        QTest::newRow("no loop") << QList<SAnimal>{{"Max", 1, 0, 0}, {"Bella", 2, 0, 0}, {"Rex", 1, 1, 2}}
                                 << QVector<int>{};
        // Max is his own sire, so the loop is {1}; Rex points into it but is not on it.
        QTest::newRow("its own sire") << QList<SAnimal>{{"Max", 1, 1, 0}, {"Rex", 1, 1, 0}} << QVector<int>{1};
        // Max and Rex are each other's sire, forming the loop {1, 2}; Ace hangs off it as a tail.
        QTest::newRow("sire of its sire") << QList<SAnimal>{{"Max", 1, 2, 0}, {"Rex", 1, 1, 0}, {"Ace", 1, 2, 0}}
                                          << QVector<int>{1, 2};
        // Ace leads into the loop of Max, Bella and Rex without being on it; Luna and
        // Zoe make a second loop through the dam's side.
        QTest::newRow("two loops and a tail")
            << QList<SAnimal>{{"Max", 1, 3, 0}, {"Bella", 2, 1, 0}, {"Rex", 1, 0, 2}, {"Ace", 1, 3, 0},
                              {"Luna", 2, 0, 6}, {"Zoe", 2, 0, 5}}
            << QVector<int>{1, 2, 3, 5, 6};
    }

    void ancestorLoopsAreFoundOnLoading()
    {
        QFETCH(QList<SAnimal>, animals);
        QFETCH(QVector<int>, inLoop);
        CBioReg reg(CCmnRegFieldsSettings{});
        // AddAnimals numbers the animals 1, 2, 3... in list order, which the name lookup at the
        // end relies on.
        AddAnimals(reg, animals);
        CBioReg loaded(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(reg)));
        QVERIFY(loaded.Read(*in));
        QCOMPARE(loaded.AncestorLoopAnimals(), inLoop);
        // Kept: nothing to save.
        QVERIFY(!loaded.LoadChangedData());
        // The loops are kept as stored, so writing the loaded register reproduces the source bytes
        // exactly.
        QCOMPARE(WriteRegister(loaded), WriteRegister(reg));
        const QString message = loaded.LoadRepairsMessage();
        // A message exists exactly when a loop was found.
        QCOMPARE(message.isEmpty(), inLoop.isEmpty());
        for (int recNo : inLoop)
            QVERIFY2(message.contains(animals.at(recNo - 1).name), qPrintable(message));
    }

    // One line of 50,000 generations whose founder is the son of the last: the walk
    // ends, and names the first few of them.
    void longAncestorLoop()
    {
        const int generations = 50000;
        CBioReg reg(CCmnRegFieldsSettings{});
        QList<SAnimal> line;
        for (int i = 1; i <= generations; ++i)
            line.append({QStringLiteral("G%1").arg(i), 1, i == 1 ? generations : i - 1, 0});
        // Added with the flag off, as in the large register test, to keep building 50,000 animals
        // quick.
        AddAnimals(reg, line, false);
        CBioReg loaded(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(reg)));
        QVERIFY(loaded.Read(*in));
        QCOMPARE(loaded.AncestorLoopAnimals().size(), generations);
        // Only the first ten are named and the rest are counted: 50,000 - 10 = 49,990.
        QVERIFY(loaded.LoadRepairsMessage().contains(QLatin1String("G1, G2, G3, G4, G5, G6, G7, G8, G9, G10 and 49990 more")));
    }

    // A damaged file that stores an animal under a number far beyond the others: the
    // loop through it is found and named as among close numbers.
    void ancestorLoopThroughAFarNumber()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        AddAnimals(reg, {{"Max", 1, 2, 0}, {"Rex", 1, 1, 0}, {"Ace", 1, 2, 0}});
        QByteArray bytes = WriteRegister(reg);
        // Rex's number (before his value block, tag 8) and the sire links to him
        // (tag 98, version 0, then the sire) become 1,000,000.
        const QByteArray far = QByteArray::fromHex("000f4240");
        const int at = bytes.indexOf(QByteArray::fromHex("000000020800"));
        QVERIFY(at > 0);
        bytes.replace(at, 4, far);
        // Exactly two sire links to Rex exist, Max's and Ace's; checking the count keeps the
        // blanket replacement below from touching other bytes.
        QCOMPARE(bytes.count(QByteArray::fromHex("620000000002")), 2);
        bytes.replace(QByteArray::fromHex("620000000002"), QByteArray::fromHex("6200") + far);
        CBioReg loaded(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        QVERIFY(loaded.Read(*in));
        QCOMPARE(loaded.Animal(1000000)->Name(), QStringLiteral("Rex"));
        // Rex and the links to him moved together to the new number, so nothing is missing and no
        // link is cleared.
        QCOMPARE(loaded.MissingParentLinksCleared(), 0);
        // Max and Rex form the loop; Ace, whose sire is Rex, is only a tail.
        QCOMPARE(loaded.AncestorLoopAnimals(), (QVector<int>{1, 1000000}));
        QVERIFY2(loaded.LoadRepairsMessage().contains(QLatin1String("Max and Rex")), qPrintable(loaded.LoadRepairsMessage()));
    }

    // Two animals stored under one number and a stored list of numbers in use that
    // does not match: both put right and told, with the names the user knows.
    void numberingRepairsAreTold()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        AddAnimals(reg, {{"Max", 1, 0, 0}, {"Rex", 1, 1, 0}});
        QByteArray bytes = WriteRegister(reg);
        // Rex stored under Max's number 1: the number before Rex's value block (tag 8).
        const int at = bytes.indexOf(QByteArray::fromHex("000000020800"));
        QVERIFY(at > 0);
        // Now Max and Rex are both stored under number 1.
        bytes.replace(at, 4, QByteArray::fromHex("00000001"));
        CBioReg loaded(CCmnRegFieldsSettings{});
        QScopedPointer<QDataStream> in(ReadStream(bytes));
        QVERIFY(loaded.Read(*in));
        // Both animals survive: Rex is given the free number 2 and is listed under that number in
        // renumbered.
        QCOMPARE(loaded.RecordCount(), 2);
        QCOMPARE(loaded.LoadRepairs().renumbered, QVector<int>{2});
        QCOMPARE(loaded.Animal(2)->Name(), QStringLiteral("Rex"));
        QCOMPARE(IndexRecNos(loaded.Index(0)), (QVector<int>{1, 2})); // Max, Rex
        // Rex's sire link to 1 stays, now referring to Max, the other animal stored under that
        // number.
        QCOMPARE(loaded.Animal(2)->Sire(), 1);
        // Unlike kept loops, renumbering changes the data, so the register reports that it must be
        // saved.
        QVERIFY(loaded.LoadChangedData());
        const QString message = loaded.LoadRepairsMessage();
        QVERIFY2(message.contains(QLatin1String("a number of their own: Rex.")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("Any puppies linked to that number are now linked to the other dog; please check their sire and dam.")), qPrintable(message));
        // The allocator said 1 and 2 were in use; only 1 was stored: put right, told.
        QCOMPARE(loaded.LoadRepairs().reconciledNumbers, 1);
        QVERIFY2(message.contains(QLatin1String("record numbers")), qPrintable(message));
    }

    void sexIndexes_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QVector<int>>("filters"); // the filters whose index lists the animal

        // Animals of sex 1, 2 and 0 appear in the all-animals list and in their own sex list.
        QTest::newRow("male") << 1 << QVector<int>{0, 1};
        QTest::newRow("female") << 2 << QVector<int>{0, 2};
        QTest::newRow("not set") << 0 << QVector<int>{0, 3};
        // A damaged sex outside 0 to 2 appears only in the all-animals list.
        QTest::newRow("damaged -1") << -1 << QVector<int>{0};
        QTest::newRow("damaged 7") << 7 << QVector<int>{0};
    }

    void sexIndexes()
    {
        QFETCH(int, sex);
        QFETCH(QVector<int>, filters);
        CBioReg reg(CCmnRegFieldsSettings{});
        // Returns the new record's number, which each index is expected to list or leave out.
        const int recNo = reg.AddRecord(MakeAnimal(reg, {"Rex", sex, 0, 0}), true);
        for (int filter = 0; filter <= 3; ++filter) {
            QCOMPARE(IndexRecNos(reg.Index(filter)), filters.contains(filter) ? QVector<int>{recNo} : QVector<int>{});
            // IndexForFilter must hand out the same index object as Index for every valid filter.
            QCOMPARE(reg.IndexForFilter(filter), reg.Index(filter));
        }
        // A filter out of range, such as 9, falls back to the all-animals index.
        QCOMPARE(reg.Index(9), reg.Index(0));
    }

    void replacingMovesInTheIndexesOnlyForNameOrSex()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        AddFamily(reg);
        // Replacements go through a copy of the stored record, so the record the register holds is
        // never changed in place.
        QSharedPointer<CBioRegRecord> copy(new CBioRegRecord(*reg.Animal(3)));
        copy->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH"));
        const QVector<int> malesBefore = IndexRecNos(reg.Index(1));
        reg.ReplaceRecord(3, copy, true);
        // Changing only the title leaves the males list exactly as before.
        QCOMPARE(IndexRecNos(reg.Index(1)), malesBefore);

        copy.reset(new CBioRegRecord(*reg.Animal(3)));
        copy->SetSex(BioSex_Female);
        // A sex change moves Rex from the males list to the females list.
        reg.ReplaceRecord(3, copy, true);
        QVERIFY(!IndexRecNos(reg.Index(1)).contains(3));
        QVERIFY(IndexRecNos(reg.Index(2)).contains(3));

        copy.reset(new CBioRegRecord(*reg.Animal(3)));
        copy->SetName(QStringLiteral("Aaron"));
        reg.ReplaceRecord(3, copy, true);
        // Renamed Aaron, Rex now sorts ahead of Bella and Luna, so he is the first female.
        QCOMPARE(reg.Index(2)->EntryAt(0).nRecNo, 3);
        // Searches are case-insensitive and the old name is dropped, so "rex" finds nothing and
        // "AARON" finds 3.
        QCOMPARE(reg.FindByName(*reg.Index(0), QStringLiteral("rex")), QVector<int>{});
        QCOMPARE(reg.FindByName(*reg.Index(0), QStringLiteral("AARON")), QVector<int>{3});
    }

    void firstRecordNo()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        for (int sex = 0; sex <= 3; ++sex)
            QCOMPARE(reg.FirstRecordNo(sex), 0);
        AddFamily(reg);
        // Sex 0 is also answered from the all-animals list: the only unset animal is Zoé (5), yet
        // Ace (6), alphabetically first, comes back.
        QCOMPARE(reg.FirstRecordNo(0), 6); // Ace
        QCOMPARE(reg.FirstRecordNo(1), 6);
        // Bella sorts before Luna, so she is the first female.
        QCOMPARE(reg.FirstRecordNo(2), 2); // Bella
        QCOMPARE(reg.FirstRecordNo(3), 6); // all animals, not the unknown-sex index
    }

    void accentFoldingStaysWithTheRegister()
    {
        // Each register takes the global folding setting when it is built. The global is changed
        // between constructions and restored afterwards so that later slots are unaffected.
        const bool saved = CmnRegIndexFoldAccents;
        CmnRegIndexFoldAccents = true;
        CBioReg folding(CCmnRegFieldsSettings{});
        CmnRegIndexFoldAccents = false; // a later document with the other setting
        CBioReg exact(CCmnRegFieldsSettings{});
        // Passing true asks for folding explicitly, even though the global is false at this point.
        CBioReg explicitFolding(CCmnRegFieldsSettings{}, true);
        CmnRegIndexFoldAccents = saved;

        for (CBioReg* reg : {&folding, &exact, &explicitFolding})
            AddFamily(*reg);
        const QString plain = QStringLiteral("zoe");
        // "zoe" finds Zoé only in registers that fold accents, in the all-animals list and in the
        // unset-sex list alike.
        QCOMPARE(folding.FindByName(*folding.Index(0), plain), QVector<int>{5});
        QCOMPARE(folding.FindByName(*folding.Index(3), plain), QVector<int>{5});
        QCOMPARE(explicitFolding.FindByName(*explicitFolding.Index(0), plain), QVector<int>{5});
        QCOMPARE(exact.FindByName(*exact.Index(0), plain), QVector<int>{});
        // Without folding, the accent must match, but case still does not: "ZOÉ" finds Zoé.
        QCOMPARE(exact.FindByName(*exact.Index(0), QStringLiteral("ZO\u00c9")), QVector<int>{5});
        QVERIFY(folding.FoldAccents());
        QVERIFY(!exact.FoldAccents());

        // Clearing and loading keep the register's own choice.
        folding.Clear();
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(exact)));
        QVERIFY(folding.Read(*in));
        QCOMPARE(folding.FindByName(*folding.Index(0), plain), QVector<int>{5});
    }

    void systemFieldIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("system");
        // Exactly the ids -108 to -101 count as system fields.
        for (int id = -108; id <= -101; ++id)
            QTest::newRow(qPrintable(QString::number(id))) << id << true;
        // The neighbours -109 and -100, the ID field -1 and non-negative ids do not.
        for (int id : {-109, -100, -1, 0, 1, 7})
            QTest::newRow(qPrintable(QString::number(id))) << id << false;
    }

    void systemFieldIds()
    {
        QFETCH(int, id);
        CBioReg reg(CCmnRegFieldsSettings{});
        QTEST(reg.IsSystemField(id), "system");
    }

    void fieldNamesAndKeys_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("generic");
        QTest::addColumn<QString>("key");

        // The name column follows the current wording, while the generic name and the key do not:
        // for birds, -103 is "Hatch Date" but its generic name stays "Date of Birth" and its key
        // is that name without spaces.
        QTest::newRow("name") << int(BioTerminology_Dogs) << -101 << "Name" << "Name" << "Name";
        QTest::newRow("ID") << int(BioTerminology_Dogs) << -1 << "ID" << "ID" << "ID";
        QTest::newRow("sex") << int(BioTerminology_Dogs) << -102 << "Sex" << "Sex" << "Sex";
        QTest::newRow("birth") << int(BioTerminology_Birds) << -103 << "Hatch Date" << "Date of Birth" << "DateofBirth";
        QTest::newRow("death") << int(BioTerminology_Dogs) << -104 << "Date of Death" << "Date of Death" << "DateofDeath";
        QTest::newRow("sire, people") << int(BioTerminology_People) << -105 << "Father" << "Sire" << "Sire";
        QTest::newRow("dam, people") << int(BioTerminology_People) << -106 << "Mother" << "Dam" << "Dam";
        QTest::newRow("title") << int(BioTerminology_Dogs) << -107 << "Title" << "Title" << "Title";
        QTest::newRow("suffix") << int(BioTerminology_Dogs) << -108 << "Suffix" << "Suffix" << "Suffix";
    }

    void fieldNamesAndKeys()
    {
        QFETCH(int, set);
        QFETCH(int, id);
        UseSet(set);
        CBioReg reg(BioDefaultRegFieldsSettings());
        QTEST(reg.FieldName(id, false), "name");
        QTEST(reg.FieldName(id, true), "generic");
        // Picks the key function by field group: primary for name and ID, relation for sex, sire
        // and dam, and detail for the rest.
        const QString key = id == -101 || id == -1 ? reg.PrimaryFieldKey(id)
                          : id == -102 || id == -105 || id == -106 ? reg.RelationFieldKey(id)
                                                                   : reg.DetailFieldKey(id);
        QTEST(key, "key");
        // An unknown id (-99) gives an empty name, and the detail key function gives nothing for
        // the primary field -101.
        QCOMPARE(reg.DetailFieldName(-99, false), QString());
        QCOMPARE(reg.DetailFieldKey(-101), QString());
    }

    void fieldIdsByName_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("generic");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("detail");

        // A value of 0 means the lookup found no match. Names match whole and in any case, so
        // "Nam" finds nothing.
        QTest::newRow("name, any case") << int(BioTerminology_Dogs) << "nAME" << false << -101 << 0 << 0;
        QTest::newRow("ID") << int(BioTerminology_Dogs) << "ID" << false << -1 << 0 << 0;
        QTest::newRow("only the beginning") << int(BioTerminology_Dogs) << "Nam" << false << 0 << 0 << 0;
        QTest::newRow("father, current") << int(BioTerminology_People) << "father" << false << 0 << -105 << 0;
        // With the generic flag set, only the generic word counts: for people, "Father" then finds
        // nothing while "Sire" finds -105.
        QTest::newRow("father, generic") << int(BioTerminology_People) << "Father" << true << 0 << 0 << 0;
        QTest::newRow("sire, generic") << int(BioTerminology_People) << "Sire" << true << 0 << -105 << 0;
        QTest::newRow("mother") << int(BioTerminology_People) << "MOTHER" << false << 0 << -106 << 0;
        QTest::newRow("sex") << int(BioTerminology_Dogs) << "sex" << false << 0 << -102 << 0;
        QTest::newRow("hatch date") << int(BioTerminology_Birds) << "hatch date" << false << 0 << 0 << -103;
        QTest::newRow("date of birth, generic") << int(BioTerminology_Birds) << "Date of Birth" << true << 0 << 0 << -103;
        QTest::newRow("date of death") << int(BioTerminology_Dogs) << "Date of Death" << false << 0 << 0 << -104;
        QTest::newRow("title") << int(BioTerminology_Dogs) << "TITLE" << false << 0 << 0 << -107;
        // "Suffix" reads the same in the generic and current wording, so it is found either way.
        QTest::newRow("suffix") << int(BioTerminology_Dogs) << "suffix" << true << 0 << 0 << -108;
    }

    void fieldIdsByName()
    {
        QFETCH(int, set);
        QFETCH(QString, name);
        QFETCH(bool, generic);
        UseSet(set);
        CBioReg reg(BioDefaultRegFieldsSettings());
        QTEST(reg.PrimaryFieldIdByName(name, generic), "primary");
        QTEST(reg.RelationFieldIdByName(name, generic), "relation");
        QTEST(reg.DetailFieldIdByName(name, generic), "detail");
    }

    void renditionKeys_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("damText");

        // Each field gives its uppercase word and a "-UNTITLED" variant. The "#" copies keep the
        // generic words, so people get FATHER and MOTHER but still #SIRE and #DAM.
        QTest::newRow("dogs") << int(BioTerminology_Dogs)
                              << QStringList{"#DAM", "#DAM-UNTITLED", "#NAME", "#NAME-UNTITLED", "#SEX", "#SIRE",
                                             "#SIRE-UNTITLED", "DAM", "DAM-UNTITLED", "NAME", "NAME-UNTITLED", "SEX",
                                             "SIRE", "SIRE-UNTITLED"}
                              << "(Dam not set)";
        QTest::newRow("people") << int(BioTerminology_People)
                                << QStringList{"#DAM", "#DAM-UNTITLED", "#NAME", "#NAME-UNTITLED", "#SEX", "#SIRE",
                                               "#SIRE-UNTITLED", "FATHER", "FATHER-UNTITLED", "MOTHER",
                                               "MOTHER-UNTITLED", "NAME", "NAME-UNTITLED", "SEX"}
                                << "(Mother not set)";
    }

    void renditionKeys()
    {
        QFETCH(int, set);
        QFETCH(QStringList, keys);
        UseSet(set);
        CBioReg reg(BioDefaultRegFieldsSettings());
        AddAnimals(reg, {{"Max & Co", 1, 0, 0}, {"Rex", 1, 1, 0}});
        CBioRegRecord* max = reg.Animal(1);
        max->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH"));
        max->SetValue(BioRegField_Suffix, CmnDataType_String, QStringLiteral("<II>"));

        // Renders the four fields for Rex (2), so the sire renditions describe Max; 7 is passed
        // through as the form count checked below.
        const CCmnRegFieldRenditions renditions = reg.RenderFields(2, {-101, -102, -105, -106}, 7);
        QStringList actual = renditions.keys();
        actual.sort();
        QCOMPARE(actual, keys);

        const QString sireKey = BioTermText(BioTerm_Sire, BioTermFlag_Upper);
        const CCmnRegFieldRendition sire = renditions.value(sireKey);
        QCOMPARE(sire.nForms, 7);
        // The full sire text is title, name and suffix joined by spaces.
        QCOMPARE(sire.strText, QStringLiteral("CH Max & Co <II>"));
        QCOMPARE(sire.strHtml, BioHighlightHtml(reg.NameDisplaySettings().titleHighlight, sire.strText));
        // The HTML form escapes the ampersand and angle brackets of the plain text.
        QVERIFY(sire.strHtml.contains(QStringLiteral("CH Max &amp; Co &lt;II&gt;")));
        QCOMPARE(renditions.value(QStringLiteral("#SIRE")), sire);
        const CCmnRegFieldRendition untitled = renditions.value(sireKey + QStringLiteral("-UNTITLED"));
        QCOMPARE(untitled.strText, QStringLiteral("Max & Co <II>"));
        // The untitled form drops the title but keeps the suffix, and is also escaped.
        QCOMPARE(untitled.strHtml, QStringLiteral("Max &amp; Co &lt;II&gt;"));

        const QString damKey = BioTermText(BioTerm_Dam, BioTermFlag_Upper);
        // An unset dam shows a placeholder in the current wording, while its untitled form stays
        // empty.
        QTEST(renditions.value(damKey).strText, "damText");
        QCOMPARE(renditions.value(damKey + QStringLiteral("-UNTITLED")).strText, QString());
        QCOMPARE(renditions.value(QStringLiteral("NAME")).strText, QStringLiteral("Rex"));
        QCOMPARE(renditions.value(QStringLiteral("SEX")).strText, QStringLiteral("Male"));
        QCOMPARE(renditions.value(QStringLiteral("#SEX")).strText, QStringLiteral("Male"));
    }

    void exportValues()
    {
        CBioReg reg(BioDefaultRegFieldsSettings());
        // Rex's sex is unset (0) and Odd's is out of range (5), and both must show "?"; Odd's sire
        // 0 exports as an empty text.
        AddAnimals(reg, {{"Max", 1, 0, 0}, {"Bella", 2, 0, 0}, {"Rex", 0, 1, 2}, {"Odd", 5, 0, 2}});
        const QList<int> ids{-101, -102, -105, -106};
        // Every column is a string column with decimals -1, whatever the field.
        const QList<CCmnExportTableColumn> columns = reg.ExportColumnInfos(ids);
        for (const CCmnExportTableColumn& column : columns) {
            QCOMPARE(column.nKind, int(CmnDataType_String));
            QCOMPARE(column.nDecimals, -1);
        }
        // Reduces each value to its text when the export and display texts agree, otherwise to
        // "<differ>"; all expectations below assume they agree.
        const auto texts = [&](int recNo) {
            QStringList list;
            for (const CCmnExportTableValue& value : reg.ExportValues(recNo, ids, columns))
                list << (value.strExportText == value.strDisplayText ? value.strExportText : QStringLiteral("<differ>"));
            return list;
        };
        QCOMPARE(texts(1), (QStringList{"Max", "M", "", ""}));
        QCOMPARE(texts(2), (QStringList{"Bella", "F", "", ""}));
        QCOMPARE(texts(3), (QStringList{"Rex", "?", "Max", "Bella"}));
        QCOMPARE(texts(4), (QStringList{"Odd", "?", "", "Bella"}));
    }

    void deletionClearsLinksAndNotifiesEveryChild()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        AddFamily(reg);
        // Number 7 has Rex as both sire and dam, so one deletion must clear two of its links.
        AddAnimals(reg, {{"Self-bred", 1, 3, 3}}); // 7: Rex is sire and dam
        CNotices notices(reg);

        QVERIFY(reg.DeleteRecordAndNotify(3));
        // First the deleted record 3, then Ace's sire change, then record 7's sire and dam
        // changes. Luna, Rex's sibling, gets no notification.
        QCOMPARE(notices.Records(), (QStringList{"3:3", "6:101", "7:101", "7:102"}));
        // Four RegModified signals, one for each notification.
        QCOMPARE(notices.Modified(), 4);
        QCOMPARE(reg.Animal(6)->Sire(), 0);
        QCOMPARE(reg.Animal(6)->Dam(), 4);
        QCOMPARE(reg.Animal(6)->Name(), QStringLiteral("Ace"));
        QCOMPARE(reg.Animal(7)->Sire(), 0);
        QCOMPARE(reg.Animal(7)->Dam(), 0);
        QCOMPARE(reg.Animal(4)->Sire(), 1); // other links stay
        QCOMPARE(reg.Animal(4)->Dam(), 2);
        QVERIFY(reg.Animal(1) && reg.Animal(2)); // its parents stay
        QCOMPARE(reg.Children(3), QList<int>{});
        QCOMPARE(reg.Children(1), QList<int>{4});
        // Rex's index entry is gone: RowOfEntry gives -1 for it.
        QCOMPARE(reg.Index(0)->RowOfEntry(reg.Index(0)->EntryOf(QStringLiteral("Rex"), 3)), -1);

        // Deleting a number that is already free, 0 or a negative number fails and sends no
        // notifications, so the count stays at four.
        QVERIFY(!reg.DeleteRecordAndNotify(3));
        QVERIFY(!reg.DeleteRecordAndNotify(0));
        QVERIFY(!reg.DeleteRecordAndNotify(-2));
        QCOMPARE(notices.Records().size(), 4);

        // A plain delete without update clears the links too.
        QVERIFY(reg.DeleteRecord(4, false));
        QCOMPARE(reg.Animal(6)->Dam(), 0);
        // The plain delete records the cleared link as the pair {6, 2}: Ace's link to Luna.
        QCOMPARE(reg.LastClearedLinks(), (QList<QPair<int, int>>{{6, 2}}));
    }

    void setParentNotifiesOnlyChanges()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        AddFamily(reg);
        CNotices notices(reg);
        const CBioRegRecord* before = reg.Animal(6);

        // The error text is preset so that the check below shows SetParent clears it even when
        // nothing changes.
        QString error = QStringLiteral("stale");
        // Side 1 is the sire, and Ace's sire is already 3, so the call reports no change and sends
        // no signal.
        QVERIFY(!reg.SetParent(6, 1, 3, &error)); // already its sire
        QCOMPARE(error, QString());
        QVERIFY(reg.SetParent(6, 1, 0));
        QVERIFY(reg.SetParent(6, 2, 2));
        // Only the two real changes notify: one sire change and one dam change for Ace.
        QCOMPARE(notices.Records(), (QStringList{"6:101", "6:102"}));
        QCOMPARE(notices.Modified(), 2);
        QCOMPARE(reg.Animal(6)->Sire(), 0);
        QCOMPARE(reg.Animal(6)->Dam(), 2);
        // The stored record's address differs, because SetParent replaces the record with a
        // changed copy rather than editing it.
        QVERIFY(reg.Animal(6) != before); // stored as a new record, not changed in place
        QCOMPARE(reg.Children(3), QList<int>{});
        // Children are updated both ways: Rex loses Ace, and Bella now has Rex, Luna and Ace.
        QCOMPARE(reg.Children(2), (QList<int>{3, 4, 6}));
    }
};

VORLIN_TEST_MAIN(CBioRegTest)
#include "BioRegTest.moc"

/*
 * Tests CCmnRegFieldsSettings by checking its exact stored bytes, its refusal of bad headers,
 * partial reads of damaged records, and its queries and merges. Sample() builds settings shaped
 * like a register's, and SampleBytes() spells out the record that Sample() must save to and load
 * from, section by section. The loading tests call Load on a stream so they can see both its
 * result and the stream status, and call FromByteArray for its overall verdict. The tests that
 * damage a record start from SampleBytes() and find the section headers by their byte patterns.
 * The other tests check Clear, copy and equality, updates, MergeSystemFields, context masks and
 * look-ups against the same sample.
 */
#include "support/VorlinTest.h"

#include "RegFixture.h"
#include "common/register/CmnRegFieldsSettings.h"

namespace
{
// Builds a configuration of the given type with 0 as its second argument; the look-ups below show
// type 0 as Text, 2 as Choice, 4 as Number and 6 as Date.
CCmnRegFieldConf Conf(int type)
{
    return CCmnRegFieldConf(type, 0);
}

// Settings of the shape the animal register uses: three relation fields, two detail
// fields and two user fields.
CCmnRegFieldsSettings Sample()
{
    CCmnRegFieldsSettings s;
    s.AddRelationSystemField(CCmnRegRelationSystemField(-102, Conf(2), CCmnRegFieldContexts(1, 0)));
    s.AddRelationSystemField(CCmnRegRelationSystemField(-105, Conf(0), CCmnRegFieldContexts(2, 0)));
    s.AddRelationSystemField(CCmnRegRelationSystemField(-106, Conf(0), CCmnRegFieldContexts(0, 1)));
    s.AddDetailSystemField(CCmnRegDetailSystemField(-103, Conf(6), CCmnRegFieldContexts(1, 0)));
    s.AddDetailSystemField(CCmnRegDetailSystemField(-107, Conf(0), CCmnRegFieldContexts(0, 64)));
    CCmnRegUserFieldList users;
    // Colour is added before Breeder, yet the stored form lists Breeder first, so the written
    // order is not the order of adding.
    users.Add("Colour", CCmnRegUserField(2, Conf(0), CCmnRegFieldContexts(1, 0)));
    users.Add("Breeder", CCmnRegUserField(1, Conf(0), CCmnRegFieldContexts(0, 64)));
    s.SetUserFields(users);
    // The field order mixes a relation system id with user field ids, and it is stored right after
    // the record header.
    s.SetFieldOrder({-102, 1, 2});
    s.SetAutoDetailsLayout(false);
    // Each details layout entry is an id, a flag and a tab name; a null QString is accepted as a
    // tab name and is written as such.
    s.SetManualDetailsLayout({{1, false, QString()}, {-103, true, "More"}});
    s.SetManualSelectLayout({{-102, false}});
    return s;
}

// The stored form of Sample(), field by field.
QByteArray SampleBytes(int version = 1)
{
    // Values are appended in stream order, so each line below mirrors one section; a change to the
    // save order of CCmnRegFieldsSettings must be made here too.
    CFixture f;
    // Record header tag 56 and the version, then the field order as count 3 and the ids -102, 1,
    // 2.
    f.i8(56).i8(version).i32(3).i32(-102).i32(1).i32(2);
    // Tag 53 with version 0 opens the user field block.
    f.i8(53).i8(0);
    f.i8(6).i8(0).field(42, -1).str("Default").i32(-1).i32(2);
    // Each user field is written as its name followed by its id, configuration and contexts.
    f.str("Breeder").i8(42).i8(0).i32(1).conf(0, 0x000C0000).contexts(0, 64);
    f.str("Colour").i8(42).i8(0).i32(2).conf(0, 0x000C0000).contexts(1, 0);
    f.i32(-1);
    // The detail list is tag 55, version 0 and count 2, with each element tagged 58.
    f.i8(55).i8(0).i32(2);
    f.i8(58).i8(0).i32(-103).conf(6, 0x000C0000).contexts(1, 0);
    f.i8(58).i8(0).i32(-107).conf(0, 0x000C0000).contexts(0, 64);
    // The relation list is tag 54, version 0 and count 3, with elements tagged 57.
    f.i8(54).i8(0).i32(3);
    f.i8(57).i8(0).i32(-102).conf(2, 0x000C0000).contexts(1, 0);
    f.i8(57).i8(0).i32(-105).conf(0, 0x000C0000).contexts(2, 0);
    f.i8(57).i8(0).i32(-106).conf(0, 0x000C0000).contexts(0, 1);
    // Only version 1 carries the layouts; a version 0 record ends after the relation list.
    if (version >= 1) {
        // The select layout is a flag, count 1 and the entry -102 with its flag.
        f.boolean(true).i32(1).i32(-102).boolean(false);
        // The details layout is the flag set by SetAutoDetailsLayout(false), count 2, then each
        // entry as id, flag and name; the null name takes 4 bytes and "More" takes 4 + 8.
        f.boolean(false).i32(2).i32(1).boolean(false).str(QString()).i32(-103).boolean(true).str("More");
    }
    return f.Bytes();
}
} // namespace

class CmnRegFieldsSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void storedForm()
    {
        // Hex strings make a failing comparison print readable bytes; the writer is checked
        // against the fixture before the reader.
        QCOMPARE(Sample().ToByteArray().toHex(), SampleBytes().toHex());
        CCmnRegFieldsSettings loaded;
        QVERIFY(loaded.FromByteArray(SampleBytes()));
        QVERIFY(loaded == Sample());
        QCOMPARE(loaded.ManualSelectLayout().size(), 1);
        QCOMPARE(loaded.ManualDetailsLayout().at(1).strTabName, QString("More"));
        QCOMPARE(loaded.StoredFieldOrder(), (QList<int>{-102, 1, 2}));
        QCOMPARE(loaded.DirtyBits(), int(CCmnRegFieldsSettings::DirtyAll));
        // Saving the loaded settings gives back the same bytes, closing the round trip in both
        // directions.
        QCOMPARE(loaded.ToByteArray(), SampleBytes());
    }

    void versionZeroHasAutomaticLayouts()
    {
        // Starting from Sample(), which has manual layouts, shows that a version 0 load resets the
        // layouts instead of keeping the earlier ones.
        CCmnRegFieldsSettings s = Sample();
        QVERIFY(s.FromByteArray(SampleBytes(0)));
        QVERIFY(s.AutoSelectLayout());
        QVERIFY(s.AutoDetailsLayout());
        QVERIFY(s.ManualSelectLayout().isEmpty());
        QVERIFY(s.ManualDetailsLayout().isEmpty());
        QCOMPARE(s.UserFields().Count(), 2);
    }

    void tabNamesAreTrimmed()
    {
        QByteArray bytes = SampleBytes(1);
        CFixture tail;
        // The replacement details layout is flag false, count 1, and entry 1 whose tab name is
        // padded with spaces and a tab.
        tail.boolean(false).i32(1).i32(1).boolean(false).str("  Health \t");
        // The details layout comes last: flag 1 + count 4 + entry 1 (4 + 1 + 4) + entry 2 (4 + 1 +
        // 4 + 8) = 31 bytes, so cutting 31 bytes leaves everything before it.
        const int layoutAt = bytes.size() - (1 + 4 + (4 + 1 + 4) + (4 + 1 + 4 + 8));
        bytes = bytes.left(layoutAt) + tail.Bytes();
        CCmnRegFieldsSettings s;
        QVERIFY(s.FromByteArray(bytes));
        QCOMPARE(s.ManualDetailsLayout().size(), 1);
        // Leading and trailing white space, the tab included, is removed on load.
        QCOMPARE(s.ManualDetailsLayout().at(0).strTabName, QString("Health"));
    }

    void refusedHeaderChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // First byte 57, an element tag, where the record tag 56 belongs.
        QTest::newRow("tag 57") << CFixture().i8(57).i8(1).Bytes();
        // The record tag with version 2, beyond the 0 and 1 that SampleBytes produces.
        QTest::newRow("version 2") << CFixture().i8(56).i8(2).Bytes();
        QTest::newRow("empty") << QByteArray();
    }
    void refusedHeaderChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        // Loading into Sample() shows that a refused header leaves every setting as it was.
        CCmnRegFieldsSettings s = Sample();
        auto stream = CmnMakeByteArrayStream(bytes);
        QVERIFY(!s.Load(stream));
        QVERIFY(s == Sample());
        QVERIFY(!s.FromByteArray(bytes));
    }

    void innerDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("details");
        QTest::addColumn<int>("relations");
        QByteArray bytes = SampleBytes();
        // 0x37 00 00000002 is tag 55, version 0, count 2, the detail list; 0x36 with count 3 is
        // the relation list.
        const int detailAt = bytes.indexOf(QByteArray::fromHex("37 00 00000002"));
        const int relationAt = bytes.indexOf(QByteArray::fromHex("36 00 00000003"));
        QVERIFY(detailAt > 0 && relationAt > detailAt);
        QByteArray swapped = bytes;
        swapped[detailAt] = 54; // the detail list carries the relation list's tag
        // The user fields are read (2), the detail list is refused so its prefilled field stays
        // (1), and reading stops before the relation list, which keeps its prefilled field (1).
        QTest::newRow("detail list tagged 54") << swapped << 2 << 1 << 1;
        QByteArray badVersion = bytes;
        // The version byte of the relation list becomes 1, so the user fields and details are read
        // and the relations keep the prefilled field.
        badVersion[relationAt + 1] = 1;
        QTest::newRow("relation list version 1") << badVersion << 2 << 2 << 1;
        QByteArray badBlock = bytes;
        badBlock[bytes.indexOf(QByteArray::fromHex("35 00 06 00"))] = 52; // the tag 53 around the user fields
        // Reading stops at the user block, so no user fields come in and the list sizes go
        // unchecked (-1).
        QTest::newRow("user field block tag") << badBlock << 0 << -1 << -1;
        // Cutting 6 bytes damages the last tab name, after all three lists have been read in full.
        QTest::newRow("truncated in the layouts") << bytes.left(bytes.size() - 6) << 2 << 2 << 3;
    }
    void innerDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, users);
        QFETCH(int, details);
        QFETCH(int, relations);
        CCmnRegFieldsSettings s;
        // Prefilled fields -1 and -2 make visible which lists a damaged load replaced and which it
        // left alone.
        s.AddDetailSystemField(CCmnRegDetailSystemField(-1, Conf(0), CCmnRegFieldContexts()));
        s.AddRelationSystemField(CCmnRegRelationSystemField(-2, Conf(0), CCmnRegFieldContexts()));
        auto stream = CmnMakeByteArrayStream(bytes);
        QVERIFY(s.Load(stream)); // the record itself was accepted
        // The damage shows only in the stream status, never in the result of Load.
        QVERIFY(stream.status() != QDataStream::Ok);
        QCOMPARE(s.UserFields().Count(), users);
        if (details >= 0)
            QCOMPARE(s.DetailSystemFields().size(), details);
        if (relations >= 0)
            QCOMPARE(s.RelationSystemFields().size(), relations);
        if (details == 1)
            QCOMPARE(s.DetailSystemFields().at(0).nId, -1); // kept as it was
        // Damage inside the section is never a success of the byte-array reader.
        CCmnRegFieldsSettings fresh;
        QVERIFY(!fresh.FromByteArray(bytes));
    }

    void everyTruncationFails()
    {
        const QByteArray bytes = SampleBytes();
        // Every shorter prefix must fail, from the empty one up to cuts inside the version 1
        // layouts.
        for (int n = 0; n < bytes.size(); ++n) {
            CCmnRegFieldsSettings s;
            QVERIFY2(!s.FromByteArray(bytes.left(n)), qPrintable(QString::number(n)));
        }
    }

    void hugeCountsReadOnlyWhatIsThere()
    {
        CFixture f;
        // A field order count of 0x7fffffff is followed by one id, and Load still accepts the
        // record while the order holds only the id present.
        f.i8(56).i8(0).i32(0x7fffffff).i32(5);
        CCmnRegFieldsSettings s;
        auto stream = CmnMakeByteArrayStream(f.Bytes());
        QVERIFY(s.Load(stream));
        QCOMPARE(s.StoredFieldOrder(), QList<int>{5});

        CFixture lists;
        lists.i8(56).i8(0).i32(0).i8(53).i8(0).i8(6).i8(0).field(42, -1).str("D").i32(-1).i32(0).i32(-1);
        // The detail list claims 0x7ffffff0 elements but holds one, and only that element is kept.
        lists.i8(55).i8(0).i32(0x7ffffff0).field(58, -103);
        CCmnRegFieldsSettings t;
        auto in = CmnMakeByteArrayStream(lists.Bytes());
        QVERIFY(t.Load(in));
        QCOMPARE(t.DetailSystemFields().size(), 1);
        QCOMPARE(t.DetailSystemFields().at(0).nId, -103);
    }

    void systemListElements()
    {
        // Count 3, data for one element: one element.
        QByteArray bytes = CFixture().i8(54).i8(0).i32(3).field(57, -102).Bytes();
        CCmnRegRelationSystemFields list;
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> list;
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).nId, -102);

        // An element with the detail tag inside a relation list: kept with id -1.
        bytes = CFixture().i8(54).i8(0).i32(1).field(58, -103).Bytes();
        auto bad = CmnMakeByteArrayStream(bytes);
        // The list held -102 before this read and afterwards holds only the refused element, so a
        // read replaces a list's contents.
        bad >> list;
        QCOMPARE(bad.status(), QDataStream::ReadCorruptData);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).nId, -1);

        // A list with the wrong header is not read.
        list = {CCmnRegRelationSystemField(-9, Conf(0), CCmnRegFieldContexts())};
        bytes = CFixture().i8(55).i8(0).i32(0).Bytes();
        auto wrong = CmnMakeByteArrayStream(bytes);
        wrong >> list;
        QCOMPARE(wrong.status(), QDataStream::ReadCorruptData);
        // The refused read leaves element -9 in place.
        QCOMPARE(list.size(), 1);

        // The element readers on their own.
        CCmnRegDetailSystemField detail;
        auto one = CmnMakeByteArrayStream(CFixture().field(58, -104, 6).Bytes());
        QVERIFY(CmnRegLoadDetailSystemField(detail, one));
        QCOMPARE(detail.nId, -104);
        CCmnRegRelationSystemField relation;
        auto other = CmnMakeByteArrayStream(CFixture().field(58, -104, 6).Bytes());
        // The relation element reader refuses a detail tag but leaves the status Ok, whereas
        // reading a whole list containing it ended in ReadCorruptData.
        QVERIFY(!CmnRegLoadRelationSystemField(relation, other));
        QCOMPARE(other.status(), QDataStream::Ok);

        QByteArray written;
        auto out = CmnMakeByteArrayStream(&written, QIODevice::WriteOnly);
        out << CCmnRegDetailSystemFields{detail};
        // The written detail list has the same shape the reader expects: tag 55, version 0, count,
        // elements.
        QCOMPARE(written, CFixture().i8(55).i8(0).i32(1).field(58, -104, 6).Bytes());
    }

    void clearKeepsTheDefaultName()
    {
        CCmnRegFieldsSettings s = Sample();
        CCmnRegUserFieldList users = s.UserFields();
        // The default name and current index set here show which user field settings Clear keeps
        // and which it resets.
        users.SetDefaultName("Template");
        users.SetCurrentIndex(1);
        s.SetUserFields(users);
        s.Clear();
        QCOMPARE(s.UserFields().Count(), 0);
        QCOMPARE(s.UserFields().DefaultName(), QString("Template"));
        QCOMPARE(s.UserFields().CurrentIndex(), -1);
        QVERIFY(s.DetailSystemFields().isEmpty());
        QVERIFY(s.RelationSystemFields().isEmpty());
        QVERIFY(s.StoredFieldOrder().isEmpty());
        QVERIFY(s.AutoDetailsLayout());
        QVERIFY(s.ManualDetailsLayout().isEmpty());
        QCOMPARE(s.DirtyBits(), 0x1f);
    }

    void copiesAreEqual()
    {
        const CCmnRegFieldsSettings s = Sample();
        CCmnRegFieldsSettings copy(s);
        QVERIFY(copy == s);
        CCmnRegFieldsSettings assigned;
        assigned = s;
        QVERIFY(assigned == s);
        // A manual layout hidden by the automatic flag is not compared.
        CCmnRegFieldsSettings a = s;
        CCmnRegFieldsSettings b = s;
        a.SetAutoDetailsLayout(true);
        b.SetAutoDetailsLayout(true);
        // b loses its manual layout while a keeps Sample()'s, and with the automatic flag on in
        // both they still compare equal.
        b.SetManualDetailsLayout({});
        QVERIFY(a == b);
        // Turning the flag off exposes the differing manual layouts.
        b.SetAutoDetailsLayout(false);
        QVERIFY(a != b);
    }

    void updatesOfSystemFields()
    {
        CCmnRegFieldsSettings s = Sample();
        const CCmnRegDetailSystemField absent(-104, Conf(3), CCmnRegFieldContexts(9, 9));
        // An id absent from the list makes the update a no-op, and nothing is added.
        s.UpdateDetailSystemField(absent);
        QVERIFY(s == Sample());
        const CCmnRegDetailSystemField title(-107, Conf(2), CCmnRegFieldContexts(4, 0));
        // An existing id is replaced in place, keeping its position (1) and the list size.
        s.UpdateDetailSystemField(title);
        QCOMPARE(s.DetailSystemFields().at(1), title);
        const CCmnRegRelationSystemField sire(-105, Conf(7), CCmnRegFieldContexts(0, 2));
        s.UpdateRelationSystemField(sire);
        QCOMPARE(s.RelationSystemFields().at(1), sire);
        QCOMPARE(s.RelationSystemFields().size(), 3);
    }

    void mergeSystemFields()
    {
        // The file's settings: a detail field made a Choice, one made Integer, one the
        // program no longer has; relation fields with their own configurations.
        CCmnRegFieldsSettings file;
        file.AddDetailSystemField(CCmnRegDetailSystemField(-107, Conf(2), CCmnRegFieldContexts(1, 0)));
        file.AddDetailSystemField(CCmnRegDetailSystemField(-103, Conf(3), CCmnRegFieldContexts(2, 0)));
        file.AddDetailSystemField(CCmnRegDetailSystemField(-199, Conf(0), CCmnRegFieldContexts(4, 0)));
        file.AddRelationSystemField(CCmnRegRelationSystemField(-105, Conf(4), CCmnRegFieldContexts(8, 0)));
        file.AddRelationSystemField(CCmnRegRelationSystemField(-198, Conf(0), CCmnRegFieldContexts()));

        CCmnRegFieldsSettings defaults;
        defaults.AddDetailSystemField(CCmnRegDetailSystemField(-103, Conf(6), CCmnRegFieldContexts(16, 0)));
        defaults.AddDetailSystemField(CCmnRegDetailSystemField(-107, Conf(0), CCmnRegFieldContexts(32, 0)));
        defaults.AddDetailSystemField(CCmnRegDetailSystemField(-108, Conf(0), CCmnRegFieldContexts(64, 0)));
        defaults.AddRelationSystemField(CCmnRegRelationSystemField(-102, Conf(2), CCmnRegFieldContexts(1, 0)));
        defaults.AddRelationSystemField(CCmnRegRelationSystemField(-105, Conf(0), CCmnRegFieldContexts(2, 0)));

        // The merge keeps the file's order for shared ids, drops ids only the file has (-199,
        // -198), appends ids only the defaults have (-108, -102), and keeps the file's contexts.
        file.MergeSystemFields(defaults);
        const CCmnRegDetailSystemFields& details = file.DetailSystemFields();
        QCOMPARE(details.size(), 3);
        QCOMPARE(details.at(0).nId, -107);
        QCOMPARE(details.at(0).conf.nType, CmnRegFieldType_Choice); // Choice and Text both store text
        QCOMPARE(details.at(0).contexts.nFirstMask, quint64(1));
        QCOMPARE(details.at(1).nId, -103);
        QCOMPARE(details.at(1).conf.nType, CmnRegFieldType_Date); // Integer cannot hold a date
        QCOMPARE(details.at(1).contexts.nFirstMask, quint64(2));
        QCOMPARE(details.at(2).nId, -108); // new at the end, with its contexts
        QCOMPARE(details.at(2).contexts.nFirstMask, quint64(64));
        const CCmnRegRelationSystemFields& relations = file.RelationSystemFields();
        QCOMPARE(relations.size(), 2);
        QCOMPARE(relations.at(0).nId, -105);
        // The file's type 4 gives way to the default's type 0, Text.
        QCOMPARE(relations.at(0).conf.nType, CmnRegFieldType_Text);
        QCOMPARE(relations.at(0).contexts.nFirstMask, quint64(8));
        QCOMPARE(relations.at(1).nId, -102);
        // The merge sets the same five low dirty bits as Clear.
        QCOMPARE(file.DirtyBits(), 0x1f);
    }

    void contextQueries_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QList<int>>("relations");
        QTest::addColumn<QList<int>>("details");
        QTest::addColumn<QList<int>>("users");
        // Contexts 0 and -1 both select every field, so 0 is not bit 0 of the first word.
        QTest::newRow("every field (0)") << 0 << QList<int>{-102, -105, -106} << QList<int>{-103, -107} << QList<int>{1, 2};
        QTest::newRow("every field (-1)") << -1 << QList<int>{-102, -105, -106} << QList<int>{-103, -107}
                                          << QList<int>{1, 2};
        // Context 1 is bit 1 of the first word, value 2, which only relation -105 has.
        QTest::newRow("bit 1") << 1 << QList<int>{-105} << QList<int>{} << QList<int>{};
        // 70 - 64 = 6 and 1 << 6 = 64, which is the second word of detail -107 and of user field
        // 1.
        QTest::newRow("70: bit 6 of the second word") << 70 << QList<int>{} << QList<int>{-107} << QList<int>{1};
        // 64 - 64 = 0 selects value 1 in the second word, held only by relation -106.
        QTest::newRow("64: bit 0 of the second word") << 64 << QList<int>{-106} << QList<int>{} << QList<int>{};
    }
    void contextQueries()
    {
        QFETCH(int, context);
        const CCmnRegFieldsSettings s = Sample();
        QTEST(s.RelationSystemFieldIds(context), "relations");
        QTEST(s.DetailSystemFieldIdsInContext(context), "details");
        // Both detail queries agree on every row here.
        QTEST(s.DetailSystemFieldIds(context), "details");
        QTEST(s.UserFieldIds(context), "users");
    }

    void lookUps()
    {
        CCmnRegFieldsSettings s = Sample();
        QCOMPARE(s.UserFieldName(2), QString("Colour"));
        // An unknown user id gives an empty name.
        QCOMPARE(s.UserFieldName(5), QString());
        QCOMPARE(s.FindAnyFieldConf(-103)->nType, CmnRegFieldType_Date);
        QCOMPARE(s.FindAnyFieldConf(1)->nType, CmnRegFieldType_Text);
        QCOMPARE(s.FindAnyFieldConf(-102)->nType, CmnRegFieldType_Choice);
        // No relation, detail or user field has id -1, so the result is null.
        QVERIFY(!s.FindAnyFieldConf(-1));
        // A detail field wins over a user field of the same id.
        s.AddDetailSystemField(CCmnRegDetailSystemField(2, Conf(4), CCmnRegFieldContexts()));
        // Id 2 now resolves to the detail field's type 4 instead of Colour's Text.
        QCOMPARE(s.FindAnyFieldConf(2)->nType, CmnRegFieldType_Number);
        QCOMPARE(CmnRegSystemFieldIndex(s.DetailSystemFields(), -107), 1);
        // An id found only among detail fields gives -1 for the relation list.
        QCOMPARE(CmnRegSystemFieldIndex(s.RelationSystemFields(), -107), -1);
    }
};

VORLIN_TEST_MAIN(CmnRegFieldsSettingsTest)
#include "CmnRegFieldsSettingsTest.moc"

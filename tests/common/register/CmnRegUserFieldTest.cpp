/*
 * Tests of the user-field types: the two-word context masks and their tag-40 record, a single user
 * field's tag-42 record, the tag-6 list of named fields with its default item and its current and
 * tagged indexes, the id and unique-name helpers, and the context catalogue. Field builds a user
 * field from an id, a type and two context words. Written serializes a list, and ListBytes writes
 * a stored list through CFixture. Each reader is checked on valid data and on refused tags,
 * versions and truncated input.
 */
#include "support/VorlinTest.h"

#include "RegFixture.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegUserField.h"

namespace
{
CCmnRegUserField Field(int id, int type = 0, quint64 first = 0, quint64 second = 0)
{
    return CCmnRegUserField(id, CCmnRegFieldConf(type, 0), CCmnRegFieldContexts(first, second));
}

QByteArray Written(const CCmnRegUserFieldList& list)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << list;
    return bytes;
}

// A stored list: default item id -1, default name, current, count, items, tagged.
QByteArray ListBytes(qint32 current, qint32 count, const QStringList& names, qint32 tagged, bool withTagged = true)
{
    CFixture f;
    f.i8(6).i8(0).field(42, -1).str("Default").i32(current).i32(count);
    // Item i gets id i+1 and only context bit i; for {"Breeder", "Colour"}, Breeder has id 1 and
    // mask 1, and Colour has id 2 and mask 2. Leaving out the tagged index gives a truncated list.
    for (int i = 0; i < names.size(); ++i)
        f.str(names.at(i)).field(42, i + 1, 0, quint64(1) << i);
    if (withTagged)
        f.i32(tagged);
    return f.Bytes();
}
} // namespace

class CmnRegUserFieldTest : public QObject
{
    Q_OBJECT

private slots:
    void contextBits()
    {
        // Bits 0 to 63 go to the first word and bits 64 to 127 to the second; 128 and -1 are
        // ignored. So after setting 64, 127, 128 and -1, the second word holds only bits 0 and 63.
        CCmnRegFieldContexts c;
        c.Set(0, true);
        QCOMPARE(c.nFirstMask, quint64(1));
        c.Set(64, true);
        QCOMPARE(c.nSecondMask, quint64(1));
        c.Set(127, true);
        QVERIFY(c.Has(127));
        c.Set(128, true);
        c.Set(-1, true);
        QCOMPARE(c.nSecondMask, (quint64(1) << 63) | 1);
        c.Set(0, false);
        QVERIFY(!c.Has(0));
        // UsedIn differs from Has: after bit 0 is cleared, UsedIn still holds for 0 and for -1,
        // while 70 counts only once its bit is set.
        QVERIFY(c.UsedIn(0));
        QVERIFY(c.UsedIn(-1));
        QVERIFY(!c.UsedIn(70));
        c.Set(70, true);
        QVERIFY(c.UsedIn(70)); // bit 6 of the second word
        QVERIFY(c.nSecondMask & (quint64(1) << 6));
    }

    void contextRecords_data()
    {
        // Tag 40 version 1 carries two words, and version 0 only the first, with the second read
        // as 0. Any other version or tag is refused and leaves the preset 1 and 2 in place.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint64>("first");
        QTest::addColumn<quint64>("second");
        QTest::newRow("version 1") << CFixture().i8(40).i8(1).u64(5).u64(9).Bytes() << true << quint64(5) << quint64(9);
        QTest::newRow("version 0") << CFixture().i8(40).i8(0).u64(5).Bytes() << true << quint64(5) << quint64(0);
        QTest::newRow("version 2") << CFixture().i8(40).i8(2).u64(5).u64(9).Bytes() << false << quint64(1) << quint64(2);
        QTest::newRow("tag 41") << CFixture().i8(41).i8(1).u64(5).u64(9).Bytes() << false << quint64(1) << quint64(2);
    }
    void contextRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        CCmnRegFieldContexts c(1, 2);
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> c;
        QCOMPARE(stream.status() == QDataStream::Ok, accepted);
        QTEST(c.nFirstMask, "first");
        QTEST(c.nSecondMask, "second");
        // Only the 18-byte form (two header bytes plus two 8-byte words) is expected back
        // unchanged from the writer; the 10-byte version-0 form is not compared.
        if (accepted && bytes.size() == 18) {
            QByteArray written;
            auto out = CmnMakeByteArrayStream(&written, QIODevice::WriteOnly);
            out << c;
            QCOMPARE(written, bytes);
        }
    }

    void userFieldRecord()
    {
        // The stored field must read as id 12, an integer type and first mask 0x30, and write back
        // the same bytes.
        const QByteArray bytes = CFixture().field(42, 12, 3, 0x30).Bytes();
        CCmnRegUserField f;
        auto in = CmnMakeByteArrayStream(bytes);
        in >> f;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(f.nId, 12);
        QCOMPARE(f.conf.nType, CmnRegFieldType_Integer);
        QCOMPARE(f.contexts.nFirstMask, quint64(0x30));
        QByteArray written;
        auto out = CmnMakeByteArrayStream(&written, QIODevice::WriteOnly);
        out << f;
        QCOMPARE(written, bytes);

        // Wrong tag or version: nothing more read.
        for (const QByteArray& wrong : {CFixture().field(58, 1).Bytes(), CFixture().i8(42).i8(1).i32(1).Bytes()}) {
            CCmnRegUserField g = Field(7);
            auto stream = CmnMakeByteArrayStream(wrong);
            QVERIFY(!g.Load(stream));
            QCOMPARE(g.nId, 7);
            QVERIFY(stream.device()->pos() <= 2);
        }
        // A refused configuration marks the stream and reading goes on to the contexts.
        const QByteArray badConf = CFixture().i8(42).i8(0).i32(4).i8(39).i8(9).contexts(8, 0).Bytes();
        CCmnRegUserField g;
        auto stream = CmnMakeByteArrayStream(badConf);
        // Load still reports success here and keeps id 4, even though the configuration block, tag
        // 39 version 9, is refused.
        QVERIFY(g.Load(stream));
        QCOMPARE(g.nId, 4);
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
    }

    void listStoredForm()
    {
        // The list keeps its items in name order, so Breeder, added second, sits at index 0 and
        // Colour at 1. The current and tagged indexes refer to those positions.
        CCmnRegUserFieldList list;
        list.Add("Colour", Field(1, 0, 1));
        list.Add("Breeder", Field(2, 0, 2));
        list.SetCurrentIndex(1);
        list.SetTaggedIndex(0);
        const QByteArray expected = ListBytes(1, 2, {"Breeder", "Colour"}, 0);
        // The fixture numbers fields by position; match it.
        list.ValueAt(0).nId = 1;
        list.ValueAt(0).contexts = CCmnRegFieldContexts(1, 0);
        list.ValueAt(1).nId = 2;
        list.ValueAt(1).contexts = CCmnRegFieldContexts(2, 0);
        list.ValueAt(0).conf = CCmnRegFieldConf();
        list.ValueAt(1).conf = CCmnRegFieldConf();
        QCOMPARE(Written(list).toHex(), expected.toHex());

        CCmnRegUserFieldList loaded;
        // Reading back the written bytes must give a list equal to the one written.
        auto in = CmnMakeByteArrayStream(expected);
        in >> loaded;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(loaded == list);
        QCOMPARE(loaded.IndexToName(1), QString("Colour"));
    }

    void listReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("tagged");
        // A short list keeps the items it read and its current index, while the tagged index,
        // never reached, reads as -1. A wrong tag, version or default item empties the list and
        // resets the default.
        QTest::newRow("count 5, three items")
            << ListBytes(0, 5, {"a", "b", "c"}, 0, false) << int(QDataStream::ReadPastEnd)
            << QStringList{"a", "b", "c"} << 0 << -1;
        QTest::newRow("huge count")
            << ListBytes(0, 0x7fffffff, {"a"}, 0, false) << int(QDataStream::ReadPastEnd) << QStringList{"a"}
            << 0 << -1;
        // Current 9 and tagged -4 lie outside a two-item list, so both become -1.
        QTest::newRow("indexes outside the list")
            << ListBytes(9, 2, {"a", "b"}, -4) << int(QDataStream::Ok) << QStringList{"a", "b"} << -1 << -1;
        QTest::newRow("wrong tag") << CFixture().i8(7).i8(0).Bytes() << int(QDataStream::ReadCorruptData) << QStringList{}
                                   << -1 << -1;
        QTest::newRow("wrong version") << CFixture().i8(6).i8(1).Bytes() << int(QDataStream::ReadCorruptData)
                                       << QStringList{} << -1 << -1;
        QTest::newRow("default item refused") << CFixture().i8(6).i8(0).field(58, -1).str("D").i32(-1).i32(0).i32(-1).Bytes()
                                              << int(QDataStream::ReadCorruptData) << QStringList{} << -1 << -1;
    }
    void listReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QStringList, names);
        // The list starts with an item and a non-default name, so each row shows what reading
        // replaces.
        CCmnRegUserFieldList list;
        list.Add("old", Field(1));
        list.SetDefaultName("Other");
        auto stream = CmnMakeByteArrayStream(bytes);
        stream >> list;
        QCOMPARE(int(stream.status()), status);
        QStringList read;
        for (const auto& item : list.Items())
            read << item.first;
        QCOMPARE(read, names);
        QTEST(list.CurrentIndex(), "current");
        QTEST(list.TaggedIndex(), "tagged");
        if (names.isEmpty()) {
            QCOMPARE(list.DefaultName(), QString("Default")); // left reset
            QCOMPARE(list.DefaultItem().nId, -1);
        }
    }

    void refusedItemIsKept()
    {
        CFixture f;
        // The item's record has tag 57 and is refused. The item is still added under its name,
        // with id -1, and the stream is marked corrupt.
        f.i8(6).i8(0).field(42, -1).str("Default").i32(-1).i32(1).str("a").field(57, 3).i32(-1);
        CCmnRegUserFieldList list;
        auto stream = CmnMakeByteArrayStream(f.Bytes());
        stream >> list;
        QCOMPARE(stream.status(), QDataStream::ReadCorruptData);
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.IndexToName(0), QString("a"));
        QCOMPARE(list.ValueAt(0).nId, -1);
    }

    void listEqualityLooksAtEverything()
    {
        // Equality covers each item's second context word and the default item's configuration.
        CCmnRegUserFieldList a;
        a.Add("x", Field(1, 0, 1, 0));
        CCmnRegUserFieldList b = a;
        QVERIFY(a == b);
        b.ValueAt(0).contexts.nSecondMask = 1;
        QVERIFY(a != b);
        b = a;
        b.DefaultItem().conf.nTextWidth = 3;
        QVERIFY(a != b);
    }

    void idFunctions()
    {
        // An empty list's highest id is 0. Ids come in list order, which is name order, so adding
        // b then a gives 3, 7; a missing id has index -1.
        CCmnRegUserFieldList list;
        QCOMPARE(CmnRegUserFieldsMaxId(list), 0);
        list.Add("b", Field(7));
        list.Add("a", Field(3));
        QCOMPARE(CmnRegUserFieldIds(list), (QList<int>{3, 7}));
        QCOMPARE(CmnRegUserFieldsMaxId(list), 7);
        QCOMPARE(CmnRegUserFieldsIndexOfId(list, 7), 1);
        QCOMPARE(CmnRegUserFieldsIndexOfId(list, 4), -1);
    }

    // Taken names are matched without regard to case. Suffixes run from B to Z and then from AA to
    // ZZ, so with N and N B to N Z taken the answer is N AA. If every name is taken, or the base
    // is empty, the result is empty.
    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("result");
        QTest::newRow("free") << QStringList{} << "Colour" << "Colour";
        QTest::newRow("case ignored") << QStringList{"Colour", "colour b"} << "Colour" << "Colour C";
        QTest::newRow("empty base") << QStringList{} << "" << "";
        QStringList upToZ{"N"};
        for (char c = 'B'; c <= 'Z'; ++c)
            upToZ << QString("N %1").arg(c);
        QTest::newRow("two letters") << upToZ << "N" << "N AA";
        QStringList all = upToZ;
        for (char a = 'A'; a <= 'Z'; ++a)
            for (char b = 'A'; b <= 'Z'; ++b)
                all << QString("N %1%2").arg(a).arg(b);
        QTest::newRow("all taken") << all << "N" << "";
        // With every name but N ZY taken, the search reaches ZY before ZZ and returns it.
        all.removeOne("N ZY");
        QTest::newRow("last but one") << all << "N" << "N ZY";
    }
    void uniqueNames()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, base);
        CCmnRegUserFieldList list;
        int id = 1;
        for (const QString& name : taken)
            list.Add(name, Field(id++));
        QTEST(CmnRegUserFieldsUniqueName(list, base), "result");
    }

    void catalogue()
    {
        CCmnRegFieldContextCatalogue c;
        // AddGroup returns the index of the new group, and each context keeps its help key.
        QCOMPARE(c.AddGroup({0, "Pedigree"}), 0);
        QCOMPARE(c.AddGroup({1, "Ancestors"}), 1);
        c.AddContext({33, 0, 0, 0, 1, "Title", "PedigreeTitle"});
        QCOMPARE(c.Groups().size(), 2);
        QCOMPARE(c.Contexts().at(0).strHelpKey, QString("PedigreeTitle"));
    }
};

// Runs the slots of CmnRegUserFieldTest; the moc include serves the Q_OBJECT class in this file.
VORLIN_TEST_MAIN(CmnRegUserFieldTest)
#include "CmnRegUserFieldTest.moc"

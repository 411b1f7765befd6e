// Walking a loaded register of an older file: record cursors, borrowed entities, field
// values read with or without parsing the entity, the entity cursor and the recency list.
#include "support/VorlinTest.h"

#include <QBuffer>

#include <memory>

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Cluster.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegMap.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntCursor.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntPtr.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_FieldValPtr.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_RegCursor.h"

class CBioLegacyDataImport_RegCursorTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cursorWalks_data();
    void cursorWalks();
    void cursorWithoutAMap();
    void entitiesAreBorrowed();
    void fieldValues();
    void readsWithADefault();
    void entCursorWalksAndTouches();

private:
    std::unique_ptr<CBioLegacyDataImport_KvDoc> m_doc;
    CBioLegacyDataImport_Reg* m_animals = nullptr;
};

namespace
{
const int NoRecord = CBioLegacyDataImport_RegCursor::NoRecord;

QVector<int> Walk(CBioLegacyDataImport_RegCursor& cursor, const CBioLegacyDataImport_RegMap* map)
{
    QVector<int> seen;
    for (int recNo = cursor.First(map); recNo != NoRecord; recNo = cursor.Next())
        seen << recNo;
    return seen;
}
}

void CBioLegacyDataImport_RegCursorTest::init()
{
    // 40 animals at 0 .. 31 and 64 .. 71, and 5 contacts.
    QByteArray bytes = BioLegacyTestKestrovaFile(40, 5);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    m_doc.reset(new CBioLegacyDataImport_KvDoc);
    QCOMPARE(m_doc->LoadFile(&buffer), QString());
    m_animals = m_doc->GetReg(1);
    QVERIFY(m_animals);
}

void CBioLegacyDataImport_RegCursorTest::cursorWalks_data()
{
    QTest::addColumn<QVector<int>>("present");
    QTest::newRow("empty") << QVector<int>{};
    QTest::newRow("0, 5 and 31") << QVector<int>{0, 5, 31};
    QTest::newRow("across words") << QVector<int>{31, 32, 64, 1000};
    QTest::newRow("the last record a map holds") << QVector<int>{7, 0xFFFFF};
}

void CBioLegacyDataImport_RegCursorTest::cursorWalks()
{
    QFETCH(QVector<int>, present);
    CBioLegacyTestWriter w;
    w.RegMap(present);
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_RegMap map;
    QVERIFY(map.Load(*reader));
    CBioLegacyDataImport_RegCursor cursor(&map);
    QCOMPARE(Walk(cursor, nullptr), present);
    // The end is kept.
    QCOMPARE(cursor.Next(), NoRecord);
    QCOMPARE(cursor.Next(), NoRecord);
    // A new walk starts again at the first record.
    QCOMPARE(Walk(cursor, &map), present);
    CBioLegacyDataImport_RegCursor copy(cursor);
    QVERIFY(copy == cursor);
    copy.First();
    QCOMPARE(copy != cursor, !present.isEmpty());
}

void CBioLegacyDataImport_RegCursorTest::cursorWithoutAMap()
{
    CBioLegacyDataImport_RegCursor cursor;
    QCOMPARE(cursor.First(), NoRecord);
    QCOMPARE(cursor.Next(), NoRecord);
    QCOMPARE(cursor.First(nullptr), NoRecord);
    // The loaded register's map.
    QCOMPARE(cursor.First(&m_animals->Map()), 0);
    QCOMPARE(Walk(cursor, nullptr).size(), 40);
    CBioLegacyDataImport_RegCursor again(&m_animals->Map());
    QVector<int> seen = Walk(again, nullptr);
    QCOMPARE(seen.value(31), 31);
    QCOMPARE(seen.value(32), 64);
}

void CBioLegacyDataImport_RegCursorTest::entitiesAreBorrowed()
{
    {
        CBioLegacyDataImport_EntPtr ent;
        QVERIFY(!ent.Get());
        ent.Load(*m_animals, 3);
        QVERIFY(ent.Get());
        QCOMPARE(ent->RecNo(), 3);
        QCOMPARE(ent->Reg(), m_animals);
        QCOMPARE(ent->Kind(), 1);
        // Absent records give no entity.
        ent.Load(*m_animals, 40);
        QVERIFY(!ent.Get());
        ent.Load(*m_animals, 3);
    }
    // The handle is gone; the register still holds the parsed entity.
    QVERIFY(m_animals->PeekEnt(3));
    QCOMPARE(m_animals->PeekEnt(3)->RecNo(), 3);
    QCOMPARE(m_doc->GetReg(0)->GetEnt(2)->Kind(), 0);
}

void CBioLegacyDataImport_RegCursorTest::fieldValues()
{
    const CBioLegacyDataImport_EntSchema& schema = *m_animals->Schema();
    const int nameField = schema.m_textFields.At(0);
    // A BOOL field that animal 5 leaves empty and that has no default to fill it.
    int boolField = 0;
    for (int f : schema.m_boolFields.Numbers())
        if (f != schema.m_boolFields.At(5 % schema.m_boolFields.Count()) && !(schema.m_fieldFlags[f] & 0x60000))
            boolField = f;
    QVERIFY(boolField);
    // Not parsed: the one field is read into a value of the handle's own, the entity
    // stays unparsed.
    QVERIFY(!m_animals->PeekEnt(5));
    CBioLegacyDataImport_FieldValPtr name(*m_animals, 5, nameField);
    QVERIFY(name.IsOwned());
    QVERIFY(!name.IsNull());
    QCOMPARE(QByteArray(static_cast<const char*>(name.Payload())), QByteArray("Animal 5"));
    QVERIFY(!m_animals->PeekEnt(5));
    // Parsed: the entity's own value is borrowed, and resetting leaves it alone.
    CBioLegacyDataImport_Ent* ent = m_animals->GetEnt(5);
    name.Load(*m_animals, 5, nameField);
    QVERIFY(!name.IsOwned());
    QCOMPARE(name.Get(), ent->PeekFieldVal(nameField));
    name.Reset();
    QVERIFY(!name.Get());
    QVERIFY(ent->PeekFieldVal(nameField));
    // Parsed without a value in that slot: an owned null value of the field's type.
    QVERIFY(!ent->PeekFieldVal(boolField));
    CBioLegacyDataImport_FieldValPtr flag(*m_animals, 5, boolField);
    QVERIFY(flag.IsOwned());
    QVERIFY(flag.IsNull());
    QCOMPARE(flag.Get()->FieldType(), EBioLegacyDataImport_FieldType::BOOL);
    QVERIFY(!ent->PeekFieldVal(boolField));
    // Reloading over an owned value frees it once (the sanitizer watches).
    flag.Load(*m_animals, 6, boolField);
    flag.Load(*m_animals, 40, boolField);
    QVERIFY(!flag.Get());
    QVERIFY(flag.IsNull());
}

void CBioLegacyDataImport_RegCursorTest::readsWithADefault()
{
    const CBioLegacyDataImport_EntSchema& schema = *m_animals->Schema();
    const int boolField = schema.m_boolFields.At(0);
    const int dateField = schema.m_dateFields.At(0);
    const int currencyField = schema.m_currencyFields.At(0);
    const int refField = schema.m_refFields.At(0);
    const int intField = schema.m_intFields.At(0);
    const BioLegacyDate someDay{1815, 6, 18};
    BioLegacyOptionalInt someAmount;
    someAmount.value = 77;
    someAmount.present = true;
    // Animal 0 has its BOOL set to true, no currency value and no parent.
    {
        CBioLegacyDataImport_FieldValPtr value(*m_animals, 0, boolField);
        QCOMPARE(value.BoolOr(false), true);
        value.Load(*m_animals, 0, currencyField);
        QCOMPARE(value.CurrencyOr(someAmount).value, 77);
        value.Load(*m_animals, 0, refField);
        QCOMPARE(value.IntOr(-5), -5);
        value.Load(*m_animals, 0, intField);
        QCOMPARE(value.IntOr(-5), 0);
    }
    // Animal 4: a date, a parent, a currency value.
    CBioLegacyDataImport_FieldValPtr value(*m_animals, 4, dateField);
    const BioLegacyDate date = value.DateOr(someDay);
    QCOMPARE(date.year, 1994);
    QCOMPARE(date.month, 5);
    QCOMPARE(date.day, 5);
    value.Load(*m_animals, 4, refField);
    QCOMPARE(value.IntOr(-5), 3);
    QCOMPARE(value.Int(), 3);
    value.Load(*m_animals, 4, currencyField);
    QCOMPARE(value.CurrencyOr(someAmount).value, (4 << 24) | 44);
    // A record without the value answers exactly the default given.
    value.Load(*m_animals, 40, dateField);
    const BioLegacyDate fallback = value.DateOr(someDay);
    QCOMPARE(fallback.year, 1815);
    QCOMPARE(fallback.day, 18);
    value.Load(*m_animals, 40, boolField);
    QCOMPARE(value.BoolOr(true), true);
    QCOMPARE(value.BoolOr(false), false);
}

void CBioLegacyDataImport_RegCursorTest::entCursorWalksAndTouches()
{
    CBioLegacyDataImport_EntCursor cursor;
    QVERIFY(!cursor.First());
    QVERIFY(!cursor.Next());
    QVector<int> seen;
    for (CBioLegacyDataImport_Ent* ent = cursor.First(m_animals); ent; ent = cursor.Next())
    {
        seen << ent->RecNo();
        QCOMPARE(cursor.Current(), ent);
        // The visited entity's cluster is the most recently used one.
        QCOMPARE(m_animals->m_head, ent->m_cluster);
    }
    QCOMPARE(seen.size(), 40);
    QCOMPARE(seen.value(32), 64);
    QVERIFY(!cursor.Next());
    // Touching the first cluster moves it to the head; touching it again changes nothing.
    CBioLegacyDataImport_EntPtr first;
    CBioLegacyDataImport_Ent* ent = first.LoadAndTouch(*m_animals, 0);
    QVERIFY(ent);
    QCOMPARE(m_animals->m_head, ent->m_cluster);
    CBioLegacyDataImport_Cluster* tail = m_animals->m_tail;
    QVERIFY(tail && tail != ent->m_cluster);
    first.LoadAndTouch(*m_animals, 1);
    QCOMPARE(m_animals->m_head, ent->m_cluster);
    QCOMPARE(m_animals->m_tail, tail);
    // A copy keeps the position and starts without a current entity.
    CBioLegacyDataImport_EntCursor copy(cursor);
    QVERIFY(!copy.Current());
    QVERIFY(!copy.Next());
    QVERIFY(copy.First());
    cursor.Clear();
    QVERIFY(!cursor.Current());
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_RegCursorTest)
#include "BioLegacyDataImport_RegCursorTest.moc"

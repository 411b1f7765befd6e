// The record store: numbers handed out from 1 upwards in a vector, numbers far beyond
// in a hash, records found, replaced and taken under either, and visited in ascending
// order of their numbers.
#include "support/VorlinTest.h"

#include "RegFixture.h"
#include "common/register/CmnRegRecordStore.h"

namespace
{
QSharedPointer<CCmnRegRecord> Record(const QString& name)
{
    QSharedPointer<CTestRegRecord> record(new CTestRegRecord(nullptr));
    record->name = name;
    return record;
}

QStringList Visit(const CCmnRegRecordStore& store)
{
    QStringList seen;
    store.ForEach([&seen](int recNo, const CCmnRegRecord* record) {
        seen << QStringLiteral("%1:%2").arg(recNo).arg(record->Name());
    });
    return seen;
}
} // namespace

class CCmnRegRecordStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void numbersNearAndFar_data();
    void numbersNearAndFar();
    void farNumbersMoveIntoTheVectorAsItGrows();
    void reserveIgnoresAHugeHighest();
};

void CCmnRegRecordStoreTest::numbersNearAndFar_data()
{
    QTest::addColumn<QVector<int>>("numbers");
    QTest::newRow("ascending") << QVector<int>{1, 2, 3, 4};
    QTest::newRow("with gaps") << QVector<int>{9, 2, 40, 7};
    QTest::newRow("far beyond") << QVector<int>{3, 100000000, 1, 5000000};
    QTest::newRow("zero and negative") << QVector<int>{0, -4, 2};
}

void CCmnRegRecordStoreTest::numbersNearAndFar()
{
    QFETCH(QVector<int>, numbers);
    CCmnRegRecordStore store;
    for (int recNo : numbers)
        store.Insert(recNo, Record(QString::number(recNo)));
    QCOMPARE(store.Count(), numbers.size());
    QVector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    QStringList expected;
    for (int recNo : sorted) {
        QVERIFY(store.Contains(recNo));
        QCOMPARE(store.Get(recNo)->Name(), QString::number(recNo));
        QCOMPARE(store.Shared(recNo).data(), store.Get(recNo));
        expected << QStringLiteral("%1:%1").arg(recNo);
    }
    QCOMPARE(Visit(store), expected);
    QVERIFY(!store.Contains(6));
    QVERIFY(!store.Get(123456789));

    // Replacing keeps the count; taking hands the record back once.
    const int first = numbers.first();
    store.Insert(first, Record(QStringLiteral("again")));
    QCOMPARE(store.Count(), numbers.size());
    QCOMPARE(store.Get(first)->Name(), QStringLiteral("again"));
    const QSharedPointer<CCmnRegRecord> taken = store.Take(first);
    QCOMPARE(taken->Name(), QStringLiteral("again"));
    QVERIFY(store.Take(first).isNull());
    QCOMPARE(store.Count(), numbers.size() - 1);
    QVERIFY(!store.Contains(first));

    store.Insert(5, QSharedPointer<CCmnRegRecord>()); // no record: nothing stored
    QCOMPARE(store.Count(), numbers.size() - 1);
    store.Clear();
    QCOMPARE(store.Count(), 0);
    QCOMPARE(Visit(store), QStringList());
}

// A number stored in the hash while the vector was short is found in the vector's
// range once the vector has grown past it.
void CCmnRegRecordStoreTest::farNumbersMoveIntoTheVectorAsItGrows()
{
    CCmnRegRecordStore store;
    store.Insert(6000, Record(QStringLiteral("far")));
    for (int recNo = 1; recNo <= 5000; ++recNo)
        store.Insert(recNo, Record(QStringLiteral("n")));
    QCOMPARE(store.Count(), 5001);
    QCOMPARE(store.Get(6000)->Name(), QStringLiteral("far"));
    QCOMPARE(Visit(store).last(), QStringLiteral("6000:far"));
    QCOMPARE(store.Take(6000)->Name(), QStringLiteral("far"));
    QVERIFY(!store.Contains(6000));
}

void CCmnRegRecordStoreTest::reserveIgnoresAHugeHighest()
{
    CCmnRegRecordStore store;
    store.Reserve(99999999, 3); // a damaged allocator: no vector of that size
    store.Insert(99999999, Record(QStringLiteral("far")));
    store.Reserve(10, 3);
    store.Insert(10, Record(QStringLiteral("near")));
    QCOMPARE(Visit(store), (QStringList{QStringLiteral("10:near"), QStringLiteral("99999999:far")}));
}

VORLIN_TEST_MAIN(CCmnRegRecordStoreTest)
#include "CmnRegRecordStoreTest.moc"

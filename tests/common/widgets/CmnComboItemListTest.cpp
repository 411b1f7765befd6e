/*
 * These tests cover a sorted list of combo entries whose inserts and removals are queued and then
 * applied as a batch once the entries are read. Entry builds each entry from a comparison key, an
 * upper-cased text and the shown text, and the entries' own operator< orders them. The tests check
 * that reading empties the queue, that duplicates are dropped whatever the batch size, that
 * removing an absent entry has no effect, and that merging a sorted run gives the same result as
 * queueing it. They also check that equality applies both lists' queues and that Fill appends
 * shown texts to a combo box.
 */
#include "support/VorlinTest.h"

#include <QComboBox>

#include <algorithm>

#include "common/widgets/CmnComboItemList.h"

namespace
{
// Entries as the field look-up lists make them; the key here is a stand-in for
// the normalised form (upper case with é folded), enough to order the tests.
CCmnComboItemListEntry Entry(const QString& text)
{
    QString key = text.toUpper();
    key.replace(QChar(0xC9), QLatin1Char('E'));
    // For "Élan" this gives key "ELAN", upper text "ÉLAN" and shown text "Élan". Entries with one
    // key are then ordered by the upper text and then by the shown text.
    return CCmnComboItemListEntry{key, text.toUpper(), text};
}

QStringList Texts(const CCmnComboItemList& list)
{
    QStringList texts;
    for (const CCmnComboItemListEntry& e : list.Entries())
        texts << e.text;
    return texts;
}
} // namespace

class CmnComboItemListTest : public QObject
{
    Q_OBJECT

private slots:
    void queuedChangesApplyInBatches()
    {
        CCmnComboItemList list;
        list.Insert(Entry("A"));
        list.Insert(Entry("B"));
        list.Remove(Entry("A"));
        // The two inserts and the removal wait in the queue. Reading the texts applies all three,
        // so "A" is added and taken away again, only "B" is left, and nothing stays pending.
        QCOMPARE(list.PendingCount(), 3);
        QCOMPARE(Texts(list), QStringList{"B"});
        QCOMPARE(list.PendingCount(), 0);
    }

    void duplicatesAreDropped_data()
    {
        QTest::addColumn<int>("listSize");
        QTest::addColumn<int>("copies");
        // 200 entries then 3 copies: a small batch of sorted insertions.
        QTest::newRow("small batch") << 200 << 3;
        // An empty list and 3 copies: more than a tenth of the list, sorted at once.
        QTest::newRow("large batch") << 0 << 3;
        // 150 copies: more than 100 changes.
        QTest::newRow("over a hundred") << 2000 << 150;
    }
    void duplicatesAreDropped()
    {
        QFETCH(int, listSize);
        QFETCH(int, copies);
        CCmnComboItemList list;
        for (int i = 0; i < listSize; ++i)
            list.Insert(Entry(QString("v%1").arg(i, 5, 10, QLatin1Char('0'))));
        QCOMPARE(list.Count(), listSize);
        for (int i = 0; i < copies; ++i)
            list.Insert(Entry("v00001"));
        list.Insert(Entry("new"));
        // With an empty list, "v00001" is new, so the copies add one entry and "new" another,
        // giving 2. Otherwise the copies add nothing and only "new" counts.
        QCOMPARE(list.Count(), listSize == 0 ? 2 : listSize + 1);
        const auto& entries = list.Entries();
        // A strict < between every pair of neighbours proves both the sort order and that no
        // duplicate is left.
        for (int i = 1; i < entries.size(); ++i)
            QVERIFY(entries.at(i - 1) < entries.at(i));
    }

    void removals_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("few") << 0;
        QTest::newRow("many") << 300;
    }
    void removals()
    {
        QFETCH(int, extra);
        CCmnComboItemList list;
        list.Insert(Entry("keep"));
        // The second "twice" is dropped as a duplicate, which is why one Remove below takes it out
        // completely.
        list.Insert(Entry("twice"));
        list.Insert(Entry("twice"));
        for (int i = 0; i < extra; ++i)
            list.Insert(Entry(QString("x%1").arg(i)));
        QCOMPARE(list.Count(), 2 + extra);
        // "absent" was never inserted; removing it must leave the list unchanged.
        list.Remove(Entry("absent"));
        list.Remove(Entry("twice"));
        for (int i = 0; i < extra; ++i)
            list.Remove(Entry(QString("x%1").arg(i)));
        QCOMPARE(Texts(list), QStringList{"keep"});
    }

    // A sorted run merged in at once holds what queueing its entries one by one
    // gives: into an empty list, a list with entries, and a list with a queue
    // (removals too) still waiting.
    void sortedRunEqualsQueuedEntries_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("run");
        QTest::newRow("empty list") << QStringList() << QStringList() << QStringList{"b", "a", "Élan"};
        QTest::newRow("overlapping entries") << QStringList{"a", "c", "elan"} << QStringList()
                                             << QStringList{"a", "b", "Elan", "d"};
        QTest::newRow("queue with removals") << QStringList{"a", "b", "c"} << QStringList{"b", "c"}
                                             << QStringList{"c", "e"};
        QTest::newRow("empty run") << QStringList{"x"} << QStringList{"x"} << QStringList();
    }
    void sortedRunEqualsQueuedEntries()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, run);
        CCmnComboItemList merged;
        CCmnComboItemList queued;
        // Both lists get the same history, including removals that may still be queued, before
        // only the run is treated differently.
        for (CCmnComboItemList* list : {&merged, &queued}) {
            for (const QString& text : before)
                list->Insert(Entry(text));
            for (const QString& text : removed)
                list->Remove(Entry(text));
        }
        QVector<CCmnComboItemListEntry> entries;
        for (const QString& text : run) {
            entries.append(Entry(text));
            queued.Insert(Entry(text));
        }
        // The run is sorted with the entries' own operator< before it is merged.
        std::sort(entries.begin(), entries.end());
        merged.InsertSortedRun(entries);
        QCOMPARE(Texts(merged), Texts(queued));
        // The merge also applies what was still queued, so nothing is left pending.
        QCOMPARE(merged.PendingCount(), 0);
    }

    void caseAndAccentVariantsStayApart()
    {
        CCmnComboItemList list;
        list.Insert(Entry("elan"));
        list.Insert(Entry("Élan"));
        list.Insert(Entry("Elan"));
        // One key; then "ELAN" before "ÉLAN", then "Elan" before "elan".
        QCOMPARE(Texts(list), (QStringList{"Elan", "elan", "Élan"}));
    }

    void equalityAppliesBothQueues()
    {
        CCmnComboItemList a;
        CCmnComboItemList b;
        a.Insert(Entry("x"));
        a.Insert(Entry("y"));
        b.Insert(Entry("y"));
        b.Insert(Entry("z"));
        b.Insert(Entry("x"));
        b.Remove(Entry("z"));
        // a holds x and y. b inserted x, y and z and then removed z, so equality holds only once
        // both queues have been applied.
        QVERIFY(a == b);
        b.Insert(Entry("w"));
        QVERIFY(a != b);
        b.Clear();
        QCOMPARE(b.Count(), 0);
        QCOMPARE(b.PendingCount(), 0);
        QVERIFY(b == CCmnComboItemList());
    }

    void fillAppendsShownTexts()
    {
        CCmnComboItemList list;
        list.Insert(Entry("beta"));
        list.Insert(Entry("Alpha"));
        QComboBox combo;
        combo.addItem("first");
        // Fill keeps the existing "first" and appends the shown texts in sorted order, "Alpha"
        // before "beta", with no item data.
        list.Fill(&combo);
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QString("first"));
        QCOMPARE(combo.itemText(1), QString("Alpha"));
        QCOMPARE(combo.itemText(2), QString("beta"));
        QVERIFY(!combo.itemData(1).isValid());
        // A null box is accepted, and the call returns without any effect the test can see.
        list.Fill(nullptr);
    }
};

VORLIN_TEST_MAIN(CmnComboItemListTest)
#include "CmnComboItemListTest.moc"

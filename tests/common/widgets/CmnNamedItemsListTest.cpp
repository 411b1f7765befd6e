/*
 * Checks the named-item lists, which hold (name, value) pairs plus a current and a tagged index
 * that must keep pointing at the same item as the list changes. The sorted list places names by
 * plain QString order, comparing UTF-16 code units, so every capital letter sorts before every
 * small letter. The unsorted list keeps the order it is given and moves items on request. Each
 * test builds a fresh list, sets the indexes, makes one kind of change, and then checks the
 * returned position or flag together with where both indexes ended up.
 */
#include "support/VorlinTest.h"

#include "common/widgets/CmnNamedItemsList.h"

class CmnNamedItemsListTest : public QObject
{
    Q_OBJECT

private:
    // Reads the names off the base class's Items(), whose entries carry the name as first, so that
    // both kinds of list can be compared against a QStringList in list order.
    static QStringList Names(const TCmnNamedItemsListBase<int>& list)
    {
        QStringList names;
        for (const auto& item : list.Items())
            names << item.first;
        return names;
    }

private slots:
    // Each row adds name to Alpha, Gamma, alpha with both indexes on 2. Position is the value Add
    // returns, and it is -1 when the name is empty or taken. Current is where both indexes must
    // end up. An insert at or before index 2 pushes them to 3, as Beta at 1 does, while beta goes
    // after alpha and leaves them at 2.
    void sortedAddKeepsCodeUnitOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("names");
        // The list starts as Alpha, Gamma, alpha with alpha (2) current.
        QTest::newRow("between capitals") << "Beta" << 1 << 3 << QStringList{"Alpha", "Beta", "Gamma", "alpha"};
        QTest::newRow("small letter last") << "beta" << 3 << 2 << QStringList{"Alpha", "Gamma", "alpha", "beta"};
        QTest::newRow("first") << "Aardvark" << 0 << 3 << QStringList{"Aardvark", "Alpha", "Gamma", "alpha"};
        QTest::newRow("taken") << "Gamma" << -1 << 2 << QStringList{"Alpha", "Gamma", "alpha"};
        QTest::newRow("empty") << "" << -1 << 2 << QStringList{"Alpha", "Gamma", "alpha"};
        // ALPHA sorts before Alpha because 'L' (0x4C) is below 'l' (0x6C), and the taken-name
        // check matched neither, so names that differ only in case are both kept.
        QTest::newRow("other case is a new name") << "ALPHA" << 0 << 3 << QStringList{"ALPHA", "Alpha", "Gamma", "alpha"};
    }
    void sortedAddKeepsCodeUnitOrder()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(int, current);
        QFETCH(QStringList, names);
        TCmnNamedItemsSortedList<int> list;
        // Gamma goes in first, then alpha after it, since small letters follow capitals, then
        // Alpha before both, which gives Alpha, Gamma, alpha.
        QCOMPARE(list.Add("Gamma", 3), 0);
        QCOMPARE(list.Add("alpha", 1), 1);
        QCOMPARE(list.Add("Alpha", 2), 0);
        list.SetCurrentIndex(2);
        list.SetTaggedIndex(2);
        QCOMPARE(list.Add(name, 9), position);
        QCOMPARE(list.CurrentIndex(), current);
        QCOMPARE(list.TaggedIndex(), current);
        QCOMPARE(Names(list), names);
        // In every row the current index must still name alpha, so the index follows the item
        // rather than the position.
        QCOMPARE(list.IndexToName(list.CurrentIndex()), QString("alpha"));
    }

    void sortedLookUps()
    {
        TCmnNamedItemsSortedList<int> list;
        for (const char* n : {"b", "D", "a", "C"})
            list.Add(n, 0);
        // Added as b, D, a, C, the list holds C, D, a, b, which gives the indexes checked here.
        QCOMPARE(list.IndexOfName("C"), 0);
        QCOMPARE(list.IndexOfName("c"), -1);
        QCOMPARE(list.IndexOfName("c", Qt::CaseInsensitive), 0);
        QCOMPARE(list.IndexOfName("b"), 3);
        // An empty name is never found in either case mode, and out-of-range indexes give a null
        // QString.
        QCOMPARE(list.IndexOfName(""), -1);
        QCOMPARE(list.IndexOfName("", Qt::CaseInsensitive), -1);
        QCOMPARE(list.IndexToName(7), QString());
        QCOMPARE(list.IndexToName(-1), QString());
    }

    void removeAtMovesIndexes_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("tagged");
        QTest::addColumn<int>("remove");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<int>("taggedAfter");
        // Items A, B, C.
        QTest::newRow("before current") << 2 << 2 << 0 << true << 1 << 1;
        QTest::newRow("the current and tagged") << 1 << 1 << 1 << true << 1 << -1;
        QTest::newRow("last while current") << 2 << 0 << 2 << true << 1 << 0;
        QTest::newRow("after") << 0 << 0 << 2 << true << 0 << 0;
        QTest::newRow("negative") << 1 << 1 << -1 << false << 1 << 1;
        QTest::newRow("past the end") << 1 << 2 << 3 << true << 1 << 2;
    }
    void removeAtMovesIndexes()
    {
        QFETCH(int, current);
        QFETCH(int, tagged);
        QFETCH(int, remove);
        QFETCH(bool, result);
        QFETCH(int, currentAfter);
        QFETCH(int, taggedAfter);
        TCmnNamedItemsSortedList<int> list;
        list.Add("A", 1);
        list.Add("B", 2);
        list.Add("C", 3);
        list.SetCurrentIndex(current);
        list.SetTaggedIndex(tagged);
        QCOMPARE(list.RemoveAt(remove), result);
        QCOMPARE(list.CurrentIndex(), currentAfter);
        QCOMPARE(list.TaggedIndex(), taggedAfter);
    }

    void removingTheOnlyItemClearsIndexes()
    {
        TCmnNamedItemsSortedList<int> list;
        list.Add("A", 1);
        list.SetCurrentIndex(0);
        list.SetTaggedIndex(0);
        QVERIFY(list.RemoveAt(0));
        // With nothing left, both indexes drop to -1.
        QCOMPARE(list.CurrentIndex(), -1);
        QCOMPARE(list.TaggedIndex(), -1);
        QVERIFY(list.IsEmpty());
    }

    void sortedRename()
    {
        TCmnNamedItemsSortedList<int> list;
        list.Add("A", 1);
        list.Add("B", 2);
        list.Add("C", 3);
        list.SetCurrentIndex(0);
        list.SetTaggedIndex(0);
        QCOMPARE(list.Rename(0, "A"), 0);
        QCOMPARE(list.Rename(0, "B"), -1);
        QCOMPARE(list.Rename(0, ""), -1);
        QCOMPARE(list.Rename(5, "Q"), -1);
        // Renamed to D, the item re-sorts to the end. The returned 2 is its new place, and
        // current, tagged and its value 1 all move with it.
        QCOMPARE(list.Rename(0, "D"), 2);
        QCOMPARE(Names(list), (QStringList{"B", "C", "D"}));
        QCOMPARE(list.CurrentIndex(), 2);
        QCOMPARE(list.TaggedIndex(), 2);
        QCOMPARE(list.ValueAt(2), 1);
    }

    void unsortedListOperations()
    {
        TCmnNamedItemsUnsortedList<int> list;
        QVERIFY(list.AddItem("x", 1));
        QVERIFY(list.AddItem("y", 2));
        QVERIFY(!list.AddItem("x", 3));
        QVERIFY(!list.AddItem("", 3));
        QVERIFY(list.InsertAt(0, "w", 0));
        QCOMPARE(Names(list), (QStringList{"w", "x", "y"}));
        list.SetCurrentIndex(0);
        list.SetTaggedIndex(2);
        QVERIFY(!list.MoveUp(0));
        QVERIFY(!list.MoveDown(2));
        // Moves swap neighbours and carry the indexes along. w goes down to 1 with current, then y
        // goes up past w to 1, taking tagged with it and pushing current to 2. Moves off either
        // end return false.
        QVERIFY(list.MoveDown(0));
        QCOMPARE(Names(list), (QStringList{"x", "w", "y"}));
        QCOMPARE(list.CurrentIndex(), 1);
        QVERIFY(list.MoveUp(2));
        QCOMPARE(Names(list), (QStringList{"x", "y", "w"}));
        QCOMPARE(list.TaggedIndex(), 1);
        QCOMPARE(list.CurrentIndex(), 2);
        QCOMPARE(list.Rename(0, "y"), -1);
        QCOMPARE(list.Rename(0, "z"), 0);
        QCOMPARE(list.IndexOfName("z"), 0);
        QCOMPARE(list.IndexOfName("Z"), -1);
    }

    void resetAndEquality()
    {
        TCmnNamedItemsSortedList<QString> a;
        QCOMPARE(a.DefaultName(), QString("Default"));
        a.SetDefaultItem("seed");
        a.Add("n", "v");
        a.SetCurrentIndex(0);
        TCmnNamedItemsSortedList<QString> b = a;
        QVERIFY(a == b);
        b.SetTaggedIndex(0);
        QVERIFY(a != b);
        b = a;
        b.SetDefaultName("Other");
        QVERIFY(a != b);
        // ClearItems empties the items and the current index but keeps the default item and name.
        // Reset also restores the empty default item and the Default name.
        b.ClearItems();
        QCOMPARE(b.DefaultItem(), QString("seed"));
        QCOMPARE(b.DefaultName(), QString("Other"));
        QCOMPARE(b.CurrentIndex(), -1);
        b.Reset();
        QCOMPARE(b.DefaultItem(), QString());
        QCOMPARE(b.DefaultName(), QString("Default"));
    }

    void storedIndexesOutsideTheListAreDropped()
    {
        TCmnNamedItemsSortedList<int> list;
        // Stored indexes are held unchecked until DropInvalidIndexes turns any outside the one
        // item into -1, while 0 survives.
        list.SetStoredIndexes(5, -7);
        list.AppendStored("a", 1);
        list.DropInvalidIndexes();
        QCOMPARE(list.CurrentIndex(), -1);
        QCOMPARE(list.TaggedIndex(), -1);
        list.SetStoredIndexes(0, 0);
        list.DropInvalidIndexes();
        QCOMPARE(list.CurrentIndex(), 0);
        QCOMPARE(list.TaggedIndex(), 0);
    }
};

VORLIN_TEST_MAIN(CmnNamedItemsListTest)
#include "CmnNamedItemsListTest.moc"

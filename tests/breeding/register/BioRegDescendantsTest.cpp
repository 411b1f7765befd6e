// Descendants, the children index behind them, and the guard that keeps an animal
// from becoming its own ancestor, also on looped data read from a damaged file.
#include "support/VorlinTest.h"

#include <QRandomGenerator>
#include <algorithm>

#include "BioRegFixture.h"

using namespace BioRegTest;

namespace
{
// Sorts a copy, so that lists compare equal whatever order the register returns them in.
QList<int> Sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// 1 Max and 2 Bella; 3 Rex and 4 Luna their children; 5 Ace child of Rex and Luna;
// 6 Kit child of Ace and Bella (Bella reached twice); 7 Stray, unrelated.
void AddPedigree(CBioReg& reg, bool update = true)
{
    // The last two numbers of each tuple are the sire and dam record numbers, with 0 meaning none;
    // record numbers follow insertion order from 1.
    AddAnimals(reg,
               {{"Max", 1, 0, 0},
                {"Bella", 2, 0, 0},
                {"Rex", 1, 1, 2},
                {"Luna", 2, 1, 2},
                {"Ace", 1, 3, 4},
                {"Kit", 0, 5, 2},
                {"Stray", 0, 0, 0}},
               update);
}

// The children of every animal, computed from the records alone.
QHash<int, QList<int>> ChildrenFromRecords(const CBioReg& reg)
{
    QHash<int, QList<int>> children;
    for (int recNo : reg.UsedRecNos()) {
        const CBioRegRecord* animal = reg.Animal(recNo);
        if (animal->Sire() > 0)
            children[animal->Sire()].append(recNo);
        if (animal->Dam() > 0)
            children[animal->Dam()].append(recNo);
    }
    return children;
}

// A register read from bytes written without the guard: A sire of B, B sire of A.
void LoadLoop(CBioReg& loaded)
{
    CBioReg writer(CCmnRegFieldsSettings{});
    // Adding with update false stores the links exactly as given, so the loop reaches the file.
    AddAnimals(writer, {{"A", 1, 2, 0}, {"B", 1, 1, 0}, {"C", 0, 2, 0}}, false);
    QScopedPointer<QDataStream> in(ReadStream(WriteRegister(writer)));
    // QVERIFY in a void helper only returns from the helper, and the calling test goes on.
    QVERIFY(loaded.Read(*in));
}
} // namespace

class CBioRegDescendantsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { UseSet(BioTerminology_Dogs); }

    void descendants_data()
    {
        QTest::addColumn<int>("recNo");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QList<int>>("expected");

        // 0 and -1 give nothing even when self is asked for.
        QTest::newRow("none for 0") << 0 << true << QList<int>{};
        QTest::newRow("none for -1") << -1 << true << QList<int>{};
        QTest::newRow("founder") << 1 << false << QList<int>{3, 4, 5, 6};
        // Bella is the dam of 3, 4 and 6, yet 6 is listed only once.
        QTest::newRow("founder reached twice") << 2 << false << QList<int>{3, 4, 5, 6};
        QTest::newRow("with self") << 3 << true << QList<int>{3, 5, 6};
        QTest::newRow("leaf") << 6 << false << QList<int>{};
        QTest::newRow("leaf with self") << 6 << true << QList<int>{6};
        QTest::newRow("unrelated") << 7 << false << QList<int>{};
        // Record 70 does not exist, yet with self it still comes back alone.
        QTest::newRow("no such animal") << 70 << true << QList<int>{70};
    }

    void descendants()
    {
        QFETCH(int, recNo);
        QFETCH(bool, self);
        CBioReg reg(CCmnRegFieldsSettings{});
        AddPedigree(reg);
        QTEST(Sorted(reg.Descendants(recNo, self)), "expected");
        // For recNo 1 or above, the call leaves the children index valid; below 1 nothing is
        // required of it.
        QVERIFY(recNo < 1 || reg.ChildrenIndexValid());
    }

    void childrenIndexFollowsEveryChange_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("with update") << true;
        QTest::newRow("without update") << false;
    }

    void childrenIndexFollowsEveryChange()
    {
        QFETCH(bool, update);
        CBioReg reg(CCmnRegFieldsSettings{});
        AddPedigree(reg, update);
        // This first query builds the index, and every change below must keep it current.
        QCOMPARE(Sorted(reg.Descendants(7, false)), QList<int>{});

        // Added, replaced and deleted after the index was built.
        const int pup = reg.AddRecord(MakeAnimal(reg, {"Pup", 0, 7, 6}), update);
        // Pup's sire is 7 and its dam is 6, so it is also a descendant of 3 through 5 and 6.
        QCOMPARE(Sorted(reg.Descendants(7, false)), QList<int>{pup});
        QCOMPARE(Sorted(reg.Descendants(3, false)), (QList<int>{5, 6, pup}));

        QSharedPointer<CBioRegRecord> copy(new CBioRegRecord(*reg.Animal(5)));
        copy->SetDam(7);
        // Giving 5 the dam 7 moves 5, together with 6 and pup, under Stray and takes that line
        // away from Luna (4).
        reg.ReplaceRecord(5, copy, update);
        QCOMPARE(Sorted(reg.Descendants(7, false)), (QList<int>{5, 6, pup}));
        QCOMPARE(Sorted(reg.Descendants(4, false)), QList<int>{});

        // Deleting 6 clears pup's dam link, and pup drops out of 1's descendants because it was
        // reached only through 6.
        QVERIFY(reg.DeleteRecord(6, update));
        QCOMPARE(Sorted(reg.Descendants(1, false)), (QList<int>{3, 4, 5}));
        QCOMPARE(reg.Children(6), QList<int>{});
        QCOMPARE(reg.Animal(pup)->Dam(), 0);

        // Side 2 is the dam side, so Luna becomes pup's dam and pup returns under Max.
        QVERIFY(reg.SetParent(pup, 2, 4));
        QCOMPARE(Sorted(reg.Descendants(1, false)), (QList<int>{3, 4, 5, pup}));

        // Quiet storage is followed too.
        const int quiet = reg.AddRecordQuietly(MakeAnimal(reg, {"Quiet", 0, pup, 0}));
        // The quiet add and remove also update the children index.
        QCOMPARE(reg.Children(pup), QList<int>{quiet});
        QVERIFY(reg.RemoveRecordQuietly(quiet));
        QCOMPARE(reg.Children(pup), QList<int>{});
    }

    void childrenIndexMatchesTheRecordsAfterManyChanges()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        // A fixed seed keeps the 3000 random edits repeatable; the index is checked against a
        // recount every 100 steps and at the last one.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 60; ++i)
            reg.AddNewRecord(QStringLiteral("A%1").arg(i), true);
        reg.Descendants(1, false); // build the index, so that it is kept from here on
        for (int step = 0; step < 3000; ++step) {
            const QVector<int> used = reg.UsedRecNos();
            const int recNo = used.at(int(random.bounded(used.size())));
            const int other = used.at(int(random.bounded(used.size())));
            const bool update = random.bounded(2);
            switch (random.bounded(5)) {
            case 0:
                // The side is 1 or 2, and a quarter of the time the parent is 0, which clears it.
                reg.SetParent(recNo, 1 + int(random.bounded(2)), random.bounded(4) ? other : 0);
                break;
            case 1: {
                QSharedPointer<CBioRegRecord> copy(new CBioRegRecord(*reg.Animal(recNo)));
                copy->SetSire(other); // unguarded on purpose: the index must follow any link
                copy->SetDam(random.bounded(2) ? other : 0);
                reg.ReplaceRecord(recNo, copy, update);
                break;
            }
            case 2:
                if (used.size() > 20)
                    reg.DeleteRecord(recNo, update);
                break;
            case 3:
                reg.AddRecord(MakeAnimal(reg, {"New", 0, other, recNo}), update);
                break;
            default:
                reg.Descendants(recNo, true);
                break;
            }
            if (step % 100 == 0 || step == 2999) {
                const QHash<int, QList<int>> expected = ChildrenFromRecords(reg);
                for (int parent = 1; parent <= 80; ++parent)
                    QCOMPARE(reg.Children(parent), expected.value(parent));
            }
        }
    }

    void setParentRefusesLoops_data()
    {
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("parent");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("error");

        const QString loop = QStringLiteral(
            "Sorry, this record cannot be used because it would cause an ancestor to be descended from itself.");
        // Side 1 is the sire and side 2 the dam; a loop refusal and a missing-record refusal use
        // different messages.
        QTest::newRow("itself as sire") << 3 << 1 << 3 << false << loop;
        QTest::newRow("its child as sire") << 1 << 1 << 3 << false << loop;
        QTest::newRow("its grandchild as dam") << 2 << 2 << 6 << false << loop;
        QTest::newRow("descendant through both lines") << 4 << 2 << 6 << false << loop;
        QTest::newRow("unrelated") << 1 << 1 << 7 << true << QString();
        // Luna (4) may become Kit's (6) sire even though she is already Kit's grandmother through
        // Ace, because she does not descend from Kit.
        QTest::newRow("an ancestor's sibling") << 6 << 1 << 4 << true << QString();
        QTest::newRow("clearing") << 5 << 2 << 0 << true << QString();
        // Ace's sire is already 3, so nothing changes and no error is given.
        QTest::newRow("unchanged") << 5 << 1 << 3 << false << QString();
        QTest::newRow("missing parent") << 7 << 1 << 40 << false
                                        << "Sorry, this record cannot be used because it is not in the file.";
        QTest::newRow("missing animal") << 40 << 1 << 1 << false
                                        << "Sorry, this record cannot be changed because it is not in the file.";
        QTest::newRow("side 3") << 7 << 3 << 1 << false
                                << "Sorry, this record cannot be changed because it is not in the file.";
    }

    void setParentRefusesLoops()
    {
        QFETCH(int, recNo);
        QFETCH(int, side);
        QFETCH(int, parent);
        QFETCH(bool, changed);
        CBioReg reg(CCmnRegFieldsSettings{});
        AddPedigree(reg);
        const QHash<int, QList<int>> before = ChildrenFromRecords(reg);
        QSignalSpy notices(&reg, &CCmnReg::RegRecordNotification);
        // The error starts out non-empty, so an expected empty string proves the call cleared it.
        QString error = QStringLiteral("not touched");

        QCOMPARE(reg.SetParent(recNo, side, parent, &error), changed);
        QTEST(error, "error");
        // Exactly one notification is sent per change, and none on a refusal or a no-op.
        QCOMPARE(notices.count(), changed ? 1 : 0);
        if (!changed)
            QCOMPARE(ChildrenFromRecords(reg), before);
        else
            QCOMPARE(reg.Animal(recNo)->Parent(side), parent);
        const bool refusedParent = error.contains(QStringLiteral("cannot be used"));
        // ParentAllowed agrees with SetParent only on the "cannot be used" refusals; a missing
        // animal, or side 3, still reports the parent as allowed.
        QCOMPARE(reg.ParentAllowed(recNo, parent), !refusedParent);
    }

    void loopedDataFromAFileIsWalkedSafely()
    {
        CBioReg reg(CCmnRegFieldsSettings{});
        LoadLoop(reg);
        // A is 1, B is 2 and C is 3: B and C are children of 1's child 2, and 1 is a child of 2,
        // so 1 is its own descendant even without self.
        QCOMPARE(Sorted(reg.Descendants(1, false)), (QList<int>{1, 2, 3}));
        QCOMPARE(Sorted(reg.Descendants(2, true)), (QList<int>{1, 2, 3}));
        // 3 descends from 1, so it cannot become 1's dam.
        QVERIFY(!reg.ParentAllowed(1, 3));
        QVERIFY(!reg.SetParent(1, 2, 3));
        // Clearing a link is allowed even in looped data.
        QVERIFY(reg.SetParent(3, 1, 0));
        // Deleting one animal of the loop clears the other's link.
        QVERIFY(reg.DeleteRecordAndNotify(1));
        QCOMPARE(reg.Animal(2)->Sire(), 0);
        // With 1 gone and C's sire cleared above, 2 has no children left.
        QCOMPARE(Sorted(reg.Descendants(2, false)), QList<int>{});

        // An animal that is its own sire in the file.
        CBioReg writer(CCmnRegFieldsSettings{});
        AddAnimals(writer, {{"Self", 1, 1, 1}}, false);
        QScopedPointer<QDataStream> in(ReadStream(WriteRegister(writer)));
        CBioReg self(CCmnRegFieldsSettings{});
        QVERIFY(self.Read(*in));
        // Self is its own child, so it is returned even without self; Children lists it twice,
        // once as sire and once as dam.
        QCOMPARE(self.Descendants(1, false), QList<int>{1});
        QCOMPARE(self.Children(1), (QList<int>{1, 1}));
        QVERIFY(self.DeleteRecordAndNotify(1));
        QCOMPARE(self.RecordCount(), 0);
    }

    void deepPedigreesDoNotExhaustTheStack()
    {
        // One line of 50,000 generations, each animal the sire of the next.
        const int generations = 50000;
        CBioReg reg(CCmnRegFieldsSettings{});
        for (int i = 1; i <= generations; ++i)
            reg.AddRecord(MakeAnimal(reg, {QString(), 1, i - 1, 0}), false);
        // The bulk add skips updates, and the indexes are rebuilt once afterwards.
        reg.RebuildIndexes();
        // The whole line of 50,000 comes back, self included.
        QCOMPARE(reg.Descendants(1, true).size(), generations);
        // Making the last animal the first one's sire would close a loop, so it is refused.
        QVERIFY(!reg.SetParent(1, 1, generations));
        QVERIFY(reg.SetParent(generations, 2, 2)); // an ancestor may be a parent on the other side
    }
};

VORLIN_TEST_MAIN(CBioRegDescendantsTest)
#include "BioRegDescendantsTest.moc"

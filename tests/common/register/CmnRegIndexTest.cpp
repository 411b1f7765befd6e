/*
 * Tests the sorted name index CCmnRegIndex, the bulk sorter CCmnRegIndexBuilder that can fill it,
 * and CCmnRegIndexListModel, which shows an index as a one-column Qt model. Entry order depends on
 * the global flag CmnRegIndexFoldAccents, which CFolding sets for one test and restores. The
 * builder's output is compared position by position with std::sort over keys from
 * CCmnRegIndex::MakeKey. Model tests attach an index with SetIndex and record its row signals
 * through Notifications, small runs under QAbstractItemModelTester. Random insertions and removals
 * are checked against a sorted std::vector that serves as the reference.
 */
#include "support/VorlinTest.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <algorithm>
#include <memory>

#include "RegFixture.h"
#include "common/register/CmnRegIndex.h"
#include "common/register/CmnRegIndexBuilder.h"
#include "common/register/CmnRegIndexListModel.h"

namespace
{
// Gives entry texts in row order, so one QCOMPARE checks a whole order.
QStringList Names(const CCmnRegIndex& index)
{
    QStringList names;
    for (int row = 0; row < index.Count(); ++row)
        names << index.EntryAt(row).key.text;
    return names;
}

QVector<int> RecNos(const CCmnRegIndex& index)
{
    QVector<int> recNos;
    for (int row = 0; row < index.Count(); ++row)
        recNos << index.EntryAt(row).nRecNo;
    return recNos;
}

// Sets the accent folding for one test and puts it back.
class CFolding
{
public:
    // Saves the old flag before overwriting it, so the destructor restores it even when a failed
    // check returns early.
    explicit CFolding(bool on)
        : m_old(CmnRegIndexFoldAccents)
    {
        CmnRegIndexFoldAccents = on;
    }
    ~CFolding() { CmnRegIndexFoldAccents = m_old; }

private:
    bool m_old;
};

// Records every notification a model sends, as text.
QStringList Notifications(CCmnRegIndexListModel& model, const std::function<void()>& action)
{
    QStringList log;
    auto c1 = QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                               [&log](const QModelIndex&, int a, int b) { log << QString("insert %1-%2").arg(a).arg(b); });
    auto c2 = QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                               [&log](const QModelIndex&, int a, int b) { log << QString("remove %1-%2").arg(a).arg(b); });
    auto c3 = QObject::connect(&model, &QAbstractItemModel::modelReset, [&log] { log << "reset"; });
    // The connections are removed before returning because the lambdas write to log, which dies
    // with this call.
    action();
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    QObject::disconnect(c3);
    return log;
}
} // namespace

class CmnRegIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void entryOrder_data()
    {
        QTest::addColumn<bool>("fold");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // Ann and ann share a normalised key, and the capitalised one comes first although its
        // record number, 2, is larger.
        QTest::newRow("capital first") << true << QStringList{"ann", "Ann"} << QStringList{"Ann", "ann"};
        // With folding on, Émile sorts right after Emile; with folding off it sorts after Zoe.
        QTest::newRow("folded accents sort together") << true << QStringList{"Zoe", "Émile", "Emile", "Fred"}
                                                      << QStringList{"Emile", "Émile", "Fred", "Zoe"};
        QTest::newRow("unfolded accents sort last") << false << QStringList{"Zoe", "Émile", "Emile", "Fred"}
                                                    << QStringList{"Emile", "Fred", "Zoe", "Émile"};
        // 'a  b' and 'a b' share a normalised key, with 'a  b' first and 'A C' after both.
        QTest::newRow("white space runs") << true << QStringList{"a  b", "a b", "A C"}
                                          << QStringList{"a  b", "a b", "A C"};
    }
    void entryOrder()
    {
        QFETCH(bool, fold);
        QFETCH(QStringList, names);
        // MakeEntry without a fold argument follows the flag set here.
        CFolding folding(fold);
        CCmnRegIndex index;
        for (int i = 0; i < names.size(); ++i)
            index.Insert(CCmnRegIndex::MakeEntry(names.at(i), i + 1));
        QTEST(Names(index), "sorted");
    }

    // A whole register's names put in order at once, on one core or several, against
    // the entries the index makes one by one in a plain sort: handed out one by one,
    // or as blocks into an index; with the number of names told beforehand (parts
    // sorted as names come), also when more or fewer names come than told.
    void builderSortsAsTheIndex_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("intoIndex");
        // An expected count of 0 tells the builder nothing beforehand; a positive count is told up
        // front.
        QTest::newRow("none") << 0 << true << 0 << false;
        QTest::newRow("one") << 1 << true << 0 << false;
        QTest::newRow("one block and a bit") << 300 << false << 0 << false;
        QTest::newRow("parts on several cores") << 70000 << true << 0 << false;
        QTest::newRow("several cores, no folding") << 40000 << false << 0 << false;
        QTest::newRow("into an index, one part") << 300 << true << 0 << true;
        QTest::newRow("into an index, several cores") << 70000 << true << 0 << true;
        QTest::newRow("parts sorted as names come") << 70000 << true << 70000 << true;
        QTest::newRow("as names come, handed out one by one") << 70000 << false << 70000 << false;
        // Receiving more or fewer names than told must still give the same order.
        QTest::newRow("as names come, more than told") << 90000 << true << 40000 << true;
        QTest::newRow("as names come, fewer than told") << 20000 << true << 70000 << true;
    }
    void builderSortsAsTheIndex()
    {
        QFETCH(int, n);
        QFETCH(bool, fold);
        QFETCH(int, expected);
        QFETCH(bool, intoIndex);
        // The stems mix case, accents, ß, runs of white space, non-Latin letters and an empty
        // name, and suffixes up to n / 4 create many duplicate names.
        const QStringList stems = {"Rex", "rex", "REX", "Émile", "Emile", "Straße", "STRASSE", "  Ann\tLee ",
                                   "ann lee", "Łucja", "Σίσυφος", "", "Ch. Willow", "zz"};
        // The fixed seed draws the same names every run.
        QRandomGenerator random(11);
        CCmnRegIndexBuilder builder(fold, expected);
        std::vector<CCmnRegIndexEntry> reference;
        for (int i = 0; i < n; ++i) {
            QString name = stems.at(int(random.bounded(stems.size())));
            // Two draws in three (results 1 and 2 of bounded(3)) get a number suffix.
            if (random.bounded(3))
                name += QString::number(random.bounded(n / 4 + 1));
            // i * 7 + 1 gives distinct record numbers 1, 8, 15 and so on.
            const int recNo = i * 7 + 1;
            builder.Add(name, recNo);
            // The reference key uses the same fold flag the builder was given.
            reference.push_back(CCmnRegIndexEntry{CCmnRegIndex::MakeKey(name, fold), recNo});
        }
        QCOMPARE(builder.Count(), n);
        std::sort(reference.begin(), reference.end());
        builder.Sort();
        std::vector<CCmnRegIndexEntry> sorted;
        if (intoIndex) {
            CCmnRegIndex index(fold);
            // DrainInto is bracketed by BeginRebuild and EndRebuild on the target index.
            index.BeginRebuild();
            builder.DrainInto(index);
            index.EndRebuild();
            QCOMPARE(index.Count(), n);
            for (int row = 0; row < n; ++row)
                sorted.push_back(index.EntryAt(row));
            // The index finds what it holds, and keeps its order as it changes.
            if (n > 0) {
                // The middle entry must be found at row n / 2, e.g. row 35000 of 70000.
                QCOMPARE(index.RowOfEntry(reference[size_t(n / 2)]), n / 2);
                // No built entry has record number 0, since they start at 1, so this Rex is new.
                index.Insert(CCmnRegIndex::MakeEntry(QStringLiteral("Rex"), 0));
                index.Remove(reference.front());
                // Each neighbouring pair must be strictly increasing, so no duplicates remain
                // after the insertion and removal.
                for (int row = 1; row < index.Count(); ++row)
                    QVERIFY(index.EntryAt(row - 1) < index.EntryAt(row));
            }
        } else {
            // Drain passes each entry to the callback as an rvalue, in sorted order.
            builder.Drain([&sorted](CCmnRegIndexEntry&& entry) { sorted.push_back(std::move(entry)); });
        }
        QCOMPARE(int(sorted.size()), n);
        // Draining empties the builder in both branches.
        QCOMPARE(builder.Count(), 0);
        for (int i = 0; i < n; ++i) {
            QVERIFY2(sorted[size_t(i)] == reference[size_t(i)], qPrintable(QString::number(i)));
            // The upper-case key form is compared on top of entry equality.
            QCOMPARE(sorted[size_t(i)].key.upper, reference[size_t(i)].key.upper);
        }
    }

    // A rebuild may take entries in order and out of order at once.
    void sortedAndUnsortedAppends()
    {
        CCmnRegIndex index;
        index.BeginRebuild();
        index.AppendSorted(CCmnRegIndex::MakeEntry("Bob", 2));
        index.AppendSorted(CCmnRegIndex::MakeEntry("Dan", 4));
        index.Append(CCmnRegIndex::MakeEntry("Cat", 3));
        index.Append(CCmnRegIndex::MakeEntry("Al", 1));
        // Bob and Dan come in order through AppendSorted, Cat and Al out of order through Append,
        // and EndRebuild gives one sorted sequence.
        index.EndRebuild();
        QCOMPARE(Names(index), (QStringList{"Al", "Bob", "Cat", "Dan"}));
        index.BeginRebuild();
        for (int i = 0; i < 600; ++i)
            index.AppendSorted(CCmnRegIndex::MakeEntry(QString("n%1").arg(i, 4, 10, QChar('0')), i + 1));
        index.EndRebuild();
        QCOMPARE(index.Count(), 600);
        QCOMPARE(index.EntryAt(599).nRecNo, 600);
        QCOMPARE(index.RowOfEntry(CCmnRegIndex::MakeEntry("n0300", 301)), 300);
    }

    void equalNamesSortByRecordNumber()
    {
        CCmnRegIndex index;
        index.Insert(CCmnRegIndex::MakeEntry("Ann", 5));
        index.Insert(CCmnRegIndex::MakeEntry("Ann", 3));
        // Record 5 was inserted first, yet record 3 leads among equal names.
        QCOMPARE(RecNos(index), (QVector<int>{3, 5}));
        const CCmnRegIndexKey key = CCmnRegIndex::MakeKey("  Ann\tLee ");
        // Each run of white space, the tab included, becomes one space and the text is
        // upper-cased; leading and trailing runs also become one space rather than vanishing.
        QCOMPARE(key.normalised, QString(" ANN LEE "));
        // The upper form only upper-cases, and text keeps the input unchanged.
        QCOMPARE(key.upper, QString("  ANN\tLEE "));
        QCOMPARE(key.text, QString("  Ann\tLee "));
    }

    void findByName()
    {
        CTestReg reg;
        reg.Add("Ann");
        reg.Add("ann");
        reg.Add("Anna");
        reg.Add("Ann  ");
        // Records are numbered 1 to 4 in order of adding; ANN matches Ann and ann whatever their
        // case, but not 'Ann  ', whose trailing run stays in its key.
        QCOMPARE(reg.FindByName(reg.all, "ANN"), (QVector<int>{1, 2}));
        // Both 'ann ' and 'Ann  ' normalise to 'ANN ', so record 4 alone matches.
        QCOMPARE(reg.FindByName(reg.all, "ann "), QVector<int>{4});
        QCOMPARE(reg.FindByName(reg.all, "Bob"), QVector<int>{});
    }

    void prefixRows_data()
    {
        QTest::addColumn<bool>("fold");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        // With folding, Emile sorts before Emma, so 'em' finds row 0.
        QTest::newRow("em") << true << QStringList{"Emma", "Emile"} << "em" << 0;
        // Only the row at the typed text's lower bound is checked; Édith sits there and does not
        // match, so -1 comes back although Eve begins with E.
        QTest::newRow("only the lower bound is tried") << true << QStringList{"Édith", "Eve"} << "E" << -1;
        // The lower bound of 'b' lies past the last row.
        QTest::newRow("past the end") << true << QStringList{"Ann"} << "b" << -1;
        // Empty typed text gives -1, not row 0.
        QTest::newRow("empty") << true << QStringList{"Ann"} << "" << -1;
        // Case is ignored, and of Bob and Bobby the first row, 1, is returned.
        QTest::newRow("second row") << true << QStringList{"Ann", "Bob", "Bobby"} << "BOB" << 1;
    }
    void prefixRows()
    {
        QFETCH(bool, fold);
        QFETCH(QStringList, names);
        QFETCH(QString, typed);
        CFolding folding(fold);
        CCmnRegIndex index;
        for (int i = 0; i < names.size(); ++i)
            index.Insert(CCmnRegIndex::MakeEntry(names.at(i), i + 1));
        CCmnRegIndexListModel model;
        model.SetIndex(&index);
        QTEST(model.RowOfPrefix(typed), "row");
        CCmnRegIndexListModel none;
        // A model without an index answers -1.
        QCOMPARE(none.RowOfPrefix("a"), -1);
    }

    void modelQueries()
    {
        CTestReg reg;
        reg.Add("Fred");
        reg.Add("Ann");
        CCmnRegIndexListModel model;
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant());
        QCOMPARE(model.rowCount(), 0);
        model.SetIndex(&reg.all);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(static_cast<QAbstractItemModel&>(model).columnCount(), 1);
        // Rows follow index order, so Ann, added second, is row 0.
        QCOMPARE(model.data(model.index(0, 0)), QVariant(QString("Ann")));
        // Only the display role carries data.
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole), QVariant());
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant(QString("FRED")));
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
        // 33 is Qt::ItemIsSelectable (1) plus Qt::ItemIsEnabled (32), without the editable flag.
        QCOMPARE(int(model.flags(model.index(1, 0))), 33);
        QCOMPARE(model.RecNoAt(0), 2);
        QCOMPARE(model.RecNoAt(1), 1);
        // Rows out of range give record number 0.
        QCOMPARE(model.RecNoAt(-1), 0);
        QCOMPARE(model.RecNoAt(2), 0);
        // Fred is record 1 on row 1, while unknown records and a null register give -1.
        QCOMPARE(model.RowOfRecord(&reg, 1), 1);
        QCOMPARE(model.RowOfRecord(&reg, 0), -1);
        QCOMPARE(model.RowOfRecord(&reg, 9), -1);
        QCOMPARE(model.RowOfRecord(nullptr, 1), -1);
    }

    void notificationsOfSwitchingIndexes()
    {
        CCmnRegIndex three;
        CCmnRegIndex five;
        for (int i = 1; i <= 3; ++i)
            three.Insert(CCmnRegIndex::MakeEntry(QString("t%1").arg(i), i));
        for (int i = 1; i <= 5; ++i)
            five.Insert(CCmnRegIndex::MakeEntry(QString("f%1").arg(i), i));
        CCmnRegIndexListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetIndex(&three);
        // Switching removes all old rows (0-2), resets, then inserts all new rows (0-4).
        QCOMPARE(Notifications(model, [&] { model.SetIndex(&five); }),
                 (QStringList{"remove 0-2", "reset", "insert 0-4"}));
        // Setting the index already attached sends nothing.
        QCOMPARE(Notifications(model, [&] { model.SetIndex(&five); }), QStringList{});
        QCOMPARE(model.rowCount(), 5);
        // Only the attached index notifies.
        QCOMPARE(Notifications(model, [&] { three.Insert(CCmnRegIndex::MakeEntry("t0", 9)); }), QStringList{});
        // f0 sorts before f1, so it is inserted at row 0.
        QCOMPARE(Notifications(model, [&] { five.Insert(CCmnRegIndex::MakeEntry("f0", 9)); }), QStringList{"insert 0-0"});
        QCOMPARE(Notifications(model, [&] { five.Remove(CCmnRegIndex::MakeEntry("absent", 1)); }), QStringList{});
        // The rows are now f0 to f5, so f3 is removed from row 3.
        QCOMPARE(Notifications(model, [&] { five.Remove(CCmnRegIndex::MakeEntry("f3", 3)); }), QStringList{"remove 3-3"});
        // Detaching removes the five remaining rows and resets, and the old index stops notifying.
        QCOMPARE(Notifications(model, [&] { model.SetIndex(nullptr); }), (QStringList{"remove 0-4", "reset"}));
        QCOMPARE(Notifications(model, [&] { five.Insert(CCmnRegIndex::MakeEntry("f9", 19)); }), QStringList{});
    }

    void registerChangesUnderTheTester()
    {
        CTestReg reg;
        CCmnRegIndexListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.SetIndex(&reg.all);
        QCOMPARE(Notifications(model, [&] { reg.Add("Fred"); }), QStringList{"insert 0-0"});
        // The records are Fred 1, Ann 2 and Zed 3, in rows Ann, Fred, Zed.
        reg.Add("Ann");
        reg.Add("Zed");
        // Deleting record 1, Fred, removes row 1.
        QCOMPARE(Notifications(model, [&] { reg.DeleteRecord(1, true); }), QStringList{"remove 1-1"});
        // A replacement under the same name moves nothing.
        QCOMPARE(Notifications(model, [&] { reg.ReplaceRecord(3, reg.Make("Zed"), true); }), QStringList{});
        // Renaming record 3 to Abe removes its old row 1, then inserts Abe at row 0.
        QCOMPARE(Notifications(model, [&] { reg.ReplaceRecord(3, reg.Make("Abe"), true); }),
                 (QStringList{"remove 1-1", "insert 0-0"}));
        QCOMPARE(Names(reg.all), (QStringList{"Abe", "Ann"}));
        // A rebuild sends only a reset and keeps the order.
        QCOMPARE(Notifications(model, [&] { reg.RebuildIndexes(); }), QStringList{"reset"});
        QCOMPARE(Names(reg.all), (QStringList{"Abe", "Ann"}));
        // ResetIndexes empties the index, with a reset as its only signal.
        QCOMPARE(Notifications(model, [&] { reg.ResetIndexes(); }), QStringList{"reset"});
        QCOMPARE(model.rowCount(), 0);
    }

    void destroyedIndexLeavesModelsEmpty()
    {
        CCmnRegIndexListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        {
            CCmnRegIndex index;
            index.Insert(CCmnRegIndex::MakeEntry("a", 1));
            model.SetIndex(&index);
            QCOMPARE(model.rowCount(), 1);
        }
        // Destroying an attached index clears the model's pointer and leaves zero rows.
        QVERIFY(!model.Index());
        QCOMPARE(model.rowCount(), 0);
    }

    void destroyedModelIsDetached()
    {
        CCmnRegIndex index;
        {
            CCmnRegIndexListModel model;
            model.SetIndex(&index);
        }
        index.Insert(CCmnRegIndex::MakeEntry("a", 1)); // would notify a destroyed model
        CCmnRegIndexListModel other;
        other.SetIndex(&index);
        // ClearIndex already detached the model, so DetachModel returns false.
        other.ClearIndex();
        QVERIFY(!index.DetachModel(&other));
        index.Insert(CCmnRegIndex::MakeEntry("b", 2));
        // Later insertions no longer reach the cleared model.
        QCOMPARE(other.rowCount(), 0);
    }

    // The blocks behind the index against a plain sorted list, through many
    // insertions and removals; a model tester watches the smaller run (it checks the
    // whole model at every notification).
    void indexAgreesWithASortedList_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("watched");
        QTest::newRow("watched") << 60 << true;
        QTest::newRow("large") << 4000 << false;
    }
    void indexAgreesWithASortedList()
    {
        QFETCH(int, n);
        QFETCH(bool, watched);
        CCmnRegIndex index;
        CCmnRegIndexListModel model;
        model.SetIndex(&index);
        std::unique_ptr<QAbstractItemModelTester> tester;
        if (watched)
            tester.reset(new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        // A lighter check for the large run: every notification agrees with the count.
        int before = 0;
        int mismatches = 0;
        // The row count before each change is checked afterwards against the range the signal
        // names.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this, [&] { before = model.rowCount(); });
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&] { before = model.rowCount(); });
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int first, int last) {
            mismatches += model.rowCount() != before + last - first + 1;
        });
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int first, int last) {
            mismatches += model.rowCount() != before - (last - first + 1);
        });
        std::vector<CCmnRegIndexEntry> reference;
        QRandomGenerator random(7);
        for (int i = 1; i <= n; ++i) {
            // Names come from n / 6 + 1 values, about six entries per name, and equal names are
            // ordered by record number.
            const CCmnRegIndexEntry entry = CCmnRegIndex::MakeEntry(QString("n%1").arg(random.bounded(n / 6 + 1)), i);
            index.Insert(entry);
            // lower_bound keeps the reference sorted by the entries' own operator<.
            reference.insert(std::lower_bound(reference.begin(), reference.end(), entry), entry);
        }
        // Two thirds are removed: 40 of 60, or 2666 of 4000.
        for (int i = 0; i < n * 2 / 3; ++i) {
            const size_t at = random.bounded(quint32(reference.size()));
            const int row = index.RowOfEntry(reference[at]);
            // An entry's row must equal its position in the reference.
            QCOMPARE(row, int(at));
            QCOMPARE(model.RecNoAt(row), reference[at].nRecNo);
            index.Remove(reference[at]);
            reference.erase(reference.begin() + long(at));
        }
        QCOMPARE(mismatches, 0);
        QCOMPARE(index.Count(), int(reference.size()));
        for (int row = 0; row < index.Count(); ++row)
            QVERIFY(index.EntryAt(row) == reference[size_t(row)]);
        // 'zzz' sorts after every name beginning with n, so its lower bound is Count.
        QCOMPARE(index.LowerBound(CCmnRegIndex::MakeEntry("zzz", 0)), index.Count());
        // BinaryFind reports an absent entry as Count.
        QCOMPARE(index.BinaryFind(CCmnRegIndex::MakeEntry("absent", 1)), index.Count());

        // The rebuild gives the same order.
        index.BeginRebuild();
        // Appending in reverse leaves all sorting to EndRebuild.
        for (auto it = reference.rbegin(); it != reference.rend(); ++it)
            index.Append(*it);
        index.EndRebuild();
        QCOMPARE(index.Count(), int(reference.size()));
        for (int row = 0; row < index.Count(); ++row)
            QVERIFY(index.EntryAt(row) == reference[size_t(row)]);
        // reference[10] exists in both runs because at least 20 entries remain.
        const QString key = reference[10].key.normalised;
        QVector<int> expected;
        for (const CCmnRegIndexEntry& e : reference) {
            if (e.key.normalised == key)
                expected << e.nRecNo;
        }
        // The result is the record numbers of every entry with that normalised key, in index
        // order.
        QCOMPARE(index.RecNosWithKey(key), expected);
    }
};

VORLIN_TEST_MAIN(CmnRegIndexTest)
#include "CmnRegIndexTest.moc"

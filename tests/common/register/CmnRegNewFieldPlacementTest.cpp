#include "support/VorlinTest.h"

#include "LayoutFixture.h"
#include "common/register/CmnRegNewFieldPlacement.h"

namespace
{
// Placements of the fields first to last, all of one group, in id order.
QList<CCmnRegNewFieldPlacement> Group(int group, int first, int last, bool joinsMain = false)
{
    QList<CCmnRegNewFieldPlacement> placements;
    for (int id = first; id <= last; ++id)
        placements.append(CCmnRegNewFieldPlacement{group, id, id, joinsMain});
    return placements;
}

// Settings with the old fields 1 to oldFields in automatic layouts, then the new
// fields given by the builder.
CCmnRegFieldsSettings WithOld(int oldFields, CSettingsBuilder& builder)
{
    CCmnRegFieldsSettings before = CSettingsBuilder().users(1, oldFields).done();
    before.EffectiveDetailsLayout();
    CCmnRegFieldsSettings after = builder.users(1, oldFields).done();
    // The new user fields arrive in settings whose order still lacks them.
    after.SetFieldOrder(before.FieldOrder(0));
    return after;
}
} // namespace

class CmnRegNewFieldPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void textImport()
    {
        CSettingsBuilder b;
        CCmnRegFieldsSettings s = WithOld(8, b.users(9, 11));
        s.PlaceNewFields(Group(0, 9, 11));
        // Old fields in the main block (8 rows), the new block (3 rows) shares the
        // first column.
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), Range(1, 11));
        QCOMPARE(s.FieldOrder(0), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(Columns(s.EffectiveSelectLayout()), QList<int>{11});
        // Both layouts are manual afterwards.
        QVERIFY(!s.AutoDetailsLayout());
        QVERIFY(!s.AutoSelectLayout());
        QCOMPARE(s.ManualDetailsLayout().size(), 11);
    }

    void columnsAndTabs_data()
    {
        QTest::addColumn<int>("oldFields");
        QTest::addColumn<QList<int>>("groupSizes"); // consecutive groups of one-row fields
        QTest::addColumn<QString>("layout");
        QTest::newRow("a block of 5 after a column of 10 starts the second column")
            << 10 << QList<int>{5} << Range(1, 10) + " / " + Range(11, 15);
        QTest::newRow("a third column starts a tab More")
            << 10 << QList<int>{5, 8} << Range(1, 10) + " / " + Range(11, 15) + " | More: " + Range(16, 23);
        QTest::newRow("a small column joins the one before, beyond 12 rows") << 10 << QList<int>{3} << Range(1, 13);
        QTest::newRow("two tabs: More and More 2")
            << 12 << QList<int>{12, 12, 12, 12}
            << Range(1, 12) + " / " + Range(13, 24) + " | More: " + Range(25, 36) + " / " + Range(37, 48)
                + " | More 2: " + Range(49, 60);
    }
    void columnsAndTabs()
    {
        QFETCH(int, oldFields);
        QFETCH(QList<int>, groupSizes);
        QFETCH(QString, layout);
        CSettingsBuilder b;
        QList<CCmnRegNewFieldPlacement> placements;
        int next = oldFields + 1;
        for (int g = 0; g < groupSizes.size(); ++g) {
            placements += Group(g + 1, next, next + groupSizes.at(g) - 1);
            b.users(next, next + groupSizes.at(g) - 1);
            next += groupSizes.at(g);
        }
        CCmnRegFieldsSettings s = WithOld(oldFields, b);
        s.PlaceNewFields(placements);
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), layout);
    }

    void tallFields()
    {
        // A Multiline Text of height 10 with its label above counts 9 rows: it comes
        // last, on a tab named after it. An old tall field goes there too.
        CCmnRegFieldsSettings before = CSettingsBuilder().users(1, 3).user(4, Multiline(10), "Notes").done();
        CSettingsBuilder b;
        b.users(1, 3).user(4, Multiline(10), "Notes").user(5).user(6, Multiline(10, true), "Comments");
        CCmnRegFieldsSettings s = b.done();
        s.SetFieldOrder(before.FieldOrder(0));
        s.PlaceNewFields(Group(0, 5, 6));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 3 5 | Notes: 4 | Comments: 6"));

        // A tall inbuilt field alone in its column has no user-field name: "More".
        s = CSettingsBuilder().detail(-103, Multiline(10)).users(1, 2).done();
        s.PlaceNewFields(Group(0, 2, 2));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 | More: -103"));
    }

    // A column holds 12 rows; a block taller than that is split, and an entry taller
    // than a column gets one of its own. The split always ends.
    void oversizedEntries()
    {
        CSettingsBuilder b;
        b.users(1, 2).user(3, Multiline(30), "Huge A").user(4, Multiline(30), "Huge B").user(5);
        CCmnRegFieldsSettings s = WithOld(2, b);
        s.PlaceNewFields(Group(0, 3, 5, true));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 / 3 | More: 4 5"));

        // The same two in the tall block: each opens its tab.
        CSettingsBuilder t;
        t.users(1, 2).user(3, Multiline(30), "Huge A").user(4, Multiline(30), "Huge B");
        s = WithOld(2, t);
        s.PlaceNewFields(Group(0, 3, 4));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 | Huge A: 3 | Huge B: 4"));

        // One oversized field and nothing else.
        s = CSettingsBuilder().user(1, Multiline(30)).done();
        s.PlaceNewFields(Group(0, 1, 1, true));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1"));
    }

    void mainBlock()
    {
        // A group that joins the main block comes before the other new groups.
        CSettingsBuilder b;
        CCmnRegFieldsSettings s = WithOld(3, b.users(4, 6));
        s.PlaceNewFields(Group(1, 4, 4) + Group(2, 5, 5, true) + Group(3, 6, 6));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 3 5 4 6"));

        // Followed by a field of its own group that does not join, it stays with its
        // group.
        CSettingsBuilder c;
        s = WithOld(3, c.users(4, 6));
        s.PlaceNewFields(Group(1, 4, 4) + Group(2, 5, 5, true) + Group(2, 6, 6));
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString("1 2 3 4 5 6"));
    }

    void sortedPlacements()
    {
        const QList<CCmnRegNewFieldPlacement> sorted =
            CmnRegSortedPlacements({{1, 2, 12, false}, {0, 5, 11, false}, {1, 1, 13, false}, {1, 1, 10, false}});
        QList<int> ids;
        for (const CCmnRegNewFieldPlacement& p : sorted)
            ids.append(p.nFieldId);
        QCOMPARE(ids, (QList<int>{11, 10, 13, 12}));
    }

    void selectLayout()
    {
        // 12 entries in two columns, then one new key field and one that is not.
        CSettingsBuilder b;
        b.users(1, 13).user(14, NotKey());
        CCmnRegFieldsSettings s = b.done();
        QList<CCmnRegSelectLayoutItem> manual;
        for (int id = 1; id <= 12; ++id)
            manual.append(CCmnRegSelectLayoutItem{id, id == 7});
        s.SetFieldOrder(QList<int>{});
        s.SetManualSelectLayout(manual);
        s.SetAutoSelectLayout(false);
        s.PlaceNewFields(Group(0, 13, 14));
        // The old entries share the first column; the new one starts the second.
        QCOMPARE(Columns(s.EffectiveSelectLayout()), (QList<int>{12, 1}));
        QCOMPARE(s.EffectiveSelectLayout().last().nFieldId, 13);
    }

    void emptyPlacement()
    {
        CCmnRegFieldsSettings s = CSettingsBuilder().users(1, 12).done();
        s.PlaceNewFields({});
        QVERIFY(!s.AutoSelectLayout());
        QCOMPARE(Columns(s.EffectiveSelectLayout()), QList<int>{12});
        // The details layout is left as it was, automatic.
        QVERIFY(s.AutoDetailsLayout());
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), Range(1, 6) + " / " + Range(7, 12));
        QCOMPARE(s.FieldOrder(0).size(), 12);
    }
};

VORLIN_TEST_MAIN(CmnRegNewFieldPlacementTest)
#include "CmnRegNewFieldPlacementTest.moc"

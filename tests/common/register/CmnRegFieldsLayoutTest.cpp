#include "support/VorlinTest.h"

#include "LayoutFixture.h"

class CmnRegFieldsLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldOrder()
    {
        CCmnRegFieldsSettings s = CSettingsBuilder()
                                      .relation(-102)
                                      .detail(-105)
                                      .detail(-106)
                                      .user(7, CCmnRegFieldConf(), "Seven", CCmnRegFieldContexts(0, 1 << 6))
                                      .user(3)
                                      .done();
        // Fields missing from the order come at the end by id: inbuilt ones first.
        QCOMPARE(s.FieldOrder(0), (QList<int>{-106, -105, -102, 3, 7}));
        QCOMPARE(s.DirtyBits(), 0x1e);

        // Ids that name no field go; the user's order of the others stays.
        s.SetFieldOrder({7, 99, -102});
        QCOMPARE(s.FieldOrder(-1), (QList<int>{7, -102, -106, -105, 3}));
        // Context 70 is bit 6 of the second context word.
        QCOMPARE(s.FieldOrder(70), QList<int>{7});
        QCOMPARE(s.FieldOrder(5), QList<int>());

        // A refresh clears only its own bit; an inbuilt field's update marks only the
        // automatic layouts.
        s.EffectiveSelectLayout();
        s.EffectiveDetailsLayout();
        QCOMPARE(s.DirtyBits(), CCmnRegFieldsSettings::DirtyManualSelect | CCmnRegFieldsSettings::DirtyManualDetails);
        s.UpdateDetailSystemField(CCmnRegDetailSystemField(-105, NotKey(), CCmnRegFieldContexts()));
        QCOMPARE(s.DirtyBits(), 0x1e);
        QCOMPARE(s.KeyFieldIds(), (QList<int>{7, -102, -106, 3}));
    }

    void selectColumns_data()
    {
        QTest::addColumn<int>("keyFields");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("none") << 0 << 100 << QList<int>();
        QTest::newRow("9 key fields, one column") << 9 << 100 << QList<int>{9};
        QTest::newRow("10, two columns of 5") << 10 << 5 << QList<int>{5, 5};
        QTest::newRow("11, 6 and 5") << 11 << 6 << QList<int>{6, 5};
    }
    void selectColumns()
    {
        QFETCH(int, keyFields);
        QFETCH(int, height);
        QFETCH(QList<int>, columns);
        // Key fields are counted among all kinds of field; a field without the option
        // is left out.
        CSettingsBuilder b;
        if (keyFields > 0)
            b.relation(-102);
        b.users(1, keyFields - 1).user(50, NotKey());
        const CCmnRegFieldsSettings s = b.done();
        QCOMPARE(s.SelectColumnHeight(), height);
        QCOMPARE(Columns(s.EffectiveSelectLayout()), columns);
        QCOMPARE(s.AutomaticSelectLayout(), s.EffectiveSelectLayout());
    }

    void manualSelectLayout()
    {
        CCmnRegFieldsSettings s = CSettingsBuilder().users(1, 20).done();
        QList<CCmnRegSelectLayoutItem> manual;
        for (int id = 1; id <= 20; ++id)
            manual.append(CCmnRegSelectLayoutItem{id, id == 11});
        s.SetManualSelectLayout(manual);
        s.SetAutoSelectLayout(false);
        QCOMPARE(Columns(s.EffectiveSelectLayout()), (QList<int>{10, 10}));

        // Two new key fields: 22 key fields make a height of 11, so the first joins the
        // second column and the second starts a third.
        s = CSettingsBuilder().users(1, 22).done();
        s.SetManualSelectLayout(manual);
        s.SetAutoSelectLayout(false);
        QCOMPARE(Columns(s.EffectiveSelectLayout()), (QList<int>{10, 11, 1}));
        QCOMPARE(s.EffectiveSelectLayout().at(20).nFieldId, 21);

        // A field that is no longer a key field, or no longer a field, goes.
        CSettingsBuilder b;
        b.user(1, NotKey()).users(2, 9).users(11, 20);
        s = b.done();
        s.SetManualSelectLayout(manual);
        s.SetAutoSelectLayout(false);
        QCOMPARE(Columns(s.EffectiveSelectLayout()), (QList<int>{8, 10}));
        QCOMPARE(s.EffectiveSelectLayout().first().nFieldId, 2);
    }

    void detailsMetrics_data()
    {
        QTest::addColumn<int>("oneRowFields");
        QTest::addColumn<int>("choiceValues"); // a Choice of radio buttons in one column
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("columns");
        QTest::newRow("10 rows") << 10 << 0 << false << 100 << 1;
        QTest::newRow("11 rows") << 11 << 0 << false << 6 << 3;
        QTest::newRow("40 rows") << 40 << 0 << false << 15 << 3;
        QTest::newRow("choice of 12, not required: 13 rows") << 0 << 12 << false << 7 << 3;
        QTest::newRow("choice of 12, required: 12 rows") << 0 << 12 << true << 6 << 3;
    }
    void detailsMetrics()
    {
        QFETCH(int, oneRowFields);
        QFETCH(int, choiceValues);
        QFETCH(bool, required);
        QFETCH(int, height);
        QFETCH(int, columns);
        // Relation fields never appear in the record details window.
        CSettingsBuilder b;
        b.relation(-102).relation(-105).users(1, oneRowFields);
        if (choiceValues) {
            CCmnRegFieldConf choice(CmnRegFieldType_Choice, required ? RegFieldOpt_Required : 0);
            choice.nEnumUserInterfaceStyle = CmnRegEnumUiStyle_Radio1Column;
            for (int i = 0; i < choiceValues; ++i)
                choice.lstChoiceValues.append(QString::number(i));
            b.detail(-103, choice);
        }
        int h = 0;
        int c = 0;
        b.done().DetailsLayoutMetrics(h, c);
        QCOMPARE(h, height);
        QCOMPARE(c, columns);
    }

    void automaticDetailsLayout_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("layout");
        QTest::newRow("10 fields, one column") << 10 << Range(1, 10);
        QTest::newRow("50 fields: three columns of 15, then a tab More")
            << 50 << Range(1, 15) + " / " + Range(16, 30) + " / " + Range(31, 45) + " | More: " + Range(46, 50);
        QTest::newRow("100 fields: More, then More 2")
            << 100 << Range(1, 15) + " / " + Range(16, 30) + " / " + Range(31, 45) + " | More: " + Range(46, 60) + " / "
                + Range(61, 75) + " / " + Range(76, 90) + " | More 2: " + Range(91, 100);
    }
    void automaticDetailsLayout()
    {
        QFETCH(int, fields);
        QFETCH(QString, layout);
        const CCmnRegFieldsSettings s = CSettingsBuilder().users(1, fields).done();
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), layout);
    }

    void tallFieldStartsAColumn()
    {
        // 16 rows and one: a column holds 9, so the tall field starts a column of its
        // own even though the one before it is empty.
        const CCmnRegFieldsSettings s = CSettingsBuilder().user(1, Multiline(20)).user(2).done();
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), QString(" / 1 / 2"));
    }

    void manualDetailsLayout()
    {
        // 47 one-row fields: columns of 15, three to a tab. The user's layout has
        // field 1 alone on the first tab and three full columns on a tab "More".
        CCmnRegFieldsSettings s = CSettingsBuilder().users(1, 47).done();
        QList<CCmnRegDetailsLayoutItem> manual;
        for (int id = 1; id <= 46; ++id)
            manual.append(CCmnRegDetailsLayoutItem{id, id == 17 || id == 32, id == 2 ? "More" : ""});
        // An entry of a field that is gone is dropped.
        manual.insert(5, CCmnRegDetailsLayoutItem{99, false, QString()});
        s.SetManualDetailsLayout(manual);
        s.SetAutoDetailsLayout(false);
        QCOMPARE(Describe(s.EffectiveDetailsLayout()),
            "1 | More: " + Range(2, 16) + " / " + Range(17, 31) + " / " + Range(32, 46) + " | More 2: 47");

        // Columns the user made taller than the metrics are filled to their height.
        s = CSettingsBuilder().users(1, 22).done();
        manual.clear();
        for (int id = 1; id <= 20; ++id)
            manual.append(CCmnRegDetailsLayoutItem{id, false, QString()});
        s.SetManualDetailsLayout(manual);
        s.SetAutoDetailsLayout(false);
        QCOMPARE(Describe(s.EffectiveDetailsLayout()), Range(1, 20) + " / 21 22");
    }

    void comparison()
    {
        const CCmnRegFieldsSettings a = CSettingsBuilder().users(1, 3).done();
        CCmnRegFieldsSettings b = a;
        // Stored orders that refresh to the same order are equal.
        b.SetFieldOrder({1, 2, 77});
        QVERIFY(a == b);
        QCOMPARE(b.StoredFieldOrder(), (QList<int>{1, 2, 77}));
        b.SetFieldOrder({2, 1, 3});
        QVERIFY(a != b);

        // A manual layout hidden by the automatic flag is not compared; a shown one is.
        b = a;
        b.SetManualDetailsLayout({{3, false, "Other"}});
        QVERIFY(a == b);
        b.SetAutoDetailsLayout(false);
        QVERIFY(a != b);
        CCmnRegFieldsSettings c = a;
        c.SetAutoDetailsLayout(false);
        c.SetManualDetailsLayout({{3, false, "Other"}, {1, false, QString()}});
        // Both refresh to 3 on a tab "Other", then 1 and 2.
        QVERIFY(b == c);
    }
};

VORLIN_TEST_MAIN(CmnRegFieldsLayoutTest)
#include "CmnRegFieldsLayoutTest.moc"

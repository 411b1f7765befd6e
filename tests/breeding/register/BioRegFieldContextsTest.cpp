// Field contexts of the animal register: the catalogue the field configuration
// offers, the default contexts of each kind of field, the default field settings of a
// new register and the refresh of stored settings.
#include "support/VorlinTest.h"

#include "BioRegFixture.h"

using namespace BioRegTest;

namespace
{
// Reports the ids from 0 to 127 for which Has is true, in ascending order, so the expected lists
// below must be written ascending; an id of 128 or more would never show up. For example, contexts
// holding 33 and 1 give {1, 33}.
QList<int> Ids(const CCmnRegFieldContexts& contexts)
{
    QList<int> ids;
    for (int id = 0; id < 128; ++id) {
        if (contexts.Has(id))
            ids << id;
    }
    return ids;
}

// Linear search by nId over any list of field definitions. It returns the address of the element
// inside the list itself, so the pointer lasts only while that list is unchanged, and it returns
// null when no field has the id.
template <typename TList>
const CCmnRegFieldDefinition* Find(const TList& list, int id)
{
    for (const auto& field : list) {
        if (field.nId == id)
            return &field;
    }
    return nullptr;
}

// Turns a list of ids into contexts with each of them set; an empty list gives default-constructed
// contexts.
CCmnRegFieldContexts Contexts(const QList<int>& ids)
{
    CCmnRegFieldContexts contexts;
    for (int id : ids)
        contexts.Set(id, true);
    return contexts;
}

// A default configuration except for its type, so that whole configurations can be compared where
// only the type should differ.
CCmnRegFieldConf Typed(ECmnRegFieldType type)
{
    CCmnRegFieldConf conf;
    conf.nType = type;
    return conf;
}
} // namespace

class CBioRegFieldContextsTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // The generation labels keep the words in force at the first call.
        UseSet(BioTerminology_Other);
        // The reference is taken while the Other words are in force and compared by address after
        // switching to the People words. This shows the second call returns the same catalogue
        // instead of building a new one with the new words.
        const CCmnRegFieldContextCatalogue& catalogue = BioRegFieldContexts();
        UseSet(BioTerminology_People);
        QCOMPARE(&BioRegFieldContexts(), &catalogue);

        QCOMPARE(catalogue.Groups().size(), 2);
        QCOMPARE(catalogue.Groups().at(0).nOrder, 0);
        QCOMPARE(catalogue.Groups().at(0).strName, QStringLiteral("Pedigree"));
        QCOMPARE(catalogue.Groups().at(1).nOrder, 1);
        QCOMPARE(catalogue.Groups().at(1).strName, QStringLiteral("Ancestors"));

        QStringList rows;
        // Each context becomes "id group row,column,span label help"; the last arg call fills %6
        // and %7 at once. For example, "51 1 1,0,1 G2 (Grandparents) AncestorsGen" is context 51
        // in group 1, at row 1, column 0, one column wide. The Ancestors group's six contexts fill
        // three rows of column 0, then three rows of column 1.
        for (const CCmnRegFieldContext& c : catalogue.Contexts())
            rows << QStringLiteral("%1 %2 %3,%4,%5 %6 %7")
                        .arg(c.nId).arg(c.nGroup).arg(c.nRow).arg(c.nColumn).arg(c.nColumnSpan).arg(c.strLabel, c.strHelpKey);
        QCOMPARE(rows, (QStringList{"33 0 0,0,1 Title PedigreeTitle",
                                    "60 0 0,1,1 Details PedigreeDetails",
                                    "34 0 0,2,1 Photo PedigreePic",
                                    "50 1 0,0,1 G1 (Parents) AncestorsGen",
                                    "51 1 1,0,1 G2 (Grandparents) AncestorsGen",
                                    "52 1 2,0,1 G3 (GG-Parents) AncestorsGen",
                                    "53 1 0,1,1 G4 (GGG-Parents) AncestorsGen",
                                    "54 1 1,1,1 G5 (GGGG-Parents) AncestorsGen",
                                    "55 1 2,1,1 G6 (GGGGG-Parents) AncestorsGen"}));
    }

    // Kinds 0, 1 and 4 have default contexts; every other kind, the negative one included, must
    // give none.
    void defaultContextsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("title box") << 0 << QList<int>{33};
        QTest::newRow("details box") << 1 << QList<int>{60};
        QTest::newRow("kind 2") << 2 << QList<int>{};
        QTest::newRow("kind 3") << 3 << QList<int>{};
        QTest::newRow("ancestors") << 4 << QList<int>{50, 51, 52};
        QTest::newRow("kind 5") << 5 << QList<int>{};
        QTest::newRow("negative") << -1 << QList<int>{};
    }

    void defaultContextsByKind()
    {
        QFETCH(int, kind);
        QTEST(Ids(BioDefaultFieldContexts(kind)), "ids");
    }

    void defaultFieldSettings()
    {
        const CCmnRegFieldsSettings& defaults = BioDefaultRegFieldsSettings();
        // Like the catalogue, the defaults are one shared object: a second call returns the same
        // address.
        QCOMPARE(&BioDefaultRegFieldsSettings(), &defaults);

        QStringList relation;
        // Every relation field must keep an untouched configuration; its contexts are listed as
        // comma-joined ids, for example "-102:1,2,33".
        for (const CCmnRegRelationSystemField& f : defaults.RelationSystemFields()) {
            QCOMPARE(f.conf, CCmnRegFieldConf());
            relation << QStringLiteral("%1:%2").arg(f.nId).arg(
                [&] { QStringList l; for (int id : Ids(f.contexts)) l << QString::number(id); return l.join(','); }());
        }
        QCOMPARE(relation, (QStringList{"-102:1,2,33", "-105:1,2", "-106:1,2"}));

        QStringList detail;
        for (const CCmnRegDetailSystemField& f : defaults.DetailSystemFields()) {
            // Detail fields print their type as an int. The check after the list ties the 6
            // printed for -103 to CmnRegFieldType_Date, with the rest of that configuration at its
            // default.
            detail << QStringLiteral("%1:%2:%3").arg(f.nId).arg(int(f.conf.nType)).arg(
                [&] { QStringList l; for (int id : Ids(f.contexts)) l << QString::number(id); return l.join(','); }());
        }
        QCOMPARE(detail, (QStringList{"-103:6:1,33", "-104:6:1,60", "-107:0:1", "-108:0:1"}));
        QCOMPARE(Find(defaults.DetailSystemFields(), -103)->conf, Typed(CmnRegFieldType_Date));

        QCOMPARE(defaults.UserFields().Count(), 0);
        // The template for new user fields has id -1, a default configuration and the contexts 1,
        // 2 and 33.
        QCOMPARE(defaults.UserFields().DefaultItem().nId, -1);
        QCOMPARE(defaults.UserFields().DefaultItem().conf, CCmnRegFieldConf());
        QCOMPARE(Ids(defaults.UserFields().DefaultItem().contexts), (QList<int>{1, 2, 33}));
        QCOMPARE(defaults.UserFields().DefaultName(), QStringLiteral("Default"));
        // The stored order puts -107 and -108 before the relation fields and the other detail
        // fields.
        QCOMPARE(defaults.StoredFieldOrder(), (QList<int>{-107, -108, -102, -103, -104, -105, -106}));
        QVERIFY(defaults.AutoSelectLayout());
        QVERIFY(defaults.AutoDetailsLayout());
    }

    void refreshRelationFields()
    {
        // Sex with the user's own configuration and contexts, Sire as stored, Dam
        // missing, and a relation field the program no longer has.
        CCmnRegFieldsSettings stored;
        CCmnRegFieldConf changed;
        changed.nTextWidth = 40;
        // -102 is stored with a text width of 40 and context 60, -105 with context 50, and -110 is
        // an id the defaults do not contain.
        stored.AddRelationSystemField(CCmnRegRelationSystemField(-102, changed, Contexts({60})));
        stored.AddRelationSystemField(CCmnRegRelationSystemField(-105, CCmnRegFieldConf(), Contexts({50})));
        stored.AddRelationSystemField(CCmnRegRelationSystemField(-110, CCmnRegFieldConf(), Contexts({1})));

        BioRefreshSystemFieldsSettings(stored);
        const CCmnRegRelationSystemFields& fields = stored.RelationSystemFields();
        // Three fields remain: the two known ones kept, the unknown one dropped, and -106 added
        // from the defaults.
        QCOMPARE(fields.size(), 3);
        QVERIFY(!Find(fields, -110));
        // Refresh replaces a relation field's configuration with the default, so the width of 40
        // is lost, but it keeps the stored contexts.
        QCOMPARE(Find(fields, -102)->conf, CCmnRegFieldConf());
        QCOMPARE(Ids(Find(fields, -102)->contexts), QList<int>{60});
        QCOMPARE(Ids(Find(fields, -105)->contexts), QList<int>{50});
        QCOMPARE(Find(fields, -106)->conf, CCmnRegFieldConf());
        QCOMPARE(Ids(Find(fields, -106)->contexts), (QList<int>{1, 2}));
    }

    void refreshDetailFields_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<bool>("keepsConf");
        // Whether the stored configuration of -107 survives depends only on its type: date and
        // boolean are replaced by the default, while choice, multiline and plain text are kept
        // whole.
        QTest::newRow("title stored as date") << int(CmnRegFieldType_Date) << false;
        QTest::newRow("title stored as boolean") << int(CmnRegFieldType_Boolean) << false;
        QTest::newRow("title stored as choice") << int(CmnRegFieldType_Choice) << true;
        QTest::newRow("title stored as multiline") << int(CmnRegFieldType_MultilineText) << true;
        QTest::newRow("title stored as text") << int(CmnRegFieldType_Text) << true;
    }

    void refreshDetailFields()
    {
        QFETCH(int, storedType);
        QFETCH(bool, keepsConf);
        // The width of 33 marks the stored configuration, so that keeping it can be told apart
        // from resetting it.
        CCmnRegFieldConf conf = Typed(ECmnRegFieldType(storedType));
        conf.nTextWidth = 33;
        CCmnRegFieldsSettings stored;
        stored.AddDetailSystemField(CCmnRegDetailSystemField(-107, conf, Contexts({34})));
        // The user field list is read, changed and written back with SetUserFields. Its default
        // item gets a type and contexts of its own, so that its replacement by the default
        // template can be seen.
        CCmnRegUserFieldList users = stored.UserFields();
        users.Add(QStringLiteral("Colour"), CCmnRegUserField(4, CCmnRegFieldConf(), Contexts({60})));
        users.SetDefaultItem(CCmnRegUserField(-1, Typed(CmnRegFieldType_Integer), Contexts({5})));
        stored.SetUserFields(users);
        stored.SetFieldOrder({4, -107});

        BioRefreshSystemFieldsSettings(stored);
        const CCmnRegFieldDefinition* title = Find(stored.DetailSystemFields(), -107);
        // When kept, the whole configuration, width included, must be the stored one; otherwise it
        // must be the default.
        QCOMPARE(title->conf, keepsConf ? conf : CCmnRegFieldConf());
        // The stored contexts survive in every row, whatever the type.
        QCOMPARE(Ids(title->contexts), QList<int>{34});
        // Four detail fields: -107 as stored, plus the three others added from the defaults.
        QCOMPARE(stored.DetailSystemFields().size(), 4);
        // The user fields and the order stay; the template of new fields is the default.
        QCOMPARE(stored.UserFields().Count(), 1);
        QCOMPARE(stored.UserFields().ValueAt(0), CCmnRegUserField(4, CCmnRegFieldConf(), Contexts({60})));
        QCOMPARE(stored.UserFields().DefaultItem(), BioDefaultRegFieldsSettings().UserFields().DefaultItem());
        // The order stays as stored; the added fields are not inserted into it.
        QCOMPARE(stored.StoredFieldOrder(), (QList<int>{4, -107}));
    }
};

VORLIN_TEST_MAIN(CBioRegFieldContextsTest)
#include "BioRegFieldContextsTest.moc"

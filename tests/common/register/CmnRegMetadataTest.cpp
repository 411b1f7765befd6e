#include "support/VorlinTest.h"

#include "RegFixture.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegMetadata.h"

Q_DECLARE_METATYPE(CCmnRegFieldConf)

namespace
{
enum
{
    Breeder = 1, // shared list "breeders"
    Kennel = 2, // shared list "Breeders" and a private list
    Colour = 3, // private list
    Note = 4, // no list
    Later = 5, // added by a settings change
};

CCmnRegFieldConf TextConf(bool privateList, const QString& shared = QString())
{
    CCmnRegFieldConf conf;
    conf.SetOption(RegFieldOpt_PrivateLookupList, privateList);
    conf.SetOption(RegFieldOpt_UsesSharedLookupList, !shared.isNull());
    conf.strSharedLookupList = shared;
    return conf;
}

QStringList Texts(const CCmnRegMetadataItem* item)
{
    if (!item)
        return {"(no list)"};
    QStringList texts;
    for (const CCmnComboItemListEntry& entry : item->Values().Entries())
        texts.append(entry.text);
    return texts;
}

// A register whose user fields are set by name and configuration.
class CMetaReg : public CTestReg
{
public:
    CMetaReg()
    {
        fields = {{Breeder, TextConf(false, "breeders")}, {Kennel, TextConf(true, "Breeders")},
            {Colour, TextConf(true)}, {Note, TextConf(false)}};
        Install();
    }

    // Installs the fields as the new settings (an incremental rebuild of the metadata).
    void Install()
    {
        CCmnRegFieldsSettings s;
        s.AddDetailSystemField(
            CCmnRegDetailSystemField(-103, CCmnRegFieldConf(CmnRegFieldType_Date, 0), CCmnRegFieldContexts()));
        CCmnRegUserFieldList users;
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            users.Add(QString("Field %1").arg(it.key()), CCmnRegUserField(it.key(), it.value(), CCmnRegFieldContexts()));
        s.SetUserFields(users);
        SetFieldsSettings(s, false);
    }

    QSharedPointer<CCmnRegRecord> MakeWith(const QHash<int, QString>& values)
    {
        QSharedPointer<CCmnRegRecord> record = Make("animal");
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            record->SetValue(it.key(), CmnDataType_String, it.value());
        return record;
    }
    int AddWith(const QHash<int, QString>& values, bool update = true) { return AddRecord(MakeWith(values), update); }

    QStringList Private(int id) const
    {
        const auto it = Metadata().fields.constFind(id);
        return it == Metadata().fields.constEnd() ? QStringList{"(no field)"} : Texts(CmnRegPrivateLookupList(*it));
    }
    QStringList Shared(const QString& name) const { return Texts(CmnRegFindSharedLookupList(Metadata(), name)); }

    QMap<int, CCmnRegFieldConf> fields;
};
} // namespace

class CmnRegMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void keys()
    {
        QCOMPARE(CmnRegLookupListKey("Breeders"), QString("LOOKUPLIST-BREEDERS"));
        QCOMPARE(CmnRegSharedListKey(TextConf(false, "breeders")), QString("LOOKUPLIST-BREEDERS"));
        QCOMPARE(CmnRegSharedListKey(TextConf(false)), QString());
        CCmnRegFieldConf integer = TextConf(false, "Breeders");
        integer.nType = CmnRegFieldType_Integer;
        QCOMPARE(CmnRegSharedListKey(integer), QString());
        QVERIFY(!CCmnRegFieldMetadata::HasPrivateList(CCmnRegFieldConf(CmnRegFieldType_Integer, RegFieldOpt_PrivateLookupList)));
    }

    void newSharedListKeys_data()
    {
        QTest::addColumn<CCmnRegFieldConf>("oldConf");
        QTest::addColumn<CCmnRegFieldConf>("newConf");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("list taken up") << TextConf(false) << TextConf(false, "Owners") << QStringList{"LOOKUPLIST-OWNERS"};
        QTest::newRow("same list, other case") << TextConf(false, "owners") << TextConf(false, "Owners") << QStringList();
        QTest::newRow("other list") << TextConf(false, "Breeders") << TextConf(false, "Owners")
                                    << QStringList{"LOOKUPLIST-OWNERS"};
        QTest::newRow("list dropped") << TextConf(false, "Owners") << TextConf(false) << QStringList();
        CCmnRegFieldConf integer = TextConf(false, "Owners");
        integer.nType = CmnRegFieldType_Integer;
        QTest::newRow("type not looked at") << CCmnRegFieldConf(CmnRegFieldType_Integer, 0) << integer
                                            << QStringList{"LOOKUPLIST-OWNERS"};
    }
    void newSharedListKeys()
    {
        QFETCH(CCmnRegFieldConf, oldConf);
        QFETCH(CCmnRegFieldConf, newConf);
        QFETCH(QStringList, keys);
        QCOMPARE(CmnRegNewSharedListKeys(oldConf, newConf), keys);
    }

    void fullRebuild()
    {
        CMetaReg reg;
        reg.AddWith({{Breeder, "Smith"}, {Kennel, "Jones"}, {Colour, "Red"}, {Note, "quiet"}}, false);
        reg.AddWith({{Breeder, "Jones"}, {Colour, "Red"}, {Kennel, " "}}, false);
        reg.AddWith({{Breeder, "Émile  Roux"}, {Colour, ""}}, false);
        // A bulk load adds records without upkeep, then rebuilds once.
        QVERIFY(reg.Metadata().lists.value(CmnRegLookupListKey("breeders")).Values().Entries().isEmpty());
        reg.RebuildMetadata();

        const CCmnRegMetadata& m = reg.Metadata();
        QList<int> ids = m.fields.keys();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{-103, Breeder, Kennel, Colour, Note}));
        // "breeders" and "Breeders" are one list.
        QCOMPARE(m.lists.keys(), QStringList{"LOOKUPLIST-BREEDERS"});
        QCOMPARE(m.fields.value(Kennel).LookupListKeys(), QStringList{"LOOKUPLIST-BREEDERS"});

        // Each field's distinct texts go into the lists it feeds, and a full rebuild
        // merges every list at once, sorted by the folded comparison form.
        const CCmnComboItemList& shared = CmnRegFindSharedLookupList(m, "Breeders")->Values();
        QCOMPARE(shared.PendingCount(), 0);
        QCOMPARE(reg.Shared("Breeders"), (QStringList{" ", "Émile  Roux", "Jones", "Smith"}));
        QCOMPARE(shared.PendingCount(), 0);
        QCOMPARE(shared.Entries().at(1).key, QString("EMILE ROUX"));
        QCOMPARE(shared.Entries().at(1).upper, QString("ÉMILE  ROUX"));

        QCOMPARE(reg.Private(Colour), QStringList{"Red"});
        QCOMPARE(reg.Private(Kennel), (QStringList{" ", "Jones"}));
        QCOMPARE(reg.Private(Breeder), QStringList{"(no list)"});
        QCOMPARE(reg.Private(Note), QStringList{"(no list)"});

        // A second full rebuild gives the same metadata.
        const CCmnRegMetadata before = m;
        reg.RebuildMetadata();
        QVERIFY(reg.Metadata() == before);
    }

    // Between rebuilds texts are only added: deleted and replaced texts stay in the
    // drop-downs until a rebuild refills the list.
    void upkeepOnlyAdds()
    {
        CMetaReg reg;
        const int first = reg.AddWith({{Colour, "Red"}, {Breeder, "Smith"}});
        reg.AddWith({{Colour, "Blue"}});
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red"}));
        QCOMPARE(reg.Shared("breeders"), QStringList{"Smith"});

        reg.ReplaceRecord(first, reg.MakeWith({{Colour, "Sable"}, {Breeder, "Brown"}}), true);
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red", "Sable"}));
        QCOMPARE(reg.Shared("breeders"), (QStringList{"Brown", "Smith"}));
        QVERIFY(reg.DeleteRecord(first, true));
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red", "Sable"}));

        // Quiet changes and changes without update leave the metadata alone.
        reg.AddRecordQuietly(reg.MakeWith({{Colour, "Grey"}}));
        reg.AddWith({{Colour, "White"}}, false);
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red", "Sable"}));

        reg.RebuildMetadata();
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Grey", "White"}));
        QCOMPARE(reg.Shared("breeders"), QStringList());
    }

    void privateListTurnedOnAndOff()
    {
        CMetaReg reg;
        reg.AddWith({{Note, "quiet"}});
        reg.AddWith({{Note, "shy"}});
        reg.fields[Note] = TextConf(true);
        reg.Install();
        QCOMPARE(reg.Private(Note), (QStringList{"quiet", "shy"}));

        // Off, a record goes, on again: the list is refilled from scratch.
        reg.fields[Note] = TextConf(false);
        reg.Install();
        QVERIFY(reg.DeleteRecord(1, true));
        QCOMPARE(reg.Metadata().fields.value(Note).PrivateList().Values().Count(), 2);
        reg.fields[Note] = TextConf(true);
        reg.Install();
        QCOMPARE(reg.Private(Note), QStringList{"shy"});
    }

    void changedFieldKeepsItsTexts()
    {
        CMetaReg reg;
        const int gone = reg.AddWith({{Colour, "Red"}});
        reg.AddWith({{Colour, "Blue"}});
        QVERIFY(reg.DeleteRecord(gone, true));
        // Another width, the private list still on: nothing refilled, the texts stay.
        reg.fields[Colour].nTextWidth = 40;
        reg.Install();
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red"}));
        // The same settings again change nothing either.
        reg.Install();
        QCOMPARE(reg.Private(Colour), (QStringList{"Blue", "Red"}));
    }

    void sharedListRenamed()
    {
        CMetaReg reg;
        const int gone = reg.AddWith({{Breeder, "Smith"}, {Kennel, "Jones"}});
        reg.AddWith({{Breeder, "Brown"}, {Kennel, "Black"}});
        QVERIFY(reg.DeleteRecord(gone, true));
        QCOMPARE(reg.Shared("Breeders"), (QStringList{"Black", "Brown", "Jones", "Smith"}));

        // The Breeder field moves to a list of its own: that list is filled from all
        // records, and the list it left, which changed its users, is refilled.
        reg.fields[Breeder] = TextConf(false, "Owners");
        reg.Install();
        QCOMPARE(reg.Shared("owners"), QStringList{"Brown"});
        QCOMPARE(reg.Shared("Breeders"), QStringList{"Black"});

        // The last user leaves: the list goes.
        reg.fields[Kennel] = TextConf(true);
        reg.Install();
        QCOMPARE(reg.Shared("Breeders"), QStringList{"(no list)"});
        QCOMPARE(reg.Metadata().lists.keys(), QStringList{"LOOKUPLIST-OWNERS"});
    }

    void privateListSwitchedToShared()
    {
        CMetaReg reg;
        reg.AddWith({{Colour, "Red"}});
        reg.fields[Colour] = TextConf(false, "Colours");
        reg.Install();
        QCOMPARE(reg.Shared("colours"), QStringList{"Red"});
        // The private texts stay, unread.
        QCOMPARE(reg.Private(Colour), QStringList{"(no list)"});
        QCOMPARE(Texts(&reg.Metadata().fields.value(Colour).PrivateList()), QStringList{"Red"});
    }

    void fieldsComeAndGo()
    {
        CMetaReg reg;
        // A value left under an id no field has yet.
        reg.AddWith({{Later, "old value"}, {Colour, "Red"}});

        // A new field without a list: nothing to fill.
        reg.fields[Later] = TextConf(false);
        reg.Install();
        QVERIFY(reg.Metadata().fields.contains(Later));
        QCOMPARE(reg.Private(Later), QStringList{"(no list)"});

        // Removed by one change: its metadata goes at once.
        reg.fields.remove(Later);
        reg.Install();
        QVERIFY(!reg.Metadata().fields.contains(Later));

        // Back under the same id with a private list: new, filled from the records.
        reg.fields[Later] = TextConf(true);
        reg.Install();
        QCOMPARE(reg.Private(Later), QStringList{"old value"});
    }

    void equality()
    {
        CCmnRegFieldMetadata a(TextConf(false));
        CCmnRegFieldMetadata b(TextConf(false));
        CMetaReg reg;
        reg.AddWith({{Note, "quiet"}});
        a.PrivateList().AddRecordValue(reg.GetRecord(1), Note);
        // The private list counts only while it is on.
        QVERIFY(a == b);
        a.SetConf(TextConf(true));
        b.SetConf(TextConf(true));
        QVERIFY(a.PrivateList().Values().Count() == 0);
        a.AddRecordValue(reg.GetRecord(1), Note);
        QVERIFY(a != b);

        // A layout preview keeps the register's metadata in the saved copy.
        reg.SavedMetadata() = reg.Metadata();
        reg.fields.clear();
        reg.Install();
        QVERIFY(reg.Metadata() != reg.SavedMetadata());
        reg.Metadata() = reg.SavedMetadata();
        QCOMPARE(reg.Metadata().fields.size(), 5);
    }
};

VORLIN_TEST_MAIN(CmnRegMetadataTest)
#include "CmnRegMetadataTest.moc"

// The catalogue of optional fields for new data files, the species ticks and the
// choices remembered in the settings.
#include "support/VorlinTest.h"

#include <QSettings>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include "app/document/DocumentNewParams.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/text/CmnString.h"

namespace
{
// Each test takes a freshly built catalogue, so ticks changed in one test never carry into
// another.
CDocumentNewParams Catalogue()
{
    CDocumentNewParams params;
    BuildOptionalFieldCatalogue(params);
    return params;
}

// Names of the ticked entries, in catalogue order; the tests compare them as ordered lists, so a
// change in order fails them as surely as a change in ticks.
QStringList SelectedNames(const CDocumentNewParams& params)
{
    QStringList names;
    for (const CDocumentNewParamsField& field : params.fields)
    {
        if (field.IsSelected())
            names.append(field.spec.strName);
    }
    return names;
}

// Returns the first entry whose caption matches. When none matches, it returns a shared
// default-constructed entry rather than nothing, so callers can always read its members and the
// comparisons that follow report the mismatch.
const CDocumentNewParamsField& Entry(const CDocumentNewParams& params, const QString& caption)
{
    for (const CDocumentNewParamsField& field : params.fields)
    {
        if (field.spec.strName == caption)
            return field;
    }
    static const CDocumentNewParamsField none;
    return none;
}

// Probes ids 0 to 127 and returns the ones set, in ascending order. For example, contexts holding
// bits 1, 2 and 33 give {1, 2, 33}; ids from 128 up are not seen.
QList<int> ContextIds(const CCmnRegFieldContexts& contexts)
{
    QList<int> ids;
    for (int id = 0; id < 128; ++id)
    {
        if (contexts.Has(id))
            ids.append(id);
    }
    return ids;
}

// The entries the catalogue ticks by default, in catalogue order. They serve as an expected list
// and are also removed from a selection to leave only what species ticking added.
const QStringList kCatalogueTicks = {"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.",
                                     "Breed", CmnColorWord()};
}

class CDocumentNewParamsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void catalogueEntries();
    void fieldDescriptions_data();
    void fieldDescriptions();
    void speciesFields_data();
    void speciesFields();
    void choicesAreRemembered();
    void storedValuesOfAnyShape();
    void tickedEntriesBecomeUserFields();
};

// Removes the global terminology settings that speciesFields reaches through
// BioTerminologySettings().
void CDocumentNewParamsTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CDocumentNewParamsTest::catalogueEntries()
{
    const CDocumentNewParams params = Catalogue();
    // A fresh catalogue records 6 as its last-saved terminology; speciesFields uses the same 6 as
    // its stored value in most rows.
    QCOMPARE(params.nTerminologyOnLastSave, 6);
    QCOMPARE(params.fields.size(), 62);
    QSet<int> keys;
    QStringList categories;
    QStringList newColumns;
    for (const CDocumentNewParamsField& field : params.fields)
    {
        keys.insert(field.nKey);
        // A category is set only on the entry that opens it, so this collects the seven headings
        // in order; four of them also start a new column.
        if (!field.strCategory.isEmpty())
            categories.append(field.strCategory);
        if (field.nFlags & CDocumentNewParamsField::NewColumn)
            newColumns.append(field.strCategory);
        QVERIFY(field.nGroup >= 1 && field.nGroup <= 14);
    }
    // 62 distinct keys from 10 to 71 span exactly 71 - 10 + 1 = 62 values, so the keys are
    // contiguous and unique.
    QCOMPARE(keys.size(), 62);
    QCOMPARE(*std::min_element(keys.begin(), keys.end()), 10);
    QCOMPARE(*std::max_element(keys.begin(), keys.end()), 71);
    QCOMPARE(categories, QStringList({"General", "Identity", "Registration", "Breed", "Health", "Purchase", "Sale"}));
    QCOMPARE(newColumns, QStringList({"Registration", "Breed", "Health", "Purchase"}));
    QCOMPARE(SelectedNames(params), kCatalogueTicks);
    // Both captions come from CmnColorWord(), so the check holds whatever spelling that function
    // gives.
    QCOMPARE(params.fields.at(26).spec.strName, CmnColorWord());
    QCOMPARE(params.fields.at(30).spec.strName, QStringLiteral("Eye ") + CmnColorWord());
}

void CDocumentNewParamsTest::fieldDescriptions_data()
{
    // options holds CCmnRegFieldSpec flag bits; contexts is the id list produced by ContextIds.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("contexts");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    using S = CCmnRegFieldSpec;
    QTest::newRow("Pet Name") << "Pet Name" << int(S::WordWrap) << 0 << "" << QList<int>{1, 60} << 1 << 0;
    QTest::newRow("Breeder") << "Breeder" << int(S::KeyField | S::SharedList | S::WordWrap) << 0 << "Breeders"
                             << QList<int>{1, 2, 33} << 1 << 2;
    // Bought From uses the same "Breeders" list as Breeder and has no contexts;
    // tickedEntriesBecomeUserFields relies on that shared list.
    QTest::newRow("Bought From") << "Bought From" << int(S::SharedList | S::WordWrap) << 0 << "Breeders"
                                 << QList<int>{} << 8 << 0;
    QTest::newRow("Notes") << "Notes" << int(S::Multiline | S::FormatParagraphs) << 10 << "" << QList<int>{60} << 14
                           << 0;
    QTest::newRow("colour") << CmnColorWord() << int(S::KeyField | S::PrivateList | S::WordWrap) << 0 << ""
                            << QList<int>{1, 2, 33, 50, 51, 52} << 2 << 1;
    QTest::newRow("Reg. Date") << "Reg. Date" << int(S::Date) << 0 << "" << QList<int>{1, 60} << 5 << 3;
    // Reg. No. #2 has no options at all, which is a flag value of 0.
    QTest::newRow("Reg. No. #2") << "Reg. No. #2" << 0 << 0 << "" << QList<int>{1, 60} << 6 << 4;
    QTest::newRow("Country Exported To") << "Country Exported To" << int(S::SharedList | S::WordWrap) << 0
                                         << "Countries" << QList<int>{} << 8 << 7;
    QTest::newRow("Usual Vet") << "Usual Vet" << int(S::PrivateList | S::WordWrap) << 0 << "" << QList<int>{} << 11
                               << 3;
}

void CDocumentNewParamsTest::fieldDescriptions()
{
    QFETCH(QString, caption);
    QFETCH(int, options);
    QFETCH(int, lines);
    QFETCH(QString, list);
    QFETCH(QList<int>, contexts);
    QFETCH(int, group);
    QFETCH(int, position);
    const CDocumentNewParams params = Catalogue();
    const CDocumentNewParamsField& field = Entry(params, caption);
    // This first comparison is what catches a caption missing from the catalogue, because Entry
    // then returns the default entry.
    QCOMPARE(field.spec.strName, caption);
    QCOMPARE(field.spec.nFlags, options);
    QCOMPARE(field.spec.nMultilineLines, lines);
    QCOMPARE(field.spec.strSharedLookupList, list);
    QCOMPARE(ContextIds(field.contexts), contexts);
    QCOMPARE(field.nGroup, group);
    QCOMPARE(field.nPosition, position);
}

void CDocumentNewParamsTest::speciesFields_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("added");
    // The added list is whatever species ticking selects beyond the default ticks. Equal current
    // and stored values add nothing, and horses add nothing even against 6.
    QTest::newRow("dogs") << int(BioTerminology_Dogs) << 6 << QStringList{"Hip Score", "Elbow Score"};
    QTest::newRow("cats") << int(BioTerminology_Cats) << 6
                          << QStringList{"Breed No.", "EMS Code", "TICA Category", "TICA Division"};
    QTest::newRow("dogs, unchanged set") << int(BioTerminology_Dogs) << int(BioTerminology_Dogs) << QStringList{};
    QTest::newRow("horses") << int(BioTerminology_Horses) << 6 << QStringList{};
}

void CDocumentNewParamsTest::speciesFields()
{
    QFETCH(int, current);
    QFETCH(int, stored);
    QFETCH(QStringList, added);
    CDocumentNewParams params = Catalogue();
    params.nTerminologyOnLastSave = stored;
    // The global set is restored right after the call and before any assertion. A failing QCOMPARE
    // returns early, so restoring later could leave other tests with the wrong species.
    const int saved = BioTerminologySettings()->Set();
    BioTerminologySettings()->SetSet(current);
    params.SelectSpeciesFields();
    BioTerminologySettings()->SetSet(saved);

    QStringList selected = SelectedNames(params);
    // Each default tick is removed once, so only the additions remain, still in catalogue order.
    for (const QString& name : kCatalogueTicks)
        selected.removeOne(name);
    QCOMPARE(selected, added);
    // SelectSpeciesFields leaves the recorded terminology unchanged; it only changes ticks.
    QCOMPARE(params.nTerminologyOnLastSave, stored);
}

void CDocumentNewParamsTest::choicesAreRemembered()
{
    // A fresh temporary directory means the settings file starts with no keys, which is the
    // first-run case.
    QTemporaryDir dir;
    QSharedPointer<QSettings> store(new QSettings(dir.filePath("settings.ini"), QSettings::IniFormat));

    // First run: nothing stored, the catalogue's ticks.
    CDocumentNewParams first = Catalogue();
    // Exchange(0, …) reads from the store and Exchange(1, …) writes to it. With nothing stored,
    // reading leaves the catalogue's ticks as they are.
    first.Exchange(0, store);
    QCOMPARE(SelectedNames(first), kCatalogueTicks);
    first.Exchange(1, store);
    // The ticked keys are written in catalogue order; the eight keys correspond one for one to
    // kCatalogueTicks.
    QCOMPARE(store->value(QStringLiteral("newbioregparams/enabledfields")).toString(),
             QStringLiteral("56,11,12,55,14,18,30,31"));
    const QStringList disabled =
        store->value(QStringLiteral("newbioregparams/disabledfields")).toString().split(QLatin1Char(','));
    // 62 entries minus 8 ticked leaves 54 unticked; the first of them is key 10, the lowest key.
    QCOMPARE(disabled.size(), 54);
    QCOMPARE(disabled.first(), QStringLiteral("10"));
    QCOMPARE(store->value(QStringLiteral("newbioregparams/terminologyonlastsave")).toInt(), 6);

    // Notes unticked and Tattoo ticked come back so on the next new file.
    CDocumentNewParams second = Catalogue();
    // FindByKey returns a pointer that is used without a check, so keys 55 (Notes) and 13 (Tattoo)
    // must exist in the catalogue.
    second.FindByKey(55)->nFlags &= ~CDocumentNewParamsField::Selected;
    second.FindByKey(13)->nFlags |= CDocumentNewParamsField::Selected;
    // A value other than the default 6 shows that the terminology is written and read back, not
    // rebuilt.
    second.nTerminologyOnLastSave = 2;
    second.Exchange(1, store);
    CDocumentNewParams third = Catalogue();
    third.Exchange(0, store);
    QVERIFY(!Entry(third, QStringLiteral("Notes")).IsSelected());
    QVERIFY(Entry(third, QStringLiteral("Tattoo")).IsSelected());
    QCOMPARE(third.nTerminologyOnLastSave, 2);

    // Nothing ticked: an empty list.
    for (CDocumentNewParamsField& field : third.fields)
        field.nFlags &= ~CDocumentNewParamsField::Selected;
    third.Exchange(1, store);
    // Nothing ticked is stored as an empty string. Reading it back unticks everything, which
    // differs from the missing key of a first run, where the defaults stay.
    QCOMPARE(store->value(QStringLiteral("newbioregparams/enabledfields")).toString(), QString());
    CDocumentNewParams fourth = Catalogue();
    fourth.Exchange(0, store);
    QVERIFY(SelectedNames(fourth).isEmpty());
}

void CDocumentNewParamsTest::storedValuesOfAnyShape()
{
    QTemporaryDir dir;
    QSharedPointer<QSettings> store(new QSettings(dir.filePath("settings.ini"), QSettings::IniFormat));
    // Key 11 (Breeder) appears in both lists and key 56 (Additional Titles) only in the unticked
    // list. Unreadable items, the empty item and the unknown key 999 are skipped. The result is 8
    // - 1 = 7 ticks.
    store->setValue(QStringLiteral("newbioregparams/disabledfields"), QStringLiteral("11,56"));
    store->setValue(QStringLiteral("newbioregparams/enabledfields"), QStringLiteral("11,abc,,999"));
    store->setValue(QStringLiteral("newbioregparams/terminologyonlastsave"), QStringLiteral("x"));
    CDocumentNewParams params = Catalogue();
    params.Exchange(0, store);
    QVERIFY(Entry(params, QStringLiteral("Breeder")).IsSelected()); // the ticked list is read last
    QVERIFY(!Entry(params, QStringLiteral("Additional Titles")).IsSelected());
    QCOMPARE(SelectedNames(params).size(), 7);

    // Lists containing no usable key leave every tick from the catalogue in place.
    store->setValue(QStringLiteral("newbioregparams/disabledfields"), QStringLiteral("!"));
    store->setValue(QStringLiteral("newbioregparams/enabledfields"), QStringLiteral("!"));
    CDocumentNewParams untouched = Catalogue();
    untouched.Exchange(0, store);
    QCOMPARE(SelectedNames(untouched), kCatalogueTicks);
}

void CDocumentNewParamsTest::tickedEntriesBecomeUserFields()
{
    CDocumentSettingsBundle bundle;
    // An extra field at id 40 shows that applying replaces the earlier user fields rather than
    // adding to them.
    CCmnRegUserFieldList earlier = bundle.fieldsSettings.UserFields();
    earlier.Add(QStringLiteral("Earlier"), CCmnRegUserField(40, CCmnRegFieldConf(), CCmnRegFieldContexts()));
    bundle.fieldsSettings.SetUserFields(earlier);
    // The default item is copied before applying, so the test can check it survives the
    // replacement.
    const CCmnRegUserField templateField = bundle.fieldsSettings.UserFields().DefaultItem();

    CDocumentNewParams params = Catalogue();
    params.FindByKey(47)->nFlags |= CDocumentNewParamsField::Selected; // Bought From
    params.ApplyToFieldsSettings(bundle);

    const CCmnRegFieldsSettings& settings = bundle.fieldsSettings;
    const QStringList captions = {"Additional Titles", "Breeder", "Owner", "Notes", "Microchip", "Reg. No.", "Breed",
                                  CmnColorWord(), "Bought From"};
    // Each ticked entry becomes a user field, with ids 1 to 9 given in catalogue order.
    QCOMPARE(settings.UserFields().Count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(settings.UserFieldName(i + 1), captions.at(i));
    QVERIFY(settings.UserFieldName(40).isEmpty()); // replaced, not merged
    QVERIFY(settings.UserFields().DefaultItem() == templateField);

    // Breeder and Bought From share one list; the notes are multiline.
    const CCmnRegFieldConf* breeder = settings.FindAnyFieldConf(2);
    const CCmnRegFieldConf* boughtFrom = settings.FindAnyFieldConf(9);
    QVERIFY(breeder && boughtFrom);
    QVERIFY(breeder->HasOption(RegFieldOpt_UsesSharedLookupList));
    QVERIFY(!breeder->HasOption(RegFieldOpt_PrivateLookupList));
    QCOMPARE(breeder->strSharedLookupList, QStringLiteral("Breeders"));
    QCOMPARE(boughtFrom->strSharedLookupList, QStringLiteral("Breeders"));
    // Id 4 is Notes; its Multiline option becomes the multiline text type with the spec's 10
    // lines.
    QCOMPARE(settings.FindAnyFieldConf(4)->nType, CmnRegFieldType_MultilineText);
    QCOMPARE(settings.FindAnyFieldConf(4)->nMultilineLines, 10);
    const int breederAt = CmnRegUserFieldsIndexOfId(settings.UserFields(), 2);
    // Contexts {1, 2, 33} become a bit mask. The 1ull is needed because bit 33 does not fit in a
    // 32-bit int.
    QCOMPARE(settings.UserFields().ValueAt(breederAt).contexts, CCmnRegFieldContexts((1ull << 1) | (1ull << 2) | (1ull << 33), 0));

    // Placed by group and position: the printed order ends with the new fields.
    const QList<int> order = settings.StoredFieldOrder();
    // The new fields close the stored order, placed by catalogue group and position rather than by
    // id.
    QCOMPARE(order.mid(order.size() - 9), QList<int>({1, 2, 3, 7, 8, 5, 6, 9, 4}));
    QVERIFY(!settings.AutoSelectLayout());
    QList<int> selectIds;
    for (const CCmnRegSelectLayoutItem& item : settings.ManualSelectLayout())
        selectIds.append(item.nFieldId);
    // Only entries with the KeyField option (Breeder, Owner, Reg. No., Breed and the colour field)
    // go into the manual select layout.
    for (int keyField : {2, 3, 6, 7, 8})
        QVERIFY2(selectIds.contains(keyField), qPrintable(QString::number(keyField)));
    for (int other : {1, 4, 5, 9})
        QVERIFY2(!selectIds.contains(other), qPrintable(QString::number(other)));

    // Nothing ticked: no user fields.
    for (CDocumentNewParamsField& field : params.fields)
        field.nFlags &= ~CDocumentNewParamsField::Selected;
    // With nothing ticked, applying again removes every user field, including the nine added
    // above.
    params.ApplyToFieldsSettings(bundle);
    QCOMPARE(bundle.fieldsSettings.UserFields().Count(), 0);
}

VORLIN_TEST_MAIN(CDocumentNewParamsTest)
#include "DocumentNewParamsTest.moc"

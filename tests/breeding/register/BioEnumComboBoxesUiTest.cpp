/*
 * Builds the register's combo boxes for terminology sets, sex, sex filters, and the living/dead
 * and offspring filters, and checks their item texts, item data and visible row counts. Values are
 * then read back through the matching Value, SetIndex and data-exchange helpers. Item data holds
 * the enum value, so a box built from a value list in another order still exchanges values
 * correctly. init puts the shared terminology on the Other set before each test, and filter texts
 * follow whichever set is in force when a box is made.
 */
#include <QtTest>

#include "breeding/register/BioEnumComboBoxes.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "support/VorlinTestUi.h"
#include "BioRegFixture.h"

class BioEnumComboBoxesUiTest : public QObject
{
    Q_OBJECT

private slots:
    // Resets the shared terminology before every test, because filterComboTexts switches it and
    // later tests expect the Other set's words.
    void init() { BioRegTest::UseSet(BioTerminology_Other); }

    void terminologyComboListsEverySetInOrder()
    {
        QScopedPointer<CCmnComboBox> combo(BioMakeTerminologyComboBox());
        // Thirteen sets, each item's data equal to its row, with every row visible at once.
        QCOMPARE(combo->count(), 13);
        QCOMPARE(combo->itemText(7), QStringLiteral("Custom"));
        for (int i = 0; i < combo->count(); ++i)
            QCOMPARE(combo->itemData(i).toInt(), i);
        QCOMPARE(combo->maxVisibleItems(), 13);
        // With no current item the value read back falls back to 0.
        combo->setCurrentIndex(-1);
        QCOMPARE(int(BioTerminologyComboBoxValue(combo.data())), 0);
    }

    void valueListAndPrefix()
    {
        // A value list limits and orders the items, and the prefix is put in front of each item
        // text.
        const QList<EBioTerminology> values{BioTerminology_Dogs, BioTerminology_Cats};
        QScopedPointer<CCmnComboBox> combo(BioMakeTerminologyComboBox(&values, QStringLiteral("Set: ")));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Set: Dogs"));
        QCOMPARE(combo->itemData(1).toInt(), int(BioTerminology_Cats));
        combo->setCurrentIndex(0);
        QCOMPARE(BioTerminologyComboBoxValue(combo.data()), BioTerminology_Dogs);
    }

    void sexComboTexts_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("texts");
        // flags selects the text style: 0x08 gives words, 0x02 initials, and 0x04 the sire/dam
        // words.
        QTest::newRow("words") << 0x08 << QStringList{"Unknown", "Male", "Female"};
        QTest::newRow("initials") << 0x02 << QStringList{"?", "M", "F"};
        QTest::newRow("parent words") << 0x04 << QStringList{"Unknown", "Sire", "Dam"};
    }
    void sexComboTexts()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, texts);
        // A null value list gives all three sexes in their enum order.
        QScopedPointer<CCmnComboBox> combo(BioMakeSexComboBox(nullptr, flags));
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QCOMPARE(shown, texts);
    }

    void sexFilterComboStyles()
    {
        // The second argument picks the wording: 1 adds the Show form, while 0 gives bare words.
        // There are four rows either way.
        QScopedPointer<CCmnComboBox> box(BioMakeSexFilterComboBox(nullptr, 1));
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(0), QStringLiteral("Show All"));
        QCOMPARE(box->itemText(1), QStringLiteral("Show Males Only"));
        QScopedPointer<CCmnComboBox> list(BioMakeSexFilterComboBox(nullptr, 0));
        QCOMPARE(list->itemText(2), QStringLiteral("Females"));
    }

    void indexOutsideRangeChangesNothing()
    {
        QScopedPointer<CCmnComboBox> combo(BioMakeSexComboBox());
        // The index setters ignore rows outside the box: after 2 is set, both 3 and -1 leave row 2
        // current.
        BioSetSexComboBoxIndex(combo.data(), 2);
        BioSetSexComboBoxIndex(combo.data(), 3);
        BioSetSexComboBoxIndex(combo.data(), -1);
        QCOMPARE(combo->currentIndex(), 2);
        QScopedPointer<CCmnComboBox> filter(BioMakeSexFilterComboBox());
        // 3 is the filter's last row, NotSet; 4 is out of range and ignored.
        BioSetSexFilterComboBoxIndex(filter.data(), 3);
        BioSetSexFilterComboBoxIndex(filter.data(), 4);
        QCOMPARE(BioSexFilterComboBoxValue(filter.data()), BioSexFilter_NotSet);
        QScopedPointer<CCmnComboBox> sets(BioMakeTerminologyComboBox());
        // 12 is the last terminology row, Pigs; 13 is ignored.
        BioSetTerminologyComboBoxIndex(sets.data(), 12);
        BioSetTerminologyComboBoxIndex(sets.data(), 13);
        QCOMPARE(BioTerminologyComboBoxValue(sets.data()), BioTerminology_Pigs);
    }

    void valueAboveLargestIsClamped()
    {
        // Item data above the largest enum value is clamped to it: 7 reads as Female, 9 as the
        // filter's NotSet, and 40 as Pigs.
        QScopedPointer<CCmnComboBox> combo(BioMakeSexComboBox());
        combo->addItem(QStringLiteral("odd"), 7);
        combo->setCurrentIndex(combo->count() - 1);
        QCOMPARE(BioSexComboBoxValue(combo.data()), BioSex_Female);
        QScopedPointer<CCmnComboBox> filter(BioMakeSexFilterComboBox());
        filter->addItem(QStringLiteral("odd"), 9);
        filter->setCurrentIndex(filter->count() - 1);
        QCOMPARE(BioSexFilterComboBoxValue(filter.data()), BioSexFilter_NotSet);
        QScopedPointer<CCmnComboBox> sets(BioMakeTerminologyComboBox());
        sets->addItem(QStringLiteral("odd"), 40);
        sets->setCurrentIndex(sets->count() - 1);
        QCOMPARE(BioTerminologyComboBoxValue(sets.data()), BioTerminology_Pigs);
    }

    void dataExchangeByItemData()
    {
        // A subset in another order: the exchange goes by value, not by position.
        const QList<EBioSex> values{BioSex_Female, BioSex_Male};
        QScopedPointer<CCmnComboBox> combo(BioMakeSexComboBox(&values));
        EBioSex sex = BioSex_Male;
        // The flag gives the direction: false loads the variable into the box, and true saves the
        // box into the variable.
        CCmnDataExchange load(false);
        QVERIFY(BioDxSexComboBox(load, sex, combo.data()));
        // Male is the second value in the list, so loading selects row 1; saving row 0 then yields
        // Female.
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(0);
        CCmnDataExchange save(true);
        QVERIFY(BioDxSexComboBox(save, sex, combo.data()));
        QCOMPARE(sex, BioSex_Female);

        // With style 1 the filter lists Females at row 2, and row 3 holds NotSet.
        QScopedPointer<CCmnComboBox> filter(BioMakeSexFilterComboBox(nullptr, 1));
        EBioSexFilter value = BioSexFilter_Females;
        QVERIFY(BioDxSexFilterComboBox(load, value, filter.data()));
        QCOMPARE(filter->currentIndex(), 2);
        filter->setCurrentIndex(3);
        QVERIFY(BioDxSexFilterComboBox(save, value, filter.data()));
        QCOMPARE(value, BioSexFilter_NotSet);
    }

    // The offspring words are those of the set in force when the box is made.
    void filterComboTexts_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("fOffspring");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("living and dead") << int(BioTerminology_Dogs) << false
                                         << QStringList{"Living + Dead", "Living", "Dead"};
        QTest::newRow("offspring, people")
            << int(BioTerminology_People) << true
            << QStringList{"With/Without Children", "With Children", "Without Children"};
        QTest::newRow("offspring, dogs") << int(BioTerminology_Dogs) << true
                                         << QStringList{"With/Without Puppies", "With Puppies", "Without Puppies"};
    }
    void filterComboTexts()
    {
        QFETCH(int, set);
        QFETCH(bool, fOffspring);
        QFETCH(QStringList, texts);
        // Switches the terminology before building the box, since the offspring words come from
        // the set in force.
        BioRegTest::UseSet(set);
        QScopedPointer<CCmnComboBox> combo(fOffspring ? BioMakeOffspringFilterComboBox()
                                                      : BioMakeLivingDeadFilterComboBox());
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
        {
            shown << combo->itemText(i);
            // Each row's data equals its row number.
            QCOMPARE(combo->itemData(i).toInt(), i);
        }
        QCOMPARE(shown, texts);
        // All three rows are visible without scrolling.
        QCOMPARE(combo->maxVisibleItems(), 3);
        // A box made under another set keeps the words it was made with.
        BioRegTest::UseSet(BioTerminology_Other);
        QCOMPARE(combo->itemText(0), texts.first());
    }

    void filterCombosByValueList()
    {
        const QList<EBioLivingDeadFilter> living{BioLivingDeadFilter_Dead, BioLivingDeadFilter_All};
        QScopedPointer<CCmnComboBox> combo(BioMakeLivingDeadFilterComboBox(&living, QStringLiteral("Show: ")));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Show: Dead"));
        // Item data keeps the enum value while the rows follow the list order: Dead, with data 2,
        // sits at row 0.
        QCOMPARE(combo->itemData(0).toInt(), 2);
        QCOMPARE(combo->itemData(1).toInt(), 0);
        // The visible count follows the item count, here 2.
        QCOMPARE(combo->maxVisibleItems(), 2);

        const QList<EBioOffspringFilter> offspring{BioOffspringFilter_Without, BioOffspringFilter_All};
        QScopedPointer<CCmnComboBox> with(BioMakeOffspringFilterComboBox(&offspring));
        QCOMPARE(with->count(), 2);
        // Under the Other set that init chose, the offspring words fall back to the generic ones.
        QCOMPARE(with->itemText(0), QStringLiteral("Without Offspring"));
        QCOMPARE(with->itemData(1).toInt(), 0);
    }

    void filterComboValuesAndIndexes()
    {
        QScopedPointer<CCmnComboBox> living(BioMakeLivingDeadFilterComboBox());
        // No current item reads as All for both filters.
        living->setCurrentIndex(-1);
        QCOMPARE(BioLivingDeadFilterComboBoxValue(living.data()), BioLivingDeadFilter_All);
        // Row 1 is taken, while 3 and -1 are out of range and ignored, so Living stays.
        BioSetLivingDeadFilterComboBoxIndex(living.data(), 1);
        BioSetLivingDeadFilterComboBoxIndex(living.data(), 3);
        BioSetLivingDeadFilterComboBoxIndex(living.data(), -1);
        QCOMPARE(BioLivingDeadFilterComboBoxValue(living.data()), BioLivingDeadFilter_Living);
        living->addItem(QStringLiteral("odd"), 7);
        living->setCurrentIndex(living->count() - 1);
        // Data 7 is clamped to the largest value, Dead.
        QCOMPARE(BioLivingDeadFilterComboBoxValue(living.data()), BioLivingDeadFilter_Dead);

        QScopedPointer<CCmnComboBox> offspring(BioMakeOffspringFilterComboBox());
        offspring->setCurrentIndex(-1);
        QCOMPARE(BioOffspringFilterComboBoxValue(offspring.data()), BioOffspringFilter_All);
        // For the offspring box row 2 is taken and 5 is ignored, leaving Without; data 7 also
        // clamps to Without.
        BioSetOffspringFilterComboBoxIndex(offspring.data(), 2);
        BioSetOffspringFilterComboBoxIndex(offspring.data(), 5);
        QCOMPARE(BioOffspringFilterComboBoxValue(offspring.data()), BioOffspringFilter_Without);
        offspring->addItem(QStringLiteral("odd"), 7);
        offspring->setCurrentIndex(offspring->count() - 1);
        QCOMPARE(BioOffspringFilterComboBoxValue(offspring.data()), BioOffspringFilter_Without);
    }

    void filterExchangeByItemData()
    {
        const QList<EBioLivingDeadFilter> living{BioLivingDeadFilter_Dead, BioLivingDeadFilter_Living};
        QScopedPointer<CCmnComboBox> combo(BioMakeLivingDeadFilterComboBox(&living));
        EBioLivingDeadFilter value = BioLivingDeadFilter_Living;
        CCmnDataExchange load(false);
        QVERIFY(BioDxLivingDeadFilterComboBox(load, value, combo.data()));
        // Living is second in the value list, so loading selects row 1; saving row 0 stores Dead.
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(0);
        CCmnDataExchange save(true);
        QVERIFY(BioDxLivingDeadFilterComboBox(save, value, combo.data()));
        QCOMPARE(value, BioLivingDeadFilter_Dead);

        QScopedPointer<CCmnComboBox> offspring(BioMakeOffspringFilterComboBox());
        EBioOffspringFilter filter = BioOffspringFilter_With;
        // In the full offspring box rows match values, so With loads as row 1 and row 2 saves
        // Without.
        QVERIFY(BioDxOffspringFilterComboBox(load, filter, offspring.data()));
        QCOMPARE(offspring->currentIndex(), 1);
        offspring->setCurrentIndex(2);
        QVERIFY(BioDxOffspringFilterComboBox(save, filter, offspring.data()));
        QCOMPARE(filter, BioOffspringFilter_Without);
    }

    void terminologyExchangeMovesTheSetOnly()
    {
        CBioTerminologySettings settings;
        settings.SetSet(BioTerminology_Horses);
        QScopedPointer<CCmnComboBox> combo(BioMakeTerminologyComboBox());
        CCmnDataExchange load(false);
        // Loading selects the row of the settings' current set; rows equal set numbers, so Horses
        // lands on its own number.
        QVERIFY(BioDxTerminologyComboBox(load, settings, combo.data()));
        QCOMPARE(combo->currentIndex(), int(BioTerminology_Horses));
        combo->setCurrentIndex(BioTerminology_Custom);
        CCmnDataExchange save(true);
        QVERIFY(BioDxTerminologyComboBox(save, settings, combo.data()));
        // Saving with Custom selected makes the settings report Custom.
        QCOMPARE(settings.Set(), int(BioTerminology_Custom));
    }
};

VORLIN_TEST_MAIN(BioEnumComboBoxesUiTest)
#include "BioEnumComboBoxesUiTest.moc"

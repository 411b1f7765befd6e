/*
 * Tests combo box helpers for register field types and enum UI styles. Each item stores its enum
 * value as item data, and the read helpers turn the current item's data back into a value,
 * clamping values out of range. Data exchange with false loads the variable into the combo, and
 * with true saves the combo's choice back into the variable.
 */
#include "support/VorlinTest.h"

#include "common/register/CmnRegFieldTypeControls.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"

#include <memory>

class CmnRegFieldTypeControlsUiTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldTypeCombo()
    {
        // With no list, all 8 types are listed with the prefix before each label, and each item's
        // data equals its type value.
        std::unique_ptr<CCmnComboBox> all(CmnMakeRegFieldTypeComboBox(nullptr, "Type: "));
        QCOMPARE(all->count(), 8);
        QCOMPARE(all->itemText(7), QString("Type: Multiline Text"));
        QCOMPARE(all->itemData(7).toInt(), 7);
        QCOMPARE(all->maxVisibleItems(), 8);

        const QList<int> some{6, 0};
        std::unique_ptr<CCmnComboBox> combo(CmnMakeRegFieldTypeComboBox(&some));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Date"));
        QCOMPARE(CmnRegFieldTypeComboBoxValue(combo.get()), CmnRegFieldType_Date);
        CmnSetRegFieldTypeComboBoxIndex(combo.get(), 1);
        QCOMPARE(CmnRegFieldTypeComboBoxValue(combo.get()), CmnRegFieldType_Text);
        CmnSetRegFieldTypeComboBoxIndex(combo.get(), 2);
        QCOMPARE(combo->currentIndex(), 1);

        // Stored values beyond the range are clamped; no current item gives 0.
        combo->addItem("odd", 12);
        combo->setCurrentIndex(2);
        QCOMPARE(CmnRegFieldTypeComboBoxValue(combo.get()), CmnRegFieldType_MultilineText);
        combo->setCurrentIndex(-1);
        QCOMPARE(CmnRegFieldTypeComboBoxValue(combo.get()), CmnRegFieldType_Text);
        QCOMPARE(CmnRegFieldTypeComboBoxValue(nullptr), CmnRegFieldType_Text);
    }

    void fieldTypeExchange()
    {
        // Loading selects the item whose data is Date, which is index 1 here. Saving item 2 then
        // stores its data, 1, which is Boolean.
        const QList<int> some{3, 6, 1};
        std::unique_ptr<CCmnComboBox> combo(CmnMakeRegFieldTypeComboBox(&some));
        ECmnRegFieldType type = CmnRegFieldType_Date;
        CCmnDataExchange load(false);
        QVERIFY(CmnDxRegFieldTypeComboBox(load, type, combo.get()));
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(2);
        CCmnDataExchange save(true);
        QVERIFY(CmnDxRegFieldTypeComboBox(save, type, combo.get()));
        QCOMPARE(type, CmnRegFieldType_Boolean);
    }

    void styleCombo()
    {
        std::unique_ptr<CCmnComboBox> combo(CmnMakeRegEnumUiStyleComboBox());
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(3), QString("Radio Buttons (3 Columns)"));
        // Item data of -4 clamps to Pulldown.
        combo->addItem("odd", -4);
        combo->setCurrentIndex(4);
        QCOMPARE(CmnRegEnumUiStyleComboBoxValue(combo.get()), CmnRegEnumUiStyle_Pulldown);
        CmnSetRegEnumUiStyleComboBoxIndex(combo.get(), 2);
        ECmnRegEnumUiStyle style = CmnRegEnumUiStyle_Pulldown;
        CCmnDataExchange save(true);
        QVERIFY(CmnDxRegEnumUiStyleComboBox(save, style, combo.get()));
        QCOMPARE(style, CmnRegEnumUiStyle_Radio2Columns);
        const QList<int> withUnknown{1, 9};
        std::unique_ptr<CCmnComboBox> two(CmnMakeRegEnumUiStyleComboBox(&withUnknown, "> "));
        QCOMPARE(two->itemText(1), QString("> ??"));
    }
};

VORLIN_TEST_MAIN(CmnRegFieldTypeControlsUiTest)
#include "CmnRegFieldTypeControlsUiTest.moc"

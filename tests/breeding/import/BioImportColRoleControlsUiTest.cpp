// The role and type boxes of the import column table: which items they list in
// which order, how they read back a value whatever the box holds, and their data
// exchange.
#include "support/VorlinTestUi.h"

#include "../register/BioRegFixture.h"
#include "breeding/import/BioImportColRole.h"
#include "breeding/import/BioImportColRoleControls.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"

namespace
{
// Collects the Qt::UserRole data of every item, in list order, as ints; the make functions store
// each role or type number there, so this list is exactly what the box offers.
QList<int> ItemValues(QComboBox* combo)
{
    QList<int> values;
    for (int i = 0; i < combo->count(); ++i)
        values.append(combo->itemData(i, Qt::UserRole).toInt());
    return values;
}
}

class CBioImportColRoleControlsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void roleItems_data();
    void roleItems();
    void typeItems_data();
    void typeItems();
    void itemTexts();
    void readBack_data();
    void readBack();
    void selectIndex();
    void dataExchange();
};

void CBioImportColRoleControlsUiTest::initTestCase()
{
    // The global terminology must exist before any box is made, since the item texts come from it;
    // cleanupTestCase destroys it again.
    CBioTerminologySettings::CreateGlobal();
    BioRegTest::UseSet(BioTerminology_Horses);
}

void CBioImportColRoleControlsUiTest::cleanupTestCase()
{
    CBioTerminologySettings::DestroyGlobal();
}

void CBioImportColRoleControlsUiTest::roleItems_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("visible");
    // With a null list every named role is offered in number order. Roles 10 and 11 have no name
    // and are left out, so 13 items remain, and the box shows all 13 without scrolling.
    QTest::newRow("all") << true << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15} << 13;
    // A given list keeps its own order but loses the roles without a name: of 0, 10, 6, 11, 16 and
    // 1, only 6 and 1 stay.
    QTest::newRow("unnamed skipped") << false << QList<int>{0, 10, 6, 11, 16, 1} << QList<int>{6, 1} << 2;
    // Duplicates in the given list are not merged.
    QTest::newRow("repeated") << false << QList<int>{4, 4} << QList<int>{4, 4} << 2;
    QTest::newRow("empty list") << false << QList<int>{} << QList<int>{} << 0;
}

void CBioImportColRoleControlsUiTest::roleItems()
{
    QFETCH(bool, all);
    QFETCH(QList<int>, roles);
    QFETCH(QList<int>, items);
    QFETCH(int, visible);
    QWidget parent;
    // A null pointer, not an empty list, is what selects every role; the "empty list" row shows
    // that an empty list gives an empty box.
    CCmnComboBox* combo = BioImportColRoleMakeComboBox(all ? nullptr : &roles, QString(), &parent);
    QCOMPARE(combo->parent(), &parent);
    QCOMPARE(ItemValues(combo), items);
    // The visible row count follows the item count, so no item needs a scroll bar.
    QCOMPARE(combo->maxVisibleItems(), visible);
}

void CBioImportColRoleControlsUiTest::typeItems_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<int>>("items");
    // A negative role passes a null list, which gives all four types, 1 to 4.
    QTest::newRow("all types") << -1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("ID") << 1 << QList<int>{1, 3};
    QTest::newRow("birth") << 5 << QList<int>{2};
    QTest::newRow("user field") << 12 << QList<int>{1, 2, 3, 4};
    // Roles with no name allow no type, so their box is empty.
    QTest::newRow("role 10") << 10 << QList<int>{};
    QTest::newRow("role 0") << 0 << QList<int>{};
}

void CBioImportColRoleControlsUiTest::typeItems()
{
    QFETCH(int, role);
    QFETCH(QList<int>, items);
    const QList<int> allowed = BioImportColAllowedTypes(role);
    QScopedPointer<CCmnComboBox> combo(BioImportColTypeMakeComboBox(role < 0 ? nullptr : &allowed, QString(), nullptr));
    QCOMPARE(ItemValues(combo.data()), items);
    QCOMPARE(combo->maxVisibleItems(), items.size());
}

void CBioImportColRoleControlsUiTest::itemTexts()
{
    QScopedPointer<CCmnComboBox> roles(BioImportColRoleMakeComboBox(nullptr, QStringLiteral("> "), nullptr));
    QCOMPARE(roles->itemText(0), QStringLiteral("> Horse ID"));
    // Index 9 holds role 12, because roles 10 and 11 are skipped after 9; the prefix is put before
    // each role name.
    QCOMPARE(roles->itemText(9), QStringLiteral("> User Field"));
    QScopedPointer<CCmnComboBox> types(BioImportColTypeMakeComboBox(nullptr, QString(), nullptr));
    QCOMPARE(types->itemText(3), QStringLiteral("Number"));
}

void CBioImportColRoleControlsUiTest::readBack_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("type");
    // Reading back clamps the item data. No current item, or a value below 1, reads as 1, and a
    // value past the top reads as the highest role (15) or type (4), as rows "7" and "99" show.
    QTest::newRow("no current item") << QVariant() << 1 << 1;
    QTest::newRow("0") << QVariant(0) << 1 << 1;
    QTest::newRow("3") << QVariant(3) << 3 << 3;
    QTest::newRow("7") << QVariant(7) << 7 << 4;
    QTest::newRow("99") << QVariant(99) << 15 << 4;
    QTest::newRow("-5") << QVariant(-5) << 1 << 1;
}

void CBioImportColRoleControlsUiTest::readBack()
{
    QFETCH(QVariant, data);
    QFETCH(int, role);
    QFETCH(int, type);
    CCmnComboBox combo;
    // Without data the box stays empty, so there is no current item to read.
    if (data.isValid())
    {
        combo.addItem(QStringLiteral("x"), data);
        combo.setCurrentIndex(0);
    }
    QCOMPARE(BioImportColRoleFromComboBox(&combo), role);
    QCOMPARE(BioImportColTypeFromComboBox(&combo), type);
}

void CBioImportColRoleControlsUiTest::selectIndex()
{
    QScopedPointer<CCmnComboBox> combo(BioImportColRoleMakeComboBox(nullptr, QString(), nullptr));
    // Selection is by item index, not role number: index 9 selects role 12.
    BioImportColRoleSelectComboBoxIndex(combo.data(), 9);
    QCOMPARE(BioImportColRoleFromComboBox(combo.data()), 12);
    // Index 13 is one past the last of 13 items and -1 is below the first; both leave the earlier
    // selection at 9.
    BioImportColRoleSelectComboBoxIndex(combo.data(), 13);
    BioImportColRoleSelectComboBoxIndex(combo.data(), -1);
    QCOMPARE(combo->currentIndex(), 9);
    QScopedPointer<CCmnComboBox> types(BioImportColTypeMakeComboBox(nullptr, QString(), nullptr));
    BioImportColTypeSelectComboBoxIndex(types.data(), 2);
    QCOMPARE(BioImportColTypeFromComboBox(types.data()), 3);
    // The type box has four items, so index 4 is out of range and changes nothing.
    BioImportColTypeSelectComboBoxIndex(types.data(), 4);
    QCOMPARE(types->currentIndex(), 2);
}

void CBioImportColRoleControlsUiTest::dataExchange()
{
    QScopedPointer<CCmnComboBox> combo(BioImportColRoleMakeComboBox(nullptr, QString(), nullptr));
    int role = 14;
    CCmnDataExchange load(false);
    QVERIFY(BioImportColRoleDxComboBox(load, role, combo.data()));
    QCOMPARE(combo->currentText(), QStringLiteral("Title"));
    // Choosing the first item, role 1, before saving shows that saving overwrites the 14 loaded
    // earlier.
    combo->setCurrentIndex(0);
    CCmnDataExchange save(true);
    QVERIFY(BioImportColRoleDxComboBox(save, role, combo.data()));
    QCOMPARE(role, 1);

    QScopedPointer<CCmnComboBox> types(BioImportColTypeMakeComboBox(nullptr, QString(), nullptr));
    int type = 4;
    // The same two exchanges serve the type box: type 4 shows "Number", and index 1 saves as type
    // 2.
    QVERIFY(BioImportColTypeDxComboBox(load, type, types.data()));
    QCOMPARE(types->currentText(), QStringLiteral("Number"));
    types->setCurrentIndex(1);
    QVERIFY(BioImportColTypeDxComboBox(save, type, types.data()));
    QCOMPARE(type, 2);
}

VORLIN_TEST_MAIN(CBioImportColRoleControlsUiTest)
#include "BioImportColRoleControlsUiTest.moc"

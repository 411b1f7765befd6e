// The check combo box and the bit-mask combo box: the closed box's text, group
// items, separators, the popup that stays open on a check mark, and the flag word
// with its radio-like fields.
#include "support/VorlinTestUi.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStyleOptionButton>

#include "common/widgets/CmnCheckComboBox.h"
#include "common/widgets/CmnLineEdit.h"

namespace
{
// Apple, Pear, a separator, Plum, and a group "All" of the three fruits.
struct CFruitBox
{
    // The first three strings serve as list text, edit text and tool tip. The group lists plum
    // first, yet `GroupMembers` reports its members in index order.
    CFruitBox()
    {
        apple = box.AddItem("Apple", "A", "Apples", false);
        pear = box.AddItem("Pear", "P", "Pears", false);
        separator = box.AddSeparator();
        plum = box.AddItem("Plum", "Pl", "Plums", false);
        all = box.AddGroupItem("All", "Everything", {plum, apple, pear});
    }
    CCmnCheckComboBox box;
    int apple, pear, separator, plum, all;
};

// Takes the check indicator's rectangle from the view's style for the item's visual rect, so the
// click lands on the mark rather than the text whatever the style.
QPoint CheckMarkCentre(QAbstractItemView* view, int row)
{
    QStyleOptionButton option;
    option.initFrom(view);
    option.rect = view->visualRect(view->model()->index(row, 0));
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}
}

class CCmnCheckComboBoxUiTest : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void editTextWaitsForEnable();
    void editText_data();
    void editText();
    void groupWithoutMembers();
    void groupClickChecksMembers();
    void itemFlagsAndToolTips();
    void checkedItemsFilters();
    void checkMarkKeepsPopupOpen();
    void spaceTicksCurrentItem();
    void restoreFlagPutsBackRefusedText();

    void bitmaskChoices();
    void bitmaskItemsForValue_data();
    void bitmaskItemsForValue();
    void bitmaskSignalAtClosing();
};

void CCmnCheckComboBoxUiTest::construction()
{
    CCmnCheckComboBox box;
    // Construction installs the box's own line edit, model, view and delegate. The edit is
    // read-only, so typing cannot change the shown text.
    QVERIFY(box.isEditable());
    QVERIFY(qobject_cast<CCmnCheckComboBoxImplLineEdit*>(box.lineEdit()));
    QVERIFY(box.lineEdit()->isReadOnly());
    QCOMPARE(box.model(), static_cast<QAbstractItemModel*>(box.ImplModel()));
    QVERIFY(qobject_cast<CCmnCheckComboBoxImplView*>(box.view()));
    QVERIFY(qobject_cast<CCmnCheckComboBoxImplViewDelegate*>(box.view()->itemDelegate()));
    QCOMPARE(box.minimumWidth(), 100);
    CCmnComboBox plain;
    // The width hint may not be narrower than that of a plain combo box.
    QVERIFY(box.sizeHint().width() > plain.sizeHint().width() - 1);
}

void CCmnCheckComboBoxUiTest::editTextWaitsForEnable()
{
    CFruitBox f;
    f.box.SetItemChecked(f.apple, true);
    // Before `EnableEditText`, the current text is the item's list text. Afterwards it is the
    // checked items' edit texts, mirrored in the tool tip.
    QCOMPARE(f.box.currentText(), QStringLiteral("Apple"));
    f.box.EnableEditText();
    QCOMPARE(f.box.currentText(), QStringLiteral("A"));
    QCOMPARE(f.box.toolTip(), QStringLiteral("A"));
}

void CCmnCheckComboBoxUiTest::editText_data()
{
    QTest::addColumn<QVector<int>>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("groupShown");
    QTest::newRow("nothing") << QVector<int>{} << "" << false;
    QTest::newRow("one") << QVector<int>{1} << "P" << false;
    // The order of checking does not matter: texts are joined with ", " in index order.
    QTest::newRow("two in index order") << QVector<int>{3, 0} << "A, Pl" << false;
    // When every member of the group is checked, the group's own edit text replaces the list and
    // the group reads as checked.
    QTest::newRow("all members: the group's text") << QVector<int>{0, 1, 3} << "Everything" << true;
    // Passing the separator and group indexes to `SetCheckedItems` checks neither, and does not
    // check the group's members either.
    QTest::newRow("separator and group skipped") << QVector<int>{2, 4, 1} << "P" << false;
}

void CCmnCheckComboBoxUiTest::editText()
{
    QFETCH(QVector<int>, checked);
    CFruitBox f;
    f.box.EnableEditText();
    f.box.SetCheckedItems(checked);
    QTEST(f.box.currentText(), "text");
    QTEST(f.box.toolTip(), "text");
    QTEST(f.box.IsItemChecked(f.all), "groupShown");
    // The cursor is left at position 0 after each update, so the line edit shows the start of the
    // text.
    QCOMPARE(f.box.lineEdit()->cursorPosition(), 0);

    // Unchecking a member of a shown group lists the others.
    if (f.box.IsItemChecked(f.all))
    {
        f.box.SetItemChecked(f.pear, false);
        QCOMPARE(f.box.currentText(), QStringLiteral("A, Pl"));
        QVERIFY(!f.box.IsItemChecked(f.all));
    }
}

void CCmnCheckComboBoxUiTest::groupWithoutMembers()
{
    CCmnCheckComboBox box;
    // A group with no members reads as checked while nothing else is, and its edit text stands in
    // for the empty list.
    const int none = box.AddGroupItem("None", "(none)", {});
    const int a = box.AddItem("A", "a", "", false);
    const int b = box.AddItem("B", "", "", false);
    const int c = box.AddItem("C", "c", "", false);
    box.EnableEditText();
    QCOMPARE(box.currentText(), QStringLiteral("(none)"));
    QVERIFY(box.IsItemChecked(none));
    // An empty edit text still takes its place between the separators.
    box.SetCheckedItems({b, a, c});
    // Texts still follow index order, so {b, a, c} gives "a, , c".
    QCOMPARE(box.currentText(), QStringLiteral("a, , c"));
    QVERIFY(!box.IsItemChecked(none));
}

void CCmnCheckComboBoxUiTest::groupClickChecksMembers()
{
    CFruitBox f;
    f.box.EnableEditText();
    f.box.SetCheckedItems({f.apple});
    // The user ticks the group: only its members stay checked.
    f.box.setItemData(f.all, Qt::Checked, Qt::CheckStateRole);
    f.box.Slot_clicked_View(f.box.model()->index(f.all, 0));
    QCOMPARE(f.box.CheckedItems(), QVector<int>({f.apple, f.pear, f.plum}));
    QCOMPARE(f.box.currentText(), QStringLiteral("Everything"));
    // Unticking it unchecks them.
    f.box.setItemData(f.all, Qt::Unchecked, Qt::CheckStateRole);
    f.box.Slot_clicked_View(f.box.model()->index(f.all, 0));
    QVERIFY(f.box.CheckedItems().isEmpty());
    // SetItemChecked on a group with false does nothing; with true checks its members.
    f.box.SetItemChecked(f.all, true);
    QCOMPARE(f.box.CheckedItems().size(), 3);
    f.box.SetItemChecked(f.all, false);
    QCOMPARE(f.box.CheckedItems().size(), 3);
}

void CCmnCheckComboBoxUiTest::itemFlagsAndToolTips()
{
    CFruitBox f;
    QAbstractItemModel* model = f.box.model();
    // A separator has none of the usable flags. A disabled item keeps `ItemIsUserCheckable` but
    // loses both selectable and enabled.
    const Qt::ItemFlags usable = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    QCOMPARE(model->flags(model->index(f.apple, 0)) & usable, usable);
    QCOMPARE(model->flags(model->index(f.separator, 0)) & usable, Qt::ItemFlags());
    f.box.SetItemEnabled(f.pear, false);
    QCOMPARE(model->flags(model->index(f.pear, 0)) & usable, Qt::ItemFlags(Qt::ItemIsUserCheckable));
    QCOMPARE(model->data(model->index(f.plum, 0), Qt::ToolTipRole).toString(), QStringLiteral("Plums"));
    // A group item gets no tool tip of its own.
    QCOMPARE(model->data(model->index(f.all, 0), Qt::ToolTipRole).toString(), QString());
    QCOMPARE(f.box.GroupMembers(f.all), QVector<int>({f.apple, f.pear, f.plum}));
    QVERIFY(!f.box.IsItemChecked(f.separator));
    // Out-of-range indexes are tolerated: 99 reads as unchecked, and `SetItemEnabled(99, false)`
    // is expected to do nothing.
    QVERIFY(!f.box.IsItemChecked(99));
    f.box.SetItemEnabled(99, false);
}

void CCmnCheckComboBoxUiTest::checkedItemsFilters()
{
    CFruitBox f;
    f.box.SetCheckedItems({f.apple, f.pear});
    f.box.SetItemEnabled(f.pear, false);
    // The first argument limits the result to checked items; false lists every plain item, checked
    // or not. The second argument lets disabled items in. The separator and group appear in none
    // of these results.
    QCOMPARE(f.box.CheckedItems(true, true), QVector<int>({f.apple, f.pear}));
    QCOMPARE(f.box.CheckedItems(true, false), QVector<int>({f.apple}));
    QCOMPARE(f.box.CheckedItems(false, false), QVector<int>({f.apple, f.plum}));
    QCOMPARE(f.box.CheckedItems(false, true), QVector<int>({f.apple, f.pear, f.plum}));
}

void CCmnCheckComboBoxUiTest::checkMarkKeepsPopupOpen()
{
    CFruitBox f;
    f.box.EnableEditText();
    f.box.show();
    f.box.showPopup();
    QAbstractItemView* view = f.box.view();
    QTRY_VERIFY(view->isVisible());
    // Pressing and releasing on pear's check mark ticks it and leaves the popup open, and the text
    // updates at once. Closing the popup keeps that text.
    const QPoint mark = CheckMarkCentre(view, f.pear);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, mark);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, mark);
    QVERIFY(view->isVisible());
    QVERIFY(f.box.IsItemChecked(f.pear));
    QCOMPARE(f.box.currentText(), QStringLiteral("P"));
    f.box.hidePopup();
    QCOMPARE(f.box.currentText(), QStringLiteral("P"));
}

void CCmnCheckComboBoxUiTest::spaceTicksCurrentItem()
{
    CFruitBox f;
    f.box.EnableEditText();
    f.box.show();
    f.box.showPopup();
    QAbstractItemView* view = f.box.view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(f.plum, 0));
    // Space ticks the current row while the popup is open.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(f.box.IsItemChecked(f.plum));
    QCOMPARE(f.box.currentText(), QStringLiteral("Pl"));
    f.box.hidePopup();
}

void CCmnCheckComboBoxUiTest::restoreFlagPutsBackRefusedText()
{
    QWidget window;
    CCmnLineEdit edit(&window);
    QLineEdit other(&window);
    edit.setInputMask(QStringLiteral("999"));
    edit.setText(QStringLiteral("123"));
    // With the restore flag set, the text present when focus arrives is remembered. Leaving with
    // input the mask "999" refuses, here the single digit "4", puts that text back.
    edit.SetRestoreFlag(true);
    window.show();
    // Focus changes need an active window, so the test waits for activation before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    QCOMPARE(edit.RememberedText(), QStringLiteral("123"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("4"));
    QVERIFY(!edit.hasAcceptableInput());
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    QCOMPARE(edit.text(), QStringLiteral("123"));
}

void CCmnCheckComboBoxUiTest::bitmaskChoices()
{
    CCmnBitmaskComboBox box;
    // A single-bit mask makes an independent flag. The three items sharing mask 0xC form one field
    // whose choices replace one another like radio buttons, with value 0x0 as the field's "none"
    // choice.
    const int bit1 = box.AddBitmaskItem("One", "1", "", 0x1, 0x1);
    const int bit2 = box.AddBitmaskItem("Two", "2", "", 0x2, 0x2);
    const int none = box.AddBitmaskItem("Field none", "n", "", 0x0, 0xC);
    const int four = box.AddBitmaskItem("Field four", "4", "", 0x4, 0xC);
    const int eight = box.AddBitmaskItem("Field eight", "8", "", 0x8, 0xC);
    box.EnableEditText();
    // 0x5 is bit 0x1 plus 0x4 within the 0xC field, so One and "Field four" are checked.
    box.SetCheckedItems(box.ItemsForValue(0x5));
    QCOMPARE(box.CheckedItems(), QVector<int>({bit1, four}));

    // Checking eight unchecks four in the same field, so the value becomes 0x1 | 0x8 = 0x9.
    box.SetItemChecked(eight, true);
    QCOMPARE(box.CheckedItems(), QVector<int>({bit1, eight}));
    QCOMPARE(box.Value(), quint64(0x9));

    // Unchecking the only checked choice of the field checks it again.
    box.SetItemChecked(eight, false);
    QVERIFY(box.IsItemChecked(eight));

    box.SetItemChecked(bit2, true);
    box.SetItemChecked(none, true);
    QCOMPARE(box.CheckedItems(), QVector<int>({bit1, bit2, none}));
    // With "Field none" checked the field's bits are clear, leaving 0x1 | 0x2 = 0x3.
    QCOMPARE(box.Value(), quint64(0x3));
    QCOMPARE(box.currentText(), QStringLiteral("1, 2, n"));
}

void CCmnCheckComboBoxUiTest::bitmaskItemsForValue_data()
{
    QTest::addColumn<qulonglong>("value");
    QTest::addColumn<QVector<int>>("items");
    QTest::newRow("zero: the field's zero choice") << qulonglong(0) << QVector<int>{2};
    // 0xB is 0x1 | 0x2 | 0x8, so items 0, 1 and 4 are returned.
    QTest::newRow("bits and a field") << qulonglong(0xB) << QVector<int>{0, 1, 4};
    // 0xC sets both field bits, which no single choice matches, so no item is returned.
    QTest::newRow("field value with no choice") << qulonglong(0xC) << QVector<int>{};
    // Bits outside every mask, here 0x30, are ignored. The field bits of 0x31 are clear, so the
    // field's zero choice, item 2, is returned.
    QTest::newRow("bits outside every mask") << qulonglong(0x31) << QVector<int>{0, 2};
}

void CCmnCheckComboBoxUiTest::bitmaskItemsForValue()
{
    QFETCH(qulonglong, value);
    CCmnBitmaskComboBox box;
    box.AddBitmaskItem("One", "1", "", 0x1, 0x1);
    box.AddBitmaskItem("Two", "2", "", 0x2, 0x2);
    box.AddBitmaskItem("Field none", "n", "", 0x0, 0xC);
    box.AddBitmaskItem("Field four", "4", "", 0x4, 0xC);
    box.AddBitmaskItem("Field eight", "8", "", 0x8, 0xC);
    QTEST(box.ItemsForValue(value), "items");
}

void CCmnCheckComboBoxUiTest::bitmaskSignalAtClosing()
{
    CCmnBitmaskComboBox box;
    const int bit1 = box.AddBitmaskItem("One", "1", "", 0x1, 0x1);
    const int bit2 = box.AddBitmaskItem("Two", "2", "", 0x2, 0x2);
    box.EnableEditText();
    box.show();
    QSignalSpy spy(&box, &CCmnBitmaskComboBox::SignalValueChanged);

    box.showPopup();
    box.hidePopup();
    // Opening and closing without a change emits nothing.
    QCOMPARE(spy.count(), 0);

    box.showPopup();
    box.SetItemChecked(bit1, true);
    box.SetItemChecked(bit2, true);
    QCOMPARE(spy.count(), 0);
    box.hidePopup();
    // Checks made while the popup is open emit nothing until it closes. Closing then emits once,
    // with 0 and 3 as its two arguments.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toULongLong(), qulonglong(0));
    QCOMPARE(spy.at(0).at(1).toULongLong(), qulonglong(3));
}

VORLIN_TEST_MAIN(CCmnCheckComboBoxUiTest)
#include "CmnCheckComboBoxUiTest.moc"

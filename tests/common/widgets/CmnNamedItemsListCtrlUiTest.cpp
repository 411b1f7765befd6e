// The named-items list control: rows and their "*" tag, the buttons and their
// states, and add, delete, rename, edit, move and tag as the user clicks them.
#include "support/VorlinTestUi.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/text/CmnApplicationDescriptor.h"
#include "common/widgets/CmnGetStringDialog.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnNamedItemsListCtrl.h"
#include "common/widgets/CmnPushButton.h"

namespace
{
using CSortedCtrl = TCmnNamedItemsSortedListCtrl<int>;
using CUnsortedCtrl = TCmnNamedItemsUnsortedListCtrl<int>;

// Typing helper as in the helper tests: it captures the text by value, sets it in the line edit
// and presses OK.
CTestDialogDriver::Handler Type(const QString& text)
{
    return [text](QDialog& d) {
        static_cast<CCmnGetStringDialog&>(d).LineEdit()->setText(text);
        return CTestDialogDriver::Accept(d);
    };
}

// Values run from 1 in the order names are given, so a value identifies an item after it moves. A
// current or tagged value of -1 means none.
TCmnNamedItemsSortedList<int> Sorted(const QStringList& names, int current = -1, int tagged = -1)
{
    TCmnNamedItemsSortedList<int> list;
    int value = 1;
    for (const QString& name : names)
        list.Add(name, value++);
    list.SetCurrentIndex(current);
    list.SetTaggedIndex(tagged);
    return list;
}

// Same as Sorted, but the list keeps the names in the order given.
TCmnNamedItemsUnsortedList<int> Unsorted(const QStringList& names, int current = -1, int tagged = -1)
{
    TCmnNamedItemsUnsortedList<int> list;
    int value = 1;
    for (const QString& name : names)
        list.AddItem(name, value++);
    list.SetCurrentIndex(current);
    list.SetTaggedIndex(tagged);
    return list;
}

// Reads what the list widget shows, including the "*" on the tagged row, rather than the names
// held in the list.
QStringList Rows(CCmnNamedItemsListCtrl& ctrl)
{
    QStringList rows;
    for (int i = 0; i < ctrl.ListWidget()->count(); ++i)
        rows.append(ctrl.ListWidget()->item(i)->text());
    return rows;
}

// A host page that owns the control's widgets.
struct CHost
{
    QWidget widget;
    // Parented to widget, so the page's layout and everything taken into it are owned by widget.
    QVBoxLayout* layout = new QVBoxLayout(&widget);
    void Take(CCmnNamedItemsListCtrl& ctrl) { layout->addLayout(ctrl.Layout()); }
};

// The buttons tests bear out 0x10 as Add, 0x20 as Delete, 0x40 as Rename, 0x80 as Edit, and 0x200
// as present wherever the Tag button is used.
const int AllSortedButtons = 0x10 | 0x20 | 0x40 | 0x80 | 0x200;
}

class CCmnNamedItemsListCtrlUiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsByFlags_data();
    void buttonsByFlags();
    void setItemsSelectsFirst();
    void tagRowsAndToggle();
    void maximumDisablesAdd();
    void addInsertsSortedRow();
    void deleteSelectsNeighbour_data();
    void deleteSelectsNeighbour();
    void renameMovesRowKeepingTag();
    void doubleClick_data();
    void doubleClick();
    void unsortedMoves();
    void unsortedAddAfterCurrent_data();
    void unsortedAddAfterCurrent();
    void exchangeWithTheOwner();
    void pageAsksForEveryRow_data();
    void pageAsksForEveryRow();
    void blockedSlotsDoNothing();
};

void CCmnNamedItemsListCtrlUiTest::initTestCase()
{
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    CmnPublishAppDescriptor(descriptor);
}

// An unsorted control always gets Up and Down, even when only 0x10 is passed.
void CCmnNamedItemsListCtrlUiTest::buttonsByFlags_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("sorted, all buttons") << true << (AllSortedButtons | 0x100)
                                         << QStringList{"Add", "Delete", "Edit", "Rename", "Tag"};
    QTest::newRow("sorted, add and delete") << true << 0x30 << QStringList{"Add", "Delete"};
    QTest::newRow("unsorted always moves") << false << 0x10 << QStringList{"Add", "Up", "Down"};
    QTest::newRow("two columns") << false << (0x10 | 0x20 | 0x400) << QStringList{"Add", "Delete", "Up", "Down"};
}

// Whatever flags are passed, Flags() has 0x100 set exactly when the control is unsorted, so it is
// cleared for the sorted row that passes it.
void CCmnNamedItemsListCtrlUiTest::buttonsByFlags()
{
    QFETCH(bool, sorted);
    QFETCH(int, flags);
    CHost host;
    std::unique_ptr<CCmnNamedItemsListCtrl> ctrl;
    if (sorted)
        ctrl.reset(new CSortedCtrl(&host.widget, "Field", "Fields", "Name", flags));
    else
        ctrl.reset(new CUnsortedCtrl(&host.widget, "Field", "Fields", "Name", flags));
    host.Take(*ctrl);
    QStringList buttons;
    // The buttons are read in a fixed order and missing ones are skipped, so each expected list
    // follows this order. remove('&') strips mnemonic markers.
    for (CCmnPushButton* button : {ctrl->AddButton(), ctrl->DeleteButton(), ctrl->EditButton(),
                                   ctrl->RenameButton(), ctrl->UpButton(), ctrl->DownButton(), ctrl->TagButton()})
        if (button)
            buttons.append(button->text().remove('&'));
    QTEST(buttons, "buttons");
    QCOMPARE(ctrl->ListWidget()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(bool(ctrl->Flags() & 0x100), !sorted);
}

// SetItems with no current item selects row 0 and makes it current in the list too. Each row keeps
// the bare name under Qt::UserRole, and the list's default name is "Default".
void CCmnNamedItemsListCtrlUiTest::setItemsSelectsFirst()
{
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    // Without a current row there is nothing to delete or tag.
    QVERIFY(!ctrl.DeleteButton()->isEnabled());
    QVERIFY(!ctrl.TagButton()->isEnabled());
    ctrl.SetItems(Sorted({"Alpha", "Gamma", "alpha"}));
    QVERIFY(ctrl.TagButton()->isEnabled());
    QCOMPARE(Rows(ctrl), QStringList({"Alpha", "Gamma", "alpha"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 0);
    QCOMPARE(ctrl.List().CurrentIndex(), 0);
    QCOMPARE(ctrl.ListWidget()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Alpha"));
    QVERIFY(ctrl.DeleteButton()->isEnabled());
    QCOMPARE(ctrl.List().DefaultName(), QStringLiteral("Default"));
}

// The tagged row shows its name with "*" while UserRole keeps the bare name. The Tag button reads
// "Untag" whenever the current row is the tagged one.
void CCmnNamedItemsListCtrlUiTest::tagRowsAndToggle()
{
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"Alpha", "Gamma", "alpha"}, 1, 1));
    QCOMPARE(Rows(ctrl), QStringList({"Alpha", "Gamma*", "alpha"}));
    QCOMPARE(ctrl.ListWidget()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("Gamma"));
    QCOMPARE(ctrl.TagButton()->text(), QStringLiteral("Untag"));

    // Tagging the tagged row removes the "*".
    ctrl.TagButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"Alpha", "Gamma", "alpha"}));
    QCOMPARE(ctrl.List().TaggedIndex(), -1);
    QCOMPARE(ctrl.TagButton()->text(), QStringLiteral("Tag"));

    // Re-tags Gamma, then selects alpha, which is untagged, so the caption is back to "Tag". Only
    // one row can carry the tag.
    ctrl.TagButton()->click();
    ctrl.ListWidget()->setCurrentRow(2);
    QCOMPARE(ctrl.TagButton()->text(), QStringLiteral("Tag"));
    // Tagging another row moves the "*" to it.
    ctrl.TagButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"Alpha", "Gamma", "alpha*"}));
    QCOMPARE(ctrl.List().TaggedIndex(), 2);
}

// The last constructor argument, 3, is the item limit. At 3 items Add is disabled, and even a
// direct slot call opens no dialog and adds nothing.
void CCmnNamedItemsListCtrlUiTest::maximumDisablesAdd()
{
    CTestDialogDriver driver;
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons, 3);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"A", "B"}));
    QVERIFY(ctrl.AddButton()->isEnabled());
    ctrl.SetItems(Sorted({"A", "B", "C"}));
    QVERIFY(!ctrl.AddButton()->isEnabled());
    // A click that still arrives does nothing.
    ctrl.Slot_clicked_Add();
    QCOMPARE(driver.dialogClasses.size(), 0);
    QCOMPARE(ctrl.List().Count(), 3);
}

// Beta is inserted at row 1 and becomes current. The tagged alpha shifts from 2 to 3 and keeps its
// "*".
void CCmnNamedItemsListCtrlUiTest::addInsertsSortedRow()
{
    CTestDialogDriver driver;
    driver.Then(Type("Beta"));
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"Alpha", "Gamma", "alpha"}, 2, 2));
    ctrl.AddButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"Alpha", "Beta", "Gamma", "alpha*"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 1);
    QCOMPARE(ctrl.List().CurrentIndex(), 1);
    QCOMPARE(ctrl.List().TaggedIndex(), 3);
}

void CCmnNamedItemsListCtrlUiTest::deleteSelectsNeighbour_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");
    QTest::newRow("first of three") << 0 << QStringList{"B", "C"} << 0;
    QTest::newRow("last of three") << 2 << QStringList{"A", "B"} << 1;
}

// After a delete, the row now at the deleted index becomes current. If the last row was deleted,
// the new last row does: deleting row 0 selects B at 0, and deleting row 2 selects B at 1.
void CCmnNamedItemsListCtrlUiTest::deleteSelectsNeighbour()
{
    QFETCH(int, row);
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes);
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"A", "B", "C"}));
    ctrl.ListWidget()->setCurrentRow(row);
    ctrl.DeleteButton()->click();
    QTEST(Rows(ctrl), "rows");
    QTEST(ctrl.ListWidget()->currentRow(), "current");
    QTEST(ctrl.List().CurrentIndex(), "current");
}

// The row moves to its sorted place: Alpha renamed "beta" ends at row 2. The selection, the tag
// and the value 1 move with it.
void CCmnNamedItemsListCtrlUiTest::renameMovesRowKeepingTag()
{
    CTestDialogDriver driver;
    driver.Then(Type("beta"));
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"Alpha", "Gamma", "alpha"}, 0, 0));
    ctrl.RenameButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"Gamma", "alpha", "beta*"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 2);
    QCOMPARE(ctrl.List().CurrentIndex(), 2);
    QCOMPARE(ctrl.List().TaggedIndex(), 2);
    QCOMPARE(ctrl.List().ValueAt(2), 1);
}

// A double-click opens Edit when an Edit button exists, Rename when only Rename does, and nothing
// otherwise. An empty title means no dialog opens.
void CCmnNamedItemsListCtrlUiTest::doubleClick_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("dialogTitle");
    QTest::newRow("add and delete only") << 0x30 << "";
    QTest::newRow("rename only") << (0x30 | 0x40) << "Rename Field";
    QTest::newRow("edit and rename") << (0x30 | 0x40 | 0x80) << "Edit Field";
}

// The handler cancels, so only the dialog's title matters. A double-click that opens a dialog also
// makes the clicked row current.
void CCmnNamedItemsListCtrlUiTest::doubleClick()
{
    QFETCH(int, flags);
    QFETCH(QString, dialogTitle);
    CTestDialogDriver driver;
    QString title;
    driver.Then([&](QDialog& d) {
        title = d.windowTitle();
        return CTestDialogDriver::Reject(d);
    });
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", flags);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"A", "B"}));
    // Emitting itemDoubleClicked directly drives the control's double-click handling without any
    // mouse events.
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->item(1));
    QCOMPARE(title, dialogTitle);
    QCOMPARE(driver.dialogClasses.size(), dialogTitle.isEmpty() ? 0 : 1);
    if (!dialogTitle.isEmpty())
        QCOMPARE(ctrl.ListWidget()->currentRow(), 1);
    if (dialogTitle.isEmpty())
        driver.Then(&CTestDialogDriver::Reject);
}

// Up and Down swap the current row with its neighbour, and both the selection and the "*" follow
// the moved row. Each button is disabled at its end of the list and when there is no current row,
// and direct slot calls at the ends change nothing.
void CCmnNamedItemsListCtrlUiTest::unsortedMoves()
{
    CHost host;
    CUnsortedCtrl ctrl(&host.widget, "Column", "Columns", "Name", 0x10 | 0x200);
    host.Take(ctrl);
    ctrl.SetItems(Unsorted({"C", "A", "B"}, 0, 0));
    QVERIFY(!ctrl.UpButton()->isEnabled());
    QVERIFY(ctrl.DownButton()->isEnabled());
    // Up on the first row does nothing.
    ctrl.Slot_clicked_MoveUp();
    QCOMPARE(Rows(ctrl), QStringList({"C*", "A", "B"}));
    ctrl.DownButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"A", "C*", "B"}));
    QCOMPARE(ctrl.ListWidget()->currentRow(), 1);
    QCOMPARE(ctrl.List().TaggedIndex(), 1);
    ctrl.DownButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"A", "B", "C*"}));
    QVERIFY(!ctrl.DownButton()->isEnabled());
    // Down on the last row does nothing.
    ctrl.Slot_clicked_MoveDown();
    QCOMPARE(Rows(ctrl), QStringList({"A", "B", "C*"}));
    ctrl.UpButton()->click();
    QCOMPARE(Rows(ctrl), QStringList({"A", "C*", "B"}));
    QCOMPARE(ctrl.List().IndexToName(1), QStringLiteral("C"));

    // Without a current row Down is disabled.
    ctrl.ListWidget()->setCurrentRow(-1);
    QVERIFY(!ctrl.DownButton()->isEnabled());
    QVERIFY(!ctrl.UpButton()->isEnabled());
}

void CCmnNamedItemsListCtrlUiTest::unsortedAddAfterCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("newRow");
    QTest::newRow("after the current item") << 0 << QStringList({"C", "New", "A", "B"}) << 1;
    QTest::newRow("the last item current: at the end") << 2 << QStringList({"C", "A", "B", "New"}) << 3;
}

// With only 0x10 passed, the unsorted control still inserts the new row after the current one, or
// at the end when the last row is current.
void CCmnNamedItemsListCtrlUiTest::unsortedAddAfterCurrent()
{
    QFETCH(int, current);
    QFETCH(QStringList, rows);
    QFETCH(int, newRow);
    CTestDialogDriver driver;
    driver.Then(Type("New"));
    CHost host;
    CUnsortedCtrl ctrl(&host.widget, "Column", "Columns", "Name", 0x10);
    host.Take(ctrl);
    ctrl.SetItems(Unsorted({"C", "A", "B"}, current));
    ctrl.AddButton()->click();
    QCOMPARE(Rows(ctrl), rows);
    QCOMPARE(ctrl.ListWidget()->currentRow(), newRow);
}

void CCmnNamedItemsListCtrlUiTest::exchangeWithTheOwner()
{
    // Load hands the owner's list to the control; save hands back what the user made
    // of it, its current and tagged items included.
    CHost host;
    CUnsortedCtrl ctrl(&host.widget, "", "", "Choice", 0x10 | 0x20 | 0x200);
    host.Take(ctrl);
    TCmnNamedItemsUnsortedList<int> list = Unsorted({"Red", "Green", "Blue"}, -1, 1);
    // false loads the owner's list into the control, and true saves the control's state back.
    CCmnDataExchange load(false);
    QVERIFY(ctrl.DataExchange(load, list));
    QCOMPARE(Rows(ctrl), QStringList({"Red", "Green*", "Blue"}));
    ctrl.ListWidget()->setCurrentRow(2);
    // Blue is the last row, so Down is disabled and the click does nothing. Up then gives Red,
    // Blue, Green*, and Tag moves the tag from Green to Blue.
    ctrl.DownButton()->click();
    ctrl.UpButton()->click();
    ctrl.TagButton()->click();
    TCmnNamedItemsUnsortedList<int> saved;
    CCmnDataExchange save(true);
    QVERIFY(ctrl.DataExchange(save, saved));
    QCOMPARE(saved.IndexToName(0), QStringLiteral("Red"));
    QCOMPARE(saved.IndexToName(1), QStringLiteral("Blue"));
    QCOMPARE(saved.IndexToName(2), QStringLiteral("Green"));
    QCOMPARE(saved.CurrentIndex(), 1);
    QCOMPARE(saved.TaggedIndex(), 1);
    // Blue kept its original value, 3, through the move.
    QCOMPARE(saved.ValueAt(1), 3);
}

void CCmnNamedItemsListCtrlUiTest::pageAsksForEveryRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a row added") << QStringLiteral("add");
    QTest::newRow("a row deleted") << QStringLiteral("delete");
    QTest::newRow("loaded again with more rows") << QStringLiteral("more");
    QTest::newRow("loaded again with none") << QStringLiteral("none");
}

// A list that asks for the height of every row (the order of the fields as they print)
// stands on a shown page: as rows come and go, whatever asks the page its size next,
// its layout included, has the list's height for the rows it has then, not for those
// it had when the page was last laid out.
void CCmnNamedItemsListCtrlUiTest::pageAsksForEveryRow()
{
    QFETCH(QString, change);
    CTestDialogDriver driver;
    driver.Then(Type(QStringLiteral("Wither Height")));
    CTestMessageBoxAnswerer answerer;
    answerer.Answer(QMessageBox::Yes);
    CHost host;
    CUnsortedCtrl ctrl(&host.widget, "Field", "Fields", "Field", 0x10 | 0x20);
    // Makes the list ask for the height of every row, so its size hint grows and shrinks with the
    // row count.
    ctrl.ListWidget()->SetAsksForEveryRow();
    host.Take(ctrl);
    const QStringList fields{"Breeder", "Owner", "Breed", "Colour", "Reg. No.", "Notes",
                             "Microchip", "Hip Score", "Elbow Score", "Eye Test", "Show Wins", "Kennel"};
    // Twelve rows with row 0 current, so Add inserts after it and Delete removes it once the box
    // is answered Yes.
    ctrl.SetItems(Unsorted(fields, 0));
    host.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.widget));
    // Flushes pending layout requests, so that before is measured from a settled layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int before = host.layout->sizeHint().height();

    if (change == QLatin1String("add"))
        ctrl.AddButton()->click();
    else if (change == QLatin1String("delete"))
        ctrl.DeleteButton()->click();
    else
    {
        QStringList more = fields;
        for (const QString& field : fields)
            more << field + QStringLiteral(" of the Sire");
        // "more" loads 24 rows and "none" loads an empty list.
        TCmnNamedItemsUnsortedList<int> list = Unsorted(change == QLatin1String("more") ? more : QStringList());
        CCmnDataExchange load(false);
        QVERIFY(ctrl.DataExchange(load, list));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int asked = host.layout->sizeHint().height();

    // What the page asks for, asked afresh.
    ctrl.ListWidget()->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int afresh = host.layout->sizeHint().height();
    // Makes sure the change really alters the height, otherwise the equality below would prove
    // nothing.
    QVERIFY2(afresh != before, "the change does not change the list's height");
    QCOMPARE(asked, afresh);
}

// While the CCmnSlotBlocker exists, the control's slots return without acting. No dialog opens,
// and the tag stays at -1 even though row 0 is current, a row that Tag would otherwise mark.
void CCmnNamedItemsListCtrlUiTest::blockedSlotsDoNothing()
{
    CTestDialogDriver driver;
    CHost host;
    CSortedCtrl ctrl(&host.widget, "Field", "Fields", "Name", AllSortedButtons);
    host.Take(ctrl);
    ctrl.SetItems(Sorted({"A", "B"}, 0));
    CCmnSlotBlocker blocker(&ctrl);
    ctrl.Slot_clicked_Add();
    ctrl.Slot_clicked_Rename();
    ctrl.Slot_clicked_ToggleTag();
    QCOMPARE(driver.dialogClasses.size(), 0);
    QCOMPARE(ctrl.List().TaggedIndex(), -1);
}

VORLIN_TEST_MAIN(CCmnNamedItemsListCtrlUiTest)
#include "CmnNamedItemsListCtrlUiTest.moc"

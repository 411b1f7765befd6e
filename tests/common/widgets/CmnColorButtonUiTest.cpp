// The colour button and its popup: the shared colour lists, names of set colours,
// custom colours shared by every button of a list, the popup grid with its
// keyboard navigation, the colour dialog behind "More" and the data exchange.
#include "support/VorlinTestUi.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>

#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"

namespace
{
// A list of its own, so that custom colours do not leak between test cases.
CCmnColorList FiveColours(int columns, bool fixed)
{
    // The five named colours go in in this order, so without a Default cell Red to Cyan are
    // selectors 0 to 4, and with one they are 1 to 5.
    CCmnColorList list;
    list.Append(QColor(Qt::red), "Red");
    list.Append(QColor(Qt::green), "Green");
    list.Append(QColor(Qt::blue), "Blue");
    list.Append(QColor(Qt::yellow), "Yellow");
    list.Append(QColor(Qt::cyan), "Cyan");
    // Black is none of the five named colours. A button on this list that has no default text
    // therefore starts with an empty text, as defaultButton checks.
    list.defaultItem = QColor(Qt::black);
    // A count of -1 leaves the popup to pick its own columns. For five colours and "More" it picks
    // one, as buttonOpensAndClosesPopup checks. A positive count such as 3 fixes the grid used by
    // the navigation tests.
    list.columns = columns;
    // With fixed set, a colour that is not in the list is never added to customItems, and the
    // button shows no name for it (see customColoursAreShared).
    list.fixed = fixed;
    return list;
}

// Cells sit at even grid columns (a cell at index i is at grid column 2 * (i % columns)), so the
// scan steps by two. Returns nullptr while no cell has focus, which lets QTRY_COMPARE keep
// retrying until focus settles.
QWidget* FocusedCell(const CCmnColorPopup& popup)
{
    for (int row = 0; row < popup.RowCount(); ++row)
        for (int column = 0; column < 16; column += 2)
            if (QWidget* cell = popup.CellAt(row, column); cell && cell->hasFocus())
                return cell;
    return nullptr;
}
}

// QtTest runs each private slot as one test case. A slot named X_data supplies rows through
// addColumn and newRow, and X then runs once per row, reading the row with QFETCH or comparing
// with QTEST.
class CCmnColorButtonUiTest : public QObject
{
    Q_OBJECT
private slots:
    void namedColours_data();
    void namedColours();
    void paleLists();
    void defaultButton();
    void sizeKnownBeforeFirstPaint();
    void setColorNamesAndSignals();
    void customColoursAreShared();
    void populateCounts_data();
    void populateCounts();
    void populateCellsAndLabels();
    void paleDuplicateMarkedOnce();
    void keyboardNavigation_data();
    void keyboardNavigation();
    void keyChoosesAndHides();
    void buttonOpensAndClosesPopup();
    void moreOpensColourDialog();
    void popupPosition_data();
    void popupPosition();
    void popupOnTheButtonsMonitor();
    void dataExchange();
    void dataExchangeByName_data();
    void dataExchangeByName();
};

// Lists the 17 CSS colours in alphabetical order with their RGB values. The running index lets
// namedColours check the list entry at the same position, not just find the colour somewhere in
// the list.
void CCmnColorButtonUiTest::namedColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    const struct
    {
        const char* name;
        QColor colour;
    } css[] = {{"Aqua", QColor(0, 255, 255)},     {"Black", QColor(0, 0, 0)},       {"Blue", QColor(0, 0, 255)},
               {"Fuchsia", QColor(255, 0, 255)},  {"Gray", QColor(128, 128, 128)},  {"Green", QColor(0, 128, 0)},
               {"Lime", QColor(0, 255, 0)},       {"Maroon", QColor(128, 0, 0)},    {"Navy", QColor(0, 0, 128)},
               {"Olive", QColor(128, 128, 0)},    {"Orange", QColor(255, 165, 0)},  {"Purple", QColor(128, 0, 128)},
               {"Red", QColor(255, 0, 0)},        {"Silver", QColor(192, 192, 192)}, {"Teal", QColor(0, 128, 128)},
               {"White", QColor(255, 255, 255)}, {"Yellow", QColor(255, 255, 0)}};
    int index = 0;
    for (const auto& entry : css)
    {
        // The colour name doubles as the row tag, so a failure report names the colour.
        QTest::newRow(entry.name) << index << QString::fromLatin1(entry.name) << entry.colour;
        ++index;
    }
}

// Checks the shared named list entry by entry: its size, the name and colour at each index, and
// the reverse lookup from colour to name. It also checks the list-wide settings: default black,
// not fixed and columns -1.
void CCmnColorButtonUiTest::namedColours()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    // The returned list is shared by every caller. Tests that could leave custom colours in it
    // work on a copy instead, as populateCounts and paleDuplicateMarkedOnce do.
    CCmnColorList* list = CmnNamedColorList();
    QCOMPARE(list->namedItems.size(), 17);
    QCOMPARE(list->namedItems.at(index).name, name);
    QCOMPARE(list->namedItems.at(index).item, colour);
    // The toolkit's own name for the CSS colour is the same value.
    QCOMPARE(QColor(name.toLower()), colour);
    // The reverse lookup must find the CSS name for a colour built from RGB alone, not only for
    // the stored QColor object.
    QCOMPARE(CmnColorListName(list, colour), name);
    QCOMPARE(list->defaultItem, QColor(Qt::black));
    QVERIFY(!list->fixed);
    QCOMPARE(list->columns, -1);
}

// The pale list is 98 hex-named pale entries followed by the 17 named colours, so index 97 is the
// last pale entry and 98 is Aqua. The name #FDFDFF occurs twice in it.
void CCmnColorButtonUiTest::paleLists()
{
    const CCmnColorList* pale = CmnPaleColorList();
    QCOMPARE(pale->namedItems.size(), 98 + 17);
    QCOMPARE(pale->namedItems.first().name, QStringLiteral("#FEECEC"));
    QCOMPARE(pale->namedItems.first().item, QColor(0xFE, 0xEC, 0xEC));
    QCOMPARE(pale->namedItems.at(97).name, QStringLiteral("#F6FBFA"));
    QCOMPARE(pale->namedItems.at(98).name, QStringLiteral("Aqua"));
    int duplicates = 0;
    for (const CCmnNamedColor& entry : pale->namedItems)
        duplicates += entry.name == QLatin1String("#FDFDFF");
    QCOMPARE(duplicates, 2);

    // The transparent variant appends exactly one entry, named Transparent with alpha 0, after the
    // 115 entries of the pale list.
    const CCmnColorList* transparent = CmnPaleColorListWithTransparent();
    QCOMPARE(transparent->namedItems.size(), 98 + 17 + 1);
    QCOMPARE(transparent->namedItems.last().name, QStringLiteral("Transparent"));
    QCOMPARE(transparent->namedItems.last().item.alpha(), 0);
    // Custom colour names count from one, so index 0 is "Custom 1".
    QCOMPARE(CmnCustomColorName(0), QStringLiteral("Custom 1"));
}

// The button asks for its whole size, swatch included, before it is first painted:
// a window sized to its contents before it is shown must not see it grow after. With
// small text the swatch is what sets the button's height.
void CCmnColorButtonUiTest::sizeKnownBeforeFirstPaint()
{
    CCmnColorList list = FiveColours(-1, false);
    QWidget window;
    QFont small = window.font();
    small.setPointSize(5);
    window.setFont(small);
    auto* button = new CCmnColorButton(&list, 0, QString(), &window);
    button->SetColor(Qt::red);
    // Polishing applies the style before sizeHint is read, so "before" is the size the button asks
    // for once its style is in place.
    button->ensurePolished();
    const QSize before = button->sizeHint();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab() forces a paint into a pixmap, so the second sizeHint is taken after a real first
    // paint.
    button->grab();
    QCOMPARE(button->sizeHint(), before);
}

void CCmnColorButtonUiTest::defaultButton()
{
    CCmnColorList list = FiveColours(-1, false);
    // A nonzero second argument (4 here) gives the button a "Default" text. In populateCounts the
    // same choice adds one Default cell to the popup.
    CCmnColorButton button(&list, 4);
    QCOMPARE(button.DefaultText(), QStringLiteral("Default"));
    QCOMPARE(button.text(), QStringLiteral("Default"));
    QVERIFY(!button.Color().isValid());
    QVERIFY(button.isCheckable());
    QCOMPARE(button.styleSheet(), QStringLiteral("text-align: left;"));
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);

    // The swatch of no colour is not filled.
    button.grab();
    // The swatch side is the style's small icon size plus 4. It is the same side the popup uses
    // for its cells, as populateCellsAndLabels checks.
    const int side = button.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &button) + 4;
    const QImage icon = button.icon().pixmap(side, side).toImage();
    // With no colour, the centre pixel of the swatch keeps the button's palette colour, so nothing
    // was painted there.
    QCOMPARE(icon.pixelColor(side / 2, side / 2), button.palette().color(QPalette::Button));
    button.SetColor(Qt::red);
    button.grab();
    QCOMPARE(button.icon().pixmap(side, side).toImage().pixelColor(side / 2, side / 2), QColor(Qt::red));

    // Back to "Default" through an invalid colour.
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    // An invalid colour counts as a change from red: the text returns to "Default" and
    // valueChanged fires once.
    button.SetColor(QColor());
    QCOMPARE(button.text(), QStringLiteral("Default"));
    QCOMPARE(spy.count(), 1);

    // Without a default text an invalid colour is refused.
    CCmnColorButton plain(&list);
    // The list's default colour, black, is none of its five named colours.
    QCOMPARE(plain.text(), QString());
    QSignalSpy plainSpy(&plain, &CCmnColorButton::valueChanged);
    plain.SetColor(QColor());
    // No SetColor ran before, so the button still holds the list's default colour, black, and the
    // invalid colour leaves it there.
    QCOMPARE(plain.Color(), QColor(Qt::black));
    QCOMPARE(plainSpy.count(), 0);
}

void CCmnColorButtonUiTest::setColorNamesAndSignals()
{
    // Every colour this test sets is a named colour, so the shared list gains no custom colour
    // from it.
    CCmnColorButton button(CmnNamedColorList());
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.SetColor(QColor(QStringLiteral("#FF0000")));
    QCOMPARE(button.text(), QStringLiteral("Red"));
    QCOMPARE(spy.count(), 1);
    // The signal's first argument carries the new colour.
    QCOMPARE(spy.at(0).at(0).value<QColor>(), QColor(Qt::red));
    // Setting an equal colour built another way emits nothing, so valueChanged fires only on a
    // real change.
    button.SetColor(QColor(255, 0, 0));
    QCOMPARE(spy.count(), 1);
}

void CCmnColorButtonUiTest::customColoursAreShared()
{
    CCmnColorList list = FiveColours(-1, false);
    CCmnColorButton first(&list);
    CCmnColorButton second(&list);
    // In a non-fixed list, an unlisted colour is appended to the list's customItems and named by
    // its position there. Here it becomes Custom 1, and 4,5,6 becomes Custom 2.
    first.SetColor(QColor(1, 2, 3));
    QCOMPARE(first.text(), QStringLiteral("Custom 1"));
    QCOMPARE(list.customItems, QList<QColor>({QColor(1, 2, 3)}));
    first.SetColor(QColor(4, 5, 6));
    QCOMPARE(first.text(), QStringLiteral("Custom 2"));

    // The second button offers both, and names them the same.
    second.ColorPopup()->Populate(second.Color(), second.style());
    const auto& selectors = second.ColorPopup()->Selectors();
    QCOMPARE(selectors.at(5)->Name(), QStringLiteral("Custom 1"));
    QCOMPARE(selectors.at(6)->Name(), QStringLiteral("Custom 2"));
    // A colour that is already custom keeps its name and is not appended again, so customItems
    // stays at two.
    second.SetColor(QColor(1, 2, 3));
    QCOMPARE(second.text(), QStringLiteral("Custom 1"));
    QCOMPARE(list.customItems.size(), 2);

    // A fixed list collects nothing.
    CCmnColorList fixed = FiveColours(-1, true);
    CCmnColorButton third(&fixed);
    // The fixed list refuses 7,8,9. The text stays empty and customItems stays empty.
    third.SetColor(QColor(7, 8, 9));
    QVERIFY(fixed.customItems.isEmpty());
    QCOMPARE(third.text(), QString());
}

// In the list column, 0 means the named list and 1 the pale list. The cells column counts
// selectors only; "More" is checked apart through CustomSelector. For example, 17 named colours
// plus Default give 18 cells, and 115 pale entries plus Default give 116.
void CCmnColorButtonUiTest::populateCounts_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("columns");
    QTest::newRow("named, Default and More") << 0 << true << 18 << 2;
    QTest::newRow("named and More") << 0 << false << 17 << 2;
    QTest::newRow("pale, Default and More") << 1 << true << 116 << 5;
}

void CCmnColorButtonUiTest::populateCounts()
{
    QFETCH(int, list);
    QFETCH(bool, withDefault);
    QFETCH(int, cells);
    QFETCH(int, columns);
    // Work on a copy so the shared list is not touched. Clearing its custom colours keeps ones
    // left by earlier tests out of the counts.
    CCmnColorList copy = list == 0 ? *CmnNamedColorList() : *CmnPaleColorList();
    copy.customItems.clear();
    CCmnColorButton button(&copy, withDefault ? 4 : 0);
    CCmnColorPopup* popup = button.ColorPopup();
    popup->Populate(button.Color(), button.style());
    QCOMPARE(popup->Columns(), columns);
    QCOMPARE(popup->Selectors().size(), cells);
    QVERIFY(popup->CustomSelector());
    QCOMPARE(popup->CustomLabel()->text(), QStringLiteral("  More   "));
    // "More" follows the last cell.
    const int last = cells;
    // Cells are placed row by row, so "More" takes index cells. With 18 cells in 2 columns that is
    // row 9, grid column 0. With 116 cells in 5 columns it is row 23, grid column 2.
    QCOMPARE(popup->CellAt(last / columns, 2 * (last % columns)), popup->CustomSelector());
}

void CCmnColorButtonUiTest::populateCellsAndLabels()
{
    CCmnColorList list = FiveColours(-1, false);
    CCmnColorButton button(&list, 4);
    // Blue is a named colour, so this adds no custom colour. After the clear, customItems is empty
    // for sure.
    button.SetColor(QColor(Qt::blue));
    list.customItems.clear();
    // A colour set while the list had no room for it shows as "Other".
    CCmnColorPopup* popup = button.ColorPopup();
    popup->Populate(QColor(10, 20, 30), button.style());
    const auto& selectors = popup->Selectors();
    // Default, then the five named colours, then the extra "Other" cell that holds the populated
    // colour.
    QCOMPARE(selectors.size(), 1 + 5 + 1);
    QCOMPARE(selectors.at(0)->Name(), QStringLiteral("Default"));
    QVERIFY(!selectors.at(0)->Item().isValid());
    QCOMPARE(selectors.at(1)->Name(), QStringLiteral("Red"));
    QCOMPARE(selectors.at(6)->Name(), QStringLiteral("Other"));
    QCOMPARE(selectors.at(6)->toolTip(), QStringLiteral("Other"));
    QVERIFY(selectors.at(6)->IsCurrent());
    // Labels carry two spaces before the name and three after, the same padding as the "More"
    // label.
    QCOMPARE(popup->Labels().at(1)->text(), QStringLiteral("  Red   "));
    const int side = button.style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    QCOMPARE(selectors.at(1)->size(), QSize(side, side));
    // Cells touch each other: no spacing, and a one-pixel margin around the grid.
    QCOMPARE(popup->GridLayout()->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(popup->GridLayout()->spacing(), 0);

    // The pool only grows; a second filling reuses the cells.
    QWidget* first = selectors.at(0);
    popup->Populate(QColor(Qt::red), button.style());
    QCOMPARE(popup->Selectors().at(0), first);
    QCOMPARE(popup->Selectors().size(), 7);
    // The current mark follows the colour given to the latest Populate, now Red at index 1.
    QVERIFY(popup->Selectors().at(1)->IsCurrent());
    // The "Other" cell is no longer wanted: it stays out of the grid.
    QCOMPARE(popup->GridLayout()->indexOf(popup->Selectors().at(6)), -1);
}

// #FDFDFF occurs twice in the pale list, and the test checks that only one of the two cells is
// marked current.
void CCmnColorButtonUiTest::paleDuplicateMarkedOnce()
{
    CCmnColorList copy = *CmnPaleColorList();
    CCmnColorButton button(&copy);
    CCmnColorPopup* popup = button.ColorPopup();
    popup->Populate(QColor(QStringLiteral("#FDFDFF")), button.style());
    int marked = 0;
    int first = -1;
    for (int i = 0; i < popup->Selectors().size(); ++i)
    {
        if (popup->Selectors().at(i)->IsCurrent())
        {
            ++marked;
            // Keeps the index of the first marked cell.
            first = first < 0 ? i : first;
        }
    }
    QCOMPARE(marked, 1);
    // The button has no Default cell, so selector indices match list indices. 58 is the first of
    // the two #FDFDFF entries.
    QCOMPARE(first, 58);
}

void CCmnColorButtonUiTest::keyboardNavigation_data()
{
    // Five colours in three columns: row 0 holds cells at columns 0, 2, 4; row 1
    // at 0 and 2.
    QTest::addColumn<int>("fromRow");
    // Keys travel as int and are turned back into Qt::Key in keyboardNavigation.
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::newRow("right") << 0 << 0 << int(Qt::Key_Right) << 0 << 2;
    QTest::newRow("right at row end wraps") << 0 << 4 << int(Qt::Key_Right) << 1 << 0;
    // At the last cell, (1, 2), Right has no further cell to reach, so focus stays put.
    QTest::newRow("right in the very last cell") << 1 << 2 << int(Qt::Key_Right) << 1 << 2;
    QTest::newRow("left") << 0 << 4 << int(Qt::Key_Left) << 0 << 2;
    QTest::newRow("left at row start wraps back") << 1 << 0 << int(Qt::Key_Left) << 0 << 4;
    QTest::newRow("left in the first cell") << 0 << 0 << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("up") << 1 << 2 << int(Qt::Key_Up) << 0 << 2;
    // Up in the first row goes to the first cell, (0, 0), rather than staying at (0, 4).
    QTest::newRow("up in the first row") << 0 << 4 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("down") << 0 << 2 << int(Qt::Key_Down) << 1 << 2;
    // Down from the third column lands on the last cell of the shorter row below.
    QTest::newRow("down into a short row") << 0 << 4 << int(Qt::Key_Down) << 1 << 2;
    QTest::newRow("down in the last row") << 1 << 0 << int(Qt::Key_Down) << 1 << 0;
}

void CCmnColorButtonUiTest::keyboardNavigation()
{
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(int, key);
    // A fixed list in three columns gives the grid described in keyboardNavigation_data.
    CCmnColorList list = FiveColours(3, true);
    QWidget parent;
    CCmnColorPopup popup(&list, QString(), &parent);
    popup.Populate(QColor(Qt::red), popup.style());
    popup.show();
    QTRY_VERIFY(popup.isVisible());
    // Red is the current colour and gets focus when the popup opens. Waiting for that first makes
    // sure the popup's opening focus is in place before the test moves it.
    QTRY_COMPARE(FocusedCell(popup), popup.CellAt(0, 0));
    popup.CellAt(fromRow, fromColumn)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(FocusedCell(popup), popup.CellAt(fromRow, fromColumn));
    // The key event goes to the popup widget itself, so the popup is what moves focus between
    // cells.
    QTest::keyClick(&popup, Qt::Key(key));
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    QTRY_COMPARE(FocusedCell(popup), popup.CellAt(toRow, toColumn));
    // Hide the popup so that it does not stay open after this row.
    popup.hide();
}

// A popup built on its own emits selected when a cell is chosen and hid when it closes.
void CCmnColorButtonUiTest::keyChoosesAndHides()
{
    CCmnColorList list = FiveColours(3, true);
    QWidget parent;
    CCmnColorPopup popup(&list, QString(), &parent);
    QSignalSpy selected(&popup, &CCmnColorPopup::selected);
    QSignalSpy hid(&popup, &CCmnColorPopup::hid);
    popup.Populate(QColor(Qt::blue), popup.style());
    popup.show();
    // The current colour has the focus when the popup opens.
    QTRY_COMPARE(FocusedCell(popup), popup.CellAt(0, 4));
    QTest::keyClick(&popup, Qt::Key_Down);
    // Return chooses the focused cell, which is Cyan after Down from Blue at (0, 4). The popup
    // emits selected with that colour and hides itself, emitting hid once.
    QTest::keyClick(&popup, Qt::Key_Return);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(Qt::cyan));
    QVERIFY(!popup.isVisible());
    QCOMPARE(hid.count(), 1);

    popup.show();
    // Escape closes the popup without choosing, so the selected count stays at one.
    QTest::keyClick(&popup, Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    QCOMPARE(selected.count(), 1);

    // A click on a cell chooses it too.
    popup.Populate(QColor(Qt::blue), popup.style());
    popup.show();
    QTest::mouseClick(popup.CellAt(0, 2), Qt::LeftButton);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).value<QColor>(), QColor(Qt::green));
    // After Green is chosen, Blue at index 2 no longer carries the current mark.
    QVERIFY(!popup.Selectors().at(2)->IsCurrent());
}

void CCmnColorButtonUiTest::buttonOpensAndClosesPopup()
{
    CCmnColorList list = FiveColours(-1, false);
    QWidget window;
    CCmnColorButton button(&list, 0, QString(), &window);
    window.show();
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    // Opening the popup checks the button.
    button.click();
    QVERIFY(button.isChecked());
    QTRY_VERIFY(button.ColorPopup()->isVisible());
    // Escape closes the popup, unchecks the button and leaves the colour unchanged.
    QTest::keyClick(button.ColorPopup(), Qt::Key_Escape);
    QVERIFY(!button.ColorPopup()->isVisible());
    QVERIFY(!button.isChecked());
    QCOMPARE(spy.count(), 0);

    button.click();
    QTRY_VERIFY(button.ColorPopup()->isVisible());
    // Five colours and "More" take one column.
    QCOMPARE(button.ColorPopup()->Columns(), 1);
    // With one column, Green sits at row 1, grid column 0.
    QTest::mouseClick(button.ColorPopup()->CellAt(1, 0), Qt::LeftButton);
    QCOMPARE(button.Color(), QColor(Qt::green));
    QCOMPARE(button.text(), QStringLiteral("Green"));
    QVERIFY(!button.isChecked());
    QCOMPARE(spy.count(), 1);
}

void CCmnColorButtonUiTest::moreOpensColourDialog()
{
    CCmnColorList list = FiveColours(-1, false);
    QWidget window;
    CCmnColorButton button(&list, 0, QString(), &window);
    window.show();
    // The driver handles the dialogs that open later in this test, each with the handler last
    // given to Then.
    CTestDialogDriver driver;
    QColor offered;
    // Records the colour the dialog offers, asserts that the dialog allows alpha, then rejects it.
    driver.Then([&](QDialog& d) {
        auto& dialog = static_cast<QColorDialog&>(d);
        offered = dialog.currentColor();
        Q_ASSERT(dialog.testOption(QColorDialog::ShowAlphaChannel));
        return CTestDialogDriver::Reject(d);
    });
    button.SetColor(Qt::blue);
    button.click();
    // Calls the "More" slot directly instead of clicking the cell.
    button.ColorPopup()->Slot_CustomSelected();
    // The dialog opens on the button's current colour, and rejecting it changes nothing and adds
    // no custom colour.
    QCOMPARE(offered, QColor(Qt::blue));
    QCOMPARE(button.Color(), QColor(Qt::blue));
    QVERIFY(list.customItems.isEmpty());

    // Accepts a half-transparent colour. Alpha is kept, and since the colour is unlisted it
    // becomes Custom 1.
    driver.Then([](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(11, 22, 33, 128));
        return CTestDialogDriver::Accept(d);
    });
    button.click();
    button.ColorPopup()->Slot_CustomSelected();
    QCOMPARE(button.Color(), QColor(11, 22, 33, 128));
    QCOMPARE(button.text(), QStringLiteral("Custom 1"));
    QVERIFY(!button.isChecked());
    QCOMPARE(driver.unexpected, 0);
}

// The popup starts at the given bottom-left point and is moved back inside the area where it would
// stick out. For example, past the right edge 900 + 300 > 1000 gives x = 1000 − 300 = 700, and
// past the bottom 700 + 300 > 800 gives y = 500. A point up and to the left of the area is moved
// to the area's top-left corner.
void CCmnColorButtonUiTest::popupPosition_data()
{
    QTest::addColumn<QPoint>("bottomLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");
    const QRect primary(0, 0, 1000, 800);
    QTest::newRow("fits") << QPoint(100, 200) << QSize(300, 300) << primary << QPoint(100, 200);
    QTest::newRow("past the right edge") << QPoint(900, 200) << QSize(300, 300) << primary << QPoint(700, 200);
    // Its last row on the screen's last row, not one above it.
    QTest::newRow("past the bottom") << QPoint(100, 700) << QSize(300, 300) << primary << QPoint(100, 500);
    QTest::newRow("left of the desktop") << QPoint(-50, -10) << QSize(100, 100) << primary << QPoint(0, 0);
    // On a monitor left of the primary, and on one right of it: the monitor's own
    // right edge, not the primary's width.
    QTest::newRow("monitor on the left, past its right edge")
        << QPoint(-150, 200) << QSize(300, 300) << QRect(-1000, 0, 1000, 800) << QPoint(-300, 200);
    QTest::newRow("monitor on the right, past its right edge")
        << QPoint(1900, 200) << QSize(300, 300) << QRect(1000, 0, 1000, 800) << QPoint(1700, 200);
    // On a monitor above the primary, −100 + 300 passes that monitor's bottom edge at 0, so y = 0
    // − 300 = −300.
    QTest::newRow("monitor above, past its bottom")
        << QPoint(100, -100) << QSize(300, 300) << QRect(0, -800, 1000, 800) << QPoint(100, -300);
}

void CCmnColorButtonUiTest::popupPosition()
{
    QFETCH(QPoint, bottomLeft);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    // QTEST compares the result with the row's "expected" column.
    QTEST(CmnItemPopupPosition(bottomLeft, size, area), "expected");
}

// A colour button on a monitor left of the primary drops its popup there, whole on
// that monitor.
void CCmnColorButtonUiTest::popupOnTheButtonsMonitor()
{
    // Two fake screens: the primary, and one of the same size directly to its left.
    CTestScreens screens({QRect(0, 0, 1000, 800), QRect(-1000, 0, 1000, 800)});
    CCmnColorList list = FiveColours(-1, false);
    QWidget window;
    CCmnColorButton button(&list, 0, QString(), &window);
    // Puts the window, and so the button, on the left-hand monitor.
    window.setGeometry(-220, 300, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button.click();
    QTRY_VERIFY(button.ColorPopup()->isVisible());
    const QRect popup = button.ColorPopup()->frameGeometry();
    // On failure, the message reports where the popup actually landed.
    QVERIFY2(QRect(-1000, 0, 1000, 800).contains(popup),
             qPrintable(QStringLiteral("popup at %1,%2 %3x%4")
                            .arg(popup.x())
                            .arg(popup.y())
                            .arg(popup.width())
                            .arg(popup.height())));
    // Below the button (the test platform shifts a window at negative coordinates by
    // its frame, two pixels).
    const QPoint bottomLeft = button.mapToGlobal(QPoint(0, button.height() - 1));
    QVERIFY(qAbs(popup.top() - bottomLeft.y()) <= 2 && qAbs(popup.left() - bottomLeft.x()) <= 2);
    // Close the popup before the fake screens go away.
    QTest::keyClick(button.ColorPopup(), Qt::Key_Escape);
}

void CCmnColorButtonUiTest::dataExchange()
{
    CCmnColorList list = FiveColours(-1, false);
    CCmnColorButton button(&list, 4);
    QColor colour(Qt::yellow);
    // A false flag loads the value into the button; a true flag, as in save below, writes the
    // button's colour back.
    CCmnDataExchange load(false);
    QVERIFY(CmnDxColorButton(load, colour, &button));
    QCOMPARE(button.text(), QStringLiteral("Yellow"));
    // Going back to Default saves as an invalid QColor.
    button.SetColor(QColor());
    CCmnDataExchange save(true);
    QVERIFY(CmnDxColorButton(save, colour, &button));
    QVERIFY(!colour.isValid());
    // With no button the call still reports success.
    QVERIFY(CmnDxColorButton(save, colour, nullptr));
}

void CCmnColorButtonUiTest::dataExchangeByName_data()
{
    // A stored name is read the way QColor reads a name, as hex or a toolkit name, and it is saved
    // as lowercase #rrggbb. An empty or unknown name shows "Default" and saves as an empty string.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("hex") << "#0000ff" << "Blue" << "#0000ff";
    QTest::newRow("toolkit name") << "yellow" << "Yellow" << "#ffff00";
    QTest::newRow("empty stays the default") << "" << "Default" << "";
    QTest::newRow("unknown name") << "nocolour" << "Default" << "";
}

void CCmnColorButtonUiTest::dataExchangeByName()
{
    QFETCH(QString, stored);
    CCmnColorList list = FiveColours(-1, false);
    CCmnColorButton button(&list, 4);
    // Red comes first, so an empty or unknown name has to replace it with Default rather than
    // leave it in place.
    button.SetColor(Qt::red);
    CCmnDataExchange load(false);
    QVERIFY(CmnDxColorButtonName(load, stored, &button));
    QTEST(button.text(), "shown");
    // The "unchanged" start value shows that saving overwrites the string even when the result is
    // empty.
    QString saved = QStringLiteral("unchanged");
    CCmnDataExchange save(true);
    QVERIFY(CmnDxColorButtonName(save, saved, &button));
    QTEST(saved, "saved");
}

VORLIN_TEST_MAIN(CCmnColorButtonUiTest)
#include "CmnColorButtonUiTest.moc"

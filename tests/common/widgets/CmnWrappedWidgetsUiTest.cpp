// The wrapped widgets that add behaviour: scaled label pixmaps, widths in
// characters, disabled looks, type-ahead lists and table size hints.
#include "support/VorlinTestUi.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringListModel>

#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnTableView.h"

// Each private slot runs as one test, and a slot ending in _data feeds rows to the slot of the
// same name, which reads them with QFETCH.
class CCmnWrappedWidgetsUiTest : public QObject
{
    Q_OBJECT
private slots:
    void scaledPixmap_data();
    void scaledPixmap();
    void scaledPixmapGrowsBack();
    void plainPixmapWithoutScaling();
    void enabledLook();
    void widthsInChars_data();
    void widthsInChars();
    void typeAhead();
    void typeAheadLeavesOtherKeys();
    void typeAheadOff();
    void fitWidthToItems();
    void tableMeasuresAllRows();
    void tableSelectionPresets();
};

// Each row gives the fixed label size, the source pixmap size and the size it should be drawn at.
// That size is the largest one that keeps the pixmap's aspect ratio and fits the label, growing
// small pixmaps as well as shrinking large ones. For example, 400x100 in 100x100 scales by 0.25 to
// 100x25, and 20x10 in 100x200 scales by 5 to 100x50.
void CCmnWrappedWidgetsUiTest::scaledPixmap_data()
{
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("too wide") << QSize(100, 100) << QSize(400, 100) << QSize(100, 25);
    QTest::newRow("too tall") << QSize(100, 100) << QSize(50, 200) << QSize(25, 100);
    QTest::newRow("both, width limits") << QSize(100, 100) << QSize(400, 200) << QSize(100, 50);
    QTest::newRow("both, height limits") << QSize(100, 100) << QSize(200, 400) << QSize(50, 100);
    QTest::newRow("small, width limits") << QSize(100, 200) << QSize(20, 10) << QSize(100, 50);
    QTest::newRow("small, height limits") << QSize(200, 100) << QSize(10, 20) << QSize(50, 100);
    QTest::newRow("one side fits") << QSize(100, 100) << QSize(100, 40) << QSize(100, 40);
}

// Checks both the size of the scaled pixmap and where it lands in the rendered label, by sampling
// two opposite corners of the drawn area.
void CCmnWrappedWidgetsUiTest::scaledPixmap()
{
    QFETCH(QSize, label);
    QFETCH(QSize, pixmap);
    QFETCH(QSize, drawn);
    CCmnLabel widget;
    widget.SetScaledPixmap(true);
    widget.setFixedSize(label);
    QPixmap source(pixmap);
    source.fill(Qt::blue);
    widget.SetPixmap(source);
    // The label is rendered before its scaled pixmap is read, and the growing test below keeps the
    // same order after each resize.
    const QImage image = widget.grab().toImage();
    QCOMPARE(widget.ScaledPixmap().size(), drawn);
    // Centred: the blue area starts half the spare room in.
    const QPoint corner((label.width() - drawn.width()) / 2, (label.height() - drawn.height()) / 2);
    QCOMPARE(QColor(image.pixel(corner)), QColor(Qt::blue));
    // For the "too wide" row the first corner is (0, 37), since (100 - 25) / 2 rounds down, and
    // the far corner is (99, 61); both must be blue.
    QCOMPARE(QColor(image.pixel(corner + QPoint(drawn.width() - 1, drawn.height() - 1))), QColor(Qt::blue));
}

// After shrinking a 200x100 pixmap into 50x50, enlarging the label must scale it up again to fill
// the new width: 300 / 200 gives 300x150.
void CCmnWrappedWidgetsUiTest::scaledPixmapGrowsBack()
{
    CCmnLabel widget;
    widget.SetScaledPixmap(true);
    widget.setFixedSize(50, 50);
    QPixmap source(200, 100);
    source.fill(Qt::red);
    widget.SetPixmap(source);
    widget.grab();
    QCOMPARE(widget.ScaledPixmap().size(), QSize(50, 25));
    widget.setFixedSize(300, 300);
    widget.grab();
    QCOMPARE(widget.ScaledPixmap().size(), QSize(300, 150));
}

// Scaling is off unless it is switched on, so the label shows the pixmap at its own 20x10 size.
void CCmnWrappedWidgetsUiTest::plainPixmapWithoutScaling()
{
    CCmnLabel widget;
    QPixmap source(20, 10);
    source.fill(Qt::green);
    widget.SetPixmap(source);
    QCOMPARE(widget.pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
}

// The disabled look is only a style sheet that colours the text with the application palette's
// disabled WindowText colour. Turning it back on clears the sheet entirely, and the line edit gets
// the same rule under its own class selector.
void CCmnWrappedWidgetsUiTest::enabledLook()
{
    CCmnLabel label(QStringLiteral("Sire"));
    CCmnLabel::SetEnabledLook(&label, false);
    const QString colour = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).name();
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: %1; }").arg(colour));
    CCmnLabel::SetEnabledLook(&label, true);
    QVERIFY(label.styleSheet().isEmpty());
    CCmnLineEdit edit;
    CCmnLineEdit::SetEnabledLook(&edit, false);
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: %1; }").arg(colour));
}

// Zero characters is included because the width still carries two characters of extra room.
void CCmnWrappedWidgetsUiTest::widthsInChars_data()
{
    QTest::addColumn<int>("chars");
    QTest::newRow("zero") << 0;
    QTest::newRow("ten") << 10;
}

// A width of n characters is the advance of 'x' times n + 2; with a 7-pixel 'x' and ten characters
// that gives 84. The minimum in characters reads -1 until it is set, and setting the minimum or
// maximum in characters sets the widget's pixel limits to match.
void CCmnWrappedWidgetsUiTest::widthsInChars()
{
    QFETCH(int, chars);
    CCmnLineEdit edit;
    const int x = edit.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    QCOMPARE(edit.WidthInChars(chars), x * (chars + 2));
    QCOMPARE(edit.MinimumWidthInChars(), -1);
    edit.SetMinimumWidthInChars(chars);
    QCOMPARE(edit.minimumWidth(), x * (chars + 2));
    QCOMPARE(edit.MinimumWidthInChars(), chars);
    edit.SetMaximumWidthInChars(chars + 20);
    QCOMPARE(edit.maximumWidth(), x * (chars + 22));
}

// Typed characters build a prefix that is matched against the rows without regard to case, and the
// first matching row wins. Typing "a" from Bob moves to Abel (row 0) rather than abner. A prefix
// with no match still grows but leaves the current row alone. Backspace drops the last character
// and matches again, so "abn" reaches abner alone.
void CCmnWrappedWidgetsUiTest::typeAhead()
{
    QStringListModel model({QStringLiteral("Abel"), QStringLiteral("Bob"), QStringLiteral("abner")});
    CCmnListView view;
    view.setModel(&model);
    view.SetTypeAhead(true);
    view.setCurrentIndex(model.index(1, 0));
    QTest::keyClicks(&view, QStringLiteral("ab"));
    QCOMPARE(view.currentIndex().row(), 0);
    QTest::keyClicks(&view, QStringLiteral("x")); // no hit: beeps and stays
    QCOMPARE(view.TypedPrefix(), QStringLiteral("abx"));
    QCOMPARE(view.currentIndex().row(), 0);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QCOMPARE(view.TypedPrefix(), QStringLiteral("ab"));
    QCOMPARE(view.currentIndex().row(), 0);
    QTest::keyClicks(&view, QStringLiteral("n"));
    QCOMPARE(view.currentIndex().row(), 2);
    // The prefix holds only three characters here, so the fourth Backspace comes on an empty
    // prefix and must leave it empty.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(&view, Qt::Key_Backspace);
    QVERIFY(view.TypedPrefix().isEmpty());
    QCOMPARE(view.currentIndex().row(), 0); // an empty prefix goes to the first row
}

// Keys that type no character keep their usual handling, and Escape is left unaccepted so that it
// reaches the parent.
void CCmnWrappedWidgetsUiTest::typeAheadLeavesOtherKeys()
{
    QStringListModel model({QStringLiteral("Abel"), QStringLiteral("Bob")});
    CCmnListView view;
    view.setModel(&model);
    view.SetTypeAhead(true);
    view.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex().row(), 1);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&view, &escape);
    QVERIFY(!escape.isAccepted()); // goes on to close the dialog
    QVERIFY(view.TypedPrefix().isEmpty());
}

// Without SetTypeAhead the view keeps no prefix, so its default keyboard search is untouched.
void CCmnWrappedWidgetsUiTest::typeAheadOff()
{
    QStringListModel model({QStringLiteral("Abel"), QStringLiteral("Bob")});
    CCmnListView view;
    view.setModel(&model);
    QTest::keyClicks(&view, QStringLiteral("b"));
    QVERIFY(view.TypedPrefix().isEmpty());
}

// The fitted width is fixed, so the minimum equals the maximum. It leaves room for the widest item
// plus twice the scroll bar extent.
void CCmnWrappedWidgetsUiTest::fitWidthToItems()
{
    QStringListModel model({QStringLiteral("a"), QStringLiteral("a considerably longer name")});
    CCmnListView view;
    view.setModel(&model);
    CmnFitViewWidthToItems(&view);
    const int widest = view.sizeHintForColumn(0);
    const int extent = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QCOMPARE(view.minimumWidth(), view.maximumWidth());
    QVERIFY(view.width() >= widest + 2 * extent);
    QVERIFY(view.width() > view.fontMetrics().horizontalAdvance(QStringLiteral("a considerably longer name")));
}

// Only the 150-pixel-high view is visible, so row 480 lies far outside it. Measuring all rows
// makes the column's size hint cover that long value. The width compared against is a shorter part
// of the same text, so the hint must exceed it.
void CCmnWrappedWidgetsUiTest::tableMeasuresAllRows()
{
    QStandardItemModel model(500, 2);
    for (int row = 0; row < 500; ++row)
        model.setItem(row, 0, new QStandardItem(QStringLiteral("x")));
    model.setItem(480, 0, new QStandardItem(QStringLiteral("a value far down, much longer than the others")));
    CCmnTableView view;
    view.setModel(&model);
    view.resize(200, 150);
    const int longText = view.fontMetrics().horizontalAdvance(QStringLiteral("a value far down, much longer"));
    view.SetMeasureAllRows(true);
    QVERIFY(view.sizeHintForColumn(0) > longText);
    view.SetMeasureAllColumns(true);
    QVERIFY(view.sizeHintForRow(480) > 0);
    // A view with no model reports -1 even when asked to measure every row.
    CCmnTableView empty;
    empty.SetMeasureAllRows(true);
    QCOMPARE(empty.sizeHintForColumn(0), -1);
}

// The row preset selects whole rows one at a time and fixes the height of the row headers; the
// item preset goes back to selecting single cells.
void CCmnWrappedWidgetsUiTest::tableSelectionPresets()
{
    CCmnTableView view;
    view.SetRowSelection();
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    view.SetItemSelection();
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectItems);
}

// Provides the test executable's main for this class; the moc include supplies the meta-object
// code for the Q_OBJECT class declared in this file.
VORLIN_TEST_MAIN(CCmnWrappedWidgetsUiTest)
#include "CmnWrappedWidgetsUiTest.moc"

// The styled item delegate and the text-fits bit matrix: number formatting, cell
// styling from the role-356 map, eliding with the fits record, and how the matrix
// grows.
#include "support/VorlinTestUi.h"

#include <QHeaderView>
#include <QTableView>

#include "common/widgets/CmnStyledItemDelegate.h"
#include "common/widgets/CmnTableModel.h"

namespace
{
// A table model of texts with optional role-356 maps.
class CTextModel : public CCmnTableModel
{
public:
    // One row for each text and one column.
    int rowCount(const QModelIndex& = QModelIndex()) const override { return texts.size(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return texts.at(index.row());
        // Rows with no entry in styles yield an empty map, which gives an unstyled cell.
        if (role == CmnCellStyleRole)
            return styles.value(index.row());
        return QVariant();
    }
    QStringList texts;
    QMap<int, QVariantMap> styles;
};

// Scans every pixel of rect, right and bottom edges included, and stops at the first one that
// passes test.
bool HasColour(const QImage& image, const QRect& rect, const std::function<bool(const QColor&)>& test)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

// Accepts a range of reds rather than one exact colour, since painted text is not all of a single
// shade.
bool Reddish(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}
}

class CCmnStyledItemDelegateUiTest : public QObject
{
    Q_OBJECT
private slots:
    void displayText_data();
    void displayText();
    void itemTextIsUnelided();
    void fitsRecorded();
    void hatchAndTextColour();
    void matrixGrowth_data();
    void matrixGrowth();
    void matrixKeepsBits();
    void negativeCells();
    void hugeCellIsRefused();
};

void CCmnStyledItemDelegateUiTest::displayText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // Flags can be combined; each row's name says what its bits select and which one takes
    // precedence.
    QTest::newRow("percentage") << 0x02 << QVariant(0.125) << "12.50%";
    QTest::newRow("percentage wins over grouping") << (0x02 | 0x04) << QVariant(0.5) << "50.00%";
    QTest::newRow("mixed fraction") << 0x08 << QVariant(2.75) << "2 + 3/4";
    // With no flags a double gets m_nDecimals places, 3 here, and so does a float.
    QTest::newRow("double: three decimals") << 0 << QVariant(1234.5) << "1234.500";
    QTest::newRow("float") << 0 << QVariant(float(0.25)) << "0.250";
    // Grouping applies only to integers here: a double with 0x04 prints just as it does without
    // the flag.
    QTest::newRow("double before grouping") << 0x04 << QVariant(1234.5) << "1234.500";
    QTest::newRow("grouped integer") << 0x04 << QVariant(1234567) << "1,234,567";
    QTest::newRow("plain integer") << 0 << QVariant(1234567) << "1234567";
    QTest::newRow("text") << 0 << QVariant(QStringLiteral("Bramble")) << "Bramble";
}

void CCmnStyledItemDelegateUiTest::displayText()
{
    QFETCH(int, flags);
    QFETCH(QVariant, value);
    CCmnStyledItemDelegate delegate;
    // These are the defaults the expected strings rely on: 2 places for percentages, 3 for other
    // numbers.
    QCOMPARE(delegate.m_nPercentDecimals, 2);
    QCOMPARE(delegate.m_nDecimals, 3);
    delegate.m_nFlags = flags;
    // The C locale keeps the expected strings the same whatever the machine's own locale is.
    QTEST(delegate.displayText(value, QLocale::c()), "text");
}

void CCmnStyledItemDelegateUiTest::itemTextIsUnelided()
{
    CTextModel model;
    model.texts = QStringList{QStringLiteral("A rather long text")};
    CCmnStyledItemDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 10, 10);
    // ItemText returns the whole text even though a 10 by 10 rectangle could never show it.
    QCOMPARE(delegate.ItemText(option, model.index(0, 0)), QStringLiteral("A rather long text"));
}

void CCmnStyledItemDelegateUiTest::fitsRecorded()
{
    CTextModel model;
    // U+2028 is the Unicode line separator, which puts the second part of row 2 on a new line.
    const QChar separator(0x2028);
    model.texts = QStringList{QStringLiteral("ok"), QStringLiteral("a text far too wide for this narrow column of the table"),
                   QStringLiteral("ok") + separator + QStringLiteral("a second line far too wide for the column")};
    QTableView view;
    CCmnStyledItemDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.horizontalHeader()->resizeSection(0, 80);
    view.resize(200, 200);
    // Grabbing paints the view, and painting is what records in the model whether each cell's text
    // fits.
    view.grab();
    QVERIFY(model.TextFits(0, 0));
    QVERIFY(!model.TextFits(1, 0));
    // Only the first line counts.
    QVERIFY(model.TextFits(2, 0));
    // Wider, the long text fits and its bit is set.
    view.horizontalHeader()->resizeSection(0, 1000);
    view.resize(1100, 200);
    view.grab();
    QVERIFY(model.TextFits(1, 0));
}

void CCmnStyledItemDelegateUiTest::hatchAndTextColour()
{
    CTextModel model;
    // Row 0 has no text, so only its hatch is drawn; rows 1 and 2 have text to colour.
    model.texts = QStringList{QString(), QStringLiteral("WWWW"), QStringLiteral("WWWW")};
    model.styles[0] = QVariantMap{{"HATCHSTYLE", int(Qt::HorPattern)}, {"HATCHCOLOR", QColor(Qt::blue)}};
    model.styles[1] = QVariantMap{{"TEXTCOLOR", QColor(Qt::red)}};
    model.styles[2] = QVariantMap{{"TEXTCOLOR", QStringLiteral("red")}};
    QTableView view;
    CCmnStyledItemDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.resize(300, 200);
    // Selecting row 1 shows whether its TEXTCOLOR survives the selection highlight.
    view.selectRow(1);
    // The viewport is grabbed because visualRect returns coordinates relative to the viewport.
    const QImage image = view.viewport()->grab().toImage();
    const QRect hatched = view.visualRect(model.index(0, 0));
    QVERIFY(HasColour(image, hatched, [](const QColor& c) { return c == QColor(Qt::blue); }));
    // Horizontal lines: some rows of the cell stay unhatched.
    QVERIFY(HasColour(image, hatched.adjusted(2, 2, -2, -2), [](const QColor& c) { return c != QColor(Qt::blue); }));
    // Selected, the text keeps its own red.
    QVERIFY(HasColour(image, view.visualRect(model.index(1, 0)), Reddish));
    // A text colour that is not a colour is ignored.
    QVERIFY(!HasColour(image, view.visualRect(model.index(2, 0)), Reddish));
}

void CCmnStyledItemDelegateUiTest::matrixGrowth_data()
{
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // Points are (column, row).
    QTest::newRow("first cell") << QList<QPoint>{{0, 0}} << 1001 << 16;
    // Row 1001 is one past the first 1001 rows, so the count doubles to 2002; row 5000 lies beyond
    // double, so the count becomes 6001.
    QTest::newRow("rows double") << QList<QPoint>{{0, 0}, {0, 1001}} << 2002 << 16;
    QTest::newRow("a far row") << QList<QPoint>{{0, 0}, {0, 5000}} << 6001 << 16;
    // Column 20 doubles 16 columns to 32; column 100 lies beyond double of 32, so the count
    // becomes 104.
    QTest::newRow("column 20 in 16") << QList<QPoint>{{0, 0}, {20, 0}} << 1001 << 32;
    QTest::newRow("column 100 in 32") << QList<QPoint>{{0, 0}, {20, 0}, {100, 0}} << 1001 << 104;
    // (15, 1000) is the last cell of the first matrix, so nothing grows.
    QTest::newRow("inside stays") << QList<QPoint>{{0, 0}, {15, 1000}} << 1001 << 16;
}

void CCmnStyledItemDelegateUiTest::matrixGrowth()
{
    QFETCH(QList<QPoint>, cells);
    CTextModel model;
    for (const QPoint& cell : cells)
        model.SetTextFits(cell.y(), cell.x(), true);
    QTEST(model.BitRowCount(), "rows");
    QTEST(model.BitColumnCount(), "columns");
}

void CCmnStyledItemDelegateUiTest::matrixKeepsBits()
{
    CTextModel model;
    const QList<QPoint> set = {{0, 0}, {7, 3}, {8, 3}, {15, 1000}, {3, 999}};
    for (const QPoint& cell : set)
        model.SetTextFits(cell.y(), cell.x(), true);
    // Clearing (7, 3) must leave its neighbour (8, 3) set.
    model.SetTextFits(3, 7, false);
    // Writing false at a new far cell still grows the columns to 104, and that new cell reads
    // false.
    model.SetTextFits(5000, 100, false);
    QCOMPARE(model.BitColumnCount(), 104);
    for (const QPoint& cell : set)
        QCOMPARE(model.TextFits(cell.y(), cell.x()), cell != QPoint(7, 3));
    // A cell inside the matrix that was never set reads false, unlike a negative cell, which reads
    // true.
    QVERIFY(!model.TextFits(2, 2));
    QVERIFY(!model.TextFits(5000, 100));
}

void CCmnStyledItemDelegateUiTest::negativeCells()
{
    CTextModel model;
    // A negative row reads as fitting, and writes with a negative row or column do not create the
    // matrix.
    QVERIFY(model.TextFits(-1, 5));
    model.SetTextFits(-1, 5, false);
    model.SetTextFits(5, -1, false);
    QCOMPARE(model.BitRowCount(), 0);
    QCOMPARE(model.BitColumnCount(), 0);
}

void CCmnStyledItemDelegateUiTest::hugeCellIsRefused()
{
    CTextModel model;
    // Creates the 1001-row matrix with (0, 0) cleared.
    model.SetTextFits(0, 0, false);
    // A stray index does not take gigabytes: the matrix stays and the cell counts
    // as fitting.
    model.SetTextFits(2000000000, 2000000000, false);
    QVERIFY(model.TextFits(2000000000, 2000000000));
    // The rows stay at 1001 and the bit at (0, 0) stays cleared.
    QCOMPARE(model.BitRowCount(), 1001);
    QVERIFY(!model.TextFits(0, 0));
}

VORLIN_TEST_MAIN(CCmnStyledItemDelegateUiTest)
#include "CmnStyledItemDelegateUiTest.moc"

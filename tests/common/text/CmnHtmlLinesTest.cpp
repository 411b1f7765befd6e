/*
 * Checks the helpers that draw connector lines between boxes as absolutely positioned HTML div
 * elements, one div per straight segment. Lines() parses that HTML back into rectangles on a 100
 * by 100 page, so the expected geometry can be compared as QRectF lists. Any text that is not an
 * unbroken run of such divs from the start adds a marker rectangle, which makes the comparison
 * fail. Boxes are given as (x, y, width, height), and each line is centred on its coordinate with
 * the given thickness, hence the recurring half-unit offsets.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnHtmlLines.h"

#include <QRegularExpression>

namespace
{
// The divs give right and bottom as distances from the page edges, so Lines needs the page size to
// turn them back into widths and heights.
const QSizeF s_page(100, 100);

// The lines of a connector's HTML, each as the rectangle it covers on the page.
QList<QRectF> Lines(const QString& html)
{
    // The four numbers may carry a sign, decimal point and exponent, matching output such as
    // "1.23457e+06". The colour is fixed to red, which every call parsed here passes.
    static const QRegularExpression style(
        "<div style='left:(-?[0-9.e+-]+)em;top:(-?[0-9.e+-]+)em;right:(-?[0-9.e+-]+)em;bottom:(-?[0-9.e+-]+)em;"
        "border-width:0px;background-color:red;padding:0px;position:absolute;'></div> ");
    QList<QRectF> lines;
    int consumed = 0;
    auto it = style.globalMatch(html);
    while (it.hasNext()) {
        const auto match = it.next();
        // Each match must begin exactly where the previous one ended, so parsing stops at the
        // first gap or foreign text.
        if (match.capturedStart() != consumed)
            break;
        consumed = match.capturedEnd();
        const double left = match.captured(1).toDouble();
        const double top = match.captured(2).toDouble();
        const double right = match.captured(3).toDouble();
        const double bottom = match.captured(4).toDouble();
        // For example, left 9 and right 84.5 on the 100-wide page give a width of 100 - 9 - 84.5 =
        // 6.5.
        lines.append(QRectF(left, top, s_page.width() - left - right, s_page.height() - top - bottom));
    }
    if (consumed != html.size())
        lines.append(QRectF(-999, -999, 0, 0)); // marks text that is not a line
    return lines;
}
} // namespace

class CmnHtmlLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void singleLines();
    void pairSideways_data();
    void pairSideways();
    void pairDown();
    void familyDown();
    void listSideways_data();
    void listSideways();
    void listIndented();
    void emptyBoxLists();
};

void CmnHtmlLinesTest::singleLines()
{
    // On a 20 by 30 page, a horizontal line at (2, 3), length 5 and thickness 0.5, gives right 20
    // - 2 - 5 = 13 and bottom 30 - 3 - 0.5 = 26.5. The vertical line gives right 20 - 2 - 0.5 =
    // 17.5 and bottom 30 - 3 - 5 = 22.
    QCOMPARE(CmnHtmlHorizontalLine({20, 30}, {2, 3}, "black", 5, 0.5),
             QString("<div style='left:2em;top:3em;right:13em;bottom:26.5em;border-width:0px;"
                     "background-color:black;padding:0px;position:absolute;'></div> "));
    QCOMPARE(CmnHtmlVerticalLine({20, 30}, {2, 3}, "black", 5, 0.5),
             QString("<div style='left:2em;top:3em;right:17.5em;bottom:22em;border-width:0px;"
                     "background-color:black;padding:0px;position:absolute;'></div> "));
    // Past the page edge the offset is negative; numbers keep six significant digits.
    QVERIFY(CmnHtmlHorizontalLine({10, 10}, {8, 1}, "red", 5, 1).contains("right:-3em;"));
    QVERIFY(CmnHtmlHorizontalLine({10, 10}, {1.0 / 3.0, 1}, "red", 1, 1).contains("left:0.333333em;"));
    QVERIFY(CmnHtmlHorizontalLine({1e7, 10}, {1234567, 1}, "red", 1, 1).contains("left:1.23457e+06em;"));
}

void CmnHtmlLinesTest::pairSideways_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("stem");
    QTest::addColumn<QList<QRectF>>("expected");
    // C (0,10 10x10) left of A (20,0 10x4) and B (20,30 10x4), thickness 1.
    QTest::newRow("middle with stem") << 0.5 << true
                                      << QList<QRectF>{{14.5, 1.5, 6.5, 1}, {14.5, 31.5, 6.5, 1}, {14.5, 1.5, 1, 31},
                                                       {9, 14.5, 6.5, 1}};
    // Fraction 0 puts the spine on C's edge at x 10 and fraction 1 on A's edge at x 20. Without
    // the stem, only three lines remain.
    QTest::newRow("at C's edge") << 0.0 << false
                                 << QList<QRectF>{{9.5, 1.5, 11.5, 1}, {9.5, 31.5, 11.5, 1}, {9.5, 1.5, 1, 31}};
    QTest::newRow("at A's edge") << 1.0 << false
                                 << QList<QRectF>{{19.5, 1.5, 1.5, 1}, {19.5, 31.5, 1.5, 1}, {19.5, 1.5, 1, 31}};
}

void CmnHtmlLinesTest::pairSideways()
{
    QFETCH(double, fraction);
    QFETCH(bool, stem);
    QFETCH(QList<QRectF>, expected);
    QCOMPARE(Lines(CmnHtmlConnectPairSideways(s_page, {20, 0, 10, 4}, {20, 30, 10, 4}, {0, 10, 10, 10}, "red", 1,
                                              fraction, stem)),
             expected);
}

void CmnHtmlLinesTest::pairDown()
{
    // The stem leaves midway between A and B although C stands further right.
    const QString html =
        CmnHtmlConnectPairDown(s_page, {0, 0, 10, 4}, {20, 0, 10, 4}, {40, 20, 10, 4}, "red", 1, 0.5, true);
    // Fraction 0.5 puts the bar at y 12, halfway between the parents' bottom 4 and C's top 20. The
    // drops from A and B sit at their centres 5 and 25, and the stem at 15. Without the stem there
    // are three lines.
    QCOMPARE(Lines(html), (QList<QRectF>{{4.5, 3, 1, 9.5}, {24.5, 3, 1, 9.5}, {4.5, 11.5, 21, 1}, {14.5, 11.5, 1, 9.5}}));
    QCOMPARE(Lines(CmnHtmlConnectPairDown(s_page, {0, 0, 10, 4}, {20, 0, 10, 4}, {40, 20, 10, 4}, "red", 1, 0.5, false))
                 .size(),
             3);
}

void CmnHtmlLinesTest::familyDown()
{
    // One child whose centre lies left of A's: the children's bar starts at it.
    const QString html =
        CmnHtmlConnectFamilyDown(s_page, {0, 0, 10, 4}, {20, 0, 10, 4}, {{-10, 20, 6, 4}}, "red", 1, 0.25, 0.75);
    // With fractions 0.25 and 0.75 across the gap from 4 to 20, the parents' bar is at y 8 and the
    // children's bar at y 16. The children's bar runs from the child's centre x -7 to the stem at
    // 15.
    QCOMPARE(Lines(html), (QList<QRectF>{{4.5, 3, 1, 5.5},
                                         {24.5, 3, 1, 5.5},
                                         {4.5, 7.5, 21, 1},
                                         {14.5, 7.5, 1, 9},
                                         {-7.5, 15.5, 23, 1},
                                         {-7.5, 15.5, 1, 5.5}}));
    // Two children: one line down to each, the bars from the highest child's top.
    const QString two = CmnHtmlConnectFamilyDown(s_page, {0, 0, 10, 4}, {20, 0, 10, 4},
                                                 {{0, 24, 10, 4}, {30, 20, 10, 4}}, "red", 1, 0.5, 0.5);
    const QList<QRectF> lines = Lines(two);
    // Seven lines in all: two parent drops, the parents' bar, the stem, the children's bar, and
    // one line to each child. Both bars use the highest child top 20, so with 0.5 they sit at y
    // 12.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(4), QRectF(4.5, 11.5, 31, 1));
    QCOMPARE(lines.at(5), QRectF(4.5, 11.5, 1, 13.5));
    QCOMPARE(lines.at(6), QRectF(34.5, 11.5, 1, 9.5));
}

void CmnHtmlLinesTest::listSideways_data()
{
    // P is (0,10 10x10): centre 15, band 10.5 to 19.5; thickness 1; spine at x 15.
    QTest::addColumn<double>("firstCy");
    QTest::addColumn<double>("secondCy");
    QTest::addColumn<double>("stubY");
    QTest::addColumn<double>("spineTop");
    QTest::addColumn<double>("spineBottom");
    // When every child centre lies below P's band, the stub stays at P's centre 15 and the spine
    // runs from there to the last child at 42.
    QTest::newRow("all below") << 32.0 << 42.0 << 15.0 << 15.0 << 42.0;
    // A first child centred at 12, inside the band, moves the stub to y 12, so the spine starts
    // there instead of at 15.
    QTest::newRow("starting inside") << 12.0 << 30.0 << 12.0 << 12.0 << 30.0;
    QTest::newRow("all above") << 2.0 << 5.0 << 15.0 << 2.0 << 15.0;
    QTest::newRow("ending inside") << 5.0 << 18.0 << 18.0 << 5.0 << 18.0;
    QTest::newRow("covering") << 5.0 << 30.0 << 15.0 << 5.0 << 30.0;
}

void CmnHtmlLinesTest::listSideways()
{
    QFETCH(double, firstCy);
    QFETCH(double, secondCy);
    QFETCH(double, stubY);
    QFETCH(double, spineTop);
    QFETCH(double, spineBottom);
    // The second child starts at x 22, two units further right, so its branch is 8.5 long instead
    // of 6.5.
    const QList<QRectF> children{{20, firstCy - 2, 10, 4}, {22, secondCy - 2, 10, 4}};
    const QList<QRectF> lines =
        Lines(CmnHtmlConnectListSideways(s_page, {0, 10, 10, 10}, children, "red", 1, 0.5));
    QCOMPARE(lines, (QList<QRectF>{{9, stubY - 0.5, 6.5, 1},
                                   {14.5, spineTop - 0.5, 1, spineBottom - spineTop + 1},
                                   {14.5, firstCy - 0.5, 6.5, 1},
                                   {14.5, secondCy - 0.5, 8.5, 1}}));
}

void CmnHtmlLinesTest::listIndented()
{
    const QString html =
        CmnHtmlConnectListIndented(s_page, {0, 0, 10, 4}, {{4, 10, 10, 4}, {6, 20, 10, 4}}, "red", 1, 0.5);
    // The spine stands at x 2 and runs down to the last child's centre height 22. A branch leaves
    // it at each child's centre height, 12 and 22.
    QCOMPARE(Lines(html), (QList<QRectF>{{1.5, 3, 1, 19.5}, {1.5, 11.5, 3.5, 1}, {1.5, 21.5, 5.5, 1}}));
}

void CmnHtmlLinesTest::emptyBoxLists()
{
    const QRectF p(0, 10, 10, 10);
    // With no children the helpers still emit lines. Lines keeps the negative widths and heights
    // exactly as parsed, and the test pins them.
    QCOMPARE(Lines(CmnHtmlConnectListSideways(s_page, p, {}, "red", 1, 0.5)),
             (QList<QRectF>{{9, 14.5, -3.5, 1}, {4.5, -0.5, 1, 16}}));
    QCOMPARE(Lines(CmnHtmlConnectListIndented(s_page, p, {}, "red", 1, 0.5)), (QList<QRectF>{{-0.5, 19, 1, -18.5}}));
    // A family with no children still gets five lines: the two parent drops, the parents' bar, the
    // stem and the children's bar, with no line per child.
    QCOMPARE(Lines(CmnHtmlConnectFamilyDown(s_page, {0, 0, 10, 4}, {20, 0, 10, 4}, {}, "red", 1, 0.5, 0.5)).size(), 5);
}

VORLIN_TEST_MAIN(CmnHtmlLinesTest)
#include "CmnHtmlLinesTest.moc"

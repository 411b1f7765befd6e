/*
 * Checks the HTML table helpers in two ways: by comparing their output with markup built by the
 * small local builders, or by counting tags where only the shape matters. The pair and list tables
 * lay entries into a grid row by row, pad the last row with empty cells and can put each entry's
 * 1-based number in front of it. The class alternator hands out class attribute lists in turn. Its
 * copies either keep their own turn or share the owner's, depending on the flag given at
 * construction. The span table grows by prepending cells to row strings, which the test can also
 * edit directly through Rows().
 */
#include "support/VorlinTest.h"

#include "common/text/CmnHtmlClassAlternator.h"
#include "common/text/CmnHtmlSpanTable.h"
#include "common/text/CmnHtmlTable.h"

namespace
{
QString Th(const QString& text)
{
    return "<th>" + text + "</th>";
}

QString Td(const QString& text)
{
    return "<td>" + text + "</td>";
}

QString Tr(const QString& cells)
{
    return "<tr>" + cells + "</tr>";
}

QString Table(const QString& rows)
{
    return "<table>" + rows + "</table>";
}

// Builds n pairs, a1/b1 through an/bn, so each cell text names its entry's position and a test can
// find where an entry landed in the grid.
CmnHtmlTextPairs Pairs(int n)
{
    CmnHtmlTextPairs pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append({QString("a%1").arg(i), QString("b%1").arg(i)});
    return pairs;
}

// Counts the occurrences of a substring, so the tests can count start tags without matching the
// whole table.
int Count(const QString& html, const QString& what)
{
    return html.count(what);
}
} // namespace

class CmnHtmlTableTest : public QObject
{
    Q_OBJECT

private slots:
    void pairsTableNumbered();
    void pairsTableLayout_data();
    void pairsTableLayout();
    void pairsTableHeading_data();
    void pairsTableHeading();
    void pairsTableAttributes();
    void listTable_data();
    void listTable();
    void emptyListsGiveEmptyTables();
    void alternator();
    void sharedAlternator();
    void takeCurrent();
    void spanTable();
};

void CmnHtmlTableTest::pairsTableNumbered()
{
    // Three pairs in two groups give two rows. The number column repeats for each group, and the
    // missing fourth entry becomes three empty cells, so every row holds six cells.
    const QString html = CmnHtmlPairsTable({"H1", "H2"}, {{"p1", "q1"}, {"p2", "q2"}, {"p3", "q3"}}, 2, true);
    const QString heading = Tr(Th("#") + Th("H1") + Th("H2") + Th("#") + Th("H1") + Th("H2"));
    const QString row1 = Tr(Td("1") + Td("p1") + Td("q1") + Td("2") + Td("p2") + Td("q2"));
    const QString row2 = Tr(Td("3") + Td("p3") + Td("q3") + Td("") + Td("") + Td(""));
    QCOMPARE(html, Table(heading + row1 + row2));
}

// groups is the number of groups per row expected for the requested columns. The rows fit a
// request raised to at least 2, then lowered to at most 16 and to the entry count. For example, 5
// entries with 1 asked give 2 groups and ceil(5/2) = 3 rows.
void CmnHtmlTableTest::pairsTableLayout_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("rows");
    QTest::newRow("one column asked, two given") << 5 << 1 << 2 << 3;
    QTest::newRow("zero columns") << 3 << 0 << 2 << 2;
    QTest::newRow("negative columns") << 3 << -4 << 2 << 2;
    QTest::newRow("forty columns, sixteen given") << 40 << 40 << 16 << 3;
    QTest::newRow("more columns than entries") << 2 << 5 << 2 << 1;
    QTest::newRow("one entry") << 1 << 3 << 1 << 1;
    QTest::newRow("exact fill") << 6 << 3 << 3 << 2;
}

void CmnHtmlTableTest::pairsTableLayout()
{
    QFETCH(int, entries);
    QFETCH(int, columns);
    QFETCH(int, groups);
    QFETCH(int, rows);
    const QString html = CmnHtmlPairsTable({"", ""}, Pairs(entries), columns, false);
    QCOMPARE(Count(html, "<tr>"), rows);
    // Every row is padded to full width and carries no number cells, so each row holds groups
    // pairs of two cells.
    QCOMPARE(Count(html, "<td>"), rows * groups * 2);
    // Two empty headings produce no heading row at all.
    QCOMPARE(Count(html, "<th>"), 0);
    // Entries fill the grid row by row: the second row begins with entry groups + 1.
    if (rows > 1)
        QVERIFY2(html.contains("</tr><tr>" + Td(QString("a%1").arg(groups + 1))), qPrintable(html));
    // Neither the entry texts nor the headings contain a blank, so any blank in the output would
    // come from the table layout itself.
    QVERIFY(!html.contains(' '));
}

void CmnHtmlTableTest::pairsTableHeading_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("headingRow");
    QTest::newRow("no heading") << "" << "" << "";
    // A heading row appears once either heading is non-empty. It is repeated for each of the two
    // groups, with an empty cell where a heading is missing.
    QTest::newRow("first only") << "Name" << "" << Tr(Th("Name") + Th("") + Th("Name") + Th(""));
    QTest::newRow("second only") << "" << "Value" << Tr(Th("") + Th("Value") + Th("") + Th("Value"));
}

void CmnHtmlTableTest::pairsTableHeading()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, headingRow);
    const QString body = Tr(Td("a1") + Td("b1") + Td("a2") + Td("b2"));
    QCOMPARE(CmnHtmlPairsTable({first, second}, Pairs(2), 2, false), Table(headingRow + body));
}

void CmnHtmlTableTest::pairsTableAttributes()
{
    // The arguments are the table, row, heading-cell and data-cell attribute lists, then the
    // headings, the pairs, the group count and the numbering flag.
    const QString html = CmnHtmlPairsTable({{"border", "1"}}, {{"class", "r"}}, {{"class", "h"}}, {{"class", "c"}},
                                           {"H", ""}, {{"<b>x</b>", "y"}}, 2, true);
    // Row attributes reach the heading row too, the number heading gets the heading-cell
    // attributes, and the cell text is inserted as given, markup included.
    QCOMPARE(html, QString("<table border='1'>"
                           "<tr class='r'><th class='h'>#</th><th class='h'>H</th><th class='h'></th></tr>"
                           "<tr class='r'><td class='c'>1</td><td class='c'><b>x</b></td><td class='c'>y</td></tr>"
                           "</table>"));
}

void CmnHtmlTableTest::listTable_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QString>("expected");
    QTest::newRow("five in three columns")
        << QStringList{"T1", "T2", "T3", "T4", "T5"} << 3 << false
        << Table(Tr(Td("T1") + Td("T2") + Td("T3")) + Tr(Td("T4") + Td("T5") + Td("")));
    // Each numbered entry takes two cells, so the short second row is padded with two empty cells.
    QTest::newRow("numbered") << QStringList{"T1", "T2", "T3"} << 2 << true
                              << Table(Tr(Td("1") + Td("T1") + Td("2") + Td("T2"))
                                       + Tr(Td("3") + Td("T3") + Td("") + Td("")));
    // One text with four columns asked gives a single cell and no padding, because the group count
    // is capped by the number of texts.
    QTest::newRow("one text") << QStringList{"T1"} << 4 << false << Table(Tr(Td("T1")));
}

void CmnHtmlTableTest::listTable()
{
    QFETCH(QStringList, texts);
    QFETCH(int, columns);
    QFETCH(bool, numbered);
    QFETCH(QString, expected);
    QCOMPARE(CmnHtmlListTable(texts, columns, numbered), expected);
}

void CmnHtmlTableTest::emptyListsGiveEmptyTables()
{
    // With no entries, no heading row is written, even when headings and numbering are asked for.
    QCOMPARE(CmnHtmlPairsTable({"H1", "H2"}, {}, 3, true), QString("<table></table>"));
    QCOMPARE(CmnHtmlListTable({}, 3, true), QString("<table></table>"));
    // Only the table attributes reach the output when the list is empty.
    QCOMPARE(CmnHtmlListTable({{"border", "0"}}, {}, {}, {}, 0, false), QString("<table border='0'></table>"));
}

void CmnHtmlTableTest::alternator()
{
    const CmnHtmlAttributes c1{{"class", "C1"}};
    const CmnHtmlAttributes c2{{"class", "C2"}};
    CCmnHtmlClassAlternator alternator("C1", "C2", false);
    QCOMPARE(alternator.Current(), c1);
    QCOMPARE(alternator.Current(), c1);
    // Next returns the current list and then moves the turn on. The two Current calls before it
    // leave the turn where it is.
    QCOMPARE(alternator.Next(), c1);
    QCOMPARE(alternator.Current(), c2);
    QCOMPARE(alternator.Next(), c2);
    QCOMPARE(alternator.Next(), c1);

    // An unshared copy goes its own way.
    CCmnHtmlClassAlternator copy = alternator;
    // The copy starts at the original's turn, C2, and its Next does not move the original.
    QCOMPARE(copy.Next(), c2);
    QCOMPARE(alternator.Current(), c2);
}

void CmnHtmlTableTest::sharedAlternator()
{
    const CmnHtmlAttributes c1{{"class", "C1"}};
    const CmnHtmlAttributes c2{{"class", "C2"}};
    CCmnHtmlClassAlternator owner("C1", "C2", true);
    CCmnHtmlClassAlternator copy = owner;
    // With sharing on, the copy's Next moves the owner's turn from C1 to C2.
    QCOMPARE(copy.Next(), c1);
    QCOMPARE(owner.Current(), c2);
    QCOMPARE(owner.Next(), c2);
    QCOMPARE(copy.Current(), c1);

    // What TakeCurrent hands out works on the same owner, and nothing advances.
    CCmnHtmlClassAlternator taken = owner.TakeCurrent();
    // Taking from a shared owner leaves it at C1. The taken one's Next then returns C1 and leaves
    // the owner at C2.
    QCOMPARE(owner.Current(), c1);
    QCOMPARE(taken.Next(), c1);
    QCOMPARE(owner.Current(), c2);
}

void CmnHtmlTableTest::takeCurrent()
{
    const CmnHtmlAttributes c1{{"class", "C1"}};
    const CmnHtmlAttributes c2{{"class", "C2"}};
    CCmnHtmlClassAlternator alternator("C1", "C2", false);
    // On an unshared alternator, TakeCurrent moves the turn from C1 to C2 and returns an
    // alternator that stays fixed on C1.
    CCmnHtmlClassAlternator first = alternator.TakeCurrent();
    QCOMPARE(alternator.Current(), c2);
    // The taken one hands out the list that was current, whatever its own turn.
    QCOMPARE(first.Next(), c1);
    QCOMPARE(first.Next(), c1);
    // Taking again at C2 gives an alternator fixed on C2 and moves the original back to C1.
    CCmnHtmlClassAlternator second = alternator.TakeCurrent();
    QCOMPARE(second.Current(), c2);
    QCOMPARE(alternator.Current(), c1);
}

void CmnHtmlTableTest::spanTable()
{
    CCmnHtmlSpanTable table;
    QCOMPARE(table.Count(), 0);
    // With no rows, the first cell opens a row of its own with colspan 1, since it is the only
    // cell put in so far.
    table.PrependCell({}, "T");
    QCOMPARE(table.Rows(), QStringList{"<td colspan='1'>T</td> "});
    // Once a row exists, the next cell goes in front of it, and with a single row it gets no span
    // attribute.
    table.PrependCell({}, "U");
    QCOMPARE(table.Rows(), QStringList{"<td>U</td> <td colspan='1'>T</td> "});
    // Html wraps each row in a tr element followed by a blank, and a blank also follows the
    // closing table tag.
    QCOMPARE(table.Html({}), QString("<table><tr><td>U</td> <td colspan='1'>T</td> </tr> </table> "));

    CCmnHtmlSpanTable spans;
    // Rows() can be written to, so rows can be filled in before any cell is prepended.
    spans.Rows() << "<td>r1</td>" << "<td>r2</td>" << "<td>r3</td>";
    // PrependCell returns the table, so calls chain. Each later call lands in front of the earlier
    // one, which puts V before S.
    spans.PrependCell({{"class", "k"}}, "S").PrependCell({}, "V");
    QCOMPARE(spans.Count(), 2);
    // The prepended cells go only into the first row. Each gets rowspan equal to the row count, 3,
    // placed after its own attributes.
    QCOMPARE(spans.Rows().first(), QString("<td rowspan='3'>V</td> <td class='k' rowspan='3'>S</td> <td>r1</td>"));
    QCOMPARE(spans.Html({{"border", "1"}}),
             QString("<table border='1'><tr>") + spans.Rows().first()
                 + "</tr> <tr><td>r2</td></tr> <tr><td>r3</td></tr> </table> ");

    // With no rows, the new cell spans as many columns as cells were put in front.
    CCmnHtmlSpanTable later;
    // A row must exist when A is prepended, so that A goes into it and the span case below counts
    // A without it opening a row.
    later.Rows() << "x";
    later.PrependCell({}, "A");
    later.Rows().clear();
    // B is the second cell put in, so it spans 2 columns.
    later.PrependCell({}, "B");
    QCOMPARE(later.Rows(), QStringList{"<td colspan='2'>B</td> "});
}

VORLIN_TEST_MAIN(CmnHtmlTableTest)
#include "CmnHtmlTableTest.moc"

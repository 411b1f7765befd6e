/*
 * Data-driven tests for the text-join and template helpers. Each `_data` slot builds rows with
 * `QTest::addColumn` and `newRow`, and the matching slot reads one row at a time with `QFETCH` and
 * compares the helper's output to the expected string. The rows fix how empty items, separators,
 * missing keys and empty input are handled.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnTextJoin.h"

class CmnTextJoinTest : public QObject
{
    Q_OBJECT

private slots:
    void middleDot_data();
    void middleDot();
    void firstAndNonEmpty_data();
    void firstAndNonEmpty();
    void groups_data();
    void groups();
    void bracketKeys_data();
    void bracketKeys();
    void threeParts_data();
    void threeParts();
};

void CmnTextJoinTest::middleDot_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");
    // An empty item in the middle is dropped rather than producing a doubled separator. The
    // separator is a plain space, then the HTML middle dot, then a non-breaking space.
    QTest::newRow("empty between") << QStringList{"A", "", "B"} << "A &middot;&nbsp;B";
    // An empty first item leaves no leading separator, so the result is just "A". An all-empty or
    // empty list gives an empty string.
    QTest::newRow("empty first") << QStringList{"", "A"} << "A";
    QTest::newRow("only empty") << QStringList{"", ""} << "";
    QTest::newRow("no items") << QStringList() << "";
}

void CmnTextJoinTest::middleDot()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(CmnHtmlJoinMiddleDot(list), expected);
}

void CmnTextJoinTest::firstAndNonEmpty_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");
    // Unlike the middle-dot join, the first item is kept even when empty, so {"", "B"} gives "/B".
    // Later empty items are dropped, so {"A", "", "C"} gives "A/C".
    QTest::newRow("empty first") << QStringList{"", "B"} << "/B";
    QTest::newRow("empty between") << QStringList{"A", "", "C"} << "A/C";
    QTest::newRow("one") << QStringList{"A"} << "A";
    QTest::newRow("no items") << QStringList() << "";
}

void CmnTextJoinTest::firstAndNonEmpty()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(CmnJoinFirstAndNonEmpty(list, "/"), expected);
}

void CmnTextJoinTest::groups_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");
    // As these rows trace, an empty entry after an item closes the group, and the next entry opens
    // a new one after "G", even when that entry is itself empty. So {"A", "", "", "B"} gives "A" +
    // "G" + "" + "S" + "B". An empty entry in first place is kept as the first item ("SB"). A
    // trailing empty entry adds nothing ("A").
    QTest::newRow("two groups") << QStringList{"A", "B", "", "C", "D"} << "ASBGCSD";
    QTest::newRow("empty group opener") << QStringList{"A", "", "", "B"} << "AGSB";
    QTest::newRow("empty first") << QStringList{"", "B"} << "SB";
    QTest::newRow("empty last") << QStringList{"A", ""} << "A";
    QTest::newRow("one") << QStringList{"A"} << "A";
    QTest::newRow("no items") << QStringList() << "";
}

void CmnTextJoinTest::groups()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(CmnJoinGroups(list, "S", "G"), expected);
}

void CmnTextJoinTest::bracketKeys_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key") << "x[k]y" << "xVy";
    QTest::newRow("missing key") << "x[z]y" << "x?y";
    // The key runs from an opening bracket to the next closing one. An inner "[" therefore becomes
    // part of the key "[k", a lone "]" is copied through, and an empty key is looked up like any
    // other. An unclosed bracket puts "!!" in place of the text from it onward.
    QTest::newRow("unclosed") << "ab[cd" << "ab!!";
    QTest::newRow("bracket inside key") << "[[k]" << "W";
    QTest::newRow("closing alone") << "a]b" << "a]b";
    QTest::newRow("empty key") << "<[]>" << "<E>";
    QTest::newRow("case-sensitive") << "[K]" << "?";
    QTest::newRow("several") << "[k]-[k]" << "V-V";
    QTest::newRow("no keys") << "plain" << "plain";
    QTest::newRow("empty") << "" << "";
}

void CmnTextJoinTest::bracketKeys()
{
    QFETCH(QString, templateText);
    QFETCH(QString, expected);
    // The table holds a key that starts with "[" and an empty key, so the rows can show that such
    // names are looked up as written. "?" is the text used for keys the table lacks, and the
    // lookup is case-sensitive.
    const QHash<QString, QString> table{{"k", "V"}, {"[k", "W"}, {"", "E"}};
    QCOMPARE(CmnReplaceBracketKeys(templateText, table, "?"), expected);
}

void CmnTextJoinTest::threeParts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("expected");
    // The parts a and b are joined by ", " and c follows after a space. Each separator appears
    // only when there is text on both sides of it, so dropping b gives "A C" and dropping c gives
    // "A, B".
    QTest::newRow("all") << "A" << "B" << "C" << "A, B C";
    QTest::newRow("no b") << "A" << "" << "C" << "A C";
    QTest::newRow("no a") << "" << "B" << "C" << "B C";
    QTest::newRow("c only") << "" << "" << "C" << "C";
    QTest::newRow("no c") << "A" << "B" << "" << "A, B";
    QTest::newRow("b only") << "" << "B" << "" << "B";
    QTest::newRow("a only") << "A" << "" << "" << "A";
    QTest::newRow("none") << "" << "" << "" << "";
}

void CmnTextJoinTest::threeParts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, expected);
    QCOMPARE(CmnJoinThreeParts(a, b, c), expected);
}

VORLIN_TEST_MAIN(CmnTextJoinTest)
#include "CmnTextJoinTest.moc"

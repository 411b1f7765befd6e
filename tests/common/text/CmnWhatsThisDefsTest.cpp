// The what's-this definitions: blocks read into the key -> HTML table.
#include "support/VorlinTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/text/CmnHelp.h"

using CTable = QHash<QString, QString>;
// Registers the table type so it can serve as a test-data column.
Q_DECLARE_METATYPE(CTable)

class CCmnWhatsThisDefsTest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void laterBlockReplaces();
    void load();
};

void CCmnWhatsThisDefsTest::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<CTable>("expected");
    QTest::addColumn<int>("stored");

    const QString key = QStringLiteral("CSystemSettingsTab.html:IgnoreAccentsInIndex");
    // The header text after the comma becomes a footer appended after the body. The body keeps its
    // surrounding blanks, so " <p>P</p> " plus "<p>F</p>" gives the expected value.
    QTest::newRow("one line with footer")
        << QStringList{QStringLiteral("{BEGIN %1,<p>F</p>} <p>P</p> {END}").arg(key)}
        << CTable{{key, QStringLiteral(" <p>P</p> <p>F</p>")}} << 1;
    // Lines are joined with one blank. BEGIN and END match in any letter case, as the lower-case
    // and mixed-case rows show.
    QTest::newRow("two lines joined by one blank")
        << QStringList{QStringLiteral("{begin a.html:X}<p>one"), QStringLiteral("two</p>{end}")}
        << CTable{{QStringLiteral("a.html:X"), QStringLiteral("<p>one two</p>")}} << 1;
    QTest::newRow("text between blocks dropped")
        << QStringList{QStringLiteral("junk {BEGIN a:X}x{END} more junk"), QStringLiteral("stray"),
                       QStringLiteral("{Begin a:Y}y{End}")}
        << CTable{{QStringLiteral("a:X"), QStringLiteral("x")}, {QStringLiteral("a:Y"), QStringLiteral("y")}} << 2;
    // The order is body, then footer, then the text inside the END header: "t" + "[f]" + "[tail]".
    QTest::newRow("text after END is appended after the footer")
        << QStringList{QStringLiteral("{BEGIN a:X,[f]}t{END [tail]}")}
        << CTable{{QStringLiteral("a:X"), QStringLiteral("t[f][tail]")}} << 1;
    QTest::newRow("header spread over lines")
        << QStringList{QStringLiteral("{BEGIN"), QStringLiteral("a:X}t{END}")}
        << CTable{{QStringLiteral("a:X"), QStringLiteral("t")}} << 1;
    // From "{ BEGIN  a:X }" the expected key is " a:X": one of the two blanks after BEGIN stays in
    // the key, and the blank before the closing brace does not.
    QTest::newRow("key not trimmed after BEGIN")
        << QStringList{QStringLiteral("{ BEGIN  a:X }t{END}")}
        << CTable{{QStringLiteral(" a:X"), QStringLiteral("t")}} << 1;
    QTest::newRow("closing brace in the text is text")
        << QStringList{QStringLiteral("{BEGIN a:X}1 } 2{END}")}
        << CTable{{QStringLiteral("a:X"), QStringLiteral("1 } 2")}} << 1;
    // Braced headers other than BEGIN and END disappear, and the text around them stays in the
    // body, giving "tuv".
    QTest::newRow("other headers ignored")
        << QStringList{QStringLiteral("{BEGIN a:X}t{b}u{ENDING}v{END}")}
        << CTable{{QStringLiteral("a:X"), QStringLiteral("tuv")}} << 1;

    // Malformed input ends in a smaller table, never in an entry under a wrong key.
    QTest::newRow("END without BEGIN") << QStringList{QStringLiteral("text{END}more{END x}")} << CTable{} << 0;
    QTest::newRow("BEGIN without END") << QStringList{QStringLiteral("{BEGIN a:X}text"), QStringLiteral("more")}
                                       << CTable{} << 0;
    QTest::newRow("brace never closed") << QStringList{QStringLiteral("{BEGIN a:X}t{END"), QStringLiteral("x")}
                                        << CTable{} << 0;
    // A second BEGIN discards the open block's text, so "lost" is stored under neither key.
    QTest::newRow("second BEGIN restarts the block")
        << QStringList{QStringLiteral("{BEGIN a:X}lost{BEGIN a:Y}kept{END}")}
        << CTable{{QStringLiteral("a:Y"), QStringLiteral("kept")}} << 1;
    // BEGIN with no key is not a header, so the END after it has no block to close.
    QTest::newRow("bare BEGIN is not a header") << QStringList{QStringLiteral("{BEGIN}t{END}")} << CTable{} << 0;
    QTest::newRow("empty input") << QStringList{} << CTable{} << 0;
    QTest::newRow("only braces") << QStringList{QStringLiteral("{}{}{{}}}")} << CTable{} << 0;
}

void CCmnWhatsThisDefsTest::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(CTable, expected);
    QFETCH(int, stored);
    CTable table;
    // The return value is compared to the count of blocks stored. The whole table is compared too,
    // so no key beyond the expected ones may appear.
    QCOMPARE(CmnParseWhatsThisDefs(lines, table), stored);
    QCOMPARE(table, expected);
}

void CCmnWhatsThisDefsTest::laterBlockReplaces()
{
    CTable table{{QStringLiteral("a:X"), QStringLiteral("old")}, {QStringLiteral("a:Z"), QStringLiteral("z")}};
    // This returns 2 although only one key changes, so the count is of blocks stored, not distinct
    // keys. Entries already in the table survive unless a block names them.
    QCOMPARE(CmnParseWhatsThisDefs({QStringLiteral("{BEGIN a:X}first{END}{BEGIN a:X}second{END}")}, table), 2);
    QCOMPARE(table.value(QStringLiteral("a:X")), QStringLiteral("second"));
    QCOMPARE(table.value(QStringLiteral("a:Z")), QStringLiteral("z"));
}

void CCmnWhatsThisDefsTest::load()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // `CmnWhatsThisTable` gives a table that keeps its contents between calls, so it is cleared
    // here and again at the end to keep the other checks independent of it.
    CmnWhatsThisTable().clear();
    // A missing file loads nothing, returns 0 and leaves the table empty.
    QCOMPARE(CmnLoadWhatsThisTable(dir.filePath(QStringLiteral("missing.txt"))), 0);
    QVERIFY(CmnWhatsThisTable().isEmpty());

    const QString path = dir.filePath(QStringLiteral("defs.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has CRLF line ends and non-ASCII UTF-8 bytes. Its value is compared with `fromUtf8`
    // of the same bytes, so the loader must decode the file as UTF-8.
    file.write("{BEGIN p.html:A}<p>\xc3\xa9t\xc3\xa9</p>{END}\r\n{BEGIN p.html:B}b{END}\r\n");
    file.close();
    QCOMPARE(CmnLoadWhatsThisTable(path), 2);
    QCOMPARE(CmnWhatsThisTable().value(QStringLiteral("p.html:A")), QString::fromUtf8("<p>\xc3\xa9t\xc3\xa9</p>"));
    QCOMPARE(CmnWhatsThisTable().value(QStringLiteral("p.html:B")), QStringLiteral("b"));
    CmnWhatsThisTable().clear();
}

VORLIN_TEST_MAIN(CCmnWhatsThisDefsTest)
#include "CmnWhatsThisDefsTest.moc"

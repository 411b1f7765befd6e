/*
 * Checks the HTML escaping helpers for QString, QChar and Latin-1 byte input, along with the
 * helpers that tidy and join string lists. Each data-driven slot checks several variants against
 * one expected text, so the QString, character-array and Latin-1 forms must agree row by row.
 * Escaping turns &, <, > and double quotes into entities and leaves apostrophes and carriage
 * returns as they are. The with-breaks forms also turn each line feed into <br/>.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnHtmlEscape.h"

class CmnHtmlEscapeTest : public QObject
{
    Q_OBJECT

private slots:
    void escape_data();
    void escape();
    void latin1Bytes();
    void singleCharacters_data();
    void singleCharacters();
    void pairs();
    void lists_data();
    void lists();
    void tidy_data();
    void tidy();
    void joinWithSeparatorChar_data();
    void joinWithSeparatorChar();
    void copyString();
};

void CmnHtmlEscapeTest::escape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withBreaks");
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("nothing special") << QString::fromUtf8("Bello vom Hügel") << QString::fromUtf8("Bello vom Hügel")
                                     << QString::fromUtf8("Bello vom Hügel");
    QTest::newRow("markup") << "Tom & Jerry <cats>" << "Tom &amp; Jerry &lt;cats&gt;" << "Tom &amp; Jerry &lt;cats&gt;";
    QTest::newRow("double quote") << "\"" << "&quot;" << "&quot;";
    QTest::newRow("apostrophe stays") << "it's" << "it's" << "it's";
    // Existing entities are not recognised: "&amp;" becomes "&amp;amp;".
    QTest::newRow("entity escaped again") << "&amp;" << "&amp;amp;" << "&amp;amp;";
    // Only the line feed is replaced, so "a\r\nb" keeps its carriage return: "a\r<br/>b".
    QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb" << "a\r<br/>b";
    QTest::newRow("only line feed") << "\n" << "\n" << "<br/>";
    QTest::newRow("special at the end") << "abc>" << "abc&gt;" << "abc&gt;";
}

void CmnHtmlEscapeTest::escape()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, withBreaks);
    QCOMPARE(CmnHtmlEscape(text), plain);
    QCOMPARE(CmnHtmlEscapeWithBreaks(text), withBreaks);
    // The character-array form takes an explicit length, and its flag chooses the with-breaks
    // result.
    QCOMPARE(CmnHtmlEscapeChars(text.constData(), text.size(), false), plain);
    QCOMPARE(CmnHtmlEscapeChars(text.constData(), text.size(), true), withBreaks);

    // Every row's text fits Latin-1, including the ü in "Hügel", so the byte forms see the same
    // characters.
    const QByteArray latin1 = text.toLatin1();
    QCOMPARE(CmnHtmlEscapeLatin1(latin1.constData()), plain);
    QCOMPARE(CmnHtmlEscapeLatin1WithBreaks(latin1.constData()), withBreaks);
    QCOMPARE(CmnHtmlEscapeLatin1Chars(latin1.constData(), latin1.size(), true), withBreaks);
}

void CmnHtmlEscapeTest::latin1Bytes()
{
    // Bytes are Latin-1 characters, never parts of a UTF-8 sequence.
    QCOMPARE(CmnHtmlEscapeLatin1("caf\xE9"), QString::fromUtf8("café"));
    QCOMPARE(CmnHtmlEscapeLatin1("\xC3\xA9<"), QString::fromUtf8("Ã©&lt;"));
    QCOMPARE(CmnHtmlEscapeLatin1Char('\xE9'), QString::fromUtf8("é"));
    // A null pointer gives an empty string. A zero length does too, even when the text pointer is
    // valid.
    QCOMPARE(CmnHtmlEscapeLatin1(nullptr), QString());
    QCOMPARE(CmnHtmlEscapeChars(nullptr, 0, true), QString());
    QCOMPARE(CmnHtmlEscapeLatin1Chars("abc", 0, true), QString());
    // A length shorter than the string stops there.
    QCOMPARE(CmnHtmlEscapeLatin1Chars("a<b", 2, false), QString("a&lt;"));
}

void CmnHtmlEscapeTest::singleCharacters_data()
{
    QTest::addColumn<QChar>("ch");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withBreaks");
    QTest::newRow("letter") << QChar('x') << "x" << "x";
    QTest::newRow("amp") << QChar('&') << "&amp;" << "&amp;";
    QTest::newRow("lt") << QChar('<') << "&lt;" << "&lt;";
    QTest::newRow("gt") << QChar('>') << "&gt;" << "&gt;";
    QTest::newRow("quot") << QChar('"') << "&quot;" << "&quot;";
    QTest::newRow("line feed") << QChar('\n') << "\n" << "<br/>";
    QTest::newRow("carriage return") << QChar('\r') << "\r" << "\r";
    QTest::newRow("apostrophe") << QChar('\'') << "'" << "'";
}

void CmnHtmlEscapeTest::singleCharacters()
{
    QFETCH(QChar, ch);
    QFETCH(QString, plain);
    QFETCH(QString, withBreaks);
    QCOMPARE(CmnHtmlEscapeChar(ch), plain);
    QCOMPARE(CmnHtmlEscapeCharWithBreaks(ch), withBreaks);
    QCOMPARE(CmnHtmlEscapeChar(ch, false), plain);
    // Every row is ASCII, so narrowing the character to char keeps it unchanged.
    QCOMPARE(CmnHtmlEscapeLatin1Char(char(ch.unicode())), plain);
    QCOMPARE(CmnHtmlEscapeLatin1CharWithBreaks(char(ch.unicode())), withBreaks);
}

void CmnHtmlEscapeTest::pairs()
{
    // Both outer parts are escaped, but the middle separator is inserted verbatim. A "<br/>" there
    // stays markup, while the line feed in "c\nd" also becomes "<br/>".
    QCOMPARE(CmnHtmlEscapePair(QString("a<b"), "<br/>", QString("c\nd")), QString("a&lt;b<br/>c<br/>d"));
    QCOMPARE(CmnHtmlEscapePair("Name", ": ", "R&D"), QString("Name: R&amp;D"));
    // A null first part counts as empty, leaving only separator and second part.
    QCOMPARE(CmnHtmlEscapePair(static_cast<const char*>(nullptr), "-", "x"), QString("-x"));
}

void CmnHtmlEscapeTest::lists_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("commaList");
    QTest::addColumn<QString>("spaceList");
    // Items are trimmed, blank ones are dropped and the rest are escaped. Lines joins with <br/>,
    // the comma list with ", " and the space list with two spaces.
    QTest::newRow("blank lines at both ends") << QStringList{"  ", " a ", "", "b", " "} << "a<br/>b" << "a, b" << "a  b";
    QTest::newRow("inner empty line") << QStringList{"x", "", " y "} << "x<br/>y" << "x, y" << "x  y";
    QTest::newRow("escaped") << QStringList{"a&b", "<c>"} << "a&amp;b<br/>&lt;c&gt;" << "a&amp;b, &lt;c&gt;"
                             << "a&amp;b  &lt;c&gt;";
    // Only the comma list strips trailing commas from an item ("a,," becomes "a"); the other two
    // keep them.
    QTest::newRow("trailing separators dropped") << QStringList{"a,,", "b"} << "a,,<br/>b" << "a, b" << "a,,  b";
    QTest::newRow("empty") << QStringList() << "" << "" << "";
    QTest::newRow("only blanks") << QStringList{" ", "\t"} << "" << "" << "";
}

void CmnHtmlEscapeTest::lists()
{
    QFETCH(QStringList, items);
    QFETCH(QString, lines);
    QFETCH(QString, commaList);
    QFETCH(QString, spaceList);
    QCOMPARE(CmnHtmlEscapeLines(items), lines);
    QCOMPARE(CmnHtmlEscapeCommaList(items), commaList);
    QCOMPARE(CmnHtmlEscapeSpaceList(items), spaceList);
    // The separator itself is escaped and followed by a space: '&' gives "a&amp; b".
    QCOMPARE(CmnHtmlEscapeJoined(QStringList{"a", "b"}, '&'), QString("a&amp; b"));
}

void CmnHtmlEscapeTest::tidy_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("itemMode");
    QTest::addColumn<int>("blankMode");
    QTest::addColumn<QStringList>("expected");
    // Mode 3 ends each non-blank item with a full stop, dropping the trailing blank first: "a "
    // gives "a." and "b." is unchanged. Blank mode 0 keeps empty items.
    QTest::newRow("full stops kept empty") << QStringList{"a ", "", "b."} << 3 << 0 << QStringList{"a.", "", "b."};
    // Mode 4 trims, so " " becomes empty. Blank mode 1 then drops the empty items at both ends
    // only.
    QTest::newRow("trim and drop ends") << QStringList{"", " ", "x", ""} << 4 << 1 << QStringList{"x"};
    QTest::newRow("untouched, ends dropped") << QStringList{"", "x", "", "y", ""} << 0 << 1
                                             << QStringList{"x", "", "y"};
    QTest::newRow("left trim") << QStringList{" a ", "\tb"} << 1 << 0 << QStringList{"a ", "b"};
    QTest::newRow("right trim") << QStringList{" a ", "b\t"} << 2 << 0 << QStringList{" a", "b"};
    // Mode 5 combines trimming with full stops. Blank mode 2 drops every empty item, not only
    // those at the ends.
    QTest::newRow("trim with stops, all blanks dropped") << QStringList{" a ", " ", "b. ", ""} << 5 << 2
                                                         << QStringList{"a.", "b."};
    QTest::newRow("blank becomes empty, not a stop") << QStringList{"  "} << 3 << 0 << QStringList{""};
    QTest::newRow("unknown mode leaves items") << QStringList{" a "} << 9 << 0 << QStringList{" a "};
    // Mode 0 does not trim, so " " is not empty and survives blank mode 2, while "" is dropped.
    QTest::newRow("mode 0 keeps blanks") << QStringList{" ", ""} << 0 << 2 << QStringList{" "};
}

void CmnHtmlEscapeTest::tidy()
{
    QFETCH(QStringList, list);
    QFETCH(int, itemMode);
    QFETCH(int, blankMode);
    QFETCH(QStringList, expected);
    QCOMPARE(CmnTidyStringList(list, itemMode, blankMode), expected);
}

void CmnHtmlEscapeTest::joinWithSeparatorChar_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("expected");
    // With blank set, a space follows each separator; empty items are skipped without a separator.
    QTest::newRow("comma and blank") << QStringList{"a", "b"} << QChar(',') << true << "a, b";
    QTest::newRow("empty skipped") << QStringList{"a", "", "b"} << QChar(',') << false << "a,b";
    // Trailing separator characters are removed from each item before joining, so "a,," and "b,"
    // join as "a,b".
    QTest::newRow("trailing separators") << QStringList{"a,,", "b,"} << QChar(',') << false << "a,b";
    QTest::newRow("only separators") << QStringList{"a", ",,", "b"} << QChar(',') << false << "a,,b";
    QTest::newRow("null separator with blank") << QStringList{"a", "b"} << QChar() << true << "a b";
    // A null separator joins items with nothing and strips nothing, so "a," and "b" give "a,b".
    // With blank set, the space alone separates them: "a b".
    QTest::newRow("null separator") << QStringList{"a,", "b"} << QChar() << false << "a,b";
    QTest::newRow("leading empty item") << QStringList{"", "a", "b"} << QChar(';') << true << "a; b";
}

void CmnHtmlEscapeTest::joinWithSeparatorChar()
{
    QFETCH(QStringList, list);
    QFETCH(QChar, separator);
    QFETCH(bool, blank);
    QFETCH(QString, expected);
    QCOMPARE(CmnJoinWithSeparatorChar(list, separator, blank), expected);
}

void CmnHtmlEscapeTest::copyString()
{
    QCOMPARE(CmnCopyString(QString("<b>x</b>")), QString("<b>x</b>"));
    // A char pointer is read as UTF-8, unlike the Latin-1 helpers, and no escaping is done: the
    // markup passes through.
    QCOMPARE(CmnCopyString("caf\xC3\xA9 <i>"), QString::fromUtf8("café <i>"));
    QCOMPARE(CmnCopyString(static_cast<const char*>(nullptr)), QString());
}

VORLIN_TEST_MAIN(CmnHtmlEscapeTest)
#include "CmnHtmlEscapeTest.moc"

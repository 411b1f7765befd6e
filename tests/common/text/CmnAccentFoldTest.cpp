/*
 * Tests accent-insensitive comparison, the accent-folded first character and the fold table. Each
 * compare row runs in both argument orders and expects the sign to flip, so its expected value is
 * -1, 0 or 1. table walks CmnAccentFoldTable to check the range, uniqueness and number of folding
 * entries, then rebuilds the lookup and checks that one comparison still holds.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnAccentFold.h"

#include <QSet>

namespace
{
// Turns the UTF-8 source literals into QString, so non-ASCII text arrives as the intended
// characters.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

class CmnAccentFoldTest : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void firstChar_data();
    void firstChar();
    void table();
};

void CmnAccentFoldTest::compare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("expected");
    QTest::newRow("accent and case ignored") << U("Émile") << "emile" << false << 0;
    // With case kept, É folds to E, whose code unit lies below e's.
    QTest::newRow("case sensitive: E before e") << U("Émile") << "emile" << true << -1;
    QTest::newRow("combining mark equals accent") << U("e\u0301") << U("é") << true << 0;
    QTest::newRow("accent equals combining mark") << U("é") << U("e\u0301") << true << 0;
    QTest::newRow("combining mark ignored") << U("e\u0301") << "e" << true << 0;
    // A string of marks alone folds to nothing and equals the empty string.
    QTest::newRow("marks only equal empty") << U("\u0301\u02B0") << "" << true << 0;
    QTest::newRow("leading and trailing marks") << U("\u0300ab\u036F") << "ab" << true << 0;
    // ß folds to one s, not two, so Straße matches Strase.
    QTest::newRow("sharp s") << U("Straße") << "Strase" << true << 0;
    QTest::newRow("i with tilde") << U("Ĩ") << "I" << true << 0;
    QTest::newRow("shorter first") << "ab" << "abc" << true << -1;
    QTest::newRow("shorter second") << "abc" << "ab" << true << 1;
    // Unfolded, a lies above Z in code units; with case folded, a comes before z.
    QTest::newRow("code unit order") << "a" << "Z" << true << 1;
    QTest::newRow("code unit order, folded case") << "a" << "Z" << false << -1;
    QTest::newRow("eth folds to o") << U("ð") << "o" << true << 0;
    QTest::newRow("kra folds to capital K") << U("ĸ") << "K" << true << 0;
    QTest::newRow("pound does not fold") << U("£") << "L" << false << 1;
    QTest::newRow("no-break space does not fold") << U("a\u00A0b") << "a b" << true << 1;
    QTest::newRow("Greek as itself") << U("α") << U("ά") << false << 1;
    QTest::newRow("capital sharp s as itself") << U("ẞ") << "S" << false << 1;
    QTest::newRow("empty") << "" << "" << false << 0;
    QTest::newRow("empty first") << "" << "a" << false << -1;
}

void CmnAccentFoldTest::compare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, caseSensitive);
    QFETCH(int, expected);
    QCOMPARE(CmnCompareAccentInsensitive(first, second, caseSensitive), expected);
    QCOMPARE(CmnCompareAccentInsensitive(second, first, caseSensitive), -expected);
}

void CmnAccentFoldTest::firstChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepCase");
    QTest::addColumn<QChar>("expected");
    // Without keepCase the folded letter is upper-cased; with it, the case is kept.
    QTest::newRow("n with tilde") << U("ñandú") << false << QChar('N');
    QTest::newRow("n with tilde, case kept") << U("ñandú") << true << QChar('n');
    // Leading marks are skipped, and an empty string or a string of marks alone gives a null
    // QChar.
    QTest::newRow("after a mark") << U("\u0301å") << false << QChar('A');
    QTest::newRow("empty") << "" << false << QChar();
    QTest::newRow("marks only") << U("\u0301\u0302") << true << QChar();
    // A character that does not fold is returned as it is.
    QTest::newRow("not folding") << U("§x") << false << QChar(0x00A7);
    QTest::newRow("digit") << "1a" << false << QChar('1');
}

void CmnAccentFoldTest::firstChar()
{
    QFETCH(QString, text);
    QFETCH(bool, keepCase);
    QFETCH(QChar, expected);
    QCOMPARE(CmnAccentFoldedFirstChar(text, keepCase), expected);
}

void CmnAccentFoldTest::table()
{
    // One pair per code point of the Latin-1 Supplement and Latin Extended-A blocks.
    QSet<int> seen;
    int folding = 0;
    for (const CCmnAccentFoldPair& pair : CmnAccentFoldTable) {
        QVERIFY(pair.character >= 0x80 && pair.character <= 0x17F);
        QVERIFY(!seen.contains(pair.character));
        seen.insert(pair.character);
        // A base of 0 marks an entry that does not fold; every other base must be ASCII, and the
        // failure message gives the character in hex.
        if (pair.base != 0) {
            ++folding;
            QVERIFY2(pair.base < 0x80, qPrintable(QString::number(pair.character, 16)));
        }
    }
    // 0x80 to 0x17F inclusive is 256 code points, so together with the range and duplicate checks
    // this means every code point there has exactly one entry.
    QCOMPARE(seen.size(), 256);
    QCOMPARE(folding, 161 + 47);
    // Rebuilding the lookup keeps the same answers.
    CmnBuildAccentFoldTable();
    QCOMPARE(CmnCompareAccentInsensitive(U("Ŀ"), "L", true), 0);
}

VORLIN_TEST_MAIN(CmnAccentFoldTest)
#include "CmnAccentFoldTest.moc"

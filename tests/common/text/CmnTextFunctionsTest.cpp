// Small text, list and date functions, and the TEA block cipher.
#include "support/VorlinTest.h"

#include <QStandardItemModel>

#include "common/text/CmnTextFunctions.h"

class CCmnTextFunctionsTest : public QObject
{
    Q_OBJECT
private slots:
    void intLists_data();
    void intLists();
    void stamps();
    void compactDates_data();
    void compactDates();
    void textsAndLists();
    void modelIndexText();
    void wrapText_data();
    void wrapText();
    void teaVectors();
    void teaRoundTrip();
};

void CCmnTextFunctionsTest::intLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<int>>("values");

    // Pieces that are not numbers, and empty pieces, are skipped instead of giving 0.
    QTest::newRow("skips non-numbers") << "1,x,,3" << "," << QList<int>{1, 3};
    QTest::newRow("negatives") << "-101,-5,7" << "," << QList<int>{-101, -5, 7};
    // A value beyond the range of int is dropped, not clipped.
    QTest::newRow("beyond int") << "99999999999,2" << "," << QList<int>{2};
    // The whole separator is one unit: ";; " splits the text into "1; 2" and " 3", and only " 3"
    // parses, as 3.
    QTest::newRow("long separator") << "1; 2;; 3" << ";; " << QList<int>{3};
    // The separator is matched with case: "x" splits at the first x only, and "2X3" is no number.
    QTest::newRow("case of separator") << "1x2X3" << "x" << QList<int>{1};
    QTest::newRow("empty") << "" << "," << QList<int>{};
}

void CCmnTextFunctionsTest::intLists()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QList<int>, values);
    QCOMPARE(CmnStringToIntList(text, separator), values);
    // The vector form must give the same values as the list form.
    QCOMPARE(CmnStringToIntVector(text, separator), values.toVector());

    QCOMPARE(CmnIntListToString({1, 2, 3}, QStringLiteral(",")), QStringLiteral("1,2,3"));
    QCOMPARE(CmnIntVectorToString({-1, 20}, QStringLiteral(", ")), QStringLiteral("-1, 20"));
    // An empty list gives an empty text, with no separator.
    QCOMPARE(CmnIntListToString({}, QStringLiteral(",")), QString());
}

void CCmnTextFunctionsTest::stamps()
{
    // Day, month and year, each padded with zeros.
    QCOMPARE(CmnDateStamp(QDate(2021, 3, 5)), QStringLiteral("05/03/2021"));
    QCOMPARE(CmnTimeStamp(QTime(7, 8, 9)), QStringLiteral("07:08:09"));
    QCOMPARE(CmnDateTimeStamp(QDateTime(QDate(2017, 1, 16), QTime(23, 59, 0))), QStringLiteral("16/01/2017 23:59:00"));

    // The no-argument forms give the time set by this clock object, so their output can be checked
    // exactly.
    CTestClock clock(QDateTime(QDate(2014, 12, 31), QTime(13, 14, 15)));
    QCOMPARE(CmnDateStamp(), QStringLiteral("31/12/2014"));
    QCOMPARE(CmnTimeStamp(), QStringLiteral("13:14:15"));
    QCOMPARE(CmnDateTimeStamp(), QStringLiteral("31/12/2014 13:14:15"));
}

void CCmnTextFunctionsTest::compactDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("run together") << "20210305" << QDate(2021, 3, 5);
    QTest::newRow("slashes") << "2021/03/05" << QDate(2021, 3, 5);
    QTest::newRow("colons") << "2021:03:05" << QDate(2021, 3, 5);
    // Only "/" or ":" may separate the three parts, and both separators must be the same.
    QTest::newRow("dashes") << "2021-03-05" << QDate();
    QTest::newRow("slash and colon") << "2021/03:05" << QDate();
    QTest::newRow("month 13") << "20211305" << QDate();
    // Seven characters give no date, since the day has one digit too few.
    QTest::newRow("seven characters") << "2021035" << QDate();
    QTest::newRow("30 February") << "20210230" << QDate();
    // A letter O where a digit belongs gives an invalid date.
    QTest::newRow("letters") << "2021O305" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void CCmnTextFunctionsTest::compactDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(CmnParseCompactDate(text), date);
}

void CCmnTextFunctionsTest::textsAndLists()
{
    // Only items that start with the prefix are dropped; "B_" ends with it and is kept.
    QCOMPARE(CmnFilterOutPrefixed({"_a", "b", "_c", "B_"}, QStringLiteral("_")), (QStringList{"b", "B_"}));
    // The prefix is matched with case, so "Ab" stays.
    QCOMPARE(CmnFilterOutPrefixed({"Ab", "ab"}, QStringLiteral("a")), QStringList{"Ab"});

    QCOMPARE(CmnStripTrailingEllipsis(QStringLiteral("Open...")), QStringLiteral("Open"));
    // Only three dots are stripped; two dots are left.
    QCOMPARE(CmnStripTrailingEllipsis(QStringLiteral("..")), QStringLiteral(".."));
    QCOMPARE(CmnStripTrailingEllipsis(QStringLiteral("...")), QString());
    // The single ellipsis character is not three dots and is left as it is.
    QCOMPARE(CmnStripTrailingEllipsis(QString(QChar(0x2026))), QString(QChar(0x2026)));

    for (const char c : {'a', 'E', 'i', 'O', 'u'})
        QVERIFY(CmnIsVowel(QLatin1Char(c)));
    for (const char c : {'y', 'B', ' ', '1'})
        QVERIFY(!CmnIsVowel(QLatin1Char(c)));
    // Only the plain letters a, e, i, o and u count, in either case; an accented vowel does not.
    QVERIFY(!CmnIsVowel(QChar(0x00e9)));
}

void CCmnTextFunctionsTest::modelIndexText()
{
    QStandardItemModel model(3, 2);
    QCOMPARE(CmnModelIndexText(model.index(2, 0)), QStringLiteral("(2,0)"));
    QCOMPARE(CmnModelIndexText(model.index(0, 1)), QStringLiteral("(0,1)"));
    QCOMPARE(CmnModelIndexText(QModelIndex()), QStringLiteral("INVALID"));
    // Row 5 is outside the three-row model, so the index is invalid and prints the same way as a
    // default index.
    QCOMPARE(CmnModelIndexText(model.index(5, 0)), QStringLiteral("INVALID"));
}

void CCmnTextFunctionsTest::wrapText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<QStringList>("pieces");

    // A blank where the text is broken is dropped. Each later piece starts with two spaces
    // instead.
    QTest::newRow("blanks") << "aaa bbb ccc" << 5 << "" << QStringList{"aaa", "  bbb", "  ccc"};
    // A comma is kept and opens the next piece, after the two spaces.
    QTest::newRow("comma starts the next piece") << "aaa,bbb" << 3 << "" << QStringList{"aaa", "  ,bbb"};
    // Width 0, like the negative width below, breaks at every separator.
    QTest::newRow("width 0") << "a,b;c" << 0 << "" << QStringList{"a", "  ,b", "  ;c"};
    QTest::newRow("fits") << "short" << 10 << "" << QStringList{"short"};
    // With no separator in the text, a text longer than the width stays in one piece.
    QTest::newRow("no separator") << "abcdefgh" << 3 << "" << QStringList{"abcdefgh"};
    // Given separators replace the default ones, so the blank in "b c" no longer breaks.
    QTest::newRow("own separators") << "a-b c-d" << 2 << "-" << QStringList{"a", "  -b c", "  -d"};
    QTest::newRow("tab") << "aa\tbb" << 2 << "" << QStringList{"aa", "  bb"};
    // An empty text gives no pieces, not one empty piece.
    QTest::newRow("empty") << "" << 5 << "" << QStringList{};
    QTest::newRow("negative width") << "a b" << -4 << "" << QStringList{"a", "  b"};
}

void CCmnTextFunctionsTest::wrapText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, separators);
    QFETCH(QStringList, pieces);
    QCOMPARE(CmnWrapTextAtSeparators(text, width, separators), pieces);
}

void CCmnTextFunctionsTest::teaVectors()
{
    // The published vector for the all-zero key and block.
    const quint32 key[4] = {0, 0, 0, 0};
    const quint32 plain[2] = {0, 0};
    // The output starts at 1, so the zeros checked below show that the functions write their
    // output.
    quint32 cipher[2] = {1, 1};
    CmnTeaEncipher(plain, cipher, key);
    QCOMPARE(cipher[0], 0x41EA3A0Au);
    QCOMPARE(cipher[1], 0x94BAA940u);
    quint32 back[2] = {1, 1};
    CmnTeaDecipher(cipher, back, key);
    QCOMPARE(back[0], 0u);
    QCOMPARE(back[1], 0u);
}

void CCmnTextFunctionsTest::teaRoundTrip()
{
    const quint32 key[4] = {0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u};
    quint32 block[2] = {0xDEADBEEFu, 0x00C0FFEEu};
    // Input and output may be the same array.
    CmnTeaEncipher(block, block, key); // in place
    QVERIFY(block[0] != 0xDEADBEEFu || block[1] != 0x00C0FFEEu);
    CmnTeaDecipher(block, block, key);
    QCOMPARE(block[0], 0xDEADBEEFu);
    QCOMPARE(block[1], 0x00C0FFEEu);

    // Another key gives another block, and does not decipher it.
    const quint32 other[4] = {0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543211u};
    quint32 a[2] = {1, 2};
    quint32 b[2] = {1, 2};
    CmnTeaEncipher(a, a, key);
    CmnTeaEncipher(b, b, other);
    QVERIFY(a[0] != b[0] || a[1] != b[1]);
    CmnTeaDecipher(a, a, other);
    // Deciphering with the other key does not bring back the plain block.
    QVERIFY(a[0] != 1u || a[1] != 2u);
}

VORLIN_TEST_MAIN(CCmnTextFunctionsTest)
#include "CmnTextFunctionsTest.moc"

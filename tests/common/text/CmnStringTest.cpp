/*
 * Checks the text helpers of CmnString.h, one group after another: case changes, abbreviation,
 * joining and trimming, number and size texts, counts with nouns, and US or UK spelling. Each
 * _data slot fills the rows that the slot of the same name then runs. Several slots feed one row
 * to two forms of a helper (int and qint64, a list of lines and a single text), so those forms
 * must agree. The expected texts assume the C locale, which decides the comma grouping and the UK
 * spellings.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnString.h"

#include <limits>

class CmnStringTest : public QObject
{
    Q_OBJECT

private slots:
    void titleCase_data();
    void titleCase();
    void sentenceCase_data();
    void sentenceCase();
    void sentenceCaseList();
    void capitalizeAndFirstLetter_data();
    void capitalizeAndFirstLetter();
    void caseLists();
    void abbreviate_data();
    void abbreviate();
    void joinNonEmpty_data();
    void joinNonEmpty();
    void removeTrailingFullStop_data();
    void removeTrailingFullStop();
    void indexOfCharPair_data();
    void indexOfCharPair();
    void intTexts_data();
    void intTexts();
    void zeroPadded_data();
    void zeroPadded();
    void doubleTexts_data();
    void doubleTexts();
    void byteSize_data();
    void byteSize();
    void countsWithNouns();
    void spellingUnderCLocale();
};

// Title case starts a word after any character other than a letter, a digit, ' or `, and lowers
// the letters that follow: "o'NEILL" gives "O'neill", while the typographic apostrophe ends a word
// and gives "O’Neill".
void CmnStringTest::titleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("apostrophe inside word") << "o'NEILL and mcdonald" << "O'neill And Mcdonald";
    QTest::newRow("hyphen ends word") << "JEAN-LUC" << "Jean-Luc";
    QTest::newRow("digit begins word") << "3RD place" << "3rd Place";
    QTest::newRow("leading apostrophe") << "'twas" << "'Twas";
    QTest::newRow("contraction") << "don't STOP" << "Don't Stop";
    QTest::newRow("accented") << QString::fromUtf8("ÉCOLE normale") << QString::fromUtf8("École Normale");
    QTest::newRow("punctuation") << "a-b c.d" << "A-B C.D";
    QTest::newRow("backquote inside word") << "rock`N roll" << "Rock`n Roll";
    QTest::newRow("typographic apostrophe ends word") << QString::fromUtf8("o’neill") << QString::fromUtf8("O’Neill");
    QTest::newRow("small words too") << "lord of the rings" << "Lord Of The Rings";
    // Case mapping works on whole characters, so a supplementary letter is mapped.
    QTest::newRow("supplementary letter") << QString::fromUtf8("\xF0\x90\x90\xA8x") << QString::fromUtf8("\xF0\x90\x90\x80x");
}

void CmnStringTest::titleCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnToTitleCase(text), expected);
}

// The first non-blank character at the start and after each full stop takes the capital, and the
// rest are lowered; when that character is a digit or a quotation mark, nothing is capitalized, as
// in "3.5 APPLES" and "1st PLACE".
void CmnStringTest::sentenceCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("two sentences") << "hello. WORLD" << "Hello. World";
    QTest::newRow("leading blanks") << "  first. second" << "  First. Second";
    QTest::newRow("number with point") << "3.5 APPLES" << "3.5 apples";
    // Each full stop in "e.g." starts a new sentence, hence "E.G. This".
    QTest::newRow("abbreviation") << "e.g. THIS" << "E.G. This";
    QTest::newRow("question mark does not end") << "why? NOT! ok" << "Why? not! ok";
    QTest::newRow("quotation mark takes the capital") << "\"QUOTED\" text" << "\"quoted\" text";
    QTest::newRow("digit takes the capital") << "1st PLACE" << "1st place";
}

void CmnStringTest::sentenceCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnToSentenceCase(text), expected);
}

// The state carries from one item to the next: "one." ends a sentence, so "two" is capitalized;
// "two" ends none, so "three" stays in lower case.
void CmnStringTest::sentenceCaseList()
{
    QCOMPARE(CmnToSentenceCaseList({"one.", "two", "three"}), QStringList({"One.", "Two", "three"}));
    QCOMPARE(CmnToSentenceCaseList({"one. ", " two"}), QStringList({"One. ", " Two"}));
    QCOMPARE(CmnToSentenceCaseList({}), QStringList());
}

// Capitalizing changes only the first character of the text, while the first letter skips digits
// and blanks, and is the null character when there is no letter.
void CmnStringTest::capitalizeAndFirstLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("capitalized");
    QTest::addColumn<QChar>("firstLetter");
    QTest::newRow("empty") << "" << "" << QChar();
    QTest::newRow("lower") << "abc" << "Abc" << QChar('a');
    QTest::newRow("already upper") << "Abc" << "Abc" << QChar('A');
    QTest::newRow("digit first") << "1abc" << "1abc" << QChar('a');
    QTest::newRow("accented lower") << QString::fromUtf8("élan") << QString::fromUtf8("Élan") << QChar(0xE9);
    QTest::newRow("no letter") << "12 - 3" << "12 - 3" << QChar();
    QTest::newRow("letter after blanks") << "  x" << "  x" << QChar('x');
}

void CmnStringTest::capitalizeAndFirstLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, capitalized);
    QFETCH(QChar, firstLetter);
    QCOMPARE(CmnCapitalizeFirstLetter(text), capitalized);
    QCOMPARE(CmnFirstLetter(text), firstLetter);
}

void CmnStringTest::caseLists()
{
    const QStringList list{"aB", QString::fromUtf8("éx"), ""};
    QCOMPARE(CmnToUpperCaseList(list), QStringList({"AB", QString::fromUtf8("ÉX"), ""}));
    QCOMPARE(CmnToLowerCaseList(list), QStringList({"ab", QString::fromUtf8("éx"), ""}));
    QStringList inPlace = list;
    CmnToUpperCaseInPlace(&inPlace);
    QCOMPARE(inPlace, CmnToUpperCaseList(list));
    CmnToLowerCaseInPlace(&inPlace);
    QCOMPARE(inPlace, CmnToLowerCaseList(list));
    // Null list pointers are allowed; the calls only have to return.
    CmnToUpperCaseInPlace(nullptr);
    CmnToLowerCaseInPlace(nullptr);
}

// The rows show that maxChars counts only the characters of words, not the spaces between them:
// "The quick" uses 3 + 5 = 8 of 12, which leaves 4 for "brow". Words are split at single spaces,
// so a doubled space makes an empty word. A maxWords below 1 still keeps one word. The "..." marks
// text left out, including a later line.
void CmnStringTest::abbreviate_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("maxWords");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty list") << QStringList() << 5 << 100 << "";
    QTest::newRow("empty text") << QStringList{""} << 5 << 100 << "";
    QTest::newRow("word limit") << QStringList{"The quick brown fox"} << 3 << 100 << "The quick brown...";
    QTest::newRow("char limit cuts a word") << QStringList{"The quick brown fox"} << 10 << 12 << "The quick brow...";
    QTest::newRow("all fits") << QStringList{"The quick brown fox"} << 4 << 100 << "The quick brown fox";
    QTest::newRow("second line exists") << QStringList{"a b", "c"} << 10 << 100 << "a b...";
    QTest::newRow("empty word counts") << QStringList{"a  b"} << 2 << 100 << "a...";
    QTest::newRow("exact char fit") << QStringList{"ab cd"} << 10 << 4 << "ab cd";
    // "ab" uses both characters allowed, so "cd" gets none and the text ends "ab..." with no
    // space.
    QTest::newRow("no room for next word") << QStringList{"ab cd"} << 10 << 2 << "ab...";
    QTest::newRow("word limit below one") << QStringList{"a b"} << 0 << 100 << "a...";
    QTest::newRow("no chars") << QStringList{"abc"} << 5 << 0 << "...";
    QTest::newRow("trailing blank") << QStringList{"a "} << 1 << 100 << "a...";
    QTest::newRow("leading blank") << QStringList{" a"} << 2 << 100 << "a";
}

void CmnStringTest::abbreviate()
{
    QFETCH(QStringList, lines);
    QFETCH(int, maxWords);
    QFETCH(int, maxChars);
    QFETCH(QString, expected);
    QCOMPARE(CmnAbbreviateText(lines, maxWords, maxChars), expected);
    // Rows with a single line also run through the overload that takes one text, and it must give
    // the same result.
    if (lines.size() == 1)
        QCOMPARE(CmnAbbreviateText(lines.first(), maxWords, maxChars), expected);
}

// Empty items are skipped, and the separator goes only between the items that are kept.
void CmnStringTest::joinNonEmpty_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty list") << QStringList() << "";
    QTest::newRow("all empty") << QStringList{"", ""} << "";
    QTest::newRow("skips empty") << QStringList{"", "a", "", "b", ""} << "a; b";
    QTest::newRow("one") << QStringList{"a"} << "a";
}

void CmnStringTest::joinNonEmpty()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(CmnJoinNonEmpty(list, "; "), expected);
}

// Trailing blanks (spaces and tabs) are stripped and then one full stop is removed, so "Done.."
// keeps one stop.
void CmnStringTest::removeTrailingFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stop and blank") << "Done. " << "Done";
    QTest::newRow("two stops") << "Done.." << "Done.";
    QTest::newRow("blanks only") << "   " << "";
    QTest::newRow("no stop") << "Done \t" << "Done";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("stop only") << "." << "";
}

void CmnStringTest::removeTrailingFullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnRemoveTrailingFullStop(text), expected);
}

// The result is the index of the first ' ' directly followed by 'a', or -1; a text shorter than
// two characters always gives -1.
void CmnStringTest::indexOfCharPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("found") << "Save as file" << 4;
    QTest::newRow("first of several") << " a a" << 0;
    QTest::newRow("absent") << "Save" << -1;
    QTest::newRow("one character") << " " << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("at the end") << "xyz a" << 3;
}

void CmnStringTest::indexOfCharPair()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(CmnIndexOfCharPair(text, ' ', 'a'), expected);
}

// Grouping applies only to values of 0 and above; negative values keep their digits ungrouped.
void CmnStringTest::intTexts_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("0") << qint64(0) << "0" << "0";
    QTest::newRow("999") << qint64(999) << "999" << "999";
    QTest::newRow("1000") << qint64(1000) << "1000" << "1,000";
    QTest::newRow("100000") << qint64(100000) << "100000" << "100,000";
    QTest::newRow("1000005") << qint64(1000005) << "1000005" << "1,000,005";
    QTest::newRow("int max") << qint64(2147483647) << "2147483647" << "2,147,483,647";
    QTest::newRow("-5000 not grouped") << qint64(-5000) << "-5000" << "-5000";
    QTest::newRow("-1234567 not grouped") << qint64(-1234567) << "-1234567" << "-1234567";
    QTest::newRow("int min") << qint64(std::numeric_limits<int>::min()) << "-2147483648" << "-2147483648";
}

void CmnStringTest::intTexts()
{
    QFETCH(qint64, value);
    QFETCH(QString, plain);
    QFETCH(QString, grouped);
    // Every row lies within the int range, so the int cast keeps the value unchanged.
    QCOMPARE(CmnIntToString(int(value)), plain);
    QCOMPARE(CmnIntToStringGrouped(int(value)), grouped);
    QCOMPARE(CmnInt64ToString(value), plain);
    QCOMPARE(CmnInt64ToStringGrouped(value), grouped);

    // The extreme 64-bit values are checked in every row too.
    QCOMPARE(CmnInt64ToStringGrouped(std::numeric_limits<qint64>::max()), QString("9,223,372,036,854,775,807"));
    QCOMPARE(CmnInt64ToString(std::numeric_limits<qint64>::min()), QString("-9223372036854775808"));
}

// The width is the smallest number of characters, and the sign counts toward it: -7 in width 4
// gives "-007".
void CmnStringTest::zeroPadded_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7 in 3") << qint64(7) << 3 << "007";
    QTest::newRow("longer than width") << qint64(1234) << 2 << "1234";
    QTest::newRow("exact width") << qint64(123) << 3 << "123";
    QTest::newRow("zero") << qint64(0) << 2 << "00";
    QTest::newRow("width 0") << qint64(5) << 0 << "5";
    QTest::newRow("negative keeps sign in front") << qint64(-7) << 4 << "-007";
}

void CmnStringTest::zeroPadded()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(CmnIntToStringZeroPadded(int(value), width), expected);
    QCOMPARE(CmnIntToStringZeroPadded(value, width), expected);
}

// A decimals value of -1 selects 3 places for a number and 2 for a percent; the percent is the
// fraction times 100, so -1234.5678 gives "-123456.78%", and neither form is grouped.
void CmnStringTest::doubleTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("percent");
    QTest::newRow("default decimals") << 2.5 << -1 << "2.500" << "250.00%";
    QTest::newRow("no decimals") << 2.75 << 0 << "3" << "275%";
    QTest::newRow("eighth") << 0.125 << 1 << "0.1" << "12.5%";
    QTest::newRow("negative") << -1234.5678 << 2 << "-1234.57" << "-123456.78%";
    QTest::newRow("large not grouped") << 1234567.0 << 1 << "1234567.0" << "123456700.0%";
    QTest::newRow("zero") << 0.0 << 2 << "0.00" << "0.00%";
}

void CmnStringTest::doubleTexts()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, number);
    QFETCH(QString, percent);
    QCOMPARE(CmnDoubleToString(value, decimals), number);
    QCOMPARE(CmnFractionToPercentString(value, decimals), percent);
    QCOMPARE(CmnFractionToPercentString(0.125, -1), QString("12.50%"));
}

// Below 1024 the text is in bytes, singular only for 1; up to 1048575 it is in whole Kb, rounded
// down (2047 gives 1Kb); from 1048576 it is in Mb with two decimals and no larger unit, so 5 GiB
// gives 5120.00Mb.
void CmnStringTest::byteSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << quint64(0) << "0 bytes";
    QTest::newRow("1") << quint64(1) << "1 byte";
    QTest::newRow("2") << quint64(2) << "2 bytes";
    QTest::newRow("1023") << quint64(1023) << "1023 bytes";
    QTest::newRow("1024") << quint64(1024) << "1Kb";
    QTest::newRow("2047") << quint64(2047) << "1Kb";
    QTest::newRow("1048575") << quint64(1048575) << "1023Kb";
    QTest::newRow("1048576") << quint64(1048576) << "1.00Mb";
    QTest::newRow("1.5 MiB") << quint64(1572864) << "1.50Mb";
    QTest::newRow("5 GiB") << quint64(5368709120ULL) << "5120.00Mb";
}

void CmnStringTest::byteSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(CmnByteSizeToString(bytes), expected);
}

void CmnStringTest::countsWithNouns()
{
    QCOMPARE(CmnCountWithNoun(1, "record", "records"), QString("1 record"));
    QCOMPARE(CmnCountWithNoun(0, "record", "records"), QString("0 records"));
    QCOMPARE(CmnCountWithNoun(1250, "record", "records"), QString("1,250 records"));
    // An empty plural falls back on the singular.
    QCOMPARE(CmnCountWithNoun(3, "record", ""), QString("3 record"));
    // Only a count of exactly 1 takes the singular, so -1 and 0 take the plural.
    QCOMPARE(CmnCountWithNoun(-1, "record", "records"), QString("-1 records"));
    QCOMPARE(CmnCountWithNoun(qint64(5000000000LL), "record", "records"), QString("5,000,000,000 records"));
    QCOMPARE(CmnCountWithNoun(qint64(1), "record", "records"), QString("1 record"));

    // For a range, the singular follows the first number alone ("1/3 record"), and equal ends show
    // a single number, which is still plural for 7.
    QCOMPARE(CmnRangeWithNoun(1, 3, "record", "records"), QString("1/3 record"));
    QCOMPARE(CmnRangeWithNoun(2, 3, "record", "records"), QString("2/3 records"));
    QCOMPARE(CmnRangeWithNoun(1, 1, "record", "records"), QString("1 record"));
    QCOMPARE(CmnRangeWithNoun(1000, 2000, "record", "records"), QString("1,000/2,000 records"));
    QCOMPARE(CmnRangeWithNoun(qint64(1), qint64(3000), "record", "records"), QString("1/3,000 record"));
    QCOMPARE(CmnRangeWithNoun(qint64(7), qint64(7), "record", "records"), QString("7 records"));
}

void CmnStringTest::spellingUnderCLocale()
{
    // The tests run under the C locale, which names no country: UK spelling.
    QVERIFY(!CmnIsUsLocale());
    // The first argument is the US form and the second the UK form.
    QCOMPARE(CmnUsOrUkSpelling("Border Color", "Border Colour"), QString("Border Colour"));
    QCOMPARE(CmnColorWord(), QString("Colour"));
    QCOMPARE(CmnCenterWord(), QString("Centre"));
    QCOMPARE(CmnCenteredWord(), QString("Centred"));
}

VORLIN_TEST_MAIN(CmnStringTest)
#include "CmnStringTest.moc"

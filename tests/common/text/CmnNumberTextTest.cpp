/*
 * Checks the helpers that turn numbers into display text and text back into numbers or truth
 * values, including fraction approximation. Most slots are table-driven, with one row per input
 * and its expected result. Edge rows probe zero, negative values, int limits, infinity and
 * not-a-number, where the expected result is empty text or a fixed value. The fraction rows also
 * check that numerator and denominator stay usable for huge inputs.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnNumberText.h"

#include <cmath>
#include <limits>

class CmnNumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void romanNumerals_data();
    void romanNumerals();
    void letterLabels_data();
    void letterLabels();
    void timesAndPositions();
    void integerText_data();
    void integerText();
    void decimalText_data();
    void decimalText();
    void boolFromText_data();
    void boolFromText();
    void mixedFraction_data();
    void mixedFraction();
    void approximateFractionParts();
    void fractionsStayWithin32Bits_data();
    void fractionsStayWithin32Bits();
    void nextPowerOfTwo_data();
    void nextPowerOfTwo();
    void largeQuotient();
};

void CmnNumberTextTest::romanNumerals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1994") << 1994 << "mcmxciv";
    // A letter in parentheses counts a thousand times its plain value. So 4000 is m before (v),
    // one thousand less than five thousand, and 9999 is m(x) followed by cmxcix.
    QTest::newRow("4000") << 4000 << "m(v)";
    QTest::newRow("9999") << 9999 << "m(x)cmxcix";
    QTest::newRow("8888") << 8888 << "(v)mmmdccclxxxviii";
    QTest::newRow("12") << 12 << "xii";
    // 10012 gives the same text as 12, and 10000 gives empty text, so only the value modulo 10000
    // is written.
    QTest::newRow("10012") << 10012 << "xii";
    QTest::newRow("10000") << 10000 << "";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("negative") << -5 << "";
    // int min is expected to give empty text like any other negative value.
    QTest::newRow("int min") << std::numeric_limits<int>::min() << "";
    QTest::newRow("4") << 4 << "iv";
    QTest::newRow("5049") << 5049 << "(v)xlix";
}

void CmnNumberTextTest::romanNumerals()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(CmnIntToRomanNumerals(n), expected);
}

void CmnNumberTextTest::letterLabels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << "a";
    QTest::newRow("26") << 26 << "z";
    // After the 26 single letters, each letter is followed by a number whose digits change
    // fastest. So 27 to 35 give a1 to a9, and 36 starts b1.
    QTest::newRow("27") << 27 << "a1";
    QTest::newRow("36") << 36 << "b1";
    QTest::newRow("260") << 260 << "z9";
    // Each digit count covers 26 letters times every number of that length. So 27 to 260 are a1 to
    // z9, which is 234 labels, and 261 begins a10.
    QTest::newRow("261") << 261 << "a10";
    QTest::newRow("2600") << 2600 << "z99";
    QTest::newRow("2601") << 2601 << "a100";
    QTest::newRow("26000") << 26000 << "z999";
    QTest::newRow("26001") << 26001 << "a1000";
    QTest::newRow("260000") << 260000 << "z9999";
    QTest::newRow("260001") << 260001 << "a10000";
    QTest::newRow("int max") << std::numeric_limits<int>::max() << "u97483646";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("negative") << -3 << "";
}

void CmnNumberTextTest::letterLabels()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(CmnNumberToLetterLabel(n), expected);
}

void CmnNumberTextTest::timesAndPositions()
{
    // Zero and one get words; every other count, including negative ones, gets the number followed
    // by "times".
    QCOMPARE(CmnTimesText(0), QString("none"));
    QCOMPARE(CmnTimesText(1), QString("once"));
    QCOMPARE(CmnTimesText(2), QString("2 times"));
    QCOMPARE(CmnTimesText(-1), QString("-1 times"));
    QCOMPARE(CmnTimesText(1234), QString("1234 times"));
    // The qint64 overload must give the same phrases beyond the int range.
    QCOMPARE(CmnTimesText(qint64(5000000000LL)), QString("5000000000 times"));
    QCOMPARE(CmnTimesText(qint64(1)), QString("once"));

    // The second argument is a count and the third a zero-based index. The title gets "#" and the
    // index plus 1 only when the count is above 1.
    QCOMPARE(CmnNumberedTitle("Page", 3, 0), QString("Page #1"));
    QCOMPARE(CmnNumberedTitle("Page", 1, 0), QString("Page"));
    QCOMPARE(CmnNumberedTitle("Page", 0, 5), QString("Page"));
    QCOMPARE(CmnNumberedTitle("Page", 2000, 1999), QString("Page #2000"));
    QCOMPARE(CmnNumberedTitle("Page", qint64(3000000000LL), qint64(2999999999LL)), QString("Page #3000000000"));

    // A count of 1 gives a null string. Otherwise the text is the one-based position, a slash and
    // the count, in both the int and the qint64 forms.
    QCOMPARE(CmnPositionText(1, 0), QString());
    QCOMPARE(CmnPositionText(5, 1), QString("2/5"));
    QCOMPARE(CmnPositionText(1500, 1499), QString("1500/1500"));
    QCOMPARE(CmnPositionText(qint64(3000000000LL), qint64(0)), QString("1/3000000000"));
    QCOMPARE(CmnPositionText(qint64(1), qint64(0)), QString());

    QCOMPARE(CmnBoolToText(true), QString("True"));
    QCOMPARE(CmnBoolToText(false), QString("False"));
}

void CmnNumberTextTest::integerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("sign only") << "+" << false;
    QTest::newRow("empty") << "" << false;
    // Blanks around the digits are accepted; blanks inside them are not.
    QTest::newRow("blanks around") << " 12 " << true;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("minus zero") << "-0" << true;
    QTest::newRow("blank inside") << "1 2" << false;
    QTest::newRow("grouping") << "1,000" << false;
    QTest::newRow("point") << "1.0" << false;
    QTest::newRow("two signs") << "+-1" << false;
    // Digits of other scripts count, so acceptance goes by decimal digit characters and not by
    // ASCII alone.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٣٤") << true;
    // Only the form is checked, so a value far beyond any integer type is still integer text.
    QTest::newRow("huge") << "123456789012345678901234567890" << true;
    QTest::newRow("superscript is not a decimal digit") << QString::fromUtf8("²") << false;
}

void CmnNumberTextTest::integerText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsIntegerText(text), expected);
    // Every integer text is also a decimal text.
    if (expected)
        QVERIFY(CmnIsDecimalText(text));
}

void CmnNumberTextTest::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("point only") << "." << false;
    QTest::newRow("minus point") << "-." << false;
    // A point may stand at either end, but at least one digit is required, so a lone point, or a
    // sign and a point, is rejected.
    QTest::newRow("trailing point") << "5." << true;
    QTest::newRow("leading point") << ".5" << true;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("plus") << "+3.25" << true;
    QTest::newRow("minus leading point") << "-.5" << true;
    // Exponents and commas are not accepted.
    QTest::newRow("exponent") << "1.5e3" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("blanks around") << "\t-2.5 " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign only") << "-" << false;
}

void CmnNumberTextTest::decimalText()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(CmnIsDecimalText(text), expected);
}

void CmnNumberTextTest::boolFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("yes with blanks") << " yes " << true << true;
    // Words outside the accepted set, such as On, and numbers other than 1 and 0 give false with
    // ok set to false.
    QTest::newRow("On") << "On" << false << false;
    // Accepted forms match regardless of case and with blanks around them, as t, True, Y, FALSE
    // and " yes " show.
    QTest::newRow("t") << "t" << true << true;
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("Y") << "Y" << true << true;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("f") << "f" << false << true;
    QTest::newRow("FALSE") << "FALSE" << false << true;
    QTest::newRow("no") << "no" << false << true;
    QTest::newRow("n") << "n" << false << true;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("2") << "2" << false << false;
}

void CmnNumberTextTest::boolFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QFETCH(bool, ok);
    // gotOk starts as the opposite of the expected flag, so the comparison passes only if the
    // function actually writes it.
    bool gotOk = !ok;
    QCOMPARE(CmnBoolFromText(text, &gotOk), value);
    QCOMPARE(gotOk, ok);
    // A null ok pointer is allowed and gives the same return value.
    QCOMPARE(CmnBoolFromText(text, nullptr), value);
}

void CmnNumberTextTest::mixedFraction_data()
{
    QTest::addColumn<bool>("powersOfTwo");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sixteenth") << true << true << 2.0625 << "2 + 1/16";
    // With powers of two asked, 0.1 has no close power-of-two denominator and is expected as 1/10.
    QTest::newRow("tenth") << true << true << 0.1 << "1/10";
    QTest::newRow("third") << true << true << 0.333333333 << "1/3";
    QTest::newRow("quarters") << true << true << 2.75 << "2 + 3/4";
    // In mixed output the sign goes on the whole part, so -1.5 reads "-1 + 1/2". With no whole
    // part, the sign goes on the fraction, as in -1/4.
    QTest::newRow("negative") << true << true << -1.5 << "-1 + 1/2";
    QTest::newRow("half") << true << true << 0.5 << "1/2";
    QTest::newRow("whole") << true << true << 3.0 << "3";
    // Zero gives empty text, not "0".
    QTest::newRow("zero") << true << true << 0.0 << "";
    QTest::newRow("negative fraction") << true << true << -0.25 << "-1/4";
    QTest::newRow("continued fraction without powers") << false << true << 0.375 << "3/8";
    QTest::newRow("improper") << false << false << 2.75 << "11/4";
    // Without mixed output, a whole value still gets a denominator, as in 3/1, and 2.75 becomes
    // the improper 11/4.
    QTest::newRow("plain mode whole value") << false << false << 3.0 << "3/1";
    // Too close to 0 to show: no lone minus sign.
    QTest::newRow("tiny negative") << true << true << -1e-13 << "";
}

void CmnNumberTextTest::mixedFraction()
{
    QFETCH(bool, powersOfTwo);
    QFETCH(bool, mixed);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Every row uses the same tolerance, 5e-9.
    QCOMPARE(CmnDoubleToMixedFraction(powersOfTwo, mixed, value, 5e-9), expected);
}

void CmnNumberTextTest::approximateFractionParts()
{
    bool negative = false;
    int whole = -1;
    int numerator = -1;
    int denominator = -1;
    // -3.125 splits into a sign flag, the whole part 3 and the fraction 1/8; apart from the flag,
    // all parts are non-negative.
    QVERIFY(CmnApproximateFraction(&negative, &whole, &numerator, &denominator, true, true, -3.125, 5e-9));
    QCOMPARE(negative, true);
    QCOMPARE(whole, 3);
    QCOMPARE(numerator, 1);
    QCOMPARE(denominator, 8);
    // Null pointers are allowed for every result.
    QVERIFY(CmnApproximateFraction(nullptr, nullptr, nullptr, nullptr, true, true, 0.1, 5e-9));
    // Only the numerator is asked for: 0.2 gives 1, over a denominator that is never read back.
    QVERIFY(CmnApproximateFraction(nullptr, nullptr, &numerator, nullptr, false, true, 0.2, 5e-9));
    QCOMPARE(numerator, 1);
    // A fraction found by its continued fraction is within the tolerance.
    QVERIFY(CmnApproximateFraction(nullptr, &whole, &numerator, &denominator, true, true, 0.142857142857, 5e-9));
    QCOMPARE(numerator, 1);
    QCOMPARE(denominator, 7);
    // With a tolerance of 0 the search still ends.
    QVERIFY(CmnApproximateFraction(nullptr, &whole, &numerator, &denominator, false, true, M_PI, 0));
    QVERIFY(denominator > 0);
    QVERIFY(std::fabs(double(numerator) / denominator - (M_PI - 3)) < 1e-9);
}

void CmnNumberTextTest::fractionsStayWithin32Bits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("mixed");
    QTest::newRow("huge mixed") << 1e20 << true;
    QTest::newRow("huge plain") << 1e20 << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("minus infinity plain") << -std::numeric_limits<double>::infinity() << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true;
    QTest::newRow("tiny fraction") << 1e-11 << true;
    // The whole part here is 2147483647, the largest int.
    QTest::newRow("just below 2^31") << 2147483647.5 << true;
    QTest::newRow("large plain with fraction") << 123456789.123 << false;
}

void CmnNumberTextTest::fractionsStayWithin32Bits()
{
    // Nothing here may overflow (UBSan stops the test if it does); the text is sound.
    QFETCH(double, value);
    QFETCH(bool, mixed);
    int numerator = 0;
    int denominator = 0;
    // denominator starts at 0, so the check below fails unless the call writes a denominator of at
    // least 1.
    QVERIFY(CmnApproximateFraction(nullptr, nullptr, &numerator, &denominator, true, mixed, value, 5e-9));
    QVERIFY(denominator >= 1);
    QVERIFY(!CmnDoubleToMixedFraction(true, mixed, value, 5e-9).contains("/0"));
}

void CmnNumberTextTest::nextPowerOfTwo_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    // Zero and negative inputs give 1, the smallest power of two.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -7 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("1024") << 1024 << 1024;
    QTest::newRow("1025") << 1025 << 2048;
    QTest::newRow("2^30") << (1 << 30) << (1 << 30);
    // 2^31 does not fit in an int, so any input above 2^30 gives 0.
    QTest::newRow("above 2^30") << (1 << 30) + 1 << 0;
    QTest::newRow("int max") << std::numeric_limits<int>::max() << 0;
}

void CmnNumberTextTest::nextPowerOfTwo()
{
    QFETCH(int, n);
    QFETCH(int, expected);
    QCOMPARE(CmnNextPowerOfTwo(n), expected);
}

void CmnNumberTextTest::largeQuotient()
{
    // Each expected value is 34359738352 divided by the argument, truncated toward zero. So 16
    // gives 2147483647, and -3 gives -11453246117 once the fraction is dropped.
    QCOMPARE(CmnLargeQuotient(1), Q_INT64_C(34359738352));
    QCOMPARE(CmnLargeQuotient(16), Q_INT64_C(2147483647));
    QCOMPARE(CmnLargeQuotient(-3), Q_INT64_C(-11453246117));
    // int min gives -15, since 34359738352 / 2147483648 is just under 16; a zero argument gives 0.
    QCOMPARE(CmnLargeQuotient(std::numeric_limits<int>::min()), Q_INT64_C(-15));
    QCOMPARE(CmnLargeQuotient(0), Q_INT64_C(0));
}

VORLIN_TEST_MAIN(CmnNumberTextTest)
#include "CmnNumberTextTest.moc"

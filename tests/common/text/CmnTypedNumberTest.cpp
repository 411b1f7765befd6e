/*
 * Checks how `CCmnTypedNumber` reads typed text in two modes, `ReadWhole` and `ReadDecimal`, under
 * a given locale. `read_data` lists each input once, with the expected kind and value for both
 * modes. `read` runs both readers under US English and also checks `Within`, so the range kinds
 * and the limit test are verified together. `otherLocale` repeats the decimal reader under German,
 * where comma and point swap roles.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnTypedNumber.h"

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(CCmnTypedNumber::EKind)

class CmnTypedNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void otherLocale_data();
    void otherLocale();
};

namespace
{
// Twenty nines is 1e20, past the 64-bit signed maximum of about 9.22e18. The whole reader
// therefore reports AboveRange, while the decimal reader returns 1e20 as a double.
const QString TwentyDigits = QStringLiteral("99999999999999999999");
}

void CmnTypedNumberTest::read_data()
{
    // One table of what users type, read by a whole-number box and a decimal box.
    QTest::addColumn<QString>("text");
    QTest::addColumn<CCmnTypedNumber::EKind>("wholeKind");
    QTest::addColumn<double>("wholeValue");
    QTest::addColumn<CCmnTypedNumber::EKind>("decimalKind");
    QTest::addColumn<double>("decimalValue");
    const auto none = CCmnTypedNumber::NoNumber;
    const auto number = CCmnTypedNumber::Number;
    // Under US English a comma is accepted only as a thousands separator. Every group after a
    // comma must hold exactly three digits, and the first group at most three, so "2,5", "1,0000"
    // and "1000,000" are rejected while "1,000" reads as 1000.
    QTest::newRow("2,5") << "2,5" << none << 0.0 << none << 0.0;
    QTest::newRow("5,") << "5," << none << 0.0 << none << 0.0;
    QTest::newRow(",5") << ",5" << none << 0.0 << none << 0.0;
    QTest::newRow("2,50") << "2,50" << none << 0.0 << none << 0.0;
    QTest::newRow("1,000") << "1,000" << number << 1000.0 << number << 1000.0;
    QTest::newRow("12,345,678") << "12,345,678" << number << 12345678.0 << number << 12345678.0;
    // Grouping and a fraction together: the whole reader rejects the text because of the point,
    // and the decimal reader gives 1000.5.
    QTest::newRow("1,000.5") << "1,000.5" << none << 0.0 << number << 1000.5;
    QTest::newRow("1000,000") << "1000,000" << none << 0.0 << none << 0.0;
    QTest::newRow("1,0,0") << "1,0,0" << none << 0.0 << none << 0.0;
    QTest::newRow("1,0000") << "1,0000" << none << 0.0 << none << 0.0;
    QTest::newRow("1.000,5") << "1.000,5" << none << 0.0 << none << 0.0;
    // The whole reader rejects any decimal point, even "10.0" with a zero fraction. The decimal
    // reader accepts digits on either or both sides of the point. A point alone, a second point,
    // an exponent and a hex prefix are rejected by both readers.
    QTest::newRow("10.0") << "10.0" << none << 0.0 << number << 10.0;
    QTest::newRow("2.5") << "2.5" << none << 0.0 << number << 2.5;
    QTest::newRow("5.") << "5." << none << 0.0 << number << 5.0;
    QTest::newRow(".5") << ".5" << none << 0.0 << number << 0.5;
    QTest::newRow("point alone") << "." << none << 0.0 << none << 0.0;
    QTest::newRow("two points") << "1.2.3" << none << 0.0 << none << 0.0;
    QTest::newRow("1e3") << "1e3" << none << 0.0 << none << 0.0;
    QTest::newRow("0x10") << "0x10" << none << 0.0 << none << 0.0;
    // Digits from other scripts count, so the Arabic-Indic and Devanagari rows read as 3 and 42. A
    // superscript two is not accepted as a digit by either reader.
    QTest::newRow("arabic-indic 3") << QString(QChar(0x0663)) << number << 3.0 << number << 3.0;
    QTest::newRow("devanagari 42") << (QString(QChar(0x096A)) + QChar(0x0968)) << number << 42.0 << number << 42.0;
    QTest::newRow("superscript 2") << QString(QChar(0x00B2)) << none << 0.0 << none << 0.0;
    QTest::newRow("20 digits") << TwentyDigits << CCmnTypedNumber::AboveRange << HUGE_VAL << number << 1e20;
    QTest::newRow("-20 digits") << "-" + TwentyDigits << CCmnTypedNumber::BelowRange << -HUGE_VAL << number << -1e20;
    // Four hundred nines exceed the double range as well, so here the decimal reader also reports
    // AboveRange, with HUGE_VAL as its value.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << CCmnTypedNumber::AboveRange << HUGE_VAL
                                << CCmnTypedNumber::AboveRange << HUGE_VAL;
    // The spelled-out words nan and inf, with or without a sign, are not numbers to either reader.
    QTest::newRow("nan") << "nan" << none << 0.0 << none << 0.0;
    QTest::newRow("inf") << "inf" << none << 0.0 << none << 0.0;
    QTest::newRow("-inf") << "-inf" << none << 0.0 << none << 0.0;
    QTest::newRow("empty") << "" << none << 0.0 << none << 0.0;
    QTest::newRow("spaces") << "   " << none << 0.0 << none << 0.0;
    QTest::newRow("sign alone") << "-" << none << 0.0 << none << 0.0;
    QTest::newRow("4 0") << "4 0" << none << 0.0 << none << 0.0;
    QTest::newRow("1a") << "1a" << none << 0.0 << none << 0.0;
    QTest::newRow("abc") << "abc" << none << 0.0 << none << 0.0;
    // Blanks around the number are accepted but a blank inside it is not. One sign is allowed,
    // before the digits, and U+2212 MINUS SIGN counts as a minus.
    QTest::newRow("spaces around") << " 42 " << number << 42.0 << number << 42.0;
    QTest::newRow("-7") << "-7" << number << -7.0 << number << -7.0;
    QTest::newRow("+7") << "+7" << number << 7.0 << number << 7.0;
    QTest::newRow("minus sign") << QString(QChar(0x2212)) + "7" << number << -7.0 << number << -7.0;
    QTest::newRow("two signs") << "--7" << none << 0.0 << none << 0.0;
    QTest::newRow("sign after") << "7-" << none << 0.0 << none << 0.0;
    // The whole reader's range ends at the 64-bit signed maximum. As doubles, both this value and
    // the next round to 2^63 = 9223372036854775808, so only the kind tells these two rows apart.
    QTest::newRow("64-bit maximum") << "9223372036854775807" << number << 9223372036854775807.0 << number
                                    << 9223372036854775807.0;
    QTest::newRow("one past it") << "9223372036854775808" << CCmnTypedNumber::AboveRange << HUGE_VAL << number
                                 << 9223372036854775808.0;
}

void CmnTypedNumberTest::read()
{
    QFETCH(QString, text);
    QFETCH(CCmnTypedNumber::EKind, wholeKind);
    QFETCH(double, wholeValue);
    QFETCH(CCmnTypedNumber::EKind, decimalKind);
    QFETCH(double, decimalValue);
    // A fixed locale keeps the roles of comma and point independent of the system locale the test
    // runs under.
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    const CCmnTypedNumber whole = CCmnTypedNumber::ReadWhole(text, english);
    QCOMPARE(whole.Kind(), wholeKind);
    // `Whole()` is checked only for a plain Number. Converting it to double lets the same expected
    // column serve both `Value` and `Whole`.
    if (whole.IsNumeric())
        QCOMPARE(whole.Value(), wholeValue);
    if (whole.IsNumber())
        QCOMPARE(double(whole.Whole()), wholeValue);

    const CCmnTypedNumber decimal = CCmnTypedNumber::ReadDecimal(text, english);
    QCOMPARE(decimal.Kind(), decimalKind);
    if (decimal.IsNumeric())
        QCOMPARE(decimal.Value(), decimalValue);

    // Past the type's range lies past every limit; no number lies within none.
    QCOMPARE(whole.Within(-1e300, 1e300), wholeKind == CCmnTypedNumber::Number);
    // The 400-digit row expects a decimal AboveRange result to count as within limits of
    // ±HUGE_VAL; only NoNumber fails here.
    QCOMPARE(decimal.Within(-HUGE_VAL, HUGE_VAL), decimalKind != CCmnTypedNumber::NoNumber);
}

void CmnTypedNumberTest::otherLocale_data()
{
    // Where the comma is the decimal point, the point groups thousands.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    // A group after the point needs three digits, so "2.5" fails under German just as "2,5" fails
    // under English. "1,000.5" fails because the point cannot come after the decimal comma.
    QTest::newRow("2,5") << "2,5" << true << 2.5;
    QTest::newRow("1.000") << "1.000" << true << 1000.0;
    QTest::newRow("1.000,5") << "1.000,5" << true << 1000.5;
    QTest::newRow("2.5") << "2.5" << false << 0.0;
    QTest::newRow("1,000.5") << "1,000.5" << false << 0.0;
}

void CmnTypedNumberTest::otherLocale()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const CCmnTypedNumber read = CCmnTypedNumber::ReadDecimal(text, QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(read.IsNumber(), isNumber);
    if (isNumber)
        QCOMPARE(read.Value(), value);
}

VORLIN_TEST_MAIN(CmnTypedNumberTest)
#include "CmnTypedNumberTest.moc"

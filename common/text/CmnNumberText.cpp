/*
 * Turns integers into roman numerals, letter labels and count texts, tests whether a text is an
 * integer, a decimal or a truth value, and approximates doubles by fractions.
 * CmnApproximateFraction writes its results through optional pointers. CmnDoubleToMixedFraction
 * calls it with local variables and formats what comes back. The int overloads of the title and
 * position texts go through the qint64 templates.
 */
#include "common/text/CmnNumberText.h"

#include <cmath>
#include <limits>

namespace
{
// Entry d of each table is the numeral for digit d at that place, so a value needs one look-up per
// place and no subtraction loop.
const char* const s_thousands[10] = {"", "m", "mm", "mmm", "m(v)", "(v)", "(v)m", "(v)mm", "(v)mmm", "m(x)"};
const char* const s_hundreds[10] = {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"};
const char* const s_tens[10] = {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"};
const char* const s_units[10] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};

// ASCII is checked by range without a category look-up; beyond it, any character of the Unicode
// decimal-digit category counts, so digits of other scripts pass too.
bool IsDecimalDigit(QChar ch)
{
    const ushort code = ch.unicode();
    if (code < 0x80)
        return code >= '0' && code <= '9';
    return ch.category() == QChar::Number_DecimalDigit;
}

// Skips an optional sign at i; returns the index after it.
int SkipSign(const QString& text, int i)
{
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        return i + 1;
    return i;
}

// Skips decimal digits from i; returns the index after them.
int SkipDigits(const QString& text, int i)
{
    while (i < text.size() && IsDecimalDigit(text.at(i)))
        ++i;
    return i;
}

template <typename Int>
QString TimesText(Int n)
{
    if (n == 0)
        return QStringLiteral("none");
    if (n == 1)
        return QStringLiteral("once");
    return QStringLiteral("%1 times").arg(n);
}

template <typename Int>
QString NumberedTitle(const QString& title, Int count, Int index)
{
    if (count <= 1)
        return title;
    return title + QStringLiteral(" #%1").arg(index + 1);
}

template <typename Int>
QString PositionText(Int count, Int index)
{
    if (count <= 1)
        return QString();
    return QStringLiteral("%1/%2").arg(index + 1).arg(count);
}

// Differences at or below s_exact count as exact; s_intMax is the int limit as a double, so values
// are compared before any conversion to int.
constexpr double s_exact = 1e-12;
constexpr double s_intMax = std::numeric_limits<int>::max();
} // namespace

QString CmnIntToRomanNumerals(int n)
{
    if (n < 0)
        return QString();
    // Example: 1994 gives "m", "cm", "xc" and "iv", that is "mcmxciv"; 10000 gives index 0 in
    // every table and so the empty text.
    const int value = n % 10000;
    return QLatin1String(s_thousands[value / 1000]) + QLatin1String(s_hundreds[value / 100 % 10])
        + QLatin1String(s_tens[value / 10 % 10]) + QLatin1String(s_units[value % 10]);
}

QString CmnNumberToLetterLabel(int n)
{
    if (n < 1)
        return QString();
    if (n <= 26)
        return QString(QChar('a' + n - 1));
    // Each letter takes a run of numbers: 1 to 9, then 10 to 99, and so on. Past
    // "z9999" the runs simply grow by a digit again, so every n has a label.
    qint64 start = 27;
    qint64 span = 9;
    qint64 lowest = 1;
    // Trace: 260 gives offset 233, 233 / 9 = 25 for "z" and 233 % 9 + 1 = 9, so "z9"; 261 passes
    // the loop once to start 261, span 90 and lowest 10, giving "a10". qint64 keeps start + 26 *
    // span from overflowing near the int limit.
    while (n >= start + 26 * span) {
        start += 26 * span;
        span *= 10;
        lowest *= 10;
    }
    const qint64 offset = n - start;
    return QChar(static_cast<ushort>('a' + offset / span)) + QString::number(offset % span + lowest);
}

QString CmnTimesText(int n)
{
    return TimesText<int>(n);
}

QString CmnTimesText(qint64 n)
{
    return TimesText<qint64>(n);
}

// Widening to qint64 keeps index + 1 from overflowing when index is 2147483647.
QString CmnNumberedTitle(const QString& title, int count, int index)
{
    return NumberedTitle<qint64>(title, count, index);
}

QString CmnNumberedTitle(const QString& title, qint64 count, qint64 index)
{
    return NumberedTitle<qint64>(title, count, index);
}

QString CmnPositionText(int count, int index)
{
    return PositionText<qint64>(count, index);
}

QString CmnPositionText(qint64 count, qint64 index)
{
    return PositionText<qint64>(count, index);
}

bool CmnIsIntegerText(const QString& text)
{
    // A lone sign or an empty text leaves end equal to start and so gives false.
    const QString trimmed = text.trimmed();
    const int start = SkipSign(trimmed, 0);
    const int end = SkipDigits(trimmed, start);
    return end > start && end == trimmed.size();
}

bool CmnIsDecimalText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const int start = SkipSign(trimmed, 0);
    int i = SkipDigits(trimmed, start);
    const bool leadingDigits = i > start;
    // ".5" and "5." pass; "." fails with digits on neither side of the point.
    if (i < trimmed.size() && trimmed.at(i) == QLatin1Char('.')) {
        const int afterPoint = i + 1;
        i = SkipDigits(trimmed, afterPoint);
        if (!leadingDigits && i == afterPoint)
            return false;
    } else if (!leadingDigits) {
        return false;
    }
    return i == trimmed.size();
}

bool CmnBoolFromText(const QString& text, bool* ok)
{
    const QString key = text.trimmed().toUpper();
    bool known = true;
    bool value = false;
    if (key == QLatin1String("T") || key == QLatin1String("TRUE") || key == QLatin1String("YES")
        || key == QLatin1String("Y") || key == QLatin1String("1")) {
        value = true;
    } else if (!(key == QLatin1String("F") || key == QLatin1String("FALSE") || key == QLatin1String("NO")
                 || key == QLatin1String("N") || key == QLatin1String("0"))) {
        known = false;
    }
    if (ok)
        *ok = known;
    return value;
}

QString CmnBoolToText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool CmnApproximateFraction(bool* negative, int* whole, int* numerator, int* denominator, bool powersOfTwoFirst,
                            bool mixed, double value, double tolerance)
{
    bool isNegative = value < 0;
    double x = std::fabs(value);
    int wholePart = 0;
    int num = 0;
    int den = 1;

    // NaN is never below 0, so it reports not negative and leaves 0 over 1.
    if (std::isnan(x)) {
        isNegative = false;
    } else if (x >= s_intMax) {
        // Beyond 32 bits (infinity included) there is no fraction worth finding.
        if (mixed)
            wholePart = std::numeric_limits<int>::max();
        else
            num = std::numeric_limits<int>::max();
    } else {
        // In the mixed mode x keeps only the fractional part, so every later step works on a value
        // in [0, 1).
        if (mixed) {
            wholePart = static_cast<int>(x);
            x -= wholePart;
        }
        bool found = false;
        if (x - std::floor(x) <= s_exact) {
            // No fractional part: in the plain mode the value itself over 1.
            num = mixed ? 0 : static_cast<int>(std::floor(x));
            found = true;
        }
        if (!found && powersOfTwoFirst && mixed) {
            // Example: 0.75 misses at d = 2 (n = 2) and hits at d = 4 with 3/4. Stopping at 2^27
            // keeps x * d + 0.5 within an int.
            for (int d = 2; d <= (1 << 27); d *= 2) {
                const int n = static_cast<int>(x * d + 0.5);
                if (std::fabs(static_cast<double>(n) / d - x) <= s_exact) {
                    num = n;
                    den = d;
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            // Continued fraction: convergents p/q until one is within the tolerance or
            // the remainder vanishes. A convergent that leaves 32 bits ends the search
            // with the last one that fits.
            double p = std::floor(x + 0.5);
            double q = 1;
            double y = x;
            double q0 = 0;
            double q1 = 1;
            // Denominators follow q = a * q1 + q0, and the numerator is the integer nearest to x *
            // q. Example: for x = 1/3, y becomes 3, so q = 3 and p = 1. The negated bounds test
            // also stops on an infinite or NaN term. The remainder test ends the loop before a
            // zero fractional part would be inverted.
            for (int step = 0; step < 64; ++step) {
                y = 1.0 / (y - std::floor(y));
                const double a = std::floor(y);
                const double qn = q1 * a + q0;
                const double pn = std::floor(x * qn + 0.5);
                if (!(qn <= s_intMax) || !(pn <= s_intMax))
                    break;
                p = pn;
                q = qn;
                if (std::fabs(x - p / q) < tolerance)
                    break;
                const double r = y - a;
                q0 = q1;
                q1 = qn;
                if (!(r > s_exact))
                    break;
            }
            num = static_cast<int>(p);
            den = static_cast<int>(q);
        }
    }

    if (negative)
        *negative = isNegative;
    if (whole)
        *whole = wholePart;
    if (numerator)
        *numerator = num;
    if (denominator)
        *denominator = den;
    return true;
}

QString CmnDoubleToMixedFraction(bool powersOfTwoFirst, bool mixed, double value, double tolerance)
{
    bool negative = false;
    int whole = 0;
    int numerator = 0;
    int denominator = 1;
    // Example: -2.75 in the mixed mode with powers of two first gives "-2 + 3/4"; 2.5 in the plain
    // mode gives the convergent 5/2.
    CmnApproximateFraction(&negative, &whole, &numerator, &denominator, powersOfTwoFirst, mixed, value, tolerance);
    QString text;
    if (whole != 0)
        text += QString::number(whole);
    if (numerator != 0) {
        if (whole != 0)
            text += QLatin1String(" + ");
        text += QString::number(numerator) + QLatin1Char('/') + QString::number(denominator);
    }
    // A value too close to 0 to show anything is not written as a lone "-".
    if (negative && !text.isEmpty())
        text.prepend(QLatin1Char('-'));
    return text;
}

int CmnNextPowerOfTwo(int n)
{
    if (n < 2)
        return 1;
    // 2^31 does not fit an int, so the doubling only runs for n up to 2^30. Example: 5 steps
    // through 2 and 4 to 8.
    if (n > (1 << 30))
        return 0;
    int power = 2;
    while (power < n)
        power *= 2;
    return power;
}

qint64 CmnLargeQuotient(int n)
{
    // No caller divides by zero; a 0 would crash the program, so it gives 0 instead.
    if (n == 0)
        return 0;
    return Q_INT64_C(34359738352) / n;
}

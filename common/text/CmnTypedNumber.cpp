/*
 * Reads typed whole or decimal numbers in two steps. Plain first rewrites the text as ASCII digits
 * with an optional leading minus and decimal point, and does all checking of signs, group
 * separators and the point. ReadWhole and ReadDecimal then convert that text with QByteArray's
 * parsers and sort the result into a number or one side of the range.
 */
#include "common/text/CmnTypedNumber.h"

#include <cmath>
#include <limits>

namespace
{
// Sets negative only when the character is a sign; the minus forms are ASCII, the locale's own and
// U+2212.
bool IsSign(QChar c, const QLocale& locale, bool& negative)
{
    if (c == QLatin1Char('-') || c == locale.negativeSign() || c == QChar(0x2212))
    {
        negative = true;
        return true;
    }
    if (c == QLatin1Char('+') || c == locale.positiveSign())
    {
        negative = false;
        return true;
    }
    return false;
}

// The text as plain ASCII ("-1234.5"), or empty where it is no number of its kind.
QByteArray Plain(const QString& typed, const QLocale& locale, bool fDecimal, bool& negative)
{
    const QString text = typed.trimmed();
    const QChar group = locale.groupSeparator();
    const QChar point = locale.decimalPoint();
    int i = 0;
    negative = false;
    // Only one leading sign is read; a second sign ends the whole part and fails the end check.
    if (i < text.size() && IsSign(text.at(i), locale, negative))
        ++i;

    QByteArray plain;
    plain.reserve(text.size() + 1);
    if (negative)
        plain.append('-');

    // The whole part: digits, grouped in thousands where it has group separators.
    int digitsInGroup = 0;
    int groups = 0;
    int wholeDigits = 0;
    for (; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c.isDigit())
        {
            // digitValue maps a decimal digit of any script to 0-9, so only ASCII reaches the
            // converters.
            plain.append(char('0' + c.digitValue()));
            ++digitsInGroup;
            ++wholeDigits;
            continue;
        }
        // A null separator, or one equal to the decimal point, never groups, so the character
        // falls through to the decimal-point check.
        if (c == group && !group.isNull() && group != point)
        {
            // The first group holds one to three digits, every later one three.
            if (digitsInGroup == 0 || digitsInGroup > 3 || (groups > 0 && digitsInGroup != 3))
                return QByteArray();
            ++groups;
            digitsInGroup = 0;
            continue;
        }
        break;
    }
    // The last group needs three digits as well, so "5," (0 after the comma) and "2,5" (1) end
    // here.
    if (groups > 0 && digitsInGroup != 3)
        return QByteArray();

    int fractionDigits = 0;
    if (i < text.size() && fDecimal && text.at(i) == point)
    {
        plain.append('.');
        for (++i; i < text.size() && text.at(i).isDigit(); ++i)
        {
            plain.append(char('0' + text.at(i).digitValue()));
            ++fractionDigits;
        }
    }
    // A leftover character, or no digit on either side of the point ("." or "-"), gives no number;
    // so does the empty text.
    if (i != text.size() || wholeDigits + fractionDigits == 0)
        return QByteArray();
    return plain;
}
}

CCmnTypedNumber CCmnTypedNumber::ReadWhole(const QString& text, const QLocale& locale)
{
    CCmnTypedNumber read;
    bool negative = false;
    const QByteArray plain = Plain(text, locale, false, negative);
    if (plain.isEmpty())
        return read;
    bool fOk = false;
    // Plain passes only digits and at most a leading minus.
    const qlonglong whole = plain.toLongLong(&fOk, 10);
    if (fOk)
    {
        read.m_kind = Number;
        read.m_whole = whole;
        read.m_value = double(whole);
        return read;
    }
    // Digits only, so the one reason left is more of them than 64 bits hold.
    read.m_kind = negative ? BelowRange : AboveRange;
    // For "-99999999999999999999" this gives BelowRange, Whole at the qint64 minimum and Value
    // -inf.
    read.m_whole = negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    read.m_value = negative ? -HUGE_VAL : HUGE_VAL;
    return read;
}

CCmnTypedNumber CCmnTypedNumber::ReadDecimal(const QString& text, const QLocale& locale)
{
    CCmnTypedNumber read;
    bool negative = false;
    const QByteArray plain = Plain(text, locale, true, negative);
    if (plain.isEmpty())
        return read;
    bool fOk = false;
    const double value = plain.toDouble(&fOk);
    if (fOk && std::isfinite(value))
    {
        read.m_kind = Number;
        read.m_value = value;
        // Whole truncates toward zero (2.7 gives 2, -2.7 gives -2) and is 0 from about 9.2e18 on,
        // below the qint64 limit.
        read.m_whole = std::fabs(value) < 9.2e18 ? qint64(value) : 0;
        return read;
    }
    // Whole stays 0 on this path, unlike in ReadWhole.
    read.m_kind = negative ? BelowRange : AboveRange;
    read.m_value = negative ? -HUGE_VAL : HUGE_VAL;
    return read;
}

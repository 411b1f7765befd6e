#pragma once

#include <QLocale>
#include <QString>

#include "common/text/CmnAppStartup.h"

// A number as the user typed it into a box, read whole, in the box's number format.
//
// Every box that takes a number reads it here, so that the same text gets the same
// answer in every box of its kind: a spin box, a number line edit, an editable
// drop-down, a field's limits and default, an import setting.
//
// What is read:
// - optional spaces around the text, then an optional sign ("-" or "+", or the
//   locale's own);
// - decimal digits of any script ("٣" is read as 3, everywhere);
// - the locale's group separator only where it groups thousands: "1,000" and
//   "12,345,678" are numbers; "2,5", "5,", ",5" and "1,0,0" are none;
// - in a decimal box, one decimal point of the locale, with digits on at least one
//   side of it ("2.5", "5.", ".5"); no group separator after it.
// Anything else is no number: an exponent ("1e3"), a hexadecimal prefix ("0x10"),
// "nan", "inf", a space inside the number ("4 0"), a decimal point in a whole-number
// box ("10.0"), the empty text.
//
// A number with more digits than the type holds (a whole number past 64 bits, a
// decimal past what a double holds) is no clamped number: it lies past every limit
// on the side of its sign, for the box to refuse with its limit.
class CCmnTypedNumber
{
public:
    enum EKind
    {
        NoNumber,
        Number,
        // Past what the type holds, below or above every limit.
        BelowRange,
        AboveRange
    };

    static CCmnTypedNumber ReadWhole(const QString& text, const QLocale& locale = CmnNumberLocale());
    static CCmnTypedNumber ReadDecimal(const QString& text, const QLocale& locale = CmnNumberLocale());

    EKind Kind() const { return m_kind; }
    // A number, or one past what the type holds: a box compares it with its limits.
    bool IsNumeric() const { return m_kind != NoNumber; }
    bool IsNumber() const { return m_kind == Number; }
    // The number; -inf or +inf where it lies past the type's range.
    double Value() const { return m_value; }
    // The whole number (ReadWhole); the nearest end of the 64-bit range where it
    // lies past it.
    qint64 Whole() const { return m_whole; }
    // Whether the number lies within [minimum, maximum]; false for no number.
    bool Within(double minimum, double maximum) const
    {
        return IsNumeric() && !(m_value < minimum) && !(m_value > maximum);
    }

private:
    EKind m_kind = NoNumber;
    double m_value = 0;
    qint64 m_whole = 0;
};

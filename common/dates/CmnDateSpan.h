#pragma once

#include <QString>
#include <QtGlobal>

#include "common/dates/CmnDate.h"

// A span of time in years, months and days (an age, the distance between two dates),
// packed into one word: days in bits 0-7, months in 8-15, years in 16-30. Day counts
// convert with 30-day months and 360-day years. The word 255 means no span.
class CCmnDateSpan
{
public:
    static constexpr quint32 NoneWord = 255;
    static constexpr quint32 LargestWord = 0x7FFF0B1D; // 32767 years, 11 months, 29 days
    static constexpr int MaxDays = 32768 * 360;         // first day count beyond the largest span

    CCmnDateSpan() = default;
    // A span of the given parts; none when a part is out of its range.
    static CCmnDateSpan FromParts(int years, int months, int days);
    static CCmnDateSpan None() { return CCmnDateSpan(); }

    quint32 Word() const { return m_word; }
    bool IsNone() const { return m_word == NoneWord; }
    int Years() const { return int((m_word >> 16) & 0x7FFF); }
    int Months() const { return int((m_word >> 8) & 0xFF); }
    int DayPart() const { return int(m_word & 0xFF); }

    // days + 30 x months + 360 x years; 0 for none.
    int Days() const;
    static CCmnDateSpan FromDays(int days);
    static CCmnDateSpan FromDays(qint64 days);
    static CCmnDateSpan Mean(const CCmnDateSpan& a, const CCmnDateSpan& b);
    // The span from the earlier to the later date, with the real month lengths.
    static CCmnDateSpan Between(const CCmnDate& a, const CCmnDate& b);

    // "3y 2m 5d", shortened by the precision; "<1y" or "<1m" for a span below it.
    QString ToString(ECmnDateSpanPrecision precision) const;
    // "12m", "3y", "7d", or a bare number in the default unit.
    static CCmnDateSpan FromString(const QString& text, ECmnDateSpanUnit defaultUnit);

    bool operator==(const CCmnDateSpan& other) const { return m_word == other.m_word; }
    bool operator!=(const CCmnDateSpan& other) const { return m_word != other.m_word; }

private:
    explicit CCmnDateSpan(quint32 word) : m_word(word) {}

    quint32 m_word = NoneWord;
};

// Display texts of the span units, span precisions and date periods; "??" for a value
// outside the enumeration.
QString CmnDateSpanUnitText(ECmnDateSpanUnit unit, bool plural);
QString CmnDateSpanPrecisionText(ECmnDateSpanPrecision precision);
QString CmnDatePeriodText(ECmnDatePeriod period, bool plural);

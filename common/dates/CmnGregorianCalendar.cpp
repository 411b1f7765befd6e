/*
 * Converts between proleptic Gregorian dates and day numbers, gives month lengths and leap years,
 * and reads and names the twelve months. DayNumber checks ranges and hands the arithmetic to
 * CmnDatePrivate. FromDayNumber inverts it with a closed formula that counts months from March, so
 * February's leap day ends its year. Years skip 0 in both directions. CCmnJulianCalendar reuses
 * MonthLength, MonthName and ParseMonthName from here.
 */
#include "common/dates/CmnGregorianCalendar.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDatePrivate.h"

namespace
{
const char* const g_longNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const g_shortNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const g_codes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const g_longForms[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                     "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Months are tried by their first letter (J, then A, then M, then the rest), so that
// a prefix is matched against the likeliest months first.
const int g_matchOrder[12] = {1, 6, 7, 4, 8, 3, 5, 2, 9, 10, 11, 12};

// ParseMonthName tries months only for a word that opens with an ASCII letter or, from U+0080 up,
// any Unicode letter. Digits and punctuation give 0 at once.
bool IsMonthWordLetter(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    return c.isLetter();
}
}

int CCmnGregorianCalendar::DayNumber(int day, int month, int year)
{
    // Year 0 and years before 4714 B.C. are refused here. The computed number must still lie
    // between 1 and CCmnDate::MaxDayNumber.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year == 0 || year < -4714)
        return 0;
    const qint64 jdn = CmnDatePrivate::GregorianDayNumber(day, month, year);
    if (jdn < 1 || jdn > CCmnDate::MaxDayNumber)
        return 0;
    return int(jdn);
}

void CCmnGregorianCalendar::FromDayNumber(qint64 dayNumber, int& day, int& month, int& year)
{
    if (dayNumber <= 0) {
        day = month = year = 0;
        return;
    }
    // For example, 2451545 gives c = 9934359, b = 67, d = 145863, e = 306 and m = 10. That is day
    // 1, month 1, year 6700 + 99 - 4800 + 1 = 2000. m counts months from March, so 10 and 11
    // (January, February) add one to the year.
    const qint64 c = 4 * dayNumber + 128179;
    const qint64 b = c / 146097;
    const qint64 d = ((c - 146097 * b) / 4) * 4 + 3;
    const qint64 e = (d % 1461) / 4;
    const qint64 m = (5 * e + 2) / 153;
    day = int(((5 * e + 2) % 153) / 5 + 1);
    month = int(m >= 10 ? m - 9 : m + 3);
    qint64 y = 100 * b + d / 1461 - 4800 + (m >= 10 ? 1 : 0);
    // An astronomical year of 0 or below becomes a B.C. year: 0 is -1 and -1 is -2.
    if (y <= 0)
        --y;
    year = int(y);
}

bool CCmnGregorianCalendar::IsLeapYear(int year)
{
    // B.C. years follow the astronomical count (1 B.C. is year 0, a leap year), so that
    // the months of a B.C. year fill exactly the days of that year.
    const qint64 y = CmnDatePrivate::AstronomicalYear(year);
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int CCmnGregorianCalendar::MonthLength(int month, int year)
{
    if (month < 1 || month > 12)
        return 0;
    // The masks are tested at bit 1 << month. 0x15AA has bits 1, 3, 5, 7, 8, 10 and 12 set, and
    // 0xA50 has bits 4, 6, 9 and 11, so only February reaches the leap test.
    if (0x15AA & (1 << month))
        return 31;
    if (0xA50 & (1 << month))
        return 30;
    return IsLeapYear(year) ? 29 : 28;
}

QString CCmnGregorianCalendar::MonthName(int month, bool longForm)
{
    if (month < 1 || month > 12)
        return QStringLiteral("?");
    return QLatin1String(longForm ? g_longNames[month - 1] : g_shortNames[month - 1]);
}

int CCmnGregorianCalendar::ParseMonthName(const QString& word, bool wholeWord, bool longForm)
{
    if (word.isEmpty() || !IsMonthWordLetter(word.at(0)))
        return 0;
    if (wholeWord) {
        // A whole word must equal a code (JAN) or, with longForm, a long form (JANUARY), exactly
        // and case-sensitively.
        const char* const* table = longForm ? g_longForms : g_codes;
        for (int month : g_matchOrder) {
            if (word == QLatin1String(table[month - 1]))
                return month;
        }
        return 0;
    }
    // Otherwise only the first three characters count: JANVIER reads as January, while Jan matches
    // nothing because the comparison is case-sensitive.
    const QStringRef prefix = word.leftRef(3);
    for (int month : g_matchOrder) {
        if (prefix == QLatin1String(g_codes[month - 1]))
            return month;
    }
    return 0;
}

int CCmnGregorianCalendar::ParseDay(const QString& word)
{
    return CmnDatePrivate::ParseGedcomDay(word);
}

int CCmnGregorianCalendar::ParseYear(const QString& word, bool* dualYear)
{
    return CmnDatePrivate::ParseGedcomYear(word, true, dualYear);
}

bool CCmnGregorianCalendar::FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed)
{
    return CmnDatePrivate::ReadGedcomWords(ECmnCalendar::Gregorian, out, words, index, consumed);
}

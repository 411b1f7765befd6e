/*
 * Converts between proleptic Julian dates and day numbers and tells Julian leap years. It reuses
 * the Gregorian month table, names and month parsing. DayNumber checks ranges before calling
 * CmnDatePrivate's Julian formula. FromDayNumber inverts it using 1461-day four-year blocks and
 * months counted from March, and like the Gregorian code skips year 0 on output.
 */
#include "common/dates/CmnJulianCalendar.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDatePrivate.h"
#include "common/dates/CmnGregorianCalendar.h"

int CCmnJulianCalendar::DayNumber(int day, int month, int year)
{
    if (day < 1 || day > 31 || month < 1 || month > 12 || year == 0 || year < -4713)
        return 0;
    const qint64 jdn = CmnDatePrivate::JulianDayNumber(day, month, year);
    if (jdn < 1 || jdn > CCmnDate::MaxDayNumber)
        return 0;
    return int(jdn);
}

void CCmnJulianCalendar::FromDayNumber(qint64 dayNumber, int& day, int& month, int& year)
{
    if (dayNumber <= 0) {
        day = month = year = 0;
        return;
    }
    // For example, 2451558 gives c = 9934563, d = 6799 and e = 1224 / 4 = 306, so m = 10. That is
    // 1 January of 6799 - 4800 + 1 = 2000.
    const qint64 c = 4 * dayNumber + 128331;
    const qint64 d = c / 1461;
    const qint64 e = (c % 1461) / 4;
    const qint64 m = (5 * e + 2) / 153;
    day = int(((5 * e + 2) % 153) / 5 + 1);
    month = int(m >= 10 ? m - 9 : m + 3);
    qint64 y = d - 4800 + (m >= 10 ? 1 : 0);
    if (y <= 0)
        --y;
    year = int(y);
}

bool CCmnJulianCalendar::IsLeapYear(int year)
{
    // Astronomical count for B.C. years: 1 B.C., 5 B.C., ... are leap years.
    return CmnDatePrivate::AstronomicalYear(year) % 4 == 0;
}

int CCmnJulianCalendar::MonthLength(int month, int year)
{
    // Only February follows the Julian rule. Other months use the Gregorian table, which ignores
    // the year for them and returns 0 outside 1 to 12.
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    return CCmnGregorianCalendar::MonthLength(month, year);
}

QString CCmnJulianCalendar::MonthName(int month, bool longForm)
{
    return CCmnGregorianCalendar::MonthName(month, longForm);
}

int CCmnJulianCalendar::ParseMonthName(const QString& word, bool wholeWord, bool longForm)
{
    return CCmnGregorianCalendar::ParseMonthName(word, wholeWord, longForm);
}

int CCmnJulianCalendar::ParseDay(const QString& word)
{
    return CmnDatePrivate::ParseGedcomDay(word);
}

int CCmnJulianCalendar::ParseYear(const QString& word)
{
    return CmnDatePrivate::ParseGedcomYear(word, false, nullptr);
}

bool CCmnJulianCalendar::FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed)
{
    return CmnDatePrivate::ReadGedcomWords(ECmnCalendar::Julian, out, words, index, consumed);
}

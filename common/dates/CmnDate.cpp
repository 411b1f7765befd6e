/*
 * Stores a date as a range of day numbers: m_first is the first day, the low bits of m_last hold
 * the last day, and the bits of m_last above CalendarShift hold the calendar kind. A first day of
 * 0 is the empty date. A single day, a whole month and a whole year are all ranges, because the
 * From builders read a day of 0 as the whole month and a month of 0 as the whole year. The
 * accessors turn stored day numbers back into day, month and year through the calendar classes.
 * Shifts, periods and labels go through day-month-year in the date's own calendar and rebuild the
 * range with FromDayMonthYear. In streams a date is a tag byte plus one or two words, and in
 * settings it is those bytes.
 */
#include "common/dates/CmnDate.h"

#include <QByteArray>
#include <QDataStream>

#include <atomic>

#include "common/dates/CmnDatePrivate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"
#include "common/dates/CmnJulianCalendar.h"
#include "common/text/CmnClock.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"
#include "common/text/CmnString.h"

namespace
{
// These values are written to streams, so they must not change or saved dates would no longer read
// back.
enum EStreamTag : qint8
{
    TagRange = 0,
    TagSingleDay = 2,
    TagEmpty = 3,
};

// Calendar kinds other than the five known ones convert like the Gregorian calendar.
ECmnCalendar ArithmeticOf(ECmnCalendar kind)
{
    switch (kind) {
    case ECmnCalendar::Hebrew:
    case ECmnCalendar::FrenchRepublican:
    case ECmnCalendar::Julian:
        return kind;
    // GregorianDualYear falls through to here, so it converts exactly like Gregorian.
    default:
        return ECmnCalendar::Gregorian;
    }
}

quint32 KindBits(ECmnCalendar kind)
{
    // Only the low 4 bits of the kind are kept, shifted above the day-number bits of m_last.
    return (quint32(int(kind)) & 0xFu) << CCmnDate::CalendarShift;
}
}

namespace CmnDatePrivate
{
qint64 GregorianDayNumber(qint64 day, qint64 month, qint64 year)
{
    // Months are counted from March: m is 0 for March and 11 for February, so the leap day falls
    // at the end of the counted year. a is 1 for January and February, which belong to the
    // previous counted year.
    const qint64 a = month < 3 ? 1 : 0;
    // A negative year gets 1 added, so -1 becomes 0; the input has no year 0.
    const qint64 y = year + (year < 0 ? 1 : 0) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    // Worked example for 1 January 2000: a=1, y=6799 and m=10, so the result is 1 + 306 + 2447124
    // + 36159 - 32045 = 2451545.
    return day + (153 * m + 2) / 5 + (y / 100) * 146097 / 4 + (y % 100) * 1461 / 4 - 32045;
}

qint64 JulianDayNumber(qint64 day, qint64 month, qint64 year)
{
    const qint64 a = month < 3 ? 1 : 0;
    const qint64 y = year + (year < 0 ? 1 : 0) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    // Same shape with a plain four-year leap cycle. 1 January 2000 Julian gives 1 + 306 + 2483334
    // - 32083 = 2451558, which is 13 days after the Gregorian 1 January 2000.
    return day + (153 * m + 2) / 5 + (y * 1461) / 4 - 32083;
}
}

// ---------------------------------------------------------------------------------------
// Construction

CCmnDate CCmnDate::FromDayNumbers(qint32 first, qint32 last, ECmnCalendar kind)
{
    CCmnDate date;
    // Day numbers out of range give the empty date rather than a cut-down range.
    date.SetCheckedRange(first, last, kind);
    return date;
}

void CCmnDate::SetRange(qint64 first, qint64 last, ECmnCalendar kind)
{
    // Unchecked: first is cut to 32 bits and last to the day-number bits. Callers that cannot
    // guarantee the range use SetCheckedRange.
    m_first = qint32(first);
    m_last = (quint32(last) & DayNumberMask) | KindBits(kind);
}

bool CCmnDate::SetCheckedRange(qint64 first, qint64 last, ECmnCalendar kind)
{
    // A day number that does not fit the 28 bits of the last word is refused, never cut.
    if (first < 1 || last < first || last > MaxDayNumber) {
        // A refused range also empties the date, so the object never keeps an earlier value after
        // a failed build.
        SetEmpty();
        return false;
    }
    SetRange(first, last, kind);
    return true;
}

CCmnDate CCmnDate::FromDayMonthYear(ECmnCalendar kind, int day, int month, int year)
{
    CCmnDate date;
    switch (kind) {
    case ECmnCalendar::Julian: date.FromJulian(day, month, year); break;
    case ECmnCalendar::FrenchRepublican: date.FromFrenchRepublican(day, month, year); break;
    case ECmnCalendar::Hebrew: date.FromHebrew(day, month, year); break;
    // Every other kind, including unknown ones, builds a Gregorian date; only GregorianDualYear
    // keeps its own kind.
    default: date.FromGregorian(day, month, year, kind == ECmnCalendar::GregorianDualYear); break;
    }
    return date;
}

bool CCmnDate::FromGregorian(int day, int month, int year, bool dualYear)
{
    // The date is emptied first, so each refusal below leaves an empty date rather than the
    // previous value.
    SetEmpty();
    const ECmnCalendar kind = dualYear ? ECmnCalendar::GregorianDualYear : ECmnCalendar::Gregorian;
    if (year == 0)
        return false;
    if (month == 0) {
        if (year < -4713)
            return false;
        // Skips the missing year 0: year -1 ends on the day before 1 January of year 1.
        const qint64 next = year == -1 ? 1 : qint64(year) + 1;
        return SetCheckedRange(CmnDatePrivate::GregorianDayNumber(1, 1, year),
                               CmnDatePrivate::GregorianDayNumber(1, 1, next) - 1, kind);
    }
    if (month < 1 || month > 12 || year < -4714)
        return false;
    if (day == 0) {
        // Year -4714 is accepted only for December. GregorianDayNumber(1, 12, -4714) is 7, while
        // November would start at -23, below day number 1.
        if (year == -4714 && month != 12)
            return false;
        const qint64 first = CmnDatePrivate::GregorianDayNumber(1, month, year);
        // The last day is the first day plus the month's length minus one; a 31-day month starting
        // at 2451545 ends at 2451575.
        return SetCheckedRange(first, first + CCmnGregorianCalendar::MonthLength(month, year) - 1, kind);
    }
    // A day number that does not fit the range is refused by SetCheckedRange below.
    const int jdn = CCmnGregorianCalendar::DayNumber(day, month, year);
    return SetCheckedRange(jdn, jdn, kind);
}

bool CCmnDate::FromJulian(int day, int month, int year)
{
    SetEmpty();
    if (year == 0)
        return false;
    if (month == 0) {
        if (year < -4712)
            return false;
        const qint64 y = CmnDatePrivate::AstronomicalYear(year);
        // The year's last day is one before the next year's first day, found by the same formula
        // with y + 1. For an AstronomicalYear result of 2000 the first day is 2451558, the same as
        // JulianDayNumber(1, 1, 2000).
        return SetCheckedRange((1461 * (y + 4799)) / 4 - 31776, (1461 * (y + 4800)) / 4 - 31777, ECmnCalendar::Julian);
    }
    if (month < 1 || month > 12 || year < -4713)
        return false;
    if (day == 0) {
        // JulianDayNumber(1, 1, -4713) is 0, below the first valid day number, so that month is
        // refused. February of -4713 starts at 31.
        if (year == -4713 && month == 1)
            return false;
        const qint64 first = CmnDatePrivate::JulianDayNumber(1, month, year);
        return SetCheckedRange(first, first + CCmnJulianCalendar::MonthLength(month, year) - 1, ECmnCalendar::Julian);
    }
    const int jdn = CCmnJulianCalendar::DayNumber(day, month, year);
    return SetCheckedRange(jdn, jdn, ECmnCalendar::Julian);
}

bool CCmnDate::FromFrenchRepublican(int day, int month, int year)
{
    SetEmpty();
    // Only years 1 to 14 are accepted, and other years are refused before any arithmetic.
    if (year < 1 || year > 14)
        return false;
    const qint64 base = (1461 * qint64(year)) / 4;
    if (month == 0)
        return SetCheckedRange(base + 2375475, base + 2375839 + (year % 4 == 3 ? 1 : 0), ECmnCalendar::FrenchRepublican);
    if (month < 1 || month > 13)
        return false;
    if (day == 0) {
        // Each month starts 30 days after the one before it, counted from the year base.
        const qint64 first = 1 + 30 * month + base + 2375444;
        return SetCheckedRange(first, first + CCmnFrenchRepublicanCalendar::MonthLength(month, year) - 1,
                               ECmnCalendar::FrenchRepublican);
    }
    const int jdn = CCmnFrenchRepublicanCalendar::DayNumber(day, month, year);
    return SetCheckedRange(jdn, jdn, ECmnCalendar::FrenchRepublican);
}

bool CCmnDate::FromHebrew(int day, int month, int year)
{
    SetEmpty();
    if (year < 1)
        return false;
    // YearStart results are shifted by DayNumberOffset before use, while DayNumber results are
    // used as they are.
    const qint64 offset = CCmnHebrewCalendar::DayNumberOffset;
    if (month == 0) {
        return SetCheckedRange(CCmnHebrewCalendar::YearStart(year).tishri + offset,
                               CCmnHebrewCalendar::YearStart(qint64(year) + 1).tishri + offset - 1,
                               ECmnCalendar::Hebrew);
    }
    if (day == 0) {
        const int first = CCmnHebrewCalendar::DayNumber(1, month, year);
        // A first day of 0 means DayNumber did not accept the month, so the whole-month build is
        // refused.
        if (first == 0)
            return false;
        qint64 last = 0;
        // Month 13 ends before the next year's start. Month 6 ends before month 7 when
        // IsLeapYear(year) holds and before month 8 otherwise. Any other month ends before month +
        // 1.
        if (month == 13)
            last = CCmnHebrewCalendar::YearStart(qint64(year) + 1).tishri + offset - 1;
        else if (month == 6)
            last = qint64(CCmnHebrewCalendar::DayNumber(1, CCmnHebrewCalendar::IsLeapYear(year) ? 7 : 8, year)) - 1;
        else
            last = qint64(CCmnHebrewCalendar::DayNumber(1, month + 1, year)) - 1;
        return SetCheckedRange(first, last, ECmnCalendar::Hebrew);
    }
    const int jdn = CCmnHebrewCalendar::DayNumber(day, month, year);
    return SetCheckedRange(jdn, jdn, ECmnCalendar::Hebrew);
}

void CCmnDate::DayNumberToDmy(ECmnCalendar kind, qint64 dayNumber, int& day, int& month, int& year)
{
    // Day number 0 is the empty date's first day, so it maps to all zeros without calling a
    // calendar.
    if (dayNumber == 0) {
        day = month = year = 0;
        return;
    }
    switch (ArithmeticOf(kind)) {
    case ECmnCalendar::Hebrew: CCmnHebrewCalendar::FromDayNumber(dayNumber, day, month, year); break;
    case ECmnCalendar::FrenchRepublican: CCmnFrenchRepublicanCalendar::FromDayNumber(dayNumber, day, month, year); break;
    case ECmnCalendar::Julian: CCmnJulianCalendar::FromDayNumber(dayNumber, day, month, year); break;
    default: CCmnGregorianCalendar::FromDayNumber(dayNumber, day, month, year); break;
    }
}

int CCmnDate::DayNumberOf(ECmnCalendar kind, int day, int month, int year)
{
    switch (ArithmeticOf(kind)) {
    case ECmnCalendar::Hebrew: return CCmnHebrewCalendar::DayNumber(day, month, year);
    case ECmnCalendar::FrenchRepublican: return CCmnFrenchRepublicanCalendar::DayNumber(day, month, year);
    case ECmnCalendar::Julian: return CCmnJulianCalendar::DayNumber(day, month, year);
    default: return CCmnGregorianCalendar::DayNumber(day, month, year);
    }
}

CCmnDate CCmnDate::Today()
{
    // Today always comes back as a single Gregorian day, never dual-year.
    const QDate today = CmnToday();
    CCmnDate date;
    date.FromGregorian(today.day(), today.month(), today.year(), false);
    return date;
}

CCmnDate CCmnDate::RebuildInOwnCalendar(int day, int month, int year) const
{
    // Keeps the date's own kind, so a dual-year or Hebrew date is rebuilt in the same calendar.
    return FromDayMonthYear(Calendar(), day, month, year);
}

CCmnDate& CCmnDate::ToMonth()
{
    if (IsEmpty())
        return *this;
    int d = 0, m = 0, y = 0;
    // Only the first day counts, so a range from 30 January to 2 February becomes all of January.
    DayNumberToDmy(Calendar(), m_first, d, m, y);
    *this = RebuildInOwnCalendar(0, m, y);
    return *this;
}

CCmnDate& CCmnDate::ToYear()
{
    if (IsEmpty())
        return *this;
    int d = 0, m = 0, y = 0;
    // A range that crosses a year end becomes the whole year it starts in.
    DayNumberToDmy(Calendar(), m_first, d, m, y);
    *this = RebuildInOwnCalendar(0, 0, y);
    return *this;
}

// ---------------------------------------------------------------------------------------
// Accessors

void CCmnDate::SetCalendar(ECmnCalendar kind)
{
    // Only the kind bits change. The day numbers stay the same, so the same days are read in the
    // new calendar.
    m_last = (m_last & DayNumberMask) | KindBits(kind);
}

int CCmnDate::FirstYear(ECmnCalendar calendar) const
{
    // The calendar to read in is a parameter and may differ from the date's own kind.
    if (IsEmpty())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, m_first, d, m, y);
    return y;
}

int CCmnDate::LastYear(ECmnCalendar calendar) const
{
    if (IsEmpty())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, LastDayNumber(), d, m, y);
    return y;
}

int CCmnDate::FirstMonth(ECmnCalendar calendar) const
{
    // Returns 0 when HasMonth says the date has no month.
    if (IsEmpty() || !HasMonth())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, m_first, d, m, y);
    return m;
}

int CCmnDate::LastMonth(ECmnCalendar calendar) const
{
    if (IsEmpty() || !HasMonth())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, LastDayNumber(), d, m, y);
    return m;
}

int CCmnDate::FirstDay(ECmnCalendar calendar) const
{
    // Day accessors answer only for a single day; any longer range gives 0 for both first and last
    // day.
    if (IsEmpty() || !IsSingleDay())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, m_first, d, m, y);
    return d;
}

int CCmnDate::LastDay(ECmnCalendar calendar) const
{
    if (IsEmpty() || !IsSingleDay())
        return 0;
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, LastDayNumber(), d, m, y);
    return d;
}

qint64 CCmnDate::DaysUntil(const CCmnDate& later) const
{
    // Returns -1 when either date is empty. Otherwise it is later's first day minus this date's
    // last day: this ending at 100 and later starting at 105 gives 5, and overlapping ranges give
    // 0 or less.
    if (IsEmpty() || later.IsEmpty())
        return -1;
    return qint64(later.m_first) - LastDayNumber();
}

double CCmnDate::DecimalYear() const
{
    if (IsEmpty())
        return 0.0;
    // The middle day is used, truncated, so a whole-year date lands near mid-year. For the single
    // day 1 January 2000 Gregorian, middle and s are both 2451545, so the result is 2000.0.
    const qint64 middle = (qint64(m_first) + LastDayNumber()) / 2;
    const ECmnCalendar kind = Calendar();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(kind, middle, d, m, y);
    const qint64 s = DayNumberOf(kind, 1, 1, y);
    // The year after -1 is 1. The result is 0 when either year start is refused or the year has no
    // length.
    const qint64 n = DayNumberOf(kind, 1, 1, y == -1 ? 1 : y + 1);
    if (s == 0 || n == 0 || n == s)
        return 0.0;
    return y + double(middle - s) / double(n - s);
}

// ---------------------------------------------------------------------------------------
// Shifts

bool CCmnDate::AddDays(int n)
{
    // An empty date is left as it is and counts as success.
    if (IsEmpty())
        return true;
    const qint64 first = qint64(m_first) + n;
    const qint64 last = qint64(LastDayNumber()) + n;
    // The shift is refused as a whole, leaving the date unchanged, when either end would leave 1
    // to MaxDayNumber. That check keeps the unchecked SetRange below in range.
    if (first < 1 || last > MaxDayNumber || last < 1)
        return false;
    SetRange(first, last, Calendar());
    return true;
}

namespace
{
// Whole days of a shift in months or years, truncated toward zero; false when the
// shift is longer than any range of day numbers.
bool ShiftDays(double days, int& out)
{
    // Bounds the double before the int cast, whose result would otherwise be undefined for values
    // outside int.
    if (days > CCmnDate::MaxDayNumber || days < -double(CCmnDate::MaxDayNumber))
        return false;
    // int() truncates toward zero: 91.3125 becomes 91 and -30.4375 becomes -30.
    out = int(days);
    return true;
}
}

bool CCmnDate::AddMonths(int n)
{
    int days = 0;
    if (IsEmpty())
        return true;
    // A month counts as 365.25 / 12 = 30.4375 days, so three months shift by 91 days; the day of
    // the month is not kept.
    return ShiftDays(double(n) * 30.4375, days) && AddDays(days);
}

bool CCmnDate::AddYears(int n)
{
    int days = 0;
    if (IsEmpty())
        return true;
    // A year counts as 365.25 days, so four years shift by exactly 1461 days and one year by 365.
    return ShiftDays(double(n) * 365.25, days) && AddDays(days);
}

void CCmnDate::Normalise()
{
    const ECmnCalendar kind = Calendar();
    const qint64 first = m_first;
    const qint64 last = LastDayNumber();
    // Leaves an empty date that keeps its calendar kind.
    if (first == 0 || last == 0 || first < 0 || first > MaxDayNumber) {
        // A first word that cannot be a day number of this value is not a date.
        m_first = 0;
        m_last = KindBits(kind);
        return;
    }
    if (last < first)
        SetRange(last, first, kind);
}

// ---------------------------------------------------------------------------------------
// Periods

void CCmnDate::RoundDmyToPeriod(ECmnDatePeriod period, int& day, int& month, int& year)
{
    day = 0;
    // The day is always cleared. The month survives only for Quarter and Month, so every other
    // period ends up as a whole year.
    if (period != ECmnDatePeriod::Quarter && period != ECmnDatePeriod::Month)
        month = 0;
    switch (period) {
    // Integer division truncates toward zero, so 1987 rounds to 1900 and -1987 to -1900.
    case ECmnDatePeriod::Century: year = (year / 100) * 100; break;
    case ECmnDatePeriod::Decade: year = (year / 10) * 10; break;
    case ECmnDatePeriod::HalfDecade: year = (year / 5) * 5; break;
    case ECmnDatePeriod::Quarter:
        if (month >= 1)
            month -= (month - 1) % 3;
        break;
    default: break;
    }
}

void CCmnDate::StepDmyByPeriod(ECmnDatePeriod period, int& day, int& month, int& year)
{
    Q_UNUSED(day)
    switch (period) {
    case ECmnDatePeriod::Century: year += 100; break;
    case ECmnDatePeriod::Decade: year += 10; break;
    case ECmnDatePeriod::HalfDecade: year += 5; break;
    case ECmnDatePeriod::Year: year += 1; break;
    case ECmnDatePeriod::Quarter: month += 3; break;
    case ECmnDatePeriod::Month: month += 1; break;
    }
    // The year rolls over at 13, so month 12 plus one and quarter start 10 plus three both give
    // January of the next year.
    if (month >= 13) {
        month = 1;
        year += 1;
    }
}

CCmnDate CCmnDate::PeriodStart(ECmnDatePeriod period) const
{
    if (IsEmpty())
        return CCmnDate();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(Calendar(), m_first, d, m, y);
    RoundDmyToPeriod(period, d, m, y);
    // Century, decade and half-decade starts are rebuilt as one whole year, not the whole period:
    // 15 March 1987 with Decade gives all of 1980.
    return RebuildInOwnCalendar(0, m, y);
}

CCmnDate CCmnDate::NextPeriodStart(ECmnDatePeriod period) const
{
    if (IsEmpty())
        return CCmnDate();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(Calendar(), m_first, d, m, y);
    switch (period) {
    // From 1987, Century gives 2000, Decade gives 1990, and HalfDecade also gives 1990 because
    // 1987 % 5 is 2.
    case ECmnDatePeriod::Century: y = y - y % 100 + 100; m = 0; break;
    case ECmnDatePeriod::Decade: y = y - y % 10 + 10; m = 0; break;
    case ECmnDatePeriod::HalfDecade: y = y - y % 5 + 5; m = 0; break;
    case ECmnDatePeriod::Year: y += 1; m = 0; break;
    // Quarter: month 5 gives 4 + 3 = 7, and month 11 gives 13, which wraps below to January of the
    // next year.
    case ECmnDatePeriod::Quarter: m = m - (m - 1) % 3 + 3; break;
    case ECmnDatePeriod::Month: m += 1; break;
    }
    if (m > 12) {
        m = 1;
        y += 1;
    }
    return RebuildInOwnCalendar(0, m, y);
}

QString CCmnDate::PeriodLabel(ECmnDatePeriod period, ECmnCalendar calendar) const
{
    // Only period values 0 to 5 are labelled; anything else gives an empty string.
    if (IsEmpty() || int(period) < 0 || int(period) > 5)
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, m_first, d, m, y);
    // A date without a month is labelled by its year instead.
    if ((period == ECmnDatePeriod::Quarter || period == ECmnDatePeriod::Month) && !HasMonth())
        period = ECmnDatePeriod::Year;
    QString shortName, longName;
    switch (period) {
    case ECmnDatePeriod::Century: return CmnIntToString((y / 100) * 100) + QStringLiteral("-99");
    case ECmnDatePeriod::Decade: return CmnIntToString((y / 10) * 10) + QStringLiteral("-9");
    case ECmnDatePeriod::HalfDecade:
        // 1987 gives "1985-9" and 1982 gives "1980-4": a half-decade in the upper half ends in 9
        // and one in the lower half ends in 4.
        return CmnIntToString((y / 5) * 5) + (y % 10 > 4 ? QStringLiteral("-9") : QStringLiteral("-4"));
    case ECmnDatePeriod::Year: return CmnIntToString(y);
    case ECmnDatePeriod::Quarter: {
        QString lastShort;
        // In a 12-month calendar month 10 pairs with 12 and month 11 with 1. In the Hebrew and
        // French Republican calendars month 12 pairs with 1.
        MonthNames(calendar, m, shortName, longName);
        // The month two later wraps past the year's end (Nov-Jan), so that any month
        // gets a label and not a question mark.
        const int lastMonth = calendar == ECmnCalendar::Hebrew || calendar == ECmnCalendar::FrenchRepublican
                                  ? (m + 1) % 13 + 1
                                  : (m + 1) % 12 + 1;
        MonthNames(calendar, lastMonth, lastShort, longName);
        return shortName + QLatin1Char('-') + lastShort + QLatin1Char(' ') + CmnIntToString(y);
    }
    case ECmnDatePeriod::Month:
        MonthNames(calendar, m, shortName, longName);
        return shortName + QLatin1Char(' ') + CmnIntToString(y);
    }
    return QString();
}

int CCmnDate::ApproxDays(ECmnDateSpanUnit unit, int count)
{
    switch (unit) {
    // Six months give 182 days, which is 182.625 truncated.
    case ECmnDateSpanUnit::Months: return int(double(count) * 365.25 / 12);
    case ECmnDateSpanUnit::Years: return int(double(count) * 365.25);
    default: return count;
    }
}

// ---------------------------------------------------------------------------------------
// Stream and settings

void CCmnDate::Save(QDataStream& stream) const
{
    // Three layouts: an empty date writes only the tag. A single day writes only m_last, because
    // the first day equals its day bits and the kind bits ride along. A range writes both words.
    if (m_first == 0) {
        stream << qint8(TagEmpty);
    } else if (m_first == LastDayNumber()) {
        stream << qint8(TagSingleDay) << qint32(m_last);
    } else {
        stream << qint8(TagRange) << qint32(m_first) << qint32(m_last);
    }
}

bool CCmnDate::Load(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return Load(reader);
}

bool CCmnDate::Load(CCmnDataReader& stream)
{
    qint8 tag = -1;
    stream >> tag;
    // Each read checks the status before its value is used, so a short stream fails without
    // changing the date.
    if (stream.status() != QDataStream::Ok)
        return false;
    switch (tag) {
    case TagEmpty:
        SetEmpty();
        break;
    case TagSingleDay: {
        qint32 last = 0;
        stream >> last;
        if (stream.status() != QDataStream::Ok)
            return false;
        m_last = quint32(last);
        // The first day is rebuilt from the day bits of the stored word, the part Save left out.
        m_first = qint32(m_last & DayNumberMask);
        break;
    }
    case TagRange: {
        qint32 first = 0, last = 0;
        stream >> first >> last;
        if (stream.status() != QDataStream::Ok)
            return false;
        m_first = first;
        m_last = quint32(last);
        break;
    }
    default:
        // An unknown tag fails and leaves the date unchanged.
        return false;
    }
    // A first day of 0 is the empty date whatever else the words hold; made plainly
    // empty here so that it saves and reads back as the same value.
    if (m_first == 0)
        SetEmpty();
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CCmnDate& date)
{
    date.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnDate& date)
{
    // The stream is marked corrupt only when Load failed while the stream was still OK, as with an
    // unknown tag. A stream that already ran short keeps its own status.
    if (!date.Load(stream) && stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

namespace
{
// Atomic, so the flag can be read from any thread without a data race.
std::atomic<bool> g_dateStreamOperators{false};
}

void CmnRegisterDateMetaType()
{
    qRegisterMetaTypeStreamOperators<CCmnDate>("CCmnDate");
    // Set after registering, so a true result means the stream operators are already in place.
    g_dateStreamOperators = true;
}

bool CmnDateMetaTypeRegistered()
{
    return g_dateStreamOperators;
}

void CCmnDate::MonthNames(ECmnCalendar calendar, int month, QString& shortName, QString& longName)
{
    switch (calendar) {
    case ECmnCalendar::Hebrew:
        shortName = CCmnHebrewCalendar::MonthName(month, false);
        longName = CCmnHebrewCalendar::MonthName(month, true);
        break;
    case ECmnCalendar::FrenchRepublican:
        shortName = CCmnFrenchRepublicanCalendar::MonthName(month, false);
        longName = CCmnFrenchRepublicanCalendar::MonthName(month, true);
        break;
    // Julian and every other kind use the Gregorian month names.
    default:
        shortName = CCmnGregorianCalendar::MonthName(month, false);
        longName = CCmnGregorianCalendar::MonthName(month, true);
        break;
    }
}

bool CCmnDate::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    // Fails, leaving the date unchanged, when the bytes do not hold a complete tagged value.
    return Load(stream);
}

void CCmnDate::ExchangeSettings(CCmnSettingsExchanger& exchanger, const CCmnDate& defaultValue)
{
    if (exchanger.fSave) {
        QByteArray bytes;
        {
            // The stream's scope ends before the bytes go to the exchanger, so everything written
            // is in them.
            auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
            Save(stream);
        }
        exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    QByteArray bytes;
    exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
    CCmnDate loaded;
    // Bytes that do not load give defaultValue rather than an empty date.
    if (loaded.FromByteArray(bytes))
        *this = loaded;
    else
        *this = defaultValue;
}

// The Gregorian, Julian and French republican calendars: day numbers both ways over
// whole ranges of days, checked against independent references (the toolkit's own
// Gregorian and Julian calendars, a day-by-day count for the French republican one),
// and the ranges the builders make for days, months and years.

#include "support/VorlinTest.h"

#include <QCalendar>

#include "common/dates/CmnDate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnJulianCalendar.h"

namespace
{
// The last day number that the toolkit's references are asked about: every day from
// day 1 to the end of the year 2300.
constexpr qint64 ReferenceEnd = 2561400;
}

class CCmnCalendarsTest : public QObject
{
    Q_OBJECT
private slots:
    void gregorianAgreesWithReferenceDayByDay();
    void gregorianMonthsAndYearsTileTheDays();
    void gregorianBuilders_data();
    void gregorianBuilders();
    void julianAgreesWithReferenceDayByDay();
    void julianMonthsAndYearsTileTheDays();
    void julianBuilders_data();
    void julianBuilders();
    void frenchRepublicanEveryDay();
    void frenchRepublicanBuilders_data();
    void frenchRepublicanBuilders();
    void dayNumbersBeyondTwentyEightBitsAreRefused();
    void dayNumberToDmyDispatchesOnKind_data();
    void dayNumberToDmyDispatchesOnKind();
    void fromDayMonthYearDispatchesOnKind();
    void hugeAndNegativeInputsAreRefused();
};

// The check converts a day number to day, month and year, compares them with QDate's proleptic
// Gregorian reading of the same Julian day, then converts back; it logs and returns false at the
// first mismatch so QVERIFY stops on the failing day.
void CCmnCalendarsTest::gregorianAgreesWithReferenceDayByDay()
{
    auto check = [](qint64 jdn) {
        int d = 0, m = 0, y = 0;
        CCmnGregorianCalendar::FromDayNumber(jdn, d, m, y);
        const QDate reference = QDate::fromJulianDay(jdn);
        if (d != reference.day() || m != reference.month() || y != reference.year()) {
            qWarning("day %lld: %d/%d/%d, expected %d/%d/%d", jdn, d, m, y, reference.day(), reference.month(),
                     reference.year());
            return false;
        }
        if (CCmnGregorianCalendar::DayNumber(d, m, y) != jdn) {
            qWarning("day %lld does not convert back", jdn);
            return false;
        }
        return true;
    };
    // Two ranges are walked: every day from day 1 to ReferenceEnd, then the last 100001 day
    // numbers up to CCmnDate::MaxDayNumber, so the largest values a date can hold are covered too.
    for (qint64 jdn = 1; jdn <= ReferenceEnd; ++jdn)
        QVERIFY(check(jdn));
    for (qint64 jdn = CCmnDate::MaxDayNumber - 100000; jdn <= CCmnDate::MaxDayNumber; ++jdn)
        QVERIFY(check(jdn));
}

void CCmnCalendarsTest::gregorianMonthsAndYearsTileTheDays()
{
    // Every whole month starts the day after the previous one ends, and the months of
    // a year fill exactly that year (B.C. years included).
    qint64 expectedFirst = CCmnGregorianCalendar::DayNumber(1, 1, -4713);
    for (int year = -4713; year <= 2300; ++year) {
        // Year 0 is refused by the builders, so it is skipped and year -1 is followed directly by
        // year 1.
        if (year == 0)
            continue;
        CCmnDate whole;
        // Day 0 with month 0 builds the whole year, whose first day must be where the previous
        // year's December ended.
        if (!whole.FromGregorian(0, 0, year, false) || whole.FirstDayNumber() != expectedFirst)
            QFAIL(qPrintable(QStringLiteral("year %1").arg(year)));
        for (int month = 1; month <= 12; ++month) {
            CCmnDate m;
            // SpanDays is last minus first, so SpanDays()+1 is the number of days; February 2000,
            // for example, spans 28 and holds 29 days.
            if (!m.FromGregorian(0, month, year, false) || m.FirstDayNumber() != expectedFirst
                || m.SpanDays() + 1 != CCmnGregorianCalendar::MonthLength(month, year)
                || m.FirstDayNumber() != QDate(year, month, 1).toJulianDay())
                QFAIL(qPrintable(QStringLiteral("month %1 of %2").arg(month).arg(year)));
            expectedFirst = m.LastDayNumber() + 1;
        }
        // After the twelve months expectedFirst is one past December's last day, which must also
        // be one past the whole year's last day.
        QCOMPARE(qint64(whole.LastDayNumber()) + 1, expectedFirst);
    }
}

void CCmnCalendarsTest::gregorianBuilders_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // 0: invalid

    // In each row a last of 0 means the builder must fail and leave both day numbers at 0;
    // otherwise first and last bound the built range inclusively, e.g. whole 1987 is 2447161 -
    // 2446797 + 1 = 365 days.
    QTest::newRow("1 Jan 2000") << 1 << 1 << 2000 << 2451545 << 2451545;
    QTest::newRow("whole 1987") << 0 << 0 << 1987 << 2446797 << 2447161;
    // February 1900 gives 2415079 - 2415052 + 1 = 28 days, as 1900 is not a Gregorian leap year;
    // February 2000 gives 29.
    QTest::newRow("Feb 1900 (28 days)") << 0 << 2 << 1900 << 2415052 << 2415079;
    QTest::newRow("Feb 2000 (29 days)") << 0 << 2 << 2000 << 2451576 << 2451604;
    QTest::newRow("25 Nov 4714 B.C. is day 1") << 25 << 11 << -4714 << 1 << 1;
    // A day before day 1, and any month or year containing one, is refused rather than cut short;
    // December 4714 B.C., days 7 to 37, is the first whole month that fits.
    QTest::newRow("24 Nov 4714 B.C.") << 24 << 11 << -4714 << 0 << 0;
    QTest::newRow("whole 4714 B.C.") << 0 << 0 << -4714 << 0 << 0;
    QTest::newRow("Nov 4714 B.C.") << 0 << 11 << -4714 << 0 << 0;
    QTest::newRow("Dec 4714 B.C.") << 0 << 12 << -4714 << 7 << 37;
    // A day past the month's end but not above 31 rolls forward: 31 April 2001 becomes 1 May, and
    // 30 February 2001 becomes 2 March (2451971); day 32 is refused.
    QTest::newRow("31 April rolls into May") << 31 << 4 << 2001 << 2452031 << 2452031;
    QTest::newRow("30 February rolls into March") << 30 << 2 << 2001 << 2451971 << 2451971;
    QTest::newRow("year 0") << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("all zero") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("month 13") << 1 << 13 << 2000 << 0 << 0;
    QTest::newRow("day 32") << 32 << 1 << 2000 << 0 << 0;
    // Whole 1 B.C. runs 1721060 to 1721425, 366 days; dayNumberToDmyDispatchesOnKind_data reads
    // 1721425 as 31 December 1 B.C.
    QTest::newRow("whole 1 B.C. runs into 1 A.D.") << 0 << 0 << -1 << 1721060 << 1721425;
    QTest::newRow("15 Oct 1582") << 15 << 10 << 1582 << 2299161 << 2299161;
    QTest::newRow("month ignores no day") << 0 << 12 << 1999 << 2451514 << 2451544;
    // With month 0 the day is ignored, so 17/0/1987 builds the same whole year as 0/0/1987.
    QTest::newRow("whole year ignores the day") << 17 << 0 << 1987 << 2446797 << 2447161;
}

void CCmnCalendarsTest::gregorianBuilders()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, first);
    QFETCH(int, last);
    CCmnDate date;
    // The date is filled first so that a failing call below has to empty it visibly.
    date.FromGregorian(3, 3, 2003, false); // the builder empties first
    // The builder returns true exactly for rows with a nonzero last day.
    QCOMPARE(date.FromGregorian(day, month, year, false), last != 0);
    QCOMPARE(date.FirstDayNumber(), first);
    QCOMPARE(date.LastDayNumber(), last);
    if (last != 0) {
        QCOMPARE(date.Calendar(), ECmnCalendar::Gregorian);
        // The dual-year flag changes only the calendar kind to GregorianDualYear; the first day
        // number stays the same.
        QVERIFY(date.FromGregorian(day, month, year, true));
        QCOMPARE(date.Calendar(), ECmnCalendar::GregorianDualYear);
        QCOMPARE(date.FirstDayNumber(), first);
    } else {
        QVERIFY(date.IsEmpty());
        // An empty date must also have a zero LastWord, not just zero day numbers.
        QCOMPARE(date.LastWord(), 0u);
    }
}

void CCmnCalendarsTest::julianAgreesWithReferenceDayByDay()
{
    const QCalendar julian(QCalendar::System::Julian);
    auto check = [&julian](qint64 jdn) {
        int d = 0, m = 0, y = 0;
        CCmnJulianCalendar::FromDayNumber(jdn, d, m, y);
        // QCalendar's Julian system reads the same QDate to give the reference parts.
        const QCalendar::YearMonthDay reference = julian.partsFromDate(QDate::fromJulianDay(jdn));
        if (d != reference.day || m != reference.month || y != reference.year) {
            qWarning("day %lld: %d/%d/%d, expected %d/%d/%d", jdn, d, m, y, reference.day, reference.month,
                     reference.year);
            return false;
        }
        if (CCmnJulianCalendar::DayNumber(d, m, y) != jdn) {
            qWarning("day %lld does not convert back", jdn);
            return false;
        }
        return true;
    };
    // Every day follows the one before it and converts back; every 13th day is also
    // compared with the reference (the toolkit's Julian calendar is slow, and does not
    // reach the largest day numbers at all).
    auto walk = [&check](qint64 from, qint64 to, bool reference) {
        int pd = 0, pm = 0, py = 0;
        // The previous date is seeded from the day before from, so the first day of the walk is
        // checked against it as well.
        CCmnJulianCalendar::FromDayNumber(from - 1, pd, pm, py);
        for (qint64 jdn = from; jdn <= to; ++jdn) {
            int d = 0, m = 0, y = 0;
            CCmnJulianCalendar::FromDayNumber(jdn, d, m, y);
            // A day follows when it is the next day of the same month, or day 1 after the last day
            // of a month, moving to the next month or, after December, to January of the next
            // year; year -1 is followed by year 1.
            const bool follows = (d == pd + 1 && m == pm && y == py)
                                 || (d == 1 && pd == CCmnJulianCalendar::MonthLength(pm, py)
                                     && ((m == pm + 1 && y == py) || (m == 1 && pm == 12 && (y == py + 1 || (py == -1 && y == 1)))));
            if (!follows || CCmnJulianCalendar::DayNumber(d, m, y) != jdn) {
                qWarning("day %lld: %d/%d/%d after %d/%d/%d", jdn, d, m, y, pd, pm, py);
                return false;
            }
            if (reference && jdn % 13 == 0 && !check(jdn))
                return false;
            pd = d;
            pm = m;
            py = y;
        }
        return true;
    };
    // Day 1 is compared directly because the walk below starts at day 2.
    QVERIFY(check(1));
    QVERIFY(walk(2, ReferenceEnd, true));
    // The top range is walked without the reference.
    QVERIFY(walk(CCmnDate::MaxDayNumber - 100000, CCmnDate::MaxDayNumber, false));
}

void CCmnCalendarsTest::julianMonthsAndYearsTileTheDays()
{
    // The Julian walk starts at 1 January 4712 B.C., the first whole Julian year after day 1 (2
    // January 4713 B.C.).
    qint64 expectedFirst = CCmnJulianCalendar::DayNumber(1, 1, -4712);
    for (int year = -4712; year <= 2300; ++year) {
        if (year == 0)
            continue;
        CCmnDate whole;
        if (!whole.FromJulian(0, 0, year) || whole.FirstDayNumber() != expectedFirst)
            QFAIL(qPrintable(QStringLiteral("year %1").arg(year)));
        for (int month = 1; month <= 12; ++month) {
            CCmnDate m;
            if (!m.FromJulian(0, month, year) || m.FirstDayNumber() != expectedFirst
                || m.SpanDays() + 1 != CCmnJulianCalendar::MonthLength(month, year)
                || m.Calendar() != ECmnCalendar::Julian)
                QFAIL(qPrintable(QStringLiteral("month %1 of %2").arg(month).arg(year)));
            expectedFirst = m.LastDayNumber() + 1;
        }
        QCOMPARE(qint64(whole.LastDayNumber()) + 1, expectedFirst);
    }
}

void CCmnCalendarsTest::julianBuilders_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // 0: invalid

    // In the Julian calendar day 1 is 2 January 4713 B.C., so 1 January, that January and that
    // whole year are refused, while February, days 31 to 59, is built with 29 days.
    QTest::newRow("2 Jan 4713 B.C. is day 1") << 2 << 1 << -4713 << 1 << 1;
    QTest::newRow("1 Jan 4713 B.C.") << 1 << 1 << -4713 << 0 << 0;
    QTest::newRow("Jan 4713 B.C.") << 0 << 1 << -4713 << 0 << 0;
    QTest::newRow("Feb 4713 B.C.") << 0 << 2 << -4713 << 31 << 59;
    QTest::newRow("whole 4713 B.C.") << 0 << 0 << -4713 << 0 << 0;
    // Whole 4712 B.C. is 730 - 366 + 1 = 365 days.
    QTest::newRow("whole 4712 B.C.") << 0 << 0 << -4712 << 366 << 730;
    // 4 October 1582 Julian is 2299160, the day before 15 October 1582 Gregorian (2299161) in the
    // Gregorian rows.
    QTest::newRow("4 Oct 1582") << 4 << 10 << 1582 << 2299160 << 2299160;
    // February 1900 has 29 days here, against 28 in the Gregorian rows.
    QTest::newRow("Feb 1900 (29 days)") << 0 << 2 << 1900 << 2415064 << 2415092;
    QTest::newRow("year 0") << 0 << 0 << 0 << 0 << 0;
    // 31 April 1600 rolls into 1 May 1600.
    QTest::newRow("31 April rolls into May") << 31 << 4 << 1600 << 2305579 << 2305579;
}

void CCmnCalendarsTest::julianBuilders()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, first);
    QFETCH(int, last);
    CCmnDate date;
    QCOMPARE(date.FromJulian(day, month, year), last != 0);
    QCOMPARE(date.FirstDayNumber(), first);
    QCOMPARE(date.LastDayNumber(), last);
    if (last != 0)
        QCOMPARE(date.Calendar(), ECmnCalendar::Julian);
}

void CCmnCalendarsTest::frenchRepublicanEveryDay()
{
    // Count the days of the calendar one by one from 1 Vendemiaire I: twelve months of
    // 30 days and 5 complementary days, 6 in the years III, VII and XI.
    qint64 jdn = CCmnFrenchRepublicanCalendar::FirstDayNumber;
    for (int year = 1; year <= 14; ++year) {
        CCmnDate wholeYear;
        QVERIFY(wholeYear.FromFrenchRepublican(0, 0, year));
        QCOMPARE(qint64(wholeYear.FirstDayNumber()), jdn);
        for (int month = 1; month <= 13; ++month) {
            // year % 4 == 3 selects III, VII and XI, the years given six complementary days.
            const int length = month < 13 ? 30 : (year % 4 == 3 ? 6 : 5);
            QCOMPARE(CCmnFrenchRepublicanCalendar::MonthLength(month, year), length);
            CCmnDate wholeMonth;
            QVERIFY(wholeMonth.FromFrenchRepublican(0, month, year));
            QCOMPARE(qint64(wholeMonth.FirstDayNumber()), jdn);
            QCOMPARE(wholeMonth.SpanDays() + 1, qint64(length));
            for (int day = 1; day <= length; ++day, ++jdn) {
                QCOMPARE(qint64(CCmnFrenchRepublicanCalendar::DayNumber(day, month, year)), jdn);
                int d = 0, m = 0, y = 0;
                CCmnFrenchRepublicanCalendar::FromDayNumber(jdn, d, m, y);
                QCOMPARE(d, day);
                QCOMPARE(m, month);
                QCOMPARE(y, year);
            }
        }
        QCOMPARE(qint64(wholeYear.LastDayNumber()) + 1, jdn);
    }
    QCOMPARE(jdn - 1, qint64(CCmnFrenchRepublicanCalendar::LastDayNumber));

    int d = -1, m = -1, y = -1;
    // Outside the calendar's range the outputs start at -1 each, so untouched outputs would sum to
    // -3; the expected sum of 0 is what all-zero outputs give, both before the first day and, via
    // DayNumberToDmy, after the last.
    CCmnFrenchRepublicanCalendar::FromDayNumber(CCmnFrenchRepublicanCalendar::FirstDayNumber - 1, d, m, y);
    QCOMPARE(d + m + y, 0);
    d = m = y = -1;
    CCmnDate::DayNumberToDmy(ECmnCalendar::FrenchRepublican, CCmnFrenchRepublicanCalendar::LastDayNumber + 1, d, m, y);
    QCOMPARE(d + m + y, 0);
}

void CCmnCalendarsTest::frenchRepublicanBuilders_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last"); // 0: invalid

    QTest::newRow("1 Vend I") << 1 << 1 << 1 << 2375840 << 2375840;
    // Year III has 6 complementary days (2376930 to 2376935), year IV has 5 (2377296 to 2377300).
    QTest::newRow("complementary days of III") << 0 << 13 << 3 << 2376930 << 2376935;
    QTest::newRow("complementary days of IV") << 0 << 13 << 4 << 2377296 << 2377300;
    // A sixth complementary day in a five-day year becomes 1 Vendemiaire V, one past 2377300; in
    // XIV there is no year XV to roll into, so it is refused.
    QTest::newRow("6th complementary day of IV rolls into V") << 6 << 13 << 4 << 2377301 << 2377301;
    QTest::newRow("6th complementary day of XIV has no next year") << 6 << 13 << 14 << 0 << 0;
    QTest::newRow("last day of XIV") << 5 << 13 << 14 << 2380952 << 2380952;
    QTest::newRow("year XV") << 1 << 1 << 15 << 0 << 0;
    QTest::newRow("whole year XV") << 0 << 0 << 15 << 0 << 0;
    QTest::newRow("year 0") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("day 31") << 31 << 1 << 2 << 0 << 0;
    QTest::newRow("month 14") << 1 << 14 << 2 << 0 << 0;
    // Whole year III is 2376935 - 2376570 + 1 = 366 days, ending on its last complementary day.
    QTest::newRow("whole year III") << 0 << 0 << 3 << 2376570 << 2376935;
}

void CCmnCalendarsTest::frenchRepublicanBuilders()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, first);
    QFETCH(int, last);
    CCmnDate date;
    QCOMPARE(date.FromFrenchRepublican(day, month, year), last != 0);
    QCOMPARE(date.FirstDayNumber(), first);
    QCOMPARE(date.LastDayNumber(), last);
    if (last != 0)
        QCOMPARE(date.Calendar(), ECmnCalendar::FrenchRepublican);
}

void CCmnCalendarsTest::dayNumbersBeyondTwentyEightBitsAreRefused()
{
    // The largest day number of the value and its Gregorian and Julian dates.
    int d = 0, m = 0, y = 0;
    // MaxDayNumber converted to a Gregorian date and back must give itself.
    CCmnGregorianCalendar::FromDayNumber(CCmnDate::MaxDayNumber, d, m, y);
    QCOMPARE(CCmnGregorianCalendar::DayNumber(d, m, y), CCmnDate::MaxDayNumber);
    CCmnDate date;
    QVERIFY(date.FromGregorian(d, m, y, false));
    QCOMPARE(date.LastDayNumber(), CCmnDate::MaxDayNumber);
    QCOMPARE(date.Calendar(), ECmnCalendar::Gregorian);

    // The day after, its month and its year do not fit and are refused, not cut.
    QVERIFY(!date.FromGregorian(d + 1, m, y, false));
    QVERIFY(date.IsEmpty());
    // The month and year containing MaxDayNumber end after it, so they are refused too, as is the
    // next year, while the year before fits.
    QVERIFY(!date.FromGregorian(0, m, y, false));
    QVERIFY(!date.FromGregorian(0, 0, y, false));
    QVERIFY(!date.FromGregorian(1, 1, y + 1, false));
    // DayNumberOf returns 0 for a date it cannot place.
    QCOMPARE(CCmnDate::DayNumberOf(ECmnCalendar::Gregorian, d + 1, m, y), 0);
    QVERIFY(date.FromGregorian(0, 0, y - 1, false));

    CCmnJulianCalendar::FromDayNumber(CCmnDate::MaxDayNumber, d, m, y);
    QVERIFY(date.FromJulian(d, m, y));
    // The Julian builder refuses the day after the maximum and the whole year containing it, and
    // empties the date.
    QVERIFY(!date.FromJulian(d + 1, m, y));
    QVERIFY(!date.FromJulian(0, 0, y));
    QVERIFY(date.IsEmpty());

    // FromDayNumbers builds a range from explicit day numbers; it refuses a last day above
    // MaxDayNumber, a first day after the last, and a first day of 0.
    QVERIFY(CCmnDate::FromDayNumbers(1, CCmnDate::MaxDayNumber, ECmnCalendar::Gregorian).LastDayNumber()
            == CCmnDate::MaxDayNumber);
    QVERIFY(CCmnDate::FromDayNumbers(1, CCmnDate::MaxDayNumber + 1, ECmnCalendar::Gregorian).IsEmpty());
    QVERIFY(CCmnDate::FromDayNumbers(5, 4, ECmnCalendar::Gregorian).IsEmpty());
    QVERIFY(CCmnDate::FromDayNumbers(0, 4, ECmnCalendar::Gregorian).IsEmpty());
}

void CCmnCalendarsTest::dayNumberToDmyDispatchesOnKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");

    // The kind column holds raw calendar numbers; the rows read 0, 1, 2 and 15 as Gregorian, 3 as
    // Hebrew, 4 as French republican and 5 as Julian.
    QTest::newRow("gregorian 31 Dec 1 B.C.") << 1 << 1721425 << 31 << 12 << -1;
    QTest::newRow("gregorian 1 Jan 1") << 1 << 1721426 << 1 << 1 << 1;
    QTest::newRow("dual year is gregorian") << 2 << 2451545 << 1 << 1 << 2000;
    QTest::newRow("kind 0 is gregorian") << 0 << 2451545 << 1 << 1 << 2000;
    QTest::newRow("kind 15 is gregorian") << 15 << 2451545 << 1 << 1 << 2000;
    QTest::newRow("julian") << 5 << 2299160 << 4 << 10 << 1582;
    QTest::newRow("french") << 4 << 2375840 << 1 << 1 << 1;
    QTest::newRow("french before its first day") << 4 << 2375839 << 0 << 0 << 0;
    QTest::newRow("hebrew") << 3 << 2458018 << 1 << 1 << 5778;
    // Day numbers of 0 or below give zeros for every output.
    QTest::newRow("day number 0") << 1 << 0 << 0 << 0 << 0;
    QTest::newRow("negative day number") << 5 << -7 << 0 << 0 << 0;
}

void CCmnCalendarsTest::dayNumberToDmyDispatchesOnKind()
{
    QFETCH(int, kind);
    QFETCH(int, dayNumber);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    int d = -1, m = -1, y = -1;
    CCmnDate::DayNumberToDmy(ECmnCalendar(kind), dayNumber, d, m, y);
    QCOMPARE(d, day);
    QCOMPARE(m, month);
    QCOMPARE(y, year);
    // The round trip is checked only for rows where a date exists, skipping those expecting zeros.
    if (dayNumber > 0 && year != 0)
        QCOMPARE(CCmnDate::DayNumberOf(ECmnCalendar(kind), d, m, y), dayNumber);
}

void CCmnCalendarsTest::fromDayMonthYearDispatchesOnKind()
{
    const CCmnDate julian = CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 4, 10, 1582);
    QCOMPARE(julian.FirstDayNumber(), 2299160);
    QCOMPARE(julian.Calendar(), ECmnCalendar::Julian);
    const CCmnDate french = CCmnDate::FromDayMonthYear(ECmnCalendar::FrenchRepublican, 1, 1, 1);
    QCOMPARE(french.FirstDayNumber(), 2375840);
    const CCmnDate hebrew = CCmnDate::FromDayMonthYear(ECmnCalendar::Hebrew, 1, 1, 5779);
    // 1/1/5779 is 2458372, 354 days after 1/1/5778 (2458018) in
    // dayNumberToDmyDispatchesOnKind_data.
    QCOMPARE(hebrew.FirstDayNumber(), 2458372);
    QCOMPARE(hebrew.Calendar(), ECmnCalendar::Hebrew);
    const CCmnDate dual = CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 0, 1750);
    QCOMPARE(dual.Calendar(), ECmnCalendar::GregorianDualYear);
    // Kind 9 falls back to Gregorian: May 1987, days 2446917 to 2446947, 31 days.
    const CCmnDate other = CCmnDate::FromDayMonthYear(ECmnCalendar(9), 0, 5, 1987);
    QCOMPARE(other.Calendar(), ECmnCalendar::Gregorian);
    QCOMPARE(other.FirstDayNumber(), 2446917);
    QCOMPARE(other.LastDayNumber(), 2446947);
    QVERIFY(CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, 0, 13, 1987).IsEmpty());
}

void CCmnCalendarsTest::hugeAndNegativeInputsAreRefused()
{
    // Values such as a damaged old data file may hold: nothing overflows, nothing is
    // built.
    for (int kind = 0; kind <= 6; ++kind) {
        for (int year : {INT_MAX, INT_MIN, 2000000000, -2000000000, -4715}) {
            for (int month : {0, 1, 12, 13, INT_MAX, INT_MIN}) {
                for (int day : {0, 1, 31, INT_MAX, INT_MIN}) {
                    const CCmnDate date = CCmnDate::FromDayMonthYear(ECmnCalendar(kind), day, month, year);
                    QVERIFY2(date.IsEmpty(), qPrintable(QStringLiteral("%1 %2/%3/%4").arg(kind).arg(day).arg(month).arg(year)));
                    QCOMPARE(CCmnDate::DayNumberOf(ECmnCalendar(kind), day, month, year), 0);
                }
            }
        }
    }
    // The outputs are shared across calls; only the sum after the INT_MIN call for each kind from
    // 1 to 5 is checked, and it must be 0.
    int d = 0, m = 0, y = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        CCmnDate::DayNumberToDmy(ECmnCalendar(kind), INT_MAX, d, m, y);
        CCmnDate::DayNumberToDmy(ECmnCalendar(kind), INT_MIN, d, m, y);
        QCOMPARE(d + m + y, 0);
    }
}

VORLIN_TEST_MAIN(CCmnCalendarsTest)
#include "CmnCalendarsTest.moc"

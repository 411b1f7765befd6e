// The Hebrew calendar: the start of every year checked against an independent
// formulation of the calendar (elapsed months and the year-length corrections, in the
// manner of the published calendrical algorithms), every day of many years walked in
// order, and the ranges of days, months and years.

#include "support/VorlinTest.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnHebrewCalendar.h"

namespace
{
// Rounds the quotient toward negative infinity, unlike C++ division, which truncates toward zero.
// Example: FloorDiv(-234, 19) is -13, where -234 / 19 is -12. ElapsedDays(0) needs this because
// YearLengthCorrection(1) looks back to year 0.
qint64 FloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days from the epoch to 1 Tishri of the year before the two year-length corrections.
qint64 ElapsedDays(qint64 year)
{
    // 235 months every 19 years, counted up to the start of the year. For year 1 this gives 0.
    const qint64 months = FloorDiv(235 * year - 234, 19);
    const qint64 parts = 12084 + 13753 * months;
    // Whole days from the months plus the whole days in the parts total. Year 1: months 0, parts
    // 12084, under 25920, so day is 0.
    qint64 day = 29 * months + FloorDiv(parts, 25920);
    // Moves the start one day later when this residue is below 3. Year 1: 3 * 1 % 7 is 3, so day
    // stays 0 and year 1 begins on 347998, as the "1" row of knownYears expects.
    if ((3 * (day + 1)) % 7 < 3)
        ++day;
    return day;
}

qint64 YearLengthCorrection(qint64 year)
{
    const qint64 ny0 = ElapsedDays(year - 1);
    const qint64 ny1 = ElapsedDays(year);
    const qint64 ny2 = ElapsedDays(year + 1);
    // Checked first, so 2 wins when both conditions hold. The neighbouring starts come from the
    // uncorrected ElapsedDays, not from ReferenceNewYear.
    if (ny2 - ny1 == 356)
        return 2;
    if (ny1 - ny0 == 382)
        return 1;
    return 0;
}

// Day number of 1 Tishri of the year.
qint64 ReferenceNewYear(qint64 year)
{
    return 347998 + ElapsedDays(year) + YearLengthCorrection(year);
}

bool IsLeap(qint64 year)
{
    // Seven of every nineteen years are leap. Example: year 5779 gives 40454 % 19 = 3, below 7,
    // which matches its 385 days.
    return (7 * year + 1) % 19 < 7;
}

// Months count from Tishri as 1. Month 2 gets 30 days only in 355- and 385-day years, and month 3
// gets 29 only in 353- and 383-day years. Month 6 has 30 days only in leap years. Every other
// month has a fixed length.
int MonthLength(int month, int yearLength)
{
    switch (month) {
    case 2: return (yearLength == 355 || yearLength == 385) ? 30 : 29;
    case 3: return (yearLength == 353 || yearLength == 383) ? 29 : 30;
    case 6: return yearLength > 380 ? 30 : 29;
    case 1:
    case 5:
    case 8:
    case 10:
    case 12: return 30;
    default: return 29;
    }
}

// Walks every day of the year and checks the months follow in order with their lengths.
bool WalkYear(int year)
{
    // The reference computation alone decides the year's bounds, so the walk never depends on the
    // calendar under test.
    const qint64 start = ReferenceNewYear(year);
    const qint64 end = ReferenceNewYear(year + 1);
    const int length = int(end - start);
    const bool leap = IsLeap(year);
    // A year must have one of the six allowed lengths. It must also be leap exactly when it is
    // longer than 380 days.
    if (leap != (length > 380) || !QList<int>({353, 354, 355, 383, 384, 385}).contains(length)) {
        qWarning("year %d has %d days", year, length);
        return false;
    }
    // YearStart counts from a different origin than the day number, so DayNumberOffset is added
    // before the two are compared.
    if (CCmnHebrewCalendar::YearStart(year).tishri + CCmnHebrewCalendar::DayNumberOffset != start
        || CCmnHebrewCalendar::YearLength(year) != length || CCmnHebrewCalendar::IsLeapYear(year) != leap) {
        qWarning("year %d starts on the wrong day", year);
        return false;
    }
    int expectedMonth = 1;
    int expectedDay = 1;
    // Each day must read back as the next expected date and must convert back to the same day
    // number. Together these check both directions of the conversion.
    for (qint64 jdn = start; jdn < end; ++jdn) {
        int d = 0, m = 0, y = 0;
        CCmnHebrewCalendar::FromDayNumber(jdn, d, m, y);
        if (d != expectedDay || m != expectedMonth || y != year) {
            qWarning("day %lld: %d/%d/%d, expected %d/%d/%d", jdn, d, m, y, expectedDay, expectedMonth, year);
            return false;
        }
        if (CCmnHebrewCalendar::DayNumber(d, m, y) != jdn) {
            qWarning("day %lld does not convert back", jdn);
            return false;
        }
        if (++expectedDay > MonthLength(expectedMonth, length)) {
            expectedDay = 1;
            ++expectedMonth;
            // Common years skip month 7, so their months run 1 to 6 and then 8 to 13.
            if (expectedMonth == 7 && !leap)
                ++expectedMonth;
        }
    }
    // Stepping past the last day of month 13 leaves month 14, day 1. Any other end state means the
    // month lengths did not add up to the year length.
    if (expectedMonth != 14 || expectedDay != 1) {
        qWarning("year %d ends in month %d", year, expectedMonth);
        return false;
    }
    return true;
}
}

class CCmnHebrewCalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void everyDayOfManyYears();
    void yearStartsAcrossTheWholeRange();
    void knownYears_data();
    void knownYears();
    void builders_data();
    void builders();
    void beforeTheEpochIsNothing();
    void lastRepresentableYears();
};

void CCmnHebrewCalendarTest::everyDayOfManyYears()
{
    // The first cycles, the years around today, and far-future years where a 32-bit
    // molad would long have overflowed.
    for (int year = 1; year <= 400; ++year)
        QVERIFY(WalkYear(year));
    for (int year = 5400; year <= 6200; ++year)
        QVERIFY(WalkYear(year));
    // Example: near year 400000 the month count is about 4.9 million. Multiplying it by 13753
    // gives about 6.8e10, far past 32 bits, which is why ElapsedDays uses qint64.
    for (int year = 400000; year <= 400100; ++year)
        QVERIFY(WalkYear(year));
}

void CCmnHebrewCalendarTest::yearStartsAcrossTheWholeRange()
{
    // Every year that fits the date value: its start and a sample of its days.
    int year = 1;
    // The loop stops at the first year whose last day exceeds CCmnDate::MaxDayNumber. It checks
    // every year before that one.
    for (; ReferenceNewYear(year + 1) - 1 <= CCmnDate::MaxDayNumber; ++year) {
        const qint64 start = ReferenceNewYear(year);
        if (CCmnHebrewCalendar::YearStart(year).tishri + CCmnHebrewCalendar::DayNumberOffset != start)
            QFAIL(qPrintable(QStringLiteral("year %1 starts on the wrong day").arg(year)));
        // The offsets 100, 177 and 300 stay below 353, the shortest year length, so every sample
        // falls inside the year.
        for (qint64 jdn : {start, start + 100, start + 177, start + 300, ReferenceNewYear(year + 1) - 1}) {
            int d = 0, m = 0, y = 0;
            CCmnHebrewCalendar::FromDayNumber(jdn, d, m, y);
            if (y != year || CCmnHebrewCalendar::DayNumber(d, m, y) != jdn)
                QFAIL(qPrintable(QStringLiteral("day %1 of year %2 reads %3/%4/%5").arg(jdn).arg(year).arg(d).arg(m).arg(y)));
        }
    }
    // Confirms that the loop covered the full range and did not stop early.
    QVERIFY(year > 730000);
}

void CCmnHebrewCalendarTest::knownYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("tishri");
    QTest::addColumn<int>("length");

    QTest::newRow("1") << 1 << 347998 << 355;
    QTest::newRow("5777") << 5777 << 2457665 << 353;
    QTest::newRow("5778") << 5778 << 2458018 << 354;
    QTest::newRow("5779") << 5779 << 2458372 << 385;
    QTest::newRow("5780") << 5780 << 2458757 << 355;
}

void CCmnHebrewCalendarTest::knownYears()
{
    QFETCH(int, year);
    QFETCH(int, tishri);
    QFETCH(int, length);
    QCOMPARE(CCmnHebrewCalendar::DayNumber(1, 1, year), tishri);
    QCOMPARE(CCmnHebrewCalendar::YearLength(year), length);
    CCmnDate whole;
    // Day and month 0 request the whole year as a span of days.
    QVERIFY(whole.FromHebrew(0, 0, year));
    QCOMPARE(whole.FirstDayNumber(), tishri);
    // SpanDays is the last day number minus the first, so one is added to give the length.
    QCOMPARE(whole.SpanDays() + 1, qint64(length));
    QCOMPARE(whole.Calendar(), ECmnCalendar::Hebrew);
}

void CCmnHebrewCalendarTest::builders_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("first");
    // Invalid rows expect a first day of 0 as well as a last day of 0.
    QTest::addColumn<int>("last"); // 0: invalid

    QTest::newRow("1 Adar 5779") << 1 << 6 << 5779 << 2458521 << 2458521;
    QTest::newRow("1 Adar II 5779") << 1 << 7 << 5779 << 2458551 << 2458551;
    QTest::newRow("1 Nisan 5779") << 1 << 8 << 5779 << 2458580 << 2458580;
    // 2458550 - 2458521 + 1 = 30 days. The same month in common year 5778 spans 29 days.
    QTest::newRow("Adar I 5779 (30 days)") << 0 << 6 << 5779 << 2458521 << 2458550;
    QTest::newRow("Adar II 5779") << 0 << 7 << 5779 << 2458551 << 2458579;
    QTest::newRow("Adar 5778 (29 days)") << 0 << 6 << 5778 << 2458166 << 2458194;
    // In a common year, month 7 gives the same day as month 6.
    QTest::newRow("month 7 of a common year is Adar") << 1 << 7 << 5778 << 2458166 << 2458166;
    // Day 30 of a 29-day month rolls over to the first day of the next month instead of being
    // rejected.
    QTest::newRow("30 Tevet is 1 Shevat") << 30 << 4 << 5778 << 2458136 << 2458136;
    QTest::newRow("1 Shevat") << 1 << 5 << 5778 << 2458136 << 2458136;
    QTest::newRow("whole 5778") << 0 << 0 << 5778 << 2458018 << 2458371;
    // Once the month is 0, the day is ignored.
    QTest::newRow("whole year whatever the day") << 17 << 0 << 5778 << 2458018 << 2458371;
    QTest::newRow("Elul 5778") << 0 << 13 << 5778 << 2458343 << 2458371;
    QTest::newRow("Tishri 5778") << 0 << 1 << 5778 << 2458018 << 2458047;
    QTest::newRow("day 31") << 31 << 1 << 5778 << 0 << 0;
    QTest::newRow("month 14") << 1 << 14 << 5778 << 0 << 0;
    QTest::newRow("year 0") << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("whole year 0") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("negative year") << 1 << 1 << -5 << 0 << 0;
}

void CCmnHebrewCalendarTest::builders()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, first);
    QFETCH(int, last);
    CCmnDate date;
    // The return value must agree with validity, and a failed build leaves both day numbers at 0.
    QCOMPARE(date.FromHebrew(day, month, year), last != 0);
    QCOMPARE(date.FirstDayNumber(), first);
    QCOMPARE(date.LastDayNumber(), last);
    if (last != 0)
        QCOMPARE(date.Calendar(), ECmnCalendar::Hebrew);
    // For invalid rows, first is 0, so DayNumberOf must also return 0.
    if (day != 0 && month != 0)
        QCOMPARE(CCmnDate::DayNumberOf(ECmnCalendar::Hebrew, day, month, year), first);
}

void CCmnHebrewCalendarTest::beforeTheEpochIsNothing()
{
    // Starting from -1 shows that the conversion writes zeroes for a day outside the calendar.
    int d = -1, m = -1, y = -1;
    // 347997 is the day before 1 Tishri of year 1.
    CCmnDate::DayNumberToDmy(ECmnCalendar::Hebrew, 347997, d, m, y);
    QCOMPARE(d + m + y, 0);
    CCmnDate::DayNumberToDmy(ECmnCalendar::Hebrew, 347998, d, m, y);
    QCOMPARE(d, 1);
    QCOMPARE(m, 1);
    QCOMPARE(y, 1);
    CCmnHebrewCalendar::FromDayNumber(-5, d, m, y);
    QCOMPARE(d + m + y, 0);
}

void CCmnHebrewCalendarTest::lastRepresentableYears()
{
    // Uses the same bound as yearStartsAcrossTheWholeRange.
    int year = 1;
    while (ReferenceNewYear(year + 1) - 1 <= CCmnDate::MaxDayNumber)
        ++year;
    // 'year' is the first year whose last day no longer fits.
    CCmnDate date;
    QVERIFY(date.FromHebrew(0, 0, year - 1));
    QVERIFY(!date.FromHebrew(0, 0, year));
    // The failed build cleared the date set by the successful one just before it.
    QVERIFY(date.IsEmpty());
    QVERIFY(!date.FromHebrew(0, 0, year + 1));
    QVERIFY(!date.FromHebrew(1, 1, year + 1));
    // DayNumber returns 0 for a year whose start cannot be represented.
    QCOMPARE(CCmnHebrewCalendar::DayNumber(1, 1, INT_MAX), 0);
    QVERIFY(!date.FromHebrew(0, 0, INT_MAX));
    QVERIFY(!date.FromHebrew(0, 13, INT_MAX));

    // The day of the largest day number and the day after it.
    int d = 0, m = 0, y = 0;
    // MaxDayNumber falls inside the year that does not fully fit.
    CCmnHebrewCalendar::FromDayNumber(CCmnDate::MaxDayNumber, d, m, y);
    QCOMPARE(y, year);
    QCOMPARE(CCmnHebrewCalendar::DayNumber(d, m, y), CCmnDate::MaxDayNumber);
    QVERIFY(date.FromHebrew(d, m, y));
    // Every month has at least 29 days, so below 29 the day d + 1 is a real date. Its day number
    // exceeds MaxDayNumber, so FromHebrew must reject it.
    if (d < 29)
        QVERIFY(!date.FromHebrew(d + 1, m, y));
}

VORLIN_TEST_MAIN(CCmnHebrewCalendarTest)
#include "CmnHebrewCalendarTest.moc"

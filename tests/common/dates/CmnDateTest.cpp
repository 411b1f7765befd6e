// The date value: accessors, widening, shifts, periods, today's date, the binary form
// inside variants and the settings form.

#include "support/VorlinTest.h"

#include <QSettings>
#include <QTemporaryDir>

#include "common/dates/CmnDate.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

namespace
{
// The accessors rows show that day 0 stands for a whole month and month 0 for a whole year.
CCmnDate Gregorian(int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, day, month, year);
}

// Returns the bytes Save writes. streamForms, the variant tests and settingsForm use them as the
// reference form.
QByteArray SavedBytes(const CCmnDate& date)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    date.Save(stream);
    return bytes;
}

// Builds a stream form by hand: the tag byte, then each 32-bit word in order. This lets tests feed
// FromByteArray inputs that Save does not write, such as a swapped range.
QByteArray Words(std::initializer_list<qint32> words, qint8 tag)
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    stream << tag;
    for (qint32 w : words)
        stream << w;
    return bytes;
}
}

class CCmnDateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void emptyDate();
    void accessors_data();
    void accessors();
    void widening_data();
    void widening();
    void todayComesFromTheClock();
    void shifts();
    void normalise();
    void decimalYear();
    void roundAndStepTriples_data();
    void roundAndStepTriples();
    void periodStarts_data();
    void periodStarts();
    void periodLabels_data();
    void periodLabels();
    void approxDays();

    void streamForms_data();
    void streamForms();
    void loadRejectsOtherTagsAndShortInput();
    void variantRoundTripsThroughDataFileStream();
    void damagedDateInVariantMarksStreamCorrupt();
    void settingsForm();
};

void CCmnDateTest::initTestCase()
{
    CmnRegisterDateMetaType();
    // Registration must tolerate being called more than once.
    CmnRegisterDateMetaType(); // a second call does no harm
}

void CCmnDateTest::emptyDate()
{
    const CCmnDate empty;
    QVERIFY(empty.IsEmpty());
    QCOMPARE(empty.FirstDayNumber(), 0);
    QCOMPARE(empty.LastWord(), 0u);
    QCOMPARE(empty.FirstYear(ECmnCalendar::Gregorian), 0);
    QCOMPARE(empty.LastMonth(ECmnCalendar::Gregorian), 0);
    QCOMPARE(empty.FirstDay(ECmnCalendar::Gregorian), 0);
    // DaysUntil gives -1 when either side is empty.
    QCOMPARE(empty.DaysUntil(Gregorian(1, 1, 2000)), -1);
    QCOMPARE(Gregorian(1, 1, 2000).DaysUntil(empty), -1);
    QCOMPARE(empty.DecimalYear(), 0.0);
    QVERIFY(empty.PeriodStart(ECmnDatePeriod::Year).IsEmpty());
    QVERIFY(empty.PeriodLabel(ECmnDatePeriod::Year, ECmnCalendar::Gregorian).isEmpty());
    CCmnDate copy = empty;
    QVERIFY(copy.ToMonth().IsEmpty());
    QVERIFY(copy.ToYear().IsEmpty());
    // AddDays on an empty date reports success and leaves the date empty.
    QVERIFY(copy.AddDays(5));
    QVERIFY(copy.IsEmpty());

    // Emptiness is read from the first word alone; the kind still counts for equality.
    CCmnDate withKind;
    withKind.SetCalendar(ECmnCalendar::Julian);
    QVERIFY(withKind.IsEmpty());
    // Two empty dates with different kinds compare unequal.
    QVERIFY(withKind != empty);
}

void CCmnDateTest::accessors_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<int>("firstMonth");
    QTest::addColumn<int>("lastMonth");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("lastDay");
    QTest::addColumn<bool>("hasMonth");

    QTest::newRow("day") << Gregorian(17, 5, 1987) << 1987 << 1987 << 5 << 5 << 17 << 17 << true;
    QTest::newRow("month") << Gregorian(0, 5, 1987) << 1987 << 1987 << 5 << 5 << 0 << 0 << true;
    QTest::newRow("year") << Gregorian(0, 0, 1987) << 1987 << 1987 << 0 << 0 << 0 << 0 << false;
    // HasMonth depends on the width of the range. 2446896 - 2446797 = 99 days still reports months
    // 1 to 4; one day more and both months read 0. Days read 0 for both ranges.
    QTest::newRow("99-day range has a month")
        << CCmnDate::FromDayNumbers(2446797, 2446896, ECmnCalendar::Gregorian) << 1987 << 1987 << 1 << 4 << 0 << 0
        << true;
    QTest::newRow("100-day range has none")
        << CCmnDate::FromDayNumbers(2446797, 2446897, ECmnCalendar::Gregorian) << 1987 << 1987 << 0 << 0 << 0 << 0
        << false;
}

void CCmnDateTest::accessors()
{
    QFETCH(CCmnDate, date);
    const ECmnCalendar g = ECmnCalendar::Gregorian;
    QTEST(date.FirstYear(g), "firstYear");
    QTEST(date.LastYear(g), "lastYear");
    QTEST(date.FirstMonth(g), "firstMonth");
    QTEST(date.LastMonth(g), "lastMonth");
    QTEST(date.FirstDay(g), "firstDay");
    QTEST(date.LastDay(g), "lastDay");
    QTEST(date.HasMonth(), "hasMonth");
    // For every row, IsSingleDay agrees with a SpanDays of 0.
    QCOMPARE(date.IsSingleDay(), date.SpanDays() == 0);

    // The same date answered in another calendar.
    const CCmnDate julianDay = Gregorian(15, 10, 1582);
    // The stored day number can be read in any calendar. 15 Oct 1582 Gregorian is 5 Oct in the
    // Julian calendar and falls in Hebrew year 5343.
    QCOMPARE(julianDay.FirstDay(ECmnCalendar::Julian), 5);
    QCOMPARE(julianDay.FirstMonth(ECmnCalendar::Julian), 10);
    QCOMPARE(julianDay.FirstYear(ECmnCalendar::Hebrew), 5343);

    CCmnDate kind = date;
    // SetCalendar changes only the kind; both day numbers stay as they were.
    kind.SetCalendar(ECmnCalendar::Julian);
    QCOMPARE(kind.Calendar(), ECmnCalendar::Julian);
    QCOMPARE(kind.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(kind.LastDayNumber(), date.LastDayNumber());
    // DaysUntil is the other date's first day number minus this date's last. 1 Jan to 1 Feb 2000
    // gives 31.
    QCOMPARE(Gregorian(1, 1, 2000).DaysUntil(Gregorian(1, 2, 2000)), 31);
    // Overlapping dates give a negative result. All of 2000 ends on 2451545 + 365, and January
    // 2000 starts on 2451545, so the result is -365.
    QCOMPARE(Gregorian(0, 0, 2000).DaysUntil(Gregorian(0, 1, 2000)), -365);
}

void CCmnDateTest::widening_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<CCmnDate>("month");
    QTest::addColumn<CCmnDate>("year");

    QTest::newRow("gregorian day") << Gregorian(17, 5, 1987) << Gregorian(0, 5, 1987) << Gregorian(0, 0, 1987);
    QTest::newRow("dual year keeps its kind")
        << CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 3, 2, 1750)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 2, 1750)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 0, 1750);
    QTest::newRow("julian in its own calendar")
        << CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 4, 10, 1582)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 0, 10, 1582)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 0, 0, 1582);
    QTest::newRow("hebrew adar II") << CCmnDate::FromDayMonthYear(ECmnCalendar::Hebrew, 10, 7, 5779)
                                    << CCmnDate::FromDayMonthYear(ECmnCalendar::Hebrew, 0, 7, 5779)
                                    << CCmnDate::FromDayMonthYear(ECmnCalendar::Hebrew, 0, 0, 5779);
    QTest::newRow("french complementary day")
        << CCmnDate::FromDayMonthYear(ECmnCalendar::FrenchRepublican, 6, 13, 3)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::FrenchRepublican, 0, 13, 3)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::FrenchRepublican, 0, 0, 3);
    // ToMonth on a whole month leaves it unchanged; ToYear still clears the month.
    QTest::newRow("a month widens to its year") << Gregorian(0, 5, 1987) << Gregorian(0, 5, 1987)
                                                << Gregorian(0, 0, 1987);
}

void CCmnDateTest::widening()
{
    QFETCH(CCmnDate, date);
    QFETCH(CCmnDate, month);
    QFETCH(CCmnDate, year);
    QVERIFY(!date.IsEmpty());
    CCmnDate m = date;
    QCOMPARE(m.ToMonth(), month);
    CCmnDate y = date;
    QCOMPARE(y.ToYear(), year);
    // y is read after ToYear, which shows the kind survives widening to a year.
    QCOMPARE(y.Calendar(), date.Calendar());
}

void CCmnDateTest::todayComesFromTheClock()
{
    {
        // While a CTestClock is in scope, Today reads its date. Once it leaves scope, Today
        // follows the real clock, whose day number matches QDate's Julian day, as the last check
        // shows.
        CTestClock clock(QDate(1987, 5, 17));
        QCOMPARE(CCmnDate::Today(), Gregorian(17, 5, 1987));
        QCOMPARE(CCmnDate::Today().Calendar(), ECmnCalendar::Gregorian);
        clock.Set(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        QCOMPARE(CCmnDate::Today().FirstDayNumber(), 2451545);
    }
    QCOMPARE(CCmnDate::Today().FirstDayNumber(), qint32(QDate::currentDate().toJulianDay()));
}

void CCmnDateTest::shifts()
{
    CCmnDate date = Gregorian(0, 5, 1987);
    date.SetCalendar(ECmnCalendar::Julian);
    // Shifting a whole month moves both ends, so May 1987 keeps its last day 30 days after its
    // first, and the kind stays Julian.
    QVERIFY(date.AddDays(10));
    QCOMPARE(date.FirstDayNumber(), Gregorian(11, 5, 1987).FirstDayNumber());
    QCOMPARE(date.SpanDays(), 30);
    QCOMPARE(date.Calendar(), ECmnCalendar::Julian);

    CCmnDate day = Gregorian(1, 1, 2000);
    // AddMonths adds whole days, 30.4375 per month truncated, so one month from 1 Jan 2000 is 30
    // days, and -1 takes the same 30 back.
    QVERIFY(day.AddMonths(1)); // 30.4375 days, truncated
    QCOMPARE(day.FirstDayNumber(), 2451545 + 30);
    QVERIFY(day.AddMonths(-1));
    QCOMPARE(day.FirstDayNumber(), 2451545);
    // AddYears uses 365.25 days per year: 3 years is 1095.75, truncated to 1095.
    QVERIFY(day.AddYears(3)); // 1095.75 days
    QCOMPARE(day.FirstDayNumber(), 2451545 + 1095);
    QVERIFY(day.AddYears(-3));
    QCOMPARE(day.FirstDayNumber(), 2451545);

    // Shifts that would leave the day numbers of the value are refused.
    CCmnDate first = CCmnDate::FromDayNumbers(1, 1, ECmnCalendar::Gregorian);
    QVERIFY(!first.AddDays(-1));
    QCOMPARE(first.FirstDayNumber(), 1);
    CCmnDate last = CCmnDate::FromDayNumbers(CCmnDate::MaxDayNumber, CCmnDate::MaxDayNumber, ECmnCalendar::Gregorian);
    QVERIFY(!last.AddDays(1));
    QCOMPARE(last.LastDayNumber(), CCmnDate::MaxDayNumber);
    // Each refused shift returns false and leaves the date alone, so day is still 1 Jan 2000 after
    // the INT_MAX and INT_MIN attempts.
    QVERIFY(!day.AddYears(INT_MAX));
    QVERIFY(!day.AddMonths(INT_MIN));
    QCOMPARE(day.FirstDayNumber(), 2451545);
}

void CCmnDateTest::normalise()
{
    // A swapped range from a stream is put in order, keeping its kind.
    QByteArray bytes = Words({2451600, qint32(2451545 | (5 << 28))}, 0);
    CCmnDate date;
    QVERIFY(date.FromByteArray(bytes));
    date.Normalise();
    QCOMPARE(date.FirstDayNumber(), 2451545);
    QCOMPARE(date.LastDayNumber(), 2451600);
    QCOMPARE(date.Calendar(), ECmnCalendar::Julian);

    // A zero day number empties the date, keeping only the kind bits.
    QVERIFY(date.FromByteArray(Words({2451600, qint32(0 | (3 << 28))}, 0)));
    date.Normalise();
    QVERIFY(date.IsEmpty());
    QCOMPARE(date.LastWord(), 3u << 28);

    // A first word that no day number can have does not get cut into the last word.
    QVERIFY(date.FromByteArray(Words({0x20000000, 5}, 0)));
    date.Normalise();
    QVERIFY(date.IsEmpty());
    QVERIFY(date.FromByteArray(Words({-5, 5}, 0)));
    date.Normalise();
    QVERIFY(date.IsEmpty());
}

void CCmnDateTest::decimalYear()
{
    QCOMPARE(Gregorian(1, 1, 2000).DecimalYear(), 2000.0);
    // A range answers for its middle day. 2001 has 365 days, and its middle lies 182 days in,
    // giving 2001 + 182/365.
    QCOMPARE(Gregorian(0, 0, 2001).DecimalYear(), 2001.0 + 182.0 / 365.0);
    const CCmnDate bc = Gregorian(2, 7, -1);
    // Year -1 is the year before year 1, and a day inside it falls between -1 and 0.
    QVERIFY(bc.DecimalYear() > -1.0 && bc.DecimalYear() < 0.0);
}

void CCmnDateTest::roundAndStepTriples_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("roundedMonth");
    QTest::addColumn<int>("roundedYear");
    QTest::addColumn<int>("steppedMonth");
    QTest::addColumn<int>("steppedYear");

    // Periods 0 to 5 are century, decade, half decade, year, quarter and month. Rounding clears
    // the day and moves down to the period start. Periods of a year or longer also clear the
    // month, so 1987 rounds to 1900 for a century, and one step then adds 100 years.
    QTest::newRow("century") << 0 << 5 << 1987 << 0 << 1900 << 0 << 2000;
    QTest::newRow("decade") << 1 << 5 << 1987 << 0 << 1980 << 0 << 1990;
    QTest::newRow("half decade") << 2 << 5 << 1987 << 0 << 1985 << 0 << 1990;
    QTest::newRow("year") << 3 << 5 << 1987 << 0 << 1987 << 0 << 1988;
    // Quarters start in months 1, 4, 7 and 10, so May rounds to April, and one step adds three
    // months to reach July.
    QTest::newRow("quarter") << 4 << 5 << 1987 << 4 << 1987 << 7 << 1987;
    // Stepping past December carries into January of the next year.
    QTest::newRow("last quarter") << 4 << 12 << 1987 << 10 << 1987 << 1 << 1988;
    QTest::newRow("month") << 5 << 12 << 1987 << 12 << 1987 << 1 << 1988;
}

void CCmnDateTest::roundAndStepTriples()
{
    QFETCH(int, period);
    QFETCH(int, month);
    QFETCH(int, year);
    // The day starts at 17 so that the check on d shows rounding clears it.
    int d = 17, m = month, y = year;
    CCmnDate::RoundDmyToPeriod(ECmnDatePeriod(period), d, m, y);
    QCOMPARE(d, 0);
    QTEST(m, "roundedMonth");
    QTEST(y, "roundedYear");
    CCmnDate::StepDmyByPeriod(ECmnDatePeriod(period), d, m, y);
    QTEST(m, "steppedMonth");
    QTEST(y, "steppedYear");
}

void CCmnDateTest::periodStarts_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("period");
    QTest::addColumn<CCmnDate>("start");
    QTest::addColumn<CCmnDate>("next");

    const CCmnDate may17 = Gregorian(17, 5, 1987);
    // PeriodStart gives the same result as RoundDmyToPeriod, and NextPeriodStart adds one step to
    // it.
    QTest::newRow("century") << may17 << 0 << Gregorian(0, 0, 1900) << Gregorian(0, 0, 2000);
    QTest::newRow("decade") << may17 << 1 << Gregorian(0, 0, 1980) << Gregorian(0, 0, 1990);
    QTest::newRow("half decade") << may17 << 2 << Gregorian(0, 0, 1985) << Gregorian(0, 0, 1990);
    QTest::newRow("year") << may17 << 3 << Gregorian(0, 0, 1987) << Gregorian(0, 0, 1988);
    QTest::newRow("quarter") << may17 << 4 << Gregorian(0, 4, 1987) << Gregorian(0, 7, 1987);
    QTest::newRow("last quarter") << Gregorian(17, 11, 1987) << 4 << Gregorian(0, 10, 1987) << Gregorian(0, 1, 1988);
    QTest::newRow("month") << may17 << 5 << Gregorian(0, 5, 1987) << Gregorian(0, 6, 1987);
    QTest::newRow("december") << Gregorian(3, 12, 1987) << 5 << Gregorian(0, 12, 1987) << Gregorian(0, 1, 1988);
    const CCmnDate dual = CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 0, 1750);
    QTest::newRow("dual year keeps its kind")
        << dual << 1 << CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 0, 1750)
        << CCmnDate::FromDayMonthYear(ECmnCalendar::GregorianDualYear, 0, 0, 1760);
    // Rounding a B.C. century toward zero reaches the year 0, which is no year.
    QTest::newRow("b.c. century") << Gregorian(1, 1, -50) << 0 << CCmnDate() << Gregorian(0, 0, 100);
}

void CCmnDateTest::periodStarts()
{
    QFETCH(CCmnDate, date);
    QFETCH(int, period);
    QTEST(date.PeriodStart(ECmnDatePeriod(period)), "start");
    QTEST(date.NextPeriodStart(ECmnDatePeriod(period)), "next");
}

void CCmnDateTest::periodLabels_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("label");

    const CCmnDate may17 = Gregorian(17, 5, 1987);
    // Century labels end with the last two digits of the final year, decades with the last digit.
    QTest::newRow("century") << may17 << 0 << "1900-99";
    QTest::newRow("decade") << may17 << 1 << "1980-9";
    QTest::newRow("half decade upper") << may17 << 2 << "1985-9";
    QTest::newRow("half decade lower") << Gregorian(1, 1, 1982) << 2 << "1980-4";
    QTest::newRow("year") << may17 << 3 << "1987";
    // A quarter label runs three months from the date's own month, not from the quarter start: May
    // gives May-Jul.
    QTest::newRow("quarter names the date's own month") << may17 << 4 << "May-Jul 1987";
    QTest::newRow("quarter of a quarter start") << Gregorian(0, 4, 1987) << 4 << "Apr-Jun 1987";
    QTest::newRow("month") << may17 << 5 << "May 1987";
    // For a whole year, the month and quarter periods label only the year.
    QTest::newRow("month of a whole year is the year") << Gregorian(0, 0, 1987) << 5 << "1987";
    QTest::newRow("quarter of a whole year is the year") << Gregorian(0, 0, 1987) << 4 << "1987";
    // A period outside the enumeration gives empty text.
    QTest::newRow("period outside the enumeration") << may17 << 6 << "";
    // A label that wraps past December keeps the starting year.
    QTest::newRow("quarter running past december") << Gregorian(1, 11, 1987) << 4 << "Nov-Jan 1987";
}

void CCmnDateTest::periodLabels()
{
    QFETCH(CCmnDate, date);
    QFETCH(int, period);
    QTEST(date.PeriodLabel(ECmnDatePeriod(period), ECmnCalendar::Gregorian), "label");
}

void CCmnDateTest::approxDays()
{
    QCOMPARE(CCmnDate::ApproxDays(ECmnDateSpanUnit::Days, 17), 17);
    // ApproxDays truncates 30.4375 days per month and 365.25 per year. One month is 30 days, 12
    // months is 365.25, giving 365, and 4 years is exactly 1461.
    QCOMPARE(CCmnDate::ApproxDays(ECmnDateSpanUnit::Months, 1), 30);
    QCOMPARE(CCmnDate::ApproxDays(ECmnDateSpanUnit::Months, 12), 365);
    QCOMPARE(CCmnDate::ApproxDays(ECmnDateSpanUnit::Years, 4), 1461);
    // An unknown unit returns the count unchanged.
    QCOMPARE(CCmnDate::ApproxDays(ECmnDateSpanUnit(7), 4), 4);
}

void CCmnDateTest::streamForms_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<QByteArray>("bytes");

    // Each form is a tag byte and then words. An empty date writes only tag 3, a single day writes
    // tag 2 and one word, and a range writes tag 0 and two words.
    QTest::newRow("empty") << CCmnDate() << QByteArray::fromHex("03");
    QTest::newRow("single day") << Gregorian(1, 1, 2000) << QByteArray::fromHex("02" "10256859");
    QTest::newRow("range") << Gregorian(0, 0, 1987) << QByteArray::fromHex("00" "002555cd" "10255739");
    QTest::newRow("julian single day") << CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 4, 10, 1582)
                                       << QByteArray::fromHex("02" "50231518");
}

void CCmnDateTest::streamForms()
{
    QFETCH(CCmnDate, date);
    QFETCH(QByteArray, bytes);
    QCOMPARE(SavedBytes(date).toHex(), bytes.toHex());
    // The target starts with a different date, so the comparison shows that FromByteArray replaces
    // all of it.
    CCmnDate loaded = Gregorian(5, 5, 1955);
    QVERIFY(loaded.FromByteArray(bytes));
    QCOMPARE(loaded, date);
}

void CCmnDateTest::loadRejectsOtherTagsAndShortInput()
{
    const CCmnDate before = Gregorian(17, 5, 1987);
    // Unknown tags, empty input, and words cut short are all refused.
    for (const QByteArray& bytes : {QByteArray::fromHex("07"), QByteArray::fromHex("01" "10256859"),
                                    QByteArray::fromHex("ff"), QByteArray(), QByteArray::fromHex("02" "1025"),
                                    QByteArray::fromHex("00" "002555cd" "10")}) {
        CCmnDate date = before;
        QVERIFY2(!date.FromByteArray(bytes), bytes.toHex().constData());
        // A refused load leaves the date exactly as it was.
        QCOMPARE(date, before);
    }
    // Tag 2 rebuilds the first day number from the last word's low 28 bits.
    CCmnDate date;
    QVERIFY(date.FromByteArray(QByteArray::fromHex("02" "f0000005")));
    QCOMPARE(date.FirstDayNumber(), 5);
    QCOMPARE(date.LastDayNumber(), 5);
    // All four top bits become the kind, so even the value 15 is taken as is.
    QCOMPARE(int(date.Calendar()), 15);

    // A first day of 0 is the empty date, whatever the other words hold: it reads as
    // the plain empty date, so that writing it and reading it back gives the same value.
    for (const QByteArray& bytes : {QByteArray::fromHex("00" "00000000" "00000200"), QByteArray::fromHex("02" "30000000")}) {
        CCmnDate empty = before;
        QVERIFY2(empty.FromByteArray(bytes), bytes.toHex().constData());
        // The kind bits are dropped here, whereas Normalise above kept them when only the last day
        // number was 0.
        QCOMPARE(empty, CCmnDate());
    }
}

void CCmnDateTest::variantRoundTripsThroughDataFileStream()
{
    const QList<CCmnDate> dates = {CCmnDate(), Gregorian(17, 5, 1987), Gregorian(0, 0, 1987),
                                   CCmnDate::FromDayMonthYear(ECmnCalendar::Hebrew, 0, 7, 5779)};
    for (const CCmnDate& date : dates) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Both streams use version 12; the expected header below depends on it.
            out.setVersion(12);
            out << QVariant::fromValue(date);
            QCOMPARE(out.status(), QDataStream::Ok);
        }
        // The older variant numbering: user type 127, the null flag, the type's name
        // with its terminating zero, then the date's own form.
        const QByteArray head = QByteArray::fromHex("0000007f" "00" "00000009") + QByteArray("CCmnDate", 9);
        QVERIFY(bytes.startsWith(head));
        // After the header comes exactly the Save form, and reading must consume all of it, as the
        // atEnd check confirms.
        QCOMPARE(bytes.mid(head.size()), SavedBytes(date));

        QDataStream in(bytes);
        in.setVersion(12);
        QVariant variant;
        in >> variant;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
        QCOMPARE(variant.userType(), qMetaTypeId<CCmnDate>());
        QCOMPARE(variant.value<CCmnDate>(), date);
    }
}

void CCmnDateTest::damagedDateInVariantMarksStreamCorrupt()
{
    const QByteArray head = QByteArray::fromHex("0000007f" "00" "00000009") + QByteArray("CCmnDate", 9);
    // An unknown tag and a truncated single-day word both leave the stream in a status other than
    // Ok.
    for (const QByteArray& tail : {QByteArray::fromHex("07"), QByteArray::fromHex("02" "10")}) {
        QDataStream in(head + tail);
        in.setVersion(12);
        QVariant variant;
        in >> variant;
        QVERIFY(in.status() != QDataStream::Ok);
    }
    QDataStream in(head + QByteArray::fromHex("07"));
    in.setVersion(12);
    QVariant variant;
    in >> variant;
    // An unknown tag in particular sets ReadCorruptData.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void CCmnDateTest::settingsForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An INI file in a temporary directory keeps the test away from real settings.
    auto store = QSharedPointer<QSettings>::create(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const CCmnDate fallback = Gregorian(1, 1, 1999);

    const CCmnDate original = CCmnDate::FromDayMonthYear(ECmnCalendar::Julian, 0, 2, 1700);
    {
        // A true first argument makes the exchanger save. The date lands under its group name with
        // a trailing slash, as the next check reads it.
        CCmnSettingsExchanger save(true, QStringLiteral("dates/birth"), store);
        CCmnDate date = original;
        date.ExchangeSettings(save, fallback);
    }
    // The stored value is exactly the bytes Save writes.
    QCOMPARE(store->value(QStringLiteral("dates/birth/")).toByteArray(), SavedBytes(original));

    CCmnSettingsExchanger load(false, QStringLiteral("dates/birth"), store);
    CCmnDate loaded;
    loaded.ExchangeSettings(load, fallback);
    QCOMPARE(loaded, original);

    // Nothing stored, or bytes that are not a date: the default.
    CCmnSettingsExchanger missing(false, QStringLiteral("dates/death"), store);
    // A missing key gives the fallback.
    loaded.ExchangeSettings(missing, fallback);
    QCOMPARE(loaded, fallback);
    store->setValue(QStringLiteral("dates/death/"), QByteArray::fromHex("09"));
    loaded = original;
    // Stored bytes that fail to load also give the fallback, replacing the value loaded held
    // before the call.
    loaded.ExchangeSettings(missing, fallback);
    QCOMPARE(loaded, fallback);

    // The exchanger's own text form of a date is the GEDCOM-style text.
    {
        CCmnSettingsExchanger save(true, QStringLiteral("text"), store);
        CCmnDate date = Gregorian(15, 3, -44);
        // ExchangeDate stores text instead of bytes: year -44 is written as four digits with a
        // B.C. suffix.
        save.ExchangeDate(QStringLiteral("d"), date, fallback);
    }
    QCOMPARE(store->value(QStringLiteral("text/d")).toString(), QStringLiteral("15 Mar 0044B.C."));
    CCmnSettingsExchanger loadText(false, QStringLiteral("text"), store);
    CCmnDate fromText;
    loadText.ExchangeDate(QStringLiteral("d"), fromText, fallback);
    // Reading the text back gives the same date, and a missing key gives the fallback.
    QCOMPARE(fromText, Gregorian(15, 3, -44));
    loadText.ExchangeDate(QStringLiteral("missing"), fromText, fallback);
    QCOMPARE(fromText, fallback);
}

VORLIN_TEST_MAIN(CCmnDateTest)
#include "CmnDateTest.moc"

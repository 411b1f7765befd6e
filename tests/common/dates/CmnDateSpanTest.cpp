// The date span: packing, day counts, the span between two dates, averages and the
// short text form.

#include "support/VorlinTest.h"

#include "common/dates/CmnDateSpan.h"

// Checks CCmnDateSpan, a duration packed into one 32-bit word of years, months and days, whose day
// count uses 360-day years and 30-day months. Most slots come in pairs: a _data slot builds a
// table of rows, and the matching slot fetches each row and compares the result. The metatype
// declaration lets spans sit in those table columns. The rows cover the none value, clamping at
// the largest span, the span between two dates in either order, text output at three precisions,
// parsing with a default unit, and the names of the related enumerations.
Q_DECLARE_METATYPE(CCmnDateSpan)

namespace
{
// Rows below use a day of 0 for a whole month and a month of 0 for a whole year.
CCmnDate Gregorian(int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar::Gregorian, day, month, year);
}

// Out-of-range parts are not rejected here; FromParts turns them into the none value, as packing
// shows.
CCmnDateSpan Span(int years, int months, int days)
{
    return CCmnDateSpan::FromParts(years, months, days);
}
}

class CCmnDateSpanTest : public QObject
{
    Q_OBJECT
private slots:
    void packing();
    void fromDays_data();
    void fromDays();
    void mean();
    void between_data();
    void between();
    void toString_data();
    void toString();
    void fromString_data();
    void fromString();
    void enumerationTexts();
};

void CCmnDateSpanTest::packing()
{
    // A default-constructed span is none, packs to the word 255 and counts as 0 days.
    const CCmnDateSpan none;
    QVERIFY(none.IsNone());
    QCOMPARE(none.Word(), 255u);
    QCOMPARE(none.Days(), 0);
    const CCmnDateSpan span = Span(3, 2, 5);
    // Years fill the top 16 bits, months the next byte and days the low byte, so 3, 2 and 5 pack
    // to 0x00030205.
    QCOMPARE(span.Word(), 0x00030205u);
    QCOMPARE(span.Years(), 3);
    QCOMPARE(span.Months(), 2);
    QCOMPARE(span.DayPart(), 5);
    // 3 years, 2 months and 5 days count as 1080 + 60 + 5 = 1145 days.
    QCOMPARE(span.Days(), 3 * 360 + 2 * 30 + 5);
    // Years above 32767, months above 255 and negative days each give none instead of spilling
    // into a neighbouring field.
    QVERIFY(Span(32768, 0, 0).IsNone());
    QVERIFY(Span(0, 256, 0).IsNone());
    QVERIFY(Span(0, 0, -1).IsNone());
    QCOMPARE(Span(32767, 255, 254).Word(), 0x7FFFFFFEu); // bit 31 stays clear
}

void CCmnDateSpanTest::fromDays_data()
{
    QTest::addColumn<qint64>("days");
    QTest::addColumn<quint32>("word");

    // FromDays splits off 360-day years, then 30-day months, then the remainder. 400 is 1 year, 1
    // month and 10 days, which packs to 0x0001010A.
    QTest::newRow("400") << qint64(400) << quint32(0x0001010A);
    QTest::newRow("0") << qint64(0) << quint32(0);
    // A negative count gives the none word.
    QTest::newRow("-1") << qint64(-1) << quint32(255);
    // 32767 * 360 + 11 * 30 + 29 = 11796479 is the largest count. Anything larger, up to 2^40,
    // clamps to the same word rather than wrapping.
    QTest::newRow("largest") << qint64(11796479) << quint32(0x7FFF0B1D);
    QTest::newRow("beyond the largest") << qint64(11796480) << quint32(0x7FFF0B1D);
    QTest::newRow("64-bit") << qint64(1) << quint32(1);
    QTest::newRow("huge 64-bit") << (qint64(1) << 40) << quint32(0x7FFF0B1D);
}

void CCmnDateSpanTest::fromDays()
{
    QFETCH(qint64, days);
    // Each row runs through the 64-bit overload, and also through the int overload when the count
    // fits in an int.
    QTEST(CCmnDateSpan::FromDays(days).Word(), "word");
    if (days >= INT_MIN && days <= INT_MAX)
        QTEST(CCmnDateSpan::FromDays(int(days)).Word(), "word");
}

void CCmnDateSpanTest::mean()
{
    // Mean averages the day counts. (360 + 720) / 2 = 540, which is 1 year and 180 days, or 1 year
    // and 6 months.
    QCOMPARE(CCmnDateSpan::Mean(Span(1, 0, 0), Span(2, 0, 0)), Span(1, 6, 0));
    // Mean gives none when either side is none.
    QVERIFY(CCmnDateSpan::Mean(Span(1, 0, 0), CCmnDateSpan()).IsNone());
    QVERIFY(CCmnDateSpan::Mean(CCmnDateSpan(), Span(1, 0, 0)).IsNone());
    // Two equal spans whose day count lies past the largest clamp back to 0x7FFF0B1D.
    QCOMPARE(CCmnDateSpan::Mean(Span(32767, 255, 255), Span(32767, 255, 255)).Word(), 0x7FFF0B1Du);
    // The halving truncates: (1 + 2) / 2 gives 1 day.
    QCOMPARE(CCmnDateSpan::Mean(Span(0, 0, 1), Span(0, 0, 2)), Span(0, 0, 1));
}

void CCmnDateSpanTest::between_data()
{
    QTest::addColumn<CCmnDate>("a");
    QTest::addColumn<CCmnDate>("b");
    QTest::addColumn<CCmnDateSpan>("span");

    QTest::newRow("11 months") << Gregorian(10, 12, 1999) << Gregorian(10, 11, 2000) << Span(0, 11, 0);
    // A negative day part borrows one month and adds the length of the earlier date's month. 31
    // Jan to 1 Mar 2000 is 2 months and -30 days, which becomes 1 month and -30 + 31 = 1 day.
    QTest::newRow("borrowed january") << Gregorian(31, 1, 2000) << Gregorian(1, 3, 2000) << Span(0, 1, 1);
    QTest::newRow("same month") << Gregorian(3, 5, 2000) << Gregorian(20, 5, 2000) << Span(0, 0, 17);
    QTest::newRow("same day") << Gregorian(3, 5, 2000) << Gregorian(3, 5, 2000) << Span(0, 0, 0);
    QTest::newRow("years and days") << Gregorian(17, 5, 1987) << Gregorian(20, 5, 2000) << Span(13, 0, 3);
    // The borrow can reach the years. 13 years, 0 months and -1 day becomes 12 years, 11 months
    // and -1 + 31 = 30 days, a day part that FromDays never produces.
    QTest::newRow("year not yet complete") << Gregorian(17, 5, 1987) << Gregorian(16, 5, 2000) << Span(12, 11, 30);
    // February 2000 has 29 days, so -28 + 29 = 1 day.
    QTest::newRow("borrowed leap february") << Gregorian(29, 2, 2000) << Gregorian(1, 3, 2001) << Span(1, 0, 1);
    // With day 0 on both sides, only months and years are counted.
    QTest::newRow("whole months") << Gregorian(0, 3, 2000) << Gregorian(0, 6, 2001) << Span(1, 3, 0);
    QTest::newRow("whole months across new year") << Gregorian(0, 11, 2000) << Gregorian(0, 2, 2001) << Span(0, 3, 0);
    QTest::newRow("whole years") << Gregorian(0, 0, 1990) << Gregorian(0, 0, 2000) << Span(10, 0, 0);
    // Against a whole year only years are counted, so the month and day of the other side are
    // dropped.
    QTest::newRow("a year and a day") << Gregorian(0, 0, 1990) << Gregorian(5, 6, 2000) << Span(10, 0, 0);
    // An empty date on either side gives none.
    QTest::newRow("empty") << CCmnDate() << Gregorian(5, 6, 2000) << CCmnDateSpan();
    // The widest gap between day numbers clamps the same way as FromDays(2^40).
    QTest::newRow("far apart")
        << CCmnDate::FromDayNumbers(1, 1, ECmnCalendar::Gregorian)
        << CCmnDate::FromDayNumbers(CCmnDate::MaxDayNumber, CCmnDate::MaxDayNumber, ECmnCalendar::Gregorian)
        << CCmnDateSpan::FromDays(qint64(1) << 40);
}

void CCmnDateSpanTest::between()
{
    QFETCH(CCmnDate, a);
    QFETCH(CCmnDate, b);
    QFETCH(CCmnDateSpan, span);
    // Both orders are compared, so the result must not depend on which date is earlier.
    QCOMPARE(CCmnDateSpan::Between(a, b), span);
    QCOMPARE(CCmnDateSpan::Between(b, a), span);
}

void CCmnDateSpanTest::toString_data()
{
    QTest::addColumn<CCmnDateSpan>("span");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    // Precision 0 shows years, months and days, 1 drops the days, and 2 shows years only. Parts
    // equal to zero are left out.
    QTest::newRow("full") << Span(2, 3, 4) << 0 << "2y 3m 4d";
    QTest::newRow("year, month") << Span(2, 3, 4) << 1 << "2y 3m";
    QTest::newRow("year") << Span(2, 3, 4) << 2 << "2y";
    // A non-zero span with nothing at or above the precision reads as less than one of the
    // smallest unit shown.
    QTest::newRow("days only at year, month") << Span(0, 0, 5) << 1 << "<1m";
    QTest::newRow("months only at year") << Span(0, 5, 0) << 2 << "<1y";
    QTest::newRow("days only") << Span(0, 0, 5) << 0 << "5d";
    QTest::newRow("months and days") << Span(0, 1, 5) << 0 << "1m 5d";
    // Zero and none both give empty text.
    QTest::newRow("zero") << Span(0, 0, 0) << 0 << "";
    QTest::newRow("none") << CCmnDateSpan() << 0 << "";
}

void CCmnDateSpanTest::toString()
{
    QFETCH(CCmnDateSpan, span);
    QFETCH(int, precision);
    QTEST(span.ToString(ECmnDateSpanPrecision(precision)), "text");
}

void CCmnDateSpanTest::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultUnit");
    QTest::addColumn<quint32>("word");

    // A trailing y, m or d, in either case, picks the unit. Without one of these letters, the
    // number is read in the default unit: 0 for days, 1 for months, 2 for years.
    QTest::newRow("12m") << "12m" << 0 << Span(0, 12, 0).Word();
    QTest::newRow("3Y") << "3Y" << 0 << Span(3, 0, 0).Word();
    QTest::newRow("7 in days") << "7" << 0 << Span(0, 0, 7).Word();
    QTest::newRow("7 in years") << "7" << 2 << Span(7, 0, 0).Word();
    QTest::newRow("other letter takes the default") << "7w" << 1 << Span(0, 7, 0).Word();
    // 255 days packs to the none word itself, so it reads back as none.
    QTest::newRow("255d is none") << "255d" << 0 << quint32(255);
    // Empty text, a letter with no number, a sign, or stray characters all give none.
    QTest::newRow("empty") << "" << 0 << quint32(255);
    QTest::newRow("letter alone") << "d" << 0 << quint32(255);
    QTest::newRow("negative") << "-3d" << 0 << quint32(255);
    QTest::newRow("not a number") << "3x3d" << 0 << quint32(255);
    // Counts beyond the field widths, 255 days or 32767 years, give none.
    QTest::newRow("too many days") << "256d" << 0 << quint32(255);
    QTest::newRow("too many years") << "40000y" << 0 << quint32(255);
    QTest::newRow("largest years") << "32767y" << 0 << Span(32767, 0, 0).Word();
}

void CCmnDateSpanTest::fromString()
{
    QFETCH(QString, text);
    QFETCH(int, defaultUnit);
    QTEST(CCmnDateSpan::FromString(text, ECmnDateSpanUnit(defaultUnit)).Word(), "word");
}

void CCmnDateSpanTest::enumerationTexts()
{
    // The bool chooses the plural or the singular name.
    QCOMPARE(CmnDateSpanUnitText(ECmnDateSpanUnit::Days, true), QStringLiteral("Days"));
    QCOMPARE(CmnDateSpanUnitText(ECmnDateSpanUnit::Months, false), QStringLiteral("Month"));
    QCOMPARE(CmnDateSpanUnitText(ECmnDateSpanUnit(3), true), QStringLiteral("??"));
    QCOMPARE(CmnDateSpanPrecisionText(ECmnDateSpanPrecision::YearMonthDay), QStringLiteral("Year, Month, Day"));
    QCOMPARE(CmnDateSpanPrecisionText(ECmnDateSpanPrecision(-1)), QStringLiteral("??"));
    QCOMPARE(CmnDatePeriodText(ECmnDatePeriod::HalfDecade, true), QStringLiteral("Half Decades"));
    QCOMPARE(CmnDatePeriodText(ECmnDatePeriod::Century, false), QStringLiteral("Century"));
    QCOMPARE(CmnDatePeriodText(ECmnDatePeriod(6), false), QStringLiteral("??"));
}

VORLIN_TEST_MAIN(CCmnDateSpanTest)
#include "CmnDateSpanTest.moc"

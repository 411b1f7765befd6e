// Date patterns: the lists the user chooses from, the expansion of optional parts,
// parsing against the user's pattern, formatting, and the promise that whatever the
// program writes in a pattern reads back as the same date.

#include "support/VorlinTest.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"

namespace
{
// Builds a date from a calendar kind given as an int: 1 is the kind Gregorian() uses, and the
// comments in SampleDates name kinds 2 to 5; day 0 means the whole month and month 0 the whole
// year.
CCmnDate Make(int kind, int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar(kind), day, month, year);
}

// Kind 1, the kind the tests compare with results read in ECmnCalendar::Gregorian.
CCmnDate Gregorian(int day, int month, int year)
{
    return Make(1, day, month, year);
}

// A single day at a day number, shown in the given calendar: its first and last day are the same.
CCmnDate DayOf(int kind, qint32 jdn)
{
    return CCmnDate::FromDayNumbers(jdn, jdn, ECmnCalendar(kind));
}

// Dates of every kind and precision that the program may have to write, each with the
// calendar it is a date of.
QList<CCmnDate> SampleDates()
{
    // Besides ordinary dates the list holds edge cases for the writers: day number 1 and
    // CCmnDate::MaxDayNumber, leap days and a February of the non-leap 1900, years that need zero
    // padding such as 7 and 44, years on either side of four digits (999, 1000, 12345), B.C.
    // years, and whole months and years of each calendar.
    return {
        // Gregorian
        DayOf(1, 1), Gregorian(0, 12, -4714), Gregorian(0, 0, -4713), Gregorian(17, 5, 1987), Gregorian(0, 5, 1987),
        Gregorian(0, 0, 1987), Gregorian(29, 2, 2000), Gregorian(0, 2, 1900), Gregorian(5, 6, 44), Gregorian(0, 0, 44),
        Gregorian(7, 1, 7), Gregorian(15, 3, -44), Gregorian(0, 3, -44), Gregorian(0, 0, -44), Gregorian(31, 12, -1),
        Gregorian(0, 2, -1), Gregorian(1, 1, 1), Gregorian(17, 5, 12345), Gregorian(0, 5, 12345),
        Gregorian(0, 0, 12345), DayOf(1, CCmnDate::MaxDayNumber), Gregorian(0, 0, 730238), Gregorian(0, 0, 999),
        Gregorian(0, 0, 1000), Gregorian(31, 12, 2099),
        // Gregorian with a dual year
        Make(2, 0, 0, 1750), Make(2, 3, 2, 1750), Make(2, 0, 2, 1750), Make(2, 0, 0, 1801), Make(2, 9, 9, 1700),
        Make(2, 0, 0, 500), Make(2, 1, 1, 1), Make(2, 0, 0, -44),
        // Julian
        Make(5, 4, 10, 1582), Make(5, 0, 10, 1582), Make(5, 0, 0, 1582), Make(5, 2, 1, -4713), Make(5, 0, 2, -4713),
        Make(5, 0, 0, -4712), Make(5, 29, 2, 1700), Make(5, 0, 2, -1), Make(5, 0, 0, 1), Make(5, 0, 0, 12345),
        // Hebrew
        Make(3, 1, 1, 1), Make(3, 0, 0, 1), Make(3, 0, 7, 5779), Make(3, 30, 6, 5779), Make(3, 0, 6, 5779),
        Make(3, 0, 6, 5778), Make(3, 29, 13, 5778), Make(3, 0, 0, 5779), Make(3, 30, 2, 5780), Make(3, 0, 3, 5777),
        Make(3, 1, 1, 12345), Make(3, 0, 0, 700000),
        // French republican
        Make(4, 1, 1, 1), Make(4, 0, 13, 3), Make(4, 6, 13, 3), Make(4, 5, 13, 14), Make(4, 0, 0, 14),
        Make(4, 0, 11, 2), Make(4, 30, 12, 9),
    };
}

// Whether a two-digit year text of this year reads back as the same year on the test
// day (17 May 2017: Hebrew year 5777).
bool FitsTwoDigitWindow(const CCmnDate& date)
{
    int d = 0, m = 0, y = 0;
    const ECmnCalendar kind = date.Calendar();
    // Converts the last day of the date into its own calendar, so a span is judged by the year it
    // ends in.
    CCmnDate::DayNumberToDmy(kind, date.LastDayNumber(), d, m, y);
    switch (kind) {
    case ECmnCalendar::FrenchRepublican: return true;
    // The hundred Hebrew years 5678 to 5777, the last being the test day's year.
    case ECmnCalendar::Hebrew: return y > 5677 && y <= 5777;
    case ECmnCalendar::GregorianDualYear: return true; // written in full
    // Gregorian and Julian years fit from 1918 to 2017, as the yy rows in parse_data read 18 as
    // 1918 and 17 as 2017; B.C. years down to 99 keep their suffix, which YearText writes at width
    // 2 as well, so the suffix marks them when read back.
    default: return (y > 1917 && y <= 2017) || (y < 0 && y > -100);
    }
}
}

// The clock is replaced around every test function by init and cleanup, which Qt Test calls before
// and after each one; the two-digit year rows depend on its fixed day.
class CCmnDatePatternsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void patternLists();
    void formatDisplayText();
    void expandFormat_data();
    void expandFormat();
    void expansionOfHostilePatternsStaysSmall();

    void parse_data();
    void parse();
    void parseWithFormatIsCaseSensitive();
    void dayPastItsMonthIsRefused_data();
    void dayPastItsMonthIsRefused();
    void refusedDayIsNamed_data();
    void refusedDayIsNamed();
    void twoDigitYearWindowFollowsTheClock();
    void nonAsciiDigitsAreNotNumbers();

    void toString_data();
    void toString();
    void yearText_data();
    void yearText();
    void phraseAndIsoText();

    void programOutputReadsBackInEveryPattern();
    void everyDayReadsBackInEveryCalendar();
    void otherKindsThroughTheGregorianEntryPathKeepTheirDays();

private:
    // Owned by the test: created in init and deleted in cleanup.
    CTestClock* m_clock = nullptr;
};

void CCmnDatePatternsTest::init()
{
    // Every test function starts on 17 May 2017, so two-digit years read 18 as 1918 and 17 as 2017
    // even after twoDigitYearWindowFollowsTheClock has moved the clock.
    m_clock = new CTestClock(QDate(2017, 5, 17));
}

void CCmnDatePatternsTest::cleanup()
{
    // Reset to null after deletion so no stale pointer is left between test functions.
    delete m_clock;
    m_clock = nullptr;
}

// InputFormats lists the patterns a user may type dates in and OutputFormats those dates may be
// shown in; the output list holds every input pattern, and after month-name patterns such as the
// two checked here comes their upper-case twin.
void CCmnDatePatternsTest::patternLists()
{
    const QStringList& input = CCmnDate::InputFormats();
    QCOMPARE(input.size(), 96);
    QCOMPARE(input.mid(0, 5), QStringList({"[mm/[dd/]]yyyy", "[mm:[dd:]]yyyy", "[mm-[dd-]]yyyy", "[mm [dd ]]yyyy",
                                           "[m/[d/]]yyyy"}));
    QCOMPARE(input.at(48), QStringLiteral("[[dd/]mm/]yyyy"));
    QCOMPARE(input.last(), QStringLiteral("[[dd ]mmmm ]yy"));
    // The same list object is returned on every call, so callers may keep the reference.
    QCOMPARE(&CCmnDate::InputFormats(), &input); // built once

    const QStringList& output = CCmnDate::OutputFormats();
    QCOMPARE(output.size(), 160);
    const int i = output.indexOf("[mmm/[dd/]]yyyy");
    QVERIFY(i >= 0);
    QCOMPARE(output.at(i + 1), QStringLiteral("[MMM/[dd/]]yyyy"));
    QCOMPARE(output.at(output.indexOf("[mmmm-[d-]]yy") + 1), QStringLiteral("[MMMM-[d-]]yy"));
    // A numeric pattern has no upper-case twin: the next entry is the pattern with the next
    // separator.
    QCOMPARE(output.at(output.indexOf("[mm/[dd/]]yyyy") + 1), QStringLiteral("[mm:[dd:]]yyyy"));
    for (const QString& pattern : input)
        QVERIFY(output.contains(pattern));
}

void CCmnDatePatternsTest::formatDisplayText()
{
    // Brackets of optional groups are dropped for display; an empty pattern gives a null string.
    QCOMPARE(CCmnDate::FormatDisplayText("[[dd/]mmmm/]yy"), QStringLiteral("dd/mmmm/yy"));
    QCOMPARE(CCmnDate::FormatDisplayText("[mm/[dd/]]yyyy"), QStringLiteral("mm/dd/yyyy"));
    QCOMPARE(CCmnDate::FormatDisplayText(""), QString());
}

// Each bracketed group is optional: ExpandFormat lists the format with every group kept first and
// drops inner groups before outer ones, so month first gives mm/dd/yyyy, mm/yyyy and yyyy; a group
// left unclosed runs to the end of the pattern.
void CCmnDatePatternsTest::expandFormat_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("formats");

    QTest::newRow("month first") << "[mm/[dd/]]yyyy" << QStringList{"mm/dd/yyyy", "mm/yyyy", "yyyy"};
    QTest::newRow("day first") << "[[dd/]mm/]yyyy" << QStringList{"dd/mm/yyyy", "mm/yyyy", "yyyy"};
    QTest::newRow("no group") << "dd/mm/yyyy" << QStringList{"dd/mm/yyyy"};
    QTest::newRow("unclosed group") << "yyyy[/mm" << QStringList{"yyyy/mm", "yyyy"};
    // With two sibling groups the later one is dropped first, giving ab, a, b and finally neither.
    QTest::newRow("two groups") << "[a][b]" << QStringList{"ab", "a", "b", ""};
    // An empty pattern still yields one empty format.
    QTest::newRow("empty") << "" << QStringList{""};
}

void CCmnDatePatternsTest::expandFormat()
{
    QFETCH(QString, pattern);
    // Starts non-empty to show that ExpandFormat appends to the list rather than replacing it.
    QStringList out{"kept"};
    CCmnDate::ExpandFormat(pattern, out);
    QFETCH(QStringList, formats);
    QCOMPARE(out, QStringList{"kept"} + formats);
}

void CCmnDatePatternsTest::expansionOfHostilePatternsStaysSmall()
{
    // Forty optional groups would give 2^40 formats; a damaged settings value must not
    // hang parsing or exhaust memory.
    QStringList out;
    CCmnDate::ExpandFormat(QString("[d/]").repeated(40) + "yyyy", out);
    // However many groups the pattern has, the expansion stops at 256 formats.
    QVERIFY(!out.isEmpty() && out.size() <= 256);
    // The formats kept are the longest ones, the first keeping at least thirty of the groups.
    QVERIFY(out.first().startsWith(QString("d/").repeated(30)));
    // A bare year is expected to read as nothing here, since the capped list does not reach the
    // format with every group dropped.
    QVERIFY(CCmnDate::Parse("1987", QString("[d/]").repeated(40) + "yyyy", ECmnCalendar::Gregorian).IsEmpty());

    out.clear();
    // Twenty thousand nested brackets are expanded within the same cap.
    CCmnDate::ExpandFormat(QString(20000, '[') + "yyyy" + QString(20000, ']'), out);
    QVERIFY(!out.isEmpty() && out.size() <= 256);
    // A pattern of unclosed brackets alone holds no year token, so nothing reads.
    QVERIFY(CCmnDate::Parse("1987", QString(20000, '['), ECmnCalendar::Gregorian).IsEmpty());
}

// Rows give text, a pattern with optional groups, a calendar kind and the expected date; Parse
// tries the pattern's formats, so 05/1987 and 1987 read under the month-first pattern as a month
// and a year.
void CCmnDatePatternsTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<CCmnDate>("date");

    const QString mdy = "[mm/[dd/]]yyyy";
    const QString dmy = "[[dd/]mm/]yyyy";
    QTest::newRow("5/17/1987") << "5/17/1987" << mdy << 1 << Gregorian(17, 5, 1987);
    QTest::newRow("05/1987") << "05/1987" << mdy << 1 << Gregorian(0, 5, 1987);
    QTest::newRow("1987") << "1987" << mdy << 1 << Gregorian(0, 0, 1987);
    QTest::newRow("13/1987") << "13/1987" << mdy << 1 << CCmnDate();
    QTest::newRow("17/05/1987") << "17/05/1987" << dmy << 1 << Gregorian(17, 5, 1987);
    QTest::newRow("31/04/2001 is no day") << "31/04/2001" << dmy << 1 << CCmnDate();
    QTest::newRow("32/01/2001") << "32/01/2001" << dmy << 1 << CCmnDate();
    // A two-digit year under yyyy is still accepted and placed in the hundred-year window ending
    // in the test day's year: 87 is 1987, 17 is 2017.
    QTest::newRow("05/87") << "05/87" << mdy << 1 << Gregorian(0, 5, 1987);
    QTest::newRow("05/17") << "05/17" << mdy << 1 << Gregorian(0, 5, 2017);
    QTest::newRow("yyyy reads 00") << "00" << "yyyy" << 1 << Gregorian(0, 0, 2000);
    // The formatter writes 2000 as 00 in a two-digit pattern, so 00 must read back.
    QTest::newRow("yy reads 00") << "00" << "yy" << 1 << Gregorian(0, 0, 2000);
    QTest::newRow("yy reads 02/29/00") << "02/29/00" << "[mm/[dd/]]yy" << 1 << Gregorian(29, 2, 2000);
    QTest::newRow("yy reads 18 as 1918") << "18" << "yy" << 1 << Gregorian(0, 0, 1918);
    // Under yyyy one and three digits are refused, as is 0000, while 00 reads as 2000.
    QTest::newRow("yyyy refuses three digits") << "987" << "yyyy" << 1 << CCmnDate();
    QTest::newRow("yyyy refuses one digit") << "7" << "yyyy" << 1 << CCmnDate();
    QTest::newRow("yyyy refuses 0000") << "0000" << "yyyy" << 1 << CCmnDate();
    QTest::newRow("yy refuses four digits") << "1987" << "yy" << 1 << CCmnDate();
    // A run of spaces between parts counts as one separator.
    QTest::newRow("several spaces") << "17   May 1987" << "[[dd ]mmm ]yyyy" << 1 << Gregorian(17, 5, 1987);
    // mmm takes only the short month code and mmmm only the long name; the name itself is matched
    // in any case, and so is the pattern.
    QTest::newRow("mmm needs the code") << "17 January 1987" << "[[dd ]mmm ]yyyy" << 1 << CCmnDate();
    QTest::newRow("mmmm takes the long name") << "17 January 1987" << "[[dd ]mmmm ]yyyy" << 1 << Gregorian(17, 1, 1987);
    QTest::newRow("mmmm refuses the code") << "17 Jan 1987" << "[[dd ]mmmm ]yyyy" << 1 << CCmnDate();
    QTest::newRow("month name in any case") << "jAn/1987" << "[mmm/[dd/]]yyyy" << 1 << Gregorian(0, 1, 1987);
    QTest::newRow("pattern in any case") << "05/17/1987" << "[MM/[DD/]]YYYY" << 1 << Gregorian(17, 5, 1987);
    // Whitespace around the text is ignored, but spaces around separators inside it and text after
    // the year are not.
    QTest::newRow("outer spaces ignored") << " \t 5/17/1987 \n" << mdy << 1 << Gregorian(17, 5, 1987);
    QTest::newRow("text after the year") << "5/17/1987x" << mdy << 1 << CCmnDate();
    QTest::newRow("spaces inside") << "5 / 17 / 1987" << mdy << 1 << CCmnDate();
    // A pattern without a year, a day without a month or an unknown token refuses every text.
    QTest::newRow("no year in the pattern") << "5/17" << "mm/dd" << 1 << CCmnDate();
    QTest::newRow("day without month") << "17/1987" << "dd/yyyy" << 1 << CCmnDate();
    QTest::newRow("unknown token") << "17/1987" << "qq/yyyy" << 1 << CCmnDate();
    QTest::newRow("empty text") << "" << mdy << 1 << CCmnDate();
    QTest::newRow("empty pattern") << "1987" << "" << 1 << CCmnDate();
    QTest::newRow("day 0") << "5/0/1987" << mdy << 1 << CCmnDate();
    QTest::newRow("separator dash") << "5-17-1987" << "[mm-[dd-]]yyyy" << 1 << Gregorian(17, 5, 1987);
    QTest::newRow("wrong separator") << "5-17-1987" << mdy << 1 << CCmnDate();
    // A space separator in the pattern needs some whitespace in the text, and a tab counts as one.
    QTest::newRow("space separator needs a space") << "5171987" << "[mm [dd ]]yyyy" << 1 << CCmnDate();
    QTest::newRow("tab for a space") << "5\t17 1987" << "[mm [dd ]]yyyy" << 1 << Gregorian(17, 5, 1987);
    QTest::newRow("about-box build date") << "2017/01/16" << "yyyy/mm/dd" << 1 << Gregorian(16, 1, 2017);
    QTest::newRow("julian") << "10/04/1582" << mdy << 5 << Make(5, 4, 10, 1582);
    QTest::newRow("hebrew names") << "Ads/5779" << "[mmm/[dd/]]yyyy" << 3 << Make(3, 0, 7, 5779);
    // Month names are those of the chosen calendar, so a Gregorian name is refused in the Hebrew
    // calendar.
    QTest::newRow("hebrew gregorian name") << "May/5779" << "[mmm/[dd/]]yyyy" << 3 << CCmnDate();
    QTest::newRow("french names") << "Ther/0002" << "[mmm/[dd/]]yyyy" << 4 << Make(4, 0, 11, 2);
    // 0015 lies past the French republican years and is refused.
    QTest::newRow("french year 15") << "0015" << mdy << 4 << CCmnDate();
    // Only the dual-year calendar reads the slash form, and a plain year is accepted there as
    // well; the second part must be the two digits of the following year, so 1749/51 is refused.
    QTest::newRow("dual year") << "1749/50" << mdy << 2 << Make(2, 0, 0, 1750);
    QTest::newRow("dual day") << "02/03/1749/50" << mdy << 2 << Make(2, 3, 2, 1750);
    QTest::newRow("plain year in dual calendar") << "1750" << mdy << 2 << Make(2, 0, 0, 1750);
    QTest::newRow("dual digits must follow on") << "1749/51" << mdy << 2 << CCmnDate();
    QTest::newRow("no dual year in gregorian") << "1749/50" << mdy << 1 << CCmnDate();
}

void CCmnDatePatternsTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, calendar);
    QFETCH(CCmnDate, date);
    const CCmnDate parsed = CCmnDate::Parse(text, pattern, ECmnCalendar(calendar));
    // Day numbers first so a failure shows the spans, then the dates as a whole.
    QCOMPARE(parsed.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(parsed.LastDayNumber(), date.LastDayNumber());
    QCOMPARE(parsed, date);
}

// A typed day that its month does not have is refused in every calendar, as day 32
// is, rather than taken as a day of the next month; the last day of each month, leap
// days where the year has them, and months and years alone are taken as they are.
void CCmnDatePatternsTest::dayPastItsMonthIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<CCmnDate>("date"); // empty: refused

    const QString dmy = "[[dd/]mm/]yyyy";
    const QString mdy = "[mm/[dd/]]yyyy";
    const QString names = "[[d ]mmm ]yyyy";
    const CCmnDate none;

    // Gregorian, day first.
    QTest::newRow("31/01/2021") << "31/01/2021" << dmy << 1 << Gregorian(31, 1, 2021);
    QTest::newRow("28/02/2021") << "28/02/2021" << dmy << 1 << Gregorian(28, 2, 2021);
    // 2021 is no leap year, so 28 February is the last day and 29 is refused.
    QTest::newRow("29/02/2021") << "29/02/2021" << dmy << 1 << none;
    QTest::newRow("31/02/2021") << "31/02/2021" << dmy << 1 << none;
    QTest::newRow("29/02/2020") << "29/02/2020" << dmy << 1 << Gregorian(29, 2, 2020);
    QTest::newRow("30/02/2020") << "30/02/2020" << dmy << 1 << none;
    QTest::newRow("31/02/2020") << "31/02/2020" << dmy << 1 << none;
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, whereas 2000 does.
    QTest::newRow("29/02/1900, not a leap year") << "29/02/1900" << dmy << 1 << none;
    QTest::newRow("29/02/2000, a leap year") << "29/02/2000" << dmy << 1 << Gregorian(29, 2, 2000);
    QTest::newRow("30/04/2021") << "30/04/2021" << dmy << 1 << Gregorian(30, 4, 2021);
    QTest::newRow("31/04/2021") << "31/04/2021" << dmy << 1 << none;
    QTest::newRow("31/06/2021") << "31/06/2021" << dmy << 1 << none;
    QTest::newRow("31/09/2021") << "31/09/2021" << dmy << 1 << none;
    QTest::newRow("31/11/2021") << "31/11/2021" << dmy << 1 << none;
    QTest::newRow("31/12/2021") << "31/12/2021" << dmy << 1 << Gregorian(31, 12, 2021);
    QTest::newRow("29/2/21, short") << "29/2/21" << dmy << 1 << none;
    // Two-digit years on the test day (17 May 2017): 20 is 1920, 01 is 2001.
    QTest::newRow("29/02/20, two-digit pattern") << "29/02/20" << "[[dd/]mm/]yy" << 1 << Gregorian(29, 2, 1920);
    QTest::newRow("29/02/01, two-digit pattern") << "29/02/01" << "[[dd/]mm/]yy" << 1 << none;
    // Gregorian, month first.
    QTest::newRow("02/29/2020") << "02/29/2020" << mdy << 1 << Gregorian(29, 2, 2020);
    QTest::newRow("02/29/2021") << "02/29/2021" << mdy << 1 << none;
    QTest::newRow("02/31/2020") << "02/31/2020" << mdy << 1 << none;
    QTest::newRow("04/31/2021") << "04/31/2021" << mdy << 1 << none;
    QTest::newRow("2/30/21, short") << "2/30/21" << "[m/[d/]]yy" << 1 << none;
    // Month names.
    QTest::newRow("29 Feb 2020") << "29 Feb 2020" << names << 1 << Gregorian(29, 2, 2020);
    QTest::newRow("30 Feb 2020") << "30 Feb 2020" << names << 1 << none;
    QTest::newRow("31 September 2021") << "31 September 2021" << "[[d ]mmmm ]yyyy" << 1 << none;
    // B.C. years follow the astronomical leap years: 1 B.C. and 5 B.C. are leap years.
    QTest::newRow("29/02/0001B.C.") << "29/02/0001B.C." << dmy << 1 << Gregorian(29, 2, -1);
    QTest::newRow("29/02/0005B.C.") << "29/02/0005B.C." << dmy << 1 << Gregorian(29, 2, -5);
    QTest::newRow("29/02/0004B.C.") << "29/02/0004B.C." << dmy << 1 << none;
    // Dual years: 1747/48 is the leap year 1748.
    QTest::newRow("dual 29/02/1747/48") << "29/02/1747/48" << dmy << 2 << Make(2, 29, 2, 1748);
    QTest::newRow("dual 29/02/1748/49") << "29/02/1748/49" << dmy << 2 << none;
    // Months and years alone are whole, whatever their length.
    QTest::newRow("02/2021") << "02/2021" << dmy << 1 << Gregorian(0, 2, 2021);
    QTest::newRow("02/2020") << "02/2020" << dmy << 1 << Gregorian(0, 2, 2020);
    QTest::newRow("Feb 1900") << "Feb 1900" << names << 1 << Gregorian(0, 2, 1900);
    QTest::newRow("2021") << "2021" << dmy << 1 << Gregorian(0, 0, 2021);

    // Julian: every fourth year is a leap year, 1700 and 1900 too.
    QTest::newRow("julian 29/02/1700") << "29/02/1700" << dmy << 5 << Make(5, 29, 2, 1700);
    QTest::newRow("julian 29/02/1900") << "29/02/1900" << dmy << 5 << Make(5, 29, 2, 1900);
    QTest::newRow("julian 29/02/1701") << "29/02/1701" << dmy << 5 << none;
    QTest::newRow("julian 30/02/1700") << "30/02/1700" << dmy << 5 << none;
    QTest::newRow("julian 30/04/1582") << "30/04/1582" << dmy << 5 << Make(5, 30, 4, 1582);
    QTest::newRow("julian 31/04/1582") << "31/04/1582" << dmy << 5 << none;
    QTest::newRow("julian 31/10/1582") << "31/10/1582" << dmy << 5 << Make(5, 31, 10, 1582);
    QTest::newRow("julian 02/1701") << "02/1701" << dmy << 5 << Make(5, 0, 2, 1701);

    // Hebrew. 5777 has 353 days (Cheshvan and Kislev of 29), 5778 354 (Kislev of 30),
    // 5779 is a leap year of 385 (both of 30, Adar I of 30, and Adar II).
    QTest::newRow("hebrew 30 Tishri") << "30/01/5778" << dmy << 3 << Make(3, 30, 1, 5778);
    QTest::newRow("hebrew 29 Cheshvan 5778") << "29/02/5778" << dmy << 3 << Make(3, 29, 2, 5778);
    QTest::newRow("hebrew 30 Cheshvan 5778") << "30/02/5778" << dmy << 3 << none;
    QTest::newRow("hebrew 30 Cheshvan 5779") << "30/02/5779" << dmy << 3 << Make(3, 30, 2, 5779);
    QTest::newRow("hebrew 30 Kislev 5778") << "30/03/5778" << dmy << 3 << Make(3, 30, 3, 5778);
    QTest::newRow("hebrew 29 Kislev 5777") << "29/03/5777" << dmy << 3 << Make(3, 29, 3, 5777);
    QTest::newRow("hebrew 30 Kislev 5777") << "30/03/5777" << dmy << 3 << none;
    QTest::newRow("hebrew 30 Tevet") << "30/04/5779" << dmy << 3 << none;
    QTest::newRow("hebrew 30 Shevat") << "30/05/5778" << dmy << 3 << Make(3, 30, 5, 5778);
    QTest::newRow("hebrew 30 Adar I 5779") << "30/06/5779" << dmy << 3 << Make(3, 30, 6, 5779);
    QTest::newRow("hebrew 29 Adar 5778") << "29/06/5778" << dmy << 3 << Make(3, 29, 6, 5778);
    QTest::newRow("hebrew 30 Adar 5778") << "30/06/5778" << dmy << 3 << none;
    QTest::newRow("hebrew 29 Adar II 5779") << "29/07/5779" << dmy << 3 << Make(3, 29, 7, 5779);
    QTest::newRow("hebrew 30 Adar II 5779") << "30/07/5779" << dmy << 3 << none;
    // Adar II, code Ads, is month 7: a day of it in the common year 5778 is refused, yet the month
    // alone in 5778 is expected to read as a month.
    QTest::newRow("hebrew 1 Adar II in a common year") << "1 Ads 5778" << names << 3 << none;
    QTest::newRow("hebrew 29 Elul") << "29 Ell 5778" << names << 3 << Make(3, 29, 13, 5778);
    QTest::newRow("hebrew 30 Elul") << "30 Ell 5778" << names << 3 << none;
    QTest::newRow("hebrew Adar II 5778, a month") << "Ads 5778" << names << 3 << Make(3, 0, 7, 5778);
    QTest::newRow("hebrew Cheshvan 5778, a month") << "02/5778" << dmy << 3 << Make(3, 0, 2, 5778);

    // French republican: months of 30 days; five complementary days, six in the years
    // 3, 7 and 11.
    QTest::newRow("french 30 Fructidor") << "30/12/0009" << dmy << 4 << Make(4, 30, 12, 9);
    QTest::newRow("french 5th complementary day of IV") << "05/13/0004" << dmy << 4 << Make(4, 5, 13, 4);
    QTest::newRow("french 6th complementary day of IV") << "06/13/0004" << dmy << 4 << none;
    QTest::newRow("french 6th complementary day of III") << "06/13/0003" << dmy << 4 << Make(4, 6, 13, 3);
    QTest::newRow("french 6th complementary day of XI") << "6 Comp 0011" << names << 4 << Make(4, 6, 13, 11);
    QTest::newRow("french 6th complementary day of XIV") << "06/13/0014" << dmy << 4 << none;
    QTest::newRow("french 5th complementary day of XIV") << "05/13/0014" << dmy << 4 << Make(4, 5, 13, 14);
    // Month 13 alone is the whole run of complementary days.
    QTest::newRow("french complementary days of IV") << "13/0004" << dmy << 4 << Make(4, 0, 13, 4);
}

void CCmnDatePatternsTest::dayPastItsMonthIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, calendar);
    QFETCH(CCmnDate, date);
    const CCmnDate parsed = CCmnDate::Parse(text, pattern, ECmnCalendar(calendar));
    QCOMPARE(parsed.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(parsed.LastDayNumber(), date.LastDayNumber());
    QCOMPARE(parsed, date);
    // The full concrete format alone gives the same: the day, or nothing.
    if (date.IsEmpty() || date.IsSingleDay()) {
        QStringList formats;
        // Lower-cased because ParseWithFormat matches tokens case-sensitively; the first format is
        // the one with every group kept.
        CCmnDate::ExpandFormat(pattern.toLower(), formats);
        QCOMPARE(CCmnDate::ParseWithFormat(text, formats.first(), ECmnCalendar(calendar)), date);
    }
}

void CCmnDatePatternsTest::refusedDayIsNamed_data()
{
    // Rows give the text CMissingDay::Reason() should hold after Parse: a day its month lacks is
    // named with the month's length, but a bad month, year or day 0, and a date that parses, leave
    // it empty; years appear as written in dates, 4B.C. unpadded and 1748/49 as a dual year.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("reason"); // empty: the text names no day

    const QString dmy = "[[dd/]mm/]yyyy";
    const QString names = "[[d ]mmm ]yyyy";

    QTest::newRow("31/02/2020") << "31/02/2020" << dmy << 1 << "February 2020 has 29 days";
    QTest::newRow("month first 02/31/2021") << "02/31/2021" << "[mm/[dd/]]yyyy" << 1 << "February 2021 has 28 days";
    QTest::newRow("31 Apr 2021") << "31 Apr 2021" << names << 1 << "April 2021 has 30 days";
    // Day 32 is named like any other day past its month, with January's length.
    QTest::newRow("32/01/2020") << "32/01/2020" << dmy << 1 << "January 2020 has 31 days";
    // Two-digit years on the test day (17 May 2017): 01 is 2001.
    QTest::newRow("29/02/01") << "29/02/01" << "[[dd/]mm/]yy" << 1 << "February 2001 has 28 days";
    QTest::newRow("29/02/0004B.C.") << "29/02/0004B.C." << dmy << 1 << "February 4B.C. has 28 days";
    QTest::newRow("31/13/2020, no month") << "31/13/2020" << dmy << 1 << "";
    QTest::newRow("29/02/2020, a day") << "29/02/2020" << dmy << 1 << "";

    QTest::newRow("dual 29/02/1748/49") << "29/02/1748/49" << dmy << 2 << "February 1748/49 has 28 days";
    // 1748/50 is no dual year, so the year fails and no day is named.
    QTest::newRow("dual 29/02/1748/50, no year") << "29/02/1748/50" << dmy << 2 << "";

    QTest::newRow("julian 29/02/1701") << "29/02/1701" << dmy << 5 << "February 1701 has 28 days";
    QTest::newRow("julian 31/04/1582") << "31/04/1582" << dmy << 5 << "April 1582 has 30 days";
    QTest::newRow("julian 00/02/1701, no day") << "00/02/1701" << dmy << 5 << "";

    // 5778 is a common year with a Cheshvan of 29 days; 5779 a leap year.
    QTest::newRow("hebrew 30 Cheshvan 5778") << "30/02/5778" << dmy << 3 << "Cheshvan 5778 has 29 days";
    QTest::newRow("hebrew 31 Tishri 5778") << "31/01/5778" << dmy << 3 << "Tishri 5778 has 30 days";
    QTest::newRow("hebrew 30 Adar II 5779") << "30/07/5779" << dmy << 3 << "AdarSheni 5779 has 29 days";
    // When the common year lacks Adar II, the reason names the missing month instead of a length.
    QTest::newRow("hebrew 1 Adar II 5778") << "1 Ads 5778" << names << 3 << "The year 5778 has no AdarSheni";
    QTest::newRow("hebrew month 14, no month") << "01/14/5778" << dmy << 3 << "";

    QTest::newRow("french 6th complementary day of IV") << "06/13/0004" << dmy << 4
                                                        << "The year 4 has 5 complementary days";
    QTest::newRow("french 6th complementary day of XIV") << "6 Comp 0014" << names << 4
                                                         << "The year 14 has 5 complementary days";
    QTest::newRow("french 31 Vendemiaire") << "31/01/0004" << dmy << 4 << "Vendemiaire 4 has 30 days";
    QTest::newRow("french year 15, no year") << "01/01/0015" << dmy << 4 << "";
}

void CCmnDatePatternsTest::refusedDayIsNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, calendar);
    QFETCH(QString, reason);
    // Left over from an earlier text: the parse clears it.
    CCmnDate::CMissingDay missing;
    missing.day = 31;
    missing.month = 2;
    missing.year = 2020;
    // Parse fills the CMissingDay it is given when the text names a day its month lacks.
    const CCmnDate parsed = CCmnDate::Parse(text, pattern, ECmnCalendar(calendar), &missing);
    QCOMPARE(missing.Reason(), reason);
    // day is non-zero exactly when a reason is given, whatever the stale values held.
    QCOMPARE(missing.day != 0, !reason.isEmpty());
    if (!reason.isEmpty()) {
        QVERIFY(parsed.IsEmpty());
        // The missing day records the calendar it was read in.
        QCOMPARE(missing.calendar, ECmnCalendar(calendar));
    }
    // The same text without the question reads the same.
    QCOMPARE(CCmnDate::Parse(text, pattern, ECmnCalendar(calendar)), parsed);
}

void CCmnDatePatternsTest::parseWithFormatIsCaseSensitive()
{
    // ParseWithFormat takes one concrete format: its tokens must be lower case, and every part it
    // names must be in the text.
    QCOMPARE(CCmnDate::ParseWithFormat("05/17/1987", "mm/dd/yyyy", ECmnCalendar::Gregorian), Gregorian(17, 5, 1987));
    QVERIFY(CCmnDate::ParseWithFormat("05/17/1987", "MM/dd/yyyy", ECmnCalendar::Gregorian).IsEmpty());
    QVERIFY(CCmnDate::ParseWithFormat("05/1987", "mm/dd/yyyy", ECmnCalendar::Gregorian).IsEmpty());
    // A separator run before a token is trimmed to its non-blank characters.
    QCOMPARE(CCmnDate::ParseWithFormat("05/17/1987", "mm / dd / yyyy", ECmnCalendar::Gregorian),
             Gregorian(17, 5, 1987));
}

void CCmnDatePatternsTest::twoDigitYearWindowFollowsTheClock()
{
    // In 2030 the window runs from 1931 to 2030, as the next two rows expect; 05/18 under a yyyy
    // pattern is placed in the window too.
    m_clock->Set(QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    QCOMPARE(CCmnDate::Parse("30", "yy", ECmnCalendar::Gregorian), Gregorian(0, 0, 2030));
    QCOMPARE(CCmnDate::Parse("31", "yy", ECmnCalendar::Gregorian), Gregorian(0, 0, 1931));
    QCOMPARE(CCmnDate::Parse("05/18", "[mm/[dd/]]yyyy", ECmnCalendar::Gregorian), Gregorian(0, 5, 2018));
    m_clock->Set(QDateTime(QDate(1999, 12, 31), QTime(12, 0)));
    QCOMPARE(CCmnDate::Parse("05/18", "[mm/[dd/]]yyyy", ECmnCalendar::Gregorian), Gregorian(0, 5, 2018));
    QCOMPARE(CCmnDate::Parse("05/99", "[mm/[dd/]]yyyy", ECmnCalendar::Gregorian), Gregorian(0, 5, 2099));
    // From 1 January 2000, 99 reads as 1999.
    m_clock->Set(QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    QCOMPARE(CCmnDate::Parse("05/99", "[mm/[dd/]]yyyy", ECmnCalendar::Gregorian), Gregorian(0, 5, 1999));
}

void CCmnDatePatternsTest::nonAsciiDigitsAreNotNumbers()
{
    // Arabic-Indic digits are decimal digits but are not read as numbers.
    const QString arabic = QString::fromUtf8("\u0661\u0669\u0668\u0667");
    QVERIFY(CCmnDate::Parse(arabic, "yyyy", ECmnCalendar::Gregorian).IsEmpty());
    // A non-ASCII digit as the month makes the whole text fail as well.
    QVERIFY(CCmnDate::Parse(QString::fromUtf8("\u0665/1987"), "[mm/[dd/]]yyyy", ECmnCalendar::Gregorian).IsEmpty());
}

void CCmnDatePatternsTest::toString_data()
{
    // Rows give a date, a pattern, the calendar to write in and the expected text; optional groups
    // for parts the date lacks are dropped, so a month under the day-first pattern writes 05/1987,
    // while a concrete format keeps its separators even for missing parts.
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");

    const QString mdy = "[mm/[dd/]]yyyy";
    QTest::newRow("day") << Gregorian(17, 5, 1987) << mdy << 1 << "05/17/1987";
    QTest::newRow("month") << Gregorian(0, 5, 1987) << mdy << 1 << "05/1987";
    QTest::newRow("year") << Gregorian(0, 0, 1987) << mdy << 1 << "1987";
    QTest::newRow("day first month") << Gregorian(0, 5, 1987) << "[[dd/]mm/]yyyy" << 1 << "05/1987";
    // Upper-case month-name tokens write names in capitals, a mixed-case Mmm as well; yy writes
    // the last two digits of the year.
    QTest::newRow("upper-case long name") << Gregorian(17, 5, 1987) << "[[d/]MMMM/]yy" << 1 << "17/MAY/87";
    QTest::newRow("short name of a month") << Gregorian(0, 5, 1987) << "[mmm/[dd/]]yyyy" << 1 << "May/1987";
    QTest::newRow("mixed-case name token") << Gregorian(0, 1, 1987) << "Mmm yyyy" << 1 << "JAN 1987";
    QTest::newRow("concrete format shows its separators") << Gregorian(0, 0, 1987) << "dd/mm/yyyy" << 1 << "//1987";
    // Upper-case DD and unknown tokens write nothing, though the separators around them stay.
    QTest::newRow("upper-case day token shows nothing") << Gregorian(17, 5, 1987) << "DD.mm.yyyy" << 1 << ".05.1987";
    QTest::newRow("unknown token") << Gregorian(17, 5, 1987) << "qq yyyy" << 1 << " 1987";
    // m and d write without zero padding.
    QTest::newRow("unpadded") << Gregorian(7, 5, 1987) << "[m/[d/]]yyyy" << 1 << "5/7/1987";
    QTest::newRow("two-digit year") << Gregorian(7, 5, 2003) << "[m/[d/]]yy" << 1 << "5/7/03";
    QTest::newRow("empty date") << CCmnDate() << mdy << 1 << "";
    QTest::newRow("empty pattern") << Gregorian(7, 5, 2003) << "" << 1 << "";
    QTest::newRow("b.c.") << Gregorian(15, 3, -44) << mdy << 1 << "03/15/0044B.C.";
    // Five-digit years are written in full under yyyy.
    QTest::newRow("five-digit year") << Gregorian(1, 2, 12345) << mdy << 1 << "02/01/12345";
    QTest::newRow("dual year") << Make(2, 3, 2, 1750) << mdy << 2 << "02/03/1749/50";
    // In the plain Gregorian calendar a dual-year date shows only its later year, and a Julian
    // date moves to the Gregorian day of the same day number.
    QTest::newRow("dual year shown in gregorian") << Make(2, 3, 2, 1750) << mdy << 1 << "02/03/1750";
    QTest::newRow("julian date in gregorian") << Make(5, 4, 10, 1582) << mdy << 1 << "10/14/1582";
    QTest::newRow("julian date in julian") << Make(5, 4, 10, 1582) << mdy << 5 << "10/04/1582";
    QTest::newRow("hebrew long name") << Make(3, 0, 7, 5779) << "[mmmm/[dd/]]yyyy" << 3 << "AdarSheni/5779";
    QTest::newRow("french complementary days") << Make(4, 0, 13, 3) << "[[d ]mmmm ]yyyy" << 4 << "Jour Complementairs 0003";
    // A date outside the French republican years writes as empty text.
    QTest::newRow("outside the french years") << Gregorian(1, 1, 2000) << mdy << 4 << "";
    QTest::newRow("unclosed group") << Gregorian(17, 5, 1987) << "yyyy[/mm" << 1 << "1987/05";
}

void CCmnDatePatternsTest::toString()
{
    QFETCH(CCmnDate, date);
    QFETCH(QString, pattern);
    QFETCH(int, calendar);
    QTEST(date.ToString(pattern, ECmnCalendar(calendar)), "text");
}

void CCmnDatePatternsTest::yearText_data()
{
    // YearText(year, width, dual): width 4 pads to four digits and width 2 keeps the last two,
    // 1987 giving 87; B.C. years write their magnitude with the suffix attached; a dual year
    // writes the year before and the last two digits of the given one, 1801 giving 1800/01, at
    // either width, while -44 with the flag set is written plain.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("text");

    QTest::newRow("44 yyyy") << 44 << 4 << false << "0044";
    QTest::newRow("44 yy") << 44 << 2 << false << "44";
    QTest::newRow("5 yy") << 5 << 2 << false << "05";
    QTest::newRow("-44") << -44 << 4 << false << "0044B.C.";
    QTest::newRow("-44 yy") << -44 << 2 << false << "44B.C.";
    QTest::newRow("1987 yy") << 1987 << 2 << false << "87";
    // More digits than the width are all written.
    QTest::newRow("12345 yyyy") << 12345 << 4 << false << "12345";
    QTest::newRow("dual 1750") << 1750 << 4 << true << "1749/50";
    QTest::newRow("dual 1750 yy") << 1750 << 2 << true << "1749/50";
    QTest::newRow("dual 1801") << 1801 << 4 << true << "1800/01";
    QTest::newRow("dual b.c. is plain") << -44 << 4 << true << "0044B.C.";
    // INT_MIN has no positive counterpart in an int; the expected text carries 2147483647, the
    // largest int.
    QTest::newRow("smallest int") << INT_MIN << 4 << false << "2147483647B.C.";
}

void CCmnDatePatternsTest::yearText()
{
    QFETCH(int, year);
    QFETCH(int, width);
    QFETCH(bool, dual);
    QTEST(CCmnDate::YearText(year, width, dual), "text");
}

void CCmnDatePatternsTest::phraseAndIsoText()
{
    // ToPhrase puts on before a single day and in before a month or a year, and even before the
    // empty date, which leaves in and a space.
    const QString mdy = "[mm/[dd/]]yyyy";
    QCOMPARE(Gregorian(17, 5, 1987).ToPhrase(mdy, ECmnCalendar::Gregorian), QStringLiteral("on 05/17/1987"));
    QCOMPARE(Gregorian(0, 5, 1987).ToPhrase(mdy, ECmnCalendar::Gregorian), QStringLiteral("in 05/1987"));
    QCOMPARE(Gregorian(0, 0, 1987).ToPhrase(mdy, ECmnCalendar::Gregorian), QStringLiteral("in 1987"));
    QCOMPARE(CCmnDate().ToPhrase(mdy, ECmnCalendar::Gregorian), QStringLiteral("in "));

    // ToIsoText gives a full timestamp for a day, year and month for a month, the year alone for a
    // year, the slash form for a dual year and a null string for the empty date.
    QCOMPARE(Gregorian(17, 5, 1987).ToIsoText(ECmnCalendar::Gregorian), QStringLiteral("1987-05-17T00:00:00.000"));
    QCOMPARE(Gregorian(0, 5, 1987).ToIsoText(ECmnCalendar::Gregorian), QStringLiteral("1987-05"));
    QCOMPARE(Gregorian(0, 0, 1987).ToIsoText(ECmnCalendar::Gregorian), QStringLiteral("1987"));
    QCOMPARE(Make(2, 0, 0, 1750).ToIsoText(ECmnCalendar::GregorianDualYear), QStringLiteral("1749/50"));
    QCOMPARE(CCmnDate().ToIsoText(ECmnCalendar::Gregorian), QString());
}

void CCmnDatePatternsTest::programOutputReadsBackInEveryPattern()
{
    // Opening a record and pressing OK must never change a date: whatever the program
    // writes in a pattern and a calendar reads back, in the same pattern and calendar,
    // as the same date. Two-digit years read back when they fall in the window.
    const QList<CCmnDate> dates = SampleDates();
    // Every sample must have been built, else a refused construction would be written as empty
    // text, read back as the empty date and pass unseen.
    for (const CCmnDate& date : dates)
        QVERIFY(!date.IsEmpty());
    for (const QString& pattern : CCmnDate::OutputFormats()) {
        // Patterns without yyyy write two-digit years, which read back only inside the window.
        const bool twoDigits = !pattern.contains("yyyy");
        for (const CCmnDate& date : dates) {
            if (twoDigits && !FitsTwoDigitWindow(date))
                continue;
            const ECmnCalendar calendar = date.Calendar();
            // Written and read in the date's own calendar.
            const QString text = date.ToString(pattern, calendar);
            const CCmnDate back = CCmnDate::Parse(text, pattern, calendar);
            // On failure the message gives the text, pattern, calendar and both spans of day
            // numbers.
            if (back != date) {
                QFAIL(qPrintable(QStringLiteral("'%1' in %2 (calendar %3, days %4-%5) reads back as %6-%7")
                                     .arg(text, pattern)
                                     .arg(int(calendar))
                                     .arg(date.FirstDayNumber())
                                     .arg(date.LastDayNumber())
                                     .arg(back.FirstDayNumber())
                                     .arg(back.LastDayNumber())));
            }
        }
    }
}

void CCmnDatePatternsTest::everyDayReadsBackInEveryCalendar()
{
    // Every day, month and year of whole stretches of each calendar, written and read
    // in a pattern with month numbers or in one with long month names, by turns.
    const QStringList patterns = {"[mm/[dd/]]yyyy", "[[d ]mmmm ]yyyy"};
    // A calendar kind and an inclusive range of day numbers to walk through.
    struct CStretch
    {
        int kind;
        qint32 first;
        qint32 last;
    };
    const QList<CStretch> stretches = {
        {1, 1, 800},             // the first days of the count, 4714 B.C.
        {1, 1720900, 1721900},   // around 1 A.D.
        {1, 2451400, 2452200},   // around 2000
        {5, 1720900, 1721900},   // Julian around 1 A.D.
        {5, 2299000, 2299800},   // Julian around 1582
        {3, 347998, 348800},     // the first Hebrew years
        {3, 2458000, 2458800},   // Hebrew 5778 to 5780
        {4, 2375840, 2380952},   // every French republican day
        {2, 2359300, 2360100},   // dual years around 1750
        {1, CCmnDate::MaxDayNumber - 800, CCmnDate::MaxDayNumber},
    };
    for (const CStretch& stretch : stretches) {
        for (qint32 jdn = stretch.first; jdn <= stretch.last; ++jdn) {
            const CCmnDate day = DayOf(stretch.kind, jdn);
            CCmnDate month = day;
            // ToMonth and ToYear widen the day to its month or year; the result may be empty when
            // that span does not fit whole, which the check below skips.
            month.ToMonth();
            CCmnDate year = day;
            year.ToYear();
            for (const CCmnDate& date : {day, month, year}) {
                // Months and years once each, from their first day; skip those that do
                // not fit whole.
                if (date.IsEmpty() || date.FirstDayNumber() != jdn)
                    continue;
                // The parity of jdn plus the span's length picks one of the two patterns,
                // spreading days, months and years over both.
                const QString& pattern = patterns.at((jdn + date.SpanDays()) % 2);
                const QString text = date.ToString(pattern, date.Calendar());
                // Read back in the same pattern and calendar; the first difference fails the test
                // with the kind, day number and text.
                if (CCmnDate::Parse(text, pattern, date.Calendar()) != date)
                    QFAIL(qPrintable(QStringLiteral("kind %1 day %2: '%3' does not read back")
                                         .arg(stretch.kind)
                                         .arg(jdn)
                                         .arg(text)));
            }
        }
    }
}

void CCmnDatePatternsTest::otherKindsThroughTheGregorianEntryPathKeepTheirDays()
{
    // Every caller shows and reads dates in the Gregorian calendar: a single day of any
    // kind keeps its day number.
    for (const CCmnDate& date : SampleDates()) {
        // Only single days: a month or year of another calendar need not be a whole month or year
        // in the Gregorian one.
        if (!date.IsSingleDay())
            continue;
        for (const QString& pattern : {QStringLiteral("[mm/[dd/]]yyyy"), QStringLiteral("[[dd/]mmm/]yyyy")}) {
            // Written and read in Gregorian whatever the date's own calendar, so the result is a
            // Gregorian date; only its day number and its being a single day are compared.
            const CCmnDate back =
                CCmnDate::Parse(date.ToString(pattern, ECmnCalendar::Gregorian), pattern, ECmnCalendar::Gregorian);
            QCOMPARE(back.FirstDayNumber(), date.FirstDayNumber());
            QVERIFY(back.IsSingleDay());
        }
    }
}

VORLIN_TEST_MAIN(CCmnDatePatternsTest)
#include "CmnDatePatternsTest.moc"

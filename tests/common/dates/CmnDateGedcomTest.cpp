// The GEDCOM-style text of a date: reading with calendar escapes, B.C. and dual years,
// and writing it back.

#include "support/VorlinTest.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"
#include "common/dates/CmnJulianCalendar.h"

namespace
{
// Builds a date from a calendar kind given as a plain int, so data rows can name the calendar by
// number; day 0 stands for the whole month and month 0 for the whole year, as the rows whole month
// and whole year expect.
CCmnDate Make(int kind, int day, int month, int year)
{
    return CCmnDate::FromDayMonthYear(ECmnCalendar(kind), day, month, year);
}
}

// Data-driven Qt Test case: each slot ending in _data fills a table with addColumn and newRow, and
// Qt Test then runs the slot of the same name once per row, where QFETCH and QTEST read that row's
// columns.
class CCmnDateGedcomTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void consumedWords_data();
    void consumedWords();
    void wordParsers_data();
    void wordParsers();
    void write_data();
    void write();
    void writtenTextReadsBack();
    void hostileText();
};

// Rows pair GEDCOM text with the date FromGedcomText is expected to give; an empty CCmnDate marks
// text that must be refused.
void CCmnDateGedcomTest::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CCmnDate>("date");

    const CCmnDate may17 = Make(1, 17, 5, 1987);
    QTest::newRow("day first") << "17 MAY 1987" << may17;
    QTest::newRow("lower case") << "17 may 1987" << may17;
    QTest::newRow("month first") << "MAY 17 1987" << may17;
    QTest::newRow("extra spaces") << "  17  May   1987 " << may17;
    QTest::newRow("whole month") << "MAY 1987" << Make(1, 0, 5, 1987);
    QTest::newRow("whole year") << "1987" << Make(1, 0, 0, 1987);
    QTest::newRow("month alone") << "MAY" << CCmnDate();
    QTest::newRow("empty") << "" << CCmnDate();
    // Only the first three letters of a month word are matched, so MAYBE reads as MAY.
    QTest::newRow("three-letter prefix") << "17 MAYBE 1987" << may17;
    // When the word after a leading number is not a month, the number falls back to being the
    // year: 17 XYZ 1987 gives the year 17, not 1987.
    QTest::newRow("day taken as a year") << "17 XYZ 1987" << Make(1, 0, 0, 17);
    QTest::newRow("dual year") << "1749/50" << Make(2, 0, 0, 1750);
    QTest::newRow("dual year day") << "3 FEB 1749/50" << Make(2, 3, 2, 1750);
    QTest::newRow("dual year needs two digits") << "1749/5" << CCmnDate();
    // The B.C. suffix, with or without its dots, must be attached to the digits; written as a
    // separate word it is not read and 44 stays a year A.D.
    QTest::newRow("B.C.") << "44B.C." << Make(1, 0, 0, -44);
    QTest::newRow("BC") << "44BC" << Make(1, 0, 0, -44);
    QTest::newRow("B.C") << "44B.C" << Make(1, 0, 0, -44);
    QTest::newRow("B.C. as a word") << "44 B.C." << Make(1, 0, 0, 44);
    QTest::newRow("bad suffix") << "44BCE" << CCmnDate();
    // The whole year 4714 B.C. is refused, while writtenTextReadsBack expects December and 25
    // November of that year to read back.
    QTest::newRow("4714 B.C. as a year") << "4714B.C." << CCmnDate();
    QTest::newRow("julian") << "@#DJULIAN@ 4 OCT 1582" << Make(5, 4, 10, 1582);
    QTest::newRow("french") << "@#DFRENCH R@ 1 VEND 1" << Make(4, 1, 1, 1);
    QTest::newRow("french by prefix") << "@#DFRENCH R@ THERMIDOR 2" << Make(4, 0, 11, 2);
    // The French escape is two words, and text lacking R@ gives nothing.
    QTest::newRow("french without R@") << "@#DFRENCH 1 VEND 1" << CCmnDate();
    QTest::newRow("hebrew") << "@#DHEBREW@ 1 TSH 5778" << Make(3, 1, 1, 5778);
    // Hebrew month codes must match the whole word, so TSHX is no month and, as with 17 XYZ, the
    // leading 1 is taken as the year.
    QTest::newRow("hebrew whole words only") << "@#DHEBREW@ 1 TSHX 5778" << Make(3, 0, 0, 1);
    QTest::newRow("gregorian escape") << "@#DGREGORIAN@ 17 MAY 1987" << may17;
    // Dual years are read only outside an escape; under the Julian escape 1749/50 is refused.
    QTest::newRow("no dual year in julian") << "@#DJULIAN@ 1749/50" << CCmnDate();
    QTest::newRow("words after the date") << "17 MAY 1987 ABT" << may17;
    // Month first with only one number after it takes that number as the year.
    QTest::newRow("month first falls back to the month") << "MAY 17" << Make(1, 0, 5, 17);
    // Once day and month have been matched, a bad year makes the whole text fail instead of
    // falling back to 17 as a year.
    QTest::newRow("day-first with a bad year fails") << "17 MAY X" << CCmnDate();
    // 32 is no day, so it becomes the year.
    QTest::newRow("day 32 is a year") << "32 MAY 1987" << Make(1, 0, 0, 32);
    // Reading GEDCOM text carries a day past the end of its month into the next month: 31 April
    // 2001 is one day after 30 April, that is 1 May; Parse, in the patterns tests, refuses such a
    // day instead.
    QTest::newRow("31 April rolls over") << "31 APR 2001" << Make(1, 1, 5, 2001);
    QTest::newRow("five-digit year") << "12345" << Make(1, 0, 0, 12345);
    // A year whose days fall beyond the range of day numbers reads as the empty date.
    QTest::newRow("year beyond the day numbers") << "999999" << CCmnDate();
}

void CCmnDateGedcomTest::read()
{
    QFETCH(QString, text);
    QFETCH(CCmnDate, date);
    const CCmnDate read = CCmnDate::FromGedcomText(text);
    // Day numbers are compared first so that a failure prints the two spans, then the dates as a
    // whole.
    QCOMPARE(read.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(read.LastDayNumber(), date.LastDayNumber());
    QCOMPARE(read, date);
}

// Rows give a word list, the index to start reading at and how many words FromGedcomWords should
// take: words after the date are not counted, escape words are, and an index outside the list
// takes none.
void CCmnDateGedcomTest::consumedWords_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("consumed");

    QTest::newRow("three") << QStringList{"17", "MAY", "1987", "ABT"} << 0 << 3;
    QTest::newRow("two") << QStringList{"MAY", "1987"} << 0 << 2;
    // Starting at index 1 reads only 1987, a one-word year.
    QTest::newRow("one") << QStringList{"X", "1987"} << 1 << 1;
    QTest::newRow("escape counts") << QStringList{"@#DJULIAN@", "4", "OCT", "1582"} << 0 << 4;
    QTest::newRow("french escape counts two") << QStringList{"@#DFRENCH", "R@", "1", "VEND", "1"} << 0 << 5;
    QTest::newRow("nothing") << QStringList{"X"} << 0 << 0;
    QTest::newRow("index past the end") << QStringList{"1987"} << 1 << 0;
    QTest::newRow("negative index") << QStringList{"1987"} << -1 << 0;
}

void CCmnDateGedcomTest::consumedWords()
{
    QFETCH(QStringList, words);
    QFETCH(int, index);
    // Starting at -1 shows that the count is written even when nothing is read, since rows
    // expecting 0 would otherwise see -1.
    int consumed = -1;
    const CCmnDate date = CCmnDate::FromGedcomWords(words, index, &consumed);
    QTEST(consumed, "consumed");
    // An empty date goes with a count of zero, and a read date with a count above zero.
    QCOMPARE(date.IsEmpty(), consumed == 0);
    CCmnDate::FromGedcomWords(words, index, nullptr); // the count is optional
}

// Rows give a word and what each calendar's single-word parsers return for it; 0 stands for a word
// that is no day or no year.
void CCmnDateGedcomTest::wordParsers_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("gregorianYear");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("otherYear");

    QTest::newRow("17") << "17" << 17 << 17 << false << 17;
    QTest::newRow("0") << "0" << 0 << 0 << false << 0;
    QTest::newRow("31") << "31" << 31 << 31 << false << 31;
    // Both ParseDay functions give the same answers in every row, and 32 is no day for either,
    // only a year.
    QTest::newRow("32") << "32" << 0 << 32 << false << 32;
    // Leading zeros stop a word from being a day but not a year.
    QTest::newRow("007") << "007" << 0 << 7 << false << 7;
    // Arabic-Indic digits are read as 17 by these parsers, unlike Parse in the patterns tests,
    // which refuses them.
    QTest::newRow("arabic-indic 17") << QString::fromUtf8("\u0661\u0667") << 17 << 17 << false << 17;
    // Only the Gregorian parser reads a dual year, taking the later one: 1749/50 gives 1750 with
    // the flag set, while the other calendars give 0.
    QTest::newRow("dual") << "1749/50" << 0 << 1750 << true << 0;
    QTest::newRow("dual, more digits ignored") << "1749/505" << 0 << 1750 << true << 0;
    QTest::newRow("dual, letters") << "1749/5X" << 0 << 0 << false << 0;
    QTest::newRow("B.C.") << "44B.C." << 0 << -44 << false << -44;
    QTest::newRow("letters") << "19A7" << 0 << 0 << false << 0;
    QTest::newRow("empty") << "" << 0 << 0 << false << 0;
    // Twenty digits give 0 rather than an overflowed year.
    QTest::newRow("too long") << "99999999999999999999" << 0 << 0 << false << 0;
}

void CCmnDateGedcomTest::wordParsers()
{
    QFETCH(QString, word);
    QTEST(CCmnGregorianCalendar::ParseDay(word), "day");
    QTEST(CCmnHebrewCalendar::ParseDay(word), "day");
    // The flag is written whenever a year is returned, whatever it held before.
    for (const bool before : {false, true}) {
        bool dual = before;
        const int year = CCmnGregorianCalendar::ParseYear(word, &dual);
        QTEST(year, "gregorianYear");
        if (year != 0)
            QTEST(dual, "dual");
    }
    // The dual flag pointer may be null.
    QTEST(CCmnGregorianCalendar::ParseYear(word, nullptr), "gregorianYear");
    // The Julian, French republican and Hebrew parsers take no flag and share the otherYear
    // column.
    QTEST(CCmnJulianCalendar::ParseYear(word), "otherYear");
    QTEST(CCmnFrenchRepublicanCalendar::ParseYear(word), "otherYear");
    QTEST(CCmnHebrewCalendar::ParseYear(word), "otherYear");
}

// Rows give a date, the calendar to write it in and the expected text: days unpadded, months as
// three-letter codes in capitalised form, years below 1000 padded to four digits with an attached
// B.C. suffix, and an empty string for the empty date.
void CCmnDateGedcomTest::write_data()
{
    QTest::addColumn<CCmnDate>("date");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");

    QTest::newRow("day") << Make(1, 17, 5, 1987) << 1 << "17 May 1987";
    QTest::newRow("early day") << Make(1, 7, 5, 1987) << 1 << "7 May 1987";
    QTest::newRow("month") << Make(1, 0, 5, 1987) << 1 << "May 1987";
    QTest::newRow("year") << Make(1, 0, 0, 1987) << 1 << "1987";
    QTest::newRow("year 44") << Make(1, 0, 0, 44) << 1 << "0044";
    QTest::newRow("b.c.") << Make(1, 15, 3, -44) << 1 << "15 Mar 0044B.C.";
    QTest::newRow("empty") << CCmnDate() << 1 << "";
    QTest::newRow("dual") << Make(2, 0, 0, 1750) << 2 << "1749/50";
    QTest::newRow("julian day in julian") << Make(5, 4, 10, 1582) << 5 << "4 Oct 1582";
    // The Julian 4 October 1582 written in the Gregorian calendar keeps its day number and shows
    // as 14 October.
    QTest::newRow("julian day in gregorian") << Make(5, 4, 10, 1582) << 1 << "14 Oct 1582";
    QTest::newRow("hebrew") << Make(3, 0, 7, 5779) << 3 << "Ads 5779";
    QTest::newRow("french") << Make(4, 6, 13, 3) << 4 << "6 Comp 0003";
    // A date outside the French republican years has no text in that calendar.
    QTest::newRow("outside the french years") << Make(1, 1, 1, 2000) << 4 << "";
}

void CCmnDateGedcomTest::write()
{
    QFETCH(CCmnDate, date);
    QFETCH(int, calendar);
    QTEST(date.ToGedcomText(ECmnCalendar(calendar)), "text");
}

void CCmnDateGedcomTest::writtenTextReadsBack()
{
    // Gregorian dates of every precision, B.C. ones and those of five-digit years; and
    // the dates of each other calendar, read back behind their escape.
    const QList<CCmnDate> gregorian = {Make(1, 17, 5, 1987), Make(1, 0, 5, 1987), Make(1, 0, 0, 1987),
                                       Make(1, 0, 0, 44),    Make(1, 15, 3, -44), Make(1, 0, 12, -4714),
                                       Make(1, 25, 11, -4714), Make(1, 0, 0, 12345), Make(2, 0, 0, 1750),
                                       Make(2, 9, 9, 1801)};
    for (const CCmnDate& date : gregorian) {
        // Gregorian and dual-year text needs no escape, as FromGedcomText reads both without one.
        const QString text = date.ToGedcomText(date.Calendar());
        QCOMPARE(CCmnDate::FromGedcomText(text), date);
    }
    struct CEscaped
    {
        CCmnDate date;
        const char* escape;
    };
    const QList<CEscaped> others = {{Make(5, 4, 10, 1582), "@#DJULIAN@"},   {Make(5, 0, 2, -1), "@#DJULIAN@"},
                                    {Make(3, 0, 7, 5779), "@#DHEBREW@"},    {Make(3, 30, 6, 5779), "@#DHEBREW@"},
                                    {Make(4, 0, 13, 3), "@#DFRENCH R@"},    {Make(4, 0, 0, 14), "@#DFRENCH R@"}};
    for (const CEscaped& other : others) {
        // ToGedcomText writes no escape, so the one for the date's calendar is put in front,
        // separated by a space, before reading back.
        const QString text = QLatin1String(other.escape) + ' ' + other.date.ToGedcomText(other.date.Calendar());
        QCOMPARE(CCmnDate::FromGedcomText(text), other.date);
    }
}

void CCmnDateGedcomTest::hostileText()
{
    // Long and odd input ends in the empty date or a date, never in a crash.
    QVERIFY(CCmnDate::FromGedcomText(QString(100000, '9')).IsEmpty());
    QVERIFY(CCmnDate::FromGedcomText(QString("@#DFRENCH")).IsEmpty());
    QVERIFY(CCmnDate::FromGedcomText(QString("@#DHEBREW@")).IsEmpty());
    QVERIFY(CCmnDate::FromGedcomText(QString("B")).IsEmpty());
    QVERIFY(CCmnDate::FromGedcomText(QString("/")).IsEmpty());
    QVERIFY(CCmnDate::FromGedcomText(QString("1/")).IsEmpty());
    // Ten thousand trailing words after a full date still leave that date read.
    QVERIFY(!CCmnDate::FromGedcomText(QString("17 MAY 1987 ") + QString("X ").repeated(10000)).IsEmpty());
}

VORLIN_TEST_MAIN(CCmnDateGedcomTest)
#include "CmnDateGedcomTest.moc"

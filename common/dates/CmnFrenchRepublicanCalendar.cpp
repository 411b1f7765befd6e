/*
 * Converts between dates of the French republican calendar and day numbers, and reads and names
 * its months. DayNumber and FromDayNumber are inverse closed formulas on
 * FirstDayNumber..LastDayNumber. Both count a year as 1461 quarter days, so years 3, 7 and 11 get
 * a sixth complementary day, and MonthLength reports them the same way. Month names come from four
 * parallel 13-entry tables indexed by month minus 1. Day, year and GEDCOM word reading go to the
 * shared CmnDatePrivate helpers.
 */
#include "common/dates/CmnFrenchRepublicanCalendar.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDatePrivate.h"

namespace
{
const char* const g_longNames[13] = {"Vendemiaire", "Brumaire", "Frimaire",  "Nivose",    "Pluviose",
                                     "Ventose",     "Germinal", "Floreal",   "Prairial",  "Messidor",
                                     "Thermindor",  "Fructidor", "Jour Complementairs"};
const char* const g_shortNames[13] = {"Vend", "Brum", "Frim", "Nivo", "Pluv", "Vent", "Germ",
                                      "Flor", "Prai", "Mess", "Ther", "Fruc", "Comp"};
const char* const g_codes[13] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                 "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
const char* const g_longForms[13] = {"VENDEMIAIRE", "BRUMAIRE", "FRIMAIRE",  "NIVOSE",   "PLUVIOSE",
                                     "VENTOSE",     "GERMINAL", "FLOREAL",   "PRAIRIAL", "MESSIDOR",
                                     "THERMINDOR",  "FRUCTIDOR", "JOURCOMPLEMENTAIRS"};
}

int CCmnFrenchRepublicanCalendar::DayNumber(int day, int month, int year)
{
    if (day < 1 || day > 30 || month < 1 || month > 13 || year < 1 || year > 14)
        return 0;
    const int jdn = day + 30 * month + (1461 * year) / 4 + 2375444;
    // A sixth complementary day in a common year runs into the next year; after the
    // last year of the calendar there is no day to run into.
    if (jdn > LastDayNumber)
        return 0;
    return jdn;
}

void CCmnFrenchRepublicanCalendar::FromDayNumber(qint64 dayNumber, int& day, int& month, int& year)
{
    if (dayNumber < FirstDayNumber || dayNumber > LastDayNumber) {
        // Outside the calendar's fourteen years all three outputs are 0.
        day = month = year = 0;
        return;
    }
    // c counts quarter days: each day adds 4, a year is 1461 and a 30-day month is 120. For
    // 2375840, c = 1463, year 1, r = 2, month 1, day 1. LastDayNumber gives c = 21911, year 14, r
    // = 1457, month 13, day 5.
    const int c = int(4 * dayNumber - 9501897);
    year = c / 1461;
    const int r = c % 1461;
    month = r / 120 + 1;
    day = (r / 4) % 30 + 1;
}

int CCmnFrenchRepublicanCalendar::MonthLength(int month, int year)
{
    if (month < 1 || month > 13)
        return 0;
    if (month < 13)
        return 30;
    // There are six complementary days when the next year is a multiple of four (years 3, 7 and
    // 11), and five otherwise.
    return (year + 1) % 4 == 0 ? 6 : 5;
}

QString CCmnFrenchRepublicanCalendar::MonthName(int month, bool longForm)
{
    if (month < 1 || month > 13)
        return QStringLiteral("?");
    return QLatin1String(longForm ? g_longNames[month - 1] : g_shortNames[month - 1]);
}

int CCmnFrenchRepublicanCalendar::ParseMonthName(const QString& word, bool wholeWord, bool longForm)
{
    if (wholeWord)
        return CmnDatePrivate::MatchMonthWord(word, g_codes, g_longForms, 13, longForm);
    if (word.isEmpty())
        return 0;
    // Only the first four characters are compared, case-sensitively, with the codes. So
    // VENDEMIAIRE matches month 1, while a word of fewer than four characters never matches.
    const QStringRef prefix = word.leftRef(4);
    for (int month = 1; month <= 13; ++month) {
        if (prefix == QLatin1String(g_codes[month - 1]))
            return month;
    }
    return 0;
}

int CCmnFrenchRepublicanCalendar::ParseDay(const QString& word)
{
    return CmnDatePrivate::ParseGedcomDay(word);
}

int CCmnFrenchRepublicanCalendar::ParseYear(const QString& word)
{
    // Unlike the Gregorian ParseYear, this passes false and no dual-year pointer.
    return CmnDatePrivate::ParseGedcomYear(word, false, nullptr);
}

bool CCmnFrenchRepublicanCalendar::FromGedcomWords(CCmnDate& out, const QStringList& words, int index,
                                                   int* consumed)
{
    return CmnDatePrivate::ReadGedcomWords(ECmnCalendar::FrenchRepublican, out, words, index, consumed);
}

/*
 * Works out the fixed Hebrew calendar from molad arithmetic. A molad is kept as a relative day
 * plus parts. Each 19-year cycle's first molad is creation's plus whole cycles, and adding the
 * months before a year's place reaches its Tishri molad. Tishri applies the postponements, and
 * YearStart combines these steps for one year. DayNumber counts forward from this year's 1 Tishri
 * for the first three months and back from next year's for the rest. FromDayNumber finds the cycle
 * and place, then undoes the same offsets.
 */
#include "common/dates/CmnHebrewCalendar.h"

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDatePrivate.h"

namespace
{
// This is 24 hours of 1080 parts. CMolad keeps its parts below this value and carries whole days.
constexpr qint64 PartsPerDay = 25920;
constexpr qint64 PartsPerMonth = 765433;    // 29 days 13753 parts
constexpr qint64 PartsPerCycle = 179876755; // 235 months
constexpr qint64 MoladOfCreation = 31524;
constexpr qint64 Noon = 19440;
constexpr qint64 TuesdayThreshold = 9924;
constexpr qint64 MondayThreshold = 16789;

// Seven places (2, 5, 7, 10, 13, 16, 18) have 13 months, making 235 months per cycle, which is
// PartsPerCycle / PartsPerMonth.
const int g_monthsInYear[19] = {12, 12, 13, 12, 12, 13, 12, 13, 12, 12, 13, 12, 12, 13, 12, 12, 13, 12, 13};
// These are running sums of g_monthsInYear, the months from the cycle's first molad to each
// place's Tishri molad. 222 + 13 = 235 closes the cycle.
const int g_monthsBefore[19] = {0, 12, 24, 37, 49, 61, 74, 86, 99, 111, 123, 136, 148, 160, 173, 185, 197, 210, 222};

const char* const g_longNames[13] = {"Tishri", "Cheshvan", "Kislev", "Tevet",  "Shevat", "Adar", "AdarSheni",
                                     "Nisan",  "Iyar",     "Sivan",  "Tammuz", "Av",     "Elul"};
const char* const g_shortNames[13] = {"Tsh", "Csh", "Ksl", "Tvt", "Shv", "Adr", "Ads",
                                      "Nsn", "Iyr", "Svn", "Tmz", "Aav", "Ell"};
const char* const g_codes[13] = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                 "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
const char* const g_longForms[13] = {"TISHRI", "CHESHVAN", "KISLEV", "TEVET",  "SHEVAT", "ADAR", "ADARSHENI",
                                     "NISAN",  "IYAR",     "SIVAN",  "TAMMUZ", "AV",     "ELUL"};

bool IsLeapPlace(int place)
{
    return g_monthsInYear[place] == 13;
}

// Floor division and modulo for the day counts (which are never negative in practice,
// but a helper keeps the carry correct whatever the sign).
qint64 FloorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Parts count from the start of day. After AddParts they lie in 0..PartsPerDay - 1 whatever the
// sign of n, because both steps use floor division.
struct CMolad
{
    qint64 day = 0;
    qint64 parts = 0;

    void AddParts(qint64 n)
    {
        parts += n;
        day += FloorDiv(parts, PartsPerDay);
        parts -= FloorDiv(parts, PartsPerDay) * PartsPerDay;
    }
};

CMolad MoladOfCycle(qint64 cycle)
{
    CMolad m;
    // For cycle 0 this is 31524 parts, which AddParts turns into day 1 and 5604 parts.
    m.AddParts(MoladOfCreation + cycle * PartsPerCycle);
    return m;
}

// 1 Tishri (relative day) of the year at the given place whose Tishri molad is given.
qint64 Tishri(int place, const CMolad& molad)
{
    qint64 day = molad.day;
    qint64 weekday = ((day % 7) + 7) % 7;
    const bool leap = IsLeapPlace(place);
    // (place + 18) % 19 is the previous place, so place 0 looks at place 18 of the cycle before.
    const bool previousLeap = IsLeapPlace((place + 18) % 19);
    // The first postponement moves the weekday with the day. The second test (weekday 0, 3 or 5
    // moves once more) then sees the day actually reached. The weekday is the relative day modulo
    // 7.
    if (molad.parts >= Noon || (!leap && weekday == 2 && molad.parts >= TuesdayThreshold)
        || (previousLeap && weekday == 1 && molad.parts >= MondayThreshold)) {
        ++day;
        weekday = (weekday + 1) % 7;
    }
    if (weekday == 0 || weekday == 3 || weekday == 5)
        ++day;
    return day;
}

int Place(qint64 year)
{
    // Years 1, 20 and 39 are place 0, and year 19 is place 18. Adding 19 keeps years below 1 in
    // 0..18.
    return int(((year - 1) % 19 + 19) % 19);
}
}

CCmnHebrewCalendar::CYearStart CCmnHebrewCalendar::YearStart(qint64 year)
{
    CYearStart start;
    // For year 1: cycle 0, place 0, molad day 1 with 5604 parts. No postponement applies on
    // weekday 1, so 1 Tishri is relative day 1, day number 347998.
    start.cycle = FloorDiv(year - 1, 19);
    start.place = Place(year);
    CMolad molad = MoladOfCycle(start.cycle);
    molad.AddParts(PartsPerMonth * g_monthsBefore[start.place]);
    start.moladDay = molad.day;
    start.moladParts = int(molad.parts);
    start.tishri = Tishri(start.place, molad);
    return start;
}

bool CCmnHebrewCalendar::IsLeapYear(qint64 year)
{
    return IsLeapPlace(Place(year));
}

int CCmnHebrewCalendar::YearLength(qint64 year)
{
    // The length is the gap between successive 1 Tishri values, so it follows both years'
    // postponements.
    return int(YearStart(year + 1).tishri - YearStart(year).tishri);
}

int CCmnHebrewCalendar::DayNumber(int day, int month, int year)
{
    // Only the day's range is checked, not the month's length; a year of 0 or below gives 0.
    if (day < 1 || day > 30 || year < 1)
        return 0;
    const qint64 t = YearStart(year).tishri;
    const qint64 tNext = YearStart(qint64(year) + 1).tishri;
    const qint64 length = tNext - t;
    const qint64 l = IsLeapYear(year) ? 59 : 29;
    qint64 relative = 0;
    switch (month) {
    case 1: relative = t + day - 1; break;
    case 2: relative = t + day + 29; break;
    // Tishri has 30 days. Cheshvan has 30 only in 355- and 385-day years, so 1 Kislev is t + 60
    // there and t + 59 otherwise.
    case 3: relative = t + day + ((length == 355 || length == 385) ? 59 : 58); break;
    // Months 4 to 13 count back from next year's 1 Tishri. 1 Elul is tNext - 29. l adds a leap
    // year's 30-day Adar, so 1 Adar is tNext - 236 in a leap year and tNext - 206 in a common one.
    case 4: relative = tNext + day - l - 237; break;
    case 5: relative = tNext + day - l - 208; break;
    case 6: relative = tNext + day - l - 178; break;
    case 7: relative = tNext + day - 207; break;
    case 8: relative = tNext + day - 178; break;
    case 9: relative = tNext + day - 148; break;
    case 10: relative = tNext + day - 119; break;
    case 11: relative = tNext + day - 89; break;
    case 12: relative = tNext + day - 60; break;
    case 13: relative = tNext + day - 30; break;
    default: return 0;
    }
    const qint64 jdn = relative + DayNumberOffset;
    // jdn <= DayNumberOffset means a relative day of 0 or below, before 1 Tishri of year 1.
    if (jdn <= DayNumberOffset || jdn > CCmnDate::MaxDayNumber)
        return 0;
    return int(jdn);
}

void CCmnHebrewCalendar::FromDayNumber(qint64 dayNumber, int& day, int& month, int& year)
{
    day = month = year = 0;
    if (dayNumber <= DayNumberOffset)
        return;
    const qint64 d = dayNumber - DayNumberOffset;

    // 6940 is close to one cycle's days (PartsPerCycle / PartsPerDay is about 6939.7). The loop
    // steps whole cycles until the cycle's first molad is no more than 6630 days before d.
    qint64 cycle = (d + 310) / 6940;
    CMolad molad = MoladOfCycle(cycle);
    while (molad.day < d - 6630) {
        ++cycle;
        molad.AddParts(PartsPerCycle);
    }
    int place = 0;
    // Each step moves to the next year's Tishri molad. It stops at place 18 or once the molad is
    // within 74 days before d, so d falls in that year's first months or before its 1 Tishri.
    while (place < 18 && molad.day <= d - 74) {
        molad.AddParts(PartsPerMonth * g_monthsInYear[place]);
        ++place;
    }
    qint64 t = Tishri(place, molad);
    qint64 tNext = 0;
    qint64 y = 0;

    if (d >= t) {
        // Place 0 of cycle 0 is year 1.
        y = 19 * cycle + place + 1;
        if (d < t + 30) {
            month = 1;
            day = int(d - t + 1);
            year = int(y);
            return;
        }
        if (d < t + 59) {
            month = 2;
            // 1 Cheshvan is t + 30, so d - t - 29 counts it as day 1. The 30th Cheshvan needs the
            // year's length and is left to the code below.
            day = int(d - t - 29);
            year = int(y);
            return;
        }
        CMolad next = molad;
        next.AddParts(PartsPerMonth * g_monthsInYear[place]);
        tNext = Tishri((place + 1) % 19, next);
    } else {
        // d lies in the year before the one that starts at t, so t becomes that year's tNext.
        y = 19 * cycle + place;
        tNext = t;
        // Nisan to Elul fill the last 177 days with fixed lengths, so each month is read off
        // backwards from tNext. d = tNext - 1 is 29 Elul, and d = tNext - 177 is 1 Nisan.
        if (d >= tNext - 177) {
            if (d > tNext - 30) {
                month = 13;
                day = int(d - tNext + 30);
            } else if (d > tNext - 60) {
                month = 12;
                day = int(d - tNext + 60);
            } else if (d > tNext - 89) {
                month = 11;
                day = int(d - tNext + 89);
            } else if (d > tNext - 119) {
                month = 10;
                day = int(d - tNext + 119);
            } else if (d > tNext - 148) {
                month = 9;
                day = int(d - tNext + 148);
            } else {
                month = 8;
                day = int(d - tNext + 178);
            }
            year = int(y);
            return;
        }
        const bool leap = IsLeapYear(y);
        // dd is the day within the month just before Nisan (Adar II in a leap year, Adar in a
        // common one).
        qint64 dd = d - tNext + 207;
        int m = leap ? 7 : 6;
        while (dd <= 0 && m > 4) {
            // Going back from Adar II to Adar (30 days in a leap year), from Adar to
            // Shevat (30), from Shevat to Tevet (29).
            --m;
            dd += (m == 6) ? 30 : (m == 5 ? 30 : 29);
        }
        if (dd > 0) {
            month = m;
            day = int(dd);
            year = int(y);
            return;
        }
        // Before Tevet, d falls in Cheshvan or Kislev, which count from this year's own 1 Tishri.
        t = YearStart(y).tishri;
    }

    // Cheshvan or Kislev, counted from the start of Cheshvan.
    year = int(y);
    // With a year length of 355, d = t + 59 gives fromCheshvan 30 and stays 30 Cheshvan. With
    // length 354 the same d becomes 1 Kislev.
    const qint64 cheshvanLength = (tNext - t == 355 || tNext - t == 385) ? 30 : 29;
    const qint64 fromCheshvan = d - t - 29;
    if (fromCheshvan <= cheshvanLength) {
        month = 2;
        day = int(fromCheshvan);
    } else {
        month = 3;
        day = int(fromCheshvan - cheshvanLength);
    }
}

QString CCmnHebrewCalendar::MonthName(int month, bool longForm)
{
    if (month < 1 || month > 13)
        return QStringLiteral("?");
    return QLatin1String(longForm ? g_longNames[month - 1] : g_shortNames[month - 1]);
}

int CCmnHebrewCalendar::ParseMonthName(const QString& word, bool wholeWord, bool longForm)
{
    // Hebrew month words are always matched whole: their codes are too short to be
    // told apart by a prefix.
    Q_UNUSED(wholeWord)
    return CmnDatePrivate::MatchMonthWord(word, g_codes, g_longForms, 13, longForm);
}

int CCmnHebrewCalendar::ParseDay(const QString& word)
{
    return CmnDatePrivate::ParseGedcomDay(word);
}

int CCmnHebrewCalendar::ParseYear(const QString& word)
{
    return CmnDatePrivate::ParseGedcomYear(word, false, nullptr);
}

bool CCmnHebrewCalendar::FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed)
{
    return CmnDatePrivate::ReadGedcomWords(ECmnCalendar::Hebrew, out, words, index, consumed);
}

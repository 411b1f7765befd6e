// The GEDCOM-style text of a date: "17 May 1987", "May 1987", "1987", with optional
// calendar escapes, B.C. years and Gregorian dual years (1749/50).

#include "common/dates/CmnDate.h"

#include "common/dates/CmnDatePrivate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"
#include "common/dates/CmnJulianCalendar.h"
#include "common/text/CmnString.h"

namespace
{
// Years beyond this many digits cannot be dates of any calendar here; stopping early
// keeps the value from overflowing.
constexpr int MaxYearValue = 9999999;

// The month number a word names in the calendar's own month names, 0 when it names none;
// GregorianDualYear and the unused enum values read Gregorian names.
int MonthWordOf(ECmnCalendar kind, const QString& word)
{
    switch (kind) {
    case ECmnCalendar::Julian: return CCmnJulianCalendar::ParseMonthName(word, false, false);
    case ECmnCalendar::FrenchRepublican: return CCmnFrenchRepublicanCalendar::ParseMonthName(word, false, false);
    case ECmnCalendar::Hebrew: return CCmnHebrewCalendar::ParseMonthName(word, false, false);
    default: return CCmnGregorianCalendar::ParseMonthName(word, false, false);
    }
}

// Dispatches to the calendar's builder and returns its success; dualYear matters only in the
// Gregorian branch.
bool Build(ECmnCalendar kind, CCmnDate& out, int day, int month, int year, bool dualYear)
{
    switch (kind) {
    case ECmnCalendar::Julian: return out.FromJulian(day, month, year);
    case ECmnCalendar::FrenchRepublican: return out.FromFrenchRepublican(day, month, year);
    case ECmnCalendar::Hebrew: return out.FromHebrew(day, month, year);
    default: return out.FromGregorian(day, month, year, dualYear);
    }
}
}

namespace CmnDatePrivate
{
// Accepts one or two digits from 1 to 31: "07" gives 7, "123" or "3A" gives 0. Callers take 0 to
// mean "not a day"; whether the month has that day is left to Build.
int ParseGedcomDay(const QString& word)
{
    if (word.isEmpty() || word.size() > 2)
        return 0;
    int value = 0;
    for (const QChar c : word) {
        if (!c.isDigit())
            return 0;
        value = value * 10 + c.digitValue();
    }
    return value >= 1 && value <= 31 ? value : 0;
}

// Reads a year word: plain digits ("1987"), digits followed by a B.C. suffix giving a negative
// year ("44B.C." gives -44), or, when allowed, a dual year. For "1749/50" the two digits after the
// slash are checked but not read, and the result is 1750 with *dualYear set.
int ParseGedcomYear(const QString& word, bool allowDualYear, bool* dualYear)
{
    int value = 0;
    if (word.isEmpty())
        return 0;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        if (c.isDigit()) {
            // Refuses the word before value * 10 could push it past MaxYearValue, so a run of
            // digits cannot overflow int.
            if (value > MaxYearValue / 10)
                return 0;
            value = value * 10 + c.digitValue();
        } else if (allowDualYear && c == QLatin1Char('/')) {
            if (i + 2 >= word.size() || !word.at(i + 1).isDigit() || !word.at(i + 2).isDigit())
                return 0;
            if (dualYear)
                *dualYear = true;
            return value + 1;
        } else if (c == QLatin1Char('B')) {
            // Everything from the B to the end must be exactly one of the three spellings; "44BCE"
            // gives 0.
            const QStringRef rest = word.midRef(i);
            if (rest == QLatin1String("B.C.") || rest == QLatin1String("BC") || rest == QLatin1String("B.C")) {
                if (dualYear)
                    *dualYear = false;
                return -value;
            }
            return 0;
        } else {
            return 0;
        }
    }
    if (dualYear)
        *dualYear = false;
    return value;
}

// A 1-based month found by exact, case-sensitive match in the first count entries of one of the
// two tables; 0 when none matches.
int MatchMonthWord(const QString& word, const char* const* codes, const char* const* longForms, int count,
                   bool longForm)
{
    const char* const* table = longForm ? longForms : codes;
    for (int month = 1; month <= count; ++month) {
        if (word == QLatin1String(table[month - 1]))
            return month;
    }
    return 0;
}

// Reads one date at index in the calendar kind, in one of three shapes: month, day and year ("MAY
// 17 1987"), day, month and year ("17 MAY 1987"), or a lone year, which may also follow a month
// ("MAY 1987"). *consumed receives the word count only when a date is read.
bool ReadGedcomWords(ECmnCalendar kind, CCmnDate& out, const QStringList& words, int index, int* consumed)
{
    out = CCmnDate();
    if (consumed)
        *consumed = 0;
    if (index < 0 || index >= words.size())
        return false;
    const bool gregorian = kind == ECmnCalendar::Gregorian;
    // Dual years are accepted only for plain Gregorian; GregorianDualYear, like the other kinds,
    // reads "1749/50" as no year.
    auto yearOf = [&](const QString& word, bool& dual) {
        dual = false;
        return ParseGedcomYear(word, gregorian, &dual);
    };
    const QString& w0 = words.at(index);
    const bool hasW1 = index + 1 < words.size();
    const bool hasW2 = index + 2 < words.size();
    bool dual = false;
    int used = 0;
    bool ok = false;

    if (const int month = MonthWordOf(kind, w0)) {
        if (!hasW1)
            return false;
        const int day = ParseGedcomDay(words.at(index + 1));
        if (day != 0 && hasW2) {
            const int year = yearOf(words.at(index + 2), dual);
            if (Build(kind, out, day, month, year, dual)) {
                ok = true;
                used = 3;
            }
        }
        // When the day reading fails, the second word is read again as a year. For ["MAY", "12"]
        // no third word exists, so this gives May of year 12.
        if (!ok) {
            const int year = yearOf(words.at(index + 1), dual);
            ok = Build(kind, out, 0, month, year, dual);
            used = 2;
        }
    } else if (const int day = ParseGedcomDay(w0); day != 0 && hasW2 && MonthWordOf(kind, words.at(index + 1)) != 0) {
        const int year = yearOf(words.at(index + 2), dual);
        ok = Build(kind, out, day, MonthWordOf(kind, words.at(index + 1)), year, dual);
        used = 3;
    } else {
        const int year = yearOf(w0, dual);
        // Year 0 is refused outright; a day and month of 0 ask the builder for the whole year.
        ok = year != 0 && Build(kind, out, 0, 0, year, dual);
        used = 1;
    }
    if (!ok) {
        // Cleared again because a failed builder may have written into out; a failed read always
        // yields the empty date.
        out = CCmnDate();
        return false;
    }
    if (consumed)
        *consumed = used;
    return true;
}
}

CCmnDate CCmnDate::FromGedcomText(const QString& text)
{
    // Upper-cased so that escapes and month words compare exactly; repeated spaces leave no empty
    // words.
    const QStringList words = text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return FromGedcomWords(words, 0, nullptr);
}

CCmnDate CCmnDate::FromGedcomWords(const QStringList& words, int index, int* consumed)
{
    CCmnDate date;
    int used = 0;
    if (consumed)
        *consumed = 0;
    if (index < 0 || index >= words.size())
        return date;
    const QString& first = words.at(index);
    bool ok = false;
    // An escape word picks the calendar and is added to the consumed count. The French escape
    // "@#DFRENCH R@" contains a space, so it arrives as two words and adds two.
    if (first == QLatin1String("@#DGREGORIAN@")) {
        ok = CCmnGregorianCalendar::FromGedcomWords(date, words, index + 1, &used);
        ++used;
    } else if (first == QLatin1String("@#DJULIAN@")) {
        ok = CCmnJulianCalendar::FromGedcomWords(date, words, index + 1, &used);
        ++used;
    } else if (first == QLatin1String("@#DHEBREW@")) {
        ok = CCmnHebrewCalendar::FromGedcomWords(date, words, index + 1, &used);
        ++used;
    } else if (first == QLatin1String("@#DFRENCH") && index + 1 < words.size()
               && words.at(index + 1) == QLatin1String("R@")) {
        ok = CCmnFrenchRepublicanCalendar::FromGedcomWords(date, words, index + 2, &used);
        used += 2;
    } else {
        // Without an escape the words are read as Gregorian.
        ok = CCmnGregorianCalendar::FromGedcomWords(date, words, index, &used);
    }
    if (!ok)
        return CCmnDate();
    date.Normalise();
    // A date that Normalise left empty reports no consumed words.
    if (consumed && !date.IsEmpty())
        *consumed = used;
    return date;
}

// Writes the date from its last day number, so a range is given by its end. Precision follows
// HasMonth and IsSingleDay: a whole 1987 spans 364 days and gives only the year, May 1987 spans 30
// days and gives the short month name and the year, and a single day puts its day number in front.
QString CCmnDate::ToGedcomText(ECmnCalendar calendar) const
{
    if (IsEmpty())
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, LastDayNumber(), d, m, y);
    // A last day that converts to year 0 in this calendar gives no text.
    if (y == 0)
        return QString();
    const QString yearText = YearText(y, 4, calendar == ECmnCalendar::GregorianDualYear);
    if (!HasMonth())
        return yearText;
    QString shortName, longName;
    MonthNames(calendar, m, shortName, longName);
    QString text = shortName + QLatin1Char(' ') + yearText;
    if (IsSingleDay())
        text = CmnIntToString(d) + QLatin1Char(' ') + text;
    return text;
}

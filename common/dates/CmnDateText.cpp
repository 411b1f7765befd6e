// Date patterns: the fixed lists the user chooses from, the expansion of optional
// parts, the parser and the formatter.

#include "common/dates/CmnDate.h"

#include <QCoreApplication>

#include <climits>

#include "common/dates/CmnDatePrivate.h"
#include "common/dates/CmnFrenchRepublicanCalendar.h"
#include "common/dates/CmnGregorianCalendar.h"
#include "common/dates/CmnHebrewCalendar.h"
#include "common/text/CmnClock.h"
#include "common/text/CmnString.h"

namespace
{
const char* const g_basePatterns[24] = {
    "[mm/[dd/]]yyyy",   "[m/[d/]]yyyy",    "[mmm/[dd/]]yyyy", "[mmm/[d/]]yyyy", "[mmmm/[dd/]]yyyy",
    "[mmmm/[d/]]yyyy",  "[mm/[dd/]]yy",    "[m/[d/]]yy",      "[mmm/[dd/]]yy",  "[mmm/[d/]]yy",
    "[mmmm/[dd/]]yy",   "[mmmm/[d/]]yy",   "[[dd/]mm/]yyyy",  "[[d/]m/]yyyy",   "[[d/]mmm/]yyyy",
    "[[dd/]mmm/]yyyy",  "[[d/]mmmm/]yyyy", "[[dd/]mmmm/]yyyy", "[[dd/]mm/]yy",  "[[d/]m/]yy",
    "[[d/]mmm/]yy",     "[[dd/]mmm/]yy",   "[[d/]mmmm/]yy",   "[[dd/]mmmm/]yy"};

// A pattern of many optional groups expands into very many concrete formats (each
// group doubles them); a pattern from a damaged settings file must not hang the
// program, so expansion stops at this many formats and this depth of nesting.
constexpr int MaxConcreteFormats = 256;
constexpr int MaxExpansionDepth = 32;

// The B.C. suffix the formatter writes after a year.
const QLatin1String g_bcSuffix("B.C.");

void ExpandInto(const QString& pattern, QStringList& out, int depth)
{
    if (out.size() >= MaxConcreteFormats)
        return;
    const int open = pattern.indexOf(QLatin1Char('['));
    if (open < 0 || depth >= MaxExpansionDepth) {
        out.append(pattern);
        return;
    }
    int level = 0;
    int close = -1;
    for (int i = open; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('[')) {
            ++level;
        } else if (c == QLatin1Char(']')) {
            if (level == 1) {
                close = i;
                break;
            }
            --level;
        }
    }
    const QString before = pattern.left(open);
    if (close < 0) {
        ExpandInto(before + pattern.mid(open + 1), out, depth + 1);
        ExpandInto(before, out, depth + 1);
        return;
    }
    const QString inside = pattern.mid(open + 1, close - open - 1);
    const QString after = pattern.mid(close + 1);
    ExpandInto(before + inside + after, out, depth + 1);
    ExpandInto(before + after, out, depth + 1);
}

// ---- Parsing --------------------------------------------------------------------------

struct CPiece
{
    bool token = false;
    QString text;
};

QVector<CPiece> SplitFormat(const QString& format)
{
    QVector<CPiece> pieces;
    int i = 0;
    const int n = format.size();
    while (i < n) {
        CPiece piece;
        piece.token = format.at(i).isLetterOrNumber();
        while (i < n && format.at(i).isLetterOrNumber() == piece.token) {
            const QChar c = format.at(i);
            // Runs of white space in a separator collapse to their first character.
            if (!piece.token && c.isSpace() && !piece.text.isEmpty() && piece.text.back().isSpace()) {
                ++i;
                continue;
            }
            piece.text.append(c);
            ++i;
        }
        if (!piece.token && i < n) {
            piece.text = piece.text.trimmed();
            if (piece.text.isEmpty())
                piece.text = QStringLiteral(" ");
        }
        pieces.append(piece);
    }
    return pieces;
}

int DigitRun(const QString& text, int k)
{
    int end = k;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end - k;
}

// The value of decimal digits read as ASCII digits: a run holding any other decimal
// digit is worth 0. Runs are at most 7 digits long, so the value cannot overflow.
int DigitsValue(const QString& text, int k, int length)
{
    int value = 0;
    for (int i = k; i < k + length; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool StartsWithBc(const QString& text, int k)
{
    return text.midRef(k, g_bcSuffix.size()).compare(g_bcSuffix, Qt::CaseInsensitive) == 0;
}

// The year of a two-digit year value. In the Gregorian and Julian calendars the value
// falls in the hundred years that end with the current year. Years of the other
// calendars are counted differently, so that a two-digit year written by the program
// in those calendars reads back as the same year: Hebrew years fall in the hundred
// Hebrew years that end with the current Hebrew year, and the French republican years
// (1 to 14) are their own two digits.
int TwoDigitYear(int value, ECmnCalendar calendar)
{
    const QDate today = CmnToday();
    if (calendar == ECmnCalendar::FrenchRepublican)
        return value;
    if (calendar == ECmnCalendar::Hebrew) {
        int d = 0, m = 0, hebrewYear = 0;
        CCmnHebrewCalendar::FromDayNumber(CmnDatePrivate::GregorianDayNumber(today.day(), today.month(), today.year()),
                                          d, m, hebrewYear);
        const int current = hebrewYear % 100;
        const int base = hebrewYear - current;
        return value <= current ? base + value : base - 100 + value;
    }
    const int current = today.year() % 100;
    return value <= current ? 2000 + value : 1900 + value;
}

int MonthOfWord(ECmnCalendar calendar, const QString& word, bool longForm)
{
    switch (calendar) {
    case ECmnCalendar::Hebrew: return CCmnHebrewCalendar::ParseMonthName(word, true, longForm);
    case ECmnCalendar::FrenchRepublican: return CCmnFrenchRepublicanCalendar::ParseMonthName(word, true, longForm);
    default: return CCmnGregorianCalendar::ParseMonthName(word, true, longForm);
    }
}

// Reads a year at k for the token "yy" or "yyyy"; 0 when there is none.
int ReadYear(const QString& text, int& k, bool fourDigits, ECmnCalendar calendar, bool allowDualYear)
{
    const int run = DigitRun(text, k);
    if (run == 0 || run > 7)
        return 0;
    const int value = DigitsValue(text, k, run);
    const int afterRun = k + run;

    // A dual year as the formatter writes it, 1749/50: the later year, when the two
    // digits after the "/" are that year's last two.
    if (allowDualYear && afterRun + 2 < text.size() && text.at(afterRun) == QLatin1Char('/')
        && DigitRun(text, afterRun + 1) == 2) {
        const int later = value + 1;
        if (DigitsValue(text, afterRun + 1, 2) == later % 100 && later >= 1) {
            k = afterRun + 3;
            return later;
        }
    }

    if (!fourDigits) {
        if (run != 2)
            return 0;
        if (StartsWithBc(text, afterRun)) {
            if (value < 1)
                return 0;
            k = afterRun + g_bcSuffix.size();
            return -value;
        }
        // "00" is how the formatter writes the year 2000 (or 1900) in two digits, so it
        // is read like any other two-digit year.
        k = afterRun;
        return TwoDigitYear(value, calendar);
    }
    if (run == 2) {
        k = afterRun;
        return TwoDigitYear(value, calendar);
    }
    // Four digits; longer runs are the program's own five- and six-digit years.
    if (run < 4 || value < 1)
        return 0;
    if (StartsWithBc(text, afterRun)) {
        k = afterRun + g_bcSuffix.size();
        return -value;
    }
    k = afterRun;
    return value;
}

// Whether the day built from a typed day, month and year is that day, month and year.
// The builders let a day past its month's end run into the next month (31 April is
// 1 May), which the dates of older files rely on; but a typed 31/04 names a day that
// does not exist, and taking it as 1 May would store a date nobody gave. Reading the
// day back in its calendar catches every such case the same way: the month lengths
// and leap years of each calendar, a Hebrew Adar II outside a leap year, and a sixth
// complementary day outside a French republican leap year.
bool NamesItsOwnDay(const CCmnDate& date, ECmnCalendar calendar, int day, int month, int year)
{
    // Every month of the Gregorian and Julian calendars has 28 days at least: most typed
    // days need no reading back, which keeps the reading of a column of dates as fast.
    if (day <= 28 && (calendar == ECmnCalendar::Gregorian || calendar == ECmnCalendar::GregorianDualYear ||
                      calendar == ECmnCalendar::Julian))
        return true;
    int d = 0, m = 0, y = 0;
    CCmnDate::DayNumberToDmy(calendar, date.FirstDayNumber(), d, m, y);
    return d == day && m == month && y == year;
}

// Whether a day its month does not have refuses the text, or runs on into the next
// month as the builders let it.
enum class EDayPastMonth
{
    Refused,
    RunsOver,
};

// The refused day as the text named it, when its month exists in that year (as a whole
// month) and ends before it; otherwise nothing is named: a month or year outside the
// calendar, or a day beyond the range of day numbers, makes a text that is no date.
CCmnDate::CMissingDay MissingDay(ECmnCalendar calendar, int day, int month, int year)
{
    const CCmnDate whole = CCmnDate::FromDayMonthYear(calendar, 0, month, year);
    if (whole.IsEmpty())
        return {};
    // The builders take month 7 of a Hebrew common year for its Adar: that year has no Adar II.
    const bool lacksMonth = calendar == ECmnCalendar::Hebrew && month == 7 && !CCmnHebrewCalendar::IsLeapYear(year);
    const int length = lacksMonth ? 0 : int(whole.SpanDays() + 1);
    if (day <= length)
        return {};
    return {calendar, day, month, year, length};
}

CCmnDate ParseConcrete(const QString& text, const QVector<CPiece>& pieces, ECmnCalendar calendar, bool allowDualYear,
                       EDayPastMonth pastMonth, CCmnDate::CMissingDay* missing)
{
    const int n = text.size();
    int k = 0;
    int day = 0, month = 0, year = 0;
    for (const CPiece& piece : pieces) {
        if (!piece.token) {
            for (const QChar c : piece.text) {
                if (k >= n)
                    return CCmnDate();
                if (c.isSpace()) {
                    if (!text.at(k).isSpace())
                        return CCmnDate();
                    while (k < n && text.at(k).isSpace())
                        ++k;
                } else {
                    if (text.at(k) != c)
                        return CCmnDate();
                    ++k;
                }
            }
            continue;
        }
        const QString& token = piece.text;
        if (token == QLatin1String("dd") || token == QLatin1String("d") || token == QLatin1String("mm")
            || token == QLatin1String("m")) {
            const int run = qMin(DigitRun(text, k), 2);
            const int value = run > 0 ? DigitsValue(text, k, run) : 0;
            if (value < 1)
                return CCmnDate();
            k += run;
            (token.at(0) == QLatin1Char('d') ? day : month) = value;
        } else if (token == QLatin1String("mmm") || token == QLatin1String("mmmm")) {
            int end = k;
            while (end < n && text.at(end).isLetterOrNumber())
                ++end;
            const QString word = text.mid(k, end - k).toUpper();
            const bool longForm = token.size() == 4;
            int value = MonthOfWord(calendar, word, longForm);
            if (value == 0 && longForm && calendar == ECmnCalendar::FrenchRepublican
                && word == QLatin1String("JOUR")) {
                // The long name of the complementary days is two words; the formatter
                // writes them with their space.
                int next = end;
                while (next < n && text.at(next).isSpace())
                    ++next;
                int wordEnd = next;
                while (wordEnd < n && text.at(wordEnd).isLetterOrNumber())
                    ++wordEnd;
                if (next > end && text.mid(next, wordEnd - next).toUpper() == QLatin1String("COMPLEMENTAIRS")) {
                    value = 13;
                    end = wordEnd;
                }
            }
            if (value == 0)
                return CCmnDate();
            month = value;
            k = end;
        } else if (token == QLatin1String("yy") || token == QLatin1String("yyyy")) {
            year = ReadYear(text, k, token.size() == 4, calendar, allowDualYear);
            if (year == 0)
                return CCmnDate();
        } else {
            return CCmnDate();
        }
    }
    if (year == 0 || k != n || (day != 0 && month == 0))
        return CCmnDate();
    const CCmnDate date = CCmnDate::FromDayMonthYear(calendar, day, month, year);
    if (pastMonth == EDayPastMonth::RunsOver || day == 0 ||
        (!date.IsEmpty() && NamesItsOwnDay(date, calendar, day, month, year)))
        return date;
    if (missing && missing->day == 0)
        *missing = MissingDay(calendar, day, month, year);
    return CCmnDate();
}

// ---- Formatting -----------------------------------------------------------------------

struct CRenderContext
{
    int day = 0;
    int month = 0;
    int year = 0;
    bool hasMonth = false;
    bool isDay = false;
    bool dualYear = false;
    ECmnCalendar calendar = ECmnCalendar::Gregorian;
};

bool IsAllLowerCase(const QString& token)
{
    for (const QChar c : token) {
        if (c.isUpper())
            return false;
    }
    return true;
}

QString RenderToken(const QString& token, const CRenderContext& ctx)
{
    if (token == QLatin1String("dd"))
        return ctx.isDay ? CmnIntToStringZeroPadded(ctx.day, 2) : QString();
    if (token == QLatin1String("d"))
        return ctx.isDay ? CmnIntToString(ctx.day) : QString();
    auto is = [&token](const char* name) { return token.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("mm"))
        return ctx.hasMonth ? CmnIntToStringZeroPadded(ctx.month, 2) : QString();
    if (is("m"))
        return ctx.hasMonth ? CmnIntToString(ctx.month) : QString();
    if (is("mmm") || is("mmmm")) {
        if (!ctx.hasMonth)
            return QString();
        QString shortName, longName;
        CCmnDate::MonthNames(ctx.calendar, ctx.month, shortName, longName);
        const QString& name = token.size() == 3 ? shortName : longName;
        return IsAllLowerCase(token) ? name : name.toUpper();
    }
    if (is("yy"))
        return CCmnDate::YearText(ctx.year, 2, ctx.dualYear);
    if (is("yyyy"))
        return CCmnDate::YearText(ctx.year, 4, ctx.dualYear);
    return QString();
}

QString ExpandToText(const QString& pattern, bool optional, const CRenderContext& ctx)
{
    QString out;
    QString token;
    QString inside;
    int depth = 0;
    bool skip = false;
    for (const QChar c : pattern) {
        if (depth == 0) {
            if (c.isLetter()) {
                token.append(c);
                skip = false;
            } else if (c == QLatin1Char('[')) {
                if (!token.isEmpty()) {
                    out += RenderToken(token, ctx);
                    token.clear();
                }
                depth = 1;
                inside.clear();
            } else if (!token.isEmpty()) {
                const QString rendered = RenderToken(token, ctx);
                token.clear();
                out += rendered;
                skip = optional && rendered.isEmpty();
                if (!skip)
                    out.append(c);
                optional = false;
            } else if (!skip) {
                out.append(c);
            }
        } else if (c == QLatin1Char('[')) {
            ++depth;
            inside.append(c);
        } else if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                out += ExpandToText(inside, true, ctx);
            else
                inside.append(c);
        } else {
            inside.append(c);
        }
    }
    if (!token.isEmpty())
        out += RenderToken(token, ctx);
    // A group left open at the end of the pattern is shown as if it were closed.
    if (depth > 0)
        out += ExpandToText(inside, true, ctx);
    return out;
}
}

const QStringList& CCmnDate::InputFormats()
{
    static const QStringList formats = [] {
        QStringList list;
        for (const char* base : g_basePatterns) {
            const QString pattern = QLatin1String(base);
            list << pattern;
            for (const QChar separator : {QLatin1Char(':'), QLatin1Char('-'), QLatin1Char(' ')})
                list << QString(pattern).replace(QLatin1Char('/'), separator);
        }
        return list;
    }();
    return formats;
}

const QStringList& CCmnDate::OutputFormats()
{
    static const QStringList formats = [] {
        QStringList list;
        for (const QString& pattern : InputFormats()) {
            list << pattern;
            if (pattern.contains(QLatin1String("mmmm")))
                list << QString(pattern).replace(QLatin1String("mmmm"), QLatin1String("MMMM"));
            else if (pattern.contains(QLatin1String("mmm")))
                list << QString(pattern).replace(QLatin1String("mmm"), QLatin1String("MMM"));
        }
        return list;
    }();
    return formats;
}

QString CCmnDate::FormatDisplayText(const QString& pattern)
{
    QString text = pattern;
    text.remove(QLatin1Char('['));
    text.remove(QLatin1Char(']'));
    return text;
}

void CCmnDate::ExpandFormat(const QString& pattern, QStringList& out)
{
    QStringList formats;
    ExpandInto(pattern, formats, 0);
    out += formats;
}

namespace
{
CCmnDate ParsePieces(const QString& text, const QVector<CPiece>& pieces, ECmnCalendar calendar,
                     EDayPastMonth pastMonth = EDayPastMonth::Refused, CCmnDate::CMissingDay* missing = nullptr)
{
    if (calendar == ECmnCalendar::GregorianDualYear) {
        // A dual year such as 1749/50 is what the formatter writes in this calendar; if
        // reading it as one fails, the text is read as plain years.
        const CCmnDate date = ParseConcrete(text, pieces, calendar, true, pastMonth, missing);
        if (!date.IsEmpty())
            return date;
    }
    return ParseConcrete(text, pieces, calendar, false, pastMonth, missing);
}

// The concrete formats of the pattern last parsed with, split into pieces. An import
// parses every row of a column with the same pattern.
struct CCompiledPattern
{
    bool valid = false;
    QString pattern;
    QVector<QVector<CPiece>> formats;
};

const QVector<QVector<CPiece>>& CompiledFormats(const QString& pattern)
{
    thread_local CCompiledPattern cache;
    if (!cache.valid || cache.pattern != pattern) {
        QStringList formats;
        CCmnDate::ExpandFormat(pattern.toLower(), formats);
        cache.formats.clear();
        for (const QString& format : formats)
            cache.formats.append(SplitFormat(format.trimmed()));
        cache.pattern = pattern;
        cache.valid = true;
    }
    return cache.formats;
}
}

CCmnDate CCmnDate::ParseWithFormat(const QString& text, const QString& format, ECmnCalendar calendar)
{
    return ParsePieces(text, SplitFormat(format), calendar);
}

namespace
{
CCmnDate ParsePattern(const QString& text, const QString& pattern, ECmnCalendar calendar, EDayPastMonth pastMonth,
                      CCmnDate::CMissingDay* missing)
{
    if (missing)
        *missing = CCmnDate::CMissingDay();
    const QString trimmed = text.trimmed();
    for (const QVector<CPiece>& pieces : CompiledFormats(pattern)) {
        const CCmnDate date = ParsePieces(trimmed, pieces, calendar, pastMonth, missing);
        if (!date.IsEmpty()) {
            // A day refused under one format does not matter once another reads the text.
            if (missing)
                *missing = CCmnDate::CMissingDay();
            return date;
        }
    }
    return CCmnDate();
}

// A year as the reason for a missing day writes it: in full, 44B.C., or 1749/50.
QString YearInWords(int year, bool dualYear)
{
    if (year < 0)
        return CmnInt64ToString(-qint64(year)) + g_bcSuffix;
    return dualYear ? CCmnDate::YearText(year, 4, true) : CmnIntToString(year);
}
}

CCmnDate CCmnDate::Parse(const QString& text, const QString& pattern, ECmnCalendar calendar, CMissingDay* missing)
{
    return ParsePattern(text, pattern, calendar, EDayPastMonth::Refused, missing);
}

bool CCmnDate::IsWrittenAsDate(const QString& text, const QString& pattern, ECmnCalendar calendar)
{
    return !ParsePattern(text, pattern, calendar, EDayPastMonth::RunsOver, nullptr).IsEmpty();
}

QString CCmnDate::CMissingDay::Reason() const
{
    if (day == 0)
        return QString();
    const QString yearText = YearInWords(year, calendar == ECmnCalendar::GregorianDualYear);
    if (calendar == ECmnCalendar::FrenchRepublican && month == 13)
        return QCoreApplication::translate("CCmnDate", "The year %1 has %2 complementary days")
            .arg(yearText, CmnIntToString(monthLength));
    QString shortName, longName;
    MonthNames(calendar, month, shortName, longName);
    if (monthLength == 0)
        return QCoreApplication::translate("CCmnDate", "The year %1 has no %2").arg(yearText, longName);
    return QCoreApplication::translate("CCmnDate", "%1 %2 has %3 days")
        .arg(longName, yearText, CmnIntToString(monthLength));
}

QString CCmnDate::ToString(const QString& pattern, ECmnCalendar calendar) const
{
    if (IsEmpty() || pattern.isEmpty())
        return QString();
    CRenderContext ctx;
    DayNumberToDmy(calendar, LastDayNumber(), ctx.day, ctx.month, ctx.year);
    // A day outside the calendar (before the Hebrew epoch, outside the French
    // republican years) has no text in it.
    if (ctx.year == 0)
        return QString();
    ctx.hasMonth = HasMonth();
    ctx.isDay = IsSingleDay();
    ctx.dualYear = calendar == ECmnCalendar::GregorianDualYear;
    ctx.calendar = calendar;
    return ExpandToText(pattern, false, ctx);
}

QString CCmnDate::YearText(int year, int width, bool dualYear)
{
    const qint64 y = year;
    if (y < 0) {
        // B.C. years are never written as dual years.
        return YearText(int(qMin<qint64>(-y, INT_MAX)), width, false) + g_bcSuffix;
    }
    if (dualYear)
        return CmnInt64ToString(y - 1) + QLatin1Char('/') + CmnIntToStringZeroPadded(int(y % 100), 2);
    if (width == 4 && y > 999)
        return CmnInt64ToString(y);
    if (width == 2 && y > 999)
        return CmnIntToStringZeroPadded(int(y % 100), 2);
    return CmnIntToStringZeroPadded(y, 4).right(qMax(width, 0));
}

QString CCmnDate::ToPhrase(const QString& pattern, ECmnCalendar calendar) const
{
    return (IsSingleDay() && !IsEmpty() ? QStringLiteral("on ") : QStringLiteral("in ")) + ToString(pattern, calendar);
}

QString CCmnDate::ToIsoText(ECmnCalendar calendar) const
{
    if (IsEmpty())
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDmy(calendar, LastDayNumber(), d, m, y);
    QString text = YearText(y, 4, calendar == ECmnCalendar::GregorianDualYear);
    if (HasMonth())
        text += QLatin1Char('-') + CmnIntToStringZeroPadded(m, 2);
    if (IsSingleDay())
        text += QLatin1Char('-') + CmnIntToStringZeroPadded(d, 2) + QStringLiteral("T00:00:00.000");
    return text;
}

#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QByteArray;
class QDataStream;
class CCmnDataReader;
class CCmnSettingsExchanger;

// The calendar in which a date was given; kept in the top four bits of the date's
// last-day word. Values 0 and 6 to 15 can arrive from a stream and are treated as
// Gregorian everywhere.
enum class ECmnCalendar : int
{
    Gregorian = 1,
    GregorianDualYear = 2, // Gregorian days, the year written as 1749/50
    Hebrew = 3,
    FrenchRepublican = 4,
    Julian = 5,
};

// Unit of date rounding and grouping.
enum class ECmnDatePeriod : int
{
    Century = 0,
    Decade = 1,
    HalfDecade = 2,
    Year = 3,
    Quarter = 4,
    Month = 5,
};

// Units and precisions of a date span (CCmnDateSpan).
enum class ECmnDateSpanUnit : int
{
    Days = 0,
    Months = 1,
    Years = 2,
};

enum class ECmnDateSpanPrecision : int
{
    YearMonthDay = 0,
    YearMonth = 1,
    Year = 2,
};

// A date of any precision: a closed range of Julian Day Numbers (a single day, a whole
// month or a whole year) together with the calendar it was given in. Partial dates are
// therefore exact values. The empty date has first day number 0.
class CCmnDate
{
public:
    // Day numbers live in the low 28 bits of the last word.
    static constexpr qint32 MaxDayNumber = (1 << 28) - 1;
    static constexpr quint32 DayNumberMask = 0x0FFFFFFFu;
    static constexpr int CalendarShift = 28;

    CCmnDate() = default;

    // Raw words and day numbers.
    qint32 FirstDayNumber() const { return m_first; }
    qint32 LastDayNumber() const { return qint32(m_last & DayNumberMask); }
    quint32 LastWord() const { return m_last; }
    bool IsEmpty() const { return m_first == 0; }

    // A date of the given day numbers; the empty date unless 1 <= first <= last <= MaxDayNumber.
    static CCmnDate FromDayNumbers(qint32 first, qint32 last, ECmnCalendar kind);

    // Builders. Day 0 asks for the whole month, month 0 for the whole year.
    static CCmnDate FromDayMonthYear(ECmnCalendar kind, int day, int month, int year);
    bool FromGregorian(int day, int month, int year, bool dualYear);
    bool FromJulian(int day, int month, int year);
    bool FromFrenchRepublican(int day, int month, int year);
    bool FromHebrew(int day, int month, int year);

    static void DayNumberToDmy(ECmnCalendar kind, qint64 dayNumber, int& day, int& month, int& year);
    static int DayNumberOf(ECmnCalendar kind, int day, int month, int year);
    static CCmnDate Today();

    CCmnDate& ToMonth();
    CCmnDate& ToYear();

    // Accessors; year, month and day are 0 for the empty date.
    ECmnCalendar Calendar() const { return ECmnCalendar(int(m_last >> CalendarShift)); }
    void SetCalendar(ECmnCalendar kind);
    int FirstYear(ECmnCalendar calendar) const;
    int LastYear(ECmnCalendar calendar) const;
    int FirstMonth(ECmnCalendar calendar) const;
    int LastMonth(ECmnCalendar calendar) const;
    int FirstDay(ECmnCalendar calendar) const;
    int LastDay(ECmnCalendar calendar) const;
    qint64 SpanDays() const { return qint64(LastDayNumber()) - m_first; }
    bool IsSingleDay() const { return qint64(m_first) == LastDayNumber(); }
    bool HasMonth() const { return SpanDays() < 100; }
    qint64 DaysUntil(const CCmnDate& later) const;
    double DecimalYear() const;

    // Shifts. They refuse (return false, date unchanged) a shift that would leave the
    // range of day numbers; the empty date is left unchanged.
    bool AddDays(int n);
    bool AddMonths(int n);
    bool AddYears(int n);
    void Normalise();

    // Periods.
    static void RoundDmyToPeriod(ECmnDatePeriod period, int& day, int& month, int& year);
    static void StepDmyByPeriod(ECmnDatePeriod period, int& day, int& month, int& year);
    CCmnDate PeriodStart(ECmnDatePeriod period) const;
    CCmnDate NextPeriodStart(ECmnDatePeriod period) const;
    QString PeriodLabel(ECmnDatePeriod period, ECmnCalendar calendar) const;
    static int ApproxDays(ECmnDateSpanUnit unit, int count);

    // Month names of a calendar (fixed English and transliterated words).
    static void MonthNames(ECmnCalendar calendar, int month, QString& shortName, QString& longName);

    // Patterns, parsing and formatting.
    static const QStringList& InputFormats();
    static const QStringList& OutputFormats();
    static QString FormatDisplayText(const QString& pattern);
    static void ExpandFormat(const QString& pattern, QStringList& out);
    static CCmnDate ParseWithFormat(const QString& text, const QString& format, ECmnCalendar calendar);
    // A day that a text names in full, day, month and year as the pattern has them, but
    // that its month does not have in that year: 31/02/2020, an Adar II of a Hebrew
    // common year, a sixth complementary day of a French republican common year.
    struct CMissingDay
    {
        ECmnCalendar calendar = ECmnCalendar::Gregorian;
        int day = 0; // 0: no such day was named
        int month = 0;
        int year = 0;
        int monthLength = 0; // the days of the month in that year; 0: the year has no such month
        // Why there is no such day: "February 2020 has 29 days", "The year 5778 has no
        // AdarSheni", "The year 4 has 5 complementary days".
        QString Reason() const;
    };
    // The date the text gives; the empty date when it gives none. A text refused only
    // because the day it names is past its month's end names that day in *missing;
    // any other text leaves *missing cleared.
    static CCmnDate Parse(const QString& text, const QString& pattern, ECmnCalendar calendar,
                          CMissingDay* missing = nullptr);
    // Whether the text is written as a date of the pattern, a day its month does not have
    // (31/02) included: a column of such texts is a column of dates, in which Parse
    // refuses the days that do not exist.
    static bool IsWrittenAsDate(const QString& text, const QString& pattern, ECmnCalendar calendar);
    QString ToString(const QString& pattern, ECmnCalendar calendar) const;
    static QString YearText(int year, int width, bool dualYear);
    QString ToPhrase(const QString& pattern, ECmnCalendar calendar) const;
    QString ToIsoText(ECmnCalendar calendar) const;

    // GEDCOM-style text ("17 May 1987", "@#DJULIAN@ 4 OCT 1582", "1749/50", "44B.C.").
    static CCmnDate FromGedcomText(const QString& text);
    static CCmnDate FromGedcomWords(const QStringList& words, int index, int* consumed);
    QString ToGedcomText(ECmnCalendar calendar) const;

    // Binary form: tag 3 empty, tag 2 single day (last word), tag 0 range (both words).
    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    bool Load(CCmnDataReader& reader);
    bool FromByteArray(const QByteArray& bytes);
    void ExchangeSettings(CCmnSettingsExchanger& exchanger, const CCmnDate& defaultValue);

    bool operator==(const CCmnDate& other) const { return m_first == other.m_first && m_last == other.m_last; }
    bool operator!=(const CCmnDate& other) const { return !(*this == other); }

private:
    void SetEmpty() { m_first = 0; m_last = 0; }
    void SetRange(qint64 first, qint64 last, ECmnCalendar kind);
    bool SetCheckedRange(qint64 first, qint64 last, ECmnCalendar kind);
    CCmnDate RebuildInOwnCalendar(int day, int month, int year) const;

    qint32 m_first = 0;
    quint32 m_last = 0;
};

// Two words: a variant holds it in place instead of on the heap.
Q_DECLARE_TYPEINFO(CCmnDate, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CCmnDate)

QDataStream& operator<<(QDataStream& stream, const CCmnDate& date);
QDataStream& operator>>(QDataStream& stream, CCmnDate& date);

// Registers CCmnDate with the variant system under the name "CCmnDate", with its stream
// operators, so that dates can travel inside QVariant values, settings and data files.
// Called once at start-up; calling it again does no harm.
void CmnRegisterDateMetaType();
// Whether that has been done: only then do stored variants read as dates.
bool CmnDateMetaTypeRegistered();

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CCmnDate;

// The fixed (arithmetic) Hebrew calendar: mean lunar months counted in parts (1080 to
// the hour) from the molad of creation, the 19-year cycle of leap years and the four
// postponement rules of 1 Tishri. Months are numbered from Tishri (1) to Elul (13);
// month 7, Adar II, exists only in leap years. Molad arithmetic is done in 64 bits.
class CCmnHebrewCalendar
{
public:
    static constexpr int DayNumberOffset = 347997; // day number = relative day + offset

    struct CYearStart
    {
        qint64 cycle = 0;
        int place = 0; // place of the year in its 19-year cycle, 0..18
        qint64 moladDay = 0;
        int moladParts = 0;
        qint64 tishri = 0; // 1 Tishri as a relative day
    };

    static CYearStart YearStart(qint64 year);
    static bool IsLeapYear(qint64 year);
    // Length of the year in days (353, 354, 355, 383, 384 or 385).
    static int YearLength(qint64 year);

    static int DayNumber(int day, int month, int year);
    static void FromDayNumber(qint64 dayNumber, int& day, int& month, int& year);

    static QString MonthName(int month, bool longForm);
    static int ParseMonthName(const QString& word, bool wholeWord, bool longForm);

    static int ParseDay(const QString& word);
    static int ParseYear(const QString& word);
    static bool FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed);
};

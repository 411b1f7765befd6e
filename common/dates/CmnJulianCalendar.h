/*
 * Stateless static functions in the calendar classes' shared pattern: day-number conversions,
 * month lengths, leap years, and reading month, day and year words. Unlike the Gregorian class,
 * ParseYear takes no dual-year pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CCmnDate;

// Arithmetic of the proleptic Julian calendar; names are the Gregorian ones.
class CCmnJulianCalendar
{
public:
    static int DayNumber(int day, int month, int year);
    static void FromDayNumber(qint64 dayNumber, int& day, int& month, int& year);
    static int MonthLength(int month, int year);
    static bool IsLeapYear(int year);

    static QString MonthName(int month, bool longForm);
    static int ParseMonthName(const QString& word, bool wholeWord, bool longForm);

    static int ParseDay(const QString& word);
    static int ParseYear(const QString& word);
    static bool FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed);
};

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CCmnDate;

// Arithmetic, month names and GEDCOM-style words of the proleptic Gregorian calendar.
// Years have no year 0: 1 B.C. is -1.
class CCmnGregorianCalendar
{
public:
    // Day number of one day; 0 when invalid or beyond the largest day number. The day is
    // not checked against the month's length: 31 April is 1 May.
    static int DayNumber(int day, int month, int year);
    static void FromDayNumber(qint64 dayNumber, int& day, int& month, int& year);
    static int MonthLength(int month, int year);
    static bool IsLeapYear(int year);

    static QString MonthName(int month, bool longForm);
    static int ParseMonthName(const QString& word, bool wholeWord, bool longForm);

    static int ParseDay(const QString& word);
    static int ParseYear(const QString& word, bool* dualYear);
    static bool FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed);
};

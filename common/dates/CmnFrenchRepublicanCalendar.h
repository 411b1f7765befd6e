#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CCmnDate;

// The French republican calendar: twelve months of 30 days and the complementary days
// as month 13; only the years 1 to 14 exist.
class CCmnFrenchRepublicanCalendar
{
public:
    static constexpr int FirstDayNumber = 2375840; // 1 Vendemiaire I
    static constexpr int LastDayNumber = 2380952;  // 5th complementary day of XIV

    static int DayNumber(int day, int month, int year);
    static void FromDayNumber(qint64 dayNumber, int& day, int& month, int& year);
    static int MonthLength(int month, int year);

    static QString MonthName(int month, bool longForm);
    static int ParseMonthName(const QString& word, bool wholeWord, bool longForm);

    static int ParseDay(const QString& word);
    static int ParseYear(const QString& word);
    static bool FromGedcomWords(CCmnDate& out, const QStringList& words, int index, int* consumed);
};

#pragma once

// Internals shared by the date files; not part of the date library's interface.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "common/dates/CmnDate.h"

namespace CmnDatePrivate
{
// Day numbers of the proleptic calendars without any validity check; 64-bit so that
// no input year can overflow. Years are given with no year 0.
qint64 GregorianDayNumber(qint64 day, qint64 month, qint64 year);
qint64 JulianDayNumber(qint64 day, qint64 month, qint64 year);

// The astronomical year (1 B.C. = 0) of a year given with no year 0.
inline qint64 AstronomicalYear(qint64 year) { return year < 0 ? year + 1 : year; }

// Day words and year words of the GEDCOM-style text.
int ParseGedcomDay(const QString& word);
int ParseGedcomYear(const QString& word, bool allowDualYear, bool* dualYear);

// Reads an optional-free date (month-first or day-first, or a year) of one calendar
// from words[index] on.
bool ReadGedcomWords(ECmnCalendar kind, CCmnDate& out, const QStringList& words, int index, int* consumed);

// Whole-word matching of a month word against a parse table of 13 entries (empty
// entries never match); returns the month number or 0.
int MatchMonthWord(const QString& word, const char* const* codes, const char* const* longForms, int count,
                   bool longForm);
}

#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

class QModelIndex;

// Small text, list and date functions of the common library, each a few lines
// long. The ones that work on widgets and menus are in CmnWidgetFunctions.h.

// ---- Integer lists ----

// Each value in decimal, joined with the separator.
QString CmnIntListToString(const QList<int>& values, const QString& separator);
QString CmnIntVectorToString(const QVector<int>& values, const QString& separator);
// The parts between separators that read as base-10 integers; the others (and
// digit runs beyond the int range) are skipped.
QList<int> CmnStringToIntList(const QString& text, const QString& separator);
QVector<int> CmnStringToIntVector(const QString& text, const QString& separator);

// ---- Dates and times ----

// "dd/MM/yyyy"; without an argument, today (CmnToday).
QString CmnDateStamp(const QDate& date);
QString CmnDateStamp();
// "hh:mm:ss"; without an argument, now (CmnNow).
QString CmnTimeStamp(const QTime& time);
QString CmnTimeStamp();
// The date stamp, " " and the time stamp.
QString CmnDateTimeStamp(const QDateTime& dateTime);
QString CmnDateTimeStamp();
// "yyyymmdd", or "yyyy/mm/dd" or "yyyy:mm:dd"; an invalid date for anything else.
QDate CmnParseCompactDate(const QString& text);

// ---- Texts and lists ----

// The items that do not begin with the prefix (with case), in order.
QStringList CmnFilterOutPrefixed(const QStringList& items, const QString& prefix);
// The text without a trailing "...".
QString CmnStripTrailingEllipsis(const QString& text);
// A, E, I, O or U in either case.
bool CmnIsVowel(QChar c);
// "(row,column)", or "INVALID".
QString CmnModelIndexText(const QModelIndex& index);
// Pieces of about width characters, each broken before a separator character; every
// piece but the first begins with two spaces. Empty separators mean ",.; \t".
QStringList CmnWrapTextAtSeparators(const QString& text, int width, const QString& separators);

// ---- The Tiny Encryption Algorithm (TEA) ----
// The published block cipher, kept as a library function. It is weak by today's
// standards: never use it to protect anything secret. The key is the caller's.

// One 64-bit block (two words) with a 128-bit key (four words), 32 cycles; in and
// out may be the same words.
void CmnTeaEncipher(const quint32 in[2], quint32 out[2], const quint32 key[4]);
void CmnTeaDecipher(const quint32 in[2], quint32 out[2], const quint32 key[4]);

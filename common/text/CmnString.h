#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// String, case and number helpers: the text forms of words and numbers that the
// whole program shows. All are pure functions of their arguments (the US/UK
// spelling choice apart, which reads the system locale once). Numbers are never
// localised: digits "0" to "9", "." as decimal point and "," between thousands.
// White space is what QChar::isSpace accepts; case mapping is per character.

// The view without the white space at either end; a view with none there (most
// values read from files) is given back without a call into the toolkit.
inline QStringView CmnTrimmedView(QStringView text)
{
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return text;
    return text.trimmed();
}

// ---- Case conversion and words ------------------------------------------

// First letter of each word upper-case, the rest lower-case. A word starts at a
// letter or digit and goes on over letters, digits, "'" and "`".
QString CmnToTitleCase(const QString& text);
// First non-blank character, and the first one after each ".", upper-case; every
// other character lower-case.
QString CmnToSentenceCase(const QString& text);
// Sentence case over the items, the capital carried from one item into the next.
QStringList CmnToSentenceCaseList(const QStringList& list);
// The first character upper-cased when it is a lower-case letter.
QString CmnCapitalizeFirstLetter(const QString& text);
// The first letter of the text, or the null character.
QChar CmnFirstLetter(const QString& text);
void CmnToUpperCaseInPlace(QStringList* list);
void CmnToLowerCaseInPlace(QStringList* list);
QStringList CmnToUpperCaseList(const QStringList& list);
QStringList CmnToLowerCaseList(const QStringList& list);
// The leading words of the first line within maxWords words and maxChars word
// characters, followed by "..." when anything was left out.
QString CmnAbbreviateText(const QStringList& lines, int maxWords, int maxChars);
QString CmnAbbreviateText(const QString& text, int maxWords, int maxChars);
// The non-empty items with the separator between each two of them.
QString CmnJoinNonEmpty(const QStringList& list, const QString& separator);
// Without trailing white space and then without one final ".".
QString CmnRemoveTrailingFullStop(const QString& text);
// The first index i with text[i] == a and text[i + 1] == b, or -1.
int CmnIndexOfCharPair(const QString& text, QChar a, QChar b);

// ---- Number texts -------------------------------------------------------

QString CmnIntToString(int value);
QString CmnInt64ToString(qint64 value);
// "1,234,567"; values below 1000, every negative value included, are not grouped.
QString CmnIntToStringGrouped(int value);
QString CmnInt64ToStringGrouped(qint64 value);
// "007" for 7 and width 3; a longer text is unchanged. A negative value keeps its
// "-" in front of the zeros.
QString CmnIntToStringZeroPadded(int value, int width);
QString CmnIntToStringZeroPadded(qint64 value, int width);
// Fixed-point text with exactly `decimals` digits after the point (3 when negative).
QString CmnDoubleToString(double value, int decimals);
// fraction x 100 with `decimals` digits (2 when negative) and "%".
QString CmnFractionToPercentString(double fraction, int decimals);
// "1 byte", "12 bytes", "3Kb", "1.50Mb".
QString CmnByteSizeToString(quint64 bytes);

// ---- Counted texts (nouns come translated and inflected from the caller) ---

// "1 record", "1,250 records"; the plural when n is not 1 and a plural is given.
QString CmnCountWithNoun(int n, const QString& singular, const QString& plural);
QString CmnCountWithNoun(qint64 n, const QString& singular, const QString& plural);
// "2/3 records": the noun chosen by the first number; a count when both are equal.
QString CmnRangeWithNoun(int first, int second, const QString& singular, const QString& plural);
QString CmnRangeWithNoun(qint64 first, qint64 second, const QString& singular, const QString& plural);

// ---- US and UK spelling -------------------------------------------------

// True when the system locale's country is the United States (or its minor
// outlying islands) or Canada. The locale is read once, at the first call.
bool CmnIsUsLocale();
QString CmnUsOrUkSpelling(const QString& us, const QString& uk);
QString CmnColorWord();
QString CmnCenterWord();
QString CmnCenteredWord();

#pragma once

#include <QString>

// Short labels, roman numerals, numbered titles, tests whether a text is a number or
// a truth value, and fractions. Numbers are never localised: digits "0" to "9" and
// "." as decimal point, no grouping.

// ---- Labels and numerals ---------------------------------------------------

// Lower-case roman numerals of n modulo 10000 ("(v)" is 5000, "(x)" 10000);
// the empty text for 0, multiples of 10000 and negative numbers.
QString CmnIntToRomanNumerals(int n);
// "a" to "z" for 1 to 26, then "a1" to "z9", "a10" to "z99" and so on, each
// letter taking a run of numbers of one more digit; the empty text below 1.
QString CmnNumberToLetterLabel(int n);
// "none", "once", "%1 times".
QString CmnTimesText(int n);
QString CmnTimesText(qint64 n);
// The title alone for a count of 1 or less, else "title #<index + 1>".
QString CmnNumberedTitle(const QString& title, int count, int index);
QString CmnNumberedTitle(const QString& title, qint64 count, qint64 index);
// The empty text for a count of 1 or less, else "<index + 1>/<count>".
QString CmnPositionText(int count, int index);
QString CmnPositionText(qint64 count, qint64 index);

// ---- Tests and truth values -------------------------------------------------

// After trimming: an optional sign, then one or more decimal digits.
bool CmnIsIntegerText(const QString& text);
// After trimming: an optional sign, then digits with an optional "." and more
// digits ("5." included), or "." and one or more digits.
bool CmnIsDecimalText(const QString& text);
// "T", "TRUE", "YES", "Y", "1" and "F", "FALSE", "NO", "N", "0" in any case,
// trimmed; any other text gives false with *ok false. ok may be null.
bool CmnBoolFromText(const QString& text, bool* ok);
// "True" or "False".
QString CmnBoolToText(bool value);

// ---- Fractions ---------------------------------------------------------------

// Splits the value into its sign, whole part (in the mixed mode) and a fraction
// close to the rest: with the mixed mode and powers of two first, exact halves,
// quarters, eighths and so on are tried first; otherwise the first continued-
// fraction convergent within the tolerance. Results go to the non-null pointers
// and stay within 32-bit integers. Always true.
bool CmnApproximateFraction(bool* negative, int* whole, int* numerator, int* denominator, bool powersOfTwoFirst,
                            bool mixed, double value, double tolerance);
// "2 + 3/4", "-1 + 1/2", "1/2", "3"; the empty text for 0.
QString CmnDoubleToMixedFraction(bool powersOfTwoFirst, bool mixed, double value, double tolerance);

// ---- Other numeric helpers ----------------------------------------------------

// 1 below 2; else the smallest power of two not below n, up to 2^30; 0 above 2^30.
int CmnNextPowerOfTwo(int n);
// 34359738352 (sixteen times 2147483647) divided by n, truncated; 0 for n = 0.
qint64 CmnLargeQuotient(int n);

#pragma once

#include <QString>

// The text normaliser behind the comparison keys of the name indexes and of the
// sorted drop-down values. The result is a key only; it is never shown.

enum ECmnNormalizeFlags
{
    // A run of white space becomes one space (without it, each white-space
    // character becomes one space).
    CmnNormalizeCollapseSpace = 1,
    // The letter case is kept (without it, the result is upper-cased).
    CmnNormalizeKeepCase = 2,
    // Accented and special Latin letters become their plain ASCII forms.
    CmnNormalizeFoldLetters = 4,
};

// The normalised text under the flags (a combination of ECmnNormalizeFlags).
// Nothing is trimmed: white space at either end gives a space there.
QString CmnNormalizeText(const QString& text, int flags);
// text.toUpper(), made directly for ASCII text (the keys of most names).
QString CmnUpperCase(const QString& text);

// The same for a text whose upper-case form (text.toUpper()) the caller has made
// already: a result equal to it is that string itself, so that a key and the
// upper-case text kept beside it share one copy.
QString CmnNormalizeText(const QString& text, int flags, const QString& upper);

#pragma once

#include <QString>

class CCmnRegIndex;

// Typed-prefix search in a name index, by binary search: the rows whose comparison
// key (white space runs as one space, accents folded when the index folds them,
// upper-cased) starts with the typed text's comparison key. Those rows follow one
// another in the index, so the search costs a few dozen comparisons whatever the
// size of the index, and "sm" finds "SM", "Smith" and "SMYTHE" alike.

// False, with both rows set to -1, when the typed key is empty or no row matches;
// otherwise [first, end) are the matching rows.
bool CmnRegIndexPrefixRange(const CCmnRegIndex& index, const QString& typed, int& first, int& end);
// The first matching row; -1 when none.
int CmnRegIndexPrefixRow(const CCmnRegIndex& index, const QString& typed);

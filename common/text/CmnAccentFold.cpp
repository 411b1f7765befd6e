/*
 * Compares strings and takes first letters while ignoring accents, by mapping each character
 * through a lookup built from CmnAccentFoldTable to its base character. The lookup is built on
 * first use by EnsureTable, or earlier by an explicit CmnBuildAccentFoldTable call, and is then
 * shared by every caller. Characters in the mark range are skipped entirely, and without case
 * sensitivity the folded code is upper-cased.
 */
#include "common/text/CmnAccentFold.h"

#include <QVector>

#include <algorithm>
#include <iterator>

namespace
{
// The lookup vector, indexed by code point minus the lowest code point of the table.
QVector<ushort> s_lookup;
// Bounds of the table's code points; codes outside them fold to themselves without touching the
// lookup.
ushort s_lowest = 0;
ushort s_highest = 0;

bool IsMark(ushort code)
{
    return code >= 0x02B0 && code <= 0x036F;
}

ushort Fold(ushort code)
{
    if (code < s_lowest || code > s_highest)
        return code;
    const ushort base = s_lookup.at(code - s_lowest);
    // A zero entry is a gap between table codes and means the character has no base.
    return base ? base : code;
}

ushort Folded(QChar ch, bool caseSensitive)
{
    const ushort folded = Fold(ch.unicode());
    return caseSensitive ? folded : QChar(folded).toUpper().unicode();
}

void EnsureTable()
{
    if (s_lookup.isEmpty())
        CmnBuildAccentFoldTable();
}

// The index of the next character at or after i that is not a mark.
int SkipMarks(const QString& text, int i)
{
    while (i < text.size() && IsMark(text.at(i).unicode()))
        ++i;
    return i;
}
} // namespace

void CmnBuildAccentFoldTable()
{
    const auto [lowest, highest] = std::minmax_element(
        std::begin(CmnAccentFoldTable), std::end(CmnAccentFoldTable),
        [](const CCmnAccentFoldPair& a, const CCmnAccentFoldPair& b) { return a.character < b.character; });
    s_lowest = lowest->character;
    s_highest = highest->character;
    // One slot per code from lowest to highest, zero-filled; when two pairs name the same
    // character the later one wins.
    s_lookup = QVector<ushort>(s_highest - s_lowest + 1, 0);
    for (const CCmnAccentFoldPair& pair : CmnAccentFoldTable)
        s_lookup[pair.character - s_lowest] = pair.base;
}

// Walks both strings skipping marks; the first differing folded code decides, and a string that
// runs out first sorts earlier. Example: "e" followed by U+0301 against "e": the mark is skipped,
// both end together, result 0.
int CmnCompareAccentInsensitive(const QString& first, const QString& second, bool caseSensitive)
{
    EnsureTable();
    int i = SkipMarks(first, 0);
    int j = SkipMarks(second, 0);
    while (i < first.size() && j < second.size()) {
        const ushort a = Folded(first.at(i), caseSensitive);
        const ushort b = Folded(second.at(j), caseSensitive);
        if (a != b)
            return a < b ? -1 : 1;
        i = SkipMarks(first, i + 1);
        j = SkipMarks(second, j + 1);
    }
    const bool firstEnded = i >= first.size();
    const bool secondEnded = j >= second.size();
    if (firstEnded && secondEnded)
        return 0;
    return firstEnded ? -1 : 1;
}

QChar CmnAccentFoldedFirstChar(const QString& text, bool keepCase)
{
    EnsureTable();
    const int i = SkipMarks(text, 0);
    // Empty text, or text made only of marks, gives a null character.
    if (i >= text.size())
        return QChar();
    return QChar(Folded(text.at(i), keepCase));
}

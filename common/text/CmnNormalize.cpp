#include "common/text/CmnNormalize.h"

#include "common/text/CmnNormalizeTable.h"

#include <vector>

namespace
{
// The fold table as a direct look-up by code unit: keys are built for every record of
// a register, several times per record, so a look-up must cost one step. Entry u is
// the row of unit u plus one, 0 for a unit that stays. Built once, read only after.
struct CFoldLookUp
{
    std::vector<unsigned short> rowOfUnit;
    const CCmnNormalizeFoldRow* rows = nullptr;

    CFoldLookUp()
    {
        int count = 0;
        rows = CmnNormalizeFoldRows(&count);
        char16_t highest = 0;
        for (int i = 0; i < count; ++i)
            highest = qMax(highest, rows[i].unit);
        rowOfUnit.assign(size_t(highest) + 1, 0);
        for (int i = 0; i < count; ++i)
            rowOfUnit[rows[i].unit] = static_cast<unsigned short>(i + 1);
    }

    const char* Replacement(ushort unit) const
    {
        if (unit >= rowOfUnit.size() || rowOfUnit[unit] == 0)
            return nullptr;
        return rows[rowOfUnit[unit] - 1].replacement;
    }
};

const CFoldLookUp& FoldLookUp()
{
    static const CFoldLookUp lookUp;
    return lookUp;
}

// Printable ASCII (which the fold table does not touch) without two spaces in a row
// where runs are collapsed: such a text normalises to itself, upper-cased.
bool NormalisesToItself(const QString& text, bool collapse)
{
    const ushort* unit = reinterpret_cast<const ushort*>(text.constData());
    const ushort* end = unit + text.size();
    bool lastWasSpace = false;
    for (; unit != end; ++unit) {
        if (*unit < 0x20 || *unit > 0x7e)
            return false;
        const bool space = *unit == ' ';
        if (space && lastWasSpace && collapse)
            return false;
        lastWasSpace = space;
    }
    return true;
}

bool IsSpace(ushort unit)
{
    if (unit < 0x80)
        return unit == ' ' || (unit >= '\t' && unit <= '\r');
    return QChar(unit).isSpace();
}
} // namespace

QString CmnUpperCase(const QString& text)
{
    const ushort* units = reinterpret_cast<const ushort*>(text.constData());
    const int size = text.size();
    int firstLower = -1;
    for (int i = 0; i < size; ++i) {
        if (units[i] >= 0x80)
            return text.toUpper();
        if (firstLower < 0 && units[i] >= 'a' && units[i] <= 'z')
            firstLower = i;
    }
    // As the toolkit does, a text without a letter to change is the text itself.
    if (firstLower < 0)
        return text;
    QString upper(size, Qt::Uninitialized);
    ushort* out = reinterpret_cast<ushort*>(upper.data());
    for (int i = 0; i < size; ++i)
        out[i] = units[i] >= 'a' && units[i] <= 'z' ? ushort(units[i] - ('a' - 'A')) : units[i];
    return upper;
}

QString CmnNormalizeText(const QString& text, int flags, const QString& upper)
{
    if (text.isEmpty())
        return CmnNormalizeText(text, flags);
    if (!(flags & CmnNormalizeKeepCase) && NormalisesToItself(text, flags & CmnNormalizeCollapseSpace))
        return upper;
    const QString normalised = CmnNormalizeText(text, flags);
    return normalised == upper ? upper : normalised;
}

QString CmnNormalizeText(const QString& text, int flags)
{
    const bool collapse = flags & CmnNormalizeCollapseSpace;
    const bool fold = flags & CmnNormalizeFoldLetters;
    const bool keepCase = flags & CmnNormalizeKeepCase;
    if (text.isEmpty())
        return QStringLiteral("");
    if (NormalisesToItself(text, collapse))
        return keepCase ? text : text.toUpper();

    const CFoldLookUp* lookUp = fold ? &FoldLookUp() : nullptr;
    // A replacement is at most two letters long.
    QString result(text.size() * 2, Qt::Uninitialized);
    ushort* out = reinterpret_cast<ushort*>(result.data());
    ushort* const start = out;
    bool lastWasSpace = false;
    bool ascii = true;
    const ushort* unit = reinterpret_cast<const ushort*>(text.constData());
    const ushort* const end = unit + text.size();
    for (; unit != end; ++unit) {
        if (lookUp) {
            if (const char* replacement = lookUp->Replacement(*unit)) {
                for (const char* c = replacement; *c; ++c)
                    *out++ = ushort(uchar(*c));
                lastWasSpace = false;
                continue;
            }
        }
        if (IsSpace(*unit)) {
            if (!(collapse && lastWasSpace))
                *out++ = ' ';
            lastWasSpace = true;
            continue;
        }
        ascii = ascii && *unit < 0x80;
        *out++ = *unit;
        lastWasSpace = false;
    }
    result.truncate(int(out - start));
    if (keepCase)
        return result;
    if (!ascii)
        return result.toUpper();
    for (ushort* c = start; c != start + result.size(); ++c) {
        if (*c >= 'a' && *c <= 'z')
            *c = ushort(*c - ('a' - 'A'));
    }
    return result;
}

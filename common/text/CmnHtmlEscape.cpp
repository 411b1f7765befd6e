/*
 * Escapes text for the HTML writer: the four markup characters become entities and, where asked,
 * each newline becomes "<br/>". QChar and Latin-1 inputs share one template, EscapeUnits, which
 * scans once and copies unchanged text directly. The list helpers tidy items with
 * CmnTidyStringList, join them with CmnJoinWithSeparatorChar, then escape the joined text with
 * breaks.
 */
#include "common/text/CmnHtmlEscape.h"

#include "common/text/CmnHtml.h"

#include <algorithm>
#include <cstring>

namespace
{
const QString& Break()
{
    static const QString br = CmnHtmlBr();
    return br;
}

// The entity of a markup character, or null when the character stands as itself.
const char* Entity(ushort code)
{
    // A single quote is not among these and is written as itself.
    switch (code) {
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}

bool NeedsEscape(ushort code, bool newlineToBreak)
{
    // Must agree with AppendEscaped; a character missed here would go unescaped in text where it
    // is the only one.
    return code == '"' || code == '&' || code == '<' || code == '>' || (newlineToBreak && code == '\n');
}

void AppendEscaped(QString& out, ushort code, bool newlineToBreak)
{
    if (newlineToBreak && code == '\n') {
        out.append(Break());
    } else if (const char* entity = Entity(code)) {
        out.append(QLatin1String(entity));
    } else {
        out.append(QChar(code));
    }
}

template <typename Unit>
ushort CodeOf(Unit unit);

template <>
ushort CodeOf<QChar>(QChar unit)
{
    return unit.unicode();
}

template <>
ushort CodeOf<char>(char unit)
{
    // Goes through uchar so that a byte above 0x7F gives 128 to 255, its Latin-1 code, instead of
    // a negative value.
    return static_cast<uchar>(unit);
}

// One scan for a character that needs escaping; without one the result is a plain
// copy, which is the common case for names and field values.
template <typename Unit, typename Copy>
QString EscapeUnits(const Unit* units, int length, bool newlineToBreak, Copy plainCopy)
{
    if (!units || length <= 0)
        return QString();
    int first = 0;
    while (first < length && !NeedsEscape(CodeOf(units[first]), newlineToBreak))
        ++first;
    if (first == length)
        return plainCopy(units, length);
    QString out;
    out.reserve(length + 16);
    // Starts again from index 0: for "a<b" the scan stopped at 1 and this loop writes "a&lt;b".
    // The 16 spare units leave room for a few entities before the string has to grow.
    for (int i = 0; i < length; ++i)
        AppendEscaped(out, CodeOf(units[i]), newlineToBreak);
    return out;
}

bool IsBlankItem(const QString& item)
{
    return item.isEmpty();
}

QString TrimLeft(const QString& text)
{
    int start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

QString TrimRight(const QString& text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString WithFullStop(const QString& text)
{
    // An empty item stays empty, and one already ending in "." gets no second stop.
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')))
        return text;
    return text + QLatin1Char('.');
}

QString TidyItem(const QString& item, int itemMode)
{
    // Modes: 1 trims the left, 2 the right, 3 the right then adds a full stop, 4 both sides, and 5
    // both then a full stop. Any other mode leaves the item as it is. "  Done " under mode 5 gives
    // "Done.".
    switch (itemMode) {
    case 1:
        return TrimLeft(item);
    case 2:
        return TrimRight(item);
    case 3:
        return WithFullStop(TrimRight(item));
    case 4:
        return item.trimmed();
    case 5:
        return WithFullStop(item.trimmed());
    default:
        return item;
    }
}
} // namespace

QString CmnHtmlEscapeChars(const QChar* chars, int length, bool newlineToBreak)
{
    return EscapeUnits(chars, length, newlineToBreak, [](const QChar* units, int n) { return QString(units, n); });
}

QString CmnHtmlEscapeLatin1Chars(const char* chars, int length, bool newlineToBreak)
{
    return EscapeUnits(chars, length, newlineToBreak,
                       [](const char* units, int n) { return QString::fromLatin1(units, n); });
}

QString CmnHtmlEscapeChar(QChar ch, bool newlineToBreak)
{
    QString out;
    AppendEscaped(out, ch.unicode(), newlineToBreak);
    return out;
}

QString CmnHtmlEscapeLatin1Char(char ch, bool newlineToBreak)
{
    return CmnHtmlEscapeChar(QChar(static_cast<ushort>(static_cast<uchar>(ch))), newlineToBreak);
}

QString CmnHtmlEscape(const QString& text)
{
    return CmnHtmlEscapeChars(text.constData(), text.size(), false);
}

QString CmnHtmlEscapeWithBreaks(const QString& text)
{
    return CmnHtmlEscapeChars(text.constData(), text.size(), true);
}

QString CmnHtmlEscapeLatin1(const char* text)
{
    return text ? CmnHtmlEscapeLatin1Chars(text, static_cast<int>(std::strlen(text)), false) : QString();
}

QString CmnHtmlEscapeLatin1WithBreaks(const char* text)
{
    return text ? CmnHtmlEscapeLatin1Chars(text, static_cast<int>(std::strlen(text)), true) : QString();
}

QString CmnHtmlEscapeChar(QChar ch)
{
    return CmnHtmlEscapeChar(ch, false);
}

QString CmnHtmlEscapeCharWithBreaks(QChar ch)
{
    return CmnHtmlEscapeChar(ch, true);
}

QString CmnHtmlEscapeLatin1Char(char ch)
{
    return CmnHtmlEscapeLatin1Char(ch, false);
}

QString CmnHtmlEscapeLatin1CharWithBreaks(char ch)
{
    return CmnHtmlEscapeLatin1Char(ch, true);
}

QString CmnHtmlEscapePair(const QString& first, const QString& separator, const QString& second)
{
    // Only the two halves are escaped; the separator is written as passed, so it may carry markup
    // such as "<br/>".
    return CmnHtmlEscapeWithBreaks(first) + separator + CmnHtmlEscapeWithBreaks(second);
}

QString CmnHtmlEscapePair(const char* first, const QString& separator, const char* second)
{
    return CmnHtmlEscapeLatin1WithBreaks(first) + separator + CmnHtmlEscapeLatin1WithBreaks(second);
}

QString CmnHtmlEscapeLines(const QStringList& lines)
{
    // Trims every line and drops blank ones at either end; the join then skips inner blank lines
    // too, so ["  a ", "", "b"] gives "a<br/>b".
    const QStringList tidy = CmnTidyStringList(lines, 4, 1);
    return CmnHtmlEscapeWithBreaks(CmnJoinWithSeparatorChar(tidy, QLatin1Char('\n'), false));
}

QString CmnHtmlEscapeJoined(const QStringList& items, QChar separator)
{
    // Blank mode 2 drops every empty item. ["x,", " y"] with "," is tidied to ["x,", "y"] and
    // joined as "x, y", because the join removes the trailing comma of "x,".
    const QStringList tidy = CmnTidyStringList(items, 4, 2);
    return CmnHtmlEscapeWithBreaks(CmnJoinWithSeparatorChar(tidy, separator, true));
}

QString CmnHtmlEscapeCommaList(const QStringList& items)
{
    return CmnHtmlEscapeJoined(items, QLatin1Char(','));
}

QString CmnHtmlEscapeSpaceList(const QStringList& items)
{
    return CmnHtmlEscapeJoined(items, QLatin1Char(' '));
}

QStringList CmnTidyStringList(const QStringList& list, int itemMode, int blankMode)
{
    QStringList result;
    result.reserve(list.size());
    for (const QString& item : list)
        result.append(item.isEmpty() ? item : TidyItem(item, itemMode));

    // Blank mode 2 removes every empty item and mode 1 only those at the start and end; any other
    // mode keeps them all.
    if (blankMode == 2) {
        result.erase(std::remove_if(result.begin(), result.end(), IsBlankItem), result.end());
    } else if (blankMode == 1) {
        while (!result.isEmpty() && result.first().isEmpty())
            result.removeFirst();
        while (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
    }
    return result;
}

QString CmnJoinWithSeparatorChar(const QStringList& list, QChar separator, bool blankAfterSeparator)
{
    // Separators stand between written items only: leading empty items leave none.
    QString result;
    bool any = false;
    for (const QString& item : list) {
        if (item.isEmpty())
            continue;
        if (any) {
            if (!separator.isNull())
                result.append(separator);
            if (blankAfterSeparator)
                result.append(QLatin1Char(' '));
        }
        any = true;
        // Trailing copies of the separator are cut from each item so none is doubled, so ["a",
        // ",,", "b"] with "," and a blank gives "a, , b". A null separator cuts nothing.
        int end = item.size();
        if (!separator.isNull()) {
            while (end > 0 && item.at(end - 1) == separator)
                --end;
        }
        result.append(item.leftRef(end));
    }
    return result;
}

QString CmnCopyString(const QString& text)
{
    return text;
}

QString CmnCopyString(const char* utf8)
{
    // Decoded as UTF-8, unlike the Latin-1 escapers above; a null pointer gives a null QString.
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

/*
 * Text helpers: case mapping that walks whole code points so surrogate pairs survive, title and
 * sentence case built on it, abbreviation and joining, number text with comma groups, zero
 * padding, byte sizes and count-with-noun phrases, and US or UK spelling chosen from the system
 * locale's country. Numbers are written with QString::number, so their digits never follow the
 * user's locale.
 */
#include "common/text/CmnString.h"

#include <QLocale>

namespace
{
// A letter or digit in the sense of word building: ASCII letters and digits, and
// above U+007F whatever Unicode classes as a letter or number.
bool IsWordChar(uint cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9');
    return QChar::isLetterOrNumber(cp);
}

bool IsLetter(uint cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    return QChar::isLetter(cp);
}

// Walks the text one character (code point) at a time and lets `map` replace it.
// Case mapping never moves a character between the basic and the supplementary
// planes, so a surrogate pair stays a pair and the length never changes.
template <typename F>
QString MapChars(const QString& text, F map)
{
    // result is a copy, and data() gives it its own buffer, so the caller's text is never changed.
    QString result = text;
    QChar* data = result.data();
    const int n = result.size();
    for (int i = 0; i < n; ++i) {
        // A surrogate with no partner goes through the single-unit branch like any other
        // character.
        if (data[i].isHighSurrogate() && i + 1 < n && data[i + 1].isLowSurrogate()) {
            const uint mapped = map(QChar::surrogateToUcs4(data[i], data[i + 1]));
            if (QChar::requiresSurrogates(mapped)) {
                data[i] = QChar(QChar::highSurrogate(mapped));
                data[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else {
            data[i] = QChar(static_cast<ushort>(map(data[i].unicode())));
        }
    }
    return result;
}

QString Upper(const QString& text)
{
    return MapChars(text, [](uint cp) { return QChar::toUpper(cp); });
}

QString Lower(const QString& text)
{
    return MapChars(text, [](uint cp) { return QChar::toLower(cp); });
}

// The capitalise state of sentence case, carried across items of a list.
QString SentenceCase(const QString& text, bool* capitalize)
{
    return MapChars(text, [capitalize](uint cp) {
        // Whitespace passes unchanged and leaves the state alone; any other character sets it, so
        // the next non-space character after a "." is capitalised: "a. b" gives "A. B", and "x.y"
        // gives "X.Y".
        if (QChar::isSpace(cp))
            return cp;
        const uint mapped = *capitalize ? QChar::toUpper(cp) : QChar::toLower(cp);
        *capitalize = mapped == '.';
        return mapped;
    });
}

template <typename Int>
QString GroupedText(Int value)
{
    // Groups of three come from recursion on value / 1000, each lower group padded to three
    // digits: 1234567 gives "1" + ",234" + ",567", and 1005 gives "1,005".
    if (value < 1000)
        return QString::number(value);
    return GroupedText<Int>(value / 1000) + QLatin1Char(',')
        + QStringLiteral("%1").arg(static_cast<int>(value % 1000), 3, 10, QLatin1Char('0'));
}

template <typename Int>
QString ZeroPadded(Int value, int width)
{
    // Example: -5 at width 3 gives "-05", the sign counting towards the width; 1234 at width 3
    // stays "1234".
    QString digits = QString::number(value);
    if (digits.size() >= width)
        return digits;
    // The zeros go between the sign and the digits, so that the text stays a number.
    const int signLength = value < 0 ? 1 : 0;
    digits.insert(signLength, QString(width - digits.size(), QLatin1Char('0')));
    return digits;
}

QString Noun(qint64 n, const QString& singular, const QString& plural)
{
    // Example: 0 and 2 take the plural and 1 the singular; an empty plural always gives the
    // singular.
    return n != 1 && !plural.isEmpty() ? plural : singular;
}
} // namespace

QString CmnToTitleCase(const QString& text)
{
    bool inWord = false;
    return MapChars(text, [&inWord](uint cp) {
        // The first word character after a non-word character is upper-cased and the rest
        // lower-cased; an apostrophe or backquote keeps the word going, so "o'NEIL mary-jane"
        // gives "O'neil Mary-Jane".
        if (!inWord) {
            const uint upper = QChar::toUpper(cp);
            inWord = IsWordChar(upper);
            return upper;
        }
        const uint lower = QChar::toLower(cp);
        inWord = IsWordChar(lower) || lower == '\'' || lower == '`';
        return lower;
    });
}

QString CmnToSentenceCase(const QString& text)
{
    bool capitalize = true;
    return SentenceCase(text, &capitalize);
}

QStringList CmnToSentenceCaseList(const QStringList& list)
{
    // One state runs across all items, so ["end.", "next"] gives "End.", "Next" while ["one",
    // "two"] gives "One", "two".
    bool capitalize = true;
    QStringList result;
    result.reserve(list.size());
    for (const QString& item : list)
        result.append(SentenceCase(item, &capitalize));
    return result;
}

QString CmnCapitalizeFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    const ushort code = first.unicode();
    // Only the first UTF-16 unit is looked at, and only a lower-case letter is changed: "éclair"
    // gives "Éclair", and "1st" stays as it is.
    const bool lowerLetter = (code >= 'a' && code <= 'z') || (code > 0x7F && first.category() == QChar::Letter_Lowercase);
    if (!lowerLetter)
        return text;
    QString result = text;
    result[0] = first.toUpper();
    return result;
}

QChar CmnFirstLetter(const QString& text)
{
    for (const QChar ch : text) {
        if (IsLetter(ch.unicode()))
            return ch;
    }
    // With no letter, as in "123", the result is a null QChar.
    return QChar();
}

void CmnToUpperCaseInPlace(QStringList* list)
{
    if (!list)
        return;
    for (QString& item : *list)
        item = Upper(item);
}

void CmnToLowerCaseInPlace(QStringList* list)
{
    if (!list)
        return;
    for (QString& item : *list)
        item = Lower(item);
}

QStringList CmnToUpperCaseList(const QStringList& list)
{
    QStringList result = list;
    CmnToUpperCaseInPlace(&result);
    return result;
}

QStringList CmnToLowerCaseList(const QStringList& list)
{
    QStringList result = list;
    CmnToLowerCaseInPlace(&result);
    return result;
}

QString CmnAbbreviateText(const QStringList& lines, int maxWords, int maxChars)
{
    // Only the first line is abbreviated; any further lines only add the trailing "...".
    const QString text = lines.isEmpty() ? QString() : lines.first();
    // A word limit below 1 still lets one word through.
    const int wordLimit = qMax(1, maxWords);
    const int n = text.size();
    QString result;
    QString word;
    int words = 0;
    int used = 0;
    int stop = n;
    for (int pos = 0; pos <= n; ++pos) {
        if (pos < n && !text.at(pos).isSpace()) {
            word.append(text.at(pos));
            continue;
        }
        // Worked example: "one two three" with 2 words and 100 characters gives "one two...",
        // stopping after two words. "one two" with 5 words and 5 characters gives "one tw...",
        // since the joining spaces do not count towards maxChars and a cut word ends the text at
        // once.
        const int taken = qMax(0, qMin(maxChars - used, word.size()));
        if (taken > 0) {
            if (!result.isEmpty())
                result.append(QLatin1Char(' '));
            result.append(word.leftRef(taken));
            used += taken;
        }
        if (taken < word.size())
            return result + QLatin1String("...");
        ++words;
        if (words >= wordLimit || pos == n) {
            stop = pos;
            break;
        }
        word.clear();
    }
    // A text that ended within the limits gets "..." only when further lines were left out.
    if (stop < n || lines.size() > 1)
        result.append(QLatin1String("..."));
    return result;
}

QString CmnAbbreviateText(const QString& text, int maxWords, int maxChars)
{
    return CmnAbbreviateText(QStringList{text}, maxWords, maxChars);
}

QString CmnJoinNonEmpty(const QStringList& list, const QString& separator)
{
    QString result;
    bool any = false;
    for (const QString& item : list) {
        if (item.isEmpty())
            continue;
        if (any)
            result.append(separator);
        result.append(item);
        any = true;
    }
    return result;
}

QString CmnRemoveTrailingFullStop(const QString& text)
{
    int end = text.size();
    // Trailing whitespace goes first, then at most one ".", so "Done. " gives "Done" and "Wait.."
    // gives "Wait."; whitespace is dropped even when no full stop comes before it.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
        --end;
    return text.left(end);
}

int CmnIndexOfCharPair(const QString& text, QChar a, QChar b)
{
    // Returns the first position where a is directly followed by b, or -1; a text shorter than two
    // characters also gives -1.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == a && text.at(i + 1) == b)
            return i;
    }
    return -1;
}

QString CmnIntToString(int value)
{
    return QString::number(value);
}

QString CmnInt64ToString(qint64 value)
{
    return QString::number(value);
}

QString CmnIntToStringGrouped(int value)
{
    return GroupedText<int>(value);
}

QString CmnInt64ToStringGrouped(qint64 value)
{
    return GroupedText<qint64>(value);
}

QString CmnIntToStringZeroPadded(int value, int width)
{
    return ZeroPadded<int>(value, width);
}

QString CmnIntToStringZeroPadded(qint64 value, int width)
{
    return ZeroPadded<qint64>(value, width);
}

// A negative decimals asks for three places: 2.5 with -1 gives "2.500".
QString CmnDoubleToString(double value, int decimals)
{
    // QString::number always uses the C locale, whatever the user's locale is.
    return QString::number(value, 'f', decimals < 0 ? 3 : decimals);
}

QString CmnFractionToPercentString(double fraction, int decimals)
{
    // The fraction is scaled to a percentage with two places by default: 0.1234 gives "12.34%".
    return CmnDoubleToString(fraction * 100.0, decimals < 0 ? 2 : decimals) + QLatin1Char('%');
}

QString CmnByteSizeToString(quint64 bytes)
{
    // 1 gives "1 byte", 1023 gives "1023 bytes", 1536 gives "1Kb" because the division rounds
    // down, and 1572864 gives "1.50Mb".
    if (bytes == 1)
        return QStringLiteral("1 byte");
    if (bytes < 1024)
        return QString::number(bytes) + QLatin1String(" bytes");
    if (bytes < 1048576)
        return QString::number(bytes / 1024) + QLatin1String("Kb");
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 2) + QLatin1String("Mb");
}

// For example 1234 with "file" and "files" gives "1,234 files".
QString CmnCountWithNoun(int n, const QString& singular, const QString& plural)
{
    return CmnIntToStringGrouped(n) + QLatin1Char(' ') + Noun(n, singular, plural);
}

QString CmnCountWithNoun(qint64 n, const QString& singular, const QString& plural)
{
    return CmnInt64ToStringGrouped(n) + QLatin1Char(' ') + Noun(n, singular, plural);
}

QString CmnRangeWithNoun(int first, int second, const QString& singular, const QString& plural)
{
    if (first == second)
        return CmnCountWithNoun(first, singular, plural);
    // The noun follows the first number, so 1 and 5 give "1/5 file".
    return CmnIntToStringGrouped(first) + QLatin1Char('/') + CmnIntToStringGrouped(second) + QLatin1Char(' ')
        + Noun(first, singular, plural);
}

QString CmnRangeWithNoun(qint64 first, qint64 second, const QString& singular, const QString& plural)
{
    if (first == second)
        return CmnCountWithNoun(first, singular, plural);
    return CmnInt64ToStringGrouped(first) + QLatin1Char('/') + CmnInt64ToStringGrouped(second) + QLatin1Char(' ')
        + Noun(first, singular, plural);
}

bool CmnIsUsLocale()
{
    // Read once: a change of the system locale while the program runs is not followed.
    static const QLocale systemLocale = QLocale::system();
    const QLocale::Country country = systemLocale.country();
    // Canada is counted with the United States, so it gets the US spellings too.
    return country == QLocale::UnitedStates || country == QLocale::UnitedStatesMinorOutlyingIslands
        || country == QLocale::Canada;
}

QString CmnUsOrUkSpelling(const QString& us, const QString& uk)
{
    return CmnIsUsLocale() ? us : uk;
}

QString CmnColorWord()
{
    return CmnUsOrUkSpelling(QStringLiteral("Color"), QStringLiteral("Colour"));
}

QString CmnCenterWord()
{
    return CmnUsOrUkSpelling(QStringLiteral("Center"), QStringLiteral("Centre"));
}

QString CmnCenteredWord()
{
    return CmnUsOrUkSpelling(QStringLiteral("Centered"), QStringLiteral("Centred"));
}

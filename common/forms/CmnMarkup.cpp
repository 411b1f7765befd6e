/*
 * Turns one line of box-text markup into HTML in two passes. The first pass replaces
 * square-bracket field references and writes into a COutput, which marks every character that came
 * from a record as literal. The second pass reads brace codes only where the template itself wrote
 * the braces. Field lists go through ParseFieldList, SelectNames and WriteFieldList, which lay the
 * chosen fields out inline, as lines, bullets, numbers or a table, with every size a percentage of
 * basePx. CmnMarkupFieldNames walks the same bracket syntax without values, to report which fields
 * a template names.
 */
#include "common/forms/CmnMarkup.h"

#include <limits>

#include <QVector>

#include "common/text/CmnHtml.h"
#include "common/text/CmnHtmlEscape.h"

namespace
{
// The single error marker. An unknown field, an unclosed bracket or brace, and an unknown brace
// code all write it.
const QString s_error = QStringLiteral("!");

// The layout codes as LayoutCode maps them. Only the two table codes produce table markup; the
// other codes share the run-on path in WriteFieldList.
enum ELayout
{
    Layout_Inline = 0,
    Layout_Lines = 1,
    Layout_Bullets = 2,
    Layout_Numbered = 3,
    Layout_Table = 4,
    Layout_TableWithBorder = 5,
};

// The result of the reference pass: the text and, per character, whether it came
// from a record (a value or a field name) and so must never be read as a code.
class COutput
{
public:
    void Add(const QString& text)
    {
        m_text.append(text);
        // Keeps m_literal exactly as long as m_text, one flag per QChar, so IndexOfCode can use
        // the same position in both.
        m_literal.insert(m_literal.size(), text.size(), false);
    }
    void AddLiteral(const QString& text)
    {
        m_text.append(text);
        m_literal.insert(m_literal.size(), text.size(), true);
    }
    const QString& Text() const { return m_text; }
    // The first position at or after from that holds ch written by the template.
    int IndexOfCode(QChar ch, int from) const
    {
        for (int i = from; i < m_text.size(); ++i)
        {
            if (m_text.at(i) == ch && !m_literal.at(i))
                return i;
        }
        return -1;
    }

private:
    QString m_text;
    QVector<bool> m_literal;
};

// The parsed parts of a field list. A default stands whenever the reference omits that word, so
// "[$]" lists every field inline, separated by ", ", at 100 percent.
struct SFieldList
{
    bool fNames = true; // "$"; "@" lists values only
    bool fBold = false;
    bool fLower = false;
    bool fUpper = false;
    QString selector = QStringLiteral("*");
    QString layout = QStringLiteral(",");
    QString size = QStringLiteral("100");
};

// Consumes one modifier letter, in either case, from the front of rest. It returns false and
// leaves rest unchanged when rest is empty or starts with anything but B, L or U.
bool TakeModifier(QString& rest, SFieldList& spec)
{
    if (rest.isEmpty())
        return false;
    switch (rest.at(0).toUpper().unicode())
    {
    case 'B':
        spec.fBold = true;
        break;
    case 'L':
        spec.fLower = true;
        break;
    case 'U':
        spec.fUpper = true;
        break;
    default:
        return false;
    }
    rest.remove(0, 1);
    return true;
}

// refText is trimmed and begins with "$" or "@". A blank right after the prefix keeps
// the next letter from being read as a modifier; a second modifier counts only when it
// follows the first directly, so "[$b Breeder]" selects the field Breeder.
SFieldList ParseFieldList(const QString& refText)
{
    SFieldList spec;
    // Callers pass only text that IsFieldList accepted, so a first character other than '$' can
    // only be '@'.
    spec.fNames = refText.at(0) == QLatin1Char('$');
    QString rest = refText.mid(1);
    // At most two modifiers are taken. For "[$blu x]", b and l are consumed, rest becomes "u x",
    // and the selector is "u" with layout "x".
    if (TakeModifier(rest, spec))
        TakeModifier(rest, spec);
    // Blanks inside quotes do not split, and the quote characters stay in the word. Words after
    // the third are ignored.
    const QStringList words = CmnSplitOutsideQuotes(rest.trimmed(), QLatin1Char(' '));
    if (words.size() > 0)
        spec.selector = words.at(0);
    if (words.size() > 1)
        spec.layout = words.at(1);
    if (words.size() > 2)
        spec.size = words.at(2);
    return spec;
}

bool IsFieldList(const QString& refText)
{
    return !refText.isEmpty() && (refText.at(0) == QLatin1Char('$') || refText.at(0) == QLatin1Char('@'));
}

// The comparison is case-sensitive. "l" or "t" is no layout code and falls to Inline, where the
// word itself becomes the separator, e.g. "/" gives "A: x/ B: y".
int LayoutCode(const QString& word)
{
    if (word == QLatin1String("L"))
        return Layout_Lines;
    if (word == QLatin1String("UL"))
        return Layout_Bullets;
    if (word == QLatin1String("OL"))
        return Layout_Numbered;
    if (word == QLatin1String("T"))
        return Layout_Table;
    if (word == QLatin1String("TB"))
        return Layout_TableWithBorder;
    return Layout_Inline;
}

// basePx x percent / 100, truncated; a number from a template cannot overflow it.
int PercentOf(int basePx, const QString& number)
{
    // Example: basePx 15 with "70" gives 1050 / 100 = 10. A word that is not a number makes toInt
    // return 0, so the size becomes 0 px.
    const qint64 pixels = qint64(basePx) * number.trimmed().toInt() / 100;
    if (pixels > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (pixels < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(pixels);
}

// Opens a span with a pixel font size; each caller closes it with CmnHtmlEndTag("span").
QString SizeSpanStart(int pixels)
{
    CmnHtmlAttributes attributes;
    CmnHtmlAddAttribute(attributes, QStringLiteral("style"), QStringLiteral("font-size:%1px;").arg(pixels));
    return CmnHtmlStartTag(attributes, QStringLiteral("span"));
}

// Changes the case of the text of an HTML line, leaving tags and entities alone
// ("&nbsp;" in capitals is no entity any more).
QString ChangeTextCase(const QString& html, bool fUpper)
{
    QString result;
    result.reserve(html.size());
    int i = 0;
    while (i < html.size())
    {
        const QChar ch = html.at(i);
        if (ch == QLatin1Char('<'))
        {
            // A '<' with no later '>' is not treated as a tag and passes on as text.
            const int end = html.indexOf(QLatin1Char('>'), i);
            if (end >= 0)
            {
                result.append(html.midRef(i, end - i + 1));
                i = end + 1;
                continue;
            }
        }
        else if (ch == QLatin1Char('&'))
        {
            int j = i + 1;
            while (j < html.size() && (html.at(j).isLetterOrNumber() || html.at(j) == QLatin1Char('#')))
                ++j;
            // An entity needs at least one letter, digit or '#' after '&' and then a ';'. A bare
            // "&" or "& x" passes on as text.
            if (j > i + 1 && j < html.size() && html.at(j) == QLatin1Char(';'))
            {
                result.append(html.midRef(i, j - i + 1));
                i = j + 1;
                continue;
            }
        }
        result.append(fUpper ? ch.toUpper() : ch.toLower());
        ++i;
    }
    return result;
}

// Drops empty lines, so a field whose lines are all empty adds no text and no separator.
QStringList NonEmpty(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
    {
        if (!line.isEmpty())
            result.append(line);
    }
    return result;
}

// Empty or "*" returns allFields in order. "!a,b" returns allFields minus the named fields,
// compared case-insensitively. Any other selector returns its comma-separated names as written, in
// selector order with duplicates kept, unchecked against allFields.
QStringList SelectNames(const QString& selector, const QStringList& allFields)
{
    if (selector.isEmpty() || selector == QLatin1String("*"))
        return allFields;
    if (selector.startsWith(QLatin1Char('!')))
    {
        QSet<QString> excluded;
        // Both sides are upper-cased, so "!name" also excludes "Name".
        const QStringList pieces = selector.mid(1).toUpper().split(QLatin1Char(','));
        for (const QString& piece : pieces)
        {
            const QString name = piece.trimmed();
            if (!name.isEmpty())
                excluded.insert(name);
        }
        QStringList names;
        for (const QString& name : allFields)
        {
            if (!excluded.contains(name.toUpper()))
                names.append(name);
        }
        return names;
    }
    QStringList names;
    const QStringList pieces = selector.split(QLatin1Char(','));
    for (const QString& piece : pieces)
    {
        const QString name = piece.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// Template-made markup goes through Add and names and values through AddLiteral, so braces in
// record text never become codes. A field whose lines are all empty is skipped without counting,
// so the opening tag, separators and numbering begin at the first field actually shown.
void WriteFieldList(COutput& out, const QString& refText, int basePx, const CCmnMarkupValues& values,
                    const QStringList& allFields)
{
    const SFieldList spec = ParseFieldList(refText);
    const QStringList names = SelectNames(spec.selector, allFields);
    // An empty selection writes nothing, not even "!".
    if (names.isEmpty())
        return;
    const int layout = LayoutCode(spec.layout);
    const bool fTable = layout == Layout_Table || layout == Layout_TableWithBorder;

    QString open;
    QString close;
    // The size word is compared as text, so any word other than "100" opens a size span, even one
    // worth the base size.
    if (spec.size != QLatin1String("100"))
    {
        open = SizeSpanStart(PercentOf(basePx, spec.size));
        close = CmnHtmlEndTag(QStringLiteral("span"));
    }
    // These are the table cell paddings, a quarter and a half of the base size; e.g. basePx 18
    // gives 4 and 9.
    const QString narrow = QString::number(basePx / 4);
    const QString wide = QString::number(basePx / 2);

    int counter = 0;
    for (const QString& name : names)
    {
        QString displayName = name;
        QStringList lines;
        // The value keys are upper-case, but displayName keeps the spelling from allFields or the
        // selector.
        const auto it = values.constFind(name.toUpper());
        if (it != values.constEnd())
        {
            lines = it.value();
            // When both U and L are given, upper case wins. The "!" of a missing field is not
            // case-changed.
            if (spec.fUpper || spec.fLower)
            {
                displayName = spec.fUpper ? displayName.toUpper() : displayName.toLower();
                for (QString& line : lines)
                    line = ChangeTextCase(line, spec.fUpper);
            }
        }
        else
        {
            // A field missing from values shows as a single "!" line under its name.
            lines = QStringList(s_error);
        }
        lines = NonEmpty(lines);
        if (lines.isEmpty())
            continue;

        const QString escapedName = CmnHtmlEscape(displayName);
        if (!fTable)
        {
            // The first shown item opens the size span. Each later item is preceded by the layout
            // word and a blank when inline, or by a line break in the other run-on layouts.
            if (counter == 0)
                out.Add(open);
            else if (layout == Layout_Inline)
                out.Add(spec.layout + QLatin1Char(' '));
            else
                out.Add(QStringLiteral("<br/>"));
            // Numbers use counter, so skipped empty fields leave no gaps in the numbering.
            if (layout == Layout_Numbered)
                out.Add(QString::number(counter + 1) + QStringLiteral(". "));
            else if (layout == Layout_Bullets)
                out.Add(QStringLiteral("&bull;&nbsp;"));
            if (spec.fNames)
            {
                out.Add(spec.fBold ? QStringLiteral("<b>") : QString());
                out.AddLiteral(escapedName);
                out.Add(spec.fBold ? QStringLiteral("</b>") : QString());
                out.Add(QStringLiteral(": "));
            }
            for (int i = 0; i < lines.size(); ++i)
            {
                if (i > 0)
                    out.Add(QStringLiteral("<br/>"));
                out.AddLiteral(lines.at(i));
            }
        }
        else
        {
            // Each field is one row, or lines.size() rows whose name cell spans them all through
            // rowspan.
            if (counter == 0)
                out.Add(layout == Layout_Table ? QStringLiteral("<table>") : QStringLiteral("<table border='1'>"));
            out.Add(QStringLiteral("<tr>"));
            // Qt's rich text reads a padding without unit as pixels.
            QString nameStyle = QStringLiteral("style='padding-left: %1; padding-right: %2;'").arg(narrow, wide);
            if (lines.size() > 1)
                nameStyle += QStringLiteral(" rowspan='%1'").arg(lines.size());
            out.Add(QStringLiteral("<td %1>").arg(nameStyle));
            if (spec.fNames)
            {
                // In tables the size span is opened and closed inside each cell rather than around
                // the table.
                out.Add(open);
                out.Add(spec.fBold ? QStringLiteral("<b>") : QString());
                out.AddLiteral(escapedName);
                out.Add(spec.fBold ? QStringLiteral("</b>") : QString());
                out.Add(close);
            }
            else
            {
                // A values-only row puts a bullet in the name cell.
                out.Add(QStringLiteral("&bull;"));
            }
            out.Add(QStringLiteral("</td>"));
            // The paddings mirror those of the name cell, so the space between name and value is
            // wide on both sides of the column edge.
            const QString valueStyle = QStringLiteral("style='padding-right: %1; padding-left: %2;'").arg(narrow, wide);
            for (int i = 0; i < lines.size(); ++i)
            {
                if (i > 0)
                    out.Add(QStringLiteral("</tr><tr>"));
                out.Add(QStringLiteral("<td %1>").arg(valueStyle));
                out.Add(open);
                out.AddLiteral(lines.at(i));
                out.Add(close);
                out.Add(QStringLiteral("</td>"));
            }
            out.Add(QStringLiteral("</tr>"));
        }
        ++counter;
    }
    // Closes only when a field was shown: the table's end tag, or the size span, which is empty at
    // size 100.
    if (counter > 0)
        out.Add(fTable ? QStringLiteral("</table>") : close);
}

// Maps one upper-cased code with no trimming. "S n" needs exactly one blank after S; "{}", "{S}"
// and "{ B }" all give "!".
QString BraceCode(const QString& code, int basePx)
{
    if (code.startsWith(QLatin1String("S ")))
        return SizeSpanStart(PercentOf(basePx, code.mid(2)));
    if (code == QLatin1String("/S"))
        return CmnHtmlEndTag(QStringLiteral("span"));
    if (code == QLatin1String("B"))
        return QStringLiteral("<b>");
    if (code == QLatin1String("/B"))
        return QStringLiteral("</b>");
    if (code == QLatin1String("U"))
        return CmnHtmlStartTag(QStringLiteral("u"));
    if (code == QLatin1String("/U"))
        return CmnHtmlEndTag(QStringLiteral("u"));
    if (code == QLatin1String("I"))
        return CmnHtmlStartTag(QStringLiteral("i"));
    if (code == QLatin1String("/I"))
        return CmnHtmlEndTag(QStringLiteral("i"));
    return s_error;
}
} // namespace

// A quote inside the other kind of quote is plain text, so 'a "b' c splits into 'a "b' and c. An
// unclosed quote keeps the rest of the text in one word.
QStringList CmnSplitOutsideQuotes(const QString& text, QChar separator)
{
    QStringList words;
    QString word;
    bool fSingle = false;
    bool fDouble = false;
    for (const QChar ch : text)
    {
        if (ch == QLatin1Char('\'') && !fDouble)
            fSingle = !fSingle;
        else if (ch == QLatin1Char('"') && !fSingle)
            fDouble = !fDouble;
        if (ch == separator && !fSingle && !fDouble)
        {
            if (!word.isEmpty())
                words.append(word);
            word.clear();
            continue;
        }
        word.append(ch);
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Pass 1 copies template text with Add and resolved values with AddLiteral. Pass 2 then acts only
// on braces that pass 1 wrote with Add.
QString CmnMarkupToHtml(const QString& line, int basePx, const CCmnMarkupValues& values,
                        const QStringList& allFields)
{
    // Pass 1: field references.
    COutput out;
    int pos = 0;
    while (pos < line.size())
    {
        const int open = line.indexOf(QLatin1Char('['), pos);
        if (open < 0)
        {
            out.Add(line.mid(pos));
            break;
        }
        out.Add(line.mid(pos, open - pos));
        const int close = line.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
        {
            // An unclosed '[' ends the line: the rest of the line is dropped and "!" is written
            // instead.
            out.Add(s_error);
            break;
        }
        // Brackets do not nest; "[a[b]" reads the reference "a[b".
        const QString refText = line.mid(open + 1, close - open - 1).trimmed();
        if (IsFieldList(refText))
        {
            WriteFieldList(out, refText, basePx, values, allFields);
        }
        else
        {
            // The lookup is upper-cased, and a "[#Name]" keeps its '#' in the key. The non-empty
            // lines are joined with ", ". An empty "[]" or an unknown name writes "!".
            const auto it = values.constFind(refText.toUpper());
            if (refText.isEmpty() || it == values.constEnd())
                out.Add(s_error);
            else
                out.AddLiteral(NonEmpty(it.value()).join(QStringLiteral(", ")));
        }
        pos = close + 1;
    }

    // Pass 2: brace codes written by the template.
    const QString& text = out.Text();
    QString result;
    pos = 0;
    while (pos < text.size())
    {
        // A brace that came from record text is not a code and is copied along with the text
        // around it.
        const int open = out.IndexOfCode(QLatin1Char('{'), pos);
        if (open < 0)
        {
            result.append(text.midRef(pos));
            break;
        }
        result.append(text.midRef(pos, open - pos));
        const int close = out.IndexOfCode(QLatin1Char('}'), open + 1);
        // A '{' without a later template '}' drops the rest of the line and writes "!".
        if (close < 0)
        {
            result.append(s_error);
            break;
        }
        // Codes are upper-cased, so "{b}" and "{s 80}" work. The text between the two template
        // braces is taken whole, including any record text lying between them.
        result.append(BraceCode(text.mid(open + 1, close - open - 1).toUpper(), basePx));
        pos = close + 1;
    }
    return result;
}

// Walks the same brackets as pass 1 but stops at the first unclosed '[' without any "!". Line
// breaks are plain text here, so a reference may span them.
CCmnMarkupFieldScan CmnMarkupFieldNames(const QString& text)
{
    CCmnMarkupFieldScan scan;
    QStringList collected;
    int pos = 0;
    while (pos < text.size())
    {
        const int open = text.indexOf(QLatin1Char('['), pos);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            break;
        const QString refText = text.mid(open + 1, close - open - 1).trimmed();
        if (IsFieldList(refText))
        {
            const QString selector = ParseFieldList(refText).selector;
            // "*" and "!..." selections name no fields themselves; the caller then adds every
            // field.
            if (selector == QLatin1String("*") || selector.startsWith(QLatin1Char('!')))
            {
                scan.fAllFields = true;
            }
            else
            {
                const QStringList pieces = selector.toUpper().split(QLatin1Char(','));
                for (const QString& piece : pieces)
                {
                    const QString name = piece.trimmed();
                    if (!name.isEmpty())
                        collected.append(name);
                }
            }
        }
        else
        {
            // An empty "[]" adds an empty name, which CollectFieldReferences skips.
            collected.append(refText.toUpper());
        }
        pos = close + 1;
    }
    for (const QString& name : qAsConst(collected))
    {
        // Each name is cut at its first hyphen, e.g. "DAM-NAME" becomes "DAM", and a name starting
        // with '-' becomes empty.
        const int hyphen = name.indexOf(QLatin1Char('-'));
        scan.names.insert(hyphen < 0 ? name : name.left(hyphen));
    }
    return scan;
}

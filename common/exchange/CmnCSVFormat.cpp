#include "common/exchange/CmnCSVFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

#include "common/exchange/CmnCSVRecordSplitter.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnCSVFormat", text);
}

const QChar kTab(9);
const QChar kComma(',');
const QChar kSemicolon(';');
const QChar kDoubleQuote('"');
const QChar kApostrophe('\'');
const QChar kBackslash('\\');

// A character as one part of the settings text.
QString CharPart(QChar c)
{
    if (c.isNull())
        return QStringLiteral("none");
    // A bare comma would split the text into seven parts.
    if (c == kComma)
        return QStringLiteral("comma");
    return QString(c);
}

QChar CharFromPart(const QString& part)
{
    if (part.isEmpty() || part == QLatin1String("none"))
        return QChar();
    if (part == QLatin1String("comma"))
        return kComma;
    return part.at(0);
}

bool BoolFromPart(const QString& part)
{
    return part.toInt() != 0; // not a number counts as 0
}

// A letter for the header guess: ASCII letters, and from U+0080 up whatever
// Unicode calls a letter.
bool IsHeaderLetter(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    return u >= 0x80 && c.isLetter();
}

bool IsComment(const QString& line, QChar chComment)
{
    return !chComment.isNull() && !line.isEmpty() && line.at(0) == chComment;
}

// The parts of a line split at every separator, with the parts of a field that is
// enclosed in q and holds the separator joined again. Spreadsheet programs and
// Python's csv enclose only the fields that need it, mostly those that hold a
// separator, so a plain split would hardly ever see an enclosed field. A
// part that opens with q and finds no part that closes it stays as it was split.
QStringList SplitForDeduction(const QString& line, QChar separator, QChar q)
{
    const QStringList parts = line.split(separator);
    // nextClose[i]: the first part from i on that ends with q (one pass from the
    // back, so that a line of many opening parts stays linear).
    std::vector<int> nextClose(static_cast<size_t>(parts.size()) + 1, -1);
    for (int i = parts.size() - 1; i >= 0; --i)
        nextClose[static_cast<size_t>(i)] = parts.at(i).endsWith(q) ? i : nextClose[static_cast<size_t>(i) + 1];
    QStringList joined;
    joined.reserve(parts.size());
    for (int i = 0; i < parts.size(); ++i)
    {
        const QString& part = parts.at(i);
        const bool fOpens = part.startsWith(q) && !(part.size() >= 2 && part.endsWith(q));
        const int close = fOpens ? nextClose[static_cast<size_t>(i) + 1] : -1;
        if (close < 0)
        {
            joined += part;
            continue;
        }
        QStringList span = parts.mid(i, close - i + 1);
        joined += span.join(separator);
        i = close;
    }
    return joined;
}

// The number of fields that every record of the sample has when it is split at the
// separator (with fields enclosed in double quotes where they hold it), or 0 when
// the records differ or have one field each. Blank lines do not count, and the last
// record may have fewer fields: the sample may end in the middle of it.
int SameFieldCount(const QStringList& lines, QChar separator, QChar comment)
{
    CCmnCSVFormat format;
    format.chSeparator = separator;
    format.chQuote = kDoubleQuote;
    format.fBackslashEscapes = false;
    format.chComment = comment;
    format.fStripSpaces = false;
    const QList<QStringList> records = format.Records(lines, 0, -1, nullptr);
    int count = 0;
    for (int i = 0; i < records.size(); ++i)
    {
        const QStringList& record = records.at(i);
        if (record.size() == 1 && record.first().isEmpty())
            continue;
        if (count == 0)
            count = record.size();
        else if (record.size() != count && !(i == records.size() - 1 && record.size() < count))
            return 0;
    }
    return count > 1 ? count : 0;
}
}

void CCmnCSVFormat::SetCommaSeparated(bool fComma)
{
    if (fComma)
    {
        chQuote = kDoubleQuote;
        chSeparator = kComma;
    }
    else
    {
        chQuote = QChar();
        chSeparator = kTab;
    }
    // Without a quote character too: the fields that must be enclosed still are,
    // and with doubled quotes spreadsheet programs read them as written.
    fBackslashEscapes = false;
}

void CCmnCSVFormat::SetTabSeparated(bool fTab)
{
    SetCommaSeparated(!fTab);
}

QChar CCmnCSVFormat::EffectiveQuote() const
{
    return chQuote == chSeparator ? QChar() : chQuote;
}

QStringList CCmnCSVFormat::SplitLine(const QString& line) const
{
    if (IsComment(line, chComment))
        return QStringList();
    CCmnCSVRecordSplitter splitter(*this);
    splitter.Feed(line);
    return splitter.Finish();
}

bool CCmnCSVFormat::NeedsMoreLines(const QString& line) const
{
    if (IsComment(line, chComment))
        return false;
    CCmnCSVRecordSplitter splitter(*this);
    splitter.Feed(line);
    return splitter.IsOpen();
}

QList<QStringList> CCmnCSVFormat::Records(const QStringList& lines, int first, int maxRecords, int* nextLine) const
{
    QList<QStringList> records;
    int i = qMax(0, first);
    while (i < lines.size() && (maxRecords < 0 || records.size() < maxRecords))
    {
        const QString& line = lines.at(i++);
        if (IsComment(line, chComment))
            continue;
        CCmnCSVRecordSplitter splitter(*this);
        splitter.Feed(line);
        qint64 length = line.size();
        while (splitter.IsOpen() && i < lines.size() && length < kMaxRecordLength)
        {
            splitter.LineBreak();
            splitter.Feed(lines.at(i));
            length += lines.at(i).size() + 1;
            ++i;
        }
        records.append(splitter.Finish());
    }
    if (nextLine)
        *nextLine = i;
    return records;
}

QStringList CCmnCSVFormat::HeaderFields(const QStringList& lines) const
{
    if (!fHeaderLine)
        return QStringList();
    const QList<QStringList> first = Records(lines, 0, 1, nullptr);
    if (first.isEmpty())
        return QStringList();
    QStringList labels = first.first();
    for (QString& label : labels)
        label = label.trimmed();
    return labels;
}

QList<QStringList> CCmnCSVFormat::DataRows(const QStringList& lines) const
{
    int start = 0;
    if (fHeaderLine)
    {
        const QList<QStringList> header = Records(lines, 0, 1, &start);
        if (header.isEmpty())
            return QList<QStringList>();
    }
    return Records(lines, start, -1, nullptr);
}

QChar CCmnCSVFormat::EnclosingQuote(const QString& field, bool fFirstField) const
{
    if (!chQuote.isNull())
        return chQuote;
    // Without a quote character of its own the format still encloses a field that
    // would not read back bare: a separator or a line break would split it, a reader
    // that knows double quotes (spreadsheet programs, Python's csv, this program's
    // import) takes a leading one for an enclosing quote and an escaped one for a
    // quote, and a first field that begins with the comment character would make
    // its record a comment line. Such a field is enclosed as they enclose it, in
    // double quotes; every other field is written bare.
    if (fFirstField && !chComment.isNull() && field.startsWith(chComment))
        return kDoubleQuote;
    for (const QChar c : field)
    {
        const ushort u = c.unicode();
        if (u == '\n' || u == '\r' || c == chSeparator || c == kDoubleQuote)
            return kDoubleQuote;
    }
    return QChar();
}

QString CCmnCSVFormat::FormatLine(const QStringList& fields) const
{
    QString line;
    int length = 0;
    for (const QString& field : fields)
        length += field.size() + 3;
    line.reserve(length);
    // The text writer turns each LF into the file's line ending; carriage returns
    // before it belong to the break and would be written twice.
    static const QRegularExpression breaks(QStringLiteral("\r+\n"));
    for (int i = 0; i < fields.size(); ++i)
    {
        QString field = fStripSpaces ? fields.at(i).trimmed() : fields.at(i);
        if (i > 0)
            line += chSeparator;
        const QChar q = EnclosingQuote(field, i == 0);
        if (q.isNull())
        {
            line += field;
            continue;
        }
        if (field.contains(QLatin1Char('\r')))
            field.replace(breaks, QStringLiteral("\n"));
        const QChar escape = fBackslashEscapes ? kBackslash : q;
        line += q;
        if (!field.contains(q))
        {
            line += field;
        }
        else
        {
            for (const QChar c : qAsConst(field))
            {
                if (c == q)
                    line += escape;
                line += c;
            }
        }
        line += q;
    }
    return line;
}

CCmnCSVFormat::EWriteProblem CCmnCSVFormat::WriteProblem(const QString& original, bool fFirstField) const
{
    const QString field = fStripSpaces ? original.trimmed() : original;
    const QChar q = EnclosingQuote(field, fFirstField);
    // Where the quote a reader knows (double quotes for an empty quote box) is also
    // the separator, it cannot tell the two apart: it splits an enclosed field at
    // its quotes, and Python's csv takes the separator after an empty field for an
    // opening quote.
    if (chSeparator == (chQuote.isNull() ? kDoubleQuote : chQuote) && (!q.isNull() || field.isEmpty()))
        return Write_QuoteIsSeparator;
    // This program's import and Python's csv both take the backslash and the
    // closing quote for an escaped quote, and the value runs on.
    if (fBackslashEscapes && !q.isNull() && q != kBackslash && field.endsWith(kBackslash))
        return Write_EndsInBackslash;
    if (fFirstField && !chComment.isNull())
    {
        // The record's line begins with the enclosing quote, the field, or for an
        // empty bare field the separator after it.
        const QChar first = !q.isNull() ? q : field.isEmpty() ? chSeparator : field.at(0);
        if (first == chComment)
            return Write_CommentLine;
    }
    // Last, as this program reads such a field back: it reads a backslash as an
    // escape only before the quote character, while readers with a backslash
    // escape character (Python's csv among them) read every backslash so, the
    // separator and the quotes too.
    if (fBackslashEscapes && (q == kBackslash || chSeparator == kBackslash || field.contains(kBackslash)))
        return Write_Backslash;
    return Write_Readable;
}

void CCmnCSVFormat::Deduce(const QStringList& lines, QChar comment)
{
    chComment = comment;
    const auto isComment = [&](const QString& line) { return IsComment(line, chComment); };

    // Separator: each line votes for what it holds more of, two at least.
    int tabVotes = 0;
    int commaVotes = 0;
    for (const QString& line : lines)
    {
        if (isComment(line))
            continue;
        const int c = line.count(kComma);
        const int t = line.count(kTab);
        if (t >= 2 && t > c)
            ++tabVotes;
        else if (c >= 2 && c > t)
            ++commaVotes;
    }
    chSeparator = tabVotes > commaVotes ? kTab : kComma;
    // Where the decimal separator is a comma, spreadsheet programs write fields
    // separated by semicolons. Such a file's records all split at the semicolon
    // into the same number of fields, and at the comma (as in 27,5) mostly not.
    const bool fSemicolon = chSeparator == kComma && SameFieldCount(lines, kSemicolon, chComment) > 0 &&
                            SameFieldCount(lines, kComma, chComment) == 0;
    if (fSemicolon)
        chSeparator = kSemicolon;

    // Quote: lines of three fields or more vote for the enclosing character their
    // fields show more of.
    int singleVotes = 0;
    int doubleVotes = 0;
    const auto countEnclosed = [](const QStringList& parts, QChar q) {
        int n = 0;
        for (const QString& part : parts)
        {
            if (part.size() >= 2 && part.startsWith(q) && part.endsWith(q))
                ++n;
        }
        return n;
    };
    for (const QString& line : lines)
    {
        if (isComment(line))
            continue;
        if (line.split(chSeparator).size() < 3)
            continue;
        const int d = countEnclosed(SplitForDeduction(line, chSeparator, kDoubleQuote), kDoubleQuote);
        const int s = countEnclosed(SplitForDeduction(line, chSeparator, kApostrophe), kApostrophe);
        if (s > d)
            ++singleVotes;
        else if (d > s)
            ++doubleVotes;
    }
    if (singleVotes > doubleVotes)
        chQuote = kApostrophe;
    else if (doubleVotes > singleVotes)
        chQuote = kDoubleQuote;
    else if ((chSeparator == kComma && commaVotes > 0) || fSemicolon || (chSeparator == kTab && tabVotes > 0))
        // Delimited lines that show no enclosed field: the sample is only the head
        // of the file, and a field further down that holds the separator, a line
        // break or a quote comes enclosed in double quotes, which is how
        // spreadsheet programs, Python's csv and this program's own export write
        // it. Without a quote character its cells would shift or keep their quotes.
        // A field that merely holds a quote after its first character reads the
        // same either way.
        chQuote = kDoubleQuote;
    else
        chQuote = QChar();

    // Escape style: backslash only when the sample shows more backslash escapes
    // than doubled quotes. Doubling is what spreadsheet programs and Python's csv
    // write, and with it a value that ends in a backslash cannot swallow its
    // closing quote.
    if (!chQuote.isNull())
    {
        const QString backslashed = QString(kBackslash) + chQuote;
        const QString doubled = QString(chQuote) + chQuote;
        qint64 e = 0;
        qint64 o = 0;
        for (const QString& line : lines)
        {
            if (isComment(line))
                continue;
            if (line.split(chSeparator).size() < 3)
                continue;
            const QStringList parts = SplitForDeduction(line, chSeparator, chQuote);
            for (const QString& part : parts)
            {
                if (part.size() < 3)
                    continue;
                const QStringRef inner = part.midRef(1, part.size() - 2);
                e += inner.count(backslashed);
                for (int i = 0; i + 1 < inner.size(); ++i)
                {
                    if (inner.at(i) == chQuote && inner.at(i + 1) == chQuote)
                        ++o;
                }
            }
        }
        fBackslashEscapes = e > o;
    }

    // Header: the first record, read with the format found so far.
    const QList<QStringList> first = Records(lines, 0, 1, nullptr);
    if (!first.isEmpty())
    {
        const QStringList& fields = first.first();
        int letters = 0;
        bool fReachedEnd = true;
        for (const QString& field : fields)
        {
            if (field.isEmpty())
            {
                fReachedEnd = false;
                break;
            }
            if (IsHeaderLetter(field.at(0)) && !field.contains(QLatin1Char(' ')))
                ++letters;
        }
        fHeaderLine = fReachedEnd && letters >= fields.size() / 2;
    }
    fStripSpaces = true;
}

QString CCmnCSVFormat::ToString() const
{
    QString separator;
    if (chSeparator == kTab)
        separator = QStringLiteral("tab");
    else if (chSeparator == kComma)
        separator = QStringLiteral("comma");
    else
        separator = QString(chSeparator);
    return QStringList{CharPart(chQuote), fBackslashEscapes ? QStringLiteral("1") : QStringLiteral("0"), separator,
                       CharPart(chComment), fHeaderLine ? QStringLiteral("1") : QStringLiteral("0"),
                       fStripSpaces ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char(','));
}

bool CCmnCSVFormat::FromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 6)
        return false;
    chQuote = CharFromPart(parts.at(0));
    fBackslashEscapes = BoolFromPart(parts.at(1));
    const QString& separator = parts.at(2);
    if (separator.isEmpty() || separator == QLatin1String("comma"))
        chSeparator = kComma;
    else if (separator == QLatin1String("tab"))
        chSeparator = kTab;
    else
        chSeparator = separator.at(0);
    chComment = CharFromPart(parts.at(3));
    fHeaderLine = BoolFromPart(parts.at(4));
    fStripSpaces = BoolFromPart(parts.at(5));
    return true;
}

QString CCmnCSVFormat::Description(bool fImport) const
{
    QStringList pieces;
    if (chSeparator == kTab)
        pieces << Tr("TAB sep");
    else if (chSeparator == kComma)
        pieces << Tr("comma ");
    else
        pieces << Tr("%1 sep").arg(chSeparator);
    if (!chQuote.isNull())
    {
        pieces << Tr("quote=%1").arg(chQuote);
        pieces << (fBackslashEscapes ? Tr("embedded quotes=backslash") : Tr("embedded quotes=doubled"));
    }
    else
    {
        pieces << Tr("unquoted");
    }
    if (fImport)
        pieces << (chComment.isNull() ? Tr("no comments") : Tr("comment=%1").arg(chComment));
    if (fHeaderLine)
        pieces << (fImport ? Tr("has header") : Tr("include header"));
    else
        pieces << Tr("no header");
    if (fImport && fStripSpaces)
        pieces << Tr("strip spaces");
    return pieces.join(QStringLiteral(", "));
}

bool CCmnCSVFormat::operator==(const CCmnCSVFormat& other) const
{
    return chQuote == other.chQuote && fBackslashEscapes == other.fBackslashEscapes &&
           chSeparator == other.chSeparator && chComment == other.chComment && fHeaderLine == other.fHeaderLine &&
           fStripSpaces == other.fStripSpaces;
}

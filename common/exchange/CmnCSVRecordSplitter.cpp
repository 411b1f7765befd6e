/*
 * Splits one record at a time as its lines arrive. Each record goes through Feed per line,
 * LineBreak between lines while a field is open, and then FinishRecord or Finish. A per-character
 * state machine appends values to m_out, and AppendField records each value's start and length in
 * m_bounds, so fields are views into m_out. While a field is enclosed, m_raw keeps its text as
 * written, so EndField can split it again as plain text if the quote never closes. A Feed or
 * FinishRecord after a finished record first clears everything through BeginRecord.
 */
#include "common/exchange/CmnCSVRecordSplitter.h"

#include "common/exchange/CmnCSVFormat.h"
#include "common/text/CmnString.h"

CCmnCSVRecordSplitter::CCmnCSVRecordSplitter(const CCmnCSVFormat& format)
    : m_quote(format.EffectiveQuote())
    , m_separator(format.chSeparator)
    , m_fBackslash(format.fBackslashEscapes)
    , m_fStrip(format.fStripSpaces)
{
}

void CCmnCSVRecordSplitter::BeginRecord()
{
    // Emptied without giving up their storage.
    m_out.resize(0);
    m_raw.resize(0);
    m_bounds.clear();
    m_fieldStart = 0;
    m_state = State_FieldStart;
    m_fTooManyFields = false;
    m_fFinished = false;
}

void CCmnCSVRecordSplitter::Feed(const QChar* chars, int n)
{
    if (m_fFinished)
        BeginRecord();
    for (int i = 0; i < n; ++i)
    {
        const QChar c = chars[i];
        switch (m_state)
        {
        case State_FieldStart:
            // A separator before any other character ends an empty field, or with stripping a
            // field of blanks only, which AppendField then trims to empty.
            if (c == m_separator)
            {
                EndField();
                break;
            }
            if (!m_quote.isNull() && c == m_quote)
            {
                // The blanks before the quote belong to the text as written; the value
                // begins after the quote.
                m_raw.resize(0);
                m_raw.append(m_out.constData() + m_fieldStart, m_out.size() - m_fieldStart);
                m_raw += c;
                m_out.truncate(m_fieldStart);
                m_state = State_Quoted;
                break;
            }
            // The blanks stay in m_out: if the field turns plain they are part of its text, and
            // AppendField trims them. If a quote follows, they move to m_raw.
            if (m_fStrip && c.isSpace())
            {
                m_out += c;
                break;
            }
            // The field's first character begins the run the plain state takes.
            m_state = State_Plain;
            Q_FALLTHROUGH();
        case State_Plain:
        {
            // The rest of the field in one piece.
            int end = i;
            while (end < n && chars[end] != m_separator)
                ++end;
            // The run goes in unchanged; escaped quotes in it are made single only when EndField
            // calls UnescapeInPlace, so ab""c becomes ab"c.
            m_out.append(chars + i, end - i);
            if (end < n)
                EndField();
            i = end;
            break;
        }
        case State_Quoted:
        {
            // Plain characters up to the next quote (or backslash) in one piece.
            int end = i;
            while (end < n && chars[end] != m_quote && !(m_fBackslash && chars[end] == QLatin1Char('\\')))
                ++end;
            if (end > i)
            {
                m_raw.append(chars + i, end - i);
                m_out.append(chars + i, end - i);
                i = end - 1;
                break;
            }
            m_raw += c;
            if (m_fBackslash && c == QLatin1Char('\\') && i + 1 < n && chars[i + 1] == m_quote)
            {
                m_out += m_quote;
                m_raw += m_quote;
                ++i;
            }
            else if (c == m_quote)
            {
                if (!m_fBackslash && i + 1 < n && chars[i + 1] == m_quote)
                {
                    m_out += m_quote;
                    m_raw += m_quote;
                    ++i;
                }
                else
                {
                    m_state = State_AfterQuote;
                }
            }
            else
            {
                // A backslash not followed by a quote, including one at the end of the line, is
                // kept as data.
                m_out += c;
            }
            break;
        }
        case State_AfterQuote:
        {
            // Text after the closing quote is added as written; EndField does not unescape it. For
            // example, "a"b gives the value ab.
            int end = i;
            while (end < n && chars[end] != m_separator)
                ++end;
            m_out.append(chars + i, end - i);
            if (end < n)
                EndField();
            i = end;
            break;
        }
        }
    }
}

void CCmnCSVRecordSplitter::LineBreak()
{
    // Outside an enclosed field the break is not data, so nothing is added.
    if (m_state != State_Quoted)
        return;
    // A line read with LF endings keeps the CR of a CR LF break: carriage returns
    // before a line break belong to the break.
    while (m_out.size() > m_fieldStart && m_out.endsWith(QLatin1Char('\r')))
    {
        m_out.chop(1);
        m_raw.chop(1);
    }
    m_out += QLatin1Char('\n');
    m_raw += QLatin1Char('\n');
}

void CCmnCSVRecordSplitter::FinishRecord()
{
    if (m_fFinished)
        BeginRecord();
    // EndField adds the last field, so a record with no text still has one empty field. A
    // FinishRecord right after another one ends a new, empty record.
    EndField();
    m_fFinished = true;
}

QStringList CCmnCSVRecordSplitter::Finish()
{
    FinishRecord();
    QStringList fields;
    // Field views die at the next Feed, so the values are copied into the list.
    fields.reserve(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        fields.append(Field(i).toString());
    return fields;
}

void CCmnCSVRecordSplitter::EndField()
{
    switch (m_state)
    {
    case State_FieldStart:
    case State_Plain:
        UnescapeInPlace();
        AppendField();
        break;
    case State_AfterQuote:
        AppendField();
        break;
    case State_Quoted:
    {
        // The quote never closed: it is data, and the rest of the record is split
        // as plain text.
        m_out.truncate(m_fieldStart);
        const QChar* raw = m_raw.constData();
        const int n = m_raw.size();
        int start = 0;
        // The bound i <= n runs once past the end so the last piece is also added.
        for (int i = 0; i <= n; ++i)
        {
            if (i == n || raw[i] == m_separator)
            {
                AppendUnescaped(raw + start, i - start);
                start = i + 1;
            }
        }
        m_raw.resize(0);
        break;
    }
    }
    m_state = State_FieldStart;
}

void CCmnCSVRecordSplitter::AppendField()
{
    // Past the limit the value is removed from m_out again and m_fieldStart stays put, so the
    // dropped fields take no space.
    if (m_bounds.size() >= size_t(CCmnCSVFormat::kMaxFields))
    {
        m_fTooManyFields = true;
        m_out.truncate(m_fieldStart);
        return;
    }
    QStringView value(m_out.constData() + m_fieldStart, m_out.size() - m_fieldStart);
    // The trimmed view can begin after m_out's field start. Its offset is taken from the pointer,
    // and the blanks outside it stay in m_out between the bounds.
    if (m_fStrip)
        value = CmnTrimmedView(value);
    m_bounds.emplace_back(int(value.data() - m_out.constData()), int(value.size()));
    // The next field begins after the whole text, trailing blanks included.
    m_fieldStart = m_out.size();
}

void CCmnCSVRecordSplitter::AppendUnescaped(const QChar* chars, int n)
{
    m_out.append(chars, n);
    UnescapeInPlace();
    AppendField();
}

void CCmnCSVRecordSplitter::UnescapeInPlace()
{
    const int n = m_out.size() - m_fieldStart;
    // With no quote there is no escape, and fewer than two characters cannot hold an escaped pair.
    if (m_quote.isNull() || n < 2)
        return;
    const QChar* field = m_out.constData() + m_fieldStart;
    int i = 0;
    while (i < n && field[i] != m_quote)
        ++i;
    if (i == n)
        return;
    const QChar escape = m_fBackslash ? QChar('\\') : m_quote;
    // Each escaped quote becomes one quote; the text only shrinks, so it is rewritten
    // where it stands.
    QChar* text = m_out.data() + m_fieldStart;
    int to = 0;
    for (int from = 0; from < n; ++from)
    {
        // Each escape-quote pair becomes one quote: a""b gives a"b, or with backslash escapes a\"b
        // gives a"b. A lone escape is copied. Writing at "to" is safe because to never passes
        // from.
        if (from + 1 < n && text[from] == escape && text[from + 1] == m_quote)
        {
            text[to++] = m_quote;
            ++from;
        }
        else
        {
            text[to++] = text[from];
        }
    }
    m_out.truncate(m_fieldStart + to);
}

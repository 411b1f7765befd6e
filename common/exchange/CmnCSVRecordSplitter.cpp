#include "common/exchange/CmnCSVRecordSplitter.h"

#include "common/exchange/CmnCSVFormat.h"

CCmnCSVRecordSplitter::CCmnCSVRecordSplitter(const CCmnCSVFormat& format)
    : m_quote(format.EffectiveQuote())
    , m_separator(format.chSeparator)
    , m_fBackslash(format.fBackslashEscapes)
    , m_fStrip(format.fStripSpaces)
{
}

void CCmnCSVRecordSplitter::Feed(const QString& text)
{
    const int n = text.size();
    const QChar* chars = text.constData();
    for (int i = 0; i < n; ++i)
    {
        const QChar c = chars[i];
        switch (m_state)
        {
        case State_FieldStart:
            if (c == m_separator)
            {
                EndField();
            }
            else if (!m_quote.isNull() && c == m_quote)
            {
                m_raw += c;
                m_value.clear();
                m_state = State_Quoted;
            }
            else
            {
                m_raw += c;
                if (!(m_fStrip && c.isSpace()))
                    m_state = State_Plain;
            }
            break;
        case State_Plain:
        {
            // The rest of the field in one piece: a field is not grown a character
            // at a time.
            int end = i;
            while (end < n && chars[end] != m_separator)
                ++end;
            m_raw.append(chars + i, end - i);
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
                m_value.append(chars + i, end - i);
                i = end - 1;
                break;
            }
            m_raw += c;
            if (m_fBackslash && c == QLatin1Char('\\') && i + 1 < n && chars[i + 1] == m_quote)
            {
                m_value += m_quote;
                m_raw += m_quote;
                ++i;
            }
            else if (c == m_quote)
            {
                if (!m_fBackslash && i + 1 < n && chars[i + 1] == m_quote)
                {
                    m_value += m_quote;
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
                m_value += c;
            }
            break;
        }
        case State_AfterQuote:
            if (c == m_separator)
                EndField();
            else
                m_value += c;
            break;
        }
    }
}

void CCmnCSVRecordSplitter::LineBreak()
{
    if (m_state != State_Quoted)
        return;
    // A line read with LF endings keeps the CR of a CR LF break: carriage returns
    // before a line break belong to the break.
    while (m_value.endsWith(QLatin1Char('\r')))
    {
        m_value.chop(1);
        m_raw.chop(1);
    }
    m_value += QLatin1Char('\n');
    m_raw += QLatin1Char('\n');
}

QStringList CCmnCSVRecordSplitter::Finish()
{
    EndField();
    QStringList fields;
    fields.swap(m_fields);
    m_fTooManyFields = false;
    return fields;
}

void CCmnCSVRecordSplitter::EndField()
{
    switch (m_state)
    {
    case State_FieldStart:
    case State_Plain:
        AppendField(Unescape(m_raw));
        break;
    case State_AfterQuote:
        AppendField(m_value);
        break;
    case State_Quoted:
        // The quote never closed: it is data, and the rest of the record is split
        // as plain text.
        for (const QString& piece : m_raw.split(m_separator))
            AppendField(Unescape(piece));
        break;
    }
    m_raw.clear();
    m_value.clear();
    m_state = State_FieldStart;
}

void CCmnCSVRecordSplitter::AppendField(const QString& value)
{
    if (m_fields.size() >= CCmnCSVFormat::kMaxFields)
    {
        m_fTooManyFields = true;
        return;
    }
    m_fields.append(m_fStrip ? value.trimmed() : value);
}

QString CCmnCSVRecordSplitter::Unescape(const QString& field) const
{
    if (m_quote.isNull() || field.size() < 2)
        return field;
    const QChar escape = m_fBackslash ? QChar('\\') : m_quote;
    if (!field.contains(m_quote))
        return field;
    QString result;
    result.reserve(field.size());
    for (int i = 0; i < field.size(); ++i)
    {
        if (i + 1 < field.size() && field.at(i) == escape && field.at(i + 1) == m_quote)
        {
            result += m_quote;
            ++i;
        }
        else
        {
            result += field.at(i);
        }
    }
    return result;
}

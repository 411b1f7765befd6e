/*
 * Follows a record line by line through the same states as CCmnCSVRecordSplitter, keeping only a
 * state and two counts: the fields ended by a separator so far, and the separators inside the
 * enclosed field that is open now. Begin starts a record and Feed takes each line. After each
 * line, IsOpen tells the caller whether the record goes on, and Finish adds the last field. The
 * constructor copies the format's settings, so the scanner does not follow later changes to the
 * format.
 */
#include "common/exchange/CmnCSVRecordScanner.h"

#include "common/exchange/CmnCSVFormat.h"

CCmnCSVRecordScanner::CCmnCSVRecordScanner(const CCmnCSVFormat& format)
    : m_quote(format.EffectiveQuote())
    , m_separator(format.chSeparator)
    , m_fBackslash(format.fBackslashEscapes)
    , m_fStrip(format.fStripSpaces)
{
}

bool CCmnCSVRecordScanner::Supports(const CCmnCSVFormat& format)
{
    const QChar separator = format.chSeparator;
    const QChar quote = format.EffectiveQuote();
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    // A separator that is a line break never reaches Feed. With backslash escapes, a backslash
    // separator would also be read as an escape. In both cases the count could differ from the
    // splitter's.
    if (separator.isNull() || isBreak(separator) || (format.fBackslashEscapes && separator == QLatin1Char('\\')))
        return false;
    // Without a quote no field is ever enclosed, so the quote checks below do not apply.
    if (quote.isNull())
        return true;
    return !isBreak(quote) && quote != separator && !(format.fBackslashEscapes && quote == QLatin1Char('\\'));
}

void CCmnCSVRecordScanner::Begin()
{
    m_state = State_FieldStart;
    m_fields = 0;
    m_quotedSeparators = 0;
}

void CCmnCSVRecordScanner::Feed(QStringView text)
{
    const QChar* chars = text.data();
    const int n = int(text.size());
    for (int i = 0; i < n; ++i)
    {
        const QChar c = chars[i];
        switch (m_state)
        {
        case State_FieldStart:
            if (c == m_separator)
            {
                ++m_fields;
            }
            else if (!m_quote.isNull() && c == m_quote)
            {
                m_quotedSeparators = 0;
                m_state = State_Quoted;
            }
            else if (!(m_fStrip && c.isSpace()))
            {
                m_state = State_Plain;
            }
            break;
        case State_Plain:
        case State_AfterQuote:
        {
            // The rest of the field; the separator ends it.
            int end = i;
            // Quotes inside a plain or after-quote field are not looked at; only the separator
            // matters, as in the splitter.
            while (end < n && chars[end] != m_separator)
                ++end;
            if (end < n)
            {
                ++m_fields;
                m_state = State_FieldStart;
            }
            i = end;
            break;
        }
        case State_Quoted:
        {
            int end = i;
            while (end < n && chars[end] != m_quote && !(m_fBackslash && chars[end] == QLatin1Char('\\')))
            {
                if (chars[end] == m_separator)
                    ++m_quotedSeparators;
                ++end;
            }
            if (end > i)
            {
                // Stops one short of the quote or backslash that ended the run, so the next pass
                // of the loop handles it.
                i = end - 1;
                break;
            }
            if (m_fBackslash && c == QLatin1Char('\\') && i + 1 < n && chars[i + 1] == m_quote)
                ++i;
            else if (c == m_quote)
            {
                // A quote that is the last character of the line closes the field, because a
                // doubled quote cannot span a line break.
                if (!m_fBackslash && i + 1 < n && chars[i + 1] == m_quote)
                    ++i;
                else
                    m_state = State_AfterQuote;
            }
            break;
        }
        }
    }
}

qint64 CCmnCSVRecordScanner::Finish()
{
    // A quote that never closed is data: the rest of the record is split at every
    // separator after it.
    m_fields += m_state == State_Quoted ? m_quotedSeparators + 1 : 1;
    m_state = State_FieldStart;
    return m_fields;
}

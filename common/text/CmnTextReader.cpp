#include "common/text/CmnTextReader.h"

#include <QIODevice>
#include <QTextCodec>

#include "common/text/CmnTextEncoding.h"

QString CCmnTextReader::Open(const CCmnTextEncoding& encoding, QIODevice* device, QTextCodec* codec)
{
    m_codec = codec;
    m_device = device;
    m_position = 0;
    m_buffer.clear();
    m_deviceDone = false;
    m_fBufferFailed = false;
    m_fLineTouchedFailure = false;
    m_fLastLineUndecodable = false;
    if (!m_codec)
        m_codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!m_codec)
        return QStringLiteral("unknown/invalid codec '%1'").arg(encoding.charset);
    // The state a decoder of the codec with the default flags keeps.
    m_decoder.reset(new QTextCodec::ConverterState());
    if (!m_decoder)
        return QStringLiteral("internal error, cannot create text decoder");
    m_lineEndingCode = CmnLineEndingFromName(encoding.lineEndings);
    m_expectedMark = encoding.fBom ? CmnByteOrderMark(encoding.charset) : QByteArray();
    FillBuffer();
    // Only the start of the first chunk may hold the mark.
    m_expectedMark.clear();
    return QString();
}

QString CCmnTextReader::OpenString(int lineEndingCode, const QString& text, QTextCodec* codec)
{
    m_codec = codec;
    m_lineEndingCode = lineEndingCode;
    m_device = nullptr;
    m_buffer = text;
    m_position = 0;
    m_fBufferFailed = false;
    m_fLineTouchedFailure = false;
    m_fLastLineUndecodable = false;
    return QString();
}

void CCmnTextReader::FillBuffer()
{
    m_buffer.clear();
    m_position = 0;
    if (!m_device || !m_decoder)
    {
        m_deviceDone = true;
        return;
    }
    const QByteArray chunk = m_device->read(kChunkSize);
    if (chunk.isEmpty())
    {
        m_deviceDone = true;
        // The decoder still holds the first bytes of a character that the file ends
        // before (a file cut short, a Latin-1 letter as the last byte read as UTF-8):
        // they are no text, but dropping them unseen would lose them silently.
        if (m_decoder->remainingChars > 0)
        {
            m_decoder->remainingChars = 0;
            ++m_decoder->invalidChars;
            m_buffer = QString(QChar(QChar::ReplacementCharacter));
            m_fBufferFailed = true;
            m_fLineTouchedFailure = true;
        }
        return;
    }
    const int skip = !m_expectedMark.isEmpty() && chunk.startsWith(m_expectedMark) ? m_expectedMark.size() : 0;
    const int invalidBefore = m_decoder->invalidChars;
    m_buffer = m_codec->toUnicode(chunk.constData() + skip, chunk.size() - skip, m_decoder.data());
    m_fBufferFailed = m_decoder->invalidChars != invalidBefore;
    if (m_fBufferFailed)
        m_fLineTouchedFailure = true;
}

bool CCmnTextReader::HasMore()
{
    // A chunk may decode to nothing (the first bytes of a character split at its end),
    // so keep filling until text comes or the device is used up.
    while (m_position >= m_buffer.size())
    {
        if (!m_device || m_deviceDone)
            return false;
        FillBuffer();
    }
    return true;
}

QString CCmnTextReader::ReadLine()
{
    return ReadLine(-1, nullptr);
}

QString CCmnTextReader::ReadLine(int maxLength, bool* pfTooLong)
{
    QString line;
    ReadLine(&line, maxLength, pfTooLong);
    return line;
}

QStringView CCmnTextReader::ReadLineView(QString* storage, int maxLength, bool* pfTooLong)
{
    if (m_position < m_buffer.size())
    {
        // The line's end within the decoded text and within the limit; anything else
        // (a line going on into the next piece of the file, one too long, a CR that
        // does not end a line where lines end in CR LF) is left to ReadLine.
        m_fLineTouchedFailure = m_fBufferFailed;
        const QChar* chars = m_buffer.constData();
        const int start = m_position;
        const int stop = maxLength >= 0 ? int(qMin(qint64(m_buffer.size()), qint64(start) + maxLength + 1))
                                        : m_buffer.size();
        int i = start;
        if (m_lineEndingCode == 2)
        {
            while (i < stop && chars[i] != QLatin1Char('\r') && chars[i] != QLatin1Char('\n'))
                ++i;
            const bool fLoneLf = m_fEveryLineFeedEnds && i < stop && chars[i] == QLatin1Char('\n');
            if (fLoneLf || (i + 1 < m_buffer.size() && chars[i] == QLatin1Char('\r') &&
                            chars[i + 1] == QLatin1Char('\n') && (maxLength < 0 || i - start <= maxLength)))
            {
                m_position = fLoneLf ? i + 1 : i + 2;
                if (pfTooLong)
                    *pfTooLong = false;
                const QStringView line(chars + start, i - start);
                EndLine(line);
                return line;
            }
        }
        else
        {
            const QChar ender = m_lineEndingCode == 0 ? QLatin1Char('\r') : QLatin1Char('\n');
            while (i < stop && chars[i] != ender)
                ++i;
            if (i < stop)
            {
                m_position = i + 1;
                if (pfTooLong)
                    *pfTooLong = false;
                int end = i;
                if (m_lineEndingCode == 1 && m_fEveryLineFeedEnds && end > start && chars[end - 1] == QLatin1Char('\r'))
                    --end;
                const QStringView line(chars + start, end - start);
                EndLine(line);
                return line;
            }
        }
    }
    ReadLine(storage, maxLength, pfTooLong);
    return QStringView(*storage);
}

void CCmnTextReader::ReadLine(QString* line, int maxLength, bool* pfTooLong)
{
    if (pfTooLong)
        *pfTooLong = false;
    // Emptied without giving up its storage: a caller reading line after line into
    // one string allocates only for the longest line.
    line->resize(0);
    m_fLineTouchedFailure = m_fBufferFailed;
    bool afterCr = false;
    // Where a CR before an LF belongs to the break, it is in the line until the LF
    // comes, one character more than the limit allows.
    const bool fCrBeforeLfEnds = m_lineEndingCode == 1 && m_fEveryLineFeedEnds;
    while (HasMore())
    {
        if (maxLength >= 0 && line->size() > maxLength)
        {
            if (fCrBeforeLfEnds && line->size() == maxLength + 1 && line->endsWith(QLatin1Char('\r')) &&
                m_buffer.at(m_position) == QLatin1Char('\n'))
            {
                line->chop(1);
                ++m_position;
                EndLine(*line);
                return;
            }
            if (pfTooLong)
                *pfTooLong = true;
            line->truncate(maxLength);
            EndLine(*line);
            return;
        }
        const QChar* chars = m_buffer.constData();
        const int end = m_buffer.size();
        // The characters of the line are taken in runs up to the next character that
        // may end it, and never more than the limit lets the line hold plus one, so
        // that a line too long is noticed where the loop above would notice it.
        int room = end - m_position;
        if (maxLength >= 0)
            room = qMin(room, maxLength + 1 - line->size());
        const int stop = m_position + room;
        int i = m_position;
        switch (m_lineEndingCode)
        {
        case 2:
            // A CR ends the line together with a following LF. Any other CR
            // disappears, except where every LF ends a line (a file read as
            // spreadsheet programs and Python read it): there it is kept, as they keep
            // it inside a quoted value, instead of a value losing it unnoticed. Until
            // the character after it is seen it is not in the line, so the limit is on
            // what the line holds.
            while (i < end && (maxLength < 0 || line->size() + (i - m_position) <= maxLength))
            {
                const QChar c = chars[i];
                if (c == QLatin1Char('\r'))
                {
                    line->append(chars + m_position, i - m_position);
                    if (afterCr && m_fEveryLineFeedEnds)
                        line->append(QLatin1Char('\r'));
                    afterCr = true;
                    m_position = ++i;
                    continue;
                }
                if (c == QLatin1Char('\n') && (afterCr || m_fEveryLineFeedEnds))
                {
                    line->append(chars + m_position, i - m_position);
                    m_position = i + 1;
                    EndLine(*line);
                    return;
                }
                // Nothing was taken since the CR: it goes in before this character.
                if (afterCr && m_fEveryLineFeedEnds)
                    line->append(QLatin1Char('\r'));
                afterCr = false;
                ++i;
            }
            line->append(chars + m_position, i - m_position);
            m_position = i;
            break;
        default:
        {
            // One character ends the line: CR where lines end in CR alone, LF otherwise.
            const QChar ender = m_lineEndingCode == 0 ? QLatin1Char('\r') : QLatin1Char('\n');
            while (i < stop && chars[i] != ender)
                ++i;
            line->append(chars + m_position, i - m_position);
            if (i < stop)
            {
                m_position = i + 1;
                if (fCrBeforeLfEnds && line->endsWith(QLatin1Char('\r')))
                    line->chop(1);
                EndLine(*line);
                return;
            }
            m_position = i;
            break;
        }
        }
    }
    EndLine(*line);
}

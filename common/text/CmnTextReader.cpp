#include "common/text/CmnTextReader.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>

#include "common/text/CmnTextEncoding.h"

QString CCmnTextReader::Open(const CCmnTextEncoding& encoding, QIODevice* device, QTextCodec* codec)
{
    m_codec = codec;
    m_device = device;
    m_position = 0;
    m_buffer.clear();
    m_deviceDone = false;
    if (!m_codec)
        m_codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!m_codec)
        return QStringLiteral("unknown/invalid codec '%1'").arg(encoding.charset);
    m_decoder.reset(m_codec->makeDecoder());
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
        return;
    }
    if (!m_expectedMark.isEmpty() && chunk.startsWith(m_expectedMark))
        m_buffer = m_decoder->toUnicode(chunk.constData() + m_expectedMark.size(), chunk.size() - m_expectedMark.size());
    else
        m_buffer = m_decoder->toUnicode(chunk);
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
    if (pfTooLong)
        *pfTooLong = false;
    QString line;
    bool afterCr = false;
    while (HasMore())
    {
        if (maxLength >= 0 && line.size() > maxLength)
        {
            if (pfTooLong)
                *pfTooLong = true;
            line.truncate(maxLength);
            return line;
        }
        const QChar c = m_buffer.at(m_position++);
        switch (m_lineEndingCode)
        {
        case 0:
            if (c == QLatin1Char('\r'))
                return line;
            line += c;
            break;
        case 2:
            // A CR is never kept: it ends the line together with a following LF and
            // disappears otherwise.
            if (c == QLatin1Char('\r'))
            {
                afterCr = true;
            }
            else if (c == QLatin1Char('\n') && afterCr)
            {
                return line;
            }
            else
            {
                line += c;
                afterCr = false;
            }
            break;
        default:
            if (c == QLatin1Char('\n'))
                return line;
            line += c;
            break;
        }
    }
    return line;
}

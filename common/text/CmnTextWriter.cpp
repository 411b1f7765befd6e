/*
 * Writes text to a device in the encoding's character set and line ending. Open picks the codec
 * and line ending and writes the one byte-order mark; WriteLine, WriteOneLine and WriteText then
 * encode and write, and Close flushes and closes. Open must succeed first, as the others use its
 * codec and device. Each call gives an error text, empty on success.
 */
#include "common/text/CmnTextWriter.h"

#include <QFileDevice>
#include <QStringList>
#include <QTextCodec>

#include "common/text/CmnLineEnding.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextFile.h"

QString CCmnTextWriter::Open(const CCmnTextEncoding& encoding, QIODevice* device)
{
    m_device = device;
    m_codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!m_codec)
        return QStringLiteral("unknown/invalid codec '%1'").arg(encoding.charset);
    m_lineEndingCode = CmnLineEndingFromName(encoding.lineEndings);
    m_lineEnding = CmnLineEndingChars(m_lineEndingCode);
    if (encoding.fBom)
    {
        // The mark belongs to the character set actually written: "LOCALE" is
        // UTF-8 on most systems, and the encoding page shows it as such.
        const QByteArray mark = CmnByteOrderMark(CmnResolveEncodingName(encoding.charset));
        // A mark written only in part counts as a write error; the device must already be open for
        // writing.
        if (!mark.isEmpty() && m_device->write(mark) < mark.size())
            return CmnFileErrorText(QFileDevice::WriteError);
    }
    return QString();
}

QString CCmnTextWriter::WriteLine(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')))
        return WriteOneLine(text);
    // Each embedded LF starts a new line with the configured ending, so "a\nb" with CR LF writes
    // "a\r\nb\r\n", and a trailing LF writes one more empty line. The first failure stops the
    // loop, leaving the earlier lines written.
    for (const QString& part : text.split(QLatin1Char('\n')))
    {
        const QString error = WriteOneLine(part);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString CCmnTextWriter::WriteOneLine(const QString& line)
{
    // No line may carry a mark of its own: the one mark is written by Open.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = line + m_lineEnding;
    const QByteArray bytes = m_codec->fromUnicode(text.constData(), text.size(), &state);
    if (!bytes.isEmpty() && m_device->write(bytes) < bytes.size())
        return DeviceErrorText();
    return QString();
}

QString CCmnTextWriter::WriteText(const QString& text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray bytes;
    // Where LF is already the ending it needs no replacing; unlike WriteLine, no ending is added
    // at the end.
    if (m_lineEnding == QLatin1String("\n") || !text.contains(QLatin1Char('\n')))
    {
        bytes = m_codec->fromUnicode(text.constData(), text.size(), &state);
    }
    else
    {
        QString converted = text;
        converted.replace(QLatin1Char('\n'), m_lineEnding);
        bytes = m_codec->fromUnicode(converted.constData(), converted.size(), &state);
    }
    if (!bytes.isEmpty() && m_device->write(bytes) < bytes.size())
        return DeviceErrorText();
    return QString();
}

QString CCmnTextWriter::Close()
{
    QString result;
    QFileDevice* file = qobject_cast<QFileDevice*>(m_device);
    // Flushing before the close lets a failed buffered write be reported; the device is closed
    // either way.
    if (file && !file->flush())
        result = CmnFileErrorText(QFileDevice::WriteError);
    m_device->close();
    if (result.isEmpty() && file && file->error() != QFileDevice::NoError)
        result = CmnFileErrorText(file->error());
    return result;
}

QString CCmnTextWriter::DeviceErrorText() const
{
    const QFileDevice* file = qobject_cast<const QFileDevice*>(m_device);
    const int code = file ? int(file->error()) : 0;
    // A short write never comes back empty: a device that is not a file, or one that reports no
    // error, gives the write-error text.
    return CmnFileErrorText(code != 0 ? code : int(QFileDevice::WriteError));
}

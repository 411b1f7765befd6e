#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringView>
#include <QTextCodec>

class CCmnTextEncoding;
class QIODevice;

// Reads a text device, or a text already decoded, line by line. The device is
// decoded 10,000 bytes at a time, so a large file is never held decoded as a whole.
//
//     CCmnTextReader reader;
//     QString error = reader.Open(encoding, &file, nullptr);
//     while (error.isEmpty() && reader.HasMore())
//         lines.append(reader.ReadLine());
class CCmnTextReader
{
public:
    CCmnTextReader() = default;

    // Prepares reading from an open device; without a codec the charset's is used.
    // Returns an error text, empty on success.
    QString Open(const CCmnTextEncoding& encoding, QIODevice* device, QTextCodec* codec);
    // Prepares reading the lines of a decoded text (line-ending code 0 CR, 1 LF, 2 CR LF).
    QString OpenString(int lineEndingCode, const QString& text, QTextCodec* codec);
    // Whether unread text remains.
    bool HasMore();
    // The next line without its terminator; empty when nothing remains.
    QString ReadLine();
    // The same, reading at most maxLength characters: a longer line sets *pfTooLong
    // and gives its first maxLength characters, the rest staying unread. Readers of
    // outside files use it so that a file without line breaks cannot take all memory.
    QString ReadLine(int maxLength, bool* pfTooLong);
    // The same into *line, whose storage is kept for the next line.
    void ReadLine(QString* line, int maxLength, bool* pfTooLong);
    // The same as a view: of the decoded text where the line lies whole in it, else of
    // *storage, where it is gathered. Valid until the next read. Reading a large file
    // so copies no line.
    QStringView ReadLineView(QString* storage, int maxLength, bool* pfTooLong);

    // Where lines end in CR LF, a lone LF ends a line too and a lone CR is kept in the
    // line; where they end in LF, a CR right before the LF belongs to the break. A
    // file whose lines end both ways (one written on two systems) is so read line by
    // line as spreadsheet programs and Python read it, and a CR inside a quoted value
    // stays in it. Off by default: the lone LF is then kept in the line and the lone
    // CR disappears.
    void SetEveryLineFeedEnds(bool fEvery) { m_fEveryLineFeedEnds = fEvery; }

    // Whether the line read last holds characters that the decoder made of bytes
    // that are not valid in the character set (each became U+FFFD).
    bool LastLineUndecodable() const { return m_fLastLineUndecodable; }

    // Replaces the buffer by the next decoded chunk of the device.
    void FillBuffer();

    // Bytes decoded at a time.
    static constexpr int kChunkSize = 10000;

private:
    // Notes whether the line just read came from bytes that did not decode.
    void EndLine(QStringView line)
    {
        m_fLastLineUndecodable = m_fLineTouchedFailure && line.indexOf(QChar(QChar::ReplacementCharacter)) >= 0;
    }

    QTextCodec* m_codec = nullptr;
    // The decoding state carried from chunk to chunk (a character split between two
    // chunks is decoded whole); it also counts the bytes that did not decode.
    QSharedPointer<QTextCodec::ConverterState> m_decoder;
    int m_lineEndingCode = 1;
    bool m_fEveryLineFeedEnds = false;
    // Whether the chunk in the buffer held bytes that did not decode, and whether
    // the line being read began in or went through such a chunk.
    bool m_fBufferFailed = false;
    bool m_fLineTouchedFailure = false;
    bool m_fLastLineUndecodable = false;
    QIODevice* m_device = nullptr;
    QString m_buffer;
    int m_position = 0;
    QByteArray m_expectedMark;
    bool m_deviceDone = false;
};

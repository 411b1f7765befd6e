#pragma once

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringView>

class CCmnTextEncoding;
class QIODevice;
class QTextCodec;
class QTextDecoder;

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

    // Replaces the buffer by the next decoded chunk of the device.
    void FillBuffer();

    // Bytes decoded at a time.
    static constexpr int kChunkSize = 10000;

private:
    QTextCodec* m_codec = nullptr;
    QSharedPointer<QTextDecoder> m_decoder;
    int m_lineEndingCode = 1;
    QIODevice* m_device = nullptr;
    QString m_buffer;
    int m_position = 0;
    QByteArray m_expectedMark;
    bool m_deviceDone = false;
};

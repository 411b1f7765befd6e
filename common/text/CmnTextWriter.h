#pragma once

#include <QString>

class CCmnTextEncoding;
class QIODevice;
class QTextCodec;

// Writes lines to an open file in a chosen encoding, line ending and byte-order mark.
// Open, then WriteLine for each line (stopping at the first error), then Close.
// Every operation returns an error text, empty on success.
class CCmnTextWriter
{
public:
    CCmnTextWriter() = default;

    // Writes the byte-order mark when the encoding asks for one and the character
    // set it stands for has one ("LOCALE" as the locale's character set).
    QString Open(const CCmnTextEncoding& encoding, QIODevice* device);
    // LF characters inside the text come out as the writer's line ending.
    QString WriteLine(const QString& text);
    // Encodes one line and its line ending and writes them.
    QString WriteOneLine(const QString& line);
    // Flushes and closes the device.
    // Writes a text in which every LF stands for the encoding's line ending, in one
    // piece: cheaper than a line at a time for callers that gather many lines.
    QString WriteText(const QString& text);
    QString Close();

private:
    // The device's own error text, or "write error" when it reports none.
    QString DeviceErrorText() const;

    QTextCodec* m_codec = nullptr;
    QString m_lineEnding;
    QIODevice* m_device = nullptr;
    int m_lineEndingCode = 1;
};

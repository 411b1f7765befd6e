// Text files read line by line in every encoding the program offers, and the
// detection of a file's encoding. The lines read from the file, which the reader
// decodes 10,000 bytes at a time, must be those of the whole file decoded at once.
// Where the charset can hold every character read (the Unicode ones and Latin-1), the
// lines written back in the same encoding must read back equal. Lines read up to a
// length limit must be the ones a plain reading, one character at a time, gives.
#include "FuzzSupport.h"

#include <QBuffer>
#include <QStringList>
#include <QTextCodec>

#include <climits>

#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"
#include "common/text/CmnTextWriter.h"

namespace
{
// The lines of a decoded text up to a length limit, read one character at a time:
// the reading the reader must agree with. A line too long is cut at the limit and
// ends the reading, marked with a trailing "!". fEvery: a lone LF ends a line where
// lines end in CR LF, and a CR before the LF belongs to the break where they end in LF.
QStringList PlainLines(const QString& text, int lineEndingCode, int maxLength, bool fEvery)
{
    QStringList lines;
    int position = 0;
    while (position < text.size())
    {
        QString line;
        bool afterCr = false;
        bool fEnded = false;
        while (position < text.size() && !fEnded)
        {
            if (line.size() > maxLength)
            {
                if (fEvery && lineEndingCode == 1 && line.size() == maxLength + 1 &&
                    line.endsWith(QLatin1Char('\r')) && text.at(position) == QLatin1Char('\n'))
                {
                    line.chop(1);
                    ++position;
                    fEnded = true;
                    break;
                }
                line.truncate(maxLength);
                lines.append(line + QLatin1Char('!'));
                return lines;
            }
            const QChar c = text.at(position++);
            if (lineEndingCode == 0)
            {
                if (c == QLatin1Char('\r'))
                    fEnded = true;
                else
                    line += c;
            }
            else if (lineEndingCode == 2)
            {
                if (c == QLatin1Char('\r'))
                {
                    if (afterCr && fEvery)
                        line += QLatin1Char('\r');
                    afterCr = true;
                }
                else if (c == QLatin1Char('\n') && (afterCr || fEvery))
                    fEnded = true;
                else
                {
                    if (afterCr && fEvery)
                        line += QLatin1Char('\r');
                    line += c;
                    afterCr = false;
                }
            }
            else if (c == QLatin1Char('\n'))
            {
                fEnded = true;
                if (fEvery && line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
            }
            else
                line += c;
        }
        lines.append(line);
    }
    return lines;
}

QStringList LimitedLines(const QString& text, int lineEndingCode, int maxLength, bool fEvery)
{
    CCmnTextReader reader;
    reader.OpenString(lineEndingCode, text, nullptr);
    reader.SetEveryLineFeedEnds(fEvery);
    QStringList lines;
    QString line;
    while (reader.HasMore())
    {
        bool fTooLong = false;
        reader.ReadLine(&line, maxLength, &fTooLong);
        if (fTooLong)
        {
            lines.append(line + QLatin1Char('!'));
            break;
        }
        lines.append(line);
    }
    return lines;
}

// The lines of the whole file decoded in one go (after the mark the encoding expects),
// split one character at a time: what the reader, which decodes the file 10,000 bytes
// at a time, must give whatever falls across the end of a chunk. False when the
// charset has no codec.
bool WholeFileLines(const CCmnTextEncoding& encoding, const QByteArray& bytes, QStringList& lines)
{
    QTextCodec* codec = CmnTextCodecForEncodingName(encoding.charset);
    if (!codec)
        return false;
    const QByteArray mark = encoding.fBom ? CmnByteOrderMark(encoding.charset) : QByteArray();
    const int skip = !mark.isEmpty() && bytes.startsWith(mark) ? mark.size() : 0;
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(bytes.constData() + skip, bytes.size() - skip, &state);
    // A character the file ends in the middle of is read as one U+FFFD.
    if (state.remainingChars > 0)
        text += QChar(QChar::ReplacementCharacter);
    lines = PlainLines(text, CmnLineEndingFromName(encoding.lineEndings), INT_MAX, false);
    return true;
}

bool ReadLines(const CCmnTextEncoding& encoding, const QByteArray& bytes, QStringList& lines)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader reader;
    if (!reader.Open(encoding, &buffer, nullptr).isEmpty())
        return false;
    while (reader.HasMore())
        lines.append(reader.ReadLine());
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The reader decodes 10,000 bytes at a time: room for lines and characters across
    // the end of the first two.
    FuzzDefaultMaxLen(argc, argv, 24576);
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const charsets[] = {"UTF-8",      "UTF-16",       "UTF-16BE", "UTF-16LE",
                                           "UTF16-BE",   "ISO-8859-1",   "LOCALE",   "windows-1252",
                                           "Shift_JIS",  "ISO-8859-15",  "IBM 850",  "no such charset"};
    static const char* const endings[] = {"LF", "CR", "CRLF", "SYSTEM"};
    const int charsetCount = int(sizeof(charsets) / sizeof(charsets[0]));
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    CCmnTextEncoding detected;
    detected.DetectFromBytes(bytes);
    (void)detected.Description();

    CCmnTextEncoding encoding;
    encoding.charset = QString::fromLatin1(charsets[data[0] % charsetCount]);
    encoding.lineEndings = QString::fromLatin1(endings[data[0] / charsetCount % 4]);
    encoding.fBom = data[0] / charsetCount / 4 % 2;
    // Every fourth input is read as detected, as the program reads a chosen file.
    if (data[0] >= 192)
        encoding = detected;
    QStringList lines;
    if (!ReadLines(encoding, bytes, lines))
        return 0;
    QStringList whole;
    FUZZ_CHECK(WholeFileLines(encoding, bytes, whole));
    FUZZ_CHECK(lines == whole);

    // The bytes taken as Latin-1 text, with a limit of 0 to 15 characters.
    {
        const QString text = QString::fromLatin1(bytes);
        const int maxLength = data[0] % 16;
        for (int code = 0; code < 3; ++code)
            for (const bool fEvery : {false, true})
                FUZZ_CHECK(LimitedLines(text, code, maxLength, fEvery) == PlainLines(text, code, maxLength, fEvery));
    }

    const QString charset = CmnResolveEncodingName(encoding.charset);
    if (!charset.startsWith(QLatin1String("UTF")) && charset != QLatin1String("ISO-8859-1"))
        return 0;
    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        CCmnTextWriter writer;
        FUZZ_CHECK(writer.Open(encoding, &buffer).isEmpty());
        for (const QString& line : lines)
            FUZZ_CHECK(writer.WriteOneLine(line).isEmpty());
        FUZZ_CHECK(writer.Close().isEmpty());
    }
    QStringList again;
    FUZZ_CHECK(ReadLines(encoding, written, again));
    // The toolkit's coders take marks at the very start of the text as headers, so a
    // text that begins with U+FEFF (after the file's own mark) may gain or lose such
    // characters on the way back: harmless, and not the reader's doing.
    for (QStringList* list : {&lines, &again})
    {
        while (!list->isEmpty() && list->first().startsWith(QChar(0xFEFF)))
            (*list)[0].remove(0, 1);
        if (list->size() == 1 && list->first().isEmpty())
            list->clear();
    }
    FUZZ_CHECK(again == lines);
    return 0;
}

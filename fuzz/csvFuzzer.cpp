// Delimited text files as the import reads them: the encoding and format deduced
// from the head of the file, the header labels and rows of that sample, and every
// record of the whole file read with a chosen or the deduced format. Records that
// were read must be written by the same format (with a quote character and doubled
// escapes, which can carry any value) and read back equal. Every record must be split
// as a plain splitting, one character at a time into a new string per field, splits it.
#include "FuzzSupport.h"

#include <QBuffer>
#include <QStringList>

#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/exchange/CmnCSVRecordSplitter.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"

namespace
{
// The fields of one record's lines, split one character at a time: the splitting the
// program's splitter must agree with.
class CPlainSplitter
{
public:
    explicit CPlainSplitter(const CCmnCSVFormat& format)
        : m_quote(format.EffectiveQuote())
        , m_separator(format.chSeparator)
        , m_fBackslash(format.fBackslashEscapes)
        , m_fStrip(format.fStripSpaces)
    {
    }

    // The next line of the record.
    void FeedLine(const QString& line)
    {
        if (m_fLines && m_state == Quoted)
        {
            while (m_value.endsWith(QLatin1Char('\r')))
            {
                m_value.chop(1);
                m_raw.chop(1);
            }
            m_value += QLatin1Char('\n');
            m_raw += QLatin1Char('\n');
        }
        m_fLines = true;
        Feed(line);
    }
    bool IsOpen() const { return m_state == Quoted; }
    QStringList Finish()
    {
        EndField();
        return m_fields;
    }

private:
    enum State { Start, Plain, Quoted, AfterQuote };

    void Feed(const QString& text)
    {
        for (int i = 0; i < text.size(); ++i)
        {
            const QChar c = text.at(i);
            const bool fNextQuote = i + 1 < text.size() && text.at(i + 1) == m_quote;
            switch (m_state)
            {
            case Start:
                if (c == m_separator)
                    EndField();
                else if (!m_quote.isNull() && c == m_quote)
                {
                    m_raw += c;
                    m_value.clear();
                    m_state = Quoted;
                }
                else
                {
                    m_raw += c;
                    if (!(m_fStrip && c.isSpace()))
                        m_state = Plain;
                }
                break;
            case Plain:
                if (c == m_separator)
                    EndField();
                else
                    m_raw += c;
                break;
            case Quoted:
                m_raw += c;
                if (m_fBackslash && c == QLatin1Char('\\') && fNextQuote)
                {
                    m_value += m_quote;
                    m_raw += m_quote;
                    ++i;
                }
                else if (c == m_quote)
                {
                    if (!m_fBackslash && fNextQuote)
                    {
                        m_value += m_quote;
                        m_raw += m_quote;
                        ++i;
                    }
                    else
                        m_state = AfterQuote;
                }
                else
                    m_value += c;
                break;
            case AfterQuote:
                if (c == m_separator)
                    EndField();
                else
                    m_value += c;
                break;
            }
        }
    }
    void EndField()
    {
        if (m_state == Quoted)
        {
            for (const QString& piece : m_raw.split(m_separator))
                Append(Unescape(piece));
        }
        else
            Append(m_state == AfterQuote ? m_value : Unescape(m_raw));
        m_raw.clear();
        m_value.clear();
        m_state = Start;
    }
    void Append(const QString& value) { m_fields.append(m_fStrip ? value.trimmed() : value); }
    QString Unescape(const QString& field) const
    {
        if (m_quote.isNull())
            return field;
        const QChar escape = m_fBackslash ? QChar('\\') : m_quote;
        QString result;
        for (int i = 0; i < field.size(); ++i)
        {
            if (i + 1 < field.size() && field.at(i) == escape && field.at(i + 1) == m_quote)
            {
                result += m_quote;
                ++i;
            }
            else
                result += field.at(i);
        }
        return result;
    }

    QChar m_quote;
    QChar m_separator;
    bool m_fBackslash;
    bool m_fStrip;
    State m_state = Start;
    bool m_fLines = false;
    QString m_value;
    QString m_raw;
    QStringList m_fields;
};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Longer than the 10,000 bytes of the head the format is deduced from, which the
    // text reader also decodes at a time, so that records reach across its end.
    FuzzDefaultMaxLen(argc, argv, 16384);
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char quotes[] = {0, '"', '\'', ','};
    static const char separators[] = {',', '\t', ';', '"'};
    const uint8_t choice = data[0];
    const QByteArray bytes = FuzzBytes(data + 1, size - 1);

    // What the wizard does with the head of the file.
    const QByteArray head = bytes.left(10000);
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(head);
    QString sample;
    const QStringList lines = CmnDecodeSampleLines(head, encoding, &sample);
    (void)CmnCheckSampleIsText(sample, encoding);
    CCmnCSVFormat format;
    format.Deduce(lines, QChar('#'));
    (void)format.HeaderFields(lines);
    (void)format.DataRows(lines);
    (void)format.Description(true);

    // Half the inputs are read with a format of their own choosing.
    if (choice & 0x80)
    {
        format.chQuote = QChar(quotes[choice & 3]);
        format.chSeparator = QChar(separators[(choice >> 2) & 3]);
        format.fBackslashEscapes = choice & 0x10;
        format.fStripSpaces = choice & 0x20;
        format.chComment = (choice & 0x40) ? QChar('#') : QChar();
    }
    CCmnCSVFormat again;
    FUZZ_CHECK(again.FromString(format.ToString()) && again == format);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader text;
    if (!text.Open(encoding, &buffer, nullptr).isEmpty())
        return 0;
    CCmnCSVRecordReader reader(format, &text);
    QList<QStringList> records;
    QStringList fields;
    while (reader.ReadRecord(&fields))
    {
        FUZZ_CHECK(!fields.isEmpty() && fields.size() <= CCmnCSVFormat::kMaxFields);
        records.append(fields);
    }

    // Read as the import's reading thread reads: each record as its lines, split
    // afterwards. The same records, and the same error where reading stopped.
    {
        QBuffer again;
        again.setData(bytes);
        again.open(QIODevice::ReadOnly);
        CCmnTextReader lineText;
        FUZZ_CHECK(lineText.Open(encoding, &again, nullptr).isEmpty());
        CCmnCSVRecordReader lineReader(format, &lineText);
        CCmnCSVRecordSplitter splitter(format);
        QStringList recordLines;
        QList<QStringList> split;
        while (lineReader.NextRecordLines([&recordLines](QStringView line) { recordLines.append(line.toString()); }))
        {
            for (int i = 0; i < recordLines.size(); ++i)
            {
                if (i > 0)
                    splitter.LineBreak();
                splitter.Feed(recordLines.at(i));
            }
            split.append(splitter.Finish());
            FUZZ_CHECK(lineReader.RecordFieldCount() == split.last().size());
            recordLines.clear();
        }
        FUZZ_CHECK(split == records);
        FUZZ_CHECK(lineReader.Error() == reader.Error());
    }
    if (!reader.Error().isEmpty())
        return 0;

    // The same records split one character at a time, from the lines of the file.
    {
        QBuffer again;
        again.setData(bytes);
        again.open(QIODevice::ReadOnly);
        CCmnTextReader lineReader;
        if (lineReader.Open(encoding, &again, nullptr).isEmpty())
        {
            lineReader.SetEveryLineFeedEnds(true);
            QStringList fileLines;
            while (lineReader.HasMore())
                fileLines.append(lineReader.ReadLine());
            QList<QStringList> plain;
            int next = 0;
            while (next < fileLines.size())
            {
                const QString& first = fileLines.at(next);
                if (!format.chComment.isNull() && first.startsWith(format.chComment))
                {
                    ++next;
                    continue;
                }
                CPlainSplitter splitter(format);
                splitter.FeedLine(first);
                ++next;
                while (splitter.IsOpen() && next < fileLines.size())
                    splitter.FeedLine(fileLines.at(next++));
                plain.append(splitter.Finish());
            }
            FUZZ_CHECK(plain == records);
        }
    }

    // Written with an enclosing quote every value survives.
    CCmnCSVFormat writer = format;
    writer.chQuote = QChar('"');
    writer.fBackslashEscapes = false;
    writer.chComment = QChar();
    if (writer.chSeparator == writer.chQuote)
        writer.chSeparator = QChar(',');
    QStringList written;
    for (const QStringList& record : records)
        written += writer.FormatLine(record).split(QLatin1Char('\n'));
    FUZZ_CHECK(writer.Records(written, 0, -1, nullptr) == records);

    // Written without a quote character (as the tab-separated export writes), every
    // value survives as well when it is read with double quotes, as the import
    // reads such a file; a first value that begins with the comment character
    // keeps its record.
    CCmnCSVFormat bare = writer;
    bare.chQuote = QChar();
    bare.chComment = QChar('#');
    CCmnCSVFormat reading = writer;
    reading.chComment = QChar('#');
    written.clear();
    for (const QStringList& record : records)
        written += bare.FormatLine(record).split(QLatin1Char('\n'));
    FUZZ_CHECK(reading.Records(written, 0, -1, nullptr) == records);
    return 0;
}

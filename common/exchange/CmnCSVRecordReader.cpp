#include "common/exchange/CmnCSVRecordReader.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTextDecoder>

#include <memory>

#include "common/exchange/CmnCSVRecordSplitter.h"
#include "common/text/CmnString.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnCSVRecordReader", text);
}

QString Number(int n)
{
    return CmnIntToStringGrouped(n);
}
}

CCmnCSVRecordReader::CCmnCSVRecordReader(const CCmnCSVFormat& format, CCmnTextReader* reader)
    : m_format(format)
    , m_reader(reader)
{
}

bool CCmnCSVRecordReader::Fail(const QString& error)
{
    m_error = error;
    return false;
}

bool CCmnCSVRecordReader::NextLine(QString* line)
{
    if (!m_error.isEmpty() || !m_reader || !m_reader->HasMore())
        return false;
    bool fTooLong = false;
    *line = m_reader->ReadLine(CCmnCSVFormat::kMaxRecordLength, &fTooLong);
    ++m_lineNumber;
    if (fTooLong)
        return Fail(Tr("Line %1 is longer than %2 characters. This does not look like a delimited text file, "
                       "or its line endings are not the ones chosen.")
                        .arg(Number(m_lineNumber), Number(CCmnCSVFormat::kMaxRecordLength)));
    if (line->contains(QChar(0)))
        return Fail(Tr("Line %1 holds a NUL character. This does not look like a text file in the character "
                       "set chosen.")
                        .arg(Number(m_lineNumber)));
    return true;
}

bool CCmnCSVRecordReader::ReadRecord(QStringList* fields)
{
    QString line;
    for (;;)
    {
        if (!NextLine(&line))
            return false;
        const QChar comment = m_format.chComment;
        if (!comment.isNull() && !line.isEmpty() && line.at(0) == comment)
            continue;
        break;
    }
    m_recordLine = m_lineNumber;
    CCmnCSVRecordSplitter splitter(m_format);
    splitter.Feed(line);
    qint64 length = line.size();
    while (splitter.IsOpen())
    {
        if (!NextLine(&line))
        {
            if (!m_error.isEmpty())
                return false;
            if (m_lineNumber > m_recordLine)
                return Fail(Tr("The quoted value that begins on line %1 is not closed before the end of the "
                               "file. Check the quote character, or look for a quote that is not closed on "
                               "that line.")
                                .arg(Number(m_recordLine)));
            break; // a stray quote on the last line is data
        }
        length += line.size() + 1;
        if (length > CCmnCSVFormat::kMaxRecordLength)
            return Fail(Tr("The quoted value that begins on line %1 goes on for more than %2 characters. "
                           "Check the quote character, or look for a quote that is not closed on that line.")
                            .arg(Number(m_recordLine), Number(CCmnCSVFormat::kMaxRecordLength)));
        splitter.LineBreak();
        splitter.Feed(line);
    }
    if (splitter.HasTooManyFields())
        return Fail(Tr("Line %1 has more than %2 columns. Check the separator character.")
                        .arg(Number(m_recordLine), Number(CCmnCSVFormat::kMaxFields)));
    *fields = splitter.Finish();
    return true;
}

QStringList CmnDecodeSampleLines(const QByteArray& head, const CCmnTextEncoding& encoding, QString* text)
{
    QString decoded;
    if (QTextCodec* codec = CmnTextCodecForEncodingName(encoding.charset))
    {
        // A fresh decoder with default flags drops a leading byte-order mark.
        std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
        decoded = decoder->toUnicode(head);
    }
    if (text)
        *text = decoded;
    QStringList lines;
    CCmnTextReader reader;
    reader.OpenString(CmnLineEndingFromName(encoding.lineEndings), decoded, nullptr);
    while (reader.HasMore())
        lines.append(reader.ReadLine());
    return lines;
}

QString CmnCheckSampleIsText(const QString& text, const CCmnTextEncoding& encoding)
{
    if (!text.contains(QChar(0)))
        return QString();
    return Tr("The start of the file holds NUL characters, so it is not text in the character set %1. "
              "If it is a text file, choose its character set under Customize (a file with many NUL "
              "characters is often UTF-16).")
        .arg(CmnResolveEncodingName(encoding.charset));
}

/*
 * Reads delimited-text records line by line from a text reader. NextLine fetches one physical line
 * and refuses one that is too long or holds a NUL. ReadRecordLines skips comment lines, then feeds
 * lines either to the splitter, which keeps the fields, or to the scanner, which follows quotes
 * and counts fields, until no enclosed value is open. Along the way it checks the record's total
 * length and its field count. An error is kept in m_error, and from then on NextLine gives false,
 * so every later read fails too. Two free helpers decode a file's head into sample lines and test
 * it for NUL characters.
 */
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
    , m_splitter(format)
    , m_scanner(format)
    , m_fScannerReads(CCmnCSVRecordScanner::Supports(format))
{
    // Every LF ends a line, so a lone LF in a CR LF file splits the line there; an open enclosed
    // value then joins those lines back into one record.
    if (m_reader)
        m_reader->SetEveryLineFeedEnds(true);
}

bool CCmnCSVRecordReader::Fail(const QString& error)
{
    m_error = error;
    return false;
}

bool CCmnCSVRecordReader::NextLine()
{
    // A kept error stops all reading, and a null reader gives no records at all.
    if (!m_error.isEmpty() || !m_reader || !m_reader->HasMore())
        return false;
    bool fTooLong = false;
    // m_view may point into the reader's text or into m_line, so it is valid only until the next
    // read.
    m_view = m_reader->ReadLineView(&m_line, CCmnCSVFormat::kMaxRecordLength, &fTooLong);
    ++m_lineNumber;
    if (fTooLong)
        return Fail(Tr("Line %1 is longer than %2 characters. This does not look like a delimited text file, "
                       "or its line endings are not the ones chosen.")
                        .arg(Number(m_lineNumber), Number(CCmnCSVFormat::kMaxRecordLength)));
    if (m_view.indexOf(QChar(0)) >= 0)
        return Fail(Tr("Line %1 holds a NUL character. This does not look like a text file in the character "
                       "set chosen.")
                        .arg(Number(m_lineNumber)));
    return true;
}

bool CCmnCSVRecordReader::ReadRecord(QStringList* fields)
{
    if (!NextRecord())
        return false;
    fields->clear();
    fields->reserve(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        fields->append(Field(i).toString());
    return true;
}

bool CCmnCSVRecordReader::NextRecord()
{
    return ReadRecordLines(nullptr, true);
}

bool CCmnCSVRecordReader::NextRecordLines(const std::function<void(QStringView)>& lineRead)
{
    // The scanner only follows the lines; formats it does not support are split instead, so that
    // RecordFieldCount is still right for them.
    return ReadRecordLines(&lineRead, !m_fScannerReads);
}

bool CCmnCSVRecordReader::ReadRecordLines(const std::function<void(QStringView)>* lineRead, bool fSplit)
{
    for (;;)
    {
        if (!NextLine())
            return false;
        const QChar comment = m_format.chComment;
        // A line is a comment only when its very first character is the comment character. Comment
        // lines still advance m_lineNumber, so the numbers in messages match the file.
        if (!comment.isNull() && !m_view.isEmpty() && m_view.at(0) == comment)
            continue;
        break;
    }
    m_recordLine = m_lineNumber;
    m_undecodableLine = m_reader->LastLineUndecodable() ? m_lineNumber : 0;
    if (fSplit)
        m_splitter.Feed(m_view.data(), int(m_view.size()));
    else
    {
        m_scanner.Begin();
        m_scanner.Feed(m_view);
    }
    if (lineRead)
        (*lineRead)(m_view);
    qint64 length = m_view.size();
    // Reading goes on while the text read so far ends inside an enclosed field.
    while (fSplit ? m_splitter.IsOpen() : m_scanner.IsOpen())
    {
        if (!NextLine())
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
        if (!m_undecodableLine && m_reader->LastLineUndecodable())
            m_undecodableLine = m_lineNumber;
        // The +1 counts the line feed that joins the lines: lines of 10 and 4 characters give a
        // length of 15.
        length += m_view.size() + 1;
        if (length > CCmnCSVFormat::kMaxRecordLength)
            return Fail(Tr("The quoted value that begins on line %1 goes on for more than %2 characters. "
                           "Check the quote character, or look for a quote that is not closed on that line.")
                            .arg(Number(m_recordLine), Number(CCmnCSVFormat::kMaxRecordLength)));
        if (fSplit)
        {
            m_splitter.LineBreak();
            m_splitter.Feed(m_view.data(), int(m_view.size()));
        }
        else
            m_scanner.Feed(m_view);
        if (lineRead)
            (*lineRead)(m_view);
    }
    // Asked after the last field is in, so that a record one field over the limit is
    // refused too instead of losing that field.
    bool fTooMany = false;
    if (fSplit)
    {
        m_splitter.FinishRecord();
        fTooMany = m_splitter.HasTooManyFields();
        m_fieldCount = m_splitter.FieldCount();
    }
    else
    {
        m_fieldCount = m_scanner.Finish();
        // The scanner returns only a count, so the field limit is checked here, while the splitter
        // reports its own.
        fTooMany = m_fieldCount > CCmnCSVFormat::kMaxFields;
    }
    if (fTooMany)
        return Fail(Tr("Line %1 has more than %2 columns. Check the separator character.")
                        .arg(Number(m_recordLine), Number(CCmnCSVFormat::kMaxFields)));
    return true;
}

QStringList CmnDecodeSampleLines(const QByteArray& head, const CCmnTextEncoding& encoding, QString* text)
{
    QString decoded;
    // A charset without a codec leaves decoded empty, which gives no lines.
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
    // Split as the import reads the file.
    reader.SetEveryLineFeedEnds(true);
    while (reader.HasMore())
        lines.append(reader.ReadLine());
    return lines;
}

QString CmnCheckSampleIsText(const QString& text, const CCmnTextEncoding& encoding)
{
    // An empty result means the sample passes.
    if (!text.contains(QChar(0)))
        return QString();
    return Tr("The start of the file holds NUL characters, so it is not text in the character set %1. "
              "If it is a text file, choose its character set under Customize (a file with many NUL "
              "characters is often UTF-16).")
        .arg(CmnResolveEncodingName(encoding.charset));
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordScanner.h"
#include "common/exchange/CmnCSVRecordSplitter.h"

#include <functional>

class CCmnTextReader;

// Reads the records of a delimited text file one after another from a text reader
// that the caller opened with the file's encoding. A record may take several lines
// (an enclosed field holding line breaks). Comment lines give no record; a blank
// line gives a record of one empty field.
//
// A line ends at LF or CR LF alike where lines end in either (the text reader is
// told so): a file whose lines end both ways is read as spreadsheet programs and
// Python's csv read it, a lone LF in a file of CR LF lines ending its record unless
// it is inside an enclosed value, where it is a line break of the value.
//
// A file that is not delimited text ends in an error instead of a reading that
// takes all memory: a NUL character (not text in the character set chosen), a line
// or record longer than CCmnCSVFormat::kMaxRecordLength characters, more fields than
// CCmnCSVFormat::kMaxFields, or a quote that opens a value over several lines and
// never closes.
//
//     CCmnCSVRecordReader records(format, &textReader);
//     QStringList fields;
//     while (records.ReadRecord(&fields))
//         ...;
//     if (!records.Error().isEmpty())
//         ...; // show it
class CCmnCSVRecordReader
{
public:
    CCmnCSVRecordReader(const CCmnCSVFormat& format, CCmnTextReader* reader);

    // The next record: true with its fields, false at the end of the text or after
    // an error (then Error() tells which, and every later call gives false).
    bool ReadRecord(QStringList* fields);
    // The same without copying the fields: they are FieldCount() and Field(i), valid
    // until the next record is read.
    bool NextRecord();
    // The next record as the lines it takes, not split: each line is handed to
    // lineRead as soon as it is read (a view valid during that call only), and
    // RecordFieldCount() then tells how many fields the record has. It ends and fails
    // as NextRecord does. Lets a reader hand records on to be split elsewhere; the
    // formats that only the splitter reads correctly are split here as well.
    bool NextRecordLines(const std::function<void(QStringView)>& lineRead);
    qint64 RecordFieldCount() const { return m_fieldCount; }
    int FieldCount() const { return m_splitter.FieldCount(); }
    QStringView Field(int i) const { return m_splitter.Field(i); }
    // Empty while all is well: "Line 12 ...".
    const QString& Error() const { return m_error; }
    // The line of the file (from 1) on which the last record read began.
    int LineNumber() const { return m_recordLine; }
    // The first line of the last record read that held bytes not valid in the
    // character set (each was read as U+FFFD); 0 when there was none.
    int UndecodableLine() const { return m_undecodableLine; }

private:
    // The next physical line; false at the end or after an error.
    bool NextLine();
    // Reads a record, split (fSplit) or only followed by the scanner, handing each of
    // its lines to lineRead when given.
    bool ReadRecordLines(const std::function<void(QStringView)>* lineRead, bool fSplit);
    bool Fail(const QString& error);

    CCmnCSVFormat m_format;
    CCmnTextReader* m_reader;
    // Kept from record to record, with their storage.
    CCmnCSVRecordSplitter m_splitter;
    CCmnCSVRecordScanner m_scanner;
    bool m_fScannerReads = false;
    // The line just read: a view of the text reader's text, or of m_line where it was
    // gathered.
    QString m_line;
    QStringView m_view;
    qint64 m_fieldCount = 0;
    QString m_error;
    int m_lineNumber = 0;
    int m_recordLine = 0;
    int m_undecodableLine = 0;
};

// The lines of the head of a file, decoded with the encoding (a leading byte-order
// mark dropped) and split at its line endings as CCmnCSVRecordReader splits them;
// the last line may be cut short.
// A charset without a codec gives no lines. *text (when given) gets the decoded text.
class CCmnTextEncoding;
QStringList CmnDecodeSampleLines(const QByteArray& head, const CCmnTextEncoding& encoding, QString* text = nullptr);
// An error text when the decoded head of a file is plainly not text in its
// character set (it holds NUL characters); empty otherwise.
QString CmnCheckSampleIsText(const QString& text, const CCmnTextEncoding& encoding);

// Reading delimited text files as a whole: the head sample (byte-order mark,
// line endings, decoding), records read from a file, files that are not delimited
// text, and agreement with Python's csv module both ways: files it writes in each
// of its dialects and a spreadsheet program's CSV export split into the same cells,
// and the program's own export read back by it as written.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/exchange/CmnCSVRecordScanner.h"
#include "common/exchange/CmnCSVRecordSplitter.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextFile.h"
#include "common/text/CmnTextReader.h"

Q_DECLARE_METATYPE(CCmnCSVFormat)

namespace
{
using Records = QList<QStringList>;

// Reads bytes as the import does: encoding and format deduced from the head (or
// the format given), then every record of the whole text. fLines: each record is
// read as its lines, which are split afterwards, as the import splits them on other
// cores.
Records ReadAll(const QByteArray& bytes, QString* error, const CCmnCSVFormat* given = nullptr, bool fLines = false)
{
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(bytes.left(10000));
    CCmnCSVFormat format;
    if (given)
        format = *given;
    else
        format.Deduce(CmnDecodeSampleLines(bytes.left(10000), encoding), QChar('#'));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader text;
    if (!text.Open(encoding, &buffer, nullptr).isEmpty())
        return Records();
    CCmnCSVRecordReader reader(format, &text);
    Records records;
    QStringList fields;
    if (fLines)
    {
        QStringList lines;
        CCmnCSVRecordSplitter splitter(format);
        while (reader.NextRecordLines([&lines](QStringView line) { lines.append(line.toString()); }))
        {
            for (int i = 0; i < lines.size(); ++i)
            {
                if (i > 0)
                    splitter.LineBreak();
                splitter.Feed(lines.at(i));
            }
            records.append(splitter.Finish());
            if (reader.RecordFieldCount() != records.last().size())
                return Records{{QStringLiteral("field count %1").arg(reader.RecordFieldCount())}};
            lines.clear();
        }
    }
    else
    {
        while (reader.ReadRecord(&fields))
            records.append(fields);
    }
    if (error)
        *error = reader.Error();
    return records;
}

// Runs a Python script; its standard output, or a null array when Python is missing.
QByteArray RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForStarted(10000) || !python.waitForFinished(30000) || python.exitCode() != 0)
    {
        qWarning() << python.readAllStandardError();
        return QByteArray();
    }
    return python.readAllStandardOutput();
}

// What Python's csv reader makes of a file, blank records left out and line
// breaks inside values written as LF (as the program keeps them).
// Optional further arguments: the delimiter (empty: the dialect's) and the encoding.
const char* kPythonReader = R"(
import csv, json, sys
dialect = sys.argv[2]
options = {'delimiter': sys.argv[3]} if len(sys.argv) > 3 and sys.argv[3] else {}
encoding = sys.argv[4] if len(sys.argv) > 4 else 'utf-8-sig'
with open(sys.argv[1], newline='', encoding=encoding) as f:
    rows = [[v.replace('\r\n', '\n') for v in row] for row in csv.reader(f, dialect=dialect, **options) if row]
print(json.dumps(rows))
)";

Records FromJson(const QByteArray& json)
{
    Records records;
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array())
    {
        QStringList fields;
        for (const QJsonValue& value : row.toArray())
            fields.append(value.toString());
        records.append(fields);
    }
    return records;
}

// The values the Python dialect tests write: separators, both quotes, line breaks
// (LF and CR LF), blanks, a backslash at the end, accents and a blank value.
const Records& NastyRecords()
{
    static const Records records{
        {"Name", "Sire", "Dam", "Notes", "Born"},
        {"Smith, John", "O'Brien's \"Lad\"", "plain", "first\nsecond", "2001"},
        {"ends with backslash\\", "\"quoted\"", "", "a\r\nb", "2002"},
        {"tab\there", "Ærø Ødin", "semi;colon", "#hash", "2003"},
        {"x", "y", "z", "\"", "2004"},
    };
    return records;
}

Records WithLfBreaks(Records records)
{
    for (QStringList& record : records)
        for (QString& value : record)
            value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return records;
}

// A file written in a format: its records, and how they read back by the program's
// import and by Python's csv.
struct CReadBack
{
    CCmnCSVFormat format;
    Records records;
    Records byProgram;
    Records byPython;
    bool fPythonRead = false;

    // The records as the export means them: blanks stripped where asked, a line
    // break in a value as LF.
    Records Written() const
    {
        Records written = WithLfBreaks(records);
        if (format.fStripSpaces)
            for (QStringList& record : written)
                for (QString& value : record)
                    value = value.trimmed();
        return written;
    }
    bool ReadsBack() const { return byProgram == Written() && fPythonRead && byPython == Written(); }
};

// Reads every file of a list of records in a Python dialect given as JSON (a
// list of path and dialect options), and prints the records of each, or null for
// a file Python's csv refuses.
const char* kPythonManyReader = R"(
import csv, json, sys
results = []
for job in json.load(open(sys.argv[1], encoding='utf-8')):
    try:
        with open(job['path'], newline='', encoding='utf-8-sig') as f:
            rows = [[v.replace('\r\n', '\n') for v in row] for row in csv.reader(f, **job['dialect']) if row]
        results.append(rows)
    except Exception:
        results.append(None)
print(json.dumps(results))
)";

// The format the program reads back a file written in format: the same, with
// double quotes where the quote box is empty, as the import deduces them for a
// file that holds enclosed fields.
CCmnCSVFormat ReadingFormat(const CCmnCSVFormat& format)
{
    CCmnCSVFormat reading = format;
    if (reading.chQuote.isNull())
        reading.chQuote = QChar('"');
    return reading;
}

// Python's csv dialect that matches a format: its separator, its quote character
// or else the double quote, doubled quotes or a backslash escape character.
QJsonObject PythonDialect(const CCmnCSVFormat& format)
{
    const CCmnCSVFormat reading = ReadingFormat(format);
    QJsonObject dialect{{"delimiter", QString(reading.chSeparator)},
                        {"quotechar", QString(reading.chQuote)},
                        {"doublequote", !reading.fBackslashEscapes}};
    if (reading.fBackslashEscapes)
        dialect.insert("escapechar", QStringLiteral("\\"));
    return dialect;
}

// Writes each case to a file of its own through the program's text writer and
// reads it back by the program and, in one run for all, by Python. False when
// Python cannot be run.
bool ReadBack(QList<CReadBack>& cases, const QTemporaryDir& dir)
{
    CCmnTextEncoding encoding;
    encoding.charset = QStringLiteral("UTF-8");
    encoding.lineEndings = QStringLiteral("LF");
    encoding.fBom = true;
    QJsonArray jobs;
    for (int i = 0; i < cases.size(); ++i)
    {
        CReadBack& c = cases[i];
        QStringList lines;
        for (const QStringList& record : c.records)
            lines.append(c.format.FormatLine(record));
        const QString path = dir.filePath(QStringLiteral("case%1.txt").arg(i));
        if (!CmnWriteTextFile(path, lines, encoding).isEmpty())
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const CCmnCSVFormat reading = ReadingFormat(c.format);
        c.byProgram = ReadAll(file.readAll(), nullptr, &reading);
        jobs.append(QJsonObject{{"path", path}, {"dialect", PythonDialect(c.format)}});
    }
    const QString manifest = dir.filePath(QStringLiteral("jobs.json"));
    QFile file(manifest);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(jobs).toJson()) < 0)
        return false;
    file.close();
    const QByteArray python = RunPython(QString::fromLatin1(kPythonManyReader), {manifest});
    if (python.isNull())
        return false;
    const QJsonArray results = QJsonDocument::fromJson(python).array();
    for (int i = 0; i < cases.size() && i < results.size(); ++i)
    {
        cases[i].fPythonRead = results.at(i).isArray();
        cases[i].byPython = FromJson(QJsonDocument(results.at(i).toArray()).toJson());
    }
    return results.size() == cases.size();
}

// A value in a record of its own, where it reads as it would in the export's
// lines: first (where the comment character counts), or between two others.
Records RecordOf(const QString& value, bool fFirst)
{
    return fFirst ? Records{{value, "end"}} : Records{{"start", value, "end"}};
}

// The formats the export page can be set to, by the lettering of the test rows.
CCmnCSVFormat PageFormat(QChar separator, QChar quote, bool fBackslash, bool fStrip = true)
{
    CCmnCSVFormat format;
    format.chSeparator = separator;
    format.chQuote = quote;
    format.fBackslashEscapes = fBackslash;
    format.fStripSpaces = fStrip;
    return format;
}
}

class CCmnCSVRecordReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void sampleDeduction_data();
    void sampleDeduction();
    void sampleIsText();
    void readsRecords_data();
    void readsRecords();
    void scannerFollowsSplitter_data();
    void scannerFollowsSplitter();
    void refusesWhatIsNotText_data();
    void refusesWhatIsNotText();
    void pythonDialectsReadAlike_data();
    void pythonDialectsReadAlike();
    void spreadsheetExportReadAlike_data();
    void spreadsheetExportReadAlike();
    void editedFilesReadAlike_data();
    void editedFilesReadAlike();
    void exportReadByPythonAndBack_data();
    void exportReadByPythonAndBack();
    void exportPageStatesReadBack_data();
    void exportPageStatesReadBack();
    void exportKeepsEveryPromise();
};

void CCmnCSVRecordReaderTest::sampleDeduction_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("lineEndings");
    QTest::addColumn<bool>("fBom");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("UTF-8 mark, CR LF") << QByteArray("\xEF\xBB\xBFName\r\nR\xC3\xA9x\r\n") << "UTF-8" << "CRLF"
                                       << true << QStringList{"Name", "Réx"};
    QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFEN\0a\0\n\0b\0\n\0", 12) << "UTF-16" << "LF" << true
                                   << QStringList{"Na", "b"};
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\0N\0a\0\r\0b", 10) << "UTF16-BE" << "CR" << true
                                   << QStringList{"Na", "b"};
    QTest::newRow("no mark, LF") << QByteArray("a\nb\nc") << "LOCALE" << "LF" << false << QStringList{"a", "b", "c"};
    // A file whose lines end both ways is split at both, as its records are.
    QTest::newRow("tie keeps LOCALE") << QByteArray("a\r\nb\nc") << "LOCALE" << "LOCALE" << false
                                      << QStringList{"a", "b", "c"};
    QTest::newRow("last CR not counted") << QByteArray("a\nb\r") << "LOCALE" << "LF" << false
                                         << QStringList{"a", "b\r"};
    QTest::newRow("empty") << QByteArray() << "LOCALE" << "LOCALE" << false << QStringList();
    QTest::newRow("CR LF, a lone LF ends a line too") << QByteArray("a\nb\r\nc\r\n") << "LOCALE" << "CRLF" << false
                                                      << QStringList{"a", "b", "c"};
    QTest::newRow("no mark, Latin-1") << QByteArray("Name\nK\xf6nig\n") << "windows-1252" << "LF" << false
                                      << QStringList{"Name", "König"};
    QTest::newRow("cut in a character") << QByteArray("\xEF\xBB\xBFok\nR\xC3") << "UTF-8" << "LF" << true
                                        << QStringList{"ok", "R"};
}

void CCmnCSVRecordReaderTest::sampleDeduction()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, charset);
    QFETCH(QString, lineEndings);
    QFETCH(bool, fBom);
    QFETCH(QStringList, lines);
    CCmnTextEncoding encoding;
    encoding.DetectFromBytes(bytes);
    QCOMPARE(encoding.charset, charset);
    QCOMPARE(encoding.lineEndings, lineEndings);
    QCOMPARE(encoding.fBom, fBom);
    QStringList decoded = CmnDecodeSampleLines(bytes, encoding);
    // A character cut short by the end of the sample decodes to nothing or to a
    // replacement character.
    if (!decoded.isEmpty())
        decoded.last().remove(QChar(0xFFFD));
    QCOMPARE(decoded, lines);

    CCmnTextEncoding unknown;
    unknown.charset = QStringLiteral("no-such-codec");
    QString text = QStringLiteral("x");
    QVERIFY(CmnDecodeSampleLines(bytes, unknown, &text).isEmpty());
    QVERIFY(text.isEmpty());
}

void CCmnCSVRecordReaderTest::sampleIsText()
{
    CCmnTextEncoding utf8;
    utf8.charset = QStringLiteral("UTF-8");
    QVERIFY(CmnCheckSampleIsText(QStringLiteral("Name,Sire"), utf8).isEmpty());
    // UTF-16 without a mark read as UTF-8: every other character is NUL.
    const QByteArray utf16("N\0a\0m\0e\0", 8);
    QString text;
    CmnDecodeSampleLines(utf16, utf8, &text);
    const QString problem = CmnCheckSampleIsText(text, utf8);
    QVERIFY(problem.contains(QStringLiteral("NUL characters")));
    QVERIFY(problem.contains(QStringLiteral("UTF-8")));
}

void CCmnCSVRecordReaderTest::readsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");
    QTest::newRow("comma file, CR LF") << QByteArray("Name,Sire,Dam\r\n\"Rex, Jr\",Max,\"Bel\"\"la\"\r\n")
                                       << Records{{"Name", "Sire", "Dam"}, {"Rex, Jr", "Max", "Bel\"la"}};
    QTest::newRow("comments and blank lines")
        << QByteArray("# herd\nName\tSire\tDam\n\nRex\tMax\tBella\n")
        << Records{{"Name", "Sire", "Dam"}, {""}, {"Rex", "Max", "Bella"}};
    QTest::newRow("value over lines, LF") << QByteArray("\"a\",\"b\",\"c\"\n1,\"x\ny\",3\n4,5,6")
                                          << Records{{"a", "b", "c"}, {"1", "x\ny", "3"}, {"4", "5", "6"}};
    QTest::newRow("stray quote on the last line")
        << QByteArray("\"a\",\"b\",\"c\"\n1,2,3\n4,\"5,6") << Records{{"a", "b", "c"}, {"1", "2", "3"}, {"4", "\"5", "6"}};
    QTest::newRow("empty file") << QByteArray() << Records();
    // Lines of a file of CR LF lines that end in LF alone (pasted from elsewhere) are
    // records of their own, while the LF inside a quoted value stays in it.
    QTest::newRow("lone LF in a CR LF file")
        << QByteArray("ID,Name,Sex\r\n1,Ash,M\n2,Elm,F\r\n3,\"Oak\nthe Tall\",M\r\n4,Yew,F\r\n")
        << Records{{"ID", "Name", "Sex"}, {"1", "Ash", "M"}, {"2", "Elm", "F"}, {"3", "Oak\nthe Tall", "M"},
                   {"4", "Yew", "F"}};
    // A lone CR inside a quoted value of a file of CR LF lines (an old Mac line break
    // in a note) stays in the value, as Python's csv and the export keep it.
    QTest::newRow("lone CR in a quoted value of a CR LF file")
        << QByteArray("ID,Name,Notes\r\n1,Ash,\"first\rsecond\"\r\n2,Elm,plain\r\n")
        << Records{{"ID", "Name", "Notes"}, {"1", "Ash", "first\rsecond"}, {"2", "Elm", "plain"}};
    QTest::newRow("CR LF in a file of LF lines")
        << QByteArray("ID,Name,Sex\n1,Ash,M\r\n2,Elm,F\n") << Records{{"ID", "Name", "Sex"}, {"1", "Ash", "M"}, {"2", "Elm", "F"}};
    QTest::newRow("as many columns as a record may have")
        << QByteArray(CCmnCSVFormat::kMaxFields - 1, ',') + "z\n1"
        << Records{QVector<QString>(CCmnCSVFormat::kMaxFields - 1).toList() + QStringList{"z"}, QStringList{"1"}};
}

void CCmnCSVRecordReaderTest::readsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    for (const bool fLines : {false, true})
    {
        QString error;
        QCOMPARE(ReadAll(bytes, &error, nullptr, fLines), records);
        QCOMPARE(error, QString());
    }
}

// Records of random lines made of the characters that matter (separators, quotes,
// backslashes, blanks, carriage returns): after each line the scanner says the
// record is open exactly when the splitter does, and it counts the splitter's fields.
void CCmnCSVRecordReaderTest::scannerFollowsSplitter_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("quote");
    QTest::addColumn<bool>("backslash");
    QTest::addColumn<bool>("strip");
    for (const char separator : {',', '\t', ' ', ';'})
        for (const char quote : {'"', '\'', '\0'})
            for (const bool backslash : {false, true})
                for (const bool strip : {false, true})
                    QTest::addRow("'%c' '%c' backslash %d strip %d", separator == '\t' ? 'T' : separator,
                                  quote ? quote : '0', int(backslash), int(strip))
                        << QChar(separator) << QChar(quote) << backslash << strip;
}

void CCmnCSVRecordReaderTest::scannerFollowsSplitter()
{
    QFETCH(QChar, separator);
    QFETCH(QChar, quote);
    QFETCH(bool, backslash);
    QFETCH(bool, strip);
    CCmnCSVFormat format;
    format.chSeparator = separator;
    format.chQuote = quote;
    format.fBackslashEscapes = backslash;
    format.fStripSpaces = strip;
    QVERIFY(CCmnCSVRecordScanner::Supports(format));
    const QString alphabet = QString(separator) + QString(separator) + QStringLiteral("\"'\\ \tab\r");
    QRandomGenerator random(3001);
    CCmnCSVRecordSplitter splitter(format);
    CCmnCSVRecordScanner scanner(format);
    for (int record = 0; record < 3000; ++record)
    {
        scanner.Begin();
        QStringList lines;
        for (int line = 0; line < 4; ++line)
        {
            QString text;
            const int length = int(random.bounded(12));
            for (int i = 0; i < length; ++i)
                text += alphabet.at(int(random.bounded(alphabet.size())));
            lines.append(text);
            if (line > 0)
                splitter.LineBreak();
            splitter.Feed(text);
            scanner.Feed(text);
            QVERIFY2(scanner.IsOpen() == splitter.IsOpen(), qPrintable(lines.join(QStringLiteral("<LF>"))));
            if (!splitter.IsOpen())
                break;
        }
        splitter.FinishRecord();
        QVERIFY2(scanner.Finish() == splitter.FieldCount(), qPrintable(lines.join(QStringLiteral("<LF>"))));
    }
}

void CCmnCSVRecordReaderTest::refusesWhatIsNotText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("recordsBefore");

    QTest::newRow("NUL byte") << QByteArray("a,b,c\n1,2,3\nx\0y,z,w\n", 20) << "Line 3 holds a NUL character" << 2;
    QTest::newRow("line without end") << QByteArray("a,b,c\n") + QByteArray(CCmnCSVFormat::kMaxRecordLength + 5, 'x')
                                      << "Line 2 is longer than 1,048,576 characters" << 1;
    QTest::newRow("a million separators")
        << QByteArray("a,b,c\n") + QByteArray(1000000, ',') << "Line 2 has more than 16,384 columns" << 1;
    // The last column would otherwise be lost without a word.
    QTest::newRow("one column over the limit")
        << QByteArray("a,b,c\n") + QByteArray(CCmnCSVFormat::kMaxFields, ',') << "Line 2 has more than 16,384 columns"
        << 1;
    QTest::newRow("quote never closed")
        << QByteArray("a,b,c\n1,\"2,3\n4,5,6\n7,8,9\n") << "The quoted value that begins on line 2 is not closed"
        << 1;
    QByteArray longValue("a,b,c\n1,\"2");
    for (int i = 0; i < 2000; ++i)
        longValue += "\n" + QByteArray(1000, 'v');
    QTest::newRow("quoted value too long") << longValue << "The quoted value that begins on line 2 goes on" << 1;
}

void CCmnCSVRecordReaderTest::refusesWhatIsNotText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, recordsBefore);
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    for (const bool fLines : {false, true})
    {
        QString shown;
        QCOMPARE(ReadAll(bytes, &shown, &format, fLines).size(), recordsBefore);
        QVERIFY2(shown.startsWith(error), qPrintable(shown));
    }
}

void CCmnCSVRecordReaderTest::pythonDialectsReadAlike_data()
{
    QTest::addColumn<QString>("dialect");
    QTest::newRow("excel") << "excel";
    QTest::newRow("excel-tab") << "excel-tab";
    QTest::newRow("unix") << "unix";
}

void CCmnCSVRecordReaderTest::pythonDialectsReadAlike()
{
    // Python writes the values in one of its dialects; the program deduces the
    // format from the head of the file as the import does and reads every record.
    QFETCH(QString, dialect);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("python.csv"));
    QJsonArray rows;
    for (const QStringList& record : NastyRecords())
        rows.append(QJsonArray::fromStringList(record));
    const QByteArray written = RunPython(QStringLiteral(R"(
import csv, json, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:
    csv.writer(f, dialect=sys.argv[2]).writerows(json.loads(sys.argv[3]))
print('written')
)"),
                                         {path, dialect, QString::fromUtf8(QJsonDocument(rows).toJson())});
    if (written.isNull())
        QSKIP("python3 cannot be run");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QString error;
    const Records read = ReadAll(bytes, &error);
    QCOMPARE(error, QString());
    QCOMPARE(read, WithLfBreaks(FromJson(RunPython(QString::fromLatin1(kPythonReader), {path, dialect}))));
    QCOMPARE(read, WithLfBreaks(NastyRecords()));
    QCOMPARE(ReadAll(bytes, &error, nullptr, true), read);
    QCOMPARE(error, QString());
}

void CCmnCSVRecordReaderTest::spreadsheetExportReadAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("dialect");
    // As spreadsheet programs write CSV: a UTF-8 mark, CR LF records, quotes only
    // where needed, a line feed inside a cell, doubled quotes, and no line end after
    // the last record.
    QTest::newRow("spreadsheet CSV")
        << QByteArray("\xEF\xBB\xBFName,Sire,Dam,Notes\r\n"
                      "\"Smith, John\",\"Ch. \"\"Max\"\"\",Bella,\"line one\nline two\"\r\n"
                      "Rex,,\"\",plain\r\n"
                      "\"K\xC3\xB6nig\",\"a,b,c\",x,\"ends \"\"\"")
        << "excel";
    QTest::newRow("spreadsheet text (tabs)")
        << QByteArray("Name\tSire\tDam\tNotes\r\n"
                      "\"Smith\tJohn\"\tMax\tBella\t\"say \"\"hi\"\"\"\r\n"
                      "Rex\t\t\t\"a\nb\"\r\n")
        << "excel-tab";
}

void CCmnCSVRecordReaderTest::spreadsheetExportReadAlike()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dialect);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QByteArray python = RunPython(QString::fromLatin1(kPythonReader), {path, dialect});
    if (python.isNull())
        QSKIP("python3 cannot be run");
    QString error;
    const Records read = ReadAll(bytes, &error);
    QCOMPARE(error, QString());
    QCOMPARE(read, FromJson(python));
}

// Files as a user has them after moving a register between programs: lines that
// end both ways, an 8-bit file, a semicolon-separated one, padded cells. The
// encoding and format are deduced from the head as the import deduces them (the
// blanks kept where the user unticks Strip spaces), and every cell is the one
// Python's csv reads.
void CCmnCSVRecordReaderTest::editedFilesReadAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("delimiter"); // for Python
    QTest::addColumn<QString>("encoding");  // for Python
    QTest::addColumn<bool>("fKeepBlanks");
    QTest::addColumn<int>("records");

    QTest::newRow("CR LF lines and a lone LF")
        << QByteArray("ID,Name,Sire,Dam\r\n1,Ash,,\n2,Elm,1,\r\n3,\"Oak, \"\"the\"\"\nTall\",1,2\r\n4,Yew,3,2\r\n")
        << "," << "utf-8-sig" << false << 5;
    QTest::newRow("LF lines and a CR LF, blanks kept")
        << QByteArray("ID,Name,Sire,Dam\n1,Ash ,,\r\n2, Elm,1,\n3,Oak,1,2\n") << "," << "utf-8-sig" << true << 4;
    QTest::newRow("Latin-1 without a mark")
        << QByteArray("ID,Name,Sire,Dam\r\n1,Ren\xe9" "e,,\r\n2,K\xf6nig \xc6r\xf8,1,\r\n") << "," << "cp1252" << false << 3;
    QTest::newRow("semicolons and decimal commas")
        << QByteArray("\xef\xbb\xbfID;Name;Sire;Dam;Weight\r\n1;Ash;;;27,5\r\n2;\"Elm; the Tall\";1;;30\r\n"
                      "3;Oak;1;2;4,25\r\n")
        << ";" << "utf-8-sig" << false << 4;
    QTest::newRow("padded cells, blanks kept")
        << QByteArray("ID,Name,Sire,Dam,Colour\n 1 ,  Ash  ,,, Red\n2,Elm , 1 ,,\tgrey\t\n")
        << "," << "utf-8-sig" << true << 3;
}

void CCmnCSVRecordReaderTest::editedFilesReadAlike()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, delimiter);
    QFETCH(QString, encoding);
    QFETCH(bool, fKeepBlanks);
    QFETCH(int, records);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QByteArray python = RunPython(QString::fromLatin1(kPythonReader), {path, "excel", delimiter, encoding});
    if (python.isNull())
        QSKIP("python3 cannot be run");
    const Records expected = FromJson(python);
    QCOMPARE(expected.size(), records);

    CCmnTextEncoding deducedEncoding;
    deducedEncoding.DetectFromBytes(bytes);
    CCmnCSVFormat format;
    format.Deduce(CmnDecodeSampleLines(bytes, deducedEncoding), QChar('#'));
    QCOMPARE(format.chSeparator, delimiter.at(0));
    format.fStripSpaces = !fKeepBlanks;
    for (const bool fLines : {false, true})
    {
        QString error;
        QCOMPARE(ReadAll(bytes, &error, &format, fLines), expected);
        QCOMPARE(error, QString());
    }
}

void CCmnCSVRecordReaderTest::exportReadByPythonAndBack_data()
{
    QTest::addColumn<QString>("lineEndings");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Records>("records");
    QTest::newRow("comma, CR LF") << "CRLF" << "excel" << "comma" << NastyRecords();
    QTest::newRow("comma, LF") << "LF" << "excel" << "comma" << NastyRecords();
    QTest::newRow("tabs, quoted, CR LF") << "CRLF" << "excel-tab" << "tabs quoted" << NastyRecords();
    // The tab-separated preset has no quote character; it encloses only the fields
    // that need it (a TAB, a quote, a line break, a carriage return, a comment
    // character at the start of a line).
    Records withReturn = NastyRecords();
    withReturn.append({"lone\rreturn", "\"Bo\" of Wyn", "a\"\"b", "\"", "2005"});
    withReturn.append({"#1 Champion", "a", "b", "c", "2006"});
    QTest::newRow("tab preset, LF") << "LF" << "excel-tab" << "tab preset" << withReturn;
    QTest::newRow("tab preset, CR LF") << "CRLF" << "excel-tab" << "tab preset" << NastyRecords();
    // The import deduces the format from the head of the file: the first enclosed
    // field may come long after it.
    Records late{NastyRecords().first()};
    for (int i = 0; i < 400; ++i)
        late.append({QStringLiteral("Animal %1").arg(i), QStringLiteral("Sire %1").arg(i), "Dam", "", "2000"});
    late += withReturn.mid(1);
    QTest::newRow("tab preset, enclosed fields after the head") << "LF" << "excel-tab" << "tab preset" << late;
}

void CCmnCSVRecordReaderTest::exportReadByPythonAndBack()
{
    // The program writes the records through its text writer; Python reads them as
    // written, and so does the program's own import.
    QFETCH(QString, lineEndings);
    QFETCH(QString, dialect);
    QFETCH(QString, preset);
    QFETCH(Records, records);
    CCmnCSVFormat format;
    format.SetCommaSeparated(preset != QLatin1String("tab preset"));
    if (preset == QLatin1String("tabs quoted"))
        format.chSeparator = QChar(9);
    format.fStripSpaces = false;
    CCmnTextEncoding encoding;
    encoding.charset = QStringLiteral("UTF-8");
    encoding.lineEndings = lineEndings;
    encoding.fBom = true;
    QStringList lines;
    for (const QStringList& record : records)
        lines.append(format.FormatLine(record));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QCOMPARE(CmnWriteTextFile(path, lines, encoding), QString());

    const QByteArray python = RunPython(QString::fromLatin1(kPythonReader), {path, dialect});
    if (python.isNull())
        QSKIP("python3 cannot be run");
    QCOMPARE(FromJson(python), WithLfBreaks(records));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    QCOMPARE(ReadAll(file.readAll(), &error), WithLfBreaks(records));
    QCOMPARE(error, QString());
}

namespace
{
// The values the page states are tried with: a first value that begins with the
// comment character, a TAB, quotes, a line break both ways, a trailing backslash.
const QStringList& PageValues()
{
    static const QStringList values{"#1 Champion", "Tab\there", "say \"hi\"", "first\nsecond", "a\r\nb", "C:\\"};
    return values;
}

// Whether every field of a record is written so that it reads back.
bool AllReadable(const CCmnCSVFormat& format, const QStringList& record)
{
    for (int i = 0; i < record.size(); ++i)
        if (!format.WritesReadably(record.at(i), i == 0))
            return false;
    return true;
}

QString Shown(const CCmnCSVFormat& format, const Records& records)
{
    QStringList shown;
    for (const QStringList& record : records)
        shown += QJsonDocument(QJsonArray::fromStringList(record)).toJson(QJsonDocument::Compact);
    return format.ToString() + QStringLiteral(": ") + shown.join(QStringLiteral(" / "));
}
}

// What the export writes under each state of its Column Formatting page, and the
// values it says cannot be read back: every other value reads back by the program
// and by Python's csv in the matching dialect, and each one it names does not.
void CCmnCSVRecordReaderTest::exportPageStatesReadBack_data()
{
    QTest::addColumn<CCmnCSVFormat>("format");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("problems");
    const QChar none;
    const int ok = CCmnCSVFormat::Write_Readable;

    CCmnCSVFormat tab;
    tab.SetTabSeparated(true);
    QTest::newRow("automatic tab") << tab
                                   << "\"#1 Champion\"\t\"Tab\there\"\t\"say \"\"hi\"\"\"\t\"first\nsecond\"\t\"a\nb\"\tC:\\"
                                   << QList<int>{ok, ok, ok, ok, ok, ok};
    CCmnCSVFormat comma;
    comma.SetCommaSeparated(true);
    QTest::newRow("automatic comma")
        << comma << "\"#1 Champion\",\"Tab\there\",\"say \"\"hi\"\"\",\"first\nsecond\",\"a\nb\",\"C:\\\""
        << QList<int>{ok, ok, ok, ok, ok, ok};
    QTest::newRow("custom: no quote, doubled, commas")
        << PageFormat(',', none, false) << "\"#1 Champion\",Tab\there,\"say \"\"hi\"\"\",\"first\nsecond\",\"a\nb\",C:\\"
        << QList<int>{ok, ok, ok, ok, ok, ok};
    // The custom value Customize starts from: enclosed quotes after a backslash as
    // the radio says; a backslash written bare is an escape to Python's csv.
    QTest::newRow("custom: no quote, escaped with \\")
        << CCmnCSVFormat() << "\"#1 Champion\"\t\"Tab\there\"\t\"say \\\"hi\\\"\"\t\"first\nsecond\"\t\"a\nb\"\tC:\\"
        << QList<int>{ok, ok, ok, ok, ok, CCmnCSVFormat::Write_Backslash};
    QTest::newRow("custom: quote, escaped with \\")
        << PageFormat('\t', '"', true)
        << "\"#1 Champion\"\t\"Tab\there\"\t\"say \\\"hi\\\"\"\t\"first\nsecond\"\t\"a\nb\"\t\"C:\\\""
        << QList<int>{ok, ok, ok, ok, ok, CCmnCSVFormat::Write_EndsInBackslash};
    QTest::newRow("custom: apostrophes, doubled, semicolons")
        << PageFormat(';', '\'', false) << "'#1 Champion';'Tab\there';'say \"hi\"';'first\nsecond';'a\nb';'C:\\'"
        << QList<int>{ok, ok, ok, ok, ok, ok};
    QTest::newRow("custom: a letter as quote")
        << PageFormat(',', 'a', false)
        << "a#1 Chaampiona,aTaab\therea,asaay \"hi\"a,afirst\nseconda,aaa\nba,aC:\\a"
        << QList<int>{ok, ok, ok, ok, ok, ok};
    const int split = CCmnCSVFormat::Write_QuoteIsSeparator;
    QTest::newRow("custom: quote same as separator")
        << PageFormat(',', ',', false) << ",#1 Champion,,,Tab\there,,,say \"hi\",,,first\nsecond,,,a\nb,,,C:\\,"
        << QList<int>{split, split, split, split, split, split};
    QTest::newRow("custom: double quote as separator, no quote")
        << PageFormat('"', none, false) << "\"#1 Champion\"\"Tab\there\"\"say \"\"hi\"\"\"\"\"first\nsecond\"\"\"a\nb\"\"C:\\"
        << QList<int>{split, ok, split, split, split, ok};
    QTest::newRow("custom: quote same as comment character")
        << PageFormat('\t', '#', false) << "###1 Champion#\t#Tab\there#\t#say \"hi\"#\t#first\nsecond#\t#a\nb#\t#C:\\#"
        << QList<int>{CCmnCSVFormat::Write_CommentLine, ok, ok, ok, ok, ok};
    const int backslash = CCmnCSVFormat::Write_Backslash;
    QTest::newRow("custom: backslash as separator, escaped with \\")
        << PageFormat('\\', none, true)
        << "\"#1 Champion\"\\Tab\there\\\"say \\\"hi\\\"\"\\\"first\nsecond\"\\\"a\nb\"\\\"C:\\\""
        << QList<int>{backslash, backslash, backslash, backslash, backslash, CCmnCSVFormat::Write_EndsInBackslash};
}

void CCmnCSVRecordReaderTest::exportPageStatesReadBack()
{
    QFETCH(CCmnCSVFormat, format);
    QFETCH(QString, line);
    QFETCH(QList<int>, problems);
    const QStringList& values = PageValues();
    QCOMPARE(format.FormatLine(values), line);
    QList<int> found;
    QList<CReadBack> cases;
    for (int i = 0; i < values.size(); ++i)
    {
        found.append(format.WriteProblem(values.at(i), i == 0));
        cases.append(CReadBack{format, RecordOf(values.at(i), i == 0), {}, {}, false});
    }
    QCOMPARE(found, problems);
    QTemporaryDir dir;
    if (!ReadBack(cases, dir))
        QSKIP("python3 cannot be run");
    for (int i = 0; i < cases.size(); ++i)
    {
        const CReadBack& c = cases.at(i);
        const QStringList& record = c.records.first();
        // A value beside one that does not read back proves nothing either way.
        bool fNeighboursReadable = true;
        for (int j = 0; j < record.size(); ++j)
            if (record.at(j) != values.at(i) && !format.WritesReadably(record.at(j), j == 0))
                fNeighboursReadable = false;
        if (!fNeighboursReadable)
            continue;
        const QString shown = Shown(format, c.records) + QStringLiteral(" read as ") + Shown(format, c.byProgram)
                              + QStringLiteral(" and by Python as ") + Shown(format, c.byPython);
        QVERIFY2(c.ReadsBack() == (problems.at(i) == CCmnCSVFormat::Write_Readable), qPrintable(shown));
    }
}

// Every format the page can be set to, with values that hold what matters: every
// record whose values the export writes without a word reads back by the program
// and by Python's csv as it was written, and every value it names does not (one
// named for a backslash still reads back by the program, as the warning says).
void CCmnCSVRecordReaderTest::exportKeepsEveryPromise()
{
    const QStringList values{"plain", "Smith, John", "Tab\there", "say \"hi\"", "\"", "\"\"", "first\nsecond",
                             "a\r\nb", "lone\rreturn", "#1 Champion", "#", "C:\\", "a\\b", "\\\"x\\\"", "\\",
                             "O'Brien", "'", "semi;colon", "", "  padded  ", "box", "x", "a#b"};
    QList<CReadBack> cases;
    for (const QChar separator : {QChar(','), QChar('\t'), QChar(';'), QChar(' '), QChar('"'), QChar('\''), QChar('\\'),
                                  QChar('#'), QChar('x')})
    {
        QList<QChar> quotes{QChar(), QChar('"'), QChar('\''), QChar('x'), QChar('#'), QChar('\\')};
        if (!quotes.contains(separator))
            quotes.append(separator);
        for (const QChar quote : qAsConst(quotes))
            for (const bool fBackslash : {false, true})
                for (const bool fStrip : {true, false})
                {
                    const CCmnCSVFormat format = PageFormat(separator, quote, fBackslash, fStrip);
                    CReadBack promised{format, {}, {}, {}, false};
                    for (const QString& value : values)
                        for (const bool fFirst : {true, false})
                        {
                            const Records record = RecordOf(value, fFirst);
                            if (AllReadable(format, record.first()))
                                promised.records += record;
                            else if (format.WritesReadably(value, fFirst) == false)
                            {
                                // Named: alone in a file, beside values that read back.
                                bool fNeighboursReadable = true;
                                const QStringList& fields = record.first();
                                for (int j = 0; j < fields.size(); ++j)
                                    if (fields.at(j) != value && !format.WritesReadably(fields.at(j), j == 0))
                                        fNeighboursReadable = false;
                                if (fNeighboursReadable)
                                    cases.append(CReadBack{format, record, {}, {}, false});
                            }
                        }
                    if (!promised.records.isEmpty())
                        cases.append(promised);
                }
    }
    QTemporaryDir dir;
    if (!ReadBack(cases, dir))
        QSKIP("python3 cannot be run");
    QStringList faults;
    for (const CReadBack& c : qAsConst(cases))
    {
        const bool fPromised = c.records.size() > 1 || AllReadable(c.format, c.records.first());
        // The warning for a backslash says that this program reads the value back:
        // only readers that take every backslash for an escape do not.
        bool fProgramPromised = false;
        if (!fPromised)
        {
            const QStringList& fields = c.records.first();
            for (int j = 0; j < fields.size(); ++j)
                if (c.format.WriteProblem(fields.at(j), j == 0) == CCmnCSVFormat::Write_Backslash)
                    fProgramPromised = true;
        }
        if (c.ReadsBack() == fPromised && (!fProgramPromised || c.byProgram == c.Written()))
            continue;
        // The first record that reads otherwise, by either reader.
        const Records written = c.Written();
        int i = 0;
        while (i < written.size() && written.at(i) == c.byProgram.value(i) && written.at(i) == c.byPython.value(i))
            ++i;
        const int at = qMin(i, written.size() - 1);
        faults += (fPromised ? QStringLiteral("promised: ") : QStringLiteral("named: "))
                  + Shown(c.format, {c.records.at(at)}) + QStringLiteral(" read as ")
                  + Shown(c.format, {c.byProgram.value(at)}) + QStringLiteral(" and by Python as ")
                  + Shown(c.format, {c.byPython.value(at)});
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults; ")
                                          + faults.mid(0, 8).join(QStringLiteral("\n"))));
}

VORLIN_TEST_MAIN(CCmnCSVRecordReaderTest)
#include "CmnCSVRecordReaderTest.moc"

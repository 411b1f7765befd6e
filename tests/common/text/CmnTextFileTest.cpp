// The text reader and writer and the whole-file functions: byte-exact output,
// lines across the 10,000-byte chunks, errors and damaged input.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextFile.h"
#include "common/text/CmnTextReader.h"
#include "common/text/CmnTextWriter.h"

namespace
{
// Parses the rows' "charset,line endings,mark flag" texts, as in "UTF-16LE,LF,1", into an encoding
// through FromString. An unknown charset such as NOPE-1 gets through here and is reported only
// when a reader or writer opens with it.
CCmnTextEncoding Encoding(const QString& text)
{
    CCmnTextEncoding encoding;
    encoding.FromString(text);
    return encoding;
}

// fViews: the lines read as views, which copy only lines that run over a chunk's end.
QStringList ReadAll(const QByteArray& bytes, const CCmnTextEncoding& encoding, QString* error = nullptr,
                    bool fViews = false)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextReader reader;
    // Open returns an error text, empty on success. The loop below runs only when it is empty, so
    // a failed open yields no lines and hands its text to *error when asked.
    const QString message = reader.Open(encoding, &buffer, nullptr);
    if (error)
        *error = message;
    QStringList lines;
    // One buffer serves every view read. A line that runs over a chunk's end is copied into it, so
    // it has to live until toString has made the line's own copy.
    QString storage;
    while (message.isEmpty() && reader.HasMore())
        lines.append(fViews ? reader.ReadLineView(&storage, -1, nullptr).toString() : reader.ReadLine());
    return lines;
}

// A file that cannot be opened yields a marker text instead of bytes, so it shows up as a mismatch
// in the byte comparisons rather than as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}
}

// Qt Test runs the private slots in the order they are declared. Each X_data slot supplies the
// named rows that X then reads with QFETCH.
class CCmnTextFileTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void writerBytes_data();
    void writerBytes();
    void writerErrors();

    void readerLines_data();
    void readerLines();
    void readerAcrossChunks_data();
    void readerAcrossChunks();
    void readerLineLimit_data();
    void readerLineLimit();
    void readerEveryLineFeedEnds_data();
    void readerEveryLineFeedEnds();
    void readerMarksUndecodableLines_data();
    void readerMarksUndecodableLines();
    void readerUnknownCodec();
    void readerOnString();
    void readerSurvivesDamagedBytes();

    void readWholeFiles_data();
    void readWholeFiles();
    void readFileFailures();
    void writeAndAppendFiles();
    void suffixedFiles();

    void commentAndContinuationLines_data();
    void commentAndContinuationLines();
    void fileErrorTexts_data();
    void fileErrorTexts();

private:
    // Holds the files that the file tests write. It is shared by every test in the class and
    // removed with the fixture.
    QTemporaryDir m_dir;
};

void CCmnTextFileTest::initTestCase()
{
    // If the folder could not be made, every test that writes into it would fail for the same
    // reason. Checking here stops the run at that cause.
    QVERIFY(m_dir.isValid());
}

void CCmnTextFileTest::writerBytes_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // A line that holds an LF is written as two lines, each with the chosen ending, after the
    // three mark bytes.
    QTest::newRow("UTF-8, CRLF, mark") << "UTF-8,CRLF,1" << QStringList{"a\nb"} << QByteArray::fromHex("efbbbf610d0a620d0a");
    QTest::newRow("UTF-8, LF, no mark") << "UTF-8,LF,0" << QStringList{QString::fromUtf8("é")} << QByteArray::fromHex("c3a90a");
    QTest::newRow("UTF-8, CR") << "UTF-8,cr,0" << QStringList{"a", "b"} << QByteArray("a\rb\r");
    QTest::newRow("UTF-16, CR, mark") << "UTF-16,CR,1" << QStringList{"a"} << QByteArray::fromHex("fffe61000d00");
    QTest::newRow("UTF-16LE, LF, mark") << "UTF-16LE,LF,1" << QStringList{"a", "b"} << QByteArray::fromHex("fffe61000a0062000a00");
    QTest::newRow("UTF-16LE, no mark") << "UTF-16LE,CRLF,0" << QStringList{"a"} << QByteArray::fromHex("61000d000a00");
    QTest::newRow("UTF-16BE, CRLF, mark") << "UTF-16BE,CRLF,1" << QStringList{"a"} << QByteArray::fromHex("feff0061000d000a");
    // With "UTF16-BE", with no dash after UTF, nothing is written before the text even with the
    // flag set, while "UTF-16BE" in the row above writes its mark.
    QTest::newRow("UTF16-BE writes no mark") << "UTF16-BE,LF,1" << QStringList{"a"} << QByteArray::fromHex("0061000a");
    // Latin-1 has no mark, so the flag writes nothing extra.
    QTest::newRow("Latin-1, mark flag") << "ISO-8859-1,LF,1" << QStringList{QString::fromUtf8("é")} << QByteArray::fromHex("e90a");
    QTest::newRow("Windows-1252") << "Windows-1252,CRLF,1" << QStringList{QString::fromUtf8("€")} << QByteArray::fromHex("800d0a");
    // The locale's character set (UTF-8 in the tests) with the mark flag: its mark,
    // as the export's encoding page shows it.
    QTest::newRow("LOCALE is LF, the locale's mark") << "LOCALE,LOCALE,1" << QStringList{"a"}
                                                      << QByteArray::fromHex("efbbbf610a");
    QTest::newRow("LOCALE without the mark flag") << "LOCALE,LOCALE,0" << QStringList{"a"} << QByteArray("a\n");
    // SYSTEM and LOCALE line endings come out as a lone LF, as in the row above.
    QTest::newRow("SYSTEM is LF") << "UTF-8,SYSTEM,0" << QStringList{"a"} << QByteArray("a\n");
    // An ending name the writer does not know falls back to LF instead of failing.
    QTest::newRow("unknown ending is LF") << "UTF-8,MAC,0" << QStringList{"a"} << QByteArray("a\n");
    // A trailing LF inside a line makes an empty extra line, so "a\n" gives two CR LF endings.
    QTest::newRow("LF at the end adds a line") << "UTF-8,CRLF,0" << QStringList{"a\n"} << QByteArray("a\r\n\r\n");
    // Only LF is treated as a break inside a line; a lone CR is written unchanged.
    QTest::newRow("CR passes through") << "UTF-8,LF,0" << QStringList{"a\rb"} << QByteArray("a\rb\n");
    QTest::newRow("empty line") << "UTF-8,CRLF,0" << QStringList{""} << QByteArray("\r\n");
    // Without lines the file still gets the mark, so the mark is written when the writer opens.
    QTest::newRow("no lines, mark only") << "UTF-8,LF,1" << QStringList{} << QByteArray::fromHex("efbbbf");
}

void CCmnTextFileTest::writerBytes()
{
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    // Through a writer on a device...
    QBuffer buffer;
    // The writer is given an already open device and writes into it; the buffer's bytes are
    // compared after Close.
    buffer.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    QCOMPARE(writer.Open(Encoding(encoding), &buffer), QString());
    for (const QString& line : lines)
        QCOMPARE(writer.WriteLine(line), QString());
    QCOMPARE(writer.Close(), QString());
    // Comparing hex text makes a failure print readable bytes instead of raw control characters.
    QCOMPARE(buffer.data().toHex(), bytes.toHex());

    // ... and as a whole file, which reads back as the lines.
    const QString path = m_dir.filePath(QStringLiteral("written.txt"));
    QCOMPARE(CmnWriteTextFile(path, lines, Encoding(encoding)), QString());
    QCOMPARE(ReadFile(path).toHex(), bytes.toHex());
    // The whole-file reader sees every LF written into a line as a break, so the expected lines
    // are the input lines split at LF. For example, "a\n" reads back as "a" and "".
    QStringList expected;
    for (const QString& line : lines)
        expected += line.split(QLatin1Char('\n'));
    bool ok = false;
    // Reads with the row's encoding given, not detected, so the read-back checks the writer
    // against the reader for the same settings.
    QCOMPARE(CmnReadTextFileLines(path, Encoding(encoding), &ok), expected);
    QVERIFY(ok);
}

void CCmnTextFileTest::writerErrors()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CCmnTextWriter writer;
    // The same writer object is opened again later in this test after this failed Open. The
    // message names the charset as it was given.
    QCOMPARE(writer.Open(Encoding(QStringLiteral("NOPE-1,LF,1")), &buffer), QStringLiteral("unknown/invalid codec 'NOPE-1'"));
    QCOMPARE(CmnWriteTextFile(m_dir.filePath(QStringLiteral("x.txt")), {"a"}, Encoding(QStringLiteral("NOPE-1,LF,1"))),
             QStringLiteral("unknown/invalid codec 'NOPE-1'"));

    // The folder does not exist, so opening fails, and the text is the one CmnFileErrorText gives
    // for code 5.
    QCOMPARE(CmnWriteTextFile(m_dir.filePath(QStringLiteral("no/such/folder/x.txt")), {"a"}, CCmnTextEncoding()),
             QStringLiteral("open error (possibly the file does not exist)"));

    // A full disk: a short text fails when it is flushed ("write error"); a long one
    // while it is written, with the device's own reason (a full disk is a resource
    // error to the toolkit).
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    // One byte plus LF stays in the device's buffer until it is flushed, so the failure appears
    // only then, with the text of code 2.
    QCOMPARE(CmnWriteTextFile(QStringLiteral("/dev/full"), {"a"}, Encoding(QStringLiteral("UTF-8,LF,0"))),
             QStringLiteral("write error"));
    // 100,000 characters overflow the buffer, so the device must write while the text is still
    // being written. The failure then carries the device's own reason, the text of code 4.
    QCOMPARE(CmnWriteTextFile(QStringLiteral("/dev/full"), {QString(100000, QLatin1Char('x'))},
                              Encoding(QStringLiteral("UTF-8,LF,0"))),
             QStringLiteral("resource error"));
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered, so the mark that Open writes reaches the full device at once and Open itself
    // reports the failure.
    QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(writer.Open(Encoding(QStringLiteral("UTF-8,LF,1")), &full), QStringLiteral("write error"));
}

void CCmnTextFileTest::readerLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");

    // In CR LF mode a lone CR is dropped from the line, not turned into a break.
    QTest::newRow("CRLF: lone CR disappears") << QByteArray("a\rb\r\n") << "UTF-8,CRLF,0" << QStringList{"ab"};
    QTest::newRow("CRLF: lone LF kept") << QByteArray("a\nb\r\nc") << "UTF-8,CRLF,0" << QStringList{"a\nb", "c"};
    // Of CR CR LF only the last pair is the break; the first CR is dropped as a lone CR.
    QTest::newRow("CRLF: CR CR LF") << QByteArray("a\r\r\nb") << "UTF-8,CRLF,0" << QStringList{"a", "b"};
    // The final lone CR is dropped, but the text after the last break still counts as a line, here
    // an empty one.
    QTest::newRow("CRLF: last CR") << QByteArray("a\r\n\r") << "UTF-8,CRLF,0" << QStringList{"a", ""};
    QTest::newRow("LF: CR kept") << QByteArray("a\r\n") << "UTF-8,LF,0" << QStringList{"a\r"};
    QTest::newRow("CR: LF kept") << QByteArray("a\rb\nc\r") << "UTF-8,CR,0" << QStringList{"a", "b\nc"};
    // A break at the very end adds no empty line after it, while the blank line between two breaks
    // is kept.
    QTest::newRow("blank line kept, none after the last break") << QByteArray("a\n\nb\n\n") << "UTF-8,LF,0"
                                                                << QStringList{"a", "", "b", ""};
    QTest::newRow("no final break") << QByteArray("a\nb") << "UTF-8,LF,0" << QStringList{"a", "b"};
    QTest::newRow("only a break") << QByteArray("\n") << "UTF-8,LF,0" << QStringList{""};
    QTest::newRow("empty") << QByteArray() << "UTF-8,LF,1" << QStringList{};
    QTest::newRow("UTF-8 mark skipped") << QByteArray::fromHex("efbbbf610a") << "UTF-8,LF,1" << QStringList{"a"};
    // With the mark flag set but no mark in the bytes, nothing is skipped and the first bytes stay
    // text.
    QTest::newRow("UTF-8 mark expected, absent") << QByteArray("ab\n") << "UTF-8,LF,1" << QStringList{"ab"};
    // The skipped mark leaves no text, so no line is read, as with empty bytes.
    QTest::newRow("only the mark") << QByteArray::fromHex("efbbbf") << "UTF-8,LF,1" << QStringList{};
    QTest::newRow("UTF-16 mark skipped") << QByteArray::fromHex("fffe61000a006200") << "UTF-16,LF,1" << QStringList{"a", "b"};
    // After the two-byte mark, two zero bytes decode to one NUL character, which is kept as a line
    // of its own.
    QTest::newRow("UTF-16 then zeros") << QByteArray::fromHex("fffe0000") << "UTF-16,LF,1" << QStringList{QString(QChar(0))};
    QTest::newRow("big-endian mark left to the decoder") << QByteArray::fromHex("feff0061000a0062") << "UTF16-BE,LF,1"
                                                         << QStringList{"a", "b"};
    QTest::newRow("Latin-1") << QByteArray::fromHex("e90d0a") << "ISO-8859-1,CRLF,0" << QStringList{QString::fromUtf8("é")};
}

void CCmnTextFileTest::readerLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    QString error;
    // Copies and views must both give the rows' lines. The error must stay empty, since every row
    // uses a known charset.
    QCOMPARE(ReadAll(bytes, Encoding(encoding), &error), lines);
    QCOMPARE(error, QString());
    QCOMPARE(ReadAll(bytes, Encoding(encoding), nullptr, true), lines);
}

void CCmnTextFileTest::readerAcrossChunks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lines");

    // The reader decodes its input in pieces of this many bytes. The rows below place breaks,
    // characters and marks at the seams between pieces.
    const int chunk = CCmnTextReader::kChunkSize;
    // 9,999 bytes of fill, so with 10,000-byte chunks the next byte is the last one of the first
    // chunk.
    const QByteArray fill(chunk - 1, 'x');
    // The CR is byte 9,999, the last of the first chunk, and its LF opens the second chunk. The
    // pair must still read as one break.
    QTest::newRow("CR LF split") << fill + "\r\ny" << "UTF-8,CRLF,0" << QStringList{QString(chunk - 1, 'x'), "y"};
    // In LF mode the same bytes keep the CR as the line's last character.
    QTest::newRow("CR LF split, LF mode") << fill + "\r\ny" << "UTF-8,LF,0"
                                          << QStringList{QString(chunk - 1, 'x') + "\r", "y"};
    // The two bytes of the letter fall into two chunks and must still decode as one character.
    QTest::newRow("character split") << fill + "\xc3\xa9\n" << "UTF-8,LF,0"
                                     << QStringList{QString(chunk - 1, 'x') + QString::fromUtf8("é")};
    // 20,005 bytes with no break span three chunks and must come out as one line.
    QTest::newRow("line over three chunks") << QByteArray(2 * chunk + 5, 'z') + "\nq" << "UTF-8,LF,0"
                                            << QStringList{QString(2 * chunk + 5, 'z'), "q"};
    // With a mark, the first chunk holds 9,997 characters; the mark is skipped once.
    QTest::newRow("mark and split pair") << QByteArray::fromHex("efbbbf") + QByteArray(chunk - 4, 'x') + "\r\n\xef\xbb\xbfy"
                                         << "UTF-8,CRLF,1"
                                         << QStringList{QString(chunk - 4, 'x'), QString(QChar(0xfeff)) + "y"};
    // The two-byte mark plus 4,998 units of two bytes fill bytes 0 to 9,997. The CR unit then
    // fills bytes 9,998 and 9,999, the last two of the first chunk.
    QByteArray utf16 = QByteArray::fromHex("fffe");
    for (int i = 0; i < chunk / 2 - 2; ++i)
        utf16 += QByteArray("w\0", 2);
    utf16 += QByteArray("\r\0\n\0v\0", 6); // the CR ends one chunk, the LF begins the next
    QTest::newRow("UTF-16 pair split") << utf16 << "UTF-16,CRLF,1" << QStringList{QString(chunk / 2 - 2, 'w'), "v"};
}

void CCmnTextFileTest::readerAcrossChunks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    // Lines that run over a chunk's end are copied into the storage for views, so both ways are
    // checked on the same bytes.
    QCOMPARE(ReadAll(bytes, Encoding(encoding)), lines);
    QCOMPARE(ReadAll(bytes, Encoding(encoding), nullptr, true), lines);
}

// A reader of outside files reads lines of at most a few characters here: a longer
// line is cut at the limit and said to be too long (the reader of such a file stops
// there).
void CCmnTextFileTest::readerLineLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    // Each line read, with a "!" after it when it was too long.
    QTest::addColumn<QStringList>("lines");

    // The limit is 4, passed in the test below. A line of exactly 4 characters is not too long.
    QTest::newRow("at the limit") << QByteArray("abcd\nefgh") << "UTF-8,LF,0" << QStringList{"abcd", "efgh"};
    // "abcde" is cut to "abcd" and marked too long. The loop stops there, so "f" is never read.
    QTest::newRow("one over") << QByteArray("ab\nabcde\nf") << "UTF-8,LF,0" << QStringList{"ab", "abcd!"};
    // In CR mode the 10 letters before the first CR are cut after 4.
    QTest::newRow("CR lines") << QByteArray("abcdefghij\rk") << "UTF-8,CR,0" << QStringList{"abcd!"};
    // Carriage returns are dropped, so they do not count.
    QTest::newRow("CR LF: CRs do not count") << QByteArray("ab\r\rcd\r\nxy") << "UTF-8,CRLF,0"
                                             << QStringList{"abcd", "xy"};
    // The lone CR is dropped, which leaves "abcde", five characters, so the cut keeps "abcd".
    QTest::newRow("CR LF: one over") << QByteArray("a\rbcde\r\n") << "UTF-8,CRLF,0" << QStringList{"abcd!"};
    const int chunk = CCmnTextReader::kChunkSize;
    // 9,998 empty lines, then "abcdef" begins two bytes before the first chunk's end. The cut
    // after 4 characters falls in the second chunk.
    QTest::newRow("limit across chunks") << QByteArray(chunk - 2, '\n') + "abcdef" << "UTF-8,LF,0"
                                         << QVector<QString>(chunk - 2).toList() + QStringList{"abcd!"};
}

void CCmnTextFileTest::readerLineLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lines);
    for (const bool fViews : {false, true})
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextReader reader;
        QCOMPARE(reader.Open(Encoding(encoding), &buffer, nullptr), QString());
        QStringList read;
        // The buffer starts out full, and the expected lines show that each read replaces its
        // content instead of adding to it.
        QString line = QStringLiteral("left from before");
        while (reader.HasMore())
        {
            // Starting true shows that the reader also sets the flag to false for a line within
            // the limit.
            bool fTooLong = true;
            const QString text =
                fViews ? reader.ReadLineView(&line, 4, &fTooLong).toString() : (reader.ReadLine(&line, 4, &fTooLong), line);
            read.append(fTooLong ? text + QLatin1Char('!') : text);
            if (fTooLong)
                break;
        }
        QCOMPARE(read, lines);
    }
}

// A file whose lines end both ways (written on two systems): told so, the reader
// ends a line at a lone LF and keeps a lone CR where lines end in CR LF, and drops
// the CR of a CR LF where they end in LF, in copies and views alike, across a chunk's
// end and at the line limit.
void CCmnTextFileTest::readerEveryLineFeedEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("limit"); // -1: none
    // Each line read, with a "!" after it when it was too long.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CRLF: lone LF ends a line") << QByteArray("a\nb\r\nc\n\nd") << "UTF-8,CRLF,0" << -1
                                               << QStringList{"a", "b", "c", "", "d"};
    // CR CR LF keeps the first CR, since only the pair is a break. The CR that ends the file is
    // dropped.
    QTest::newRow("CRLF: lone CR kept") << QByteArray("a\rb\nc\r\r\nd\r") << "UTF-8,CRLF,0" << -1
                                        << QStringList{"a\rb", "c\r", "d"};
    // The lone CR is the last byte of the first chunk. The reader must see that "y", not LF,
    // follows it in the next chunk before keeping it.
    QTest::newRow("CRLF: lone CR at a chunk's end")
        << QByteArray(CCmnTextReader::kChunkSize - 1, 'x') + "\ry\r\n" << "UTF-8,CRLF,0" << -1
        << QStringList{QString(CCmnTextReader::kChunkSize - 1, 'x') + "\ry"};
    // Limit 5: here the kept lone CR counts, so "abcd\re" is cut to "abcd" plus CR, five
    // characters.
    QTest::newRow("CRLF: lone CR at the limit") << QByteArray("abc\rd\r\nabcd\re\r\n") << "UTF-8,CRLF,0" << 5
                                                << QStringList{"abc\rd", "abcd\r!"};
    // The CR left after the last LF makes a line of its own, and it is kept because no LF follows
    // it.
    QTest::newRow("LF: CR before LF belongs to the break") << QByteArray("a\r\nb\nc\rd\n\r") << "UTF-8,LF,0" << -1
                                                          << QStringList{"a", "b", "c\rd", "\r"};
    QTest::newRow("CR: unchanged") << QByteArray("a\nb\rc") << "UTF-8,CR,0" << -1 << QStringList{"a\nb", "c"};
    const int chunk = CCmnTextReader::kChunkSize;
    QTest::newRow("LF: CR and LF in two chunks") << QByteArray(chunk - 1, 'x') + "\r\ny" << "UTF-8,LF,0" << -1
                                                 << QStringList{QString(chunk - 1, 'x'), "y"};
    // The first chunk is all "x", so the break is the first byte of the next chunk.
    QTest::newRow("CRLF: lone LF after a chunk's end") << QByteArray(chunk, 'x') + "\ny" << "UTF-8,CRLF,0" << -1
                                                       << QStringList{QString(chunk, 'x'), "y"};
    // The CR of the break does not count against the limit.
    QTest::newRow("LF: CR LF right after the limit") << QByteArray("abcd\r\nabcde\r\n") << "UTF-8,LF,0" << 4
                                                     << QStringList{"abcd", "abcd!"};
    // A lone LF ends a line at the limit here, so "abcd" is within it and "abcde" is cut.
    QTest::newRow("CRLF: lone LF at the limit") << QByteArray("abcd\nabcde\n") << "UTF-8,CRLF,0" << 4
                                                << QStringList{"abcd", "abcd!"};
}

void CCmnTextFileTest::readerEveryLineFeedEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(int, limit);
    QFETCH(QStringList, lines);
    for (const bool fViews : {false, true})
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextReader reader;
        QCOMPARE(reader.Open(Encoding(encoding), &buffer, nullptr), QString());
        // Switched on after Open and before the first read; the expected lines depend on it.
        reader.SetEveryLineFeedEnds(true);
        QStringList read;
        QString line;
        while (reader.HasMore())
        {
            bool fTooLong = false;
            // The row's limit may be -1, which the rows use for no limit.
            const QString text = fViews ? reader.ReadLineView(&line, limit, &fTooLong).toString()
                                        : (reader.ReadLine(&line, limit, &fTooLong), line);
            read.append(fTooLong ? text + QLatin1Char('!') : text);
            if (fTooLong)
                break;
        }
        QCOMPARE(read, lines);
    }
}

// The lines made of bytes that are not valid in the character set are told apart
// from the others, in copies and views, where the bytes fall in a later chunk of
// the file and where a line runs over a chunk's end; a U+FFFD written in the file
// as a character is no fault.
void CCmnTextFileTest::readerMarksUndecodableLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    // Per line read: whether it did not decode.
    QTest::addColumn<QList<bool>>("undecodable");

    // The lone Latin-1 byte is no valid UTF-8, so only the middle line is marked. The lines around
    // it stay clean.
    QTest::newRow("Latin-1 line in UTF-8") << QByteArray("Name\nRen\xe9" "e\nMax\n") << "UTF-8,LF,0"
                                           << QList<bool>{false, true, false};
    // Three valid bytes that encode U+FFFD decode without fault, so a replacement character alone
    // does not mark a line.
    QTest::newRow("U+FFFD written as UTF-8") << QByteArray("Name\nR\xef\xbf\xbdx\n") << "UTF-8,LF,0"
                                             << QList<bool>{false, false};
    const int chunk = CCmnTextReader::kChunkSize;
    QByteArray late;
    // Nine-byte lines are added until at least 10,100 bytes, which takes 1,123 lines, 10,107
    // bytes. The bad line then lies wholly in the second chunk.
    while (late.size() < chunk + 100)
        late += "12345678\n";
    QTest::newRow("bad byte in a later chunk") << late + "K\xf6nig\nok\n" << "UTF-8,LF,0"
                                               << QVector<bool>(late.size() / 9, false).toList() + QList<bool>{true, false};
    QTest::newRow("bad byte in a line over two chunks")
        << QByteArray(chunk - 2, 'x') + "y\xe9z\nok\n" << "UTF-8,LF,0" << QList<bool>{true, false};
    QTest::newRow("every byte is a character") << QByteArray("Ren\xe9" "e\n") << "ISO-8859-1,LF,0" << QList<bool>{false};
    // A character the file ends in the middle of: a Latin-1 letter as the last byte
    // read as UTF-8, a file cut short, half a UTF-16 unit.
    QTest::newRow("Latin-1 letter as the last byte") << QByteArray("Name\nZo\xe9") << "UTF-8,LF,0"
                                                     << QList<bool>{false, true};
    QTest::newRow("file cut in a character") << QByteArray("Name\nRen\xc3") << "UTF-8,LF,0"
                                             << QList<bool>{false, true};
    // Five bytes: "a", LF, then the one byte of "b" with no second byte, which leaves the last
    // line undecodable.
    QTest::newRow("half a UTF-16 unit at the end") << QByteArray("a\0\n\0b", 5) << "UTF-16LE,LF,0"
                                                   << QList<bool>{false, true};
}

void CCmnTextFileTest::readerMarksUndecodableLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QList<bool>, undecodable);
    for (const bool fViews : {false, true})
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CCmnTextReader reader;
        QCOMPARE(reader.Open(Encoding(encoding), &buffer, nullptr), QString());
        QList<bool> read;
        QString line;
        while (reader.HasMore())
        {
            if (fViews)
                reader.ReadLineView(&line, -1, nullptr);
            else
                reader.ReadLine(&line, -1, nullptr);
            // Read after each line; the flag describes the line just read and is not carried over
            // to the next one.
            read.append(reader.LastLineUndecodable());
        }
        QCOMPARE(read, undecodable);
    }
}

void CCmnTextFileTest::readerUnknownCodec()
{
    QString error;
    // A reader that fails to open returns no lines, and the error names the charset.
    QVERIFY(ReadAll(QByteArray("a\n"), Encoding(QStringLiteral("NOPE-1,LF,1")), &error).isEmpty());
    QCOMPARE(error, QStringLiteral("unknown/invalid codec 'NOPE-1'"));
}

void CCmnTextFileTest::readerOnString()
{
    CCmnTextReader reader;
    // The string's lines come out split at CR LF, with the lone CR between "b" and "c" dropped.
    QCOMPARE(reader.OpenString(2, QStringLiteral("a\r\nb\rc\r\n"), nullptr), QString());
    QStringList lines;
    while (reader.HasMore())
        lines.append(reader.ReadLine());
    QCOMPARE(lines, (QStringList{"a", "bc"}));
    // A read after the last line returns an empty string.
    QCOMPARE(reader.ReadLine(), QString());

    // A reader that was never opened has no lines, and reading from it returns an empty string
    // instead of failing.
    CCmnTextReader unopened;
    QVERIFY(!unopened.HasMore());
    QCOMPARE(unopened.ReadLine(), QString());
}

void CCmnTextFileTest::readerSurvivesDamagedBytes()
{
    // Random bytes in every charset and line-ending mode: lines come out, nothing
    // breaks, every byte is accounted for within a sane number of characters, and
    // the lines read as views are the lines read as copies.
    QRandomGenerator random(20170116);
    // Both spellings of the big-endian name are read, along with multi-byte and locale charsets.
    const QStringList charsets{"UTF-8", "UTF-16", "UTF16-BE", "UTF-16BE", "LOCALE", "ISO-8859-1", "Shift_JIS"};
    for (int round = 0; round < 40; ++round)
    {
        // Up to 29,999 bytes, so an input can span three chunks.
        QByteArray bytes(int(random.bounded(30000)), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        for (const QString& charset : charsets)
            for (const char* endings : {"CR", "LF", "CRLF"})
            {
                CCmnTextEncoding encoding;
                encoding.charset = charset;
                encoding.lineEndings = QLatin1String(endings);
                // The mark flag alternates between rounds, so each input is read with and without
                // mark skipping.
                encoding.fBom = round % 2 == 0;
                int characters = 0;
                const QStringList lines = ReadAll(bytes, encoding);
                for (const QString& line : lines)
                    characters += line.size();
                // A bound on decoded size: no charset may turn one byte into more than two
                // characters.
                QVERIFY(characters <= bytes.size() * 2);
                QCOMPARE(ReadAll(bytes, encoding, nullptr, true), lines);
            }
        CCmnTextEncoding detected;
        detected.DetectFromBytes(bytes);
        // Detection must choose some charset even for random bytes.
        QVERIFY(!detected.charset.isEmpty());
    }
}

void CCmnTextFileTest::readWholeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // These files are read without an encoding, so charset, mark and line endings are detected
    // from the bytes.
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("UTF-16 CRLF") << QByteArray::fromHex("fffe61000d000a00e9000d000a00") << QStringList{"a", QString::fromUtf8("é")};
    QTest::newRow("UTF-8 mark, CR") << QByteArray::fromHex("efbbbf610d620d") << QStringList{"a", "b"};
    QTest::newRow("big-endian") << QByteArray::fromHex("feff0061000a0062000a") << QStringList{"a", "b"};
    // Without a mark and with one CR LF and one lone LF, LF is chosen, so the CR stays in "x\r".
    QTest::newRow("no mark: locale, LF") << QByteArray("x\r\ny\n") << QStringList{"x\r", "y"};
    // Two CR LF against one lone LF makes CR LF the mode. The lone LF then stays inside the last
    // line, giving "z\n".
    QTest::newRow("CRLF majority") << QByteArray("x\r\ny\r\nz\n") << QStringList{"x", "y", "z\n"};
}

void CCmnTextFileTest::readWholeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = m_dir.filePath(QStringLiteral("read.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Raw bytes are written unconverted, so the reader sees exactly the row's bytes.
    file.write(bytes);
    file.close();
    bool ok = false;
    QCOMPARE(CmnReadTextFileLines(path, &ok), lines);
    QVERIFY(ok);
    // The call without the ok flag must give the same lines.
    QCOMPARE(CmnReadTextFileLines(path), lines);
}

void CCmnTextFileTest::readFileFailures()
{
    // Preset to true so that the function has to clear it on failure.
    bool ok = true;
    QVERIFY(CmnReadTextFileLines(m_dir.filePath(QStringLiteral("missing.txt")), &ok).isEmpty());
    QVERIFY(!ok);

    // A file that exists but cannot be decoded is a failure, not an empty success.
    const QString path = m_dir.filePath(QStringLiteral("plain.txt"));
    // The default encoding writes a readable file, so the failure below comes from the codec
    // alone.
    QCOMPARE(CmnWriteTextFile(path, {"a"}, CCmnTextEncoding()), QString());
    ok = true;
    QVERIFY(CmnReadTextFileLines(path, Encoding(QStringLiteral("NOPE-1,LF,0")), &ok).isEmpty());
    QVERIFY(!ok);
}

void CCmnTextFileTest::writeAndAppendFiles()
{
    const QString path = m_dir.filePath(QStringLiteral("log.txt"));
    const CCmnTextEncoding encoding = Encoding(QStringLiteral("UTF-8,CRLF,1"));
    QCOMPARE(CmnWriteTextFile(path, {"one", "two"}, encoding), QString());
    // A second write replaces the content.
    QCOMPARE(CmnWriteTextFile(path, {"1"}, encoding), QString()); // truncates
    QCOMPARE(ReadFile(path), QByteArray("\xef\xbb\xbf" "1\r\n"));
    // Appending keeps the content and writes no second mark into the middle.
    QCOMPARE(CmnAppendTextFile(path, {"2"}, encoding), QString());
    // The mark stays only at the start, and the new line follows the old one's CR LF.
    QCOMPARE(ReadFile(path), QByteArray("\xef\xbb\xbf" "1\r\n2\r\n"));
    // Appending to a new file starts it with the mark.
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.txt"));
    QCOMPARE(CmnAppendTextFile(fresh, {"a"}, encoding), QString());
    QCOMPARE(ReadFile(fresh), QByteArray("\xef\xbb\xbf" "a\r\n"));
}

void CCmnTextFileTest::suffixedFiles()
{
    // The suffix goes before the extension, and the extension is replaced by the given one.
    QCOMPARE(CmnSuffixedFilePath(QStringLiteral("/in/dogs.csv"), QStringLiteral("txt"), QStringLiteral("_wizard")),
             QStringLiteral("/in/dogs_wizard.txt"));
    // A dot in a folder name is no extension: the file name has none, so the new one is just
    // added.
    QCOMPARE(CmnSuffixedFilePath(QStringLiteral("/in.d/dogs"), QStringLiteral("txt"), QStringLiteral("_w")),
             QStringLiteral("/in.d/dogs_w.txt"));
    const QString presets = m_dir.filePath(QStringLiteral("dogs_wizard.txt"));
    QCOMPARE(CmnWriteTextFile(presets, {"# comment", "a", "+b"}, CCmnTextEncoding()), QString());
    // The suffixed file is found from the base path alone. Its lines come back as written, with
    // the comment and continuation lines left in.
    QCOMPARE(CmnReadSuffixedTextFileLines(m_dir.filePath(QStringLiteral("dogs.csv")), QStringLiteral("txt"),
                                          QStringLiteral("_wizard")),
             (QStringList{"# comment", "a", "+b"}));
    // A missing suffixed file gives no lines instead of an error.
    QVERIFY(CmnReadSuffixedTextFileLines(m_dir.filePath(QStringLiteral("cats.csv")), QStringLiteral("txt"),
                                         QStringLiteral("_wizard"))
                .isEmpty());
}

void CCmnTextFileTest::commentAndContinuationLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("withoutComments");
    QTest::addColumn<QStringList>("joined");

    // Only a "#" in the first column makes a comment line; an indented "#" or one later in the
    // line is kept.
    QTest::newRow("comments") << QStringList{"#a", " #b", "", "c#"} << QStringList{" #b", "", "c#"}
                              << QStringList{"#a", " #b", "", "c#"};
    // A "+" in the first column appends the rest of the line to the line before. "+a" has no line
    // before it and stays as "a"; "b", "+c" and "+" join to "bc"; the indented " +d" is its own
    // line.
    QTest::newRow("continuations") << QStringList{"+a", "b", "+c", "+", " +d"} << QStringList{"+a", "b", "+c", "+", " +d"}
                                   << QStringList{"a", "bc", " +d"};
    QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{};
}

void CCmnTextFileTest::commentAndContinuationLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, withoutComments);
    QFETCH(QStringList, joined);
    QCOMPARE(CmnRemoveCommentLines(lines), withoutComments);
    // Joining leaves comment lines alone, as the "comments" row shows.
    QCOMPARE(CmnJoinContinuationLines(lines), joined);
}

void CCmnTextFileTest::fileErrorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // 0 gives an empty text, the same empty text the open and write functions return on success.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "read error";
    QTest::newRow("2") << 2 << "write error";
    QTest::newRow("3") << 3 << "fatal file error";
    QTest::newRow("4") << 4 << "resource error";
    QTest::newRow("5") << 5 << "open error (possibly the file does not exist)";
    QTest::newRow("6") << 6 << "aborted";
    QTest::newRow("7") << 7 << "timeout";
    QTest::newRow("8") << 8 << "unspecified error";
    QTest::newRow("9") << 9 << "failed to delete";
    QTest::newRow("10") << 10 << "failed to rename";
    QTest::newRow("11") << 11 << "file position error";
    QTest::newRow("12") << 12 << "failed to resize";
    QTest::newRow("13") << 13 << "file access error";
    QTest::newRow("14") << 14 << "copy error";
    // Both 15 and -1 fall back to "unknown error".
    QTest::newRow("15") << 15 << "unknown error";
    QTest::newRow("-1") << -1 << "unknown error";
}

void CCmnTextFileTest::fileErrorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CmnFileErrorText(code), text);
}

VORLIN_TEST_MAIN(CCmnTextFileTest)
#include "CmnTextFileTest.moc"

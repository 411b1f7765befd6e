// The reader of the older programs' files: its checksum, the order in which it feeds
// bytes to it, the primitives and their length rules, reads across buffer refills and
// devices that answer short, and what a hostile length or count does.
#include "support/VorlinTest.h"

#include <QTextCodec>

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Blob.h"
#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"

// Each _data slot fills the rows that QTest runs through the slot of the same name. The other
// slots build their input in place, either as literal bytes or through CBioLegacyTestWriter, and
// check the reader's return values together with its Failed, AtEnd and ScopeDepth state.
class CBioLegacyDataImport_StreamReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void checksum_data();
    void checksum();
    void checksumTableDiffersFromKermit();
    void numbersFeedTheirHighByteFirst();
    void numbers();
    void valueAcrossBufferRefill();
    void strings_data();
    void strings();
    void counts_data();
    void counts();
    void datesAndTimes_data();
    void datesAndTimes();
    void scopesNest();
    void twentyFirstScopeFails();
    void shortDeviceAnswersAreAskedAgain();
    void deviceErrorSetsFailed();
    void endRightAfterAChunk();
    void hostileLengthsFailWithoutAllocating_data();
    void hostileLengthsFailWithoutAllocating();
    void composites();
    void decodeText_data();
    void decodeText();
    void timeOfDayMinutes_data();
    void timeOfDayMinutes();
};

// The empty input gives 0. The one-byte rows 0x01 and 0x10 give the same values as table entries 1
// and 16, which checksumTableDiffersFromKermit checks directly.
void CBioLegacyDataImport_StreamReaderTest::checksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("crc");
    QTest::newRow("nothing") << QByteArray() << 0;
    QTest::newRow("0x01") << QByteArray("\x01", 1) << 0x1189;
    QTest::newRow("0x10") << QByteArray("\x10", 1) << 0x1891;
    QTest::newRow("digits") << QByteArray("123456789") << 0x57FF;
}

void CBioLegacyDataImport_StreamReaderTest::checksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, crc);
    // The free function and a reader scope must agree. That shows ReadBytes feeds raw bytes to the
    // scope in file order, with nothing added when the scope starts or ends.
    QCOMPARE(int(BioLegacyCrc16(bytes.constData(), bytes.size())), crc);
    // The same bytes read inside a scope, as raw bytes.
    CBioLegacyTestReader reader(bytes);
    QVERIFY(reader->BeginCrcScope());
    QByteArray read(bytes.size(), '\0');
    QCOMPARE(reader->ReadBytes(read.data(), bytes.size()), qint64(bytes.size()));
    QCOMPARE(int(reader->EndCrcScope()), crc);
}

void CBioLegacyDataImport_StreamReaderTest::checksumTableDiffersFromKermit()
{
    // Only the first seventeen entries are checked. Entry 16 is the one that separates this table
    // from the standard one.
    const quint16* table = BioLegacyCrc16Table();
    // The first sixteen entries are CRC-16/KERMIT's; the seventeenth is not (KERMIT has 0x1081).
    const quint16 kermit[16] = {0x0000, 0x1189, 0x2312, 0x329B, 0x4624, 0x57AD, 0x6536, 0x74BF,
                                0x8C48, 0x9DC1, 0xAF5A, 0xBED3, 0xCA6C, 0xDBE5, 0xE97E, 0xF8F7};
    for (int i = 0; i < 16; ++i)
        QCOMPARE(table[i], kermit[i]);
    QCOMPARE(table[16], quint16(0x1891));
}

// Bytes 34 12 read as a uint16 give 0x1234, so the value is stored low byte first. Yet the scope
// checksum (0x99BF) differs from the one for the same two bytes read raw (0x934A). A number
// therefore feeds its value high byte first, 12 then 34, whatever order the file holds it in.
void CBioLegacyDataImport_StreamReaderTest::numbersFeedTheirHighByteFirst()
{
    {
        CBioLegacyTestReader reader(QByteArray("\x34\x12", 2));
        reader->BeginCrcScope();
        quint16 value;
        QVERIFY(reader->ReadU16(value));
        QCOMPARE(value, quint16(0x1234));
        QCOMPARE(reader->EndCrcScope(), quint16(0x99BF));
    }
    {
        CBioLegacyTestReader reader(QByteArray("\x34\x12", 2));
        reader->BeginCrcScope();
        char raw[2];
        QCOMPARE(reader->ReadBytes(raw, 2), qint64(2));
        QCOMPARE(reader->EndCrcScope(), quint16(0x934A));
    }
    {
        CBioLegacyTestReader reader(QByteArray("\x78\x56\x34\x12", 4));
        reader->BeginCrcScope();
        quint32 value;
        QVERIFY(reader->ReadU32(value));
        QCOMPARE(value, 0x12345678u);
        // For a uint32 read from 78 56 34 12, the scope sees 12 34 56 78, which is the value's
        // bytes from most to least significant.
        QCOMPARE(reader->EndCrcScope(), BioLegacyCrc16("\x12\x34\x56\x78", 4));
    }
    // Outside every scope nothing is fed.
    CBioLegacyTestReader reader(QByteArray("\x34\x12", 2));
    // With no scope open, reading a number leaves RunningCrc at its starting 0.
    quint16 value;
    QVERIFY(reader->ReadU16(value));
    QCOMPARE(reader->RunningCrc(), quint16(0));
}

void CBioLegacyDataImport_StreamReaderTest::numbers()
{
    // The input is FE, then FF FF FF FF, then 05. ReadInt takes four bytes as a signed value, so
    // the FF run reads as -1, and one byte is left over.
    CBioLegacyTestReader reader(QByteArray("\xFE\xFF\xFF\xFF\xFF\x05", 6));
    qint32 signedValue;
    quint8 byte;
    QVERIFY(reader->ReadU8(byte));
    QCOMPARE(byte, quint8(0xFE));
    QVERIFY(reader->ReadInt(signedValue));
    QCOMPARE(signedValue, -1);
    // One byte left: a uint16 cannot be read, and the byte is consumed.
    quint16 word;
    // A uint16 needs two bytes but only 05 is left. The read fails, the byte is still used up, and
    // so the next ReadU8 also fails.
    QVERIFY(!reader->ReadU16(word));
    QVERIFY(reader->AtEnd());
    QVERIFY(!reader->ReadU8(byte));
}

void CBioLegacyDataImport_StreamReaderTest::valueAcrossBufferRefill()
{
    const int block = CBioLegacyDataImport_StreamReader::BufferSize;
    // With BufferSize - 1 filler bytes first, the uint16 straddles the first refill: its low byte
    // ends the first buffer and its high byte starts the next. After the skip, the position is
    // BufferSize - 1 + 2 + BufferSize - 3 = 2 * BufferSize - 2, so the uint32 also spans the
    // second refill.
    QByteArray bytes(block - 1, '\x7F');
    bytes.append("\x34\x12", 2);
    bytes.append(QByteArray(block - 3, '\x7F'));
    bytes.append("\x78\x56\x34\x12", 4);
    CBioLegacyTestReader reader(bytes);
    for (int i = 0; i < block - 1; ++i)
    {
        quint8 byte;
        QVERIFY(reader->ReadU8(byte));
    }
    reader->BeginCrcScope();
    quint16 word;
    QVERIFY(reader->ReadU16(word));
    QCOMPARE(word, quint16(0x1234));
    // The checksum matches the one in numbersFeedTheirHighByteFirst. Splitting the value across
    // buffers must not change the byte order fed to the scope.
    QCOMPARE(reader->EndCrcScope(), quint16(0x99BF));
    QByteArray skipped;
    QVERIFY(reader->ReadBlock(skipped, block - 3));
    quint32 dword;
    QVERIFY(reader->ReadU32(dword));
    QCOMPARE(dword, 0x12345678u);
    // The word's storage is reused as the target for the byte. The read must fail because the
    // input is used up.
    QVERIFY(!reader->ReadU8(*reinterpret_cast<quint8*>(&word)));
}

void CBioLegacyDataImport_StreamReaderTest::strings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("failedFlag");
    QTest::addColumn<int>("length");

    // A length byte of up to 0xFE is the length itself. 0xFF escapes to a uint16 length, such as
    // 05 00 giving 5. The uint16 0xFFFE is refused, and it is the only row here that sets Failed.
    // 0xFFFF escapes further to a uint32: 40 42 0F 00 is 1,000,000 and is accepted, while
    // 1,000,001 is refused without setting Failed.
    QTest::newRow("empty") << QByteArray(1, '\0') << true << false << 0;
    QTest::newRow("254 bytes") << (QByteArray("\xFE", 1) + QByteArray(254, 'a')) << true << false << 254;
    QTest::newRow("uint16 length") << QByteArray("\xFF\x05\x00hello", 8) << true << false << 5;
    QTest::newRow("0xFFFE marker") << QByteArray("\xFF\xFE\xFF", 3) << false << true << 0;
    QTest::newRow("uint32 of 1,000,000")
        << (QByteArray("\xFF\xFF\xFF\x40\x42\x0F\x00", 7) + QByteArray(1000000, 'b')) << true << false << 1000000;
    QTest::newRow("uint32 above 1,000,000")
        << (QByteArray("\xFF\xFF\xFF\x41\x42\x0F\x00", 7) + QByteArray(1000001, 'b')) << false << false << 0;
    // The length is 5 and all five bytes are used, but the text stops at the NUL, so "AB\0CD"
    // becomes "AB" with size 2.
    QTest::newRow("cut at the first NUL") << QByteArray("\x05" "AB\0CD", 6) << true << false << 2;
    QTest::newRow("shorter than its length") << QByteArray("\x05" "AB", 3) << false << false << 0;
}

void CBioLegacyDataImport_StreamReaderTest::strings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(bool, failedFlag);
    QFETCH(int, length);
    CBioLegacyTestReader reader(bytes);
    // The text starts as "previous", so a successful read is seen to replace it rather than append
    // to it.
    QByteArray text("previous");
    QCOMPARE(reader->ReadString(text), ok);
    QCOMPARE(reader->Failed(), failedFlag);
    if (ok)
        QCOMPARE(text.size(), length);
    if (QByteArray(QTest::currentDataTag()) == "cut at the first NUL")
        QCOMPARE(text, QByteArray("AB"));
}

void CBioLegacyDataImport_StreamReaderTest::counts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    // A count is a uint16, and here 0xFFFE is an ordinary value, unlike for string lengths. Only
    // 0xFFFF escapes to a uint32: 00 00 01 00 gives 0x10000. The last row stops two bytes into
    // that uint32 and must fail.
    QTest::newRow("small") << QByteArray("\x34\x12", 2) << true << 0x1234;
    QTest::newRow("0xFFFE is a count") << QByteArray("\xFE\xFF", 2) << true << 0xFFFE;
    QTest::newRow("escalated") << QByteArray("\xFF\xFF\x00\x00\x01\x00", 6) << true << 0x10000;
    QTest::newRow("escalation cut short") << QByteArray("\xFF\xFF\x00\x00", 4) << false << 0;
}

void CBioLegacyDataImport_StreamReaderTest::counts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, count);
    CBioLegacyTestReader reader(bytes);
    qint32 read = 0;
    QCOMPARE(reader->ReadCount(read), ok);
    if (ok)
        QCOMPARE(read, count);
}

void CBioLegacyDataImport_StreamReaderTest::datesAndTimes_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("values");

    // Dates and optional numbers start with a version byte, which must be 0, and a presence byte,
    // which must be 0 or 1. A present date holds a little-endian uint16 year (D3 07 is 2003), a
    // month byte and a day byte. A year of 0 gives 0/0/0 whatever the month and day say.
    QTest::newRow("date absent") << "date" << QByteArray("\x00\x00", 2) << true << QList<int>{0, 0, 0};
    QTest::newRow("date") << "date" << QByteArray("\x00\x01\xD3\x07\x03\x0F", 6) << true << QList<int>{2003, 3, 15};
    QTest::newRow("date of year 0") << "date" << QByteArray("\x00\x01\x00\x00\x03\x0F", 6) << true
                                    << QList<int>{0, 0, 0};
    QTest::newRow("date presence 2") << "date" << QByteArray("\x00\x02", 2) << false << QList<int>{};
    QTest::newRow("date version 1") << "date" << QByteArray("\x01\x00", 2) << false << QList<int>{};
    QTest::newRow("number absent") << "number" << QByteArray("\x00\x00", 2) << true << QList<int>{0, 0};
    // A present number is an int32, so FB FF FF FF is -5 with present set to 1.
    QTest::newRow("number") << "number" << QByteArray("\x00\x01\xFB\xFF\xFF\xFF", 6) << true << QList<int>{-5, 1};
    QTest::newRow("number presence 3") << "number" << QByteArray("\x00\x03", 2) << false << QList<int>{};
    // A stored time is minutes plus one, with 0 meaning none (-1). So 1 is midnight and 1440 (A0
    // 05) is 1439. 1441 is refused, yet the output is already 1440 when the read returns false.
    QTest::newRow("time 0 is none") << "time" << QByteArray("\x00\x00", 2) << true << QList<int>{-1};
    QTest::newRow("time 1 is midnight") << "time" << QByteArray("\x01\x00", 2) << true << QList<int>{0};
    QTest::newRow("time 1440") << "time" << QByteArray("\xA0\x05", 2) << true << QList<int>{1439};
    QTest::newRow("time 1441") << "time" << QByteArray("\xA1\x05", 2) << false << QList<int>{1440};
}

void CBioLegacyDataImport_StreamReaderTest::datesAndTimes()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QList<int>, values);
    CBioLegacyTestReader reader(bytes);
    if (what == QLatin1String("date"))
    {
        // The date starts as 9/9/9 and the number as 9 with present set, so the absent rows prove
        // that both are reset to zeros.
        BioLegacyDate date{9, 9, 9};
        QCOMPARE(reader->ReadDate(date), ok);
        if (ok)
            QCOMPARE((QList<int>{date.year, date.month, date.day}), values);
    }
    else if (what == QLatin1String("number"))
    {
        BioLegacyOptionalInt number{9, true};
        QCOMPARE(reader->ReadOptionalInt(number), ok);
        if (ok)
            QCOMPARE((QList<int>{number.value, int(number.present)}), values);
    }
    else
    {
        qint32 minutes = 7;
        QCOMPARE(reader->ReadTimeOfDay(minutes), ok);
        // This check runs even when the read fails, which is how the 1441 row shows the value left
        // behind.
        QCOMPARE(minutes, values.value(0));
    }
}

void CBioLegacyDataImport_StreamReaderTest::scopesNest()
{
    // Bytes read in an inner scope count only there; the inner checksum read after it
    // counts in the outer scope.
    CBioLegacyTestWriter w;
    // After each EndScope the writer stores that scope's checksum as a uint16, which the reader
    // reads back as stored.
    w.BeginScope();
    w.U16(0xABCD);
    w.BeginScope();
    w.U32(42);
    w.EndScope();
    w.U8(7);
    w.EndScope();
    CBioLegacyTestReader reader(w.bytes);
    quint16 word, stored;
    quint32 dword;
    quint8 byte;
    QVERIFY(reader->BeginCrcScope());
    QVERIFY(reader->ReadU16(word));
    QVERIFY(reader->BeginCrcScope());
    QVERIFY(reader->ReadU32(dword));
    const quint16 inner = reader->EndCrcScope();
    QVERIFY(reader->ReadU16(stored));
    QCOMPARE(stored, inner);
    QVERIFY(reader->ReadU8(byte));
    const quint16 outer = reader->EndCrcScope();
    QVERIFY(reader->ReadU16(stored));
    QCOMPARE(stored, outer);
    // Reading both checksums must leave every scope closed.
    QCOMPARE(reader->ScopeDepth(), 0);
}

void CBioLegacyDataImport_StreamReaderTest::twentyFirstScopeFails()
{
    // MaxScopes is 20, as the depth check below shows. Opening one more fails, sets Failed and
    // leaves the depth unchanged.
    CBioLegacyTestReader reader(QByteArray(4, '\x01'));
    for (int i = 0; i < CBioLegacyDataImport_StreamReader::MaxScopes; ++i)
        QVERIFY(reader->BeginCrcScope());
    QVERIFY(!reader->BeginCrcScope());
    QVERIFY(reader->Failed());
    QCOMPARE(reader->ScopeDepth(), 20);
    // Closing 25 times when only 20 scopes are open stops at depth 0 without going below it.
    for (int i = 0; i < 25; ++i)
        reader->EndCrcScope();
    QCOMPARE(reader->ScopeDepth(), 0);
}

void CBioLegacyDataImport_StreamReaderTest::shortDeviceAnswersAreAskedAgain()
{
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append(char(i * 7));
    // The device hands out the 1000 bytes a few at a time, with 3 as its answer size. The reader
    // must keep asking until a 999-byte ReadBytes is filled.
    CBioLegacyTrickleDevice device(bytes, 3);
    CBioLegacyDataImport_StreamReader reader(&device);
    quint8 first;
    QVERIFY(reader.ReadU8(first));
    reader.BeginCrcScope();
    QByteArray rest(999, '\0');
    QCOMPARE(reader.ReadBytes(rest.data(), 999), qint64(999));
    QCOMPARE(rest, bytes.mid(1));
    QCOMPARE(reader.EndCrcScope(), BioLegacyCrc16(bytes.constData() + 1, 999));
    // Running out of input after a short-answering device sets AtEnd but not Failed.
    QVERIFY(!reader.ReadU8(first));
    QVERIFY(reader.AtEnd());
    QVERIFY(!reader.Failed());
}

void CBioLegacyDataImport_StreamReaderTest::deviceErrorSetsFailed()
{
    // The device holds only two bytes and then errors, so a uint32 read reaches the error. Failed
    // is set while AtEnd stays false, which keeps a device error apart from a clean end.
    CBioLegacyFailingDevice device(QByteArray("\x01\x02", 2));
    CBioLegacyDataImport_StreamReader reader(&device);
    quint32 value;
    QVERIFY(!reader.ReadU32(value));
    QVERIFY(reader.Failed());
    QVERIFY(!reader.AtEnd());
}

void CBioLegacyDataImport_StreamReaderTest::endRightAfterAChunk()
{
    CBioLegacyTestWriter w;
    w.Blob("packed");
    CBioLegacyTestReader reader(w.bytes);
    CBioLegacyDataImport_Blob blob;
    // The blob ends exactly where the input ends, so the next read must fail as a clean end.
    QVERIFY(blob.Load(*reader));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(blob.Data()), int(blob.Size())), QByteArray("packed"));
    quint8 byte;
    QVERIFY(!reader->ReadU8(byte));
    QVERIFY(reader->AtEnd());
}

void CBioLegacyDataImport_StreamReaderTest::hostileLengthsFailWithoutAllocating_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what");
    // Each row claims far more data than it holds. The string claims 1,000,000 bytes and has 5.
    // The lists claim 0xFFFFFFFF entries through the escaped count. The pairs claim 1,000,000 and
    // have none. The block asks for 2^31 bytes out of 3. The checks require failure and that
    // nothing larger than the input is kept.
    QTest::newRow("string of 1,000,000 in 12 bytes") << QByteArray("\xFF\xFF\xFF\x40\x42\x0F\x00hello", 12) << "string";
    // The 00 after the count is one empty string, so the list holds exactly one entry when the
    // read fails.
    QTest::newRow("4 billion strings") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\x00", 7) << "stringlist";
    QTest::newRow("4 billion names") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\x01", 7) << "namenumbers";
    QTest::newRow("a million pairs of nothing") << QByteArray("\xFF\xFF\x40\x42\x0F\x00", 6) << "pairs";
    QTest::newRow("a block of 2 GB") << QByteArray("xyz") << "block";
}

void CBioLegacyDataImport_StreamReaderTest::hostileLengthsFailWithoutAllocating()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    // On a device that knows its size and on one that does not.
    for (int sequential = 0; sequential < 2; ++sequential)
    {
        // The first pass uses a QBuffer whose size is known. The second uses the trickle device,
        // so the reader cannot rely on a known size to turn down the lengths.
        CBioLegacyTrickleDevice trickle(bytes, 1 << 20);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CBioLegacyDataImport_StreamReader reader(sequential ? static_cast<QIODevice*>(&trickle) : &buffer);
        bool ok = true;
        if (what == QLatin1String("string"))
        {
            QByteArray text;
            ok = reader.ReadString(text);
            QVERIFY(text.size() <= bytes.size());
        }
        else if (what == QLatin1String("stringlist"))
        {
            QList<QByteArray> list;
            ok = reader.ReadStringList(list);
            QCOMPARE(list.size(), 1);
        }
        else if (what == QLatin1String("namenumbers"))
        {
            ok = reader.SkipNameNumberList();
        }
        else if (what == QLatin1String("pairs"))
        {
            BioLegacyStringPairList pairs;
            ok = reader.ReadStringPairList(pairs);
            QVERIFY(pairs.isEmpty());
        }
        else
        {
            QByteArray block;
            ok = reader.ReadBlock(block, qint64(1) << 31);
            QVERIFY(block.size() <= bytes.size());
        }
        QVERIFY(!ok);
    }
}

void CBioLegacyDataImport_StreamReaderTest::composites()
{
    CBioLegacyTestWriter w;
    // A number triple is a uint16 version of 0 followed by three uint32 values. The last uint16 of
    // 1 starts a triple with another version, so SkipNumberTriple must refuse it.
    w.U16(0);
    w.U32(1);
    w.U32(2);
    w.U32(3);
    w.PropertyBlock(0);
    w.PropertyBlock(1);
    // A block whose flag asks for a second pair list.
    w.StringPairList({});
    w.U16(1);
    w.Count(0);
    w.StringPairList({{"a", "b"}, {"c", "d"}});
    w.U16(1); // a triple of another version
    CBioLegacyTestReader reader(w.bytes);
    QVERIFY(reader->SkipNumberTriple());
    QVERIFY(reader->SkipPropertyBlock());
    // FormatLevel is raised before the second and third property blocks are skipped, and those
    // skips must still succeed.
    reader->FormatLevel = 1;
    QVERIFY(reader->SkipPropertyBlock());
    QVERIFY(reader->SkipPropertyBlock());
    QVERIFY(!reader->SkipNumberTriple());

    CBioLegacyTestWriter pairs;
    pairs.StringPairList({{"User Text 1", "Breeder"}});
    pairs.Count(1000001);
    CBioLegacyTestReader pairReader(pairs.bytes);
    // ReadStringPairList appends to what the list already holds, so the list ends with two pairs
    // and the read pair is last.
    BioLegacyStringPairList list{{"kept", "first"}};
    QVERIFY(pairReader->ReadStringPairList(list));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.last().second, QByteArray("Breeder"));
    // A count of 1,000,001 is refused, the same limit that applies to string lengths.
    QVERIFY(!pairReader->ReadStringPairList(list));
}

void CBioLegacyDataImport_StreamReaderTest::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    // With flag 1, a group from { to the next } is removed. An unclosed { and a lone } are kept as
    // they are. Groups do not nest, so "{a{b}c}" loses "{a{b}" and keeps "c}".
    QTest::newRow("escape inside a word") << QByteArray("Ch{\\b}ampion") << 1 << "Champion";
    QTest::newRow("short escape") << QByteArray("Rex{x}s") << 1 << "Rexs";
    QTest::newRow("unclosed, kept") << QByteArray("abc{def") << 1 << "abc{def";
    QTest::newRow("unclosed after an escape") << QByteArray("{b}Rex {x") << 1 << "Rex {x";
    QTest::newRow("closing brace alone") << QByteArray("a}b") << 1 << "a}b";
    QTest::newRow("groups do not nest") << QByteArray("{a{b}c}") << 1 << "c}";
    // With flag 0 the braces are left alone. Each row is decoded with Windows-1252, where 0xEB
    // becomes ë and 0x80 becomes €.
    QTest::newRow("kept without the flag") << QByteArray("Ch{\\b}ampion") << 0 << "Ch{\\b}ampion";
    QTest::newRow("Windows-1252") << QByteArray("Zo\xEB \x80") << 0 << QString::fromUtf8("Zoë €");
}

void CBioLegacyDataImport_StreamReaderTest::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, flags);
    QFETCH(QString, text);
    QCOMPARE(BioLegacyDecodeText(bytes, QTextCodec::codecForName("Windows-1252"), flags), text);
}

void CBioLegacyDataImport_StreamReaderTest::timeOfDayMinutes_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QByteArray>("error");
    // The hour must be 0 to 23 and the minute 0 to 59. The result is hour * 60 + minute, so 23:59
    // gives 1439.
    QTest::newRow("last minute") << 23 << 59 << 1439 << QByteArray();
    QTest::newRow("hour 24") << 24 << 0 << -1 << QByteArray("Invalid hour");
    QTest::newRow("minute 60") << 5 << 60 << -1 << QByteArray("Invalid minute");
    QTest::newRow("negative hour") << -1 << 0 << -1 << QByteArray("Invalid hour");
}

void CBioLegacyDataImport_StreamReaderTest::timeOfDayMinutes()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, minutes);
    QFETCH(QByteArray, error);
    // The result starts at -1, so the error rows show it is not written on failure and the message
    // names the field that was out of range.
    int result = -1;
    QByteArray message;
    QCOMPARE(BioLegacyTimeOfDayMinutes(result, hour, minute, &message), error.isEmpty());
    QCOMPARE(result, minutes);
    QCOMPARE(message, error);
    // A null message pointer is accepted and gives the same return value.
    QCOMPARE(BioLegacyTimeOfDayMinutes(result, hour, minute, nullptr), error.isEmpty());
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_StreamReaderTest)
#include "BioLegacyDataImport_StreamReaderTest.moc"

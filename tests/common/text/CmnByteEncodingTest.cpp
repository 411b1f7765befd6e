/*
 * Checks the byte and text encoding helpers, mostly through data-driven rows. Line-ending codes
 * map to characters and names, and charset names to codec names and byte-order marks. The CRC-32
 * register can be carried across calls, and hex pairs and hex strings convert both ways.
 * Percent-encoding of text and zeroing a range of memory are checked too. Each _data slot builds
 * the rows, and its partner fetches one row at a time and compares the helper's output with it.
 */
#include "support/VorlinTest.h"

#include "common/text/CmnByteEncoding.h"
#include "common/text/CmnLineEnding.h"

class CmnByteEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    void lineEndings_data();
    void lineEndings();
    void charsets_data();
    void charsets();
    void crc32_data();
    void crc32();
    void crc32InPieces();
    void hexPairs();
    void bytesToHex();
    void hexToBytes_data();
    void hexToBytes();
    void percentEncode_data();
    void percentEncode();
    void zeroMemory();
};

// Codes 0, 1 and 2 give CR, LF and CR+LF. Any other code, above or below that range, falls back to
// LF in both characters and name.
void CmnByteEncodingTest::lineEndings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("name");
    QTest::newRow("CR") << 0 << "\r" << "CR";
    QTest::newRow("LF") << 1 << "\n" << "LF";
    QTest::newRow("CR LF") << 2 << "\r\n" << "CR+LF";
    QTest::newRow("unknown 5") << 5 << "\n" << "LF";
    QTest::newRow("unknown -1") << -1 << "\n" << "LF";
}

void CmnByteEncodingTest::lineEndings()
{
    QFETCH(int, code);
    QFETCH(QString, chars);
    QFETCH(QString, name);
    QCOMPARE(CmnLineEndingChars(code), chars);
    QCOMPARE(CmnLineEndingName(code), name);
}

// Only the exact upper-case names are recognised. "UTF-16" and "UNICODE" both map to the
// little-endian codec, but only "UTF-16" gets a mark. Lower-case names pass through unchanged with
// no mark, as do Latin-1 and the empty name.
void CmnByteEncodingTest::charsets_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("codecName");
    QTest::addColumn<QByteArray>("bom");
    QTest::newRow("UTF-8") << "UTF-8" << "UTF-8" << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("UTF-16BE") << "UTF-16BE" << "UTF-16BE" << QByteArray("\xFE\xFF");
    QTest::newRow("UTF-16LE") << "UTF-16LE" << "UTF-16LE" << QByteArray("\xFF\xFE");
    QTest::newRow("UTF-16") << "UTF-16" << "UTF-16LE" << QByteArray("\xFF\xFE");
    QTest::newRow("UNICODE") << "UNICODE" << "UTF-16LE" << QByteArray();
    QTest::newRow("lower case is another name") << "utf-16" << "utf-16" << QByteArray();
    QTest::newRow("utf-8 lower case") << "utf-8" << "utf-8" << QByteArray();
    QTest::newRow("Latin-1") << "ISO-8859-1" << "ISO-8859-1" << QByteArray();
    QTest::newRow("empty") << "" << "" << QByteArray();
}

void CmnByteEncodingTest::charsets()
{
    QFETCH(QString, charset);
    QFETCH(QString, codecName);
    QFETCH(QByteArray, bom);
    QCOMPARE(CmnUtf16CodecName(charset), codecName);
    QCOMPARE(CmnCharsetByteOrderMark(charset), bom);
}

void CmnByteEncodingTest::crc32_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("check");
    QTest::newRow("check value") << QByteArray("123456789") << quint32(0xCBF43926);
    QTest::newRow("empty") << QByteArray() << quint32(0);
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << quint32(0xD202EF8D);
    QTest::newRow("fox") << QByteArray("The quick brown fox jumps over the lazy dog") << quint32(0x414FA339);
}

// CmnCrc32Update neither starts nor ends with an inversion: callers seed it with all ones and
// invert the result, so empty input gives ~0xFFFFFFFF = 0. The QByteArray and pointer-with-length
// overloads must agree on every row.
void CmnByteEncodingTest::crc32()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, check);
    QCOMPARE(~CmnCrc32Update(bytes, 0xFFFFFFFFu), check);
    QCOMPARE(~CmnCrc32Update(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()), 0xFFFFFFFFu),
             check);
}

void CmnByteEncodingTest::crc32InPieces()
{
    // The register is not inverted between calls, so a buffer can be checked piece by piece.
    const QByteArray all("123456789");
    const quint32 partial = CmnCrc32Update(all.left(4), 0xFFFFFFFFu);
    QCOMPARE(~CmnCrc32Update(all.mid(4), partial), quint32(0xCBF43926));
    // A zero length with a null pointer returns the register unchanged.
    QCOMPARE(CmnCrc32Update(nullptr, 0, 0x12345678u), quint32(0x12345678u));
}

// Output digits are lower-case, high nibble first (0xA5 → 'a', '5'). Input digits may be in either
// case, even mixed within one pair ('c', 'D' → 0xCD).
void CmnByteEncodingTest::hexPairs()
{
    QChar high;
    QChar low;
    CmnByteToHexPair(0xA5, &high, &low);
    QCOMPARE(high, QChar('a'));
    QCOMPARE(low, QChar('5'));
    CmnByteToHexPair(0x0F, &high, &low);
    QCOMPARE(QString(high) + low, QString("0f"));
    QCOMPARE(CmnHexPairToByte('F', 'f'), uchar(0xFF));
    QCOMPARE(CmnHexPairToByte('0', '9'), uchar(0x09));
    QCOMPARE(CmnHexPairToByte('c', 'D'), uchar(0xCD));
    // Every byte comes back through its own pair.
    for (int byte = 0; byte < 256; ++byte) {
        CmnByteToHexPair(uchar(byte), &high, &low);
        QCOMPARE(int(CmnHexPairToByte(high, low)), byte);
    }
}

void CmnByteEncodingTest::bytesToHex()
{
    // Two lower-case digits per byte, in byte order. The UTF-8 bytes of "é" give "c3a9".
    QCOMPARE(CmnBytesToHex(QByteArray("\x00\x0F\xA5\xFF", 4)), QString("000fa5ff"));
    QCOMPARE(CmnBytesToHex(QByteArray()), QString(""));
    QCOMPARE(CmnBytesToHex(QString::fromUtf8("é").toUtf8()), QString("c3a9"));
}

// Pairs are read from the start, and a trailing unpaired character is dropped, so a single
// character gives no bytes.
void CmnByteEncodingTest::hexToBytes_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray four("\x00\x0F\xA5\xFF", 4);
    QTest::newRow("upper case") << "000FA5FF" << four;
    QTest::newRow("lower case") << "000fa5ff" << four;
    QTest::newRow("odd last character ignored") << "000fa5ff1" << four;
    QTest::newRow("one character") << "a" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void CmnByteEncodingTest::hexToBytes()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CmnHexToBytes(hex), bytes);
}

// Letters, digits and "-._~" are kept. Every other character, including blank, "/", "%" and "+",
// becomes "%" plus upper-case hex of each UTF-8 byte ("é" → C3 A9 → "%C3%A9"), unlike the
// lower-case digits of CmnBytesToHex.
void CmnByteEncodingTest::percentEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank, slash and accent") << QString::fromUtf8("a b/é") << "a%20b%2F%C3%A9";
    QTest::newRow("unreserved kept") << "Az09-._~" << "Az09-._~";
    QTest::newRow("reserved encoded") << "?&=#%+" << "%3F%26%3D%23%25%2B";
    QTest::newRow("empty") << "" << "";
}

void CmnByteEncodingTest::percentEncode()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CmnPercentEncode(text), expected);
}

// Exactly the given count of bytes from the pointer is zeroed, leaving the bytes on either side,
// and a count of 0 writes nothing.
void CmnByteEncodingTest::zeroMemory()
{
    char block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CmnZeroMemory(block + 2, 4);
    const char expected[8] = {1, 2, 0, 0, 0, 0, 7, 8};
    QCOMPARE(QByteArray(block, 8), QByteArray(expected, 8));
    CmnZeroMemory(block, 0);
    QCOMPARE(block[0], char(1));
}

VORLIN_TEST_MAIN(CmnByteEncodingTest)
#include "CmnByteEncodingTest.moc"

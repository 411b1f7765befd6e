/*
 * Gathers byte-level helpers: charset name and byte-order-mark lookups, a table-driven CRC-32,
 * lowercase hex conversion in both directions, percent encoding and memory zeroing. The 256-entry
 * CRC table is computed at compile time and shared by both CmnCrc32Update overloads, the
 * byte-array one forwarding to the pointer one.
 */
#include "common/text/CmnByteEncoding.h"

#include <QUrl>

#include <array>
#include <cstring>

namespace
{
constexpr std::array<quint32, 256> MakeCrc32Table()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> s_crc32Table = MakeCrc32Table();

// Maps '0'–'9' to 0–9, 'A'–'F' to 10–15 and 'a'–'f' to 10–15 by subtracting from the character
// code; example: 'B' is 66, below 97, so 66 − 55 = 11.
int HexValue(QChar ch)
{
    const int code = ch.unicode();
    if (code < 65)
        return code - 48;
    if (code < 97)
        return code - 55;
    return code - 87;
}
} // namespace

QString CmnUtf16CodecName(const QString& charset)
{
    // Bare "UNICODE" and "UTF-16" are taken as little-endian; other names pass through unchanged.
    if (charset == QLatin1String("UNICODE") || charset == QLatin1String("UTF-16"))
        return QStringLiteral("UTF-16LE");
    return charset;
}

QByteArray CmnCharsetByteOrderMark(const QString& charset)
{
    if (charset == QLatin1String("UTF-8"))
        return QByteArray("\xEF\xBB\xBF", 3);
    if (charset == QLatin1String("UTF-16BE"))
        return QByteArray("\xFE\xFF", 2);
    // Plain "UTF-16" gets the little-endian mark, matching CmnUtf16CodecName; every other charset,
    // "UNICODE" included, gets none.
    if (charset == QLatin1String("UTF-16LE") || charset == QLatin1String("UTF-16"))
        return QByteArray("\xFF\xFE", 2);
    return QByteArray();
}

// No initial or final inversion happens here: the given crc is continued, so feeding two chunks in
// turn gives the same value as feeding them joined.
quint32 CmnCrc32Update(const uchar* data, std::size_t length, quint32 crc)
{
    for (std::size_t i = 0; i < length; ++i)
        crc = s_crc32Table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc;
}

quint32 CmnCrc32Update(const QByteArray& bytes, quint32 crc)
{
    return CmnCrc32Update(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<std::size_t>(bytes.size()), crc);
}

void CmnByteToHexPair(uchar byte, QChar* high, QChar* low)
{
    static const char digits[] = "0123456789abcdef";
    if (high)
        *high = QLatin1Char(digits[byte >> 4]);
    if (low)
        *low = QLatin1Char(digits[byte & 0x0F]);
}

uchar CmnHexPairToByte(QChar high, QChar low)
{
    return static_cast<uchar>((HexValue(high) * 16 + HexValue(low)) & 0xFF);
}

QString CmnBytesToHex(const QByteArray& bytes)
{
    // Each byte becomes two lowercase digits, high nibble first: 0xA5 gives "a5".
    QString result(bytes.size() * 2, Qt::Uninitialized);
    QChar* out = result.data();
    for (const char byte : bytes) {
        CmnByteToHexPair(static_cast<uchar>(byte), out, out + 1);
        out += 2;
    }
    return result;
}

QByteArray CmnHexToBytes(const QString& hex)
{
    // Digits are read in pairs; an odd trailing digit is ignored.
    QByteArray result(hex.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < result.size(); ++i)
        result[i] = static_cast<char>(CmnHexPairToByte(hex.at(2 * i), hex.at(2 * i + 1)));
    return result;
}

QString CmnPercentEncode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void CmnZeroMemory(void* block, std::size_t count)
{
    // A null block or a zero count does nothing.
    if (block && count > 0)
        std::memset(block, 0, count);
}

#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstddef>

// Byte encodings: charset names and byte-order marks, the CRC-32 checksum,
// hexadecimal and percent-encoded text, and the zeroing of a memory block.

// ---- Charsets (names compared exactly, with case) ------------------------

// "UTF-16LE" for "UNICODE" and "UTF-16"; any other name unchanged.
QString CmnUtf16CodecName(const QString& charset);
// EF BB BF for "UTF-8", FE FF for "UTF-16BE", FF FE for "UTF-16LE" and "UTF-16",
// nothing for any other name.
QByteArray CmnCharsetByteOrderMark(const QString& charset);

// ---- CRC-32 ------------------------------------------------------------

// The CRC-32 register (reflected polynomial 0xEDB88320) after the bytes. The
// register is not inverted here: the usual check value of a buffer is
// ~CmnCrc32Update(data, length, 0xFFFFFFFF).
quint32 CmnCrc32Update(const uchar* data, std::size_t length, quint32 crc);
quint32 CmnCrc32Update(const QByteArray& bytes, quint32 crc);

// ---- Hexadecimal and percent-encoded text --------------------------------

// The two lower-case hexadecimal digits of the byte, high nibble first.
void CmnByteToHexPair(uchar byte, QChar* high, QChar* low);
// The byte of two hexadecimal digits (either case). Other characters are not
// rejected; they give meaningless bytes.
uchar CmnHexPairToByte(QChar high, QChar low);
// Two lower-case digits per byte.
QString CmnBytesToHex(const QByteArray& bytes);
// One byte per pair of characters; an odd last character is ignored.
QByteArray CmnHexToBytes(const QString& hex);
// The UTF-8 bytes of the text with everything but the unreserved characters
// (letters, digits, "-", ".", "_", "~") written as "%XX" (RFC 3986).
QString CmnPercentEncode(const QString& text);

// ---- Memory ------------------------------------------------------------

void CmnZeroMemory(void* block, std::size_t count);

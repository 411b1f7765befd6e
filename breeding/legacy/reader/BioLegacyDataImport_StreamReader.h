#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

class QIODevice;
class QTextCodec;

// A date as the older programs store it; year 0 means no date, and then all three are 0.
struct BioLegacyDate
{
    qint32 year = 0;
    qint32 month = 0;
    qint32 day = 0;
};

// A number that may be absent.
struct BioLegacyOptionalInt
{
    qint32 value = 0;
    bool present = false;
};

// (name, value) pairs of Windows-1252 byte strings, in file order.
typedef QList<QPair<QByteArray, QByteArray>> BioLegacyStringPairList;

// The 16-bit checksum of the older programs' files. It starts at 0, has no final XOR and
// runs through a table whose first sixteen entries are those of CRC-16/KERMIT but whose
// other entries are not: the published KERMIT table gives other values.
const quint16* BioLegacyCrc16Table();
quint16 BioLegacyCrc16(const void* data, qint64 size, quint16 crc = 0);
inline quint16 BioLegacyCrc16Update(quint16 crc, quint8 byte)
{
    return quint16((crc >> 8) ^ BioLegacyCrc16Table()[(crc ^ byte) & 0xFF]);
}

// Texts of the older files are Windows-1252 byte strings. A QByteArray keeps its bytes
// followed by a NUL; these set its length and hand out its bytes.
char* BioLegacyByteStringResize(QByteArray& text, int length);
// Sets the length to n, or with n = -1 to the position of the first NUL.
void BioLegacyByteStringSetLength(QByteArray& text, int length);
// Writable bytes with room for index n.
char* BioLegacyByteStringData(QByteArray& text, int index);

// Flag bit 0 of BioLegacyDecodeText: drop the formatting escapes, each "{" up to and
// including the next "}" (a "{" without a later "}" is kept with the rest of the text).
enum : int
{
    BioLegacyDecode_StripEscapes = 1
};
// The text of the byte string through the codec (Latin-1 when there is none).
QString BioLegacyDecodeText(const QByteArray& text, QTextCodec* codec, int flags);

// hour * 60 + minute for an hour below 24 and a minute below 60; otherwise false, with
// "Invalid hour" or "Invalid minute" in the error text when one is given.
bool BioLegacyTimeOfDayMinutes(int& minutes, int hour, int minute, QByteArray* error);

// The one reader of the older programs' files: little-endian primitives over an opened
// device, read through a 128 KB buffer, with a running checksum kept in nested scopes.
// Every read answers false (or a short count) when the data ends or is malformed; the
// reader only moves forward. Numbers are fed to the checksum most significant byte
// first, raw blocks and string bytes in file order.
//
// Counts and lengths come from an unknown file: before anything is allocated for
// them they are compared with the bytes the device still holds (BytesLeft), so a
// hostile count fails at once instead of asking for memory the file cannot fill.
class CBioLegacyDataImport_StreamReader
{
public:
    enum : int
    {
        BufferSize = 0x20000,
        MaxScopes = 20,
        MaxStringLength = 1000000
    };

    explicit CBioLegacyDataImport_StreamReader(QIODevice* device);
    ~CBioLegacyDataImport_StreamReader();
    CBioLegacyDataImport_StreamReader(const CBioLegacyDataImport_StreamReader&) = delete;
    CBioLegacyDataImport_StreamReader& operator=(const CBioLegacyDataImport_StreamReader&) = delete;

    // 1 when the document's version is above 1, else 0; set by the document load.
    qint32 FormatLevel = 0;

    bool ReadU8(quint8& value);
    bool ReadU8NoCrc(quint8& value);
    bool ReadU16(quint16& value);
    bool ReadU32(quint32& value);
    bool ReadInt(qint32& value);
    // A uint16; 0xFFFF is followed by a uint32 that is the count.
    bool ReadCount(qint32& count);
    // A length (uint8; 255 escalates to uint16, whose 0xFFFF escalates to uint32 of at
    // most 1,000,000; 0xFFFE is malformed and sets the failed flag), then the bytes;
    // the content ends at the first NUL.
    bool ReadString(QByteArray& text);
    // Up to n bytes; answers how many arrived. A device that answers with fewer bytes
    // is asked again until it reports the end of the data or an error.
    qint64 ReadBytes(void* destination, qint64 n);
    bool ReadStringList(QList<QByteArray>& list);
    bool ReadDate(BioLegacyDate& date);
    bool ReadOptionalInt(BioLegacyOptionalInt& value);
    // A uint16 v; the result is v - 1 (-1 for none); true only when v < 1441.
    bool ReadTimeOfDay(qint32& minutes);
    bool Refill();

    // Scopes nest up to 20 deep; a 21st sets the failed flag and answers false.
    bool BeginCrcScope();
    quint16 EndCrcScope();

    // Version 0 and three uint32, dropped.
    bool SkipNumberTriple();
    // A count of at most 1,000,000, then that many pairs of strings, appended.
    bool ReadStringPairList(BioLegacyStringPairList& list);
    // A count, then {string, uint32} that many times, dropped.
    bool SkipNameNumberList();
    // A pair list; from format level 1 on also a uint16 flag, a name-number list and,
    // when the flag is set, a second pair list. Dropped.
    bool SkipPropertyBlock();
    // A record-number list chunk, dropped.
    bool SkipRecordList();

    // n bytes into the array, which grows as they arrive; false without reading when
    // the device cannot hold n more bytes.
    bool ReadBlock(QByteArray& out, qint64 n);
    // The bytes still to be read: what the buffer holds plus what the device has after
    // its position. A sequential device does not know; it answers a very large number
    // and the reads grow their storage as the bytes arrive.
    qint64 BytesLeft() const;
    // Whether n more bytes can still be there.
    bool CanHold(qint64 n) const { return n >= 0 && n <= BytesLeft(); }

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_atEnd; }
    int ScopeDepth() const { return m_scopeDepth; }
    quint16 RunningCrc() const { return m_crc; }

private:
    bool TakeByte(quint8& value);
    void Feed(quint8 byte)
    {
        if (m_scopeDepth > 0)
            m_crc = BioLegacyCrc16Update(m_crc, byte);
    }
    void FeedBlock(const uchar* data, qint64 n);

    qint32 m_scopeDepth = 0;
    quint16 m_savedCrcs[MaxScopes] = {};
    quint16 m_crc = 0;
    qint32 m_bufferSize = BufferSize;
    QIODevice* m_device = nullptr;
    const uchar* m_cursor = nullptr;
    const uchar* m_end = nullptr;
    uchar* m_buffer = nullptr;
    bool m_atEnd = false;
    bool m_failed = false;
};

/*
 * Implements the buffered reader of the older programs' files, along with helpers for a
 * table-driven 16-bit checksum, byte strings, text decoding and time-of-day checks. Each primitive
 * takes its bytes through TakeByte, which refills the buffer from the device when it runs dry. The
 * primitive then feeds those bytes to the running checksum, but only while a scope is open. Large
 * reads skip the buffer and go straight from the device into the caller's storage. Once the end
 * flag or the failed flag is set, the device is not asked for more data.
 */
#include "BioLegacyDataImport_StreamReader.h"

#include <QIODevice>
#include <QTextCodec>

#include <cstring>
#include <limits>

#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"

namespace
{
// The sixteen values the older programs' table is built from.
const quint16 g_crcNibbles[16] = {0x0000, 0x1189, 0x2312, 0x329B, 0x4624, 0x57AD, 0x6536, 0x74BF,
                                  0x8C48, 0x9DC1, 0xAF5A, 0xBED3, 0xCA6C, 0xDBE5, 0xE97E, 0xF8F7};

// Built once. Entry i is the nibble value for i's low four bits XORed with the nibble value for
// its high four bits, rotated left by four.
struct CrcTable
{
    quint16 entries[256];
    CrcTable()
    {
        for (int i = 0; i < 256; ++i)
        {
            const quint16 high = g_crcNibbles[i >> 4];
            // Rotating left by four keeps all sixteen bits: the top nibble moves to the bottom.
            const quint16 rotated = quint16((high << 4) | (high >> 12));
            entries[i] = quint16(g_crcNibbles[i & 0x0F] ^ rotated);
        }
    }
};

// Reads of unknown size grow their storage in steps of this size.
const qint64 g_blockStep = 1 << 20;
}

const quint16* BioLegacyCrc16Table()
{
    // As a function-local static, the table is built on the first call and shared by every later
    // call.
    static const CrcTable table;
    return table.entries;
}

quint16 BioLegacyCrc16(const void* data, qint64 size, quint16 crc)
{
    const quint16* table = BioLegacyCrc16Table();
    const uchar* bytes = static_cast<const uchar*>(data);
    // Each byte XORs with the low byte of crc to pick an entry, while the high byte shifts down.
    // Size 0 answers crc unchanged, and passing in an earlier result continues a checksum across
    // pieces.
    for (qint64 i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table[(crc ^ bytes[i]) & 0xFF]);
    return crc;
}

char* BioLegacyByteStringResize(QByteArray& text, int length)
{
    // A negative length gives an empty array. The returned pointer can change when the array is
    // resized again.
    text.resize(qMax(0, length));
    return text.data();
}

void BioLegacyByteStringSetLength(QByteArray& text, int length)
{
    // Any negative length truncates at the first NUL, not only -1. Without a NUL the array stays
    // as it is.
    if (length < 0)
    {
        const int nul = text.indexOf('\0');
        if (nul >= 0)
            text.truncate(nul);
        return;
    }
    text.resize(length);
}

char* BioLegacyByteStringData(QByteArray& text, int index)
{
    // The array only grows; one already longer keeps its length. Example: size 3 with index 5
    // becomes size 6.
    if (text.size() <= index)
        text.resize(index + 1);
    return text.data();
}

QString BioLegacyDecodeText(const QByteArray& text, QTextCodec* codec, int flags)
{
    const QString decoded = codec ? codec->toUnicode(text) : QString::fromLatin1(text);
    // Without the flag, or with no brace at all, the decoded text is returned unchanged.
    if (!(flags & BioLegacyDecode_StripEscapes) || !decoded.contains(QLatin1Char('{')))
        return decoded;
    QString result;
    result.reserve(decoded.size());
    int from = 0;
    // Each pass copies the text before the next "{" and skips through the first "}" after it. So
    // "ab{x}cd{e" gives "abcd{e", and "{a{b}c}" gives "c}", because the first "}" closes the
    // escape.
    while (from < decoded.size())
    {
        const int open = decoded.indexOf(QLatin1Char('{'), from);
        if (open < 0)
        {
            result += decoded.midRef(from);
            break;
        }
        result += decoded.midRef(from, open - from);
        const int close = decoded.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
        {
            // Not an escape: a brace without its end is the breeder's own text.
            result += decoded.midRef(open);
            break;
        }
        from = close + 1;
    }
    return result;
}

bool BioLegacyTimeOfDayMinutes(int& minutes, int hour, int minute, QByteArray* error)
{
    // The unsigned casts turn negative values into huge ones, so one comparison rejects values
    // that are too small or too large. Example: 7 and 30 give 450.
    if (unsigned(hour) < 24 && unsigned(minute) < 60)
    {
        minutes = hour * 60 + minute;
        return true;
    }
    // On failure, minutes is left unchanged. When both values are invalid, the hour message is
    // used.
    if (error)
        BioLegacySetErrorText(*error, unsigned(hour) < 24 ? "Invalid minute" : "Invalid hour");
    return false;
}

CBioLegacyDataImport_StreamReader::CBioLegacyDataImport_StreamReader(QIODevice* device) : m_device(device)
{
    // A file smaller than the buffer gets a buffer of its size: reading it is the same.
    if (device && !device->isSequential())
        m_bufferSize = int(qBound<qint64>(1, device->size() - device->pos(), BufferSize));
    // A null or sequential device keeps the full BufferSize. Example: 5,000 bytes left gives a
    // 5,000-byte buffer, and none left gives 1.
    m_buffer = new uchar[size_t(m_bufferSize)];
    // Cursor equal to end marks an empty buffer, so the first TakeByte calls Refill before it
    // returns anything.
    m_cursor = m_buffer + m_bufferSize;
    m_end = m_cursor;
}

CBioLegacyDataImport_StreamReader::~CBioLegacyDataImport_StreamReader()
{
    delete[] m_buffer;
}

bool CBioLegacyDataImport_StreamReader::Refill()
{
    // Once the end or a failure has been seen, the device is never asked again.
    if (m_atEnd || m_failed || m_bufferSize < 1 || !m_device)
        return false;
    // A short read is kept: end marks how many bytes arrived, and the next Refill comes only after
    // they are used up.
    const qint64 got = m_device->read(reinterpret_cast<char*>(m_buffer), m_bufferSize);
    if (got < 0)
    {
        m_failed = true;
        return false;
    }
    if (got == 0)
    {
        m_atEnd = true;
        return false;
    }
    m_cursor = m_buffer;
    m_end = m_buffer + got;
    return true;
}

bool CBioLegacyDataImport_StreamReader::TakeByte(quint8& value)
{
    // Takes the byte without feeding the checksum; each caller feeds bytes in the order its format
    // needs.
    if (m_cursor == m_end && !Refill())
        return false;
    value = *m_cursor++;
    return true;
}

void CBioLegacyDataImport_StreamReader::FeedBlock(const uchar* data, qint64 n)
{
    if (m_scopeDepth > 0)
        m_crc = BioLegacyCrc16(data, n, m_crc);
}

bool CBioLegacyDataImport_StreamReader::ReadU8(quint8& value)
{
    quint8 b;
    if (!TakeByte(b))
        return false;
    Feed(b);
    value = b;
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadU8NoCrc(quint8& value)
{
    // The byte is seen by no open scope's checksum.
    return TakeByte(value);
}

bool CBioLegacyDataImport_StreamReader::ReadU16(quint16& value)
{
    quint8 b0, b1;
    // A byte taken before a later one fails is consumed but not fed. Example: bytes 34 12 give
    // 0x1234 and feed 12, then 34.
    if (!TakeByte(b0) || !TakeByte(b1))
        return false;
    Feed(b1);
    Feed(b0);
    value = quint16(b0 | (b1 << 8));
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadU32(quint32& value)
{
    quint8 b[4];
    for (quint8& byte : b)
        if (!TakeByte(byte))
            return false;
    // Fed from the last byte to the first, so the checksum sees the number most significant byte
    // first.
    for (int i = 3; i >= 0; --i)
        Feed(b[i]);
    value = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadInt(qint32& value)
{
    quint32 raw;
    if (!ReadU32(raw))
        return false;
    // The bits are kept as they are: 0xFFFFFFFF becomes -1.
    value = qint32(raw);
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadCount(qint32& count)
{
    quint16 small;
    if (!ReadU16(small))
        return false;
    // Example: 05 00 is a count of 5. FF FF is followed by four bytes holding the real count,
    // which can read as negative.
    if (small != 0xFFFF)
    {
        count = small;
        return true;
    }
    return ReadInt(count);
}

bool CBioLegacyDataImport_StreamReader::ReadString(QByteArray& text)
{
    quint8 first;
    if (!ReadU8(first))
        return false;
    // Example: 05 means five bytes, FF 20 01 means 288, and FF FF FF is followed by a uint32
    // giving the length.
    qint64 length = first;
    if (first == 255)
    {
        quint16 second;
        if (!ReadU16(second))
            return false;
        length = second;
        if (second == 0xFFFE)
        {
            m_failed = true;
            return false;
        }
        if (second == 0xFFFF)
        {
            quint32 third;
            if (!ReadU32(third) || third > quint32(MaxStringLength))
                return false;
            length = third;
        }
    }
    text.clear();
    // ReadBlock checks the length against the bytes left before it grows the array, and feeds the
    // bytes to the checksum in file order.
    if (!ReadBlock(text, length))
        return false;
    // The stored length still counts any bytes after a NUL: they were read and fed, only dropped
    // from the text.
    BioLegacyByteStringSetLength(text, -1);
    return true;
}

qint64 CBioLegacyDataImport_StreamReader::ReadBytes(void* destination, qint64 n)
{
    if (n <= 0)
        return 0;
    uchar* out = static_cast<uchar*>(destination);
    // Whatever the buffer holds is taken first, so the bytes keep file order.
    const qint64 buffered = qMin<qint64>(n, m_end - m_cursor);
    if (buffered > 0)
    {
        std::memcpy(out, m_cursor, size_t(buffered));
        FeedBlock(m_cursor, buffered);
        m_cursor += buffered;
    }
    qint64 done = buffered;
    // The rest goes straight from the device into the destination; the buffer is empty
    // afterwards, so the next primitive refills.
    while (done < n && !m_atEnd && !m_failed && m_device)
    {
        const qint64 got = m_device->read(reinterpret_cast<char*>(out + done), n - done);
        if (got < 0)
        {
            m_failed = true;
            break;
        }
        if (got == 0)
        {
            m_atEnd = true;
            break;
        }
        // Bytes read straight from the device are fed too, so the checksum comes out the same
        // whether or not they passed through the buffer.
        FeedBlock(out + done, got);
        done += got;
    }
    return done;
}

bool CBioLegacyDataImport_StreamReader::ReadBlock(QByteArray& out, qint64 n)
{
    // Checked before any allocation; this also keeps the final size within what a QByteArray can
    // hold.
    if (n < 0 || n > BytesLeft() || qint64(out.size()) + n > std::numeric_limits<int>::max() - 1)
        return false;
    qint64 remaining = n;
    while (remaining > 0)
    {
        // Growing in steps of at most 1 MB means a sequential device, which reports a huge
        // BytesLeft, only costs memory for bytes that actually arrive. Example: 2.5 MB is read as
        // 1, 1 and 0.5 MB.
        const qint64 step = qMin(remaining, g_blockStep);
        const int old = out.size();
        out.resize(old + int(step));
        const qint64 got = ReadBytes(out.data() + old, step);
        if (got != step)
        {
            // After a short step the array keeps just the bytes that arrived, and the whole read
            // answers false.
            out.resize(old + int(qMax<qint64>(got, 0)));
            return false;
        }
        remaining -= step;
    }
    return true;
}

qint64 CBioLegacyDataImport_StreamReader::BytesLeft() const
{
    const qint64 buffered = m_end - m_cursor;
    // After the end or a failure, only the buffered bytes can still be taken.
    if (!m_device || m_atEnd || m_failed)
        return buffered;
    if (m_device->isSequential())
        return std::numeric_limits<qint64>::max() / 4;
    // The device part never goes negative, even when the position is past the size.
    return buffered + qMax<qint64>(0, m_device->size() - m_device->pos());
}

bool CBioLegacyDataImport_StreamReader::ReadStringList(QList<QByteArray>& list)
{
    qint32 count;
    if (!ReadCount(count))
        return false;
    // The list is emptied only after the count is read. A count that reads as negative is taken as
    // its unsigned value, and strings read before a failure stay in the list.
    list.clear();
    // Grown as the strings arrive: every string takes at least its length byte.
    for (qint64 i = 0; i < qint64(quint32(count)); ++i)
    {
        QByteArray text;
        if (!ReadString(text))
            return false;
        list.append(text);
    }
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadDate(BioLegacyDate& date)
{
    quint8 version, presence;
    if (!ReadU8(version) || version != 0 || !ReadU8(presence))
        return false;
    // The date is reset only after version and presence are read, so a failure before that leaves
    // it as it was.
    date = BioLegacyDate();
    if (presence == 0)
        return true;
    if (presence != 1)
        return false;
    quint16 year;
    quint8 month, day;
    if (!ReadU16(year) || !ReadU8(month) || !ReadU8(day))
        return false;
    // Year 0 leaves the date empty, even though month and day were read and fed.
    if (year != 0)
    {
        date.year = year;
        date.month = month;
        date.day = day;
    }
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadOptionalInt(BioLegacyOptionalInt& value)
{
    quint8 version, presence;
    if (!ReadU8(version) || version != 0 || !ReadU8(presence))
        return false;
    // Presence 0 answers true with an absent value, presence 1 adds an int, and any other presence
    // answers false.
    value = BioLegacyOptionalInt();
    if (presence == 0)
        return true;
    if (presence != 1)
        return false;
    qint32 number;
    if (!ReadInt(number))
        return false;
    value.value = number;
    value.present = true;
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadTimeOfDay(qint32& minutes)
{
    quint16 v;
    if (!ReadU16(v))
        return false;
    // Example: 0 gives -1 (none), 1 gives 0 (midnight) and 1440 gives 1439. A value of 1441 or
    // more still writes v - 1 but answers false.
    minutes = qint32(v) - 1;
    return v < 1441;
}

bool CBioLegacyDataImport_StreamReader::BeginCrcScope()
{
    if (m_scopeDepth >= MaxScopes)
    {
        m_failed = true;
        return false;
    }
    // The outer checksum is saved and the new scope starts at 0. Bytes read inside count only
    // toward this scope, because Feed updates only the current value and EndCrcScope restores the
    // saved one.
    m_savedCrcs[m_scopeDepth++] = m_crc;
    m_crc = 0;
    return true;
}

quint16 CBioLegacyDataImport_StreamReader::EndCrcScope()
{
    // With no open scope, the current value is answered and nothing is restored.
    const quint16 result = m_crc;
    if (m_scopeDepth > 0)
        m_crc = m_savedCrcs[--m_scopeDepth];
    return result;
}

bool CBioLegacyDataImport_StreamReader::SkipNumberTriple()
{
    quint16 version;
    quint32 number;
    // Fourteen bytes in all: the uint16 version, then three uint32.
    if (!ReadU16(version) || version != 0)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!ReadU32(number))
            return false;
    return true;
}

bool CBioLegacyDataImport_StreamReader::ReadStringPairList(BioLegacyStringPairList& list)
{
    qint32 count;
    // Compared as unsigned, so a count that reads as negative is rejected too. Pairs are appended
    // to what the list already holds, and pairs read before a failure stay.
    if (!ReadCount(count) || quint32(count) > 1000000u)
        return false;
    for (qint32 i = 0; i < count; ++i)
    {
        QByteArray name, value;
        if (!ReadString(name) || !ReadString(value))
            return false;
        list.append(qMakePair(name, value));
    }
    return true;
}

bool CBioLegacyDataImport_StreamReader::SkipNameNumberList()
{
    qint32 count;
    if (!ReadCount(count))
        return false;
    // The count has no bound here; the loop ends at the first entry that fails to read.
    for (qint64 i = 0; i < qint64(quint32(count)); ++i)
    {
        QByteArray name;
        quint32 number;
        if (!ReadString(name) || !ReadU32(number))
            return false;
    }
    return true;
}

bool CBioLegacyDataImport_StreamReader::SkipPropertyBlock()
{
    BioLegacyStringPairList pairs;
    if (!ReadStringPairList(pairs))
        return false;
    // Below format level 1, the block is just the pair list.
    if (FormatLevel < 1)
        return true;
    quint16 flag;
    if (!ReadU16(flag) || !SkipNameNumberList())
        return false;
    if (flag != 0)
    {
        // A second pair list replaces the first; both are dropped when the block returns.
        pairs.clear();
        return ReadStringPairList(pairs);
    }
    return true;
}

/*
 * Reads and holds two kinds of raw byte storage from the legacy stream. The blob is a checksummed
 * chunk whose bytes can be searched and patched as little-endian int32 words; it grows through
 * Reserve and is refilled by AssignBytes, which AssignRange and the copy constructor both go
 * through. The byte buffer is a simpler format-1 block with no checksum whose SetSize only
 * reallocates when its capacity is short. Both own their memory through malloc and free.
 */
#include "BioLegacyDataImport_Blob.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

#include "BioLegacyDataImport_StreamReader.h"

CBioLegacyDataImport_Blob::CBioLegacyDataImport_Blob(const CBioLegacyDataImport_Blob& other)
{
    AssignBytes(other.m_data, 0, other.m_size);
}

CBioLegacyDataImport_Blob::~CBioLegacyDataImport_Blob()
{
    Free();
}

void CBioLegacyDataImport_Blob::Free()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

bool CBioLegacyDataImport_Blob::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Emptying first means every early return below, before any allocation, already leaves the
    // blob empty.
    Free();
    quint16 tag, version;
    if (!reader.ReadU16(tag) || tag != 0xFD04 || !reader.ReadU16(version) || version != 0)
        return false;
    if (!reader.BeginCrcScope())
        return false;
    quint32 size;
    // The size must pass CanHold before anything is allocated for it.
    if (!reader.ReadU32(size) || !reader.CanHold(size))
        return false;
    if (size > 0)
    {
        m_data = static_cast<uchar*>(std::malloc(size));
        if (!m_data)
            return false;
        m_capacity = size;
        m_size = size;
        if (reader.ReadBytes(m_data, size) != qint64(size))
        {
            Free();
            return false;
        }
    }
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    // The stored checksum is read outside the scope, so it is not part of what it checks; a reader
    // failure at any earlier point also refuses the chunk.
    if (!reader.ReadU16(stored) || stored != computed || reader.Failed())
    {
        Free();
        return false;
    }
    return true;
}

bool CBioLegacyDataImport_Blob::Reserve(quint32 n)
{
    // For example, capacity 1000, size 1000 and n 50 give a step of 1000 and a capacity of 2000.
    // An empty blob with n 10 gives a step of 10 from the second branch, raised to 128.
    qint64 step = qMin<quint32>(m_capacity, 65536);
    if (step < n)
        step = qint64(m_size) + n - m_capacity;
    const qint64 capacity = qint64(m_capacity) + qMax<qint64>(step, 128);
    // A capacity past the quint32 range is refused before realloc, so m_capacity cannot wrap.
    if (capacity > qint64(0xFFFFFFFFu))
        return false;
    void* grown = std::realloc(m_data, size_t(capacity));
    if (!grown)
        return false;
    m_data = static_cast<uchar*>(grown);
    m_capacity = quint32(capacity);
    return true;
}

void CBioLegacyDataImport_Blob::AssignBytes(const void* source, quint32 offset, quint32 n)
{
    Free();
    if (n == 0)
        return;
    // On an empty blob Reserve yields a capacity of the larger of n and 128. If it fails, the blob
    // stays empty.
    if (!Reserve(n))
        return;
    std::memcpy(m_data, static_cast<const uchar*>(source) + offset, n);
    m_size = n;
}

bool CBioLegacyDataImport_Blob::AssignRange(const CBioLegacyDataImport_Blob& other, quint32 offset, quint32 n)
{
    if (quint64(offset) + n > other.m_size)
        return false;
    // AssignBytes frees this blob's bytes before copying, so reading from itself needs a copy
    // taken first.
    if (&other == this)
    {
        CBioLegacyDataImport_Blob copy(other);
        AssignBytes(copy.m_data, offset, n);
    }
    else
    {
        AssignBytes(other.m_data, offset, n);
    }
    return true;
}

void CBioLegacyDataImport_Blob::TakeFrom(CBioLegacyDataImport_Blob& other)
{
    // Without this check, Free would release the very bytes about to be taken.
    if (&other == this)
        return;
    Free();
    m_data = other.m_data;
    m_size = other.m_size;
    m_capacity = other.m_capacity;
    other.m_data = nullptr;
    other.m_size = 0;
    other.m_capacity = 0;
}

int CBioLegacyDataImport_Blob::WordAt(quint32 i) const
{
    int word;
    // memcpy reads the word without needing m_data to be 4-byte aligned; bytes past the last whole
    // word are never read.
    std::memcpy(&word, m_data + size_t(i) * 4, 4);
    return qFromLittleEndian(word);
}

int CBioLegacyDataImport_Blob::CountInt(int key) const
{
    int count = 0;
    for (quint32 i = 0; i < m_size / 4; ++i)
        if (WordAt(i) == key)
            ++count;
    return count;
}

// Only the first matching word is changed, written back in little-endian order.
bool CBioLegacyDataImport_Blob::ReplaceInt(int key, int value)
{
    for (quint32 i = 0; i < m_size / 4; ++i)
    {
        if (WordAt(i) == key)
        {
            const int stored = qToLittleEndian(value);
            std::memcpy(m_data + size_t(i) * 4, &stored, 4);
            return true;
        }
    }
    return false;
}

bool CBioLegacyDataImport_Blob::ContainsInt(int key) const
{
    return CountInt(key) > 0;
}

CBioLegacyDataImport_ByteBuffer::CBioLegacyDataImport_ByteBuffer(const CBioLegacyDataImport_ByteBuffer& other)
{
    if (SetSize(other.m_size) && other.m_size)
        std::memcpy(m_data, other.m_data, other.m_size);
}

CBioLegacyDataImport_ByteBuffer::~CBioLegacyDataImport_ByteBuffer()
{
    std::free(m_data);
}

bool CBioLegacyDataImport_ByteBuffer::SetSize(quint32 n)
{
    // Growth allocates exactly n bytes and keeps the old contents; shrinking only lowers m_size
    // and keeps the memory.
    if (m_capacity < n)
    {
        uchar* grown = static_cast<uchar*>(std::malloc(n));
        if (!grown)
            return false;
        if (m_size)
            std::memcpy(grown, m_data, m_size);
        std::free(m_data);
        m_data = grown;
        m_capacity = n;
    }
    m_size = n;
    return true;
}

bool CBioLegacyDataImport_ByteBuffer::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 format;
    quint32 size;
    if (!reader.ReadU8(format) || format != 1 || !reader.ReadU32(size) || !reader.CanHold(size))
        return false;
    // The buffer takes the new size before the bytes are read into it.
    if (!SetSize(size))
        return false;
    return size == 0 || reader.ReadBytes(m_data, size) == qint64(size);
}

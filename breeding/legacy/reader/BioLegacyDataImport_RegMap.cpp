/*
 * Keeps one bit per record number in 32-bit words, with a count of present records, an allocation
 * cursor, the last word in use and the highest record. Load fills it from a checksummed chunk,
 * AllocateRecNo takes free numbers from the cursor onward, NextPresent walks the set bits, and the
 * set operations merge two maps. Grow extends the words before any write past the capacity.
 */
#include "BioLegacyDataImport_RegMap.h"

#include "BioLegacyDataImport_BitVector.h"
#include "BioLegacyDataImport_StreamReader.h"

namespace
{
// Entry k has the top k bits of a word set.
quint32 TopBits(int k)
{
    // Example: k = 27 gives ~0x1F = 0xFFFFFFE0, bits 5 to 31; k of 0 and 32 are handled apart
    // since a shift by 32 is undefined.
    return k == 0 ? 0u : k >= 32 ? 0xFFFFFFFFu : ~((1u << (32 - k)) - 1);
}

int LowestSetBit(quint32 word)
{
    // NextPresent calls this only with a nonzero word; it counts the zero bits below the first set
    // one.
    int bit = 0;
    while (!(word & 1u))
    {
        word >>= 1;
        ++bit;
    }
    return bit;
}
}

CBioLegacyDataImport_RegMap::CBioLegacyDataImport_RegMap(const CBioLegacyDataImport_RegMap& other)
{
    CopyFrom(other);
}

CBioLegacyDataImport_RegMap& CBioLegacyDataImport_RegMap::operator=(const CBioLegacyDataImport_RegMap& other)
{
    if (&other != this)
        CopyFrom(other);
    return *this;
}

void CBioLegacyDataImport_RegMap::CopyFrom(const CBioLegacyDataImport_RegMap& other)
{
    // After Grow the capacity can exceed the other map's, so words past its last word are zeroed
    // rather than copied.
    Grow(other.m_lastWord);
    for (int w = 0; w <= m_capacity; ++w)
        m_words[size_t(w)] = w <= other.m_lastWord ? other.m_words[size_t(w)] : 0;
    m_cursor = other.m_cursor;
    m_presentCount = other.m_presentCount;
    m_lastWord = other.m_lastWord;
    m_highestRecord = other.m_highestRecord;
}

void CBioLegacyDataImport_RegMap::Clear(bool releaseStorage)
{
    if (releaseStorage)
    {
        m_words.clear();
        m_words.shrink_to_fit();
        m_capacity = -1;
    }
    else
    {
        // Only words up to m_lastWord can hold bits, so zeroing them empties the map while keeping
        // its storage.
        for (int w = 0; w <= m_lastWord; ++w)
            m_words[size_t(w)] = 0;
    }
    m_cursor = 0;
    m_presentCount = 0;
    m_lastWord = -1;
    m_highestRecord = -1;
}

void CBioLegacyDataImport_RegMap::Grow(int lastWord)
{
    if (m_capacity >= lastWord)
        return;
    // Growth is by at least 2048 words and capped at MaxWord; e.g. from capacity -1 to last word
    // 10 gives min(-1 + 2048, MaxWord) = 2047, that is 2048 words.
    const int capacity = qMin<int>(m_capacity + qMax(2048, lastWord - m_capacity), MaxWord);
    m_words.resize(size_t(capacity) + 1, 0);
    m_capacity = capacity;
}

int CBioLegacyDataImport_RegMap::CountBits() const
{
    const quint8* table = BioLegacyBitCountTable();
    int count = 0;
    for (int w = 0; w <= m_lastWord && w <= m_capacity; ++w)
    {
        const quint32 word = m_words[size_t(w)];
        count += table[word & 0xFF] + table[word >> 8 & 0xFF] + table[word >> 16 & 0xFF] + table[word >> 24];
    }
    return count;
}

void CBioLegacyDataImport_RegMap::ResetCount()
{
    m_presentCount = CountBits();
}

bool CBioLegacyDataImport_RegMap::IsPresent(int recNo) const
{
    if (recNo < 0 || recNo > MaxRecNo || recNo / 32 > m_lastWord || recNo / 32 > m_capacity)
        return false;
    return (m_words[size_t(recNo / 32)] >> (recNo % 32)) & 1u;
}

int CBioLegacyDataImport_RegMap::AllocateRecNo()
{
    // A negative count marks it unknown after a merge, so it is recounted from the bits first.
    if (m_presentCount < 0)
        ResetCount();
    if (m_presentCount >= MaxRecNo + 1)
        return -1;
    int recNo;
    // The search starts at the cursor and wraps from MaxRecNo to 0; e.g. cursor 5 with 5 and 6
    // taken tries 5 and 6, returns 7 and leaves the cursor at 8.
    do
    {
        recNo = m_cursor;
        m_cursor = recNo == MaxRecNo ? 0 : recNo + 1;
        Grow(recNo / 32);
    } while ((m_words[size_t(recNo / 32)] >> (recNo % 32)) & 1u);
    m_words[size_t(recNo / 32)] |= 1u << (recNo % 32);
    ++m_presentCount;
    m_highestRecord = qMax(m_highestRecord, recNo);
    m_lastWord = qMax(m_lastWord, recNo / 32);
    return recNo;
}

int CBioLegacyDataImport_RegMap::NextPresent(int from) const
{
    if (from < 0)
        from = 0;
    // The words end the walk as much as the highest record: a file may claim a highest
    // record beyond the words it holds.
    while (from <= m_highestRecord)
    {
        const int w = from / 32;
        if (w > m_lastWord || w > m_capacity)
            break;
        const int b = from % 32;
        // The mask drops records below from in the first word; e.g. from 37: word 1, b 5, bits 5
        // to 31 kept, so 32 to 36 are skipped.
        const quint32 bits = m_words[size_t(w)] & TopBits(32 - b);
        if (bits)
            return 32 * w + LowestSetBit(bits);
        from = 32 * (w + 1);
    }
    return NoRecord;
}

void CBioLegacyDataImport_RegMap::IntersectWith(const CBioLegacyDataImport_RegMap& other)
{
    if (&other == this)
        return;
    Grow(other.m_lastWord);
    const int last = qMax(m_lastWord, other.m_lastWord);
    for (int w = 0; w <= last; ++w)
    {
        const quint32 mine = w <= m_lastWord ? m_words[size_t(w)] : 0;
        const quint32 theirs = w <= other.m_lastWord ? other.m_words[size_t(w)] : 0;
        m_words[size_t(w)] = mine & theirs;
    }
    m_lastWord = last;
    // m_highestRecord only grows here, so after an intersection it is an upper bound; the count is
    // set to -1 for AllocateRecNo and IsConsistent to recount.
    m_highestRecord = qMax(m_highestRecord, other.m_highestRecord);
    m_cursor = 0;
    m_presentCount = -1;
}

void CBioLegacyDataImport_RegMap::UniteWith(const CBioLegacyDataImport_RegMap& other)
{
    if (&other == this)
        return;
    Grow(other.m_lastWord);
    const int last = qMax(m_lastWord, other.m_lastWord);
    for (int w = 0; w <= last; ++w)
    {
        const quint32 mine = w <= m_lastWord ? m_words[size_t(w)] : 0;
        const quint32 theirs = w <= other.m_lastWord ? other.m_words[size_t(w)] : 0;
        m_words[size_t(w)] = mine | theirs;
    }
    m_lastWord = last;
    m_highestRecord = qMax(m_highestRecord, other.m_highestRecord);
    m_cursor = 0;
    m_presentCount = -1;
}

bool CBioLegacyDataImport_RegMap::Load(CBioLegacyDataImport_StreamReader& reader)
{
    Clear(true);
    quint8 tag, version;
    if (!reader.ReadU8(tag) || tag != 0x8E || !reader.ReadU8(version) || version != 0)
        return false;
    if (!reader.BeginCrcScope())
        return false;
    quint32 count, cursor, lastWord, highest;
    if (!reader.ReadU32(count) || count > quint32(MaxRecNo + 1))
        return false;
    m_presentCount = int(count);
    if (!reader.ReadU32(cursor) || cursor > quint32(MaxRecNo))
        return false;
    m_cursor = int(cursor);
    // The last word and highest record are taken as signed, so 0xFFFFFFFF reads as -1, an empty
    // map.
    if (!reader.ReadU32(lastWord) || qint32(lastWord) < -1 || qint32(lastWord) > MaxWord)
        return false;
    m_lastWord = qint32(lastWord);
    if (!reader.ReadU32(highest) || qint32(highest) < -1 || qint32(highest) > MaxRecNo)
        return false;
    m_highestRecord = qint32(highest);
    const qint64 words = qint64(m_lastWord) + 1;
    // The stream must hold all the words before they are allocated, so a huge last word in a short
    // file fails instead of allocating.
    if (!reader.CanHold(words * 4))
        return false;
    m_words.assign(size_t(words), 0);
    for (qint64 w = 0; w < words; ++w)
    {
        quint8 b[4];
        if (reader.ReadBytes(b, 4) != 4)
            return false;
        // Bytes are assembled least significant first, the same on any host.
        m_words[size_t(w)] = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    }
    m_capacity = m_lastWord;
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    if (!reader.ReadU16(stored) || stored != computed || reader.Failed())
        return false;
    // Past the checksum, IsConsistent also requires the stored count to equal the number of bits
    // set.
    return IsConsistent();
}

bool CBioLegacyDataImport_RegMap::IsConsistent() const
{
    if (m_presentCount > MaxRecNo + 1 || m_cursor < 0 || m_cursor > MaxRecNo || m_lastWord < -1 ||
        m_lastWord > MaxWord || m_highestRecord < -1 || m_highestRecord > MaxRecNo || m_lastWord > m_capacity)
        return false;
    return m_presentCount < 0 || CountBits() == m_presentCount;
}

#include "BioLegacyDataImport_BitVector.h"

#include <cstring>

#include "BioLegacyDataImport_StreamReader.h"

const quint8* BioLegacyBitCountTable()
{
    struct Table
    {
        quint8 counts[256];
        Table()
        {
            for (int i = 0; i < 256; ++i)
                counts[i] = quint8((i & 1) + (i >> 1 & 1) + (i >> 2 & 1) + (i >> 3 & 1) + (i >> 4 & 1) +
                                   (i >> 5 & 1) + (i >> 6 & 1) + (i >> 7 & 1));
        }
    };
    static const Table table;
    return table.counts;
}

void CBioLegacyDataImport_BitVector::SetGeometry(quint32 n)
{
    m_bitCount = n;
    m_wordCount = quint32((quint64(n) + 31) / 32);
    m_lastWordMask = n % 32 ? (1u << (n % 32)) - 1 : 0xFFFFFFFFu;
}

void CBioLegacyDataImport_BitVector::ClearSpareBits()
{
    if (m_wordCount)
        m_words[m_wordCount - 1] &= m_lastWordMask;
}

void CBioLegacyDataImport_BitVector::Allocate(quint32 n, bool zero)
{
    Q_UNUSED(zero); // the words always start clear
    SetGeometry(n);
    m_growthStep = GrowthStep;
    m_words.assign(n ? m_wordCount + m_growthStep : 0, 0);
    m_capacity = quint32(m_words.size());
}

void CBioLegacyDataImport_BitVector::Resize(quint32 n)
{
    if (n == 0)
    {
        m_words.clear();
        m_capacity = 0;
        SetGeometry(0);
        return;
    }
    // The bits above the old count (a load keeps them as stored) become new bits: clear.
    ClearSpareBits();
    const quint32 oldWords = m_wordCount;
    SetGeometry(n);
    if (m_capacity < m_wordCount)
    {
        m_words.resize(m_wordCount + m_growthStep, 0);
        m_capacity = quint32(m_words.size());
    }
    for (quint32 w = oldWords; w < m_wordCount; ++w)
        m_words[w] = 0;
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::SetBit(quint32 i, bool value)
{
    if (value)
        m_words[i / 32] |= 1u << (i % 32);
    else
        m_words[i / 32] &= ~(1u << (i % 32));
}

quint32 CBioLegacyDataImport_BitVector::PopCount() const
{
    const quint8* table = BioLegacyBitCountTable();
    quint32 count = 0;
    for (quint32 w = 0; w < m_wordCount; ++w)
    {
        const quint32 word = w + 1 == m_wordCount ? m_words[w] & m_lastWordMask : m_words[w];
        count += table[word & 0xFF] + table[word >> 8 & 0xFF] + table[word >> 16 & 0xFF] + table[word >> 24];
    }
    return count;
}

bool CBioLegacyDataImport_BitVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 format;
    if (!reader.ReadU8(format) || format != 1)
        return false;
    Allocate(0, false);
    if (!reader.BeginCrcScope())
        return false;
    quint32 n, storedStep;
    if (!reader.ReadU32(n) || !reader.ReadU32(storedStep))
        return false;
    const qint64 bytes = ((qint64(n) + 31) / 32) * 4;
    if (!reader.CanHold(bytes))
        return false;
    Allocate(n, false);
    for (quint32 w = 0; w < m_wordCount; ++w)
    {
        quint8 b[4];
        if (reader.ReadBytes(b, 4) != 4)
            return false;
        m_words[w] = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    }
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    return reader.ReadU16(stored) && stored == computed && !reader.Failed();
}

bool CBioLegacyDataImport_BOOLArray::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 format;
    quint32 n;
    if (!reader.ReadU8(format) || format != 1 || !reader.ReadU32(n))
        return false;
    m_bytes.clear();
    m_bitCount = 0;
    m_setCount = 0;
    const qint64 bytes = (qint64(n) + 7) / 8;
    if (!reader.CanHold(bytes))
        return false;
    Resize(n);
    if (bytes > 0 && reader.ReadBytes(m_bytes.data(), bytes) != bytes)
        return false;
    quint32 setCount;
    if (!reader.ReadU32(setCount))
        return false;
    m_setCount = setCount;
    return true;
}

void CBioLegacyDataImport_BOOLArray::Resize(quint32 n)
{
    if (n == 0)
    {
        m_bytes.clear();
        m_bitCount = 0;
        m_setCount = 0;
        return;
    }
    const size_t bytes = size_t((quint64(n) + 7) / 8);
    if (n < m_bitCount)
    {
        m_bitCount = n;
    }
    else
    {
        // The bits above the old count in its last byte become the new bits: clear them.
        if (m_bitCount % 8 && !m_bytes.empty())
            m_bytes[m_bitCount / 8] &= quint8((1u << (m_bitCount % 8)) - 1);
        if (m_bytes.size() < bytes)
            m_bytes.resize(bytes, 0);
        m_bitCount = n;
    }
    m_setCount = CountSet();
}

quint32 CBioLegacyDataImport_BOOLArray::CountSet() const
{
    const quint8* table = BioLegacyBitCountTable();
    const quint32 full = m_bitCount / 8;
    quint32 count = 0;
    for (quint32 i = 0; i < full; ++i)
        count += table[m_bytes[i]];
    if (m_bitCount % 8)
        count += table[m_bytes[full] & ((1u << (m_bitCount % 8)) - 1)];
    return count;
}

void CBioLegacyDataImport_BOOLArray::SetRange(quint32 first, quint32 length, bool value)
{
    const quint8* table = BioLegacyBitCountTable();
    quint32 i = first;
    const quint32 end = first + length;
    auto setOne = [&](quint32 bit) {
        quint8& byte = m_bytes[bit / 8];
        const quint8 mask = quint8(1u << (bit % 8));
        if (bool(byte & mask) != value)
        {
            byte ^= mask;
            m_setCount += value ? 1 : quint32(-1);
        }
    };
    while (i < end && i % 8)
        setOne(i++);
    while (i + 8 <= end)
    {
        quint8& byte = m_bytes[i / 8];
        m_setCount -= table[byte];
        byte = value ? 0xFF : 0x00;
        m_setCount += table[byte];
        i += 8;
    }
    while (i < end)
        setOne(i++);
}

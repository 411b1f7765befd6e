#pragma once

#include <QtGlobal>

#include <vector>

class CBioLegacyDataImport_StreamReader;

// A set of bits kept in 32-bit words (bit i is bit i % 32 of word i / 32), as the saved
// indexes of the older files store their tag sets. The reader loads it and drops it.
class CBioLegacyDataImport_BitVector
{
public:
    enum : quint32
    {
        GrowthStep = 128
    };

    // Format byte 1, then inside a checksum scope the bit count, the stored growth step
    // (which has no effect) and the words, then the stored checksum.
    bool Load(CBioLegacyDataImport_StreamReader& reader);
    // n bits, nothing kept; room for 128 more words.
    void Allocate(quint32 n, bool zero);
    // Keeps the bits below the smaller count; added bits are clear.
    void Resize(quint32 n);

    quint32 BitCount() const { return m_bitCount; }
    quint32 WordCount() const { return m_wordCount; }
    quint32 LastWordMask() const { return m_lastWordMask; }
    quint32 Capacity() const { return m_capacity; }
    quint32 Word(quint32 w) const { return m_words[w]; }
    bool TestBit(quint32 i) const { return (m_words[i / 32] >> (i % 32)) & 1u; }
    void SetBit(quint32 i, bool value);
    // The number of set bits below the bit count.
    quint32 PopCount() const;

private:
    void SetGeometry(quint32 n);
    void ClearSpareBits();

    std::vector<quint32> m_words;
    quint32 m_bitCount = 0;
    quint32 m_wordCount = 0;
    quint32 m_lastWordMask = 0xFFFFFFFFu;
    quint32 m_capacity = 0;
    quint32 m_growthStep = GrowthStep;
};

// Bits kept in bytes (bit i is bit i % 8 of byte i / 8) with a count of the set bits.
class CBioLegacyDataImport_BOOLArray
{
public:
    CBioLegacyDataImport_BOOLArray() = default;
    virtual ~CBioLegacyDataImport_BOOLArray() = default;

    // Format byte 1, the bit count, the bytes and the set-bit count as stored; no
    // checksum of its own.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
    // Keeps the bits below the smaller count, new bits clear; recounts.
    void Resize(quint32 n);
    quint32 CountSet() const;
    void SetRange(quint32 first, quint32 length, bool value);

    quint32 BitCount() const { return m_bitCount; }
    quint32 SetCount() const { return m_setCount; }
    bool TestBit(quint32 i) const { return (m_bytes[i / 8] >> (i % 8)) & 1u; }

private:
    std::vector<quint8> m_bytes;
    quint32 m_bitCount = 0;
    quint32 m_setCount = 0;
};

// The number of set bits of every byte value.
const quint8* BioLegacyBitCountTable();

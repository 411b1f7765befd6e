#pragma once

#include <QtGlobal>

#include <vector>

class CBioLegacyDataImport_StreamReader;

// A set of bits kept in 32-bit words (bit i is bit i % 32 of word i / 32), as the saved
// indexes of the older files store their tag sets. The reader loads it and drops it; the
// rest of the operations are the set's own vocabulary.
//
// Positions are bit indexes; up means towards higher indexes. Ranges (first, last)
// include both ends. Positions, ranges and a second vector must lie inside this one
// (and a second vector have its size): the operations do not check. The bits of the
// last word above the bit count (spare bits) are clear after every operation that
// changes the vector; a load keeps them as stored, and no search, test or count ever
// sees them.
class CBioLegacyDataImport_BitVector
{
public:
    enum : quint32
    {
        GrowthStep = 128,
        NoBit = 0xFFFFFFFFu
    };

    // Format byte 1, then inside a checksum scope the bit count, the stored growth step
    // (which has no effect) and the words, then the stored checksum.
    bool Load(CBioLegacyDataImport_StreamReader& reader);
    // n bits, nothing kept; room for 128 more words.
    void Allocate(quint32 n, bool zero);
    // Keeps the bits below the smaller count; added bits are clear. The words move only
    // when the room is short.
    void Resize(quint32 n);
    // Becomes a copy of other, of any size.
    void Assign(const CBioLegacyDataImport_BitVector& other);
    // Copies the words of a vector of the same size.
    void CopyWordsFrom(const CBioLegacyDataImport_BitVector& other);

    quint32 BitCount() const { return m_bitCount; }
    quint32 WordCount() const { return m_wordCount; }
    quint32 LastWordMask() const { return m_lastWordMask; }
    quint32 Capacity() const { return m_capacity; }
    quint32 Word(quint32 w) const { return m_words[w]; }
    bool TestBit(quint32 i) const { return (m_words[i / 32] >> (i % 32)) & 1u; }
    void SetBit(quint32 i, bool value);

    void ClearAll();
    void SetAll();
    void FlipAll();
    void ClearRange(quint32 first, quint32 last);
    void SetRange(quint32 first, quint32 last);
    void FlipRange(quint32 first, quint32 last);

    // The first set bit at or above from and the last bit of the run of set bits that
    // starts there; false when no bit from there up is set.
    bool NextSetRun(quint32 from, quint32& first, quint32& last) const;
    // The last set bit at or below from and the first bit of its run; false when none.
    bool PrevSetRun(quint32 from, quint32& first, quint32& last) const;
    // The lowest and the highest set bit, NoBit when none is set.
    quint32 FirstSet() const;
    quint32 LastSet() const;
    // The number of set bits below the bit count.
    quint32 PopCount() const;

    // Copies count bits of source, from sourceAt, here from at. The source may be this
    // vector, with ranges that overlap.
    void CopyBits(quint32 at, quint32 count, const CBioLegacyDataImport_BitVector& source, quint32 sourceAt);
    // The bits above at + count move down to at; the top count bits become clear. The
    // bit count stays; at at or above it nothing happens.
    void DeleteBits(quint32 at, quint32 count);
    // The bits from at move up by count (those passing the top are lost) and at .. at +
    // count - 1 become clear. The bit count stays; at at or above it nothing happens.
    void InsertBits(quint32 at, quint32 count);
    // Replaces the count bits at at by newCount bits of source from sourceAt; the bit
    // count changes by newCount - count. The source may be this vector.
    void ReplaceBits(quint32 at, quint32 count, const CBioLegacyDataImport_BitVector& source, quint32 sourceAt,
                     quint32 newCount);

    // Every bit moves up (down) one place; the bit that leaves wraps round and is
    // returned.
    bool RotateUp1();
    bool RotateDown1();
    // Every bit moves up (down) one place; carry enters at the bottom (top), and the bit
    // that leaves is returned.
    bool ShiftUp1(bool carry);
    bool ShiftDown1(bool carry);
    // Every bit moves up (down) count places, clear bits enter; a count at or above the
    // bit count clears the vector.
    void ShiftUp(quint32 count);
    void ShiftDown(quint32 count);
    // The words from word at move up by count words, those passing the last word are
    // lost; the opened words are cleared when asked.
    void InsertWords(quint32 at, quint32 count, bool zero);
    // The words after the count words at word at move down over them; the top words
    // left behind are cleared when asked.
    void DeleteWords(quint32 at, quint32 count, bool zero);

    bool IsEmpty() const;
    bool IsFull() const;
    // The same bit count and the same bits.
    bool Equals(const CBioLegacyDataImport_BitVector& other) const;
    // Every bit set here is set in other.
    bool IsSubsetOf(const CBioLegacyDataImport_BitVector& other) const;
    // This becomes a OR b, a AND b, a AND NOT b, a XOR b, NOT other; all of one size.
    void Or(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b);
    void And(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b);
    void AndNot(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b);
    void Xor(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b);
    void Not(const CBioLegacyDataImport_BitVector& other);

    // width (0 to 32) bits from position, the bit at position as bit 0, also across a
    // word boundary.
    quint32 GetBits(quint32 position, quint32 width) const;
    // Stores the low width bits of value from position.
    void SetBits(quint32 position, quint32 width, quint32 value);

    // Plain word arrays. The shifts move the words of an array of count words by the
    // given number of places (words moved past either end are lost) and clear the
    // words left behind when asked; MoveWords copies overlapping arrays correctly.
    static void ShiftWordsUp(quint32* words, quint32 count, quint32 by, bool zero);
    static void ShiftWordsDown(quint32* words, quint32 count, quint32 by, bool zero);
    static void MoveWords(quint32* destination, const quint32* source, quint32 count);
    static void ZeroWords(quint32* words, quint32 count);

private:
    void SetGeometry(quint32 n);
    void ClearSpareBits();
    // Word w as the searches see it: the last word without its spare bits.
    quint32 WordAt(quint32 w) const { return w + 1 == m_wordCount ? m_words[w] & m_lastWordMask : m_words[w]; }
    void StoreBits(quint32 position, quint32 width, quint32 value);
    template <typename Op>
    void ApplyToRange(quint32 first, quint32 last, Op op);
    template <typename Op>
    void Combine(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b, Op op);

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

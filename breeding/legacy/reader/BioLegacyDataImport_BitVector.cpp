/*
 * A growable bit vector kept in 32-bit words, with bit i in word i / 32 at position i % 32, and a
 * byte-packed bool array that keeps a running count of its set bits; both load themselves from the
 * legacy stream reader. The vector stores more words than it uses: m_wordCount words hold the
 * m_bitCount bits, and a growth step of spare words lets Resize grow without reallocating. Bits
 * above the count in the last word are held clear by ClearSpareBits after most writes, using the
 * mask SetGeometry derives, so whole-word compares and counts stay right. Range fills go through
 * ApplyToRange, and splices are built from CopyBits, InsertBits, DeleteBits and Resize.
 */
#include "BioLegacyDataImport_BitVector.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>

#include "BioLegacyDataImport_StreamReader.h"

// Each entry is the number of set bits in its byte value, e.g. counts[0x0B] is 3; the
// function-local static builds the table on the first call only.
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

// For n = 70: 3 words and a last-word mask of 0x3F (six bits); for n = 64: 2 words and all ones;
// for 0: no words. The sum is done in 64 bits so an n near the 32-bit limit does not wrap.
void CBioLegacyDataImport_BitVector::SetGeometry(quint32 n)
{
    m_bitCount = n;
    m_wordCount = quint32((quint64(n) + 31) / 32);
    m_lastWordMask = n % 32 ? (1u << (n % 32)) - 1 : 0xFFFFFFFFu;
}

// With no words there is no last word to mask.
void CBioLegacyDataImport_BitVector::ClearSpareBits()
{
    if (m_wordCount)
        m_words[m_wordCount - 1] &= m_lastWordMask;
}

// Every word, spare ones included, is zeroed by assign, so the old contents are always lost
// whatever zero says.
void CBioLegacyDataImport_BitVector::Allocate(quint32 n, bool zero)
{
    Q_UNUSED(zero); // the words always start clear
    SetGeometry(n);
    m_growthStep = GrowthStep;
    // Every allocation keeps room for the growth step, an empty vector too: only a
    // resize to nothing frees the words.
    m_words.assign(size_t(m_wordCount) + m_growthStep, 0);
    m_capacity = quint32(m_words.size());
}

// Keeps the bits below the smaller of the old and new counts. For 40 bits grown to 100: the first
// mask clears bits 40 to 63 of word 1, words 2 and 3 are zeroed, and the last mask clears bits 100
// to 127.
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
    // Reallocates only when the used words pass the capacity, then adds a fresh growth step so the
    // next few grows fit.
    if (m_capacity < m_wordCount)
    {
        m_words.resize(m_wordCount + m_growthStep, 0);
        m_capacity = quint32(m_words.size());
    }
    // A shrink keeps its words, so words from an earlier, larger vector are cleared before they
    // count as new.
    for (quint32 w = oldWords; w < m_wordCount; ++w)
        m_words[w] = 0;
    // After a shrink this clears the old bits that now lie above the new count in the last word.
    ClearSpareBits();
}

// i must be below the bit count; it is not checked.
void CBioLegacyDataImport_BitVector::SetBit(quint32 i, bool value)
{
    if (value)
        m_words[i / 32] |= 1u << (i % 32);
    else
        m_words[i / 32] &= ~(1u << (i % 32));
}

// The last word is masked here rather than trusted, then each word is counted by four byte
// lookups.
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

namespace
{
// The low width bits (width 0 to 32).
quint32 LowMask(quint32 width)
{
    // Width 32 is a case of its own because shifting 1u by 32 is undefined.
    return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
}
} // namespace

// Self-assignment returns at once, since Allocate would clear the very words it would copy.
void CBioLegacyDataImport_BitVector::Assign(const CBioLegacyDataImport_BitVector& other)
{
    if (&other == this)
        return;
    Allocate(other.m_bitCount, false);
    MoveWords(m_words.data(), other.m_words.data(), m_wordCount);
    ClearSpareBits();
}

// The word counts must match; this is only asserted in debug builds.
void CBioLegacyDataImport_BitVector::CopyWordsFrom(const CBioLegacyDataImport_BitVector& other)
{
    Q_ASSERT(other.m_wordCount == m_wordCount);
    MoveWords(m_words.data(), other.m_words.data(), m_wordCount);
    ClearSpareBits();
}

// ---- Fills ----

void CBioLegacyDataImport_BitVector::ClearAll()
{
    // Zeroes the used words only; spare words beyond the count are left as they are.
    ZeroWords(m_words.data(), m_wordCount);
}

void CBioLegacyDataImport_BitVector::SetAll()
{
    // Filling whole words sets bits past the count, so the mask step follows to keep IsFull and
    // Equals right.
    std::fill(m_words.begin(), m_words.begin() + m_wordCount, 0xFFFFFFFFu);
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::FlipAll()
{
    for (quint32 w = 0; w < m_wordCount; ++w)
        m_words[w] = ~m_words[w];
    ClearSpareBits();
}

// first and last are inclusive. For first 5 and last 40: word 0 takes mask 0xFFFFFFE0 (bits 5 to
// 31) and word 1 takes 0x1FF (bits 32 to 40).
template <typename Op>
void CBioLegacyDataImport_BitVector::ApplyToRange(quint32 first, quint32 last, Op op)
{
    Q_ASSERT(first <= last && last < m_bitCount);
    const quint32 firstWord = first / 32;
    const quint32 lastWord = last / 32;
    const quint32 firstMask = 0xFFFFFFFFu << (first % 32);
    const quint32 lastMask = 0xFFFFFFFFu >> (31 - last % 32);
    // Both ends in one word: only the bits inside both masks change.
    if (firstWord == lastWord)
    {
        op(m_words[firstWord], firstMask & lastMask);
    }
    else
    {
        op(m_words[firstWord], firstMask);
        for (quint32 w = firstWord + 1; w < lastWord; ++w)
            op(m_words[w], 0xFFFFFFFFu);
        op(m_words[lastWord], lastMask);
    }
    ClearSpareBits();
}

// The three range operations differ only in how a masked word is changed: cleared, set or toggled.
void CBioLegacyDataImport_BitVector::ClearRange(quint32 first, quint32 last)
{
    ApplyToRange(first, last, [](quint32& word, quint32 mask) { word &= ~mask; });
}

void CBioLegacyDataImport_BitVector::SetRange(quint32 first, quint32 last)
{
    ApplyToRange(first, last, [](quint32& word, quint32 mask) { word |= mask; });
}

void CBioLegacyDataImport_BitVector::FlipRange(quint32 first, quint32 last)
{
    ApplyToRange(first, last, [](quint32& word, quint32 mask) { word ^= mask; });
}

// ---- Searches ----

bool CBioLegacyDataImport_BitVector::NextSetRun(quint32 from, quint32& first, quint32& last) const
{
    // Finds the first run of set bits at or above from and returns false if there is none. With
    // bits 3 to 5 set and from 0: first is 3, the lowest clear bit above it is 6, so last is 5.
    if (from >= m_bitCount)
        return false;
    quint32 w = from / 32;
    quint32 word = WordAt(w) & (0xFFFFFFFFu << (from % 32));
    while (!word)
    {
        if (++w >= m_wordCount)
            return false;
        word = WordAt(w);
    }
    first = w * 32 + qCountTrailingZeroBits(word);
    // The run ends below the first clear bit; words of all ones are passed whole.
    quint32 clear = ~WordAt(w) & (0xFFFFFFFFu << (first % 32));
    while (!clear)
    {
        if (++w >= m_wordCount)
        {
            last = m_wordCount * 32 - 1;
            return true;
        }
        clear = ~WordAt(w);
    }
    last = w * 32 + qCountTrailingZeroBits(clear) - 1;
    return true;
}

// The downward mirror of NextSetRun: from is clamped to the top bit, then the highest set bit at
// or below it ends the run. With bits 3 to 5 set and from 10: last is 5 and first is 3.
bool CBioLegacyDataImport_BitVector::PrevSetRun(quint32 from, quint32& first, quint32& last) const
{
    if (!m_bitCount)
        return false;
    from = qMin(from, m_bitCount - 1);
    quint32 w = from / 32;
    quint32 word = WordAt(w) & (0xFFFFFFFFu >> (31 - from % 32));
    while (!word)
    {
        if (w == 0)
            return false;
        word = WordAt(--w);
    }
    last = w * 32 + 31 - qCountLeadingZeroBits(word);
    quint32 clear = ~WordAt(w) & (0xFFFFFFFFu >> (31 - last % 32));
    while (!clear)
    {
        if (w == 0)
        {
            first = 0;
            return true;
        }
        clear = ~WordAt(--w);
    }
    // first is one above the highest clear bit below the run.
    first = w * 32 + 31 - qCountLeadingZeroBits(clear) + 1;
    return true;
}

// Returns NoBit when no bit is set, as LastSet does.
quint32 CBioLegacyDataImport_BitVector::FirstSet() const
{
    for (quint32 w = 0; w < m_wordCount; ++w)
        if (const quint32 word = WordAt(w))
            return w * 32 + qCountTrailingZeroBits(word);
    return NoBit;
}

quint32 CBioLegacyDataImport_BitVector::LastSet() const
{
    for (quint32 w = m_wordCount; w-- > 0;)
        if (const quint32 word = WordAt(w))
            return w * 32 + 31 - qCountLeadingZeroBits(word);
    return NoBit;
}

// ---- Bit fields and splices ----

quint32 CBioLegacyDataImport_BitVector::GetBits(quint32 position, quint32 width) const
{
    if (!width)
        return 0;
    // A field that starts near a word's top spans two words: position 30, width 8 takes 2 bits
    // from word 0 and 6 from word 1; when there is no next word the high bits read as 0.
    const quint32 w = position / 32;
    const quint32 shift = position % 32;
    quint32 value = WordAt(w) >> shift;
    if (shift && shift + width > 32 && w + 1 < m_wordCount)
        value |= WordAt(w + 1) << (32 - shift);
    return value & LowMask(width);
}

// Writes width bits at position without touching the bits around them; spare bits are not cleared
// here, which SetBits and CopyBits add.
void CBioLegacyDataImport_BitVector::StoreBits(quint32 position, quint32 width, quint32 value)
{
    if (!width)
        return;
    const quint32 mask = LowMask(width);
    value &= mask;
    const quint32 w = position / 32;
    const quint32 shift = position % 32;
    m_words[w] = (m_words[w] & ~(mask << shift)) | (value << shift);
    if (shift && shift + width > 32 && w + 1 < m_wordCount)
    {
        // The bits of value that fall into the next word, in that word's low positions.
        const quint32 highMask = mask >> (32 - shift);
        m_words[w + 1] = (m_words[w + 1] & ~highMask) | (value >> (32 - shift));
    }
}

void CBioLegacyDataImport_BitVector::SetBits(quint32 position, quint32 width, quint32 value)
{
    StoreBits(position, width, value);
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::CopyBits(quint32 at, quint32 count, const CBioLegacyDataImport_BitVector& source,
                                              quint32 sourceAt)
{
    // Thirty-two bits at a time. Each group is read whole before it is written, so a
    // copy within this vector is right when it runs from the end that the writes move
    // away from: from the top when the bits move up.
    if (&source == this && sourceAt < at)
    {
        // For at 10, sourceAt 0, count 40: bits 8 to 39 go to 18 to 49 first, then bits 0 to 7 to
        // 10 to 17, so no source bit is overwritten before it is read.
        for (quint32 left = count; left;)
        {
            const quint32 width = qMin<quint32>(32, left);
            left -= width;
            StoreBits(at + left, width, source.GetBits(sourceAt + left, width));
        }
    }
    else
    {
        for (quint32 done = 0; done < count;)
        {
            const quint32 width = qMin<quint32>(32, count - done);
            StoreBits(at + done, width, source.GetBits(sourceAt + done, width));
            done += width;
        }
    }
    ClearSpareBits();
}

// Removes count bits at at, moves the higher bits down and clears the freed top bits; the bit
// count does not change. For 10 bits, at 2, count 3: bits 5 to 9 move to 2 to 6 and bits 7 to 9
// become clear.
void CBioLegacyDataImport_BitVector::DeleteBits(quint32 at, quint32 count)
{
    if (at >= m_bitCount || !count)
        return;
    // Deleting to or past the end just clears the tail.
    if (count >= m_bitCount - at)
    {
        ClearRange(at, m_bitCount - 1);
        return;
    }
    CopyBits(at, m_bitCount - at - count, *this, at + count);
    ClearRange(m_bitCount - count, m_bitCount - 1);
}

// Opens a gap of count clear bits at at; bits pushed past the top are lost and the bit count does
// not change.
void CBioLegacyDataImport_BitVector::InsertBits(quint32 at, quint32 count)
{
    if (at >= m_bitCount || !count)
        return;
    if (count >= m_bitCount - at)
    {
        ClearRange(at, m_bitCount - 1);
        return;
    }
    CopyBits(at + count, m_bitCount - at - count, *this, at);
    ClearRange(at, at + count - 1);
}

// Replaces count bits at at with newCount bits of source, changing the bit count by their
// difference; e.g. replacing 2 bits with 5 grows the vector by 3.
void CBioLegacyDataImport_BitVector::ReplaceBits(quint32 at, quint32 count, const CBioLegacyDataImport_BitVector& source,
                                                 quint32 sourceAt, quint32 newCount)
{
    if (&source == this)
    {
        // The splice moves the bits it would read: take them first.
        CBioLegacyDataImport_BitVector taken;
        taken.Allocate(newCount, true);
        taken.CopyBits(0, newCount, *this, sourceAt);
        ReplaceBits(at, count, taken, 0, newCount);
        return;
    }
    if (newCount > count)
    {
        const quint32 grow = newCount - count;
        // The vector grows before the gap opens so no bit above at is pushed off the top.
        Resize(m_bitCount + grow);
        InsertBits(at, grow);
    }
    else if (newCount < count)
    {
        const quint32 shrink = count - newCount;
        // On a shrink the tail moves down before Resize cuts it, so the bits above the removed
        // ones survive.
        DeleteBits(at, shrink);
        Resize(m_bitCount - shrink);
    }
    CopyBits(at, newCount, source, sourceAt);
}

// ---- Rotations and shifts ----

bool CBioLegacyDataImport_BitVector::ShiftUp1(bool carry)
{
    if (!m_bitCount)
        return false;
    // Read first because the shift moves it into a spare bit that ClearSpareBits then clears.
    const bool top = TestBit(m_bitCount - 1);
    quint32 in = carry ? 1u : 0u;
    for (quint32 w = 0; w < m_wordCount; ++w)
    {
        const quint32 out = m_words[w] >> 31;
        m_words[w] = (m_words[w] << 1) | in;
        in = out;
    }
    ClearSpareBits();
    return top;
}

bool CBioLegacyDataImport_BitVector::ShiftDown1(bool carry)
{
    if (!m_bitCount)
        return false;
    // Clearing first keeps the spare bits clear as the words shift down; the old top then takes
    // carry.
    ClearSpareBits();
    const bool bottom = m_words[0] & 1u;
    quint32 in = 0;
    for (quint32 w = m_wordCount; w-- > 0;)
    {
        const quint32 out = m_words[w] & 1u;
        m_words[w] = (m_words[w] >> 1) | (in << 31);
        in = out;
    }
    SetBit(m_bitCount - 1, carry);
    return bottom;
}

// The old top bit goes into bit 0 as the carry, closing the ring.
bool CBioLegacyDataImport_BitVector::RotateUp1()
{
    if (!m_bitCount)
        return false;
    const bool top = TestBit(m_bitCount - 1);
    ShiftUp1(top);
    return top;
}

bool CBioLegacyDataImport_BitVector::RotateDown1()
{
    if (!m_bitCount)
        return false;
    const bool bottom = TestBit(0);
    ShiftDown1(bottom);
    return bottom;
}

// Word w takes word w - count / 32 shifted up, plus the high bits of the word below it; count 40
// gives word w = word (w - 1) << 8 | word (w - 2) >> 24. The pass runs from the top so each source
// word is read before it is overwritten.
void CBioLegacyDataImport_BitVector::ShiftUp(quint32 count)
{
    if (!count)
        return;
    if (count >= m_bitCount)
    {
        ClearAll();
        return;
    }
    // Whole words move by count / 32 and every word takes the bits that pass its
    // boundary, in one pass from the top.
    const quint32 words = count / 32;
    const quint32 shift = count % 32;
    for (quint32 w = m_wordCount; w-- > 0;)
    {
        quint32 value = 0;
        if (w >= words)
        {
            value = m_words[w - words] << shift;
            if (shift && w > words)
                value |= m_words[w - words - 1] >> (32 - shift);
        }
        m_words[w] = value;
    }
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::ShiftDown(quint32 count)
{
    if (!count)
        return;
    if (count >= m_bitCount)
    {
        ClearAll();
        return;
    }
    // The pass runs from the bottom, so each source word is still unchanged when it is read.
    ClearSpareBits();
    const quint32 words = count / 32;
    const quint32 shift = count % 32;
    for (quint32 w = 0; w < m_wordCount; ++w)
    {
        quint32 value = 0;
        const quint32 from = w + words;
        if (from < m_wordCount)
        {
            value = m_words[from] >> shift;
            if (shift && from + 1 < m_wordCount)
                value |= m_words[from + 1] << (32 - shift);
        }
        m_words[w] = value;
    }
}

// Moves words only within the used count: words pushed past it are lost, and with zero the opened
// words are cleared.
void CBioLegacyDataImport_BitVector::InsertWords(quint32 at, quint32 count, bool zero)
{
    if (at >= m_wordCount)
        return;
    ShiftWordsUp(m_words.data() + at, m_wordCount - at, count, zero);
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::DeleteWords(quint32 at, quint32 count, bool zero)
{
    if (at >= m_wordCount)
        return;
    ShiftWordsDown(m_words.data() + at, m_wordCount - at, count, zero);
    ClearSpareBits();
}

// ---- Tests and set algebra ----

bool CBioLegacyDataImport_BitVector::IsEmpty() const
{
    for (quint32 w = 0; w < m_wordCount; ++w)
        if (WordAt(w))
            return false;
    return true;
}

// Every full word must be all ones and the last must equal the mask; a vector with no bits counts
// as full.
bool CBioLegacyDataImport_BitVector::IsFull() const
{
    for (quint32 w = 0; w + 1 < m_wordCount; ++w)
        if (m_words[w] != 0xFFFFFFFFu)
            return false;
    return !m_wordCount || WordAt(m_wordCount - 1) == m_lastWordMask;
}

// Vectors of different bit counts are never equal, even when both are empty.
bool CBioLegacyDataImport_BitVector::Equals(const CBioLegacyDataImport_BitVector& other) const
{
    if (other.m_bitCount != m_bitCount)
        return false;
    for (quint32 w = 0; w < m_wordCount; ++w)
        if (WordAt(w) != other.WordAt(w))
            return false;
    return true;
}

// Words past other's count are taken as clear, so a set bit there makes this no subset.
bool CBioLegacyDataImport_BitVector::IsSubsetOf(const CBioLegacyDataImport_BitVector& other) const
{
    for (quint32 w = 0; w < m_wordCount; ++w)
        if (WordAt(w) & ~(w < other.m_wordCount ? other.WordAt(w) : 0u))
            return false;
    return true;
}

// The three vectors must have the same bit count; this may be a or b, since each word is read
// before it is written.
template <typename Op>
void CBioLegacyDataImport_BitVector::Combine(const CBioLegacyDataImport_BitVector& a,
                                             const CBioLegacyDataImport_BitVector& b, Op op)
{
    Q_ASSERT(a.m_bitCount == m_bitCount && b.m_bitCount == m_bitCount);
    for (quint32 w = 0; w < m_wordCount; ++w)
        m_words[w] = op(a.m_words[w], b.m_words[w]);
    ClearSpareBits();
}

void CBioLegacyDataImport_BitVector::Or(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b)
{
    Combine(a, b, [](quint32 x, quint32 y) { return x | y; });
}

void CBioLegacyDataImport_BitVector::And(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b)
{
    Combine(a, b, [](quint32 x, quint32 y) { return x & y; });
}

void CBioLegacyDataImport_BitVector::AndNot(const CBioLegacyDataImport_BitVector& a,
                                            const CBioLegacyDataImport_BitVector& b)
{
    Combine(a, b, [](quint32 x, quint32 y) { return x & ~y; });
}

void CBioLegacyDataImport_BitVector::Xor(const CBioLegacyDataImport_BitVector& a, const CBioLegacyDataImport_BitVector& b)
{
    Combine(a, b, [](quint32 x, quint32 y) { return x ^ y; });
}

void CBioLegacyDataImport_BitVector::Not(const CBioLegacyDataImport_BitVector& other)
{
    // The second operand is ignored; other is passed twice only to fit Combine.
    Combine(other, other, [](quint32 x, quint32) { return ~x; });
}

// ---- Plain word arrays ----

void CBioLegacyDataImport_BitVector::ShiftWordsUp(quint32* words, quint32 count, quint32 by, bool zero)
{
    // A shift as large as the array moves nothing and at most clears it.
    if (by >= count)
    {
        if (zero)
            ZeroWords(words, count);
        return;
    }
    MoveWords(words + by, words, count - by);
    if (zero)
        ZeroWords(words, by);
}

void CBioLegacyDataImport_BitVector::ShiftWordsDown(quint32* words, quint32 count, quint32 by, bool zero)
{
    if (by >= count)
    {
        if (zero)
            ZeroWords(words, count);
        return;
    }
    MoveWords(words, words + by, count - by);
    if (zero)
        ZeroWords(words + count - by, by);
}

// memmove, because the shifts move words within the same array.
void CBioLegacyDataImport_BitVector::MoveWords(quint32* destination, const quint32* source, quint32 count)
{
    if (count)
        std::memmove(destination, source, size_t(count) * sizeof(quint32));
}

void CBioLegacyDataImport_BitVector::ZeroWords(quint32* words, quint32 count)
{
    if (count)
        std::memset(words, 0, size_t(count) * sizeof(quint32));
}

// Format byte 1, then inside a CRC scope the bit count, a step and the words, then the stored CRC.
// Allocate(0) empties the vector before any read that can fail, and the byte size of the words
// goes to CanHold before Allocate reserves them.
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
        // Words are stored low byte first: bytes 01 02 03 04 give 0x04030201.
        m_words[w] = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    }
    // Ending the scope yields the CRC over everything read since BeginCrcScope, which must match
    // the 16-bit value that follows.
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    return reader.ReadU16(stored) && stored == computed && !reader.Failed();
}

// Format byte 1, the bit count, one byte per eight bits, then the set count as stored, with no CRC
// and no recount.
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
    // Rounded up to whole bytes; 13 bits need 2.
    const size_t bytes = size_t((quint64(n) + 7) / 8);
    if (n < m_bitCount)
    {
        m_bitCount = n;
    }
    else
    {
        // A shrink keeps its bytes, so the bytes from the old count up may still hold
        // bits of an earlier, larger array (and a load keeps the spare bits of its
        // last byte as stored): all of them become new bits, clear.
        const size_t kept = qMin(m_bytes.size(), bytes);
        // For 13 bits grown to 20: byte 1 keeps its low five bits (bits 8 to 12) and every kept
        // byte from 2 up is cleared.
        size_t from = m_bitCount / 8;
        if (m_bitCount % 8 && from < kept)
            m_bytes[from++] &= quint8((1u << (m_bitCount % 8)) - 1);
        std::fill(m_bytes.begin() + qint64(qMin(from, kept)), m_bytes.begin() + qint64(kept), quint8(0));
        if (m_bytes.size() < bytes)
            m_bytes.resize(bytes, 0);
        m_bitCount = n;
    }
    // Recounted after either branch, since a shrink can drop set bits.
    m_setCount = CountSet();
}

quint32 CBioLegacyDataImport_BOOLArray::CountSet() const
{
    const quint8* table = BioLegacyBitCountTable();
    const quint32 full = m_bitCount / 8;
    quint32 count = 0;
    for (quint32 i = 0; i < full; ++i)
        count += table[m_bytes[i]];
    // A partial last byte is masked, so bits past the count are never counted.
    if (m_bitCount % 8)
        count += table[m_bytes[full] & ((1u << (m_bitCount % 8)) - 1)];
    return count;
}

// Sets bits first to first + length - 1 to value in three steps: single bits up to a byte
// boundary, whole bytes, then the remaining bits. Each change adjusts m_setCount rather than
// recounting.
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
            // Adding quint32(-1) wraps round, taking one off the count.
            m_setCount += value ? 1 : quint32(-1);
        }
    };
    while (i < end && i % 8)
        setOne(i++);
    while (i + 8 <= end)
    {
        quint8& byte = m_bytes[i / 8];
        // The whole byte's old bits leave the count and its new ones enter it.
        m_setCount -= table[byte];
        byte = value ? 0xFF : 0x00;
        m_setCount += table[byte];
        i += 8;
    }
    while (i < end)
        setOne(i++);
}

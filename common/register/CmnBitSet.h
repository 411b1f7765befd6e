#pragma once

#include <QByteArray>
#include <QVector>

class QDataStream;
class CCmnDataReader;

// A growable set of non-negative bit indexes. Index i lives in word i / 32 at bit
// i % 32. The set grows in steps of at least 512 words (16384 bits) and only
// shrinks when it is cleared or loaded; the word count is always even.
//
// The high-water mark is the largest index ever set since the set was cleared or
// loaded; clearing a bit does not lower it. Right after a load it is exact.
//
// Stream form (tag 4, version 0): qint8 4, qint8 0, qint64 number of set bits,
// qint32 number of words, then every word as qint32, word 0 first.
class CCmnBitSet
{
public:
    CCmnBitSet() = default;

    // Sets or clears one bit; either way the set first grows to hold the index.
    void SetBit(int index, bool value);
    bool TestBit(int index) const;

    // The smallest set index at or after from; -1 when from is negative, beyond the
    // allocated words, or when no set bit follows.
    int NextSetBit(int from) const;
    // The smallest clear index at or after from inside the allocated words; -1 when
    // from is negative, beyond the allocated words, or when every following bit of
    // the allocated words is set.
    int NextClearBit(int from) const;

    QVector<int> ToIndexes() const;

    int Count() const { return m_count; }
    int Highest() const { return m_highest; }
    int WordCount() const { return m_words.size(); }
    const QVector<quint32>& Words() const { return m_words; }

    // No words, no bits, high-water mark -1.
    void Clear();

    // Equal when the counts, the word counts and every word are equal: the same
    // bits in sets of different sizes are not equal.
    bool operator==(const CCmnBitSet& other) const;
    bool operator!=(const CCmnBitSet& other) const { return !(*this == other); }

    void Save(QDataStream& stream) const;
    // Empties the set, then reads it. False for a wrong tag or version, a count above
    // 100,000,000, a negative or odd word count, too few words for the count, a
    // count that differs from the bits read, or a stream error. After a failure the
    // set holds what was read so far and is not to be used.
    bool Load(QDataStream& stream);
    bool Load(CCmnDataReader& stream);

    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // The most bits a stored set may claim.
    static constexpr quint32 MaxStoredCount = 100000000;

private:
    QVector<quint32> m_words;
    int m_count = 0;
    int m_highest = -1;
};

QDataStream& operator<<(QDataStream& stream, const CCmnBitSet& set);
// Marks the stream ReadCorruptData when the set is refused.
QDataStream& operator>>(QDataStream& stream, CCmnBitSet& set);

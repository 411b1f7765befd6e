#include "common/register/CmnBitSet.h"

#include <QDataStream>

#include "common/text/CmnDataReader.h"
#include "common/text/CmnStream.h"

namespace
{
const qint8 BitSetTag = 4;
const qint8 BitSetVersion = 0;
const int MinGrowthWords = 512;
// Words are read from the stream in slices of this many, so that a damaged word
// count can never make the reader allocate more than the stream holds.
const int ReadSliceWords = 4096;
// Enough words for every record number an int can hold (and one more); a stored
// set may not claim more.
const qint32 MaxWords = (1 << 26) - 2;

// Entry k has the top k bits set; entry 32 - p masks the bits p to 31 of a word.
struct CMaskTable
{
    quint32 masks[33];
    CMaskTable()
    {
        masks[0] = 0;
        for (int k = 1; k <= 32; ++k)
            masks[k] = masks[k - 1] | (quint32(1) << (32 - k));
    }
};
const CMaskTable s_masks;

// Number of one bits of every byte value, for recounting after a load.
struct CBitCountTable
{
    quint8 counts[256];
    CBitCountTable()
    {
        for (int i = 0; i < 256; ++i) {
            int n = 0;
            for (int b = i; b; b >>= 1)
                n += b & 1;
            counts[i] = quint8(n);
        }
    }
};
const CBitCountTable s_bitCounts;

int LowestBit(quint32 word)
{
    return __builtin_ctz(word);
}

int HighestBit(quint32 word)
{
    return 31 - __builtin_clz(word);
}
} // namespace

void CCmnBitSet::SetBit(int index, bool value)
{
    if (index < 0)
        return; // indexes are never negative; nothing to set
    const qint64 size = m_words.size();
    if (qint64(index) >= 32 * size) {
        qint64 extra = (qint64(index) - 32 * size) / 32 + 2;
        if (extra < MinGrowthWords)
            extra = MinGrowthWords;
        const qint64 t = extra + qMin<qint64>(size, MinGrowthWords);
        m_words.resize(int(size + t + (t % 2)));
    }
    quint32& word = m_words[index / 32];
    const quint32 bit = quint32(1) << (index % 32);
    if (value) {
        if (!(word & bit)) {
            word |= bit;
            ++m_count;
        }
        if (index > m_highest)
            m_highest = index;
    } else if (word & bit) {
        word &= ~bit;
        --m_count;
    }
}

bool CCmnBitSet::TestBit(int index) const
{
    if (index < 0 || index / 32 >= m_words.size())
        return false;
    return (m_words.at(index / 32) >> (index % 32)) & 1u;
}

int CCmnBitSet::NextSetBit(int from) const
{
    if (from < 0 || qint64(from) >= 32 * qint64(m_words.size()))
        return -1;
    int w = from / 32;
    quint32 word = m_words.at(w) & s_masks.masks[32 - from % 32];
    const int n = m_words.size();
    while (true) {
        if (word)
            return w * 32 + LowestBit(word);
        if (++w >= n)
            return -1;
        word = m_words.at(w);
    }
}

int CCmnBitSet::NextClearBit(int from) const
{
    if (from < 0 || qint64(from) >= 32 * qint64(m_words.size()))
        return -1;
    int w = from / 32;
    quint32 word = ~m_words.at(w) & s_masks.masks[32 - from % 32];
    const int n = m_words.size();
    while (true) {
        if (word)
            return w * 32 + LowestBit(word);
        if (++w >= n)
            return -1;
        word = ~m_words.at(w);
    }
}

QVector<int> CCmnBitSet::ToIndexes() const
{
    QVector<int> indexes;
    indexes.reserve(m_count);
    for (int i = NextSetBit(0); i >= 0; i = NextSetBit(i + 1))
        indexes.append(i);
    return indexes;
}

void CCmnBitSet::Clear()
{
    m_words.clear();
    m_count = 0;
    m_highest = -1;
}

bool CCmnBitSet::operator==(const CCmnBitSet& other) const
{
    return m_count == other.m_count && m_words == other.m_words;
}

void CCmnBitSet::Save(QDataStream& stream) const
{
    stream << BitSetTag << BitSetVersion << qint64(m_count) << qint32(m_words.size());
    for (quint32 word : m_words)
        stream << qint32(word);
}

bool CCmnBitSet::Load(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return Load(reader);
}

bool CCmnBitSet::Load(CCmnDataReader& stream)
{
    Clear();
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != BitSetTag)
        return false;
    stream >> version;
    if (version != BitSetVersion)
        return false;
    qint64 storedCount = 0;
    qint32 wordCount = 0;
    stream >> storedCount >> wordCount;
    const quint32 count = quint32(quint64(storedCount) & 0xffffffffu);
    if (count > MaxStoredCount || wordCount < 0 || wordCount > MaxWords || wordCount % 2 != 0 || qint64(wordCount) < (qint64(count) + 31) / 32)
        return false;
    // Read in slices while the stream supplies data: the word count was only
    // checked against the bit count, which a damaged file can make large too.
    int read = 0;
    while (read < wordCount) {
        if (stream.status() != QDataStream::Ok || stream.AtEnd())
            return false;
        const int slice = qMin(ReadSliceWords, wordCount - read);
        m_words.resize(read + slice);
        for (int i = 0; i < slice; ++i) {
            qint32 word = 0;
            stream >> word;
            m_words[read + i] = quint32(word);
        }
        read += slice;
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    int bits = 0;
    for (quint32 word : qAsConst(m_words)) {
        bits += s_bitCounts.counts[word & 0xff] + s_bitCounts.counts[(word >> 8) & 0xff]
            + s_bitCounts.counts[(word >> 16) & 0xff] + s_bitCounts.counts[word >> 24];
    }
    m_count = bits;
    m_highest = -1;
    for (int w = m_words.size() - 1; w >= 0; --w) {
        if (m_words.at(w)) {
            m_highest = w * 32 + HighestBit(m_words.at(w));
            break;
        }
    }
    if (quint32(bits) != count)
        return false;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnBitSet::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CCmnBitSet::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

QDataStream& operator<<(QDataStream& stream, const CCmnBitSet& set)
{
    set.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnBitSet& set)
{
    if (!set.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

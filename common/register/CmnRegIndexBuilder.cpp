#include "common/register/CmnRegIndexBuilder.h"

#include <algorithm>
#include <iterator>

#include "common/text/CmnNormalize.h"
#include "common/text/CmnParallel.h"

namespace
{
constexpr int BlockSize = CCmnRegIndex::BlockSize;
// A part of a sort or of the key making is worth a thread of its own from this
// many entries on.
constexpr int MinEntriesPerThread = 16384;

// A position in entries held in blocks of BlockSize, as the random-access iterator
// the standard sort needs.
class CBlockIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = CCmnRegIndexEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = CCmnRegIndexEntry*;
    using reference = CCmnRegIndexEntry&;

    CBlockIterator() = default;
    CBlockIterator(CCmnRegIndex::Block* blocks, difference_type position)
        : m_blocks(blocks)
        , m_position(position)
    {
    }

    // Positions are never negative: the division is a shift.
    reference operator*() const
    {
        return m_blocks[size_t(m_position) / BlockSize][size_t(m_position) % BlockSize];
    }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    CBlockIterator& operator++()
    {
        ++m_position;
        return *this;
    }
    CBlockIterator operator++(int)
    {
        CBlockIterator before = *this;
        ++m_position;
        return before;
    }
    CBlockIterator& operator--()
    {
        --m_position;
        return *this;
    }
    CBlockIterator operator--(int)
    {
        CBlockIterator before = *this;
        --m_position;
        return before;
    }
    CBlockIterator& operator+=(difference_type n)
    {
        m_position += n;
        return *this;
    }
    CBlockIterator& operator-=(difference_type n)
    {
        m_position -= n;
        return *this;
    }
    friend CBlockIterator operator+(CBlockIterator it, difference_type n) { return it += n; }
    friend CBlockIterator operator+(difference_type n, CBlockIterator it) { return it += n; }
    friend CBlockIterator operator-(CBlockIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const CBlockIterator& a, const CBlockIterator& b)
    {
        return a.m_position - b.m_position;
    }
    friend bool operator==(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position == b.m_position; }
    friend bool operator!=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position != b.m_position; }
    friend bool operator<(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position < b.m_position; }
    friend bool operator>(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position > b.m_position; }
    friend bool operator<=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position <= b.m_position; }
    friend bool operator>=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position >= b.m_position; }

private:
    CCmnRegIndex::Block* m_blocks = nullptr;
    difference_type m_position = 0;
};
} // namespace

CCmnRegIndexBuilder::CCmnRegIndexBuilder(bool foldAccents)
    : m_foldAccents(foldAccents)
{
}

void CCmnRegIndexBuilder::Add(const QString& name, int recNo)
{
    if (m_blocks.empty() || m_blocks.back().size() >= size_t(BlockSize)) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(size_t(BlockSize));
    }
    CCmnRegIndexEntry entry;
    entry.key.text = name;
    entry.nRecNo = recNo;
    m_blocks.back().push_back(std::move(entry));
    ++m_count;
}

void CCmnRegIndexBuilder::MakeKeys(int firstBlock, int endBlock)
{
    const int flags = m_foldAccents ? CmnNormalizeCollapseSpace | CmnNormalizeFoldLetters : CmnNormalizeCollapseSpace;
    for (int b = firstBlock; b < endBlock; ++b) {
        for (CCmnRegIndexEntry& entry : m_blocks[size_t(b)]) {
            // As CCmnRegIndex::MakeKey makes it.
            entry.key.upper = CmnUpperCase(entry.key.text);
            entry.key.normalised = CmnNormalizeText(entry.key.text, flags, entry.key.upper);
        }
    }
}

void CCmnRegIndexBuilder::Sort()
{
    const int blocks = int(m_blocks.size());
    // Each thread makes the keys of whole blocks and sorts whole blocks, so no two
    // threads touch one entry (or one name: each record's name is in one entry).
    CmnParallelFor(blocks, MinEntriesPerThread / BlockSize, [this](int first, int end) { MakeKeys(first, end); });

    const int parts = qBound(1, m_count / MinEntriesPerThread, CmnParallelThreads());
    m_parts.clear();
    for (int part = 0; part < parts; ++part) {
        const int firstBlock = int(qint64(blocks) * part / parts);
        const int endBlock = int(qint64(blocks) * (part + 1) / parts);
        m_parts.push_back(SPart{firstBlock * BlockSize, qMin(endBlock * BlockSize, m_count)});
    }
    CmnParallelFor(parts, 1, [this](int first, int end) {
        for (int part = first; part < end; ++part) {
            CBlockIterator begin(m_blocks.data(), m_parts[size_t(part)].next);
            CBlockIterator stop(m_blocks.data(), m_parts[size_t(part)].end);
            std::sort(begin, stop);
        }
    });

    m_leaves = 1;
    while (m_leaves < parts)
        m_leaves *= 2;
    m_tree.assign(size_t(2 * m_leaves), 0);
    for (int leaf = 0; leaf < m_leaves; ++leaf)
        m_tree[size_t(m_leaves + leaf)] = leaf;
    for (int node = m_leaves - 1; node >= 1; --node)
        m_tree[size_t(node)] = Winner(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
    m_taken = 0;
}

int CCmnRegIndexBuilder::Winner(int a, int b)
{
    if (Exhausted(a))
        return b;
    if (Exhausted(b))
        return a;
    return At(m_parts[size_t(b)].next) < At(m_parts[size_t(a)].next) ? b : a;
}

CCmnRegIndexEntry CCmnRegIndexBuilder::TakeNext()
{
    const int part = m_tree[1];
    SPart& range = m_parts[size_t(part)];
    CCmnRegIndexEntry entry = std::move(At(range.next));
    ++range.next;
    ++m_taken;
    // A block whose entries have all been taken is given up at once.
    if (range.next % BlockSize == 0 || range.next == range.end)
        Block().swap(m_blocks[size_t((range.next - 1) / BlockSize)]);
    // The part's next entry plays its way up again.
    for (int node = (m_leaves + part) / 2; node >= 1; node /= 2)
        m_tree[size_t(node)] = Winner(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
    return entry;
}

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
// Up to this many entries (8 MB of them) the merge is spread over the cores.
constexpr int MaxEntriesMergedOnCores = 262144;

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
    [[maybe_unused]] friend CBlockIterator operator+(difference_type n, CBlockIterator it) { return it += n; }
    friend CBlockIterator operator-(CBlockIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const CBlockIterator& a, const CBlockIterator& b)
    {
        return a.m_position - b.m_position;
    }
    friend bool operator==(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position == b.m_position; }
    friend bool operator!=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position != b.m_position; }
    friend bool operator<(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position < b.m_position; }
    [[maybe_unused]] friend bool operator>(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position > b.m_position; }
    [[maybe_unused]] friend bool operator<=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position <= b.m_position; }
    [[maybe_unused]] friend bool operator>=(const CBlockIterator& a, const CBlockIterator& b) { return a.m_position >= b.m_position; }

private:
    CCmnRegIndex::Block* m_blocks = nullptr;
    difference_type m_position = 0;
};
} // namespace

CCmnRegIndexBuilder::CCmnRegIndexBuilder(bool foldAccents)
    : m_foldAccents(foldAccents)
{
}

CCmnRegIndexBuilder::CCmnRegIndexBuilder(bool foldAccents, int expected)
    : m_foldAccents(foldAccents)
{
    if (expected < 2 * MinEntriesPerThread || CmnParallelThreads() < 2)
        return;
    m_expected = expected;
    m_partBlocks = PartBlocks();
    // The number comes from the file: room for no more than a register plausibly
    // holds is made up front.
    m_blocks.reserve(size_t(qMin(expected, 1 << 24) / BlockSize + 2));
}

CCmnRegIndexBuilder::~CCmnRegIndexBuilder()
{
    JoinEarlyParts();
}

void CCmnRegIndexBuilder::Add(const QString& name, int recNo)
{
    if (m_blocks.empty() || m_blocks.back().size() >= size_t(BlockSize)) {
        // More entries than expected: the list of blocks moves, so no thread may
        // still be at work on it.
        if (m_blocks.size() == m_blocks.capacity())
            JoinEarlyParts();
        m_blocks.emplace_back();
        m_blocks.back().reserve(size_t(BlockSize));
    }
    CCmnRegIndexEntry entry;
    entry.key.text = name;
    entry.nRecNo = recNo;
    m_blocks.back().push_back(std::move(entry));
    ++m_count;
    if (m_partBlocks && m_blocks.back().size() == size_t(BlockSize))
        StartEarlyPart();
}

int CCmnRegIndexBuilder::PartBlocks() const
{
    // Parts few enough that the merge compares each entry a few times only, and
    // shorter towards the end: the last part is sorted after the last entry has come,
    // and the merge waits for it.
    const int part = qBound(MinEntriesPerThread / 8, (m_expected - m_count) / 4, 4 * MinEntriesPerThread);
    return qMax(1, part / BlockSize);
}

void CCmnRegIndexBuilder::StartEarlyPart()
{
    const int full = int(m_blocks.size());
    if (full - m_earlyBlocks < m_partBlocks)
        return;
    const int first = m_earlyBlocks;
    const int end = first + m_partBlocks;
    m_partBlocks = PartBlocks();
    Block* blocks = m_blocks.data();
    const bool fold = m_foldAccents;
    try {
        m_workers.emplace_back([blocks, first, end, fold] { SortPart(blocks, first, end, end * BlockSize, fold); });
    } catch (...) {
        SortPart(blocks, first, end, end * BlockSize, fold);
    }
    m_parts.push_back(SPart{first * BlockSize, end * BlockSize});
    m_earlyBlocks = end;
}

void CCmnRegIndexBuilder::JoinEarlyParts()
{
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
}

void CCmnRegIndexBuilder::SortPart(Block* blocks, int firstBlock, int endBlock, int endEntry, bool foldAccents)
{
    const int flags = foldAccents ? CmnNormalizeCollapseSpace | CmnNormalizeFoldLetters : CmnNormalizeCollapseSpace;
    for (int b = firstBlock; b < endBlock; ++b) {
        for (CCmnRegIndexEntry& entry : blocks[b]) {
            // As CCmnRegIndex::MakeKey makes it.
            entry.key.upper = CmnUpperCase(entry.key.text);
            entry.key.normalised = CmnNormalizeText(entry.key.text, flags, entry.key.upper);
        }
    }
    std::sort(CBlockIterator(blocks, qint64(firstBlock) * BlockSize), CBlockIterator(blocks, endEntry));
}

void CCmnRegIndexBuilder::Sort()
{
    JoinEarlyParts();
    const int blocks = int(m_blocks.size());
    // What no early part took: each thread makes the keys of whole blocks and sorts
    // whole blocks, so no two threads touch one entry (or one name: each record's name
    // is in one entry).
    const int firstBlock = m_earlyBlocks;
    const int rest = m_count - firstBlock * BlockSize;
    const int restBlocks = blocks - firstBlock;
    const int parts = rest > 0 ? qBound(1, rest / MinEntriesPerThread, CmnParallelThreads()) : 0;
    std::vector<SPart> restParts;
    for (int part = 0; part < parts; ++part) {
        const int first = firstBlock + int(qint64(restBlocks) * part / parts);
        const int end = firstBlock + int(qint64(restBlocks) * (part + 1) / parts);
        restParts.push_back(SPart{first, end});
    }
    Block* blockList = m_blocks.data();
    const int count = m_count;
    const bool fold = m_foldAccents;
    CmnParallelFor(parts, 1, [blockList, count, fold, &restParts](int first, int end) {
        for (int part = first; part < end; ++part) {
            const SPart& range = restParts[size_t(part)];
            SortPart(blockList, range.next, range.end, qMin(range.end * BlockSize, count), fold);
        }
    });
    for (const SPart& part : restParts)
        m_parts.push_back(SPart{part.next * BlockSize, qMin(part.end * BlockSize, m_count)});

    const int allParts = int(m_parts.size());
    m_leaves = 1;
    while (m_leaves < allParts)
        m_leaves *= 2;
    m_tree.assign(size_t(2 * m_leaves), 0);
    for (int leaf = 0; leaf < m_leaves; ++leaf)
        m_tree[size_t(m_leaves + leaf)] = leaf;
    for (int node = m_leaves - 1; node >= 1; --node)
        m_tree[size_t(node)] = Winner(m_tree[size_t(2 * node)], m_tree[size_t(2 * node + 1)]);
    m_taken = 0;
}

void CCmnRegIndexBuilder::DrainInto(CCmnRegIndex& index)
{
    const int parts = int(m_parts.size());
    const int segments = qBound(1, m_count / MinEntriesPerThread, CmnParallelThreads());
    // The merge over the cores holds the entries twice for a moment (the index's new
    // blocks are made first); the entries of a very large register are merged on one
    // core instead, each block given up as soon as it has been taken, so that the
    // open of a million animals needs no more memory at its peak.
    if (parts <= 1 || segments <= 1 || m_count > MaxEntriesMergedOnCores) {
        Drain([&index](CCmnRegIndexEntry&& entry) { index.AppendSorted(std::move(entry)); });
        return;
    }
    Block* blocks = m_blocks.data();
    const auto at = [blocks](int position) -> CCmnRegIndexEntry& {
        return blocks[size_t(position) / BlockSize][size_t(position) % BlockSize];
    };

    // The ranges of keys: from each part entries evenly spaced, in order, and every
    // so many of them a bound between two ranges. Each range begins in each part at
    // the first entry not less than its bound (entries are all different: two
    // records differ in their number at least).
    std::vector<int> candidates;
    for (const SPart& part : m_parts) {
        const int length = part.end - part.next;
        for (int k = 1; k < segments && length > 0; ++k)
            candidates.push_back(part.next + int(qint64(length) * k / segments));
    }
    std::sort(candidates.begin(), candidates.end(), [&at](int a, int b) { return at(a) < at(b); });
    // cuts[s * parts + p]: where range s begins in part p; range s ends where s + 1 begins.
    std::vector<int> cuts(size_t((segments + 1) * parts));
    for (int p = 0; p < parts; ++p) {
        cuts[size_t(p)] = m_parts[size_t(p)].next;
        cuts[size_t(segments * parts + p)] = m_parts[size_t(p)].end;
    }
    for (int s = 1; s < segments; ++s) {
        const CCmnRegIndexEntry& bound = at(candidates[candidates.size() * size_t(s) / size_t(segments)]);
        for (int p = 0; p < parts; ++p) {
            const SPart& part = m_parts[size_t(p)];
            // Not before the cut of the range before (equal bounds give empty ranges).
            const int from = cuts[size_t((s - 1) * parts + p)];
            cuts[size_t(s * parts + p)] =
                int(std::lower_bound(CBlockIterator(blocks, from), CBlockIterator(blocks, part.end), bound)
                    - CBlockIterator(blocks, 0));
        }
    }

    // The index's blocks, made here (the cores below would each take memory of their
    // own, new to the process), full but for the last; range s fills them from the
    // position where the ranges before it end.
    std::vector<Block> merged(size_t((m_count + BlockSize - 1) / BlockSize));
    for (size_t b = 0; b < merged.size(); ++b)
        merged[b].resize(size_t(qMin(BlockSize, m_count - int(b) * BlockSize)));
    std::vector<int> starts(size_t(segments + 1), 0);
    for (int s = 0; s < segments; ++s) {
        int total = 0;
        for (int p = 0; p < parts; ++p)
            total += cuts[size_t((s + 1) * parts + p)] - cuts[size_t(s * parts + p)];
        starts[size_t(s + 1)] = starts[size_t(s)] + total;
    }

    // Each range merged on a core of its own. A block of the parts that lies wholly
    // in one range is given up by that range's core as soon as it has taken its
    // entries; the few that two ranges share are given up after.
    const std::vector<SPart> partRanges = m_parts;
    CmnParallelFor(segments, 1, [&](int firstSegment, int endSegment) {
        for (int s = firstSegment; s < endSegment; ++s) {
            std::vector<SPart> ranges(static_cast<size_t>(parts));
            for (int p = 0; p < parts; ++p)
                ranges[size_t(p)] = SPart{cuts[size_t(s * parts + p)], cuts[size_t((s + 1) * parts + p)]};
            const auto exhausted = [&ranges](int p) {
                return p >= int(ranges.size()) || ranges[size_t(p)].next >= ranges[size_t(p)].end;
            };
            const auto winner = [&](int a, int b) {
                if (exhausted(a))
                    return b;
                if (exhausted(b))
                    return a;
                return at(ranges[size_t(b)].next) < at(ranges[size_t(a)].next) ? b : a;
            };
            int leaves = 1;
            while (leaves < parts)
                leaves *= 2;
            std::vector<int> tree(size_t(2 * leaves), 0);
            for (int leaf = 0; leaf < leaves; ++leaf)
                tree[size_t(leaves + leaf)] = leaf;
            for (int node = leaves - 1; node >= 1; --node)
                tree[size_t(node)] = winner(tree[size_t(2 * node)], tree[size_t(2 * node + 1)]);
            for (int position = starts[size_t(s)]; position < starts[size_t(s + 1)]; ++position) {
                const int p = tree[1];
                SPart& range = ranges[size_t(p)];
                merged[size_t(position / BlockSize)][size_t(position % BlockSize)] = std::move(at(range.next));
                ++range.next;
                const int block = (range.next - 1) / BlockSize;
                const bool blockDone = range.next % BlockSize == 0 || range.next == partRanges[size_t(p)].end;
                if (blockDone && block * BlockSize >= cuts[size_t(s * parts + p)])
                    Block().swap(blocks[block]);
                for (int node = (leaves + p) / 2; node >= 1; node /= 2)
                    tree[size_t(node)] = winner(tree[size_t(2 * node)], tree[size_t(2 * node + 1)]);
            }
        }
    });
    for (Block& block : merged)
        index.AppendSortedBlock(std::move(block));
    Empty();
}

void CCmnRegIndexBuilder::Empty()
{
    m_blocks.clear();
    m_parts.clear();
    m_tree.clear();
    m_count = 0;
    m_taken = 0;
    m_earlyBlocks = 0;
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

/*
 * Keeps the entries sorted across a vector of blocks, with m_blockStarts holding the row of each
 * block's first entry. Row look-ups go through the block starts and key look-ups through each
 * block's last entry, so every block must stay non-empty and in order. Insert and Remove tell
 * attached models before and after each change, then recompute the starts from the block they
 * touched. A rebuild opens one model reset in BeginRebuild. Append collects unsorted entries,
 * while AppendSorted and AppendSortedBlock fill blocks directly. EndRebuild merges and sorts them
 * if needed and closes the reset.
 */
#include "common/register/CmnRegIndex.h"

#include <algorithm>
#include <climits>

#include "common/register/CmnRegIndexListModel.h"
#include "common/text/CmnNormalize.h"

bool CmnRegIndexFoldAccents = true;

bool CCmnRegIndexEntry::operator==(const CCmnRegIndexEntry& other) const
{
    // Compares the same four members that Compare orders by, so BinaryFind can test the
    // lower-bound entry with it.
    return nRecNo == other.nRecNo && key.normalised == other.key.normalised && key.upper == other.key.upper
        && key.text == other.key.text;
}

CCmnRegIndex::CCmnRegIndex()
    : m_foldAccents(CmnRegIndexFoldAccents)
{
}

CCmnRegIndex::CCmnRegIndex(bool foldAccents)
    : m_foldAccents(foldAccents)
{
}

CCmnRegIndex::~CCmnRegIndex()
{
    // Copied and cleared first, so a call back into DetachModel during IndexDestroyed finds
    // nothing to remove and cannot change the list being walked.
    const QList<CCmnRegIndexListModel*> models = m_models;
    m_models.clear();
    for (CCmnRegIndexListModel* model : models)
        model->IndexDestroyed();
}

CCmnRegIndexKey CCmnRegIndex::MakeKey(const QString& name, bool foldAccents)
{
    CCmnRegIndexKey key{QString(), CmnUpperCase(name), name};
    // Most names normalise to their upper-case form: the two share one copy.
    key.normalised = CmnNormalizeText(name, foldAccents ? 5 : 1, key.upper);
    return key;
}

CCmnRegIndexKey CCmnRegIndex::MakeKey(const QString& name)
{
    return MakeKey(name, CmnRegIndexFoldAccents);
}

CCmnRegIndexEntry CCmnRegIndex::MakeEntry(const QString& name, int recNo)
{
    return CCmnRegIndexEntry{MakeKey(name), recNo};
}

CCmnRegIndexEntry CCmnRegIndex::EntryOf(const QString& name, int recNo) const
{
    return CCmnRegIndexEntry{KeyOf(name), recNo};
}

void CCmnRegIndex::Locate(int row, int& block, int& offset) const
{
    // upper_bound finds the first block starting after row; the one before it holds the row. With
    // starts {0, 256, 512}, row 300 gives block 1, offset 44. Row must be below Count().
    const auto it = std::upper_bound(m_blockStarts.begin(), m_blockStarts.end(), row);
    block = int(it - m_blockStarts.begin()) - 1;
    offset = row - m_blockStarts[size_t(block)];
}

const CCmnRegIndexEntry& CCmnRegIndex::EntryAt(int row) const
{
    int block = 0;
    int offset = 0;
    Locate(row, block, offset);
    return m_blocks[size_t(block)][size_t(offset)];
}

int CCmnRegIndex::BlockForKey(const CCmnRegIndexEntry& key) const
{
    // Blocks are non-empty and sorted, so their last entries ascend and a binary search over them
    // finds the only block where key can fall.
    const auto it = std::lower_bound(m_blocks.begin(), m_blocks.end(), key,
                                     [](const Block& block, const CCmnRegIndexEntry& k) { return block.back() < k; });
    return int(it - m_blocks.begin());
}

int CCmnRegIndex::LowerBound(const CCmnRegIndexEntry& key) const
{
    const int b = BlockForKey(key);
    // Key is greater than every entry, or the index is empty.
    if (b >= int(m_blocks.size()))
        return m_count;
    const Block& block = m_blocks[size_t(b)];
    const auto it = std::lower_bound(block.begin(), block.end(), key);
    return m_blockStarts[size_t(b)] + int(it - block.begin());
}

int CCmnRegIndex::BinaryFind(const CCmnRegIndexEntry& key) const
{
    const int row = LowerBound(key);
    if (row < m_count && EntryAt(row) == key)
        return row;
    return m_count;
}

int CCmnRegIndex::RowOfEntry(const CCmnRegIndexEntry& entry) const
{
    const int row = BinaryFind(entry);
    return row < m_count ? row : -1;
}

void CCmnRegIndex::UpdateStarts(int fromBlock)
{
    m_blockStarts.resize(m_blocks.size());
    // Blocks before fromBlock kept their starts; the resize follows any split or erase that
    // changed the number of blocks.
    int start = fromBlock > 0 ? m_blockStarts[size_t(fromBlock - 1)] + int(m_blocks[size_t(fromBlock - 1)].size()) : 0;
    for (size_t b = size_t(qMax(fromBlock, 0)); b < m_blocks.size(); ++b) {
        m_blockStarts[b] = start;
        start += int(m_blocks[b].size());
    }
}

void CCmnRegIndex::Insert(const CCmnRegIndexEntry& entry)
{
    // An insert during a rebuild is only collected; the open model reset covers it and EndRebuild
    // sorts it in.
    if (m_rebuilding) {
        m_rebuildEntries.push_back(entry);
        return;
    }
    int b = BlockForKey(entry);
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        b = 0;
    } else if (b >= int(m_blocks.size())) {
        // Without this, an entry beyond the last block's last entry would index past the blocks.
        b = int(m_blocks.size()) - 1; // after every entry: the end of the last block
    }
    Block& block = m_blocks[size_t(b)];
    const auto it = std::lower_bound(block.begin(), block.end(), entry);
    // The starts are empty right after Reset or BeginRebuild, when the only block was just created
    // here.
    const int row = (m_blockStarts.empty() ? 0 : m_blockStarts[size_t(b)]) + int(it - block.begin());

    // The row is computed before the change, as models expect; the end notification comes only
    // after the starts are current again.
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayBeginInsertRows(row, row);
    block.insert(it, entry);
    ++m_count;
    // A block that reaches 512 entries splits into two of 256, the tail placed right after it;
    // UpdateStarts(b) then covers both.
    if (block.size() >= size_t(2 * BlockSize)) {
        Block tail(std::make_move_iterator(block.begin() + BlockSize), std::make_move_iterator(block.end()));
        block.erase(block.begin() + BlockSize, block.end());
        m_blocks.insert(m_blocks.begin() + b + 1, std::move(tail));
    }
    UpdateStarts(b);
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayEndInsertRows();
}

void CCmnRegIndex::Remove(const CCmnRegIndexEntry& entry)
{
    const int row = RowOfEntry(entry);
    if (row < 0)
        return;
    int b = 0;
    int offset = 0;
    Locate(row, b, offset);
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayBeginRemoveRows(row, row);
    Block& block = m_blocks[size_t(b)];
    block.erase(block.begin() + offset);
    --m_count;
    // An empty block would break BlockForKey, which reads each block's last entry.
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + b);
    UpdateStarts(b);
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayEndRemoveRows();
}

void CCmnRegIndex::Reset()
{
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayBeginResetModel();
    m_blocks.clear();
    m_blockStarts.clear();
    m_count = 0;
    // Also ends an open rebuild and discards what it collected.
    m_rebuilding = false;
    m_rebuildEntries.clear();
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayEndResetModel();
}

void CCmnRegIndex::BeginRebuild()
{
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayBeginResetModel();
    m_blocks.clear();
    m_blockStarts.clear();
    m_count = 0;
    m_rebuildEntries.clear();
    // The model reset begun here stays open until EndRebuild; block starts are not kept during the
    // rebuild.
    m_rebuilding = true;
}

void CCmnRegIndex::Append(const CCmnRegIndexEntry& entry)
{
    if (m_rebuilding)
        m_rebuildEntries.push_back(entry);
    else
        Insert(entry);
}

void CCmnRegIndex::AppendSorted(CCmnRegIndexEntry&& entry)
{
    if (!m_rebuilding) {
        Insert(entry);
        return;
    }
    // The caller's order is not checked; blocks fill up to BlockSize, and a new one is then
    // started.
    if (m_blocks.empty() || m_blocks.back().size() >= size_t(BlockSize)) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(size_t(BlockSize));
    }
    m_blocks.back().push_back(std::move(entry));
    ++m_count;
}

void CCmnRegIndex::AppendSortedBlock(Block&& block)
{
    if (!m_rebuilding) {
        for (const CCmnRegIndexEntry& entry : block)
            Insert(entry);
        return;
    }
    // Dropping the empty block keeps every block non-empty; a non-empty block is kept whole at any
    // size.
    if (block.empty())
        return;
    m_count += int(block.size());
    m_blocks.push_back(std::move(block));
}

void CCmnRegIndex::FillBlocks(std::vector<CCmnRegIndexEntry>& sorted)
{
    m_blocks.clear();
    // Chunks of BlockSize: 600 entries become blocks of 256, 256 and 88.
    for (size_t first = 0; first < sorted.size(); first += BlockSize) {
        const size_t last = qMin(first + size_t(BlockSize), sorted.size());
        m_blocks.emplace_back(std::make_move_iterator(sorted.begin() + long(first)),
                              std::make_move_iterator(sorted.begin() + long(last)));
    }
    m_count = int(sorted.size());
    UpdateStarts(0);
}

void CCmnRegIndex::EndRebuild()
{
    std::vector<CCmnRegIndexEntry> entries;
    entries.swap(m_rebuildEntries);
    m_rebuilding = false;
    // Only sorted appends were used, so the blocks are already in order and only their starts are
    // needed.
    if (entries.empty()) {
        UpdateStarts(0);
    } else {
        // Mixed appends: the block entries join the collected ones and everything is sorted and
        // chunked again.
        for (Block& block : m_blocks)
            entries.insert(entries.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
        std::sort(entries.begin(), entries.end());
        FillBlocks(entries);
    }
    for (CCmnRegIndexListModel* model : qAsConst(m_models))
        model->RelayEndResetModel();
}

QVector<int> CCmnRegIndex::RecNosWithKey(const QString& normalised) const
{
    QVector<int> recNos;
    // With empty upper and plain texts and the lowest record number, this entry sorts before every
    // entry with that normalised text, so the scan starts at the first of them.
    const CCmnRegIndexEntry lowest{CCmnRegIndexKey{normalised, QString(), QString()}, INT_MIN};
    for (int row = LowerBound(lowest); row < m_count; ++row) {
        const CCmnRegIndexEntry& entry = EntryAt(row);
        if (entry.key.normalised != normalised)
            break;
        recNos.append(entry.nRecNo);
    }
    return recNos;
}

int CCmnRegIndex::PrefixRow(const CCmnRegIndexEntry& typed) const
{
    if (typed.key.normalised.isEmpty())
        return -1;
    const int row = LowerBound(typed);
    if (row >= m_count)
        return -1;
    const CCmnRegIndexEntry& entry = EntryAt(row);
    // Only the lower-bound entry is tested; a later entry with the prefix is not searched for.
    if (!entry.key.normalised.startsWith(typed.key.normalised))
        return -1;
    if (!typed.key.upper.isEmpty() && !entry.key.upper.startsWith(typed.key.upper))
        return -1;
    return row;
}

void CCmnRegIndex::AttachModel(CCmnRegIndexListModel* model)
{
    // Duplicates are not checked: a model attached twice is told twice, and each DetachModel
    // removes one listing.
    if (model)
        m_models.append(model);
}

bool CCmnRegIndex::DetachModel(CCmnRegIndexListModel* model)
{
    return m_models.removeOne(model);
}

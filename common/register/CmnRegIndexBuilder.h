#pragma once

#include <QString>

#include <vector>

#include "common/register/CmnRegIndex.h"

// Puts the names of a whole register in index order, as a load or a bulk import
// needs them: each name's key is made once, the keys of a large register on several
// cores, the entries are sorted in parts on several cores and merged, and the
// entries are held in the index's own blocks throughout, each block given up as soon
// as the merge has taken its entries, so that the entries never exist twice.
class CCmnRegIndexBuilder
{
public:
    explicit CCmnRegIndexBuilder(bool foldAccents);

    // Adds a record; its key is made by Sort.
    void Add(const QString& name, int recNo);
    int Count() const { return m_count; }

    // Makes the keys and sorts the entries.
    void Sort();
    // Hands every entry to take(CCmnRegIndexEntry&&), in entry order, and empties
    // the builder. Call after Sort.
    template <typename Take>
    void Drain(Take take)
    {
        while (!AtEnd())
            take(TakeNext());
        m_blocks.clear();
        m_parts.clear();
        m_tree.clear();
        m_count = 0;
        m_taken = 0;
    }

private:
    using Block = CCmnRegIndex::Block;

    // One sorted part: the entries of blocks [first, end) from position next on.
    struct SPart
    {
        int next;
        int end;
    };

    void MakeKeys(int firstBlock, int endBlock);
    bool AtEnd() const { return m_taken == m_count; }
    CCmnRegIndexEntry TakeNext();
    bool Exhausted(int part) const
    {
        return part >= int(m_parts.size()) || m_parts[size_t(part)].next >= m_parts[size_t(part)].end;
    }
    // The part with the smaller next entry of two (an exhausted part loses).
    int Winner(int a, int b);
    CCmnRegIndexEntry& At(int position)
    {
        return m_blocks[size_t(position) / CCmnRegIndex::BlockSize][size_t(position) % CCmnRegIndex::BlockSize];
    }

    bool m_foldAccents;
    std::vector<Block> m_blocks;
    int m_count = 0;
    std::vector<SPart> m_parts;
    // The merge of the parts as a tournament: leaf i is part i, each node above holds
    // the winner of its two children, the root the part whose entry comes next.
    int m_leaves = 1;
    std::vector<int> m_tree;
    int m_taken = 0;
};

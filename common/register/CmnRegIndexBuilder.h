#pragma once

#include <QString>

#include <thread>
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
    // For a large register whose records come one by one (a load, as it reads them):
    // with expected the number about to be added, the keys and order of each part of
    // the entries are made on another core while later ones are still being added.
    CCmnRegIndexBuilder(bool foldAccents, int expected);
    // Waits for the parts still being sorted.
    ~CCmnRegIndexBuilder();
    CCmnRegIndexBuilder(const CCmnRegIndexBuilder&) = delete;
    CCmnRegIndexBuilder& operator=(const CCmnRegIndexBuilder&) = delete;

    // Adds a record; its key is made by Sort, or meanwhile on another core.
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
        Empty();
    }

    // The same for a builder whose entries all go to one index, in a rebuild: the
    // merge of a large register's sorted parts is spread over the cores, each core
    // taking the entries of one range of keys, and the index takes their blocks.
    void DrainInto(CCmnRegIndex& index);

private:
    using Block = CCmnRegIndex::Block;

    // Forgets every entry once they were handed on.
    void Empty();

    // One sorted part: the entries of blocks [first, end) from position next on.
    struct SPart
    {
        int next;
        int end;
    };

    // Makes the keys of the entries of blocks [firstBlock, endBlock) and sorts the
    // entries before endEntry as one part; touches nothing else, so that it can run
    // on another core while entries are added to later blocks.
    static void SortPart(Block* blocks, int firstBlock, int endBlock, int endEntry, bool foldAccents);
    // The size in blocks of the next part sorted while entries are added.
    int PartBlocks() const;
    // Starts SortPart on another core for the next full part, when one is complete.
    void StartEarlyPart();
    void JoinEarlyParts();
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
    // Parts sorted while entries are still added: blocks per part (0 for none), the
    // blocks handed out so far, and the threads at work on them. The list of blocks
    // keeps its place in memory while they work (room is made for every block
    // expected; should more come, the threads are waited for first).
    int m_expected = 0;
    int m_partBlocks = 0;
    int m_earlyBlocks = 0;
    std::vector<std::thread> m_workers;
};

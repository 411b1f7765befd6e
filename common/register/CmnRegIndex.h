#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <vector>

#include "common/text/CmnTextCompare.h"

class CCmnRegIndexListModel;

// Whether the keys of new index entries fold accented letters to their plain forms,
// for indexes created without a choice of their own and for the static key builders.
// On at program start. An index takes its choice when it is created and keeps it, so
// that a document opened later with another setting cannot change the keys of an
// index that is already filled.
extern bool CmnRegIndexFoldAccents;

// The sort key of a name: its comparison form (white space runs made one space,
// accents folded when folding is on, upper-cased), the name upper-cased, and the name.
struct CCmnRegIndexKey
{
    QString normalised;
    QString upper;
    QString text;
};

// One entry of an index: a name's key and the record number it stands for. Entries
// sort by normalised, upper, text (code unit by code unit), then record number.
struct CCmnRegIndexEntry
{
    CCmnRegIndexKey key;
    int nRecNo = 0;

    // By the names' keys alone, record numbers left aside.
    static int CompareNames(const CCmnRegIndexEntry& a, const CCmnRegIndexEntry& b)
    {
        int c = CmnCompareTexts(a.key.normalised, b.key.normalised);
        if (c != 0)
            return c;
        c = CmnCompareTexts(a.key.upper, b.key.upper);
        if (c != 0)
            return c;
        return CmnCompareTexts(a.key.text, b.key.text);
    }
    static int Compare(const CCmnRegIndexEntry& a, const CCmnRegIndexEntry& b)
    {
        const int c = CompareNames(a, b);
        if (c != 0)
            return c;
        return a.nRecNo < b.nRecNo ? -1 : (a.nRecNo > b.nRecNo ? 1 : 0);
    }
    bool operator<(const CCmnRegIndexEntry& other) const { return Compare(*this, other) < 0; }
    bool operator==(const CCmnRegIndexEntry& other) const;
    bool operator!=(const CCmnRegIndexEntry& other) const { return !(*this == other); }
};

// A sorted index of record names, behind the record lists, the search by typed prefix
// and the look-up of records by name. The register subclass owns its indexes; the
// register keeps them current. Attached list models are told of every row inserted
// or removed.
//
// The entries are kept in blocks of a few hundred, so that one insertion or removal
// moves a few hundred entries at most, whatever the size of the index: deleting
// thousands of records from a large register stays fast.
class CCmnRegIndex
{
public:
    // The entries are held in blocks of this many (the last one may be shorter).
    static constexpr int BlockSize = 256;
    using Block = std::vector<CCmnRegIndexEntry>;

    // Folds accents as CmnRegIndexFoldAccents says at this moment.
    CCmnRegIndex();
    explicit CCmnRegIndex(bool foldAccents);
    // Attached models are left showing nothing.
    ~CCmnRegIndex();
    CCmnRegIndex(const CCmnRegIndex&) = delete;
    CCmnRegIndex& operator=(const CCmnRegIndex&) = delete;

    // Keys with the global folding choice.
    static CCmnRegIndexKey MakeKey(const QString& name);
    static CCmnRegIndexEntry MakeEntry(const QString& name, int recNo);
    static CCmnRegIndexKey MakeKey(const QString& name, bool foldAccents);
    // Keys as this index makes them; use these for entries of this index.
    bool FoldAccents() const { return m_foldAccents; }
    CCmnRegIndexKey KeyOf(const QString& name) const { return MakeKey(name, m_foldAccents); }
    CCmnRegIndexEntry EntryOf(const QString& name, int recNo) const;

    int Count() const { return m_count; }
    // The entry at a row, which must be valid.
    const CCmnRegIndexEntry& EntryAt(int row) const;

    // The first row whose entry is not less than key; Count() when there is none.
    int LowerBound(const CCmnRegIndexEntry& key) const;
    // The row of the entry equal to key; Count() when there is none.
    int BinaryFind(const CCmnRegIndexEntry& key) const;
    // The row of the equal entry, -1 when there is none.
    int RowOfEntry(const CCmnRegIndexEntry& entry) const;

    // Inserts a copy at its sorted place; attached models are told of the row.
    void Insert(const CCmnRegIndexEntry& entry);
    // Removes the equal entry; nothing (and no notification) when there is none.
    void Remove(const CCmnRegIndexEntry& entry);
    // Empties the index inside a model reset.
    void Reset();

    // The rebuild after a load or a bulk import: one model reset instead of one
    // notification per row. Between BeginRebuild and EndRebuild, Append adds entries
    // in any order and EndRebuild sorts them once; AppendSorted adds entries that
    // come in entry order already (a rebuild uses one or the other).
    void BeginRebuild();
    void Append(const CCmnRegIndexEntry& entry);
    void AppendSorted(CCmnRegIndexEntry&& entry);
    // A block of entries in entry order that come after every entry appended so far;
    // an empty block is dropped.
    void AppendSortedBlock(Block&& block);
    void EndRebuild();

    // The record numbers of the entries with this normalised text, in entry order.
    QVector<int> RecNosWithKey(const QString& normalised) const;
    // The row of the entry at the lower bound of typed when its texts start with
    // typed's normalised and upper texts (an empty upper text matches); -1 otherwise,
    // and for an empty normalised text. Only that one entry is tested.
    int PrefixRow(const CCmnRegIndexEntry& typed) const;

    void AttachModel(CCmnRegIndexListModel* model);
    bool HasModels() const { return !m_models.isEmpty(); }
    // False when the model was not attached.
    bool DetachModel(CCmnRegIndexListModel* model);

private:
    // The block holding a row and the row's place in it.
    void Locate(int row, int& block, int& offset) const;
    // The first block whose last entry is not less than key; the number of blocks
    // when there is none.
    int BlockForKey(const CCmnRegIndexEntry& key) const;
    void UpdateStarts(int fromBlock);
    void FillBlocks(std::vector<CCmnRegIndexEntry>& sorted);

    std::vector<Block> m_blocks;
    std::vector<int> m_blockStarts; // row of each block's first entry
    int m_count = 0;
    bool m_foldAccents = true;
    bool m_rebuilding = false;
    std::vector<CCmnRegIndexEntry> m_rebuildEntries;
    QList<CCmnRegIndexListModel*> m_models;
};

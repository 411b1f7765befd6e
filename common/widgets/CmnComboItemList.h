#pragma once

#include <QString>
#include <QVector>

class QComboBox;

// One entry of a combo item list: the value in its comparison form (the sort key),
// the value upper-cased, and the value as shown.
struct CCmnComboItemListEntry
{
    QString key;
    QString upper;
    QString text;

    bool operator==(const CCmnComboItemListEntry& other) const
    {
        return key == other.key && upper == other.upper && text == other.text;
    }
    bool operator!=(const CCmnComboItemListEntry& other) const { return !(*this == other); }
    // Sort order: key, then upper-case text, then shown text, each compared
    // case-sensitively by UTF-16 code units.
    bool operator<(const CCmnComboItemListEntry& other) const;
};
Q_DECLARE_TYPEINFO(CCmnComboItemListEntry, Q_MOVABLE_TYPE);

// A sorted list of distinct values for an editable drop-down, built cheaply from
// many small changes: insertions and removals are only queued, and the queue is
// applied in batches when the list is next read. A large batch (more than 100
// changes, or more than a tenth of the list) is appended and the whole list sorted
// once, so filling a list of N values from scratch costs O(N log N).
class CCmnComboItemList
{
public:
    CCmnComboItemList() = default;

    // Queue a change; nothing is sorted or searched until the list is read.
    void Insert(const CCmnComboItemListEntry& entry);
    void Insert(const QString& key, const QString& upper, const QString& text);
    void Remove(const CCmnComboItemListEntry& entry);
    // Adds entries that are already sorted and distinct (a refill sorts each field's
    // texts where it reads them): the queue is applied first and the run merged in at
    // once, so the list holds what queueing each entry would have given.
    void InsertSortedRun(const QVector<CCmnComboItemListEntry>& run);

    // Applies the queued changes; every reading operation below does it first.
    void ApplyChanges() const;
    const QVector<CCmnComboItemListEntry>& Entries() const;
    int Count() const;
    int PendingCount() const { return m_pending.size(); }

    // Empties the entries and the queue.
    void Clear();

    // Applies the queue and appends one item per entry, in order, with the shown
    // text and no icon or item data. Items already in the combo box stay in front.
    void Fill(QComboBox* combo) const;

    bool operator==(const CCmnComboItemList& other) const;
    bool operator!=(const CCmnComboItemList& other) const { return !(*this == other); }

private:
    struct Change
    {
        CCmnComboItemListEntry entry;
        bool insert;
    };

    void InsertBatch(int first, int end) const;
    void RemoveBatch(int first, int end) const;

    // Applying the queue does not change what the list holds, only its form, so it
    // may happen in const readers.
    mutable QVector<CCmnComboItemListEntry> m_entries;
    mutable QVector<Change> m_pending;
};

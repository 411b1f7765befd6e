/*
 * Changes wait in m_pending in call order, and ApplyChanges applies them lazily; every reader
 * calls it first. Between applications m_entries stays sorted by operator< and holds no
 * duplicates. Consecutive inserts or removes form one batch, which chooses per-entry binary search
 * or a bulk pass by its size. InsertSortedRun applies the queue before merging, so queued and
 * merged entries keep their call order.
 */
#include "common/widgets/CmnComboItemList.h"

#include <algorithm>
#include <iterator>

#include "common/text/CmnTextCompare.h"

bool CCmnComboItemListEntry::operator<(const CCmnComboItemListEntry& other) const
{
    int c = CmnCompareTexts(key, other.key);
    if (c != 0)
        return c < 0;
    c = CmnCompareTexts(upper, other.upper);
    if (c != 0)
        return c < 0;
    // Two entries compare equal only when all three texts are equal, so operator< agrees with
    // operator==, as unique, lower_bound and binary_search need.
    return CmnCompareTexts(text, other.text) < 0;
}

void CCmnComboItemList::Insert(const CCmnComboItemListEntry& entry)
{
    m_pending.append(Change{entry, true});
}

void CCmnComboItemList::Insert(const QString& key, const QString& upper, const QString& text)
{
    Insert(CCmnComboItemListEntry{key, upper, text});
}

void CCmnComboItemList::Remove(const CCmnComboItemListEntry& entry)
{
    m_pending.append(Change{entry, false});
}

void CCmnComboItemList::InsertSortedRun(const QVector<CCmnComboItemListEntry>& run)
{
    if (run.isEmpty())
        return;
    ApplyChanges();
    if (m_entries.isEmpty()) {
        m_entries = run; // shared until one of the two changes
        return;
    }
    QVector<CCmnComboItemListEntry> merged;
    merged.reserve(m_entries.size() + run.size());
    // With sorted, distinct inputs an entry in both lists appears once: {a,c} with {b,c} gives
    // {a,b,c}.
    std::set_union(m_entries.cbegin(), m_entries.cend(), run.cbegin(), run.cend(), std::back_inserter(merged));
    m_entries.swap(merged);
}

void CCmnComboItemList::ApplyChanges() const
{
    if (m_pending.isEmpty())
        return;
    // Runs of consecutive changes of one kind form one batch, applied in queue order.
    int first = 0;
    while (first < m_pending.size()) {
        // Queue +a +b -a +c gives batches insert [0,2), remove [2,3) and insert [3,4), so a ends
        // absent.
        const bool insert = m_pending.at(first).insert;
        int end = first + 1;
        while (end < m_pending.size() && m_pending.at(end).insert == insert)
            ++end;
        if (insert)
            InsertBatch(first, end);
        else
            RemoveBatch(first, end);
        first = end;
    }
    m_pending.clear();
    // Releases the capacity the batches reserved.
    m_pending.squeeze();
    m_entries.squeeze();
}

void CCmnComboItemList::InsertBatch(int first, int end) const
{
    const int n = end - first;
    const int c = m_entries.size();
    m_entries.reserve(c + n);
    // A list of 50 with a batch of 6 takes the bulk path, since 6 > 5. A list of 2000 takes it
    // with a batch of 150 but not with 50.
    if (n > 100 || n > c / 10) {
        for (int i = first; i < end; ++i)
            m_entries.append(m_pending.at(i).entry);
        std::sort(m_entries.begin(), m_entries.end());
        // Drops both repeats inside the batch and entries already in the list.
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end()), m_entries.end());
        return;
    }
    for (int i = first; i < end; ++i) {
        const CCmnComboItemListEntry& entry = m_pending.at(i).entry;
        const auto pos = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
        // An entry already present is skipped, so inserting it twice keeps one copy.
        if (pos == m_entries.end() || *pos != entry)
            m_entries.insert(pos, entry);
    }
}

void CCmnComboItemList::RemoveBatch(int first, int end) const
{
    const int n = end - first;
    if (n <= 100) {
        for (int i = first; i < end; ++i) {
            const CCmnComboItemListEntry& entry = m_pending.at(i).entry;
            const auto pos = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
            // Removing an absent entry changes nothing.
            if (pos != m_entries.end() && *pos == entry)
                m_entries.erase(pos);
        }
        return;
    }
    // Many removals: one pass over the list instead of one erase per change. The
    // entries are distinct, so this removes exactly what the one-by-one form would.
    QVector<CCmnComboItemListEntry> gone;
    gone.reserve(n);
    for (int i = first; i < end; ++i)
        gone.append(m_pending.at(i).entry);
    std::sort(gone.begin(), gone.end());
    const auto kept = std::remove_if(m_entries.begin(), m_entries.end(), [&gone](const CCmnComboItemListEntry& e) {
        // Needs gone sorted by the same operator<; repeats in gone do no harm.
        return std::binary_search(gone.cbegin(), gone.cend(), e);
    });
    m_entries.erase(kept, m_entries.end());
}

const QVector<CCmnComboItemListEntry>& CCmnComboItemList::Entries() const
{
    ApplyChanges();
    return m_entries;
}

int CCmnComboItemList::Count() const
{
    ApplyChanges();
    return m_entries.size();
}

void CCmnComboItemList::Clear()
{
    m_entries.clear();
    // Changes queued before Clear are dropped too, not applied later.
    m_pending.clear();
}

bool CCmnComboItemList::operator==(const CCmnComboItemList& other) const
{
    ApplyChanges();
    other.ApplyChanges();
    // Both lists are applied first, so lists built by different batches compare by what they hold.
    return m_entries == other.m_entries;
}

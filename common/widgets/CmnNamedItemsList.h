#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Named-items lists: ordered collections of (name, value) pairs with a current
// item and at most one tagged item. The list controls edit them; their owners
// keep them as plain values and exchange them with the controls.
//
// Names are never empty and are unique under case-sensitive comparison. The
// current and tagged indices are -1 or a valid position, and every operation
// keeps them on the pairs they pointed at.

template <typename T>
class TCmnNamedItemsListBase
{
public:
    using Item = QPair<QString, T>;

    TCmnNamedItemsListBase() = default;

    const T& DefaultItem() const { return m_defaultItem; }
    T& DefaultItem() { return m_defaultItem; }
    void SetDefaultItem(const T& item) { m_defaultItem = item; }

    const QString& DefaultName() const { return m_defaultName; }
    void SetDefaultName(const QString& name) { m_defaultName = name; }

    int CurrentIndex() const { return m_currentIndex; }
    // An index outside the list means no current item.
    void SetCurrentIndex(int index) { m_currentIndex = IsValidIndex(index) ? index : -1; }
    int TaggedIndex() const { return m_taggedIndex; }
    void SetTaggedIndex(int index) { m_taggedIndex = IsValidIndex(index) ? index : -1; }

    int Count() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_items.size(); }
    const QList<Item>& Items() const { return m_items; }

    // The name at the index; a shared empty text when the index is out of range.
    const QString& IndexToName(int index) const
    {
        static const QString empty;
        return IsValidIndex(index) ? m_items.at(index).first : empty;
    }
    // The value at the index, which must be valid.
    const T& ValueAt(int index) const { return m_items.at(index).second; }
    T& ValueAt(int index) { return m_items[index].second; }

    // The current item's value, or null when there is none.
    const T* CurrentValue() const { return IsValidIndex(m_currentIndex) ? &m_items.at(m_currentIndex).second : nullptr; }

    // Removes the pair at the index. False only for a negative index; an index past
    // the end removes nothing.
    bool RemoveAt(int index)
    {
        if (index < 0)
            return false;
        if (index < m_items.size())
            m_items.removeAt(index);
        if (m_taggedIndex == index)
            m_taggedIndex = -1;
        else if (m_taggedIndex > index)
            --m_taggedIndex;
        if (m_currentIndex > index)
            --m_currentIndex;
        if (m_currentIndex >= m_items.size())
            m_currentIndex = m_items.size() - 1;
        return true;
    }

    // Back to the state of a new list: the given default item, the default name
    // "Default", no items, nothing current or tagged.
    void Reset(const T& defaultItem = T())
    {
        m_defaultItem = defaultItem;
        m_defaultName = QStringLiteral("Default");
        ClearItems();
    }

    // Removes every item; the default item and the default name stay.
    void ClearItems()
    {
        m_items.clear();
        m_currentIndex = -1;
        m_taggedIndex = -1;
    }

    // Appends a pair as it comes, without any check: for readers of stored lists,
    // which keep the stored order. Call DropInvalidIndexes afterwards.
    void AppendStored(const QString& name, const T& value) { m_items.append(Item(name, value)); }
    // Sets stored indices that point outside the list to -1, so that a damaged
    // file cannot make later code reach past the end of the list.
    void DropInvalidIndexes()
    {
        if (!IsValidIndex(m_currentIndex))
            m_currentIndex = -1;
        if (!IsValidIndex(m_taggedIndex))
            m_taggedIndex = -1;
    }
    // For readers: the stored indices, taken as they come (see DropInvalidIndexes).
    void SetStoredIndexes(int current, int tagged)
    {
        m_currentIndex = current;
        m_taggedIndex = tagged;
    }

    bool operator==(const TCmnNamedItemsListBase& other) const
    {
        return m_defaultItem == other.m_defaultItem && m_defaultName == other.m_defaultName
            && m_currentIndex == other.m_currentIndex && m_items == other.m_items
            && m_taggedIndex == other.m_taggedIndex;
    }
    bool operator!=(const TCmnNamedItemsListBase& other) const { return !(*this == other); }

protected:
    T m_defaultItem = T();
    QString m_defaultName = QStringLiteral("Default");
    int m_currentIndex = -1;
    QList<Item> m_items;
    int m_taggedIndex = -1;
};

// The sorted list: pairs in ascending order of name by QString's case-sensitive
// order (UTF-16 code units: every name beginning with "Z" comes before any name
// beginning with "a").
template <typename T>
class TCmnNamedItemsSortedList : public TCmnNamedItemsListBase<T>
{
    using Base = TCmnNamedItemsListBase<T>;

public:
    // -1 for an empty name or a name not in the list. Case-sensitive look-ups use a
    // binary search; others scan the list.
    int IndexOfName(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        if (name.isEmpty())
            return -1;
        if (cs == Qt::CaseSensitive) {
            const int pos = LowerBound(name);
            return (pos < this->m_items.size() && this->m_items.at(pos).first == name) ? pos : -1;
        }
        for (int i = 0; i < this->m_items.size(); ++i) {
            if (this->m_items.at(i).first.compare(name, cs) == 0)
                return i;
        }
        return -1;
    }

    // Inserts the pair at its sorted place and returns that position; -1 when the
    // name is empty or already used (case-sensitive). Current and tagged indices at
    // or after the position move up by one.
    int Add(const QString& name, const T& value)
    {
        if (name.isEmpty())
            return -1;
        const int pos = LowerBound(name);
        if (pos < this->m_items.size() && this->m_items.at(pos).first == name)
            return -1;
        this->m_items.insert(pos, typename Base::Item(name, value));
        if (this->m_currentIndex >= pos)
            ++this->m_currentIndex;
        if (this->m_taggedIndex >= pos)
            ++this->m_taggedIndex;
        return pos;
    }

    // Gives the pair at the index a new name and moves it to its sorted place; the
    // current and tagged indices follow it. Returns the new position; the index
    // itself for an unchanged name; -1 for a bad index, an empty or a taken name.
    int Rename(int index, const QString& name)
    {
        if (!this->IsValidIndex(index) || name.isEmpty())
            return -1;
        if (this->m_items.at(index).first == name)
            return index;
        if (IndexOfName(name) >= 0)
            return -1;
        const bool wasCurrent = this->m_currentIndex == index;
        const bool wasTagged = this->m_taggedIndex == index;
        const T value = this->m_items.at(index).second;
        Base::RemoveAt(index);
        const int pos = Add(name, value);
        if (wasCurrent)
            this->m_currentIndex = pos;
        if (wasTagged)
            this->m_taggedIndex = pos;
        return pos;
    }

    bool operator==(const TCmnNamedItemsSortedList& other) const { return Base::operator==(other); }
    bool operator!=(const TCmnNamedItemsSortedList& other) const { return !Base::operator==(other); }

private:
    // The first position whose name is not less than name.
    int LowerBound(const QString& name) const
    {
        int first = 0;
        int count = this->m_items.size();
        while (count > 0) {
            const int step = count / 2;
            const int mid = first + step;
            if (this->m_items.at(mid).first < name) {
                first = mid + 1;
                count -= step + 1;
            } else {
                count = step;
            }
        }
        return first;
    }
};

// The unsorted list: pairs in the user's order.
template <typename T>
class TCmnNamedItemsUnsortedList : public TCmnNamedItemsListBase<T>
{
    using Base = TCmnNamedItemsListBase<T>;

public:
    // Linear and case-sensitive; -1 for an empty or absent name.
    int IndexOfName(const QString& name) const
    {
        if (name.isEmpty())
            return -1;
        for (int i = 0; i < this->m_items.size(); ++i) {
            if (this->m_items.at(i).first == name)
                return i;
        }
        return -1;
    }

    // False for an empty or taken name.
    bool AddItem(const QString& name, const T& value) { return InsertAt(this->m_items.size(), name, value); }

    // Puts the pair at the position (clamped to the list); the current and tagged
    // indices at or after it move up. False for an empty or taken name.
    bool InsertAt(int position, const QString& name, const T& value)
    {
        if (name.isEmpty() || IndexOfName(name) >= 0)
            return false;
        const int pos = qBound(0, position, this->m_items.size());
        this->m_items.insert(pos, typename Base::Item(name, value));
        if (this->m_currentIndex >= pos)
            ++this->m_currentIndex;
        if (this->m_taggedIndex >= pos)
            ++this->m_taggedIndex;
        return true;
    }

    // Renames in place; returns the index, or -1 for a bad index, an empty or a
    // taken name. The same name returns the index unchanged.
    int Rename(int index, const QString& name)
    {
        if (!this->IsValidIndex(index) || name.isEmpty())
            return -1;
        if (this->m_items.at(index).first == name)
            return index;
        if (IndexOfName(name) >= 0)
            return -1;
        this->m_items[index].first = name;
        return index;
    }

    // Swaps the pairs at index - 1 and index; a current or tagged index follows its
    // pair. False when index is 0 or less or out of range.
    bool MoveUp(int index)
    {
        if (index <= 0 || index >= this->m_items.size())
            return false;
        this->m_items.swapItemsAt(index - 1, index);
        FollowSwap(this->m_currentIndex, index);
        FollowSwap(this->m_taggedIndex, index);
        return true;
    }
    // Moving down is moving up the next pair.
    bool MoveDown(int index) { return index >= 0 && MoveUp(index + 1); }

    bool operator==(const TCmnNamedItemsUnsortedList& other) const { return Base::operator==(other); }
    bool operator!=(const TCmnNamedItemsUnsortedList& other) const { return !Base::operator==(other); }

private:
    static void FollowSwap(int& tracked, int index)
    {
        if (tracked == index)
            tracked = index - 1;
        else if (tracked == index - 1)
            tracked = index;
    }
};

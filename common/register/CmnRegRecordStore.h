#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QVector>

#include <algorithm>

class CCmnRegRecord;

// The records of a register by record number. Numbers are handed out from 1 upwards
// and reused, so they stay below about twice the number of records: those are held in
// a vector indexed by number, which costs no allocation per record and finds a record
// in one step. A number far beyond (only a damaged file holds one) goes into a hash,
// so that it cannot make the vector huge.
class CCmnRegRecordStore
{
public:
    // The record under recNo; null when there is none.
    CCmnRegRecord* Get(int recNo) const
    {
        if (recNo >= 0 && recNo < m_dense.size())
            return m_dense.at(recNo).data();
        if (m_sparse.isEmpty())
            return nullptr;
        return m_sparse.value(recNo).data();
    }
    QSharedPointer<CCmnRegRecord> Shared(int recNo) const;
    bool Contains(int recNo) const { return Get(recNo) != nullptr; }
    int Count() const { return m_count; }

    // Stores a record (not null) under recNo, replacing the one there.
    void Insert(int recNo, QSharedPointer<CCmnRegRecord> record);
    // Removes the record under recNo and hands it back (null when there was none).
    QSharedPointer<CCmnRegRecord> Take(int recNo);
    void Clear();
    // Room for numbers up to highest, when that is not far beyond count records.
    void Reserve(int highest, int count);

    // Calls visit(recNo, record) for every record, in ascending order of numbers.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        QList<int> far = m_sparse.keys();
        std::sort(far.begin(), far.end());
        auto next = far.cbegin();
        for (; next != far.cend() && *next < 0; ++next)
            visit(*next, m_sparse.value(*next).data());
        for (int recNo = 0; recNo < m_dense.size(); ++recNo) {
            if (CCmnRegRecord* record = m_dense.at(recNo).data())
                visit(recNo, record);
        }
        for (; next != far.cend(); ++next)
            visit(*next, m_sparse.value(*next).data());
    }

private:
    // Numbers below this limit may grow the vector.
    int DenseLimit(int count) const { return 2 * count + 4096; }
    void GrowTo(int size);

    // Every number of the hash lies at or beyond the end of the vector, or below 0.
    QVector<QSharedPointer<CCmnRegRecord>> m_dense;
    QHash<int, QSharedPointer<CCmnRegRecord>> m_sparse;
    int m_count = 0;
};

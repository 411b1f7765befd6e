/*
 * Keeps records by number, for numbers below 2 × count + 4096 in a vector and for the rest in a
 * hash. Every hash key lies outside the vector's range. Insert grows the vector when a number fits
 * that limit, and GrowTo moves over the hash entries the new size covers, keeping that rule.
 */
#include "common/register/CmnRegRecordStore.h"

#include "common/register/CmnRegRecord.h"

QSharedPointer<CCmnRegRecord> CCmnRegRecordStore::Shared(int recNo) const
{
    if (recNo >= 0 && recNo < m_dense.size())
        return m_dense.at(recNo);
    // QHash::value gives a null pointer for a key that is not there.
    return m_sparse.value(recNo);
}

void CCmnRegRecordStore::GrowTo(int size)
{
    if (size <= m_dense.size())
        return;
    m_dense.resize(size);
    // Numbers the vector now covers move over from the hash.
    for (auto it = m_sparse.begin(); it != m_sparse.end();) {
        if (it.key() >= 0 && it.key() < size) {
            m_dense[it.key()] = it.value();
            it = m_sparse.erase(it);
        } else {
            ++it;
        }
    }
}

void CCmnRegRecordStore::Insert(int recNo, QSharedPointer<CCmnRegRecord> record)
{
    if (!record)
        return;
    if (recNo >= m_dense.size() && recNo >= 0 && recNo < DenseLimit(m_count + 1)) {
        // The vector grows by at least half and never past the limit. Example: with 100 slots and
        // 10 records, recNo 100 gives max(101, 150) = 150, well below 2 × 11 + 4096.
        const int grown = int(qMin<qint64>(qMax<qint64>(qint64(recNo) + 1, qint64(m_dense.size()) * 3 / 2),
                                           DenseLimit(m_count + 1)));
        GrowTo(grown);
    }
    if (recNo >= 0 && recNo < m_dense.size()) {
        QSharedPointer<CCmnRegRecord>& slot = m_dense[recNo];
        // Only a slot that was empty raises the count; replacing a record keeps it.
        if (!slot)
            ++m_count;
        slot = std::move(record);
        return;
    }
    auto it = m_sparse.find(recNo);
    if (it == m_sparse.end()) {
        m_sparse.insert(recNo, std::move(record));
        ++m_count;
    } else {
        it.value() = std::move(record);
    }
}

QSharedPointer<CCmnRegRecord> CCmnRegRecordStore::Take(int recNo)
{
    QSharedPointer<CCmnRegRecord> record;
    if (recNo >= 0 && recNo < m_dense.size())
        record.swap(m_dense[recNo]);
    else
        record = m_sparse.take(recNo);
    if (record)
        --m_count;
    return record;
}

void CCmnRegRecordStore::Clear()
{
    m_dense.clear();
    m_sparse.clear();
    m_count = 0;
}

void CCmnRegRecordStore::Reserve(int highest, int count)
{
    if (highest >= 0 && highest < DenseLimit(count))
        GrowTo(highest + 1);
}

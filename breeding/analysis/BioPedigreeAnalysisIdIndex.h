#pragma once

#include <QVector>

// Maps animal ids from 0 to a largest id onto dense positions 0, 1, 2, ... in the
// order they are inserted. The table has an entry for every id, but only windows of
// 200 ids around the inserted ones are ever cleared, so a walk over a few ancestors
// of a large register stays cheap. The table is a buffer or a vector the caller
// lends (at least maxId + 1 ints each; kept across walks so nothing is allocated
// per walk), else a vector of the index's own.
class CBioPedigreeAnalysisIdIndex
{
public:
    explicit CBioPedigreeAnalysisIdIndex(int maxId, QVector<int>* lentStorage = nullptr, int* lentBuffer = nullptr);
    ~CBioPedigreeAnalysisIdIndex();
    CBioPedigreeAnalysisIdIndex(const CBioPedigreeAnalysisIdIndex&) = delete;
    CBioPedigreeAnalysisIdIndex& operator=(const CBioPedigreeAnalysisIdIndex&) = delete;

    // Empty again; a table of its own is freed, lent storage stays lent.
    void Reset();
    // The position given to an id from 0 to maxId that the index does not hold yet
    // (ask IndexOf first); -1, and nothing inserted, for an id outside that range.
    int Insert(int id);
    // The id's position, -1 when the index does not hold it (or the id is outside
    // 0 to maxId).
    int IndexOf(int id) const
    {
        if (id < m_nLowestId || id > m_nHighestId)
            return -1;
        const int position = m_pTable[id];
        return position < 0 ? -1 : position;
    }
    bool Contains(int id) const { return IndexOf(id) >= 0; }

    int MaxId() const { return m_nMaxId; }
    int Count() const { return m_nCount; }
    // The range of inserted ids, and of the table entries cleared to -1 (-1 and -1
    // while empty).
    int LowestId() const { return m_nLowestId; }
    int HighestId() const { return m_nHighestId; }
    int WindowLow() const { return m_nWindowLow; }
    int WindowHigh() const { return m_nWindowHigh; }

private:
    void Fill(int from, int to);

    int m_nMaxId;
    QVector<int>* m_pLentStorage;
    int* m_pLentBuffer;
    int m_nCount = 0;
    QVector<int>* m_pOwnedStorage = nullptr;
    int m_nLowestId = -1;
    int m_nHighestId = -1;
    int m_nWindowLow = -1;
    int m_nWindowHigh = -1;
    int* m_pTable = nullptr;
};

#pragma once

#include <QVector>

#include <vector>

// Maps animal ids from 0 to a largest id onto dense positions 0, 1, 2, ... in the
// order they are inserted. The table has an entry for every id, but only the
// stretches of 64 ids that hold an inserted id are ever written (a bit per stretch
// says which), so a walk over the ancestors of a large register costs in proportion
// to the ancestors, however widely their ids are spread. The table is a buffer or a
// vector the caller lends (at least maxId + 1 ints each; kept across walks so nothing
// is allocated per walk), else a block of the index's own.
class CBioPedigreeAnalysisIdIndex
{
public:
    explicit CBioPedigreeAnalysisIdIndex(int maxId, QVector<int>* lentStorage = nullptr, int* lentBuffer = nullptr);
    ~CBioPedigreeAnalysisIdIndex();
    CBioPedigreeAnalysisIdIndex(const CBioPedigreeAnalysisIdIndex&) = delete;
    CBioPedigreeAnalysisIdIndex& operator=(const CBioPedigreeAnalysisIdIndex&) = delete;

    // Empty again; a table of its own is freed, lent storage stays lent (with
    // whatever it holds: nothing of it is read before it is written again).
    void Reset();
    // The position given to an id from 0 to maxId that the index does not hold yet
    // (ask IndexOf first); -1, and nothing inserted, for an id outside that range.
    int Insert(int id);
    // The id's position, -1 when the index does not hold it (or the id is outside
    // 0 to maxId).
    int IndexOf(int id) const
    {
        if (id < m_nLowestId || id > m_nHighestId || !StretchInUse(id))
            return -1;
        const int position = m_pTable[id];
        return position < 0 ? -1 : position;
    }
    bool Contains(int id) const { return IndexOf(id) >= 0; }

    int MaxId() const { return m_nMaxId; }
    int Count() const { return m_nCount; }
    // The range of inserted ids (-1 and -1 while empty).
    int LowestId() const { return m_nLowestId; }
    int HighestId() const { return m_nHighestId; }

private:
    bool StretchInUse(int id) const { return (m_stretches[std::size_t(id) >> 12] >> ((id >> 6) & 63)) & 1u; }

    int m_nMaxId;
    QVector<int>* m_pLentStorage;
    int* m_pLentBuffer;
    int m_nCount = 0;
    int* m_pOwned = nullptr;
    int m_nLowestId = -1;
    int m_nHighestId = -1;
    int* m_pTable = nullptr;
    std::vector<quint64> m_stretches; // a bit per 64 ids: their entries are in use
};

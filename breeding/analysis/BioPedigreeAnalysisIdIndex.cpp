/*
 * Maps ids onto dense positions in insertion order; Insert picks the table on first use and marks
 * each touched stretch of 64 ids, which IndexOf checks before it reads an entry.
 */
#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"

#include <algorithm>
#include <cstring>

CBioPedigreeAnalysisIdIndex::CBioPedigreeAnalysisIdIndex(int maxId, QVector<int>* lentStorage, int* lentBuffer)
    : m_nMaxId(std::max(0, maxId))
    , m_pLentStorage(lentStorage)
    , m_pLentBuffer(lentBuffer)
    , m_stretches(std::size_t(m_nMaxId) / 4096 + 1, 0)
{
}

CBioPedigreeAnalysisIdIndex::~CBioPedigreeAnalysisIdIndex()
{
    delete[] m_pOwned;
}

void CBioPedigreeAnalysisIdIndex::Reset()
{
    m_nCount = 0;
    delete[] m_pOwned;
    m_pOwned = nullptr;
    m_nLowestId = m_nHighestId = -1;
    m_pTable = nullptr;
    std::fill(m_stretches.begin(), m_stretches.end(), 0);
}

int CBioPedigreeAnalysisIdIndex::Insert(int id)
{
    if (id < 0 || id > m_nMaxId)
        return -1;
    if (!m_pTable)
    {
        if (m_pLentBuffer)
            m_pTable = m_pLentBuffer;
        else if (m_pLentStorage && m_pLentStorage->size() > m_nMaxId)
            m_pTable = m_pLentStorage->data(); // detaches a shared vector
        else
            m_pTable = m_pOwned = new int[std::size_t(m_nMaxId) + 1]; // written stretch by stretch
        m_nLowestId = m_nHighestId = id;
    }
    else
    {
        m_nLowestId = std::min(m_nLowestId, id);
        m_nHighestId = std::max(m_nHighestId, id);
    }
    if (!StretchInUse(id))
    {
        // Filling the whole stretch with -1 before setting its bit means IndexOf never reads an
        // unwritten entry; id 130 fills 128 to 191 and sets bit 2 of word 0.
        const int first = id & ~63;
        const int last = std::min(m_nMaxId, first + 63);
        std::fill(m_pTable + first, m_pTable + last + 1, -1);
        m_stretches[std::size_t(id) >> 12] |= quint64(1) << ((id >> 6) & 63);
    }
    m_pTable[id] = m_nCount;
    return m_nCount++;
}

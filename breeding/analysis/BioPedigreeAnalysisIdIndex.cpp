#include "breeding/analysis/BioPedigreeAnalysisIdIndex.h"

#include <algorithm>

namespace
{
// How far beyond an inserted id the table is cleared at once.
constexpr int kWindow = 200;
}

CBioPedigreeAnalysisIdIndex::CBioPedigreeAnalysisIdIndex(int maxId, QVector<int>* lentStorage, int* lentBuffer)
    : m_nMaxId(std::max(0, maxId))
    , m_pLentStorage(lentStorage)
    , m_pLentBuffer(lentBuffer)
{
}

CBioPedigreeAnalysisIdIndex::~CBioPedigreeAnalysisIdIndex()
{
    delete m_pOwnedStorage;
}

void CBioPedigreeAnalysisIdIndex::Reset()
{
    m_nCount = 0;
    delete m_pOwnedStorage;
    m_pOwnedStorage = nullptr;
    m_nLowestId = m_nHighestId = m_nWindowLow = m_nWindowHigh = -1;
    m_pTable = nullptr;
}

void CBioPedigreeAnalysisIdIndex::Fill(int from, int to)
{
    if (from <= to)
        std::fill(m_pTable + from, m_pTable + to + 1, -1);
}

int CBioPedigreeAnalysisIdIndex::Insert(int id)
{
    if (id < 0 || id > m_nMaxId)
        return -1;
    if (m_nHighestId < 0)
    {
        if (m_pLentBuffer)
        {
            m_pTable = m_pLentBuffer;
        }
        else if (m_pLentStorage && m_pLentStorage->size() > m_nMaxId)
        {
            m_pTable = m_pLentStorage->data(); // detaches a shared vector
        }
        else
        {
            m_pOwnedStorage = new QVector<int>(m_nMaxId + 1);
            m_pTable = m_pOwnedStorage->data();
        }
        m_nWindowLow = std::max(0, id - kWindow);
        m_nWindowHigh = std::min(m_nMaxId, id + kWindow);
        Fill(m_nWindowLow, m_nWindowHigh);
        m_nLowestId = m_nHighestId = id;
    }
    else if (id < m_nLowestId)
    {
        if (id < m_nWindowLow)
        {
            const int low = std::max(0, id - kWindow);
            Fill(low, m_nWindowLow - 1);
            m_nWindowLow = low;
        }
        m_nLowestId = id;
    }
    else if (id > m_nHighestId)
    {
        if (id > m_nWindowHigh)
        {
            const int high = std::min(m_nMaxId, id + kWindow);
            Fill(m_nWindowHigh + 1, high);
            m_nWindowHigh = high;
        }
        m_nHighestId = id;
    }
    m_pTable[id] = m_nCount;
    return m_nCount++;
}

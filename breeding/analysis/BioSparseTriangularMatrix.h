#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "breeding/analysis/BioTriangularMatrix.h"

// A symmetric matrix of dimension n that keeps only its present entries: one list
// per row of the lower triangle, newest entry first, and a list of free nodes that
// entries set to zero give back. The list headers lie at the start of the block and
// nodes are carved one after the other behind them. In the caller's block the nodes
// are limited by its size: when it is full, failed is set and entries that need a
// new node are dropped (updates and removals go on working). On the heap the nodes
// come in growing chunks up to a limit.
template <typename T>
class TBioSparseTriangularMatrix
{
public:
    struct SNode
    {
        SNode* next;
        qint32 column; // from 1
        T value;
    };
    struct SHeader
    {
        SNode* first;
        SNode* last;
        qint32 count;
    };

    TBioSparseTriangularMatrix() = default;
    ~TBioSparseTriangularMatrix() { Release(); }
    TBioSparseTriangularMatrix(const TBioSparseTriangularMatrix&) = delete;
    TBioSparseTriangularMatrix& operator=(const TBioSparseTriangularMatrix&) = delete;

    static constexpr std::size_t NodeSize() { return sizeof(SNode); }
    static constexpr std::size_t HeaderSize() { return sizeof(SHeader); }

    // Lays the storage out for dimension n: in the block, which must be larger than
    // the n + 1 headers, or on the heap, where headers and nodes together may take
    // at most heapLimit bytes. Memory the storage owned before is freed first.
    bool Allocate(int n, void* block, std::size_t blockSize, std::size_t heapLimit = BioMatrixDefaultHeapLimit)
    {
        Release();
        m_nHeapLimit = heapLimit;
        if (n < 0 || std::size_t(n) + 1 > std::numeric_limits<std::size_t>::max() / sizeof(SHeader))
            return false;
        const std::size_t headers = (std::size_t(n) + 1) * sizeof(SHeader);
        if (block)
        {
            // Headers and nodes hold pointers: start at a multiple of 8.
            const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(block);
            const std::size_t slack = (8 - base % 8) % 8;
            if (slack >= blockSize || headers >= blockSize - slack)
                return false;
            m_pBlockStart = static_cast<char*>(block);
            m_pBlockEnd = m_pBlockStart + blockSize;
            m_pHeaders = reinterpret_cast<SHeader*>(m_pBlockStart + slack);
            m_pNextFree = m_pBlockStart + slack + headers;
        }
        else
        {
            if (headers > heapLimit)
                return false;
            m_pBlockStart = static_cast<char*>(std::malloc(headers));
            if (!m_pBlockStart)
                return false;
            m_fOwnsBlock = true;
            m_pBlockEnd = m_pNextFree = m_pBlockStart + headers;
            m_pHeaders = reinterpret_cast<SHeader*>(m_pBlockStart);
            m_nHeapBytes = headers;
            m_nHeapUsed = headers;
        }
        std::memset(static_cast<void*>(m_pHeaders), 0, headers);
        m_fFailed = false;
        m_nDimension = n;
        return true;
    }

    T Get(int a, int b) const
    {
        int r, c;
        if (!Cell(a, b, &r, &c))
            return T(0);
        for (const SNode* node = m_pHeaders[r].first; node; node = node->next)
        {
            if (node->column == c)
                return node->value;
        }
        return T(0);
    }
    void Set(int a, int b, T value)
    {
        if (TBioMatrixValue<T>::IsZero(value))
            Remove(a, b);
        else
            SetPresent(a, b, value);
    }
    void SetPresent(int a, int b, T value)
    {
        int r, c;
        if (!Cell(a, b, &r, &c))
            return;
        SHeader& row = m_pHeaders[r];
        for (SNode* node = row.first; node; node = node->next)
        {
            if (node->column == c)
            {
                node->value = value;
                return;
            }
        }
        SNode* node = TakeNode();
        if (!node)
            return; // no room: dropped, failed is set
        node->column = c;
        node->value = value;
        node->next = row.first;
        row.first = node;
        if (!row.last)
            row.last = node;
        ++row.count;
    }

    // Gives row a the entries of row b in columns 1 to count (both rows above
    // count); row a must hold no entry in those columns yet.
    void CopyRowPrefix(int a, int b, int count)
    {
        int r, c;
        if (!Cell(a, a, &r, &c) || !Cell(b, b, &r, &c) || count >= std::min(a, b))
            return;
        SHeader& row = m_pHeaders[a];
        for (const SNode* from = m_pHeaders[b].first; from; from = from->next)
        {
            if (from->column > count)
                continue;
            SNode* node = TakeNode();
            if (!node)
                return; // no room: failed is set
            node->column = from->column;
            node->value = from->value;
            node->next = row.first;
            row.first = node;
            if (!row.last)
                row.last = node;
            ++row.count;
        }
    }

    // The block's headers and every node carved so far (on the heap: the headers and
    // the nodes carved, not the unused rest of the last chunk).
    std::size_t BytesUsed() const
    {
        if (!m_pBlockStart)
            return 0;
        return m_fOwnsBlock ? m_nHeapUsed : std::size_t(m_pNextFree - m_pBlockStart);
    }
    bool Failed() const { return m_fFailed; }
    int Dimension() const { return m_nDimension; }
    int RowEntries(int row) const { return row >= 1 && row <= m_nDimension ? m_pHeaders[row].count : 0; }
    int FreeNodes() const { return m_pHeaders ? m_pHeaders[0].count : 0; }

private:
    bool Cell(int a, int b, int* r, int* c) const
    {
        if (!m_pHeaders || a < 1 || b < 1 || a > m_nDimension || b > m_nDimension)
            return false;
        *r = std::max(a, b);
        *c = std::min(a, b);
        return true;
    }

    void Remove(int a, int b)
    {
        int r, c;
        if (!Cell(a, b, &r, &c))
            return;
        SHeader& row = m_pHeaders[r];
        SNode* previous = nullptr;
        for (SNode* node = row.first; node; previous = node, node = node->next)
        {
            if (node->column != c)
                continue;
            if (previous)
            {
                previous->next = node->next;
                if (row.last == node)
                    row.last = previous;
            }
            else
            {
                row.first = node->next;
                if (!row.first)
                    row.last = nullptr;
            }
            --row.count;
            // To the tail of the free list.
            SHeader& free = m_pHeaders[0];
            node->next = nullptr;
            if (free.last)
                free.last->next = node;
            else
                free.first = node;
            free.last = node;
            ++free.count;
            return;
        }
    }

    SNode* TakeNode()
    {
        SHeader& free = m_pHeaders[0];
        if (free.first)
        {
            SNode* node = free.first;
            free.first = node->next;
            if (!free.first)
                free.last = nullptr;
            node->next = nullptr;
            --free.count;
            return node;
        }
        if (m_fFailed)
            return nullptr;
        if (std::size_t(m_pBlockEnd - m_pNextFree) < sizeof(SNode) && !(m_fOwnsBlock && NextChunk()))
        {
            m_fFailed = true;
            return nullptr;
        }
        SNode* node = reinterpret_cast<SNode*>(m_pNextFree);
        m_pNextFree += sizeof(SNode);
        if (m_fOwnsBlock)
            m_nHeapUsed += sizeof(SNode);
        std::memset(static_cast<void*>(node), 0, sizeof(SNode));
        return node;
    }

    // Another chunk of heap nodes, twice the last one (from 4096 nodes up to a
    // million), within what the limit leaves.
    bool NextChunk()
    {
        std::size_t nodes = m_chunks.empty() ? 4096 : std::min<std::size_t>(m_nLastChunkNodes * 2, 1 << 20);
        const std::size_t room = m_nHeapLimit > m_nHeapBytes ? m_nHeapLimit - m_nHeapBytes : 0;
        nodes = std::min(nodes, room / sizeof(SNode));
        if (nodes == 0)
            return false;
        char* chunk = static_cast<char*>(std::malloc(nodes * sizeof(SNode)));
        if (!chunk)
            return false;
        m_chunks.push_back(chunk);
        m_nLastChunkNodes = nodes;
        m_nHeapBytes += nodes * sizeof(SNode);
        m_pNextFree = chunk;
        m_pBlockEnd = chunk + nodes * sizeof(SNode);
        return true;
    }

    void Release()
    {
        if (m_fOwnsBlock)
            std::free(m_pBlockStart);
        for (char* chunk : m_chunks)
            std::free(chunk);
        m_chunks.clear();
        m_fOwnsBlock = false;
        m_nDimension = 0;
        m_pHeaders = nullptr;
        m_pBlockStart = m_pBlockEnd = m_pNextFree = nullptr;
        m_fFailed = true;
        m_nHeapBytes = m_nHeapUsed = 0;
        m_nLastChunkNodes = 0;
    }

    bool m_fOwnsBlock = false;
    qint32 m_nDimension = 0;
    SHeader* m_pHeaders = nullptr;
    char* m_pBlockStart = nullptr;
    char* m_pBlockEnd = nullptr;
    char* m_pNextFree = nullptr;
    bool m_fFailed = true; // until laid out
    // On the heap:
    std::vector<char*> m_chunks;
    std::size_t m_nHeapLimit = BioMatrixDefaultHeapLimit;
    std::size_t m_nHeapBytes = 0; // allocated
    std::size_t m_nHeapUsed = 0;  // headers and nodes carved
    std::size_t m_nLastChunkNodes = 0;
};

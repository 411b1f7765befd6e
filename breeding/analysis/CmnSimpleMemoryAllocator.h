#pragma once

#include <QSharedPointer>

#include <cstddef>

class CCmnSimpleMemoryAllocatorSavePoint;

// An arena: one block handed out from its start upwards, so that a computation that
// runs again and again takes its working memory without heap traffic. A save point
// gives back everything taken after it at once. The arena either owns a heap block
// of the size asked for at construction or works in a block the caller lends.
class CCmnSimpleMemoryAllocator
{
public:
    // A heap block of the given size; when the heap refuses, the arena has no block
    // and every request fails.
    explicit CCmnSimpleMemoryAllocator(std::size_t size);
    // The caller's block, which must outlive the arena.
    CCmnSimpleMemoryAllocator(void* block, std::size_t size);
    ~CCmnSimpleMemoryAllocator();
    CCmnSimpleMemoryAllocator(const CCmnSimpleMemoryAllocator&) = delete;
    CCmnSimpleMemoryAllocator& operator=(const CCmnSimpleMemoryAllocator&) = delete;

    // The next size bytes at the given alignment (a power of two), or null when they
    // do not fit; a refusal sets the failed flag, which stays set.
    void* Allocate(std::size_t size, std::size_t alignment);

    bool HasBlock() const { return m_pBegin != nullptr; }
    bool Failed() const { return m_fFailed; }
    void ClearFailed() { m_fFailed = false; }
    std::size_t Capacity() const { return std::size_t(m_pEnd - m_pBegin); }
    std::size_t Used() const { return std::size_t(m_pCurrent - m_pBegin); }
    std::size_t HighWater() const { return std::size_t(m_pHighWater - m_pBegin); }
    // Start of the last block handed out (null before the first).
    void* LastBlock() const { return m_pLastBlock; }

    // Everything taken from the arena after this call is given back when the last
    // copy of the returned pointer goes; the high-water mark and the failed flag stay.
    QSharedPointer<CCmnSimpleMemoryAllocatorSavePoint> SavePoint();

private:
    friend class CCmnSimpleMemoryAllocatorSavePoint;

    char* m_pBegin = nullptr;
    char* m_pCurrent = nullptr;
    char* m_pHighWater = nullptr;
    char* m_pEnd = nullptr;
    char* m_pLastBlock = nullptr;
    bool m_fFailed = false;
    bool m_fOwnsBlock = false;
};

// The position and last block of an arena at one moment; deleting it rewinds the
// arena to that moment. Save points nest: release the most recent first.
class CCmnSimpleMemoryAllocatorSavePoint
{
public:
    explicit CCmnSimpleMemoryAllocatorSavePoint(CCmnSimpleMemoryAllocator& allocator);
    ~CCmnSimpleMemoryAllocatorSavePoint();
    CCmnSimpleMemoryAllocatorSavePoint(const CCmnSimpleMemoryAllocatorSavePoint&) = delete;
    CCmnSimpleMemoryAllocatorSavePoint& operator=(const CCmnSimpleMemoryAllocatorSavePoint&) = delete;

private:
    CCmnSimpleMemoryAllocator& m_allocator;
    char* m_pPosition;
    char* m_pLastBlock;
};

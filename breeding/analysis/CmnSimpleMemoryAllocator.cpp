/*
 * Implements the arena. The constructors set begin, current, high-water and end over one block,
 * and Allocate moves the current position up by aligned requests. A save point records the current
 * position and last block, and its destructor writes them back through the friend access. The
 * arena must therefore outlive every save point taken from it.
 */
#include "breeding/analysis/CmnSimpleMemoryAllocator.h"

#include <cstdint>
#include <cstdlib>

CCmnSimpleMemoryAllocator::CCmnSimpleMemoryAllocator(std::size_t size)
{
    // A zero size leaves every pointer null, so each later Allocate refuses and sets the failed
    // flag.
    if (size == 0)
        return;
    m_pBegin = static_cast<char*>(std::malloc(size));
    if (!m_pBegin)
        return;
    m_fOwnsBlock = true;
    m_pCurrent = m_pHighWater = m_pBegin;
    m_pEnd = m_pBegin + size;
}

CCmnSimpleMemoryAllocator::CCmnSimpleMemoryAllocator(void* block, std::size_t size)
{
    if (!block || size == 0)
        return;
    m_pBegin = m_pCurrent = m_pHighWater = static_cast<char*>(block);
    m_pEnd = m_pBegin + size;
}

CCmnSimpleMemoryAllocator::~CCmnSimpleMemoryAllocator()
{
    if (m_fOwnsBlock)
        std::free(m_pBegin);
}

void* CCmnSimpleMemoryAllocator::Allocate(std::size_t size, std::size_t alignment)
{
    if (!m_pBegin)
    {
        m_fFailed = true;
        return nullptr;
    }
    if (alignment == 0)
        alignment = 1;
    // Worked out on offsets from the block's start, so that no pointer is formed
    // beyond the block and no sum can wrap around.
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(m_pBegin);
    const std::size_t position = std::size_t(m_pCurrent - m_pBegin);
    const std::size_t capacity = std::size_t(m_pEnd - m_pBegin);
    const std::size_t misalignment = (base + position) % alignment;
    // Example: with base 0x1000, position 5 and alignment 8, the misalignment is 5 and start
    // becomes 8.
    const std::size_t start = position + (misalignment ? alignment - misalignment : 0);
    // Testing start first keeps capacity - start from wrapping below zero.
    if (start > capacity || size > capacity - start)
    {
        m_fFailed = true;
        return nullptr;
    }
    m_pLastBlock = m_pBegin + start;
    m_pCurrent = m_pLastBlock + size;
    if (m_pCurrent > m_pHighWater)
        m_pHighWater = m_pCurrent;
    return m_pLastBlock;
}

QSharedPointer<CCmnSimpleMemoryAllocatorSavePoint> CCmnSimpleMemoryAllocator::SavePoint()
{
    return QSharedPointer<CCmnSimpleMemoryAllocatorSavePoint>(new CCmnSimpleMemoryAllocatorSavePoint(*this));
}

CCmnSimpleMemoryAllocatorSavePoint::CCmnSimpleMemoryAllocatorSavePoint(CCmnSimpleMemoryAllocator& allocator)
    : m_allocator(allocator)
    , m_pPosition(allocator.m_pCurrent)
    , m_pLastBlock(allocator.m_pLastBlock)
{
}

CCmnSimpleMemoryAllocatorSavePoint::~CCmnSimpleMemoryAllocatorSavePoint()
{
    // Only the position and last block rewind; the high-water mark keeps its peak.
    m_allocator.m_pCurrent = m_pPosition;
    m_allocator.m_pLastBlock = m_pLastBlock;
}

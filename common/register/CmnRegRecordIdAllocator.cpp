/*
 * Hands out one-based record numbers from a bit set in which bit n marks number n + 1. Alloc
 * prefers the first clear bit at or after the hint and otherwise appends past the highest set bit.
 * Free moves the hint back so a freed number is reused first. Save writes tag, version, hint and
 * set, and Load refuses any other tag or version.
 */
#include "common/register/CmnRegRecordIdAllocator.h"

#include <QDataStream>

#include "common/text/CmnDataReader.h"

namespace
{
const qint8 AllocatorTag = 7;
const qint8 AllocatorVersion = 0;
} // namespace

int CCmnRegRecordIdAllocator::Alloc()
{
    int index = -1;
    if (m_hint >= 0) {
        index = m_used.NextClearBit(m_hint);
        if (index >= 0)
            m_hint = index + 1;
    }
    if (index < 0) {
        // Example: bits 0 to 2 set and no hint give index 3, number 4. The hint stays -1, so later
        // calls keep appending until a Free sets one.
        index = m_used.Highest() + 1;
        m_hint = -1;
    }
    m_used.SetBit(index, true);
    return index + 1;
}

void CCmnRegRecordIdAllocator::Free(int recNo)
{
    if (recNo < 1)
        return;
    m_used.SetBit(recNo - 1, false);
    // Freeing number 3 sets the hint to bit 2, so the next Alloc returns 3 even when a lower
    // number was freed before it.
    m_hint = recNo - 1;
}

void CCmnRegRecordIdAllocator::MarkUsed(int recNo)
{
    if (recNo >= 1)
        m_used.SetBit(recNo - 1, true);
}

QVector<int> CCmnRegRecordIdAllocator::UsedIds() const
{
    QVector<int> ids = m_used.ToIndexes();
    for (int& id : ids)
        ++id;
    return ids;
}

int CCmnRegRecordIdAllocator::NextUsed(int recNo) const
{
    const int index = m_used.NextSetBit(qMax(recNo, 1) - 1);
    // A negative index from the set becomes 0, the value that ends a NextUsed walk.
    return index < 0 ? 0 : index + 1;
}

void CCmnRegRecordIdAllocator::Clear()
{
    m_used.Clear();
    m_hint = -1;
}

void CCmnRegRecordIdAllocator::Save(QDataStream& stream) const
{
    stream << AllocatorTag << AllocatorVersion << qint32(m_hint) << m_used;
}

bool CCmnRegRecordIdAllocator::Load(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return Load(reader);
}

bool CCmnRegRecordIdAllocator::Load(CCmnDataReader& stream)
{
    // Reset first, so a refused stream leaves no numbers in use and hint 0 rather than the earlier
    // state.
    m_used.Clear();
    m_hint = 0;
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != AllocatorTag)
        return false;
    stream >> version;
    if (version != AllocatorVersion)
        return false;
    qint32 hint = 0;
    stream >> hint;
    // A bad set marks the stream corrupt, yet the stored hint is still taken. The result then
    // comes from the stream status alone.
    if (!m_used.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    m_hint = hint;
    return stream.status() == QDataStream::Ok;
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegRecordIdAllocator& allocator)
{
    allocator.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegRecordIdAllocator& allocator)
{
    if (!allocator.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

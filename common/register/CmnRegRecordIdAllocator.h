#pragma once

#include <QVector>

#include "common/register/CmnBitSet.h"

class QDataStream;
class CCmnDataReader;

// Hands out record numbers 1, 2, 3, ... and remembers which are in use: bit n of
// the set stands for record number n + 1. The hint is the bit index where the next
// search for a free number starts (-1: none), so a freed number is reused first.
//
// Stream form (tag 7, version 0): qint8 7, qint8 0, qint32 hint, the bit set.
class CCmnRegRecordIdAllocator
{
public:
    CCmnRegRecordIdAllocator() = default;

    // Marks a free number as used and returns it (1 or more).
    int Alloc();
    // Marks recNo free and makes it the start of the next search.
    void Free(int recNo);
    // Marks recNo used without changing the hint (for reconciling a loaded register
    // with its records).
    void MarkUsed(int recNo);
    bool IsUsed(int recNo) const { return recNo >= 1 && m_used.TestBit(recNo - 1); }

    // Every number in use, ascending.
    QVector<int> UsedIds() const;
    // The first number in use at or after recNo, 0 when there is none. Walks over
    // the numbers in use: for (n = NextUsed(1); n; n = NextUsed(n + 1)).
    int NextUsed(int recNo) const;
    int UsedCount() const { return m_used.Count(); }

    int Hint() const { return m_hint; }
    const CCmnBitSet& Used() const { return m_used; }

    // No numbers in use, no hint.
    void Clear();

    bool operator==(const CCmnRegRecordIdAllocator& other) const
    {
        return m_hint == other.m_hint && m_used == other.m_used;
    }
    bool operator!=(const CCmnRegRecordIdAllocator& other) const { return !(*this == other); }

    void Save(QDataStream& stream) const;
    // False for a wrong tag or version or when the stream is not Ok afterwards (a bad
    // bit set marks it corrupt).
    bool Load(QDataStream& stream);
    bool Load(CCmnDataReader& stream);

private:
    CCmnBitSet m_used;
    int m_hint = -1;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegRecordIdAllocator& allocator);
// Marks the stream ReadCorruptData when the allocator is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegRecordIdAllocator& allocator);

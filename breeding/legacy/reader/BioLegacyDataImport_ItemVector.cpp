/*
 * Implements the segmented fixed-size item list. Load parses and checks a 0xFD01 chunk, Reshape
 * lays the segments out again for a new geometry or count, and Append, the gap moves and the swap
 * work on items in place through Item. Items per segment, full segments, remainder and segment
 * count are kept in step with m_segments, so Item finds item i by division alone. The typed
 * vectors only add a check of the item size after loading and a little-endian reader for one item.
 */
#include "BioLegacyDataImport_ItemVector.h"

#include <cstring>
#include <vector>

#include "BioLegacyDataImport_StreamReader.h"

namespace
{
// Grows or shrinks the array to size bytes. QByteArray::resize leaves added bytes uninitialised,
// so they are set to 0 here, which is what makes new items zero.
void ResizeZeroed(QByteArray& bytes, qint64 size)
{
    const int old = bytes.size();
    bytes.resize(int(size));
    if (size > old)
        std::memset(bytes.data() + old, 0, size_t(size - old));
}
}

// Empties the items and the geometry but keeps m_itemSize and m_segmentBytes, which callers such
// as Reshape set themselves.
void CBioLegacyDataImport_ItemVector::Clear()
{
    m_segments.clear();
    m_itemsPerSegment = 0;
    m_count = 0;
    m_fullSegments = 0;
    m_remainder = 0;
    m_segmentCount = 0;
}

const uchar* CBioLegacyDataImport_ItemVector::Item(quint32 i) const
{
    // The segment comes from the division and the offset from the remainder: with 1024 items per
    // segment and 4-byte items, item 2500 lies in segment 2 at byte 452 x 4 = 1808.
    const quint32 segment = i / m_itemsPerSegment;
    return reinterpret_cast<const uchar*>(m_segments[segment].constData()) +
           size_t(i % m_itemsPerSegment) * m_itemSize;
}

uchar* CBioLegacyDataImport_ItemVector::Item(quint32 i)
{
    const quint32 segment = i / m_itemsPerSegment;
    return reinterpret_cast<uchar*>(m_segments[segment].data()) + size_t(i % m_itemsPerSegment) * m_itemSize;
}

bool CBioLegacyDataImport_ItemVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Empties the vector first, keeping its item and segment sizes, so a chunk refused at any
    // later step leaves it empty.
    Reshape(m_itemSize, 0, m_segmentBytes, false);
    quint16 tag, version, compact;
    if (!reader.ReadU16(tag) || tag != 0xFD01 || !reader.ReadU16(version) || version != 0)
        return false;
    // The checksum covers everything from the compact flag up to the last segment and is closed by
    // EndCrcScope below.
    if (!reader.BeginCrcScope())
        return false;
    quint32 perSegment, itemSize, count, segmentBytes, fullSegments, remainder, segmentCount;
    if (!reader.ReadU16(compact) || !reader.ReadU32(perSegment) || !reader.ReadU32(itemSize) ||
        !reader.ReadU32(count) || !reader.ReadU32(segmentBytes) || !reader.ReadU32(fullSegments) ||
        !reader.ReadU32(remainder) || !reader.ReadU32(segmentCount))
        return false;

    if (count != 0)
    {
        // The stored geometry must agree with itself before any segment is read; for 4-byte items
        // in 4096-byte segments the items per segment must be 1024.
        if (itemSize == 0 || segmentBytes == 0 || perSegment == 0 || perSegment != segmentBytes / itemSize ||
            fullSegments != count / perSegment)
            return false;
        // The relations below keep every item inside its segment: the remainder is what
        // is left after the full segments, and only the last segment holds it.
        if (remainder != count - fullSegments * perSegment)
            return false;
        // With a remainder, the last partial segment must be present. Without one, the file may
        // still carry one empty trailing segment, which is read but not kept.
        if (remainder != 0 ? segmentCount != fullSegments + 1
                           : (segmentCount != fullSegments && segmentCount != fullSegments + 1))
            return false;
        // Refuses counts larger than the bytes the stream can still hold, before anything is
        // allocated.
        if (!reader.CanHold(qint64(count) * itemSize))
            return false;
    }
    else
    {
        // An empty vector has no segments, and a nonzero item size must still come with a matching
        // segment size.
        if (fullSegments != 0 || remainder != 0 || segmentCount != 0)
            return false;
        if (itemSize != 0 && (segmentBytes == 0 || perSegment != segmentBytes / itemSize))
            return false;
    }

    std::vector<QByteArray> segments;
    // These are the segments actually kept: a count of 2500 at 1024 per segment gives 2 full
    // segments plus 1 for the remainder of 452, so 3.
    const quint32 kept = fullSegments + (remainder != 0 ? 1 : 0);
    segments.reserve(kept);
    for (quint32 k = 0; k < segmentCount; ++k)
    {
        // Segment number fullSegments holds only the remainder and every earlier one a full
        // segment, so an empty trailing segment reads 0 bytes.
        const qint64 items = k == fullSegments ? remainder : perSegment;
        QByteArray segment;
        if (!reader.ReadBlock(segment, items * itemSize))
            return false;
        if (k < kept)
            segments.push_back(segment);
    }
    // Members change only after the stored checksum matches and the reader has not failed, so a
    // bad chunk never installs part of its geometry.
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    if (!reader.ReadU16(stored) || stored != computed || reader.Failed())
        return false;

    m_segments.swap(segments);
    m_itemsPerSegment = perSegment;
    m_itemSize = itemSize;
    m_count = count;
    m_segmentBytes = segmentBytes;
    m_fullSegments = fullSegments;
    m_remainder = remainder;
    // Stores the number of kept segments rather than the file's count, so an empty trailing
    // segment is dropped.
    m_segmentCount = kept;
    return true;
}

void CBioLegacyDataImport_ItemVector::Reshape(quint32 itemSize, quint32 count, quint32 segmentBytes, bool zero)
{
    Q_UNUSED(zero); // new items are always zero
    // Nothing to do when geometry and count are unchanged; m_segmentBytes holds the value already
    // raised to at least the item size.
    if (itemSize == m_itemSize && segmentBytes == m_segmentBytes && count == m_count)
        return;
    // Zero-sized items need no storage, so only the count and the segment size are recorded.
    if (itemSize == 0)
    {
        Clear();
        m_itemSize = 0;
        m_count = count;
        m_segmentBytes = segmentBytes;
        return;
    }
    // Segments are at least one item wide, so items per segment is never 0. Six-byte items in
    // 4096-byte segments give 682 per segment, and a count of 1500 then gives 2 full segments, a
    // remainder of 136 and 3 segments.
    const quint32 full = qMax(segmentBytes, itemSize);
    const quint32 perSegment = full / itemSize;
    const quint32 fullSegments = count / perSegment;
    const quint32 remainder = count % perSegment;
    const quint32 segmentCount = fullSegments + (remainder > 0 ? 1 : 0);

    // With the same layout, each segment is resized in place, keeping its items and zeroing the
    // new ones.
    if (itemSize == m_itemSize && full == m_segmentBytes && m_itemsPerSegment == perSegment)
    {
        m_segments.resize(segmentCount);
        for (quint32 k = 0; k < segmentCount; ++k)
            ResizeZeroed(m_segments[k], qint64(k < fullSegments ? perSegment : remainder) * itemSize);
    }
    else
    {
        // With a new layout, items are copied one by one into fresh zeroed segments.
        std::vector<QByteArray> segments(segmentCount);
        for (quint32 k = 0; k < segmentCount; ++k)
            ResizeZeroed(segments[k], qint64(k < fullSegments ? perSegment : remainder) * itemSize);
        // Copies at most the shorter count and the shorter item size, so a larger item gets zero
        // tail bytes. Item(i) still reads the old layout here because the members are updated only
        // after the swap.
        const quint32 copied = qMin(m_count, count);
        const quint32 bytes = qMin(m_itemSize, itemSize);
        for (quint32 i = 0; i < copied && bytes > 0; ++i)
            std::memcpy(segments[i / perSegment].data() + size_t(i % perSegment) * itemSize, Item(i), bytes);
        m_segments.swap(segments);
    }
    m_itemsPerSegment = perSegment;
    m_itemSize = itemSize;
    m_count = count;
    m_segmentBytes = full;
    m_fullSegments = fullSegments;
    m_remainder = remainder;
    m_segmentCount = segmentCount;
}

void* CBioLegacyDataImport_ItemVector::Append(quint32 n, const void* source)
{
    if (n == 0 || m_itemSize == 0)
        return nullptr;
    // A block must fit inside one segment.
    const quint32 perSegment = qMax(m_segmentBytes, m_itemSize) / m_itemSize;
    if (n > perSegment)
        return nullptr;
    quint32 first = 0;
    if (m_count == 0)
    {
        Reshape(m_itemSize, n, m_segmentBytes, true);
    }
    else
    {
        // Counts the free slots in the last segment: a count of 6 with 4 per segment leaves 2 used
        // and 2 free. Appending 3 items then adds 2 filler items, the count becomes 11 and the
        // block starts at item 8, the first slot of a new segment. Appending 2 fills the free
        // slots with no filler.
        const quint32 lastItems = m_remainder != 0 ? m_remainder : m_itemsPerSegment;
        const quint32 free = m_itemsPerSegment - lastItems;
        const quint32 filler = n > free ? free : 0;
        const quint64 newCount = quint64(m_count) + n + filler;
        // The limit counts the filler items too.
        if (newCount > MaxAppendCount)
            return nullptr;
        first = m_count + filler;
        Reshape(m_itemSize, quint32(newCount), m_segmentBytes, true);
    }
    // Item is taken after Reshape so it points into the new segments.
    uchar* at = Item(first);
    if (source)
        std::memcpy(at, source, size_t(n) * m_itemSize);
    return at;
}

// Walks from the last item down to index + 1, each item taking the one before it, so nothing is
// overwritten before it has moved; item index keeps its old bytes for the caller to overwrite.
void CBioLegacyDataImport_ItemVector::OpenGap(quint32 index)
{
    for (quint32 i = m_count; i-- > index + 1;)
        std::memcpy(Item(i), Item(i - 1), m_itemSize);
}

// Walks upward from index, each item taking the one after it; the last item keeps its bytes until
// the caller lowers the count.
void CBioLegacyDataImport_ItemVector::CloseGap(quint32 index)
{
    for (quint32 i = index; i + 1 < m_count; ++i)
        std::memcpy(Item(i), Item(i + 1), m_itemSize);
}

void CBioLegacyDataImport_ItemVector::SwapItems(quint32 a, quint32 b)
{
    if (a == b)
        return;
    // The first item is held in a separate buffer because the two items may lie in different
    // segments.
    std::vector<uchar> held(Item(a), Item(a) + m_itemSize);
    std::memcpy(Item(a), Item(b), m_itemSize);
    std::memcpy(Item(b), held.data(), m_itemSize);
}

bool CBioLegacyDataImport_ItemVector::IsPermutation() const
{
    // Only 16-bit items are checked; a vector with any other item size is never a permutation.
    if (m_itemSize != 2)
        return false;
    std::vector<bool> seen(m_count, false);
    for (quint32 i = 0; i < m_count; ++i)
    {
        const uchar* item = Item(i);
        const quint32 value = quint32(item[0] | (item[1] << 8));
        // Each value is checked against the count before it indexes seen, so out-of-range and
        // repeated values both fail.
        if (value >= m_count || seen[value])
            return false;
        seen[value] = true;
    }
    return true;
}

bool CBioLegacyDataImport_ByteVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // The size is checked only after the whole chunk has been read.
    return CBioLegacyDataImport_ItemVector::Load(reader) && m_itemSize == 1;
}

bool CBioLegacyDataImport_WordVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_ItemVector::Load(reader) && m_itemSize == 2;
}

quint16 CBioLegacyDataImport_WordVector::At(quint32 i) const
{
    const uchar* item = Item(i);
    return quint16(item[0] | (item[1] << 8));
}

bool CBioLegacyDataImport_SignedItemVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Any item size is accepted.
    return CBioLegacyDataImport_ItemVector::Load(reader);
}

bool CBioLegacyDataImport_SignedWordVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_ItemVector::Load(reader) && m_itemSize == 2;
}

qint16 CBioLegacyDataImport_SignedWordVector::At(quint32 i) const
{
    const uchar* item = Item(i);
    // Reading through quint16 first gives the two's-complement value, so bytes FF FF read as -1.
    return qint16(quint16(item[0] | (item[1] << 8)));
}

bool CBioLegacyDataImport_SignedDWordVector::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_ItemVector::Load(reader) && m_itemSize == 4;
}

qint32 CBioLegacyDataImport_SignedDWordVector::At(quint32 i) const
{
    const uchar* item = Item(i);
    return qint32(quint32(item[0]) | (quint32(item[1]) << 8) | (quint32(item[2]) << 16) | (quint32(item[3]) << 24));
}

// The record list chunk 0xFD09 wraps one item vector of 32-bit items. It is read into a local list
// and dropped, which only moves the reader past it.
bool CBioLegacyDataImport_StreamReader::SkipRecordList()
{
    quint16 tag, version;
    if (!ReadU16(tag) || tag != 0xFD09 || !ReadU16(version) || version != 0)
        return false;
    CBioLegacyDataImport_SignedDWordVector list;
    list.Reshape(4, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
    return list.Load(*this);
}

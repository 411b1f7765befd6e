#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

class CBioLegacyDataImport_StreamReader;

// The older programs' list of fixed-size items, kept in segments (4096 bytes unless the
// file says otherwise) rather than in one block. Item i lies in segment i / (items per
// segment) at byte (i % items per segment) x item size, as raw little-endian bytes.
//
// Each segment holds exactly the items it has: the last one is not padded to a full
// segment, so what a file can make us allocate never exceeds the bytes it holds.
class CBioLegacyDataImport_ItemVector
{
public:
    enum : quint32
    {
        DefaultSegmentBytes = 4096,
        // Append refuses to grow a vector beyond this many items.
        MaxAppendCount = 64999
    };

    CBioLegacyDataImport_ItemVector() = default;
    CBioLegacyDataImport_ItemVector(const CBioLegacyDataImport_ItemVector& other) = default;
    CBioLegacyDataImport_ItemVector& operator=(const CBioLegacyDataImport_ItemVector& other) = default;
    virtual ~CBioLegacyDataImport_ItemVector() = default;

    // The item vector chunk 0xFD01: tag, version 0, then inside a checksum scope a
    // compact flag, the geometry and the segments, then the stored checksum. A refused
    // chunk leaves the vector empty.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    // Sets the geometry and the count, keeping the items that still fit; new items are
    // zero.
    void Reshape(quint32 itemSize, quint32 count, quint32 segmentBytes, bool zero);
    // Room for n contiguous items at the end (copied from source when given); the block
    // never straddles two segments, so the free slots of a last segment too small for it
    // stay behind as zero filler items. Null when n is 0, above the items per segment,
    // or when the count would pass 64,999.
    void* Append(quint32 n, const void* source);
    // Moves the items from index up by one place (the count was raised before).
    void OpenGap(quint32 index);
    // Moves the items after index down by one place (the count is lowered after).
    void CloseGap(quint32 index);
    void SwapItems(quint32 a, quint32 b);
    // For 16-bit items: exactly the numbers 0 .. count - 1, each once.
    bool IsPermutation() const;

    quint32 ItemSize() const { return m_itemSize; }
    quint32 Count() const { return m_count; }
    quint32 ItemsPerSegment() const { return m_itemsPerSegment; }
    quint32 SegmentBytes() const { return m_segmentBytes; }
    quint32 FullSegments() const { return m_fullSegments; }
    quint32 Remainder() const { return m_remainder; }
    quint32 SegmentCount() const { return m_segmentCount; }

    // The item's bytes; i must be below the count.
    const uchar* Item(quint32 i) const;
    uchar* Item(quint32 i);
    // Segment k's bytes: the items it holds, nothing after them.
    const QByteArray& Segment(quint32 k) const { return m_segments[k]; }

protected:
    void Clear();

    quint32 m_itemsPerSegment = 0;
    quint32 m_itemSize = 0;
    quint32 m_count = 0;
    quint32 m_segmentBytes = DefaultSegmentBytes;
    quint32 m_fullSegments = 0;
    quint32 m_remainder = 0;
    quint32 m_segmentCount = 0;
    std::vector<QByteArray> m_segments;
};

// Bytes.
class CBioLegacyDataImport_ByteVector : public CBioLegacyDataImport_ItemVector
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
    quint8 At(quint32 i) const { return *Item(i); }
};

// Unsigned 16-bit items.
class CBioLegacyDataImport_WordVector : public CBioLegacyDataImport_ItemVector
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
    quint16 At(quint32 i) const;
};

// Signed items of any size.
class CBioLegacyDataImport_SignedItemVector : public CBioLegacyDataImport_ItemVector
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_SignedWordVector : public CBioLegacyDataImport_SignedItemVector
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
    qint16 At(quint32 i) const;
};

// Signed 32-bit items: the record-number lists.
class CBioLegacyDataImport_SignedDWordVector : public CBioLegacyDataImport_SignedItemVector
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
    qint32 At(quint32 i) const;
};

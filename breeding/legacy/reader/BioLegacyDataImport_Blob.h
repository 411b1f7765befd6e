#pragma once

#include <QtGlobal>

class CBioLegacyDataImport_StreamReader;

// A raw block of bytes: the packed records of a cluster.
class CBioLegacyDataImport_Blob
{
public:
    CBioLegacyDataImport_Blob() = default;
    CBioLegacyDataImport_Blob(const CBioLegacyDataImport_Blob& other);
    CBioLegacyDataImport_Blob& operator=(const CBioLegacyDataImport_Blob&) = delete;
    ~CBioLegacyDataImport_Blob();

    // Chunk 0xFD04: tag, version 0, then inside a checksum scope a uint32 size and the
    // bytes, then the stored checksum. A refused chunk leaves the blob empty.
    bool Load(CBioLegacyDataImport_StreamReader& reader);
    // Room for n more bytes: the capacity grows by the larger of 128, the capacity
    // itself (at most 65,536) and what n needs.
    // False, with the blob unchanged, when the memory cannot be had.
    bool Reserve(quint32 n);
    // Empties the blob, then holds n bytes copied from source + offset.
    void AssignBytes(const void* source, quint32 offset, quint32 n);
    // As AssignBytes from other's bytes; false when offset + n passes other's size.
    bool AssignRange(const CBioLegacyDataImport_Blob& other, quint32 offset, quint32 n);
    // Takes other's bytes; other is left empty.
    void TakeFrom(CBioLegacyDataImport_Blob& other);
    void Free();

    // The bytes seen as size / 4 int32 words.
    int CountInt(int key) const;
    bool ReplaceInt(int key, int value);
    bool ContainsInt(int key) const;

    const uchar* Data() const { return m_data; }
    quint32 Size() const { return m_size; }
    quint32 Capacity() const { return m_capacity; }

private:
    int WordAt(quint32 i) const;

    uchar* m_data = nullptr;
    quint32 m_size = 0;
    quint32 m_capacity = 0;
};

// A small versioned byte buffer that the register reads and drops.
class CBioLegacyDataImport_ByteBuffer
{
public:
    CBioLegacyDataImport_ByteBuffer() = default;
    CBioLegacyDataImport_ByteBuffer(const CBioLegacyDataImport_ByteBuffer& other);
    CBioLegacyDataImport_ByteBuffer& operator=(const CBioLegacyDataImport_ByteBuffer&) = delete;
    ~CBioLegacyDataImport_ByteBuffer();

    // A format byte of 1, a uint32 size and that many bytes; no checksum.
    bool Load(CBioLegacyDataImport_StreamReader& reader);
    // False, with the buffer unchanged, when the memory cannot be had.
    bool SetSize(quint32 n);

    const uchar* Data() const { return m_data; }
    quint32 Size() const { return m_size; }

private:
    uchar* m_data = nullptr;
    quint32 m_size = 0;
    quint32 m_capacity = 0;
};

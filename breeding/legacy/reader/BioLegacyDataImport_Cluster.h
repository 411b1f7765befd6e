#pragma once

#include <QtGlobal>

#include "BioLegacyDataImport_Blob.h"

class CBioLegacyDataImport_Ent;
class CBioLegacyDataImport_FieldVal;
class CBioLegacyDataImport_Reg;
class CBioLegacyDataImport_StreamReader;

// The packed records of 32 consecutive record numbers of a register, in one block with
// a table of 65 offsets: slot s has a prefix from offsets[2s] to offsets[2s+1] (whole
// words the reader skips) and its packed record from offsets[2s+1] to offsets[2s+2].
// A slot is parsed into an entity only when somebody asks for it; the cluster keeps the
// entities and sits in its register's recency list while it has any.
class CBioLegacyDataImport_Cluster
{
public:
    enum : int
    {
        Slots = 32,
        Offsets = 65
    };

    CBioLegacyDataImport_Cluster(CBioLegacyDataImport_Reg* reg, int firstRecNo);
    CBioLegacyDataImport_Cluster(const CBioLegacyDataImport_Cluster&) = delete;
    CBioLegacyDataImport_Cluster& operator=(const CBioLegacyDataImport_Cluster&) = delete;
    // Deletes the entities; the register looks after its recency list and counts.
    virtual ~CBioLegacyDataImport_Cluster();

    void Clear();
    // Chunk 0xFD07: tag, version 0 or 1, inside a checksum scope the offset width and the
    // 65 offsets (and, in version 1 of editions with that data, 64 bytes to skip), the
    // stored checksum, then the bytes as a blob chunk. The offsets must rise from 0 to
    // the blob's size.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
    // Parses slot s into a new entity (one without values when the slot's place is not
    // readable) and moves the cluster to the head of the recency list.
    void LoadEnt(int slot);
    // One field of the slot's record, read without parsing it; owned by the caller.
    CBioLegacyDataImport_FieldVal* GetFieldValue(int slot, int fieldNo) const;
    // Deletes every parsed entity and leaves the recency list.
    void UnloadAll();
    bool OffsetsValid() const;

    static void LruPushFront(CBioLegacyDataImport_Cluster* cluster, CBioLegacyDataImport_Cluster*& head,
                             CBioLegacyDataImport_Cluster*& tail);
    static void LruUnlink(CBioLegacyDataImport_Cluster* cluster, CBioLegacyDataImport_Cluster*& head,
                          CBioLegacyDataImport_Cluster*& tail);

    CBioLegacyDataImport_Ent* Ent(int slot) const { return m_ents[slot]; }
    bool IsLoaded(int slot) const { return (m_loadedMask >> slot) & 1u; }
    int LoadedCount() const { return m_loadedCount; }
    int FirstRecNo() const { return m_firstRecNo; }
    quint32 Offset(int i) const { return m_offsets[i]; }
    const CBioLegacyDataImport_Blob& Bytes() const { return m_bytes; }
    CBioLegacyDataImport_Cluster* Newer() const { return m_newer; }
    CBioLegacyDataImport_Cluster* Older() const { return m_older; }

private:
    void DeleteEnts();

    CBioLegacyDataImport_Reg* m_reg = nullptr;
    CBioLegacyDataImport_Cluster* m_newer = nullptr;
    CBioLegacyDataImport_Cluster* m_older = nullptr;
    quint32 m_loadedMask = 0;
    CBioLegacyDataImport_Ent* m_ents[Slots] = {};
    qint32 m_loadedCount = 0;
    qint32 m_firstRecNo = 0;
    quint32 m_offsets[Offsets] = {};
    CBioLegacyDataImport_Blob m_bytes;
};

// The new empty entity of a register kind (0 contact, 1 animal, 2 mating, 3 vaccination
// record, 4 trial mating, 5 vet record, 6 appointment, 7 account, 8 showing), owned by
// the caller; null for any other kind.
CBioLegacyDataImport_Ent* BioLegacyNewEntOfKind(int kind);

/*
 * Builds register entities by kind and holds a cluster of 32 packed records. Load reads a
 * checksummed offset table followed by a blob chunk, and checks that the offsets rise from zero to
 * the blob's size. LoadEnt parses one slot on demand, counts it in both the cluster and its
 * register, and moves the cluster to the head of the register's doubly linked recency list.
 * UnloadAll undoes this and unlinks the cluster once it holds no entities. In that list the head
 * is the most recent cluster, m_older links lead towards the tail, and m_newer links lead back.
 */
#include "BioLegacyDataImport_Cluster.h"

#include "BioLegacyDataImport_Reg.h"
#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AcctEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AnimalEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ApptEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ContactEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_JabRecEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_MatingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_ShowingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_TrialMatingEnt.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_VetRecEnt.h"

CBioLegacyDataImport_Ent* BioLegacyNewEntOfKind(int kind)
{
    switch (kind)
    {
    case 0:
        return new CBioLegacyDataImport_ContactEnt;
    case 1:
        return new CBioLegacyDataImport_AnimalEnt;
    case 2:
        return new CBioLegacyDataImport_MatingEnt;
    case 3:
        return new CBioLegacyDataImport_JabRecEnt;
    case 4:
        return new CBioLegacyDataImport_TrialMatingEnt;
    case 5:
        return new CBioLegacyDataImport_VetRecEnt;
    case 6:
        return new CBioLegacyDataImport_ApptEnt;
    case 7:
        return new CBioLegacyDataImport_AcctEnt;
    case 8:
        return new CBioLegacyDataImport_ShowingEnt;
    default:
        return nullptr;
    }
}

CBioLegacyDataImport_Cluster::CBioLegacyDataImport_Cluster(CBioLegacyDataImport_Reg* reg, int firstRecNo)
    : m_reg(reg), m_firstRecNo(firstRecNo)
{
}

CBioLegacyDataImport_Cluster::~CBioLegacyDataImport_Cluster()
{
    DeleteEnts();
}

void CBioLegacyDataImport_Cluster::DeleteEnts()
{
    for (CBioLegacyDataImport_Ent*& ent : m_ents)
    {
        delete ent;
        ent = nullptr;
    }
    // DeleteEnts resets only the cluster's own bookkeeping; the register's count and list links
    // are left as they are.
    m_loadedMask = 0;
    m_loadedCount = 0;
}

void CBioLegacyDataImport_Cluster::Clear()
{
    DeleteEnts();
    for (quint32& offset : m_offsets)
        offset = 0;
    m_bytes.Free();
}

bool CBioLegacyDataImport_Cluster::Load(CBioLegacyDataImport_StreamReader& reader)
{
    Clear();
    quint16 tag, version;
    if (!reader.ReadU16(tag) || tag != 0xFD07 || !reader.ReadU16(version) || version > 1)
        return false;
    if (!reader.BeginCrcScope())
        return false;
    quint8 width;
    if (!reader.ReadU8(width) || width > 2)
        return false;
    // Width 0, 1 or 2 gives 1, 2 or 4 bytes per offset. The block is sized for the widest case, 65
    // × 4 = 260 bytes.
    const int bytesPerOffset = 1 << width;
    uchar block[Offsets * 4];
    if (reader.ReadBytes(block, Offsets * bytesPerOffset) != Offsets * bytesPerOffset)
        return false;
    for (int i = 0; i < Offsets; ++i)
    {
        // Offsets are assembled in little-endian byte order, whatever their width.
        const uchar* p = block + i * bytesPerOffset;
        quint32 offset = p[0];
        if (bytesPerOffset >= 2)
            offset |= quint32(p[1]) << 8;
        if (bytesPerOffset == 4)
            offset |= (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
        m_offsets[i] = offset;
    }
    if (version == 1 && BioLegacyEditionFlag(QStringLiteral("HAS_KORVANE_DATA")))
    {
        uchar skipped[64];
        // These bytes are read inside the checksum scope, so the stored checksum covers them.
        reader.ReadBytes(skipped, sizeof(skipped));
    }
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    if (!reader.ReadU16(stored) || stored != computed)
        return false;
    // The offsets can only be checked against the blob's size once the blob is loaded.
    return m_bytes.Load(reader) && OffsetsValid();
}

bool CBioLegacyDataImport_Cluster::OffsetsValid() const
{
    if (m_offsets[0] != 0 || m_offsets[Offsets - 1] != m_bytes.Size())
        return false;
    for (int i = 0; i + 1 < Offsets; ++i)
        if (m_offsets[i] > m_offsets[i + 1])
            return false;
    return true;
}

void CBioLegacyDataImport_Cluster::LoadEnt(int slot)
{
    if (slot < 0 || slot >= Slots || IsLoaded(slot) || !m_reg)
        return;
    CBioLegacyDataImport_Ent* ent = BioLegacyNewEntOfKind(m_reg->Kind());
    if (!ent)
        return;
    ent->m_reg = m_reg;
    ent->ResetFieldVals();
    ent->m_cluster = this;
    ent->m_recNo = m_firstRecNo + slot;
    // Slot s uses offsets 2s, 2s+1 and 2s+2. For slot 3 these are offsets 6, 7 and 8, with the
    // prefix in 6..7 and the record in 7..8.
    const quint32 a = m_offsets[2 * slot];
    const quint32 b = m_offsets[2 * slot + 1];
    const quint32 c = m_offsets[2 * slot + 2];
    // The prefix must be at least one whole 4-byte word. Otherwise the entity is kept but marked
    // refused and given no values.
    if (a <= b && b <= c && c <= m_bytes.Size() && (b - a) % 4 == 0 && b - a >= 4)
        ent->ParsePackedRecord(m_reg, m_bytes, b, c - b);
    else
        ent->m_refused = true;

    // This is taken before the count rises. A cluster with no entities is not in the list, so it
    // is pushed onto it rather than moved.
    const bool wasListed = m_loadedCount > 0;
    m_ents[slot] = ent;
    m_loadedMask |= 1u << slot;
    ++m_loadedCount;
    m_reg->m_loadedCount++;
    if (!wasListed)
    {
        LruPushFront(this, m_reg->m_head, m_reg->m_tail);
    }
    else if (m_reg->m_head != this)
    {
        LruUnlink(this, m_reg->m_head, m_reg->m_tail);
        LruPushFront(this, m_reg->m_head, m_reg->m_tail);
    }
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Cluster::GetFieldValue(int slot, int fieldNo) const
{
    // The prototype entity reads one field straight from the packed bytes, so no entity is built
    // and the recency list is untouched.
    if (slot < 0 || slot >= Slots || !m_reg || !m_reg->PrototypeEnt())
        return nullptr;
    const quint32 b = m_offsets[2 * slot + 1];
    const quint32 c = m_offsets[2 * slot + 2];
    // Only the record span is checked here; unlike LoadEnt, the prefix is not required to be whole
    // words.
    if (b > c || c > m_bytes.Size())
        return nullptr;
    return m_reg->PrototypeEnt()->ExtractFieldVal(m_reg, m_bytes, b, c - b, fieldNo);
}

void CBioLegacyDataImport_Cluster::UnloadAll()
{
    if (m_loadedCount == 0)
        return;
    for (int slot = 0; slot < Slots; ++slot)
    {
        if (!m_ents[slot])
            continue;
        m_loadedMask &= ~(1u << slot);
        delete m_ents[slot];
        m_ents[slot] = nullptr;
        --m_loadedCount;
        if (m_reg)
            --m_reg->m_loadedCount;
        // Once the last entity is gone, the cluster leaves the recency list and the remaining
        // slots are not scanned.
        if (m_loadedCount == 0)
        {
            if (m_reg)
                LruUnlink(this, m_reg->m_head, m_reg->m_tail);
            break;
        }
    }
}

// The cluster must not already be in the list. Its m_newer link is expected to be null already,
// which LruUnlink ensures.
void CBioLegacyDataImport_Cluster::LruPushFront(CBioLegacyDataImport_Cluster* cluster,
                                                CBioLegacyDataImport_Cluster*& head,
                                                CBioLegacyDataImport_Cluster*& tail)
{
    if (head)
        head->m_newer = cluster;
    else
        tail = cluster;
    cluster->m_older = head;
    head = cluster;
}

void CBioLegacyDataImport_Cluster::LruUnlink(CBioLegacyDataImport_Cluster* cluster, CBioLegacyDataImport_Cluster*& head,
                                             CBioLegacyDataImport_Cluster*& tail)
{
    // A cluster with no older neighbour is the tail, and one with no newer neighbour is the head;
    // the list's ends move accordingly.
    if (cluster->m_older)
        cluster->m_older->m_newer = cluster->m_newer;
    else
        tail = cluster->m_newer;
    if (cluster->m_newer)
        cluster->m_newer->m_older = cluster->m_older;
    else
        head = cluster->m_older;
    // Clearing both links lets a later LruPushFront treat the cluster as new.
    cluster->m_newer = nullptr;
    cluster->m_older = nullptr;
}

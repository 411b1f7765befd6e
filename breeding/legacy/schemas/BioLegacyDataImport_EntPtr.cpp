/*
 * Gets a record's entity from its register and keeps its cluster at the head of the register's
 * recency list by unlinking it and pushing it back to the front.
 */
#include "BioLegacyDataImport_EntPtr.h"

#include "BioLegacyDataImport_Ent.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Cluster.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"

void BioLegacyTouchEnt(CBioLegacyDataImport_Ent* ent)
{
    if (!ent || !ent->m_cluster || !ent->m_reg)
        return;
    CBioLegacyDataImport_Reg* reg = ent->m_reg;
    CBioLegacyDataImport_Cluster* cluster = ent->m_cluster;
    // A cluster already at the head is left where it is, since unlinking it and pushing it back
    // would change nothing.
    if (reg->m_head == cluster)
        return;
    CBioLegacyDataImport_Cluster::LruUnlink(cluster, reg->m_head, reg->m_tail);
    CBioLegacyDataImport_Cluster::LruPushFront(cluster, reg->m_head, reg->m_tail);
}

void CBioLegacyDataImport_EntPtr::Load(CBioLegacyDataImport_Reg& reg, int recNo)
{
    m_ent = reg.GetEnt(recNo);
}

CBioLegacyDataImport_Ent* CBioLegacyDataImport_EntPtr::LoadAndTouch(CBioLegacyDataImport_Reg& reg, int recNo)
{
    Load(reg, recNo);
    BioLegacyTouchEnt(m_ent);
    return m_ent;
}

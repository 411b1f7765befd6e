#pragma once

#include <QtGlobal>

#include <vector>

#include "BioLegacyDataImport_FieldNumList.h"
#include "BioLegacyDataImport_RegMap.h"
#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyDataImport_TokenStore.h"

class CBioLegacyDataImport_Cluster;
class CBioLegacyDataImport_Ent;
class CBioLegacyDataImport_EntSchema;
class CBioLegacyDataImport_FieldVal;
class CBioLegacyDataImport_RegDoc;
class CBioLegacyDataImport_RegTransientState;
class CCmnTextWriter;

// All records of one entity kind of an older file: the map of their record numbers,
// their clusters of packed records, the token stores of its token-coded Text fields, its
// property pairs, its transient state, and a cache of the entities parsed so far.
//
// An entity handed out by GetEnt belongs to its cluster and stays valid until TrimCache
// unloads that cluster or the register is reset; readers of many records trim after
// every thousand so that memory stays bounded.
class CBioLegacyDataImport_Reg
{
public:
    enum : int
    {
        CacheHighMark = 20000,
        CacheLowMark = 10000
    };

    CBioLegacyDataImport_Reg();
    CBioLegacyDataImport_Reg(const CBioLegacyDataImport_Reg&) = delete;
    CBioLegacyDataImport_Reg& operator=(const CBioLegacyDataImport_Reg&) = delete;
    virtual ~CBioLegacyDataImport_Reg();

    // Attaches the register as the document's next kind with that kind's schema;
    // answers the kind.
    int AttachToDoc(CBioLegacyDataImport_RegDoc* doc, const CBioLegacyDataImport_EntSchema* schema);
    // One empty token store per token-coded Text field of the schema.
    void CreateTokenStores(const CBioLegacyDataImport_EntSchema* schema);
    // Empties the register and gives it a new transient state.
    void Reset();
    // The register chunk 0xFD05.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    // The entity of a present record, parsed on first use; null for a record number the
    // register does not hold.
    CBioLegacyDataImport_Ent* GetEnt(int recNo);
    // The entity when it is parsed already, else null.
    CBioLegacyDataImport_Ent* PeekEnt(int recNo) const;
    // One field of a record read straight from its packed bytes (a new value owned by
    // the caller), without parsing or caching the entity; null when the record is absent
    // or unreadable, or its schema has no such field.
    CBioLegacyDataImport_FieldVal* GetFieldValue(int recNo, int fieldNo) const;
    // While more than 20,000 entities are parsed, unloads whole clusters from the least
    // recently used end until at most 10,000 remain.
    void TrimCache();
    // A text dump of every record and value, for looking into a file.
    void Dump(CCmnTextWriter& writer);
    // Reads one byte buffer and drops it.
    bool SkipByteBuffer(CBioLegacyDataImport_StreamReader& reader);
    // The size of one encoded Text value of the field at pos, without decoding it; 0
    // when it does not fit.
    int TextValueSize(const uchar* bytes, int pos, int available, int fieldNo) const;

    int Kind() const { return m_kind; }
    const CBioLegacyDataImport_EntSchema* Schema() const { return m_schema; }
    CBioLegacyDataImport_RegDoc* Doc() const { return m_doc; }
    CBioLegacyDataImport_Ent* PrototypeEnt() const { return m_prototype; }
    CBioLegacyDataImport_RegTransientState* TransientState() const { return m_transientState; }
    const CBioLegacyDataImport_RegMap& Map() const { return m_map; }
    CBioLegacyDataImport_RegMap& Map() { return m_map; }
    int LastCluster() const { return m_lastCluster; }
    // Cluster k (records 32k to 32k + 31), null where the file has none.
    CBioLegacyDataImport_Cluster* Cluster(int k) const;
    const BioLegacyStringPairList& PropertyPairs() const { return m_propertyPairs; }
    const CBioLegacyDataImport_FieldNumList& TokenFieldList() const { return m_tokenFields; }
    int TokenStoreCount() const { return int(m_tokenStores.size()); }
    const CBioLegacyDataImport_TokenStore* TokenStore(int i) const
    {
        return i >= 0 && size_t(i) < m_tokenStores.size() ? &m_tokenStores[size_t(i)] : nullptr;
    }

    // Parsed entities in all clusters together, and the recency list of the clusters
    // that hold them (head most recently used); kept up to date by the clusters.
    qint32 m_loadedCount = 0;
    CBioLegacyDataImport_Cluster* m_head = nullptr;
    CBioLegacyDataImport_Cluster* m_tail = nullptr;
    qint32 m_cacheHighMark = CacheHighMark;
    qint32 m_cacheLowMark = CacheLowMark;

private:
    void DeleteClusters();
    bool LoadClusters(CBioLegacyDataImport_StreamReader& reader);
    bool LoadTokenStores(CBioLegacyDataImport_StreamReader& reader);
    CBioLegacyDataImport_Cluster* ClusterOf(int recNo) const;

    const CBioLegacyDataImport_EntSchema* m_schema = nullptr;
    CBioLegacyDataImport_RegTransientState* m_transientState = nullptr;
    qint32 m_kind = -1;
    CBioLegacyDataImport_RegDoc* m_doc = nullptr;
    CBioLegacyDataImport_Ent* m_prototype = nullptr;
    std::vector<CBioLegacyDataImport_Cluster*> m_clusters;
    qint32 m_lastCluster = -1;
    CBioLegacyDataImport_RegMap m_map;
    BioLegacyStringPairList m_propertyPairs;
    CBioLegacyDataImport_FieldNumList m_tokenFields;
    std::vector<CBioLegacyDataImport_TokenStore> m_tokenStores;
};

/*
 * Holds all records of one entity kind: a presence map of record numbers, clusters of 32 records
 * each, token stores for token-coded text fields, property pairs and a transient state made by a
 * prototype entity. AttachToDoc must run first, because it supplies the schema, kind, prototype
 * and stores that Load and the record lookups use. Load reads the 0xFD05 register chunk, keeping
 * the map, clusters, property pairs, token stores and transient state and reading past everything
 * else. GetEnt parses records on demand, and TrimCache unloads whole clusters, starting at the
 * tail, when too many are loaded.
 */
#include "BioLegacyDataImport_Reg.h"

#include <QString>

#include "BioLegacyDataImport_Blob.h"
#include "BioLegacyDataImport_Cluster.h"
#include "BioLegacyDataImport_FieldCompareData.h"
#include "BioLegacyDataImport_FieldVal.h"
#include "BioLegacyDataImport_ItemVector.h"
#include "BioLegacyDataImport_RegDoc.h"
#include "BioLegacyDataImport_RegIndex.h"
#include "BioLegacyDataImport_RegTransientState.h"
#include "BioLegacyEditionFlags.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextWriter.h"

CBioLegacyDataImport_Reg::CBioLegacyDataImport_Reg() = default;

CBioLegacyDataImport_Reg::~CBioLegacyDataImport_Reg()
{
    // Reset runs while the prototype still exists, because it deletes the clusters and rebuilds
    // the transient state from the prototype; the state it rebuilds is deleted last.
    Reset();
    delete m_prototype;
    delete m_transientState;
}

void CBioLegacyDataImport_Reg::CreateTokenStores(const CBioLegacyDataImport_EntSchema* schema)
{
    // Makes one store per token-coded field of the schema, at the position IndexOf gives for that
    // field number, so LoadTokenStores can find a field's store by its number.
    m_tokenFields = schema->m_tokenStoreFields;
    m_tokenFields.BuildIndex();
    m_tokenStores.clear();
    m_tokenStores.resize(size_t(m_tokenFields.Count()));
}

int CBioLegacyDataImport_Reg::AttachToDoc(CBioLegacyDataImport_RegDoc* doc, const CBioLegacyDataImport_EntSchema* schema)
{
    CreateTokenStores(schema);
    m_doc = doc;
    // The kind is the number the document gives this register when adding it, and the prototype is
    // made for that kind. A kind without an entity class leaves the prototype null, and with it
    // the transient state.
    m_kind = doc->AddReg(this);
    delete m_prototype;
    m_prototype = BioLegacyNewEntOfKind(m_kind);
    if (m_prototype)
        m_prototype->m_reg = this;
    m_schema = schema;
    if (m_prototype)
        m_prototype->ResetFieldVals();
    // Reset comes last so the transient state is built from the new prototype.
    Reset();
    return m_kind;
}

void CBioLegacyDataImport_Reg::DeleteClusters()
{
    for (CBioLegacyDataImport_Cluster* cluster : m_clusters)
        delete cluster;
    m_clusters.clear();
    // -1 means no clusters, which Cluster treats as out of range.
    m_lastCluster = -1;
}

void CBioLegacyDataImport_Reg::Reset()
{
    m_map.Clear(true);
    m_loadedCount = 0;
    m_head = nullptr;
    m_tail = nullptr;
    DeleteClusters();
    m_propertyPairs.clear();
    for (CBioLegacyDataImport_TokenStore& store : m_tokenStores)
        store.Clear();
    delete m_transientState;
    m_transientState = m_prototype ? m_prototype->CreateTransientState(this) : nullptr;
}

CBioLegacyDataImport_Cluster* CBioLegacyDataImport_Reg::Cluster(int k) const
{
    // Null outside 0 .. m_lastCluster, and also for a map word with no records, whose slot is left
    // empty.
    return k >= 0 && k <= m_lastCluster ? m_clusters[size_t(k)] : nullptr;
}

bool CBioLegacyDataImport_Reg::LoadClusters(CBioLegacyDataImport_StreamReader& reader)
{
    // Each word of the map covers 32 record numbers. A nonzero word k means the file holds cluster
    // k for records 32 k to 32 k + 31, so word 3 gives the cluster starting at record 96. A
    // negative last word means an empty map and no clusters.
    const int last = m_map.LastWord();
    if (last < 0)
        return true;
    m_clusters.assign(size_t(last) + 1, nullptr);
    m_lastCluster = last;
    for (int k = 0; k <= last; ++k)
    {
        if (m_map.Word(k) == 0)
            continue;
        quint32 index;
        // Each cluster is preceded by its own index, which must match k, so the file's clusters
        // stay in step with the map.
        if (!reader.ReadU32(index) || index != quint32(k))
            return false;
        // The cluster is stored before it loads, so on failure it is already owned by m_clusters
        // and deleted by the next Reset.
        m_clusters[size_t(k)] = new CBioLegacyDataImport_Cluster(this, 32 * k);
        if (!m_clusters[size_t(k)]->Load(reader))
            return false;
    }
    return true;
}

bool CBioLegacyDataImport_Reg::LoadTokenStores(CBioLegacyDataImport_StreamReader& reader)
{
    CBioLegacyDataImport_FieldNumList listed;
    if (!listed.Load(reader))
        return false;
    // Every store the file names must belong to a token-coded field of this kind, before
    // any store is read.
    for (int number : listed.Numbers())
        if (m_tokenFields.IndexOf(number) < 0)
            return false;
    // Stores are read in the file's order, each into the slot of its field.
    for (int number : listed.Numbers())
        if (!m_tokenStores[size_t(m_tokenFields.IndexOf(number))].Load(reader))
            return false;
    return true;
}

bool CBioLegacyDataImport_Reg::Load(CBioLegacyDataImport_StreamReader& reader)
{
    Reset();
    // The tagging flags decide both the highest accepted version (6 with multi-tagging, otherwise
    // 5) and which tag sections are present.
    const bool tagging = BioLegacyEditionFlag(QStringLiteral("HAS_TAGGING"));
    const bool multiTagging = BioLegacyEditionFlag(QStringLiteral("HAS_MULTITAGGING"));
    quint16 tag, version;
    quint32 u32;
    quint8 u8;
    if (!reader.ReadU16(tag) || tag != 0xFD05 || !reader.ReadU16(version) || version > (multiTagging ? 6 : 5))
        return false;
    // The u32 is dropped; the map of present records is kept and drives LoadClusters.
    if (!reader.ReadU32(u32) || !m_map.Load(reader))
        return false;
    if (tagging && multiTagging && version >= 6)
    {
        // The tag sections are read into locals and dropped.
        CBioLegacyDataImport_SignedDWordVector tagged;
        tagged.Reshape(4, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
        CBioLegacyDataImport_RegMap taggedMap;
        if (!tagged.Load(reader) || !reader.ReadU32(u32) || !reader.ReadU8(u8) || u8 != 1 || !reader.ReadU32(u32) ||
            !reader.ReadU8(u8) || !taggedMap.Load(reader) || !BioLegacySkipTagList(reader))
            return false;
    }
    else if (tagging)
    {
        CBioLegacyDataImport_RegMap taggedMap;
        if (!taggedMap.Load(reader))
            return false;
    }
    if (!LoadClusters(reader))
        return false;

    // Stored indexes are parsed one at a time and dropped.
    quint16 indexCount;
    if (!reader.ReadU16(indexCount))
        return false;
    for (int i = 0; i < indexCount; ++i)
    {
        CBioLegacyDataImport_RegIndex index;
        if (!index.Load(reader))
            return false;
    }
    // After the clusters, only these pairs, the token stores and the transient state are kept.
    if (!reader.ReadStringPairList(m_propertyPairs))
        return false;
    {
        CBioLegacyDataImport_EntMatchData filter;
        if (!filter.Load(reader))
            return false;
        CBioLegacyDataImport_FieldMatchData* condition = nullptr;
        // The condition is deleted before ok is checked, so nothing is left behind whichever way
        // LoadEntry ends.
        const bool ok = CBioLegacyDataImport_FieldMatchData::LoadEntry(reader, condition, true);
        delete condition;
        if (!ok)
            return false;
    }
    // From version 3 on there is one list of saved searches, or two when tagging is on. Each list
    // is a count and that many searches, all dropped.
    if (version >= 3)
    {
        for (int list = 0; list < (tagging ? 2 : 1); ++list)
        {
            qint32 count;
            if (!reader.ReadInt(count))
                return false;
            for (qint32 i = 0; i < count; ++i)
            {
                CBioLegacyDataImport_SavedSearch search;
                if (!search.Load(reader))
                    return false;
            }
        }
    }
    if (!LoadTokenStores(reader))
        return false;

    // Property blocks are always present before version 5; from version 5 a flag byte says whether
    // they are. Version 0 files have five blocks, and later ones store the count.
    bool properties = version < 5;
    if (version >= 5)
    {
        if (!reader.ReadU8(u8))
            return false;
        properties = u8 != 0;
    }
    if (properties)
    {
        int count = 5;
        if (version != 0)
        {
            quint16 stored;
            if (!reader.ReadU16(stored))
                return false;
            count = stored;
        }
        for (int i = 0; i < count; ++i)
            if (!reader.SkipPropertyBlock())
                return false;
    }
    if (version >= 2)
    {
        BioLegacyStringPairList pairs;
        if (!reader.ReadStringPairList(pairs))
            return false;
    }
    // From version 4 the transient state follows, so a register without one, because it has no
    // prototype, cannot read such a file.
    if (version >= 4 && (!m_transientState || !m_transientState->Load(reader)))
        return false;
    // Any earlier read that set the reader's failure flag fails the whole register.
    return !reader.Failed();
}

CBioLegacyDataImport_Cluster* CBioLegacyDataImport_Reg::ClusterOf(int recNo) const
{
    // Record numbers outside 0 .. MaxRecNo, or absent from the map, have no cluster.
    if (recNo < 0 || recNo > CBioLegacyDataImport_RegMap::MaxRecNo || !m_map.IsPresent(recNo))
        return nullptr;
    return Cluster(recNo / 32);
}

CBioLegacyDataImport_Ent* CBioLegacyDataImport_Reg::GetEnt(int recNo)
{
    CBioLegacyDataImport_Cluster* cluster = ClusterOf(recNo);
    if (!cluster)
        return nullptr;
    // Record 70 lies in cluster 2, slot 6; a slot that is not yet loaded is parsed from the
    // cluster first.
    const int slot = recNo % 32;
    if (!cluster->IsLoaded(slot))
        cluster->LoadEnt(slot);
    return cluster->Ent(slot);
}

CBioLegacyDataImport_Ent* CBioLegacyDataImport_Reg::PeekEnt(int recNo) const
{
    CBioLegacyDataImport_Cluster* cluster = ClusterOf(recNo);
    // Unlike GetEnt, this never loads a record and answers null for one not yet parsed.
    return cluster && cluster->IsLoaded(recNo % 32) ? cluster->Ent(recNo % 32) : nullptr;
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Reg::GetFieldValue(int recNo, int fieldNo) const
{
    CBioLegacyDataImport_Cluster* cluster = ClusterOf(recNo);
    return cluster ? cluster->GetFieldValue(recNo % 32, fieldNo) : nullptr;
}

void CBioLegacyDataImport_Reg::TrimCache()
{
    // Trims only above the high mark, and aims to stop at the low mark.
    if (m_loadedCount <= m_cacheHighMark || !m_tail || m_loadedCount <= m_cacheLowMark)
        return;
    CBioLegacyDataImport_Cluster* cluster = m_tail;
    while (cluster)
    {
        // The next cluster is taken before this one is unloaded, so the walk does not depend on
        // its links afterwards.
        CBioLegacyDataImport_Cluster* newer = cluster->Newer();
        cluster->UnloadAll();
        // Whole clusters are unloaded, so the count can end below the low mark.
        if (m_loadedCount <= m_cacheLowMark)
            break;
        cluster = newer;
    }
}

bool CBioLegacyDataImport_Reg::SkipByteBuffer(CBioLegacyDataImport_StreamReader& reader)
{
    // Reads a byte buffer only to move the reader past it.
    CBioLegacyDataImport_ByteBuffer buffer;
    return buffer.Load(reader);
}

void CBioLegacyDataImport_Reg::Dump(CCmnTextWriter& writer)
{
    QTextCodec* codec = CmnTextCodecForName("Windows-1252");
    writer.WriteLine(QString(86, QLatin1Char('-')));
    writer.WriteLine(QStringLiteral("REG %1").arg(m_kind));
    // Without an attached schema, only the separator and the REG line are written.
    if (!m_schema)
        return;
    const CBioLegacyDataImport_EntSchema& s = *m_schema;
    struct TypeList
    {
        const CBioLegacyDataImport_FieldNumList* list;
        const char* name;
    };
    // Fields are listed type by type in this order, and within a type in the schema's order; this
    // differs from the order of EBioLegacyDataImport_FieldType.
    const TypeList lists[] = {{&s.m_boolFields, "BOOL"},   {&s.m_textFields, "TEXT"},
                              {&s.m_refFields, "REF"},     {&s.m_currencyFields, "CURRENCY"},
                              {&s.m_dateFields, "DATE"},   {&s.m_timeOfDayFields, "TIMEOFDAY"},
                              {&s.m_intFields, "INT"}};
    int visited = 0;
    // Walks the present record numbers in ascending order until NextPresent answers NoRecord.
    for (int recNo = m_map.NextPresent(0); recNo != CBioLegacyDataImport_RegMap::NoRecord;
         recNo = m_map.NextPresent(recNo + 1))
    {
        writer.WriteLine(QStringLiteral("ENT %1").arg(recNo, 7, 10, QLatin1Char('0')));
        // GetEnt loads each record, which is why the cache is trimmed below; a record that yields
        // no entity gets only its ENT line.
        if (CBioLegacyDataImport_Ent* ent = GetEnt(recNo))
        {
            for (const TypeList& type : lists)
            {
                for (int fieldNo : type.list->Numbers())
                {
                    const CBioLegacyDataImport_FieldVal* value = ent->GetFieldVal(fieldNo);
                    // Missing and null values are left out of the dump.
                    if (!value || value->m_null)
                        continue;
                    QString text;
                    switch (value->FieldType())
                    {
                    case EBioLegacyDataImport_FieldType::BOOL:
                        text = static_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value)->m_value
                                   ? QStringLiteral("TRUE")
                                   : QStringLiteral("FALSE");
                        break;
                    case EBioLegacyDataImport_FieldType::Text:
                        // Line breaks become LF, CRLF first and then a lone CR, so a CRLF does not
                        // turn into two breaks.
                        text = QStringLiteral("'%1'").arg(
                            BioLegacyDecodeText(static_cast<const CBioLegacyDataImport_TextFieldVal*>(value)->m_text,
                                                codec, 0)
                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                .replace(QLatin1Char('\r'), QLatin1Char('\n')));
                        break;
                    case EBioLegacyDataImport_FieldType::Ref:
                        // Padded to seven digits like the ENT lines, so record number 42 gives
                        // 0000042.
                        text = QStringLiteral("%1").arg(static_cast<const CBioLegacyDataImport_RefFieldVal*>(value)->m_recNo,
                                                        7, 10, QLatin1Char('0'));
                        break;
                    case EBioLegacyDataImport_FieldType::Currency:
                    {
                        const auto* currency = static_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(value);
                        // Whole units, then hundredths padded to two digits, so 12 and 5 give
                        // 12.05.
                        text = QStringLiteral("%1.%2").arg(currency->WholeUnits()).arg(currency->Hundredths(), 2, 10,
                                                                                       QLatin1Char('0'));
                        break;
                    }
                    case EBioLegacyDataImport_FieldType::Date:
                    {
                        const BioLegacyDate& date = static_cast<const CBioLegacyDataImport_DateFieldVal*>(value)->m_date;
                        text = QStringLiteral("%1-%2-%3")
                                   .arg(date.year, 4, 10, QLatin1Char('0'))
                                   .arg(date.month, 2, 10, QLatin1Char('0'))
                                   .arg(date.day, 2, 10, QLatin1Char('0'));
                        break;
                    }
                    case EBioLegacyDataImport_FieldType::TimeOfDay:
                    {
                        const int minutes = static_cast<const CBioLegacyDataImport_TimeOfDayFieldVal*>(value)->m_minutes;
                        // Hours and minutes, each two digits, so 605 minutes give 10:05.
                        text = QStringLiteral("%1:%2")
                                   .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                   .arg(minutes % 60, 2, 10, QLatin1Char('0'));
                        break;
                    }
                    case EBioLegacyDataImport_FieldType::Int:
                        text = QString::number(static_cast<const CBioLegacyDataImport_IntFieldVal*>(value)->m_value);
                        break;
                    }
                    // Each line holds " FLD", the field number, the type name and the value text.
                    writer.WriteLine(QStringLiteral(" FLD %1 %2 %3").arg(fieldNo).arg(QLatin1String(type.name), text));
                }
            }
        }
        // Every 1000 records the cache is trimmed, which bounds how many records GetEnt keeps
        // loaded during the dump.
        if (++visited % 1000 == 0)
            TrimCache();
    }
}

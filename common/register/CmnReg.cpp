#include "common/register/CmnReg.h"

#include <QDataStream>
#include <QSet>
#include <algorithm>
#include <limits>
#include <memory>

#include "common/register/CmnRegIndex.h"
#include "common/register/CmnRegIndexBuilder.h"
#include "common/register/CmnTaggedVariant.h"
#include "common/text/CmnDataReader.h"
#include "common/text/CmnDataWriter.h"
#include "common/text/CmnLargeHeap.h"

namespace
{
const qint8 BodyTag = 9;
const qint8 BodyVersion = 0;
const qint8 RecordTag = 8;
const qint8 RecordVersion = 0;

// The entries of one record for the indexes that list it: each index keys names with
// its own accent folding, and the key is made once per folding choice.
class CCmnRegIndexEntries
{
public:
    CCmnRegIndexEntries(const QString& name, int recNo)
        : m_name(name)
        , m_recNo(recNo)
    {
    }

    const CCmnRegIndexEntry& For(const CCmnRegIndex& index)
    {
        const int which = index.FoldAccents() ? 1 : 0;
        if (!m_made[which]) {
            m_entries[which] = index.EntryOf(m_name, m_recNo);
            m_made[which] = true;
        }
        return m_entries[which];
    }

private:
    const QString& m_name;
    int m_recNo;
    bool m_made[2] = {false, false};
    CCmnRegIndexEntry m_entries[2];
};

// Fills a register's name indexes from its records at once: the records are added in
// any order (a load adds them as it reads them), and Finish hands each index its
// entries in order. The indexes that make their keys alike are filled from one
// builder: each name's key is made once, and each index takes its entries in order.
class CIndexFill
{
public:
    // expected: the number of records about to be added one by one, 0 when they are
    // all there already.
    CIndexFill(const CCmnReg& reg, int expected)
        : m_reg(reg)
        , m_all(reg.AllIndexes())
    {
        for (int position = 0; position < m_all.size() && position < 32; ++position)
            m_groups[m_all.at(position)->FoldAccents() ? 0 : 1] |= 1u << position;
        for (int group = 0; group < 2; ++group) {
            if (m_groups[group])
                m_builders[group].reset(new CCmnRegIndexBuilder(group == 0, expected));
        }
    }

    void Add(int recNo, const CCmnRegRecord* record)
    {
        const quint32 bits = m_reg.IndexBitsOfRecord(record);
        for (int group = 0; group < 2; ++group) {
            if (bits & m_groups[group]) {
                m_builders[group]->Add(record->Name(), recNo);
                m_used[group] |= bits & m_groups[group];
            }
        }
    }

    void Finish()
    {
        for (CCmnRegIndex* index : qAsConst(m_all))
            index->BeginRebuild();
        for (int group = 0; group < 2; ++group) {
            if (!m_builders[group])
                continue;
            CCmnRegIndexBuilder& builder = *m_builders[group];
            builder.Sort();
            if (!m_used[group])
                continue;
            const quint32 bitsOfGroup = m_used[group];
            if (!(bitsOfGroup & (bitsOfGroup - 1))) {
                // Every entry goes to one index (a register read from a file lists its
                // animals in one until the others are asked for): no look at the
                // records, and the merge spread over the cores.
                builder.DrainInto(*m_all.at(qCountTrailingZeroBits(bitsOfGroup)));
                continue;
            }
            builder.Drain([this, bitsOfGroup](CCmnRegIndexEntry&& entry) {
                quint32 bits = m_reg.IndexBitsOfRecord(m_reg.GetRecord(entry.nRecNo)) & bitsOfGroup;
                while (bits) {
                    const int position = qCountTrailingZeroBits(bits);
                    bits &= bits - 1;
                    if (bits)
                        m_all.at(position)->AppendSorted(CCmnRegIndexEntry(entry));
                    else
                        m_all.at(position)->AppendSorted(std::move(entry));
                }
            });
        }
        for (CCmnRegIndex* index : qAsConst(m_all))
            index->EndRebuild();
    }

private:
    const CCmnReg& m_reg;
    const QList<CCmnRegIndex*> m_all;
    // Bits of the indexes that fold accents, and of those that do not.
    quint32 m_groups[2] = {0, 0};
    // Of those, the indexes that take entries of the records added.
    quint32 m_used[2] = {0, 0};
    std::unique_ptr<CCmnRegIndexBuilder> m_builders[2];
};
} // namespace

CCmnReg::CCmnReg() = default;

CCmnReg::~CCmnReg() = default;

// ---- Base behaviour of the virtual operations ----

bool CCmnReg::RemoveReferencesTo(int, int)
{
    return false;
}

void CCmnReg::WriteRecord(int recNo, QDataStream& stream) const
{
    const CCmnRegRecord* record = GetRecord(recNo);
    const QVector<CCmnRegFieldValue> values = record ? record->Values() : QVector<CCmnRegFieldValue>();
    CmnWriteInts(stream, RecordTag, RecordVersion, qint32(values.size()));
    for (const CCmnRegFieldValue& value : values) {
        stream << qint32(value.nFieldId);
        CmnWriteTaggedVariant(stream, value.nType, value.value);
    }
}

bool CCmnReg::ReadRecord(int recNo, QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return ReadRecordValues(recNo, reader);
}

bool CCmnReg::ReadRecordFrom(int recNo, CCmnDataReader& reader)
{
    QDataStream& stream = reader.BeginStream();
    const bool read = ReadRecord(recNo, stream);
    reader.EndStream();
    return read;
}

bool CCmnReg::ReadRecordValues(int recNo, CCmnDataReader& stream)
{
    CCmnRegRecord* record = GetRecord(recNo);
    if (!record)
        return false;
    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != RecordTag)
        return false;
    stream >> version;
    if (version != RecordVersion)
        return false;
    qint32 count = 0;
    stream >> count;
    // Values are read while the stream supplies them; the count only limits. Room is
    // made for as many as a record plausibly has.
    record->ReserveValues(qBound(0, count, 64));
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 fieldId = 0;
        int type = 0;
        QVariant value;
        stream >> fieldId;
        CmnReadTaggedVariant(stream, type, value);
        if (stream.status() == QDataStream::Ok)
            record->AppendValue(fieldId, type, std::move(value));
    }
    return stream.status() == QDataStream::Ok;
}

QSharedPointer<CCmnRegRecord> CCmnReg::NewRecordToLoad()
{
    return QSharedPointer<CCmnRegRecord>(NewRecord());
}

void CCmnReg::TestDetailsLayout(const CCmnRegFieldsSettings&, QWidget*) {}

void CCmnReg::TestSelectLayout(const CCmnRegFieldsSettings&, QWidget*) {}

bool CCmnReg::IsSystemField(int) const
{
    return false;
}

QString CCmnReg::PrimaryFieldName(int fieldId, bool) const
{
    return fieldId == -1 ? QStringLiteral("ID") : QString();
}

QString CCmnReg::PrimaryFieldKey(int fieldId) const
{
    return fieldId == -1 ? QStringLiteral("ID") : QString();
}

int CCmnReg::PrimaryFieldIdByName(const QString& name, bool defaultTerms) const
{
    if (defaultTerms)
        return 0;
    return name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 ? -1 : 0;
}

QString CCmnReg::RelationFieldName(int, bool) const
{
    return QString();
}

QString CCmnReg::RelationFieldKey(int) const
{
    return QString();
}

int CCmnReg::RelationFieldIdByName(const QString&, bool) const
{
    return 0;
}

QString CCmnReg::DetailFieldName(int, bool) const
{
    return QString();
}

QString CCmnReg::DetailFieldKey(int) const
{
    return QString();
}

int CCmnReg::DetailFieldIdByName(const QString&, bool) const
{
    return 0;
}

bool CCmnReg::IndexKeysDiffer(const CCmnRegRecord*, const CCmnRegRecord*) const
{
    return false;
}

QList<CCmnRegIndex*> CCmnReg::AllIndexes() const
{
    return QList<CCmnRegIndex*>();
}

QList<CCmnRegIndex*> CCmnReg::IndexesOfRecord(const CCmnRegRecord*) const
{
    return QList<CCmnRegIndex*>();
}

quint32 CCmnReg::IndexBitsOfRecord(const CCmnRegRecord* record) const
{
    const QList<CCmnRegIndex*> all = AllIndexes();
    quint32 bits = 0;
    for (CCmnRegIndex* index : IndexesOfRecord(record)) {
        const int position = all.indexOf(index);
        if (position >= 0 && position < 32)
            bits |= 1u << position;
    }
    return bits;
}

CCmnRegIndex* CCmnReg::IndexForFilter(int) const
{
    return nullptr;
}

QVector<int> CCmnReg::RecordsReferencing(int) const
{
    return m_allocator.UsedIds();
}

void CCmnReg::RecordStored(int, const CCmnRegRecord*, const CCmnRegRecord*) {}

void CCmnReg::RecordsReset() {}

// ---- Primary fields ----

void CCmnReg::AddPrimaryFieldConf(int fieldId, const CCmnRegFieldConf& conf)
{
    m_primaryFieldConfs.append(qMakePair(fieldId, conf));
}

void CCmnReg::AddIdFieldConf()
{
    AddPrimaryFieldConf(-1, CCmnRegFieldConf(CmnRegFieldType_Integer, 0));
}

QList<int> CCmnReg::PrimaryFieldIds() const
{
    QList<int> ids;
    for (const auto& pair : m_primaryFieldConfs)
        ids.append(pair.first);
    return ids;
}

// ---- Records ----

CCmnRegRecord* CCmnReg::GetRecord(int recNo) const
{
    return m_records.Get(recNo);
}

int CCmnReg::AddRecordQuietly(QSharedPointer<CCmnRegRecord> record)
{
    if (!record)
        return 0;
    int recNo = m_allocator.Alloc();
    // The allocator and the records agree (a load reconciles them); should they ever
    // not, a number that already holds a record is never handed out again.
    while (m_records.Contains(recNo))
        recNo = m_allocator.Alloc();
    const CCmnRegRecord* stored = record.data();
    m_records.Insert(recNo, std::move(record));
    RecordStored(recNo, nullptr, stored);
    return recNo;
}

bool CCmnReg::RemoveRecordQuietly(int recNo)
{
    const QSharedPointer<CCmnRegRecord> record = m_records.Take(recNo);
    if (!record)
        return false;
    m_allocator.Free(recNo);
    RecordStored(recNo, record.data(), nullptr);
    return true;
}

void CCmnReg::ReserveRecords(int count)
{
    // New numbers are the lowest free ones, so none goes past the highest in use by
    // more than count.
    if (count > 0)
        m_records.Reserve(m_allocator.Used().Highest() + 1 + count, RecordCount() + count);
}

int CCmnReg::AddRecord(QSharedPointer<CCmnRegRecord> record, bool update)
{
    const CCmnRegRecord* stored = record.data();
    const int recNo = AddRecordQuietly(std::move(record));
    if (recNo && update) {
        AddToIndexes(recNo, stored);
        MetadataRecordAdded(stored);
    }
    return recNo;
}

void CCmnReg::ReplaceRecord(int recNo, const QSharedPointer<CCmnRegRecord>& record, bool update)
{
    const QSharedPointer<CCmnRegRecord> old = m_records.Shared(recNo);
    if (!old || !record)
        return;
    if (!update) {
        m_records.Insert(recNo, record);
    } else if (IndexKeysDiffer(old.data(), record.data())) {
        RemoveFromIndexes(recNo, old.data());
        MetadataRecordReplaced(old.data(), record.data());
        m_records.Insert(recNo, record);
        AddToIndexes(recNo, record.data());
    } else {
        MetadataRecordReplaced(old.data(), record.data());
        m_records.Insert(recNo, record);
    }
    RecordStored(recNo, old.data(), record.data());
}

bool CCmnReg::DeleteRecord(int recNo, bool update)
{
    // Kept alive until the end: the index entries are made from its name.
    const QSharedPointer<CCmnRegRecord> record = m_records.Take(recNo);
    if (!record)
        return false;
    m_allocator.Free(recNo);
    if (update) {
        RemoveFromIndexes(recNo, record.data());
        MetadataRecordDeleted(record.data());
    }
    RecordStored(recNo, record.data(), nullptr);
    const QVector<int> referrers = RecordsReferencing(recNo);
    for (int other : referrers) {
        if (other != recNo && m_records.Contains(other))
            RemoveReferencesTo(other, recNo);
    }
    return true;
}

void CCmnReg::AddToIndexes(int recNo, const CCmnRegRecord* record)
{
    if (!record)
        return;
    const QList<CCmnRegIndex*> indexes = IndexesOfRecord(record);
    CCmnRegIndexEntries entries(record->Name(), recNo);
    for (CCmnRegIndex* index : indexes)
        index->Insert(entries.For(*index));
}

void CCmnReg::RemoveFromIndexes(int recNo, const CCmnRegRecord* record)
{
    if (!record)
        return;
    const QList<CCmnRegIndex*> indexes = IndexesOfRecord(record);
    CCmnRegIndexEntries entries(record->Name(), recNo);
    for (CCmnRegIndex* index : indexes)
        index->Remove(entries.For(*index));
}

QVector<int> CCmnReg::FindByName(const CCmnRegIndex& index, const QString& name) const
{
    return index.RecNosWithKey(index.KeyOf(name).normalised);
}

void CCmnReg::ApplyDefaultValues(CCmnRegRecord* record) const
{
    for (const CCmnRegDetailSystemField& field : m_fieldsSettings.DetailSystemFields())
        field.conf.ApplyDefault(record, field.nId);
    for (const auto& item : m_fieldsSettings.UserFields().Items())
        item.second.conf.ApplyDefault(record, item.second.nId);
}

// ---- Bulk work ----

void CCmnReg::Reset()
{
    m_allocator.Clear();
    m_records.Clear();
    RecordsReset();
    m_fieldsSettings.Clear();
    m_primaryFieldConfs.clear();
    ClearMetadata();
}

void CCmnReg::ClearRecords()
{
    m_allocator.Clear();
    m_records.Clear();
    RecordsReset();
}

void CCmnReg::ResetIndexes()
{
    for (CCmnRegIndex* index : AllIndexes())
        index->Reset();
}

void CCmnReg::RebuildIndexes()
{
    CIndexFill fill(*this, 0);
    m_records.ForEach([&fill](int recNo, const CCmnRegRecord* record) { fill.Add(recNo, record); });
    fill.Finish();
}

// The field metadata (drop-down lists of the values already entered) is derived from
// the settings and the records.
void CCmnReg::ClearMetadata()
{
    m_metadata.Clear();
    m_metadataDeferred = false;
}

void CCmnReg::RebuildMetadata()
{
    m_metadataDeferred = false;
    CmnRegRebuildFieldMetadata(m_metadata, m_fieldsSettings, *this, true);
}

void CCmnReg::DeferMetadataRebuild()
{
    m_metadata.Clear();
    m_metadataDeferred = true;
}

void CCmnReg::EnsureMetadata() const
{
    if (!m_metadataDeferred)
        return;
    m_metadataDeferred = false;
    CmnRegRebuildFieldMetadata(m_metadata, m_fieldsSettings, *this, true);
}

void CCmnReg::MetadataRecordAdded(const CCmnRegRecord* record)
{
    if (!m_metadataDeferred)
        m_metadata.RecordAdded(record);
}

void CCmnReg::MetadataRecordReplaced(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord)
{
    if (!m_metadataDeferred)
        m_metadata.RecordReplaced(oldRecord, newRecord);
}

void CCmnReg::MetadataRecordDeleted(const CCmnRegRecord* record)
{
    if (!m_metadataDeferred)
        m_metadata.RecordDeleted(record);
}

// Only what the change of settings touched is refilled.
void CCmnReg::MetadataSettingsChanged()
{
    if (!m_metadataDeferred)
        CmnRegRebuildFieldMetadata(m_metadata, m_fieldsSettings, *this, false);
}

// ---- Field settings ----

QList<int> CCmnReg::ValueFieldIds(const CCmnRegFieldsSettings& settings)
{
    QList<int> ids;
    for (const CCmnRegDetailSystemField& field : settings.DetailSystemFields())
        ids.append(field.nId);
    ids.append(CmnRegUserFieldIds(settings.UserFields()));
    return ids;
}

void CCmnReg::SetFieldsSettings(const CCmnRegFieldsSettings& settings, bool purge)
{
    if (!purge) {
        m_fieldsSettings = settings;
        MetadataSettingsChanged();
        return;
    }
    const QList<int> oldIds = ValueFieldIds(m_fieldsSettings);
    m_fieldsSettings = settings;
    const QSet<int> oldSet(oldIds.begin(), oldIds.end());
    QList<int> purgeIds;
    for (int id : ValueFieldIds(m_fieldsSettings)) {
        if (!oldSet.contains(id))
            purgeIds.append(id);
    }
    if (!purgeIds.isEmpty()) {
        for (int recNo = m_allocator.NextUsed(1); recNo; recNo = m_allocator.NextUsed(recNo + 1)) {
            CCmnRegRecord* record = GetRecord(recNo);
            if (!record)
                continue;
            for (int id : qAsConst(purgeIds)) {
                const int position = record->IndexOfValue(id);
                if (position >= 0)
                    record->RemoveValueAt(position);
            }
        }
    }
    MetadataSettingsChanged();
}

int CCmnReg::NextUnusedUserFieldId() const
{
    int highest = CmnRegUserFieldsMaxId(m_fieldsSettings.UserFields());
    for (int id : m_fieldsSettings.StoredFieldOrder())
        highest = qMax(highest, id);
    for (const CCmnRegSelectLayoutItem& item : m_fieldsSettings.ManualSelectLayout())
        highest = qMax(highest, item.nFieldId);
    for (const CCmnRegDetailsLayoutItem& item : m_fieldsSettings.ManualDetailsLayout())
        highest = qMax(highest, item.nFieldId);
    m_records.ForEach([&highest](int, const CCmnRegRecord* record) {
        for (const CCmnRegFieldValue& value : record->Values())
            highest = qMax(highest, value.nFieldId);
    });
    // Saturates rather than overflows for a file that names the largest id.
    return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

// ---- Streaming ----

void CCmnReg::Save(QDataStream& stream) const
{
    stream << BodyTag << BodyVersion << m_allocator;
    m_records.ForEach([this, &stream](int recNo, const CCmnRegRecord*) {
        stream << qint32(recNo);
        WriteRecord(recNo, stream);
    });
    stream << qint32(0);
}

int CCmnReg::ReconcileAllocator()
{
    int changed = 0;
    m_records.ForEach([this, &changed](int recNo, const CCmnRegRecord*) {
        if (!m_allocator.IsUsed(recNo)) {
            m_allocator.MarkUsed(recNo);
            ++changed;
        }
    });
    if (m_allocator.UsedCount() == m_records.Count())
        return changed;
    QVector<int> orphans;
    for (int recNo = m_allocator.NextUsed(1); recNo; recNo = m_allocator.NextUsed(recNo + 1)) {
        if (!m_records.Contains(recNo))
            orphans.append(recNo);
    }
    for (int recNo : qAsConst(orphans))
        m_allocator.Free(recNo);
    return changed + orphans.size();
}

bool CCmnReg::Load(QDataStream& stream)
{
    CCmnDataReader reader(stream);
    return Load(reader);
}

bool CCmnReg::Load(CCmnDataReader& stream)
{
    m_allocator.Clear();
    m_records.Clear();
    m_loadRepairs = LoadRepairsInfo();
    RecordsReset();
    ResetIndexes();
    ClearMetadata();
    m_fieldsSettings.Clear();

    qint8 tag = 0;
    qint8 version = 0;
    stream >> tag;
    if (tag != BodyTag)
        return false;
    stream >> version;
    if (version != BodyVersion)
        return false;
    if (!m_allocator.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    // The numbers in use are those of the records that follow.
    m_records.Reserve(m_allocator.Used().Highest() + 1, m_allocator.UsedCount());
    // The records, their values and the indexes are most of the memory of a large
    // open, all of it new to the process.
    CCmnLargeHeapScope heap(m_allocator.UsedCount());
    int sincePoll = 0;
    // The name indexes are filled as the records come, each name's key made and its
    // part of the index sorted on another core meanwhile.
    CIndexFill indexes(*this, m_allocator.UsedCount());

    // A file's allocator and records are stored apart; whatever happens below, they
    // are made to agree before the register is used, so that a later addition can
    // never be given the number of a stored record.
    QVector<QSharedPointer<CCmnRegRecord>> sharedNumbers;
    while (true) {
        qint32 recNo = 0;
        stream >> recNo;
        if (recNo == 0) {
            m_loadRepairs.reconciledNumbers = ReconcileAllocator();
            // Records that came under a number already taken get free numbers now
            // that the allocator knows every number in use.
            for (const QSharedPointer<CCmnRegRecord>& record : qAsConst(sharedNumbers)) {
                const int newRecNo = m_allocator.Alloc();
                m_records.Insert(newRecNo, record);
                m_loadRepairs.renumbered.append(newRecNo);
                indexes.Add(newRecNo, record.data());
            }
            heap.Poll();
            indexes.Finish();
            // The drop-down lists are first needed in a record window, which is not
            // what a file opens on.
            DeferMetadataRebuild();
            return stream.status() == QDataStream::Ok;
        }
        // No real register reaches numbers beyond what a stored allocator may hold;
        // such a number only comes from damage and would make the allocator grow huge.
        if (recNo < 0 || quint32(recNo) > CCmnBitSet::MaxStoredCount) {
            stream.setStatus(QDataStream::ReadCorruptData);
            ReconcileAllocator();
            return false;
        }
        if (++sincePoll == 2048) {
            heap.Poll();
            sincePoll = 0;
        }
        const QSharedPointer<CCmnRegRecord> record = NewRecordToLoad();
        if (!record) {
            stream.setStatus(QDataStream::ReadCorruptData);
            ReconcileAllocator();
            return false;
        }
        // A damaged file may store two records under one number: both are animals
        // of the user's, so the later one is read aside and kept under a new number.
        const QSharedPointer<CCmnRegRecord> earlier = m_records.Shared(recNo);
        m_records.Insert(recNo, record);
        const bool fRead = ReadRecordFrom(recNo, stream);
        if (earlier) {
            m_records.Insert(recNo, earlier);
            if (fRead)
                sharedNumbers.append(record);
        } else if (fRead) {
            indexes.Add(recNo, record.data());
        }
        if (!fRead) {
            if (!earlier)
                m_records.Take(recNo);
            ReconcileAllocator();
            return false;
        }
    }
}

bool CCmnReg::operator==(const CCmnReg& other) const
{
    if (m_allocator != other.m_allocator || m_records.Count() != other.m_records.Count())
        return false;
    bool same = true;
    m_records.ForEach([&other, &same](int recNo, const CCmnRegRecord* record) {
        same = same && other.m_records.Get(recNo) == record;
    });
    if (!same)
        return false;
    return m_primaryFieldConfs == other.m_primaryFieldConfs && m_fieldsSettings == other.m_fieldsSettings;
}

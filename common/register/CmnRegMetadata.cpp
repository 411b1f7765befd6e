#include "common/register/CmnRegMetadata.h"

#include <QSet>
#include <QVector>
#include <algorithm>
#include <atomic>
#include <deque>
#include <vector>

#include "common/register/CmnReg.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegRecord.h"
#include "common/text/CmnNormalize.h"
#include "common/text/CmnParallel.h"

namespace
{
// The comparison form of the drop-down entries: white space collapsed, accents
// folded, upper case.
const int EntryKeyFlags = CmnNormalizeCollapseSpace | CmnNormalizeFoldLetters;

void QueueText(CCmnComboItemList& list, const CCmnRegRecord* record, int fieldId)
{
    if (!record)
        return;
    const QString text = record->Value(fieldId, CmnDataType_String).toString();
    if (text.isEmpty())
        return;
    const QString upper = CmnUpperCase(text);
    list.Insert(CmnNormalizeText(text, EntryKeyFlags, upper), upper, text);
}

// Key -> the ids of the fields that feed that shared list.
QHash<QString, QList<int>> ListUsers(const QHash<int, CCmnRegFieldMetadata>& fields)
{
    QHash<QString, QList<int>> users;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        for (const QString& key : it->LookupListKeys())
            users[key].append(it.key());
    }
    return users;
}

// Calls visit(record) for every record in ascending record number. A number marked
// in use without a record (only damage can make one) has nothing to give.
template <typename Visit>
void VisitRecords(const CCmnReg& reg, Visit visit)
{
    const CCmnRegRecordIdAllocator& allocator = reg.Allocator();
    for (int recNo = allocator.NextUsed(1); recNo; recNo = allocator.NextUsed(recNo + 1)) {
        if (const CCmnRegRecord* record = reg.GetRecord(recNo))
            visit(record);
    }
}

// Where one field's texts go during a refill: its id, and the lists to feed.
struct CFeed
{
    int nFieldId;
    QVector<CCmnRegMetadataItem*> lists;
};

// The distinct texts of one field, found without an allocation per text: an open
// hash table of pointers to the texts, which live in the records while it is used.
class CDistinctTexts
{
public:
    // True when text was not there before (it is then remembered).
    bool Insert(const QString& text)
    {
        if (2 * (m_count + 1) > int(m_slots.size()))
            Grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = qHash(text) & mask;; i = (i + 1) & mask) {
            const QString* slot = m_slots[i];
            if (!slot) {
                m_slots[i] = &text;
                ++m_count;
                return true;
            }
            if (*slot == text)
                return false;
        }
    }

private:
    void Grow()
    {
        std::vector<const QString*> old(qMax<size_t>(64, 2 * m_slots.size()), nullptr);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const QString* text : old) {
            if (!text)
                continue;
            size_t i = qHash(*text) & mask;
            while (m_slots[i])
                i = (i + 1) & mask;
            m_slots[i] = text;
        }
    }

    std::vector<const QString*> m_slots;
    int m_count = 0;
};

// Reads each field's values from every record into a sorted run of its distinct
// texts, then merges the runs of each list: fields are taken one at a time by as
// many cores as there are (a field of unique registration numbers costs far more
// than one of a few colours), and lists are merged on several cores too. Texts of
// fields with few distinct values cost a look-up per record, not an entry. A small
// register is read on this thread alone: starting a thread per core took longer than
// reading its values (a register of a few animals started seven threads twice at
// every change of its field settings).
void Refill(const CCmnReg& reg, const QVector<CFeed>& feeds)
{
    if (feeds.isEmpty())
        return;
    std::vector<const CCmnRegRecord*> records;
    records.reserve(size_t(reg.RecordCount()));
    VisitRecords(reg, [&records](const CCmnRegRecord* record) { records.push_back(record); });
    constexpr size_t kMinRecordsForCores = 2048;
    const bool fOneCore = records.size() < kMinRecordsForCores;

    std::vector<QVector<CCmnComboItemListEntry>> runs(size_t(feeds.size()));
    std::atomic<int> nextFeed{0};
    CmnParallelFor(feeds.size(), fOneCore ? feeds.size() : 1, [&](int, int) {
        for (int i = nextFeed++; i < feeds.size(); i = nextFeed++) {
            const int fieldId = feeds.at(i).nFieldId;
            CDistinctTexts given;
            std::deque<QString> converted; // texts held in another form, for the table
            QVector<CCmnComboItemListEntry>& entries = runs[size_t(i)];
            for (const CCmnRegRecord* record : records) {
                const QVariant& value = record->Value(fieldId, CmnDataType_String);
                if (!value.isValid())
                    continue;
                if (value.userType() != QMetaType::QString)
                    converted.push_back(value.toString());
                const QString& text = value.userType() == QMetaType::QString
                    ? *static_cast<const QString*>(value.constData())
                    : converted.back();
                if (text.isEmpty() || !given.Insert(text))
                    continue;
                const QString upper = CmnUpperCase(text);
                entries.append(CCmnComboItemListEntry{CmnNormalizeText(text, EntryKeyFlags, upper), upper, text});
            }
            std::sort(entries.begin(), entries.end());
        }
    });

    // Each list with the runs of the fields that feed it.
    std::vector<std::pair<CCmnRegMetadataItem*, std::vector<int>>> lists;
    for (int i = 0; i < feeds.size(); ++i) {
        for (CCmnRegMetadataItem* list : feeds.at(i).lists) {
            auto it = std::find_if(lists.begin(), lists.end(), [list](const auto& l) { return l.first == list; });
            if (it == lists.end())
                it = lists.insert(lists.end(), {list, {}});
            it->second.push_back(i);
        }
    }
    CmnParallelFor(int(lists.size()), fOneCore ? int(lists.size()) : 1, [&lists, &runs](int first, int end) {
        for (int i = first; i < end; ++i) {
            for (int run : lists[size_t(i)].second)
                lists[size_t(i)].first->AddSortedEntries(runs[size_t(run)]);
        }
    });
}

void AddFeed(QVector<CFeed>& feeds, int fieldId, CCmnRegMetadataItem* list)
{
    for (CFeed& feed : feeds) {
        if (feed.nFieldId == fieldId) {
            feed.lists.append(list);
            return;
        }
    }
    feeds.append(CFeed{fieldId, {list}});
}

template <typename Visit>
void ForEachValueField(const CCmnRegFieldsSettings& settings, Visit visit)
{
    for (const CCmnRegDetailSystemField& field : settings.DetailSystemFields())
        visit(field.nId, field.conf);
    for (const auto& item : settings.UserFields().Items())
        visit(item.second.nId, item.second.conf);
}
} // namespace

// ---- One value list -----------------------------------------------------------

void CCmnRegMetadataItem::AddRecordValue(const CCmnRegRecord* record, int fieldId)
{
    QueueText(m_values, record, fieldId);
}

void CCmnRegMetadataItem::ReplaceRecordValue(const CCmnRegRecord*, const CCmnRegRecord* newRecord, int fieldId)
{
    QueueText(m_values, newRecord, fieldId);
}

void CCmnRegMetadataItem::RemoveRecordValue(const CCmnRegRecord*, int) {}

// ---- One field ----------------------------------------------------------------

CCmnRegFieldMetadata::CCmnRegFieldMetadata(const CCmnRegFieldConf& conf)
{
    SetConf(conf);
}

bool CCmnRegFieldMetadata::HasPrivateList(const CCmnRegFieldConf& conf)
{
    return conf.nType == CmnRegFieldType_Text && conf.HasOption(RegFieldOpt_PrivateLookupList);
}

bool CCmnRegFieldMetadata::PrivateListTurnedOn(const CCmnRegFieldConf& oldConf, const CCmnRegFieldConf& newConf)
{
    return !oldConf.HasOption(RegFieldOpt_PrivateLookupList) && newConf.HasOption(RegFieldOpt_PrivateLookupList);
}

void CCmnRegFieldMetadata::SetConf(const CCmnRegFieldConf& conf)
{
    // A list switched off keeps its texts (nobody reads them); one switched on is
    // emptied here and refilled by the caller's rebuild.
    if (HasPrivateList(conf) && !m_conf.HasOption(RegFieldOpt_PrivateLookupList))
        m_privateList.Clear();
    m_conf = conf;
    m_lookupListKeys.clear();
    const QString key = CmnRegSharedListKey(conf);
    if (!key.isEmpty())
        m_lookupListKeys.append(key);
}

void CCmnRegFieldMetadata::AddRecordValue(const CCmnRegRecord* record, int fieldId)
{
    if (HasPrivateList(m_conf))
        m_privateList.AddRecordValue(record, fieldId);
}

void CCmnRegFieldMetadata::ReplaceRecordValue(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord,
    int fieldId)
{
    if (HasPrivateList(m_conf))
        m_privateList.ReplaceRecordValue(oldRecord, newRecord, fieldId);
}

void CCmnRegFieldMetadata::RemoveRecordValue(const CCmnRegRecord*, int) {}

bool CCmnRegFieldMetadata::operator==(const CCmnRegFieldMetadata& other) const
{
    if (m_conf != other.m_conf || m_lookupListKeys != other.m_lookupListKeys)
        return false;
    return !m_conf.HasOption(RegFieldOpt_PrivateLookupList) || m_privateList == other.m_privateList;
}

// ---- The register's metadata --------------------------------------------------

void CCmnRegMetadata::Clear()
{
    fields.clear();
    lists.clear();
}

void CCmnRegMetadata::RecordAdded(const CCmnRegRecord* record)
{
    CmnRegUpdateFieldMetadata(*this, record, nullptr, CmnRegMetadata_RecordAdded);
}

void CCmnRegMetadata::RecordReplaced(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord)
{
    CmnRegUpdateFieldMetadata(*this, oldRecord, newRecord, CmnRegMetadata_RecordReplaced);
}

void CCmnRegMetadata::RecordDeleted(const CCmnRegRecord* record)
{
    CmnRegUpdateFieldMetadata(*this, record, nullptr, CmnRegMetadata_RecordDeleted);
}

// ---- Keys -----------------------------------------------------------------------

QString CmnRegLookupListKey(const QString& name)
{
    return QStringLiteral("LOOKUPLIST-") + name.toUpper();
}

const CCmnRegMetadataItem* CmnRegPrivateLookupList(const CCmnRegFieldMetadata& fieldMetadata)
{
    return CCmnRegFieldMetadata::HasPrivateList(fieldMetadata.Conf()) ? &fieldMetadata.PrivateList() : nullptr;
}

const CCmnRegMetadataItem* CmnRegFindSharedLookupList(const CCmnRegMetadata& metadata, const QString& name)
{
    const auto it = metadata.lists.constFind(CmnRegLookupListKey(name));
    return it == metadata.lists.constEnd() ? nullptr : &it.value();
}

QString CmnRegSharedListKey(const CCmnRegFieldConf& conf)
{
    if (conf.nType != CmnRegFieldType_Text || !conf.HasOption(RegFieldOpt_UsesSharedLookupList))
        return QString();
    return CmnRegLookupListKey(conf.strSharedLookupList);
}

QStringList CmnRegNewSharedListKeys(const CCmnRegFieldConf& oldConf, const CCmnRegFieldConf& newConf)
{
    if (!newConf.HasOption(RegFieldOpt_UsesSharedLookupList))
        return QStringList();
    const QString newKey = CmnRegLookupListKey(newConf.strSharedLookupList);
    if (oldConf.HasOption(RegFieldOpt_UsesSharedLookupList) && CmnRegLookupListKey(oldConf.strSharedLookupList) == newKey)
        return QStringList();
    return QStringList{newKey};
}

// ---- Upkeep and rebuilds ---------------------------------------------------------

void CmnRegUpdateFieldMetadata(CCmnRegMetadata& metadata, const CCmnRegRecord* a, const CCmnRegRecord* b, int kind)
{
    if (kind != CmnRegMetadata_RecordAdded && kind != CmnRegMetadata_RecordReplaced)
        return; // a deleted record's texts stay until the next refill
    const CCmnRegRecord* source = kind == CmnRegMetadata_RecordAdded ? a : b;
    for (auto it = metadata.fields.begin(); it != metadata.fields.end(); ++it) {
        if (kind == CmnRegMetadata_RecordAdded)
            it->AddRecordValue(a, it.key());
        else
            it->ReplaceRecordValue(a, b, it.key());
        for (const QString& key : it->LookupListKeys()) {
            const auto list = metadata.lists.find(key);
            if (list != metadata.lists.end())
                list->AddRecordValue(source, it.key());
        }
    }
}

namespace
{
void RebuildFully(CCmnRegMetadata& metadata, const CCmnRegFieldsSettings& settings, const CCmnReg& reg)
{
    metadata.Clear();
    ForEachValueField(settings, [&metadata](int id, const CCmnRegFieldConf& conf) {
        metadata.fields.insert(id, CCmnRegFieldMetadata(conf));
    });
    QVector<CFeed> feeds;
    for (auto it = metadata.fields.begin(); it != metadata.fields.end(); ++it) {
        for (const QString& key : it->LookupListKeys()) {
            if (!metadata.lists.contains(key))
                metadata.lists.insert(key, CCmnRegMetadataItem());
        }
    }
    // The feeds hold pointers into the hashes, so they are taken once both are
    // complete.
    for (auto it = metadata.fields.begin(); it != metadata.fields.end(); ++it) {
        if (CCmnRegFieldMetadata::HasPrivateList(it->Conf()))
            AddFeed(feeds, it.key(), &it->PrivateList());
        for (const QString& key : it->LookupListKeys())
            AddFeed(feeds, it.key(), &metadata.lists[key]);
    }
    Refill(reg, feeds);
}

void RebuildIncrementally(CCmnRegMetadata& metadata, const CCmnRegFieldsSettings& settings, const CCmnReg& reg)
{
    const QHash<QString, QList<int>> oldUsers = ListUsers(metadata.fields);
    QSet<QString> refill;
    QList<int> scanIds;
    QSet<int> present;
    ForEachValueField(settings, [&](int id, const CCmnRegFieldConf& conf) {
        present.insert(id);
        const auto it = metadata.fields.find(id);
        if (it == metadata.fields.end()) {
            metadata.fields.insert(id, CCmnRegFieldMetadata(conf));
            scanIds.append(id);
            return;
        }
        if (it->Conf() == conf)
            return;
        if (CCmnRegFieldMetadata::PrivateListTurnedOn(it->Conf(), conf)) {
            scanIds.append(id);
            it->ClearPrivateList();
        }
        for (const QString& key : CmnRegNewSharedListKeys(it->Conf(), conf))
            refill.insert(key);
        it->SetConf(conf);
    });
    for (auto it = metadata.fields.begin(); it != metadata.fields.end();) {
        if (present.contains(it.key()))
            ++it;
        else
            it = metadata.fields.erase(it);
    }

    const QHash<QString, QList<int>> newUsers = ListUsers(metadata.fields);
    for (auto it = metadata.lists.begin(); it != metadata.lists.end();) {
        if (newUsers.contains(it.key()))
            ++it;
        else
            it = metadata.lists.erase(it);
    }
    for (auto it = newUsers.constBegin(); it != newUsers.constEnd(); ++it) {
        if (!metadata.lists.contains(it.key())) {
            metadata.lists.insert(it.key(), CCmnRegMetadataItem());
            refill.insert(it.key());
            continue;
        }
        const auto old = oldUsers.constFind(it.key());
        if (old == oldUsers.constEnd())
            continue;
        QList<int> before = old.value();
        QList<int> after = it.value();
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        if (before != after)
            refill.insert(it.key());
    }
    for (const QString& key : qAsConst(refill)) {
        const auto list = metadata.lists.find(key);
        if (list != metadata.lists.end())
            list->Clear();
    }
    QVector<CFeed> feeds;
    for (int id : qAsConst(scanIds)) {
        const auto it = metadata.fields.find(id);
        if (it != metadata.fields.end() && CCmnRegFieldMetadata::HasPrivateList(it->Conf()))
            AddFeed(feeds, id, &it->PrivateList());
    }
    for (const QString& key : qAsConst(refill)) {
        const auto list = metadata.lists.find(key);
        if (list == metadata.lists.end())
            continue;
        for (int id : newUsers.value(key))
            AddFeed(feeds, id, &list.value());
    }
    // A new field without any list has nothing to take from the records.
    Refill(reg, feeds);
}
} // namespace

void CmnRegRebuildFieldMetadata(CCmnRegMetadata& metadata, const CCmnRegFieldsSettings& settings, const CCmnReg& reg,
    bool full)
{
    if (full)
        RebuildFully(metadata, settings, reg);
    else
        RebuildIncrementally(metadata, settings, reg);
}

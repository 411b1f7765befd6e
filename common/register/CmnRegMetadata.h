#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "common/register/CmnRegFieldConf.h"
#include "common/widgets/CmnComboItemList.h"

class CCmnReg;
class CCmnRegFieldsSettings;
class CCmnRegRecord;

// The derived data a register keeps about its fields, never stored: the drop-down
// lists of texts already entered, which the record details window offers in the
// editable drop-down of a Text field. A field feeds its own private list (Text with
// option 0x4) and at most one shared list (Text with option 0x04000000), named by
// the configuration's shared list name; fields whose list names differ only in
// letter case share one list.
//
// Upkeep between rebuilds only adds texts: a deleted record's texts and a replaced
// record's former texts stay until the next rebuild refills that list. Insertions
// are queued and merged in one batch when a list is next read.

// One value list: sorted, de-duplicated entries (comparison key, upper-case text,
// text).
class CCmnRegMetadataItem
{
public:
    // Queues the record's text of the field (its String value), unless it is empty or
    // missing.
    void AddRecordValue(const CCmnRegRecord* record, int fieldId);
    // Queues the new record's text; the old record's text stays.
    void ReplaceRecordValue(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord, int fieldId);
    // Texts stay until the next refill.
    void RemoveRecordValue(const CCmnRegRecord* record, int fieldId);
    // Queues one entry as it is (the refill of a rebuild makes each entry once).
    void AddEntry(const CCmnComboItemListEntry& entry) { m_values.Insert(entry); }
    // Adds sorted, distinct entries at once (CCmnComboItemList::InsertSortedRun).
    void AddSortedEntries(const QVector<CCmnComboItemListEntry>& run) { m_values.InsertSortedRun(run); }
    void Clear() { m_values.Clear(); }

    const CCmnComboItemList& Values() const { return m_values; }

    bool operator==(const CCmnRegMetadataItem& other) const { return m_values == other.m_values; }
    bool operator!=(const CCmnRegMetadataItem& other) const { return !(*this == other); }

private:
    CCmnComboItemList m_values;
};

// What the register knows about one detail system field or user field: a copy of its
// configuration, the keys of the shared lists it feeds and reads (none or one), and
// its private list.
class CCmnRegFieldMetadata
{
public:
    CCmnRegFieldMetadata() = default;
    explicit CCmnRegFieldMetadata(const CCmnRegFieldConf& conf);

    // Type Text with option 0x4.
    static bool HasPrivateList(const CCmnRegFieldConf& conf);
    // Option 0x4 off in old and on in new (the types are not looked at).
    static bool PrivateListTurnedOn(const CCmnRegFieldConf& oldConf, const CCmnRegFieldConf& newConf);

    // Takes the configuration; empties the private list when it is being turned on
    // (the caller's rebuild refills it) and sets the shared-list key.
    void SetConf(const CCmnRegFieldConf& conf);

    void AddRecordValue(const CCmnRegRecord* record, int fieldId);
    void ReplaceRecordValue(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord, int fieldId);
    void RemoveRecordValue(const CCmnRegRecord* record, int fieldId);
    void ClearPrivateList() { m_privateList.Clear(); }

    const CCmnRegFieldConf& Conf() const { return m_conf; }
    const QStringList& LookupListKeys() const { return m_lookupListKeys; }
    const CCmnRegMetadataItem& PrivateList() const { return m_privateList; }
    CCmnRegMetadataItem& PrivateList() { return m_privateList; }

    // Configuration and keys equal; the private lists too when this side has 0x4.
    bool operator==(const CCmnRegFieldMetadata& other) const;
    bool operator!=(const CCmnRegFieldMetadata& other) const { return !(*this == other); }

private:
    CCmnRegFieldConf m_conf;
    QStringList m_lookupListKeys;
    CCmnRegMetadataItem m_privateList;
};

// The register's field metadata: per field id, and the shared lists per key.
class CCmnRegMetadata
{
public:
    QHash<int, CCmnRegFieldMetadata> fields;
    QHash<QString, CCmnRegMetadataItem> lists;

    void Clear();
    void RecordAdded(const CCmnRegRecord* record);
    void RecordReplaced(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord);
    void RecordDeleted(const CCmnRegRecord* record);

    bool operator==(const CCmnRegMetadata& other) const { return fields == other.fields && lists == other.lists; }
    bool operator!=(const CCmnRegMetadata& other) const { return !(*this == other); }
};

// "LOOKUPLIST-" and the name upper-cased.
QString CmnRegLookupListKey(const QString& name);
// The field's private list when it is Text with option 0x4, else null.
const CCmnRegMetadataItem* CmnRegPrivateLookupList(const CCmnRegFieldMetadata& fieldMetadata);
// The shared list of that name, or null.
const CCmnRegMetadataItem* CmnRegFindSharedLookupList(const CCmnRegMetadata& metadata, const QString& name);
// The key of the configuration's shared list when it is Text with option 0x04000000,
// else empty.
QString CmnRegSharedListKey(const CCmnRegFieldConf& conf);
// The key of the new shared list when new uses one and old used none or another
// (option bits only, types not looked at); else empty.
QStringList CmnRegNewSharedListKeys(const CCmnRegFieldConf& oldConf, const CCmnRegFieldConf& newConf);

enum ECmnRegMetadataChange
{
    CmnRegMetadata_RecordAdded = 0, // a: the new record
    CmnRegMetadata_RecordReplaced = 1, // a: the old record, b: the new one
    CmnRegMetadata_RecordDeleted = 2, // a: the deleted record
};
// The upkeep of every field's lists for one changed record.
void CmnRegUpdateFieldMetadata(CCmnRegMetadata& metadata, const CCmnRegRecord* a, const CCmnRegRecord* b, int kind);
// Full: everything rebuilt from the settings and all records. Incremental (after a
// change of the field settings): only the fields and lists that changed, and the
// records visited only when a list must be refilled or a field is new.
void CmnRegRebuildFieldMetadata(CCmnRegMetadata& metadata, const CCmnRegFieldsSettings& settings, const CCmnReg& reg,
    bool full);

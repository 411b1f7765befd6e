#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "common/exchange/CmnExportTableColumn.h"
#include "common/exchange/CmnExportTableValue.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/CmnRegFieldsSettings.h"
#include "common/register/CmnRegMetadata.h"
#include "common/register/CmnRegRecord.h"
#include "common/register/CmnRegRecordIdAllocator.h"
#include "common/register/CmnRegRecordStore.h"

class QDataStream;
class QWidget;
class CCmnDataReader;
class CCmnRegFieldContextCatalogue;
class CCmnRegIndex;

// The kind of change a register notification carries.
enum ECmnRegNotification : int
{
    CmnRegNotification_Added = 1,
    CmnRegNotification_Changed = 2,
    CmnRegNotification_Deleted = 3,
    CmnRegNotification_SireChanged = 101,
    CmnRegNotification_DamChanged = 102,
};

// The generic register: the records of one data file by record number, the
// record-number allocator, the field settings and the configurations of the primary
// fields. It keeps the subclass's name indexes current and reads and writes its
// records as the register body of the data file. A subclass creates the records,
// names its inbuilt fields and decides which indexes exist; the base emits no
// signal, the subclass emits them after each of its change operations.
//
// Register body (tag 9, version 0): qint8 9, qint8 0, the allocator (tag 7), then per
// record qint32 record number and the record's block (WriteRecord), then qint32 0.
class CCmnReg : public QObject
{
    Q_OBJECT

public:
    CCmnReg();
    ~CCmnReg() override;

    // ---- Virtual operations supplied by the subclass ----
    virtual CCmnRegRecord* NewRecord() = 0;
    // Clears every link from record recNo to deletedRecNo; true when the record
    // changed. The base has no links.
    virtual bool RemoveReferencesTo(int recNo, int deletedRecNo);
    // Writes the record's values as the tag-8 block; a subclass calls this first and
    // then writes its own block.
    virtual void WriteRecord(int recNo, QDataStream& stream) const;
    // Reads a tag-8 block into the record stored under recNo; false for a wrong tag or
    // version or a stream error. A subclass calls this first, fails when it fails,
    // then reads its own block.
    virtual bool ReadRecord(int recNo, QDataStream& stream);
    // The same from a reader, which is how a file is read. The base reads through
    // ReadRecord(recNo, QDataStream&), so a subclass that reads its block from a
    // stream reads it here too; a subclass that overrides this one must give both
    // the same meaning (ReadRecordValues reads the tag-8 block from a reader).
    virtual bool ReadRecordFrom(int recNo, CCmnDataReader& reader);
    virtual void TestDetailsLayout(const CCmnRegFieldsSettings& settings, QWidget* parent);
    virtual void TestSelectLayout(const CCmnRegFieldsSettings& settings, QWidget* parent);
    virtual bool IsSystemField(int fieldId) const;
    // The record-number field (id -1) is named "ID".
    virtual QString PrimaryFieldName(int fieldId, bool defaultTerms) const;
    virtual QString PrimaryFieldKey(int fieldId) const;
    virtual int PrimaryFieldIdByName(const QString& name, bool defaultTerms) const;
    // For the record-number field: an Integer column, and the record number as both
    // texts or as the rendition under the keys ID and #ID. False for other ids.
    virtual bool PrimaryFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const;
    virtual bool PrimaryFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
        CCmnExportTableValue& value) const;
    virtual bool RenderPrimaryField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const;
    virtual QString RelationFieldName(int fieldId, bool defaultTerms) const;
    virtual QString RelationFieldKey(int fieldId) const;
    virtual int RelationFieldIdByName(const QString& name, bool defaultTerms) const;
    // The subclass keeps the relation fields' values itself; the base has none.
    virtual bool RelationFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const;
    virtual bool RelationFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
        CCmnExportTableValue& value) const;
    virtual bool RenderRelationField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const;
    virtual QString DetailFieldName(int fieldId, bool defaultTerms) const;
    virtual QString DetailFieldKey(int fieldId) const;
    virtual int DetailFieldIdByName(const QString& name, bool defaultTerms) const;
    // True when a replaced record must move in the indexes.
    virtual bool IndexKeysDiffer(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord) const;
    virtual QList<CCmnRegIndex*> AllIndexes() const;
    // The indexes that list this record.
    virtual QList<CCmnRegIndex*> IndexesOfRecord(const CCmnRegRecord* record) const;
    // The same as bits: bit n for the index at position n of AllIndexes(). The base
    // derives them from the two lists; a subclass may answer without making lists,
    // which a rebuild asks for every record.
    virtual quint32 IndexBitsOfRecord(const CCmnRegRecord* record) const;
    virtual CCmnRegIndex* IndexForFilter(int filter) const;
    // The records that may hold links to recNo, ascending: the ones RemoveReferencesTo
    // is asked about when recNo is deleted. The base answers every record number in
    // use; a subclass that keeps links should answer from its own look-up, so that
    // deleting a record does not visit every record of a large register.
    virtual QVector<int> RecordsReferencing(int recNo) const;

    // ---- Primary fields ----
    void AddPrimaryFieldConf(int fieldId, const CCmnRegFieldConf& conf);
    // Appends the record-number field: id -1, type Integer, no option bits.
    void AddIdFieldConf();
    // The ids of the primary-field configurations in the order they were added.
    QList<int> PrimaryFieldIds() const;
    // The same ids under the name the checks of field names and the offered field
    // lists know them by: the register's system fields, before any other field.
    QList<int> SystemFieldIds() const { return PrimaryFieldIds(); }
    const QList<QPair<int, CCmnRegFieldConf>>& PrimaryFieldConfs() const { return m_primaryFieldConfs; }

    // ---- Records ----
    // The record stored under recNo; null when there is none.
    CCmnRegRecord* GetRecord(int recNo) const;
    int RecordCount() const { return m_records.Count(); }
    const CCmnRegRecordIdAllocator& Allocator() const { return m_allocator; }
    // Every record number in use, ascending.
    QVector<int> UsedRecNos() const { return m_allocator.UsedIds(); }

    // Stores the record under a new number and returns it (0 for a null record); with
    // update the indexes and the field metadata take it in.
    // A caller that moves its pointer in hands it over: storing it then touches no
    // count in the record's memory, which matters when a bulk add hands over records
    // made on other cores.
    int AddRecord(QSharedPointer<CCmnRegRecord> record, bool update);
    // Stores the record under recNo, which must hold a record (otherwise nothing
    // happens); with update the indexes and the metadata follow.
    void ReplaceRecord(int recNo, const QSharedPointer<CCmnRegRecord>& record, bool update);
    // Removes the record, frees its number and clears the links other records hold to
    // it; false when recNo holds no record.
    bool DeleteRecord(int recNo, bool update);
    // Room for count more records, for a bulk add that knows how many come: the
    // storage is then made once instead of growing step by step.
    void ReserveRecords(int count);
    // Storage and numbering only: no index, metadata or link work.
    int AddRecordQuietly(QSharedPointer<CCmnRegRecord> record);
    bool RemoveRecordQuietly(int recNo);
    void AddToIndexes(int recNo, const CCmnRegRecord* record);
    // The record must be the one the entries were made from.
    void RemoveFromIndexes(int recNo, const CCmnRegRecord* record);
    // The records whose names compare equal to name ignoring case, accents (when
    // folding is on) and the width of white-space runs.
    QVector<int> FindByName(const CCmnRegIndex& index, const QString& name) const;

    // Stores the default value of every detail system field, then every user field,
    // in the new record (for the fields whose configuration asks for one).
    void ApplyDefaultValues(CCmnRegRecord* record) const;

    // ---- Bulk work ----
    // Clears allocator, records, field settings, primary fields and metadata; leaves
    // the indexes and the saved copies to the subclass.
    void Reset();
    void ClearRecords();
    void ResetIndexes();
    void ClearMetadata();
    // Refills every index from the records, one sorted rebuild per index.
    void RebuildIndexes();
    void RebuildMetadata();

    // ---- Field settings ----
    const CCmnRegFieldsSettings& FieldsSettings() const { return m_fieldsSettings; }
    // Installs a copy of the settings. With purge, values left in the records under
    // the id of a field that is new in these settings are removed first, so that a new
    // field never shows a stale value of an earlier field of the same id.
    void SetFieldsSettings(const CCmnRegFieldsSettings& settings, bool purge);
    // The lowest id a new user field may take: one above every id the data file still
    // refers to, in its user fields, its field order, its layouts and the values of its
    // records, so that a new field never inherits what an earlier field of the same
    // id left behind. Visits every record.
    int NextUnusedUserFieldId() const;
    // The copy a layout preview keeps of the register's own settings.
    CCmnRegFieldsSettings& SavedFieldsSettings() { return m_savedFieldsSettings; }
    // The contexts the field configuration offers (not owned; may be null).
    const CCmnRegFieldContextCatalogue* FieldContexts() const { return m_fieldContexts; }
    void SetFieldContexts(const CCmnRegFieldContextCatalogue* catalogue) { m_fieldContexts = catalogue; }

    // ---- Any field by its id ----
    // The kinds are asked in a fixed order: primary, relation, detail system, user.
    // The display name (user fields have one name in every terminology); empty for an
    // id that names no field.
    QString FieldName(int fieldId, bool defaultTerms) const;
    // The key of the field's context help; "UserField" for user fields and unknown ids.
    QString FieldHelpKey(int fieldId) const;
    QString UserFieldKey(int fieldId) const;
    // The id of the field with that name (user fields compared ignoring case); 0 when
    // none. Box templates look names written after "#" up with defaultTerms true.
    int FieldIdByName(const QString& name, bool defaultTerms) const;
    QString UserFieldName(int fieldId) const;
    int UserFieldIdByName(const QString& name) const;

    // The renditions of the fields of a record, under their keys (upper-cased names;
    // system fields also under "#" and the default-terminology name). An id no kind
    // knows adds nothing; a key produced twice keeps the later rendition.
    CCmnRegFieldRenditions RenderFields(int recNo, const QList<int>& fieldIds, int forms) const;
    // The rendition of one field, the one under its own key and not a variant under a
    // suffixed key; empty for an id no kind knows.
    CCmnRegFieldRendition RenderField(int recNo, int fieldId, int forms) const;
    bool RenderDetailField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const;
    bool RenderUserField(int recNo, int fieldId, int forms, CCmnRegFieldRenditions& renditions) const;

    // One export column per id; kind 10 (left out) for an id no kind knows.
    QList<CCmnExportTableColumn> ExportColumnInfos(const QList<int>& fieldIds) const;
    bool DetailFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const;
    bool UserFieldExportInfo(int fieldId, CCmnExportTableColumn& column) const;
    // One pair of texts per id, the i-th id exported with the i-th column as its
    // format; an empty pair for a field without a value and for an unknown id.
    QList<CCmnExportTableValue> ExportValues(int recNo, const QList<int>& fieldIds,
        const QList<CCmnExportTableColumn>& columns) const;
    bool DetailFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
        CCmnExportTableValue& value) const;
    bool UserFieldExportValue(int recNo, int fieldId, const CCmnExportTableColumn& format,
        CCmnExportTableValue& value) const;

    // ---- Field metadata ----
    // The drop-down lists of texts already entered, derived from the settings and the
    // records and never stored.
    // A register read from a file fills its lists when they are first asked for
    // (the first record window), not while the file opens.
    const CCmnRegMetadata& Metadata() const
    {
        EnsureMetadata();
        return m_metadata;
    }
    // A layout preview saves the register's own metadata into the saved copy and
    // restores it from there afterwards.
    CCmnRegMetadata& Metadata()
    {
        EnsureMetadata();
        return m_metadata;
    }
    CCmnRegMetadata& SavedMetadata() { return m_savedMetadata; }

    // ---- Streaming and comparison ----
    // Records are written in ascending order of their numbers, so that saving the
    // same register twice gives the same bytes.
    void Save(QDataStream& stream) const;
    // Replaces records and allocator with the stored ones. False for a wrong tag or
    // version, a damaged allocator or record, a record number below 0 or above
    // 100,000,000, or a stream
    // error; the records read before a failure stay, the indexes stay empty.
    // A record stored under a number an earlier record of the file already holds
    // is kept under a new number; LoadRepairs says what was put right.
    bool Load(QDataStream& stream);
    bool Load(CCmnDataReader& reader);

    // What the last Load put right in the file's numbering for the register to be
    // usable; all zero and empty after a clean load.
    struct LoadRepairsInfo
    {
        // Numbers the stored allocator marked in use without a record, or held a
        // record under without marking it.
        int reconciledNumbers = 0;
        // The new numbers of records that shared their number with an earlier one.
        QVector<int> renumbered;
    };
    const LoadRepairsInfo& LoadRepairs() const { return m_loadRepairs; }
    // Equal allocators, the same record objects under the same numbers, equal primary
    // field configurations and equal field settings.
    bool operator==(const CCmnReg& other) const;
    bool operator!=(const CCmnReg& other) const { return !(*this == other); }

signals:
    void RegModified(CCmnReg* pReg);
    void RegRecordNotification(CCmnReg* pReg, int nRecNo, int nNotification);

protected:
    // The stored records, for a subclass's walks over all of them in ascending order
    // of numbers (CCmnRegRecordStore::ForEach), which need no list of numbers first.
    const CCmnRegRecordStore& RecordStore() const { return m_records; }
    // The tag-8 block of ReadRecord, from a reader.
    bool ReadRecordValues(int recNo, CCmnDataReader& reader);
    // The empty record a load reads a stored one into: NewRecord's, in a shared
    // pointer. A subclass may make both in one allocation.
    virtual QSharedPointer<CCmnRegRecord> NewRecordToLoad();

    // Told of every change of the stored records, whatever the operation and its
    // update flag, so that a subclass can keep what it derives from them (the animal
    // register's children index) true: a record stored under a new number (old null),
    // replaced, or removed (now null). Changes a subclass makes in place are its own
    // to follow.
    virtual void RecordStored(int recNo, const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord);
    // Told when the records were dropped or replaced all at once (reset, load).
    virtual void RecordsReset();

    // The field metadata is derived from the settings and records and never stored;
    // these are the points where the register keeps it current.
    void MetadataRecordAdded(const CCmnRegRecord* record);
    void MetadataRecordReplaced(const CCmnRegRecord* oldRecord, const CCmnRegRecord* newRecord);
    void MetadataRecordDeleted(const CCmnRegRecord* record);
    void MetadataSettingsChanged();
    // The full rebuild is left until the metadata is first asked for; changes of
    // records and settings until then are covered by it.
    void DeferMetadataRebuild();
    void EnsureMetadata() const;

private:
    // Makes the allocator agree with the records read: every stored number in use,
    // every number in use holding a record. Returns how many numbers it changed.
    int ReconcileAllocator();
    // The ids of the detail system fields and user fields of the settings.
    static QList<int> ValueFieldIds(const CCmnRegFieldsSettings& settings);
    // Membership of the field lists, by id.
    bool IsPrimaryField(int fieldId) const;
    bool IsRelationSystemField(int fieldId) const;
    const CCmnRegFieldConf* DetailSystemFieldConf(int fieldId) const;
    const CCmnRegFieldConf* UserFieldConf(int fieldId) const;
    // The record's value of the field under the data type of its type; invalid when
    // the record or the value is missing.
    QVariant StoredFieldValue(int recNo, int fieldId, const CCmnRegFieldConf& conf) const;

    CCmnRegRecordIdAllocator m_allocator;
    CCmnRegRecordStore m_records;
    LoadRepairsInfo m_loadRepairs;
    CCmnRegFieldsSettings m_fieldsSettings;
    QList<QPair<int, CCmnRegFieldConf>> m_primaryFieldConfs;
    CCmnRegFieldsSettings m_savedFieldsSettings;
    mutable CCmnRegMetadata m_metadata;
    mutable bool m_metadataDeferred = false;
    CCmnRegMetadata m_savedMetadata;
    const CCmnRegFieldContextCatalogue* m_fieldContexts = nullptr;
};

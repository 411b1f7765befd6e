#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include "common/register/CmnRegNewFieldPlacement.h"
#include "common/register/CmnRegSystemField.h"
#include "common/register/CmnRegUserField.h"

class QDataStream;

// An entry of the Select window's key-field layout.
struct CCmnRegSelectLayoutItem
{
    int nFieldId = 0;
    bool bNewColumn = false; // the entry starts a new column

    bool operator==(const CCmnRegSelectLayoutItem& other) const
    {
        return nFieldId == other.nFieldId && bNewColumn == other.bNewColumn;
    }
    bool operator!=(const CCmnRegSelectLayoutItem& other) const { return !(*this == other); }
};

// An entry of the record details window's layout. A non-empty tab name starts a new
// tab of that name; entries before the first tab name form the first tab.
struct CCmnRegDetailsLayoutItem
{
    int nFieldId = 0;
    bool bNewColumn = false;
    QString strTabName;

    bool operator==(const CCmnRegDetailsLayoutItem& other) const
    {
        return nFieldId == other.nFieldId && bNewColumn == other.bNewColumn && strTabName == other.strTabName;
    }
    bool operator!=(const CCmnRegDetailsLayoutItem& other) const { return !(*this == other); }
};

// Everything the user decides about the fields of one register: the user fields, the
// settings of the inbuilt fields, the printed field order and the layouts of the
// record details and Select windows. Stored in the data file as section
// "FIELDSSETTINGS" (record tag 56, version 1, with the nested records 53, 6, 55 and
// 54).
//
// The field order and the automatic layouts are derived lists: every change of the
// field lists sets dirty bits, and the next query refreshes what is dirty.
class CCmnRegFieldsSettings
{
public:
    enum EDirty
    {
        DirtyFieldOrder = 0x01,
        DirtyManualSelect = 0x02,
        DirtyAutoSelect = 0x04,
        DirtyManualDetails = 0x08,
        DirtyAutoDetails = 0x10,
        DirtyAll = 0x1f,
    };

    // No fields, both layouts automatic, everything dirty.
    CCmnRegFieldsSettings();
    CCmnRegFieldsSettings(const CCmnRegFieldsSettings& other) = default;
    // Copies every member, the derived lists and the dirty bits included.
    CCmnRegFieldsSettings& operator=(const CCmnRegFieldsSettings& other) = default;
    ~CCmnRegFieldsSettings() = default;

    // ---- The stored record ----
    void Save(QDataStream& stream) const;
    // False for a tag other than 56 or a version other than 0 or 1, with nothing
    // changed. Damage further in marks the stream ReadCorruptData, keeps the part
    // concerned as it was (the user fields reset, a system list unchanged) and reads
    // on; the result is still true, so callers that must not accept damage check
    // the stream status (FromByteArray does).
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    // True only when the record was accepted and the whole record read without
    // damage: a half-read section must not pass for the user's settings.
    bool FromByteArray(const QByteArray& bytes);

    // Field order emptied, user fields removed (their default item and name stay),
    // both system lists emptied, all dirty, both layouts automatic and empty.
    void Clear();

    // ---- The lists ----
    const CCmnRegUserFieldList& UserFields() const { return m_userFields; }
    const CCmnRegDetailSystemFields& DetailSystemFields() const { return m_detailSystemFields; }
    const CCmnRegRelationSystemFields& RelationSystemFields() const { return m_relationSystemFields; }
    // The field order as stored, before any refresh.
    const QList<int>& StoredFieldOrder() const { return m_fieldOrder; }

    void SetUserFields(const CCmnRegUserFieldList& userFields);
    void SetFieldOrder(const QList<int>& order);
    void AddDetailSystemField(const CCmnRegDetailSystemField& field);
    void AddRelationSystemField(const CCmnRegRelationSystemField& field);
    // The first field with the same id takes the given configuration and contexts
    // (and marks the automatic layouts stale); nothing when there is none.
    void UpdateDetailSystemField(const CCmnRegDetailSystemField& field);
    void UpdateRelationSystemField(const CCmnRegRelationSystemField& field);
    // Brings the inbuilt fields of settings read from a file in line with the
    // program's current inbuilt fields (the defaults): unknown ones go, missing ones
    // are appended, relation fields take the default configuration, detail fields
    // keep theirs while their values stay storable. Contexts stay.
    CCmnRegFieldsSettings& MergeSystemFields(const CCmnRegFieldsSettings& defaults);

    // ---- Queries ----
    // Ids of the fields used in the context (a context below 1: every field), in
    // list order.
    QList<int> RelationSystemFieldIds(int context) const;
    QList<int> DetailSystemFieldIdsInContext(int context) const;
    QList<int> DetailSystemFieldIds(int context) const { return DetailSystemFieldIdsInContext(context); }
    QList<int> UserFieldIds(int context) const;
    // The name of the user field with that id; empty when there is none.
    QString UserFieldName(int id) const;
    // The configuration of the detail system field, else the user field, else the
    // relation system field with that id; null when there is none.
    const CCmnRegFieldConf* FindAnyFieldConf(int id) const;

    // ---- Layout members ----
    int DirtyBits() const { return m_dirty; }
    void SetDirtyBits(int bits) { m_dirty |= bits; }
    bool AutoSelectLayout() const { return m_autoSelectLayout; }
    void SetAutoSelectLayout(bool automatic) { m_autoSelectLayout = automatic; }
    const QList<CCmnRegSelectLayoutItem>& ManualSelectLayout() const { return m_manualSelectLayout; }
    void SetManualSelectLayout(const QList<CCmnRegSelectLayoutItem>& layout);
    bool AutoDetailsLayout() const { return m_autoDetailsLayout; }
    void SetAutoDetailsLayout(bool automatic) { m_autoDetailsLayout = automatic; }
    const QList<CCmnRegDetailsLayoutItem>& ManualDetailsLayout() const { return m_manualDetailsLayout; }
    void SetManualDetailsLayout(const QList<CCmnRegDetailsLayoutItem>& layout);

    // ---- Field order and record-window layouts ----
    // Each query first refreshes what is dirty, so a caller never sees a stale order
    // or layout. A refresh drops ids that name no field and adds the fields missing.
    // The field order: every relation system, detail system and user field; fields
    // added since the last refresh come at the end by ascending id.
    void UpdateFieldOrder() const;
    // The field order; for a context of 1 or more only the fields used in it.
    QList<int> FieldOrder(int context) const;
    // Detail system field, else user field; null for another id.
    const CCmnRegFieldConf* FindFieldConf(int id) const;
    // Key fields (option 0x100) in field order, relation system fields included.
    QList<int> KeyFieldIds() const;
    // Entries per column of the automatic Select layout: 100 (one column) below 10 key
    // fields, else half of them rounded up.
    int SelectColumnHeight() const;
    // Rows per column and columns per tab of the details layout (by the total edit
    // rows T: 100 and 1 for T <= 10, else (min(T, 30) + 1) / 2 and 3).
    void DetailsLayoutMetrics(int& height, int& columns) const;
    void UpdateAutoSelectLayout() const;
    void UpdateManualSelectLayout() const;
    void UpdateAutoDetailsLayout() const;
    void UpdateManualDetailsLayout() const;
    const QList<CCmnRegSelectLayoutItem>& AutomaticSelectLayout() const;
    const QList<CCmnRegDetailsLayoutItem>& AutomaticDetailsLayout() const;
    // The layout the automatic flag selects, refreshed.
    const QList<CCmnRegSelectLayoutItem>& EffectiveSelectLayout() const;
    const QList<CCmnRegDetailsLayoutItem>& EffectiveDetailsLayout() const;

    // ---- Placement of fields created in bulk ----
    // After the new user fields were put into these settings: places them at the end
    // of the field order, appends the key fields to the Select layout and regroups
    // the details layout into blocks, columns and tabs. Both layouts become manual.
    void PlaceNewFields(const QList<CCmnRegNewFieldPlacement>& fields);
    // The three steps, each with the sorted placements.
    void PlaceNewFieldsInOrder(const QList<CCmnRegNewFieldPlacement>& sorted);
    void PlaceNewFieldsInSelectLayout(const QList<CCmnRegNewFieldPlacement>& sorted);
    void PlaceNewFieldsInDetailsLayout(const QList<CCmnRegNewFieldPlacement>& sorted);

    // Equal user fields, system fields, refreshed field orders and effective layouts
    // with their automatic flags; a manual layout hidden by its automatic flag is not
    // compared.
    bool operator==(const CCmnRegFieldsSettings& other) const;
    bool operator!=(const CCmnRegFieldsSettings& other) const { return !(*this == other); }

private:
    // The ids of the details layout: fields of the order with a configuration here.
    QList<int> DetailsFieldIds() const;
    // Edit rows of a field in the record details window (1 without a configuration).
    int EditRows(int id) const;
    // The rows the placement counts: the edit rows and one more for a label above.
    int PlacementRows(int id) const;
    // The first of "More" (number 1) and "More %1" from firstNumber on that no tab
    // uses yet.
    static QString UnusedMoreTabName(const QSet<QString>& used, int firstNumber);

    CCmnRegUserFieldList m_userFields;
    CCmnRegDetailSystemFields m_detailSystemFields;
    CCmnRegRelationSystemFields m_relationSystemFields;
    // What the refreshes bring up to date is mutable: the queries that refresh are
    // const, because bringing the order and layouts in line with the field lists
    // changes nothing the user decided.
    mutable int m_dirty = DirtyAll;
    mutable QList<int> m_fieldOrder;
    mutable QSet<int> m_knownIds; // working set of the field-order refresh
    bool m_autoSelectLayout = true;
    mutable QList<CCmnRegSelectLayoutItem> m_manualSelectLayout;
    mutable QList<CCmnRegSelectLayoutItem> m_effectiveAutoSelectLayout;
    bool m_autoDetailsLayout = true;
    mutable QList<CCmnRegDetailsLayoutItem> m_manualDetailsLayout;
    mutable QList<CCmnRegDetailsLayoutItem> m_effectiveAutoDetailsLayout;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldsSettings& settings);
// Marks the stream ReadCorruptData when the record is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegFieldsSettings& settings);

#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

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

    // Equal user fields, system fields, field order and layout choices; a manual
    // layout hidden by its automatic flag is not compared. The automatic layouts are
    // derived from what is compared and are not compared themselves.
    bool operator==(const CCmnRegFieldsSettings& other) const;
    bool operator!=(const CCmnRegFieldsSettings& other) const { return !(*this == other); }

private:
    CCmnRegUserFieldList m_userFields;
    CCmnRegDetailSystemFields m_detailSystemFields;
    CCmnRegRelationSystemFields m_relationSystemFields;
    int m_dirty = DirtyAll;
    QList<int> m_fieldOrder;
    QSet<int> m_knownIds; // working set of the field-order refresh
    bool m_autoSelectLayout = true;
    QList<CCmnRegSelectLayoutItem> m_manualSelectLayout;
    QList<CCmnRegSelectLayoutItem> m_effectiveAutoSelectLayout;
    bool m_autoDetailsLayout = true;
    QList<CCmnRegDetailsLayoutItem> m_manualDetailsLayout;
    QList<CCmnRegDetailsLayoutItem> m_effectiveAutoDetailsLayout;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldsSettings& settings);
// Marks the stream ReadCorruptData when the record is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegFieldsSettings& settings);

#pragma once

#include <QList>

#include "common/register/CmnRegFieldDefinition.h"

class QDataStream;

// The configurable inbuilt fields of a register. Detail system fields keep their
// values in the records' value lists and are configured like user fields (the
// animal register's dates of birth and death, title and suffix); relation system
// fields keep their values in the register subclass's own record members (sex,
// sire, dam). Stored as records tag 58 (detail) and 57 (relation), version 0.
class CCmnRegDetailSystemField : public CCmnRegFieldDefinition
{
public:
    using CCmnRegFieldDefinition::CCmnRegFieldDefinition;

    void Save(QDataStream& stream) const { SaveAs(stream, Tag); }
    bool Load(QDataStream& stream) { return LoadAs(stream, Tag); }

    static constexpr qint8 Tag = 58;
    static constexpr qint8 ListTag = 55;
};

class CCmnRegRelationSystemField : public CCmnRegFieldDefinition
{
public:
    using CCmnRegFieldDefinition::CCmnRegFieldDefinition;

    void Save(QDataStream& stream) const { SaveAs(stream, Tag); }
    bool Load(QDataStream& stream) { return LoadAs(stream, Tag); }

    static constexpr qint8 Tag = 57;
    static constexpr qint8 ListTag = 54;
};

using CCmnRegDetailSystemFields = QList<CCmnRegDetailSystemField>;
using CCmnRegRelationSystemFields = QList<CCmnRegRelationSystemField>;

// One element: qint8 57 (58), qint8 0, qint32 id, configuration, contexts. False,
// with nothing more read, for another tag or version; a refused configuration or
// contexts record marks the stream ReadCorruptData and reading goes on.
bool CmnRegLoadRelationSystemField(CCmnRegRelationSystemField& element, QDataStream& stream);
bool CmnRegLoadDetailSystemField(CCmnRegDetailSystemField& element, QDataStream& stream);

// A whole list: qint8 54 (55), qint8 0, qint32 count, then the elements.
void CmnRegSaveRelationSystemFields(QDataStream& stream, const CCmnRegRelationSystemFields& list);
void CmnRegSaveDetailSystemFields(QDataStream& stream, const CCmnRegDetailSystemFields& list);
// The list after its tag and version, which the caller has checked: empties the list,
// reads the count, then reads elements while the count allows and the stream holds
// data. Each element starts as id -1 with a default configuration and no contexts;
// a refused element marks the stream ReadCorruptData and is still appended.
void CmnRegLoadRelationSystemFields(QDataStream& stream, CCmnRegRelationSystemFields& list);
void CmnRegLoadDetailSystemFields(QDataStream& stream, CCmnRegDetailSystemFields& list);

// Whole lists with their header. The readers check the tag and version 0 and mark
// the stream ReadCorruptData (the list unread) for anything else.
QDataStream& operator<<(QDataStream& stream, const CCmnRegRelationSystemFields& list);
QDataStream& operator<<(QDataStream& stream, const CCmnRegDetailSystemFields& list);
QDataStream& operator>>(QDataStream& stream, CCmnRegRelationSystemFields& list);
QDataStream& operator>>(QDataStream& stream, CCmnRegDetailSystemFields& list);

// Position of the first entry with that id, -1 when none.
int CmnRegSystemFieldIndex(const CCmnRegRelationSystemFields& list, int id);
int CmnRegSystemFieldIndex(const CCmnRegDetailSystemFields& list, int id);

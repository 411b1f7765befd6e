#pragma once

#include <QList>
#include <QString>

#include "common/register/CmnRegFieldDefinition.h"
#include "common/widgets/CmnNamedItemsList.h"

class QDataStream;

// A field that the user, an import or the new-file set-up added to the register.
// User-field ids are positive and unique within a register; a new field gets the
// highest id plus one. Stored as record tag 42, version 0.
class CCmnRegUserField : public CCmnRegFieldDefinition
{
public:
    using CCmnRegFieldDefinition::CCmnRegFieldDefinition;

    void Save(QDataStream& stream) const { SaveAs(stream, Tag); }
    bool Load(QDataStream& stream) { return LoadAs(stream, Tag); }

    static constexpr qint8 Tag = 42;
};

QDataStream& operator<<(QDataStream& stream, const CCmnRegUserField& field);
// Marks the stream ReadCorruptData when the record is refused.
QDataStream& operator>>(QDataStream& stream, CCmnRegUserField& field);

// The user fields of a register, sorted by name; the item name is the field name.
// Stored as record tag 6, version 0: the default item (tag 42), the default name,
// qint32 current index, qint32 item count, per item the name and the field (tag
// 42), qint32 tagged index.
using CCmnRegUserFieldList = TCmnNamedItemsSortedList<CCmnRegUserField>;

QDataStream& operator<<(QDataStream& stream, const CCmnRegUserFieldList& list);
// Resets the list, then reads it. A refused header or default item marks the stream
// ReadCorruptData and leaves the list reset; items are read while the stream supplies
// them, a refused item record marks the stream corrupt and the item is still kept.
QDataStream& operator>>(QDataStream& stream, CCmnRegUserFieldList& list);
// The reader behind the operator: true when the list was read and the stream is Ok.
bool CmnRegLoadUserFields(QDataStream& stream, CCmnRegUserFieldList& list);

// Position of the field with that id, -1 when none (linear search).
int CmnRegUserFieldsIndexOfId(const CCmnRegUserFieldList& list, int id);
// The ids in list order.
QList<int> CmnRegUserFieldIds(const CCmnRegUserFieldList& list);
// The highest id, 0 for an empty list.
int CmnRegUserFieldsMaxId(const CCmnRegUserFieldList& list);
// A name no field uses yet, compared without regard to case: base, then base + " B"
// to " Z", then base + " AA" to " ZZ"; empty for an empty base or when all are used.
QString CmnRegUserFieldsUniqueName(const CCmnRegUserFieldList& list, const QString& base);

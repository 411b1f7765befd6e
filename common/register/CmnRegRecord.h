#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "common/widgets/CmnDataType.h"

class CCmnReg;

// One stored value of a record: the field id (negative ids are the register's system
// fields, positive ids user fields), its data type and the value.
struct CCmnRegFieldValue
{
    int nFieldId = 0;
    int nType = CmnDataType_String; // an ECmnDataType, stored as one byte
    QVariant value;
};
Q_DECLARE_TYPEINFO(CCmnRegFieldValue, Q_MOVABLE_TYPE);

// The abstract record of a register: the values of the register's detail system
// fields and user fields, in the order they were added. A subclass adds its own
// members and supplies the record's name (the animal record).
class CCmnRegRecord
{
public:
    // Stores the register (not owned) and asks it for the default values of its
    // fields (CCmnReg::ApplyDefaultValues); a null register gives no defaults.
    explicit CCmnRegRecord(CCmnReg* reg);
    CCmnRegRecord(const CCmnRegRecord& other) = default;
    CCmnRegRecord& operator=(const CCmnRegRecord& other) = default;
    virtual ~CCmnRegRecord();

    // The text under which the record is listed in the name indexes.
    virtual const QString& Name() const = 0;

    CCmnReg* Register() const { return m_reg; }

    // An invalid value removes the first value of the field; otherwise the first value
    // of the field takes the type and value, or a new value is appended. The field id
    // alone selects the value.
    void SetValue(int fieldId, int type, const QVariant& value);
    // The first value whose field id and type both match; else an invalid variant.
    const QVariant& Value(int fieldId, int type) const;
    // Removes the first value of the field; false when there is none.
    bool RemoveValue(int fieldId);
    // Removes the value at that position of the list; nothing for another position.
    void RemoveValueAt(int position);
    // Appends a value as it comes, without replacing one of the same field (for the
    // reader of stored records, which keeps what the file holds).
    void AppendValue(int fieldId, int type, const QVariant& value);
    void AppendValue(int fieldId, int type, QVariant&& value);
    // Room for count values in all (a reader that knows how many follow).
    void ReserveValues(int count) { m_values.reserve(count); }

    const QVector<CCmnRegFieldValue>& Values() const { return m_values; }
    // Position of the first value of the field, -1 when none.
    int IndexOfValue(int fieldId) const;

    // The same number of values, and for each value of this record the first value of
    // the other with the same field id has the same type and an equal variant.
    bool ValuesEqual(const CCmnRegRecord& other) const;

private:
    CCmnReg* m_reg = nullptr;
    QVector<CCmnRegFieldValue> m_values;
};

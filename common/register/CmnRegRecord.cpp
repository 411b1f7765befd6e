/*
 * Keeps a record's field values in one vector in the order they were added, and lets callers set,
 * read, remove and compare them by linear search; the constructor lets the register fill in
 * defaults first.
 */
#include "common/register/CmnRegRecord.h"

#include "common/register/CmnReg.h"

CCmnRegRecord::CCmnRegRecord(CCmnReg* reg)
    : m_reg(reg)
{
    // Defaults are applied only with a register; a null one leaves the value list empty.
    if (m_reg)
        m_reg->ApplyDefaultValues(this);
}

CCmnRegRecord::~CCmnRegRecord() = default;

int CCmnRegRecord::IndexOfValue(int fieldId) const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).nFieldId == fieldId)
            return i;
    }
    return -1;
}

void CCmnRegRecord::SetValue(int fieldId, int type, const QVariant& value)
{
    const int i = IndexOfValue(fieldId);
    // An invalid variant clears the field's first value, or does nothing when the field has none.
    if (!value.isValid()) {
        if (i >= 0)
            m_values.removeAt(i);
        return;
    }
    if (i >= 0) {
        m_values[i].nType = type;
        m_values[i].value = value;
    } else {
        m_values.append(CCmnRegFieldValue{fieldId, type, value});
    }
}

const QVariant& CCmnRegRecord::Value(int fieldId, int type) const
{
    // Static, so the returned reference stays valid after the call.
    static const QVariant invalid;
    for (const CCmnRegFieldValue& v : m_values) {
        // Type must match too: a value SetValue stored under another type is not found here.
        if (v.nFieldId == fieldId && v.nType == type)
            return v.value;
    }
    return invalid;
}

bool CCmnRegRecord::RemoveValue(int fieldId)
{
    const int i = IndexOfValue(fieldId);
    if (i < 0)
        return false;
    m_values.removeAt(i);
    return true;
}

void CCmnRegRecord::RemoveValueAt(int position)
{
    if (position >= 0 && position < m_values.size())
        m_values.removeAt(position);
}

void CCmnRegRecord::AppendValue(int fieldId, int type, const QVariant& value)
{
    m_values.append(CCmnRegFieldValue{fieldId, type, value});
}

void CCmnRegRecord::AppendValue(int fieldId, int type, QVariant&& value)
{
    m_values.append(CCmnRegFieldValue{fieldId, type, std::move(value)});
}

bool CCmnRegRecord::ValuesEqual(const CCmnRegRecord& other) const
{
    if (m_values.size() != other.m_values.size())
        return false;
    for (const CCmnRegFieldValue& v : m_values) {
        // With duplicate field ids in other, only its first value is compared.
        const int i = other.IndexOfValue(v.nFieldId);
        if (i < 0)
            return false;
        const CCmnRegFieldValue& o = other.m_values.at(i);
        if (o.nType != v.nType || o.value != v.value)
            return false;
    }
    return true;
}

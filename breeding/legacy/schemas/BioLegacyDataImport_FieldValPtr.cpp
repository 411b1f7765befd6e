/*
 * Resolves one field of one record: a parsed entity lends its own value or, lacking one, its
 * schema makes a null value of the field's type, while a record with no parsed entity has the one
 * field read from the packed bytes. Load resets first, so one handle can be reloaded, and only
 * values the handle made are deleted. Readers answer zero, false, null or the caller's fallback
 * when the value's type does not match.
 */
#include "BioLegacyDataImport_FieldValPtr.h"

#include "BioLegacyDataImport_Ent.h"
#include "BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"

CBioLegacyDataImport_FieldValPtr::CBioLegacyDataImport_FieldValPtr(const CBioLegacyDataImport_Reg& reg, int recNo,
                                                                   int fieldNo)
{
    Load(reg, recNo, fieldNo);
}

void CBioLegacyDataImport_FieldValPtr::Reset()
{
    // Borrowed values belong to the entity; clearing both members keeps the destructor's Reset
    // from deleting a second time.
    if (m_owned)
        delete m_value;
    m_value = nullptr;
    m_owned = false;
}

void CBioLegacyDataImport_FieldValPtr::Load(const CBioLegacyDataImport_Reg& reg, int recNo, int fieldNo)
{
    Reset();
    const CBioLegacyDataImport_Ent* ent = reg.PeekEnt(recNo);
    if (!ent)
    {
        // Not parsed: one field straight from the packed bytes, the entity left alone.
        m_value = reg.GetFieldValue(recNo, fieldNo);
        m_owned = m_value != nullptr;
        return;
    }
    // Borrowed: m_owned stays false from the Reset above.
    if (CBioLegacyDataImport_FieldVal* value = ent->PeekFieldVal(fieldNo))
    {
        m_value = value;
        return;
    }
    // A parsed entity without a value for the field: a null value of the field's type.
    m_value = ent->m_schema ? ent->m_schema->NewFieldVal(fieldNo) : nullptr;
    // No value when the entity has no schema or no type list holds the field.
    if (m_value)
        m_value->m_null = true;
    m_owned = m_value != nullptr;
}

bool CBioLegacyDataImport_FieldValPtr::Bool() const
{
    // Ignores m_null; BoolOr checks it first.
    const auto* value = dynamic_cast<const CBioLegacyDataImport_BOOLFieldVal*>(m_value);
    return value && value->m_value;
}

qint32 CBioLegacyDataImport_FieldValPtr::Int() const
{
    if (!m_value)
        return 0;
    switch (m_value->FieldType())
    {
    case EBioLegacyDataImport_FieldType::Int:
        return static_cast<const CBioLegacyDataImport_IntFieldVal*>(m_value)->m_value;
    case EBioLegacyDataImport_FieldType::Ref:
        // So IntOr on a Ref field answers the target record number.
        return static_cast<const CBioLegacyDataImport_RefFieldVal*>(m_value)->m_recNo;
    case EBioLegacyDataImport_FieldType::TimeOfDay:
        return static_cast<const CBioLegacyDataImport_TimeOfDayFieldVal*>(m_value)->m_minutes;
    default:
        return 0;
    }
}

const void* CBioLegacyDataImport_FieldValPtr::Payload() const
{
    if (!m_value)
        return nullptr;
    switch (m_value->FieldType())
    {
    case EBioLegacyDataImport_FieldType::Text:
        // Valid only while the value lives, which for an owned one is until Reset.
        return static_cast<const CBioLegacyDataImport_TextFieldVal*>(m_value)->m_text.constData();
    case EBioLegacyDataImport_FieldType::Date:
        return &static_cast<const CBioLegacyDataImport_DateFieldVal*>(m_value)->m_date;
    default:
        return nullptr;
    }
}

BioLegacyDate CBioLegacyDataImport_FieldValPtr::DateOr(const BioLegacyDate& fallback) const
{
    const auto* value = dynamic_cast<const CBioLegacyDataImport_DateFieldVal*>(m_value);
    // A null Date gives the fallback too, not only a missing or mistyped one.
    return !value || value->m_null ? fallback : value->m_date;
}

BioLegacyOptionalInt CBioLegacyDataImport_FieldValPtr::CurrencyOr(const BioLegacyOptionalInt& fallback) const
{
    const auto* value = dynamic_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(m_value);
    return !value || value->m_null ? fallback : value->m_amount;
}

#pragma once

#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"

class CBioLegacyDataImport_Reg;

// One field value of one record. When the record's entity is parsed the handle borrows
// the entity's value; otherwise it reads the one field from the packed bytes into a
// value of its own, without parsing the entity. An owned value is freed exactly once.
class CBioLegacyDataImport_FieldValPtr
{
public:
    CBioLegacyDataImport_FieldValPtr() = default;
    CBioLegacyDataImport_FieldValPtr(const CBioLegacyDataImport_Reg& reg, int recNo, int fieldNo);
    CBioLegacyDataImport_FieldValPtr(const CBioLegacyDataImport_FieldValPtr&) = delete;
    CBioLegacyDataImport_FieldValPtr& operator=(const CBioLegacyDataImport_FieldValPtr&) = delete;
    ~CBioLegacyDataImport_FieldValPtr() { Reset(); }

    // The field must be one the register's schema stores; a record the register does
    // not hold gives no value.
    void Load(const CBioLegacyDataImport_Reg& reg, int recNo, int fieldNo);
    void Reset();

    CBioLegacyDataImport_FieldVal* Get() const { return m_value; }
    bool IsOwned() const { return m_owned; }
    // True also when there is no value at all.
    bool IsNull() const { return !m_value || m_value->m_null; }
    bool Bool() const;
    // The 32-bit payload of an Int, Ref or TimeOfDay value (0 for others).
    qint32 Int() const;
    // The stored text bytes of a Text value, the date of a Date value; null otherwise.
    const void* Payload() const;

    bool BoolOr(bool fallback) const { return IsNull() ? fallback : Bool(); }
    qint32 IntOr(qint32 fallback) const { return IsNull() ? fallback : Int(); }
    BioLegacyDate DateOr(const BioLegacyDate& fallback) const;
    // The amount word and whether the record stored one.
    BioLegacyOptionalInt CurrencyOr(const BioLegacyOptionalInt& fallback) const;

private:
    CBioLegacyDataImport_FieldVal* m_value = nullptr;
    bool m_owned = false;
};

#pragma once

#include <QByteArray>
#include <QVector>

#include "BioLegacyDataImport_StreamReader.h"

class CBioLegacyDataImport_Reg;

// The seven field types, in the order their sections follow each other in a packed record.
enum class EBioLegacyDataImport_FieldType
{
    BOOL,
    Text,
    Date,
    TimeOfDay,
    Currency,
    Ref,
    Int
};

// Base of the values that can copy themselves.
class CBioLegacyDataImport_CloneableObject
{
public:
    virtual ~CBioLegacyDataImport_CloneableObject() = default;
    virtual CBioLegacyDataImport_CloneableObject* Clone() const { return nullptr; }
    // A spare operation, kept after Clone for the classes to come; every class answers 0.
    virtual int Reserved() const { return 0; }
};

// One typed field value of a legacy entity. While the null flag is set the field holds
// no value and the typed members mean nothing.
class CBioLegacyDataImport_FieldVal : public CBioLegacyDataImport_CloneableObject
{
public:
    CBioLegacyDataImport_FieldVal* Clone() const override = 0;
    // Copies field number, null flag and value from a value of the same class.
    virtual void Assign(const CBioLegacyDataImport_FieldVal& other) = 0;
    virtual EBioLegacyDataImport_FieldType FieldType() const = 0;

    qint32 m_fieldNo = 0;
    bool m_null = true;

protected:
    explicit CBioLegacyDataImport_FieldVal(int fieldNo) : m_fieldNo(fieldNo) {}
    CBioLegacyDataImport_FieldVal(const CBioLegacyDataImport_FieldVal&) = default;
    CBioLegacyDataImport_FieldVal& operator=(const CBioLegacyDataImport_FieldVal&) = default;
};

// Declares the copy operations of a value class.
#define BIO_LEGACY_FIELD_VAL_COPY(Class, Type)                                      \
    EBioLegacyDataImport_FieldType FieldType() const override { return Type; }    \
    Class* Clone() const override { return new Class(*this); }                    \
    void Assign(const CBioLegacyDataImport_FieldVal& other) override              \
    {                                                                             \
        if (&other != this)                                                       \
            *this = static_cast<const Class&>(other);                             \
    }

class CBioLegacyDataImport_BOOLFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_BOOLFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_BOOLFieldVal, EBioLegacyDataImport_FieldType::BOOL)
    bool m_value = false;
};

// An amount word: bits 0 to 23 whole units, bits 24 to 30 hundredths; present marks
// that the record stored one.
class CBioLegacyDataImport_CurrencyFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_CurrencyFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_CurrencyFieldVal, EBioLegacyDataImport_FieldType::Currency)
    int WholeUnits() const { return m_amount.value & 0xFFFFFF; }
    int Hundredths() const { return (m_amount.value >> 24) & 0x7F; }
    BioLegacyOptionalInt m_amount;
};

// A calendar date; month or day 0 leaves that part open.
class CBioLegacyDataImport_DateFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_DateFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_DateFieldVal, EBioLegacyDataImport_FieldType::Date)
    bool Set(int year, int month, int day)
    {
        m_date.year = year;
        m_date.month = month;
        m_date.day = day;
        return true;
    }
    BioLegacyDate m_date;
};

class CBioLegacyDataImport_IntFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_IntFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_IntFieldVal, EBioLegacyDataImport_FieldType::Int)
    qint32 m_value = 0;
};

// The record number of another entity; 0x100000 names no record.
class CBioLegacyDataImport_RefFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_RefFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_RefFieldVal, EBioLegacyDataImport_FieldType::Ref)
    qint32 m_recNo = 0x100000;
};

// Windows-1252 bytes (BioLegacyDecodeText turns them into a string).
class CBioLegacyDataImport_TextFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_TextFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_TextFieldVal, EBioLegacyDataImport_FieldType::Text)

    // Decodes one Text value from bytes[pos .. pos + available - 1]: a token item when
    // the register keeps this field in a token store, otherwise a length byte (0 no
    // value, 1..127 characters packed six bits each, 128..254 raw bytes, 255 a uint32
    // length and raw bytes). Answers the bytes consumed, 0 when the value does not fit.
    int Decode(const CBioLegacyDataImport_Reg& reg, const uchar* bytes, int pos, int available);
    int Length() const { return m_text.size(); }

    QByteArray m_text;
};

// Minutes since midnight, 0 to 1439; -1 for none.
class CBioLegacyDataImport_TimeOfDayFieldVal : public CBioLegacyDataImport_FieldVal
{
public:
    explicit CBioLegacyDataImport_TimeOfDayFieldVal(int fieldNo = 0) : CBioLegacyDataImport_FieldVal(fieldNo) {}
    BIO_LEGACY_FIELD_VAL_COPY(CBioLegacyDataImport_TimeOfDayFieldVal, EBioLegacyDataImport_FieldType::TimeOfDay)
    qint32 m_minutes = -1;
};

// The value slots of one entity, parallel to its schema's list of stored fields; a slot
// is null until its field gets a value. The array owns the values.
class CBioLegacyDataImport_FieldValArray
{
public:
    CBioLegacyDataImport_FieldValArray() = default;
    CBioLegacyDataImport_FieldValArray(const CBioLegacyDataImport_FieldValArray&) = delete;
    CBioLegacyDataImport_FieldValArray& operator=(const CBioLegacyDataImport_FieldValArray&) = delete;
    virtual ~CBioLegacyDataImport_FieldValArray();

    // Grows with empty slots, or deletes the values from n on and shrinks.
    void Resize(int n);
    // The first value with the number at or after *pos (from 0 when pos is null); *pos
    // gets its position, -1 when there is none.
    CBioLegacyDataImport_FieldVal* Find(int fieldNo, int* pos) const;
    // Deletes every value; the slots stay, empty.
    void DeleteAll();

    int Size() const { return m_vals.size(); }
    CBioLegacyDataImport_FieldVal* At(int i) const { return m_vals.at(i); }
    // Puts a value into a slot, deleting what was there.
    void Set(int i, CBioLegacyDataImport_FieldVal* value);

private:
    QVector<CBioLegacyDataImport_FieldVal*> m_vals;
};

// The 64 characters of the six-bit text packing, by code.
const char* BioLegacyPackedTextAlphabet();

// Plain memory blocks, released with std::free.
// n bytes, uninitialised; null for 0 (and when the memory is short).
void* BioLegacyMemAlloc(size_t n);
// n bytes, all 0; null for 0.
void* BioLegacyMemAllocZeroed(size_t n);
// The block grown or shrunk to n bytes, its bytes kept up to the smaller size; n = 0
// frees it and answers null. When the memory is short the answer is null and the block
// is left as it was.
void* BioLegacyMemRealloc(void* block, size_t n);
// A copy of a zero-terminated text; null for null.
char* BioLegacyMemDupText(const char* text);
// A new block of n bytes holding the first m bytes of source (all n when m is -1; m
// above n copies n); the rest of the block is 0.
void* BioLegacyMemDupBlock(const void* source, size_t n, qint64 m = -1);

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"

class CBioLegacyDataImport_Blob;
class CBioLegacyDataImport_Cluster;
class CBioLegacyDataImport_EntSchema;
class CBioLegacyDataImport_FieldNumList;
class CBioLegacyDataImport_Reg;
class CBioLegacyDataImport_RegTransientState;

// Replaces the bytes of the string by those of the zero-terminated text (an empty text
// for a null pointer); answers the string.
QByteArray& BioLegacySetErrorText(QByteArray& target, const char* text);

// One record of an older file (an animal, a contact, a mating, ...) parsed from its
// packed bytes into typed values, one slot per stored field of its kind's schema. The
// nine kinds derive from it and differ only in their schema and in the field lists of
// their older record versions.
//
// A packed record is: the kind's record type byte, the record's schema version, a flag
// byte (0 or 1) in versions above the schema's flag threshold, then the BOOL, Text,
// Date, TimeOfDay, Currency, Ref and Int sections, laid out by the schema's type lists
// (or, for an older version, by the kind's lists of that version). Nothing states a
// length: the sections follow each other and must end exactly with the record.
class CBioLegacyDataImport_Ent
{
public:
    virtual ~CBioLegacyDataImport_Ent();
    CBioLegacyDataImport_Ent(const CBioLegacyDataImport_Ent&) = delete;
    CBioLegacyDataImport_Ent& operator=(const CBioLegacyDataImport_Ent&) = delete;

    // A new transient state for the register (owned by the caller); the plain one here.
    virtual CBioLegacyDataImport_RegTransientState* CreateTransientState(CBioLegacyDataImport_Reg* reg);
    // The fields of one type that a record of an older version stores, in order; asked
    // only for versions below the schema's current one. Empty here.
    virtual const CBioLegacyDataImport_FieldNumList& OlderBoolFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderTextFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderDateFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderTimeOfDayFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderCurrencyFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderRefFields(int version) const;
    virtual const CBioLegacyDataImport_FieldNumList& OlderIntFields(int version) const;
    virtual bool ApplyBoolDefaults();

    // One slot per stored field of the schema, every slot empty.
    void ResetFieldVals();
    // The entity's value of the field, created (null) on first use; null when the schema
    // stores no such field.
    CBioLegacyDataImport_FieldVal* GetFieldVal(int fieldNo);
    // The value in the field's slot, without creating one.
    CBioLegacyDataImport_FieldVal* PeekFieldVal(int fieldNo) const;

    // Parses bytes[start .. start + length - 1] into the values; true when the record
    // was read completely and exactly. A refused record keeps the values it decoded
    // before the fault; a value whose data the parser did not reach is left null, never
    // with a stand-in content, and the entity is marked refused.
    bool ParsePackedRecord(CBioLegacyDataImport_Reg* reg, const CBioLegacyDataImport_Blob& bytes, quint32 start,
                           quint32 length);
    bool ParsePackedRecord(CBioLegacyDataImport_Reg* reg, const uchar* data, quint32 size, quint32 start,
                           quint32 length);
    // One field read straight from a packed record, the sections before it skipped by
    // size; a new value owned by the caller (null flag set when the record holds no
    // value, for instance in a version that lacked the field), or null when the bytes
    // are not a readable record of the schema or no section holds the field. Changes
    // nothing in the entity.
    CBioLegacyDataImport_FieldVal* ExtractFieldVal(const CBioLegacyDataImport_Reg* reg,
                                                   const CBioLegacyDataImport_Blob& bytes, quint32 start,
                                                   quint32 length, int fieldNo) const;
    CBioLegacyDataImport_FieldVal* ExtractFieldVal(const CBioLegacyDataImport_Reg* reg, const uchar* data,
                                                   quint32 size, quint32 start, quint32 length, int fieldNo) const;

    // Section readers: each answers the bytes it used, 0 when the section does not fit.
    int ParseBoolSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                         const CBioLegacyDataImport_FieldNumList& list);
    int ParseTextSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                         const CBioLegacyDataImport_FieldNumList& list);
    int ParseDateSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                         const CBioLegacyDataImport_FieldNumList& list);
    int ParseTimeOfDaySection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                              const CBioLegacyDataImport_FieldNumList& list);
    int ParseCurrencySection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                             const CBioLegacyDataImport_FieldNumList& list);
    int ParseRefSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                        const CBioLegacyDataImport_FieldNumList& list);
    int ParseIntSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                        const CBioLegacyDataImport_FieldNumList& list);

    // The fields of a type's section for a record of the version.
    const CBioLegacyDataImport_FieldNumList& SectionFields(EBioLegacyDataImport_FieldType type, int version) const;
    // True after a parse that refused the record, or when the record's place in its
    // cluster was not readable.
    bool IsRefused() const { return m_refused; }

    qint32 RecNo() const { return m_recNo; }
    CBioLegacyDataImport_Reg* Reg() const { return m_reg; }
    // The entity kind of the owning register (0 contact .. 8 showing); -1 without one.
    int Kind() const;

    CBioLegacyDataImport_Cluster* m_cluster = nullptr;
    CBioLegacyDataImport_Reg* m_reg = nullptr;
    qint32 m_recNo = -1;
    CBioLegacyDataImport_EntSchema* m_schema = nullptr;
    CBioLegacyDataImport_FieldValArray m_fieldVals;
    bool m_refused = false;

protected:
    explicit CBioLegacyDataImport_Ent(CBioLegacyDataImport_EntSchema* schema);

private:
    int ParseBitmapSection(EBioLegacyDataImport_FieldType type, const CBioLegacyDataImport_Reg& reg,
                           const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list);
    // The field's value when its slot holds (or, with create, can hold) a value of the
    // type; null otherwise.
    CBioLegacyDataImport_FieldVal* TypedSlot(int fieldNo, EBioLegacyDataImport_FieldType type, bool create);
};

// The single-field extraction's readers of one section: a new value of field k of the
// section's list (null when the data ends early or the value is not valid), and the
// section's size in bytes (0 when the data ends early).
CBioLegacyDataImport_FieldVal* BioLegacyExtractBoolVal(const uchar* data, int pos, int remaining,
                                                        const CBioLegacyDataImport_FieldNumList& list, int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractTextVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                        int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                        int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractDateVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                        int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                        int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractTimeOfDayVal(const CBioLegacyDataImport_Reg& reg, const uchar* data,
                                                             int pos, int remaining,
                                                             const CBioLegacyDataImport_FieldNumList& list, int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractCurrencyVal(const CBioLegacyDataImport_Reg& reg, const uchar* data,
                                                            int pos, int remaining,
                                                            const CBioLegacyDataImport_FieldNumList& list, int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractRefVal(const uchar* data, int pos, int remaining,
                                                       const CBioLegacyDataImport_FieldNumList& list, int k);
CBioLegacyDataImport_FieldVal* BioLegacyExtractIntVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                       int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                       int k);
int BioLegacyBoolSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyTextSectionSize(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                             const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyDateSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyTimeOfDaySectionSize(const uchar* data, int pos, int remaining,
                                  const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyCurrencySectionSize(const uchar* data, int pos, int remaining,
                                 const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyRefSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list);
int BioLegacyIntSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list);

/*
 * Keeps one schema per entity kind and fills it field by field. Each Add call puts a field number
 * into its type's list and, through AddField, into the stored or unstored list and the flag lists;
 * it also records the field's flag word and, for a ref field, its link slot and target kind.
 * Finalize then indexes the lists. NewFieldVal picks a value class from list membership, and
 * ApplyBoolDefaults fills an entity's empty BOOL slots from the flag words.
 */
#include "BioLegacyDataImport_EntSchema.h"

#include <algorithm>

#include "BioLegacyDataImport_Ent.h"
#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"

namespace
{
// The nine schemas, by kind.
CBioLegacyDataImport_EntSchema g_schemas[9];

// Guards each read and write of the arrays indexed by field number; a number outside
// 0..FieldEntries-1 still enters the lists but gets no flag word or link slot.
bool IsFieldNo(int fieldNo)
{
    return fieldNo >= 0 && fieldNo < CBioLegacyDataImport_EntSchema::FieldEntries;
}
}

// Never null: a kind outside 0..8, such as -1 or 9, gets the schema of kind 0.
CBioLegacyDataImport_EntSchema* BioLegacyEntSchemaOfKind(int kind)
{
    return &g_schemas[kind >= 0 && kind <= 8 ? kind : 0];
}

CBioLegacyDataImport_EntSchema::CBioLegacyDataImport_EntSchema()
{
    std::fill(std::begin(m_linkSlotOfField), std::end(m_linkSlotOfField), 0);
    std::fill(std::begin(m_fieldOfLinkSlot), std::end(m_fieldOfLinkSlot), 0);
    // Until AddRefField claims a link slot, the slot's field is 0 and its target kind is -1.
    std::fill(std::begin(m_targetKindOfLinkSlot), std::end(m_targetKindOfLinkSlot), -1);
    std::fill(std::begin(m_fieldFlags), std::end(m_fieldFlags), 0u);
}

// Empties every list and table and marks the schema unfinalised, so that it can be refilled by Add
// calls and finalised again.
void CBioLegacyDataImport_EntSchema::Reset()
{
    for (CBioLegacyDataImport_FieldNumList* list :
         {&m_tokenStoreFields, &m_storedFields, &m_flag80Fields, &m_flag10Fields, &m_flag1Fields, &m_refFields,
          &m_flag100000BoolFields, &m_unstoredFields, &m_boolFields, &m_currencyFields, &m_dateFields,
          &m_timeOfDayFields, &m_textFields, &m_intFields, &m_altTextFields})
        list->Clear();
    m_currentVersion = 0;
    m_lastVersionWithoutFlagByte = 0;
    m_refLinkSlots.clear();
    std::fill(std::begin(m_linkSlotOfField), std::end(m_linkSlotOfField), 0);
    std::fill(std::begin(m_fieldOfLinkSlot), std::end(m_fieldOfLinkSlot), 0);
    std::fill(std::begin(m_targetKindOfLinkSlot), std::end(m_targetKindOfLinkSlot), 0);
    std::fill(std::begin(m_fieldFlags), std::end(m_fieldFlags), 0u);
    m_recordTypeByte = 0;
    m_finalised = false;
}

// Each field joins exactly one of the stored and unstored lists. For flags 0x18E, it joins only
// the 0x80 list of the three flag lists, because 0x18E has bit 0x80 set and bits 0x10 and 0x1
// clear.
int CBioLegacyDataImport_EntSchema::AddField(int fieldNo, quint32 flags)
{
    if (flags & Unstored)
        m_unstoredFields.Append(fieldNo, 0);
    else
        m_storedFields.Append(fieldNo, 0);
    if (flags & 0x1)
        m_flag1Fields.Append(fieldNo, 0);
    if (flags & 0x80)
        m_flag80Fields.Append(fieldNo, 0);
    if (flags & 0x10)
        m_flag10Fields.Append(fieldNo, 0);
    if (IsFieldNo(fieldNo))
        m_fieldFlags[fieldNo] = flags;
    return fieldNo;
}

// The order of the Add calls fixes each field's place in its type's list, and records lay out
// their sections by those lists, so reordering the calls changes how records are read.
void CBioLegacyDataImport_EntSchema::AddBoolField(int fieldNo, quint32 flags)
{
    m_boolFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
    if (flags & Flag100000)
        m_flag100000BoolFields.Append(fieldNo, 0);
}

void CBioLegacyDataImport_EntSchema::AddTextField(int fieldNo, quint32 flags)
{
    m_textFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

// The field also enters the ordinary text list, so it takes its place in the text section, and
// NewFieldVal makes a text value for it.
void CBioLegacyDataImport_EntSchema::AddAltTextField(int fieldNo, quint32 flags)
{
    m_textFields.Append(fieldNo, 0);
    m_altTextFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

void CBioLegacyDataImport_EntSchema::AddDateField(int fieldNo, quint32 flags)
{
    m_dateFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

void CBioLegacyDataImport_EntSchema::AddTimeOfDayField(int fieldNo, quint32 flags)
{
    m_timeOfDayFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

void CBioLegacyDataImport_EntSchema::AddCurrencyField(int fieldNo, quint32 flags)
{
    m_currencyFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

void CBioLegacyDataImport_EntSchema::AddIntField(int fieldNo, quint32 flags)
{
    m_intFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
}

void CBioLegacyDataImport_EntSchema::AddRefField(int fieldNo, quint32 flags, int targetKind, int linkSlot)
{
    m_refFields.Append(fieldNo, 0);
    AddField(fieldNo, flags);
    // The slot is appended for every ref field, even one out of range, so entry i still belongs to
    // the i-th ref field added.
    m_refLinkSlots.append(linkSlot);
    if (IsFieldNo(fieldNo))
        m_linkSlotOfField[fieldNo] = linkSlot;
    // A slot outside 0..LinkSlots-1, such as -1, is kept per field but claims no slot; a second
    // ref field with the same slot overwrites the first one's field and target kind.
    if (linkSlot >= 0 && linkSlot < LinkSlots)
    {
        m_fieldOfLinkSlot[linkSlot] = fieldNo;
        m_targetKindOfLinkSlot[linkSlot] = targetKind;
    }
}

void CBioLegacyDataImport_EntSchema::AddUserTextFields()
{
    for (int fieldNo : {2, 3, 4})
        AddTextField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddWideUserTextFields()
{
    for (int fieldNo : {376, 377})
        AddTextField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddCompactUserTextFields()
{
    for (int fieldNo : {5, 6})
        AddTextField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddWideUserDateFields()
{
    // The ranges are inclusive: 378..382 gives five date fields, as does each other wide or
    // compact date, BOOL, currency and int group.
    for (int fieldNo = 378; fieldNo <= 382; ++fieldNo)
        AddDateField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddCompactUserDateFields()
{
    for (int fieldNo = 7; fieldNo <= 11; ++fieldNo)
        AddDateField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddWideUserBoolFields()
{
    for (int fieldNo = 383; fieldNo <= 387; ++fieldNo)
        AddBoolField(fieldNo, 0x2018E);
}

void CBioLegacyDataImport_EntSchema::AddCompactUserBoolFields()
{
    for (int fieldNo = 12; fieldNo <= 16; ++fieldNo)
        AddBoolField(fieldNo, 0x2018E);
}

void CBioLegacyDataImport_EntSchema::AddWideUserCurrencyFields()
{
    for (int fieldNo = 388; fieldNo <= 392; ++fieldNo)
        AddCurrencyField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddCompactUserCurrencyFields()
{
    for (int fieldNo = 17; fieldNo <= 21; ++fieldNo)
        AddCurrencyField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddWideUserIntFields()
{
    for (int fieldNo = 393; fieldNo <= 397; ++fieldNo)
        AddIntField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddCompactUserIntFields()
{
    for (int fieldNo = 22; fieldNo <= 26; ++fieldNo)
        AddIntField(fieldNo, 0x18E);
}

void CBioLegacyDataImport_EntSchema::AddWideCommonFields()
{
    AddTextField(440, 0x10E);
    // None of 0x10E, 0x40010E or 0xC10000 has bit 0x1, 0x10 or 0x80 set, so these common fields
    // join none of those three flag lists.
    AddDateField(436, 0x40010E);
    AddTimeOfDayField(437, 0x40010E);
    AddDateField(438, 0x40010E);
    AddTimeOfDayField(439, 0x40010E);
    AddTextField(463, 0xC10000);
}

void CBioLegacyDataImport_EntSchema::AddCompactCommonFields()
{
    AddTextField(31, 0x10E);
    AddDateField(27, 0x40010E);
    AddTimeOfDayField(28, 0x40010E);
    AddDateField(29, 0x40010E);
    AddTimeOfDayField(30, 0x40010E);
    AddTextField(33, 0xC10000);
}

void CBioLegacyDataImport_EntSchema::Finalize()
{
    // Indexes each list the Add calls fill; this runs after the last Add call, so each index
    // covers the whole list.
    for (CBioLegacyDataImport_FieldNumList* list :
         {&m_storedFields, &m_flag80Fields, &m_flag10Fields, &m_flag1Fields, &m_refFields, &m_flag100000BoolFields,
          &m_boolFields, &m_currencyFields, &m_dateFields, &m_timeOfDayFields, &m_textFields, &m_intFields,
          &m_altTextFields, &m_unstoredFields})
        list->BuildIndex();
    m_finalised = true;
}

// Gives a new object that the caller takes. The class comes from the first list holding the field,
// checked in the order text, BOOL, date, ref, currency, time of day, int; the result is null when
// no type list holds the field.
CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_EntSchema::NewFieldVal(int fieldNo) const
{
    CBioLegacyDataImport_FieldVal* value = nullptr;
    if (m_textFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_TextFieldVal(fieldNo);
    else if (m_boolFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_BOOLFieldVal(fieldNo);
    else if (m_dateFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_DateFieldVal(fieldNo);
    else if (m_refFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_RefFieldVal(fieldNo);
    else if (m_currencyFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_CurrencyFieldVal(fieldNo);
    else if (m_timeOfDayFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_TimeOfDayFieldVal(fieldNo);
    else if (m_intFields.IndexOf(fieldNo) >= 0)
        value = new CBioLegacyDataImport_IntFieldVal(fieldNo);
    return value;
}

// Position i of the stored list matches slot i of the entity's values, as ResetFieldVals lays them
// out. The result is true when any slot was set.
bool CBioLegacyDataImport_EntSchema::ApplyBoolDefaults(CBioLegacyDataImport_Ent& ent) const
{
    bool changed = false;
    const QVector<int>& stored = m_storedFields.Numbers();
    for (int position = 0; position < stored.size(); ++position)
    {
        const int fieldNo = stored[position];
        // A position past the end of the array counts as an empty slot; GetFieldVal below creates
        // it.
        const CBioLegacyDataImport_FieldVal* existing =
            position < ent.m_fieldVals.Size() ? ent.m_fieldVals.At(position) : nullptr;
        if ((existing && !existing->m_null) || m_boolFields.IndexOf(fieldNo) < 0 || !IsFieldNo(fieldNo))
            continue;
        const quint32 flags = m_fieldFlags[fieldNo];
        if (!(flags & (DefaultFalse | DefaultTrue)))
            continue;
        // The cast skips a slot that holds a value of another type.
        auto* value = dynamic_cast<CBioLegacyDataImport_BOOLFieldVal*>(ent.GetFieldVal(fieldNo));
        if (!value)
            continue;
        value->m_null = false;
        // True unless DefaultFalse is set, so a field with both default flags gets false.
        value->m_value = !(flags & DefaultFalse);
        changed = true;
    }
    return changed;
}

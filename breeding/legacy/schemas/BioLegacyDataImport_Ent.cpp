/*
 * Decodes the packed records of older files into an entry's field values, and also pulls a single
 * field out of a record without filling the entry. A record holds a type byte, a version byte and,
 * in later versions, a flag byte, then up to seven sections in a fixed order: BOOL, Text, Date,
 * TimeOfDay, Currency, Ref and Int. Each section covers the schema's fields of that type for the
 * record's version. BOOL sections pack two bits per field, Ref sections one presence bit plus 20
 * bits per present field, and the others a presence bitmap followed by variable-length values.
 * ParsePackedRecord fills m_fieldVals slot by slot; ExtractFieldVal steps over whole sections by
 * size until it reaches the wanted field, then returns a newly allocated value.
 */
#include "BioLegacyDataImport_Ent.h"

#include <QVarLengthArray>

#include <cstring>
#include <limits>

#include "BioLegacyDataImport_EntSchema.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Blob.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Reg.h"
#include "breeding/legacy/reader/BioLegacyDataImport_RegTransientState.h"

typedef EBioLegacyDataImport_FieldType FieldType;

namespace
{
// A decoded Int equal to this value is stored as null instead of as a number.
const qint64 g_noIntValue = 1000000000;

// Reads fields bit by bit, most significant bit of each byte first.
class BitReader
{
public:
    // Bits are counted from data+pos, and the bytes argument bounds the reader so that Take never
    // goes past the range the caller gave.
    BitReader(const uchar* data, int pos, int bytes) : m_data(data + pos), m_bits(qint64(bytes) * 8) {}
    bool Take(int count, quint32& value)
    {
        // When fewer than count bits remain, Take fails without consuming anything and leaves
        // value unchanged.
        if (m_at + count > m_bits)
            return false;
        value = 0;
        // Example: for the byte 0xA0, Take(3) reads bits 1, 0, 1 and gives 5.
        for (int i = 0; i < count; ++i, ++m_at)
            value = (value << 1) | ((m_data[m_at / 8] >> (7 - m_at % 8)) & 1u);
        return true;
    }
    // The count rounds up, so a partly used byte counts as whole: 21 bits read gives 3 bytes.
    int BytesUsed() const { return int((m_at + 7) / 8); }

private:
    const uchar* m_data;
    qint64 m_bits;
    qint64 m_at = 0;
};

// Bits are numbered in the same order BitReader uses: bit 0 is 0x80 of the first byte, and bit 9
// is 0x40 of the second.
bool BitSet(const uchar* bitmap, int i)
{
    return (bitmap[i / 8] >> (7 - i % 8)) & 1u;
}

// The value is created for a field that has no matching slot in the entry, so its data can still
// be decoded and stepped over, and also for the extraction results.
CBioLegacyDataImport_FieldVal* NewValue(FieldType type, int fieldNo)
{
    switch (type)
    {
    case FieldType::BOOL:
        return new CBioLegacyDataImport_BOOLFieldVal(fieldNo);
    case FieldType::Text:
        return new CBioLegacyDataImport_TextFieldVal(fieldNo);
    case FieldType::Date:
        return new CBioLegacyDataImport_DateFieldVal(fieldNo);
    case FieldType::TimeOfDay:
        return new CBioLegacyDataImport_TimeOfDayFieldVal(fieldNo);
    case FieldType::Currency:
        return new CBioLegacyDataImport_CurrencyFieldVal(fieldNo);
    case FieldType::Ref:
        return new CBioLegacyDataImport_RefFieldVal(fieldNo);
    case FieldType::Int:
        return new CBioLegacyDataImport_IntFieldVal(fieldNo);
    }
    // Reached only for a type that none of the cases name.
    return nullptr;
}

// What a present field holds until its data is read.
void SetProvisional(CBioLegacyDataImport_FieldVal& value)
{
    // This runs while the bitmap is walked, before any value is decoded. ParseBitmapSection then
    // overwrites each placeholder with the decoded data, or resets it through DropProvisional when
    // decoding stops early.
    value.m_null = false;
    switch (value.FieldType())
    {
    case FieldType::Text:
        BioLegacySetErrorText(static_cast<CBioLegacyDataImport_TextFieldVal&>(value).m_text, "x");
        break;
    case FieldType::Date:
        static_cast<CBioLegacyDataImport_DateFieldVal&>(value).Set(1999, 1, 1);
        break;
    case FieldType::TimeOfDay:
        static_cast<CBioLegacyDataImport_TimeOfDayFieldVal&>(value).m_minutes = 0;
        break;
    case FieldType::Currency:
        static_cast<CBioLegacyDataImport_CurrencyFieldVal&>(value).m_amount = {0, true};
        break;
    case FieldType::Int:
        static_cast<CBioLegacyDataImport_IntFieldVal&>(value).m_value = 0;
        break;
    default:
        break;
    }
}

// A value whose data was never read holds nothing.
void DropProvisional(CBioLegacyDataImport_FieldVal& value)
{
    // Text is cleared as well, so the "x" placeholder never outlives a section that failed.
    value.m_null = true;
    if (value.FieldType() == FieldType::Text)
        static_cast<CBioLegacyDataImport_TextFieldVal&>(value).m_text.clear();
}

// Reads four bytes in little-endian order, so p must have four readable bytes.
quint32 LittleU32(const uchar* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The size of one encoded value of a bitmap section, 0 when it does not fit.
int ValueSize(FieldType type, const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int available,
              int fieldNo)
{
    // An empty or negative remainder cannot hold any value.
    if (available <= 0)
        return 0;
    int size = 0;
    switch (type)
    {
    case FieldType::Text:
        // Only Text sizing consults the register. Every other type is sized from its own first
        // bytes.
        return reg.TextValueSize(data, pos, available, fieldNo);
    case FieldType::Date:
        if (available < 2)
            return 0;
        // A year of zero in the first two bytes is a null date stored in 2 bytes; any other year
        // has two more bytes after it, 4 in all. Example: 00 00 gives 2, and D0 07 gives 4.
        size = (data[pos] | data[pos + 1]) ? 4 : 2;
        break;
    case FieldType::TimeOfDay:
        size = 2;
        break;
    case FieldType::Currency:
        // A first byte of 0 is a null amount stored in 1 byte; any other first byte is followed by
        // a four-byte amount, 5 in all.
        size = data[pos] ? 5 : 1;
        break;
    case FieldType::Int:
    {
        // Bits 5 and 6 of the first byte choose the form. Form 0 keeps the magnitude in the low
        // five bits (1 byte), form 1 is null (1 byte), form 2 adds a second byte (2 bytes) and
        // form 3 adds four bytes (5 bytes). Example: 0x45 has form 2.
        const int form = (data[pos] >> 5) & 3;
        size = form == 2 ? 2 : form == 3 ? 5 : 1;
        break;
    }
    default:
        return 0;
    }
    // A size that would run past the remaining bytes counts as not fitting.
    return size <= available ? size : 0;
}

// Decodes one encoded value of a bitmap section into the value; 0 when it does not fit
// or is not valid.
int DecodeValue(CBioLegacyDataImport_FieldVal& value, const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                int available)
{
    // Sizing first keeps every read below within the available bytes.
    const int size = ValueSize(value.FieldType(), reg, data, pos, available, value.m_fieldNo);
    if (size == 0)
        return 0;
    const uchar* p = data + pos;
    switch (value.FieldType())
    {
    case FieldType::Text:
        // Text decodes itself through the register and reports how many bytes it used.
        return static_cast<CBioLegacyDataImport_TextFieldVal&>(value).Decode(reg, data, pos, available);
    case FieldType::Date:
    {
        auto& date = static_cast<CBioLegacyDataImport_DateFieldVal&>(value);
        const int year = p[0] | (p[1] << 8);
        // A year of zero is null and has only the two year bytes, matching what ValueSize counted.
        // Otherwise Set receives the year, then p[3], then p[2].
        if (year == 0)
            date.m_null = true;
        else
            date.Set(year, p[3], p[2]);
        return size;
    }
    case FieldType::TimeOfDay:
    {
        auto& time = static_cast<CBioLegacyDataImport_TimeOfDayFieldVal&>(value);
        const int v = p[0] | (p[1] << 8);
        // The stored number is one above the encoded time, so 0 means null. v-1 is split by 60
        // into quotient and remainder: v=61 passes 1 and 0. A pair that BioLegacyTimeOfDayMinutes
        // rejects makes the whole value invalid.
        if (v == 0)
        {
            time.m_null = true;
            return size;
        }
        int minutes = 0;
        if (!BioLegacyTimeOfDayMinutes(minutes, (v - 1) / 60, (v - 1) % 60, nullptr))
            return 0;
        time.m_minutes = minutes;
        return size;
    }
    case FieldType::Currency:
    {
        auto& currency = static_cast<CBioLegacyDataImport_CurrencyFieldVal&>(value);
        // A marker byte of 0 means null; otherwise the four bytes after it are read as a signed
        // amount.
        if (p[0] == 0)
            currency.m_null = true;
        else
            currency.m_amount = {qint32(LittleU32(p + 1)), true};
        return size;
    }
    case FieldType::Int:
    {
        auto& number = static_cast<CBioLegacyDataImport_IntFieldVal&>(value);
        const int form = (p[0] >> 5) & 3;
        if (form == 1)
        {
            number.m_null = true;
            return size;
        }
        // Example in form 2: the bytes 0x45 0x03 give (3 << 5) | 5 = 101. Form 3 takes the four
        // bytes after the first byte and ignores that byte's low bits.
        const qint64 magnitude = form == 0 ? (p[0] & 0x1F) : form == 2 ? ((p[1] << 5) | (p[0] & 0x1F)) : LittleU32(p + 1);
        // Bit 7 is a sign bit kept apart from the magnitude, so the same magnitude can be stored
        // as positive or negative in every form.
        const qint64 result = (p[0] & 0x80) ? -magnitude : magnitude;
        // Only the positive marker means null: -1000000000 is kept as a number.
        if (result == g_noIntValue)
        {
            number.m_null = true;
            return size;
        }
        // A number that no 32-bit field can hold is not a value the older programs wrote.
        if (result < std::numeric_limits<qint32>::min() || result > std::numeric_limits<qint32>::max())
            return 0;
        number.m_value = qint32(result);
        return size;
    }
    default:
        return 0;
    }
}

// A register without token stores, for records read without one.
const CBioLegacyDataImport_Reg& NoRegister()
{
    // Built once and shared. ParsePackedRecord and ExtractFieldVal use it when they are given a
    // null register, so Text sizing and decoding then go through this default-constructed
    // register.
    static const CBioLegacyDataImport_Reg reg;
    return reg;
}
}

// Replaces target with the bytes of text, or with an empty array for a null pointer, and returns
// target so the call can be chained.
QByteArray& BioLegacySetErrorText(QByteArray& target, const char* text)
{
    target = QByteArray(text ? text : "");
    return target;
}

// The methods that read fields dereference m_schema without a check, so the schema passed here
// must not be null.
CBioLegacyDataImport_Ent::CBioLegacyDataImport_Ent(CBioLegacyDataImport_EntSchema* schema) : m_schema(schema)
{
}

CBioLegacyDataImport_Ent::~CBioLegacyDataImport_Ent() = default;

// Base entries create the plain transient state; the animal entry overrides this with its own.
CBioLegacyDataImport_RegTransientState* CBioLegacyDataImport_Ent::CreateTransientState(CBioLegacyDataImport_Reg* reg)
{
    return new CBioLegacyDataImport_RegTransientState(reg);
}

// These hooks give the field lists for versions older than the schema's current one. In the base
// class each hook returns an empty list, so an older record reads no sections unless a subclass
// supplies the lists. Each list is a function-local static and outlives the call.
const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderBoolFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderTextFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderDateFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderTimeOfDayFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderCurrencyFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderRefFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::OlderIntFields(int) const
{
    static const CBioLegacyDataImport_FieldNumList empty;
    return empty;
}

int CBioLegacyDataImport_Ent::Kind() const
{
    // The kind is -1 until a register is attached.
    return m_reg ? m_reg->Kind() : -1;
}

bool CBioLegacyDataImport_Ent::ApplyBoolDefaults()
{
    return m_schema->ApplyBoolDefaults(*this);
}

void CBioLegacyDataImport_Ent::ResetFieldVals()
{
    // Sizes the slot array to the schema's stored fields and empties every slot, then clears the
    // refused flag. Call this before parsing into a reused entry: ParsePackedRecord changes only
    // the fields its sections name, and BOOL code 3 leaves a field untouched, so earlier values
    // would otherwise remain.
    m_fieldVals.Resize(m_schema->m_storedFields.Count());
    m_fieldVals.DeleteAll();
    m_refused = false;
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::GetFieldVal(int fieldNo)
{
    // Slots follow the order of the schema's stored-field list, not field numbers. A field missing
    // from that list has no slot and gets nullptr.
    const int position = m_schema->m_storedFields.IndexOf(fieldNo);
    if (position < 0)
        return nullptr;
    // The array grows on demand, for the case where ResetFieldVals was never called.
    if (position >= m_fieldVals.Size())
        m_fieldVals.Resize(m_schema->m_storedFields.Count());
    if (CBioLegacyDataImport_FieldVal* value = m_fieldVals.At(position))
        return value;
    // The value is created on the first request and stored, so later calls return the same object.
    CBioLegacyDataImport_FieldVal* value = m_schema->NewFieldVal(fieldNo);
    m_fieldVals.Set(position, value);
    return value;
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::PeekFieldVal(int fieldNo) const
{
    const int position = m_schema->m_storedFields.IndexOf(fieldNo);
    // Unlike GetFieldVal this never creates anything: an unstored field or an empty slot gives
    // nullptr.
    return position >= 0 && position < m_fieldVals.Size() ? m_fieldVals.At(position) : nullptr;
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::TypedSlot(int fieldNo, FieldType type, bool create)
{
    CBioLegacyDataImport_FieldVal* value = create ? GetFieldVal(fieldNo) : PeekFieldVal(fieldNo);
    // A slot whose value has another type counts as absent. A type mismatch between schema and
    // section is then stepped over instead of being cast to the wrong type.
    return value && value->FieldType() == type ? value : nullptr;
}

const CBioLegacyDataImport_FieldNumList& CBioLegacyDataImport_Ent::SectionFields(FieldType type, int version) const
{
    const CBioLegacyDataImport_EntSchema& s = *m_schema;
    // Only the current version uses the schema's own lists; any other version asks the
    // Older…Fields hooks.
    const bool current = version == s.m_currentVersion;
    switch (type)
    {
    case FieldType::BOOL:
        return current ? s.m_boolFields : OlderBoolFields(version);
    case FieldType::Text:
        return current ? s.m_textFields : OlderTextFields(version);
    case FieldType::Date:
        return current ? s.m_dateFields : OlderDateFields(version);
    case FieldType::TimeOfDay:
        return current ? s.m_timeOfDayFields : OlderTimeOfDayFields(version);
    case FieldType::Currency:
        return current ? s.m_currencyFields : OlderCurrencyFields(version);
    case FieldType::Ref:
        return current ? s.m_refFields : OlderRefFields(version);
    case FieldType::Int:
        return current ? s.m_intFields : OlderIntFields(version);
    }
    // Reached only for a type outside the switch.
    return BioLegacyEmptyFieldNumList;
}

int CBioLegacyDataImport_Ent::ParseBoolSection(const CBioLegacyDataImport_Reg&, const uchar* data, int pos,
                                               int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    // Two bits per field, four fields per byte, with the first field in the top bits: 1 is false,
    // 2 is true, 0 is null, and 3 leaves the field as it was. Example: 3 fields take 1 byte and 5
    // fields take 2.
    const int n = list.Count();
    const int bytes = (2 * n + 7) / 8;
    if (bytes > remaining)
        return 0;
    for (int i = 0; i < n; ++i)
    {
        // Example: field 5 is in byte 1 at shift 4.
        const int code = (data[pos + i / 4] >> (6 - 2 * (i % 4))) & 3;
        const int fieldNo = list.At(i);
        if (code == 1 || code == 2)
        {
            if (auto* value = static_cast<CBioLegacyDataImport_BOOLFieldVal*>(TypedSlot(fieldNo, FieldType::BOOL, true)))
            {
                value->m_value = code == 2;
                value->m_null = false;
            }
        }
        else if (code == 0)
        {
            // Null is recorded only on a slot that already exists; no slot is created for a null.
            if (CBioLegacyDataImport_FieldVal* value = TypedSlot(fieldNo, FieldType::BOOL, false))
                value->m_null = true;
        }
    }
    // An empty list would give 0 here, which reads as failure. ParsePackedRecord never calls this
    // with an empty list because it skips those sections.
    return bytes;
}

int CBioLegacyDataImport_Ent::ParseBitmapSection(FieldType type, const CBioLegacyDataImport_Reg& reg,
                                                 const uchar* data, int pos, int remaining,
                                                 const CBioLegacyDataImport_FieldNumList& list)
{
    // The section is a bitmap with one bit per field, most significant bit first, followed by the
    // values of the set bits in list order. The first pass marks present fields with placeholders
    // and nulls the absent fields that have slots. The second pass decodes the values in order.
    // Returns the bytes consumed, or 0 on failure.
    const int n = list.Count();
    const int bitmapBytes = (n + 7) / 8;
    if (bitmapBytes > remaining)
        return 0;
    const uchar* bitmap = data + pos;
    for (int i = 0; i < n; ++i)
    {
        const int fieldNo = list.At(i);
        if (BitSet(bitmap, i))
        {
            if (CBioLegacyDataImport_FieldVal* value = TypedSlot(fieldNo, type, true))
                SetProvisional(*value);
        }
        else if (CBioLegacyDataImport_FieldVal* value = TypedSlot(fieldNo, type, false))
        {
            value->m_null = true;
        }
    }
    // Values start right after the bitmap, and each decode moves at forward by what it consumed.
    int at = pos + bitmapBytes;
    for (int i = 0; i < n; ++i)
    {
        const int fieldNo = list.At(i);
        // After the first pass, a slot of this type is non-null exactly when its bit is set, so
        // its m_null can stand in for the bitmap.
        CBioLegacyDataImport_FieldVal* value = TypedSlot(fieldNo, type, false);
        // A field without a value slot of this type still has its data here: read it
        // and drop it.
        if (value ? value->m_null : !BitSet(bitmap, i))
            continue;
        // A field with no slot of this type decodes into a temporary value, so the offset of the
        // following values stays right.
        CBioLegacyDataImport_FieldVal* target = value ? value : NewValue(type, fieldNo);
        const int used = DecodeValue(*target, reg, data, at, remaining - (at - pos));
        // The temporary is freed whether the decode worked or not.
        if (target != value)
            delete target;
        if (used == 0)
        {
            // On failure, every present field from i onward whose slot still holds a placeholder
            // is reset to null. Fields decoded before i keep their values.
            for (int j = i; j < n; ++j)
                if (BitSet(bitmap, j))
                    if (CBioLegacyDataImport_FieldVal* unread = TypedSlot(list.At(j), type, false))
                        DropProvisional(*unread);
            return 0;
        }
        at += used;
    }
    // The size covers the bitmap and all the values.
    return at - pos;
}

int CBioLegacyDataImport_Ent::ParseTextSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                               int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return ParseBitmapSection(FieldType::Text, reg, data, pos, remaining, list);
}

int CBioLegacyDataImport_Ent::ParseDateSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                               int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return ParseBitmapSection(FieldType::Date, reg, data, pos, remaining, list);
}

int CBioLegacyDataImport_Ent::ParseTimeOfDaySection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                    int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return ParseBitmapSection(FieldType::TimeOfDay, reg, data, pos, remaining, list);
}

int CBioLegacyDataImport_Ent::ParseCurrencySection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                   int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return ParseBitmapSection(FieldType::Currency, reg, data, pos, remaining, list);
}

int CBioLegacyDataImport_Ent::ParseIntSection(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                              int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return ParseBitmapSection(FieldType::Int, reg, data, pos, remaining, list);
}

int CBioLegacyDataImport_Ent::ParseRefSection(const CBioLegacyDataImport_Reg&, const uchar* data, int pos,
                                              int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    // The section is one bit stream with no byte alignment per field: a presence bit, then a
    // 20-bit record number for a present field. Example: two fields, the first present and the
    // second absent, use 1+20+1 = 22 bits, which is 3 bytes.
    BitReader bits(data, pos, remaining);
    for (int i = 0; i < list.Count(); ++i)
    {
        const int fieldNo = list.At(i);
        quint32 present, recNo;
        if (!bits.Take(1, present))
            return 0;
        if (present)
        {
            if (!bits.Take(20, recNo))
                return 0;
            if (auto* value = static_cast<CBioLegacyDataImport_RefFieldVal*>(TypedSlot(fieldNo, FieldType::Ref, true)))
            {
                // A 20-bit number always fits in qint32 and is never negative.
                value->m_recNo = qint32(recNo);
                value->m_null = false;
            }
        }
        else if (CBioLegacyDataImport_FieldVal* value = TypedSlot(fieldNo, FieldType::Ref, false))
        {
            value->m_null = true;
        }
    }
    // Trailing bits in a partly used byte round the section up to whole bytes.
    return bits.BytesUsed();
}

bool CBioLegacyDataImport_Ent::ParsePackedRecord(CBioLegacyDataImport_Reg* reg, const CBioLegacyDataImport_Blob& bytes,
                                                 quint32 start, quint32 length)
{
    // Blob overload with the same rules and result as the raw-pointer version.
    return ParsePackedRecord(reg, bytes.Data(), bytes.Size(), start, length);
}

bool CBioLegacyDataImport_Ent::ParsePackedRecord(CBioLegacyDataImport_Reg* reg, const uchar* data, quint32 size,
                                                 quint32 start, quint32 length)
{
    // The flag is set first, so every early return leaves the record marked as refused; only a
    // fully consumed record clears it.
    m_refused = true;
    // The sum is taken in 64 bits so start+length cannot wrap, and length must fit in an int
    // because the offsets below are ints.
    if (quint64(start) + length > size || length > quint32(std::numeric_limits<int>::max()))
        return false;
    const CBioLegacyDataImport_EntSchema& s = *m_schema;
    const CBioLegacyDataImport_Reg& r = reg ? *reg : NoRegister();
    // The record needs at least a type byte and a version byte. With a length of 0 the first test
    // stops the check before data[start] is read.
    if (length == 0 || data[start] != s.m_recordTypeByte || length == 1)
        return false;
    const int version = data[start + 1];
    // A version newer than the schema's cannot be read; older versions use the Older…Fields lists.
    if (version > s.m_currentVersion)
        return false;
    int p = int(start) + 2;
    int left = int(length) - 2;
    int flag = 0;
    // Versions up to m_lastVersionWithoutFlagByte have no flag byte. Later versions have one that
    // must be 0 or 1. Example: if that last version is 3, a version-4 record reads its flag at
    // offset 2.
    if (version > s.m_lastVersionWithoutFlagByte)
    {
        if (left == 0 || data[p] > 1)
            return false;
        flag = data[p];
        ++p;
        --left;
    }
    typedef int (CBioLegacyDataImport_Ent::*SectionReader)(const CBioLegacyDataImport_Reg&, const uchar*, int, int,
                                                           const CBioLegacyDataImport_FieldNumList&);
    // The order of this table is the order of the sections in the file, so reordering it would
    // misread every record. ExtractFieldVal repeats the same order.
    static const struct
    {
        FieldType type;
        SectionReader read;
    } sections[] = {{FieldType::BOOL, &CBioLegacyDataImport_Ent::ParseBoolSection},
                    {FieldType::Text, &CBioLegacyDataImport_Ent::ParseTextSection},
                    {FieldType::Date, &CBioLegacyDataImport_Ent::ParseDateSection},
                    {FieldType::TimeOfDay, &CBioLegacyDataImport_Ent::ParseTimeOfDaySection},
                    {FieldType::Currency, &CBioLegacyDataImport_Ent::ParseCurrencySection},
                    {FieldType::Ref, &CBioLegacyDataImport_Ent::ParseRefSection},
                    {FieldType::Int, &CBioLegacyDataImport_Ent::ParseIntSection}};
    for (const auto& section : sections)
    {
        const CBioLegacyDataImport_FieldNumList& list = SectionFields(section.type, version);
        // A type with no fields for this version has no bytes in the record at all.
        if (list.IsEmpty())
            continue;
        // Int values follow only in records whose flag byte says so.
        if (section.type == FieldType::Int && flag == 0)
            return false;
        const int used = (this->*section.read)(r, data, p, left, list);
        // A result of 0 means the section ran out of data or held an invalid value. The record is
        // refused, and fields from earlier sections keep what was set.
        if (used == 0)
            return false;
        p += used;
        left -= used;
    }
    // Bytes left after the last section also refuse the record.
    m_refused = left != 0;
    return left == 0;
}

namespace
{
// Where the encoded values of a bitmap section start, and whether field k has one;
// skips the values of the present fields before k. -1 when the data ends first.
int SkipToValue(FieldType type, const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                const CBioLegacyDataImport_FieldNumList& list, int k, bool& present)
{
    const int n = list.Count();
    const int bitmapBytes = (n + 7) / 8;
    if (bitmapBytes > remaining)
        return -1;
    int at = pos + bitmapBytes;
    // Only set bits have value bytes, so absent fields before k are passed without moving. With k
    // equal to the count, this walks the whole section and returns its end.
    for (int i = 0; i < k; ++i)
    {
        if (!BitSet(data + pos, i))
            continue;
        const int size = ValueSize(type, reg, data, at, remaining - (at - pos), list.At(i));
        if (size == 0)
            return -1;
        at += size;
    }
    // present tells the caller whether a value for field k starts at the returned offset.
    present = BitSet(data + pos, k);
    return at;
}

// The bytes of a whole section, 0 when the data ends first.
int SectionSize(FieldType type, const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                const CBioLegacyDataImport_FieldNumList& list)
{
    const int n = list.Count();
    if (type == FieldType::BOOL)
    {
        const int bytes = (2 * n + 7) / 8;
        return bytes <= remaining ? bytes : 0;
    }
    if (type == FieldType::Ref)
    {
        BitReader bits(data, pos, remaining);
        for (int i = 0; i < n; ++i)
        {
            quint32 present, recNo;
            if (!bits.Take(1, present) || (present && !bits.Take(20, recNo)))
                return 0;
        }
        return bits.BytesUsed();
    }
    bool present = false;
    // Passing the field count as k makes SkipToValue step over every present value and return the
    // section's end.
    const int end = SkipToValue(type, reg, data, pos, remaining, list, n, present);
    return end < 0 ? 0 : end - pos;
}
}

// The seven value readers and section sizes of the single-field extraction.
CBioLegacyDataImport_FieldVal* BioLegacyExtractBoolVal(const uchar* data, int pos, int remaining,
                                                        const CBioLegacyDataImport_FieldNumList& list, int k)
{
    // The whole section must fit, even though only the two bits of field k are read. Codes 0 and 3
    // leave the value as constructed.
    const int bytes = (2 * list.Count() + 7) / 8;
    if (bytes > remaining)
        return nullptr;
    auto* value = new CBioLegacyDataImport_BOOLFieldVal(list.At(k));
    const int code = (data[pos + k / 4] >> (6 - 2 * (k % 4))) & 3;
    if (code == 1 || code == 2)
    {
        value->m_value = code == 2;
        value->m_null = false;
    }
    return value;
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractRefVal(const uchar* data, int pos, int remaining,
                                                       const CBioLegacyDataImport_FieldNumList& list, int k)
{
    // The walk starts from field 0 because the width of each earlier field depends on its presence
    // bit.
    BitReader bits(data, pos, remaining);
    for (int i = 0; i <= k; ++i)
    {
        quint32 present, recNo = 0;
        if (!bits.Take(1, present) || (present && !bits.Take(20, recNo)))
            return nullptr;
        if (i == k)
        {
            auto* value = new CBioLegacyDataImport_RefFieldVal(list.At(k));
            if (present)
            {
                value->m_recNo = qint32(recNo);
                value->m_null = false;
            }
            return value;
        }
    }
    // Reached only for a negative k, when the loop never runs.
    return nullptr;
}

namespace
{
// Finds the value of field k by sizing the present values before it, then decodes only that one
// into a new value. An absent field gives a new value as constructed, and a section that ends
// early or holds an invalid value gives nullptr.
CBioLegacyDataImport_FieldVal* ExtractBitmapVal(FieldType type, const CBioLegacyDataImport_Reg& reg,
                                                       const uchar* data, int pos, int remaining,
                                                       const CBioLegacyDataImport_FieldNumList& list, int k)
{
    bool present = false;
    const int at = SkipToValue(type, reg, data, pos, remaining, list, k, present);
    if (at < 0)
        return nullptr;
    CBioLegacyDataImport_FieldVal* value = NewValue(type, list.At(k));
    if (!present)
        return value;
    // Cleared before decoding so that a decoded null, such as a zero year or a zero marker byte,
    // can set it back.
    value->m_null = false;
    if (DecodeValue(*value, reg, data, at, remaining - (at - pos)) == 0)
    {
        delete value;
        return nullptr;
    }
    return value;
}
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractTextVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                        int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                        int k)
{
    return ExtractBitmapVal(FieldType::Text, reg, data, pos, remaining, list, k);
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractDateVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                        int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                        int k)
{
    return ExtractBitmapVal(FieldType::Date, reg, data, pos, remaining, list, k);
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractTimeOfDayVal(const CBioLegacyDataImport_Reg& reg, const uchar* data,
                                                             int pos, int remaining,
                                                             const CBioLegacyDataImport_FieldNumList& list, int k)
{
    return ExtractBitmapVal(FieldType::TimeOfDay, reg, data, pos, remaining, list, k);
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractCurrencyVal(const CBioLegacyDataImport_Reg& reg, const uchar* data,
                                                            int pos, int remaining,
                                                            const CBioLegacyDataImport_FieldNumList& list, int k)
{
    return ExtractBitmapVal(FieldType::Currency, reg, data, pos, remaining, list, k);
}

CBioLegacyDataImport_FieldVal* BioLegacyExtractIntVal(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos,
                                                       int remaining, const CBioLegacyDataImport_FieldNumList& list,
                                                       int k)
{
    return ExtractBitmapVal(FieldType::Int, reg, data, pos, remaining, list, k);
}

int BioLegacyBoolSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    // Every section-size helper except Text uses the default register, because only Text sizing
    // consults one.
    return SectionSize(FieldType::BOOL, NoRegister(), data, pos, remaining, list);
}

int BioLegacyRefSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::Ref, NoRegister(), data, pos, remaining, list);
}

int BioLegacyTextSectionSize(const CBioLegacyDataImport_Reg& reg, const uchar* data, int pos, int remaining,
                             const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::Text, reg, data, pos, remaining, list);
}

int BioLegacyDateSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::Date, NoRegister(), data, pos, remaining, list);
}

int BioLegacyTimeOfDaySectionSize(const uchar* data, int pos, int remaining,
                                  const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::TimeOfDay, NoRegister(), data, pos, remaining, list);
}

int BioLegacyCurrencySectionSize(const uchar* data, int pos, int remaining,
                                 const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::Currency, NoRegister(), data, pos, remaining, list);
}

int BioLegacyIntSectionSize(const uchar* data, int pos, int remaining, const CBioLegacyDataImport_FieldNumList& list)
{
    return SectionSize(FieldType::Int, NoRegister(), data, pos, remaining, list);
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::ExtractFieldVal(const CBioLegacyDataImport_Reg* reg,
                                                                         const CBioLegacyDataImport_Blob& bytes,
                                                                         quint32 start, quint32 length,
                                                                         int fieldNo) const
{
    // Blob overload with the same rules and result as the raw-pointer version.
    return ExtractFieldVal(reg, bytes.Data(), bytes.Size(), start, length, fieldNo);
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::ExtractFieldVal(const CBioLegacyDataImport_Reg* reg,
                                                                         const uchar* data, quint32 size,
                                                                         quint32 start, quint32 length,
                                                                         int fieldNo) const
{
    // Reads one field without touching the entry's slots. It makes the same header checks as
    // ParsePackedRecord, then walks the sections in the same order, stepping over each whole
    // section by its size until it reaches the one that lists fieldNo.
    if (quint64(start) + length > size || length > quint32(std::numeric_limits<int>::max()))
        return nullptr;
    const CBioLegacyDataImport_EntSchema& s = *m_schema;
    const CBioLegacyDataImport_Reg& r = reg ? *reg : NoRegister();
    if (length == 0 || data[start] != s.m_recordTypeByte || length == 1)
        return nullptr;
    const int version = data[start + 1];
    if (version > s.m_currentVersion)
        return nullptr;
    int p = int(start) + 2;
    int left = int(length) - 2;
    int flag = 0;
    if (version > s.m_lastVersionWithoutFlagByte)
    {
        if (left == 0 || data[p] > 1)
            return nullptr;
        flag = data[p];
        ++p;
        --left;
    }
    for (FieldType type : {FieldType::BOOL, FieldType::Text, FieldType::Date, FieldType::TimeOfDay, FieldType::Currency,
                           FieldType::Ref, FieldType::Int})
    {
        const CBioLegacyDataImport_FieldNumList& list = SectionFields(type, version);
        // This check comes before the lookup, so a record without the flag fails even when fieldNo
        // is a field of an earlier section's type... only once the Int section is reached; earlier
        // sections return first.
        if (type == FieldType::Int && !list.IsEmpty() && flag == 0)
            return nullptr;
        const int k = list.IndexOf(fieldNo);
        if (k >= 0)
        {
            switch (type)
            {
            case FieldType::BOOL:
                return BioLegacyExtractBoolVal(data, p, left, list, k);
            case FieldType::Ref:
                return BioLegacyExtractRefVal(data, p, left, list, k);
            default:
                return ExtractBitmapVal(type, r, data, p, left, list, k);
            }
        }
        // A field that the record's older version does not store but the current schema does gets
        // a fresh value of its type instead of nullptr. For example, a field added in a later
        // version reads as unset from older records.
        if (version < s.m_currentVersion && SectionFields(type, s.m_currentVersion).IndexOf(fieldNo) >= 0)
            return NewValue(type, fieldNo);
        // An empty section takes no bytes, and SectionSize would give 0 for it, which reads as
        // failure, so empty sections are skipped.
        if (!list.IsEmpty())
        {
            const int used = SectionSize(type, r, data, p, left, list);
            if (used == 0)
                return nullptr;
            p += used;
            left -= used;
        }
    }
    // fieldNo is in none of this version's sections and in none of the current schema's.
    return nullptr;
}

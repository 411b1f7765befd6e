/*
 * Reads the saved sort orders and filters in the legacy stream only to step past them, and answers
 * false at the first byte that does not fit. EntCompareData and EntMatchData read a signature and
 * a version, then hand over to their arrays, and each array reads a tag and a count and calls
 * LoadEntry once per entry. LoadEntry reads the wrapper tag and the kind byte, builds the matching
 * subclass through a factory and calls its Load. Every subclass Load runs the base Load before
 * reading its own tag and body, and Ref entries recurse into LoadEntry one level deeper. The
 * arrays own the entries they keep and delete them on destruction; apart from those, only the
 * filter's match flag is stored.
 */
#include "BioLegacyDataImport_FieldCompareData.h"

#include "BioLegacyDataImport_StreamReader.h"

namespace
{
// A byte tag and a byte version of at most maxVersion.
bool ReadTag(CBioLegacyDataImport_StreamReader& reader, quint8 tag, quint8 maxVersion, quint8* version = nullptr)
{
    quint8 readTag, readVersion;
    // The order of the checks matters: the version byte is read only once the tag has matched, so
    // a wrong tag consumes exactly one byte. A maxVersion of 0 accepts only version 0.
    if (!reader.ReadU8(readTag) || readTag != tag || !reader.ReadU8(readVersion) || readVersion > maxVersion)
        return false;
    // The version is written out only on success; callers pass a pointer when the layout that
    // follows depends on it.
    if (version)
        *version = readVersion;
    return true;
}

// Each Skip helper reads a value of its width and throws it away; it answers false when the reader
// could not supply the value.
bool SkipU8(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 value;
    return reader.ReadU8(value);
}

bool SkipU16(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 value;
    return reader.ReadU16(value);
}

bool SkipU32(CBioLegacyDataImport_StreamReader& reader)
{
    quint32 value;
    return reader.ReadU32(value);
}

CBioLegacyDataImport_FieldCompareData* NewCompareData(int kind)
{
    // LoadEntry rejects kind 0 and anything above 8 before it calls this, so the null default is
    // never reached from there.
    switch (kind)
    {
    case 1:
        return new CBioLegacyDataImport_TextFieldCompareData;
    case 2:
        return new CBioLegacyDataImport_BOOLFieldCompareData;
    case 3:
        return new CBioLegacyDataImport_RefFieldCompareData;
    case 4:
        return new CBioLegacyDataImport_CurrencyFieldCompareData;
    case 5:
        return new CBioLegacyDataImport_DateFieldCompareData;
    case 6:
        return new CBioLegacyDataImport_TimeOfDayFieldCompareData;
    case 7:
        return new CBioLegacyDataImport_DynRefFieldCompareData;
    case 8:
        return new CBioLegacyDataImport_IntFieldCompareData;
    default:
        return nullptr;
    }
}

CBioLegacyDataImport_FieldMatchData* NewMatchData(int kind)
{
    // Uses the same numbering as NewCompareData, here for conditions; the null default is likewise
    // unreachable from LoadEntry.
    switch (kind)
    {
    case 1:
        return new CBioLegacyDataImport_TextFieldMatchData;
    case 2:
        return new CBioLegacyDataImport_BOOLFieldMatchData;
    case 3:
        return new CBioLegacyDataImport_RefFieldMatchData;
    case 4:
        return new CBioLegacyDataImport_CurrencyFieldMatchData;
    case 5:
        return new CBioLegacyDataImport_DateFieldMatchData;
    case 6:
        return new CBioLegacyDataImport_TimeOfDayFieldMatchData;
    case 7:
        return new CBioLegacyDataImport_DynRefFieldMatchData;
    case 8:
        return new CBioLegacyDataImport_IntFieldMatchData;
    default:
        return nullptr;
    }
}
}

// Sort keys.

bool CBioLegacyDataImport_FieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Every key's Load calls this first, so each key body begins with these common bytes before
    // its own tag.
    return ReadTag(reader, 0x83, 0) && SkipU16(reader) && SkipU8(reader);
}

bool CBioLegacyDataImport_FieldCompareData::LoadEntry(CBioLegacyDataImport_StreamReader& reader,
                                                      CBioLegacyDataImport_FieldCompareData*& entry, bool allowNone,
                                                      int depth)
{
    // The entry is cleared first, so every false return, and the kind 0 return, leaves the caller
    // with nothing to free.
    entry = nullptr;
    quint8 kind;
    // Depth is checked before any byte is read. With a limit of 64, an entry at depth 64 still
    // loads and one at depth 65 is refused, so a Ref chain holds at most 65 entries.
    if (depth > BioLegacyMaxEntryNesting || !ReadTag(reader, 0x90, 0) || !reader.ReadU8(kind) || kind > 8)
        return false;
    // Kind 0 consumes only the wrapper and the kind byte. Every caller in this file passes
    // allowNone false, so here it fails the load.
    if (kind == 0)
        return allowNone;
    CBioLegacyDataImport_FieldCompareData* created = NewCompareData(kind);
    // The depth must be set before Load so that a Ref key can pass m_depth + 1 to its nested
    // entry.
    created->m_depth = depth;
    if (!created->Load(reader))
    {
        // A partly read key is deleted here; nothing in this function rewinds the stream.
        delete created;
        return false;
    }
    entry = created;
    return true;
}

bool CBioLegacyDataImport_TextFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x84, 0) && SkipU32(reader);
}

bool CBioLegacyDataImport_BOOLFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x86, 0);
}

bool CBioLegacyDataImport_RefFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    if (!CBioLegacyDataImport_FieldCompareData::Load(reader) || !ReadTag(reader, 0x85, 0))
        return false;
    // The nested key is read only to check it and step past it, then deleted. Because allowNone is
    // false, a Ref key must be followed by a real key, never kind 0.
    CBioLegacyDataImport_FieldCompareData* nested = nullptr;
    const bool ok = LoadEntry(reader, nested, false, m_depth + 1);
    delete nested;
    return ok;
}

bool CBioLegacyDataImport_CurrencyFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x93, 0);
}

bool CBioLegacyDataImport_DateFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x91, 0);
}

bool CBioLegacyDataImport_TimeOfDayFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x9D, 0);
}

bool CBioLegacyDataImport_DynRefFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0x9A, 0);
}

bool CBioLegacyDataImport_IntFieldCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldCompareData::Load(reader) && ReadTag(reader, 0xA2, 0);
}

CBioLegacyDataImport_FieldCompareDataArray::~CBioLegacyDataImport_FieldCompareDataArray()
{
    // Frees every key that Load appended, including the keys kept before a failed Load.
    qDeleteAll(m_entries);
}

bool CBioLegacyDataImport_FieldCompareDataArray::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 count;
    if (!ReadTag(reader, 0x87, 0) || !reader.ReadU16(count))
        return false;
    // A key is appended only after it has loaded, so a failure leaves the keys read so far in
    // m_entries. Load does not clear the list first, so a second call adds to the keys already
    // held.
    for (int i = 0; i < count; ++i)
    {
        CBioLegacyDataImport_FieldCompareData* entry = nullptr;
        if (!CBioLegacyDataImport_FieldCompareData::LoadEntry(reader, entry, false))
            return false;
        m_entries.append(entry);
    }
    return true;
}

bool CBioLegacyDataImport_EntCompareData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 signature, version;
    // Unlike the entries, this header is two plain uint16 values, signature then version, with no
    // tag byte.
    return reader.ReadU16(signature) && signature == 0xFD11 && reader.ReadU16(version) && version == 0 &&
           m_keys.Load(reader);
}

// Conditions.

bool CBioLegacyDataImport_FieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // Version 1 is accepted but not kept; the layout read here is the same for both versions.
    return ReadTag(reader, 0x88, 1) && SkipU16(reader) && SkipU8(reader);
}

bool CBioLegacyDataImport_FieldMatchData::LoadEntry(CBioLegacyDataImport_StreamReader& reader,
                                                    CBioLegacyDataImport_FieldMatchData*& entry, bool allowNone,
                                                    int depth)
{
    entry = nullptr;
    quint8 kind;
    if (depth > BioLegacyMaxEntryNesting || !ReadTag(reader, 0x8F, 0) || !reader.ReadU8(kind) || kind > 8)
        return false;
    if (kind == 0)
        return allowNone;
    CBioLegacyDataImport_FieldMatchData* created = NewMatchData(kind);
    created->m_depth = depth;
    if (!created->Load(reader))
    {
        delete created;
        return false;
    }
    entry = created;
    return true;
}

bool CBioLegacyDataImport_TextFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    QByteArray text;
    // The uint32 after tag 0x89 is skipped, and the string is read into a local and dropped.
    return CBioLegacyDataImport_FieldMatchData::Load(reader) && ReadTag(reader, 0x89, 1) && SkipU32(reader) &&
           reader.ReadString(text);
}

bool CBioLegacyDataImport_BOOLFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldMatchData::Load(reader) && ReadTag(reader, 0x8B, 0) && SkipU8(reader);
}

bool CBioLegacyDataImport_RefFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    if (!CBioLegacyDataImport_FieldMatchData::Load(reader) || !ReadTag(reader, 0x8A, 0))
        return false;
    CBioLegacyDataImport_FieldMatchData* nested = nullptr;
    // As with Ref keys, the nested condition is loaded one level deeper only to be checked and
    // stepped past, then deleted.
    const bool ok = LoadEntry(reader, nested, false, m_depth + 1);
    delete nested;
    return ok;
}

bool CBioLegacyDataImport_CurrencyFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 version;
    if (!CBioLegacyDataImport_FieldMatchData::Load(reader) || !ReadTag(reader, 0x94, 1, &version) || !SkipU8(reader))
        return false;
    // The version from tag 0x94 picks the value's layout: version 1 holds an optional int read
    // through ReadOptionalInt, version 0 a plain uint32. The byte after the tag is skipped in both
    // cases.
    if (version == 1)
    {
        BioLegacyOptionalInt amount;
        return reader.ReadOptionalInt(amount);
    }
    return SkipU32(reader);
}

bool CBioLegacyDataImport_DateFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 version;
    if (!CBioLegacyDataImport_FieldMatchData::Load(reader) || !ReadTag(reader, 0x92, 1, &version) || !SkipU8(reader))
        return false;
    // Version 1 holds the value in the form ReadDate reads; version 0 holds a uint16 and two
    // bytes, four bytes in all.
    if (version == 1)
    {
        BioLegacyDate date;
        return reader.ReadDate(date);
    }
    return SkipU16(reader) && SkipU8(reader) && SkipU8(reader);
}

bool CBioLegacyDataImport_TimeOfDayFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    qint32 minutes;
    // A byte comes before the time of day, which is read into a local and dropped.
    return CBioLegacyDataImport_FieldMatchData::Load(reader) && ReadTag(reader, 0x9E, 0) && SkipU8(reader) &&
           reader.ReadTimeOfDay(minutes);
}

bool CBioLegacyDataImport_DynRefFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldMatchData::Load(reader) && ReadTag(reader, 0x9B, 0) && SkipU32(reader);
}

bool CBioLegacyDataImport_IntFieldMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    return CBioLegacyDataImport_FieldMatchData::Load(reader) && ReadTag(reader, 0xA3, 0) && SkipU8(reader) &&
           SkipU32(reader);
}

CBioLegacyDataImport_FieldMatchDataArray::~CBioLegacyDataImport_FieldMatchDataArray()
{
    qDeleteAll(m_entries);
}

bool CBioLegacyDataImport_FieldMatchDataArray::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 count;
    // The same rules as for the key list apply: a condition is appended only after it loads, a
    // failure keeps the conditions already read for the destructor, and the list is not cleared
    // first.
    if (!ReadTag(reader, 0x8C, 0) || !reader.ReadU16(count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        CBioLegacyDataImport_FieldMatchData* entry = nullptr;
        if (!CBioLegacyDataImport_FieldMatchData::LoadEntry(reader, entry, false))
            return false;
        m_entries.append(entry);
    }
    return true;
}

bool CBioLegacyDataImport_EntMatchData::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 signature, version;
    quint32 flag;
    // The flag follows the condition list, so it is read only when every condition has loaded.
    if (!reader.ReadU16(signature) || signature != 0xFD12 || !reader.ReadU16(version) || version != 0 ||
        !m_conditions.Load(reader) || !reader.ReadU32(flag))
        return false;
    // Any nonzero uint32 counts as true, so a stored flag of 2 gives m_match true.
    m_match = flag != 0;
    return true;
}

bool BioLegacySkipFilterEntry(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 version;
    if (!reader.ReadU16(version) || version != 0)
        return false;
    // The local filter's array frees its conditions when the function returns, whether Load
    // succeeded or not.
    CBioLegacyDataImport_EntMatchData filter;
    return filter.Load(reader) && reader.SkipNumberTriple();
}

bool SkipUserHighlight(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 version;
    QByteArray text;
    // Every version starts with a string; the same buffer is reused for each string, since none of
    // them is kept.
    if (!reader.ReadU16(version) || version > 2 || !reader.ReadString(text))
        return false;
    // The layout grows with the version: version 2 reads a string, two uint32, a second string, a
    // uint32 count and then that many filter entries.
    if (version >= 1 && (!SkipU32(reader) || !SkipU32(reader) || !reader.ReadString(text)))
        return false;
    if (version >= 2)
    {
        quint32 count;
        if (!reader.ReadU32(count))
            return false;
        // Each filter entry carries its own uint16 version, which BioLegacySkipFilterEntry checks.
        for (quint32 i = 0; i < count; ++i)
            if (!BioLegacySkipFilterEntry(reader))
                return false;
    }
    return true;
}

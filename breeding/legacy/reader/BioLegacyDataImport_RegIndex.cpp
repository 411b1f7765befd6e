/*
 * Reads and discards an older file's saved views, saved searches, field entries and tag records,
 * checking tags, versions and bounds as it goes. Values land in locals that are dropped, and each
 * function answers false at the first failed read or out-of-range value, leaving the reader where
 * that read stopped.
 */
#include "BioLegacyDataImport_RegIndex.h"

#include "BioLegacyDataImport_BitVector.h"
#include "BioLegacyDataImport_FieldCompareData.h"
#include "BioLegacyDataImport_FieldNumList.h"
#include "BioLegacyDataImport_ItemVector.h"
#include "BioLegacyDataImport_StreamReader.h"
#include "BioLegacyEditionFlags.h"
#include "BioLegacyFileSuffixes.h"

namespace
{
// A uint32 count n (taken as signed; none when n <= 0), then n field entries.
bool SkipFieldEntries(CBioLegacyDataImport_StreamReader& reader)
{
    // ReadInt gives a signed count, so a negative count runs the loop zero times and is accepted.
    qint32 count;
    if (!reader.ReadInt(count))
        return false;
    for (qint32 i = 0; i < count; ++i)
        if (!BioLegacySkipFieldEntry(reader))
            return false;
    return true;
}

bool SkipStrings(CBioLegacyDataImport_StreamReader& reader, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        if (!reader.ReadString(text))
            return false;
    return true;
}
}

bool CBioLegacyDataImport_RegIndex::Load(CBioLegacyDataImport_StreamReader& reader)
{
    // The edition flags set the highest accepted version (4 with multitagging, else 3) and decide
    // whether a tag block follows the two uint32s.
    const bool tagging = BioLegacyEditionFlag(QStringLiteral("HAS_TAGGING"));
    const bool multiTagging = BioLegacyEditionFlag(QStringLiteral("HAS_MULTITAGGING"));
    quint8 tag, version;
    if (!reader.ReadU8(tag) || tag != 0x8D || !reader.ReadU8(version) || version > (multiTagging ? 4 : 3))
        return false;
    // The record list lies before the checksum scope; only what is read between BeginCrcScope and
    // EndCrcScope is compared with the stored uint16 at the end.
    if (!reader.SkipRecordList() || !reader.BeginCrcScope())
        return false;
    quint16 u16;
    quint32 u32;
    if (!reader.ReadU16(u16))
        return false;
    CBioLegacyDataImport_EntCompareData sortOrder;
    CBioLegacyDataImport_EntMatchData filter;
    // Version 0 holds two strings after the filter, later versions three.
    if (!sortOrder.Load(reader) || !filter.Load(reader) || !SkipStrings(reader, version >= 1 ? 3 : 2))
        return false;
    // From version 3 the fields are counted 0xFD17 entries; earlier versions store a field-number
    // list.
    if (version >= 3)
    {
        if (!SkipFieldEntries(reader))
            return false;
    }
    else
    {
        CBioLegacyDataImport_FieldNumList fields;
        if (!fields.Load(reader))
            return false;
    }
    if (!reader.ReadU32(u32) || !reader.ReadU32(u32))
        return false;
    if (tagging)
    {
        quint16 tagged;
        if (!reader.ReadU16(tagged))
            return false;
        // A nonzero tagged value brings a uint32 and a bit vector, except in a multitagging
        // edition at version 4, where neither follows.
        if (tagged != 0 && !(multiTagging && version >= 4))
        {
            CBioLegacyDataImport_BitVector bits;
            if (!reader.ReadU32(u32) || !bits.Load(reader))
                return false;
        }
    }
    quint16 itemSize;
    if (!reader.ReadU16(u16) || !reader.ReadU16(itemSize))
        return false;
    if (itemSize != 0)
    {
        CBioLegacyDataImport_SignedItemVector items;
        // The vector is shaped to the stored item size before Load so that it reads items of that
        // width; a size of 0 means no vector follows.
        items.Reshape(itemSize, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
        if (!items.Load(reader))
            return false;
    }
    if (!reader.ReadU32(u32) || !reader.ReadU16(u16))
        return false;
    if (version >= 2 && !reader.ReadU32(u32))
        return false;
    // The stored checksum is read after the scope ends, so it is not part of what it covers; a
    // mismatch rejects the view.
    const quint16 computed = reader.EndCrcScope();
    quint16 stored;
    return reader.ReadU16(stored) && stored == computed && !reader.Failed();
}

bool CBioLegacyDataImport_SavedSearch::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 version;
    QByteArray name;
    if (!reader.ReadU16(version) || version > 1 || !reader.ReadString(name))
        return false;
    // Unlike the view, a saved search stores the filter before the sort order; version 1 uses
    // counted field entries, version 0 a field-number list.
    CBioLegacyDataImport_EntMatchData filter;
    CBioLegacyDataImport_EntCompareData sortOrder;
    if (!filter.Load(reader) || !sortOrder.Load(reader))
        return false;
    if (version == 1)
        return SkipFieldEntries(reader);
    CBioLegacyDataImport_FieldNumList fields;
    return fields.Load(reader);
}

bool BioLegacySkipFieldEntry(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 tag, version;
    quint32 fieldNo;
    if (!reader.ReadU16(tag) || tag != 0xFD17 || !reader.ReadU16(version) || version != 0 || !reader.ReadU32(fieldNo))
        return false;
    // The stored number is checked after remapping, so it must map into 0..MaxFieldNo; a negative
    // result rejects the entry.
    const int remapped = BioLegacyRemapFieldNumber(int(fieldNo));
    if (remapped < 0 || remapped > CBioLegacyDataImport_FieldNumList::MaxFieldNo)
        return false;
    return SkipStrings(reader, 2);
}

bool BioLegacySkipTagRecord(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 tag, version, flag;
    quint32 number;
    QByteArray name;
    // The && chain stops at the first failed read; the two number/flag pairs reuse the same locals
    // since their values are dropped.
    return reader.ReadU8(tag) && tag == 0xA6 && reader.ReadU8(version) && version == 0 && reader.ReadString(name) &&
           reader.ReadU32(number) && reader.ReadU8(flag) && reader.ReadU32(number) && reader.ReadU8(flag);
}

bool BioLegacySkipTagList(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 tag, version;
    qint32 count;
    if (!reader.ReadU8(tag) || tag != 0xA7 || !reader.ReadU8(version) || version != 0 || !reader.ReadInt(count))
        return false;
    for (qint32 i = 0; i < count; ++i)
        if (!BioLegacySkipTagRecord(reader))
            return false;
    return true;
}

bool BioLegacySkipNumberFlagRecord(CBioLegacyDataImport_StreamReader& reader)
{
    quint8 first, flag;
    quint32 number;
    return reader.ReadU8(first) && first == 1 && reader.ReadU32(number) && reader.ReadU8(flag);
}


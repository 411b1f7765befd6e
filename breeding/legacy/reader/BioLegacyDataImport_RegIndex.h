#pragma once

class CBioLegacyDataImport_StreamReader;

// A view of a register that the older program saved (a record list, a sort order, a
// filter, names, field lists, tag data). The reader passes over it and keeps nothing.
class CBioLegacyDataImport_RegIndex
{
public:
    virtual ~CBioLegacyDataImport_RegIndex() = default;
    // Small record 0x8D.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
};

// A saved search: a name, a filter, a sort order and its fields; kept by nothing.
class CBioLegacyDataImport_SavedSearch
{
public:
    virtual ~CBioLegacyDataImport_SavedSearch() = default;
    // A uint16 version (at most 1), without tag or checksum of its own.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
};

// Chunk 0xFD17: a field number (which must name a field once remapped, or be 0) and two
// strings.
bool BioLegacySkipFieldEntry(CBioLegacyDataImport_StreamReader& reader);
// Small record 0xA6.
bool BioLegacySkipTagRecord(CBioLegacyDataImport_StreamReader& reader);
// Small record 0xA7: a count and that many tag records.
bool BioLegacySkipTagList(CBioLegacyDataImport_StreamReader& reader);
// A byte 1, a uint32 and a byte.
bool BioLegacySkipNumberFlagRecord(CBioLegacyDataImport_StreamReader& reader);

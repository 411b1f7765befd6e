#pragma once

#include <QList>

class CBioLegacyDataImport_StreamReader;

// The sort orders and filters the older programs stored beside their records. This
// program uses none of them: they are read byte for byte, checked and dropped. A sort
// order is a list of sort keys, a filter a list of conditions and a flag; one kind byte
// selects the class of each entry: 1 Text, 2 BOOL, 3 Ref, 4 Currency, 5 Date,
// 6 TimeOfDay, 7 DynRef, 8 Int, 0 no entry.
//
// A Ref entry holds a further entry of its own; the nesting ends with an entry of
// another kind. It is cut off after MaxNesting levels, so a file cannot run the reader
// out of stack.
enum : int
{
    BioLegacyMaxEntryNesting = 64
};

// One sort key; the base reads the part that every key has.
class CBioLegacyDataImport_FieldCompareData
{
public:
    virtual ~CBioLegacyDataImport_FieldCompareData() = default;
    // Tag 0x83, version 0, a uint16 and a byte.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    // Tag 0x90, version 0 and the kind byte, then the kind's key. Kind 0 gives no entry,
    // which only allowNone accepts; the entry belongs to the caller.
    static bool LoadEntry(CBioLegacyDataImport_StreamReader& reader, CBioLegacyDataImport_FieldCompareData*& entry,
                          bool allowNone, int depth = 0);

protected:
    // How deep this key sits inside Ref keys.
    int m_depth = 0;
};

class CBioLegacyDataImport_TextFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_BOOLFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_RefFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_CurrencyFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_DateFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_TimeOfDayFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_DynRefFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_IntFieldCompareData : public CBioLegacyDataImport_FieldCompareData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_FieldCompareDataArray
{
public:
    CBioLegacyDataImport_FieldCompareDataArray() = default;
    CBioLegacyDataImport_FieldCompareDataArray(const CBioLegacyDataImport_FieldCompareDataArray&) = delete;
    CBioLegacyDataImport_FieldCompareDataArray& operator=(const CBioLegacyDataImport_FieldCompareDataArray&) = delete;
    virtual ~CBioLegacyDataImport_FieldCompareDataArray();
    // Tag 0x87, version 0, a uint16 count and that many keys (kind 0 refused).
    bool Load(CBioLegacyDataImport_StreamReader& reader);

    QList<CBioLegacyDataImport_FieldCompareData*> m_entries;
};

// A saved sort order: signature 0xFD11, version 0, the key list.
class CBioLegacyDataImport_EntCompareData
{
public:
    virtual ~CBioLegacyDataImport_EntCompareData() = default;
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    CBioLegacyDataImport_FieldCompareDataArray m_keys;
};

// One condition; the base reads the part that every condition has.
class CBioLegacyDataImport_FieldMatchData
{
public:
    virtual ~CBioLegacyDataImport_FieldMatchData() = default;
    // Tag 0x88, version 0 or 1, a uint16 and a byte.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    // Tag 0x8F, version 0 and the kind byte, then the kind's condition.
    static bool LoadEntry(CBioLegacyDataImport_StreamReader& reader, CBioLegacyDataImport_FieldMatchData*& entry,
                          bool allowNone, int depth = 0);

protected:
    int m_depth = 0;
};

class CBioLegacyDataImport_TextFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_BOOLFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_RefFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_CurrencyFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_DateFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_TimeOfDayFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_DynRefFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_IntFieldMatchData : public CBioLegacyDataImport_FieldMatchData
{
public:
    bool Load(CBioLegacyDataImport_StreamReader& reader) override;
};

class CBioLegacyDataImport_FieldMatchDataArray
{
public:
    CBioLegacyDataImport_FieldMatchDataArray() = default;
    CBioLegacyDataImport_FieldMatchDataArray(const CBioLegacyDataImport_FieldMatchDataArray&) = delete;
    CBioLegacyDataImport_FieldMatchDataArray& operator=(const CBioLegacyDataImport_FieldMatchDataArray&) = delete;
    virtual ~CBioLegacyDataImport_FieldMatchDataArray();
    // Tag 0x8C, version 0, a uint16 count and that many conditions (kind 0 refused).
    bool Load(CBioLegacyDataImport_StreamReader& reader);

    QList<CBioLegacyDataImport_FieldMatchData*> m_entries;
};

// A saved filter: signature 0xFD12, version 0, the condition list, a uint32 flag.
class CBioLegacyDataImport_EntMatchData
{
public:
    virtual ~CBioLegacyDataImport_EntMatchData() = default;
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);

    CBioLegacyDataImport_FieldMatchDataArray m_conditions;
    bool m_match = false;
};

// One filter of the highlight settings: version 0, a filter, a number triple.
bool BioLegacySkipFilterEntry(CBioLegacyDataImport_StreamReader& reader);
// One user-highlight record of the document header: version up to 2, a string; from
// version 1 two uint32 and a string; from version 2 a count of filter entries.
bool SkipUserHighlight(CBioLegacyDataImport_StreamReader& reader);

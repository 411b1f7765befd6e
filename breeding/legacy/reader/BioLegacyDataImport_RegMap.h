#pragma once

#include <QtGlobal>

#include <vector>

class CBioLegacyDataImport_StreamReader;

// Which record numbers of a register exist: bit k of word w marks record 32 w + k.
// Record numbers run from 0 to 1,048,575; 0x100000 means no record and ends every walk.
class CBioLegacyDataImport_RegMap
{
public:
    enum : int
    {
        NoRecord = 0x100000,
        MaxRecNo = 0xFFFFF,
        MaxWord = 0x7FFF
    };

    CBioLegacyDataImport_RegMap() = default;
    CBioLegacyDataImport_RegMap(const CBioLegacyDataImport_RegMap& other);
    CBioLegacyDataImport_RegMap& operator=(const CBioLegacyDataImport_RegMap& other);
    virtual ~CBioLegacyDataImport_RegMap() = default;

    void Clear(bool releaseStorage);
    // Room for words 0 to lastWord, in steps of at least 2,048 words.
    void Grow(int lastWord);
    // Marks and answers the next free record number from the cursor on; -1 when every
    // number is taken.
    int AllocateRecNo();
    // The lowest present record number from from on, or 0x100000.
    int NextPresent(int from) const;
    bool IsPresent(int recNo) const;
    void ResetCount();
    void IntersectWith(const CBioLegacyDataImport_RegMap& other);
    void UniteWith(const CBioLegacyDataImport_RegMap& other);
    // Small record 0x8E: inside a checksum scope the count, the cursor, the last word,
    // the highest record and the words; then the stored checksum.
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
    // Every number in its bounds and, when the count is known, equal to the set bits.
    bool IsConsistent() const;

    int Cursor() const { return m_cursor; }
    int PresentCount() const { return m_presentCount; }
    int LastWord() const { return m_lastWord; }
    int HighestRecord() const { return m_highestRecord; }
    int Capacity() const { return m_capacity; }
    quint32 Word(int w) const { return m_words[size_t(w)]; }

private:
    int CountBits() const;
    void CopyFrom(const CBioLegacyDataImport_RegMap& other);

    std::vector<quint32> m_words;
    int m_cursor = 0;
    int m_presentCount = 0;
    int m_lastWord = -1;
    int m_highestRecord = -1;
    int m_capacity = -1;
};

#pragma once

#include <QByteArray>
#include <QVarLengthArray>
#include <QtGlobal>

#include "BioLegacyDataImport_ItemVector.h"

class CBioLegacyDataImport_StreamReader;

// The string table through which a Text field stores its words as token numbers. Token
// t's text starts at text cell (token cells)[t]: one length byte L, then L characters
// (Windows-1252) running on through the following cells of the same segment.
class CBioLegacyDataImport_TokenStore
{
public:
    enum : quint32
    {
        MaxTokens = 65000
    };

    CBioLegacyDataImport_TokenStore();
    virtual ~CBioLegacyDataImport_TokenStore() = default;

    // Chunk 0xFD02: tag, version 0 or 1, a token count, then the three item vectors
    // (token cells, a second per-token list of the same length, text cells).
    virtual bool Load(CBioLegacyDataImport_StreamReader& reader);
    // All three vectors reshaped to no items.
    void Clear();

    quint32 TokenCount() const { return m_tokenCells.Count(); }
    // The token's characters, with their number in length; null for a token the store
    // does not hold, or whose text would lie outside its segment.
    const char* TokenText(int token, int* length) const;

    const CBioLegacyDataImport_WordVector& TokenCells() const { return m_tokenCells; }
    const CBioLegacyDataImport_WordVector& SecondList() const { return m_secondList; }
    const CBioLegacyDataImport_ItemVector& TextCells() const { return m_textCells; }

private:
    CBioLegacyDataImport_WordVector m_tokenCells;
    CBioLegacyDataImport_WordVector m_secondList;
    CBioLegacyDataImport_ItemVector m_textCells;
};

// One token-coded text inside a packed Text value: a head byte whose bits 7..5 give the
// kind and bits 4..0 the token count C, then the payload.
//   kind 0: C 8-bit indexes, one space between tokens
//   kind 1 (and 6, 7): 8-bit indexes with a separator byte (a number of spaces) between
//   kind 2: C 16-bit indexes; kind 3: 16-bit indexes with separator bytes
//   kind 4: C 12-bit indexes packed in pairs into three bytes
//   kind 5: a literal text, uint16 length (at most 32,766) then the bytes
class BioLegacyTokenItem
{
public:
    // Takes one item from bytes[pos .. pos + available - 1]; the bytes consumed, 0 when
    // the item does not fit (the item is then empty).
    int Parse(const uchar* bytes, int pos, int available);
    // The same checks; the item's size without keeping it.
    static int Measure(const uchar* bytes, int pos, int available);
    // Expands the item through the store; false with an empty text when an index is
    // not in the store.
    bool Decode(QByteArray& out, const CBioLegacyDataImport_TokenStore& store) const;

    quint8 Head() const { return m_head; }
    int Kind() const { return m_head >> 5; }
    int TokenCount() const { return m_head & 0x1F; }
    // The item's token indexes in order (none for a literal).
    QVarLengthArray<int, 32> Indexes() const;

private:
    static int PayloadSize(quint8 head, const uchar* bytes, int pos, int available);

    quint8 m_head = 0;
    // Payloads of fewer than 8 bytes stay inside the item.
    QVarLengthArray<uchar, 8> m_payload;
};

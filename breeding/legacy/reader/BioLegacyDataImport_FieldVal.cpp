/*
 * Decodes text field values from a record's bytes, measures them without decoding, manages an
 * array of owned field values and wraps the C allocation calls. A text value is a token item when
 * the register keeps a token store for its field. Otherwise it is a length byte followed by raw or
 * six-bit packed characters. Decode and TextValueSize walk the same length-byte cases and must
 * agree on every size; both answer the number of bytes the value takes, or 0 when it does not fit
 * in available.
 */
#include "BioLegacyDataImport_FieldVal.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

#include "BioLegacyDataImport_Reg.h"
#include "BioLegacyDataImport_TokenStore.h"

namespace
{
struct PackedAlphabet
{
    char characters[65];
    // Code 0 is a space, followed by the lower-case letters without x, the upper-case letters
    // without Q and X, the ten digits and six punctuation marks. That makes 1 + 24 + 23 + 10 + 6 =
    // 64 characters, one for every six-bit code, with the terminator at index 64.
    PackedAlphabet()
    {
        int code = 0;
        characters[code++] = ' ';
        for (char c = 'a'; c <= 'y'; ++c)
            if (c != 'x')
                characters[code++] = c;
        for (char c = 'A'; c <= 'Y'; ++c)
            if (c != 'Q' && c != 'X')
                characters[code++] = c;
        for (char c = '0'; c <= '9'; ++c)
            characters[code++] = c;
        for (char c : {',', '.', '+', ';', '\n', '\r'})
            characters[code++] = c;
        characters[code] = '\0';
    }
};

// The bytes that n six-bit characters take after their length byte.
int PackedBytes(int n)
{
    // Rounds up to whole bytes: 4 characters take (24 + 7) / 8 = 3 bytes, and 5 take (30 + 7) / 8
    // = 4.
    return (6 * n + 7) / 8;
}

// The register's token store for the field, or null when it keeps none for it.
const CBioLegacyDataImport_TokenStore* TokenStoreOf(const CBioLegacyDataImport_Reg& reg, int fieldNo)
{
    // A field's position in the register's token field list is also the index of its store.
    const int t = reg.TokenFieldList().IndexOf(fieldNo);
    if (t < 0)
        return nullptr;
    return reg.TokenStore(t);
}
}

const char* BioLegacyPackedTextAlphabet()
{
    // Built once on first use, as a function-local static.
    static const PackedAlphabet alphabet;
    return alphabet.characters;
}

CBioLegacyDataImport_FieldValArray::~CBioLegacyDataImport_FieldValArray()
{
    qDeleteAll(m_vals);
}

void CBioLegacyDataImport_FieldValArray::Resize(int n)
{
    n = qMax(0, n);
    // Pointers past the new size are deleted before the vector shrinks; growing the vector adds
    // null slots.
    for (int i = n; i < m_vals.size(); ++i)
        delete m_vals[i];
    m_vals.resize(n);
}

void CBioLegacyDataImport_FieldValArray::DeleteAll()
{
    // Unlike Resize, this keeps the size and sets each slot to null.
    for (CBioLegacyDataImport_FieldVal*& value : m_vals)
    {
        delete value;
        value = nullptr;
    }
}

void CBioLegacyDataImport_FieldValArray::Set(int i, CBioLegacyDataImport_FieldVal* value)
{
    // Storing the pointer already held must not delete it.
    if (m_vals[i] != value)
        delete m_vals[i];
    m_vals[i] = value;
}

CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_FieldValArray::Find(int fieldNo, int* pos) const
{
    // The search starts at *pos and writes the position of a hit back, so a caller continues after
    // a hit by passing that position plus one. A miss writes -1, and null slots are skipped.
    for (int i = pos ? qMax(*pos, 0) : 0; i < m_vals.size(); ++i)
    {
        if (m_vals[i] && m_vals[i]->m_fieldNo == fieldNo)
        {
            if (pos)
                *pos = i;
            return m_vals[i];
        }
    }
    if (pos)
        *pos = -1;
    return nullptr;
}

int CBioLegacyDataImport_TextFieldVal::Decode(const CBioLegacyDataImport_Reg& reg, const uchar* bytes, int pos,
                                             int available)
{
    // With a token store the value is a token item, and an empty decoded text counts as null.
    if (const CBioLegacyDataImport_TokenStore* store = TokenStoreOf(reg, m_fieldNo))
    {
        BioLegacyTokenItem item;
        const int used = item.Parse(bytes, pos, available);
        if (used == 0)
            return 0;
        if (!item.Decode(m_text, *store))
            return 0;
        m_null = m_text.isEmpty();
        return used;
    }
    if (available <= 0)
        return 0;
    const int lengthByte = bytes[pos];
    // Length byte 0 is a null text that takes one byte; m_text is left as it was.
    if (lengthByte == 0)
    {
        m_null = true;
        return 1;
    }
    // A length byte of 255 announces a little-endian uint32 length; comparing in qint64 keeps a
    // length near 4 GB from wrapping.
    if (lengthByte == 255)
    {
        if (available - 1 < 4)
            return 0;
        quint32 n;
        std::memcpy(&n, bytes + pos + 1, 4);
        n = qFromLittleEndian(n);
        if (qint64(n) > qint64(available) - 5)
            return 0;
        m_text = QByteArray(reinterpret_cast<const char*>(bytes + pos + 5), int(n));
        m_null = false;
        return 5 + int(n);
    }
    // Length bytes 128 to 254 give 0 to 126 raw bytes.
    if (lengthByte >= 128)
    {
        const int n = lengthByte - 128;
        if (n > available - 1)
            return 0;
        m_text = QByteArray(reinterpret_cast<const char*>(bytes + pos + 1), n);
        m_null = false;
        return 1 + n;
    }
    // Six-bit characters, most significant bit first, four in every three bytes.
    const int n = lengthByte - 1;
    // Length bytes 1 to 127 give 0 to 126 packed characters. A length byte of 1 gives an empty
    // text that is not null, unlike a length byte of 0.
    const char* alphabet = BioLegacyPackedTextAlphabet();
    const int needed = PackedBytes(n);
    const int usable = qMin(needed, available - 1);
    char* out = BioLegacyByteStringResize(m_text, n);
    int decoded = 0;
    for (; decoded < n; ++decoded)
    {
        const int bit = decoded * 6;
        const int byte = bit / 8;
        // A character is decoded only when its last bit lies in a usable byte, so a value cut
        // short by available stops here.
        if ((bit + 5) / 8 >= usable)
            break;
        const int shift = bit % 8;
        int code;
        // A shift of 0 to 2 keeps all six bits in one byte; a larger shift joins the low bits of
        // this byte with the high bits of the next. For example, character 1 starts at bit 6, so
        // its code is the low two bits of byte 0 followed by the high four bits of byte 1.
        if (shift <= 2)
            code = (bytes[pos + 1 + byte] >> (2 - shift)) & 0x3F;
        else
            code = ((bytes[pos + 1 + byte] << (shift - 2)) | (bytes[pos + 2 + byte] >> (10 - shift))) & 0x3F;
        out[decoded] = alphabet[code];
    }
    // A short value keeps the characters decoded so far in m_text, but it reports failure and
    // leaves m_null as it was.
    if (decoded < n)
    {
        BioLegacyByteStringSetLength(m_text, decoded);
        return 0;
    }
    m_null = false;
    return 1 + needed;
}

int CBioLegacyDataImport_Reg::TextValueSize(const uchar* bytes, int pos, int available, int fieldNo) const
{
    if (available <= 0)
        return 0;
    if (TokenStoreOf(*this, fieldNo))
        return BioLegacyTokenItem::Measure(bytes, pos, available);
    const int lengthByte = bytes[pos];
    if (lengthByte == 0)
        return 1;
    if (lengthByte == 255)
    {
        if (available - 1 < 4)
            return 0;
        quint32 n;
        std::memcpy(&n, bytes + pos + 1, 4);
        n = qFromLittleEndian(n);
        if (qint64(n) > qint64(available) - 5)
            return 0;
        return 5 + int(n);
    }
    // These are the same sizes Decode uses, found without reading the characters: a raw length
    // byte of 130 gives 3, and a packed length byte of 5 gives 1 + 3 = 4.
    const int size = lengthByte >= 128 ? 1 + (lengthByte - 128) : 1 + PackedBytes(lengthByte - 1);
    return size <= available ? size : 0;
}

void* BioLegacyMemAlloc(size_t n)
{
    // Zero bytes give null instead of whatever malloc(0) answers.
    return n ? std::malloc(n) : nullptr;
}

void* BioLegacyMemAllocZeroed(size_t n)
{
    return n ? std::calloc(n, 1) : nullptr;
}

void* BioLegacyMemRealloc(void* block, size_t n)
{
    // A size of zero frees the block and answers null, so the caller must not free the block
    // again.
    if (!n)
    {
        std::free(block);
        return nullptr;
    }
    return std::realloc(block, n);
}

char* BioLegacyMemDupText(const char* text)
{
    if (!text)
        return nullptr;
    // The size counts the terminator, which is copied too; a failed malloc answers null.
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

void* BioLegacyMemDupBlock(const void* source, size_t n, qint64 m)
{
    if (!n)
        return nullptr;
    // Never more than the block holds: a longer m would write past its end.
    const size_t copied = m < 0 ? n : qMin(size_t(m), n);
    void* block = std::malloc(n);
    if (!block)
        return nullptr;
    // For example, n 8 and m 3 copy three bytes and zero the other five, while a negative m copies
    // all eight.
    if (copied)
        std::memcpy(block, source, copied);
    if (copied < n)
        std::memset(static_cast<char*>(block) + copied, 0, n - copied);
    return block;
}

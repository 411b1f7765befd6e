/*
 * Loads the token string table of Text fields and expands token-coded text items through it. A
 * token number picks an entry in the token-cell vector, and that entry's value is the text cell
 * holding the token's length byte. A BioLegacyTokenItem first measures one item within a byte
 * range, checking that the payload announced by its head byte fits. It then lists the item's
 * indexes and joins the tokens' texts with single spaces, or with runs of spaces given by
 * separator bytes.
 */
#include "BioLegacyDataImport_TokenStore.h"

#include "BioLegacyDataImport_StreamReader.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"

namespace
{
const int g_maxLiteralLength = 32766;
}

CBioLegacyDataImport_TokenStore::CBioLegacyDataImport_TokenStore()
{
    Clear();
}

void CBioLegacyDataImport_TokenStore::Clear()
{
    m_tokenCells.Reshape(2, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
    m_secondList.Reshape(2, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
    m_textCells.Reshape(4, 0, CBioLegacyDataImport_ItemVector::DefaultSegmentBytes, false);
}

bool CBioLegacyDataImport_TokenStore::Load(CBioLegacyDataImport_StreamReader& reader)
{
    quint16 tag, version, tokenCount;
    if (!reader.ReadU16(tag) || tag != 0xFD02 || !reader.ReadU16(version) || version > 1 ||
        !reader.ReadU16(tokenCount) || tokenCount > MaxTokens)
        return false;
    // Each vector must load, the two per-token lists must be the same length, and the text cells
    // must be 4-byte items. Any failure empties all three vectors, so no half-loaded table
    // remains.
    if (!m_tokenCells.Load(reader) || m_tokenCells.Count() > MaxTokens || !m_secondList.Load(reader) ||
        m_secondList.Count() != m_tokenCells.Count() || !m_textCells.Load(reader) || m_textCells.ItemSize() != 4)
    {
        Clear();
        return false;
    }
    return true;
}

const char* CBioLegacyDataImport_TokenStore::TokenText(int token, int* length) const
{
    if (token < 0 || quint32(token) >= m_tokenCells.Count())
        return nullptr;
    const quint32 cell = m_tokenCells.At(quint32(token));
    if (cell >= m_textCells.Count())
        return nullptr;
    // The text runs on through the cells that follow, but never past its segment.
    const quint32 perSegment = m_textCells.ItemsPerSegment();
    // Example: with 1,024 cells per segment, cell 1,030 lies in segment 1 at byte 24, where its
    // length byte is.
    const QByteArray& segment = m_textCells.Segment(cell / perSegment);
    const qint64 offset = qint64(cell % perSegment) * 4;
    const int textLength = quint8(segment.at(int(offset)));
    if (offset + 1 + textLength > segment.size())
        return nullptr;
    if (length)
        *length = textLength;
    return segment.constData() + offset + 1;
}

int BioLegacyTokenItem::PayloadSize(quint8 head, const uchar* bytes, int pos, int available)
{
    const int count = head & 0x1F;
    switch (head >> 5)
    {
    case 0:
        return count;
    case 2:
        return 2 * count;
    case 3:
        // Two bytes per index plus a separator between each pair: 3 indexes take 8 bytes.
        return count == 0 ? 0 : 2 * count + count - 1;
    case 4:
        // Twelve bits per index, rounded up to whole bytes: 3 indexes take 5 bytes.
        return (12 * count + 7) / 8;
    case 5:
        if (available < 3)
            return -1;
        // The literal's uint16 length follows the head, so reading it needs the head and both
        // length bytes in range.
        return 2 + (bytes[pos + 1] | (bytes[pos + 2] << 8));
    default: // 1, 6 and 7: 8-bit indexes with separator bytes
        return count == 0 ? 0 : count + count - 1;
    }
}

int BioLegacyTokenItem::Measure(const uchar* bytes, int pos, int available)
{
    if (available <= 0)
        return 0;
    const quint8 head = bytes[pos];
    const int payload = PayloadSize(head, bytes, pos, available);
    if (payload < 0)
        return 0;
    if ((head >> 5) == 5)
    {
        const int length = payload - 2;
        // Example: A0 05 00 followed by five characters measures 8 bytes.
        if (length > g_maxLiteralLength || length > available - 3)
            return 0;
        return 3 + length;
    }
    if (payload > available - 1)
        return 0;
    return 1 + payload;
}

int BioLegacyTokenItem::Parse(const uchar* bytes, int pos, int available)
{
    m_head = 0;
    m_payload.clear();
    const int size = Measure(bytes, pos, available);
    if (size == 0)
        return 0;
    m_head = bytes[pos];
    // The payload is copied, so the item does not point into bytes after Parse returns.
    m_payload.append(bytes + pos + 1, size - 1);
    return size;
}

QVarLengthArray<int, 32> BioLegacyTokenItem::Indexes() const
{
    QVarLengthArray<int, 32> indexes;
    const int count = TokenCount();
    const uchar* p = m_payload.constData();
    switch (Kind())
    {
    case 5:
        break;
    case 0:
        for (int i = 0; i < count; ++i)
            indexes.append(p[i]);
        break;
    case 2:
        for (int i = 0; i < count; ++i)
            indexes.append(p[2 * i] | (p[2 * i + 1] << 8));
        break;
    case 3:
        for (int i = 0; i < count; ++i)
            indexes.append(p[3 * i] | (p[3 * i + 1] << 8));
        break;
    case 4:
        // Each three bytes hold two indexes. Example: AB 12 34 gives 0x12A (298), from the second
        // byte and the first byte's high nibble, then 0xB34 (2868), from the first byte's low
        // nibble and the third byte. An odd last index reads only the first two bytes.
        for (int i = 0; i < count; i += 2)
        {
            const uchar* q = p + (i / 2) * 3;
            indexes.append(q[1] * 16 + (q[0] >> 4));
            if (i + 1 < count)
                indexes.append((q[0] & 0x0F) * 256 + q[2]);
        }
        break;
    default:
        // Even bytes are indexes and odd bytes are separators.
        for (int i = 0; i < count; ++i)
            indexes.append(p[2 * i]);
        break;
    }
    return indexes;
}

bool BioLegacyTokenItem::Decode(QByteArray& out, const CBioLegacyDataImport_TokenStore& store) const
{
    const int kind = Kind();
    if (kind == 5)
    {
        const QByteArray literal(reinterpret_cast<const char*>(m_payload.constData()) + 2, m_payload.size() - 2);
        BioLegacySetErrorText(out, literal.constData());
        return true;
    }
    const bool separators = kind == 1 || kind == 3 || kind >= 6;
    const int indexWidth = kind == 3 ? 2 : 1;
    const QVarLengthArray<int, 32> indexes = Indexes();
    QByteArray text;
    for (int i = 0; i < indexes.size(); ++i)
    {
        if (i > 0)
        {
            // The separator before index i sits right after the i-th index's bytes: byte 2i - 1
            // for kind 1, byte 3i - 1 for kind 3. Kinds 0, 2 and 4 always use one space.
            const int spaces = separators ? m_payload[(indexWidth + 1) * i - 1] : 1;
            text.append(spaces, ' ');
        }
        int length = 0;
        const char* characters = store.TokenText(indexes[i], &length);
        if (!characters)
        {
            // An unknown index empties out, so no partial text is returned.
            out.clear();
            return false;
        }
        text.append(characters, length);
    }
    out = text;
    return true;
}

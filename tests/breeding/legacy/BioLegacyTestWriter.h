#pragma once

// A small writer of the older programs' file format, made for the tests from the layout
// the reader expects: it builds fixture files byte by byte, with the checksums fed in
// the order the reader feeds them. Shared by the tests, the fuzz seeds and the
// benchmark.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>

#include <cstring>
#include <vector>

#include "breeding/legacy/reader/BioLegacyDataImport_FieldVal.h"
#include "breeding/legacy/reader/BioLegacyDataImport_StreamReader.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"

class CBioLegacyTestWriter
{
public:
    QByteArray bytes;

    void U8(int value)
    {
        const quint8 b = quint8(value);
        bytes.append(char(b));
        Feed(b);
    }
    void U16(int value)
    {
        const quint8 b0 = quint8(value), b1 = quint8(value >> 8);
        bytes.append(char(b0));
        bytes.append(char(b1));
        Feed(b1);
        Feed(b0);
    }
    void U32(quint32 value)
    {
        quint8 b[4] = {quint8(value), quint8(value >> 8), quint8(value >> 16), quint8(value >> 24)};
        for (quint8 byte : b)
            bytes.append(char(byte));
        for (int i = 3; i >= 0; --i)
            Feed(b[i]);
    }
    void I32(qint32 value) { U32(quint32(value)); }
    // Raw bytes, fed in file order.
    void Raw(const QByteArray& raw)
    {
        bytes.append(raw);
        for (char c : raw)
            Feed(quint8(c));
    }
    void Count(int count)
    {
        if (count < 0xFFFF)
        {
            U16(count);
        }
        else
        {
            U16(0xFFFF);
            U32(quint32(count));
        }
    }
    void String(const QByteArray& text)
    {
        const int n = text.size();
        if (n < 255)
        {
            U8(n);
        }
        else if (n <= 0xFFFD)
        {
            U8(255);
            U16(n);
        }
        else
        {
            U8(255);
            U16(0xFFFF);
            U32(quint32(n));
        }
        Raw(text);
    }
    void StringPairList(const QList<QPair<QByteArray, QByteArray>>& pairs)
    {
        Count(pairs.size());
        for (const auto& pair : pairs)
        {
            String(pair.first);
            String(pair.second);
        }
    }

    void BeginScope()
    {
        m_saved.push_back(m_crc);
        m_crc = 0;
        ++m_depth;
    }
    // Closes the scope and writes its checksum after it, in the enclosing scope.
    void EndScope()
    {
        const quint16 crc = m_crc;
        m_crc = m_saved.back();
        m_saved.pop_back();
        --m_depth;
        U16(crc);
    }

    // Item vector chunk 0xFD01 of items of itemSize bytes, in segments of segmentBytes.
    void ItemVector(int itemSize, const QByteArray& items, bool compact = true, int segmentBytes = 4096)
    {
        const quint32 count = itemSize ? quint32(items.size() / itemSize) : 0;
        const quint32 perSegment = itemSize ? quint32(segmentBytes / itemSize) : 0;
        const quint32 full = perSegment ? count / perSegment : 0;
        const quint32 remainder = perSegment ? count % perSegment : 0;
        const quint32 segments = full + (remainder ? 1 : 0);
        U16(0xFD01);
        U16(0);
        BeginScope();
        U16(compact ? 1 : 0);
        U32(perSegment);
        U32(quint32(itemSize));
        U32(count);
        U32(quint32(segmentBytes));
        U32(full);
        U32(remainder);
        U32(segments);
        Raw(items);
        EndScope();
    }
    void WordVector(const QVector<int>& words)
    {
        QByteArray items;
        for (int w : words)
        {
            items.append(char(w & 0xFF));
            items.append(char((w >> 8) & 0xFF));
        }
        ItemVector(2, items);
    }
    // Record-number list chunk 0xFD09.
    void RecordList(const QVector<qint32>& recNos)
    {
        U16(0xFD09);
        U16(0);
        QByteArray items;
        for (qint32 r : recNos)
            for (int i = 0; i < 4; ++i)
                items.append(char((quint32(r) >> (8 * i)) & 0xFF));
        ItemVector(4, items);
    }
    // Blob chunk 0xFD04.
    void Blob(const QByteArray& content)
    {
        U16(0xFD04);
        U16(0);
        BeginScope();
        U32(quint32(content.size()));
        Raw(content);
        EndScope();
    }
    // Token store chunk 0xFD02: each token's text starts in a cell of its own.
    void TokenStore(const QList<QByteArray>& tokens)
    {
        QVector<int> cells, second;
        QByteArray text;
        for (const QByteArray& token : tokens)
        {
            cells.append(text.size() / 4);
            second.append(cells.size() - 1);
            text.append(char(token.size()));
            text.append(token);
            while (text.size() % 4)
                text.append('\0');
        }
        U16(0xFD02);
        U16(1);
        U16(tokens.size());
        WordVector(cells);
        WordVector(second);
        ItemVector(4, text);
    }
    // Field-number list: version 1, count, numbers, indexed flag.
    void FieldNumList(const QVector<int>& numbers, bool indexed = true)
    {
        U8(1);
        U16(numbers.size());
        for (int n : numbers)
            U16(n);
        U16(indexed ? 1 : 0);
    }
    // Register map record 0x8E over the present record numbers.
    void RegMap(const QVector<int>& present, int cursor = 0)
    {
        int lastWord = -1, highest = -1;
        for (int r : present)
        {
            lastWord = qMax(lastWord, r / 32);
            highest = qMax(highest, r);
        }
        std::vector<quint32> words(size_t(lastWord + 1), 0);
        for (int r : present)
            words[size_t(r / 32)] |= 1u << (r % 32);
        U8(0x8E);
        U8(0);
        BeginScope();
        U32(quint32(present.size()));
        U32(quint32(cursor));
        I32(lastWord);
        I32(highest);
        for (quint32 w : words)
            for (int i = 0; i < 4; ++i)
            {
                const quint8 b = quint8(w >> (8 * i));
                bytes.append(char(b));
                Feed(b);
            }
        EndScope();
    }
    // Cluster chunk 0xFD07 of 32 slots; an empty record gives the slot no prefix.
    void Cluster(const QVector<QByteArray>& records, int version = 0, bool korvaneBytes = false, int width = 2)
    {
        QByteArray content;
        QVector<quint32> offsets;
        for (int s = 0; s < 32; ++s)
        {
            const QByteArray record = s < records.size() ? records[s] : QByteArray();
            offsets.append(quint32(content.size()));
            if (!record.isEmpty())
                content.append(QByteArray(4, '\0'));
            offsets.append(quint32(content.size()));
            content.append(record);
        }
        offsets.append(quint32(content.size()));
        U16(0xFD07);
        U16(version);
        BeginScope();
        U8(width);
        for (quint32 offset : offsets)
        {
            for (int i = 0; i < (1 << width); ++i)
            {
                const quint8 b = quint8(offset >> (8 * i));
                bytes.append(char(b));
                Feed(b);
            }
        }
        if (version == 1 && korvaneBytes)
            Raw(QByteArray(64, '\x5A'));
        EndScope();
        Blob(content);
    }
    // An empty saved filter 0xFD12 with its match flag.
    void EmptyFilter(bool match = false)
    {
        U16(0xFD12);
        U16(0);
        U8(0x8C);
        U8(0);
        U16(0);
        U32(match ? 1 : 0);
    }
    void EmptySortOrder()
    {
        U16(0xFD11);
        U16(0);
        U8(0x87);
        U8(0);
        U16(0);
    }
    // A sort key entry of the kind (3, Ref, nests one Text key).
    void SortKey(int kind)
    {
        U8(0x90);
        U8(0);
        U8(kind);
        if (kind == 0)
            return;
        U8(0x83);
        U8(0);
        U16(7);
        U8(1);
        static const int tags[] = {0, 0x84, 0x86, 0x85, 0x93, 0x91, 0x9D, 0x9A, 0xA2};
        U8(tags[kind]);
        U8(0);
        if (kind == 1)
            U32(5);
        else if (kind == 3)
            SortKey(1);
    }
    // A condition entry of the kind (3, Ref, nests one BOOL condition).
    void Condition(int kind)
    {
        U8(0x8F);
        U8(0);
        U8(kind);
        if (kind == 0)
            return;
        U8(0x88);
        U8(1);
        U16(3);
        U8(0);
        switch (kind)
        {
        case 1:
            U8(0x89);
            U8(1);
            U32(2);
            String("Rex");
            break;
        case 2:
            U8(0x8B);
            U8(0);
            U8(1);
            break;
        case 3:
            U8(0x8A);
            U8(0);
            Condition(2);
            break;
        case 4:
            U8(0x94);
            U8(1);
            U8(2);
            U8(0);
            U8(1);
            U32(1250);
            break;
        case 5:
            U8(0x92);
            U8(1);
            U8(1);
            U8(0);
            U8(1);
            U16(2001);
            U8(4);
            U8(9);
            break;
        case 6:
            U8(0x9E);
            U8(0);
            U8(0);
            U16(600);
            break;
        case 7:
            U8(0x9B);
            U8(0);
            U32(4);
            break;
        case 8:
            U8(0xA3);
            U8(0);
            U8(3);
            U32(17);
            break;
        }
    }
    // A filter holding one condition of every kind.
    void FullFilter()
    {
        U16(0xFD12);
        U16(0);
        U8(0x8C);
        U8(0);
        U16(8);
        for (int kind = 1; kind <= 8; ++kind)
            Condition(kind);
        U32(1);
    }
    void FullSortOrder()
    {
        U16(0xFD11);
        U16(0);
        U8(0x87);
        U8(0);
        U16(8);
        for (int kind = 1; kind <= 8; ++kind)
            SortKey(kind);
    }
    // A field entry chunk 0xFD17.
    void FieldEntry(int fieldNo)
    {
        U16(0xFD17);
        U16(0);
        U32(quint32(fieldNo));
        String("Name");
        String("Title");
    }
    // Bit vector record: format 1, then in a scope the bit count, the growth step, the words.
    void BitVector(const QVector<quint32>& words, quint32 bitCount)
    {
        U8(1);
        BeginScope();
        U32(bitCount);
        U32(128);
        for (quint32 w : words)
            for (int i = 0; i < 4; ++i)
            {
                const quint8 b = quint8(w >> (8 * i));
                bytes.append(char(b));
                Feed(b);
            }
        EndScope();
    }
    // BOOL array record: format 1, the bit count, the bytes, the set-bit count.
    void BOOLArray(const QByteArray& bits, quint32 bitCount, quint32 setCount)
    {
        U8(1);
        U32(bitCount);
        Raw(bits);
        U32(setCount);
    }
    // A property block: a pair list and, from format level 1 on, a flag and a
    // name-number list.
    void PropertyBlock(int formatLevel)
    {
        StringPairList({{"colour", "blue"}});
        if (formatLevel >= 1)
        {
            U16(0);
            Count(1);
            String("width");
            U32(120);
        }
    }

private:
    void Feed(quint8 b)
    {
        if (m_depth > 0)
            m_crc = BioLegacyCrc16Update(m_crc, b);
    }

    quint16 m_crc = 0;
    int m_depth = 0;
    std::vector<quint16> m_saved;
};

// The values of one packed record, by field number.
struct BioLegacyTestRecord
{
    QMap<int, bool> bools;
    QMap<int, QByteArray> texts;
    // Text values given already encoded (a token item, say), written as they are.
    QMap<int, QByteArray> encodedTexts;
    QMap<int, BioLegacyDate> dates;
    QMap<int, int> times;
    QMap<int, qint32> currencies;
    QMap<int, int> refs;
    QMap<int, qint64> ints;
};

// The characters of the six-bit packing.
inline bool BioLegacyTestPackable(const QByteArray& text)
{
    const char* alphabet = BioLegacyPackedTextAlphabet();
    if (text.size() > 126)
        return false;
    for (char c : text)
        if (!std::memchr(alphabet, c, 64))
            return false;
    return true;
}

// One Text value as the packed records store it: six-bit packed when every character
// allows, else raw bytes (with a 32-bit length when longer than 126).
inline QByteArray BioLegacyTestEncodeText(const QByteArray& text, bool allowPacked = true)
{
    QByteArray out;
    if (allowPacked && BioLegacyTestPackable(text))
    {
        const char* alphabet = BioLegacyPackedTextAlphabet();
        out.append(char(text.size() + 1));
        quint32 acc = 0;
        int bits = 0;
        for (char c : text)
        {
            const int code = int(static_cast<const char*>(std::memchr(alphabet, c, 64)) - alphabet);
            acc = (acc << 6) | quint32(code);
            bits += 6;
            while (bits >= 8)
            {
                out.append(char((acc >> (bits - 8)) & 0xFF));
                bits -= 8;
            }
        }
        if (bits > 0)
            out.append(char((acc << (8 - bits)) & 0xFF));
        return out;
    }
    if (text.size() <= 126)
    {
        out.append(char(128 + text.size()));
    }
    else
    {
        out.append(char(255));
        for (int i = 0; i < 4; ++i)
            out.append(char((quint32(text.size()) >> (8 * i)) & 0xFF));
    }
    out.append(text);
    return out;
}

// One Int value in its shortest form.
inline QByteArray BioLegacyTestEncodeInt(qint64 value)
{
    QByteArray out;
    const quint8 sign = value < 0 ? 0x80 : 0;
    const quint64 magnitude = quint64(value < 0 ? -value : value);
    if (magnitude < 32)
    {
        out.append(char(sign | magnitude));
    }
    else if (magnitude < 8192)
    {
        out.append(char(sign | 0x40 | (magnitude & 0x1F)));
        out.append(char(magnitude >> 5));
    }
    else
    {
        out.append(char(sign | 0x60));
        for (int i = 0; i < 4; ++i)
            out.append(char((magnitude >> (8 * i)) & 0xFF));
    }
    return out;
}

// A packed record of the schema's current version holding the given values; fields the
// record does not name are absent. Texts of token-coded fields are written as literal
// token items. Fields of a type list the record names but the
// schema lacks are left out.
// The sections are laid out by the lists given per type (BOOL, Text, Date, TimeOfDay,
// Currency, Ref, Int) for a record of the version.
inline QByteArray BioLegacyTestPackRecordWith(const CBioLegacyDataImport_EntSchema& schema, int version,
                                              const CBioLegacyDataImport_FieldNumList* const (&lists)[7],
                                              const BioLegacyTestRecord& record, bool allowPacked = true)
{
    QByteArray out;
    out.append(char(schema.m_recordTypeByte));
    out.append(char(version));
    const bool flagged = version > schema.m_lastVersionWithoutFlagByte;
    if (flagged)
        out.append(char(lists[6]->IsEmpty() ? 0 : 1));
    auto bitmap = [](const CBioLegacyDataImport_FieldNumList& list, auto has) {
        QByteArray map((list.Count() + 7) / 8, '\0');
        for (int i = 0; i < list.Count(); ++i)
            if (has(list.At(i)))
                map[i / 8] = char(quint8(map[i / 8]) | (0x80 >> (i % 8)));
        return map;
    };
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[0];
        QByteArray codes((2 * list.Count() + 7) / 8, '\0');
        for (int i = 0; i < list.Count(); ++i)
        {
            const auto it = record.bools.constFind(list.At(i));
            const int code = it == record.bools.constEnd() ? 0 : it.value() ? 2 : 1;
            codes[i / 4] = char(quint8(codes[i / 4]) | (code << (6 - 2 * (i % 4))));
        }
        out.append(codes);
    }
    if (!lists[1]->IsEmpty())
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[1];
        out.append(bitmap(list, [&](int f) { return record.texts.contains(f) || record.encodedTexts.contains(f); }));
        for (int f : list.Numbers())
        {
            if (record.encodedTexts.contains(f))
            {
                out.append(record.encodedTexts[f]);
            }
            else if (record.texts.contains(f) && schema.m_tokenStoreFields.IndexOf(f) >= 0)
            {
                // A token-coded field: a literal item, which needs no token store.
                const QByteArray& text = record.texts[f];
                out.append(char(0xA0));
                out.append(char(text.size() & 0xFF));
                out.append(char(text.size() >> 8));
                out.append(text);
            }
            else if (record.texts.contains(f))
            {
                out.append(BioLegacyTestEncodeText(record.texts[f], allowPacked));
            }
        }
    }
    if (!lists[2]->IsEmpty())
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[2];
        out.append(bitmap(list, [&](int f) { return record.dates.contains(f); }));
        for (int f : list.Numbers())
        {
            if (!record.dates.contains(f))
                continue;
            const BioLegacyDate& date = record.dates[f];
            out.append(char(date.year & 0xFF));
            out.append(char(date.year >> 8));
            if (date.year != 0)
            {
                out.append(char(date.day));
                out.append(char(date.month));
            }
        }
    }
    if (!lists[3]->IsEmpty())
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[3];
        out.append(bitmap(list, [&](int f) { return record.times.contains(f); }));
        for (int f : list.Numbers())
        {
            if (!record.times.contains(f))
                continue;
            const int v = record.times[f] + 1;
            out.append(char(v & 0xFF));
            out.append(char(v >> 8));
        }
    }
    if (!lists[4]->IsEmpty())
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[4];
        out.append(bitmap(list, [&](int f) { return record.currencies.contains(f); }));
        for (int f : list.Numbers())
        {
            if (!record.currencies.contains(f))
                continue;
            out.append('\x01');
            for (int i = 0; i < 4; ++i)
                out.append(char((quint32(record.currencies[f]) >> (8 * i)) & 0xFF));
        }
    }
    if (!lists[5]->IsEmpty())
    {
        QVector<bool> bits;
        for (int f : lists[5]->Numbers())
        {
            const bool present = record.refs.contains(f);
            bits.append(present);
            if (present)
                for (int b = 19; b >= 0; --b)
                    bits.append((record.refs[f] >> b) & 1);
        }
        QByteArray section((bits.size() + 7) / 8, '\0');
        for (int i = 0; i < bits.size(); ++i)
            if (bits[i])
                section[i / 8] = char(quint8(section[i / 8]) | (0x80 >> (i % 8)));
        out.append(section);
    }
    if (!lists[6]->IsEmpty())
    {
        const CBioLegacyDataImport_FieldNumList& list = *lists[6];
        out.append(bitmap(list, [&](int f) { return record.ints.contains(f); }));
        for (int f : list.Numbers())
            if (record.ints.contains(f))
                out.append(BioLegacyTestEncodeInt(record.ints[f]));
    }
    return out;
}

inline QByteArray BioLegacyTestPackRecord(const CBioLegacyDataImport_EntSchema& schema, const BioLegacyTestRecord& record,
                                          bool allowPacked = true)
{
    const CBioLegacyDataImport_FieldNumList* const lists[7] = {
        &schema.m_boolFields,     &schema.m_textFields, &schema.m_dateFields, &schema.m_timeOfDayFields,
        &schema.m_currencyFields, &schema.m_refFields,  &schema.m_intFields};
    return BioLegacyTestPackRecordWith(schema, schema.m_currentVersion, lists, record, allowPacked);
}

// A packed record of the entity's kind stored under the version, laid out by the lists
// the entity gives for it.
inline QByteArray BioLegacyTestPackRecordOfVersion(const CBioLegacyDataImport_Ent& ent, int version,
                                                   const BioLegacyTestRecord& record)
{
    const CBioLegacyDataImport_FieldNumList* lists[7];
    for (int type = 0; type < 7; ++type)
        lists[type] = &ent.SectionFields(EBioLegacyDataImport_FieldType(type), version);
    return BioLegacyTestPackRecordWith(*ent.m_schema, version, lists, record);
}

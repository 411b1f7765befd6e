#pragma once

// Whole fixture files of the older programs, written with the test writer: a register
// chunk, the register document and the document header around them, for any edition.
// The records are packed from the schemas the edition builds, so the fixtures follow
// the schemas whatever fields they hold.

#include <QMap>

#include "BioLegacyTestWriter.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/reader/BioLegacyEditionFlags.h"

struct BioLegacyTestRegister
{
    // Record number -> packed record.
    QMap<int, QByteArray> records;
    BioLegacyStringPairList properties;
    // Token-coded field -> its tokens.
    QMap<int, QList<QByteArray>> tokenStores;
    // One saved index and two saved searches with a filter and a sort order of every kind.
    bool savedViews = false;
};

struct BioLegacyTestFileOptions
{
    QByteArray edition = "generic";
    int docVersion = 12;
    int regDocVersion = 6;
    // -1: the highest the edition accepts (6 with multi-tagging, else 5).
    int regVersion = -1;
    int clusterVersion = 1;
    // By kind; kinds the edition has and the map lacks are written empty.
    QMap<int, BioLegacyTestRegister> registers;
};

inline bool BioLegacyTestFlag(const char* name)
{
    return BioLegacyEditionFlag(QLatin1String(name));
}

// A field number as a file of the current edition stores it: editions without showings
// wrote the numbers from 157 on three lower.
inline int BioLegacyTestFileFieldNo(int fieldNo)
{
    return fieldNo >= 157 && !BioLegacyTestFlag("HAS_SHOWINGS") ? fieldNo - 3 : fieldNo;
}

inline QVector<int> BioLegacyTestFileFieldNos(const QVector<int>& fieldNos)
{
    QVector<int> stored;
    for (int fieldNo : fieldNos)
        stored.append(BioLegacyTestFileFieldNo(fieldNo));
    return stored;
}

// Sets the edition flags and builds the schemas as the document load does.
inline void BioLegacyTestUseEdition(const QByteArray& edition)
{
    BioLegacyFillEditionFlags(edition);
    BioLegacyBuildEditionSchemas();
}

inline void BioLegacyTestWriteSavedIndex(CBioLegacyTestWriter& w, int version)
{
    const bool tagging = BioLegacyTestFlag("HAS_TAGGING");
    const bool multiTagging = BioLegacyTestFlag("HAS_MULTITAGGING");
    w.U8(0x8D);
    w.U8(version);
    w.RecordList({3, 5, 8});
    w.BeginScope();
    w.U16(0);
    w.FullSortOrder();
    w.FullFilter();
    for (int i = 0; i < (version >= 1 ? 3 : 2); ++i)
        w.String("view");
    if (version >= 3)
    {
        w.U32(2);
        w.FieldEntry(2);
        w.FieldEntry(0);
    }
    else
    {
        w.FieldNumList({2, 3});
    }
    w.U32(0);
    w.U32(0);
    if (tagging)
    {
        w.U16(1);
        if (!(multiTagging && version >= 4))
        {
            w.U32(0);
            w.BitVector({0x5u, 0x1u}, 33);
        }
    }
    w.U16(0);
    w.U16(4);
    w.ItemVector(4, QByteArray(12, '\x01'));
    w.U32(0);
    w.U16(0);
    if (version >= 2)
        w.U32(0);
    w.EndScope();
}

inline void BioLegacyTestWriteSavedSearch(CBioLegacyTestWriter& w, int version)
{
    w.U16(version);
    w.String("Young stock");
    w.FullFilter();
    w.FullSortOrder();
    if (version == 1)
    {
        w.U32(1);
        w.FieldEntry(4);
    }
    else
    {
        w.FieldNumList({4});
    }
}

inline void BioLegacyTestWriteRegister(CBioLegacyTestWriter& w, int kind, const BioLegacyTestRegister& reg,
                                       int version, int clusterVersion, int formatLevel)
{
    const bool tagging = BioLegacyTestFlag("HAS_TAGGING");
    const bool multiTagging = BioLegacyTestFlag("HAS_MULTITAGGING");
    w.U16(0xFD05);
    w.U16(version);
    w.U32(0);
    const QVector<int> present = reg.records.keys().toVector();
    w.RegMap(present, present.isEmpty() ? 0 : present.last() + 1);
    if (tagging && multiTagging && version >= 6)
    {
        w.ItemVector(4, QByteArray(8, '\0'));
        w.U32(0);
        w.U8(1);
        w.U32(0);
        w.U8(0);
        w.RegMap({});
        w.U8(0xA7);
        w.U8(0);
        w.U32(1);
        w.U8(0xA6);
        w.U8(0);
        w.String("Show team");
        w.U32(1);
        w.U8(1);
        w.U32(0xFF0000);
        w.U8(0);
    }
    else if (tagging)
    {
        w.RegMap({});
    }
    int lastWord = -1;
    for (int r : present)
        lastWord = qMax(lastWord, r / 32);
    for (int k = 0; k <= lastWord; ++k)
    {
        QVector<QByteArray> slotRecords(32);
        bool any = false;
        for (int s = 0; s < 32; ++s)
        {
            const auto it = reg.records.constFind(32 * k + s);
            if (it != reg.records.constEnd())
            {
                slotRecords[s] = it.value();
                any = true;
            }
        }
        if (!any)
            continue;
        w.U32(quint32(k));
        w.Cluster(slotRecords, clusterVersion, BioLegacyTestFlag("HAS_KORVANE_DATA"));
    }
    w.U16(reg.savedViews ? 1 : 0);
    if (reg.savedViews)
        BioLegacyTestWriteSavedIndex(w, multiTagging ? 4 : 3);
    w.StringPairList(reg.properties);
    if (reg.savedViews)
        w.FullFilter();
    else
        w.EmptyFilter();
    w.Condition(0);
    if (version >= 3)
    {
        w.U32(reg.savedViews ? 1 : 0);
        if (reg.savedViews)
            BioLegacyTestWriteSavedSearch(w, 1);
        if (tagging)
        {
            w.U32(reg.savedViews ? 1 : 0);
            if (reg.savedViews)
                BioLegacyTestWriteSavedSearch(w, 0);
        }
    }
    w.FieldNumList(BioLegacyTestFileFieldNos(reg.tokenStores.keys().toVector()));
    for (const QList<QByteArray>& tokens : reg.tokenStores)
        w.TokenStore(tokens);
    if (version >= 5)
        w.U8(1);
    if (version == 0)
    {
        for (int i = 0; i < 5; ++i)
            w.PropertyBlock(formatLevel);
    }
    else
    {
        w.U16(1);
        w.PropertyBlock(formatLevel);
    }
    if (version >= 2)
        w.StringPairList({{"sorted", "name"}});
    if (version >= 4)
    {
        w.U8(0xA4);
        w.U8(0);
        w.BeginScope();
        w.EndScope();
        if (kind == 1)
        {
            w.U8(0xA5);
            w.U8(0);
            if (BioLegacyTestFlag("HAS_ANIMALS_COI"))
            {
                w.BeginScope();
                w.RecordList({1, 2});
                w.RecordList({});
                if (BioLegacyTestFlag("HAS_ANIMAL_INBREEDINGLOCK"))
                    w.BOOLArray(QByteArray("\x05\x01", 2), 12, 3);
                w.EndScope();
            }
        }
    }
}

// A whole file; the edition flags and schemas are left set for its edition.
inline QByteArray BioLegacyTestFile(const BioLegacyTestFileOptions& options)
{
    BioLegacyTestUseEdition(options.edition);
    const bool kestrova = BioLegacyTestFlag("APP_KV");
    const int lastKind = kestrova ? (BioLegacyTestFlag("HAS_SHOWINGS") ? 8 : 7) : 1;
    const int formatLevel = options.docVersion > 1 ? 1 : 0;
    const int regVersion = options.regVersion >= 0 ? options.regVersion : BioLegacyTestFlag("HAS_MULTITAGGING") ? 6 : 5;

    CBioLegacyTestWriter w;
    w.U16(0xFD13);
    w.U16(options.docVersion);
    w.String(options.edition);
    if (options.docVersion != 0)
        w.U32(7);
    if (kestrova)
    {
        w.U16(0);
        w.U8(1);
        w.U32(3);
        w.U8(0);
        w.String("Elderhay Kennels");
    }
    if (kestrova && options.docVersion > 1)
    {
        w.U8(1);
        w.U8(0);
    }
    if (options.docVersion > 2)
        w.String("Owner");
    if (options.docVersion > 3)
    {
        w.U8(1);
        w.StringPairList({{"lastview", "pedigree"}});
    }
    if (BioLegacyTestFlag("HAS_KVRECTANCUSERHIGHLIGHT") && options.docVersion > 11)
    {
        w.U32(1);
        w.U16(2);
        w.String("Champions");
        w.U32(0xFF);
        w.U32(0);
        w.String("gold");
        w.U32(1);
        w.U16(0);
        w.FullFilter();
        w.U16(0);
        w.U32(1);
        w.U32(2);
        w.U32(3);
    }

    const int v = options.regDocVersion;
    w.U16(0xFD0C);
    w.U16(v);
    if (v >= 6)
        w.U8(1);
    if (v == 0)
    {
        for (int i = 0; i < (kestrova ? 9 : 0); ++i)
            w.PropertyBlock(formatLevel);
    }
    else
    {
        w.U16(2);
        w.PropertyBlock(formatLevel);
        w.PropertyBlock(formatLevel);
    }
    if (BioLegacyTestFlag("HAS_KORVANE_DATA") && v >= 5)
    {
        w.U8(0);
        w.U8(0);
        for (int i = 0; i < 2; ++i)
        {
            w.U8(1);
            w.U32(3);
            w.Raw("abc");
        }
    }
    for (int kind = 0; kind <= lastKind; ++kind)
        BioLegacyTestWriteRegister(w, kind, options.registers.value(kind), regVersion, options.clusterVersion,
                                   formatLevel);
    if (BioLegacyTestFlag("HAS_AUTOCOMPLETION"))
    {
        w.Count(2);
        w.String("Bramble");
        w.String("Lark");
    }
    if (v >= 3)
        w.U32(0);
    if (v >= 4)
        w.StringPairList({{"version", "4.2"}});
    return w.bytes;
}

// The values of test record n of a kind: one value of every type the schema has,
// varied with n (texts packed and raw, dates with and without day, negative numbers).
inline BioLegacyTestRecord BioLegacyTestRecordValues(const CBioLegacyDataImport_EntSchema& schema, int n)
{
    BioLegacyTestRecord record;
    const QVector<int>& texts = schema.m_textFields.Numbers();
    if (texts.size() > 0)
        record.texts[texts[0]] = "Animal " + QByteArray::number(n);
    if (texts.size() > 1 && n % 2)
        record.texts[texts[1]] = "Zo\xEB's {\\b} line\r\nnext";
    if (texts.size() > 2 && n % 3 == 0)
        record.texts[texts[2]] = QByteArray(130, char('a' + n % 26));
    if (!schema.m_boolFields.IsEmpty())
        record.bools[schema.m_boolFields.At(n % schema.m_boolFields.Count())] = n % 2 == 0;
    if (!schema.m_dateFields.IsEmpty())
        record.dates[schema.m_dateFields.At(0)] = BioLegacyDate{1990 + n % 30, 1 + n % 12, n % 5 ? 1 + n % 28 : 0};
    if (!schema.m_timeOfDayFields.IsEmpty() && n % 4 == 1)
        record.times[schema.m_timeOfDayFields.At(0)] = (n * 37) % 1440;
    if (!schema.m_currencyFields.IsEmpty() && n % 3 == 1)
        record.currencies[schema.m_currencyFields.At(0)] = (n % 100) << 24 | (n * 11);
    if (!schema.m_refFields.IsEmpty() && n > 0)
        record.refs[schema.m_refFields.At(0)] = n - 1;
    if (!schema.m_intFields.IsEmpty())
        record.ints[schema.m_intFields.At(0)] = n % 2 ? -qint64(n) * 1000 : n;
    return record;
}

// A Kestrova "generic" file with animals (record numbers 0 .. animals - 1, but for a
// gap of one empty cluster after the first) and contacts, saved views, properties and
// every optional block the edition has.
inline QByteArray BioLegacyTestKestrovaFile(int animals, int contacts, QByteArray edition = "generic")
{
    BioLegacyTestUseEdition(edition);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    BioLegacyTestRegister& animalReg = options.registers[1];
    const CBioLegacyDataImport_EntSchema& animalSchema = *BioLegacyEntSchemaOfKind(1);
    for (int n = 0; n < animals; ++n)
    {
        const int recNo = n < 32 ? n : n + 32;
        animalReg.records[recNo] = BioLegacyTestPackRecord(animalSchema, BioLegacyTestRecordValues(animalSchema, n));
    }
    animalReg.properties = {{"User Text 1", "Breeder"}, {"User Date 1", "Vaccinated"}};
    animalReg.savedViews = true;
    BioLegacyTestRegister& contactReg = options.registers[0];
    const CBioLegacyDataImport_EntSchema& contactSchema = *BioLegacyEntSchemaOfKind(0);
    for (int n = 0; n < contacts; ++n)
        contactReg.records[n] = BioLegacyTestPackRecord(contactSchema, BioLegacyTestRecordValues(contactSchema, n));
    return BioLegacyTestFile(options);
}

// A minimal Lothmere file: version 12, contacts and animals, three animals and no
// contacts.
inline QByteArray BioLegacyTestLothmereFile()
{
    BioLegacyTestUseEdition("lmgeneric");
    BioLegacyTestFileOptions options;
    options.edition = "lmgeneric";
    options.regVersion = 4;
    options.regDocVersion = 4;
    options.clusterVersion = 0;
    const CBioLegacyDataImport_EntSchema& animalSchema = *BioLegacyEntSchemaOfKind(1);
    for (int n = 0; n < 3; ++n)
        options.registers[1].records[n] =
            BioLegacyTestPackRecord(animalSchema, BioLegacyTestRecordValues(animalSchema, n));
    return BioLegacyTestFile(options);
}

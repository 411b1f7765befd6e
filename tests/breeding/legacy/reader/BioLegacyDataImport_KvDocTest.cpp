// Whole files of the older programs: a minimal Lothmere file and a Kestrova "generic"
// file with animals and contacts load and give back their records; the header's items
// by version and edition; the register document; and every truncation and byte flip of
// the fixtures ends in the one refusal, never in a crash, a hang or a huge allocation.
#include "support/VorlinTest.h"

#include <QBuffer>
#include <QTextCodec>

#include "../BioLegacyTestDevices.h"
#include "../BioLegacyTestFiles.h"
#include "breeding/legacy/reader/BioLegacyDataImport_Cluster.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_AnimalRegTransientState.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextWriter.h"

// Each slot builds or takes a fixture from the test file helpers, loads it through LoadFile and
// checks what the document gives back. An empty string from LoadFile means the file loaded, and
// every failure must equal g_refused.
class CBioLegacyDataImport_KvDocTest : public QObject
{
    Q_OBJECT
private slots:
    void lothmereFile();
    void kestrovaFile();
    void recordsComeBackWithTheirValues_data();
    void recordsComeBackWithTheirValues();
    void dump();
    void headers_data();
    void headers();
    void refusedBeforeTheEditionKeepsTheFlags();
    void registerDocument_data();
    void registerDocument();
    void schemaOfKind();
    void sequentialDevice();
    void everyTruncationIsRefused_data();
    void everyTruncationIsRefused();
    void everyByteFlipIsHandled_data();
    void everyByteFlipIsHandled();

private:
    // Loads from an in-memory QBuffer over a private copy. The buffer and the copy are gone once
    // Load returns, so every check made afterwards relies on LoadFile having read all it needs
    // during the call.
    static QString Load(const QByteArray& bytes, CBioLegacyDataImport_KvDoc& doc)
    {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return doc.LoadFile(&buffer);
    }
};

namespace
{
// The one message every refused load is compared against; any other text for malformed input fails
// the test.
const QString g_refused = QStringLiteral("invalid/unrecognized file format");

// Every record of every register parsed and every stored field read both ways.
int WalkEverything(CBioLegacyDataImport_KvDoc& doc)
{
    int records = 0;
    for (int kind = 0; kind < doc.RegCount(); ++kind)
    {
        CBioLegacyDataImport_Reg* reg = doc.GetReg(kind);
        const CBioLegacyDataImport_RegMap& map = reg->Map();
        // NextPresent(r + 1) moves past the record just visited, and the loop ends when the map
        // reports NoRecord.
        for (int r = map.NextPresent(0); r != CBioLegacyDataImport_RegMap::NoRecord; r = map.NextPresent(r + 1))
        {
            ++records;
            // GetFieldValue hands back a new value the caller owns, so each one is deleted at
            // once. This reads every stored field without building the entity.
            for (int fieldNo : reg->Schema()->m_storedFields.Numbers())
                delete reg->GetFieldValue(r, fieldNo);
            // GetEnt parses the whole record and keeps the entity in the register's cache. A null
            // result, as for an absent record, skips the second read.
            if (CBioLegacyDataImport_Ent* ent = reg->GetEnt(r))
                for (int fieldNo : reg->Schema()->m_storedFields.Numbers())
                    ent->GetFieldVal(fieldNo);
            // Trimming every 1000 records keeps a large fixture from holding every parsed entity;
            // the trimCache test shows a cache of exactly 20000 is left as it is.
            if (records % 1000 == 0)
                reg->TrimCache();
        }
    }
    // The total of present records across all registers; for example, 40 animals plus 5 contacts
    // gives the 45 expected from the Kestrova fixture.
    return records;
}

// Dumps one register as UTF-8 with LF line ends and no BOM, so the dump test can split on '\n' and
// compare literal strings with no leading mark.
QString DumpOf(CBioLegacyDataImport_Reg& reg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnTextEncoding encoding;
    encoding.charset = QStringLiteral("UTF-8");
    encoding.lineEndings = QStringLiteral("LF");
    encoding.fBom = false;
    CCmnTextWriter writer;
    writer.Open(encoding, &buffer);
    reg.Dump(writer);
    // The bytes are decoded only after Close, once the writer is done with the buffer.
    writer.Close();
    return QString::fromUtf8(bytes);
}
}

void CBioLegacyDataImport_KvDocTest::lothmereFile()
{
    const QByteArray bytes = BioLegacyTestLothmereFile();
    CBioLegacyDataImport_KvDoc doc;
    // An empty string is success.
    QCOMPARE(Load(bytes, doc), QString());
    QCOMPARE(doc.EditionName(), QByteArray("lmgeneric"));
    QCOMPARE(doc.RegCount(), 2);
    QCOMPARE(doc.m_defaultPropertyBlockCount, 0);
    // Edition flags are process-wide and are not held by the document; loading this file must have
    // set APP_LM.
    QVERIFY(BioLegacyEditionFlag(QStringLiteral("APP_LM")));
    QCOMPARE(doc.GetReg(1)->Kind(), 1);
    // Registers are numbered by kind from 0 to RegCount() - 1, so kind 2 is past the end and gives
    // null.
    QVERIFY(!doc.GetReg(2));
    // The animal register, kind 1, carries the animal-specific transient state.
    QVERIFY(dynamic_cast<CBioLegacyDataImport_AnimalRegTransientState*>(doc.GetReg(1)->TransientState()));
    QCOMPARE(WalkEverything(doc), 3);
    // The Lothmere header has no Kestrova record.
    QCOMPARE(doc.Header().m_bytes, QByteArray());
}

void CBioLegacyDataImport_KvDocTest::kestrovaFile()
{
    // 40 animals in kind 1 and 5 contacts in kind 0, as recordsComeBackWithTheirValues counts
    // them.
    const QByteArray bytes = BioLegacyTestKestrovaFile(40, 5);
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(Load(bytes, doc), QString());
    QCOMPARE(doc.RegCount(), 8);
    QCOMPARE(doc.m_defaultPropertyBlockCount, 9);
    QCOMPARE(doc.Header().m_bytes, QByteArray("Elderhay Kennels"));
    QCOMPARE(doc.Header().m_number, 3);
    CBioLegacyDataImport_Reg* animals = doc.GetReg(1);
    QCOMPARE(animals->PropertyPairs().value(0).second, QByteArray("Breeder"));
    CBioLegacyDataImport_RegMap& map = animals->Map();
    QCOMPARE(map.PresentCount(), 40);
    // The fixture numbers the animals 0 to 31 and then 64 to 71. With 32 slots to a cluster, no
    // record falls in cluster 1 (records 32 to 63), so Cluster(1) is null.
    QVERIFY(!animals->Cluster(1));
    // 40 + 5 records.
    QCOMPARE(WalkEverything(doc), 45);
    // A dog file has showings.
    CBioLegacyDataImport_KvDoc dog;
    QCOMPARE(Load(BioLegacyTestKestrovaFile(3, 1, "dog"), dog), QString());
    // The dog edition adds one register to the generic eight.
    QCOMPARE(dog.RegCount(), 9);
}

void CBioLegacyDataImport_KvDocTest::recordsComeBackWithTheirValues_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::newRow("generic") << QByteArray("generic");
    QTest::newRow("lmcat") << QByteArray("lmcat");
}

void CBioLegacyDataImport_KvDocTest::recordsComeBackWithTheirValues()
{
    QFETCH(QByteArray, edition);
    const QByteArray bytes = BioLegacyTestKestrovaFile(40, 5, edition);
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(Load(bytes, doc), QString());
    for (int kind : {0, 1})
    {
        CBioLegacyDataImport_Reg* reg = doc.GetReg(kind);
        const CBioLegacyDataImport_EntSchema& schema = *reg->Schema();
        // Kind 1 holds 40 animals and kind 0 holds 5 contacts.
        const int records = kind == 1 ? 40 : 5;
        for (int n = 0; n < records; ++n)
        {
            // Animals past the first 32 sit 32 numbers higher, which leaves cluster 1 empty; for
            // example, n = 35 is record 67.
            const int recNo = kind == 1 && n >= 32 ? n + 32 : n;
            // Expected values depend on the schema and the fixture index n, not on the record
            // number.
            const BioLegacyTestRecord expected = BioLegacyTestRecordValues(schema, n);
            CBioLegacyDataImport_Ent* ent = reg->GetEnt(recNo);
            QVERIFY(ent);
            QVERIFY(!ent->IsRefused());
            for (int fieldNo : schema.m_storedFields.Numbers())
            {
                // PeekFieldVal reads from the entity GetEnt already parsed, while GetFieldValue
                // decodes the field afresh into a value this scope owns. Both paths must agree on
                // null and on content.
                const CBioLegacyDataImport_FieldVal* parsed = ent->PeekFieldVal(fieldNo);
                std::unique_ptr<CBioLegacyDataImport_FieldVal> extracted(reg->GetFieldValue(recNo, fieldNo));
                QVERIFY(extracted);
                // A field counts as present when the fixture set it under any of the typed maps;
                // every other stored field must read back as null by both paths.
                const bool present = expected.texts.contains(fieldNo) || expected.bools.contains(fieldNo) ||
                                     expected.dates.contains(fieldNo) || expected.times.contains(fieldNo) ||
                                     expected.currencies.contains(fieldNo) || expected.refs.contains(fieldNo) ||
                                     expected.ints.contains(fieldNo);
                QCOMPARE(!extracted->m_null, present);
                QCOMPARE(parsed && !parsed->m_null, present);
                if (!present)
                    continue;
                // The type comes from the extracted value. Text and Int compare both values; the
                // other types compare only the value from the parsed entity.
                switch (extracted->FieldType())
                {
                case EBioLegacyDataImport_FieldType::Text:
                    QCOMPARE(static_cast<const CBioLegacyDataImport_TextFieldVal*>(parsed)->m_text,
                             expected.texts[fieldNo]);
                    QCOMPARE(static_cast<CBioLegacyDataImport_TextFieldVal&>(*extracted).m_text,
                             expected.texts[fieldNo]);
                    break;
                case EBioLegacyDataImport_FieldType::BOOL:
                    QCOMPARE(static_cast<const CBioLegacyDataImport_BOOLFieldVal*>(parsed)->m_value,
                             expected.bools[fieldNo]);
                    break;
                case EBioLegacyDataImport_FieldType::Date:
                {
                    const BioLegacyDate& date = static_cast<const CBioLegacyDataImport_DateFieldVal*>(parsed)->m_date;
                    const BioLegacyDate& want = expected.dates[fieldNo];
                    QCOMPARE((QList<int>{date.year, date.month, date.day}), (QList<int>{want.year, want.month, want.day}));
                    break;
                }
                case EBioLegacyDataImport_FieldType::TimeOfDay:
                    QCOMPARE(static_cast<const CBioLegacyDataImport_TimeOfDayFieldVal*>(parsed)->m_minutes,
                             expected.times[fieldNo]);
                    break;
                case EBioLegacyDataImport_FieldType::Currency:
                    QCOMPARE(static_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(parsed)->m_amount.value,
                             expected.currencies[fieldNo]);
                    break;
                case EBioLegacyDataImport_FieldType::Ref:
                    QCOMPARE(static_cast<const CBioLegacyDataImport_RefFieldVal*>(parsed)->m_recNo,
                             expected.refs[fieldNo]);
                    break;
                case EBioLegacyDataImport_FieldType::Int:
                    QCOMPARE(qint64(static_cast<const CBioLegacyDataImport_IntFieldVal*>(parsed)->m_value),
                             expected.ints[fieldNo]);
                    QCOMPARE(qint64(static_cast<CBioLegacyDataImport_IntFieldVal&>(*extracted).m_value),
                             expected.ints[fieldNo]);
                    break;
                }
            }
        }
    }
}

void CBioLegacyDataImport_KvDocTest::dump()
{
    CBioLegacyDataImport_KvDoc doc;
    // Two animals and no contacts keep the dump short.
    QCOMPARE(Load(BioLegacyTestKestrovaFile(2, 0), doc), QString());
    const QString text = DumpOf(*doc.GetReg(1));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The dump opens with a rule of 86 dashes and the register kind, then gives each record as ENT
    // with its number zero-padded to seven digits.
    QCOMPARE(lines.value(0), QString(86, QLatin1Char('-')));
    QCOMPARE(lines.value(1), QStringLiteral("REG 1"));
    QCOMPARE(lines.value(2), QStringLiteral("ENT 0000000"));
    QVERIFY(text.contains(QStringLiteral("ENT 0000001")));
    const CBioLegacyDataImport_EntSchema& schema = *BioLegacyEntSchemaOfKind(1);
    // Each field check runs only when the kind 1 schema has fields of that type, so the test holds
    // for whatever layout the schema has.
    if (schema.m_textFields.Count() > 1)
    {
        // Record 1's second text, decoded from Windows-1252, escapes kept, CR LF made LF.
        QVERIFY(text.contains(QStringLiteral(" FLD %1 TEXT 'Zoë's {\\b} line\nnext'")
                                  .arg(schema.m_textFields.At(1))));
    }
    if (!schema.m_dateFields.IsEmpty())
        QVERIFY(text.contains(QStringLiteral(" FLD %1 DATE 1991-02-02").arg(schema.m_dateFields.At(0))));
    if (!schema.m_intFields.IsEmpty())
        QVERIFY(text.contains(QStringLiteral(" FLD %1 INT -1000").arg(schema.m_intFields.At(0))));
}

void CBioLegacyDataImport_KvDocTest::headers_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ok");
    // Header versions 0 to 4, 11 and 12 load for both the Kestrova and the Lothmere dog edition.
    for (int version : {0, 1, 2, 3, 4, 11, 12})
    {
        QTest::addRow("dog, version %d", version) << QByteArray("dog") << version << true;
        QTest::addRow("lmdog, version %d", version) << QByteArray("lmdog") << version << true;
    }
    // Version 13 is past the accepted range, and the capitalised edition name "Cat" is refused.
    QTest::newRow("version 13") << QByteArray("dog") << 13 << false;
    QTest::newRow("Cat") << QByteArray("Cat") << 12 << false;
}

void CBioLegacyDataImport_KvDocTest::headers()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, version);
    QFETCH(bool, ok);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    options.docVersion = version;
    options.registers[1].records[0] = QByteArray();
    const QByteArray bytes = BioLegacyTestFile(options);
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(Load(bytes, doc), ok ? QString() : g_refused);
}

void CBioLegacyDataImport_KvDocTest::refusedBeforeTheEditionKeepsTheFlags()
{
    // Sets the process-wide flags for the rabbit edition and remembers their generation, so the
    // test can show that a refused load leaves them alone.
    QVERIFY(BioLegacyFillEditionFlags("rabbit"));
    const int generation = BioLegacyEditionFlagsGeneration();
    CBioLegacyTestWriter w;
    // A signature, header version 13 and an edition name. The version is refused before the
    // edition is applied, so the generation and HAS_RABBIT_SPECIFICS must stay as they were.
    w.U16(0xFD13);
    w.U16(13);
    w.String("dog");
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(Load(w.bytes, doc), g_refused);
    QCOMPARE(BioLegacyEditionFlagsGeneration(), generation);
    QVERIFY(BioLegacyEditionFlag(QStringLiteral("HAS_RABBIT_SPECIFICS")));
    CBioLegacyDataImport_KvDoc other;
    // Input that stops after four bytes, and empty input, give the same refusal as a bad version.
    QCOMPARE(Load(QByteArray("\x14\xFD\x00\x00", 4), other), g_refused);
    QCOMPARE(Load(QByteArray(), other), g_refused);

    // A header record of version 1.
    BioLegacyTestFileOptions options;
    options.edition = "cat";
    QByteArray bytes = BioLegacyTestFile(options);
    const int at = 4 + 4 + 4; // signature, version, "cat" with its length, the uint32
    QCOMPARE(bytes.at(at), '\0');
    // Changes the header record's version byte from 0 to 1, which the reader refuses.
    bytes[at] = 1;
    CBioLegacyDataImport_KvDoc cat;
    QCOMPARE(Load(bytes, cat), g_refused);
}

void CBioLegacyDataImport_KvDocTest::registerDocument_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("ok");
    // Register document versions 0 to 6 load in both families, and version 7 is refused.
    for (int version = 0; version <= 7; ++version)
    {
        QTest::addRow("Kestrova, version %d", version) << QByteArray("hamster") << version << (version <= 6);
        QTest::addRow("Lothmere, version %d", version) << QByteArray("lmcat") << version << (version <= 6);
    }
}

void CBioLegacyDataImport_KvDocTest::registerDocument()
{
    QFETCH(QByteArray, edition);
    QFETCH(int, version);
    QFETCH(bool, ok);
    BioLegacyTestFileOptions options;
    options.edition = edition;
    options.regDocVersion = version;
    const QByteArray bytes = BioLegacyTestFile(options);
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(Load(bytes, doc), ok ? QString() : g_refused);
}

void CBioLegacyDataImport_KvDocTest::schemaOfKind()
{
    // Kinds outside 0 to 8 fall back to the kind 0 schema, yet BioLegacyNewEntOfKind gives null
    // for them.
    QCOMPARE(BioLegacyEntSchemaOfKind(9), BioLegacyEntSchemaOfKind(0));
    QCOMPARE(BioLegacyEntSchemaOfKind(-1), BioLegacyEntSchemaOfKind(0));
    QVERIFY(BioLegacyEntSchemaOfKind(8) != BioLegacyEntSchemaOfKind(0));
    for (int kind = 0; kind <= 8; ++kind)
    {
        std::unique_ptr<CBioLegacyDataImport_Ent> ent(BioLegacyNewEntOfKind(kind));
        QCOMPARE(ent->m_schema, BioLegacyEntSchemaOfKind(kind));
        // A new entity is not yet in any register, so its record number is -1.
        QCOMPARE(ent->m_recNo, -1);
    }
    QVERIFY(!BioLegacyNewEntOfKind(9));
    QVERIFY(!BioLegacyNewEntOfKind(-1));
}

void CBioLegacyDataImport_KvDocTest::sequentialDevice()
{
    const QByteArray bytes = BioLegacyTestKestrovaFile(40, 5);
    // The same fixture read through CBioLegacyTrickleDevice instead of a QBuffer must give the
    // same 45 records.
    CBioLegacyTrickleDevice device(bytes, 7);
    CBioLegacyDataImport_KvDoc doc;
    QCOMPARE(doc.LoadFile(&device), QString());
    QCOMPARE(WalkEverything(doc), 45);
}

namespace
{
// The fixtures of the walks, cut into ranges of offsets so that no one test function
// runs for long.
void WalkRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const QByteArray lothmere = BioLegacyTestLothmereFile();
    // A smaller Kestrova file, with 8 animals and 3 contacts, keeps the number of loads per offset
    // small.
    const QByteArray kestrova = BioLegacyTestKestrovaFile(8, 3);
    for (const auto& fixture : {qMakePair(QByteArray("Lothmere"), lothmere), qMakePair(QByteArray("Kestrova"), kestrova)})
    {
        // Rows cover [from, to); for example, a 2500-byte fixture gives 0 to 999, 1000 to 1999 and
        // 2000 to 2499.
        const int step = 1000;
        for (int from = 0; from < fixture.second.size(); from += step)
        {
            const int to = qMin(from + step, fixture.second.size());
            QTest::addRow("%s, %d to %d", fixture.first.constData(), from, to - 1) << fixture.second << from << to;
        }
    }
}
}

void CBioLegacyDataImport_KvDocTest::everyTruncationIsRefused_data()
{
    WalkRows();
}

void CBioLegacyDataImport_KvDocTest::everyTruncationIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, from);
    QFETCH(int, to);
    // Sizes run from 'from' up to 'to' - 1, and 'to' never passes the fixture size. Each input is
    // therefore a strict prefix, size 0 included, and must be refused.
    for (int size = from; size < to; ++size)
    {
        CBioLegacyDataImport_KvDoc doc;
        QCOMPARE(Load(bytes.left(size), doc), g_refused);
    }
}

void CBioLegacyDataImport_KvDocTest::everyByteFlipIsHandled_data()
{
    WalkRows();
}

void CBioLegacyDataImport_KvDocTest::everyByteFlipIsHandled()
{
    // A flip in a checked place is refused; one in a text the reader only skips may
    // still load, and then every record must still read.
    QFETCH(QByteArray, bytes);
    QFETCH(int, from);
    QFETCH(int, to);
    int refused = 0;
    for (int at = from; at < to; ++at)
    {
        QByteArray flipped = bytes;
        // Every bit of one byte is inverted.
        flipped[at] = char(~flipped[at]);
        CBioLegacyDataImport_KvDoc doc;
        const QString result = Load(flipped, doc);
        if (result.isEmpty())
        {
            // A flip the reader accepted must still leave every record readable without a crash;
            // the count of records is not checked.
            WalkEverything(doc);
        }
        else
        {
            QCOMPARE(result, g_refused);
            ++refused;
        }
    }
    // Each row of up to 1000 offsets must hold at least one refused flip.
    QVERIFY(refused > 0);
}

VORLIN_TEST_MAIN(CBioLegacyDataImport_KvDocTest)
#include "BioLegacyDataImport_KvDocTest.moc"

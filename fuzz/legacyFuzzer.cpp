// The older programs' data files, chosen by the first byte's lowest bit:
//  0: a whole file, as the import opens it. It is either refused with the one message
//     or loads; then every record of every register reads both ways, parsed whole and
//     one field at a time, and the two readings agree wherever the record parsed; the
//     register dump writes.
//  1: one packed record (the second byte picks the version rule), read both ways against
//     a kind with fields of every type, a token-coded Text field and older versions: the
//     checksums of a file keep most mutations away from the records, so they get
//     mutations of their own here.
#include "FuzzSupport.h"
#include "LegacyFuzzKind.h"

#include <QBuffer>

#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_EntSchema.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextWriter.h"
#include "tests/breeding/legacy/BioLegacyTestFiles.h"

namespace
{
// The value's content as text; "null" for a value without content, "none" for none.
QByteArray Describe(const CBioLegacyDataImport_FieldVal* value)
{
    if (!value || value->m_null)
        return "null";
    switch (value->FieldType())
    {
    case EBioLegacyDataImport_FieldType::BOOL:
        return static_cast<const CBioLegacyDataImport_BOOLFieldVal*>(value)->m_value ? "true" : "false";
    case EBioLegacyDataImport_FieldType::Text:
        return "t" + static_cast<const CBioLegacyDataImport_TextFieldVal*>(value)->m_text;
    case EBioLegacyDataImport_FieldType::Date:
    {
        const BioLegacyDate& d = static_cast<const CBioLegacyDataImport_DateFieldVal*>(value)->m_date;
        return QByteArray::number(d.year) + "-" + QByteArray::number(d.month) + "-" + QByteArray::number(d.day);
    }
    case EBioLegacyDataImport_FieldType::TimeOfDay:
        return QByteArray::number(static_cast<const CBioLegacyDataImport_TimeOfDayFieldVal*>(value)->m_minutes);
    case EBioLegacyDataImport_FieldType::Currency:
        return QByteArray::number(static_cast<const CBioLegacyDataImport_CurrencyFieldVal*>(value)->m_amount.value);
    case EBioLegacyDataImport_FieldType::Ref:
        return "r" + QByteArray::number(static_cast<const CBioLegacyDataImport_RefFieldVal*>(value)->m_recNo);
    case EBioLegacyDataImport_FieldType::Int:
        return QByteArray::number(static_cast<const CBioLegacyDataImport_IntFieldVal*>(value)->m_value);
    }
    return QByteArray();
}

struct RecordKind
{
    CBioLegacyDataImport_EntSchema schema;
    CBioLegacyDataImport_RegDoc doc;
    CBioLegacyDataImport_Reg reg;
    RecordKind()
    {
        BioLegacyFillEditionFlags("lmgeneric");
        LegacyFuzzBuildSchema(schema);
        reg.AttachToDoc(&doc, &schema);
        // The register's token store, loaded from a register chunk that holds only it.
        CBioLegacyTestWriter w;
        w.U16(0xFD05);
        w.U16(0);
        w.U32(0);
        w.RegMap({});
        w.U16(0);
        w.StringPairList({});
        w.EmptyFilter();
        w.Condition(0);
        w.FieldNumList({5});
        w.TokenStore(LegacyFuzzTokens());
        for (int i = 0; i < 5; ++i)
            w.PropertyBlock(0);
        QBuffer buffer(&w.bytes);
        buffer.open(QIODevice::ReadOnly);
        CBioLegacyDataImport_StreamReader reader(&buffer);
        FUZZ_CHECK(reg.Load(reader));
    }
};

int ReadRecord(const QByteArray& record)
{
    static RecordKind* kind = new RecordKind; // lives for the whole run
    CLegacyFuzzEnt ent(&kind->schema);
    const uchar* bytes = reinterpret_cast<const uchar*>(record.constData());
    const quint32 size = quint32(record.size());
    const bool ok = ent.ParsePackedRecord(&kind->reg, bytes, size, 0, size);
    FUZZ_CHECK(ok != ent.IsRefused());
    for (int fieldNo : kind->schema.m_storedFields.Numbers())
    {
        CBioLegacyDataImport_FieldVal* extracted = ent.ExtractFieldVal(&kind->reg, bytes, size, 0, size, fieldNo);
        if (ok)
            FUZZ_CHECK(Describe(extracted) == Describe(ent.PeekFieldVal(fieldNo)));
        delete extracted;
    }
    return 0;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1)
        return ReadRecord(FuzzBytes(data + 1, size - 1));
    QByteArray bytes = FuzzBytes(data + 1, size - 1);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_KvDoc doc;
    const QString result = doc.LoadFile(&buffer);
    if (!result.isEmpty())
    {
        FUZZ_CHECK(result == QLatin1String("invalid/unrecognized file format"));
        return 0;
    }
    int visited = 0;
    for (int kind = 0; kind < doc.RegCount(); ++kind)
    {
        CBioLegacyDataImport_Reg* reg = doc.GetReg(kind);
        FUZZ_CHECK(reg && reg->Kind() == kind);
        const QVector<int> fields = reg->Schema()->m_storedFields.Numbers();
        const CBioLegacyDataImport_RegMap& map = reg->Map();
        for (int r = map.NextPresent(0); r != CBioLegacyDataImport_RegMap::NoRecord && visited < 5000;
             r = map.NextPresent(r + 1))
        {
            CBioLegacyDataImport_Ent* ent = reg->GetEnt(r);
            FUZZ_CHECK(ent && ent->m_recNo == r && reg->PeekEnt(r) == ent);
            for (int fieldNo : fields)
            {
                CBioLegacyDataImport_FieldVal* extracted = reg->GetFieldValue(r, fieldNo);
                if (!ent->IsRefused())
                    FUZZ_CHECK(Describe(extracted) == Describe(ent->PeekFieldVal(fieldNo)));
                delete extracted;
            }
            if (++visited % 1000 == 0)
                reg->TrimCache();
        }
    }
    if (bytes.size() < 4096)
    {
        QByteArray text;
        QBuffer out(&text);
        out.open(QIODevice::WriteOnly);
        CCmnTextEncoding encoding;
        encoding.charset = QStringLiteral("UTF-8");
        CCmnTextWriter writer;
        FUZZ_CHECK(writer.Open(encoding, &out).isEmpty());
        for (int kind = 0; kind < doc.RegCount(); ++kind)
            doc.GetReg(kind)->Dump(writer);
    }
    return 0;
}

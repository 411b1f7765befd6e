// The field metadata of a register at breeder scale: 100,000 animals with 10 Text
// fields, each offering the texts already entered in a private drop-down, three of
// them also feeding one shared list. A file load fills the register and rebuilds
// the metadata once; the drop-down lists merge their queued texts when first read.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstring>
#include <ctime>

#include "common/register/CmnReg.h"
#include "bench/BenchSupport.h"

namespace
{
class CBenchRecord : public CCmnRegRecord
{
public:
    explicit CBenchRecord(CCmnReg* reg)
        : CCmnRegRecord(reg)
    {
    }
    const QString& Name() const override { return m_name; }

    QString m_name;
};

class CBenchReg : public CCmnReg
{
public:
    CBenchReg()
    {
        CCmnRegFieldsSettings settings;
        CCmnRegUserFieldList users;
        for (int id = 1; id <= FieldCount; ++id) {
            CCmnRegFieldConf conf; // a Text field with its private drop-down list
            if (id <= 3) {
                conf.SetOption(RegFieldOpt_UsesSharedLookupList, true);
                conf.strSharedLookupList = QStringLiteral("Breeders");
            }
            users.Add(QStringLiteral("Field %1").arg(id), CCmnRegUserField(id, conf, CCmnRegFieldContexts()));
        }
        settings.SetUserFields(users);
        SetFieldsSettings(settings, false);
    }
    CCmnRegRecord* NewRecord() override { return new CBenchRecord(this); }

    static const int FieldCount = 10;
};

// Texts as breeders' data has them: a few fields with a small set of repeated
// values (colours, breeders, countries), others nearly unique (registration
// numbers, microchips), some with accents.
QString Value(int field, int i)
{
    static const char* const words[] = {"Sable", "Ébène", "Blue Merle", "Tricolour", "Red", "Brindle", "Fawn"};
    switch (field % 4) {
    case 0:
        return QString::fromUtf8(words[(i * field) % 7]);
    case 1:
        return QStringLiteral("Kennel %1").arg((i * 13 + field) % 500);
    case 2:
        return QStringLiteral("REG-%1/%2").arg((i * 7919) % 1000003).arg(field);
    default:
        return i % 5 ? QStringLiteral("Note %1 of field %2").arg(i).arg(field) : QString();
    }
}

// Processor time of this process, which other programs running at the same time
// disturb less than the wall clock.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    QTextStream out(stdout);

    CBenchReg reg;
    for (int i = 1; i <= count; ++i) {
        QSharedPointer<CCmnRegRecord> record(reg.NewRecord());
        for (int field = 1; field <= CBenchReg::FieldCount; ++field) {
            const QString text = Value(field, i);
            if (!text.isEmpty())
                record->SetValue(field, CmnDataType_String, text);
        }
        reg.AddRecord(record, false);
    }

    // The rebuild empties everything first, so it is run a few times and the best
    // run reported, as the others carry the freeing of the previous lists.
    const int runs = smoke ? 1 : 3;
    double rebuildMs = 0;
    double rebuildCpuMs = 0;
    double mergeMs = 0;
    double mergeCpuMs = 0;
    int entries = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        double cpu = CpuMs();
        reg.RebuildMetadata();
        const double wall = BenchMs(timer);
        const double cpuUsed = CpuMs() - cpu;

        timer.restart();
        cpu = CpuMs();
        entries = 0;
        const CCmnRegMetadata& metadata = reg.Metadata();
        for (const CCmnRegFieldMetadata& field : metadata.fields)
            entries += field.PrivateList().Values().Count();
        for (const CCmnRegMetadataItem& list : metadata.lists)
            entries += list.Values().Count();
        if (run == 0 || wall < rebuildMs) {
            rebuildMs = wall;
            rebuildCpuMs = cpuUsed;
            mergeMs = BenchMs(timer);
            mergeCpuMs = CpuMs() - cpu;
        }
    }

    out << "full metadata rebuild of " << count << " records with " << CBenchReg::FieldCount << " fields: "
        << rebuildMs << " ms (" << rebuildCpuMs << " ms processor time); first read of the drop-down lists, merging "
        << "their queues into " << entries << " entries: " << mergeMs << " ms (" << mergeCpuMs << " ms)\n";
    return entries > 0 ? 0 : 1;
}

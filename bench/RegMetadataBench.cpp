// The field metadata of a register at breeder scale: 100,000 animals with 10 Text
// fields, each offering the texts already entered in a private drop-down, three of
// them also feeding one shared list. A file load fills the register and rebuilds
// the metadata once; the drop-down lists merge their queued texts when first read.
//
// The baseline, in the same run: the toolkit making the same distinct sorted lists
// from the same texts, already gathered per field, in one call each
// (QStringList::removeDuplicates, then sort, case-insensitive, without the accent-
// folded keys the program sorts by). The rebuild also gathers the texts from the
// records and builds those keys, which the baseline does not.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstring>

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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    QTextStream out(stdout);

    out << BenchConditions() << "\n";
    CBenchReg reg;
    // The same texts per field, and those of the fields feeding the shared list, for
    // the baseline.
    QVector<QStringList> texts(CBenchReg::FieldCount + 1);
    for (int i = 1; i <= count; ++i) {
        QSharedPointer<CCmnRegRecord> record(reg.NewRecord());
        for (int field = 1; field <= CBenchReg::FieldCount; ++field) {
            const QString text = Value(field, i);
            if (!text.isEmpty()) {
                record->SetValue(field, CmnDataType_String, text);
                texts[field].append(text);
                if (field <= 3)
                    texts[0].append(text);
            }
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
        double cpu = BenchCpuMs();
        reg.RebuildMetadata();
        const double wall = BenchMs(timer);
        const double cpuUsed = BenchCpuMs() - cpu;

        timer.restart();
        cpu = BenchCpuMs();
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
            mergeCpuMs = BenchCpuMs() - cpu;
        }
    }

    double baselineMs = 0;
    double baselineCpuMs = 0;
    int baselineEntries = 0;
    for (int run = 0; run < runs; ++run) {
        QVector<QStringList> lists = texts; // copies share the texts; the lists detach below
        QElapsedTimer timer;
        timer.start();
        const double cpu = BenchCpuMs();
        baselineEntries = 0;
        for (QStringList& list : lists) {
            list.removeDuplicates();
            list.sort(Qt::CaseInsensitive);
            baselineEntries += list.size();
        }
        const double wall = BenchMs(timer);
        if (run == 0 || wall < baselineMs) {
            baselineMs = wall;
            baselineCpuMs = BenchCpuMs() - cpu;
        }
    }

    out << "full metadata rebuild of " << count << " records with " << CBenchReg::FieldCount << " fields: "
        << rebuildMs << " ms (" << rebuildCpuMs << " ms processor time); first read of the drop-down lists, merging "
        << "their queues into " << entries << " entries: " << mergeMs << " ms (" << mergeCpuMs << " ms)\n";
    out << "the toolkit's distinct sorted lists of the same texts (removeDuplicates and sort, " << baselineEntries
        << " entries): " << baselineMs << " ms (" << baselineCpuMs << " ms); rebuild and first read / toolkit: "
        << (rebuildMs + mergeMs) / baselineMs << " x wall, " << (rebuildCpuMs + mergeCpuMs) / baselineCpuMs
        << " x processor (best of " << runs << ")\n";
    return entries > 0 ? 0 : 1;
}

// Opening and saving data files of 10,000, 100,000 and 500,000 animals (15 generations
// of sires and dams, 10 user fields, no photos), beside zlib alone inflating and
// deflating the same bytes, and the peak memory of the process.
//
//     bench_document            the three sizes
//     bench_document 250000     sizes of one's own
//     bench_document --smoke    one small size, as CTest runs it
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstring>

#include <zlib.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "bench/BenchSupport.h"

namespace
{
constexpr int kGenerations = 15;
constexpr int kUserFields = 10;

// The peak resident memory of the process so far, in MB.
double PeakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Ten user fields: six texts, two dates, two more texts holding numbers.
CDocumentSettingsBundle BundleWithUserFields()
{
    CDocumentSettingsBundle bundle;
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    for (int id = 1; id <= kUserFields; ++id)
    {
        CCmnRegFieldConf conf;
        if (id == 4 || id == 8)
            conf.nType = CmnRegFieldType_Date;
        fields.Add(QStringLiteral("Field %1").arg(id), CCmnRegUserField(id, conf, CCmnRegFieldContexts(2, 0)));
    }
    bundle.fieldsSettings.SetUserFields(fields);
    return bundle;
}

// Animals in 15 generations of equal size; from the second generation on each has a
// sire and a dam from the generation before, drawn at random.
void FillRegister(CBioReg& reg, int count)
{
    QRandomGenerator random(15);
    const int perGeneration = qMax(2, count / kGenerations);
    QVector<int> males;
    QVector<int> females;
    QVector<int> nextMales;
    QVector<int> nextFemales;
    const int firstDay = CCmnDate::DayNumberOf(ECmnCalendar::Gregorian, 1, 1, 1990);
    for (int i = 0; i < count; ++i)
    {
        const int generation = i / perGeneration;
        if (i % perGeneration == 0 && i > 0)
        {
            males = nextMales;
            females = nextFemales;
            nextMales.clear();
            nextFemales.clear();
        }
        const int recNo = reg.AddNewRecord(QStringLiteral("Kennel %1 Animal %2").arg(i % 97).arg(i), false);
        CBioRegRecord* animal = reg.Animal(recNo);
        const int sex = 1 + (i % 2);
        animal->SetSex(sex);
        (sex == 1 ? nextMales : nextFemales).append(recNo);
        if (generation > 0 && !males.isEmpty() && !females.isEmpty())
        {
            animal->SetSire(males.at(int(random.bounded(males.size()))));
            animal->SetDam(females.at(int(random.bounded(females.size()))));
        }
        const int born = firstDay + generation * 700 + int(random.bounded(365));
        animal->SetValue(BioRegField_DateOfBirth, CmnDataType_Date,
                         QVariant::fromValue(CCmnDate::FromDayNumbers(born, born, ECmnCalendar::Gregorian)));
        if (i % 10 == 0)
            animal->SetValue(BioRegField_Title, CmnDataType_String, QStringLiteral("CH."));
        for (int id = 1; id <= kUserFields; ++id)
        {
            if (id == 4 || id == 8)
                animal->SetValue(id, CmnDataType_Date,
                                 QVariant::fromValue(CCmnDate::FromDayNumbers(born + id, born + id,
                                                                              ECmnCalendar::Gregorian)));
            else
                animal->SetValue(id, CmnDataType_String, QStringLiteral("Value %1 of field %2").arg(i % 500).arg(id));
        }
    }
    reg.MarkChildrenIndexStale();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
}

QByteArray Save(CDocument& doc, const QHash<QString, QByteArray>& sections, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer, 6, 65500);
    compressor.open(QIODevice::WriteOnly);
    *error = doc.Save(nullptr, QStringLiteral("bench.vor"), &compressor, sections);
    return bytes;
}

QString Open(const QByteArray& file, CDocument& doc, CDocumentSettingsBundle& bundle)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer, 6, 65500);
    compressor.open(QIODevice::ReadOnly);
    QHash<QString, QByteArray> sections;
    const QString error = doc.Load(nullptr, nullptr, nullptr, QStringLiteral("bench.vor"), &compressor, &sections);
    if (error.isEmpty())
        LoadDocumentSections(bundle, sections);
    return error;
}

QByteArray Inflate(const QByteArray& packed)
{
    z_stream zs = {};
    inflateInit(&zs);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    QByteArray out;
    static char chunk[1 << 16];
    int result = Z_OK;
    do
    {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof(chunk);
        result = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk, int(sizeof(chunk) - zs.avail_out));
    } while (result == Z_OK);
    inflateEnd(&zs);
    return out;
}

QByteArray Deflate(const QByteArray& plain)
{
    QByteArray out(int(compressBound(uLong(plain.size()))), '\0');
    uLongf size = uLongf(out.size());
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
              uLong(plain.size()), 6);
    out.resize(int(size));
    return out;
}

bool Run(int count, QTextStream& out)
{
    QByteArray file;
    QHash<QString, QByteArray> sections;
    {
        CDocument source;
        const CDocumentSettingsBundle bundle = BundleWithUserFields();
        source.ApplySettings(nullptr, bundle, true);
        QElapsedTimer timer;
        timer.start();
        FillRegister(*source.Register(), count);
        const double fillMs = BenchMs(timer);
        sections = SaveDocumentSections(bundle);

        QString error;
        timer.start();
        file = Save(source, sections, &error);
        const double saveMs = BenchMs(timer);
        if (!error.isEmpty())
        {
            out << "save failed: " << error << "\n";
            return false;
        }
        out << count << " animals: generated in " << fillMs << " ms; saved in " << saveMs << " ms ("
            << file.size() / 1024 << " KB)\n";
    }

    QElapsedTimer timer;
    CDocument doc;
    CDocumentSettingsBundle bundle;
    timer.start();
    const QString error = Open(file, doc, bundle);
    const double openMs = BenchMs(timer);
    if (!error.isEmpty() || doc.Register()->RecordCount() != count)
    {
        out << "open failed: " << error << "\n";
        return false;
    }

    const double peakMb = PeakMemoryMb();
    timer.start();
    const QByteArray plain = Inflate(file);
    const double inflateMs = BenchMs(timer);
    timer.start();
    const QByteArray packed = Deflate(plain);
    const double deflateMs = BenchMs(timer);
    out << "  opened in " << openMs << " ms; zlib alone inflates in " << inflateMs << " ms (open "
        << (inflateMs > 0 ? openMs / inflateMs : 0) << " x) and deflates in " << deflateMs << " ms ("
        << plain.size() / 1024 << " KB of content); peak memory so far " << peakMb << " MB\n";
    out.flush();
    return packed.size() > 0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CmnRegisterDateMetaType();
    QList<int> sizes = {10000, 100000, 500000};
    if (argc > 1 && std::strcmp(argv[1], "--smoke") == 0)
    {
        sizes = {1000};
    }
    else if (argc > 1)
    {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.append(QByteArray(argv[i]).toInt());
    }
    QTextStream out(stdout);
    bool ok = true;
    for (int count : qAsConst(sizes))
        ok = Run(count, out) && ok;
    CBioTerminologySettings::DestroyGlobal();
    return ok ? 0 : 1;
}

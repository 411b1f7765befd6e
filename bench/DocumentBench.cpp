// Opening and saving data files at breeder scale, each beside zlib doing the same
// work on the same bytes in one go: inflating the whole file in one call into a
// buffer of the content's size, and compressing the content at level 6 in one call
// (compress2). Saving compresses on as many threads as the program uses (one for each
// processor this process may run on, at most 8: run under taskset to see fewer) and,
// for comparison, on one; the three are run in turn, the same number of times, and
// each is printed with the time that passed and the processor time it took (on a
// machine busy with other work the processor time is the steadier figure). Every save
// is checked to give the same bytes, and the file's size is compared with
// compress2's. The saves are timed into memory; what a save does besides compressing
// is shown on its own: the content written to a device that keeps nothing, the content
// compressed in blocks on one thread, and the finished file written and flushed to the
// disk as the program saves it (a temporary file, fsync, a rename over the previous
// file), beside the same bytes written to a new file and flushed in one go.
//
// The register is the one breeders keep: animals in 15 generations of sires and
// dams, each with a name, sex, date of birth and (one in ten) a title, no photos;
// with --fields, that many user fields besides (texts, every fourth a date).
//
// Opening is what the program does with a file before it shows it: read the file
// through the decompressing device, take the settings sections and apply them to the
// register. Every open runs in a fresh process of this program (--open FILE), as
// when the program starts with a file; the peak memory printed is the opening
// process's own, its high-water mark read in that process after the open (VmHWM,
// which unlike getrusage's leaves out this benchmark's pages the child held until
// its exec). Each figure is measured several times and printed as min / median.
//
//     bench_document                        10,000, 100,000 and 1,000,000 animals,
//                                           then 100,000 with 10 user fields
//     bench_document [--fields N] [--runs R] SIZE ...
//     bench_document --smoke                one small size, as CTest runs it
//
// For profiling one open on its own:
//     bench_document --write FILE [--fields N] SIZE   writes the file of that size
//     bench_document --open FILE                      opens it once
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"
#include "app/document/DocumentSettingsBundle.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/text/CmnParallel.h"
#include "common/text/CmnSafeSave.h"
#include "bench/BenchSupport.h"

namespace
{
constexpr int kGenerations = 15;

// The process's resident memory now, in MB (the peak so far is BenchPeakKb's).
double ResidentMemoryMb()
{
    return BenchStatusKb("VmRSS:") / 1024.0;
}

// The time this machine takes to give a process that much new memory: allocated and
// each page written once, as an open writes the memory of the register it builds.
double NewMemoryMs(double mb)
{
    const size_t bytes = size_t(qMax(0.0, mb) * 1024 * 1024);
    QElapsedTimer timer;
    timer.start();
    char* memory = static_cast<char*>(std::malloc(bytes));
    if (!memory)
        return -1;
    for (size_t i = 0; i < bytes; i += 4096)
        memory[i] = char(i);
    const double ms = BenchMs(timer);
    volatile char keep = memory[bytes / 2];
    Q_UNUSED(keep);
    std::free(memory);
    return ms;
}

bool IsDateField(int id)
{
    return id % 4 == 0;
}

CDocumentSettingsBundle BundleWithUserFields(int userFields)
{
    CDocumentSettingsBundle bundle;
    CCmnRegUserFieldList fields = bundle.fieldsSettings.UserFields();
    for (int id = 1; id <= userFields; ++id)
    {
        CCmnRegFieldConf conf;
        if (IsDateField(id))
            conf.nType = CmnRegFieldType_Date;
        fields.Add(QStringLiteral("Field %1").arg(id), CCmnRegUserField(id, conf, CCmnRegFieldContexts(2, 0)));
    }
    bundle.fieldsSettings.SetUserFields(fields);
    return bundle;
}

// Animals in 15 generations of equal size; from the second generation on each has a
// sire and a dam from the generation before, drawn at random.
void FillRegister(CBioReg& reg, int count, int userFields)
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
        for (int id = 1; id <= userFields; ++id)
        {
            if (IsDateField(id))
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

// Takes every byte and keeps none.
class CDiscardDevice : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

// Saves as the program does, compressing on that many threads (0: as many as the
// program uses, CmnParallelThreads).
QByteArray Save(CDocument& doc, const QHash<QString, QByteArray>& sections, QString* error, int threads = 0)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CCmnIOCompressor compressor(&buffer, 6, 65500);
        compressor.SetThreadCount(threads);
        compressor.open(QIODevice::WriteOnly);
        *error = doc.Save(nullptr, QStringLiteral("bench.vor"), &compressor, sections);
    }
    return bytes;
}

// The work of one open, in a process of its own: what the program does with a file
// before it shows it. Prints "OPENED <total ms> <read ms> <peak MB> <records> <new
// memory MB> <ms to touch as much new memory> <processor ms>".
int OpenInThisProcess(const QString& path)
{
    QTextStream out(stdout);
    const double residentBefore = ResidentMemoryMb();
    const double cpuBefore = BenchCpuMs();
    QElapsedTimer timer;
    timer.start();
    CDocument doc;
    CDocumentSettingsBundle bundle;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        out << "cannot open " << path << "\n";
        return 1;
    }
    QHash<QString, QByteArray> sections;
    QString error;
    {
        CCmnIOCompressor compressor(&file, 6, 65500);
        compressor.open(QIODevice::ReadOnly);
        error = doc.Load(nullptr, nullptr, nullptr, path, &compressor, &sections);
    }
    const double readMs = BenchMs(timer);
    if (!error.isEmpty())
    {
        out << "open failed: " << error << "\n";
        return 1;
    }
    LoadDocumentSections(bundle, sections);
    doc.ApplySettings(nullptr, bundle, true);
    const double totalMs = BenchMs(timer);
    const double cpuMs = BenchCpuMs() - cpuBefore;
    const double peak = BenchPeakKb() / 1024.0;
    const double newMemory = peak - residentBefore;
    out << "OPENED " << totalMs << ' ' << readMs << ' ' << peak << ' ' << doc.Register()->RecordCount() << ' '
        << newMemory << ' ' << NewMemoryMs(newMemory) << ' ' << cpuMs << "\n";
    return 0;
}

// The file of a register of count animals, as the program saves it.
QByteArray MakeFile(CDocument& source, QHash<QString, QByteArray>& sections, int count, int userFields,
                    QTextStream& out)
{
    const CDocumentSettingsBundle bundle = BundleWithUserFields(userFields);
    source.ApplySettings(nullptr, bundle, true);
    FillRegister(*source.Register(), count, userFields);
    sections = SaveDocumentSections(bundle);
    QString error;
    const QByteArray file = Save(source, sections, &error);
    if (!error.isEmpty())
    {
        out << "save failed: " << error << "\n";
        return QByteArray();
    }
    return file;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QTextStream& out)
{
    QFile stored(path);
    if (!stored.open(QIODevice::WriteOnly) || stored.write(bytes) != bytes.size())
    {
        out << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

// The finished file written to the disk as the program saves it (a temporary file
// flushed with fsync, the previous file kept as a backup until one rename puts the new
// one in its place); an empty text on success.
QString SaveToDisk(const QString& path, const QByteArray& bytes)
{
    return CmnSafeSave(path, [&bytes](QIODevice& device) {
               return device.write(bytes) == bytes.size() ? QString() : device.errorString();
           })
        .error;
}

// The bytes written to a new file and flushed to the disk in one go: the least a save
// of them to the disk takes.
bool WriteAndSync(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.flush() &&
           ::fsync(target.handle()) == 0;
}

bool Run(int count, int userFields, int runs, const QString& folder, QTextStream& out)
{
    CDocument source;
    QHash<QString, QByteArray> sections;
    QByteArray file = MakeFile(source, sections, count, userFields, out);
    if (file.isEmpty())
        return false;
    // Every timed save to the disk replaces a file, as saving an open file does.
    const QString savedPath = folder + QStringLiteral("/saved-%1-%2.vor").arg(count).arg(userFields);
    const QString syncedPath = folder + QStringLiteral("/synced-%1-%2.vor").arg(count).arg(userFields);
    if (!WriteFile(savedPath, file, out))
        return false;

    // The content, for the one-shot baselines.
    QByteArray plain;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::ReadOnly);
        CCmnIOCompressor compressor(&buffer, 6, 65500);
        compressor.open(QIODevice::ReadOnly);
        plain = compressor.readAll();
    }
    // Saving on as many threads as the program uses, on one, and compress2, in turn.
    SBenchFigures save;
    SBenchFigures saveCpu;
    SBenchFigures saveOne;
    SBenchFigures saveOneCpu;
    SBenchFigures inflate;
    SBenchFigures deflate;
    SBenchFigures deflateCpu;
    SBenchFigures write;
    SBenchFigures writeCpu;
    SBenchFigures blocks;
    SBenchFigures ceiling;
    SBenchFigures ceilingCpu;
    SBenchFigures disk;
    SBenchFigures diskCpu;
    SBenchFigures diskOnce;
    SBenchFigures diskOnceCpu;
    int oneShotSize = 0;
    {
        QByteArray into(plain.size(), '\0');
        QByteArray packed(int(compressBound(uLong(plain.size()))), '\0');
        for (int run = 0; run < runs; ++run)
        {
            // Each goes first in every other run, so that neither gains from the order.
            const int order[2] = {run % 2, 1 - run % 2};
            for (int threads : order)
            {
                QString error;
                QElapsedTimer timer;
                const double cpu = BenchCpuMs();
                timer.start();
                const QByteArray again = Save(source, sections, &error, threads);
                (threads ? saveOne : save).Add(BenchMs(timer));
                (threads ? saveOneCpu : saveCpu).Add(BenchCpuMs() - cpu);
                if (!error.isEmpty() || again != file)
                {
                    out << "save on " << threads << " threads failed or gave other bytes: " << error << "\n";
                    return false;
                }
            }
            // What the saves above, timed into memory, leave out: the file written and
            // flushed to the disk, and the same bytes to a new file in one go.
            {
                QElapsedTimer timer;
                double cpu = BenchCpuMs();
                timer.start();
                const QString error = SaveToDisk(savedPath, file);
                disk.Add(BenchMs(timer));
                diskCpu.Add(BenchCpuMs() - cpu);
                if (!error.isEmpty())
                {
                    out << "saving to " << savedPath << " failed: " << error << "\n";
                    return false;
                }
                cpu = BenchCpuMs();
                timer.start();
                if (!WriteAndSync(syncedPath, file))
                {
                    out << "cannot write and flush " << syncedPath << "\n";
                    return false;
                }
                diskOnce.Add(BenchMs(timer));
                diskOnceCpu.Add(BenchCpuMs() - cpu);
            }
            // The content alone, written to a device that keeps nothing: the work of a
            // save that is not compression, which no compressor saves.
            {
                CDiscardDevice nowhere;
                nowhere.open(QIODevice::WriteOnly);
                QElapsedTimer timer;
                const double cpu = BenchCpuMs();
                timer.start();
                source.Save(nullptr, QStringLiteral("bench.vor"), &nowhere, sections);
                write.Add(BenchMs(timer));
                writeCpu.Add(BenchCpuMs() - cpu);
            }
            // The compression alone: the content in one write, in blocks on one thread.
            {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QElapsedTimer timer;
                timer.start();
                CCmnIOCompressor compressor(&buffer, 6, 65500);
                compressor.SetThreadCount(1);
                compressor.open(QIODevice::WriteOnly);
                compressor.write(plain);
                compressor.close();
                blocks.Add(BenchMs(timer));
            }
            // What the machine gives to that many threads at this moment: compress2 of
            // an equal share of the content on each, all at once, joined by nothing.
            // No compressor that writes one stream on that many threads is faster.
            {
                const int threads = CmnParallelThreads();
                QElapsedTimer timer;
                const double cpu = BenchCpuMs();
                timer.start();
                std::vector<std::thread> workers;
                for (int part = 0; part < threads; ++part)
                {
                    workers.emplace_back([&plain, part, threads] {
                        const qint64 begin = qint64(plain.size()) * part / threads;
                        const qint64 end = qint64(plain.size()) * (part + 1) / threads;
                        QByteArray out(int(compressBound(uLong(end - begin))), Qt::Uninitialized);
                        uLongf size = uLongf(out.size());
                        compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                                  reinterpret_cast<const Bytef*>(plain.constData() + begin), uLong(end - begin), 6);
                    });
                }
                for (std::thread& worker : workers)
                    worker.join();
                ceiling.Add(BenchMs(timer));
                ceilingCpu.Add(BenchCpuMs() - cpu);
            }
            QElapsedTimer timer;
            double cpu = BenchCpuMs();
            timer.start();
            uLongf packedSize = uLongf(packed.size());
            compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                      reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size()), 6);
            deflate.Add(BenchMs(timer));
            deflateCpu.Add(BenchCpuMs() - cpu);
            oneShotSize = int(packedSize);

            timer.start();
            uLongf size = uLongf(into.size());
            const int result = uncompress(reinterpret_cast<Bytef*>(into.data()), &size,
                                          reinterpret_cast<const Bytef*>(file.constData()), uLong(file.size()));
            inflate.Add(BenchMs(timer));
            if (result != Z_OK || int(size) != plain.size() || into != plain)
            {
                out << "zlib inflate failed\n";
                return false;
            }
        }
    }

    {
        QFile saved(savedPath);
        if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != file)
        {
            out << "the file saved to the disk is not the file saved into memory\n";
            return false;
        }
    }
    QFile::remove(savedPath);
    QFile::remove(syncedPath);

    const QString path = folder + QStringLiteral("/bench-%1-%2.vor").arg(count).arg(userFields);
    if (!WriteFile(path, file, out))
        return false;
    SBenchFigures open;
    SBenchFigures openCpu;
    SBenchFigures read;
    SBenchFigures peak;
    SBenchFigures newMemory;
    SBenchFigures touch;
    for (int run = 0; run < runs; ++run)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), path});
        child.waitForFinished(-1);
        const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || words.size() != 8 || words.at(0) != "OPENED" || words.at(4).toInt() != count)
        {
            out << "open failed: " << words.join(' ') << "\n";
            return false;
        }
        open.Add(words.at(1).toDouble());
        read.Add(words.at(2).toDouble());
        peak.Add(words.at(3).toDouble());
        newMemory.Add(words.at(5).toDouble());
        touch.Add(words.at(6).toDouble());
        openCpu.Add(words.at(7).toDouble());
    }
    QFile::remove(path);

    out << count << " animals, " << userFields << " user fields: " << file.size() / 1024 << " KB file, "
        << plain.size() / 1024 << " KB content; min / median of " << runs << " runs\n";
    out << "  open " << BenchMinMedian(open) << ", processor " << BenchMinMedian(openCpu) << " (reading the file "
        << BenchMinMedian(read) << "); zlib inflates in one go in " << BenchMinMedian(inflate) << "; open / inflate "
        << BenchRatio(open, inflate) << "; peak memory of the opening process " << QString::number(peak.Max(), 'f', 0)
        << " MB\n";
    // Every open builds its register in memory the process did not have before; how
    // long the machine takes to hand out that much is part of every open's time.
    out << "  the open took " << QString::number(newMemory.Max(), 'f', 0)
        << " MB of new memory, which this machine takes " << BenchMinMedian(touch) << " to hand out\n";
    const QString threads = BenchThreads(CmnParallelThreads());
    out << "  save into memory (the disk's part is the next line) on " << threads << " (as the program saves) "
        << BenchMinMedian(save) << ", processor " << BenchMinMedian(saveCpu) << "; on 1 thread "
        << BenchMinMedian(saveOne) << ", processor " << BenchMinMedian(saveOneCpu)
        << "\n  writing and flushing the file to the disk as the program saves it (a temporary file, fsync, a "
           "rename over the previous file), besides the save above: "
        << BenchMinMedian(disk) << ", processor " << BenchMinMedian(diskCpu)
        << "; the same bytes to a new file and fsync in one go " << BenchMinMedian(diskOnce) << ", processor "
        << BenchMinMedian(diskOnceCpu) << " (the program's / this: " << BenchRatio(disk, diskOnce) << ")"
        << "\n  writing the content alone, to a device that keeps nothing, "
        << BenchMinMedian(write) << ", processor " << BenchMinMedian(writeCpu)
        << "\n  compressing the content alone in blocks on 1 thread, given in one write, " << BenchMinMedian(blocks)
        << "\n  zlib compresses in one go (compress2, level 6) in " << BenchMinMedian(deflate) << ", processor "
        << BenchMinMedian(deflateCpu) << "\n  compress2 of an equal share of the content on each of " << threads
        << " at once, the most this machine gives that many threads now, "
        << BenchMinMedian(ceiling) << ", processor " << BenchMinMedian(ceilingCpu) << " (compress2 / this: "
        << BenchRatio(deflate, ceiling) << ")\n  save / compress2: on " << threads << " "
        << BenchRatio(save, deflate) << ", on 1 thread " << BenchRatio(saveOne, deflate)
        << "; the blocks alone on 1 thread " << BenchRatio(blocks, deflate) << "; the file is "
        << QString::number(double(file.size()) / qMax(1, oneShotSize), 'f', 4) << " times compress2's size ("
        << file.size() << " / " << oneShotSize << " bytes), the same bytes on 1 thread and on " << threads << "\n";
    out.flush();
    return true;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CmnRegisterDateMetaType();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("--open"))
    {
        const int result = OpenInThisProcess(args.at(1));
        CBioTerminologySettings::DestroyGlobal();
        return result;
    }

    struct SRun
    {
        int count;
        int userFields;
    };
    QTextStream out(stdout);
    if (args.size() >= 3 && args.at(0) == QLatin1String("--write"))
    {
        const int userFields = args.at(2) == QLatin1String("--fields") ? args.value(3).toInt() : 0;
        CDocument source;
        QHash<QString, QByteArray> sections;
        const QByteArray file = MakeFile(source, sections, args.last().toInt(), userFields, out);
        const bool written = !file.isEmpty() && WriteFile(args.at(1), file, out);
        CBioTerminologySettings::DestroyGlobal();
        return written ? 0 : 1;
    }

    QVector<SRun> plan = {{10000, 0}, {100000, 0}, {1000000, 0}, {100000, 10}};
    int runs = 5;
    if (args.value(0) == QLatin1String("--smoke"))
    {
        plan = {{1000, 2}};
        runs = 1;
    }
    else if (!args.isEmpty())
    {
        plan.clear();
        int userFields = 0;
        for (int i = 0; i < args.size(); ++i)
        {
            if (args.at(i) == QLatin1String("--fields"))
                userFields = args.value(++i).toInt();
            else if (args.at(i) == QLatin1String("--runs"))
                runs = qMax(1, args.value(++i).toInt());
            else
                plan.append({args.at(i).toInt(), userFields});
        }
    }

    out << BenchConditions() << "\n";
    QTemporaryDir folder;
    bool ok = folder.isValid();
    for (const SRun& run : qAsConst(plan))
        ok = ok && Run(run.count, run.userFields, runs, folder.path(), out);
    CBioTerminologySettings::DestroyGlobal();
    return ok ? 0 : 1;
}

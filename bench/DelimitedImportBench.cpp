// The delimited text import at breeder scale: 200,000 lines of 10 columns (IDs, names,
// sire and dam IDs, sex, date of birth, title and three user fields) in shuffled
// order, so that many sires and dams are linked before their own lines come, and a
// tenth of the parents is not listed at all. The whole import (reading, checking every
// link against loops, names, the list of all animals the document opens on) is
// compared, in the same run, with Python's csv module doing nothing but splitting the
// same file into fields; the program's own reader splitting the file alone is timed
// beside them. The lists the import leaves until they are first asked for, as a file
// open does (the lists by sex, the drop-down lists of entered texts), are timed on
// their own.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>
#include <cstring>

#include "bench/BenchSupport.h"
#include "breeding/import/BioImportColumnLayout.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/forms/boxprops/CmnHighlight.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/exchange/CmnCSVRecordReader.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnApplicationDescriptor.h"
#include "common/text/CmnTextEncoding.h"
#include "common/text/CmnTextReader.h"

namespace
{
// Generations of animals; each animal after the first generation has a sire and a
// dam from the one before. Lines are written in shuffled order.
QByteArray MakeFile(int count)
{
    QRandomGenerator random(4711);
    const int perGeneration = qMax(20, count / 25);
    QVector<QByteArray> lines;
    lines.reserve(count);
    static const char* const colours[] = {"Red", "Black", "Sable", "Blue merle", "Tricolour"};
    for (int id = 1; id <= count; ++id)
    {
        const int generation = (id - 1) / perGeneration;
        QByteArray sire, dam;
        if (generation > 0)
        {
            const int first = (generation - 1) * perGeneration + 1;
            // Odd IDs are males, even ones females.
            sire = QByteArray::number(first + 2 * int(random.bounded(perGeneration / 2)));
            dam = QByteArray::number(first + 1 + 2 * int(random.bounded(perGeneration / 2)));
        }
        else if (id % 10 == 0)
        {
            // Founders' parents the file does not list.
            sire = QByteArray::number(count + id);
            dam = QByteArray::number(count + id + 1);
        }
        QByteArray line = QByteArray::number(id) + ",\"Brook " + QByteArray::number(id) + " of Ashgrove\"," + sire +
                          "," + dam + "," + (id % 2 ? "M" : "F") + "," + QByteArray::number(1 + id % 28) + "/" +
                          QByteArray::number(1 + id % 12) + "/" + QByteArray::number(1980 + generation) + "," +
                          (id % 7 == 0 ? "CH" : "") + "," + colours[id % 5] + "," +
                          QByteArray::number(20 + (id % 150) / 10.0) + ",Breeder " + QByteArray::number(id % 300) +
                          "\n";
        lines.append(line);
    }
    for (int i = lines.size() - 1; i > 0; --i)
        std::swap(lines[i], lines[int(random.bounded(i + 1))]);
    QByteArray file = "ID,NAME,SIRE,DAM,SEX,DOB,TITLE,COLOUR,WEIGHT,BREEDER\n";
    for (const QByteArray& line : lines)
        file += line;
    return file;
}

// Python's own figures for splitting the file with csv.reader, interpreter start-up
// left out: the time that passed and the processor time it took (on a busy machine
// the second is the fairer comparison); negative numbers when Python cannot be run.
struct SPythonFigures
{
    double ms = -1;
    double cpuMs = -1;
};

SPythonFigures PythonSplit(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys,time\n"
                                 "t=time.perf_counter()\n"
                                 "c=time.process_time()\n"
                                 "n=0\n"
                                 "with open(sys.argv[1],newline='',encoding='utf-8') as f:\n"
                                 "    for row in csv.reader(f):\n"
                                 "        n+=len(row)\n"
                                 "print((time.perf_counter()-t)*1000, (time.process_time()-c)*1000, n)\n"),
                  path});
    SPythonFigures figures;
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return figures;
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    figures.ms = out.section(QLatin1Char(' '), 0, 0).toDouble();
    figures.cpuMs = out.section(QLatin1Char(' '), 1, 1).toDouble();
    return figures;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 200000;
    // The value types that travel in variants, registered as the program's start-up
    // registers them.
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetShortName(QStringLiteral("Vor"));
    CmnAppStartup(descriptor);
    CBioTerminologySettings::CreateGlobal();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("animals.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(MakeFile(count)) < 0)
            return 1;
    }

    CBioImportColumnLayout layout;
    layout.FromText(QStringLiteral("0;1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB;7:14,1,TITLE;"
                                 "8:12,1,Colour;9:12,4,Weight;10:12,1,Breeder;dateformat:[[dd/]mm/]yyyy"));
    CCmnTextEncoding encoding;
    encoding.FromString(QStringLiteral("UTF-8,LF,0"));
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);

    QTextStream out(stdout);
    double best = -1;
    double bestCpu = -1;
    double bestSexLists = -1;
    double bestDropDownLists = -1;
    int animals = 0;
    int males = 0;
    int fields = 0;
    for (int run = 0; run < (smoke ? 1 : 3); ++run)
    {
        CBioReg reg(BioDefaultRegFieldsSettings());
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringList messages;
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        const QString error = BioImportDelimitedText(reg, nullptr, messages, BioDefaultFieldContexts(0), encoding,
                                                     format, layout, &file, 100, QString());
        const double ms = BenchMs(timer);
        const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (!error.isEmpty() || !messages.isEmpty())
        {
            out << "import failed: " << error << messages.join(QLatin1Char('\n')) << "\n";
            return 1;
        }
        animals = reg.RecordCount();
        best = best < 0 ? ms : qMin(best, ms);
        bestCpu = bestCpu < 0 ? cpuMs : qMin(bestCpu, cpuMs);
        // What the first list by sex and the first record window then cost.
        timer.restart();
        males = reg.Index(1)->Count();
        const double sexMs = BenchMs(timer);
        timer.restart();
        fields = reg.Metadata().fields.size();
        const double dropDownMs = BenchMs(timer);
        bestSexLists = bestSexLists < 0 ? sexMs : qMin(bestSexLists, sexMs);
        bestDropDownLists = bestDropDownLists < 0 ? dropDownMs : qMin(bestDropDownLists, dropDownMs);
    }
    // The reader alone, as Python's side does it: every field of every record.
    double splitMs = -1;
    double splitCpuMs = -1;
    qint64 fieldCount = 0;
    for (int run = 0; run < (smoke ? 1 : 3); ++run)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        CCmnTextReader text;
        text.Open(encoding, &file, nullptr);
        CCmnCSVRecordReader records(format, &text);
        fieldCount = 0;
        while (records.NextRecord())
        {
            for (int i = 0; i < records.FieldCount(); ++i)
                fieldCount += records.Field(i).isEmpty() ? 0 : 1;
        }
        const double ms = BenchMs(timer);
        const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        splitMs = splitMs < 0 ? ms : qMin(splitMs, ms);
        splitCpuMs = splitCpuMs < 0 ? cpuMs : qMin(splitCpuMs, cpuMs);
    }
    const SPythonFigures python = PythonSplit(path);
    out << "delimited import, " << count << " lines of 10 columns, " << animals << " animals: " << best
        << " ms, processor " << bestCpu << " ms (best of " << (smoke ? 1 : 3) << ")\n";
    out << "first asked for afterwards: the lists by sex (" << males << " males) " << bestSexLists
        << " ms, the drop-down lists (" << fields << " fields) " << bestDropDownLists << " ms\n";
    out << "the program's reader, splitting the file only: " << splitMs << " ms, processor " << splitCpuMs
        << " ms (" << fieldCount << " fields not empty)\n";
    if (python.ms >= 0)
        out << "python csv.reader, splitting the same file only: " << python.ms << " ms, processor " << python.cpuMs
            << " ms\n";
    else
        out << "python csv.reader: not available\n";
    CBioTerminologySettings::DestroyGlobal();
    return 0;
}

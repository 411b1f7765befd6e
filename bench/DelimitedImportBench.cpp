// The delimited text import at breeder scale: 200,000 lines of 10 columns (IDs, names,
// sire and dam IDs, sex, date of birth, title and three user fields) in shuffled
// order, so that many sires and dams are linked before their own lines come, and a
// tenth of the first generation's parents is not listed at all (each such parent is
// added and named in a message). The whole import (reading, checking every
// link against loops, names, the list of all animals the document opens on) is
// compared with Python's csv module doing nothing but splitting the same file into
// fields; the program's own reader splitting the file alone is timed beside them. The
// import figure leaves out the lists built after it: the import leaves them until they
// are first asked for, as a file open does (the lists by sex, the drop-down lists of
// entered texts). They are timed on their own, the first time they are asked for, in
// the same process right after the import, and the import with them beside.
//
// What a user waits for is the first import after the program starts: each import
// runs in a fresh process of this program (--once import FILE), and so does each
// split by the program's reader (--once split FILE) and each by Python, in turn, the
// same number of times. Each is printed with the time that passed and the processor
// time it took: the import reads on one thread while it builds on others, Python
// splits on one, so the processor times compare the work and the wall times what the
// user waits; on a busy machine the processor times are the steadier figures. Most of
// a first import's processor time goes to the system handing out fresh memory a page
// at a time, so the pages the import first touches and the peak memory of the process
// (its own high-water mark, read in it after the import) are printed too: they do not
// change with how busy the machine is.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include "bench/BenchSupport.h"
#include "breeding/import/BioImportColsSpec.h"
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
// The animals in generations; a tenth of the first generation has parents the file
// does not list.
QByteArray MakeFile(int count)
{
    static const char* const colours[] = {"Red", "Black", "Sable", "Blue merle", "Tricolour"};
    return BenchGenerationsFile(
        count, "ID,NAME,SIRE,DAM,SEX,DOB,TITLE,COLOUR,WEIGHT,BREEDER\n",
        [count](int id, int generation, QByteArray sire, QByteArray dam) {
            if (generation == 0 && id % 10 == 0)
            {
                sire = QByteArray::number(count + id);
                dam = QByteArray::number(count + id + 1);
            }
            return QByteArray::number(id) + ",\"Brook " + QByteArray::number(id) + " of Ashgrove\"," + sire + "," +
                   dam + "," + (id % 2 ? "M" : "F") + "," + QByteArray::number(1 + id % 28) + "/" +
                   QByteArray::number(1 + id % 12) + "/" + QByteArray::number(1980 + generation) + "," +
                   (id % 7 == 0 ? "CH" : "") + "," + colours[id % 5] + "," +
                   QByteArray::number(20 + (id % 150) / 10.0) + ",Breeder " + QByteArray::number(id % 300) + "\n";
        });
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

CCmnTextEncoding Encoding()
{
    CCmnTextEncoding encoding;
    encoding.FromString(QStringLiteral("UTF-8,LF,0"));
    return encoding;
}

CCmnCSVFormat Format()
{
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    return format;
}

// One import of the file, the first in this process. Prints "IMPORTED <ms> <processor
// ms> <animals> <males> <ms for the lists by sex> <fields> <ms for the drop-down
// lists> <pages first touched by the import> <peak KiB of the process after it>
// <messages>". Every message must be one of an animal added for a parent the file does
// not list.
int ImportOnce(const QString& path)
{
    // The value types that travel in variants, registered as the program's start-up
    // registers them.
    CmnAddVariantTypeRegistration(&CmnRegisterDateMetaType);
    CmnAddVariantTypeRegistration(&CmnRegisterHighlightMetaType);
    CCmnApplicationDescriptor descriptor;
    descriptor.SetApplicationName(QStringLiteral("Vorlin"));
    descriptor.SetShortName(QStringLiteral("Vor"));
    CmnAppStartup(descriptor);
    CBioTerminologySettings::CreateGlobal();

    CBioImportColsSpec layout;
    layout.FromText(QStringLiteral("0;1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB;7:14,1,TITLE;"
                                 "8:12,1,Colour;9:12,4,Weight;10:12,1,Breeder;dateformat:[[dd/]mm/]yyyy"));
    QTextStream out(stdout);
    int result = 0;
    {
        CBioReg reg(BioDefaultRegFieldsSettings());
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringList messages;
        QElapsedTimer timer;
        const long faults = BenchMinorFaults();
        const double cpu = BenchCpuMs();
        timer.start();
        const QString error = BioImportDelimitedText(reg, nullptr, messages, BioDefaultFieldContexts(0), Encoding(),
                                                     Format(), layout, &file, 100, QString());
        const double ms = BenchMs(timer);
        const double cpuMs = BenchCpuMs() - cpu;
        const long importFaults = BenchMinorFaults() - faults;
        const long peakKb = BenchPeakKb();
        const bool fOnlyAdded = std::all_of(messages.cbegin(), messages.cend(), [](const QString& message) {
            return message.contains(QLatin1String(": no line has this ID, so a new "));
        });
        if (!error.isEmpty() || !fOnlyAdded)
        {
            out << "import failed: " << error << messages.join(QLatin1Char('\n')) << "\n";
            result = 1;
        }
        else
        {
            // What the first list by sex and the first record window then cost.
            timer.restart();
            const int males = reg.Index(1)->Count();
            const double sexMs = BenchMs(timer);
            timer.restart();
            const int fields = reg.Metadata().fields.size();
            const double dropDownMs = BenchMs(timer);
            out << "IMPORTED " << ms << ' ' << cpuMs << ' ' << reg.RecordCount() << ' ' << males << ' ' << sexMs
                << ' ' << fields << ' ' << dropDownMs << ' ' << importFaults << ' ' << peakKb << ' '
                << messages.size() << "\n";
        }
    }
    CBioTerminologySettings::DestroyGlobal();
    return result;
}

// The program's reader alone, as Python's side does it: every field of every record,
// the first time in this process. Prints "SPLIT <ms> <processor ms> <fields not
// empty>".
int SplitOnce(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QElapsedTimer timer;
    const double cpu = BenchCpuMs();
    timer.start();
    const CCmnTextEncoding encoding = Encoding();
    const CCmnCSVFormat format = Format();
    CCmnTextReader text;
    text.Open(encoding, &file, nullptr);
    CCmnCSVRecordReader records(format, &text);
    qint64 fieldCount = 0;
    while (records.NextRecord())
    {
        for (int i = 0; i < records.FieldCount(); ++i)
            fieldCount += records.Field(i).isEmpty() ? 0 : 1;
    }
    const double ms = BenchMs(timer);
    QTextStream(stdout) << "SPLIT " << ms << ' ' << BenchCpuMs() - cpu << ' ' << fieldCount << "\n";
    return 0;
}

// This program run again for one piece of work; its printed words, empty on failure.
QStringList RunOnce(const QString& what, const QString& path, const QString& tag)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), what, path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return {};
    const QStringList words = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    return words.value(0) == tag ? words : QStringList();
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("--once"))
        return args.at(1) == QLatin1String("import") ? ImportOnce(args.at(2)) : SplitOnce(args.at(2));

    const bool smoke = args.value(0) == QLatin1String("--smoke");
    const int count = smoke ? 2000 : 200000;
    const int rounds = smoke ? 1 : 5;
    QTextStream out(stdout);
    out << BenchConditions() << "\n";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("animals.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(MakeFile(count)) < 0)
            return 1;
    }

    SBenchFigures import, importCpu, importFaults, peakMb, sexLists, dropDownLists, withLists, split, splitCpu, python,
        pythonCpu;
    QStringList imported;
    QStringList splitWords;
    bool pythonMissing = false;
    for (int round = 0; round < rounds; ++round)
    {
        imported = RunOnce(QStringLiteral("import"), path, QStringLiteral("IMPORTED"));
        // Every animal past the file's lines is a parent the file does not list, and
        // each has its message.
        if (imported.size() != 11 || imported.at(3).toInt() != count + imported.at(10).toInt())
        {
            out << "import failed\n";
            return 1;
        }
        import.Add(imported.at(1).toDouble());
        importCpu.Add(imported.at(2).toDouble());
        sexLists.Add(imported.at(5).toDouble());
        dropDownLists.Add(imported.at(7).toDouble());
        withLists.Add(imported.at(1).toDouble() + imported.at(5).toDouble() + imported.at(7).toDouble());
        importFaults.Add(imported.at(8).toDouble());
        peakMb.Add(imported.at(9).toDouble() / 1024);

        const SPythonFigures py = PythonSplit(path);
        if (py.ms < 0)
            pythonMissing = true;
        else
        {
            python.Add(py.ms);
            pythonCpu.Add(py.cpuMs);
        }

        splitWords = RunOnce(QStringLiteral("split"), path, QStringLiteral("SPLIT"));
        if (splitWords.size() != 4)
        {
            out << "split failed\n";
            return 1;
        }
        split.Add(splitWords.at(1).toDouble());
        splitCpu.Add(splitWords.at(2).toDouble());
    }

    out << "delimited import, " << count << " lines of 10 columns, " << imported.at(3) << " animals ("
        << imported.at(10) << " added for parents the file does not list, each named in a message)"
        << "; the first import in a fresh process each time, " << rounds
        << " times in turn with the others; min / median\n";
    out << "  import " << BenchMinMedian(import) << ", processor " << BenchMinMedian(importCpu)
        << " (the lists built after it not included: next lines)\n";
    out << "  memory: " << importFaults.Median() << " pages first touched by the import (median), the process's peak "
        << QString::number(peakMb.Median(), 'f', 1) << " MB\n";
    out << "  the lists built after the import, the first time they are asked for: the lists by sex ("
        << imported.at(4) << " males) " << BenchMinMedian(sexLists) << ", the drop-down lists (" << imported.at(6)
        << " fields) " << BenchMinMedian(dropDownLists) << "\n";
    out << "  the import with the lists built after it: " << BenchMinMedian(withLists)
        << "\n";
    out << "  the program's reader, splitting the file only: " << BenchMinMedian(split) << ", processor "
        << BenchMinMedian(splitCpu) << " (" << splitWords.at(3) << " fields not empty)\n";
    if (pythonMissing)
    {
        out << "  python csv.reader: not available\n";
        return 0;
    }
    out << "  python csv.reader, splitting the same file only: " << BenchMinMedian(python) << ", processor "
        << BenchMinMedian(pythonCpu) << "\n";
    out << "  import / python: wall " << BenchRatio(import, python) << ", processor "
        << BenchRatio(importCpu, pythonCpu) << "; the reader / python: wall " << BenchRatio(split, python)
        << ", processor " << BenchRatio(splitCpu, pythonCpu) << "\n";
    return 0;
}

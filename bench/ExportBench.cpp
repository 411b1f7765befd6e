// File > Export Data to CSV over a register of 100,000 animals and ten columns,
// against two baselines on the same cells: the whole file written by one call
// (the least any export can take) and Python's csv module writing the rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include "bench/BenchHerd.h"
#include "bench/BenchSupport.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/exchange/CmnExportTableController_CSV.h"
#include "common/exchange/CmnRegExportCols.h"
#include "common/exchange/CmnRegExportData.h"

namespace
{
// Times Python's csv.writer writing the rows of a CSV file it first read into memory.
const char* const kPythonBaseline = R"(
import csv, sys, time
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
best = None
for _ in range(int(sys.argv[3])):
    start = time.perf_counter()
    with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
        csv.writer(out, quoting=csv.QUOTE_ALL).writerows(rows)
    took = (time.perf_counter() - start) * 1000
    best = took if best is None else min(best, took)
print(best)
)";
}

// Prints four timings: the full export, the controller fed ready-made cells, one write of the
// exported bytes, and Python's csv module. It returns 1 when a file cannot be opened or written,
// or when the export reports an error; a Python baseline that cannot run is only reported, and the
// result is still 0.
int main(int argc, char** argv)
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Only "--smoke" as the first argument shrinks the run to 2,000 animals and one run; any other
    // argument is ignored.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int count = smoke ? 2000 : 100000;
    const int runs = smoke ? 1 : 5;

    QElapsedTimer timer;
    timer.start();
    CBioReg reg(BioDefaultRegFieldsSettings());
    // A fixed seed builds the same register every time, so timings from different runs compare
    // like with like.
    QRandomGenerator random(20261213);
    BenchMakeHerd(reg, count, false, random);
    reg.RebuildIndexes();
    CCmnRegExportCols choice;
    // Ten columns: the register's fields, the first ones again when it has fewer.
    const QList<int> offered = CCmnRegExportCols::OfferedFieldIds(reg);
    // With four offered fields the ids are taken at indexes 0,1,2,3,0,1,2,3,0,1; with none offered
    // the loop stops at once and no column is chosen.
    for (int i = 0; i < 10 && !offered.isEmpty(); ++i)
        choice.fieldIds.append(offered.at(i % offered.size()));
    out << "register of " << count << " animals made in " << BenchMs(timer) << " ms; " << choice.fieldIds.size()
        << " columns\n";

    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.csv");
    TCmnAutomaticOrCustom<CCmnTextEncoding> encoding;
    encoding.automatic.charset = QStringLiteral("UTF-8");
    encoding.automatic.lineEndings = QStringLiteral("CRLF");
    TCmnAutomaticOrCustom<CCmnCSVFormat> format;
    format.automatic.SetCommaSeparated(true);

    QList<double> exportMs;
    for (int run = 0; run < runs; ++run)
    {
        timer.restart();
        // A new controller each run, so every run opens, writes and closes its own file.
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        if (!controller.Open(ours, encoding, format))
            return 1;
        CmnRegExportTable(reg, controller, choice);
        controller.Close();
        exportMs.append(BenchMs(timer));
        // Checked after Close, so errors raised while closing count as well as those while
        // writing.
        if (controller.HasError())
            return 1;
    }
    // Sorting makes first() the minimum and at(size/2) the median: with five runs that is index 2,
    // and with one run, index 0.
    std::sort(exportMs.begin(), exportMs.end());

    // The writing alone: the same cells, already taken from the register, fed to
    // the controller; this is the work Python's csv module is compared with.
    const QList<CCmnExportTableColumn> columns = reg.ExportColumnInfos(choice.fieldIds);
    // The cells are taken from the register before the timed loop, so writeMs leaves out reading
    // values from the register.
    QVector<QList<CCmnExportTableValue>> cells;
    for (int recNo : reg.UsedRecNos())
        cells.append(reg.ExportValues(recNo, choice.fieldIds, columns));
    QList<double> writeMs;
    for (int run = 0; run < runs; ++run)
    {
        timer.restart();
        CCmnExportTableController_CSV controller(QStringLiteral("Export"), nullptr);
        if (!controller.Open(dir.filePath("cells.csv"), encoding, format))
            return 1;
        // Follows the order an export needs: BeginDocument with row and column counts, then each
        // row's cells between BeginDataRow and EndDataRow, then EndDocument before Close.
        controller.BeginDocument(false, cells.size(), columns.size());
        for (const QList<CCmnExportTableValue>& row : qAsConst(cells))
        {
            controller.BeginDataRow();
            for (int i = 0; i < columns.size(); ++i)
                controller.AddDataCell(columns.at(i), row.at(i));
            controller.EndDataRow();
        }
        controller.EndDocument();
        controller.Close();
        writeMs.append(BenchMs(timer));
    }
    std::sort(writeMs.begin(), writeMs.end());

    QFile written(ours);
    if (!written.open(QIODevice::ReadOnly))
        return 1;
    // These are the bytes of the last export run, so the one-call baseline writes exactly the same
    // contents.
    const QByteArray bytes = written.readAll();
    QList<double> oneCallMs;
    for (int run = 0; run < runs; ++run)
    {
        timer.restart();
        QFile file(dir.filePath("one-call.csv"));
        // A short write counts as a failure, just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        oneCallMs.append(BenchMs(timer));
    }
    std::sort(oneCallMs.begin(), oneCallMs.end());

    // KiB comes from integer division, so 10,300 bytes print as 10.
    out << "export to CSV (register values, progress, file put in place): min " << exportMs.first() << " ms, median "
        << exportMs.at(exportMs.size() / 2) << " ms, " << bytes.size() / 1024 << " KiB\n";
    out << "writing alone (the same cells fed to the CSV controller): min " << writeMs.first() << " ms, median "
        << writeMs.at(writeMs.size() / 2) << " ms\n";
    out << "baseline, the same bytes written by one call: min " << oneCallMs.first() << " ms\n";

    QProcess python;
    // The script gets the exported file to read, an output path and the run count, and prints its
    // best time; reading the rows lies outside what it times.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPythonBaseline), ours,
                                              dir.filePath("python.csv"), QString::number(runs)});
    // Waits up to ten minutes; a missing python3, a timeout or a nonzero exit goes to the else
    // branch, which prints the script's standard error.
    if (python.waitForFinished(600000) && python.exitCode() == 0)
        out << "baseline, Python's csv module writing the same cells: min "
            << QString::fromUtf8(python.readAllStandardOutput()).trimmed() << " ms\n";
    else
        out << "Python's csv baseline could not run: " << QString::fromUtf8(python.readAllStandardError()) << "\n";
    return 0;
}

// An import that leaves tens of thousands of messages, opened in the main window
// (offscreen) until the window with its Messages panel is drawn: 200,000 lines of
// which some give a sire's ID as a dam's, so that about 66,000 animals are reported
// as "sire ID is also a dam ID". Beside it, in the same run, the same import of a
// file without such lines (no messages, the panel stays closed): what the messages
// cost is the difference, and the aim is at most a fifth of the import without them.
// The list alone is timed as well: the panel's own list, and the toolkit's plain
// list view over a string list with one size for all items, the cheapest way the
// toolkit shows such a list, each filled with the same messages and drawn.
//
//     bench_import_messages            200,000 lines
//     bench_import_messages 50000      a number of one's own
//     bench_import_messages --smoke    2,000 lines, as CTest runs it
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include "bench/BenchMainWindow.h"
#include "breeding/import/BioImportColsSpec.h"
#include "breeding/import/BioImportDelimitedText.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "common/exchange/CmnCSVFormat.h"
#include "common/text/CmnTextEncoding.h"
#include "common/widgets/CmnDockWidget.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnWizard.h"

namespace
{
constexpr int kRepeats = 5;

// The animals in generations; with fSwapped, every third line names its parents the
// other way round, so that many animals are a sire on one line and a dam on another.
QByteArray MakeFile(int count, bool fSwapped)
{
    return BenchGenerationsFile(count, "ID,NAME,SIRE,DAM,SEX,DOB\n",
                                [fSwapped](int id, int generation, QByteArray sire, QByteArray dam) {
                                    if (fSwapped && id % 3 == 0)
                                        std::swap(sire, dam);
                                    return QByteArray::number(id) + ",\"Brook " + QByteArray::number(id)
                                           + " of Ashgrove\"," + sire + "," + dam + "," + (id % 2 ? "M" : "F") + ","
                                           + QByteArray::number(1 + id % 28) + "/" + QByteArray::number(1 + id % 12)
                                           + "/" + QByteArray::number(1980 + generation) + "\n";
                                });
}

const QString kColumns = QStringLiteral(
    "0;1:1,3,ID;2:6,1,NAME;3:2,3,SIRE;4:3,3,DAM;5:4,1,SEX;6:5,2,DOB;dateformat:[[dd/]mm/]yyyy");

// The file and, beside it, the options that import it without the wizard.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    QFile options(CCmnWizardEx::OptionsFilePath(path));
    return options.open(QIODevice::WriteOnly)
           && options.write("showwizard:0\n"
                            "textencoding:UTF-8,LF,0\n"
                            "columns:"
                            + kColumns.toUtf8() + "\n")
                  > 0;
}

struct STimes
{
    double ms = 1e300;
    double cpuMs = 1e300;
    void Take(double wall, double cpu)
    {
        ms = std::min(ms, wall);
        cpuMs = std::min(cpuMs, cpu);
    }
};

// The file opened (imported) and the window drawn; false when it did not open.
bool OpenAndDraw(CMainWindow& window, const QString& path, STimes& times)
{
    double ms = 0;
    double cpuMs = 0;
    if (!BenchOpenAndDraw(window, path, ms, cpuMs))
        return false;
    times.Take(ms, cpuMs);
    return true;
}

// The import engine alone on the file, into a register of its own; the number of
// messages it left, or -1 when it failed.
int ImportAlone(const QString& path, STimes& times)
{
    CBioImportColsSpec layout;
    layout.FromText(kColumns);
    CCmnTextEncoding encoding;
    encoding.FromString(QStringLiteral("UTF-8,LF,0"));
    CCmnCSVFormat format;
    format.SetCommaSeparated(true);
    CBioReg reg(BioDefaultRegFieldsSettings());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QStringList messages;
    QElapsedTimer timer;
    const double cpu = BenchCpuMs();
    timer.start();
    const QString error = BioImportDelimitedText(reg, nullptr, messages, BioDefaultFieldContexts(0), encoding, format,
                                                 layout, &file, 100, QString());
    times.Take(BenchMs(timer), BenchCpuMs() - cpu);
    return error.isEmpty() ? messages.size() : -1;
}

// A list filled with the lines and drawn.
void FillAndDraw(QListView& view, const std::function<void()>& fill, STimes& times)
{
    QElapsedTimer timer;
    const double cpu = BenchCpuMs();
    timer.start();
    fill();
    QCoreApplication::processEvents();
    const QImage shot = view.grab().toImage();
    times.Take(BenchMs(timer), BenchCpuMs() - cpu);
    if (shot.isNull())
        times.ms = -1;
}

QString Ms(double ms)
{
    return QString::number(ms, 'f', 0);
}
} // namespace

int main(int argc, char* argv[])
{
    BenchStartProgram();
    int result = 0;
    {
        QApplication application(argc, argv);
        const CBenchUnattended unattended(QMessageBox::Ok);
        QTextStream out(stdout);
        const QStringList arguments = application.arguments().mid(1);
        int count = 200000;
        if (arguments.contains(QStringLiteral("--smoke")))
            count = 2000;
        for (const QString& argument : arguments)
            if (argument.toInt() > 0)
                count = argument.toInt();

        QTemporaryDir dir;
        const QString quietPath = dir.filePath(QStringLiteral("quiet.csv"));
        const QString swappedPath = dir.filePath(QStringLiteral("swapped.csv"));
        if (!WriteFile(quietPath, MakeFile(count, false)) || !WriteFile(swappedPath, MakeFile(count, true)))
            return 1;

        CMainWindow window;
        BenchShowMainWindow(window);

        STimes quiet, swapped;
        QStringList messages;
        bool fPanelShown = true;
        for (int i = 0; i < kRepeats; ++i)
        {
            if (!OpenAndDraw(window, quietPath, quiet))
                return 1;
            if (window.MessagesList()->count() != 0)
            {
                out << "the file without swapped parents gave messages\n";
                return 1;
            }
            if (!OpenAndDraw(window, swappedPath, swapped))
                return 1;
            fPanelShown = fPanelShown && window.MessagesDock()->isVisible();
        }
        for (int row = 0; row < window.MessagesList()->count(); ++row)
            messages.append(window.MessagesList()->item(row)->text());
        const int alsoDam = int(std::count_if(messages.cbegin(), messages.cend(), [](const QString& line) {
            return line.contains(QStringLiteral(" is also a "));
        }));

        // The lists alone: the panel's own list filled anew, and the toolkit's list view
        // of the same size.
        CCmnListWidget* list = window.MessagesList();
        const QSize listSize = list->size();
        STimes panelList, plainList;
        for (int i = 0; i < kRepeats; ++i)
        {
            window.ClearMessages();
            QCoreApplication::processEvents();
            FillAndDraw(*list, [&] { window.AddMessages(messages, true); }, panelList);
            QListView view;
            view.setAttribute(Qt::WA_DontShowOnScreen);
            view.setUniformItemSizes(true);
            view.resize(listSize);
            view.show();
            QStringListModel model;
            FillAndDraw(view, [&] {
                model.setStringList(messages);
                view.setModel(&model);
            }, plainList);
        }

        // The engine alone, without the document and the window.
        STimes quietAlone, swappedAlone;
        for (int i = 0; i < kRepeats; ++i)
        {
            if (ImportAlone(quietPath, quietAlone) != 0 || ImportAlone(swappedPath, swappedAlone) != messages.size())
            {
                out << "the import engine alone did not import the files as the window did\n";
                return 1;
            }
        }

        const double cost = swapped.ms - quiet.ms;
        const double cpuCost = swapped.cpuMs - quiet.cpuMs;
        out << count << " lines opened in the main window and drawn (best of " << kRepeats << "):\n";
        out << "  without messages: " << Ms(quiet.ms) << " ms, processor " << Ms(quiet.cpuMs) << " ms\n";
        out << "  with " << messages.size() << " messages (" << alsoDam
            << " sire IDs also dam IDs), the Messages panel "
            << (fPanelShown ? "shown" : "NOT SHOWN") << ": " << Ms(swapped.ms) << " ms, processor "
            << Ms(swapped.cpuMs) << " ms\n";
        out << "  the messages cost " << Ms(cost) << " ms (" << Ms(100 * cost / quiet.ms) << "% of the import without "
            << "them), processor " << Ms(cpuCost) << " ms (" << Ms(100 * cpuCost / quiet.cpuMs) << "%)"
            << (cpuCost <= quiet.cpuMs / 5 ? "; aim at most a fifth (of processor time, the fairer on a busy machine): met\n"
                                            : "; aim at most a fifth (of processor time, the fairer on a busy machine): "
                                              "NOT MET\n");
        out << "the import engine alone: without messages " << Ms(quietAlone.ms) << " ms, processor "
            << Ms(quietAlone.cpuMs) << " ms; with them " << Ms(swappedAlone.ms) << " ms, processor "
            << Ms(swappedAlone.cpuMs) << " ms\n";
        out << "the messages alone, filled in and drawn: the panel's list " << Ms(panelList.ms) << " ms, processor "
            << Ms(panelList.cpuMs) << " ms; the toolkit's list view over a string list with one size for all items "
            << Ms(plainList.ms) << " ms, processor " << Ms(plainList.cpuMs) << " ms\n";
        if (!fPanelShown || messages.isEmpty() || panelList.ms < 0 || plainList.ms < 0)
            result = 1;
        window.Document()->SetModified(false);
    }
    BenchStopProgram();
    return result;
}

// Opening a data file whose animal has a very long name in the main window, offscreen,
// until its chart and list are drawn: the same file with a name of ordinary length
// opened the same way, and zlib alone inflating the long file's bytes in one call,
// stand beside it. The goal is under 2 s for a name of 1,000,000 characters.
//
//     bench_long_text_open            names of 250,000 and 1,000,000 characters
//     bench_long_text_open 4000000    a length of one's own
//     bench_long_text_open --smoke    one short length, as CTest runs it
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "app/document/CmnIOCompressor.h"
#include "app/document/DocumentSettingsBundle.h"
#include "bench/BenchMainWindow.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"

namespace
{
constexpr int kRepeats = 5;

// One word without a break (the hardest case for line breaking) of the given length.
QString LongName(int length)
{
    const QString unit = QStringLiteral("Amberley");
    QString name;
    name.reserve(length + unit.size());
    while (name.size() < length)
        name += unit;
    name.truncate(length);
    return name;
}

// The animal (first by name) and its two parents, through the document's own save.
bool WriteFile(const QString& path, const QString& name)
{
    CDocument document;
    document.ResetRegister(nullptr);
    const QSharedPointer<CBioReg> reg = document.Register();
    const int subject = reg->AddNewRecord(name, true);
    reg->SetParent(subject, 1, reg->AddNewRecord(QStringLiteral("Sire"), true));
    reg->SetParent(subject, 2, reg->AddNewRecord(QStringLiteral("Dam"), true));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CCmnIOCompressor compressor(&file);
    return compressor.open(QIODevice::WriteOnly)
           && document.Save(nullptr, path, &compressor, SaveDocumentSections(CDocumentSettingsBundle())).isEmpty();
}

// The fastest of the repeats, in ms: the file opened and the window drawn.
double OpenAndDraw(CMainWindow& window, const QString& path)
{
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i)
    {
        double ms = 0;
        double cpuMs = 0;
        if (!BenchOpenAndDraw(window, path, ms, cpuMs))
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

// zlib inflating the file's bytes in one call into a buffer of the right size.
double InflateAlone(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // The size of the stream, learnt once outside the timing.
    QByteArray stream;
    {
        z_stream z;
        std::memset(&z, 0, sizeof(z));
        inflateInit(&z);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        z.avail_in = uInt(bytes.size());
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        int result = Z_OK;
        while (result == Z_OK)
        {
            z.next_out = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_out = uInt(chunk.size());
            result = inflate(&z, Z_NO_FLUSH);
            stream.append(chunk.constData(), chunk.size() - int(z.avail_out));
        }
        inflateEnd(&z);
    }
    double best = 1e300;
    QByteArray out(stream.size(), Qt::Uninitialized);
    for (int i = 0; i < kRepeats; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        uLongf size = uLongf(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                       uLong(bytes.size()))
            != Z_OK)
            return -1;
        best = std::min(best, BenchMs(timer));
    }
    return best;
}
} // namespace

int main(int argc, char* argv[])
{
    BenchStartProgram();
    int result = 0;
    {
        QApplication application(argc, argv);
        const CBenchUnattended unattended(QMessageBox::Cancel);
        QTextStream out(stdout);
        QList<int> lengths;
        const QStringList arguments = application.arguments().mid(1);
        if (arguments.contains(QStringLiteral("--smoke")))
            lengths << 20000;
        for (const QString& argument : arguments)
            if (argument.toInt() > 0)
                lengths << argument.toInt();
        if (lengths.isEmpty())
            lengths << 250000 << 1000000;

        QTemporaryDir dir;
        CMainWindow window;
        BenchShowMainWindow(window);
        const QString ordinaryPath = dir.filePath(QStringLiteral("ordinary.vor"));
        if (!WriteFile(ordinaryPath, QStringLiteral("Amberley Rose")))
            return 1;
        const double ordinary = OpenAndDraw(window, ordinaryPath);
        out << "name of 13 characters: opened and drawn in " << QString::number(ordinary, 'f', 1) << " ms\n";
        for (const int length : lengths)
        {
            const QString path = dir.filePath(QStringLiteral("long-%1.vor").arg(length));
            if (!WriteFile(path, LongName(length)))
                return 1;
            const double opened = OpenAndDraw(window, path);
            const double inflated = InflateAlone(path);
            out << "name of " << length << " characters: opened and drawn in " << QString::number(opened, 'f', 1)
                << " ms (" << QString::number(opened / ordinary, 'f', 1) << "x the ordinary name; zlib alone inflates "
                << "the file in " << QString::number(inflated, 'f', 2) << " ms)";
            if (length == 1000000)
                out << (opened >= 0 && opened < 2000 ? "; goal under 2 s: met" : "; goal under 2 s: NOT MET");
            out << "\n";
            out.flush();
            if (opened < 0 || inflated < 0)
                result = 1;
        }
        window.Document()->SetModified(false);
    }
    BenchStopProgram();
    return result;
}

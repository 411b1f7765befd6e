// Reading a Kestrova file of 50,000 animals and 5,000 contacts (and one of 200,000
// animals), beside reading the same bytes in one go and checksumming them, which is
// the least any reader of the file must do; then parsing every record, and the memory
// the loaded document holds beside the file's size.
//
//     bench_legacy_reader                 the two sizes
//     bench_legacy_reader 100000 10000    animals and contacts of one's own
//     bench_legacy_reader --smoke         one small size, as CTest runs it
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <malloc.h>

#include <cstring>

#include "bench/BenchSupport.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/legacy/schemas/BioLegacyDataImport_Ent.h"
#include "tests/breeding/legacy/BioLegacyTestFiles.h"

namespace
{
// Heap bytes in use.
double HeapMb()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

bool Run(int animals, int contacts, QTextStream& out)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes = BioLegacyTestKestrovaFile(animals, contacts);
    const double writeMs = BenchMs(timer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("herd.kvd"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }

    // The baseline: the file's bytes in one read, and one checksum over all of them. Each
    // side runs three times and the fastest run counts, so that a cold cache or a busy
    // machine does not decide the comparison.
    double baselineMs = 1e12;
    quint16 crc = 0;
    double loadMs = 1e12;
    double heapLoaded = 0;
    for (int round = 0; round < 3; ++round)
    {
        timer.restart();
        {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray all = file.readAll();
            crc = BioLegacyCrc16(all.constData(), all.size());
        }
        baselineMs = qMin(baselineMs, BenchMs(timer));

        const double heapBefore = HeapMb();
        timer.restart();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        CBioLegacyDataImport_KvDoc probe;
        const QString error = probe.LoadFile(&file);
        loadMs = qMin(loadMs, BenchMs(timer));
        heapLoaded = HeapMb() - heapBefore;
        if (!error.isEmpty())
        {
            out << "load failed: " << error << "\n";
            return false;
        }
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_KvDoc doc;
    if (!doc.LoadFile(&file).isEmpty())
        return false;

    // Every record parsed, the cache trimmed every thousand records as the import does.
    timer.restart();
    int records = 0;
    for (int kind : {1, 0})
    {
        CBioLegacyDataImport_Reg* reg = doc.GetReg(kind);
        const CBioLegacyDataImport_RegMap& map = reg->Map();
        for (int r = map.NextPresent(0); r != CBioLegacyDataImport_RegMap::NoRecord; r = map.NextPresent(r + 1))
        {
            if (!reg->GetEnt(r))
                return false;
            if (++records % 1000 == 0)
                reg->TrimCache();
        }
    }
    const double parseMs = BenchMs(timer);

    out << animals << " animals and " << contacts << " contacts (" << bytes.size() / 1024 << " KB, written in "
        << writeMs << " ms): loaded in " << loadMs << " ms; reading and checksumming the bytes in one go "
        << baselineMs << " ms (load " << (baselineMs > 0 ? loadMs / baselineMs : 0) << " x, checksum " << crc
        << "); every record parsed in " << parseMs << " ms (" << records << " records); the loaded document holds "
        << heapLoaded << " MB for " << double(bytes.size()) / (1024.0 * 1024.0) << " MB of file\n";
    out.flush();
    return records == animals + contacts;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<QPair<int, int>> sizes = {{50000, 5000}, {200000, 5000}};
    if (argc > 1 && std::strcmp(argv[1], "--smoke") == 0)
        sizes = {{2000, 200}};
    else if (argc > 2)
        sizes = {{QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt()}};
    QTextStream out(stdout);
    bool ok = true;
    for (const auto& size : qAsConst(sizes))
        ok = Run(size.first, size.second, out) && ok;
    return ok ? 0 : 1;
}

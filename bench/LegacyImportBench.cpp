// Converting the animals of a Kestrova file of 50,000 animals and 5,000 contacts into a
// register, beside parsing every record of the loaded file, which is the least any
// conversion must do; the loading itself is the reader's benchmark.
//
//     bench_legacy_import                 50,000 animals
//     bench_legacy_import 100000 10000    animals and contacts of one's own
//     bench_legacy_import --smoke         one small size, as CTest runs it
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstring>

#include "bench/BenchSupport.h"
#include "breeding/legacy/conversion/BioImportLegacyAnimals.h"
#include "breeding/legacy/conversion/BioLegacyDataImportParams.h"
#include "breeding/legacy/reader/BioLegacyDataImport_KvDoc.h"
#include "breeding/register/BioReg.h"
#include "tests/breeding/legacy/BioLegacyTestFiles.h"

namespace
{
bool Run(int animals, int contacts, QTextStream& out)
{
    QByteArray bytes = BioLegacyTestKestrovaFile(animals, contacts);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioLegacyDataImport_KvDoc doc;
    if (!doc.LoadFile(&buffer).isEmpty())
        return false;
    QElapsedTimer timer;
    // The baseline: every animal and contact parsed once, the cache trimmed as the
    // conversion trims it.
    double baselineMs = 1e12;
    double convertMs = 1e12;
    double fillMs = 1e12;
    int records = 0;
    for (int round = 0; round < 3; ++round)
    {
        timer.restart();
        records = 0;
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
            reg->m_cacheLowMark = 0;
            reg->m_cacheHighMark = 0;
            reg->TrimCache();
            reg->m_cacheLowMark = CBioLegacyDataImport_Reg::CacheLowMark;
            reg->m_cacheHighMark = CBioLegacyDataImport_Reg::CacheHighMark;
        }
        baselineMs = qMin(baselineMs, BenchMs(timer));

        timer.restart();
        CBioLegacyDataImportParams params;
        params.InitFromDoc(doc, CCmnRegFieldContexts(), CCmnRegFieldContexts(), CCmnRegFieldContexts());
        fillMs = qMin(fillMs, BenchMs(timer));
        timer.restart();
        CBioReg reg((CCmnRegFieldsSettings()));
        BioImportLegacyAnimals(reg, doc, params);
        convertMs = qMin(convertMs, BenchMs(timer));
        if (reg.RecordCount() != animals)
            return false;
    }
    out << animals << " animals and " << contacts << " contacts: parameters filled in " << fillMs
        << " ms, converted in " << convertMs << " ms; every record parsed once " << baselineMs << " ms (convert "
        << (baselineMs > 0 ? convertMs / baselineMs : 0) << " x)\n";
    out.flush();
    return records == animals + contacts;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<QPair<int, int>> sizes = {{50000, 5000}};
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

// Writes one of the program's sample data files from its seed description:
//
//     vorlin_samplegen <seed file> <data file>
//
// The build runs it for every seed in resources/samples; the same seed always gives
// the same bytes.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "app/samplegen/SampleGenerator.h"
#include "app/samplegen/SampleSeed.h"
#include "breeding/register/BioTerminologySettings.h"
#include "common/dates/CmnDate.h"
#include "common/text/CmnTextFile.h"

namespace
{
int Fail(const QString& text)
{
    QTextStream(stderr) << text << "\n";
    return 1;
}

int Run(const QStringList& arguments)
{
    if (arguments.size() != 3)
        return Fail(QStringLiteral("usage: vorlin_samplegen <seed file> <data file>"));
    const QString seedPath = arguments.at(1);
    const QString outPath = arguments.at(2);
    bool fOk = false;
    const QStringList lines = CmnReadTextFileLines(seedPath, &fOk);
    if (!fOk)
        return Fail(QStringLiteral("%1: cannot be read").arg(seedPath));
    CSampleSeed seed;
    QString error;
    if (!seed.Parse(lines, &error))
        return Fail(QStringLiteral("%1: %2").arg(seedPath, error));
    QByteArray bytes;
    error = CSampleGenerator::Generate(seed, &bytes);
    if (!error.isEmpty())
        return Fail(QStringLiteral("%1: %2").arg(seedPath, error));
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Fail(QStringLiteral("%1: cannot be written").arg(outPath));
    return 0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    CmnRegisterDateMetaType();
    const int result = Run(app.arguments());
    CBioTerminologySettings::DestroyGlobal();
    return result;
}

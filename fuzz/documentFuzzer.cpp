// The data file read from its compressed bytes, as the program opens it. A file that
// opens must save, open again and save to the same bytes.
#include "FuzzSupport.h"

#include <QBuffer>
#include <QHash>

#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"

namespace
{
QString Load(CDocument& document, const QByteArray& file, QHash<QString, QByteArray>& sections)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    if (!compressor.open(QIODevice::ReadOnly))
        return QStringLiteral("not opened");
    return document.Load(nullptr, nullptr, nullptr, QStringLiteral("Fuzz.vor"), &compressor, &sections);
}

QByteArray Save(CDocument& document, const QHash<QString, QByteArray>& sections)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer);
    FUZZ_CHECK(compressor.open(QIODevice::WriteOnly));
    FUZZ_CHECK(document.Save(nullptr, QStringLiteral("Fuzz.vor"), &compressor, sections).isEmpty());
    return bytes;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QHash<QString, QByteArray> sections;
    CDocument document;
    if (!Load(document, FuzzBytes(data, size), sections).isEmpty())
        return 0;
    const QByteArray saved = Save(document, sections);

    CDocument again;
    QHash<QString, QByteArray> sectionsAgain;
    FUZZ_CHECK(Load(again, saved, sectionsAgain).isEmpty());
    FUZZ_CHECK(sectionsAgain == sections);
    FUZZ_CHECK(Save(again, sectionsAgain) == saved);
    return 0;
}

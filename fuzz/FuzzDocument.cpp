/*
 * Runs the program's own document load and save over in-memory buffers behind the compressor, so
 * targets can feed whole compressed files or bare streams. Loading reports failure as error text,
 * while saving, compressing and the round trip stop the run through FUZZ_CHECK. The round trip
 * loads, saves, loads the saved bytes and saves again, and requires equal sections and identical
 * bytes.
 */
#include "FuzzDocument.h"

#include <QBuffer>

#include "FuzzSupport.h"
#include "app/document/CmnIOCompressor.h"
#include "app/document/Document.h"

QString FuzzLoadDocument(CDocument& document, const QByteArray& file, QHash<QString, QByteArray>& sections)
{
    // QBuffer needs a writable array, so the const input is copied first.
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    if (!compressor.open(QIODevice::ReadOnly))
        return QStringLiteral("not opened");
    return document.Load(nullptr, nullptr, nullptr, QStringLiteral("Fuzz.vor"), &compressor, &sections);
}

QByteArray FuzzSaveDocument(CDocument& document, const QHash<QString, QByteArray>& sections)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CCmnIOCompressor compressor(&buffer);
    FUZZ_CHECK(compressor.open(QIODevice::WriteOnly));
    FUZZ_CHECK(document.Save(nullptr, QStringLiteral("Fuzz.vor"), &compressor, sections).isEmpty());
    return bytes;
}

void FuzzDocumentRoundTrip(const QByteArray& file)
{
    QHash<QString, QByteArray> sections;
    CDocument document;
    // An input that does not load is just rejected, not a failure.
    if (!FuzzLoadDocument(document, file, sections).isEmpty())
        return;
    const QByteArray saved = FuzzSaveDocument(document, sections);

    CDocument again;
    QHash<QString, QByteArray> sectionsAgain;
    FUZZ_CHECK(FuzzLoadDocument(again, saved, sectionsAgain).isEmpty());
    FUZZ_CHECK(sectionsAgain == sections);
    // The second save must repeat the first byte for byte, so saving has to be stable.
    FUZZ_CHECK(FuzzSaveDocument(again, sectionsAgain) == saved);
}

QByteArray FuzzCompressStream(const QByteArray& stream)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CCmnIOCompressor compressor(&buffer, 1);
        FUZZ_CHECK(compressor.open(QIODevice::WriteOnly));
        FUZZ_CHECK(compressor.write(stream) == stream.size());
        // Closing inside the scope flushes the compressed tail into bytes before it is returned,
        // and only then is failure known.
        compressor.close();
        FUZZ_CHECK(!compressor.HasFailed());
    }
    return bytes;
}

QByteArray FuzzDecompressFile(const QByteArray& file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnIOCompressor compressor(&buffer);
    if (!compressor.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray stream = compressor.readAll();
    // A stream that breaks partway gives an empty array, the same as one that never opens.
    return compressor.HasFailed() ? QByteArray() : stream;
}

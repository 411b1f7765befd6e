#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class CDocument;

// The data file through the document's own load and save, shared by the targets that
// read whole files.

// Loads the file from its compressed bytes as the program opens it; the error text,
// empty when it opened.
QString FuzzLoadDocument(CDocument& document, const QByteArray& file, QHash<QString, QByteArray>& sections);
// The compressed bytes the document saves to.
QByteArray FuzzSaveDocument(CDocument& document, const QHash<QString, QByteArray>& sections);
// A file that opens must save, open again and save to the same bytes.
void FuzzDocumentRoundTrip(const QByteArray& file);
// The decompressed stream of a data file compressed as the program writes one (at a
// fast level: mutations are to reach what is inside, not the compression).
QByteArray FuzzCompressStream(const QByteArray& stream);
// The decompressed stream of a data file, or an empty array when it does not inflate.
QByteArray FuzzDecompressFile(const QByteArray& file);

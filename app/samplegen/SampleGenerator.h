#pragma once

#include <QByteArray>
#include <QString>

class CDocument;
class CDocumentSettingsBundle;
class CSampleSeed;

// Builds one of the program's sample data files from its seed: the subject as
// record 1 with its full ancestry to the seed's depth, then its littermates; every
// animal with a name, sex, dates, and, as the pools allow, a title and a suffix; the
// optional fields the seed names and fields of its own, filled. The random choices
// come from the seed's number alone, so the same seed always gives the same file.
class CSampleGenerator
{
public:
    // Fills an empty document and sets up the bundle's fields (the bundle's other
    // parts stay as given). The error text, empty on success.
    static QString Build(const CSampleSeed& seed, CDocument& document, CDocumentSettingsBundle& bundle);
    // The complete data file, written through the document's own save.
    static QString Generate(const CSampleSeed& seed, QByteArray* bytes);
};

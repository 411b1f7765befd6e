// Each settings section of a data file read on its own: the first byte chooses the
// section, the rest is its content. A section that reads must give a bundle that
// saves, reads back and saves to the same sections.
#include "FuzzSupport.h"

#include <QHash>
#include <cstdio>

#include "app/document/DocumentSettingsBundle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString names[] = {
        CDocumentSettingsBundle::GeneralSection,     CDocumentSettingsBundle::FieldsSection,
        CDocumentSettingsBundle::PrintParamsSection, CDocumentSettingsBundle::ThemesSection,
        CDocumentSettingsBundle::PedigreeSection,    CDocumentSettingsBundle::OldThemesSection,
        CDocumentSettingsBundle::OldPedigreeSection,
    };
    const int count = int(sizeof(names) / sizeof(names[0]));
    QHash<QString, QByteArray> sections;
    sections.insert(names[data[0] % count], FuzzBytes(data + 1, size - 1));

    CDocumentSettingsBundle bundle;
    const bool read = LoadDocumentSections(bundle, sections);
    // Read or not, the bundle saves; an unread section comes back unchanged under the
    // name it was read from, old names included.
    const QHash<QString, QByteArray> saved = SaveDocumentSections(bundle);
    if (!read)
    {
        const QString name = names[data[0] % count];
        FUZZ_CHECK(saved.contains(name) && saved.value(name) == sections.value(name));
        return 0;
    }
    CDocumentSettingsBundle again;
    FUZZ_CHECK(LoadDocumentSections(again, saved));
    // Compared as the bytes each section saves to, one section at a time so that a
    // failure names it. Values would not do: lengths, numbers and percentages compare
    // by value, and a stored NaN never equals even its own copy.
    const QHash<QString, QByteArray> savedAgain = SaveDocumentSections(again);
    FUZZ_CHECK(savedAgain.size() == saved.size());
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
    {
        if (savedAgain.value(it.key()) != it.value())
            fprintf(stderr, "section %s differs after reading it back\n", qPrintable(it.key()));
        FUZZ_CHECK(savedAgain.contains(it.key()) && savedAgain.value(it.key()) == it.value());
    }
    return 0;
}

#pragma once

#include <QString>

// The header tests of the deduction. Each takes a header field already trimmed and in
// upper case, and compares case-sensitively with fixed words, with terms of the
// terminology in force (in upper case) and, for some, with words the header contains.
bool BioImportIsSelfIdHeader(const QString& header);
bool BioImportIsNameHeader(const QString& header);
bool BioImportIsSireIdHeader(const QString& header);
bool BioImportIsSireNameHeader(const QString& header);
bool BioImportIsDamIdHeader(const QString& header);
bool BioImportIsDamNameHeader(const QString& header);
bool BioImportIsSexHeader(const QString& header);
bool BioImportIsBirthDateHeader(const QString& header);
bool BioImportIsDeathDateHeader(const QString& header);
bool BioImportIsUnusedHeader(const QString& header);
bool BioImportIsTitleHeader(const QString& header);
bool BioImportIsSuffixHeader(const QString& header);

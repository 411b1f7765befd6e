/*
 * Holds the fixed lists of the older programs' file extensions and answers from them which list a
 * suffix belongs to, builds the open-dialog filter for each list, and maps field numbers read from
 * a file. Each list is a function-local static that is built on the first call and returned by
 * reference.
 */
#include "BioLegacyFileSuffixes.h"

#include "BioLegacyEditionFlags.h"
#include "common/text/CmnApplicationDescriptor.h"

const QStringList& BioLegacyKvFileSuffixes()
{
    static const QStringList suffixes{QStringLiteral("kvd"), QStringLiteral("kvb"), QStringLiteral("kva"),
                                      QStringLiteral("kvt"), QStringLiteral("kvs"), QStringLiteral("kvx"),
                                      QStringLiteral("kvo"), QStringLiteral("kvr")};
    return suffixes;
}

const QStringList& BioLegacyLmFileSuffixes()
{
    static const QStringList suffixes{QStringLiteral("lmd"), QStringLiteral("lmb"), QStringLiteral("lmt")};
    return suffixes;
}

bool BioLegacyIsKvFileSuffix(const QString& suffix)
{
    // Only the query is lower-cased and the comparison is case-sensitive, so "KVD" matches while
    // the stored lists stay lower-case.
    return BioLegacyKvFileSuffixes().contains(suffix.toLower(), Qt::CaseSensitive);
}

bool BioLegacyIsLmFileSuffix(const QString& suffix)
{
    return BioLegacyLmFileSuffixes().contains(suffix.toLower(), Qt::CaseSensitive);
}

bool BioLegacyIsLegacyFileSuffix(const QString& suffix)
{
    return BioLegacyIsKvFileSuffix(suffix) || BioLegacyIsLmFileSuffix(suffix);
}

QString BioLegacyKvFileFilter()
{
    return CmnFileDialogFilter(QStringLiteral("Kestrova Data Files"), BioLegacyKvFileSuffixes());
}

QString BioLegacyLmFileFilter()
{
    return CmnFileDialogFilter(QStringLiteral("Lothmere Data Files"), BioLegacyLmFileSuffixes());
}

int BioLegacyRemapFieldNumber(int fieldNo)
{
    const quint32 number = quint32(fieldNo);
    // Example: field 160 read from an edition without HAS_SHOWINGS becomes 163, while 153 stays
    // 153. The flag is read on every call, so the edition table must be filled before any field is
    // remapped.
    if (number < 154 || BioLegacyEditionFlag(QStringLiteral("HAS_SHOWINGS")))
        return fieldNo;
    return int(number + 3);
}

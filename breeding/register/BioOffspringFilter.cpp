/*
 * Builds an offspring filter label from a fixed pattern and the plural offspring word of the
 * terminology in force; an unknown value returns a placeholder before any term lookup.
 */
#include "breeding/register/BioOffspringFilter.h"

#include "breeding/register/BioTerminology.h"

QString BioOffspringFilterText(int filter)
{
    const char* pattern = nullptr;
    switch (filter)
    {
    case BioOffspringFilter_All:
        pattern = "With/Without %1";
        break;
    case BioOffspringFilter_With:
        pattern = "With %1";
        break;
    case BioOffspringFilter_Without:
        pattern = "Without %1";
        break;
    default:
        return QStringLiteral("??");
    }
    return QString::fromLatin1(pattern).arg(BioTermText(BioTerm_Offspring, BioTermFlag_Plural));
}

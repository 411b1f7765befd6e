/*
 * Turns a living/dead filter value into the label a list shows for it; any other value gives a
 * placeholder.
 */
#include "breeding/register/BioLivingDeadFilter.h"

QString BioLivingDeadFilterText(int filter)
{
    switch (filter)
    {
    case BioLivingDeadFilter_All:
        return QStringLiteral("Living + Dead");
    case BioLivingDeadFilter_Living:
        return QStringLiteral("Living");
    case BioLivingDeadFilter_Dead:
        return QStringLiteral("Dead");
    default:
        return QStringLiteral("??");
    }
}

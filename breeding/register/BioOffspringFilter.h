#pragma once

#include <QString>

// Which animals a list shows by whether they have offspring.
enum EBioOffspringFilter : int
{
    BioOffspringFilter_All = 0,
    BioOffspringFilter_With = 1,
    BioOffspringFilter_Without = 2,
};

// "With/Without %1", "With %1", "Without %1" with the offspring plural of the
// terminology in force (With Puppies for dogs); "??" for any other value.
QString BioOffspringFilterText(int filter);

#pragma once

#include <QString>

// Which animals a list shows by whether they are alive.
enum EBioLivingDeadFilter : int
{
    BioLivingDeadFilter_All = 0,
    BioLivingDeadFilter_Living = 1,
    BioLivingDeadFilter_Dead = 2,
};

// "Living + Dead", "Living", "Dead"; "??" for any other value.
QString BioLivingDeadFilterText(int filter);

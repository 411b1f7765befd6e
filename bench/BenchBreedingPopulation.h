#pragma once

#include <QRandomGenerator>
#include <QVector>

#include <algorithm>
#include <cmath>

#include "breeding/analysis/BioPedigreeAnalysis.h"

// A register as a breed club keeps it: animals born over `years` years in litters,
// every dam from the females one to eight years old, every sire from the males one to
// ten years old weighted by popularity (most males are never used, a few popular
// sires father thousands), so generations overlap and the pedigree runs deep. The
// first two years are founders; later a few imports come without parents and now and
// then a sire is not recorded. Ids are in order of birth, so parents come first.
struct SBenchPopulation
{
    QVector<CBioPedigreeAnalysisParents> parents; // by id, entry 0 unused
    QVector<int> birthYear;
    QVector<bool> male;
    int years = 0;
};

inline SBenchPopulation BenchBreedingPopulation(int animals, int years, quint32 seed)
{
    QRandomGenerator random(seed);
    SBenchPopulation population;
    population.years = years;
    population.parents.resize(animals + 1);
    population.birthYear.resize(animals + 1);
    population.male.resize(animals + 1);
    QVector<double> popularity(animals + 1, 0.0);
    const int perYear = std::max(1, animals / years);
    QVector<int> firstOfYear(years + 1, animals + 1);
    int id = 1;
    for (int year = 0; year < years && id <= animals; ++year)
    {
        firstOfYear[year] = id;
        const int yearEnd = year == years - 1 ? animals : std::min(animals, id + perYear - 1);
        // The breeding animals of this year, males with their cumulative popularity.
        QVector<int> dams, sires;
        QVector<double> cumulative;
        double total = 0.0;
        if (year >= 2)
        {
            for (int y = std::max(0, year - 10); y < year; ++y)
            {
                for (int a = firstOfYear[y]; a < firstOfYear[y + 1] && a <= animals; ++a)
                {
                    if (population.male[a] && popularity[a] > 0.0)
                    {
                        total += popularity[a];
                        sires.append(a);
                        cumulative.append(total);
                    }
                    else if (!population.male[a] && year - y <= 8)
                    {
                        dams.append(a);
                    }
                }
            }
        }
        while (id <= yearEnd)
        {
            int sire = 0, dam = 0;
            if (!dams.isEmpty() && !sires.isEmpty() && random.bounded(1000) >= 5)
            {
                dam = dams.at(int(random.bounded(dams.size())));
                const double pick = random.generateDouble() * total;
                sire = sires.at(int(std::lower_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin()));
                if (random.bounded(100) == 0)
                    sire = 0;
            }
            const int litter = 1 + int(random.bounded(8));
            for (int pup = 0; pup < litter && id <= yearEnd; ++pup, ++id)
            {
                population.parents[id] = {sire, dam};
                population.birthYear[id] = year;
                population.male[id] = random.bounded(2) == 0;
                // One male in eight is used at all; their use follows a heavy tail
                // (a Pareto law of index 1.4: a few sires are used a hundred times
                // as much as most).
                if (population.male[id] && random.bounded(8) == 0)
                    popularity[id] = std::pow(1.0 - random.generateDouble(), -1.0 / 1.4);
            }
        }
    }
    firstOfYear[years] = std::min(id, animals + 1);
    return population;
}

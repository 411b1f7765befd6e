#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QVector>

#include "breeding/register/BioReg.h"

// The herd the chart benchmarks work on: twelve generations of equal size, every
// animal after the first generation with a sire and a dam from the generation before,
// so that every chart is full.
constexpr int kBenchHerdGenerations = 12;

inline QString BenchHerdName(int i)
{
    return QStringLiteral("Animal %1 of Elm").arg(i);
}

// Names as long as a show dog's with its titles: too wide for one line of a cell of the
// last generations at the smallest legible size, on an upright page at least.
inline QString BenchHerdLongName(int i)
{
    return QStringLiteral("SH. CH. Brackenhythe Fergus of Elm %1").arg(i);
}

// Adds `count` animals named by `name` (update: as the register's AddNewRecord) with
// parents drawn from `random`; their record numbers in the order added.
inline QVector<int> BenchMakeHerd(CBioReg& reg, int count, bool update, QRandomGenerator& random,
                                  QString (*name)(int) = BenchHerdName)
{
    const int perGeneration = count / kBenchHerdGenerations;
    QVector<int> recNos;
    for (int i = 0; i < count; ++i)
    {
        const int recNo = reg.AddNewRecord(name(i), update);
        recNos.append(recNo);
        const int generation = i / perGeneration;
        if (generation == 0)
            continue;
        const int base = (generation - 1) * perGeneration;
        reg.SetParent(recNo, 1, recNos[base + int(random.bounded(perGeneration / 2))]);
        reg.SetParent(recNo, 2, recNos[base + perGeneration / 2 + int(random.bounded(perGeneration / 2))]);
    }
    return recNos;
}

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

// Adds `count` animals named by BenchHerdName (update: as the register's AddNewRecord)
// with parents drawn from `random`; their record numbers in the order added.
inline QVector<int> BenchMakeHerd(CBioReg& reg, int count, bool update, QRandomGenerator& random)
{
    const int perGeneration = count / kBenchHerdGenerations;
    QVector<int> recNos;
    for (int i = 0; i < count; ++i)
    {
        const int recNo = reg.AddNewRecord(BenchHerdName(i), update);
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

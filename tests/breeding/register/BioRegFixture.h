#pragma once

// Helpers of the animal register tests: terminology sets, small registers built from
// (name, sex, sire, dam) rows, and data-file streams.

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegFieldContexts.h"
#include "breeding/register/BioTerminology.h"
#include "breeding/register/BioTerminologySettings.h"

namespace BioRegTest
{
// The data file streams the register in this version.
constexpr int DataFileStreamVersion = 12;

inline void UseSet(int set)
{
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, set);
    settings.MakeCurrent();
}

// The custom set with the generic words, then the given singular words.
inline void UseCustomWords(const QList<QPair<int, QString>>& words)
{
    CBioTerminologySettings settings;
    BioSpeciesTerms(settings, BioTerminology_Custom);
    for (int term = 0; term < BioTermCount; ++term) {
        settings.SetTerm(term, false, BioDefaultTermText(term, false, false));
        settings.SetTerm(term, true, BioDefaultTermText(term, true, false));
    }
    for (const auto& word : words)
        settings.SetTerm(word.first, false, word.second);
    settings.MakeCurrent();
}

struct SAnimal
{
    QString name;
    int sex = 0;
    int sire = 0;
    int dam = 0;
};

inline QSharedPointer<CBioRegRecord> MakeAnimal(CBioReg& reg, const SAnimal& a)
{
    QSharedPointer<CBioRegRecord> record(new CBioRegRecord(a.name, &reg));
    record->SetSex(a.sex);
    record->SetSire(a.sire);
    record->SetDam(a.dam);
    return record;
}

// Adds the animals in order with update; the first becomes record 1 in a new register.
inline void AddAnimals(CBioReg& reg, const QList<SAnimal>& animals, bool update = true)
{
    for (const SAnimal& a : animals)
        reg.AddRecord(MakeAnimal(reg, a), update);
}

inline QByteArray WriteRegister(const CBioReg& reg)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(DataFileStreamVersion);
    stream << reg;
    return bytes;
}

inline QDataStream* ReadStream(const QByteArray& bytes)
{
    auto* stream = new QDataStream(bytes);
    stream->setVersion(DataFileStreamVersion);
    return stream;
}
} // namespace BioRegTest

#include "FuzzRegister.h"

#include <QHash>
#include <QVector>

#include "FuzzSupport.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/register/CmnRegIndex.h"

namespace
{
// Every link names an animal, and walking up from any animal never meets it again: a
// walk in depth over the parent links finds no animal that is still on its own path.
// Each animal is walked once, so a file of thousands of generations costs no more than
// one of a few.
bool LinksSound(const CBioReg& reg)
{
    const QVector<int> recNos = reg.UsedRecNos();
    for (int recNo : recNos)
    {
        const CBioRegRecord* animal = reg.Animal(recNo);
        if (!animal)
            return false;
        for (int parent : {animal->Sire(), animal->Dam()})
        {
            if (parent != 0 && !reg.Animal(parent))
                return false;
        }
    }
    enum { OnPath = 1, Done = 2 };
    QHash<int, int> state;
    struct SStep
    {
        int recNo;
        int side; // the next parent to walk: 0 the sire, 1 the dam, 2 none
    };
    for (int start : recNos)
    {
        if (state.contains(start))
            continue;
        QVector<SStep> path{{start, 0}};
        state.insert(start, OnPath);
        while (!path.isEmpty())
        {
            const SStep step = path.last();
            if (step.side == 2)
            {
                state.insert(step.recNo, Done);
                path.removeLast();
                continue;
            }
            ++path.last().side;
            const CBioRegRecord* animal = reg.Animal(step.recNo);
            const int parent = step.side == 0 ? animal->Sire() : animal->Dam();
            if (parent == 0)
                continue;
            const int seen = state.value(parent);
            if (seen == OnPath)
                return false;
            if (seen == 0)
            {
                state.insert(parent, OnPath);
                path.append({parent, 0});
            }
        }
    }
    return true;
}

QVector<int> Listed(const CBioReg& reg)
{
    const CCmnRegIndex* all = reg.Index(0);
    QVector<int> recNos;
    for (int row = 0; row < all->Count(); ++row)
        recNos.append(all->EntryAt(row).nRecNo);
    return recNos;
}
}

void FuzzCheckRegisterSound(CBioReg& reg)
{
    FUZZ_CHECK(LinksSound(reg));
    const QVector<int> listed = Listed(reg);
    FUZZ_CHECK(listed.size() == reg.RecordCount());
    reg.RebuildIndexes();
    FUZZ_CHECK(Listed(reg) == listed);
}

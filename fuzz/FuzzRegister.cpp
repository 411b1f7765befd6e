#include "FuzzRegister.h"

#include <QSet>
#include <QVector>

#include "FuzzSupport.h"
#include "breeding/register/BioReg.h"
#include "breeding/register/BioRegRecord.h"
#include "common/register/CmnRegIndex.h"

namespace
{
// Every link names an animal, and walking up from any animal never meets it again.
bool LinksSound(const CBioReg& reg)
{
    for (int recNo : reg.UsedRecNos())
    {
        const CBioRegRecord* animal = reg.Animal(recNo);
        if (!animal)
            return false;
        for (int parent : {animal->Sire(), animal->Dam()})
        {
            if (parent != 0 && !reg.Animal(parent))
                return false;
        }
        QSet<int> seen;
        QVector<int> pending{animal->Sire(), animal->Dam()};
        while (!pending.isEmpty())
        {
            const int next = pending.takeLast();
            if (next == 0 || seen.contains(next))
                continue;
            if (next == recNo)
                return false;
            seen.insert(next);
            const CBioRegRecord* ancestor = reg.Animal(next);
            pending.append(ancestor->Sire());
            pending.append(ancestor->Dam());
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

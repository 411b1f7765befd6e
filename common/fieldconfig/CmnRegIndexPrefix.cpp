#include "common/fieldconfig/CmnRegIndexPrefix.h"

#include "common/register/CmnRegIndex.h"

namespace
{
// The first row in [low, high) for which the predicate is false; the predicate is
// true for a leading run of rows and false after it.
template <typename Predicate>
int PartitionPoint(const CCmnRegIndex& index, int low, int high, Predicate predicate)
{
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (predicate(index.EntryAt(middle).key.normalised))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
} // namespace

bool CmnRegIndexPrefixRange(const CCmnRegIndex& index, const QString& typed, int& first, int& end)
{
    first = end = -1;
    const QString prefix = index.KeyOf(typed).normalised;
    if (prefix.isEmpty())
        return false;
    const int count = index.Count();
    // Entries sort by their comparison key first, so the keys that start with the
    // prefix stand together, right after every key that sorts below the prefix.
    const int low = PartitionPoint(index, 0, count,
                                   [&prefix](const QString& key) { return QString::compare(key, prefix) < 0; });
    if (low >= count || !index.EntryAt(low).key.normalised.startsWith(prefix))
        return false;
    first = low;
    end = PartitionPoint(index, low, count, [&prefix](const QString& key) { return key.startsWith(prefix); });
    return true;
}

int CmnRegIndexPrefixRow(const CCmnRegIndex& index, const QString& typed)
{
    int first = -1;
    int end = -1;
    CmnRegIndexPrefixRange(index, typed, first, end);
    return first;
}

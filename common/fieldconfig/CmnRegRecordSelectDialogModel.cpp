/*
 * A list model over the register index that the register picks for a filter. Its match override
 * answers a one-hit, starts-with search on the display text from the row range
 * CmnRegIndexPrefixRange gives for the prefix. Any other search scans rows in the base class.
 */
#include "common/fieldconfig/CmnRegRecordSelectDialogModel.h"

#include "common/fieldconfig/CmnRegIndexPrefix.h"
#include "common/register/CmnReg.h"
#include "common/register/CmnRegIndex.h"

CCmnRegRecordSelectDialogModel::CCmnRegRecordSelectDialogModel(CCmnReg* reg, int filter, QObject* parent)
    : CCmnRegIndexListModel(parent)
    , m_reg(reg)
    , m_nFilter(filter)
{
    // Without a register no index is set, and match then always falls back to the base class.
    if (reg)
        SetIndex(reg->IndexForFilter(filter));
}

QModelIndexList CCmnRegRecordSelectDialogModel::match(const QModelIndex& start, int role, const QVariant& value,
                                                      int hits, Qt::MatchFlags flags) const
{
    // MatchWrap is removed only for the check, so a starts-with search takes the range path with
    // or without wrapping.
    const Qt::MatchFlags searchFlags = flags & ~Qt::MatchWrap;
    if (!Index() || role != Qt::DisplayRole || hits != 1 || searchFlags != Qt::MatchFlags(Qt::MatchStartsWith)
        || start.parent().isValid())
        return CCmnRegIndexListModel::match(start, role, value, hits, flags);

    QModelIndexList result;
    int first = -1;
    int end = -1;
    if (!CmnRegIndexPrefixRange(*Index(), value.toString(), first, end))
        return result;
    // The first match at or after the start row, else (wrapping) the first of all.
    const int from = qMax(0, start.row());
    int row = -1;
    // With first 10 and end 15: start row 3 gives 10; row 12 gives 12; row 20 gives 10 with
    // MatchWrap, no match without it.
    if (from < first)
        row = first;
    else if (from < end)
        row = from;
    else if (flags & Qt::MatchWrap)
        row = first;
    if (row >= 0)
        result.append(index(row, 0));
    return result;
}

// The placement of fields created in bulk: into the printed field order, the Select
// window and the record details window, grouped without the user arranging them.
// Both layouts are manual afterwards.
#include "common/register/CmnRegNewFieldPlacement.h"

#include <QSet>
#include <QVector>
#include <algorithm>

#include "common/register/CmnRegFieldsSettings.h"

namespace
{
// A details column holds up to this many rows of edit controls.
const int ColumnRows = 12;
// A column of this many rows or fewer, after the first, joins the one before.
const int SmallColumnRows = 4;
// The Select pane starts a new column after this many entries.
const int SelectColumnEntries = 12;

struct CColumn
{
    int nFirst; // position in the layout of its first entry
    int nCount;
    int nRows;
    int nGroup;
};
} // namespace

QList<CCmnRegNewFieldPlacement> CmnRegSortedPlacements(const QList<CCmnRegNewFieldPlacement>& fields)
{
    QList<CCmnRegNewFieldPlacement> sorted = fields;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CCmnRegNewFieldPlacement& a, const CCmnRegNewFieldPlacement& b) {
        if (a.nGroup != b.nGroup)
            return a.nGroup < b.nGroup;
        if (a.nOrder != b.nOrder)
            return a.nOrder < b.nOrder;
        return a.nFieldId < b.nFieldId;
    });
    return sorted;
}

void CCmnRegFieldsSettings::PlaceNewFields(const QList<CCmnRegNewFieldPlacement>& fields)
{
    const QList<CCmnRegNewFieldPlacement> sorted = CmnRegSortedPlacements(fields);
    PlaceNewFieldsInOrder(sorted);
    PlaceNewFieldsInSelectLayout(sorted);
    PlaceNewFieldsInDetailsLayout(sorted);
}

void CCmnRegFieldsSettings::PlaceNewFieldsInOrder(const QList<CCmnRegNewFieldPlacement>& sorted)
{
    QList<int> order = FieldOrder(0);
    for (const CCmnRegNewFieldPlacement& placement : sorted)
        order.removeOne(placement.nFieldId);
    for (const CCmnRegNewFieldPlacement& placement : sorted)
        order.append(placement.nFieldId);
    SetFieldOrder(order);
}

void CCmnRegFieldsSettings::PlaceNewFieldsInSelectLayout(const QList<CCmnRegNewFieldPlacement>& sorted)
{
    QList<CCmnRegSelectLayoutItem> working = EffectiveSelectLayout();
    for (const CCmnRegNewFieldPlacement& placement : sorted) {
        for (int i = 0; i < working.size(); ++i) {
            if (working.at(i).nFieldId == placement.nFieldId) {
                working.removeAt(i);
                break;
            }
        }
    }
    // The fields already there share the first column.
    for (CCmnRegSelectLayoutItem& item : working)
        item.bNewColumn = false;
    int count = working.size();
    for (const CCmnRegNewFieldPlacement& placement : sorted) {
        const int i = CmnRegUserFieldsIndexOfId(m_userFields, placement.nFieldId);
        if (i < 0 || !m_userFields.ValueAt(i).conf.HasOption(RegFieldOpt_IncludeInSelectWindow))
            continue;
        const bool newColumn = count >= SelectColumnEntries;
        working.append(CCmnRegSelectLayoutItem{placement.nFieldId, newColumn});
        count = newColumn ? 1 : count + 1;
    }
    m_manualSelectLayout = working;
    m_dirty |= DirtyManualSelect;
    m_autoSelectLayout = false;
}

int CCmnRegFieldsSettings::PlacementRows(int id) const
{
    // Here a label above its control takes a row of its own.
    const CCmnRegFieldConf* conf = FindAnyFieldConf(id);
    return conf ? conf->EditRowSpan(true) + (conf->LabelAbove() ? 1 : 0) : 1;
}

void CCmnRegFieldsSettings::PlaceNewFieldsInDetailsLayout(const QList<CCmnRegNewFieldPlacement>& sorted)
{
    if (sorted.isEmpty())
        return;

    // 1. The layout without the placed fields and without its breaks, then the
    // placed fields.
    QList<CCmnRegDetailsLayoutItem> old = EffectiveDetailsLayout();
    for (const CCmnRegNewFieldPlacement& placement : sorted) {
        for (int i = 0; i < old.size(); ++i) {
            if (old.at(i).nFieldId == placement.nFieldId) {
                old.removeAt(i);
                break;
            }
        }
    }

    // 2. Groups: the main block just before the smallest group, the tall fields after
    // the largest.
    int minGroup = sorted.first().nGroup;
    int maxGroup = sorted.first().nGroup;
    for (const CCmnRegNewFieldPlacement& placement : sorted) {
        minGroup = qMin(minGroup, placement.nGroup);
        maxGroup = qMax(maxGroup, placement.nGroup);
    }
    const int mainGroup = minGroup - 1;
    const int tallGroup = maxGroup + 1;

    struct CEntry
    {
        int nFieldId;
        int nRows;
        int nGroup;
    };
    QVector<CEntry> mainList;
    QVector<CEntry> newList;
    QVector<CEntry> tallList;

    // 3 and 4. Fields already in the layout stay in the main block unless tall.
    for (const CCmnRegDetailsLayoutItem& item : qAsConst(old)) {
        const int rows = PlacementRows(item.nFieldId);
        if (rows <= 2)
            mainList.append(CEntry{item.nFieldId, rows, mainGroup});
        else
            tallList.append(CEntry{item.nFieldId, rows, tallGroup});
    }
    // A run of placed fields of one group that join the main block goes there as a
    // whole, unless a field of the same group that does not join follows it.
    const auto joinsMain = [&sorted](int i, int group) {
        return i < sorted.size() && sorted.at(i).bJoinsMainBlock && sorted.at(i).nGroup == group;
    };
    for (int i = 0; i < sorted.size();) {
        const CCmnRegNewFieldPlacement& placement = sorted.at(i);
        if (placement.bJoinsMainBlock) {
            int end = i + 1;
            while (joinsMain(end, placement.nGroup))
                ++end;
            if (end == sorted.size() || sorted.at(end).nGroup != placement.nGroup) {
                for (int j = i; j < end; ++j)
                    mainList.append(CEntry{sorted.at(j).nFieldId, PlacementRows(sorted.at(j).nFieldId), mainGroup});
                i = end;
                continue;
            }
        }
        const int rows = PlacementRows(placement.nFieldId);
        if (rows >= 3)
            tallList.append(CEntry{placement.nFieldId, rows, tallGroup});
        else
            newList.append(CEntry{placement.nFieldId, rows, placement.nGroup});
        ++i;
    }

    // 5. Main block, new fields group by group, tall fields.
    QVector<CEntry> entries = mainList;
    entries += newList;
    entries += tallList;

    // 6 and 7. Blocks (runs of one group) fill columns of up to 12 rows; a block that
    // does not fit starts a column, tall blocks always do, and a block taller than a
    // column is split.
    QVector<bool> columnStart(entries.size(), false);
    if (!entries.isEmpty())
        columnStart[0] = true;
    int rowsInColumn = 0;
    for (int first = 0; first < entries.size();) {
        int end = first;
        int blockRows = 0;
        while (end < entries.size() && entries.at(end).nGroup == entries.at(first).nGroup)
            blockRows += entries.at(end++).nRows;
        if (rowsInColumn > 0 && (rowsInColumn + blockRows > ColumnRows || entries.at(first).nGroup == tallGroup)) {
            columnStart[first] = true;
            rowsInColumn = 0;
        }
        rowsInColumn += blockRows;
        int part = first; // the first entry of the block's part in the current column
        while (rowsInColumn > ColumnRows && end - part > 1) {
            // Leading entries while they stay within a column, at least one.
            int taken = part;
            int rows = 0;
            do {
                rows += entries.at(taken++).nRows;
            } while (taken < end && rows + entries.at(taken).nRows <= ColumnRows);
            if (taken == end)
                break;
            columnStart[taken] = true;
            rowsInColumn -= rows;
            part = taken;
        }
        // A single entry taller than a column keeps the column to itself: the next
        // block starts a new one.
        first = end;
    }

    // 8. Columns, the small ones merged into the column before them.
    QVector<CColumn> columns;
    for (int i = 0; i < entries.size(); ++i) {
        if (columnStart.at(i))
            columns.append(CColumn{i, 0, 0, entries.at(i).nGroup});
        columns.last().nCount += 1;
        columns.last().nRows += entries.at(i).nRows;
    }
    for (int c = 1; c < columns.size();) {
        if (columns.at(c).nRows <= SmallColumnRows) {
            columns[c - 1].nCount += columns.at(c).nCount;
            columns[c - 1].nRows += columns.at(c).nRows;
            columns.removeAt(c);
        } else {
            ++c;
        }
    }

    // 9. Two columns to a tab; tall columns open tabs of their own, named after their
    // field when they hold one user field.
    QList<CCmnRegDetailsLayoutItem> layout;
    layout.reserve(entries.size());
    for (const CEntry& entry : qAsConst(entries))
        layout.append(CCmnRegDetailsLayoutItem{entry.nFieldId, false, QString()});
    QSet<QString> usedTabs;
    int columnsInTab = 1;
    for (int c = 1; c < columns.size(); ++c) {
        const CColumn& column = columns.at(c);
        CCmnRegDetailsLayoutItem& item = layout[column.nFirst];
        if (columnsInTab == 2 || column.nGroup == tallGroup) {
            QString name = column.nCount == 1 ? UserFieldName(item.nFieldId) : QString();
            if (name.isEmpty())
                name = QStringLiteral("More");
            if (usedTabs.contains(name))
                name = UnusedMoreTabName(usedTabs, 2);
            usedTabs.insert(name);
            item.strTabName = name;
            columnsInTab = 1;
        } else {
            item.bNewColumn = true;
            ++columnsInTab;
        }
    }

    // 10.
    m_manualDetailsLayout = layout;
    m_dirty |= DirtyManualDetails;
    m_autoDetailsLayout = false;
}

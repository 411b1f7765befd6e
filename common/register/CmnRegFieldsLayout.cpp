// The derived orders of the field settings: the printed field order and the layouts
// of the Select and record details windows, automatic and manual. They are refreshed
// lazily: every change of the field lists sets dirty bits, and each query refreshes
// what is dirty before it answers. A refresh changes only derived state (the stored
// order and manual layouts are only brought in line with the field lists), so the
// queries are const.
#include "common/register/CmnRegFieldsSettings.h"

#include <QSet>
#include <algorithm>

namespace
{
// All four layout bits. They are set whenever the field order gains or loses an id, so every
// layout is rebuilt.
const int LayoutBits = CCmnRegFieldsSettings::DirtyManualSelect | CCmnRegFieldsSettings::DirtyAutoSelect
    | CCmnRegFieldsSettings::DirtyManualDetails | CCmnRegFieldsSettings::DirtyAutoDetails;

// "More" for the first extra tab, then "More 2", "More 3", ...
QString MoreTabName(int number)
{
    // For example, 1 gives "More" and 3 gives "More 3"; 0 or less also gives "More".
    return number <= 1 ? QStringLiteral("More") : QStringLiteral("More %1").arg(number);
}
} // namespace

// Counts up from firstNumber until a name is free. For example, with used {"More", "More 2"} and
// firstNumber 1, the result is "More 3".
QString CCmnRegFieldsSettings::UnusedMoreTabName(const QSet<QString>& used, int firstNumber)
{
    for (int n = firstNumber;; ++n) {
        const QString name = MoreTabName(n);
        if (!used.contains(name))
            return name;
    }
}

// ---- Field order ----------------------------------------------------------------

void CCmnRegFieldsSettings::UpdateFieldOrder() const
{
    if (!(m_dirty & DirtyFieldOrder))
        return;
    // The set of known ids is rebuilt from all three field lists each time the order is refreshed.
    m_knownIds.clear();
    for (const CCmnRegRelationSystemField& field : m_relationSystemFields)
        m_knownIds.insert(field.nId);
    for (const CCmnRegDetailSystemField& field : m_detailSystemFields)
        m_knownIds.insert(field.nId);
    for (const auto& item : m_userFields.Items())
        m_knownIds.insert(item.second.nId);

    QSet<int> inOrder;
    // Ids no longer in any list are removed; the rest keep the user's order.
    for (int i = 0; i < m_fieldOrder.size();) {
        const int id = m_fieldOrder.at(i);
        if (!m_knownIds.contains(id)) {
            m_fieldOrder.removeAt(i);
            m_dirty |= LayoutBits;
            continue;
        }
        inOrder.insert(id);
        ++i;
    }
    QList<int> missing;
    // Known ids absent from the order are appended, sorted among themselves. For example, order
    // [5] with known {-2, 5, 7} becomes [5, -2, 7].
    for (int id : qAsConst(m_knownIds)) {
        if (!inOrder.contains(id))
            missing.append(id);
    }
    if (!missing.isEmpty()) {
        // Inbuilt fields (negative ids) come before user fields, which come in the
        // order they were made.
        std::sort(missing.begin(), missing.end());
        m_fieldOrder.append(missing);
        m_dirty |= LayoutBits;
    }
    m_dirty &= ~DirtyFieldOrder;
}

QList<int> CCmnRegFieldsSettings::FieldOrder(int context) const
{
    UpdateFieldOrder();
    // A context below 1 means no filter, and the whole order is returned.
    if (context < 1)
        return m_fieldOrder;
    // The order filtered to the fields used in the context, in stored order.
    QSet<int> used;
    for (int id : RelationSystemFieldIds(context))
        used.insert(id);
    for (int id : DetailSystemFieldIdsInContext(context))
        used.insert(id);
    for (int id : UserFieldIds(context))
        used.insert(id);
    QList<int> order;
    for (int id : m_fieldOrder) {
        if (used.contains(id))
            order.append(id);
    }
    return order;
}

// Searches detail system fields, then user fields; relation fields are not searched, so they never
// appear in the details window.
const CCmnRegFieldConf* CCmnRegFieldsSettings::FindFieldConf(int id) const
{
    const int i = CmnRegSystemFieldIndex(m_detailSystemFields, id);
    if (i >= 0)
        return &m_detailSystemFields.at(i).conf;
    const int u = CmnRegUserFieldsIndexOfId(m_userFields, id);
    return u < 0 ? nullptr : &m_userFields.ValueAt(u).conf;
}

// ---- Select window -------------------------------------------------------------------

QList<int> CCmnRegFieldsSettings::KeyFieldIds() const
{
    // Field ids in stored order whose configuration includes the Select window option.
    UpdateFieldOrder();
    QList<int> ids;
    for (int id : m_fieldOrder) {
        // Relation fields are key fields too; their configuration is the last asked.
        const CCmnRegFieldConf* conf = FindAnyFieldConf(id);
        if (conf && conf->HasOption(RegFieldOpt_IncludeInSelectWindow))
            ids.append(id);
    }
    return ids;
}

int CCmnRegFieldsSettings::SelectColumnHeight() const
{
    const int keyFields = KeyFieldIds().size();
    // Fewer than 10 key fields give height 100, which is one column. Otherwise the height is half
    // rounded up: 15 fields give 8, so two columns.
    return keyFields < 10 ? 100 : (keyFields + 1) / 2;
}

void CCmnRegFieldsSettings::UpdateAutoSelectLayout() const
{
    UpdateFieldOrder();
    if (!(m_dirty & DirtyAutoSelect))
        return;
    // Trace with 15 fields and height 8: fields 1–8 fill the first column, and field 9 has
    // bNewColumn set. The first field never starts a column.
    m_effectiveAutoSelectLayout.clear();
    const int height = SelectColumnHeight();
    int inColumn = 0;
    for (int id : KeyFieldIds()) {
        const bool newColumn = inColumn >= height;
        if (newColumn)
            inColumn = 0;
        m_effectiveAutoSelectLayout.append(CCmnRegSelectLayoutItem{id, newColumn});
        ++inColumn;
    }
    m_dirty &= ~DirtyAutoSelect;
}

void CCmnRegFieldsSettings::UpdateManualSelectLayout() const
{
    UpdateFieldOrder();
    if (!(m_dirty & DirtyManualSelect))
        return;
    // Stored items for fields that are no longer key fields are dropped; the rest keep the user's
    // order and column breaks.
    const QList<int> keyFields = KeyFieldIds();
    const QSet<int> keySet(keyFields.begin(), keyFields.end());

    QList<CCmnRegSelectLayoutItem> kept;
    QSet<int> named;
    for (const CCmnRegSelectLayoutItem& item : qAsConst(m_manualSelectLayout)) {
        if (keySet.contains(item.nFieldId)) {
            kept.append(item);
            named.insert(item.nFieldId);
        }
    }

    // The height is at least the user's tallest column. After the loop, inColumn counts the last
    // column, so new fields continue it.
    int height = SelectColumnHeight();
    int inColumn = 0;
    if (!kept.isEmpty()) {
        int longest = 0;
        for (int i = 0; i < kept.size(); ++i) {
            // The first item's column flag is not counted, since it already begins the first
            // column.
            if (i > 0 && kept.at(i).bNewColumn)
                inColumn = 0;
            longest = qMax(longest, ++inColumn);
        }
        height = qMax(height, longest);
    }
    // Key fields the user's layout does not name are appended in field order.
    for (int id : keyFields) {
        if (named.contains(id))
            continue;
        const bool newColumn = inColumn >= height;
        if (newColumn)
            inColumn = 0;
        kept.append(CCmnRegSelectLayoutItem{id, newColumn});
        ++inColumn;
    }
    // Overwrites the stored manual layout, so the cleanup persists at the next Save.
    m_manualSelectLayout = kept;
    m_dirty &= ~DirtyManualSelect;
}

const QList<CCmnRegSelectLayoutItem>& CCmnRegFieldsSettings::AutomaticSelectLayout() const
{
    UpdateAutoSelectLayout();
    return m_effectiveAutoSelectLayout;
}

const QList<CCmnRegSelectLayoutItem>& CCmnRegFieldsSettings::EffectiveSelectLayout() const
{
    if (m_autoSelectLayout)
        return AutomaticSelectLayout();
    UpdateManualSelectLayout();
    return m_manualSelectLayout;
}

// ---- Record details window ---------------------------------------------------------------

QList<int> CCmnRegFieldsSettings::DetailsFieldIds() const
{
    // Detail system and user field ids in stored order; relation fields are excluded because
    // FindFieldConf does not find them.
    UpdateFieldOrder();
    QList<int> ids;
    for (int id : m_fieldOrder) {
        if (FindFieldConf(id))
            ids.append(id);
    }
    return ids;
}

// Rows a field takes in the edit form; an unknown id counts as 1.
int CCmnRegFieldsSettings::EditRows(int id) const
{
    const CCmnRegFieldConf* conf = FindFieldConf(id);
    return conf ? conf->EditRowSpan(true) : 1;
}

// For example, 10 rows give height 100 and 1 column, and 25 rows give height 13 and 3 columns. 50
// rows are capped at 30, giving height 15; fields beyond three columns go to "More" tabs.
void CCmnRegFieldsSettings::DetailsLayoutMetrics(int& height, int& columns) const
{
    int rows = 0;
    for (int id : DetailsFieldIds())
        rows += EditRows(id);
    if (rows <= 10) {
        height = 100;
        columns = 1;
    } else {
        height = (qMin(rows, 30) + 1) / 2;
        columns = 3;
    }
}

// Fields fill columns of the metric height. When the last column overflows, the next field starts
// a new tab, named "More", then "More 2", and so on.
void CCmnRegFieldsSettings::UpdateAutoDetailsLayout() const
{
    UpdateFieldOrder();
    if (!(m_dirty & DirtyAutoDetails))
        return;
    m_effectiveAutoDetailsLayout.clear();
    int height = 0;
    int columns = 0;
    DetailsLayoutMetrics(height, columns);
    int column = 0;
    int tabs = 0;
    int rows = 0;
    for (int id : DetailsFieldIds()) {
        const int r = EditRows(id);
        CCmnRegDetailsLayoutItem item{id, false, QString()};
        // A field taller than a column starts a new one even after an empty column.
        if (rows + r > height) {
            // The last column is full, so the item opens a tab and begins its first column.
            if (column + 1 == columns) {
                item.strTabName = MoreTabName(++tabs);
                column = 0;
            } else {
                ++column;
                item.bNewColumn = true;
            }
            rows = 0;
        }
        m_effectiveAutoDetailsLayout.append(item);
        rows += r;
    }
    m_dirty &= ~DirtyAutoDetails;
}

void CCmnRegFieldsSettings::UpdateManualDetailsLayout() const
{
    UpdateFieldOrder();
    if (!(m_dirty & DirtyManualDetails))
        return;
    const QList<int> fields = DetailsFieldIds();
    const QSet<int> fieldSet(fields.begin(), fields.end());

    QList<CCmnRegDetailsLayoutItem> layout;
    QSet<int> named;
    for (const CCmnRegDetailsLayoutItem& item : qAsConst(m_manualDetailsLayout)) {
        if (fieldSet.contains(item.nFieldId)) {
            layout.append(item);
            named.insert(item.nFieldId);
        }
    }

    int height = 0;
    int columns = 0;
    DetailsLayoutMetrics(height, columns);
    // The user's own columns may be taller or more than the metrics say; new fields
    // then fill columns up to the user's sizes.
    QSet<QString> usedTabs;
    int column = 0;
    int rows = 0;
    // Replays the user's layout to find the current column, the rows in it, the tallest column and
    // the highest column index reached.
    for (const CCmnRegDetailsLayoutItem& item : qAsConst(layout)) {
        if (!item.strTabName.isEmpty()) {
            usedTabs.insert(item.strTabName);
            // A named tab starts a new tab at column 0.
            column = 0;
            rows = 0;
        } else if (item.bNewColumn) {
            ++column;
            rows = 0;
        }
        rows += EditRows(item.nFieldId);
        height = qMax(height, rows);
        columns = qMax(columns, column);
    }
    for (int id : fields) {
        if (named.contains(id))
            continue;
        const int r = EditRows(id);
        CCmnRegDetailsLayoutItem item{id, false, QString()};
        // An overflowing new field moves to the next column, or opens a new tab when the column
        // count is reached.
        if (rows + r > height) {
            ++column;
            if (column == columns) {
                item.strTabName = UnusedMoreTabName(usedTabs, 1);
                usedTabs.insert(item.strTabName);
                column = 0;
            } else {
                item.bNewColumn = true;
            }
            rows = 0;
        }
        layout.append(item);
        rows += r;
    }
    // Stored so the appended fields persist at the next Save.
    m_manualDetailsLayout = layout;
    m_dirty &= ~DirtyManualDetails;
}

const QList<CCmnRegDetailsLayoutItem>& CCmnRegFieldsSettings::AutomaticDetailsLayout() const
{
    UpdateAutoDetailsLayout();
    return m_effectiveAutoDetailsLayout;
}

const QList<CCmnRegDetailsLayoutItem>& CCmnRegFieldsSettings::EffectiveDetailsLayout() const
{
    // The auto flag chooses which layout the window gets; the other stays stored.
    if (m_autoDetailsLayout)
        return AutomaticDetailsLayout();
    UpdateManualDetailsLayout();
    return m_manualDetailsLayout;
}

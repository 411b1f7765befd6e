/*
 * Builds the check combo box from four helpers that work together. A read-only edit line opens the
 * popup. A model keeps a per-row info record in a map keyed by row and derives item flags and
 * tooltips from it. A list view intercepts releases on check indicators, and a delegate draws "-"
 * rows as separator lines. The box adds each row and its info together and ends every check change
 * in UpdateEditText, which does nothing until EnableEditText. The bitmask subclass turns checked
 * rows into 64-bit values through lookup maps that it rebuilds lazily whenever they are marked
 * dirty.
 */
#include "common/widgets/CmnCheckComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

// ---- Edit line ---------------------------------------------------------------

CCmnCheckComboBoxImplLineEdit::CCmnCheckComboBoxImplLineEdit(QComboBox* combo)
    : CCmnLineEdit(combo)
    , m_combo(combo)
{
}

// Any press opens the popup, wherever it lands. The base handler is not called, so no caret or
// selection is placed.
void CCmnCheckComboBoxImplLineEdit::mousePressEvent(QMouseEvent*)
{
    if (m_combo)
        m_combo->showPopup();
}

// ---- Model ---------------------------------------------------------------------

CCmnCheckComboBoxImplModel::CCmnCheckComboBoxImplModel(QObject* parent)
    : QStandardItemModel(0, 1, parent)
{
}

// A row without stored info gets the default-constructed record, whose flags are 0, so it counts
// as neither enabled nor separator and has empty texts.
const CCmnCheckComboItemInfo& CCmnCheckComboBoxImplModel::Info(int index) const
{
    const auto it = m_info.constFind(index);
    return it == m_info.constEnd() ? m_default : *it;
}

// Changes only rows that already have info. A missing row stays missing and is not created.
void CCmnCheckComboBoxImplModel::SetInfoFlags(int index, int flags)
{
    auto it = m_info.find(index);
    if (it != m_info.end())
        it->flags = flags;
}

QVariant CCmnCheckComboBoxImplModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole)
        return ItemToolTip(index.row());
    return QStandardItemModel::data(index, role);
}

// There are three cases. A separator loses selectable, checkable and enabled. An enabled row gains
// all three. Any other row, including one without info (flags 0), becomes disabled and
// unselectable but keeps ItemIsUserCheckable.
Qt::ItemFlags CCmnCheckComboBoxImplModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QStandardItemModel::flags(index);
    const int itemFlags = ItemFlags(index.row());
    const Qt::ItemFlags usable = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if (itemFlags & CCmnCheckComboItemInfo::Flag_Separator)
        result &= ~usable;
    else if (itemFlags & CCmnCheckComboItemInfo::Flag_Enabled)
        result |= usable;
    else
        result = (result & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled)) | Qt::ItemIsUserCheckable;
    return result;
}

// ---- View ---------------------------------------------------------------------

CCmnCheckComboBoxImplView::CCmnCheckComboBoxImplView(QWidget* parent)
    : CCmnListView(parent)
{
}

// Installed on both the view and its viewport, so the same release can arrive with either object
// as the target. Returning true stops it there, so other handlers never see a release on a check
// mark.
bool CCmnCheckComboBoxImplView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release reported to the view is in view coordinates. It is mapped into viewport
        // coordinates so that it matches the rectangles from indexAt and visualRect.
        const QPoint pos = watched == viewport() ? mouse->pos() : viewport()->mapFrom(this, mouse->pos());
        const QModelIndex index = indexAt(pos);
        if (index.isValid())
        {
            QStyleOptionButton option;
            option.initFrom(this);
            option.rect = visualRect(index);
            const QRect check = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
            if (check.contains(pos))
            {
                if (watched == viewport())
                    mouseReleaseEvent(mouse);
                else
                {
                    // mouseReleaseEvent expects viewport-local positions, so a copy of the event
                    // is built with the mapped position.
                    QMouseEvent moved(mouse->type(), pos, mouse->windowPos(), mouse->screenPos(), mouse->button(),
                                      mouse->buttons(), mouse->modifiers());
                    mouseReleaseEvent(&moved);
                }
                return true;
            }
        }
    }
    return CCmnListView::eventFilter(watched, event);
}

// The base handling runs first. clicked is then emitted for the current index so that
// Slot_clicked_View treats Space like a click. An invalid current index is ignored there.
void CCmnCheckComboBoxImplView::keyPressEvent(QKeyEvent* event)
{
    CCmnListView::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        emit clicked(currentIndex());
}

// ---- Delegate -------------------------------------------------------------------

CCmnCheckComboBoxImplViewDelegate::CCmnCheckComboBoxImplViewDelegate(CCmnCheckComboBox* combo)
    : QStyledItemDelegate(combo)
    , m_combo(combo)
{
}

void CCmnCheckComboBoxImplViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    // A separator is recognised only by its display text, so an ordinary item whose text is "-" is
    // also drawn as a line.
    if (index.data(Qt::DisplayRole).toString() == QLatin1String("-"))
    {
        QStyleOption plain;
        plain.rect = option.rect;
        if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            plain.rect.setWidth(view->viewport()->width());
        QStyle* style = m_combo ? m_combo->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &plain, painter, m_combo);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

// ---- Check combo box ------------------------------------------------------------------

CCmnCheckComboBox::CCmnCheckComboBox(QWidget* parent)
    : CCmnComboBox(parent)
{
    // Editable with a read-only edit line, so the box can show joined text that matches no single
    // row and the user still cannot type into it.
    setEditable(true);
    auto* edit = new CCmnCheckComboBoxImplLineEdit(this);
    setLineEdit(edit);
    edit->setReadOnly(true);
    m_model = new CCmnCheckComboBoxImplModel(this);
    setModel(m_model);
    m_view = new CCmnCheckComboBoxImplView(this);
    setView(m_view);
    m_view->setItemDelegate(new CCmnCheckComboBoxImplViewDelegate(this));
    // Routes releases from both the view and its viewport through the view's eventFilter.
    m_view->installEventFilter(m_view);
    m_view->viewport()->installEventFilter(m_view);
    setMinimumWidth(100);
    connect(m_view, &QAbstractItemView::clicked, this, &CCmnCheckComboBox::Slot_clicked_View);
}

// The new row's index is count() before addItem. The info is stored before the check state is set,
// so the model already treats the row as enabled.
int CCmnCheckComboBox::AddItem(const QString& text, const QString& editText, const QString& toolTip, bool fChecked)
{
    const int index = count();
    addItem(text);
    CCmnCheckComboItemInfo info;
    info.editText = editText;
    info.toolTip = toolTip;
    info.flags = CCmnCheckComboItemInfo::Flag_Enabled;
    m_model->SetInfo(index, info);
    setItemData(index, fChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    return index;
}

int CCmnCheckComboBox::AddSeparator()
{
    const int index = count();
    // A separator gets no check state, and its "-" text is what the delegate paints as a line.
    addItem(QStringLiteral("-"));
    CCmnCheckComboItemInfo info;
    info.flags = CCmnCheckComboItemInfo::Flag_Separator;
    m_model->SetInfo(index, info);
    return index;
}

// Members are sorted here because UpdateEditText compares them with the ascending list from
// CheckedItems. For example, members {5, 2} are stored as {2, 5}.
int CCmnCheckComboBox::AddGroupItem(const QString& text, const QString& editText, QVector<int> members)
{
    const int index = count();
    addItem(text);
    std::sort(members.begin(), members.end());
    CCmnCheckComboItemInfo info;
    info.editText = editText;
    info.flags = CCmnCheckComboItemInfo::Flag_Enabled | CCmnCheckComboItemInfo::Flag_Group;
    info.members = members;
    m_model->SetInfo(index, info);
    return index;
}

// Touches only the enabled bit, so a separator or group keeps its kind. Out-of-range rows and rows
// without info are ignored.
void CCmnCheckComboBox::SetItemEnabled(int index, bool fEnabled)
{
    if (index < 0 || index >= count() || !m_model->HasInfo(index))
        return;
    int flags = m_model->ItemFlags(index);
    if (fEnabled)
        flags |= CCmnCheckComboItemInfo::Flag_Enabled;
    else
        flags &= ~CCmnCheckComboItemInfo::Flag_Enabled;
    m_model->SetInfoFlags(index, flags);
}

// A row is ordinary when it has info and is neither separator nor group. Disabled rows still count
// as ordinary.
bool CCmnCheckComboBox::IsOrdinaryItem(int index) const
{
    if (index < 0 || index >= count() || !m_model->HasInfo(index))
        return false;
    return !(m_model->ItemFlags(index) & (CCmnCheckComboItemInfo::Flag_Separator | CCmnCheckComboItemInfo::Flag_Group));
}

// Writes the check state only. No hook runs and the edit text is not refreshed.
void CCmnCheckComboBox::SetCheckStateDirectly(int index, bool fChecked)
{
    setItemData(index, fChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Clears only ordinary rows, then checks the given ones and refreshes the text once. Group rows
// get their state back from UpdateEditText.
void CCmnCheckComboBox::SetCheckedItems(const QVector<int>& indexes)
{
    for (int i = 0; i < count(); ++i)
    {
        if (IsOrdinaryItem(i))
            SetCheckStateDirectly(i, false);
    }
    CheckItems(indexes);
}

// Indexes that are not ordinary rows are skipped silently. OnItemCheckChanged is not called, so a
// subclass's exclusivity rules are not applied on this path.
void CCmnCheckComboBox::CheckItems(const QVector<int>& indexes)
{
    for (int index : indexes)
    {
        if (IsOrdinaryItem(index))
            SetCheckStateDirectly(index, true);
    }
    UpdateEditText();
}

void CCmnCheckComboBox::UncheckItems(const QVector<int>& indexes)
{
    for (int index : indexes)
    {
        if (IsOrdinaryItem(index))
            SetCheckStateDirectly(index, false);
    }
    UpdateEditText();
}

void CCmnCheckComboBox::EnableEditText()
{
    m_fEditTextEnabled = true;
    UpdateEditText();
}

// Checking a group selects exactly its members, and unchecking a group does nothing. An ordinary
// row is set, reported to the hook, and then shown.
void CCmnCheckComboBox::SetItemChecked(int index, bool fChecked)
{
    if (index < 0 || index >= count() || !m_model->HasInfo(index))
        return;
    const int flags = m_model->ItemFlags(index);
    if (flags & CCmnCheckComboItemInfo::Flag_Group)
    {
        if (fChecked)
            SetCheckedItems(m_model->Info(index).members);
        return;
    }
    if (flags & CCmnCheckComboItemInfo::Flag_Separator)
        return;
    SetCheckStateDirectly(index, fChecked);
    OnItemCheckChanged(index, fChecked);
    UpdateEditText();
}

// For a group row this returns the state UpdateEditText last stored.
bool CCmnCheckComboBox::IsItemChecked(int index) const
{
    if (index < 0 || index >= count() || !m_model->HasInfo(index))
        return false;
    if (m_model->ItemFlags(index) & CCmnCheckComboItemInfo::Flag_Separator)
        return false;
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

QVector<int> CCmnCheckComboBox::CheckedItems(bool fCheckedOnly, bool fIncludeDisabled) const
{
    QVector<int> result;
    for (int i = 0; i < count(); ++i)
    {
        if (!IsOrdinaryItem(i))
            continue;
        if (!fIncludeDisabled && !(m_model->ItemFlags(i) & CCmnCheckComboItemInfo::Flag_Enabled))
            continue;
        if (fCheckedOnly && !IsItemChecked(i))
            continue;
        result.append(i);
    }
    return result;
}

QVector<int> CCmnCheckComboBox::GroupMembers(int index) const
{
    return m_model->Info(index).members;
}

// A group row is ticked only when its member list equals the checked list exactly. With members
// {1, 2}, checked {1, 2} shows the group's text, while checked {1, 2, 3} unticks the group and
// joins the three rows' texts. If several groups match, the last one's text wins.
void CCmnCheckComboBox::UpdateEditText()
{
    if (!m_fEditTextEnabled)
        return;
    const QVector<int> checked = CheckedItems(true, true);
    QStringList texts;
    QString groupText;
    for (int i = 0; i < count(); ++i)
    {
        // Info is read before HasInfo is checked. A row without info yields the empty default
        // record, so it is never treated as a group.
        const CCmnCheckComboItemInfo& info = m_model->Info(i);
        if (m_model->HasInfo(i) && (info.flags & CCmnCheckComboItemInfo::Flag_Group))
        {
            const bool fShown = info.members == checked;
            SetCheckStateDirectly(i, fShown);
            if (fShown)
                groupText = info.editText;
        }
        else if (checked.contains(i))
        {
            texts.append(info.editText);
        }
    }
    // A matching group with an empty edit text falls back to the joined list of row texts.
    const QString display = groupText.isEmpty() ? texts.join(m_separator) : groupText;
    setEditText(display);
    // Moves the cursor to the start so a long joined text shows its beginning.
    if (lineEdit())
        lineEdit()->setCursorPosition(0);
    setToolTip(display);
}

QSize CCmnCheckComboBox::sizeHint() const
{
    QSize size = CCmnComboBox::sizeHint();
    QStyle* style = QApplication::style();
    // Adds room for a check indicator and a focus margin on each side plus 2 pixels. It uses the
    // application style, not the widget's.
    size.rwidth() += 2 * (style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_FocusFrameHMargin)) + 2;
    return size;
}

void CCmnCheckComboBox::hidePopup()
{
    CCmnComboBox::hidePopup();
    UpdateEditText();
}

void CCmnCheckComboBox::OnItemCheckChanged(int, bool)
{
}

// Treats the row's check state at signal time as the user's choice. A group row found checked
// selects exactly its members, and one found unchecked unticks them.
void CCmnCheckComboBox::Slot_clicked_View(const QModelIndex& index)
{
    const int row = index.row();
    if (!index.isValid() || !m_model->HasInfo(row))
        return;
    const CCmnCheckComboItemInfo& info = m_model->Info(row);
    if (info.flags & CCmnCheckComboItemInfo::Flag_Separator)
        return;
    if (info.flags & CCmnCheckComboItemInfo::Flag_Group)
    {
        const QVector<int> members = info.members;
        if (itemData(row, Qt::CheckStateRole).toInt() == Qt::Checked)
            SetCheckedItems(members);
        else
            UncheckItems(members);
        return;
    }
    // An ordinary row reports its current state to the hook, then refreshes the text.
    OnItemCheckChanged(row, IsItemChecked(row));
    UpdateEditText();
}

// ---- Bit-mask combo box ------------------------------------------------------------

CCmnBitmaskComboBox::CCmnBitmaskComboBox(QWidget* parent)
    : CCmnCheckComboBox(parent)
{
}

// The row starts unchecked. Its value bits and governed mask are stored under the row index, and
// the lookup maps are marked dirty so the next read rebuilds them.
int CCmnBitmaskComboBox::AddBitmaskItem(const QString& text, const QString& editText, const QString& toolTip,
                                        quint64 valueBits, quint64 governedMask)
{
    const int index = AddItem(text, editText, toolTip, false);
    m_itemMasks.insert(index, qMakePair(valueBits, governedMask));
    m_fMapsDirty = true;
    return index;
}

// Rows added without bitmask data, such as plain AddItem rows, govern mask 0.
quint64 CCmnBitmaskComboBox::GovernedMask(int index) const
{
    const auto it = m_itemMasks.constFind(index);
    return it == m_itemMasks.constEnd() ? 0 : it->second;
}

// A one-bit mask passes the power-of-two test (0x4 & 0x3 == 0) and maps that bit to its row; a
// later row with the same bit replaces it. Every other mask, including 0, collects all ordinary
// rows that share it once, at its first row, in ascending order. For example, rows 3, 4 and 5 with
// mask 0x30 form the group {3, 4, 5}.
void CCmnBitmaskComboBox::RebuildMaps()
{
    m_choiceGroups.clear();
    m_singleBits.clear();
    m_fMapsDirty = false;
    for (int i = 0; i < count(); ++i)
    {
        if (!IsOrdinaryItem(i))
            continue;
        const quint64 mask = GovernedMask(i);
        if (mask != 0 && (mask & (mask - 1)) == 0)
        {
            m_singleBits.insert(mask, i);
            continue;
        }
        if (m_choiceGroups.contains(mask))
            continue;
        QVector<int> group;
        for (int j = i; j < count(); ++j)
        {
            if (IsOrdinaryItem(j) && GovernedMask(j) == mask)
                group.append(j);
        }
        m_choiceGroups.insert(mask, group);
    }
}

// ORs the value bits of the checked ordinary rows, including disabled ones. For example, checked
// rows with bits 0x1 and 0x20 give 0x21. Rows without bitmask data add nothing.
quint64 CCmnBitmaskComboBox::Value()
{
    if (m_fMapsDirty)
        RebuildMaps();
    quint64 value = 0;
    for (int index : CheckedItems(true, true))
    {
        const auto it = m_itemMasks.constFind(index);
        if (it != m_itemMasks.constEnd())
            value |= it->first;
    }
    return value;
}

// A single-bit row is listed when its bit is set in value. In each choice group, the first member
// whose value bits equal value masked by the group's mask is listed. For example, mask 0x30 with
// value 0x25 picks the member with bits 0x20. A group with no match adds nothing.
QVector<int> CCmnBitmaskComboBox::ItemsForValue(quint64 value)
{
    if (m_fMapsDirty)
        RebuildMaps();
    QVector<int> items;
    for (auto it = m_singleBits.constBegin(); it != m_singleBits.constEnd(); ++it)
    {
        if (value & it.key())
            items.append(it.value());
    }
    for (auto it = m_choiceGroups.constBegin(); it != m_choiceGroups.constEnd(); ++it)
    {
        for (int member : it.value())
        {
            if (m_itemMasks.value(member).first == (value & it.key()))
            {
                items.append(member);
                break;
            }
        }
    }
    // Sorted because hash iteration order is unspecified.
    std::sort(items.begin(), items.end());
    return items;
}

// The value is taken after the popup is shown, as the baseline for hidePopup.
void CCmnBitmaskComboBox::showPopup()
{
    CCmnCheckComboBox::showPopup();
    m_valueAtOpening = Value();
    m_fPopupOpen = true;
}

// The flag ties each signal to one opening, so a hidePopup without a preceding showPopup emits
// nothing.
void CCmnBitmaskComboBox::hidePopup()
{
    CCmnCheckComboBox::hidePopup();
    if (!m_fPopupOpen)
        return;
    m_fPopupOpen = false;
    const quint64 value = Value();
    if (value != m_valueAtOpening)
        emit SignalValueChanged(m_valueAtOpening, value);
}

// Applies only to rows in a choice group, including the mask-0 group of plain rows; single-bit
// rows return early. Checking a member unticks the others directly, without re-entering this hook.
// Unchecking the last checked member ticks it again, so the user cannot leave the group empty.
void CCmnBitmaskComboBox::OnItemCheckChanged(int index, bool fChecked)
{
    if (m_fMapsDirty)
        RebuildMaps();
    const quint64 mask = GovernedMask(index);
    const auto it = m_choiceGroups.constFind(mask);
    if (it == m_choiceGroups.constEnd())
        return;
    const QVector<int>& group = it.value();
    if (fChecked)
    {
        for (int member : group)
        {
            if (member != index)
                SetCheckStateDirectly(member, false);
        }
        return;
    }
    for (int member : group)
    {
        if (IsItemChecked(member))
            return;
    }
    SetCheckStateDirectly(index, true);
}

/*
 * Builds a single-selection list widget with optional buttons, each chosen by a flag bit, and lays
 * them out in one or two columns beside the list. Button clicks, current-row changes and double
 * clicks are each passed straight to the matching On... handler. Each row keeps its plain name in
 * user-role data, while its visible text may carry a tag mark. UpdateButtons recomputes which
 * buttons are enabled from the current row and the row count, and the constructor runs it once
 * after the layout is built.
 */
#include "common/widgets/CmnNamedItemsListCtrl.h"

#include <QBoxLayout>

#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnPushButton.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

namespace
{
// The user-role data of a row: its plain name.
constexpr int NameRole = Qt::UserRole;
}

CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl(QObject* host, int flags, int maxItems,
                                               const CCmnNamedItemsButtonTexts& captions, QLayout* extraLayout)
    : CCmnCtrl(host)
    , m_captions(captions)
    , m_nCtrlFlags(flags)
    , m_nMaxItems(maxItems)
{
    m_listWidget = new CCmnListWidget;
    m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_listWidget, &QListWidget::currentRowChanged, this, &CCmnNamedItemsListCtrl::Slot_currentRowChanged);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this, &CCmnNamedItemsListCtrl::Slot_itemDoubleClicked);

    // Returns null when the flag bit is clear, so every button member may be null, and later code
    // that touches a button checks for that first.
    auto makeButton = [this](int flag, const QString& caption, void (CCmnNamedItemsListCtrl::*slot)()) {
        if (!(m_nCtrlFlags & flag))
            return static_cast<CCmnPushButton*>(nullptr);
        auto* button = new CCmnPushButton(caption);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_addButton = makeButton(Flag_Add, m_captions.add, &CCmnNamedItemsListCtrl::Slot_clicked_Add);
    m_deleteButton = makeButton(Flag_Delete, m_captions.remove, &CCmnNamedItemsListCtrl::Slot_clicked_Delete);
    m_editButton = makeButton(Flag_Edit, m_captions.edit, &CCmnNamedItemsListCtrl::Slot_clicked_Update);
    m_renameButton = makeButton(Flag_Rename, m_captions.rename, &CCmnNamedItemsListCtrl::Slot_clicked_Rename);
    // The up and down buttons share Flag_UpDown, so they are either both present or both absent.
    m_upButton = makeButton(Flag_UpDown, m_captions.up, &CCmnNamedItemsListCtrl::Slot_clicked_MoveUp);
    m_downButton = makeButton(Flag_UpDown, m_captions.down, &CCmnNamedItemsListCtrl::Slot_clicked_MoveDown);
    // Created with no caption; the UpdateButtons call at the end of the constructor sets its text
    // to the tag or untag caption.
    m_tagButton = makeButton(Flag_Tag, QString(), &CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag);

    auto* layout = new QHBoxLayout;
    layout->addWidget(m_listWidget, 1);
    // One column stacks all buttons and then extraLayout. Two columns put add, delete, edit and
    // rename on the left and up, down and tag on the right, with extraLayout below both columns
    // when it is given.
    if (!(m_nCtrlFlags & Flag_TwoColumns))
    {
        QList<CCmnLayoutItem> column{m_addButton, m_deleteButton, m_editButton, m_renameButton,
                                     m_upButton,  m_downButton,   m_tagButton,  extraLayout};
        layout->addLayout(CmnMakeBoxLayoutFromItems(CmnBox_Vertical | CmnBox_Stretch, column));
    }
    else
    {
        QBoxLayout* first = CmnMakeBoxLayout(CmnBox_Vertical | CmnBox_Stretch, m_addButton, m_deleteButton,
                                             m_editButton, m_renameButton);
        QBoxLayout* second = CmnMakeBoxLayout(CmnBox_Vertical | CmnBox_Stretch, m_upButton, m_downButton, m_tagButton);
        QBoxLayout* columns = CmnMakeBoxLayout(CmnBox_Horizontal, first, second);
        if (extraLayout)
            layout->addLayout(CmnMakeBoxLayout(CmnBox_Vertical | CmnBox_Stretch, columns, extraLayout));
        else
            layout->addLayout(columns);
    }
    SetLayout(layout);
    // With no current row, every button except Add starts disabled, and Add follows CanAdd.
    UpdateButtons();
}

void CCmnNamedItemsListCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key)
{
    // Without a page nothing is registered.
    if (!page)
        return;
    page->SetWhatsThis(m_listWidget, key + QStringLiteral("ListWidget"));
    page->SetWhatsThis(m_addButton, key + QStringLiteral("Add"));
    page->SetWhatsThis(m_deleteButton, key + QStringLiteral("Delete"));
    page->SetWhatsThis(m_editButton, key + QStringLiteral("Edit"));
    page->SetWhatsThis(m_renameButton, key + QStringLiteral("Rename"));
    // Both move buttons get the same help key.
    page->SetWhatsThis(m_upButton, key + QStringLiteral("MoveUpDown"));
    page->SetWhatsThis(m_downButton, key + QStringLiteral("MoveUpDown"));
    page->SetWhatsThis(m_tagButton, key + QStringLiteral("ToggleTag"));
}

void CCmnNamedItemsListCtrl::OnMoveUp()
{
}

void CCmnNamedItemsListCtrl::OnMoveDown()
{
}

void CCmnNamedItemsListCtrl::OnToggleTag()
{
}

void CCmnNamedItemsListCtrl::OnItemsSet()
{
}

void CCmnNamedItemsListCtrl::OnItemAdded(int)
{
}

bool CCmnNamedItemsListCtrl::IsTagged(int)
{
    return false;
}

bool CCmnNamedItemsListCtrl::CanAdd()
{
    if (!m_listWidget)
        return false;
    // A negative maximum means no limit; with a maximum of 3, Add is disabled once the list holds
    // 3 rows.
    return m_nMaxItems < 0 || m_listWidget->count() < m_nMaxItems;
}

void CCmnNamedItemsListCtrl::UpdateButtons()
{
    const int row = CurrentRow();
    const int count = m_listWidget->count();
    if (m_addButton)
        m_addButton->setEnabled(CanAdd());
    for (CCmnPushButton* button : {m_deleteButton, m_editButton, m_renameButton})
    {
        if (button)
            button->setEnabled(row >= 0);
    }
    if (m_upButton)
        m_upButton->setEnabled(row > 0);
    // The last row cannot move down: with 3 rows, row 2 gives 2 < 2, which is false.
    if (m_downButton)
        m_downButton->setEnabled(row >= 0 && row < count - 1);
    if (m_tagButton)
    {
        // IsTagged is consulted only when a row is current; otherwise the button shows the tag
        // caption.
        m_tagButton->setText(row >= 0 && IsTagged(row) ? m_captions.untag : m_captions.tag);
        m_tagButton->setEnabled(row >= 0);
    }
}

QString CCmnNamedItemsListCtrl::RowText(const QString& name, bool fTagged) const
{
    // A tagged name "Alpha" is shown as "Alpha*". The name role still holds "Alpha", so code that
    // reads names back never sees the mark.
    return fTagged ? name + QLatin1Char('*') : name;
}

void CCmnNamedItemsListCtrl::AppendRow(const QString& name, bool fTagged)
{
    InsertRow(m_listWidget->count(), name, fTagged);
}

void CCmnNamedItemsListCtrl::InsertRow(int index, const QString& name, bool fTagged)
{
    auto* item = new QListWidgetItem(RowText(name, fTagged));
    // Stores the plain name separately from the display text, and TakeRow returns this stored
    // name.
    item->setData(NameRole, name);
    m_listWidget->insertItem(index, item);
}

void CCmnNamedItemsListCtrl::SetRow(int index, const QString& name, bool fTagged)
{
    QListWidgetItem* item = m_listWidget->item(index);
    if (!item)
        return;
    item->setData(NameRole, name);
    item->setText(RowText(name, fTagged));
}

QString CCmnNamedItemsListCtrl::TakeRow(int index)
{
    // An index outside the list returns an empty text and leaves the widget untouched. A taken
    // item is deleted here, so the caller receives only its name.
    QListWidgetItem* item = (index >= 0 && index < m_listWidget->count()) ? m_listWidget->takeItem(index) : nullptr;
    if (!item)
        return QString();
    const QString name = item->data(NameRole).toString();
    delete item;
    return name;
}

QWidget* CCmnNamedItemsListCtrl::DialogParent() const
{
    // Prefers the host when it is a widget; otherwise uses the top-level window that holds the
    // list.
    if (auto* widget = qobject_cast<QWidget*>(Host()))
        return widget;
    return m_listWidget->window();
}

int CCmnNamedItemsListCtrl::CurrentRow() const
{
    const int row = m_listWidget->currentRow();
    // Any row outside the list is reported as -1, the same value used for no current row.
    return row >= 0 && row < m_listWidget->count() ? row : -1;
}

void CCmnNamedItemsListCtrl::SelectRow(int row)
{
    // An out-of-range row is ignored and the current row stays as it was.
    if (row >= 0 && row < m_listWidget->count())
        m_listWidget->setCurrentRow(row);
}

void CCmnNamedItemsListCtrl::Slot_clicked_Add()
{
    OnAdd();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Delete()
{
    OnDelete();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Rename()
{
    OnRename();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Update()
{
    OnUpdate();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveUp()
{
    OnMoveUp();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveDown()
{
    OnMoveDown();
}

void CCmnNamedItemsListCtrl::Slot_currentRowChanged(int)
{
    OnCurrentRowChanged();
}

void CCmnNamedItemsListCtrl::Slot_itemDoubleClicked(QListWidgetItem* pItem)
{
    const int row = m_listWidget->row(pItem);
    // Only an item that has a row in the list reaches OnItemDoubleClicked.
    if (pItem && row >= 0)
        OnItemDoubleClicked(row);
}

void CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag()
{
    OnToggleTag();
}

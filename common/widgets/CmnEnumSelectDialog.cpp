/*
 * Dialogs that let the user pick one value from m_items, shown either as a list or as radio
 * buttons. They can also show rich-text labels above and below the choices and a check box. exec
 * builds each optional piece once from the public members, and the layout hooks add only the
 * pieces that exist. DataExchange moves m_nValue and m_fCheckBoxValue between the members and the
 * widgets. On load, each variant reports the preselected item through OnCurrentItemChanged; the
 * list variant also reports each row the user moves to.
 */
#include "common/widgets/CmnEnumSelectDialog.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnRadioButton.h"

namespace
{
// The label shows rich text and wraps its words. Links open externally only when the text contains
// an anchor.
CCmnLabel* MakeTextLabel(const QString& text)
{
    auto* label = new CCmnLabel(text);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    if (text.contains(QStringLiteral("<a href=")))
        label->setOpenExternalLinks(true);
    return label;
}
}

CCmnEnumSelectDialog::CCmnEnumSelectDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

int CCmnEnumSelectDialog::exec()
{
    // When IsModalRunning reports true, nothing is built and the base exec handles the call.
    if (IsModalRunning())
        return CCmnDialogEx::exec();
    // Each piece is made at most once and only for non-empty text, so a later exec reuses the
    // existing widgets and ignores text changed after the first exec. The choice widgets are
    // created between the two labels, before the base exec runs.
    if (!m_topLabel && !m_topText.isEmpty())
        m_topLabel = MakeTextLabel(m_topText);
    CreateChoiceWidgets();
    if (!m_bottomLabel && !m_bottomText.isEmpty())
        m_bottomLabel = MakeTextLabel(m_bottomText);
    if (!m_checkBox && !m_checkBoxText.isEmpty())
        m_checkBox = new CCmnCheckBox(m_checkBoxText);
    return CCmnDialogEx::exec();
}

void CCmnEnumSelectDialog::AddContentsBeforeButtons(QBoxLayout* outer)
{
    auto* box = new QVBoxLayout;
    if (m_topLabel)
        box->addWidget(m_topLabel);
    AddChoiceWidgets(box);
    if (m_bottomLabel)
        box->addWidget(m_bottomLabel);
    outer->addLayout(box);
}

void CCmnEnumSelectDialog::AddContentsAfterButtons(QBoxLayout* outer)
{
    if (m_checkBox)
        outer->addWidget(m_checkBox);
}

// The check box state is exchanged only if the box exists, that is, if m_checkBoxText was
// non-empty at exec. Otherwise m_fCheckBoxValue keeps the value the caller set.
bool CCmnEnumSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (m_checkBox)
        CmnDxButton(context, m_fCheckBoxValue, m_checkBox);
    return CCmnDialogEx::DataExchange(context);
}

// Empty hook that subclasses can override. It receives the item index and that item's value.
void CCmnEnumSelectDialog::OnCurrentItemChanged(int, int)
{
}

// Linear scan; when several items share a value, the first one wins.
int CCmnEnumSelectDialog::IndexOfValue(int value) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).value == value)
            return i;
    return -1;
}

// ---- List variant --------------------------------------------------------------------

CCmnEnumListSelectDialog::CCmnEnumListSelectDialog(QWidget* parent)
    : CCmnEnumSelectDialog(parent)
    , m_listWidget(new CCmnListWidget)
{
    connect(m_listWidget, &QListWidget::currentRowChanged, this,
            &CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this,
            &CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget);
}

void CCmnEnumListSelectDialog::CreateChoiceWidgets()
{
    // The list is filled only once. Rows are added with slots blocked, and row -1 leaves nothing
    // current, so no choice exists until one is loaded or picked.
    if (m_listWidget->count() > 0)
        return;
    CCmnSlotBlocker blocker(this);
    for (const CItem& item : m_items)
        m_listWidget->addItem(item.text);
    m_listWidget->setCurrentRow(-1);
}

void CCmnEnumListSelectDialog::AddChoiceWidgets(QBoxLayout* layout)
{
    layout->addWidget(m_listWidget);
}

bool CCmnEnumListSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        // The row is set with slots blocked and the hook is then called once directly, so it sees
        // the loaded value exactly once. An m_nValue that no item has leaves the list untouched.
        const int index = IndexOfValue(m_nValue);
        if (index >= 0 && index < m_listWidget->count())
        {
            {
                CCmnSlotBlocker blocker(this);
                m_listWidget->setCurrentRow(index);
            }
            OnCurrentItemChanged(index, m_nValue);
        }
    }
    else
    {
        // Only a row the user chose: the list makes its first row current by
        // itself when it gets the focus, without selecting it.
        const int row = m_listWidget->currentRow();
        if (row >= 0 && row < m_items.size() && m_listWidget->item(row)->isSelected())
            m_nValue = m_items.at(row).value;
    }
    return CCmnEnumSelectDialog::DataExchange(context);
}

void CCmnEnumListSelectDialog::Slot_currentRowChanged_ListWidget(int nCurrentRow)
{
    // Ignores row -1 (the list has cleared its current row) and changes made while slots are
    // blocked.
    if (nCurrentRow >= 0 && !SlotsBlocked() && nCurrentRow < m_items.size())
        OnCurrentItemChanged(nCurrentRow, m_items.at(nCurrentRow).value);
}

void CCmnEnumListSelectDialog::Slot_itemDoubleClicked_ListWidget(QListWidgetItem*)
{
    if (!SlotsBlocked())
        accept();
}

// ---- Radio variant ------------------------------------------------------------------

CCmnEnumRadioSelectDialog::CCmnEnumRadioSelectDialog(QWidget* parent)
    : CCmnEnumSelectDialog(parent)
    , m_buttonGroup(new QButtonGroup(this))
{
}

void CCmnEnumRadioSelectDialog::CreateChoiceWidgets()
{
    if (!m_buttons.isEmpty())
        return;
    for (const CItem& item : m_items)
    {
        // The texts are plain, as in the list form: an "&" in one (a file's name)
        // is shown, not taken for the mark of a shortcut letter.
        QString caption = item.text;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* button = new CCmnRadioButton(caption);
        connect(button, &CCmnRadioButton::SignalDoubleClicked, this,
                &CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked);
        // The button group makes the buttons exclusive, so at most one of them is checked.
        m_buttonGroup->addButton(button);
        m_buttons.append(button);
    }
}

void CCmnEnumRadioSelectDialog::AddChoiceWidgets(QBoxLayout* layout)
{
    // A tenth of an inch above and below, on the screen the window opens on (that of
    // the window it belongs to).
    const int margin = logicalDpiY() / 10;
    // At 96 logical dpi the margin is 9 pixels (96 / 10, truncated).
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, margin, 0, margin);
    // Fewer than one column counts as one. Columns fill top to bottom: 5 buttons in 2 columns give
    // rows = 3, so buttons 0 to 2 go in column 0 and buttons 3 and 4 in rows 0 and 1 of column 1.
    const int columns = qMax(1, m_nColumns);
    const int rows = (m_buttons.size() + columns - 1) / columns;
    for (int i = 0; i < m_buttons.size(); ++i)
        grid->addWidget(m_buttons.at(i), i % rows, i / rows, Qt::AlignLeft);
    layout->addLayout(grid);
}

bool CCmnEnumRadioSelectDialog::DataExchange(CCmnDataExchange& context)
{
    if (context.IsLoad())
    {
        const int index = IndexOfValue(m_nValue);
        // A value that no item has leaves every button as it was and skips the hook.
        if (index >= 0 && index < m_buttons.size())
        {
            m_buttons.at(index)->setChecked(true);
            OnCurrentItemChanged(index, m_nValue);
        }
    }
    else
    {
        // The first checked button gives the value. With no button checked, m_nValue keeps the
        // value the caller set.
        for (int i = 0; i < m_buttons.size() && i < m_items.size(); ++i)
        {
            if (m_buttons.at(i)->isChecked())
            {
                m_nValue = m_items.at(i).value;
                break;
            }
        }
    }
    return CCmnEnumSelectDialog::DataExchange(context);
}

void CCmnEnumRadioSelectDialog::Slot_Radio_DoubleClicked(QMouseEvent*)
{
    // A double click on any radio button accepts the dialog unless slots are blocked.
    if (!SlotsBlocked())
        accept();
}

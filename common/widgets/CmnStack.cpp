/*
 * Keeps an owned, ordered list of named elements and shows them as a list beside a stack of pages,
 * one page per element, which the user may reorder by dragging when the stack allows it. Each list
 * row stores its element's index, and the panel's m_panels and m_pages are kept in that index
 * order, so row, index, panel and page must be brought back into agreement after a drag. That
 * happens on save: elements are renumbered by row and re-sorted, and the panels and pages follow.
 * Settings exchange saves each element's index and, on load, sorts by it. Dialog and tab hosts
 * build the panel over their stack.
 */
#include "common/widgets/CmnStack.h"

#include <QBoxLayout>
#include <QListWidgetItem>

#include <algorithm>

#include "common/text/CmnSettingsExchanger.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnListView.h"
#include "common/widgets/CmnListWidget.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnStackedWidget.h"
#include "common/widgets/CmnWidget.h"

CCmnStackElt::~CCmnStackElt() = default;

// ---- Stack -------------------------------------------------------------------------

CCmnStack::~CCmnStack()
{
    // The stack owns its elements, so destroying it deletes them.
    Clear();
}

void CCmnStack::Append(CCmnStackElt* elt)
{
    if (!elt)
        return;
    // An element that has no index yet takes its position; appended to a stack of 3 elements it
    // gets index 3, while a preset index is kept.
    if (elt->m_nIndex == -1)
        elt->m_nIndex = m_elements.size();
    m_elements.append(elt);
}

void CCmnStack::Assign(const CCmnStack& other)
{
    m_fReorderable = other.m_fReorderable;
    m_nCurrent = other.m_nCurrent;
    // Clones of the other stack's elements are appended after any this stack already holds.
    for (const CCmnStackElt* elt : other.m_elements)
        m_elements.append(elt->Clone());
}

void CCmnStack::Clear()
{
    qDeleteAll(m_elements);
    // After deletion the pointers dangle, so the list is emptied.
    m_elements.clear();
}

bool CCmnStack::cmpStackEltPtr(const CCmnStackElt* a, const CCmnStackElt* b)
{
    return a->m_nIndex < b->m_nIndex;
}

void CCmnStack::SortByIndex()
{
    // A stable sort leaves elements with equal indices in their current order.
    std::stable_sort(m_elements.begin(), m_elements.end(), cmpStackEltPtr);
}

void CCmnStack::ExchangeSettings(CCmnSettingsExchanger& exchanger, const QList<CCmnStackElt*>& defaults)
{
    for (CCmnStackElt* elt : m_elements)
    {
        CCmnSettingsExchanger group(exchanger, elt->m_name);
        int position = -1;
        for (int i = 0; i < defaults.size(); ++i)
        {
            // An element is matched to its default by name, not by position; an element without a
            // default is skipped and its index is left unchanged.
            if (defaults.at(i) && defaults.at(i)->m_name == elt->m_name)
            {
                position = i;
                break;
            }
        }
        if (position < 0)
            continue;
        const CCmnStackElt* def = defaults.at(position);
        // A default without its own index uses its position in defaults: a default with index -1
        // at position 2 yields 2.
        group.ExchangeInt(QStringLiteral("_eltindex"), elt->m_nIndex, def->m_nIndex < 0 ? position : def->m_nIndex);
        elt->ExchangeSettings(group, def);
    }
    // After loading, the list order follows the indices that were read back.
    if (!exchanger.fSave)
        SortByIndex();
}

// ---- Panel ---------------------------------------------------------------------------

CCmnStackPanel::CCmnStackPanel(CCmnStack* stack, QBoxLayout* hostLayout, QObject* parent)
    : CCmnPanel(hostLayout, parent)
    , m_stack(stack)
    , m_listWidget(new CCmnListWidget)
    , m_stackedWidget(new CCmnStackedWidget)
{
    const bool fReorderable = m_stack && m_stack->m_fReorderable;
    if (fReorderable)
    {
        m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
        m_listWidget->setDragEnabled(true);
        m_listWidget->viewport()->setAcceptDrops(true);
        m_listWidget->setDropIndicatorShown(true);
        m_listWidget->setDragDropMode(QAbstractItemView::InternalMove);
    }
    // This is connected before the pages are added, so the slot can already run as the first page
    // becomes current.
    connect(m_stackedWidget, &QStackedWidget::currentChanged, this,
            &CCmnStackPanel::Slot_currentChanged_StackedWidget);

    if (m_stack)
    {
        for (int i = 0; i < m_stack->m_elements.size(); ++i)
        {
            CCmnStackElt* elt = m_stack->m_elements.at(i);
            // Indices are reset to list positions, so row i, m_panels[i], m_pages[i] and the
            // element with index i all belong together until the user reorders.
            elt->m_nIndex = i;
            auto* page = new CCmnWidget;
            auto* layout = new QVBoxLayout;
            CCmnPanel* panel = elt->CreateContents(layout, page);
            // The element panels live as long as the stack panel.
            if (panel && !panel->parent())
                panel->setParent(this);
            // A null panel is still appended to keep the positions aligned.
            m_panels.append(panel);
            page->setLayout(layout);
            m_stackedWidget->addWidget(page);
            m_pages.append(page);
            CmnAssignWidgetMnemonics(page);
            auto* item = new QListWidgetItem(elt->m_name, m_listWidget);
            // The row remembers its element's index, which, after a drag, no longer equals the
            // row.
            item->setData(CmnStackEltIndexRole, i);
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (fReorderable)
                flags |= Qt::ItemIsDragEnabled;
            item->setFlags(flags);
        }
    }

    connect(m_listWidget, &QListWidget::currentItemChanged, this,
            &CCmnStackPanel::Slot_currentItemChanged_ListWidget);
    // Because the item signal is already connected, selecting row 0 shows the first page.
    m_listWidget->setCurrentRow(0);
    CmnFitViewWidthToItems(m_listWidget);

    auto* row = new QHBoxLayout;
    row->addWidget(m_listWidget);
    row->addWidget(m_stackedWidget);
    if (hostLayout)
        hostLayout->addLayout(row);
}

int CCmnStackPanel::EltIndexAtRow(int row) const
{
    QListWidgetItem* item = m_listWidget->item(row);
    if (!item)
        return -1;
    bool fOk = false;
    // Missing rows and non-integer data both give -1.
    const int index = item->data(CmnStackEltIndexRole).toInt(&fOk);
    return fOk ? index : -1;
}

CCmnStackElt* CCmnStackPanel::EltWithIndex(int index) const
{
    if (!m_stack)
        return nullptr;
    for (CCmnStackElt* elt : m_stack->m_elements)
    {
        if (elt->m_nIndex == index)
            return elt;
    }
    return nullptr;
}

CCmnPanel* CCmnStackPanel::PanelAtRow(int row) const
{
    if (row < 0)
        row = 0;
    // A negative row (no current row) means the first; m_panels is indexed by row directly.
    return row < m_panels.size() ? m_panels.at(row) : nullptr;
}

bool CCmnStackPanel::DataExchange(CCmnDataExchange& context)
{
    if (IsFirstLoad(context))
        SetWhatsThis(m_listWidget, QStringLiteral("ListWidget"));
    if (!m_stack)
        return CCmnPanel::DataExchange(context);

    const int rows = m_listWidget->count();
    for (int i = 0; i < rows; ++i)
    {
        const int index = EltIndexAtRow(i);
        // The context carries the list and row, so each element can act on its own row; one
        // failing element ends the whole exchange.
        context.listWidget = m_listWidget;
        context.listRow = i;
        // The panels were made in element order, so an element's panel is the one
        // at its index when the panel was built.
        CCmnStackElt* elt = EltWithIndex(index);
        CCmnPanel* panel = (index >= 0 && index < m_panels.size()) ? m_panels.at(index) : nullptr;
        if (elt && !elt->DataExchange(context, panel))
            return false;
    }
    if (context.IsSave())
    {
        // Element indices are set to display order: rows showing stored indices 2, 0, 1 give the
        // element formerly numbered 2 the index 0.
        QList<CCmnStackElt*> byRow;
        for (int i = 0; i < rows; ++i)
            byRow.append(EltWithIndex(EltIndexAtRow(i)));
        for (int i = 0; i < rows; ++i)
        {
            if (byRow.at(i))
                byRow.at(i)->m_nIndex = i;
        }
        // The pages and panels follow their elements into the new order.
        QList<CCmnPanel*> panels;
        QList<CCmnWidget*> pages;
        for (int i = 0; i < rows; ++i)
        {
            // The items still hold the old indices here, since they are rewritten only after the
            // reordering, so m_panels becomes [old 2, old 0, old 1].
            const int old = EltIndexAtRow(i);
            panels.append(old >= 0 && old < m_panels.size() ? m_panels.at(old) : nullptr);
            pages.append(old >= 0 && old < m_pages.size() ? m_pages.at(old) : nullptr);
        }
        // The lists are replaced only when the row count matches the panel count.
        if (panels.size() == m_panels.size())
        {
            m_panels = panels;
            m_pages = pages;
        }
        // The elements are sorted so that m_elements[i] is the element shown in row i.
        m_stack->SortByIndex();
    }
    for (int i = 0; i < rows; ++i)
    {
        QListWidgetItem* item = m_listWidget->item(i);
        // Stored indices and names are rewritten so that rows, indices and panels agree again.
        item->setData(CmnStackEltIndexRole, i);
        if (i < m_stack->m_elements.size())
            item->setText(m_stack->m_elements.at(i)->m_name);
    }
    m_stack->m_nCurrent = m_listWidget->currentRow();
    return CCmnPanel::DataExchange(context);
}

bool CCmnStackPanel::HasHelp()
{
    CCmnPanel* panel = PanelAtRow(m_listWidget->currentRow());
    return panel && panel->HasHelp();
}

void CCmnStackPanel::ShowHelp(QWidget* parent)
{
    const int row = m_listWidget->currentRow();
    if (row < 0)
        return;
    const int index = EltIndexAtRow(row);
    // Help goes to the panel of the row's element index.
    if (index >= 0 && index < m_panels.size() && m_panels.at(index))
        m_panels.at(index)->ShowHelp(parent);
}

void CCmnStackPanel::SetInitialFocus()
{
    if (CCmnPanel* panel = PanelAtRow(m_listWidget->currentRow()))
        panel->SetInitialFocus();
}

bool CCmnStackPanel::HasWhatsThis() const
{
    if (CCmnPanel::HasWhatsThis())
        return true;
    for (const CCmnPanel* panel : m_panels)
    {
        if (panel && panel->HasWhatsThis())
            return true;
    }
    return false;
}

void CCmnStackPanel::Slot_currentItemChanged_ListWidget(QListWidgetItem* pCurrentItem,
                                                        QListWidgetItem* pPreviousItem)
{
    // When there is no new current item, the page of the previous one stays shown.
    QListWidgetItem* item = pCurrentItem ? pCurrentItem : pPreviousItem;
    if (!item)
        return;
    const int index = item->data(CmnStackEltIndexRole).toInt();
    if (index >= 0 && index < m_pages.size() && m_pages.at(index))
        m_stackedWidget->setCurrentWidget(m_pages.at(index));
}

void CCmnStackPanel::Slot_currentChanged_StackedWidget(int)
{
    // The page just shown gets the focus on its panel's chosen field.
    SetInitialFocus();
}

// ---- Hosts -------------------------------------------------------------------------------

CCmnStackDialog::CCmnStackDialog(const QString& helpPage, QWidget* parent)
    : CCmnPanelDialog(parent)
{
    SetHelpPageName(helpPage);
    // Each page gets its mnemonics as the panel builds it.
    m_fAutoMnemonics = false;
}

int CCmnStackDialog::exec()
{
    // A nested call while a modal loop runs builds nothing.
    if (IsModalRunning())
        return CCmnPanelDialog::exec();
    // The panel is built on the first exec only, and later calls show the same panel.
    if (!m_fPanelCreated)
    {
        m_fPanelCreated = true;
        auto* panel = new CCmnStackPanel(&m_stack, MainLayout(), nullptr);
        panel->SetHelpPageName(HelpPageName());
        SetPanel(panel);
    }
    return CCmnPanelDialog::exec();
}

CCmnStackTab::CCmnStackTab(CCmnStack* stack, QWidget* parent)
    : CCmnPanelTab(parent, Qt::Horizontal)
    , m_stack(stack)
{
    m_fAutoMnemonics = false;
}

void CCmnStackTab::CreateContents()
{
    SetPanel(new CCmnStackPanel(m_stack, MainLayout(), nullptr));
    FinishContents();
}

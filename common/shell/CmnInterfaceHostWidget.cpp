/*
 * Hosts several form interfaces in one widget. Entries registered before BuildContents each name a
 * component and the key of the interface serving it. BuildContents creates one interface per key
 * through the overridable CreateInterface and stacks their main widgets over a placeholder.
 * ActivateComponent then makes one component current. The interfaces, their tool bar items and
 * their menu contributions sit in three lists appended together, so one index addresses all three.
 * Switching shows only the matching tool bar items, rebuilds the menus given by SetMenus and
 * leaves exactly one interface active; the Set and Create methods pass shared state to every
 * interface with slots blocked.
 */
#include "common/shell/CmnInterfaceHostWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnFlowLayout.h"

CCmnInterfaceHostWidget::CCmnInterfaceHostWidget(QWidget* parent) : CCmnWidget(parent)
{
}

CCmnInterfaceHostWidget::~CCmnInterfaceHostWidget() = default;

// Entries count only before BuildContents; later ones would get no interface, selector item or
// tool bar items, so they are dropped.
void CCmnInterfaceHostWidget::RegisterInterface(const QString& name, const QString& key, const QString& component)
{
    if (m_fBuilt)
        return;
    CCmnHostedInterfaceEntry entry;
    entry.name = name;
    entry.key = key;
    entry.component = component;
    m_entries.append(entry);
}

// Runs once; extraItems go beside the selector at the start of the tool row.
void CCmnInterfaceHostWidget::BuildContents(const QList<CCmnWidgetOrLayout>& extraItems)
{
    if (m_fBuilt)
        return;
    m_stack = new QStackedWidget(this);

    for (CCmnHostedInterfaceEntry& entry : m_entries)
    {
        // A key already given a valid index reuses that interface; the entry's interfaceIndex is
        // what ActivateComponent later uses to find it.
        const auto known = m_interfaceIndexByKey.constFind(entry.key);
        if (known != m_interfaceIndexByKey.constEnd() && known.value() != -1)
        {
            // One interface serves every entry of its key.
            entry.interfaceIndex = known.value();
            continue;
        }
        const QSharedPointer<CCmnInterface> created = CreateInterface(entry.key, m_stack);
        // -1 marks an entry whose key produced no interface (the base CreateInterface always
        // returns none); ActivateComponent refuses such an entry.
        int index = -1;
        if (created)
        {
            created->CreateWidgets();
            // The index is taken before appending, and the tool bar and menu lists are appended in
            // the same step, so index i means the same interface in all three lists.
            index = m_interfaces.size();
            m_interfaces.append(created);
            if (QWidget* main = created->MainWidget())
                m_stack->addWidget(main);
            m_toolBarItems.append(created->ToolBarItems());
            m_menuContributions.append(created->MenuItems());
        }
        m_interfaceIndexByKey.insert(entry.key, index);
        entry.interfaceIndex = index;
    }

    // The empty placeholder shows until a component is activated, and again whenever the
    // interfaces are disabled.
    m_placeholder = new QLabel(m_stack);
    m_stack->addWidget(m_placeholder);
    m_stack->setCurrentWidget(m_placeholder);

    // With one entry there is nothing to choose, so no selector is made. Its items follow
    // m_entries, so a combo index is an entry index. It stays disabled until
    // EnableInterfaces(true).
    if (m_entries.size() >= 2)
    {
        m_selector = new CCmnComboBox(this);
        m_selector->setEnabled(false);
        m_selector->setToolTip(tr("Select the type of form shown"));
        for (const CCmnHostedInterfaceEntry& entry : qAsConst(m_entries))
            m_selector->addItem(entry.name);
        connect(m_selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector);
    }

    // The tool row wraps where the window is narrower than its buttons, on a small
    // screen or with large text; the right-aligned items stay at its top right.
    auto* toolRow = new QHBoxLayout;
    toolRow->setContentsMargins(0, 0, 0, 0);
    auto* flow = new CCmnFlowLayout;
    flow->setContentsMargins(0, 0, 0, 0);
    auto* leading = new CCmnWidget(this);
    auto* leadingLayout = new QHBoxLayout(leading);
    leadingLayout->setContentsMargins(0, 0, 0, 0);
    if (m_selector)
        leadingLayout->addWidget(m_selector, 0);
    CmnBoxLayoutAddList(leadingLayout, extraItems);
    flow->addWidget(leading);
    toolRow->addLayout(flow);
    // The first pass puts the left-aligned items into the wrapping flow. The second adds a
    // stretch, then the right-aligned items. Every item starts hidden; ActivateComponent shows
    // those of the current component.
    for (const bool fRight : {false, true})
    {
        if (fRight)
            toolRow->addStretch(1);
        for (const QList<CCmnToolBarItem>& items : qAsConst(m_toolBarItems))
            for (const CCmnToolBarItem& item : items)
                if (item.widget && item.fRightAligned == fRight)
                {
                    if (fRight)
                        toolRow->addWidget(item.widget, 0, Qt::AlignTop);
                    else
                        flow->addWidget(item.widget);
                    item.widget->hide();
                }
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolRow);
    layout->addWidget(m_stack, 1);
    m_fBuilt = true;
}

// A wrapping tool row needs more height as the widget narrows. The minimum height is set, up or
// down, to what the layout needs at the current width, so a wrapped row is not clipped.
void CCmnInterfaceHostWidget::resizeEvent(QResizeEvent* event)
{
    CCmnWidget::resizeEvent(event);
    QLayout* outer = layout();
    if (!outer || !outer->hasHeightForWidth())
        return;
    const int least = outer->minimumHeightForWidth(width());
    if (least > 0 && least != minimumHeight())
        setMinimumHeight(least);
}

// Creates nothing here; a subclass returns the interface for a key, parented to the given stack.
QSharedPointer<CCmnInterface> CCmnInterfaceHostWidget::CreateInterface(const QString&, QWidget*)
{
    return {};
}

void CCmnInterfaceHostWidget::OnCurrentInterfaceChanged(const QString&, const QString&)
{
}

// Returns false and changes nothing when the host is already in that state.
bool CCmnInterfaceHostWidget::EnableInterfaces(bool enable)
{
    if (enable == m_fEnabled)
        return false;
    m_fEnabled = enable;
    if (m_selector)
        m_selector->setEnabled(enable);
    if (m_stack)
        m_stack->setEnabled(enable);
    // Disabling leaves each menu with only its base items.
    if (!enable)
        RebuildMenus(-1, QString());
    // Tool bar items are hidden on enabling too: they come back only when ActivateComponent picks
    // a component.
    for (const QList<CCmnToolBarItem>& items : qAsConst(m_toolBarItems))
        for (const CCmnToolBarItem& item : items)
            if (item.widget)
                item.widget->hide();
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        if (hosted->IsEnabled() != enable)
            hosted->SetEnabled(enable);
    // Once disabled, the host shows the placeholder and no interface stays active. Enabling
    // activates none; that is left to ShowComponent.
    if (!enable)
    {
        if (m_stack)
            m_stack->setCurrentWidget(m_placeholder);
        for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
            if (hosted->IsActive())
                hosted->SetActive(false);
    }
    return true;
}

// Finds the first entry with that component. Returns its entry index, or -1 when no entry has it,
// its interface is missing or Open refuses.
int CCmnInterfaceHostWidget::ActivateComponent(const QString& component)
{
    int entryIndex = -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).component == component)
        {
            entryIndex = i;
            break;
        }
    if (entryIndex < 0)
        return -1;
    const CCmnHostedInterfaceEntry entry = m_entries.at(entryIndex);
    const int chosen = entry.interfaceIndex;
    if (chosen < 0 || chosen >= m_interfaces.size() || !m_interfaces.at(chosen))
        return -1;
    const QSharedPointer<CCmnInterface> hosted = m_interfaces.at(chosen);
    if (!hosted->Open(component, entry.name))
        return -1;
    // The key is recorded only after Open succeeds, so a refused component leaves the previous key
    // current.
    m_currentKey = entry.key;

    // Tool bar list i belongs to interface i. An item shows only for the chosen interface and only
    // when its component set matches.
    for (int i = 0; i < m_toolBarItems.size(); ++i)
        for (const CCmnToolBarItem& item : qAsConst(m_toolBarItems[i]))
            if (item.widget)
                item.widget->setVisible(i == chosen && CmnComponentSetMatches(item.components, component));

    RebuildMenus(chosen, component);

    if (QWidget* main = hosted->MainWidget())
        m_stack->setCurrentWidget(main);
    // Only the chosen interface ends active; SetActive is called only where the state changes.
    for (int i = 0; i < m_interfaces.size(); ++i)
    {
        const bool fActive = i == chosen;
        if (m_interfaces.at(i)->IsActive() != fActive)
            m_interfaces.at(i)->SetActive(fActive);
    }
    // Subclasses hear of the switch last, once widgets, menus and activity are settled.
    OnCurrentInterfaceChanged(m_currentKey, component);
    return entryIndex;
}

// Does nothing when that component is already shown, unless force is set. With fallBackToFirst, an
// unknown or refused component gives way to the first entry's.
void CCmnInterfaceHostWidget::ShowComponent(const QString& component, bool fallBackToFirst, bool force)
{
    QString shown;
    if (const QSharedPointer<CCmnInterface> current = InterfaceByKey(m_currentKey))
        shown = current->Component();
    if (!force && component == shown)
        return;
    // Slots are blocked so that setting the selector below does not activate the component a
    // second time through its slot.
    CCmnSlotBlocker blocker(this);
    int index = ActivateComponent(component);
    if (index < 0 && fallBackToFirst && !m_entries.isEmpty())
        index = ActivateComponent(m_entries.first().component);
    if (index >= 0 && m_selector)
        m_selector->setCurrentIndex(index);
}

void CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector(int index)
{
    // The selector index equals the entry index. Blocked calls and out-of-range indexes, such as
    // -1 when the combo empties, are ignored.
    if (index < 0 || SlotsBlocked() || index >= m_entries.size())
        return;
    CCmnSlotBlocker blocker(this);
    ActivateComponent(m_entries.at(index).component);
}

void CCmnInterfaceHostWidget::SetMenus(const QHash<QString, QMenu*>& menus,
                                       const QHash<QString, QList<CCmnMenuItem>>& baseItems)
{
    // Both hashes are keyed by menu title; RebuildMenus matches each contribution's menuTitle
    // against these keys.
    m_menus = menus;
    m_baseItems = baseItems;
}

QSharedPointer<CCmnInterface> CCmnInterfaceHostWidget::InterfaceByKey(const QString& key) const
{
    // An empty key, an unknown key or one stored as -1 gives a null pointer.
    if (key.isEmpty())
        return {};
    const int index = m_interfaceIndexByKey.value(key, -1);
    if (index < 0 || index >= m_interfaces.size())
        return {};
    return m_interfaces.at(index);
}

// interfaceIndex -1 leaves only the base items. For example, with interface 1 and component X, a
// menu titled T gets interface 1's contributions for T whose component set matches X, then T's
// base items.
void CCmnInterfaceHostWidget::RebuildMenus(int interfaceIndex, const QString& component)
{
    for (auto it = m_menus.constBegin(); it != m_menus.constEnd(); ++it)
    {
        QMenu* menu = it.value();
        if (!menu)
            continue;
        menu->clear();
        if (interfaceIndex >= 0 && interfaceIndex < m_menuContributions.size())
            for (const CCmnInterfaceMenuItems& contribution : qAsConst(m_menuContributions[interfaceIndex]))
                if (contribution.menuTitle == it.key() && CmnComponentSetMatches(contribution.components, component))
                    CmnAddMenuItems(menu, contribution.items, true);
        // Base items always come last. The flag passed with them is whether an interface is
        // chosen.
        CmnAddMenuItems(menu, m_baseItems.value(it.key()), interfaceIndex >= 0);
    }
}

void CCmnInterfaceHostWidget::CloseInterfaces()
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->Close();
    // Clearing the key makes InterfaceByKey find no current interface, so the next ShowComponent
    // activates even the component shown before.
    m_currentKey.clear();
}

void CCmnInterfaceHostWidget::UpdateInterfaceTexts()
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->UpdateTexts();
}

void CCmnInterfaceHostWidget::UpdateCurrentDesignControls()
{
    CCmnSlotBlocker blocker(this);
    // Only the current interface, if there is one, is updated.
    if (const QSharedPointer<CCmnInterface> current = InterfaceByKey(m_currentKey))
        current->UpdateDesignControls();
}

void CCmnInterfaceHostWidget::SetInterfacesPrintParams(const QSharedPointer<CCmnPrintParams>& printParams)
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->SetPrintParams(printParams);
}

void CCmnInterfaceHostWidget::SetInterfacesThemes(const QSharedPointer<CCmnThemes>& themes)
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->SetThemes(themes);
}

void CCmnInterfaceHostWidget::CreateInterfacesStickyState()
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->CreateStickyState();
}

void CCmnInterfaceHostWidget::SetInterfacesStickyState(const QSharedPointer<CCmnComponentStickyState>& state)
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->SetStickyState(state);
}

void CCmnInterfaceHostWidget::CreateInterfacesSettings()
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->CreateSettings();
}

void CCmnInterfaceHostWidget::SetInterfacesSettings(const QSharedPointer<CCmnComponentSettings>& settings)
{
    CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->SetSettings(settings);
}

void CCmnInterfaceHostWidget::BroadcastRegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification)
{
    CCmnSlotBlocker blocker(this);
    // Every interface receives the record notification, not only the current one.
    for (const QSharedPointer<CCmnInterface>& hosted : qAsConst(m_interfaces))
        hosted->RegRecordNotification(reg, nRecNo, nNotification);
}

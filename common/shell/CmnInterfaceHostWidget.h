#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include "common/forms/CmnInterface.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnWidget.h"

class CCmnComboBox;
class QLabel;
class QMenu;
class QStackedWidget;

// One registered component of a host: the name shown in the selector, the key of
// the interface that serves it and the component (kind of form) it opens.
struct CCmnHostedInterfaceEntry
{
    QString name;
    QString key;
    QString component;
    int interfaceIndex = -1;
};

// The widget that shows the views of a document. Components are registered first;
// BuildContents then creates one interface per key through the factory, stacks the
// interfaces' main widgets, and offers a selector when there are two or more
// components. Activating a component shows its interface, its tool-bar widgets and
// merges its menu entries into the main window's named menus, ahead of the menus'
// own entries. Calls to all interfaces go through the host with its block counter
// raised, so that its selector never reacts to them.
class CCmnInterfaceHostWidget : public CCmnWidget
{
    Q_OBJECT
public:
    explicit CCmnInterfaceHostWidget(QWidget* parent = nullptr);
    ~CCmnInterfaceHostWidget() override;

    // Only before BuildContents.
    void RegisterInterface(const QString& name, const QString& key, const QString& component);
    // Creates the interfaces and lays the host out; the extra items stand beside the
    // selector at the start of the tool row.
    void BuildContents(const QList<CCmnWidgetOrLayout>& extraItems);

    // The factory; the host's own body makes none.
    virtual QSharedPointer<CCmnInterface> CreateInterface(const QString& key, QWidget* parent);
    // After a component was activated.
    virtual void OnCurrentInterfaceChanged(const QString& currentKey, const QString& component);

    // Enables or disables the whole host; false when the state did not change.
    bool EnableInterfaces(bool enable);
    // Opens the component in its interface and shows it; the entry's index, or -1
    // when no entry has it, its interface is missing or refuses to open it.
    int ActivateComponent(const QString& component);
    // Activates the component unless it is shown already (or force), falling back to
    // the first entry when asked, and moves the selector.
    void ShowComponent(const QString& component, bool fallBackToFirst, bool force);
    // The main window's named menus and the entries that always belong to them.
    void SetMenus(const QHash<QString, QMenu*>& menus, const QHash<QString, QList<CCmnMenuItem>>& baseItems);
    QSharedPointer<CCmnInterface> InterfaceByKey(const QString& key) const;

    // Passed on to every interface in creation order.
    void CloseInterfaces();
    void UpdateInterfaceTexts();
    // Only the interface of the current key.
    void UpdateCurrentDesignControls();
    void SetInterfacesPrintParams(const QSharedPointer<CCmnPrintParams>& printParams);
    void SetInterfacesThemes(const QSharedPointer<CCmnThemes>& themes);
    void CreateInterfacesStickyState();
    void SetInterfacesStickyState(const QSharedPointer<CCmnComponentStickyState>& state);
    void CreateInterfacesSettings();
    void SetInterfacesSettings(const QSharedPointer<CCmnComponentSettings>& settings);
    void BroadcastRegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification);

    const QList<CCmnHostedInterfaceEntry>& Entries() const { return m_entries; }
    bool IsBuilt() const { return m_fBuilt; }
    bool AreInterfacesEnabled() const { return m_fEnabled; }
    const QString& CurrentKey() const { return m_currentKey; }
    QLabel* Placeholder() const { return m_placeholder; }
    QStackedWidget* Stack() const { return m_stack; }
    CCmnComboBox* Selector() const { return m_selector; }

public slots:
    void Slot_currentIndexChanged_ComboBox_ComponentSelector(int index);

protected:
    // The main window's layout leaves out the lines a wrapped tool row takes: the
    // widget keeps its least height for its width itself, so that the window never
    // draws the row's last line over what lies below it.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refills every named menu: the matching entries of the interface (none when
    // index is -1), then the menu's own entries.
    void RebuildMenus(int interfaceIndex, const QString& component);

    QList<CCmnHostedInterfaceEntry> m_entries;
    bool m_fBuilt = false;
    bool m_fEnabled = false;
    QLabel* m_placeholder = nullptr;
    QStackedWidget* m_stack = nullptr;
    CCmnComboBox* m_selector = nullptr;
    QHash<QString, int> m_interfaceIndexByKey;
    QList<QSharedPointer<CCmnInterface>> m_interfaces;
    QList<QList<CCmnToolBarItem>> m_toolBarItems;
    QList<QList<CCmnInterfaceMenuItems>> m_menuContributions;
    QString m_currentKey;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QList<CCmnMenuItem>> m_baseItems;
};

#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include "common/text/CmnWidgetFunctions.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

class QWidget;
class CCmnComponentSettings;
class CCmnComponentStickyState;
class CCmnPrintParams;
class CCmnReg;
class CCmnThemes;

// True when a set of component names applies to the component: the component is
// "*", or the set holds "*" or the component (exact, case-sensitive).
bool CmnComponentSetMatches(const QSet<QString>& components, const QString& component);

// A widget an interface puts into its host's tool row, shown only while one of the
// named components is shown; right-aligned items stand after the row's stretch.
struct CCmnToolBarItem
{
    QSet<QString> components;
    QWidget* widget = nullptr;
    bool fRightAligned = false;
};

// Entries an interface adds to one of the main window's named menus ("View") while
// one of the named components is shown.
struct CCmnInterfaceMenuItems
{
    CCmnInterfaceMenuItems() = default;
    CCmnInterfaceMenuItems(const QSet<QString>& names, const QString& title, const QList<CCmnMenuItem>& entries)
        : components(names), menuTitle(title), items(entries)
    {
    }

    QSet<QString> components;
    QString menuTitle;
    QList<CCmnMenuItem> items;
};

// The controller of one kind of document view. A host widget creates it once,
// shows its main widget and merges its tool-bar widgets and menu entries, and
// drives it through these operations while documents come and go. The base does
// nothing beyond keeping its flags and the component it opened.
class CCmnInterface : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    // The name prefixes the keys under which the interface remembers its view.
    explicit CCmnInterface(const QString& name);
    ~CCmnInterface() override;

    virtual void CreateWidgets();
    virtual QWidget* MainWidget();
    virtual QList<CCmnToolBarItem> ToolBarItems();
    virtual QList<CCmnInterfaceMenuItems> MenuItems();
    virtual void UpdateDesignControls();
    virtual void UpdateTexts();
    virtual bool CanOpen(const QString& component);
    // Stores component and caption when CanOpen agrees.
    virtual bool Open(const QString& component, const QString& caption);
    // Forgets the component; the caption stays.
    virtual void Close();
    virtual void SetPrintParams(const QSharedPointer<CCmnPrintParams>& printParams);
    virtual void SetThemes(const QSharedPointer<CCmnThemes>& themes);
    virtual void CreateStickyState();
    virtual void SetStickyState(const QSharedPointer<CCmnComponentStickyState>& state);
    virtual void CreateSettings();
    virtual void SetSettings(const QSharedPointer<CCmnComponentSettings>& settings);
    virtual void SetActive(bool fActive);
    virtual void SetEnabled(bool fEnabled);
    virtual void RegRecordNotification(CCmnReg* reg, int nRecNo, int nNotification);

    const QString& Name() const { return m_name; }
    bool IsActive() const { return m_fActive; }
    bool IsEnabled() const { return m_fEnabled; }
    const QString& Component() const { return m_component; }
    const QString& Caption() const { return m_caption; }

private:
    QString m_name;
    bool m_fActive = false;
    bool m_fEnabled = false;
    QString m_component;
    QString m_caption;
};

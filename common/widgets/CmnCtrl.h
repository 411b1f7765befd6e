#pragma once

#include <QList>
#include <QObject>

#include "common/widgets/CmnSlotBlockingMixin.h"

class CCmnGridLayoutEx;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QLayout;
class QWidget;

// The base of the kit's composite input controls. A control lays its widgets out
// in a grid layout that its host places, and takes part in the host's data
// exchange through its own DataExchange(context, value&). It does not own its
// widgets: they belong to the layout's parent widget.
class CCmnCtrl : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    // The host becomes the control's parent and the parent of its dialogs.
    explicit CCmnCtrl(QObject* host);

    // Gives each widget its what's-this help under the key; nothing in the base.
    virtual void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key);

    // Remembers the layout and takes every widget it holds, nested layouts
    // included; called again as the layout grows.
    void SetGridLayout(CCmnGridLayoutEx* layout);
    // The same for a control whose widgets stand in another kind of layout.
    void SetLayout(QLayout* layout);
    void SetEnabled(bool fEnable);

    QObject* Host() const { return m_host; }
    CCmnGridLayoutEx* GridLayout() const { return m_gridLayout; }
    // The control's layout, whichever kind it is.
    QLayout* Layout() const { return m_layout; }
    const QList<QWidget*>& Widgets() const { return m_widgets; }
    QWidget* FirstWidget() const { return m_firstWidget; }

private:
    QObject* m_host;
    CCmnGridLayoutEx* m_gridLayout = nullptr;
    QLayout* m_layout = nullptr;
    QList<QWidget*> m_widgets;
    QWidget* m_firstWidget = nullptr;
};

#pragma once

#include <QObject>
#include <QSharedPointer>

#include "common/widgets/CmnDialogEx.h"
#include "common/widgets/CmnSlotBlockingMixin.h"
#include "common/widgets/CmnTab.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

class CCmnDataExchange;
class QBoxLayout;

// A page controller without a window of its own: it puts its widgets into the
// box layout its host gives it and follows the page protocol, so that one panel
// can be shown in a dialog, as a tab page or as a wizard page unchanged.
class CCmnPanel : public QObject, public CCmnSlotBlockingMixin, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    // The host layout is the host's main layout; the panel adds its widgets to it
    // before the host runs. The parent should be the host or null: hosts share
    // the panel's ownership.
    CCmnPanel(QBoxLayout* hostLayout, QObject* parent = nullptr);

    virtual bool DataExchange(CCmnDataExchange& context);
    virtual bool HasHelp();
    virtual void ShowHelp(QWidget* parent);
    virtual void SetInitialFocus();

    QBoxLayout* HostLayout() const { return m_hostLayout; }

private:
    QBoxLayout* m_hostLayout;
};

// A dialog that shows one panel.
class CCmnPanelDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnPanelDialog(QWidget* parent = nullptr);

    // Takes a share of the panel (null allowed) and lets go of the previous one;
    // a panel with a help page gives the dialog a Help button, one with what's-this
    // help the context-help button. Called before the dialog runs.
    void SetPanel(CCmnPanel* panel);
    CCmnPanel* Panel() const { return m_panel; }

    bool DataExchange(CCmnDataExchange& context) override;
    bool HasHelp() override;
    void ShowHelp(QWidget* parent) override;
    void SetInitialFocus() override;

private:
    QSharedPointer<QObject> m_panelHolder;
    CCmnPanel* m_panel = nullptr;
};

// A tab page that shows one panel. Its subclass creates the panel on the tab's
// main layout in CreateContents, calls SetPanel and ends with FinishContents.
class CCmnPanelTab : public CCmnTab
{
    Q_OBJECT
public:
    explicit CCmnPanelTab(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    void SetPanel(CCmnPanel* panel);
    CCmnPanel* Panel() const { return m_panel; }

    bool DataExchange(CCmnDataExchange& context) override;
    bool HasHelp() override;
    void ShowHelp(QWidget* parent) override;
    void SetInitialFocus() override;

private:
    QSharedPointer<QObject> m_panelHolder;
    CCmnPanel* m_panel = nullptr;
};

/*
 * Implements panels and their two hosts. A CCmnPanel hands the page protocol to the shared mixin
 * and reports help only when it has a help page name. CCmnPanelDialog and CCmnPanelTab each keep a
 * shared holder that owns the panel, plus a typed pointer to it. They route data exchange, help
 * and initial focus to that panel; with no panel set they do nothing and report no help.
 */
#include "common/widgets/CmnPanel.h"

CCmnPanel::CCmnPanel(QBoxLayout* hostLayout, QObject* parent)
    : QObject(parent)
    , m_hostLayout(hostLayout)
{
}

bool CCmnPanel::DataExchange(CCmnDataExchange& context)
{
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnPanel::HasHelp()
{
    return !HelpPageName().isEmpty();
}

void CCmnPanel::ShowHelp(QWidget* parent)
{
    CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(parent);
}

void CCmnPanel::SetInitialFocus()
{
    CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus();
}

// ---- CCmnPanelDialog ----------------------------------------------------------

CCmnPanelDialog::CCmnPanelDialog(QWidget* parent)
    : CCmnDialogEx(parent, CmnDefaultDialogFlags)
{
}

void CCmnPanelDialog::SetPanel(CCmnPanel* panel)
{
    // Replacing the holder gives up this host's share of any previous panel, and the typed pointer
    // is then moved to the new one.
    m_panelHolder = QSharedPointer<QObject>(panel);
    m_panel = panel;
    // HasHelp reads m_panel, so it must run after the assignment above. The Help button flag is
    // only ever set here, never cleared by a later panel without help.
    if (HasHelp())
        m_fHelpButton = true;
    if (m_panel && m_panel->HasWhatsThis())
        setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}

bool CCmnPanelDialog::DataExchange(CCmnDataExchange& context)
{
    // The panel exchanges first; if it fails, the host's own exchange is skipped and the failure
    // is passed up.
    if (m_panel && !m_panel->DataExchange(context))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnPanelDialog::HasHelp()
{
    return m_panel && m_panel->HasHelp();
}

void CCmnPanelDialog::ShowHelp(QWidget* parent)
{
    if (m_panel)
        m_panel->ShowHelp(parent);
}

void CCmnPanelDialog::SetInitialFocus()
{
    if (m_panel)
        m_panel->SetInitialFocus();
}

// ---- CCmnPanelTab ---------------------------------------------------------------

CCmnPanelTab::CCmnPanelTab(QWidget* parent, Qt::Orientation orientation)
    : CCmnTab(parent, orientation)
{
}

void CCmnPanelTab::SetPanel(CCmnPanel* panel)
{
    // Unlike the dialog, the tab changes no buttons or window flags for the panel's help.
    m_panelHolder = QSharedPointer<QObject>(panel);
    m_panel = panel;
}

bool CCmnPanelTab::DataExchange(CCmnDataExchange& context)
{
    if (m_panel && !m_panel->DataExchange(context))
        return false;
    return CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(context);
}

bool CCmnPanelTab::HasHelp()
{
    return m_panel && m_panel->HasHelp();
}

void CCmnPanelTab::ShowHelp(QWidget* parent)
{
    if (m_panel)
        m_panel->ShowHelp(parent);
}

void CCmnPanelTab::SetInitialFocus()
{
    if (m_panel)
        m_panel->SetInitialFocus();
}

/*
 * Default page behaviour shared through the mixin: a load marks the page loaded, which IsFirstLoad
 * then reads; the first focus request is honoured once; and what's-this texts are looked up by
 * help page and key, then attached as HTML.
 */
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

#include "common/text/CmnHelp.h"
#include "common/widgets/CmnHelpUi.h"
#include "common/widgets/CmnDataExchange.h"

CCmnTabOrDialogOrPanelOrPageMixin::~CCmnTabOrDialogOrPanelOrPageMixin() = default;

bool CCmnTabOrDialogOrPanelOrPageMixin::DataExchange(CCmnDataExchange& context)
{
    if (!context.save)
        m_fLoaded = true;
    return true;
}

bool CCmnTabOrDialogOrPanelOrPageMixin::IsFirstLoad(const CCmnDataExchange& context) const
{
    return !context.save && !m_fLoaded;
}

void CCmnTabOrDialogOrPanelOrPageMixin::ShowHelp(QWidget* parent)
{
    if (!m_helpPageName.isEmpty())
        CmnShowHelpPageInteractive(parent, m_helpPageName);
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus()
{
    // The flag is set even when no focus widget is named yet, so a widget named after the first
    // call never gets focus from here.
    if (!m_fFocusGiven && m_initialFocusWidget)
        m_initialFocusWidget->setFocus(Qt::OtherFocusReason);
    m_fFocusGiven = true;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThis(QWidget* widget, const QString& key)
{
    if (!widget || key.isEmpty() || key.contains(QLatin1Char('!')) || m_helpPageName.isEmpty())
        return;
    const QString text = CmnWhatsThisTable().value(m_helpPageName + QLatin1Char(':') + key);
    if (!text.isEmpty())
        SetWhatsThisHtml(widget, text);
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThisHtml(QWidget* widget, const QString& fragment)
{
    if (!widget)
        return;
    widget->setWhatsThis(CmnWhatsThisHtml(fragment));
    // Set on every attach, which is what HasWhatsThis reports.
    m_fHasWhatsThis = true;
}

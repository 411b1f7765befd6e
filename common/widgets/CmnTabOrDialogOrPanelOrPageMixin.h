#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CCmnDataExchange;

// The page protocol shared by every dialog, tab page, panel and wizard page: a
// help page (which also names the context of the page's what's-this texts), the
// widget that gets the keyboard focus first, and the flags that tell whether the
// page was loaded once, got its first focus and holds any what's-this help.
class CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    virtual ~CCmnTabOrDialogOrPanelOrPageMixin();

    // True once any widget of the page received what's-this help; a page that
    // hosts other pages asks them too.
    virtual bool HasWhatsThis() const { return m_fHasWhatsThis; }

    // The default page exchange: marks the page loaded on its first load; true.
    // Every override of a page, panel or dialog ends by calling it.
    bool DataExchange(CCmnDataExchange& context);
    // True when the context loads and the page has not been loaded before.
    bool IsFirstLoad(const CCmnDataExchange& context) const;
    // Opens the page's help page, when one is named.
    void ShowHelp(QWidget* parent);
    // The first time only: gives the initial focus widget the keyboard focus.
    void SetInitialFocus();

    // Attaches the what's-this text found under help page name + ":" + key;
    // nothing for a null widget, an empty key, a key with "!" or a page without a
    // help page name.
    void SetWhatsThis(QWidget* widget, const QString& key);
    // Attaches the fragment as the widget's what's-this text.
    void SetWhatsThisHtml(QWidget* widget, const QString& fragment);

    void SetHelpPageName(const QString& name) { m_helpPageName = name; }
    const QString& HelpPageName() const { return m_helpPageName; }
    void SetInitialFocusWidget(QWidget* widget) { m_initialFocusWidget = widget; }
    QWidget* InitialFocusWidget() const { return m_initialFocusWidget; }
    bool IsFocusGiven() const { return m_fFocusGiven; }
    bool IsLoaded() const { return m_fLoaded; }

private:
    QString m_helpPageName;
    QPointer<QWidget> m_initialFocusWidget;
    bool m_fFocusGiven = false;
    bool m_fLoaded = false;
    bool m_fHasWhatsThis = false;
};

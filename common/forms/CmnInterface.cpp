/*
 * The base implementation of CCmnInterface. Its hooks do nothing or return empty or false, and
 * only Open, Close, SetActive and SetEnabled keep any state, so a subclass overrides what it
 * needs.
 */
#include "common/forms/CmnInterface.h"

bool CmnComponentSetMatches(const QSet<QString>& components, const QString& component)
{
    const QString all = QStringLiteral("*");
    // A set holding "A" matches "A" and "*" but not "a".
    return component == all || components.contains(all) || components.contains(component);
}

CCmnInterface::CCmnInterface(const QString& name) : m_name(name)
{
}

CCmnInterface::~CCmnInterface() = default;

void CCmnInterface::CreateWidgets()
{
}

QWidget* CCmnInterface::MainWidget()
{
    return nullptr;
}

QList<CCmnToolBarItem> CCmnInterface::ToolBarItems()
{
    return {};
}

QList<CCmnInterfaceMenuItems> CCmnInterface::MenuItems()
{
    return {};
}

void CCmnInterface::UpdateDesignControls()
{
}

void CCmnInterface::UpdateTexts()
{
}

bool CCmnInterface::CanOpen(const QString&)
{
    return false;
}

bool CCmnInterface::Open(const QString& component, const QString& caption)
{
    // CanOpen is virtual and answers false here, so Open on a bare base always fails and keeps the
    // stored component.
    if (!CanOpen(component))
        return false;
    m_component = component;
    m_caption = caption;
    return true;
}

void CCmnInterface::Close()
{
    // The caption is kept, so Caption() still reports the last one opened.
    m_component.clear();
}

void CCmnInterface::SetPrintParams(const QSharedPointer<CCmnPrintParams>&)
{
}

void CCmnInterface::SetThemes(const QSharedPointer<CCmnThemes>&)
{
}

void CCmnInterface::CreateStickyState()
{
}

void CCmnInterface::SetStickyState(const QSharedPointer<CCmnComponentStickyState>&)
{
}

void CCmnInterface::CreateSettings()
{
}

void CCmnInterface::SetSettings(const QSharedPointer<CCmnComponentSettings>&)
{
}

void CCmnInterface::SetActive(bool fActive)
{
    m_fActive = fActive;
}

void CCmnInterface::SetEnabled(bool fEnabled)
{
    m_fEnabled = fEnabled;
}

void CCmnInterface::RegRecordNotification(CCmnReg*, int, int)
{
}

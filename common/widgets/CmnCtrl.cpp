/*
 * Keeps a control's layout and the widgets gathered from it, so that enabling reaches each of
 * them; the grid setter stores the grid, then goes through the general layout setter.
 */
#include "common/widgets/CmnCtrl.h"

#include <QWidget>

#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLayout.h"

CCmnCtrl::CCmnCtrl(QObject* host)
    : QObject(host)
    , m_host(host)
{
}

void CCmnCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin*, const QString&)
{
}

void CCmnCtrl::SetGridLayout(CCmnGridLayoutEx* layout)
{
    m_gridLayout = layout;
    SetLayout(layout);
}

void CCmnCtrl::SetLayout(QLayout* layout)
{
    m_layout = layout;
    m_widgets = CmnLayoutWidgets(layout);
    // A layout holding no widget leaves the first widget null.
    m_firstWidget = m_widgets.isEmpty() ? nullptr : m_widgets.first();
}

void CCmnCtrl::SetEnabled(bool fEnable)
{
    for (QWidget* widget : m_widgets)
        widget->setEnabled(fEnable);
}

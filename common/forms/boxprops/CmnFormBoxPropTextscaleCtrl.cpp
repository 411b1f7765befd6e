/*
 * Builds the editor of a box's extra font scale as a single percent spin box. It converts between
 * the stored scale, which is the factor less 1, and the percent that the box shows. DataExchange
 * fails until CreateContents has made the spin box.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextscaleCtrl.h"

#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "common/widgets/CmnWidgetHelpers.h"

CCmnFormBoxPropTextscaleCtrl::CCmnFormBoxPropTextscaleCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropTextscaleCtrl::CreateContents(const QString& label, int flags, double* value,
                                                                      const double& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    m_spin = CmnMakePercentSpinBox(1, CmnFormBoxPropHostWidget(this), 0.01, 0.01, 20.0);
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, {CmnFormBoxPropGridItem(m_spin, 0, 0)});
}

void CCmnFormBoxPropTextscaleCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (page)
        page->SetWhatsThis(m_spin, keyPrefix + QStringLiteral("TextScale"));
}

bool CCmnFormBoxPropTextscaleCtrl::DataExchange(CCmnDataExchange& context)
{
    if (!m_spin)
        return false;
    double& source = m_binding.Source(context, *this);
    // Converts the scale to a percent. For example, a scale of 0.25 gives (0.25 + 1) x 100 = 125.
    double percent = (source + 1.0) * 100.0;
    // A failed exchange returns before the bound value is changed and before the base exchange
    // runs.
    if (!CmnDxDoubleSpinBox(context, percent, m_spin))
        return false;
    if (context.IsSave())
        source = percent / 100.0 - 1.0;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}

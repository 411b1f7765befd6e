/*
 * Builds the one-length editor. CreateContents binds the length and its automatic value and puts a
 * single metric field in the grid at row 0, column 0. DataExchange moves the bound length through
 * that field before the base control's exchange runs.
 */
#include "common/forms/boxprops/CmnFormBoxPropSinglemetricCtrl.h"

#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropSinglemetricCtrl::CCmnFormBoxPropSinglemetricCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropSinglemetricCtrl::CreateContents(const QString& label, int flags,
                                                                         CCmnMetricLength* value,
                                                                         const CCmnMetricLength& automaticValue)
{
    m_binding.Bind(value, automaticValue);
    m_metric = CCmnFormBoxPropMetricField(new CCmnMetricWidget(CmnFormBoxPropHostWidget(this)));
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, {CmnFormBoxPropGridItem(MetricWidget(), 0, 0)});
}

void CCmnFormBoxPropSinglemetricCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (page)
        page->SetWhatsThis(MetricWidget(), keyPrefix + QStringLiteral("SingleExtent"));
}

bool CCmnFormBoxPropSinglemetricCtrl::DataExchange(CCmnDataExchange& context)
{
    CCmnMetricLength& source = m_binding.Source(context, *this);
    // A failing field returns false before the base exchange runs.
    if (!m_metric.DataExchange(context, source))
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}

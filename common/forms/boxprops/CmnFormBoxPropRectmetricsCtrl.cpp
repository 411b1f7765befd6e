#include "common/forms/boxprops/CmnFormBoxPropRectmetricsCtrl.h"

#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnMetricWidget.h"
#include "common/widgets/CmnTabOrDialogOrPanelOrPageMixin.h"

CCmnFormBoxPropRectmetricsCtrl::CCmnFormBoxPropRectmetricsCtrl(QObject* host)
    : CCmnAutoOrManualCtrl(host)
{
}

CCmnAutoOrManualContents CCmnFormBoxPropRectmetricsCtrl::CreateContents(const QString& label, int flags,
                                                                        CCmnFormBoxPropMargins* value,
                                                                        const CCmnFormBoxPropMargins& automaticValue)
{
    m_margins.Bind(value, automaticValue);
    return CreateWidgets(label, flags);
}

CCmnAutoOrManualContents CCmnFormBoxPropRectmetricsCtrl::CreateContents(const QString& label, int flags,
                                                                        CCmnFormBoxPropPadding* value,
                                                                        const CCmnFormBoxPropPadding& automaticValue)
{
    m_padding.Bind(value, automaticValue);
    return CreateWidgets(label, flags);
}

CCmnAutoOrManualContents CCmnFormBoxPropRectmetricsCtrl::CreateWidgets(const QString& label, int flags)
{
    const QString captions[4] = {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:")};
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    QList<CCmnGridLayoutItem> items;
    for (int side = 0; side < 4; ++side)
    {
        m_metrics[side] = CCmnFormBoxPropMetricField(new CCmnMetricWidget(parent));
        m_labels[side] = new CCmnLabel(captions[side], parent);
        m_labels[side]->setBuddy(MetricWidget(side));
        items.append(CmnFormBoxPropGridItem(m_labels[side], side, 0));
        items.append(CmnFormBoxPropGridItem(MetricWidget(side), side, 1));
    }
    return CCmnAutoOrManualCtrl::CreateContents(label, flags, {}, items);
}

void CCmnFormBoxPropRectmetricsCtrl::SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix)
{
    CCmnAutoOrManualCtrl::SetWhatsThis(page, keyPrefix);
    if (!page)
        return;
    for (const CCmnFormBoxPropMetricField& metric : m_metrics)
        page->SetWhatsThis(metric.Widget(), keyPrefix + QStringLiteral("RectExtents"));
}

template <typename V>
bool CCmnFormBoxPropRectmetricsCtrl::Exchange(CCmnDataExchange& context, TCmnFormBoxPropCtrlBinding<V>& binding)
{
    V& source = binding.Source(context, *this);
    CCmnMetricLength* sides[4] = {&source.left, &source.top, &source.right, &source.bottom};
    for (int side = 0; side < 4; ++side)
    {
        if (!m_metrics[side].DataExchange(context, *sides[side]))
            return false;
    }
    return true;
}

bool CCmnFormBoxPropRectmetricsCtrl::DataExchange(CCmnDataExchange& context)
{
    const bool fExchanged = m_padding.Value() ? Exchange(context, m_padding) : Exchange(context, m_margins);
    if (!fExchanged)
        return false;
    return CCmnAutoOrManualCtrl::DataExchange(context);
}

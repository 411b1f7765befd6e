/*
 * Builds one editor for four box lengths, used for either margins or padding. Each CreateContents
 * overload binds its kind of value, and the shared CreateWidgets then makes four captioned metric
 * fields. DataExchange moves the sides of whichever value is bound. On save it checks that a
 * padding of the user's own leaves the box room on the page, before the base control's exchange
 * runs.
 */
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

// Rows 0 to 3 are left, top, right and bottom, the same order that Exchange and the room checks
// use for MetricWidget.
CCmnAutoOrManualContents CCmnFormBoxPropRectmetricsCtrl::CreateWidgets(const QString& label, int flags)
{
    const QString captions[4] = {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:")};
    QWidget* parent = CmnFormBoxPropHostWidget(this);
    QList<CCmnGridLayoutItem> items;
    for (int side = 0; side < 4; ++side)
    {
        // Each call replaces all four fields, dropping any loaded lengths they held.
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
    // All four widgets share one help key.
    for (const CCmnFormBoxPropMetricField& metric : m_metrics)
        page->SetWhatsThis(metric.Widget(), keyPrefix + QStringLiteral("RectExtents"));
}

template <typename V>
bool CCmnFormBoxPropRectmetricsCtrl::Exchange(CCmnDataExchange& context, TCmnFormBoxPropCtrlBinding<V>& binding)
{
    V& source = binding.Source(context, *this);
    // The side indexes match the widgets: 0 left, 1 top, 2 right, 3 bottom.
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
    // The padding binding wins whenever it holds a value; otherwise the margins are exchanged, so
    // one editor serves either kind.
    const bool fExchanged = m_padding.Value() ? Exchange(context, m_padding) : Exchange(context, m_margins);
    if (!fExchanged)
        return false;
    // A padding of the user's own must leave its box some room on the page.
    if (context.IsSave() && m_padding.Value() && !(IsChoiceLive() && IsAutomatic()))
    {
        const CCmnFormBoxPropPadding& padding = *m_padding.Value();
        // The room comes from CmnPageRoom on the left widget; the messages describe it as the
        // page's size inside its margins.
        const QSizeF room = CmnPageRoom(MetricWidget(0));
        // Left and right are checked against the width, and top and bottom against the height,
        // each pair with its own widgets and message. A failing pair stops the save before the
        // base exchange.
        if (!CmnDxLengthsLeaveRoom(
                context, padding.left, MetricWidget(0), padding.right, MetricWidget(2), room.width(),
                tr("The left and right padding leave the box no room on the page, which is %1 wide inside its margins"))
            || !CmnDxLengthsLeaveRoom(
                context, padding.top, MetricWidget(1), padding.bottom, MetricWidget(3), room.height(),
                tr("The top and bottom padding leave the box no room on the page, which is %1 high inside its margins")))
            return false;
    }
    return CCmnAutoOrManualCtrl::DataExchange(context);
}

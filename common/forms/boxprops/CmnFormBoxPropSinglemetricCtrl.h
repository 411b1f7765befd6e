/*
 * Declares the one-length editor, an auto-or-manual control that edits a bound CCmnMetricLength
 * through a single metric field. It exposes the widget, the bound length and the automatic value.
 */
#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropMetricField.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnMetricLength.h"

class CCmnMetricWidget;

// The editor of one length of a box, such as the gap between its child boxes.
class CCmnFormBoxPropSinglemetricCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropSinglemetricCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnMetricLength* value,
                                            const CCmnMetricLength& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnMetricWidget* MetricWidget() const { return m_metric.Widget(); }
    CCmnMetricLength* Value() const { return m_binding.Value(); }
    const CCmnMetricLength& AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    // Holds the bound length and its automatic value; DataExchange asks it for the source of each
    // exchange.
    TCmnFormBoxPropCtrlBinding<CCmnMetricLength> m_binding;
    CCmnFormBoxPropMetricField m_metric;
};

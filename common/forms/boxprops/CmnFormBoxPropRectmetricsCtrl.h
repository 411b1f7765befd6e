/*
 * Declares the four-length editor of a box's margins or padding. Two CreateContents overloads bind
 * one kind each, a private template Exchange serves both kinds in DataExchange, and four metric
 * fields with their captions hold the widgets.
 */
#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"
#include "common/forms/boxprops/CmnFormBoxPropMetricField.h"
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnLabel;
class CCmnMetricWidget;

// The editor of four lengths of a box, left, top, right and bottom: its margins
// or its padding.
class CCmnFormBoxPropRectmetricsCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropRectmetricsCtrl(QObject* host);

    // One of the two is bound; the other pointer stays null.
    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropMargins* value,
                                            const CCmnFormBoxPropMargins& automaticValue);
    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropPadding* value,
                                            const CCmnFormBoxPropPadding& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    // Left, top, right, bottom.
    CCmnMetricWidget* MetricWidget(int side) const { return m_metrics[side].Widget(); }
    CCmnLabel* SideLabel(int side) const { return m_labels[side]; }
    CCmnFormBoxPropMargins* MarginsValue() const { return m_margins.Value(); }
    CCmnFormBoxPropPadding* PaddingValue() const { return m_padding.Value(); }

private:
    // Shared by both CreateContents overloads once a binding is set.
    CCmnAutoOrManualContents CreateWidgets(const QString& label, int flags);
    // Instantiated for the margins binding and the padding binding alike; it returns false at the
    // first side whose exchange fails.
    template <typename V>
    bool Exchange(CCmnDataExchange& context, TCmnFormBoxPropCtrlBinding<V>& binding);

    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropMargins> m_margins;
    // DataExchange checks this binding first: a bound padding means this editor edits padding.
    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropPadding> m_padding;
    // Indexed left, top, right, bottom, like MetricWidget and SideLabel.
    CCmnFormBoxPropMetricField m_metrics[4];
    // Null until CreateWidgets runs.
    CCmnLabel* m_labels[4] = {};
};

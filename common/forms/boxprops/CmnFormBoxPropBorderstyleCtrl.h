/*
 * Declares the border editor. Its widgets exist only after CreateContents, and the accessors
 * return null before then. The editor reaches the owner's value and the automatic copy through a
 * binding, and it keeps the thickness as a metric field that wraps its widget.
 */
#pragma once

#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"
#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropMetricField.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnMetricWidget;

// The editor of a box's border: pen style, corner roundness and thickness.
class CCmnFormBoxPropBorderstyleCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropBorderstyleCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropBorderstyle* value,
                                            const CCmnFormBoxPropBorderstyle& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnComboBox* StyleCombo() const { return m_styleCombo; }
    CCmnComboBox* RoundnessCombo() const { return m_roundnessCombo; }
    CCmnMetricWidget* ThicknessWidget() const { return m_thickness.Widget(); }
    CCmnLabel* ThickLabel() const { return m_thickLabel; }
    CCmnFormBoxPropBorderstyle* Value() const { return m_binding.Value(); }
    const CCmnFormBoxPropBorderstyle& AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    // Decides for each exchange whether the widgets use the automatic copy or the owner's value,
    // and keeps a custom value aside across a save made while automatic.
    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropBorderstyle> m_binding;
    // These stay null until CreateContents; DataExchange tests only the style combo before using
    // them.
    CCmnComboBox* m_styleCombo = nullptr;
    CCmnComboBox* m_roundnessCombo = nullptr;
    CCmnFormBoxPropMetricField m_thickness;
    CCmnLabel* m_thickLabel = nullptr;
};

/*
 * Declares the photo-position editor, an auto-or-manual control. Its widgets, made in
 * CreateContents, edit a bound CCmnFormBoxPropPicpos through a binding that also keeps the
 * automatic value. The accessors return the widgets and the bound values.
 */
#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropMetricField.h"
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnMetricWidget;
class CCmnSpinBox;

// The editor of where a box's photo goes: mode, alignment, the share of the box
// it may take and the gap between photo and text.
class CCmnFormBoxPropPicposCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropPicposCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropPicpos* value,
                                            const CCmnFormBoxPropPicpos& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnComboBox* ModeCombo() const { return m_modeCombo; }
    CCmnComboBox* AlignCombo() const { return m_alignCombo; }
    CCmnSpinBox* ScalingSpinBox() const { return m_scaling; }
    CCmnMetricWidget* GapWidget() const { return m_gap.Widget(); }
    CCmnFormBoxPropPicpos* Value() const { return m_binding.Value(); }
    const CCmnFormBoxPropPicpos& AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropPicpos> m_binding;
    // Stays null until CreateContents runs; DataExchange checks this pointer to tell whether the
    // widgets exist.
    CCmnComboBox* m_modeCombo = nullptr;
    CCmnComboBox* m_alignCombo = nullptr;
    CCmnSpinBox* m_scaling = nullptr;
    // Wraps the gap widget so that an untouched gap saves back exactly as it was loaded; GapWidget
    // reads the widget from here.
    CCmnFormBoxPropMetricField m_gap;
};

#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnSpinBox;

// The editor of how a box is filled: the brush style and, for any style but
// "None", the opacity of the fill.
class CCmnFormBoxPropFillstyleCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropFillstyleCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropFillstyle* value,
                                            const CCmnFormBoxPropFillstyle& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;
    // The opacity label and spin box only with a brush style other than "None".
    bool IsCustomWidgetEnabled(QWidget* widget) override;

    CCmnComboBox* StyleCombo() const { return m_styleCombo; }
    CCmnLabel* OpacityLabel() const { return m_opacityLabel; }
    CCmnSpinBox* OpacitySpinBox() const { return m_opacity; }
    CCmnFormBoxPropFillstyle* Value() const { return m_binding.Value(); }
    const CCmnFormBoxPropFillstyle& AutomaticValue() const { return m_binding.AutomaticValue(); }

public slots:
    void Slot_currentIndexChanged_Style(int nIndex);

private:
    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropFillstyle> m_binding;
    CCmnComboBox* m_styleCombo = nullptr;
    CCmnLabel* m_opacityLabel = nullptr;
    CCmnSpinBox* m_opacity = nullptr;
};

#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnDoubleSpinBox;

// The editor of the extra scale of a box's font. The value is the scale factor
// less 1 (0 leaves the text as it is); the spin box shows the factor in percent,
// so 0 shows as 100 %, from 1 % to 2000 %.
class CCmnFormBoxPropTextscaleCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropTextscaleCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, double* value,
                                            const double& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    CCmnDoubleSpinBox* SpinBox() const { return m_spin; }
    double* Value() const { return m_binding.Value(); }
    double AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    TCmnFormBoxPropCtrlBinding<double> m_binding;
    CCmnDoubleSpinBox* m_spin = nullptr;
};

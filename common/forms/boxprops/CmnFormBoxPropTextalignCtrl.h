/*
 * Declares the text alignment editor. It keeps the edited and automatic values in a binding object
 * and holds its two combo boxes as raw pointers, which stay null until CreateContents makes them.
 */
#pragma once

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"
#include "common/widgets/CmnAutoOrManualCtrl.h"

class CCmnComboBox;

// The editor of where a box's text sits: centred or left, and at the middle, top
// or bottom.
class CCmnFormBoxPropTextalignCtrl : public CCmnAutoOrManualCtrl
{
    Q_OBJECT
public:
    explicit CCmnFormBoxPropTextalignCtrl(QObject* host);

    CCmnAutoOrManualContents CreateContents(const QString& label, int flags, CCmnFormBoxPropTextalign* value,
                                            const CCmnFormBoxPropTextalign& automaticValue);
    void SetWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& keyPrefix) override;
    bool DataExchange(CCmnDataExchange& context) override;

    // Both combo accessors return null until CreateContents has run.
    CCmnComboBox* HorzCombo() const { return m_horzCombo; }
    CCmnComboBox* VertCombo() const { return m_vertCombo; }
    // Both values come from the binding set up in CreateContents.
    CCmnFormBoxPropTextalign* Value() const { return m_binding.Value(); }
    const CCmnFormBoxPropTextalign& AutomaticValue() const { return m_binding.AutomaticValue(); }

private:
    // Holds the value and the automatic value given to CreateContents. DataExchange takes the
    // value it exchanges from here.
    TCmnFormBoxPropCtrlBinding<CCmnFormBoxPropTextalign> m_binding;
    CCmnComboBox* m_horzCombo = nullptr;
    CCmnComboBox* m_vertCombo = nullptr;
};

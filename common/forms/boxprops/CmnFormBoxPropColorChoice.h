#pragma once

#include <QColor>

#include "common/forms/boxprops/CmnFormBoxPropCtrlBinding.h"
#include "common/widgets/CmnColorButton.h"

class CCmnAutoOrManualCtrl;
class CCmnDataExchange;
class QWidget;

// The colour button of the border, text and fill colour editors and what its
// "Default" entry means there. The button starts with no colour and names its
// no-colour entry "Default"; for a box property no colour is the inherited one,
// so "Default" is never stored as a colour (which the chart would draw black):
//
// - choosing "Default" while custom makes the editor automatic at once; the
//   button then shows the inherited colour greyed, and switching back to custom
//   shows the last colour the user had chosen;
// - a custom value that is still no colour when the dialog saves (a stored value
//   without a colour, or an inherited "no colour" the user did not replace)
//   makes the editor automatic as well, so the owner stores the property unset.
class CCmnFormBoxPropColorChoice
{
public:
    CCmnFormBoxPropColorChoice(CCmnAutoOrManualCtrl* ctrl, CCmnColorList* list);

    CCmnColorButton* Button() const { return m_button; }
    TCmnFormBoxPropCtrlBinding<QColor>& Binding() { return m_binding; }
    const TCmnFormBoxPropCtrlBinding<QColor>& Binding() const { return m_binding; }

    // The editor's whole exchange: the colour, then the automatic-or-custom base.
    bool DataExchange(CCmnDataExchange& context);

private:
    void ColorChosen(const QColor& colour);
    // Makes the editor automatic and leaves the owner's value at the colour that
    // a later switch to custom should show.
    void FallBackToAutomatic();

    CCmnAutoOrManualCtrl* m_ctrl;
    CCmnColorButton* m_button;
    TCmnFormBoxPropCtrlBinding<QColor> m_binding;
    QColor m_lastCustom;
    bool m_fFallingBack = false;
};

/*
 * Drives a colour button for an automatic-or-custom editor and turns the button's no-colour entry
 * into a switch to automatic. The button's valueChanged reaches ColorChosen, which either
 * remembers the last valid colour or falls back to automatic. DataExchange moves the colour
 * through the binding, runs the base exchange, and falls back as well when a custom value with no
 * colour is saved. FallBackToAutomatic raises m_fFallingBack around SetAutomatic, so the save
 * check ignores calls made while the switch runs.
 */
#include "common/forms/boxprops/CmnFormBoxPropColorChoice.h"

#include <QWidget>

#include "common/widgets/CmnAutoOrManualCtrl.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDx.h"

CCmnFormBoxPropColorChoice::CCmnFormBoxPropColorChoice(CCmnAutoOrManualCtrl* ctrl, CCmnColorList* list)
    : m_ctrl(ctrl)
    , m_button(new CCmnColorButton(list, CCmnColorButton::Flag_StartWithDefault, QString(),
                                   qobject_cast<QWidget*>(ctrl->Host())))
{
    QObject::connect(m_button, &CCmnColorButton::valueChanged, ctrl,
                     [this](const QColor& colour) { ColorChosen(colour); });
}

bool CCmnFormBoxPropColorChoice::DataExchange(CCmnDataExchange& context)
{
    const bool fShowsAutomatic = m_binding.ShowsAutomatic(context, *m_ctrl);
    QColor& source = m_binding.Source(context, *m_ctrl);
    {
        // Slots stay blocked while the button is filled, so a load does not reach ColorChosen as
        // if the user had picked a colour.
        CCmnSlotBlocker blocker(m_ctrl);
        if (!CmnDxColorButton(context, source, m_button))
            return false;
    }
    // Only a colour shown as custom counts as the user's last choice; an automatic load must not
    // replace it.
    if (context.IsLoad() && !fShowsAutomatic && source.isValid())
        m_lastCustom = source;
    if (!m_ctrl->CCmnAutoOrManualCtrl::DataExchange(context))
        return false;
    if (context.IsSave() && !source.isValid() && m_ctrl->IsChoiceLive() && !m_ctrl->IsAutomatic() && !m_fFallingBack)
    {
        FallBackToAutomatic();
        // Now automatic: a save keeps the custom colour aside and writes the
        // automatic one, as for any editor saved while automatic.
        m_binding.Source(context, *m_ctrl) = m_binding.AutomaticValue();
    }
    return true;
}

void CCmnFormBoxPropColorChoice::ColorChosen(const QColor& colour)
{
    if (m_ctrl->SlotsBlocked() || !m_ctrl->IsReady() || (m_ctrl->IsChoiceLive() && m_ctrl->IsAutomatic()))
        return;
    if (colour.isValid())
        m_lastCustom = colour;
    else
        FallBackToAutomatic();
}

void CCmnFormBoxPropColorChoice::FallBackToAutomatic()
{
    if (!m_ctrl->IsChoiceLive())
        return;
    m_fFallingBack = true;
    m_ctrl->SetAutomatic(true);
    m_fFallingBack = false;
    if (m_binding.Value())
        *m_binding.Value() = m_lastCustom.isValid() ? m_lastCustom : m_binding.AutomaticValue();
}

/*
 * Implements a push button that can mirror a QAction. SetAction moves the changed connection to
 * the new action and connects or disconnects the click handler only when binding starts or ends.
 * It then copies the action's state. Later changes to the action are mirrored through
 * UpdateFromAction, and clicks trigger the action when both the button and the action are enabled.
 */
#include "common/widgets/CmnPushButton.h"

#include <QAction>

#include "common/text/CmnTextFunctions.h"
#include "common/widgets/CmnMnemonics.h"

CCmnPushButton::CCmnPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

CCmnPushButton::CCmnPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

void CCmnPushButton::SetAction(QAction* action, const QString& text)
{
    // Rebinding the same action returns early and does not change the fixed text.
    if (action == m_action)
        return;
    if (m_action)
        disconnect(m_action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
    // The click slot is connected only when going from unbound to bound, and disconnected only
    // when unbinding. This keeps a single connection when one action replaces another.
    if (action && !m_action)
        connect(this, &QPushButton::clicked, this, &CCmnPushButton::Slot_clicked);
    else if (!action && m_action)
        disconnect(this, &QPushButton::clicked, this, &CCmnPushButton::Slot_clicked);
    m_action = action;
    m_fixedText = text;
    if (m_action)
    {
        connect(m_action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
        UpdateFromAction();
    }
}

void CCmnPushButton::Slot_changed_Action()
{
    UpdateFromAction();
}

void CCmnPushButton::Slot_clicked(bool)
{
    // A click triggers nothing when either the button or the action is disabled.
    if (m_action && isEnabled() && m_action->isEnabled())
        m_action->activate(QAction::Trigger);
}

void CCmnPushButton::UpdateFromAction()
{
    if (!m_action)
        return;
    setEnabled(m_action->isEnabled());
    // An empty fixed text means the action's text is used, without its mnemonic mark and trailing
    // ellipsis.
    const QString wanted =
        m_fixedText.isEmpty() ? CmnStripTrailingEllipsis(CmnWithoutMnemonicMark(m_action->text())) : m_fixedText;
    // Text and tool tip are set only when they differ, which avoids needless updates on each
    // action change.
    if (wanted != text())
        setText(wanted);
    if (toolTip() != m_action->toolTip())
        setToolTip(m_action->toolTip());
}

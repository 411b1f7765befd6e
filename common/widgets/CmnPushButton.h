#pragma once

#include <QAction>
#include <QPointer>
#include <QPushButton>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QPushButton with the kit's slot-blocking counter. Bound to an action, it
// mirrors the action's enabled state, text (or a fixed text) and tool tip, and a
// click triggers the action. The letter the action's menu gave its text is the
// menu's: the button does not take it, where it would take the same Alt key as a
// menu of the window.
class CCmnPushButton : public QPushButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnPushButton(QWidget* parent = nullptr);
    explicit CCmnPushButton(const QString& text, QWidget* parent = nullptr);

    // Binds the button to the action (null unbinds); a non-empty text replaces
    // the action's text on the button.
    void SetAction(QAction* action, const QString& text = QString());
    QAction* Action() const { return m_action; }

public slots:
    void Slot_changed_Action();
    void Slot_clicked(bool fChecked);

private:
    void UpdateFromAction();

    QPointer<QAction> m_action;
    QString m_fixedText;
};

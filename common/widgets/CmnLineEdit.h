#pragma once

#include <QLineEdit>
#include <QPointer>

#include "common/widgets/CmnKeyEventEater.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

// QLineEdit with the kit's slot-blocking counter, widths measured in characters of
// its font and a disabled look.
class CCmnLineEdit : public QLineEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLineEdit(QWidget* parent = nullptr);
    explicit CCmnLineEdit(const QString& text, QWidget* parent = nullptr);
    // Disarms the key eater it holds.
    ~CCmnLineEdit() override;

    void SetMinimumWidthInChars(int n);
    void SetMaximumWidthInChars(int n);
    // The width of n characters (the width of "x" times n + 2), nothing stored.
    int WidthInChars(int n) const;
    int MinimumWidthInChars() const { return m_nMinimumWidthInChars; }
    int MaximumWidthInChars() const { return m_nMaximumWidthInChars; }

    static void SetEnabledLook(QWidget* widget, bool fEnabled);

    // With the restore flag set, a text that the user changed into one that the
    // validator does not accept is put back to the text the box had when it got
    // the focus, as the focus leaves it.
    void SetRestoreFlag(bool fRestore) { m_fRestore = fRestore; }
    bool RestoreFlag() const { return m_fRestore; }
    const QString& RememberedText() const { return m_rememberedText; }

    // Arms the eater (which watches the line edit's window or page) for as long as
    // this line edit lives: an inline editor uses it so that the Return that ends its
    // editing does not also press the dialog's default button.
    void SetKeyEventEater(CCmnKeyEventEater* eater);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nMinimumWidthInChars = -1; // -1: none set
    int m_nMaximumWidthInChars = -1;
    bool m_fRestore = false;
    QString m_rememberedText;
    QPointer<CCmnKeyEventEater> m_keyEventEater;
};

// Takes back the completion that the edit's completer writes in after what the user
// typed, shown selected (a drop-down text box offers "Red and White" on "Red"),
// leaving what the user typed; true when there was one. Escape does this before it
// closes the window, as the completer's own list closes on Escape first.
bool CmnTakeBackInlineCompletion(QLineEdit* edit);

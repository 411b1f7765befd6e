#pragma once

#include <QLineEdit>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QLineEdit with the kit's slot-blocking counter, widths measured in characters of
// its font and a disabled look.
class CCmnLineEdit : public QLineEdit, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLineEdit(QWidget* parent = nullptr);
    explicit CCmnLineEdit(const QString& text, QWidget* parent = nullptr);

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

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nMinimumWidthInChars = -1; // -1: none set
    int m_nMaximumWidthInChars = -1;
    bool m_fRestore = false;
    QString m_rememberedText;
};

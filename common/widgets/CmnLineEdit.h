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

private:
    int m_nMinimumWidthInChars = -1; // -1: none set
    int m_nMaximumWidthInChars = -1;
};

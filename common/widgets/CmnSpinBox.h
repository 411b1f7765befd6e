#pragma once

#include <QSpinBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QSpinBox with the kit's slot-blocking counter.
//
// With step limits set, the arrows, the wheel and Page Up/Down keep within them,
// while a number typed in may go as far as the range. The toolkit drops a keystroke
// that would take the number past the range, without a word ("1234" in a box of 0
// to 40 becomes 12); with the range kept wide and the limits here, what the user
// typed stays in the box for its owner to refuse with a message that names the
// limit. The box is as wide as the limits need, not the range.
class CCmnSpinBox : public QSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSpinBox(QWidget* parent = nullptr)
        : QSpinBox(parent)
    {
    }

    // Limits of stepping, inside the range.
    void SetStepLimits(int minimum, int maximum);
    bool HasStepLimits() const { return m_fStepLimits; }
    int StepMinimum() const { return m_nStepMinimum; }
    int StepMaximum() const { return m_nStepMaximum; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    bool m_fStepLimits = false;
    int m_nStepMinimum = 0;
    int m_nStepMaximum = 0;
};

// How much narrower (negative) or wider a spin box whose size the toolkit reckons
// from the texts of its range needs to be for the texts of its step limits, with
// the prefix and suffix it shows beside them (fixed).
int CmnSpinBoxWidthChange(const QAbstractSpinBox* box, const QString& rangeMinimum, const QString& rangeMaximum,
                          const QString& limitMinimum, const QString& limitMaximum, const QString& fixed);

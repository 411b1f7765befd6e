#pragma once

#include <QDoubleSpinBox>

#include "common/widgets/CmnSlotBlockingMixin.h"

// QDoubleSpinBox with the kit's slot-blocking counter, and step limits inside its
// range as the integer box has them (see CCmnSpinBox): a number typed past a limit
// stays in the box for its owner to refuse.
class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDoubleSpinBox(QWidget* parent = nullptr)
        : QDoubleSpinBox(parent)
    {
    }

    // Limits of stepping, inside the range.
    void SetStepLimits(double minimum, double maximum);
    bool HasStepLimits() const { return m_fStepLimits; }
    double StepMinimum() const { return m_dStepMinimum; }
    double StepMaximum() const { return m_dStepMaximum; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    bool m_fStepLimits = false;
    double m_dStepMinimum = 0;
    double m_dStepMaximum = 0;
};

#pragma once

#include <QDoubleSpinBox>
#include <QValidator>

#include "common/widgets/CmnSlotBlockingMixin.h"
#include "common/widgets/CmnSpinBox.h"

// QDoubleSpinBox with the kit's slot-blocking counter. It keeps what the user types
// as the integer box does, and has step limits inside its range as that box has
// them (see CCmnSpinBox).
class CCmnDoubleSpinBox : public QDoubleSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnDoubleSpinBox(QWidget* parent = nullptr);

    // Limits of stepping, inside the range.
    void SetStepLimits(double minimum, double maximum);
    bool HasStepLimits() const { return m_typing.HasStepLimits(); }
    double StepMinimum() const { return m_typing.StepMinimum(); }
    double StepMaximum() const { return m_typing.StepMaximum(); }
    // The last good number (CCmnSpinBoxTyping::Held).
    double HeldNumber() const { return m_typing.Held(); }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    double valueFromText(const QString& text) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CCmnSpinBoxTyping m_typing;
};

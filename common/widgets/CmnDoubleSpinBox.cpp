/*
 * A double spin box that hands its typing, stepping and validation to a shared typing helper, with
 * step limits that can differ from the value range. Validation judges a copy of the input by the
 * toolkit's rules, then lets the helper decide the result. Reading text accepts only numbers
 * inside the range.
 */
#include "common/widgets/CmnDoubleSpinBox.h"

#include <QEvent>

#include "common/widgets/CmnSpinBox.h"

CCmnDoubleSpinBox::CCmnDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    m_typing.Watch(this, lineEdit());
}

QValidator::State CCmnDoubleSpinBox::validate(QString& input, int& pos) const
{
    // The toolkit's validate may rewrite its arguments, so it judges copies; the helper gets both
    // the typed input and the judged one.
    QString judged = input;
    int judgedPos = pos;
    const QValidator::State state = QDoubleSpinBox::validate(judged, judgedPos);
    return CCmnSpinBoxTyping::TypedState(this, lineEdit(), input, pos, state, judged, judgedPos);
}

double CCmnDoubleSpinBox::valueFromText(const QString& text) const
{
    // The special value text stands for the minimum.
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    const CCmnTypedNumber read = CCmnSpinBoxTyping::Read(this, text);
    // Text that is no number, or that lies outside the range, leaves the value unchanged: with a
    // range of 0 to 10, "12" yields the current value.
    if (!read.IsNumber() || read.Value() < minimum() || read.Value() > maximum())
        return value();
    return read.Value();
}

void CCmnDoubleSpinBox::fixup(QString&) const
{
    // Nothing typed is changed (see CCmnSpinBox::fixup).
}

void CCmnDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    m_typing.KeyPress(this, lineEdit(), [this, event]() { QDoubleSpinBox::keyPressEvent(event); });
}

void CCmnDoubleSpinBox::changeEvent(QEvent* event)
{
    QDoubleSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        CCmnSpinBoxTyping::EnabledChanged(this);
}

void CCmnDoubleSpinBox::SetStepLimits(double minimum, double maximum)
{
    m_typing.SetStepLimits(this, minimum, maximum);
}

void CCmnDoubleSpinBox::stepBy(int steps)
{
    // With wrapping on, the toolkit does the stepping and the helper is only told afterwards.
    if (wrapping())
    {
        QDoubleSpinBox::stepBy(steps);
        m_typing.Stepped(this);
        return;
    }
    m_typing.Step(this, steps);
}

QAbstractSpinBox::StepEnabled CCmnDoubleSpinBox::stepEnabled() const
{
    if (isReadOnly() || wrapping())
        return QDoubleSpinBox::stepEnabled();
    return m_typing.StepsEnabled(this);
}

QSize CCmnDoubleSpinBox::sizeHint() const
{
    QSize hint = QDoubleSpinBox::sizeHint();
    // The width is adjusted only when step limits are set, by an amount computed from the texts of
    // both ranges and the affixes.
    if (HasStepLimits())
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(StepMinimum()), textFromValue(StepMaximum()),
                                               prefix() + suffix());
    return hint;
}

QSize CCmnDoubleSpinBox::minimumSizeHint() const
{
    QSize hint = QDoubleSpinBox::minimumSizeHint();
    // The toolkit's smallest size counts the prefix only.
    if (HasStepLimits())
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(StepMinimum()), textFromValue(StepMaximum()), prefix());
    return hint;
}

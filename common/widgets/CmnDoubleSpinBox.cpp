#include "common/widgets/CmnDoubleSpinBox.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

#include "common/widgets/CmnSpinBox.h"

CCmnDoubleSpinBox::CCmnDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    m_typing.Watch(this, lineEdit());
}

QValidator::State CCmnDoubleSpinBox::validate(QString& input, int& pos) const
{
    QString judged = input;
    int judgedPos = pos;
    const QValidator::State state = QDoubleSpinBox::validate(judged, judgedPos);
    return CCmnSpinBoxTyping::TypedState(this, lineEdit(), input, pos, state, judged, judgedPos);
}

double CCmnDoubleSpinBox::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    const CCmnTypedNumber read = CCmnSpinBoxTyping::Read(this, text);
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
    m_fStepLimits = true;
    m_dStepMinimum = minimum;
    m_dStepMaximum = std::max(minimum, maximum);
    updateGeometry();
}

void CCmnDoubleSpinBox::stepBy(int steps)
{
    if (!m_fStepLimits)
    {
        QDoubleSpinBox::stepBy(steps);
        m_typing.Stepped(this);
        return;
    }
    // What was typed counts from where it stands; a step from beyond a limit lands on it.
    interpretText();
    setValue(qBound(m_dStepMinimum, value() + steps * singleStep(), m_dStepMaximum));
    m_typing.Stepped(this);
    selectAll();
}

QAbstractSpinBox::StepEnabled CCmnDoubleSpinBox::stepEnabled() const
{
    if (!m_fStepLimits || isReadOnly() || wrapping())
        return QDoubleSpinBox::stepEnabled();
    // From a text that is no number (an empty box among them) either arrow lands
    // inside the limits.
    if (!hasAcceptableInput())
        return StepUpEnabled | StepDownEnabled;
    // Compared at the decimals the box keeps its value in, so that a limit with more
    // decimals still ends the steps.
    const double scale = std::pow(10.0, decimals());
    const auto kept = [scale](double number) { return std::round(number * scale) / scale; };
    StepEnabled enabled = StepNone;
    if (value() < kept(m_dStepMaximum))
        enabled |= StepUpEnabled;
    if (value() > kept(m_dStepMinimum))
        enabled |= StepDownEnabled;
    return enabled;
}

QSize CCmnDoubleSpinBox::sizeHint() const
{
    QSize hint = QDoubleSpinBox::sizeHint();
    if (m_fStepLimits)
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(m_dStepMinimum), textFromValue(m_dStepMaximum),
                                               prefix() + suffix());
    return hint;
}

QSize CCmnDoubleSpinBox::minimumSizeHint() const
{
    QSize hint = QDoubleSpinBox::minimumSizeHint();
    // The toolkit's smallest size counts the prefix only.
    if (m_fStepLimits)
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(m_dStepMinimum), textFromValue(m_dStepMaximum), prefix());
    return hint;
}

#include "common/widgets/CmnSpinBox.h"

#include <QFontMetrics>

#include <algorithm>

namespace
{
// The toolkit's size reckoning takes at most this many characters of a value's text.
const int ReckonedCharacters = 18;

int ReckonedWidth(const QFontMetrics& metrics, const QString& text, const QString& fixed)
{
    return metrics.horizontalAdvance(text.left(ReckonedCharacters) + fixed + QLatin1Char(' '));
}
}

int CmnSpinBoxWidthChange(const QAbstractSpinBox* box, const QString& rangeMinimum, const QString& rangeMaximum,
                          const QString& limitMinimum, const QString& limitMaximum, const QString& fixed)
{
    const QFontMetrics metrics(box->fontMetrics());
    const int special = box->specialValueText().isEmpty() ? 0 : metrics.horizontalAdvance(box->specialValueText());
    const int range = std::max({ReckonedWidth(metrics, rangeMinimum, fixed), ReckonedWidth(metrics, rangeMaximum, fixed),
                                special});
    const int limits = std::max({ReckonedWidth(metrics, limitMinimum, fixed), ReckonedWidth(metrics, limitMaximum, fixed),
                                 special});
    return limits - range;
}

void CCmnSpinBox::SetStepLimits(int minimum, int maximum)
{
    m_fStepLimits = true;
    m_nStepMinimum = minimum;
    m_nStepMaximum = std::max(minimum, maximum);
    updateGeometry();
}

void CCmnSpinBox::stepBy(int steps)
{
    if (!m_fStepLimits)
    {
        QSpinBox::stepBy(steps);
        return;
    }
    // What was typed counts from where it stands; a step from beyond a limit lands on it.
    interpretText();
    const qint64 target = qint64(value()) + qint64(steps) * singleStep();
    setValue(int(qBound<qint64>(m_nStepMinimum, target, m_nStepMaximum)));
    selectAll();
}

QAbstractSpinBox::StepEnabled CCmnSpinBox::stepEnabled() const
{
    if (!m_fStepLimits || isReadOnly() || wrapping())
        return QSpinBox::stepEnabled();
    StepEnabled enabled = StepNone;
    if (value() < m_nStepMaximum)
        enabled |= StepUpEnabled;
    if (value() > m_nStepMinimum)
        enabled |= StepDownEnabled;
    return enabled;
}

QSize CCmnSpinBox::sizeHint() const
{
    QSize hint = QSpinBox::sizeHint();
    if (m_fStepLimits)
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(m_nStepMinimum), textFromValue(m_nStepMaximum),
                                               prefix() + suffix());
    return hint;
}

QSize CCmnSpinBox::minimumSizeHint() const
{
    QSize hint = QSpinBox::minimumSizeHint();
    // The toolkit's smallest size counts the prefix only.
    if (m_fStepLimits)
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(m_nStepMinimum), textFromValue(m_nStepMaximum), prefix());
    return hint;
}

#include "common/widgets/CmnSpinBox.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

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

QValidator::State CCmnSpinBoxTyping::TypedState(const QLineEdit* edit, QString& input, int& pos,
                                                QValidator::State state, const QString& judged, int judgedPos)
{
    if (!edit || input != edit->text())
    {
        input = judged;
        pos = judgedPos;
        return state;
    }
    if (state == QValidator::Acceptable && judged == input)
    {
        pos = judgedPos;
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void CCmnSpinBoxTyping::Watch(QAbstractSpinBox* box, QLineEdit* edit)
{
    // After the toolkit's own reading of the change, which leaves the value as it
    // was; a key's change is kept once the key is handled.
    QObject::connect(edit, &QLineEdit::textChanged, box, [this, box, edit]() {
        if (!m_fKeyPress)
            Keep(box, edit);
    });
}

void CCmnSpinBoxTyping::Keep(QAbstractSpinBox* box, QLineEdit* edit)
{
    if (box->hasAcceptableInput())
        return;
    // A cleared box is one the toolkit neither reads back nor fills again when it
    // loses the keyboard, is hidden or shown, or Return is pressed; setting or
    // stepping to a number ends that, and so does every key the toolkit handles.
    // The text goes back as it was typed.
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectedText().size();
    const QSignalBlocker blocker(edit);
    box->clear();
    edit->setText(text);
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(cursor);
}

void CCmnSpinBoxTyping::EnabledChanged(QAbstractSpinBox* box)
{
    if (box->isEnabled() || box->hasAcceptableInput())
        return;
    // Setting the number it holds ends the toolkit's cleared state and shows it.
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        spin->setValue(spin->value());
    else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(box))
        doubleSpin->setValue(doubleSpin->value());
}

CCmnSpinBox::CCmnSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    m_typing.Watch(this, lineEdit());
}

QValidator::State CCmnSpinBox::validate(QString& input, int& pos) const
{
    QString judged = input;
    int judgedPos = pos;
    const QValidator::State state = QSpinBox::validate(judged, judgedPos);
    return CCmnSpinBoxTyping::TypedState(lineEdit(), input, pos, state, judged, judgedPos);
}

void CCmnSpinBox::fixup(QString&) const
{
    // Nothing typed is changed: the toolkit would take out thousands separators.
}

void CCmnSpinBox::keyPressEvent(QKeyEvent* event)
{
    m_typing.KeyPress(this, lineEdit(), [this, event]() { QSpinBox::keyPressEvent(event); });
}

void CCmnSpinBox::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        CCmnSpinBoxTyping::EnabledChanged(this);
}

QString CmnSpinBoxNumberText(const QAbstractSpinBox* box, double number)
{
    QLocale locale = box->locale();
    if (!box->isGroupSeparatorShown())
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (const auto* spin = qobject_cast<const QSpinBox*>(box))
        return locale.toString(qint64(number)) + spin->suffix();
    if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box))
        return locale.toString(number, 'f', doubleSpin->decimals()) + doubleSpin->suffix();
    return locale.toString(number);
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

#include "common/widgets/CmnSpinBox.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

#include "common/widgets/CmnDoubleSpinBox.h"

namespace
{
// The number a spin box holds (its value).
double BoxValue(const QAbstractSpinBox* box)
{
    if (const auto* spin = qobject_cast<const QSpinBox*>(box))
        return spin->value();
    if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box))
        return doubleSpin->value();
    return 0.0;
}

void SetBoxValue(QAbstractSpinBox* box, double number)
{
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        spin->setValue(int(number));
    else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(box))
        doubleSpin->setValue(number);
}

double BoxSingleStep(const QAbstractSpinBox* box)
{
    if (const auto* spin = qobject_cast<const QSpinBox*>(box))
        return spin->singleStep();
    if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box))
        return doubleSpin->singleStep();
    return 0.0;
}

// A limit as the box keeps its numbers: rounded to the decimals it shows, so that a
// limit with more decimals still ends the steps.
double Kept(const QAbstractSpinBox* box, double number)
{
    const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box);
    if (!doubleSpin)
        return number;
    const double scale = std::pow(10.0, doubleSpin->decimals());
    return std::round(number * scale) / scale;
}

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

CCmnTypedNumber CCmnSpinBoxTyping::Read(const QAbstractSpinBox* box, const QString& text)
{
    const auto* spin = qobject_cast<const QSpinBox*>(box);
    const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box);
    const QString prefix = spin ? spin->prefix() : doubleSpin ? doubleSpin->prefix() : QString();
    const QString suffix = spin ? spin->suffix() : doubleSpin ? doubleSpin->suffix() : QString();
    QString typed = text;
    if (!prefix.isEmpty() && typed.startsWith(prefix))
        typed.remove(0, prefix.size());
    if (!suffix.isEmpty() && typed.endsWith(suffix))
        typed.chop(suffix.size());
    return spin ? CCmnTypedNumber::ReadWhole(typed, box->locale()) : CCmnTypedNumber::ReadDecimal(typed, box->locale());
}

bool CCmnSpinBoxTyping::IsAcceptable(const QAbstractSpinBox* box, const QString& text)
{
    if (!box->specialValueText().isEmpty() && text == box->specialValueText())
        return true;
    const CCmnTypedNumber read = Read(box, text);
    if (!read.IsNumber())
        return false;
    if (const auto* spin = qobject_cast<const QSpinBox*>(box))
        return read.Whole() >= spin->minimum() && read.Whole() <= spin->maximum();
    if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box))
    {
        // A number with more decimals than the box shows would be rounded by it: the
        // window reads such a number from the text.
        const double number = read.Value();
        return number >= doubleSpin->minimum() && number <= doubleSpin->maximum()
               && QString::number(number, 'f', doubleSpin->decimals()).toDouble() == number;
    }
    return false;
}

QValidator::State CCmnSpinBoxTyping::TypedState(const QAbstractSpinBox* box, const QLineEdit* edit, QString& input,
                                                int& pos, QValidator::State state, const QString& judged,
                                                int judgedPos)
{
    if (!edit || input != edit->text())
    {
        input = judged;
        pos = judgedPos;
        if (state == QValidator::Acceptable && !IsAcceptable(box, input))
            return QValidator::Intermediate;
        return state;
    }
    return IsAcceptable(box, input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void CCmnSpinBoxTyping::Watch(QAbstractSpinBox* box, QLineEdit* edit)
{
    m_dHeld = BoxValue(box);
    // The user's change of the text comes before the toolkit reads a value from it.
    QObject::connect(edit, &QLineEdit::textEdited, box, [this]() { m_fEdited = true; });
    const auto changed = [this, box]() {
        if (!m_fEdited)
            m_dHeld = BoxValue(box);
    };
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), box, changed);
    else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(box))
        QObject::connect(doubleSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, changed);
    // A typed number the user leaves in the box is its number from then on, unless
    // its owner refuses it for lying past the step limits.
    QObject::connect(box, &QAbstractSpinBox::editingFinished, box, [this, box]() {
        if (box->hasAcceptableInput() && !PastStepLimits(box))
            m_dHeld = BoxValue(box);
    });
    // After the toolkit's own reading of the change, which leaves the value as it
    // was; a key's change is kept once the key is handled.
    QObject::connect(edit, &QLineEdit::textChanged, box, [this, box, edit]() {
        m_fEdited = false;
        if (!m_fKeyPress)
            Keep(box, edit);
    });
}

void CCmnSpinBoxTyping::Stepped(const QAbstractSpinBox* box)
{
    m_dHeld = BoxValue(box);
}

void CCmnSpinBoxTyping::Keep(QAbstractSpinBox* box, QLineEdit* edit) const
{
    // A number past the step limits is one the toolkit would write again in its own
    // form ("1,000" as "1000", "+5" as "5.0") as the box loses the keyboard or Return
    // is pressed, while the window refuses it: it stays as typed, as a text that is
    // no number does.
    if (box->hasAcceptableInput() && !PastStepLimits(box))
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

void CCmnSpinBoxTyping::SetStepLimits(QAbstractSpinBox* box, double minimum, double maximum)
{
    m_fStepLimits = true;
    m_dStepMinimum = minimum;
    m_dStepMaximum = std::max(minimum, maximum);
    box->updateGeometry();
}

void CCmnSpinBoxTyping::StepRange(const QAbstractSpinBox* box, double& minimum, double& maximum) const
{
    if (m_fStepLimits)
    {
        minimum = Kept(box, m_dStepMinimum);
        maximum = Kept(box, m_dStepMaximum);
    }
    else if (const auto* spin = qobject_cast<const QSpinBox*>(box))
    {
        minimum = spin->minimum();
        maximum = spin->maximum();
    }
    else if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box))
    {
        minimum = doubleSpin->minimum();
        maximum = doubleSpin->maximum();
    }
    else
        minimum = maximum = 0.0;
}

bool CCmnSpinBoxTyping::PastStepLimits(const QAbstractSpinBox* box) const
{
    if (!m_fStepLimits)
        return false;
    const double number = BoxValue(box);
    return number < Kept(box, m_dStepMinimum) || number > Kept(box, m_dStepMaximum);
}

void CCmnSpinBoxTyping::Step(QAbstractSpinBox* box, int steps)
{
    double minimum = 0;
    double maximum = 0;
    StepRange(box, minimum, maximum);
    // The toolkit's value of a text that is no number of the range may be a number
    // it read from part of it on the way ("10" of "101", "2" of "2,5"): the step is
    // taken from the last good number instead. A number beyond a limit (held from
    // before the limits, or an empty record box's 0) comes back to it.
    const double from = box->hasAcceptableInput() ? BoxValue(box) : m_dHeld;
    SetBoxValue(box, qBound(minimum, from + steps * BoxSingleStep(box), maximum));
    m_dHeld = BoxValue(box);
    box->selectAll();
}

QAbstractSpinBox::StepEnabled CCmnSpinBoxTyping::StepsEnabled(const QAbstractSpinBox* box) const
{
    if (!box->hasAcceptableInput())
        return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    double minimum = 0;
    double maximum = 0;
    StepRange(box, minimum, maximum);
    const double number = BoxValue(box);
    QAbstractSpinBox::StepEnabled enabled = QAbstractSpinBox::StepNone;
    if (number < maximum)
        enabled |= QAbstractSpinBox::StepUpEnabled;
    if (number > minimum)
        enabled |= QAbstractSpinBox::StepDownEnabled;
    return enabled;
}

void CCmnSpinBoxTyping::EnabledChanged(QAbstractSpinBox* box)
{
    if (box->isEnabled() || box->hasAcceptableInput())
        return;
    // Setting the number it holds ends the toolkit's cleared state and shows it.
    SetBoxValue(box, CmnSpinBoxHeldNumber(box));
}

double CmnSpinBoxHeldNumber(const QAbstractSpinBox* box)
{
    if (box->hasAcceptableInput())
        return BoxValue(box);
    if (const auto* kit = qobject_cast<const CCmnSpinBox*>(box))
        return kit->HeldNumber();
    if (const auto* kit = qobject_cast<const CCmnDoubleSpinBox*>(box))
        return kit->HeldNumber();
    return BoxValue(box);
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
    return CCmnSpinBoxTyping::TypedState(this, lineEdit(), input, pos, state, judged, judgedPos);
}

int CCmnSpinBox::valueFromText(const QString& text) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return minimum();
    const CCmnTypedNumber read = CCmnSpinBoxTyping::Read(this, text);
    if (!read.IsNumber() || read.Whole() < minimum() || read.Whole() > maximum())
        return value();
    return int(read.Whole());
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
    m_typing.SetStepLimits(this, minimum, maximum);
}

void CCmnSpinBox::stepBy(int steps)
{
    if (wrapping())
    {
        QSpinBox::stepBy(steps);
        m_typing.Stepped(this);
        return;
    }
    m_typing.Step(this, steps);
}

QAbstractSpinBox::StepEnabled CCmnSpinBox::stepEnabled() const
{
    if (isReadOnly() || wrapping())
        return QSpinBox::stepEnabled();
    return m_typing.StepsEnabled(this);
}

QSize CCmnSpinBox::sizeHint() const
{
    QSize hint = QSpinBox::sizeHint();
    if (HasStepLimits())
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(StepMinimum()), textFromValue(StepMaximum()),
                                               prefix() + suffix());
    return hint;
}

QSize CCmnSpinBox::minimumSizeHint() const
{
    QSize hint = QSpinBox::minimumSizeHint();
    // The toolkit's smallest size counts the prefix only.
    if (HasStepLimits())
        hint.rwidth() += CmnSpinBoxWidthChange(this, textFromValue(minimum()), textFromValue(maximum()),
                                               textFromValue(StepMinimum()), textFromValue(StepMaximum()), prefix());
    return hint;
}

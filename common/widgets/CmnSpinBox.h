#pragma once

#include <QSpinBox>
#include <QValidator>

#include "common/text/CmnTypedNumber.h"
#include "common/widgets/CmnSlotBlockingMixin.h"

class QLineEdit;

// The kit boxes' keeping of what is typed (see CCmnSpinBox), shared by the integer
// and the decimal box.
class CCmnSpinBoxTyping
{
public:
    // The number a box's text holds, read whole as every box of the kit reads a
    // typed number (CCmnTypedNumber): in the box's locale, whole or decimal by the
    // box's kind, its prefix and suffix aside. The toolkit's own reading takes out
    // group separators wherever they stand ("2,5" is 25 in a box wide enough to
    // show thousands) and knows the digits of the locale's script only.
    static CCmnTypedNumber Read(const QAbstractSpinBox* box, const QString& text);
    // Whether the text is a number of the box's range that the box can hold as
    // typed (no more decimals than it shows), or its special value text.
    static bool IsAcceptable(const QAbstractSpinBox* box, const QString& text);

    // The state of a text as the kit box judges it: a number of the box's range is
    // acceptable; anything else the user typed is kept unchanged, neither refused
    // nor trimmed. Only where the user's edit took away part of the prefix or
    // suffix (the toolkit then puts it back into the input) does the toolkit's
    // judgement (state, with the text and cursor position as the toolkit would
    // leave them) stand, as it always has, but no further than the kit's reading.
    static QValidator::State TypedState(const QAbstractSpinBox* box, const QLineEdit* edit, QString& input, int& pos,
                                        QValidator::State state, const QString& judged, int judgedPos);

    // Watches the box's text: a text that is no number of its range, or a number past
    // its step limits, is left as it is, whatever happens to the box, until a number
    // is set or stepped to; and keeps the box's last good number (see Held).
    void Watch(QAbstractSpinBox* box, QLineEdit* edit);
    // Runs the toolkit's handling of a key, after which the toolkit would read the
    // text back again, then leaves a text that is no number as it is once more.
    template <typename Handle>
    void KeyPress(QAbstractSpinBox* box, QLineEdit* edit, Handle handle)
    {
        m_fKeyPress = true;
        handle();
        m_fKeyPress = false;
        Keep(box, edit);
    }
    // A box that can no longer be typed into (it, or the page that holds it, is
    // disabled: its setting no longer applies) shows its number again, as it is the
    // number the window stores; a text left in it could be refused by a window
    // whose OK cannot take the keyboard to it.
    static void EnabledChanged(QAbstractSpinBox* box);

    // The box's last good number: one set or stepped to, or a typed number the box
    // kept when the user left it or pressed Return. A number the toolkit read on the
    // way to a text that is no number ("4" of "4 0", "10" of "101") is none, nor is a
    // number past the step limits.
    double Held() const { return m_dHeld; }
    // After the toolkit's own step (a box that wraps): the box's number is a good one.
    void Stepped(const QAbstractSpinBox* box);

    // Limits of stepping inside the box's range (see CCmnSpinBox).
    void SetStepLimits(QAbstractSpinBox* box, double minimum, double maximum);
    bool HasStepLimits() const { return m_fStepLimits; }
    double StepMinimum() const { return m_dStepMinimum; }
    double StepMaximum() const { return m_dStepMaximum; }

    // The arrows, Page Up/Down and the wheel of every kit box, wrapping aside. A
    // number of the box's range is stepped from where it stands, a number typed past
    // a step limit among them; from anything else (nothing, no number, a number past
    // the range, a text of which the toolkit read a part) the step is taken from the
    // box's last good number, so that the first step from an empty box at the end of
    // its range lands on that end. The step keeps within the step limits, else the
    // range, and the box then holds and shows the number stepped to.
    void Step(QAbstractSpinBox* box, int steps);
    // Which steps lead anywhere: from a text that is no number of the box's range,
    // both, as either lands on a number of the range.
    QAbstractSpinBox::StepEnabled StepsEnabled(const QAbstractSpinBox* box) const;

private:
    void Keep(QAbstractSpinBox* box, QLineEdit* edit) const;
    // The limits the arrows keep to: the step limits, else the box's range.
    void StepRange(const QAbstractSpinBox* box, double& minimum, double& maximum) const;
    // Whether the box holds a number of its range that lies past its step limits,
    // which its owner refuses.
    bool PastStepLimits(const QAbstractSpinBox* box) const;

    bool m_fKeyPress = false;
    // Whether the text is being changed by the user: the value the toolkit reads
    // from it meanwhile is no good number yet.
    bool m_fEdited = false;
    double m_dHeld = 0;
    bool m_fStepLimits = false;
    double m_dStepMinimum = 0;
    double m_dStepMaximum = 0;
};

// QSpinBox with the kit's slot-blocking counter.
//
// What the user types stays in the box as typed. The toolkit drops a keystroke it
// cannot take (a point, a space, a letter, a digit past the range: "2.5" becomes
// 25, "4 0" 40) and puts the last number back into the box when it loses the
// keyboard, is hidden or the user presses Return, all without a word. A kit box
// takes every keystroke and leaves a text that is no number of its range alone, so
// that the window's OK refuses it with a message (CmnDxSpinBox and its kin); value()
// holds the last number the box held until then. The arrows, the wheel and Page
// Up/Down step within the range, from such a text too (CCmnSpinBoxTyping::Step).
//
// With step limits set, the arrows, the wheel and Page Up/Down keep within them,
// while a number typed in may go as far as the range, which an owner keeps wide
// (a record field's box): such a number is the box's value, for its owner to
// refuse with a message that names the limit, and stays as typed. The box is as
// wide as the limits need, not the range.
class CCmnSpinBox : public QSpinBox, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnSpinBox(QWidget* parent = nullptr);

    // Limits of stepping, inside the range.
    void SetStepLimits(int minimum, int maximum);
    bool HasStepLimits() const { return m_typing.HasStepLimits(); }
    int StepMinimum() const { return int(m_typing.StepMinimum()); }
    int StepMaximum() const { return int(m_typing.StepMaximum()); }
    // The last good number (CCmnSpinBoxTyping::Held).
    int HeldNumber() const { return int(m_typing.Held()); }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    int valueFromText(const QString& text) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CCmnSpinBoxTyping m_typing;
};

// How much narrower (negative) or wider a spin box whose size the toolkit reckons
// from the texts of its range needs to be for the texts of its step limits, with
// the prefix and suffix it shows beside them (fixed).
int CmnSpinBoxWidthChange(const QAbstractSpinBox* box, const QString& rangeMinimum, const QString& rangeMaximum,
                          const QString& limitMinimum, const QString& limitMaximum, const QString& fixed);

// The number the window holds for a box: the number its text holds where that is
// one of its range, else the kit box's last good number, never a number the
// toolkit read from part of a typed text. What a box shows and the window stores
// where the text can no longer be refused: the box greyed out, or its setting
// switched to automatic.
double CmnSpinBoxHeldNumber(const QAbstractSpinBox* box);

// A number as the box shows its numbers (its locale and decimals, no thousands
// separator unless the box shows them), with its suffix: the limits and lengths a
// message names.
QString CmnSpinBoxNumberText(const QAbstractSpinBox* box, double number);

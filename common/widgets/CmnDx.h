#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QChar>
#include <QString>
#include <QtGlobal>

#include <type_traits>

#include "common/widgets/CmnDataExchange.h"

class CCmnColorButton;
class CCmnDate;
class CCmnPixmapButton;
class QColor;
class QAbstractSlider;
class QAbstractSpinBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QLocale;
class QSpinBox;
class QTextEdit;

// The one way in which dialogs, tabs, panels, wizard pages and controls move a
// value between a variable and a widget. The context gives the direction: on load
// the value is shown and the result is true; on save the widget is read,
// converted and validated, and the variable written (true), or the refusal is
// reported through the context (widget focused, its tab or list row shown,
// warning displayed) and the result is false. Arguments: context, value, widget
// or widgets, then options; the label is the caption of the box, used only in the
// messages (often empty).

// Option bits (each function reads only the bits it names).
enum ECmnDxFlags
{
    CmnDx_Required = 0x0001,       // an empty entry is refused
    CmnDx_ItemData = 0x0002,       // combo boxes: the value is the current item's data
    CmnDx_Trim = 0x0004,           // trim white space at both ends
    CmnDx_EscapeNewline = 0x0008,  // single character: "\n" means 10
    CmnDx_EscapeReturn = 0x0010,   // single character: "\r" means 13
    CmnDx_EscapeTab = 0x0020,      // single character: "\t" means 9
    CmnDx_NoChecks = 0x0040,       // accept whatever the widget holds
    CmnDx_FileName = 0x0080,       // the entry must name an existing file
    CmnDx_SelectAll = 0x0200,      // after loading a line edit, select all its text
    CmnDx_CheckMinimum = 0x0400,   // numbers: check the minimum in any case
    CmnDx_CheckMaximum = 0x0800,   // numbers: check the maximum in any case
    CmnDx_FolderName = 0x1000,     // the entry must name an existing folder
    CmnDx_NativeSeparators = 0x2000 // shown with the platform's separators, stored with "/"
};

// ---- Buttons and check boxes (they never refuse) ----------------------------

bool CmnDxButton(CCmnDataExchange& context, bool& value, QAbstractButton* button, const QString& label = QString());
bool CmnDxButtonInverted(CCmnDataExchange& context, bool& value, QAbstractButton* button,
                         const QString& label = QString());
// value = the true button is checked.
bool CmnDxRadioButtonPair(CCmnDataExchange& context, bool& value, QAbstractButton* falseButton,
                          QAbstractButton* trueButton, const QString& label = QString());
// value = the first button is checked.
bool CmnDxRadioButtonPairInverted(CCmnDataExchange& context, bool& value, QAbstractButton* falseButton,
                                  QAbstractButton* trueButton, const QString& label = QString());
bool CmnDxGroupBox(CCmnDataExchange& context, bool& value, QGroupBox* group, const QString& label = QString());
bool CmnDxGroupBoxInverted(CCmnDataExchange& context, bool& value, QGroupBox* group,
                           const QString& label = QString());
// Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
bool CmnDxCheckState(CCmnDataExchange& context, int& value, QCheckBox* check, const QString& label = QString());
// Buttons A, B, C for the values 0, 2 and anything else; saved as 0, 2 or 1.
bool CmnDxRadioButtonTriple(CCmnDataExchange& context, int& value, QAbstractButton* button0,
                            QAbstractButton* button2, QAbstractButton* button1, const QString& label = QString());

// The mask bits of a flag word: checked sets them, unchecked clears them; the
// other bits stay. 8-, 16-, 32- and 64-bit words.
template <typename T>
bool CmnDxButtonFlag(CCmnDataExchange& context, T& word, QAbstractButton* button, T mask,
                     const QString& label = QString())
{
    static_assert(std::is_integral<T>::value, "a flag word");
    Q_UNUSED(label)
    if (!button)
        return true;
    if (context.IsLoad())
        button->setChecked((word & mask) != 0);
    else if (button->isChecked())
        word = T(word | mask);
    else
        word = T(word & ~mask);
    return true;
}

template <typename T>
bool CmnDxButtonFlagInverted(CCmnDataExchange& context, T& word, QAbstractButton* button, T mask,
                             const QString& label = QString())
{
    static_assert(std::is_integral<T>::value, "a flag word");
    Q_UNUSED(label)
    if (!button)
        return true;
    if (context.IsLoad())
        button->setChecked((word & mask) == 0);
    else if (button->isChecked())
        word = T(word & ~mask);
    else
        word = T(word | mask);
    return true;
}

// A tri-state check box over two words: partially checked when the mask is set
// in the partial word, else checked when set in the checked word. Saving
// partially checked sets the mask in the partial word and leaves the checked word.
template <typename T>
bool CmnDxCheckStateFlags(CCmnDataExchange& context, T& checkedWord, T& partialWord, QCheckBox* check, T mask,
                          const QString& label = QString())
{
    static_assert(std::is_integral<T>::value, "a flag word");
    Q_UNUSED(label)
    if (!check)
        return true;
    if (context.IsLoad())
    {
        if (partialWord & mask)
            check->setCheckState(Qt::PartiallyChecked);
        else
            check->setCheckState((checkedWord & mask) ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    const Qt::CheckState state = check->checkState();
    if (state == Qt::PartiallyChecked)
    {
        partialWord = T(partialWord | mask);
        return true;
    }
    partialWord = T(partialWord & ~mask);
    checkedWord = state == Qt::Checked ? T(checkedWord | mask) : T(checkedWord & ~mask);
    return true;
}

// ---- Texts -------------------------------------------------------------------

// One character (a null character means none), with "\n", "\r" and "\t" entries
// under their flags.
bool CmnDxLineEditChar(CCmnDataExchange& context, QChar& value, QLineEdit* edit, int flags,
                       const QString& label = QString());
// Texts, file names and folder names. On save the variable holds the entry even
// when it is refused.
bool CmnDxLineEdit(CCmnDataExchange& context, QString& value, QLineEdit* edit, int flags,
                   const QString& label = QString());
bool CmnDxTextEdit(CCmnDataExchange& context, QString& value, QTextEdit* edit, int flags,
                   const QString& label = QString());
// The current text, or with CmnDx_ItemData the current item's data as text.
bool CmnDxComboBoxText(CCmnDataExchange& context, QString& value, QComboBox* combo, int flags,
                       const QString& label = QString());
// The displayed text (prefix, number, suffix), checked as the spin boxes below are.
bool CmnDxDoubleSpinBoxText(CCmnDataExchange& context, QString& value, QDoubleSpinBox* spin,
                            const QString& label = QString());

// ---- Numbers typed into a line edit ----------------------------------------------
// The text is read whole, in the box's number format (CCmnTypedNumber). An empty box
// gives the empty value unless required; other text that is no number is refused.
// The minimum is checked with CmnDx_CheckMinimum or when maximum > minimum, the
// maximum with CmnDx_CheckMaximum or when maximum > minimum. A refusal without a
// label names the box by the caption of the label whose buddy it is.

// The number format of a line edit's text: the locale set on the box, else the C
// locale in which the program writes the numbers it shows in line edits.
QLocale CmnDxLineEditLocale(const QLineEdit* edit);

bool CmnDxLineEditDouble(CCmnDataExchange& context, double& value, QLineEdit* edit, int flags, const QString& label,
                         int decimals, double emptyValue, double minimum, double maximum);
bool CmnDxLineEditFloat(CCmnDataExchange& context, float& value, QLineEdit* edit, int flags, const QString& label,
                        int decimals, double emptyValue, double minimum, double maximum);
// A fraction shown as a percentage with "%"; the limits are fractions too.
bool CmnDxLineEditPercent(CCmnDataExchange& context, double& value, QLineEdit* edit, int flags,
                          const QString& label, int decimals, double emptyValue, double minimum, double maximum);
bool CmnDxLineEditPercentFloat(CCmnDataExchange& context, float& value, QLineEdit* edit, int flags,
                               const QString& label, int decimals, double emptyValue, double minimum,
                               double maximum);

// Refuses text typed where a number belongs that is no number: "Please enter a
// number in this box" ("Please enter a whole number ..." with fWhole), or the form
// naming the box when a label is given. Always false.
bool CmnDxFailNotANumber(CCmnDataExchange& context, QLineEdit* edit, const QString& label, bool fWhole);

// The two forms of the refusal of a number past one of its limits, in the words of
// its kind: a whole number expects a "Minimum value" or "Maximum value", any other
// number asks for "at least" or "at most" the limit (written as its box shows it).
// The form that names the box keeps "%1" for the box's name.
struct CCmnDxPastLimit
{
    QString message;
    QString labelMessage;
};
CCmnDxPastLimit CmnDxPastLimit(bool fWhole, bool fBelow, const QString& limit);

// Integers of a width: 8-bit -127..127, 16-bit -32767..32767, Int the full int
// range, Int32 -2147483647..2147483647, 64-bit its full range. A number past the
// width is refused with the width's limit, never clamped to it.
bool CmnDxLineEditInt8(CCmnDataExchange& context, qint8& value, QLineEdit* edit, int flags, qint8 emptyValue,
                       qint8 minimum, qint8 maximum, const QString& label = QString());
bool CmnDxLineEditInt16(CCmnDataExchange& context, qint16& value, QLineEdit* edit, int flags, qint16 emptyValue,
                        qint16 minimum, qint16 maximum, const QString& label = QString());
bool CmnDxLineEditInt(CCmnDataExchange& context, int& value, QLineEdit* edit, int flags, int emptyValue,
                      int minimum, int maximum, const QString& label = QString());
bool CmnDxLineEditInt32(CCmnDataExchange& context, qint32& value, QLineEdit* edit, int flags, qint32 emptyValue,
                        qint32 minimum, qint32 maximum, const QString& label = QString());
bool CmnDxLineEditInt64(CCmnDataExchange& context, qint64& value, QLineEdit* edit, int flags, qint64 emptyValue,
                        qint64 minimum, qint64 maximum, const QString& label = QString());

// A date written with the date-entry pattern (the user's, when the call gives
// none). An empty box without CmnDx_Required leaves the variable as it is. A
// text left as the load wrote it keeps the loaded date exactly (calendar and
// precision included), so that pressing OK never changes a date the user did not
// touch.
bool CmnDxLineEditDate(CCmnDataExchange& context, CCmnDate& value, QLineEdit* edit, int flags,
                       const QString& pattern = QString(), const QString& label = QString());

// ---- Spin boxes ------------------------------------------------------------------------
// On save a spin box's text is checked as a line edit's is: text that is no number
// of the box's kind ("Please enter a whole number in this box", "Please enter a
// number ...") and a number past the box's range ("Minimum value %1 expected here",
// "Please enter at most %1 in this box", ...) are refused, with the box focused and
// its number selected. The forms that name the box take the label given, else the
// caption of the label whose buddy the box is. The kit's boxes keep what the user
// typed for this check (see CCmnSpinBox); what is read is the number typed, so a
// decimal number with more decimals than the box shows is taken as typed.

// The number a spin box's text holds (a number of the box's range is its value),
// refused as above when it is no number of the box's kind; a number past the range
// is given back for the caller to check. Without checks, the box's value where the
// text is no number of its range.
bool CmnDxSpinBoxNumber(CCmnDataExchange& context, QAbstractSpinBox* box, const QString& label, double& number);
// Refuses, as above, a number past the box's range.
bool CmnDxSpinBoxRange(CCmnDataExchange& context, QAbstractSpinBox* box, const QString& label, double number);

// Decimals of 0 or more are applied to the box first.
bool CmnDxDoubleSpinBox(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin,
                        const QString& label = QString(), int decimals = -1);
bool CmnDxDoubleSpinBoxFloat(CCmnDataExchange& context, float& value, QDoubleSpinBox* spin,
                             const QString& label = QString(), int decimals = -1);
// A fraction shown x100.
bool CmnDxDoubleSpinBoxPercent(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin,
                               const QString& label = QString(), int decimals = -1);
bool CmnDxDoubleSpinBoxPercentFloat(CCmnDataExchange& context, float& value, QDoubleSpinBox* spin,
                                    const QString& label = QString(), int decimals = -1);
// x100 when fPercent is set.
bool CmnDxDoubleSpinBoxScaled(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin, bool fPercent,
                              const QString& label = QString(), int decimals = -1);

bool CmnDxSpinBox(CCmnDataExchange& context, int& value, QSpinBox* spin, const QString& label = QString());
bool CmnDxSpinBoxInt8(CCmnDataExchange& context, qint8& value, QSpinBox* spin, const QString& label = QString());
bool CmnDxSpinBoxInt16(CCmnDataExchange& context, qint16& value, QSpinBox* spin, const QString& label = QString());
bool CmnDxSpinBoxInt32(CCmnDataExchange& context, qint32& value, QSpinBox* spin, const QString& label = QString());
bool CmnDxSpinBoxInt64(CCmnDataExchange& context, qint64& value, QSpinBox* spin, const QString& label = QString());

// ---- Sliders and combo boxes (they never refuse) ------------------------------------------

bool CmnDxSlider(CCmnDataExchange& context, int& value, QAbstractSlider* slider, const QString& label = QString());
bool CmnDxSliderInt8(CCmnDataExchange& context, qint8& value, QAbstractSlider* slider,
                     const QString& label = QString());
bool CmnDxSliderInt16(CCmnDataExchange& context, qint16& value, QAbstractSlider* slider,
                      const QString& label = QString());
bool CmnDxSliderInt32(CCmnDataExchange& context, qint32& value, QAbstractSlider* slider,
                      const QString& label = QString());
bool CmnDxSliderInt64(CCmnDataExchange& context, qint64& value, QAbstractSlider* slider,
                      const QString& label = QString());

// The current index, or with CmnDx_ItemData the current item's data (a value no
// item carries shows item 0).
bool CmnDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, int flags,
                   const QString& label = QString());
bool CmnDxComboBoxInt8(CCmnDataExchange& context, qint8& value, QComboBox* combo, int flags,
                       const QString& label = QString());
bool CmnDxComboBoxInt16(CCmnDataExchange& context, qint16& value, QComboBox* combo, int flags,
                        const QString& label = QString());
bool CmnDxComboBoxInt32(CCmnDataExchange& context, qint32& value, QComboBox* combo, int flags,
                        const QString& label = QString());
bool CmnDxComboBoxInt64(CCmnDataExchange& context, qint64& value, QComboBox* combo, int flags,
                        const QString& label = QString());
// An enumeration value exchanged as the current item's data; on a refused save the
// value stays as it was.
template <typename E>
bool CmnDxEnumComboBox(CCmnDataExchange& context, E& value, QComboBox* combo, const QString& label = QString())
{
    int number = int(value);
    if (!CmnDxComboBox(context, number, combo, CmnDx_ItemData, label))
        return false;
    value = E(number);
    return true;
}

// ---- Colour and picture buttons (they never refuse) ---------------------------------

// The button's colour through CCmnColorButton::SetColor.
bool CmnDxColorButton(CCmnDataExchange& context, QColor& value, CCmnColorButton* button,
                      const QString& label = QString());
// A colour stored as its name: load parses it (a name the toolkit does not know
// gives no colour); save stores "#rrggbb", or the empty text for no colour.
bool CmnDxColorButtonName(CCmnDataExchange& context, QString& value, CCmnColorButton* button,
                          const QString& label = QString());
// The path of the button's picture through CCmnPixmapButton::SetFilename.
bool CmnDxPixmapButton(CCmnDataExchange& context, QString& value, CCmnPixmapButton* button,
                       const QString& label = QString());

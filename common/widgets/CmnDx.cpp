/*
 * Moves values between dialog variables and Qt widgets in both directions. Each CmnDx function
 * takes a CCmnDataExchange context: on load it fills its widget from the variable, otherwise it
 * reads, checks and stores what the widget holds, and after reporting a refusal through
 * CCmnDataExchange's Fail helpers it returns false. Number line edits go through two templates
 * that read the text with CCmnTypedNumber, refuse empty, non-numeric or out-of-limit text unless
 * checks are off, and word refusals with CmnDxPastLimit. Spin boxes first take their held or typed
 * number (CmnDxSpinBoxNumber), then check it against the box's range (CmnDxSpinBoxRange). Refusals
 * name a box by the caller's label or, when that is empty, by its buddy label's caption or its
 * lone group's title.
 */
#include "common/widgets/CmnDx.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>
#include <limits>

#include "common/dates/CmnDate.h"
#include "common/widgets/CmnColorButton.h"
#include "common/widgets/CmnMnemonics.h"
#include "common/widgets/CmnPixmapButton.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/text/CmnAppStartup.h"
#include "common/text/CmnHelp.h"
#include "common/text/CmnHtmlEscape.h"
#include "common/text/CmnNumberText.h"
#include "common/text/CmnString.h"
#include "common/text/CmnTypedNumber.h"
#include "common/text/CmnSystemSettings.h"
#include "common/text/CmnTypedNumber.h"

namespace
{
// Translates under the single "CmnDx" context, so every message of this file is looked up there.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnDx", text);
}

// Checks are off when either the whole exchange turns them off or this one call asks for it with
// CmnDx_NoChecks; the save paths consult this before refusing anything.
bool NoChecks(const CCmnDataExchange& context, int flags)
{
    return context.noChecks || (flags & CmnDx_NoChecks);
}

// The label form of a message that carries a value of its own: the value goes in
// now, the "%1" for the label stays for the message text.
QString WithValue(const char* text, const QString& value)
{
    // Example: with value "10", "Maximum value %1 expected in the '%2' box" becomes "Maximum value
    // 10 expected in the '%1' box", leaving a %1 that the Fail helpers fill with the box's name.
    return Tr(text).arg(value, QStringLiteral("%1"));
}

// Dynamic properties by which a date box remembers what its load showed.
const char* const LoadedDateTextProperty = "cmnLoadedDateText";
const char* const LoadedDateProperty = "cmnLoadedDate";

void SelectAllAfterLoad(QLineEdit* edit, int flags)
{
    // Runs on load after setText, so the whole loaded text is selected and typing replaces it.
    if (flags & CmnDx_SelectAll)
        edit->selectAll();
}

bool FailEmpty(CCmnDataExchange& context, const QString& label, QLineEdit* edit)
{
    // Used by CmnDxLineEdit and by editable combo boxes when CmnDx_Required finds no text; it
    // speaks of filling the box, where FailValueRequired speaks of a value.
    return CCmnDataExchange::FailLineEdit(context, Tr("This box may not be empty"),
                                          Tr("The '%1' box must be filled in"), label, QString(), edit);
}

bool FailValueRequired(CCmnDataExchange& context, const QString& label, QLineEdit* edit)
{
    // The refusal of an empty number line edit flagged CmnDx_Required; both number templates
    // resolve an empty label to the buddy caption before calling it.
    return CCmnDataExchange::FailLineEdit(context, Tr("A value is required here"),
                                          Tr("A value is required in the '%1' box"), label, QString(), edit);
}

// ---- Numbers ----------------------------------------------------------------

// The checks of a number typed into a line edit; true when it is accepted. The
// caller has converted the text already.
// Refuses a number typed into a line edit past one of its limits.
bool FailLineEditPastLimit(CCmnDataExchange& context, bool fWhole, bool fBelow, const QString& limit,
                           const QString& label, QLineEdit* edit)
{
    // fWhole only chooses the wording: whole-number boxes speak of a minimum or maximum value,
    // decimal boxes ask for at least or at most the limit.
    const CCmnDxPastLimit past = CmnDxPastLimit(fWhole, fBelow, limit);
    return CCmnDataExchange::FailLineEdit(context, past.message, past.labelMessage, label, QString(), edit);
}

bool CheckRange(CCmnDataExchange& context, double number, QLineEdit* edit, int flags, const QString& label,
                double minimum, double maximum, const QString& minimumText, const QString& maximumText)
{
    // A limit is checked when its flag asks for it or when the pair forms a real range, so with
    // minimum equal to maximum (say both 0) and no flags nothing is checked. Example: minimum 1,
    // maximum 10, no flags: 0.5 is refused with the minimum text, 12 with the maximum text.
    const bool fCheckMinimum = (flags & CmnDx_CheckMinimum) || maximum > minimum;
    const bool fCheckMaximum = (flags & CmnDx_CheckMaximum) || maximum > minimum;
    if (fCheckMinimum && number < minimum)
        return FailLineEditPastLimit(context, false, true, minimumText, label, edit);
    if (fCheckMaximum && number > maximum)
        return FailLineEditPastLimit(context, false, false, maximumText, label, edit);
    return true;
}

// Declared ahead because LineEditCaption uses it before its definition further down.
QString BuddyCaption(const QWidget* widget);

// The name a refusal gives a number line edit: the caller's label, else the caption
// of the label whose buddy the box is.
QString LineEditCaption(const QString& label, const QLineEdit* edit)
{
    return label.isEmpty() ? BuddyCaption(edit) : label;
}

// Text typed into a number line edit that holds no number of its kind: refused, as
// every box refuses it, unless the checks are off, when the variable gets the empty
// value as an empty box gives it.
bool NoNumberTyped(CCmnDataExchange& context, QLineEdit* edit, int flags, const QString& label, bool fWhole)
{
    // With checks off the text counts as empty and the caller stores emptyValue; otherwise the
    // refusal asks for a whole number or a number according to fWhole.
    if (NoChecks(context, flags))
        return true;
    return CmnDxFailNotANumber(context, edit, LineEditCaption(label, edit), fWhole);
}

// Shared by the double and float members: load shows the number, save reads and
// checks it. With fPercent the number is a fraction shown x100 with "%".
// fWriteEarly: the variable gets the number before the checks (double members).
// The text is read whole in the box's number format; a number past what the
// variable holds (highest) is refused with that limit, never stored as infinity.
template <typename T>
bool DxLineEditNumber(CCmnDataExchange& context, T& value, QLineEdit* edit, int flags, const QString& label,
                      int decimals, double emptyValue, double minimum, double maximum, bool fPercent,
                      bool fWriteEarly)
{
    // A null edit is passed over as accepted.
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        // Load example: a value of 0.25 with fPercent is multiplied to 25, formatted by
        // CmnDoubleToString with the given decimal count, then given a trailing '%'.
        const double shown = fPercent ? double(value) * 100.0 : double(value);
        QString text = CmnDoubleToString(shown, decimals);
        if (fPercent)
            text += QLatin1Char('%');
        edit->setText(text);
        SelectAllAfterLoad(edit, flags);
        return true;
    }

    // Percent save: "25%" loses its sign to give "25", which is read and divided by 100 to store
    // 0.25; the sign is optional, so "25" stores the same.
    QString text = edit->text().trimmed();
    if (fPercent && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    // An empty box, or one holding only the percent sign, stores emptyValue unless CmnDx_Required
    // with checks on refuses it.
    if (text.trimmed().isEmpty())
    {
        if ((flags & CmnDx_Required) && !NoChecks(context, flags))
            return FailValueRequired(context, LineEditCaption(label, edit), edit);
        value = T(emptyValue);
        return true;
    }
    // Read in the locale set on the box itself, else in the C locale (see CmnDxLineEditLocale).
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadDecimal(text, CmnDxLineEditLocale(edit));
    if (!typed.IsNumeric())
    {
        if (!NoNumberTyped(context, edit, flags, label, false))
            return false;
        value = T(emptyValue);
        return true;
    }
    double number = typed.Value();
    if (fPercent)
        number /= 100.0;
    // highest is the largest finite value of T: for float about 3.4e38, so a typed 1e39 is not
    // held by a float, while a double holds it.
    const double highest = double(std::numeric_limits<T>::max());
    const bool fHeld = !(number < -highest) && !(number > highest);
    // Double members store the typed number here, so the variable holds it even when a check below
    // refuses it; float members store only after every check has passed.
    if (fHeld && fWriteEarly)
        value = T(number);
    if (!NoChecks(context, flags))
    {
        const auto limitText = [&](double limit) {
            return fPercent ? CmnFractionToPercentString(limit, decimals) : CmnDoubleToString(limit, decimals);
        };
        // The caller's range is checked first, so a number past both it and the type's width is
        // refused with the caller's limit, not the type's.
        if (!CheckRange(context, number, edit, flags, LineEditCaption(label, edit), minimum, maximum,
                        limitText(minimum), limitText(maximum)))
            return false;
        // Reached only when the caller's range let the number through; the type's own limits are
        // checked with both flags forced on, so the refusal names ±highest.
        if (!fHeld)
            return CheckRange(context, number, edit, CmnDx_CheckMinimum | CmnDx_CheckMaximum,
                              LineEditCaption(label, edit), -highest, highest, limitText(-highest),
                              limitText(highest));
    }
    else if (!fHeld)
    {
        // Checks off and a number past what T holds: accepted, but the variable keeps its old
        // value instead of a converted infinity.
        return true;
    }
    value = T(number);
    return true;
}

// Shared by the integer members. The text is read whole in the box's number format;
// a number past the width (lowest..highest) is refused with the width's limit, never
// clamped to it.
template <typename T>
bool DxLineEditInteger(CCmnDataExchange& context, T& value, QLineEdit* edit, int flags, T emptyValue, T minimum,
                       T maximum, const QString& label, qint64 lowest, qint64 highest, bool fWriteEarly)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        // Loads through a 64-bit conversion so every integer width shares one formatter.
        edit->setText(CmnInt64ToString(qint64(value)));
        SelectAllAfterLoad(edit, flags);
        return true;
    }
    // Worked out once, since every refusal below names the box with it.
    const QString caption = LineEditCaption(label, edit);
    if (edit->text().trimmed().isEmpty())
    {
        if ((flags & CmnDx_Required) && !NoChecks(context, flags))
            return FailValueRequired(context, caption, edit);
        value = emptyValue;
        return true;
    }
    // Read from the untrimmed text; only the emptiness test above trims it.
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(edit->text(), CmnDxLineEditLocale(edit));
    if (!typed.IsNumeric())
    {
        if (!NoNumberTyped(context, edit, flags, label, true))
            return false;
        value = emptyValue;
        return true;
    }
    // Past 64 bits the number lies past every limit; Whole() then holds the end of
    // the 64-bit range on its side, which is past every width's limit too.
    const qint64 number = typed.Whole();
    // Held means a plain number within lowest..highest; only a held number may reach the variable.
    const bool fHeld = typed.IsNumber() && number >= lowest && number <= highest;
    if (fHeld && fWriteEarly)
        value = T(number);
    if (!NoChecks(context, flags))
    {
        // Same rule as CheckRange. Example for qint8 with minimum 0 and maximum 100: "150" is
        // refused with 'Maximum value 100', "-5" with 'Minimum value 0'; with both limits 0 and no
        // flags, "-128" falls to the width test below and is refused with 'Minimum value -127'.
        const bool fCheckMinimum = (flags & CmnDx_CheckMinimum) || maximum > minimum;
        const bool fCheckMaximum = (flags & CmnDx_CheckMaximum) || maximum > minimum;
        // fBelow and fAbove cover both a read past 64 bits (its Kind) and a 64-bit number past
        // this width.
        const bool fBelow = typed.Kind() == CCmnTypedNumber::BelowRange || number < lowest;
        const bool fAbove = typed.Kind() == CCmnTypedNumber::AboveRange || number > highest;
        // The caller's limits are tested before the width's; the casts are exact because minimum
        // and maximum have type T.
        if (fCheckMinimum && (fBelow || number < qint64(minimum)))
            return FailLineEditPastLimit(context, true, true, CmnInt64ToString(qint64(minimum)), caption, edit);
        if (fCheckMaximum && (fAbove || number > qint64(maximum)))
            return FailLineEditPastLimit(context, true, false, CmnInt64ToString(qint64(maximum)), caption, edit);
        if (fBelow)
            return FailLineEditPastLimit(context, true, true, CmnInt64ToString(lowest), caption, edit);
        if (fAbove)
            return FailLineEditPastLimit(context, true, false, CmnInt64ToString(highest), caption, edit);
    }
    else if (!fHeld)
    {
        return true;
    }
    value = T(number);
    return true;
}

// ---- Spin boxes -----------------------------------------------------------------

// A label's or a group's caption as a message names a box: without its letter's mark
// and its closing colon.
QString CaptionOf(const QString& text)
{
    // Example: "&Width:" gives "Width"; trimming before the chop and again after it also turns
    // "Width :" into "Width".
    QString caption = CmnRemoveMnemonic(text).trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// The caption of the label whose buddy the widget is; where no label names it, the
// title of the group that holds it alone (a box settings' "Font Scaling"). Empty when
// neither names it.
QString BuddyCaption(const QWidget* widget)
{
    // Searches every label in the widget's window, so a buddy label anywhere in the dialog names
    // it; the first match wins.
    for (const QLabel* label : widget->window()->findChildren<QLabel*>())
    {
        if (label->buddy() == widget)
            return CaptionOf(label->text());
    }
    // Walks up the parents only as far as the window and stops at the first group box; a box
    // inside no group box gets an empty name.
    for (const QWidget* parent = widget->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget())
    {
        const auto* group = qobject_cast<const QGroupBox*>(parent);
        if (!group)
            continue;
        // A group of several number boxes names none of them.
        if (group->findChildren<QAbstractSpinBox*>().size() != 1 || group->title().isEmpty())
            return QString();
        return CaptionOf(group->title());
    }
    return QString();
}

// A refusal of what a spin box holds: its number selected, the box focused.
bool FailSpinBox(CCmnDataExchange& context, const QString& message, const QString& labelMessage,
                 const QString& label, QAbstractSpinBox* box)
{
    // Selected before the refusal is reported, so the refused text is highlighted when the box has
    // focus again.
    box->selectAll();
    return CCmnDataExchange::Fail(context, message, labelMessage, label.isEmpty() ? BuddyCaption(box) : label,
                                  QString(), box);
}

// The number a spin box's text holds, read whole as the box itself reads it: false
// for text that is no number of the box's kind. A number with more digits than its
// type holds lies past every limit on the side of its sign.
bool TypedNumber(const QAbstractSpinBox* box, double& number)
{
    const CCmnTypedNumber read = CCmnSpinBoxTyping::Read(box, box->text());
    // Text that is not numeric leaves number untouched and returns false, and the caller then
    // refuses it.
    if (!read.IsNumeric())
        return false;
    number = read.Value();
    return true;
}

// The number a spin box's text holds, within the box's range.
bool SpinBoxNumberInRange(CCmnDataExchange& context, QAbstractSpinBox* box, const QString& label, double& number)
{
    // Short-circuits: the range is checked only once a number was read, and with checks off
    // CmnDxSpinBoxRange accepts anything.
    return CmnDxSpinBoxNumber(context, box, label, number) && CmnDxSpinBoxRange(context, box, label, number);
}

template <typename T>
bool DxSpinBox(CCmnDataExchange& context, T& value, QSpinBox* spin, const QString& label)
{
    if (!spin)
        return true;
    if (context.IsLoad())
    {
        spin->setValue(int(qint32(value))); // the low 32 bits of a 64-bit value
        return true;
    }
    double number = 0;
    // With checks on, the number has passed the box's int range before it is converted to int and
    // then narrowed to T.
    if (!SpinBoxNumberInRange(context, spin, label, number))
        return false;
    value = T(int(number));
    return true;
}

template <typename T>
bool DxSlider(CCmnDataExchange& context, T& value, QAbstractSlider* slider)
{
    if (!slider)
        return true;
    // On load the value is cut to its low 32 bits, as in DxSpinBox; setValue then keeps it within
    // the slider's range.
    if (context.IsLoad())
        slider->setValue(int(qint32(value)));
    else
        value = T(slider->value());
    return true;
}

template <typename T>
bool DxComboBox(CCmnDataExchange& context, T& value, QComboBox* combo, int flags)
{
    if (!combo)
        return true;
    // Without CmnDx_ItemData the value is the item index itself: loading 2 selects the third item,
    // and saving with no selection stores -1.
    if (!(flags & CmnDx_ItemData))
    {
        if (context.IsLoad())
            combo->setCurrentIndex(int(value));
        else
            value = T(combo->currentIndex());
        return true;
    }
    if (context.IsLoad())
    {
        // With CmnDx_ItemData the load finds the first item whose UserRole data converts to an
        // integer equal to the value; with no match index stays 0, so the first item is selected,
        // and an empty combo is left alone.
        int index = 0;
        for (int i = 0; i < combo->count(); ++i)
        {
            bool fNumber = false;
            const qint64 data = combo->itemData(i, Qt::UserRole).toLongLong(&fNumber);
            if (fNumber && data == qint64(value))
            {
                index = i;
                break;
            }
        }
        if (index < combo->count())
            combo->setCurrentIndex(index);
        return true;
    }
    const int current = combo->currentIndex();
    // No selection saves 0; data that does not convert to an integer also gives 0 from toLongLong.
    value = current < 0 ? T(0) : T(combo->itemData(current, Qt::UserRole).toLongLong());
    return true;
}

// A number typed with more decimals than the box shows is taken as typed.
template <typename T>
bool DxDoubleSpinBox(CCmnDataExchange& context, T& value, QDoubleSpinBox* spin, const QString& label, int decimals,
                     double factor)
{
    if (!spin)
        return true;
    if (context.IsLoad())
    {
        // Decimals are set before the value so setValue rounds to the new count, not the old one;
        // a negative count keeps the box's own.
        if (decimals >= 0)
            spin->setDecimals(decimals);
        // factor is 1 or 100: a stored 0.25 shows as 25 in a percent box.
        spin->setValue(double(value) * factor);
        return true;
    }
    double number = 0;
    if (!SpinBoxNumberInRange(context, spin, label, number))
        return false;
    // Saving divides back: 25 stores 0.25.
    value = T(number / factor);
    return true;
}

// The questions of the file and folder checks; true when the user goes on.
bool AskAboutPath(CCmnDataExchange& context, const QString& value, QLineEdit* edit, bool fFile)
{
    // Tested in order: missing, the wrong kind (a folder where a file is wanted or the reverse),
    // then neither file nor folder; a path that exists as the expected kind returns true without
    // asking.
    const QFileInfo info(value);
    QString message;
    if (!info.exists())
        message = fFile ? Tr("File %1 not found (or cannot be accessed)") : Tr("Folder %1 not found (or cannot be accessed)");
    else if (fFile && info.isDir())
        message = Tr("%1 is a folder, but a file name is expected");
    else if (!fFile && info.isFile())
        message = Tr("%1 is a file, but a folder name is expected");
    else if (fFile && !info.isFile())
        message = Tr("%1 exists but is not a file");
    else if (!fFile && !info.isDir())
        message = Tr("%1 exists but is not a folder");
    else
        return true;
    // The question is rich text; the path shows as typed.
    return CCmnDataExchange::AskContinueLineEdit(context, message.arg(CmnHtmlEscape(value)), QString(), QString(),
                                                 QString(), edit);
}
}

// ---- Buttons ----------------------------------------------------------------------

bool CmnDxButton(CCmnDataExchange& context, bool& value, QAbstractButton* button, const QString&)
{
    if (!button)
        return true;
    // Load checks the button from the value and save reads it back; buttons are never refused.
    if (context.IsLoad())
        button->setChecked(value);
    else
        value = button->isChecked();
    return true;
}

bool CmnDxButtonInverted(CCmnDataExchange& context, bool& value, QAbstractButton* button, const QString&)
{
    if (!button)
        return true;
    // The button shows the negation of the value both ways, so a stored false shows as checked.
    if (context.IsLoad())
        button->setChecked(!value);
    else
        value = !button->isChecked();
    return true;
}

bool CmnDxRadioButtonPair(CCmnDataExchange& context, bool& value, QAbstractButton* falseButton,
                          QAbstractButton* trueButton, const QString&)
{
    if (!falseButton || !trueButton)
        return true;
    // Both buttons are set on load so the pair shows the value even outside an exclusive group;
    // save reads only trueButton, so with neither checked the value becomes false.
    if (context.IsLoad())
    {
        trueButton->setChecked(value);
        falseButton->setChecked(!value);
    }
    else
    {
        value = trueButton->isChecked();
    }
    return true;
}

bool CmnDxRadioButtonPairInverted(CCmnDataExchange& context, bool& value, QAbstractButton* falseButton,
                                  QAbstractButton* trueButton, const QString&)
{
    if (!falseButton || !trueButton)
        return true;
    // A true value checks falseButton and save reads falseButton, so the value survives a load and
    // save unchanged.
    if (context.IsLoad())
    {
        falseButton->setChecked(value);
        trueButton->setChecked(!value);
    }
    else
    {
        value = falseButton->isChecked();
    }
    return true;
}

bool CmnDxGroupBox(CCmnDataExchange& context, bool& value, QGroupBox* group, const QString&)
{
    if (!group)
        return true;
    if (context.IsLoad())
        group->setChecked(value);
    else
        value = group->isChecked();
    return true;
}

bool CmnDxGroupBoxInverted(CCmnDataExchange& context, bool& value, QGroupBox* group, const QString&)
{
    if (!group)
        return true;
    if (context.IsLoad())
        group->setChecked(!value);
    else
        value = !group->isChecked();
    return true;
}

bool CmnDxCheckState(CCmnDataExchange& context, int& value, QCheckBox* check, const QString&)
{
    if (!check)
        return true;
    // The int is cast straight to Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
    if (context.IsLoad())
        check->setCheckState(Qt::CheckState(value));
    else
        value = int(check->checkState());
    return true;
}

bool CmnDxRadioButtonTriple(CCmnDataExchange& context, int& value, QAbstractButton* button0,
                            QAbstractButton* button2, QAbstractButton* button1, const QString&)
{
    if (!button0 || !button2 || !button1)
        return true;
    if (context.IsLoad())
    {
        // Value 0 picks button0, 2 picks button2, and any other value, 1 included, picks button1;
        // the other two are unchecked.
        QAbstractButton* on = value == 0 ? button0 : value == 2 ? button2 : button1;
        for (QAbstractButton* button : {button0, button2, button1})
            button->setChecked(button == on);
        return true;
    }
    // With no button checked the value saves as 1.
    value = button0->isChecked() ? 0 : button2->isChecked() ? 2 : 1;
    return true;
}

// ---- Texts ------------------------------------------------------------------------

bool CmnDxLineEditChar(CCmnDataExchange& context, QChar& value, QLineEdit* edit, int flags, const QString& label)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        // Control characters below 32 show only through their escape flags: a tab without
        // CmnDx_EscapeTab clears the box, and saving that empty box then stores a null QChar
        // unless CmnDx_Required refuses it.
        const ushort code = value.unicode();
        if (code == 13 && (flags & CmnDx_EscapeReturn))
            edit->setText(QStringLiteral("\\r"));
        else if (code == 10 && (flags & CmnDx_EscapeNewline))
            edit->setText(QStringLiteral("\\n"));
        else if (code == 9 && (flags & CmnDx_EscapeTab))
            edit->setText(QStringLiteral("\\t"));
        else if (code >= 32)
            edit->setText(QString(value));
        else
            edit->clear();
        SelectAllAfterLoad(edit, flags);
        return true;
    }

    QString text = edit->text();
    if (flags & CmnDx_Trim)
        text = text.trimmed();
    // Escapes are matched after the optional trim and before the empty and length checks, so the
    // two characters "\n" store one newline.
    if ((flags & CmnDx_EscapeReturn) && text == QLatin1String("\\r"))
    {
        value = QChar(13);
        return true;
    }
    if ((flags & CmnDx_EscapeNewline) && text == QLatin1String("\\n"))
    {
        value = QChar(10);
        return true;
    }
    if ((flags & CmnDx_EscapeTab) && text == QLatin1String("\\t"))
    {
        value = QChar(9);
        return true;
    }
    const bool fNoChecks = NoChecks(context, flags);
    if (text.isEmpty())
    {
        if ((flags & CmnDx_Required) && !fNoChecks)
            return CCmnDataExchange::FailLineEdit(context, Tr("A single character is required here"),
                                                  Tr("A single character is required in the '%1' box"), label,
                                                  QString(), edit);
        value = QChar();
        return true;
    }
    // With checks off a longer text stores its first character: "ab" stores 'a'.
    if (text.size() == 1 || fNoChecks)
    {
        value = text.at(0);
        return true;
    }
    // A longer text with checks on is refused: a Required box says exactly one character is
    // needed, any other at most one.
    if (flags & CmnDx_Required)
        return CCmnDataExchange::FailLineEdit(context, Tr("A single character is required here"),
                                              Tr("A single character is required in the '%1' box"), label,
                                              QString(), edit);
    return CCmnDataExchange::FailLineEdit(context, Tr("At most a single character is required here"),
                                          Tr("At most a single character is required in the '%1' box"), label,
                                          QString(), edit);
}

bool CmnDxLineEdit(CCmnDataExchange& context, QString& value, QLineEdit* edit, int flags, const QString& label)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        // CmnDx_NativeSeparators shows a stored "a/b" with the platform's separator, and saving
        // turns it back into slashes.
        const QString text = (flags & CmnDx_NativeSeparators) ? QDir::toNativeSeparators(value) : value;
        // The box holds the whole value: at its usual limit of 32,767 characters a
        // longer stored text would come back cut when the dialog is closed with OK.
        if (text.size() > edit->maxLength())
            edit->setMaxLength(text.size());
        edit->setText(text);
        SelectAllAfterLoad(edit, flags);
        return true;
    }

    // Trim runs before the separator conversion and the Required test, so with CmnDx_Trim a box
    // holding only spaces counts as empty.
    value = edit->text();
    if (flags & CmnDx_Trim)
        value = value.trimmed();
    if (flags & CmnDx_NativeSeparators)
        value = QDir::fromNativeSeparators(value);

    const bool fNoChecks = NoChecks(context, flags);
    // An empty Required value is refused with wording for a file name, a folder name or plain
    // text, in that order of flags; with checks off it is accepted.
    if ((flags & CmnDx_Required) && value.isEmpty())
    {
        if (fNoChecks)
            return true;
        if (flags & CmnDx_FileName)
            return CCmnDataExchange::FailLineEdit(context, Tr("A file name is required here"),
                                                  Tr("A file name is required in the '%1' box"), label, QString(),
                                                  edit);
        if (flags & CmnDx_FolderName)
            return CCmnDataExchange::FailLineEdit(context, Tr("A folder name is required here"),
                                                  Tr("A folder name is required in the '%1' box"), label,
                                                  QString(), edit);
        return FailEmpty(context, label, edit);
    }
    // Paths are only asked about when not empty and with checks on; the save goes on when the user
    // chooses to go on.
    if (value.isEmpty() || fNoChecks)
        return true;
    if (flags & CmnDx_FileName)
        return AskAboutPath(context, value, edit, true);
    if (flags & CmnDx_FolderName)
        return AskAboutPath(context, value, edit, false);
    return true;
}

bool CmnDxTextEdit(CCmnDataExchange& context, QString& value, QTextEdit* edit, int flags, const QString& label)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        // Plain text both ways, so any formatting in the edit is dropped on save.
        edit->setPlainText(value);
        return true;
    }
    value = edit->toPlainText();
    if (flags & CmnDx_Trim)
        value = value.trimmed();
    // Refused through the general Fail, as a QTextEdit is not a line edit.
    if ((flags & CmnDx_Required) && value.isEmpty() && !NoChecks(context, flags))
        return CCmnDataExchange::Fail(context, Tr("This box may not be empty"), Tr("The '%1' box must be filled in"),
                                      label, QString(), edit);
    return true;
}

bool CmnDxComboBoxText(CCmnDataExchange& context, QString& value, QComboBox* combo, int flags,
                       const QString& label)
{
    if (!combo)
        return true;
    // CmnDx_ItemData exchanges the UserRole data as text: load matches it case-insensitively and
    // selects nothing (index -1) when no item matches; save stores the current item's data, or an
    // empty string with no selection.
    if (flags & CmnDx_ItemData)
    {
        if (context.IsLoad())
        {
            int index = -1;
            for (int i = 0; i < combo->count(); ++i)
            {
                const QVariant data = combo->itemData(i, Qt::UserRole);
                if (data.isValid() && data.toString().compare(value, Qt::CaseInsensitive) == 0)
                {
                    index = i;
                    break;
                }
            }
            combo->setCurrentIndex(index);
        }
        else
        {
            const int current = combo->currentIndex();
            value = current < 0 ? QString() : combo->itemData(current, Qt::UserRole).toString();
        }
        return true;
    }

    if (context.IsLoad())
    {
        // Text mode: an exact, case-sensitive match selects that item; otherwise an editable combo
        // shows the value in its line edit and a non-editable one keeps its current item.
        const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable() && combo->lineEdit())
        {
            combo->lineEdit()->setText(value);
            if (flags & CmnDx_SelectAll)
                combo->lineEdit()->selectAll();
        }
        return true;
    }
    // For an editable combo currentText is the edit's text, so a value typed in that is not in the
    // list is saved as typed.
    value = combo->currentText();
    if (flags & CmnDx_Trim)
        value = value.trimmed();
    if ((flags & CmnDx_Required) && value.isEmpty() && !NoChecks(context, flags))
    {
        // An editable combo's refusal goes to its line edit, a non-editable one's to the combo
        // itself.
        if (combo->lineEdit())
            return FailEmpty(context, label, combo->lineEdit());
        return CCmnDataExchange::Fail(context, Tr("This box may not be empty"), Tr("The '%1' box must be filled in"),
                                      label, QString(), combo);
    }
    return true;
}

bool CmnDxDoubleSpinBoxText(CCmnDataExchange& context, QString& value, QDoubleSpinBox* spin, const QString& label)
{
    if (!spin)
        return true;
    if (context.IsLoad())
    {
        QString number = value;
        number.chop(spin->suffix().size());
        spin->setValue(number.toDouble());
        return true;
    }
    double number = 0;
    if (!SpinBoxNumberInRange(context, spin, label, number))
        return false;
    // Saves the box's whole shown text, prefix and suffix included, not the number read above;
    // that number only serves the checks.
    value = spin->text();
    return true;
}

// ---- Numbers ------------------------------------------------------------------------

CCmnDxPastLimit CmnDxPastLimit(bool fWhole, bool fBelow, const QString& limit)
{
    // Each branch gives a message with the limit already in it and a labelled form whose %1 is
    // left for the box's name.
    if (fWhole)
        return fBelow ? CCmnDxPastLimit{Tr("Minimum value %1 expected here").arg(limit),
                                        WithValue("Minimum value %1 expected in the '%2' box", limit)}
                      : CCmnDxPastLimit{Tr("Maximum value %1 expected here").arg(limit),
                                        WithValue("Maximum value %1 expected in the '%2' box", limit)};
    return fBelow ? CCmnDxPastLimit{Tr("Please enter at least %1 in this box").arg(limit),
                                    WithValue("Please enter at least %1 in the '%2' box", limit)}
                  : CCmnDxPastLimit{Tr("Please enter at most %1 in this box").arg(limit),
                                    WithValue("Please enter at most %1 in the '%2' box", limit)};
}

bool CmnDxFailNotANumber(CCmnDataExchange& context, QLineEdit* edit, const QString& label, bool fWhole)
{
    if (fWhole)
        return CCmnDataExchange::FailLineEdit(context, Tr("Please enter a whole number in this box"),
                                              Tr("Please enter a whole number in the '%1' box"), label, QString(),
                                              edit);
    return CCmnDataExchange::FailLineEdit(context, Tr("Please enter a number in this box"),
                                          Tr("Please enter a number in the '%1' box"), label, QString(), edit);
}

QLocale CmnDxLineEditLocale(const QLineEdit* edit)
{
    // The box's locale counts only when one was set on the widget itself (WA_SetLocale); otherwise
    // the C locale is used, whatever the application's default locale is.
    return edit && edit->testAttribute(Qt::WA_SetLocale) ? edit->locale() : QLocale::c();
}

bool CmnDxLineEditDouble(CCmnDataExchange& context, double& value, QLineEdit* edit, int flags, const QString& label,
                         int decimals, double emptyValue, double minimum, double maximum)
{
    // Writes early: the variable gets the typed number before the checks run.
    return DxLineEditNumber(context, value, edit, flags, label, decimals, emptyValue, minimum, maximum, false, true);
}

bool CmnDxLineEditFloat(CCmnDataExchange& context, float& value, QLineEdit* edit, int flags, const QString& label,
                        int decimals, double emptyValue, double minimum, double maximum)
{
    // Writes only after every check, so a refusal leaves the float as it was.
    return DxLineEditNumber(context, value, edit, flags, label, decimals, emptyValue, minimum, maximum, false,
                            false);
}

bool CmnDxLineEditPercent(CCmnDataExchange& context, double& value, QLineEdit* edit, int flags,
                          const QString& label, int decimals, double emptyValue, double minimum, double maximum)
{
    // minimum and maximum are fractions: a range of 0 to 1 allows 0% to 100%.
    return DxLineEditNumber(context, value, edit, flags, label, decimals, emptyValue, minimum, maximum, true, true);
}

bool CmnDxLineEditPercentFloat(CCmnDataExchange& context, float& value, QLineEdit* edit, int flags,
                               const QString& label, int decimals, double emptyValue, double minimum,
                               double maximum)
{
    return DxLineEditNumber(context, value, edit, flags, label, decimals, emptyValue, minimum, maximum, true,
                            false);
}

bool CmnDxLineEditInt8(CCmnDataExchange& context, qint8& value, QLineEdit* edit, int flags, qint8 emptyValue,
                       qint8 minimum, qint8 maximum, const QString& label)
{
    // The qint8 width is -127..127, so "-128" is refused with -127 unless the caller's range
    // refuses it first.
    return DxLineEditInteger(context, value, edit, flags, emptyValue, minimum, maximum, label, -127, 127, false);
}

bool CmnDxLineEditInt16(CCmnDataExchange& context, qint16& value, QLineEdit* edit, int flags, qint16 emptyValue,
                        qint16 minimum, qint16 maximum, const QString& label)
{
    return DxLineEditInteger(context, value, edit, flags, emptyValue, minimum, maximum, label, -32767, 32767,
                             false);
}

bool CmnDxLineEditInt(CCmnDataExchange& context, int& value, QLineEdit* edit, int flags, int emptyValue,
                      int minimum, int maximum, const QString& label)
{
    // The full int range, where the qint32 member below stops at ±2147483647.
    return DxLineEditInteger(context, value, edit, flags, emptyValue, minimum, maximum, label,
                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false);
}

bool CmnDxLineEditInt32(CCmnDataExchange& context, qint32& value, QLineEdit* edit, int flags, qint32 emptyValue,
                        qint32 minimum, qint32 maximum, const QString& label)
{
    return DxLineEditInteger(context, value, edit, flags, emptyValue, minimum, maximum, label, -2147483647LL,
                             2147483647LL, false);
}

bool CmnDxLineEditInt64(CCmnDataExchange& context, qint64& value, QLineEdit* edit, int flags, qint64 emptyValue,
                        qint64 minimum, qint64 maximum, const QString& label)
{
    // The only integer member that writes early.
    return DxLineEditInteger(context, value, edit, flags, emptyValue, minimum, maximum, label,
                             std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), true);
}

// ---- Dates ------------------------------------------------------------------------------

bool CmnDxLineEditDate(CCmnDataExchange& context, CCmnDate& value, QLineEdit* edit, int flags,
                       const QString& pattern, const QString& label)
{
    if (!edit)
        return true;
    // An empty pattern takes the system settings' date entry pattern, or the default one when no
    // settings object exists; it is worked out before both load and save so the two agree.
    QString usedPattern = pattern;
    if (usedPattern.isEmpty())
    {
        const CCmnSystemSettings* settings = CCmnSystemSettings::Get();
        usedPattern = settings ? settings->DateEntryPattern() : CmnDefaultDateEntryPattern();
    }
    if (context.IsLoad())
    {
        // An empty date loads as an empty box; any other date is written in the Gregorian
        // calendar.
        const QString shown = value.IsEmpty() ? QString() : value.ToString(usedPattern, ECmnCalendar::Gregorian);
        edit->setText(shown);
        // Not every date the program holds reads back the same from its text (the
        // calendar, a dual year): an untouched text keeps the loaded date.
        edit->setProperty(LoadedDateTextProperty, shown);
        edit->setProperty(LoadedDateProperty, QVariant::fromValue(value));
        SelectAllAfterLoad(edit, flags);
        return true;
    }

    const QString text = edit->text().trimmed();
    const QVariant loadedText = edit->property(LoadedDateTextProperty);
    const QVariant loadedDate = edit->property(LoadedDateProperty);
    // An untouched text keeps the loaded date, unless it is empty in a Required box with checks
    // on, which goes on to be refused; an untouched empty box leaves the variable unchanged.
    if (loadedText.isValid() && loadedDate.canConvert<CCmnDate>() && text == loadedText.toString().trimmed()
        && !(text.isEmpty() && (flags & CmnDx_Required) && !NoChecks(context, flags)))
    {
        if (!text.isEmpty())
            value = loadedDate.value<CCmnDate>();
        return true;
    }
    CCmnDate::CMissingDay missing;
    // Parsed with the same pattern and calendar as the load, so a date typed the way it is shown
    // reads back.
    const CCmnDate parsed = CCmnDate::Parse(text, usedPattern, ECmnCalendar::Gregorian, &missing);
    if (!parsed.IsEmpty())
    {
        value = parsed;
        return true;
    }
    // Text that does not parse is accepted, with the variable left unchanged, when checks are off
    // or the box is empty and not Required.
    if (NoChecks(context, flags) || (text.isEmpty() && !(flags & CmnDx_Required)))
        return true;
    if (missing.day != 0)
    {
        // Written as the pattern asks: the day is what is wrong, not the date format.
        const QString reason = missing.Reason();
        // The typed text is HTML-escaped before it goes into the message.
        const QString typed = CmnHtmlEscape(text);
        return CCmnDataExchange::FailLineEdit(
            context, Tr("%1: '%2' is not a date").arg(reason, typed),
            Tr("%1: '%2' in the '%3' box is not a date").arg(reason, typed, QStringLiteral("%1")), label, QString(),
            edit);
    }
    // Otherwise the refusal shows today's date in the pattern as an example, and adds the note on
    // changing the input format only when the pattern came from the settings rather than from the
    // caller.
    const QString example = CCmnDate::Today().ToString(usedPattern, ECmnCalendar::Gregorian);
    QString extra;
    if (pattern.isEmpty())
        extra = Tr("NOTE: To change the date input format use %1. The current date format is '%2'")
                    .arg(CmnPreferencesMenuPathHtml(), CCmnDate::FormatDisplayText(usedPattern));
    return CCmnDataExchange::FailLineEdit(
        context, Tr("Please enter a correctly formatted date, e.g. '%1'").arg(example),
        WithValue("Please enter a correctly formatted date, e.g. '%1', in the '%2' box", example), label, extra,
        edit);
}

// ---- Spin boxes, sliders, combo boxes ----------------------------------------------------------

bool CmnDxSpinBoxNumber(CCmnDataExchange& context, QAbstractSpinBox* box, const QString& label, double& number)
{
    const auto* spin = qobject_cast<const QSpinBox*>(box);
    // Without checks (the user leaves a setting for its automatic value) a text that
    // is no number is put aside as the box's last good number.
    if (box->hasAcceptableInput() || context.NoChecks())
    {
        number = CmnSpinBoxHeldNumber(box);
        return true;
    }
    // Text the box does not accept but that still reads as a number, such as one past the range,
    // is returned so CmnDxSpinBoxRange can word the refusal with the limit.
    if (TypedNumber(box, number))
        return true;
    // A QSpinBox asks for a whole number, any other box for a number.
    if (spin)
        return FailSpinBox(context, Tr("Please enter a whole number in this box"),
                           Tr("Please enter a whole number in the '%1' box"), label, box);
    return FailSpinBox(context, Tr("Please enter a number in this box"), Tr("Please enter a number in the '%1' box"),
                       label, box);
}

bool CmnDxSpinBoxRange(CCmnDataExchange& context, QAbstractSpinBox* box, const QString& label, double number)
{
    const auto* spin = qobject_cast<const QSpinBox*>(box);
    const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(box);
    // A box that is neither a QSpinBox nor a QDoubleSpinBox has no range here and passes.
    if (context.NoChecks() || (!spin && !doubleSpin))
        return true;
    const double minimum = spin ? spin->minimum() : doubleSpin->minimum();
    const double maximum = spin ? spin->maximum() : doubleSpin->maximum();
    // Example: range 0 to 100 and 150 gives the maximum refusal, 'Maximum value ... expected' for
    // a QSpinBox and 'Please enter at most ...' for a QDoubleSpinBox, with the limit written by
    // CmnSpinBoxNumberText.
    const bool fBelow = number < minimum;
    if (!fBelow && !(number > maximum))
        return true;
    const CCmnDxPastLimit past = CmnDxPastLimit(spin != nullptr, fBelow,
                                                CmnSpinBoxNumberText(box, fBelow ? minimum : maximum));
    return FailSpinBox(context, past.message, past.labelMessage, label, box);
}

bool CmnDxDoubleSpinBox(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin, const QString& label,
                        int decimals)
{
    // A factor of 1 stores what the box shows; the Percent members use 100.
    return DxDoubleSpinBox(context, value, spin, label, decimals, 1.0);
}

bool CmnDxDoubleSpinBoxFloat(CCmnDataExchange& context, float& value, QDoubleSpinBox* spin, const QString& label,
                             int decimals)
{
    return DxDoubleSpinBox(context, value, spin, label, decimals, 1.0);
}

bool CmnDxDoubleSpinBoxPercent(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin,
                               const QString& label, int decimals)
{
    return DxDoubleSpinBox(context, value, spin, label, decimals, 100.0);
}

bool CmnDxDoubleSpinBoxPercentFloat(CCmnDataExchange& context, float& value, QDoubleSpinBox* spin,
                                    const QString& label, int decimals)
{
    return DxDoubleSpinBox(context, value, spin, label, decimals, 100.0);
}

bool CmnDxDoubleSpinBoxScaled(CCmnDataExchange& context, double& value, QDoubleSpinBox* spin, bool fPercent,
                              const QString& label, int decimals)
{
    // fPercent picks the factor at run time: 100 when set, else 1.
    return DxDoubleSpinBox(context, value, spin, label, decimals, fPercent ? 100.0 : 1.0);
}

bool CmnDxSpinBox(CCmnDataExchange& context, int& value, QSpinBox* spin, const QString& label)
{
    return DxSpinBox(context, value, spin, label);
}

bool CmnDxSpinBoxInt8(CCmnDataExchange& context, qint8& value, QSpinBox* spin, const QString& label)
{
    return DxSpinBox(context, value, spin, label);
}

bool CmnDxSpinBoxInt16(CCmnDataExchange& context, qint16& value, QSpinBox* spin, const QString& label)
{
    return DxSpinBox(context, value, spin, label);
}

bool CmnDxSpinBoxInt32(CCmnDataExchange& context, qint32& value, QSpinBox* spin, const QString& label)
{
    return DxSpinBox(context, value, spin, label);
}

bool CmnDxSpinBoxInt64(CCmnDataExchange& context, qint64& value, QSpinBox* spin, const QString& label)
{
    // A 64-bit value loads through its low 32 bits and saves whatever int the box holds.
    return DxSpinBox(context, value, spin, label);
}

bool CmnDxSlider(CCmnDataExchange& context, int& value, QAbstractSlider* slider, const QString&)
{
    return DxSlider(context, value, slider);
}

bool CmnDxSliderInt8(CCmnDataExchange& context, qint8& value, QAbstractSlider* slider, const QString&)
{
    return DxSlider(context, value, slider);
}

bool CmnDxSliderInt16(CCmnDataExchange& context, qint16& value, QAbstractSlider* slider, const QString&)
{
    return DxSlider(context, value, slider);
}

bool CmnDxSliderInt32(CCmnDataExchange& context, qint32& value, QAbstractSlider* slider, const QString&)
{
    return DxSlider(context, value, slider);
}

bool CmnDxSliderInt64(CCmnDataExchange& context, qint64& value, QAbstractSlider* slider, const QString&)
{
    return DxSlider(context, value, slider);
}

bool CmnDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, int flags, const QString&)
{
    return DxComboBox(context, value, combo, flags);
}

bool CmnDxComboBoxInt8(CCmnDataExchange& context, qint8& value, QComboBox* combo, int flags, const QString&)
{
    return DxComboBox(context, value, combo, flags);
}

bool CmnDxComboBoxInt16(CCmnDataExchange& context, qint16& value, QComboBox* combo, int flags, const QString&)
{
    return DxComboBox(context, value, combo, flags);
}

bool CmnDxComboBoxInt32(CCmnDataExchange& context, qint32& value, QComboBox* combo, int flags, const QString&)
{
    return DxComboBox(context, value, combo, flags);
}

bool CmnDxComboBoxInt64(CCmnDataExchange& context, qint64& value, QComboBox* combo, int flags, const QString&)
{
    return DxComboBox(context, value, combo, flags);
}

// ---- Colour and picture buttons ------------------------------------------------------------

bool CmnDxColorButton(CCmnDataExchange& context, QColor& value, CCmnColorButton* button, const QString&)
{
    if (!button)
        return true;
    if (context.IsLoad())
        button->SetColor(value);
    else
        value = button->Color();
    return true;
}

bool CmnDxColorButtonName(CCmnDataExchange& context, QString& value, CCmnColorButton* button, const QString&)
{
    if (!button)
        return true;
    if (context.IsLoad())
    {
        // An empty name leaves the colour invalid, so the button shows no colour; a name
        // setNamedColor cannot parse also leaves it invalid.
        QColor colour;
        if (!value.isEmpty())
            colour.setNamedColor(value);
        button->SetColor(colour);
    }
    else
    {
        // A button showing its "Default" entry has no colour: an empty name, not
        // the black that an invalid colour would name.
        value = button->Color().isValid() ? button->Color().name() : QString();
    }
    return true;
}

bool CmnDxPixmapButton(CCmnDataExchange& context, QString& value, CCmnPixmapButton* button, const QString&)
{
    if (!button)
        return true;
    // The file name passes through unchecked in both directions.
    if (context.IsLoad())
        button->SetFilename(value);
    else
        value = button->Filename();
    return true;
}

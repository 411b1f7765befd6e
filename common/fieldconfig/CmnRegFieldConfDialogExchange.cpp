// The data exchange of the field configuration dialog: every option of the field's
// configuration to its control and back, with the checks of the current type.
#include "common/fieldconfig/CmnRegFieldConfDialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <cmath>

#include "common/fieldconfig/CmnRegFieldConfEdit.h"
#include "common/fieldconfig/CmnRegFieldContextsCtrl.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldContexts.h"
#include "common/register/CmnRegFieldTypeControls.h"
#include "common/text/CmnNumberText.h"
#include "common/text/CmnString.h"
#include "common/text/CmnTypedNumber.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnEnumComboBoxes.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnRadioButton.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTextEdit.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldConfDialog", text);
}

// Dynamic properties by which a number box remembers what its load showed: a text
// left as shown stands for the stored value itself, which may hold more decimals
// than the box shows.
const char* const LoadedTextProperty = "cmnFieldConfLoadedText";
const char* const LoadedValueProperty = "cmnFieldConfLoadedValue";
const char* const LoadedBitProperty = "cmnFieldConfLoadedBit";

bool Flag(CCmnDataExchange& context, int& options, QAbstractButton* button, int bit)
{
    return CmnDxButtonFlag<int>(context, options, button, bit);
}

// What a load showed in a control, so that a store can tell a control the user left
// alone: the configuration then keeps exactly what it held, down to a text never set
// (which the box shows as an empty one), blanks around a label, or a number, a case
// conversion or a style that the control cannot show as it is. OK on a field the
// user did not change changes nothing in the file.
const char* const ShownProperty = "cmnFieldConfShown";

bool ShownAsLoaded(const QObject* control, const QVariant& now)
{
    const QVariant shown = control->property(ShownProperty);
    return shown.isValid() && shown == now;
}

// A line box of a text, stored trimmed, and checked as the flags say also when the
// user left it alone.
bool TextBox(CCmnDataExchange& context, QString& value, QLineEdit* edit, int flags)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        CmnDxLineEdit(context, value, edit, flags);
        edit->setProperty(ShownProperty, edit->text());
        return true;
    }
    QString entered = value;
    if (!CmnDxLineEdit(context, entered, edit, flags))
        return false;
    if (!ShownAsLoaded(edit, edit->text()))
        value = entered;
    return true;
}

bool PlainTextBox(CCmnDataExchange& context, QString& value, QTextEdit* edit, int flags)
{
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        CmnDxTextEdit(context, value, edit, flags);
        edit->setProperty(ShownProperty, edit->toPlainText());
        return true;
    }
    QString entered = value;
    if (!CmnDxTextEdit(context, entered, edit, flags))
        return false;
    if (!ShownAsLoaded(edit, edit->toPlainText()))
        value = entered;
    return true;
}

// A spin box: what is typed into it is checked also where it reads as the number
// the load showed, which then keeps the stored one.
bool SpinBox(CCmnDataExchange& context, int& value, QSpinBox* spin)
{
    if (!spin)
        return true;
    if (context.IsLoad())
    {
        CmnDxSpinBox(context, value, spin);
        spin->setProperty(ShownProperty, spin->value());
        return true;
    }
    int entered = value;
    if (!CmnDxSpinBox(context, entered, spin))
        return false;
    if (!ShownAsLoaded(spin, entered))
        value = entered;
    return true;
}

// A drop-down of an enumeration, moved by the given transfer.
template <typename E, typename Transfer>
void EnumBox(CCmnDataExchange& context, E& value, QComboBox* combo, Transfer transfer)
{
    if (!combo)
        return;
    if (context.IsLoad())
    {
        transfer(context, value, combo, QString());
        combo->setProperty(ShownProperty, combo->currentIndex());
    }
    else if (!ShownAsLoaded(combo, combo->currentIndex()))
    {
        transfer(context, value, combo, QString());
    }
}

// Decimal places as the boxes can show them.
int ShownDecimals(int precision)
{
    return qBound(0, precision, 8);
}

QString NumberBoxText(ECmnRegFieldType type, double value, int precision)
{
    switch (type)
    {
    case CmnRegFieldType_Integer:
        return QString::number(qint64(value));
    case CmnRegFieldType_Percentage:
        return CmnDoubleToString(value * 100.0, ShownDecimals(precision)) + QLatin1Char('%');
    default:
        return CmnDoubleToString(value, ShownDecimals(precision));
    }
}

// The number typed into a box, read whole in the box's number format: Integer a
// whole number, Number a decimal number, Percentage a decimal number with an
// optional "%" that is divided by 100. False for text that is no such number; a
// number past what the type holds is -inf or +inf, past every limit.
bool ParseNumberBox(ECmnRegFieldType type, const QString& trimmed, const QLocale& locale, double& number)
{
    if (type == CmnRegFieldType_Integer)
    {
        const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(trimmed, locale);
        number = typed.Value();
        return typed.IsNumeric();
    }
    QString text = trimmed;
    if (type == CmnRegFieldType_Percentage && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadDecimal(text, locale);
    if (!typed.IsNumeric())
        return false;
    number = typed.Value();
    if (type == CmnRegFieldType_Percentage)
        number /= 100.0;
    return true;
}

// One of the optional boxes "Minimum:", "Maximum:" and "Default:" with its bit, named
// by its caption in a refusal. An empty box clears the bit; a number sets both. Text
// that is no number, or a number past what a field of the type holds, is refused
// when the type is the current one; under another type, whose boxes the user cannot
// see, it leaves bit and value as they were. A text left as the load showed it keeps
// the stored value and bit exactly. fHolds tells whether the box holds a number.
template <typename T>
bool ExchangeOptionalNumber(CCmnDataExchange& context, ECmnRegFieldType type, int precision, T& value,
                            int& options, int bit, QLineEdit* edit, const QString& caption, bool fShown,
                            bool fCurrent, bool& fHolds)
{
    fHolds = false;
    if (!edit)
        return true;
    if (context.IsLoad())
    {
        const QString text = fShown ? NumberBoxText(type, double(value), precision) : QString();
        edit->setText(text);
        edit->setProperty(LoadedTextProperty, text);
        edit->setProperty(LoadedValueProperty, double(value));
        edit->setProperty(LoadedBitProperty, (options & bit) != 0);
        return true;
    }

    const QString text = edit->text().trimmed();
    if (text.isEmpty())
    {
        options &= ~bit;
        return true;
    }
    fHolds = true;
    const QVariant loadedText = edit->property(LoadedTextProperty);
    if (loadedText.isValid() && loadedText.toString() == text)
    {
        value = T(edit->property(LoadedValueProperty).toDouble());
        if (edit->property(LoadedBitProperty).toBool())
            options |= bit;
        else
            options &= ~bit;
        return true;
    }
    double number = 0;
    const bool fNumber = ParseNumberBox(type, text, CmnDxLineEditLocale(edit), number);
    double lowest = 0;
    double highest = 0;
    CmnRegFieldTypeRange(type, lowest, highest);
    const bool fBelow = fNumber && number < lowest;
    const bool fAbove = fNumber && number > highest;
    if (!fNumber || fBelow || fAbove)
    {
        fHolds = false;
        if (!fCurrent)
            return true;
        if (fBelow || fAbove)
        {
            const double limit = fBelow ? lowest : highest;
            const CCmnDxPastLimit past =
                CmnDxPastLimit(type == CmnRegFieldType_Integer, fBelow, NumberBoxText(type, limit, precision));
            return CCmnDataExchange::FailLineEdit(context, past.message, past.labelMessage, caption, QString(), edit);
        }
        return type == CmnRegFieldType_Integer
                   ? CCmnDataExchange::FailLineEdit(
                       context, Tr("Please enter a whole number in this box, or leave it empty"),
                       Tr("Please enter a whole number in the '%1' box, or leave it empty"), caption, QString(), edit)
                   : CCmnDataExchange::FailLineEdit(context, Tr("Please enter a number in this box, or leave it empty"),
                                                    Tr("Please enter a number in the '%1' box, or leave it empty"),
                                                    caption, QString(), edit);
    }
    value = T(number);
    options |= bit;
    return true;
}

// The three boxes of a number type, then, for the current type, the checks of its
// limits and default.
//
// A stored limit applies where its bit is set, and also, as the files have always
// held it, where the minimum lies below the maximum without their bits. The boxes
// show the limits that apply; a limit box the user empties is no limit any more, so
// the values of limits left empty are set so that the minimum no longer lies below
// the maximum, and no limit comes back from them.
template <typename T>
bool ExchangeLimits(CCmnDataExchange& context, ECmnRegFieldType type, int precision, T& minimum, T& maximum,
                    T& defaultValue, int& options, int minimumBit, int maximumBit, int defaultBit, int spinBit,
                    const CCmnRegFieldConfDialog::CNumberCtrls& ctrls, bool fCurrent)
{
    const bool fLimits = minimum < maximum;
    bool fMinimum = false;
    bool fMaximum = false;
    bool fDefault = false;
    if (!ExchangeOptionalNumber(context, type, precision, minimum, options, minimumBit, ctrls.minimum,
                                Tr("Minimum"), fLimits || (options & minimumBit), fCurrent, fMinimum)
        || !ExchangeOptionalNumber(context, type, precision, maximum, options, maximumBit, ctrls.maximum,
                                   Tr("Maximum"), fLimits || (options & maximumBit), fCurrent, fMaximum)
        || !ExchangeOptionalNumber(context, type, precision, defaultValue, options, defaultBit, ctrls.defaultValue,
                                   Tr("Default"), (options & defaultBit) != 0, fCurrent, fDefault))
        return false;
    if (context.IsLoad())
        return true;
    // A limit box left empty is no limit: its value no longer lies on the far side of
    // the other's. Under another type a box holding no number leaves it as it was.
    const auto empty = [](QLineEdit* edit) { return !edit || edit->text().trimmed().isEmpty(); };
    if (minimum < maximum && (empty(ctrls.minimum) || empty(ctrls.maximum)))
    {
        // The limit kept, which may have applied without its bit, now needs it.
        if (empty(ctrls.minimum))
        {
            minimum = maximum;
            if (fMaximum)
                options |= maximumBit;
        }
        else
        {
            maximum = minimum;
            if (fMinimum)
                options |= minimumBit;
        }
    }
    if (!fCurrent)
        return true;

    auto fail = [&context](const char* message, QLineEdit* edit) {
        return CCmnDataExchange::FailLineEdit(context, Tr(message), QString(), QString(), QString(), edit);
    };
    if (fMinimum && fMaximum && !(minimum < maximum))
        return fail("Maximum needs to be greater than the minimum.", ctrls.minimum);
    if (fMinimum && fDefault && defaultValue < minimum)
        return fail("Default cannot be less than the minimum.", ctrls.defaultValue);
    if (fMaximum && fDefault && defaultValue > maximum)
        return fail("Default cannot be greater than the maximum.", ctrls.defaultValue);
    if ((options & spinBit) && !(fMinimum && fMaximum))
        return fail("You must set the minimum and maximum value when using spin box style.", ctrls.minimum);
    if (fDefault)
        options |= RegFieldOpt_HasDefault;
    return true;
}
}

bool CCmnRegFieldConfDialog::DataExchange(CCmnDataExchange& context)
{
    if (!m_conf)
        return CCmnGetStringDialog::DataExchange(context);

    const bool fNoChecks = context.noChecks;
    bool fOk = true;
    {
        // Loading must not run the enabling rules one control at a time.
        CCmnSlotBlocker blocker(this);
        CCmnRegFieldConf& conf = *m_conf;
        if (!IsInbuilt())
            Flag(context, conf.nOptions, m_ctrls.required, RegFieldOpt_Required);
        Flag(context, conf.nOptions, m_ctrls.keyField, RegFieldOpt_IncludeInSelectWindow);
        if (m_contexts)
            m_ctrls.contexts->DataExchange(context, *m_contexts);
        if (context.IsLoad())
            m_loadedType = conf.nType;
        if (!IsInbuilt() && !((m_nMode & Mode_FixedType) && context.IsSave()))
            EnumBox(context, conf.nType, m_ctrls.type, &CmnDxRegFieldTypeComboBox);
        // A field that becomes a Boolean here takes the default its box shows.
        m_fBooleanChosen = context.IsSave() && conf.nType == CmnRegFieldType_Boolean
                           && m_loadedType != CmnRegFieldType_Boolean;
        if (context.IsSave())
            conf.nOptions &= ~RegFieldOpt_HasDefault;

        // Every type's settings move; only the current type's are checked.
        const ECmnRegFieldType current = conf.nType;
        auto section = [&](ECmnRegFieldType type) {
            context.noChecks = fNoChecks || type != current;
            return type == current;
        };
        fOk = ExchangeText(context, section(CmnRegFieldType_Text))
            && ExchangeBoolean(context, section(CmnRegFieldType_Boolean))
            && ExchangeChoice(context, section(CmnRegFieldType_Choice))
            && ExchangeNumbers(context, CmnRegFieldType_Integer, section(CmnRegFieldType_Integer))
            && ExchangeNumbers(context, CmnRegFieldType_Number, section(CmnRegFieldType_Number))
            && ExchangeNumbers(context, CmnRegFieldType_Percentage, section(CmnRegFieldType_Percentage))
            && ExchangeDate(context, section(CmnRegFieldType_Date))
            && ExchangeMultiline(context, section(CmnRegFieldType_MultilineText));
        context.noChecks = fNoChecks;

        if (fOk && context.IsLoad())
        {
            UpdateControls();
            if (!IsInbuilt())
            {
                // The two drop-down lists exclude each other; a stored configuration
                // with both keeps the private one.
                const bool fPrivate = conf.HasOption(RegFieldOpt_PrivateLookupList);
                m_ctrls.privateList->setChecked(fPrivate);
                m_ctrls.sharedList->setChecked(conf.HasOption(RegFieldOpt_UsesSharedLookupList) && !fPrivate);
                m_ctrls.sharedListName->setEnabled(m_ctrls.sharedList->isChecked());
                // Both lists stay filed as they are until the user changes either.
                m_ctrls.privateList->setProperty(ShownProperty, m_ctrls.privateList->isChecked());
                m_ctrls.sharedList->setProperty(ShownProperty, m_ctrls.sharedList->isChecked());
            }
        }
    }
    if (!fOk)
        return false;
    return CCmnGetStringDialog::DataExchange(context);
}

bool CCmnRegFieldConfDialog::ExchangeText(CCmnDataExchange& context, bool fCurrent)
{
    if (IsInbuilt())
        return true;
    CCmnRegFieldConf& conf = *m_conf;
    Flag(context, conf.nOptions, m_ctrls.textLabelAbove, RegFieldOpt_TextLabelAbove);
    if (context.IsLoad() || !ShownAsLoaded(m_ctrls.privateList, m_ctrls.privateList->isChecked())
        || !ShownAsLoaded(m_ctrls.sharedList, m_ctrls.sharedList->isChecked()))
    {
        Flag(context, conf.nOptions, m_ctrls.privateList, RegFieldOpt_PrivateLookupList);
        Flag(context, conf.nOptions, m_ctrls.sharedList, RegFieldOpt_UsesSharedLookupList);
    }
    if (!TextBox(context, conf.strSharedLookupList, m_ctrls.sharedListName, CmnDx_Trim)
        || !TextBox(context, conf.strTextDefault, m_ctrls.textDefault, CmnDx_Trim))
        return false;
    if (context.IsSave() && fCurrent && !conf.strTextDefault.trimmed().isEmpty())
        conf.nOptions |= RegFieldOpt_HasDefault;
    EnumBox(context, conf.nTextCase, m_ctrls.textCase, &CmnDxTextCaseComboBox);
    Flag(context, conf.nOptions, m_ctrls.wordWrap, RegFieldOpt_WordWrap);
    return SpinBox(context, conf.nTextWidth, m_ctrls.textWidth);
}

bool CCmnRegFieldConfDialog::ExchangeBoolean(CCmnDataExchange& context, bool fCurrent)
{
    CCmnRegFieldConf& conf = *m_conf;
    // A Boolean value is always shown by one of its two labels, so neither may be
    // empty. A box emptied under another type, where the user cannot see it, keeps
    // the label it had instead of holding up the dialog with a message about a box
    // that is not on the screen.
    for (const auto& entry : {qMakePair(&conf.strTrueLabel, m_ctrls.trueLabel),
                              qMakePair(&conf.strFalseLabel, m_ctrls.falseLabel)})
    {
        if (context.IsSave() && !fCurrent && entry.second->text().trimmed().isEmpty())
            continue;
        if (!TextBox(context, *entry.first, entry.second, CmnDx_Trim | CmnDx_Required))
            return false;
    }
    if (IsInbuilt())
        return true;
    if (!TextBox(context, conf.strNotGivenLabel, m_ctrls.notGivenLabel, CmnDx_Trim))
        return false;
    if (context.IsSave() && fCurrent && conf.strTrueLabel.trimmed() == conf.strFalseLabel.trimmed())
        return CCmnDataExchange::FailLineEdit(context, Tr("The 'True' and 'False' labels need to differ"),
                                              QString(), QString(), QString(), m_ctrls.trueLabel);
    if (context.IsLoad())
    {
        // The three defaults exclude each other; a configuration with none of them
        // defaults to false.
        CCmnRadioButton* checked = m_ctrls.defaultFalse;
        if (conf.HasOption(RegFieldOpt_DefaultNotGiven))
            checked = m_ctrls.defaultNotGiven;
        else if (conf.HasOption(RegFieldOpt_DefaultFalse))
            checked = m_ctrls.defaultFalse;
        else if (conf.HasOption(RegFieldOpt_DefaultTrue))
            checked = m_ctrls.defaultTrue;
        checked->setChecked(true);
        m_fBooleanDefaultClicked = false;
    }
    else if (m_fBooleanDefaultClicked || m_fBooleanChosen)
    {
        // Stored as shown once the user has picked one, or made the field a Boolean
        // here; otherwise the field keeps the defaults it had, also none (which new
        // records take as not given, though the box shows "false").
        Flag(context, conf.nOptions, m_ctrls.defaultTrue, RegFieldOpt_DefaultTrue);
        Flag(context, conf.nOptions, m_ctrls.defaultFalse, RegFieldOpt_DefaultFalse);
        Flag(context, conf.nOptions, m_ctrls.defaultNotGiven, RegFieldOpt_DefaultNotGiven);
    }
    Flag(context, conf.nOptions, m_ctrls.useRadioButtons, RegFieldOpt_UseRadioButtons);
    if (context.IsSave() && fCurrent && conf.HasOption(RegFieldOpt_DefaultTrue | RegFieldOpt_DefaultFalse))
        conf.nOptions |= RegFieldOpt_HasDefault;
    if (context.IsLoad())
        EnableNotGivenLabel();
    return true;
}

bool CCmnRegFieldConfDialog::ExchangeChoice(CCmnDataExchange& context, bool fCurrent)
{
    if (IsInbuilt())
        return true;
    CCmnRegFieldConf& conf = *m_conf;
    Flag(context, conf.nOptions, m_ctrls.choiceLabelAbove, RegFieldOpt_ChoiceLabelAbove);

    TCmnNamedItemsUnsortedList<int> values;
    // The values and the default as the list shows them.
    const auto shown = [&values]() {
        QStringList names;
        for (const auto& item : values.Items())
            names.append(item.first);
        names.append(values.IndexToName(values.TaggedIndex()));
        return names;
    };
    if (context.IsLoad())
    {
        // Empty and repeated values of a stored list are not offered twice.
        for (int i = 0; i < conf.lstChoiceValues.size(); ++i)
            values.AddItem(conf.lstChoiceValues.at(i), i);
        values.SetTaggedIndex(values.IndexOfName(conf.strChoiceDefault));
        m_ctrls.choiceValues->DataExchange(context, values);
        setProperty(ShownProperty, shown());
    }
    else
    {
        m_ctrls.choiceValues->DataExchange(context, values);
        // A list left as shown keeps its values as stored, repeated ones and all.
        if (!ShownAsLoaded(this, shown()))
        {
            conf.lstChoiceValues.clear();
            for (const auto& item : values.Items())
                conf.lstChoiceValues.append(item.first);
            conf.strChoiceDefault = values.IndexToName(values.TaggedIndex());
        }
    }

    EnumBox(context, conf.nEnumUserInterfaceStyle, m_ctrls.enumStyle, &CmnDxRegEnumUiStyleComboBox);
    Flag(context, conf.nOptions, m_ctrls.editableValues, RegFieldOpt_EditableValues);
    if (context.IsSave() && fCurrent && !conf.strChoiceDefault.isEmpty())
        conf.nOptions |= RegFieldOpt_HasDefault;
    return true;
}

bool CCmnRegFieldConfDialog::ExchangeNumbers(CCmnDataExchange& context, ECmnRegFieldType type, bool fCurrent)
{
    CCmnRegFieldConf& conf = *m_conf;
    switch (type)
    {
    case CmnRegFieldType_Integer:
        if (!TextBox(context, conf.strIntegerSuffix, m_ctrls.integer.suffix, CmnDx_Trim))
            return false;
        if (IsInbuilt())
            return true;
        Flag(context, conf.nOptions, m_ctrls.integer.useSpinBox, RegFieldOpt_IntegerUseSpinBox);
        return ExchangeLimits(context, type, 0, conf.nIntegerMinimum, conf.nIntegerMaximum, conf.nIntegerDefault,
                              conf.nOptions, RegFieldOpt_IntegerHasMinimum, RegFieldOpt_IntegerHasMaximum,
                              RegFieldOpt_IntegerHasDefault, RegFieldOpt_IntegerUseSpinBox, m_ctrls.integer,
                              fCurrent);
    case CmnRegFieldType_Number:
        if (!TextBox(context, conf.strNumberSuffix, m_ctrls.number.suffix, CmnDx_Trim))
            return false;
        if (!SpinBox(context, conf.nNumberPrecision, m_ctrls.number.precision))
            return false;
        if (IsInbuilt())
            return true;
        Flag(context, conf.nOptions, m_ctrls.number.useSpinBox, RegFieldOpt_NumberUseSpinBox);
        return ExchangeLimits(context, type, conf.nNumberPrecision, conf.dNumberMinimum, conf.dNumberMaximum,
                              conf.dNumberDefault, conf.nOptions, RegFieldOpt_NumberHasMinimum,
                              RegFieldOpt_NumberHasMaximum, RegFieldOpt_NumberHasDefault,
                              RegFieldOpt_NumberUseSpinBox, m_ctrls.number, fCurrent);
    case CmnRegFieldType_Percentage:
        if (!SpinBox(context, conf.nPercentagePrecision, m_ctrls.percentage.precision))
            return false;
        if (IsInbuilt())
            return true;
        Flag(context, conf.nOptions, m_ctrls.percentage.useSpinBox, RegFieldOpt_PercentageUseSpinBox);
        return ExchangeLimits(context, type, conf.nPercentagePrecision, conf.rPercentageMinimum,
                              conf.rPercentageMaximum, conf.rPercentageDefault, conf.nOptions,
                              RegFieldOpt_PercentageHasMinimum, RegFieldOpt_PercentageHasMaximum,
                              RegFieldOpt_PercentageHasDefault, RegFieldOpt_PercentageUseSpinBox,
                              m_ctrls.percentage, fCurrent);
    default:
        return true;
    }
}

bool CCmnRegFieldConfDialog::ExchangeDate(CCmnDataExchange& context, bool fCurrent)
{
    if (IsInbuilt())
        return true;
    CCmnRegFieldConf& conf = *m_conf;
    if (context.IsSave() && m_ctrls.dateDefault->text().trimmed().isEmpty())
        conf.dtDateDefault = CCmnDate();
    else if (!CmnDxLineEditDate(context, conf.dtDateDefault, m_ctrls.dateDefault, 0))
        return false;
    if (context.IsSave() && fCurrent && !conf.dtDateDefault.IsEmpty())
        conf.nOptions |= RegFieldOpt_HasDefault;
    return true;
}

bool CCmnRegFieldConfDialog::ExchangeMultiline(CCmnDataExchange& context, bool fCurrent)
{
    if (IsInbuilt())
        return true;
    CCmnRegFieldConf& conf = *m_conf;
    Flag(context, conf.nOptions, m_ctrls.multilineLabelAbove, RegFieldOpt_MultilineLabelAbove);
    if (!PlainTextBox(context, conf.strMultilineDefault, m_ctrls.multilineDefault, CmnDx_Trim))
        return false;
    if (context.IsSave() && fCurrent && !conf.strMultilineDefault.trimmed().isEmpty())
        conf.nOptions |= RegFieldOpt_HasDefault;
    EnumBox(context, conf.nMultilineCase, m_ctrls.multilineCase, &CmnDxTextCaseComboBox);
    Flag(context, conf.nOptions, m_ctrls.formatParagraphs, RegFieldOpt_FormatParagraphs);
    return SpinBox(context, conf.nMultilineWidth, m_ctrls.multilineWidth)
        && SpinBox(context, conf.nMultilineLines, m_ctrls.multilineLines);
}

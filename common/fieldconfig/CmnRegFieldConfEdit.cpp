#include "common/fieldconfig/CmnRegFieldConfEdit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

#include "common/dates/CmnDate.h"
#include "common/dates/CmnDateControls.h"
#include "common/register/CmnRegFieldConf.h"
#include "common/register/CmnRegFieldRendition.h"
#include "common/register/CmnRegMetadata.h"
#include "common/text/CmnString.h"
#include "common/text/CmnTypedNumber.h"
#include "common/text/CmnNumberText.h"
#include "common/text/CmnWidgetFunctions.h"
#include "common/widgets/CmnCheckBox.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDataExchange.h"
#include "common/widgets/CmnDoubleSpinBox.h"
#include "common/widgets/CmnDx.h"
#include "common/widgets/CmnElidedLabel.h"
#include "common/widgets/CmnGridLayoutEx.h"
#include "common/widgets/CmnLabel.h"
#include "common/widgets/CmnLayout.h"
#include "common/widgets/CmnLineEdit.h"
#include "common/widgets/CmnRadioButton.h"
#include "common/widgets/CmnSpinBox.h"
#include "common/widgets/CmnTextEdit.h"
#include "common/widgets/CmnWidgetHelpers.h"

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CmnRegFieldConfEdit", text);
}

// Open sides of a spin box: wide enough for any value a breeder records, narrow
// enough that the box does not grow to the width of the largest double.
const int IntegerOpenLimit = 2147483647;
const double NumberOpenLimit = 1e12;
const double PercentageOpenLimit = 1e6; // as a fraction: 100,000,000 %

// The limits a Number or Percentage field's spin box steps within, and the range its
// typing reaches, in the box's own units (a percentage as the box shows it).
struct SSpinLimits
{
    double minimum = 0.0;
    double maximum = 0.0;
    double open = NumberOpenLimit;
};

SSpinLimits DoubleSpinLimits(const CCmnRegFieldConf& conf)
{
    SSpinLimits limits;
    if (conf.nType == CmnRegFieldType_Percentage)
    {
        CmnRegFieldPercentageRange(conf, limits.minimum, limits.maximum);
        limits.minimum *= 100.0;
        limits.maximum *= 100.0;
        limits.open = PercentageOpenLimit * 100.0;
    }
    else
    {
        CmnRegFieldNumberRange(conf, limits.minimum, limits.maximum);
    }
    return limits;
}

// What a load leaves on the widgets, so that a save can tell a value the user did
// not touch.
const char* const UnlistedChoiceProperty = "cmnUnlistedChoice";
const char* const ChoiceTouchedProperty = "cmnChoiceTouched";
const char* const LoadedTextProperty = "cmnLoadedText";
const char* const LoadedValueProperty = "cmnLoadedValue";
const char* const LoadedChoiceIndexProperty = "cmnLoadedChoiceIndex";
// Set when the user typed in a spin box or changed its value after the load.
const char* const SpinTouchedProperty = "cmnSpinTouched";
// The item of a drop-down that shows a loaded value no longer among the values.
const int UnlistedItemRole = Qt::UserRole + 1;

// A radio button's or check box's text from the user's words (a choice value, a
// yes/no label, the field's name): an "&" in them is shown, not taken for the mark
// of a shortcut letter.
QString ButtonText(const QString& words)
{
    QString text = words;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

bool IsRequired(const CCmnRegFieldConf& conf)
{
    return conf.HasOption(RegFieldOpt_Required);
}

// The first index of the values whose text equals text ignoring case; -1 for none.
int ChoiceIndex(const QStringList& values, const QString& text)
{
    for (int i = 0; i < values.size(); ++i)
        if (values.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Checks the button at index (none for -1). The buttons of one field form an
// exclusive group, which refuses to uncheck its last checked button directly.
void CheckRadioButton(const QList<QRadioButton*>& buttons, int index)
{
    QButtonGroup* group = buttons.isEmpty() ? nullptr : buttons.first()->group();
    if (index < 0 || index >= buttons.size())
    {
        if (group)
            group->setExclusive(false);
        for (QRadioButton* button : buttons)
            button->setChecked(false);
        if (group)
            group->setExclusive(true);
        return;
    }
    buttons.at(index)->setChecked(true);
}

int CheckedRadioButton(const QList<QRadioButton*>& buttons, int count)
{
    for (int i = 0; i < qMin(count, buttons.size()); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    return -1;
}

// Radio buttons of one field: exclusive among themselves only (radio buttons are
// otherwise exclusive with every button of the same parent, that is with the other
// fields of the page), and remembering that the user clicked one.
void GroupRadioButtons(const QList<QRadioButton*>& buttons)
{
    if (buttons.isEmpty())
        return;
    QRadioButton* first = buttons.first();
    auto* group = new QButtonGroup(first);
    for (QRadioButton* button : buttons)
    {
        group->addButton(button);
        QObject::connect(button, &QAbstractButton::clicked, first,
                         [first]() { first->setProperty(ChoiceTouchedProperty, true); });
    }
}

// The extra button of a radio-button Choice field that shows a stored value no
// longer among the values: in the field's group, placed after the other buttons.
QRadioButton* AddUnlistedRadioButton(CCmnRegFieldEditCtrls& ctrls, int position)
{
    QRadioButton* first = ctrls.radioButtons.first();
    auto* button = new CCmnRadioButton(first->parentWidget());
    if (QButtonGroup* group = first->group())
        group->addButton(button);
    QObject::connect(button, &QAbstractButton::clicked, first,
                     [first]() { first->setProperty(ChoiceTouchedProperty, true); });
    if (auto* grid = qobject_cast<CCmnGridLayoutEx*>(ctrls.editorLayout))
    {
        const int rows = qMax(1, ctrls.rowSpan);
        grid->AddWidget(button, position % rows, position / rows);
    }
    else if (auto* box = qobject_cast<QBoxLayout*>(ctrls.editorLayout))
    {
        // Before the closing stretch.
        box->insertWidget(qMax(0, box->count() - 1), button);
    }
    ctrls.radioButtons.append(button);
    return button;
}

// ---- Making the widgets ------------------------------------------------------------

void MakeTextCtrls(const CCmnRegFieldConf& conf, const CCmnRegMetadata* metadata,
                   const CCmnRegFieldMetadata* ownMetadata, QWidget* parent, CCmnRegFieldEditCtrls& ctrls)
{
    const CCmnRegMetadataItem* list = nullptr;
    if (conf.HasOption(RegFieldOpt_PrivateLookupList))
    {
        if (ownMetadata)
            list = CmnRegPrivateLookupList(*ownMetadata);
    }
    else if (conf.HasOption(RegFieldOpt_UsesSharedLookupList) && metadata)
    {
        list = CmnRegFindSharedLookupList(*metadata, conf.strSharedLookupList);
    }
    if (list)
    {
        auto* combo = new CCmnComboBox(parent);
        combo->setEditable(true);
        combo->setMinimumContentsLength(qMax(15, conf.nTextWidth));
        list->Values().Fill(combo);
        if (combo->completer())
            combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        ctrls.comboBox = combo;
    }
    else
    {
        auto* edit = new CCmnLineEdit(parent);
        if (conf.nTextWidth > 0)
            edit->SetMinimumWidthInChars(conf.nTextWidth);
        ctrls.lineEdit = edit;
    }
    ctrls.fLabelAbove = conf.HasOption(RegFieldOpt_TextLabelAbove);
}

void MakeBooleanCtrls(const CCmnRegFieldConf& conf, QWidget* parent, CCmnRegFieldEditCtrls& ctrls)
{
    if (conf.HasOption(RegFieldOpt_UseRadioButtons))
    {
        ctrls.radioButtons.append(new CCmnRadioButton(ButtonText(conf.strFalseLabel), parent));
        ctrls.radioButtons.append(new CCmnRadioButton(ButtonText(conf.strTrueLabel), parent));
        if (!IsRequired(conf))
            ctrls.radioButtons.append(new CCmnRadioButton(ButtonText(conf.strNotGivenLabel), parent));
        GroupRadioButtons(ctrls.radioButtons);
        QList<CCmnLayoutItem> items;
        for (QRadioButton* button : ctrls.radioButtons)
            items.append(CCmnLayoutItem(button));
        ctrls.editorLayout = CmnMakeBoxLayoutFromItems(CmnBox_Horizontal | CmnBox_Stretch, items);
        return;
    }
    // The check box carries the label itself.
    auto* check = new CCmnCheckBox(ButtonText(ctrls.labelText), parent);
    check->setTristate(!IsRequired(conf));
    ctrls.checkBox = check;
    ctrls.labelText.clear();
    ctrls.fHasLabel = false;
}

void MakeChoiceCtrls(const CCmnRegFieldConf& conf, QWidget* parent, CCmnRegFieldEditCtrls& ctrls)
{
    const QStringList& values = conf.lstChoiceValues;
    const int count = values.size();
    ctrls.fLabelAbove = conf.HasOption(RegFieldOpt_ChoiceLabelAbove);
    if (conf.nEnumUserInterfaceStyle == CmnRegEnumUiStyle_Pulldown)
    {
        auto* combo = new CCmnComboBox(parent);
        for (const QString& value : values)
            combo->addItem(value);
        if (conf.HasOption(RegFieldOpt_EditableValues))
            combo->setEditable(true);
        else if (!IsRequired(conf))
            combo->addItem(Tr("Not Given"));
        ctrls.comboBox = combo;
        return;
    }

    for (const QString& value : values)
        ctrls.radioButtons.append(new CCmnRadioButton(ButtonText(value), parent));
    if (!IsRequired(conf))
        ctrls.radioButtons.append(new CCmnRadioButton(Tr("Not Given"), parent));
    GroupRadioButtons(ctrls.radioButtons);

    if (conf.nEnumUserInterfaceStyle == CmnRegEnumUiStyle_Radio1Column)
    {
        auto* box = new QVBoxLayout;
        for (QRadioButton* button : ctrls.radioButtons)
            box->addWidget(button);
        box->addStretch(1);
        ctrls.editorLayout = box;
        ctrls.rowSpan = qMax(1, ctrls.radioButtons.size());
        return;
    }
    const int columns = conf.nEnumUserInterfaceStyle == CmnRegEnumUiStyle_Radio3Columns ? 3 : 2;
    const int rows = (count + columns - 1) / columns;
    auto* grid = new CCmnGridLayoutEx;
    // Down the first column, then the next; a "Not Given" after a full last column
    // opens one more.
    for (int i = 0; i < ctrls.radioButtons.size(); ++i)
    {
        const int row = rows > 0 ? i % rows : 0;
        const int column = rows > 0 ? i / rows : i;
        grid->AddWidget(ctrls.radioButtons.at(i), row, column);
    }
    grid->setRowStretch(rows, 1000);
    ctrls.editorLayout = grid;
    ctrls.rowSpan = qMax(1, rows);
}

// Remembers that the user changed the box: a step, a typed value, or typing at all
// (typing the number the box held already changes no value).
void WatchSpinBox(QAbstractSpinBox* box)
{
    const auto touched = [box]() { box->setProperty(SpinTouchedProperty, true); };
    if (auto* spin = qobject_cast<QSpinBox*>(box))
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), box, touched);
    else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(box))
        QObject::connect(doubleSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, touched);
    if (QLineEdit* edit = box->findChild<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textEdited, box, touched);
}

void MakeNumberCtrls(const CCmnRegFieldConf& conf, QWidget* parent, CCmnRegFieldEditCtrls& ctrls)
{
    switch (conf.nType)
    {
    case CmnRegFieldType_Integer:
        if (conf.HasOption(RegFieldOpt_IntegerUseSpinBox))
        {
            int minimum = 0;
            int maximum = 0;
            CmnRegFieldIntegerRange(conf, minimum, maximum);
            auto* spin = new CCmnSpinBox(parent);
            spin->setRange(-IntegerOpenLimit, IntegerOpenLimit);
            spin->SetStepLimits(minimum, maximum);
            WatchSpinBox(spin);
            ctrls.spinBox = spin;
            return;
        }
        break;
    case CmnRegFieldType_Number:
        if (conf.HasOption(RegFieldOpt_NumberUseSpinBox))
        {
            const SSpinLimits limits = DoubleSpinLimits(conf);
            auto* spin = new CCmnDoubleSpinBox(parent);
            if (conf.nNumberPrecision >= 0)
                spin->setDecimals(conf.nNumberPrecision);
            spin->setRange(-limits.open, limits.open);
            spin->SetStepLimits(limits.minimum, limits.maximum);
            WatchSpinBox(spin);
            ctrls.doubleSpinBox = spin;
            return;
        }
        break;
    case CmnRegFieldType_Percentage:
        if (conf.HasOption(RegFieldOpt_PercentageUseSpinBox))
        {
            const SSpinLimits limits = DoubleSpinLimits(conf);
            CCmnDoubleSpinBox* spin = CmnMakePercentSpinBox(qMax(0, conf.nPercentagePrecision), parent, 0.01,
                                                            -limits.open / 100.0, limits.open / 100.0);
            spin->SetStepLimits(limits.minimum, limits.maximum);
            WatchSpinBox(spin);
            ctrls.doubleSpinBox = spin;
            return;
        }
        break;
    default:
        break;
    }
    ctrls.lineEdit = new CCmnLineEdit(parent);
}

// ---- Moving values -------------------------------------------------------------------

bool ExchangeBoolean(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                     CCmnRegFieldEditCtrls& ctrls)
{
    const QList<QRadioButton*>& radios = ctrls.radioButtons;
    if (IsRequired(conf))
    {
        bool flag = value.isValid() && value.toBool();
        if (ctrls.checkBox)
            CmnDxButton(context, flag, ctrls.checkBox);
        else if (radios.size() >= 2)
            CmnDxRadioButtonPair(context, flag, radios.at(0), radios.at(1));
        else
            return true;
        if (context.IsSave())
            value = flag;
        return true;
    }
    int state = !value.isValid() ? 1 : (value.toBool() ? 2 : 0);
    if (ctrls.checkBox)
        CmnDxCheckState(context, state, ctrls.checkBox);
    else if (radios.size() >= 3)
        CmnDxRadioButtonTriple(context, state, radios.at(0), radios.at(1), radios.at(2));
    else
        return true;
    if (context.IsSave())
        value = state == 1 ? QVariant() : QVariant(state == 2);
    return true;
}

QVariant StringOrNothing(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool ExchangeChoice(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                    CCmnRegFieldEditCtrls& ctrls)
{
    const QStringList& values = conf.lstChoiceValues;
    const int count = values.size();
    if (count == 0)
        return true; // a field without values leaves the value alone
    const bool fRequired = IsRequired(conf);

    if (QComboBox* combo = ctrls.comboBox)
    {
        if (context.IsLoad())
        {
            for (int i = combo->count() - 1; i >= 0; --i)
                if (combo->itemData(i, UnlistedItemRole).toBool())
                    combo->removeItem(i);
            const QString text = value.isValid() ? value.toString() : QString();
            const int index = ChoiceIndex(values, text);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else if (combo->isEditable())
                combo->setEditText(text);
            else if (!text.isEmpty())
            {
                // A value no longer among the values: shown as it is, and kept unless
                // the user picks another.
                combo->addItem(text);
                combo->setItemData(combo->count() - 1, true, UnlistedItemRole);
                combo->setCurrentIndex(combo->count() - 1);
            }
            else
                combo->setCurrentIndex(fRequired ? 0 : count);
            combo->setProperty(LoadedValueProperty, value);
            combo->setProperty(LoadedChoiceIndexProperty, combo->currentIndex());
            combo->setProperty(LoadedTextProperty, combo->currentText());
            return true;
        }
        const int current = combo->currentIndex();
        // Left as loaded, the stored value stays exactly as it was (a value matched
        // ignoring case keeps its own case). A required field without a value shows
        // its first value, and stores what it shows.
        const QVariant loaded = combo->property(LoadedValueProperty);
        if ((loaded.isValid() || !fRequired) && combo->property(LoadedChoiceIndexProperty).isValid()
            && combo->property(LoadedChoiceIndexProperty).toInt() == current
            && combo->property(LoadedTextProperty).toString() == combo->currentText())
            value = loaded;
        else if (combo->isEditable())
            value = StringOrNothing(combo->currentText());
        else if (current >= 0 && combo->itemData(current, UnlistedItemRole).toBool())
            value = combo->itemText(current);
        else if (!fRequired && current == count)
            value = QVariant();
        else
            value = StringOrNothing(combo->currentText());
        return true;
    }

    QList<QRadioButton*>& radios = ctrls.radioButtons;
    if (radios.isEmpty())
        return true;
    QRadioButton* first = radios.first();
    // After the value buttons and "Not Given", a button that shows a stored value no
    // longer among the values; made when such a value is loaded.
    const int fixedButtons = count + (fRequired ? 0 : 1);
    QRadioButton* unlistedButton = radios.size() > fixedButtons ? radios.at(fixedButtons) : nullptr;
    if (context.IsLoad())
    {
        const QString text = value.isValid() ? value.toString() : QString();
        const int index = ChoiceIndex(values, text);
        const bool fUnlisted = index < 0 && !text.isEmpty();
        first->setProperty(UnlistedChoiceProperty, fUnlisted ? QVariant(text) : QVariant());
        first->setProperty(LoadedValueProperty, value);
        if (fUnlisted)
        {
            if (!unlistedButton)
                unlistedButton = AddUnlistedRadioButton(ctrls, fixedButtons);
            unlistedButton->setText(ButtonText(text));
            unlistedButton->setToolTip(Tr("This value is not one of the choices of this field."));
            // A button of a page not yet shown appears with it.
            if (unlistedButton->parentWidget())
                unlistedButton->show();
            unlistedButton->setChecked(true);
        }
        else
        {
            if (unlistedButton)
                unlistedButton->hide();
            CheckRadioButton(radios, index >= 0 ? index : (fRequired ? -1 : count));
        }
        first->setProperty(ChoiceTouchedProperty, false);
        return true;
    }
    // Left as loaded, the stored value stays exactly as it was.
    if (!first->property(ChoiceTouchedProperty).toBool())
    {
        value = first->property(LoadedValueProperty);
        return true;
    }
    if (unlistedButton && !unlistedButton->isHidden() && unlistedButton->isChecked())
    {
        value = first->property(UnlistedChoiceProperty).toString();
        return true;
    }
    const int checked = CheckedRadioButton(radios, count);
    value = checked >= 0 ? QVariant(values.at(checked)) : QVariant();
    return true;
}

// The number a line edit shows for a stored value.
QString NumberText(const CCmnRegFieldConf& conf, const QVariant& value)
{
    switch (conf.nType)
    {
    case CmnRegFieldType_Integer:
        return QString::number(value.toInt());
    case CmnRegFieldType_Number:
        return CmnDoubleToString(value.toDouble(), conf.nNumberPrecision);
    case CmnRegFieldType_Percentage:
        return CmnDoubleToString(double(value.toFloat()) * 100.0, conf.nPercentagePrecision) + QLatin1Char('%');
    default:
        return QString();
    }
}

// A refusal for the line edit or the spin box of a field, its text selected.
bool Fail(CCmnDataExchange& context, const QString& message, const QString& labelMessage, const QString& label,
          QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return CCmnDataExchange::FailLineEdit(context, message, labelMessage, label, QString(), edit);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget))
        box->selectAll();
    return CCmnDataExchange::Fail(context, message, labelMessage, label, QString(), widget);
}

bool FailPastLimit(CCmnDataExchange& context, bool fWhole, bool fBelow, const QString& limit, const QString& label,
                   QWidget* widget)
{
    const CCmnDxPastLimit past = CmnDxPastLimit(fWhole, fBelow, limit);
    return Fail(context, past.message, past.labelMessage, label, widget);
}

bool FailRequired(CCmnDataExchange& context, const QString& label, QWidget* widget)
{
    return Fail(context, Tr("A value is required here"), Tr("A value is required in the '%1' box"), label, widget);
}

// Reads the number of the line edit whole, in the box's number format: false (and
// nothing read) for text that is no number of the field's kind. A number past what
// the type holds is -inf or +inf, past every limit. A Percentage may end in "%"; its
// number is read as a fraction.
bool ParseNumber(const CCmnRegFieldConf& conf, const QString& trimmed, const QLocale& locale, double& number)
{
    if (conf.nType == CmnRegFieldType_Integer)
    {
        const CCmnTypedNumber typed = CCmnTypedNumber::ReadWhole(trimmed, locale);
        number = typed.Value();
        return typed.IsNumeric();
    }
    QString text = trimmed;
    if (conf.nType == CmnRegFieldType_Percentage && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    const CCmnTypedNumber typed = CCmnTypedNumber::ReadDecimal(text, locale);
    if (!typed.IsNumeric())
        return false;
    number = typed.Value();
    if (conf.nType == CmnRegFieldType_Percentage)
        number /= 100.0;
    return true;
}

// The limit text of a field's number, as its box shows it.
QString LimitText(const CCmnRegFieldConf& conf, double limit)
{
    switch (conf.nType)
    {
    case CmnRegFieldType_Integer:
        return QString::number(qint64(limit));
    case CmnRegFieldType_Percentage:
        return CmnDoubleToString(limit * 100.0, conf.nPercentagePrecision) + QLatin1Char('%');
    default:
        return CmnDoubleToString(limit, conf.nNumberPrecision);
    }
}

bool WithinTypeRange(const CCmnRegFieldConf& conf, double number)
{
    double minimum = 0;
    double maximum = 0;
    CmnRegFieldTypeRange(conf.nType, minimum, maximum);
    return !(number < minimum) && !(number > maximum);
}

// A number typed into a line edit past what a field of its type holds: refused with
// that limit, never stored cut to it (an Integer past 32 bits, a Percentage past
// what its float holds).
bool CheckTypeRange(const CCmnRegFieldConf& conf, CCmnDataExchange& context, double number, const QString& label,
                    QWidget* widget)
{
    double minimum = 0;
    double maximum = 0;
    CmnRegFieldTypeRange(conf.nType, minimum, maximum);
    if (number < minimum)
        return FailPastLimit(context, conf.nType == CmnRegFieldType_Integer, true, LimitText(conf, minimum), label,
                             widget);
    if (number > maximum)
        return FailPastLimit(context, conf.nType == CmnRegFieldType_Integer, false, LimitText(conf, maximum), label,
                             widget);
    return true;
}

bool CheckNumberRange(const CCmnRegFieldConf& conf, CCmnDataExchange& context, double number,
                      const QString& label, QWidget* widget)
{
    if (conf.nType == CmnRegFieldType_Integer)
    {
        const bool fLimits = conf.nIntegerMinimum < conf.nIntegerMaximum;
        if ((conf.HasOption(RegFieldOpt_IntegerHasMinimum) || fLimits) && number < double(conf.nIntegerMinimum))
            return FailPastLimit(context, true, true, QString::number(conf.nIntegerMinimum), label, widget);
        if ((conf.HasOption(RegFieldOpt_IntegerHasMaximum) || fLimits) && number > double(conf.nIntegerMaximum))
            return FailPastLimit(context, true, false, QString::number(conf.nIntegerMaximum), label, widget);
        return true;
    }

    bool fBelow = false;
    bool fAbove = false;
    QString minimumText;
    QString maximumText;
    if (conf.nType == CmnRegFieldType_Percentage)
    {
        // Compared as the stored floats, so that 10 % meets a minimum of 10 %.
        const float fraction = float(number);
        const bool fLimits = conf.rPercentageMinimum < conf.rPercentageMaximum;
        fBelow = (conf.HasOption(RegFieldOpt_PercentageHasMinimum) || fLimits) && fraction < conf.rPercentageMinimum;
        fAbove = (conf.HasOption(RegFieldOpt_PercentageHasMaximum) || fLimits) && fraction > conf.rPercentageMaximum;
        minimumText = CmnDoubleToString(double(conf.rPercentageMinimum) * 100.0, conf.nPercentagePrecision)
                      + QLatin1Char('%');
        maximumText = CmnDoubleToString(double(conf.rPercentageMaximum) * 100.0, conf.nPercentagePrecision)
                      + QLatin1Char('%');
    }
    else
    {
        const bool fLimits = conf.dNumberMinimum < conf.dNumberMaximum;
        fBelow = (conf.HasOption(RegFieldOpt_NumberHasMinimum) || fLimits) && number < conf.dNumberMinimum;
        fAbove = (conf.HasOption(RegFieldOpt_NumberHasMaximum) || fLimits) && number > conf.dNumberMaximum;
        minimumText = CmnDoubleToString(conf.dNumberMinimum, conf.nNumberPrecision);
        maximumText = CmnDoubleToString(conf.dNumberMaximum, conf.nNumberPrecision);
    }
    if (fBelow)
        return FailPastLimit(context, false, true, minimumText, label, widget);
    if (fAbove)
        return FailPastLimit(context, false, false, maximumText, label, widget);
    return true;
}

QVariant NumberValue(const CCmnRegFieldConf& conf, double number)
{
    switch (conf.nType)
    {
    case CmnRegFieldType_Integer:
        return int(number);
    case CmnRegFieldType_Percentage:
        return float(number);
    default:
        return number;
    }
}

// Integer, Number and Percentage in a line edit.
bool ExchangeNumberLineEdit(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                            QLineEdit* edit, const QString& label)
{
    if (context.IsLoad())
    {
        const QString text = value.isValid() ? NumberText(conf, value) : QString();
        edit->setText(text);
        edit->setProperty(LoadedTextProperty, text);
        edit->setProperty(LoadedValueProperty, value);
        return true;
    }

    const QString text = edit->text().trimmed();
    if (text.isEmpty())
    {
        if (IsRequired(conf) && !context.NoChecks())
            return FailRequired(context, label, edit);
        value = QVariant();
        return true;
    }
    // Text left as the load wrote it stands for the stored value itself, which may
    // hold more decimals than the box shows.
    const QVariant loadedText = edit->property(LoadedTextProperty);
    const QVariant loadedValue = edit->property(LoadedValueProperty);
    const bool fUntouched = loadedText.isValid() && loadedValue.isValid() && loadedText.toString() == text;

    double number = 0;
    if (fUntouched)
        number = conf.nType == CmnRegFieldType_Percentage ? double(loadedValue.toFloat()) : loadedValue.toDouble();
    else if (!ParseNumber(conf, text, CmnDxLineEditLocale(edit), number))
    {
        // Text that is no number is never stored as some default: the user is asked
        // to put it right.
        if (context.NoChecks())
            return true;
        return CmnDxFailNotANumber(context, edit, label, conf.nType == CmnRegFieldType_Integer);
    }
    // The limits apply to what the user enters: a stored value beyond them (the
    // limits changed since) is kept as it is until the user changes it.
    if (!fUntouched && !context.NoChecks()
        && (!CheckNumberRange(conf, context, number, label, edit)
            || !CheckTypeRange(conf, context, number, label, edit)))
        return false;
    // Without the checks, a number the type cannot hold is not stored.
    if (!fUntouched && context.NoChecks() && !WithinTypeRange(conf, number))
        return true;
    value = fUntouched ? loadedValue : NumberValue(conf, number);
    return true;
}

// The number a spin box shows for a stored value (a percentage x 100), and back.
double SpinNumber(const CCmnRegFieldConf& conf, const QVariant& value)
{
    if (conf.nType == CmnRegFieldType_Percentage)
        return double(value.toFloat()) * 100.0;
    if (conf.nType == CmnRegFieldType_Integer)
        return double(value.toInt());
    return value.toDouble();
}

// Integer, Number and Percentage in a spin box. The box shows what is stored: an
// empty value as an empty box, a value beyond the field's limits as it is (the
// arrows reach it). Left untouched, the stored value stays exactly as it was; only
// what the user typed or stepped to is stored, and checked against the limits. The
// arrows keep to the limits, but typing reaches past them, so that a number typed
// past a limit is refused with a message naming the limit; text that is no number
// of the field's kind is refused as every spin box's is.
bool ExchangeNumberSpinBox(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                           QAbstractSpinBox* box, const QString& label)
{
    auto* spin = qobject_cast<QSpinBox*>(box);
    auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(box);
    if (context.IsLoad())
    {
        // Only a stored value widens the limits the arrows keep to: from an empty box
        // the first arrow lands on the nearest limit.
        const bool fValue = value.isValid();
        const double shown = fValue ? SpinNumber(conf, value) : 0.0;
        if (auto* limited = qobject_cast<CCmnSpinBox*>(box))
        {
            int minimum = 0;
            int maximum = 0;
            CmnRegFieldIntegerRange(conf, minimum, maximum);
            const int number = int(shown);
            limited->setRange(qMin(-IntegerOpenLimit, number), IntegerOpenLimit);
            if (fValue)
                limited->SetStepLimits(qMin(minimum, number), qMax(maximum, number));
            else
                limited->SetStepLimits(minimum, maximum);
            limited->setValue(number);
        }
        else if (auto* limitedDouble = qobject_cast<CCmnDoubleSpinBox*>(box))
        {
            const SSpinLimits limits = DoubleSpinLimits(conf);
            limitedDouble->setRange(qMin(-limits.open, shown), qMax(limits.open, shown));
            if (fValue)
                limitedDouble->SetStepLimits(qMin(limits.minimum, shown), qMax(limits.maximum, shown));
            else
                limitedDouble->SetStepLimits(limits.minimum, limits.maximum);
            limitedDouble->setValue(shown);
        }
        if (!value.isValid())
            box->clear();
        box->setProperty(LoadedValueProperty, value);
        box->setProperty(SpinTouchedProperty, false);
        return true;
    }

    const QVariant loaded = box->property(LoadedValueProperty);
    const bool fTouched = box->property(SpinTouchedProperty).toBool();
    const bool fEmpty = (spin ? spin->cleanText() : doubleSpin ? doubleSpin->cleanText() : QString()).trimmed().isEmpty();
    if (fEmpty)
    {
        if (IsRequired(conf) && !context.NoChecks())
            return FailRequired(context, label, box);
        value = QVariant();
        return true;
    }
    if (!fTouched && loaded.isValid())
    {
        value = loaded;
        return true;
    }
    double shown = 0;
    if (!CmnDxSpinBoxNumber(context, box, label, shown))
        return false;
    const double number = conf.nType == CmnRegFieldType_Percentage ? shown / 100.0 : shown;
    if (!context.NoChecks() && !CheckNumberRange(conf, context, number, label, box))
        return false;
    // Past the box's own wide range only where the field has no limits.
    if (!CmnDxSpinBoxRange(context, box, label, shown))
        return false;
    value = NumberValue(conf, number);
    return true;
}

bool ExchangeNumber(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                    CCmnRegFieldEditCtrls& ctrls)
{
    if (ctrls.lineEdit)
        return ExchangeNumberLineEdit(conf, context, value, ctrls.lineEdit, ctrls.labelText);
    if (ctrls.spinBox)
        return ExchangeNumberSpinBox(conf, context, value, ctrls.spinBox, ctrls.labelText);
    if (ctrls.doubleSpinBox)
        return ExchangeNumberSpinBox(conf, context, value, ctrls.doubleSpinBox, ctrls.labelText);
    return true;
}

bool ExchangeDate(CCmnDataExchange& context, QVariant& value, CCmnRegFieldEditCtrls& ctrls)
{
    if (!ctrls.lineEdit)
        return true;
    // An empty box is the empty date; required is not enforced for dates, and the
    // message names no box. A field that had no value and is left empty keeps none.
    CCmnDate date = context.IsLoad() ? value.value<CCmnDate>() : CCmnDate();
    if (!CmnDxLineEditDate(context, date, ctrls.lineEdit, 0))
        return false;
    if (context.IsLoad())
        ctrls.lineEdit->setProperty(LoadedValueProperty, value);
    else if (!date.IsEmpty() || ctrls.lineEdit->property(LoadedValueProperty).isValid())
        value = QVariant::fromValue(date);
    else
        value = QVariant();
    return true;
}

bool ExchangeText(const CCmnRegFieldConf& conf, CCmnDataExchange& context, QVariant& value,
                  CCmnRegFieldEditCtrls& ctrls)
{
    const int flags = CmnDx_Trim | (IsRequired(conf) ? CmnDx_Required : 0);
    QString text = value.isValid() ? value.toString() : QString();
    bool fOk = true;
    if (ctrls.comboBox)
        fOk = CmnDxComboBoxText(context, text, ctrls.comboBox, flags, ctrls.labelText);
    else if (ctrls.lineEdit)
        fOk = CmnDxLineEdit(context, text, ctrls.lineEdit, flags, ctrls.labelText);
    else if (ctrls.textEdit)
        fOk = CmnDxTextEdit(context, text, ctrls.textEdit, flags, ctrls.labelText);
    else
        return true;
    if (!fOk)
        return false;
    if (context.IsSave())
        value = StringOrNothing(text);
    return true;
}
} // namespace

// ---- Ranges ------------------------------------------------------------------------------

void CmnRegFieldTypeRange(int type, double& minimum, double& maximum)
{
    switch (type)
    {
    case CmnRegFieldType_Integer:
        maximum = IntegerOpenLimit;
        break;
    case CmnRegFieldType_Percentage:
        maximum = PercentageOpenLimit;
        break;
    default:
        maximum = NumberOpenLimit;
        break;
    }
    minimum = -maximum;
}

void CmnRegFieldIntegerRange(const CCmnRegFieldConf& conf, int& minimum, int& maximum)
{
    const bool fLimits = conf.nIntegerMinimum < conf.nIntegerMaximum;
    minimum = conf.HasOption(RegFieldOpt_IntegerHasMinimum) || fLimits ? conf.nIntegerMinimum : -IntegerOpenLimit;
    maximum = conf.HasOption(RegFieldOpt_IntegerHasMaximum) || fLimits ? conf.nIntegerMaximum : IntegerOpenLimit;
}

void CmnRegFieldNumberRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum)
{
    const bool fLimits = conf.dNumberMinimum < conf.dNumberMaximum;
    minimum = conf.HasOption(RegFieldOpt_NumberHasMinimum) || fLimits ? conf.dNumberMinimum : -NumberOpenLimit;
    maximum = conf.HasOption(RegFieldOpt_NumberHasMaximum) || fLimits ? conf.dNumberMaximum : NumberOpenLimit;
}

void CmnRegFieldPercentageRange(const CCmnRegFieldConf& conf, double& minimum, double& maximum)
{
    const bool fLimits = conf.rPercentageMinimum < conf.rPercentageMaximum;
    minimum = conf.HasOption(RegFieldOpt_PercentageHasMinimum) || fLimits ? double(conf.rPercentageMinimum)
                                                                           : -PercentageOpenLimit;
    maximum = conf.HasOption(RegFieldOpt_PercentageHasMaximum) || fLimits ? double(conf.rPercentageMaximum)
                                                                           : PercentageOpenLimit;
}

// ---- The three operations ------------------------------------------------------------------

CCmnRegFieldEditCtrls CCmnRegFieldConf::CreateEditCtrls(bool editable, const QString& label, const QString& helpKey,
                                                        const CCmnRegMetadata* metadata,
                                                        const CCmnRegFieldMetadata* ownMetadata, QWidget* parent) const
{
    const CCmnRegFieldConf& conf = *this;
    CCmnRegFieldEditCtrls ctrls;
    ctrls.whatsThisKey = helpKey;
    ctrls.labelText = label;
    ctrls.fHasLabel = !label.isEmpty();
    ctrls.rowSpan = 1;

    if (!editable)
    {
        ctrls.elidedLabel = new CCmnElidedLabel(parent);
        ctrls.fBoldLabel = true;
        return ctrls;
    }

    switch (conf.nType)
    {
    case CmnRegFieldType_Text:
        MakeTextCtrls(conf, metadata, ownMetadata, parent, ctrls);
        break;
    case CmnRegFieldType_Boolean:
        MakeBooleanCtrls(conf, parent, ctrls);
        break;
    case CmnRegFieldType_Choice:
        MakeChoiceCtrls(conf, parent, ctrls);
        break;
    case CmnRegFieldType_Integer:
    case CmnRegFieldType_Number:
    case CmnRegFieldType_Percentage:
        MakeNumberCtrls(conf, parent, ctrls);
        break;
    case CmnRegFieldType_Date:
        ctrls.lineEdit = CmnMakeDateLineEdit(QString(), parent);
        break;
    case CmnRegFieldType_MultilineText:
    {
        auto* edit = new CCmnTextEdit(parent);
        edit->setAcceptRichText(false);
        if (conf.nMultilineWidth > 0)
            CmnSetMinimumWidthInChars(edit, conf.nMultilineWidth);
        CmnSetMinimumHeightInLines(edit, qBound(1, conf.nMultilineLines, 20));
        ctrls.textEdit = edit;
        ctrls.rowSpan = qMax(1, int(qMax(1, conf.nMultilineLines) * 0.8 + 0.3));
        ctrls.fLabelAbove = conf.HasOption(RegFieldOpt_MultilineLabelAbove);
        break;
    }
    default:
        ctrls.lineEdit = new CCmnLineEdit(parent);
        break;
    }
    return ctrls;
}

bool CCmnRegFieldConf::DataExchange(CCmnDataExchange& context, QVariant& value, CCmnRegFieldEditCtrls& ctrls) const
{
    const CCmnRegFieldConf& conf = *this;
    // Work on a copy: a refused value leaves the caller's value as it was.
    QVariant working = value;
    bool fOk = true;
    switch (conf.nType)
    {
    case CmnRegFieldType_Boolean:
        fOk = ExchangeBoolean(conf, context, working, ctrls);
        break;
    case CmnRegFieldType_Choice:
        fOk = ExchangeChoice(conf, context, working, ctrls);
        break;
    case CmnRegFieldType_Integer:
    case CmnRegFieldType_Number:
    case CmnRegFieldType_Percentage:
        fOk = ExchangeNumber(conf, context, working, ctrls);
        break;
    case CmnRegFieldType_Date:
        fOk = ExchangeDate(context, working, ctrls);
        break;
    case CmnRegFieldType_Text:
    case CmnRegFieldType_MultilineText:
        fOk = ExchangeText(conf, context, working, ctrls);
        break;
    default:
        return true;
    }
    if (fOk && context.IsSave())
        value = working;
    return fOk;
}

void CCmnRegFieldConf::ShowRendition(const CCmnRegFieldRendition& rendition, CCmnRegFieldEditCtrls& ctrls)
{
    const bool fText = (rendition.nForms & CmnRegRendition_Text) != 0;
    if (ctrls.elidedLabel)
        ctrls.elidedLabel->SetText(fText ? rendition.strText : QString());
    if (ctrls.renditionLabel)
    {
        if (rendition.nForms & CmnRegRendition_Html)
            ctrls.renditionLabel->setText(rendition.strHtml);
        else
            ctrls.renditionLabel->setText(fText ? rendition.strText : QString());
    }
}

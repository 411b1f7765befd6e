/*
 * Builds combo boxes for field types and for Choice editing styles on top of the generic
 * enumeration combo helpers. It passes each enumeration's label function and value count when
 * building. Reading a value, setting the index and data exchange are forwarded to the same
 * helpers, with each enumeration's highest value as the clamp bound.
 */
#include "common/register/CmnRegFieldTypeControls.h"

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"

namespace
{
// Adapts a typed label function to the helpers' int callback by converting each int item value to
// E. Count is the number of values used when no list is given.
template <typename E>
CCmnComboBox* MakeCombo(const QList<int>* values, int count, const QString& prefix, QWidget* parent,
                        QString (*text)(E))
{
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, count), prefix, parent,
                               [text](int value) { return text(E(value)); });
}
} // namespace

CCmnComboBox* CmnMakeRegFieldTypeComboBox(const QList<int>* types, const QString& prefix, QWidget* parent)
{
    // Eight values, types 0..7.
    return MakeCombo<ECmnRegFieldType>(types, 8, prefix, parent, &CmnRegFieldTypeText);
}

ECmnRegFieldType CmnRegFieldTypeComboBoxValue(QComboBox* combo)
{
    // Seven is the highest type, and the value is clamped to it.
    return ECmnRegFieldType(CmnEnumComboBoxValue(combo, 7));
}

void CmnSetRegFieldTypeComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxRegFieldTypeComboBox(CCmnDataExchange& context, ECmnRegFieldType& value, QComboBox* combo,
                               const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

CCmnComboBox* CmnMakeRegEnumUiStyleComboBox(const QList<int>* styles, const QString& prefix, QWidget* parent)
{
    // Four values, styles 0..3.
    return MakeCombo<ECmnRegEnumUiStyle>(styles, 4, prefix, parent, &CmnRegEnumUiStyleText);
}

ECmnRegEnumUiStyle CmnRegEnumUiStyleComboBoxValue(QComboBox* combo)
{
    // Three is the highest style.
    return ECmnRegEnumUiStyle(CmnEnumComboBoxValue(combo, 3));
}

void CmnSetRegEnumUiStyleComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool CmnDxRegEnumUiStyleComboBox(CCmnDataExchange& context, ECmnRegEnumUiStyle& value, QComboBox* combo,
                                 const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

#include "common/register/CmnRegFieldTypeControls.h"

#include <QIcon>

#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"

namespace
{
template <typename E>
CCmnComboBox* MakeCombo(const QList<int>* values, int count, const QString& prefix, QWidget* parent,
                        QString (*text)(E))
{
    auto* combo = new CCmnComboBox(parent);
    QList<int> all;
    if (values) {
        all = *values;
    } else {
        for (int i = 0; i < count; ++i)
            all.append(i);
    }
    for (int value : qAsConst(all)) {
        const QString valueText = text(E(value));
        if (!valueText.isEmpty())
            combo->insertItem(combo->count(), QIcon(), prefix + valueText, value);
    }
    combo->setMaxVisibleItems(qMin(combo->count(), 20));
    return combo;
}

int ClampedCurrentData(QComboBox* combo, int highest)
{
    if (!combo || combo->currentIndex() < 0)
        return 0;
    return qBound(0, combo->currentData(Qt::UserRole).toInt(), highest);
}

void SetIndex(QComboBox* combo, int index)
{
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

template <typename E>
bool DxEnum(CCmnDataExchange& context, E& value, QComboBox* combo, const QString& label)
{
    int number = int(value);
    const bool ok = CmnDxComboBox(context, number, combo, CmnDx_ItemData, label);
    if (ok)
        value = E(number);
    return ok;
}
} // namespace

CCmnComboBox* CmnMakeRegFieldTypeComboBox(const QList<int>* types, const QString& prefix, QWidget* parent)
{
    return MakeCombo<ECmnRegFieldType>(types, 8, prefix, parent, &CmnRegFieldTypeText);
}

ECmnRegFieldType CmnRegFieldTypeComboBoxValue(QComboBox* combo)
{
    return ECmnRegFieldType(ClampedCurrentData(combo, 7));
}

void CmnSetRegFieldTypeComboBoxIndex(QComboBox* combo, int index)
{
    SetIndex(combo, index);
}

bool CmnDxRegFieldTypeComboBox(CCmnDataExchange& context, ECmnRegFieldType& value, QComboBox* combo,
                               const QString& label)
{
    return DxEnum(context, value, combo, label);
}

CCmnComboBox* CmnMakeRegEnumUiStyleComboBox(const QList<int>* styles, const QString& prefix, QWidget* parent)
{
    return MakeCombo<ECmnRegEnumUiStyle>(styles, 4, prefix, parent, &CmnRegEnumUiStyleText);
}

ECmnRegEnumUiStyle CmnRegEnumUiStyleComboBoxValue(QComboBox* combo)
{
    return ECmnRegEnumUiStyle(ClampedCurrentData(combo, 3));
}

void CmnSetRegEnumUiStyleComboBoxIndex(QComboBox* combo, int index)
{
    SetIndex(combo, index);
}

bool CmnDxRegEnumUiStyleComboBox(CCmnDataExchange& context, ECmnRegEnumUiStyle& value, QComboBox* combo,
                                 const QString& label)
{
    return DxEnum(context, value, combo, label);
}

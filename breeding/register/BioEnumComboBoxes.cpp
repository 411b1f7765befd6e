#include "breeding/register/BioEnumComboBoxes.h"

#include <functional>

#include "breeding/register/BioTerminologySettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnDx.h"

namespace
{
template <typename E>
CCmnComboBox* MakeCombo(const QList<E>* values, int count, const QString& prefix, QWidget* parent,
                        const std::function<QString(int)>& text)
{
    auto* combo = new CCmnComboBox(parent);
    QList<E> all;
    if (values)
        all = *values;
    else
        for (int i = 0; i < count; ++i)
            all.append(E(i));
    for (E value : all)
    {
        const QString valueText = text(int(value));
        if (!valueText.isEmpty())
            combo->insertItem(combo->count(), QIcon(), prefix + valueText, int(value));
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

bool DxInt(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    int number = value;
    if (!CmnDxComboBox(context, number, combo, CmnDx_ItemData, label))
        return false;
    value = number;
    return true;
}
}

// ---- Terminology set ----------------------------------------------------------------

CCmnComboBox* BioMakeTerminologyComboBox(const QList<EBioTerminology>* values, const QString& prefix,
                                         QWidget* parent)
{
    return MakeCombo(values, BioTerminologyCount, prefix, parent, [](int v) { return BioSpeciesName(v); });
}

EBioTerminology BioTerminologyComboBoxValue(QComboBox* combo)
{
    return EBioTerminology(ClampedCurrentData(combo, BioTerminologyCount - 1));
}

void BioSetTerminologyComboBoxIndex(QComboBox* combo, int index)
{
    SetIndex(combo, index);
}

bool BioDxTerminologyComboBox(CCmnDataExchange& context, CBioTerminologySettings& settings, QComboBox* combo,
                              const QString& label)
{
    int set = settings.Set();
    if (!DxInt(context, set, combo, label))
        return false;
    settings.SetSet(set);
    return true;
}

// ---- Sex ------------------------------------------------------------------------------

CCmnComboBox* BioMakeSexComboBox(const QList<EBioSex>* values, int flags, const QString& prefix, QWidget* parent)
{
    return MakeCombo(values, 3, prefix, parent, [flags](int v) { return BioSexText(v, flags); });
}

EBioSex BioSexComboBoxValue(QComboBox* combo)
{
    return EBioSex(ClampedCurrentData(combo, BioSex_Female));
}

void BioSetSexComboBoxIndex(QComboBox* combo, int index)
{
    SetIndex(combo, index);
}

bool BioDxSexComboBox(CCmnDataExchange& context, EBioSex& value, QComboBox* combo, const QString& label)
{
    int number = int(value);
    if (!DxInt(context, number, combo, label))
        return false;
    value = EBioSex(number);
    return true;
}

// ---- Sex filter -------------------------------------------------------------------------

CCmnComboBox* BioMakeSexFilterComboBox(const QList<EBioSexFilter>* values, int style, const QString& prefix,
                                       QWidget* parent)
{
    return MakeCombo(values, 4, prefix, parent, [style](int v) { return BioSexFilterText(v, style); });
}

EBioSexFilter BioSexFilterComboBoxValue(QComboBox* combo)
{
    return EBioSexFilter(ClampedCurrentData(combo, BioSexFilter_NotSet));
}

void BioSetSexFilterComboBoxIndex(QComboBox* combo, int index)
{
    SetIndex(combo, index);
}

bool BioDxSexFilterComboBox(CCmnDataExchange& context, EBioSexFilter& value, QComboBox* combo,
                            const QString& label)
{
    int number = int(value);
    if (!DxInt(context, number, combo, label))
        return false;
    value = EBioSexFilter(number);
    return true;
}

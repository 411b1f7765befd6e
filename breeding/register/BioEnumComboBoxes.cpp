/*
 * Builds, reads and exchanges combo boxes for the terminology set, sex, sex filter, living-dead
 * filter and offspring filter. Each enumeration's value count, highest value and text function are
 * handed to the kit's generic enumeration combo helpers. Every factory goes through MakeCombo,
 * every getter clamps at the enumeration's highest value, and every index setter passes the index
 * straight to CmnSetEnumComboBoxIndex. The two plain filters share one template.
 */
#include "breeding/register/BioEnumComboBoxes.h"

#include <functional>

#include "breeding/register/BioTerminologySettings.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"

namespace
{
// count is the number of values in the enumeration, used when values is null; text turns each
// value into its item text.
template <typename E>
CCmnComboBox* MakeCombo(const QList<E>* values, int count, const QString& prefix, QWidget* parent,
                        const std::function<QString(int)>& text)
{
    return CmnMakeEnumComboBox(CmnEnumComboValues(values, count), prefix, parent, text);
}
}

// ---- Terminology set ----------------------------------------------------------------

CCmnComboBox* BioMakeTerminologyComboBox(const QList<EBioTerminology>* values, const QString& prefix,
                                         QWidget* parent)
{
    // Each item is named by BioSpeciesName of its value.
    return MakeCombo(values, BioTerminologyCount, prefix, parent, [](int v) { return BioSpeciesName(v); });
}

EBioTerminology BioTerminologyComboBoxValue(QComboBox* combo)
{
    // The second argument is the highest valid value, here the last set, so item data above it is
    // read as that set.
    return EBioTerminology(CmnEnumComboBoxValue(combo, BioTerminologyCount - 1));
}

void BioSetTerminologyComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioDxTerminologyComboBox(CCmnDataExchange& context, CBioTerminologySettings& settings, QComboBox* combo,
                              const QString& label)
{
    // The set is reached only through Set and SetSet, so it is exchanged through a local int and
    // written back only when the exchange succeeds; a failed exchange leaves the settings
    // untouched.
    int set = settings.Set();
    if (!CmnDxEnumComboBox(context, set, combo, label))
        return false;
    settings.SetSet(set);
    return true;
}

// ---- Sex ------------------------------------------------------------------------------

CCmnComboBox* BioMakeSexComboBox(const QList<EBioSex>* values, int flags, const QString& prefix, QWidget* parent)
{
    // flags is captured by value, so the item texts stay as the flags given at creation made them;
    // 3 is the count of sex values used when no list is given.
    return MakeCombo(values, 3, prefix, parent, [flags](int v) { return BioSexText(v, flags); });
}

EBioSex BioSexComboBoxValue(QComboBox* combo)
{
    // Clamps at BioSex_Female, the highest value this box returns.
    return EBioSex(CmnEnumComboBoxValue(combo, BioSex_Female));
}

void BioSetSexComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioDxSexComboBox(CCmnDataExchange& context, EBioSex& value, QComboBox* combo, const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Sex filter -------------------------------------------------------------------------

CCmnComboBox* BioMakeSexFilterComboBox(const QList<EBioSexFilter>* values, int style, const QString& prefix,
                                       QWidget* parent)
{
    // 4 is the count of sex filter values. style is captured so the texts keep the style chosen at
    // creation, and the getter clamps at BioSexFilter_NotSet.
    return MakeCombo(values, 4, prefix, parent, [style](int v) { return BioSexFilterText(v, style); });
}

EBioSexFilter BioSexFilterComboBoxValue(QComboBox* combo)
{
    return EBioSexFilter(CmnEnumComboBoxValue(combo, BioSexFilter_NotSet));
}

void BioSetSexFilterComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioDxSexFilterComboBox(CCmnDataExchange& context, EBioSexFilter& value, QComboBox* combo,
                            const QString& label)
{
    return CmnDxEnumComboBox(context, value, combo, label);
}

// ---- Living and dead, with and without offspring ------------------------------------
// Both filters are three values whose texts need nothing but the value, so one set of
// operations serves both.

namespace
{
// The count is Highest + 1, so the values are taken to run from 0 to Highest; Text is a plain
// function pointer that converts to the std::function MakeCombo takes.
template <typename E, E Highest, QString (*Text)(int)>
struct TPlainFilterCombo
{
    static CCmnComboBox* Make(const QList<E>* values, const QString& prefix, QWidget* parent)
    {
        return MakeCombo(values, int(Highest) + 1, prefix, parent, Text);
    }
    // Clamps at Highest, as the other getters clamp at their own top value.
    static E Value(QComboBox* combo) { return E(CmnEnumComboBoxValue(combo, Highest)); }
    static bool Dx(CCmnDataExchange& context, E& value, QComboBox* combo, const QString& label)
    {
        return CmnDxEnumComboBox(context, value, combo, label);
    }
};

using TLivingDeadCombo = TPlainFilterCombo<EBioLivingDeadFilter, BioLivingDeadFilter_Dead, &BioLivingDeadFilterText>;
using TOffspringCombo = TPlainFilterCombo<EBioOffspringFilter, BioOffspringFilter_Without, &BioOffspringFilterText>;
}

CCmnComboBox* BioMakeLivingDeadFilterComboBox(const QList<EBioLivingDeadFilter>* values, const QString& prefix,
                                              QWidget* parent)
{
    return TLivingDeadCombo::Make(values, prefix, parent);
}
// The index setters need no template, since they pass the item index straight on like the other
// setters.
EBioLivingDeadFilter BioLivingDeadFilterComboBoxValue(QComboBox* combo) { return TLivingDeadCombo::Value(combo); }
void BioSetLivingDeadFilterComboBoxIndex(QComboBox* combo, int index) { CmnSetEnumComboBoxIndex(combo, index); }
bool BioDxLivingDeadFilterComboBox(CCmnDataExchange& context, EBioLivingDeadFilter& value, QComboBox* combo,
                                   const QString& label)
{
    return TLivingDeadCombo::Dx(context, value, combo, label);
}

CCmnComboBox* BioMakeOffspringFilterComboBox(const QList<EBioOffspringFilter>* values, const QString& prefix,
                                             QWidget* parent)
{
    return TOffspringCombo::Make(values, prefix, parent);
}
EBioOffspringFilter BioOffspringFilterComboBoxValue(QComboBox* combo) { return TOffspringCombo::Value(combo); }
void BioSetOffspringFilterComboBoxIndex(QComboBox* combo, int index) { CmnSetEnumComboBoxIndex(combo, index); }
bool BioDxOffspringFilterComboBox(CCmnDataExchange& context, EBioOffspringFilter& value, QComboBox* combo,
                                  const QString& label)
{
    return TOffspringCombo::Dx(context, value, combo, label);
}

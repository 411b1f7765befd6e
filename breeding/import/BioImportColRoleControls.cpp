/*
 * Creates, reads and exchanges the values of the role and type combo boxes of an import column.
 * The role and type functions differ only in the range and the name function they pass. Both use
 * the same helpers to build the value list, clamp the current value and guard the data exchange,
 * and both hand index selection to the common enum combo code.
 */
#include "breeding/import/BioImportColRoleControls.h"

#include <QComboBox>

#include "breeding/import/BioImportColRole.h"
#include "common/widgets/CmnComboBox.h"
#include "common/widgets/CmnComboBoxHelpers.h"
#include "common/widgets/CmnDx.h"

namespace
{
// A given list is used as it stands, even when empty; null means every number from first to last,
// such as 1 to 15 for roles.
QList<int> Values(const QList<int>* values, int first, int last)
{
    if (values)
        return *values;
    QList<int> all;
    for (int value = first; value <= last; ++value)
        all.append(value);
    return all;
}

int CurrentValue(QComboBox* combo, int first, int last)
{
    // With no combo or no current item the value is 0, which qBound raises to first: an empty role
    // box reads as 1, the self ID role.
    const int value = (combo && combo->currentIndex() >= 0) ? combo->currentData(Qt::UserRole).toInt() : 0;
    return qBound(first, value, last);
}

bool DxValue(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    // The exchange works on a copy, so a failed exchange leaves the caller's value untouched.
    int copy = value;
    if (!CmnDxComboBox(context, copy, combo, CmnDx_ItemData, label))
        return false;
    value = copy;
    return true;
}
}

CCmnComboBox* BioImportColRoleMakeComboBox(const QList<int>* roles, const QString& prefix, QWidget* parent)
{
    return CmnMakeEnumComboBox(Values(roles, BioImportColRoleFirst, BioImportColRoleLast), prefix, parent,
                               [](int role) { return BioImportColRoleName(role); });
}

int BioImportColRoleFromComboBox(QComboBox* combo)
{
    return CurrentValue(combo, BioImportColRoleFirst, BioImportColRoleLast);
}

void BioImportColRoleSelectComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioImportColRoleDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxValue(context, value, combo, label);
}

CCmnComboBox* BioImportColTypeMakeComboBox(const QList<int>* types, const QString& prefix, QWidget* parent)
{
    return CmnMakeEnumComboBox(Values(types, BioImportColTypeFirst, BioImportColTypeLast), prefix, parent,
                               [](int type) { return BioImportColTypeName(type); });
}

int BioImportColTypeFromComboBox(QComboBox* combo)
{
    return CurrentValue(combo, BioImportColTypeFirst, BioImportColTypeLast);
}

void BioImportColTypeSelectComboBoxIndex(QComboBox* combo, int index)
{
    CmnSetEnumComboBoxIndex(combo, index);
}

bool BioImportColTypeDxComboBox(CCmnDataExchange& context, int& value, QComboBox* combo, const QString& label)
{
    return DxValue(context, value, combo, label);
}

/*
 * Lists the register's records through the index its sex filter selects, and swaps that index when
 * the filter changes.
 */
#include "breeding/register/BioRegRecordSelectDialogModel.h"

#include "common/register/CmnReg.h"

CBioRegRecordSelectDialogModel::CBioRegRecordSelectDialogModel(CCmnReg* reg, EBioSexFilter filter, QObject* parent)
    : CCmnRegRecordSelectDialogModel(reg, int(filter), parent)
    , m_sexFilter(filter)
{
}

void CBioRegRecordSelectDialogModel::SetSexFilter(EBioSexFilter filter)
{
    m_sexFilter = filter;
    if (Register())
        SetIndex(Register()->IndexForFilter(int(filter)));
}

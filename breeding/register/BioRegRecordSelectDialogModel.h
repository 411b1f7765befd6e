#pragma once

#include "breeding/register/BioTerminology.h"
#include "common/fieldconfig/CmnRegRecordSelectDialogModel.h"

// The animals of one of the register's name indexes, chosen by a sex filter that may
// change while the list is shown.
class CBioRegRecordSelectDialogModel : public CCmnRegRecordSelectDialogModel
{
    Q_OBJECT
public:
    CBioRegRecordSelectDialogModel(CCmnReg* reg, EBioSexFilter filter, QObject* parent = nullptr);

    EBioSexFilter SexFilter() const { return m_sexFilter; }
    // Shows the index of the new filter (the view is told of a reset).
    void SetSexFilter(EBioSexFilter filter);

private:
    EBioSexFilter m_sexFilter;
};

/*
 * Loads, stores and checks the remembered pedigree subject: Exchange moves it between the object
 * and the hidden preference settings, and ValidateSubject brings it in line with the register.
 */
#include "breeding/pedigree/BioRegPedigreeStickyState.h"

#include "breeding/register/BioReg.h"
#include "common/text/CmnPreferenceHiddenSettings.h"

void CBioRegPedigreeStickyState::Exchange(bool fGet, const QString& prefix)
{
    CBioRegThemedFormWithAncestryPanelsStickyState::Exchange(fGet, prefix + QStringLiteral("_b"));
    CCmnPreferenceHiddenSettings* pSettings = CCmnPreferenceHiddenSettings::Get();
    if (!pSettings)
    {
        // Without the settings store a read falls back to none remembered and a store is dropped.
        if (fGet)
            nSubjectRecNo = -1;
        return;
    }
    pSettings->ExchangeInt(fGet, prefix + QStringLiteral("_subjectrecno"), nSubjectRecNo, -1);
}

void CBioRegPedigreeStickyState::ValidateSubject(const CBioReg& reg)
{
    if (nSubjectRecNo < 0)
    {
        nSubjectRecNo = reg.FirstRecordNo(0);
        return;
    }
    if (nSubjectRecNo >= 1 && reg.Allocator().IsUsed(nSubjectRecNo))
        return;
    nSubjectRecNo = 0;
}

#include "breeding/pedigree/BioRegPedigreeStickyState.h"

#include "common/text/CmnPreferenceHiddenSettings.h"

void CBioRegPedigreeStickyState::Exchange(bool fGet, const QString& prefix)
{
    CCmnPreferenceHiddenSettings* pSettings = CCmnPreferenceHiddenSettings::Get();
    if (!pSettings)
    {
        if (fGet)
            nSubjectRecNo = -1;
        return;
    }
    pSettings->ExchangeInt(fGet, prefix + QStringLiteral("_subjectrecno"), nSubjectRecNo, -1);
}

/*
 * Keeps the single global system-settings instance and mirrors its accent option into
 * CmnRegIndexFoldAccents. SetGlobal and Exchange both end with PassOnToIndexes, so whichever of
 * them last changes the instance also updates the index flag. With no instance, SetGlobal copies
 * nothing and the flag is left as it was.
 */
#include "app/shell/SystemSettings.h"

#include <QString>

#include "common/register/CmnRegIndex.h"
#include "common/text/CmnSettingsExchanger.h"

namespace
{
CSystemSettings* g_systemSettings = nullptr;

// The name indexes of the documents created from now on follow the option; the
// registers already open keep the folding they were built with.
void PassOnToIndexes()
{
    if (g_systemSettings)
        CmnRegIndexFoldAccents = g_systemSettings->foldAccentsInIndexes;
}
}

void CSystemSettings::Create()
{
    if (!g_systemSettings)
        g_systemSettings = new CSystemSettings;
}

void CSystemSettings::Destroy()
{
    delete g_systemSettings;
    g_systemSettings = nullptr;
}

const CSystemSettings* CSystemSettings::Global()
{
    return g_systemSettings;
}

void CSystemSettings::SetGlobal(const CSystemSettings& value)
{
    if (g_systemSettings)
        *g_systemSettings = value;
    PassOnToIndexes();
}

void CSystemSettings::Defaults(CSystemSettings& out)
{
    out.foldAccentsInIndexes = true;
}

void CSystemSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    if (!g_systemSettings)
        return;
    // A fresh defaults object is built on each call and passed to the exchanger with the live
    // value; its accent option is true.
    CSystemSettings defaults;
    Defaults(defaults);
    g_systemSettings->ExchangeValues(exchanger, defaults);
    PassOnToIndexes();
}

void CSystemSettings::ExchangeValues(CCmnSettingsExchanger& exchanger, const CSystemSettings& defaults)
{
    exchanger.ExchangeBool(QStringLiteral("foldaccentsinindexes"), foldAccentsInIndexes, defaults.foldAccentsInIndexes);
}

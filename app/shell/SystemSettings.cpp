#include "app/shell/SystemSettings.h"

#include <QString>

#include "common/text/CmnSettingsExchanger.h"

namespace
{
CSystemSettings* g_systemSettings = nullptr;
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
}

void CSystemSettings::Defaults(CSystemSettings& out)
{
    out.foldAccentsInIndexes = true;
}

void CSystemSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    if (!g_systemSettings)
        return;
    CSystemSettings defaults;
    Defaults(defaults);
    g_systemSettings->ExchangeValues(exchanger, defaults);
}

void CSystemSettings::ExchangeValues(CCmnSettingsExchanger& exchanger, const CSystemSettings& defaults)
{
    exchanger.ExchangeBool(QStringLiteral("foldaccentsinindexes"), foldAccentsInIndexes, defaults.foldAccentsInIndexes);
}

/*
 * Keeps one process-wide map from key to value behind Create, Destroy and Get, which returns null
 * outside that span. Exchange moves the whole map through the settings exchanger under "data". The
 * typed Exchange methods each read or write one key, and their shared fGet flag lets one call site
 * serve both load and save.
 */
#include "common/text/CmnPreferenceHiddenSettings.h"

#include "common/text/CmnSettingsExchanger.h"

namespace
{
CCmnPreferenceHiddenSettings* g_preferenceHiddenSettings = nullptr;
}

void CCmnPreferenceHiddenSettings::Create()
{
    if (!g_preferenceHiddenSettings)
        g_preferenceHiddenSettings = new CCmnPreferenceHiddenSettings();
}

void CCmnPreferenceHiddenSettings::Destroy()
{
    delete g_preferenceHiddenSettings;
    g_preferenceHiddenSettings = nullptr;
}

CCmnPreferenceHiddenSettings* CCmnPreferenceHiddenSettings::Get()
{
    return g_preferenceHiddenSettings;
}

void CCmnPreferenceHiddenSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    exchanger.ExchangeVariantHash(QStringLiteral("data"), m_values, QVariantHash());
}

void CCmnPreferenceHiddenSettings::ExchangeString(bool fGet, const QString& key, QString& value, const QString& def)
{
    // Because reading tests contains, a stored empty string or false reads back as it is, not as
    // the default.
    if (!fGet)
        m_values.insert(key, value);
    else
        value = m_values.contains(key) ? m_values.value(key).toString() : def;
}

void CCmnPreferenceHiddenSettings::ExchangeInt(bool fGet, const QString& key, int& value, int def)
{
    if (!fGet)
        m_values.insert(key, value);
    else
        value = m_values.contains(key) ? CmnSettingsValueToInt(m_values.value(key)) : def;
}

void CCmnPreferenceHiddenSettings::ExchangeClampedInt(bool fGet, const QString& key, int& value, int minimum,
                                                      int maximum, int def)
{
    ExchangeInt(fGet, key, value, def);
    // Only reading clamps, and a default that is read is clamped too: with minimum 1 and maximum
    // 10, a stored 15 reads as 10. Writing stores the value unclamped.
    if (fGet && minimum < maximum)
        value = qBound(minimum, value, maximum);
}

void CCmnPreferenceHiddenSettings::ExchangeBool(bool fGet, const QString& key, bool& value, bool def)
{
    if (!fGet)
        m_values.insert(key, value);
    else
        value = m_values.contains(key) ? m_values.value(key).toBool() : def;
}

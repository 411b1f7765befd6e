/*
 * Holds one process-wide map from a file key to that file's own value map. Create makes it,
 * Destroy frees it, and Get returns null before Create and after Destroy. Exchange hands the whole
 * map to the settings exchanger under "data", with an empty map as the default.
 */
#include "common/text/CmnPerFileHiddenSettings.h"

#include "common/text/CmnSettingsExchanger.h"

namespace
{
CCmnFileSpecificHiddenSettings* g_fileSpecificHiddenSettings = nullptr;
}

void CCmnFileSpecificHiddenSettings::Create()
{
    if (!g_fileSpecificHiddenSettings)
        g_fileSpecificHiddenSettings = new CCmnFileSpecificHiddenSettings();
}

void CCmnFileSpecificHiddenSettings::Destroy()
{
    delete g_fileSpecificHiddenSettings;
    g_fileSpecificHiddenSettings = nullptr;
}

CCmnFileSpecificHiddenSettings* CCmnFileSpecificHiddenSettings::Get()
{
    return g_fileSpecificHiddenSettings;
}

void CCmnFileSpecificHiddenSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    exchanger.ExchangeHashOfVariantHashes(QStringLiteral("data"), m_values, QHash<QString, QVariantHash>());
}

void CCmnFileSpecificHiddenSettings::SetValue(const QString& file, const QString& key, const QVariant& value)
{
    m_values[file].insert(key, value);
}

QVariant CCmnFileSpecificHiddenSettings::Value(const QString& file, const QString& key) const
{
    // value() gives an empty copy for an unknown file, so a read never adds an entry, unlike
    // SetValue's operator[].
    return m_values.value(file).value(key);
}

QVariant CCmnFileSpecificHiddenSettings::ValueOr(const QString& file, const QString& key, const QVariant& def) const
{
    const auto it = m_values.constFind(file);
    // Only absence gives def: a stored invalid variant is returned as it is.
    if (it == m_values.cend() || !it->contains(key))
        return def;
    return it->value(key);
}

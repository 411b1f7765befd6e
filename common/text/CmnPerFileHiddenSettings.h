#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class CCmnSettingsExchanger;

// Choices that belong to one input or output file (the text encoding, CSV format and
// column roles last used with it): a map from the file's path to a map of values,
// kept in the group "cmnfilespecifichiddensettings" under "data" with each path
// written as hexadecimal, so that any path survives as a settings key.
class CCmnFileSpecificHiddenSettings
{
public:
    static void Create();
    static void Destroy();
    static CCmnFileSpecificHiddenSettings* Get();

    void SetAll(const QHash<QString, QVariantHash>& values) { m_values = values; }
    const QHash<QString, QVariantHash>& All() const { return m_values; }
    void Exchange(CCmnSettingsExchanger& exchanger);

    // Stores the value under the key in the file's map, creating that map.
    void SetValue(const QString& file, const QString& key, const QVariant& value);
    // The stored value, or an invalid variant when the file or key is absent.
    QVariant Value(const QString& file, const QString& key) const;
    QVariant ValueOr(const QString& file, const QString& key, const QVariant& def) const;

private:
    QHash<QString, QVariantHash> m_values;
};

#pragma once

#include <QString>
#include <QVariant>

class CCmnSettingsExchanger;

// Values the program remembers for the user between runs without showing them on
// any settings page (the form last shown for a data file, its subject animal, the
// columns last exported). One global map from key to value, kept in the group
// "cmnpreferencehiddensettings" under "data". Keys belong to their users and must
// not contain "/".
class CCmnPreferenceHiddenSettings
{
public:
    static void Create();
    static void Destroy();
    static CCmnPreferenceHiddenSettings* Get();

    void SetAll(const QVariantHash& values) { m_values = values; }
    const QVariantHash& All() const { return m_values; }
    void Exchange(CCmnSettingsExchanger& exchanger);

    // fGet: read the key into value (the default when absent); otherwise store value.
    void ExchangeString(bool fGet, const QString& key, QString& value, const QString& def);
    // A stored value that is not a number reads as 0.
    void ExchangeInt(bool fGet, const QString& key, int& value, int def);
    // As ExchangeInt; when reading and minimum < maximum, the result is clamped.
    void ExchangeClampedInt(bool fGet, const QString& key, int& value, int minimum, int maximum, int def);
    void ExchangeBool(bool fGet, const QString& key, bool& value, bool def);

private:
    QVariantHash m_values;
};

#pragma once

class CCmnSettingsExchanger;

// The application's own system settings, one global instance for the whole run
// (settings group "systemsettings"). Loading the group and SetGlobal pass the accent
// option on to CmnRegIndexFoldAccents, which each document reads when it is
// created, so a change reaches the documents opened afterwards and takes full
// effect only after a restart.
class CSystemSettings
{
public:
    // The global instance: created by main before the settings are read, destroyed
    // after they are written; null outside that span.
    static void Create();
    static void Destroy();
    static const CSystemSettings* Global();
    static void SetGlobal(const CSystemSettings& value);

    static void Defaults(CSystemSettings& out);
    // The global instance against the defaults.
    static void Exchange(CCmnSettingsExchanger& exchanger);
    void ExchangeValues(CCmnSettingsExchanger& exchanger, const CSystemSettings& defaults);

    bool operator==(const CSystemSettings& other) const { return foldAccentsInIndexes == other.foldAccentsInIndexes; }
    bool operator!=(const CSystemSettings& other) const { return !(*this == other); }

    // The name indexes ignore accents ("Ignore accents within index").
    bool foldAccentsInIndexes = true;
};

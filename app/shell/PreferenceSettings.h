#pragma once

class CCmnSettingsExchanger;
class QDataStream;

// The application's preference settings: no values of their own yet, kept for a
// settings group ("preferencesettings", which stays empty) and a stream record of
// their own. One global instance for the whole run.
class CPreferenceSettings
{
public:
    static void Create();
    static void Destroy();
    static const CPreferenceSettings* Global();
    static void SetGlobal(const CPreferenceSettings& value);

    // Reads and writes nothing.
    static void Exchange(CCmnSettingsExchanger& exchanger);

    // The record: tag -126, version 0, and a flag byte, written as 0. A record whose
    // flag is set carries analysis parameters, which are read and dropped.
    void Save(QDataStream& stream) const;
    // False for another tag or version (the stream status untouched), or when the
    // record cannot be read.
    bool Load(QDataStream& stream);

    bool operator==(const CPreferenceSettings&) const { return true; }
    bool operator!=(const CPreferenceSettings&) const { return false; }
};

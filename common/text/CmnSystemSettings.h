#pragma once

#include <QMap>
#include <QString>

class CCmnSettingsExchanger;

// The application-wide settings the common library needs itself: the user's
// date-entry pattern, the answers of questions the user has silenced, the
// measurement unit, the first-run flag and texts that widgets remember between
// runs. One global instance, created by main after start-up publication, loaded
// from "cmnsystemsettings" first of all groups and saved there at exit.
class CCmnSystemSettings
{
public:
    // The pattern of the system locale (CmnDefaultDateEntryPattern) and its unit.
    CCmnSystemSettings();
    ~CCmnSystemSettings();

    static void Create();
    static void Destroy();
    static const CCmnSystemSettings* Get();
    static CCmnSystemSettings* GetWritable();
    // Copies every field into the global (the preferences dialog's apply).
    static void SetGlobal(const CCmnSystemSettings& settings);

    // Loads or saves every field; defaults supplies the load defaults.
    void ExchangeValues(CCmnSettingsExchanger& exchanger, const CCmnSystemSettings& defaults);
    // The group routine: on save it first clears the global's first-run flag.
    static void Exchange(CCmnSettingsExchanger& exchanger);

    const QString& DateEntryPattern() const { return m_dateEntryPattern; }
    void SetDateEntryPattern(const QString& pattern) { m_dateEntryPattern = pattern; }
    // Message id -> the standard button to use without asking.
    const QMap<int, int>& DontAskAgainResults() const { return m_dontAskAgainResults; }
    QMap<int, int>& DontAskAgainResults() { return m_dontAskAgainResults; }
    // An ECmnMeasurementUnit: 0 inches, 1 centimetres, 2 millimetres.
    int MeasurementUnit() const { return m_measurementUnit; }
    void SetMeasurementUnit(int unit) { m_measurementUnit = unit; }
    bool IsFirstRun() const { return m_firstRun; }
    void SetFirstRun(bool firstRun) { m_firstRun = firstRun; }
    // Name -> text, such as "CmnLastPicFolder". Names must not contain ",".
    const QMap<QString, QString>& NamedStrings() const { return m_namedStrings; }
    QMap<QString, QString>& NamedStrings() { return m_namedStrings; }

private:
    QString m_dateEntryPattern;
    QMap<int, int> m_dontAskAgainResults;
    int m_measurementUnit;
    bool m_firstRun = true;
    QMap<QString, QString> m_namedStrings;
};

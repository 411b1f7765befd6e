/*
 * Keeps one global settings instance behind static accessors, and moves its fields to and from the
 * settings store through an exchanger that both loads and saves. Create must run before Get,
 * GetWritable, SetGlobal or Exchange can do anything: until then Get returns null and the others
 * return at once. For the store, the answers map is flattened into one string, and the named
 * strings use one key for the list of names plus one key per name.
 */
#include "common/text/CmnSystemSettings.h"

#include <QStringList>

#include "common/text/CmnAppStartup.h"
#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnString.h"

namespace
{
CCmnSystemSettings* g_systemSettings = nullptr;

// Example: {3: 1, 7: 2} gives "3,1;7,2", with keys in ascending order as QMap iterates them; an
// empty map gives an empty text.
QString AnswersToText(const QMap<int, int>& answers)
{
    QStringList pieces;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        pieces.append(CmnIntToString(it.key()) + QLatin1Char(',') + CmnIntToString(it.value()));
    return pieces.join(QLatin1Char(';'));
}

// "id,answer" pieces joined with ";". Malformed pieces are skipped; a part that is
// not a number (or is beyond the int range) reads as 0.
QMap<int, int> AnswersFromText(const QString& text)
{
    // An empty text splits into one empty piece with one part, so it yields an empty map; when an
    // id is repeated, the value from its last piece is kept.
    QMap<int, int> answers;
    for (const QString& piece : text.split(QLatin1Char(';')))
    {
        const QStringList parts = piece.split(QLatin1Char(','));
        if (parts.size() == 2)
            answers.insert(parts.at(0).toInt(), parts.at(1).toInt());
    }
    return answers;
}
}

// A metric system locale starts with unit 1 (centimetres); any other starts with 0 (inches).
CCmnSystemSettings::CCmnSystemSettings()
    : m_dateEntryPattern(CmnDefaultDateEntryPattern()),
      m_measurementUnit(CmnSystemLocale().measurementSystem() == QLocale::MetricSystem ? 1 : 0)
{
}

CCmnSystemSettings::~CCmnSystemSettings() = default;

void CCmnSystemSettings::Create()
{
    if (!g_systemSettings)
        g_systemSettings = new CCmnSystemSettings();
}

void CCmnSystemSettings::Destroy()
{
    delete g_systemSettings;
    g_systemSettings = nullptr;
}

const CCmnSystemSettings* CCmnSystemSettings::Get()
{
    return g_systemSettings;
}

CCmnSystemSettings* CCmnSystemSettings::GetWritable()
{
    return g_systemSettings;
}

void CCmnSystemSettings::SetGlobal(const CCmnSystemSettings& settings)
{
    if (g_systemSettings)
        *g_systemSettings = settings;
}

void CCmnSystemSettings::ExchangeValues(CCmnSettingsExchanger& exchanger, const CCmnSystemSettings& defaults)
{
    exchanger.ExchangeString(QStringLiteral("inputdateformat"), m_dateEntryPattern, defaults.m_dateEntryPattern, true);
    exchanger.ExchangeInt(QStringLiteral("measurementunits"), m_measurementUnit, defaults.m_measurementUnit);

    // On save the map is turned into text first. On load the text starts empty, is filled from the
    // store (it stays empty when the key is absent) and is then parsed back into the map.
    QString answers = exchanger.fSave ? AnswersToText(m_dontAskAgainResults) : QString();
    exchanger.ExchangeString(QStringLiteral("dontaskagainresults"), answers, QString());
    if (!exchanger.fSave)
        m_dontAskAgainResults = AnswersFromText(answers);

    exchanger.ExchangeBool(QStringLiteral("firsttimerun"), m_firstRun, defaults.m_firstRun);

    // The name list is exchanged first so that loading knows which "string_" keys to read. Each
    // text is kept under "string_" followed by its name.
    QString names = exchanger.fSave ? QStringList(m_namedStrings.keys()).join(QLatin1Char(',')) : QString();
    exchanger.ExchangeString(QStringLiteral("strings"), names, QString());
    for (const QString& name : names.split(QLatin1Char(',')))
    {
        // An empty list of names splits into one empty name, which is no entry.
        if (name.isEmpty())
            continue;
        QString text = exchanger.fSave ? m_namedStrings.value(name) : QString();
        exchanger.ExchangeString(QStringLiteral("string_") + name, text, QString());
        if (!exchanger.fSave)
            m_namedStrings.insert(name, text);
    }
}

void CCmnSystemSettings::Exchange(CCmnSettingsExchanger& exchanger)
{
    if (!g_systemSettings)
        return;
    // The flag is cleared before writing, so the stored value is false after the first save and
    // the next load sees no first run.
    if (exchanger.fSave)
        g_systemSettings->m_firstRun = false;
    // A freshly built instance supplies the locale's pattern and unit as the load defaults.
    g_systemSettings->ExchangeValues(exchanger, CCmnSystemSettings());
}

/*
 * Holds the single global preference object and its stream record. Create makes the instance only
 * once, and Destroy deletes it and resets the pointer, so Global returns null again. Save writes a
 * tag, a version and a zero flag byte, which Load reads back and checks in the same order.
 */
#include "app/shell/PreferenceSettings.h"

#include <QDataStream>

#include "breeding/analysis/BioPedigreeAnalysisParams.h"

namespace
{
CPreferenceSettings* g_preferenceSettings = nullptr;

constexpr qint8 kTag = -126;
constexpr qint8 kVersion = 0;
}

void CPreferenceSettings::Create()
{
    if (!g_preferenceSettings)
        g_preferenceSettings = new CPreferenceSettings;
}

void CPreferenceSettings::Destroy()
{
    delete g_preferenceSettings;
    g_preferenceSettings = nullptr;
}

const CPreferenceSettings* CPreferenceSettings::Global()
{
    return g_preferenceSettings;
}

void CPreferenceSettings::SetGlobal(const CPreferenceSettings&)
{
}

void CPreferenceSettings::Exchange(CCmnSettingsExchanger&)
{
}

void CPreferenceSettings::Save(QDataStream& stream) const
{
    stream << kTag << kVersion << qint8(0);
}

bool CPreferenceSettings::Load(QDataStream& stream)
{
    qint8 tag = 0;
    stream >> tag;
    if (tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (version != kVersion)
        return false;
    qint8 hasAnalysisParams = 0;
    stream >> hasAnalysisParams;
    if (hasAnalysisParams != 0) {
        // Analysis parameters are no longer kept here; they are read past and dropped.
        CBioPedigreeAnalysisParams dropped;
        if (!dropped.Read(stream))
            return false;
    }
    // Also false when the stream ran out partway, because a short read leaves the status other
    // than Ok even if every check above passed.
    return stream.status() == QDataStream::Ok;
}

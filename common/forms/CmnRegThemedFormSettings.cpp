/*
 * Register form settings with no data of their own: copying, comparing, saving and loading all go
 * to the base settings.
 */
#include "common/forms/CmnRegThemedFormSettings.h"

CCmnRegThemedFormSettings::CCmnRegThemedFormSettings(bool fRowsSideBySide, double headerFraction,
                                                     double footerFraction)
    : CCmnThemedFormSettings(fRowsSideBySide, headerFraction, footerFraction)
{
}

CCmnRegThemedFormSettings::~CCmnRegThemedFormSettings() = default;

CCmnRegThemedFormSettings& CCmnRegThemedFormSettings::operator=(const CCmnRegThemedFormSettings& other)
{
    CCmnThemedFormSettings::operator=(other);
    return *this;
}

bool CCmnRegThemedFormSettings::operator==(const CCmnRegThemedFormSettings& other) const
{
    return CCmnThemedFormSettings::operator==(other);
}

void CCmnRegThemedFormSettings::Save(QDataStream& stream) const
{
    CCmnThemedFormSettings::Save(stream);
}

bool CCmnRegThemedFormSettings::Load(QDataStream& stream)
{
    if (!CCmnThemedFormSettings::Load(stream))
        return false;
    // Fails when the base part fails; otherwise reports whether the stream is still in the Ok
    // state after loading.
    return stream.status() == QDataStream::Ok;
}

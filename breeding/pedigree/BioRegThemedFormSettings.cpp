/*
 * Adds a version-checked record to the common base settings; this level holds no fields, so
 * equality and assignment defer to the base. Save writes the base record, then the tag and version
 * bytes. Load reads them back in the same order and fails as soon as the base, the tag or the
 * version does not match.
 */
#include "breeding/pedigree/BioRegThemedFormSettings.h"

namespace
{
constexpr qint8 kTag = 103;
constexpr qint8 kVersion = 0;
} // namespace

CBioRegThemedFormSettings::CBioRegThemedFormSettings(bool fRowsSideBySide, double headerFraction,
                                                     double footerFraction)
    : CCmnRegThemedFormSettings(fRowsSideBySide, headerFraction, footerFraction)
{
}

CBioRegThemedFormSettings::~CBioRegThemedFormSettings() = default;

CBioRegThemedFormSettings& CBioRegThemedFormSettings::operator=(const CBioRegThemedFormSettings& other)
{
    CCmnRegThemedFormSettings::operator=(other);
    return *this;
}

bool CBioRegThemedFormSettings::operator==(const CBioRegThemedFormSettings& other) const
{
    return CCmnRegThemedFormSettings::operator==(other);
}

void CBioRegThemedFormSettings::Save(QDataStream& stream) const
{
    CCmnRegThemedFormSettings::Save(stream);
    stream << kTag << kVersion;
}

bool CBioRegThemedFormSettings::Load(QDataStream& stream)
{
    if (!CCmnRegThemedFormSettings::Load(stream))
        return false;
    qint8 tag = 0;
    stream >> tag;
    // The tag is checked before the version is read, so a foreign record stops the load without
    // consuming more bytes.
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;
    return stream.status() == QDataStream::Ok;
}

/*
 * Stores and restores the pedigree chart's choices: Save and Load handle the base record first,
 * then this class's tagged block. ToByteArray, FromByteArray and the stream operators all go
 * through Save and Load, so bytes written by ToByteArray read back through FromByteArray.
 */
#include "breeding/pedigree/BioRegPedigreeSettings.h"

#include <QStringList>

#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 kTag = 102;
constexpr quint8 kVersion = 1;
} // namespace

CBioRegPedigreeSettings::CBioRegPedigreeSettings()
    : CBioRegThemedFormWithAncestryPanelsSettings(true, 0.38, 0.07)
{
    fShowLeftHeaderOrnament = true;
    landscape = 1;
}

CBioRegPedigreeSettings::~CBioRegPedigreeSettings() = default;

// Copies the base settings and the three box flags, nothing else of this class.
CBioRegPedigreeSettings& CBioRegPedigreeSettings::operator=(const CBioRegPedigreeSettings& other)
{
    CBioRegThemedFormWithAncestryPanelsSettings::operator=(other);
    fHasTitle = other.fHasTitle;
    fHasDetails = other.fHasDetails;
    fHasPhoto = other.fHasPhoto;
    return *this;
}

bool CBioRegPedigreeSettings::operator==(const CBioRegPedigreeSettings& other) const
{
    return CBioRegThemedFormWithAncestryPanelsSettings::operator==(other) && fHasTitle == other.fHasTitle
           && fHasDetails == other.fHasDetails && fHasPhoto == other.fHasPhoto;
}

QString CBioRegPedigreeSettings::HeaderOrnamentBoxNames(const CCmnThemedFormBoxNames& names) const
{
    QStringList parts;
    const QString ornaments = CBioRegThemedFormWithAncestryPanelsSettings::HeaderOrnamentBoxNames(names);
    // An empty base list is skipped so the key never starts with ";"; with no ornaments and only
    // the title shown the key is just "CBioRegRecordAnipedFormconf-Title".
    if (!ornaments.isEmpty())
        parts.append(ornaments);
    if (fHasTitle)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Title"));
    if (fHasDetails)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Details"));
    if (fHasPhoto)
        parts.append(QStringLiteral("CBioRegRecordAnipedFormconf-Subjectpic"));
    return parts.join(QLatin1Char(';'));
}

void CBioRegPedigreeSettings::Save(QDataStream& stream) const
{
    CBioRegThemedFormWithAncestryPanelsSettings::Save(stream);
    // Each flag after the title is written as a 1 marker followed by its value, the layout Load
    // expects.
    stream << kTag << qint8(kVersion) << qint8(fHasTitle ? 1 : 0) << qint8(1) << qint8(fHasPhoto ? 1 : 0)
           << qint8(1) << qint8(fHasDetails ? 1 : 0);
}

bool CBioRegPedigreeSettings::Load(QDataStream& stream)
{
    if (!CBioRegThemedFormWithAncestryPanelsSettings::Load(stream))
        return false;
    qint8 tag = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    quint8 version = 0;
    stream >> version;
    // Older versions are accepted; only a version newer than this reader is refused.
    if (stream.status() != QDataStream::Ok || version > kVersion)
        return false;
    qint8 byte = 0;
    stream >> byte;
    fHasTitle = byte != 0;
    // Set before the marker is read so a zero marker leaves the photo shown.
    fHasPhoto = true;
    qint8 marker = 0;
    stream >> marker;
    if (marker != 0)
    {
        stream >> byte;
        fHasPhoto = byte != 0;
    }
    // Hidden by default, so a version-0 block or a zero marker gives no details box.
    fHasDetails = false;
    if (version >= 1)
    {
        marker = 0;
        stream >> marker;
        if (marker != 0)
        {
            stream >> byte;
            fHasDetails = byte != 0;
        }
    }
    // The reads after the version are not checked one by one; a stream that ends early fails here.
    return stream.status() == QDataStream::Ok;
}

QByteArray CBioRegPedigreeSettings::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CBioRegPedigreeSettings::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

QDataStream& operator<<(QDataStream& stream, const CBioRegPedigreeSettings& settings)
{
    settings.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CBioRegPedigreeSettings& settings)
{
    if (!settings.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

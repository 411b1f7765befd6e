/*
 * Writes and reads the general settings as a tagged, versioned binary record. ToByteArray and
 * FromByteArray run Save and Load over a byte array stream, and the stream operators call them
 * too.
 */
#include "app/document/DocumentGeneralSettings.h"

#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 kTag = -127;
constexpr qint8 kVersion = 0;
}

void CDocumentGeneralSettings::Save(QDataStream& stream) const
{
    // The flag is written as a whole qint32, 1 or 0, although Load reads only bit 0.
    stream << kTag << kVersion << qint32(fEmbedPhotos ? 1 : 0);
    nameDisplay.Save(stream);
}

bool CDocumentGeneralSettings::Load(QDataStream& stream)
{
    *this = CDocumentGeneralSettings();
    qint8 tag = 0;
    stream >> tag;
    // The tag is checked before the version. A stream holding other data therefore fails at its
    // first byte and leaves the defaults in place.
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;
    qint32 embed = 0;
    stream >> embed;
    // Only bit 0 counts: a stored 3 reads as true and a stored 2 as false.
    fEmbedPhotos = (embed & 1) != 0;
    stream >> nameDisplay;
    return stream.status() == QDataStream::Ok;
}

QByteArray CDocumentGeneralSettings::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CDocumentGeneralSettings::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

QDataStream& operator<<(QDataStream& stream, const CDocumentGeneralSettings& settings)
{
    settings.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CDocumentGeneralSettings& settings)
{
    if (!settings.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

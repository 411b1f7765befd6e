/*
 * Reads a theme collection of the older format in a fixed order: a tag and a version byte, the own
 * theme, the collection name and the current name, a counted list of named old themes, and a
 * trailing text. The stream status is checked along the way.
 */
#include "app/document/OldThemes.h"

#include "common/text/CmnStream.h"

namespace
{
constexpr qint8 kTag = 5;
constexpr qint8 kVersion = 0;
}

COldThemes::COldThemes()
    : name(QStringLiteral("Default"))
{
}

bool COldThemes::Load(QDataStream& stream)
{
    *this = COldThemes();
    qint8 tag = 0;
    stream >> tag;
    if (stream.status() != QDataStream::Ok || tag != kTag)
        return false;
    qint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != kVersion)
        return false;
    if (!ownTheme.Load(stream))
        return false;
    stream >> name >> currentName;
    quint32 count = 0;
    stream >> count;
    // The count comes from the file, so the loop also stops as soon as the stream fails rather
    // than trusting the count.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
    {
        QString themeName;
        stream >> themeName;
        if (stream.status() != QDataStream::Ok)
            break;
        COldTheme theme;
        if (!theme.Load(stream))
        {
            stream.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        namedThemes.insert(themeName, theme);
    }
    stream >> furtherText;
    return stream.status() == QDataStream::Ok;
}

bool COldThemes::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

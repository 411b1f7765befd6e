/*
 * Saves, loads and compares a data file's themes: the own theme, a name, the current name, the
 * named themes and a further text. Current and SetCurrent resolve the current name against the
 * named themes and fall back to the own theme. Load resets first and then reads the parts in the
 * order Save writes them.
 */
#include "common/forms/themes/CmnThemes.h"

#include <QStringList>

#include <algorithm>

#include "common/text/CmnStream.h"

namespace
{
// Outer record tag, checked first by Load.
constexpr qint8 kTag = 5;
// The only version Load accepts.
constexpr qint8 kVersion = 0;
}

CCmnThemes::CCmnThemes()
    : name(QStringLiteral("Default"))
{
}

// Assigning a default-constructed object clears every member, including the named themes and the
// further text.
void CCmnThemes::Reset()
{
    *this = CCmnThemes();
}

const CCmnTheme& CCmnThemes::Current() const
{
    // An empty current name, or one no longer among the named themes, resolves to the own theme.
    if (!currentName.isEmpty())
    {
        const auto it = namedThemes.constFind(currentName);
        if (it != namedThemes.constEnd())
            return it.value();
    }
    return ownTheme;
}

void CCmnThemes::SetCurrent(const CCmnTheme& theme)
{
    if (!currentName.isEmpty())
    {
        const auto it = namedThemes.find(currentName);
        if (it != namedThemes.end())
        {
            // The named theme is replaced in place, and the own theme is left untouched.
            it.value() = theme;
            return;
        }
    }
    ownTheme = theme;
}

void CCmnThemes::SetCurrentName(const QString& newName)
{
    // Only names present now are kept, so an unknown or empty name makes the own theme current.
    if (!newName.isEmpty() && namedThemes.contains(newName))
        currentName = newName;
    else
        currentName = QString();
}

void CCmnThemes::Save(QDataStream& stream) const
{
    stream << kTag << kVersion;
    ownTheme.Save(stream);
    stream << name << currentName;
    QStringList names = namedThemes.keys();
    // QHash order varies, so names are sorted to keep the output stable.
    std::sort(names.begin(), names.end());
    stream << quint32(names.size());
    for (const QString& themeName : qAsConst(names))
    {
        stream << themeName;
        namedThemes.value(themeName).Save(stream);
    }
    stream << furtherText;
}

bool CCmnThemes::Load(QDataStream& stream)
{
    // Parts read before a failure stay in the object; the rest keep their reset values.
    Reset();
    qint8 tag = 0;
    stream >> tag;
    // A wrong tag returns false without marking the stream; operator>> marks it instead.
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
    // Each entry takes bytes of the stream, so the count only limits the loop.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
    {
        QString themeName;
        CCmnTheme theme;
        stream >> themeName;
        if (stream.status() != QDataStream::Ok)
            break;
        if (!theme.Load(stream))
        {
            // Marking the stream stops the loop and makes the final status check return false.
            stream.setStatus(QDataStream::ReadCorruptData);
            break;
        }
        // insert overwrites, so a repeated name keeps its last theme.
        namedThemes.insert(themeName, theme);
    }
    // The result is false if any read above or this one failed.
    stream >> furtherText;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnThemes::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CCmnThemes::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

bool CCmnThemes::operator==(const CCmnThemes& other) const
{
    if (name != other.name || currentName != other.currentName || furtherText != other.furtherText
        || namedThemes.size() != other.namedThemes.size() || ownTheme != other.ownTheme)
        return false;
    for (auto it = namedThemes.constBegin(); it != namedThemes.constEnd(); ++it)
    {
        // Hash order differs between objects, so every key is looked up in the other map.
        const auto found = other.namedThemes.constFind(it.key());
        if (found == other.namedThemes.constEnd() || found.value() != it.value())
            return false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& stream, const CCmnThemes& themes)
{
    themes.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnThemes& themes)
{
    // Load's false, including a wrong tag that left the status Ok, becomes ReadCorruptData for
    // stream users.
    if (!themes.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

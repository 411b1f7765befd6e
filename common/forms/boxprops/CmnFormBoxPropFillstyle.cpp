/*
 * Serializes how a box is filled through the shared optional-value helpers with tag 25. Style 0
 * with full opacity is written as the empty form; anything else is written as a qint32 style
 * followed by a qint8 opacity. Load restores Defaults() through the helper before it reads the
 * fields.
 */
#include "common/forms/boxprops/CmnFormBoxPropFillstyle.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 25;
}

const CCmnFormBoxPropFillstyle& CCmnFormBoxPropFillstyle::Defaults()
{
    static const CCmnFormBoxPropFillstyle defaults;
    return defaults;
}

void CCmnFormBoxPropFillstyle::Save(QDataStream& stream) const
{
    // Style 0 with opacity 50 is not empty, so the opacity is kept even though nothing is filled.
    CmnSaveOptionalValue(stream, kTag, style == 0 && opacity == 100, [this](QDataStream& s) {
        s << qint32(style) << qint8(opacity);
    });
}

bool CCmnFormBoxPropFillstyle::Load(QDataStream& stream)
{
    return CmnLoadOptionalValue(stream, kTag, *this, Defaults(), [this](QDataStream& s) {
        qint32 readStyle = 0;
        qint8 readOpacity = 0;
        s >> readStyle >> readOpacity;
        style = readStyle;
        // The cast back through quint8 returns any saved value from 0 to 255 unchanged; a percent
        // needs only 0 to 100.
        opacity = static_cast<quint8>(readOpacity);
    });
}

QByteArray CCmnFormBoxPropFillstyle::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropFillstyle::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropFillstyle::operator==(const CCmnFormBoxPropFillstyle& other) const
{
    return style == other.style && opacity == other.opacity;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropFillstyle& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropFillstyle& value)
{
    return CmnReadRecord(stream, value);
}

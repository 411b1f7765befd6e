/*
 * Serializes a box's fill colour as a record: tag 46, version byte 0, then the colour in the
 * optional fill-colour form. Load resets the value to Defaults(), which is transparent, before it
 * checks the header. A refused record therefore leaves the transparent default behind.
 */
#include "common/forms/boxprops/CmnFormBoxPropFillcolor.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 46;
}

const CCmnFormBoxPropFillcolor& CCmnFormBoxPropFillcolor::Defaults()
{
    static const CCmnFormBoxPropFillcolor defaults;
    return defaults;
}

void CCmnFormBoxPropFillcolor::Save(QDataStream& stream) const
{
    // Writes the tag and the version byte; CmnLoadRecordHeader checks both on load.
    stream << kTag << qint8(0);
    CmnSaveOptionalFillColor(stream, color);
}

bool CCmnFormBoxPropFillcolor::Load(QDataStream& stream)
{
    *this = Defaults();
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalFillColor(stream, color);
}

QByteArray CCmnFormBoxPropFillcolor::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropFillcolor::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropFillcolor::operator==(const CCmnFormBoxPropFillcolor& other) const
{
    return color == other.color;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropFillcolor& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropFillcolor& value)
{
    return CmnReadRecord(stream, value);
}

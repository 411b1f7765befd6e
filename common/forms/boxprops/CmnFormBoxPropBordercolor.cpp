/*
 * Saves and loads a box's border colour as a tagged, versioned record that holds one optional
 * colour. The byte-array and stream-operator forms go through the shared record helpers.
 */
#include "common/forms/boxprops/CmnFormBoxPropBordercolor.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 45;
}

const CCmnFormBoxPropBordercolor& CCmnFormBoxPropBordercolor::Defaults()
{
    // A single static default, black, shared by every Load reset.
    static const CCmnFormBoxPropBordercolor defaults;
    return defaults;
}

void CCmnFormBoxPropBordercolor::Save(QDataStream& stream) const
{
    // Tag 45 and version 0, followed by the colour.
    stream << kTag << qint8(0);
    CmnSaveOptionalColor(stream, color);
}

bool CCmnFormBoxPropBordercolor::Load(QDataStream& stream)
{
    *this = Defaults();
    // The reset above comes first, so a bad header or colour leaves the value black rather than
    // half-read.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalColor(stream, color);
}

QByteArray CCmnFormBoxPropBordercolor::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropBordercolor::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropBordercolor::operator==(const CCmnFormBoxPropBordercolor& other) const
{
    // Colour is the only field, so equality is colour equality.
    return color == other.color;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropBordercolor& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropBordercolor& value)
{
    return CmnReadRecord(stream, value);
}

/*
 * Stores a box's margins as one record. Save writes the tag, version 0 and then the four sides in
 * the shared optional-sides form. Load first resets to the defaults, so a wrong header leaves the
 * defaults in place, and then reads the sides. The byte-array and stream forms go through the
 * shared record helpers.
 */
#include "common/forms/boxprops/CmnFormBoxPropMargins.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 43;
}

const CCmnFormBoxPropMargins& CCmnFormBoxPropMargins::Defaults()
{
    static const CCmnFormBoxPropMargins defaults;
    return defaults;
}

void CCmnFormBoxPropMargins::Save(QDataStream& stream) const
{
    // Version 0 is the only version CmnLoadRecordHeader accepts.
    stream << kTag << qint8(0);
    CmnSaveOptionalSides(stream, left, top, right, bottom);
}

bool CCmnFormBoxPropMargins::Load(QDataStream& stream)
{
    *this = Defaults();
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalSides(stream, left, top, right, bottom);
}

QByteArray CCmnFormBoxPropMargins::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropMargins::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropMargins::operator==(const CCmnFormBoxPropMargins& other) const
{
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropMargins& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropMargins& value)
{
    return CmnReadRecord(stream, value);
}

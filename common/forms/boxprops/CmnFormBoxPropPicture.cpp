/*
 * Stores a box's picture as a record made of the tag, version 0 and the picture's own form. Load
 * clears the picture first, so a wrong header leaves it empty.
 */
#include "common/forms/boxprops/CmnFormBoxPropPicture.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 52;
}

void CCmnFormBoxPropPicture::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0) << picture;
}

bool CCmnFormBoxPropPicture::Load(QDataStream& stream)
{
    picture = CCmnPicture();
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    stream >> picture;
    // A failure while reading the picture itself shows only in the stream's status.
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnFormBoxPropPicture::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropPicture::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPicture& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPicture& value)
{
    return CmnReadRecord(stream, value);
}

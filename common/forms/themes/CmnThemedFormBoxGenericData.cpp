/*
 * Reads and writes a box's default picture and text as one tagged record, also through byte arrays
 * and stream operators.
 */
#include "common/forms/themes/CmnThemedFormBoxGenericData.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 35;
}

void CCmnThemedFormBoxGenericData::Save(QDataStream& stream) const
{
    // Version 0 is written after the tag; Load's header check expects both.
    stream << kTag << qint8(0) << picture << text;
}

bool CCmnThemedFormBoxGenericData::Load(QDataStream& stream)
{
    *this = CCmnThemedFormBoxGenericData();
    // The object was reset just above, so a wrong tag or version leaves default picture and text.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    stream >> picture;
    // The text is read only while the stream is still good after the picture.
    if (stream.status() == QDataStream::Ok)
        stream >> text;
    return stream.status() == QDataStream::Ok;
}

QByteArray CCmnThemedFormBoxGenericData::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnThemedFormBoxGenericData::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormBoxGenericData& data)
{
    return CmnWriteRecord(stream, data);
}

QDataStream& operator>>(QDataStream& stream, CCmnThemedFormBoxGenericData& data)
{
    return CmnReadRecord(stream, data);
}

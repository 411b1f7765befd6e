/*
 * Stores a box's extra font scale as a record: tag 49 and version 0, then the number in the
 * optional-value form 19/20. A scale of 0, the default, is written as the empty form.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextscale.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 49;
}

const CCmnFormBoxPropTextscale& CCmnFormBoxPropTextscale::Defaults()
{
    static const CCmnFormBoxPropTextscale defaults;
    return defaults;
}

void CCmnFormBoxPropTextscale::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0);
    // Only a scale of exactly 0 is written as the empty form. Any other value, however small, is
    // written with its payload.
    CmnSaveOptionalNumber(stream, scale);
}

bool CCmnFormBoxPropTextscale::Load(QDataStream& stream)
{
    *this = Defaults();
    // The scale is already reset to 0, so a refused header leaves the default.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalNumber(stream, scale);
}

QByteArray CCmnFormBoxPropTextscale::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropTextscale::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropTextscale::operator==(const CCmnFormBoxPropTextscale& other) const
{
    // The doubles are compared exactly, with no tolerance.
    return scale == other.scale;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextscale& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextscale& value)
{
    return CmnReadRecord(stream, value);
}

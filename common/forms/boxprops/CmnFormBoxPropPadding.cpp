/*
 * Stores a box's padding as one record, in the same form as the margins record but under its own
 * tag. Save writes the tag, version 0 and the four sides. Load resets to the defaults, checks the
 * header and then reads the sides. A preset gives the usual padding.
 */
#include "common/forms/boxprops/CmnFormBoxPropPadding.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 44;
}

const CCmnFormBoxPropPadding& CCmnFormBoxPropPadding::Defaults()
{
    static const CCmnFormBoxPropPadding defaults;
    return defaults;
}

const CCmnFormBoxPropPadding& CCmnFormBoxPropPadding::Preset_StdAllRound()
{
    static const CCmnFormBoxPropPadding preset = [] {
        CCmnFormBoxPropPadding padding;
        // The lambda builds the preset once, on the first call, and all four sides get the same
        // length.
        padding.left = padding.top = padding.right = padding.bottom = CCmnMetricLength(0.1);
        return padding;
    }();
    return preset;
}

void CCmnFormBoxPropPadding::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0);
    CmnSaveOptionalSides(stream, left, top, right, bottom);
}

bool CCmnFormBoxPropPadding::Load(QDataStream& stream)
{
    *this = Defaults();
    // A wrong header returns false with the padding still at its defaults.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalSides(stream, left, top, right, bottom);
}

QByteArray CCmnFormBoxPropPadding::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropPadding::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropPadding::operator==(const CCmnFormBoxPropPadding& other) const
{
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPadding& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPadding& value)
{
    return CmnReadRecord(stream, value);
}

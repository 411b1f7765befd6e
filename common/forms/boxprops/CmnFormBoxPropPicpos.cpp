/*
 * Stores where a box's photo goes in the optional-value form. Save hands the shared helper a test
 * for the default state and a writer of the four fields. Load hands it the defaults and a reader.
 * The helpers then choose between the empty form and the full form.
 */
#include "common/forms/boxprops/CmnFormBoxPropPicpos.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 29;
}

const CCmnFormBoxPropPicpos& CCmnFormBoxPropPicpos::Defaults()
{
    static const CCmnFormBoxPropPicpos defaults;
    return defaults;
}

void CCmnFormBoxPropPicpos::Save(QDataStream& stream) const
{
    // The gap is tested by its value alone, so a zero gap in any unit counts as the default.
    CmnSaveOptionalValue(stream, kTag, mode == 0 && alignment == 0 && scaling == 100 && gap.value == 0.0, [this](QDataStream& s) {
        s << qint8(mode) << qint8(alignment) << qint8(scaling) << gap;
    });
}

bool CCmnFormBoxPropPicpos::Load(QDataStream& stream)
{
    return CmnLoadOptionalValue(stream, kTag, *this, Defaults(), [this](QDataStream& s) {
        // Each byte passes through quint8 on its way to int, so a read byte of -1 becomes 255
        // rather than a negative mode, alignment or scaling. A scaling of 100 fits in a qint8 and
        // reads back as 100.
        qint8 readMode = 0;
        qint8 readAlignment = 0;
        qint8 readScaling = 0;
        s >> readMode >> readAlignment >> readScaling >> gap;
        mode = static_cast<quint8>(readMode);
        alignment = static_cast<quint8>(readAlignment);
        scaling = static_cast<quint8>(readScaling);
    });
}

QByteArray CCmnFormBoxPropPicpos::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropPicpos::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropPicpos::operator==(const CCmnFormBoxPropPicpos& other) const
{
    return mode == other.mode && alignment == other.alignment && scaling == other.scaling && gap == other.gap;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPicpos& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPicpos& value)
{
    return CmnReadRecord(stream, value);
}

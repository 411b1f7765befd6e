/*
 * Stores a box's text colour as a record: tag 50 and version 0, then the colour in the shared
 * optional-value form. Black, the default, is written as the empty form. Load and the byte-array
 * and stream-operator forms all end in the same header and colour readers.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextcolor.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 50;
}

const CCmnFormBoxPropTextcolor& CCmnFormBoxPropTextcolor::Defaults()
{
    static const CCmnFormBoxPropTextcolor defaults;
    return defaults;
}

void CCmnFormBoxPropTextcolor::Save(QDataStream& stream) const
{
    // The record header comes before the optional colour, so a reader checks tag 50 and the
    // version before it looks at tags 17/18.
    stream << kTag << qint8(0);
    CmnSaveOptionalColor(stream, color);
}

bool CCmnFormBoxPropTextcolor::Load(QDataStream& stream)
{
    *this = Defaults();
    // The colour has already been reset to black, so a refused header leaves the default.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    // Returns false when the colour's optional-value form cannot be read.
    return CmnLoadOptionalColor(stream, color);
}

QByteArray CCmnFormBoxPropTextcolor::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropTextcolor::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropTextcolor::operator==(const CCmnFormBoxPropTextcolor& other) const
{
    return color == other.color;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextcolor& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextcolor& value)
{
    return CmnReadRecord(stream, value);
}

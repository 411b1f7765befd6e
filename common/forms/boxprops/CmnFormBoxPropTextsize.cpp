#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 48;
}

const CCmnFormBoxPropTextsize& CCmnFormBoxPropTextsize::Defaults()
{
    static const CCmnFormBoxPropTextsize defaults;
    return defaults;
}

void CCmnFormBoxPropTextsize::Save(QDataStream& stream) const
{
    stream << kTag << qint8(0);
    CmnSaveOptionalFontText(stream, fontText);
}

bool CCmnFormBoxPropTextsize::Load(QDataStream& stream)
{
    *this = Defaults();
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalFontText(stream, fontText);
}

QByteArray CCmnFormBoxPropTextsize::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropTextsize::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropTextsize::operator==(const CCmnFormBoxPropTextsize& other) const
{
    return fontText == other.fontText;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextsize& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextsize& value)
{
    return CmnReadRecord(stream, value);
}

/*
 * Stores the face and style font text of a box as a record: tag 47 and version 0, then the text in
 * the shared optional-value form 15/16. An empty text, the default, is written as the empty form
 * and comes back as a null text.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextface.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 47;
}

const CCmnFormBoxPropTextface& CCmnFormBoxPropTextface::Defaults()
{
    static const CCmnFormBoxPropTextface defaults;
    return defaults;
}

void CCmnFormBoxPropTextface::Save(QDataStream& stream) const
{
    // The header comes first, then the font text in its own optional-value form.
    stream << kTag << qint8(0);
    CmnSaveOptionalFontText(stream, fontText);
}

bool CCmnFormBoxPropTextface::Load(QDataStream& stream)
{
    *this = Defaults();
    // fontText is already back to the default null text, so a wrong tag or version leaves no
    // earlier value behind.
    if (!CmnLoadRecordHeader(stream, kTag))
        return false;
    return CmnLoadOptionalFontText(stream, fontText);
}

QByteArray CCmnFormBoxPropTextface::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropTextface::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropTextface::operator==(const CCmnFormBoxPropTextface& other) const
{
    // QString treats a null text and an empty text as equal, which matches how an empty text is
    // saved and read back as null.
    return fontText == other.fontText;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextface& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextface& value)
{
    return CmnReadRecord(stream, value);
}

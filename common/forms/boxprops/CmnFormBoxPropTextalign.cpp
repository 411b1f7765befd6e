/*
 * Stores a box's text alignment in the shared optional-value form with tags 27/28, and compares
 * alignments. Both fields 0 is also the default, and it is saved as the bare empty form. Any other
 * alignment gets the header that starts with tag 28, followed by two signed bytes.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextalign.h"

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 27;
}

const CCmnFormBoxPropTextalign& CCmnFormBoxPropTextalign::Defaults()
{
    static const CCmnFormBoxPropTextalign defaults;
    return defaults;
}

void CCmnFormBoxPropTextalign::Save(QDataStream& stream) const
{
    // The value counts as empty exactly when both fields are 0, which matches Defaults(), so
    // loading the empty form gives back an equal value.
    CmnSaveOptionalValue(stream, kTag, vertical == 0 && horizontal == 0, [this](QDataStream& s) {
        s << qint8(vertical) << qint8(horizontal);
    });
}

bool CCmnFormBoxPropTextalign::Load(QDataStream& stream)
{
    // CmnLoadOptionalValue sets *this to Defaults() before reading and again on any stream error,
    // so a failed load leaves 0, 0.
    return CmnLoadOptionalValue(stream, kTag, *this, Defaults(), [this](QDataStream& s) {
        qint8 readVertical = 0;
        qint8 readHorizontal = 0;
        s >> readVertical >> readHorizontal;
        // The cast through quint8 turns a stored negative byte back into 128..255. For example, a
        // field of 200 is saved as qint8 -56 and reads back as 200.
        vertical = static_cast<quint8>(readVertical);
        horizontal = static_cast<quint8>(readHorizontal);
    });
}

QByteArray CCmnFormBoxPropTextalign::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropTextalign::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropTextalign::operator==(const CCmnFormBoxPropTextalign& other) const
{
    return vertical == other.vertical && horizontal == other.horizontal;
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextalign& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextalign& value)
{
    return CmnReadRecord(stream, value);
}

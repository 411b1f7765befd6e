/*
 * Holds a box's font size as a font text, scales that size by a percentage, and reads and writes
 * it as a tagged stream record. Load resets the record to the defaults before reading, so a read
 * that fails leaves the default font text and not a stale one. The byte-array and stream operators
 * hand the whole record to shared record helpers.
 */
#include "common/forms/boxprops/CmnFormBoxPropTextsize.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"
#include "common/widgets/CmnFontDescription.h"

namespace
{
constexpr qint8 kTag = 48;
}

const CCmnFormBoxPropTextsize& CCmnFormBoxPropTextsize::Defaults()
{
    // A function-local static, built once on the first call; Load copies it to reset the record.
    static const CCmnFormBoxPropTextsize defaults;
    return defaults;
}

void CCmnFormBoxPropTextsize::ScaleByPercent(QString& fontText, int percent)
{
    CCmnFontDescription description(fontText);
    // Sizes come from files: keep the result within the int range.
    const double scaled = std::trunc(description.size * (percent / 100.0) + 0.5);
    const double largest = std::numeric_limits<int>::max();
    const double smallest = std::numeric_limits<int>::min();
    // The clamp is done in double before the cast, because converting a double outside the int
    // range to int is undefined behaviour.
    description.size = static_cast<int>(std::max(smallest, std::min(largest, scaled)));
    fontText = description.ToText();
}

void CCmnFormBoxPropTextsize::Save(QDataStream& stream) const
{
    // The tag and version 0 form the header that Load's record-header check expects.
    stream << kTag << qint8(0);
    CmnSaveOptionalFontText(stream, fontText);
}

// The reset below runs before the header check, so even a wrong tag leaves the default font text.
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

/*
 * Serializes a box frame through the shared optional-value helpers and derives the radius of its
 * corners. Save writes the empty form when roundness, style and thickness are all zero, and
 * otherwise writes the three fields behind tag 23. Load resets the frame to Defaults() through the
 * same helper and then reads the fields back in that order. The byte-array functions and the
 * stream operators only wrap these record calls.
 */
#include "common/forms/boxprops/CmnFormBoxPropBorderstyle.h"

#include <algorithm>

#include "common/forms/boxprops/CmnFormBoxPropStream.h"

namespace
{
constexpr qint8 kTag = 23;
}

const CCmnFormBoxPropBorderstyle& CCmnFormBoxPropBorderstyle::Defaults()
{
    static const CCmnFormBoxPropBorderstyle defaults;
    return defaults;
}

void CCmnFormBoxPropBorderstyle::Save(QDataStream& stream) const
{
    // The empty form needs every field at zero, so a nonzero thickness alone still writes the full
    // value.
    const bool fEmpty = roundness == 0 && style == 0 && thickness.value == 0.0;
    CmnSaveOptionalValue(stream, kTag, fEmpty, [this](QDataStream& s) {
        s << qint8(roundness) << qint32(style) << thickness;
    });
}

bool CCmnFormBoxPropBorderstyle::Load(QDataStream& stream)
{
    return CmnLoadOptionalValue(stream, kTag, *this, Defaults(), [this](QDataStream& s) {
        qint8 readRoundness = 0;
        qint32 readStyle = 0;
        s >> readRoundness >> readStyle >> thickness;
        // The byte is read signed and stored unsigned, so a saved 200 (written as -56) comes back
        // as 200.
        roundness = static_cast<quint8>(readRoundness);
        style = readStyle;
    });
}

QByteArray CCmnFormBoxPropBorderstyle::ToByteArray() const
{
    return CmnRecordToByteArray(*this);
}

bool CCmnFormBoxPropBorderstyle::FromByteArray(const QByteArray& bytes)
{
    return CmnRecordFromByteArray(*this, bytes);
}

bool CCmnFormBoxPropBorderstyle::operator==(const CCmnFormBoxPropBorderstyle& other) const
{
    return roundness == other.roundness && style == other.style && thickness == other.thickness;
}

QPair<double, double> CCmnFormBoxPropBorderstyle::CornerRadius(double width, double height,
                                                               double unitsPerInch) const
{
    double radius = 0.0;
    // Style 0 draws no frame, so the radius stays 0 whatever the roundness.
    if (style != 0)
    {
        // Each roundness takes a fraction of the shorter side, capped by a fraction of an inch:
        // roundness 2 on a 100 by 40 box at 96 units per inch gives min(40 * 0.2, 96 * 0.15) =
        // min(8, 14.4) = 8.
        const double shorter = std::min(width, height);
        switch (roundness)
        {
        case 1:
            radius = std::min(shorter * 0.1, unitsPerInch * 0.05);
            break;
        case 2:
            radius = std::min(shorter * 0.2, unitsPerInch * 0.15);
            break;
        case 3:
            radius = std::min(shorter * 0.25, unitsPerInch * 0.2);
            break;
        // Roundness 0 and any value outside 1 to 3 give square corners.
        default:
            break;
        }
    }
    return qMakePair(radius, radius);
}

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropBorderstyle& value)
{
    return CmnWriteRecord(stream, value);
}

QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropBorderstyle& value)
{
    return CmnReadRecord(stream, value);
}

/*
 * Holds a length as a value in a measurement unit, converts it between units by way of inches, and
 * writes or reads it as a tagged record on a QDataStream. The byte array and settings exchanger
 * paths reuse the same record.
 */
#include "common/widgets/CmnMetricLength.h"

#include "common/text/CmnSettingsExchanger.h"
#include "common/text/CmnStream.h"

namespace
{
// Written first in each record; Load rejects a record that starts with anything else.
constexpr qint8 kTag = 41;

// How many of the unit make an inch; a unit the program does not know counts as inches.
double UnitsPerInch(ECmnMeasurementUnit unit)
{
    switch (unit)
    {
    case ECmnMeasurementUnit::Centimeters:
        return 2.54;
    case ECmnMeasurementUnit::Millimeters:
        return 25.4;
    default:
        return 1.0;
    }
}
}

void CCmnMetricLength::Save(QDataStream& stream) const
{
    // Record layout: tag byte, unit as a signed byte, then the value as a double.
    stream << kTag << qint8(static_cast<int>(unit)) << value;
}

bool CCmnMetricLength::Load(QDataStream& stream)
{
    // Reset first, so a failed load leaves inches and 0 rather than a partly read length.
    unit = ECmnMeasurementUnit::Inches;
    value = 0.0;
    qint8 tag = 0;
    stream >> tag;
    if (tag != kTag)
        return false;
    qint8 unitByte = 0;
    double readValue = 0.0;
    stream >> unitByte;
    // The value is read through CmnReadFiniteNumber; when that fails, unit and value stay at the
    // reset defaults.
    if (!CmnReadFiniteNumber(stream, readValue))
        return false;
    // The unit byte goes through unsigned to avoid sign extension; it is not range-checked, and
    // UnitsPerInch counts unknown units as inches.
    unit = static_cast<ECmnMeasurementUnit>(static_cast<quint8>(unitByte));
    value = readValue;
    return true;
}

QByteArray CCmnMetricLength::ToByteArray() const
{
    QByteArray bytes;
    auto stream = CmnMakeByteArrayStream(&bytes, QIODevice::WriteOnly);
    Save(stream);
    return bytes;
}

bool CCmnMetricLength::FromByteArray(const QByteArray& bytes)
{
    auto stream = CmnMakeByteArrayStream(bytes);
    return Load(stream);
}

void CCmnMetricLength::Exchange(CCmnSettingsExchanger& exchanger, const CCmnMetricLength& defaults)
{
    if (exchanger.fSave)
    {
        QByteArray bytes = ToByteArray();
        exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
        return;
    }
    QByteArray bytes;
    exchanger.ExchangeByteArray(QString(), bytes, QByteArray());
    // A missing or unreadable record restores the given defaults.
    if (!FromByteArray(bytes))
        *this = defaults;
}

double CCmnMetricLength::SetUnit(ECmnMeasurementUnit newUnit)
{
    // For example, 5.08 centimetres to millimetres: 5.08 / 2.54 * 25.4 = 50.8.
    if (newUnit != unit)
        value = value / UnitsPerInch(unit) * UnitsPerInch(newUnit);
    unit = newUnit;
    return value;
}

double CCmnMetricLength::ToUnits(double unitsPerInch) const
{
    // unitsPerInch is the target scale: 2 cm at 72 per inch gives 2 * 72 / 2.54, about 56.7.
    return value * unitsPerInch / UnitsPerInch(unit);
}

double CCmnMetricLength::FromUnits(double units, double unitsPerInch)
{
    value = units * UnitsPerInch(unit) / unitsPerInch;
    return value;
}

CCmnMetricLength CCmnMetricLength::Scaled(double factor) const
{
    return CCmnMetricLength(value * factor, unit);
}

QDataStream& operator<<(QDataStream& stream, const CCmnMetricLength& length)
{
    length.Save(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnMetricLength& length)
{
    // A failed load marks the stream as corrupt, so the caller's status check sees it.
    if (!length.Load(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    return stream;
}

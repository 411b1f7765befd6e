/*
 * Converts lengths between inches, centimetres and millimetres by way of inches, rounds them to
 * each unit's step and names the units. ToInches and FromInches hold the only conversion factors,
 * and every converting function goes through them.
 */
#include "common/widgets/CmnLength.h"

#include <QCoreApplication>

namespace
{
double ToInches(ECmnMeasurementUnit unit, double value)
{
    switch (unit)
    {
    case ECmnMeasurementUnit::Millimeters:
        return value / 25.4;
    case ECmnMeasurementUnit::Centimeters:
        return value / 2.54;
    default:
        return value;
    }
}

double FromInches(ECmnMeasurementUnit unit, double inches)
{
    switch (unit)
    {
    case ECmnMeasurementUnit::Millimeters:
        return inches * 25.4;
    case ECmnMeasurementUnit::Centimeters:
        return inches * 2.54;
    default:
        return inches;
    }
}
}

QString CmnMeasurementUnitText(ECmnMeasurementUnit unit, bool fShort)
{
    switch (unit)
    {
    case ECmnMeasurementUnit::Inches:
        return fShort ? QStringLiteral("in") : QCoreApplication::translate("CmnLength", "Inches");
    case ECmnMeasurementUnit::Centimeters:
        return fShort ? QStringLiteral("cm") : QCoreApplication::translate("CmnLength", "Centimeters");
    case ECmnMeasurementUnit::Millimeters:
        return fShort ? QStringLiteral("mm") : QCoreApplication::translate("CmnLength", "Millimeters");
    }
    // Reached only for a unit value that none of the three cases names.
    return QStringLiteral("??");
}

double CmnConvertLength(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double value)
{
    if (from == to)
        return value;
    // Example: 10 mm to cm is 10 / 25.4 = 0.3937 in, times 2.54 = 1.0 cm, within floating-point
    // error.
    return FromInches(to, ToInches(from, value));
}

double CmnConvertLengthRounded(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double value)
{
    const double converted = from == to ? value : CmnConvertLength(from, to, value);
    // Factor 1 rounds to whole units for a unit the switch does not name.
    double factor = 1.0;
    switch (to)
    {
    case ECmnMeasurementUnit::Inches:
        factor = 1000.0;
        break;
    case ECmnMeasurementUnit::Centimeters:
        factor = 100.0;
        break;
    case ECmnMeasurementUnit::Millimeters:
        factor = 10.0;
        break;
    }
    // Adding 0.5 toward the value's sign before truncation rounds half away from zero: 0.25 mm
    // gives 2.5 + 0.5 = 3, so 0.3 mm; -0.25 mm gives -3, so -0.3 mm.
    const double scaled = converted * factor + (converted < 0 ? -0.5 : 0.5);
    // Truncated to a 32-bit integer; a length beyond that range is kept at its end.
    const qint32 whole = scaled >= 2147483647.0 ? 2147483647 : scaled <= -2147483648.0 ? qint32(-2147483647 - 1)
                                                                                        : qint32(scaled);
    // Dividing by the same factor gives back the unit, as in 3 / 10 = 0.3.
    return whole / factor;
}

double CmnScaleByLengthInInches(ECmnMeasurementUnit unit, double x, double length)
{
    return x * ToInches(unit, length);
}

double CmnDivideByLengthInInches(ECmnMeasurementUnit unit, double x, double length)
{
    // A zero length makes this a floating-point division by zero.
    return x / ToInches(unit, length);
}

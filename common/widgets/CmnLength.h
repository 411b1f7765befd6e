#pragma once

#include <QString>

#include "common/widgets/CmnMetricLength.h"

// Lengths in the user's units. A length is taken to inches by dividing it by 25.4
// for millimetres and by 2.54 for centimetres; any other unit number counts as
// inches.

// "Inches", "Centimeters", "Millimeters", or short "in", "cm", "mm"; "??" for any
// other unit.
QString CmnMeasurementUnitText(ECmnMeasurementUnit unit, bool fShort = false);
// Unchanged for equal units.
double CmnConvertLength(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double value);
// Converted, then rounded half away from zero to 1/1000 inch, 1/100 cm or 1/10 mm.
double CmnConvertLengthRounded(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double value);
// x times (or divided by) the length in inches.
double CmnScaleByLengthInInches(ECmnMeasurementUnit unit, double x, double length);
double CmnDivideByLengthInInches(ECmnMeasurementUnit unit, double x, double length);

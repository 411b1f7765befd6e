#pragma once

#include <QByteArray>
#include <QDataStream>

class CCmnSettingsExchanger;

// The units in which the user gives lengths. The numbers are stored in data files
// and in the settings.
enum class ECmnMeasurementUnit : int
{
    Inches = 0,
    Centimeters = 1,
    Millimeters = 2,
};

// A length with the unit the user gave it in: margins, paddings, border widths,
// gaps and divider positions of printed forms. Streamed as tag 41, a unit byte and
// the value (no version byte). A unit number the program does not know is kept as
// it was read and counts as inches.
class CCmnMetricLength
{
public:
    CCmnMetricLength() = default;
    explicit CCmnMetricLength(double value, ECmnMeasurementUnit unit = ECmnMeasurementUnit::Inches)
        : unit(unit), value(value)
    {
    }

    void Save(QDataStream& stream) const;
    // False on a wrong tag (nothing more is read, the stream status is left alone)
    // or when the stream fails; the length is 0 inches until read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    // Moves the length to or from the settings under the exchanger's own key; a
    // missing or unreadable value gives the defaults.
    void Exchange(CCmnSettingsExchanger& exchanger, const CCmnMetricLength& defaults);

    // Converts the value to the unit, stores the unit and returns the new value.
    double SetUnit(ECmnMeasurementUnit newUnit);
    // The length in device units at the given units per inch, and the inverse.
    double ToUnits(double unitsPerInch) const;
    double FromUnits(double units, double unitsPerInch);
    CCmnMetricLength Scaled(double factor) const;

    // Same unit and same value.
    bool operator==(const CCmnMetricLength& other) const
    {
        return unit == other.unit && value == other.value;
    }
    bool operator!=(const CCmnMetricLength& other) const { return !(*this == other); }

    ECmnMeasurementUnit unit = ECmnMeasurementUnit::Inches;
    double value = 0.0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnMetricLength& length);
// Marks the stream ReadCorruptData when the length cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnMetricLength& length);

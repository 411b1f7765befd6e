#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/widgets/CmnMetricLength.h"

// The space outside a box's frame, per side.
// Stream form: tag 43, version 0, then the four lengths in the optional-value form
// 21/22 (four zero values, whatever their units, are written as the empty form and
// read back in inches).
class CCmnFormBoxPropMargins
{
public:
    static const CCmnFormBoxPropMargins& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropMargins& other) const;
    bool operator!=(const CCmnFormBoxPropMargins& other) const { return !(*this == other); }

    CCmnMetricLength left;
    CCmnMetricLength top;
    CCmnMetricLength right;
    CCmnMetricLength bottom;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropMargins& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropMargins& value);

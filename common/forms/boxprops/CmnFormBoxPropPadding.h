#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/widgets/CmnMetricLength.h"

// The space between a box's frame and its content, per side.
// Stream form: tag 44, version 0, then the four lengths in the optional-value form
// 21/22 (four zero values, whatever their units, are written as the empty form and
// read back in inches).
class CCmnFormBoxPropPadding
{
public:
    static const CCmnFormBoxPropPadding& Defaults();
    // The usual padding: 0.1 inch on every side.
    static const CCmnFormBoxPropPadding& Preset_StdAllRound();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropPadding& other) const;
    bool operator!=(const CCmnFormBoxPropPadding& other) const { return !(*this == other); }

    CCmnMetricLength left;
    CCmnMetricLength top;
    CCmnMetricLength right;
    CCmnMetricLength bottom;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPadding& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPadding& value);

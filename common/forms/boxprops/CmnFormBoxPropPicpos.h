#pragma once

#include <QByteArray>
#include <QDataStream>

#include "common/widgets/CmnMetricLength.h"

// Where a box's photo goes: mode 0 no photo, 1 normal, 2 stretched, 3 bleed; alignment
// 0 centred, 1 left, 2 right, 3 top, 4 bottom; the share of the box in percent that the
// photo may take; the gap between photo and text.
// Stream form: the optional-value form 29/30 (qint8 mode, qint8 alignment, qint8
// scaling, gap); mode 0, alignment 0, scaling 100 and a zero gap is written as the
// empty form.
class CCmnFormBoxPropPicpos
{
public:
    static const CCmnFormBoxPropPicpos& Defaults();

    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropPicpos& other) const;
    bool operator!=(const CCmnFormBoxPropPicpos& other) const { return !(*this == other); }

    CCmnMetricLength gap;
    int mode = 0;
    int alignment = 0;
    int scaling = 100;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropPicpos& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropPicpos& value);

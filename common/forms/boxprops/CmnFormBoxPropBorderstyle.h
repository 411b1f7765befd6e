#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QPair>

#include "common/widgets/CmnMetricLength.h"

// The frame of a box: pen width, corner roundness (0 square, 1 small, 2 medium,
// 3 large rounded corners) and pen style (a Qt::PenStyle 0..5; 0 means no frame).
// Stream form: the optional-value form 23/24 (qint8 roundness, qint32 style, thickness);
// a frame with roundness 0, style 0 and a zero thickness is written as the empty form.
class CCmnFormBoxPropBorderstyle
{
public:
    static const CCmnFormBoxPropBorderstyle& Defaults();

    void Save(QDataStream& stream) const;
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropBorderstyle& other) const;
    bool operator!=(const CCmnFormBoxPropBorderstyle& other) const { return !(*this == other); }

    // The x and y radius (always equal) of the corners of a frame of the given size,
    // at the given device units per inch: 0 without a frame or with square corners.
    QPair<double, double> CornerRadius(double width, double height, double unitsPerInch) const;

    CCmnMetricLength thickness;
    int roundness = 0;
    int style = 0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropBorderstyle& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropBorderstyle& value);

#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QVector>

#include "common/widgets/CmnMetricLength.h"

// How a box divides its inner area among its child boxes: the direction, the share
// of each part, the gap between parts, and how the dividers between the parts look and
// behave while the user drags them in design mode.
//
// Stream form: tag 33, version 0, a reserved byte 0, qint8 side by side, the gap (tag
// 41), double minimum fraction, the fractions (quint32 count, then each double), qint8
// movable dividers, qint8 equal parts, the divider colour, qint8 live dividers.
class CCmnFormBoxPropSplit
{
public:
    // Gap 0 inch, stacked, minimum fraction 0.01, no fractions, fixed dividers, equal
    // parts, blue dividers, dividers not live.
    static const CCmnFormBoxPropSplit& Defaults();

    // Appends automatic parts (-1) until the index exists, then sets that fraction.
    void SetFraction(int index, double value);
    // Fits the fractions to the number of parts and resolves the automatic ones.
    void Normalize(int parts);

    void Save(QDataStream& stream) const;
    // False on a wrong tag (the stream is marked ReadCorruptData), a reserved byte
    // other than 0 (stream status left alone, the split keeps its defaults) or a
    // stream failure. The version byte is not looked at.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropSplit& other) const;
    bool operator!=(const CCmnFormBoxPropSplit& other) const { return !(*this == other); }

    CCmnMetricLength gap;
    bool fSideBySide = false;
    double minimumFraction = 0.01;
    QVector<double> fractions; // a negative share is automatic
    bool fMovableDividers = false;
    bool fEqualParts = true;
    QColor dividerColor = Qt::blue;
    bool fLiveDividers = false;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropSplit& split);
// Marks the stream ReadCorruptData when the split cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropSplit& split);

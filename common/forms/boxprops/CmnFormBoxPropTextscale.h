#pragma once

#include <QByteArray>
#include <QDataStream>

// An extra scale of a box's font: text is sized at point size x (1 + scale), so 0
// leaves it unscaled.
// Stream form: tag 49, version 0, then the scale in the optional-value form 19/20.
class CCmnFormBoxPropTextscale
{
public:
    static const CCmnFormBoxPropTextscale& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropTextscale& other) const;
    bool operator!=(const CCmnFormBoxPropTextscale& other) const { return !(*this == other); }

    double scale = 0.0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextscale& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextscale& value);

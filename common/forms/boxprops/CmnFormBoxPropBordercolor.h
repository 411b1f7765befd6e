#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QColor>

// The colour of a box's frame.
// Stream form: tag 45, version 0, then the colour in the optional-value form 17/18.
class CCmnFormBoxPropBordercolor
{
public:
    static const CCmnFormBoxPropBordercolor& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropBordercolor& other) const;
    bool operator!=(const CCmnFormBoxPropBordercolor& other) const { return !(*this == other); }

    QColor color = Qt::black;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropBordercolor& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropBordercolor& value);

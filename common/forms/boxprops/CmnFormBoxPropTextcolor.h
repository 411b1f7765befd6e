#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QColor>

// The colour of a box's text.
// Stream form: tag 50, version 0, then the colour in the optional-value form 17/18.
class CCmnFormBoxPropTextcolor
{
public:
    static const CCmnFormBoxPropTextcolor& Defaults();

    void Save(QDataStream& stream) const;
    // False on a wrong tag or version (stream status left alone) or when the value
    // cannot be read.
    bool Load(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    bool operator==(const CCmnFormBoxPropTextcolor& other) const;
    bool operator!=(const CCmnFormBoxPropTextcolor& other) const { return !(*this == other); }

    QColor color = Qt::black;
};

QDataStream& operator<<(QDataStream& stream, const CCmnFormBoxPropTextcolor& value);
// Marks the stream ReadCorruptData when the value cannot be read.
QDataStream& operator>>(QDataStream& stream, CCmnFormBoxPropTextcolor& value);
